// A stream buffer that counts what it is given and keeps none of it: the
// benchmarks write their CSV text through it, so that the writing is timed
// and its size known without a disk in the measurement.
#pragma once

#include <cstddef>
#include <streambuf>

namespace well::study::bench {

class CountingBuffer : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return c;
  }
};

}  // namespace well::study::bench
