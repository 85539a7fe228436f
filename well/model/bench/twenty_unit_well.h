// The benchmarks' well of 20 units over 200 Myr as well-file text: mixed
// lithologies, two erosions of 100 m, a hiatus, two regimes of gradients or
// of heat flows; and measurements down it for a misfit.
#pragma once

#include <string>

namespace well::bench {

inline std::string twenty_unit_well(bool heatflow) {
  const char* rocks[] = {"shale",     "sandstone", "shale:0.6,sandstone:0.4", "chalk",
                         "siltstone", "limestone", "shaly-sandstone"};
  std::string text = "units m\n";
  text += heatflow ? "regime 200 15 heatflow 70\nregime 90 10 heatflow 60\n"
                   : "regime 200 15 32\nregime 90 10 28\n";
  double age = 200;
  for (int i = 0; i < 20; ++i) {
    const double to = age - 9;
    text += "unit U" + std::to_string(i) + " " + std::to_string(age) + " " + std::to_string(to) +
            " " + std::to_string(150 + 20 * (i % 5)) + " " + rocks[i % 7] + "\n";
    age = to;
    if (i == 6 || i == 13) {
      text += "erosion " + std::to_string(age) + " " + std::to_string(age - 0.5) + " 100\n";
      age -= 0.5;
    }
    if (i == 9) {
      text += "hiatus " + std::to_string(age) + " " + std::to_string(age - 1) + "\n";
      age -= 1;
    }
  }
  return text;
}

// Ten %Ro, three temperatures, a Horner set of three BHTs and two BHTs
// alone, down the twenty units (some 3.4 km today).
inline std::string twenty_unit_measurements() {
  std::string text;
  for (int i = 1; i <= 10; ++i) text += "ro " + std::to_string(300 * i) + " 0.5\n";
  text += "temperature 1000 45\ntemperature 2000 75 3\ntemperature 3000 100\n";
  text += "bht 3300 100 6 4\nbht 3300 104 12 4\nbht 3300 106 20 4\nbht 1500 55 8\n";
  text += "bht 2500 80 10 - 10\n";
  return text;
}

}  // namespace well::bench
