#include "chooser/console/tests/scripted_keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chooser/console/console.h"

namespace chooser::console {
namespace {

using testing::Pacing;
using testing::ScriptedKeyboard;
using Kind = DeviceKey::Kind;

// Every way of filling the script, on both pacings: the key is in the script
// (handed out at a wait, counted until then), and a look without waiting sees
// it only when it is typed ahead and the keyboard is not paced at waits.
struct Push {
  std::string name;
  std::function<void(ScriptedKeyboard&)> push;
  Kind kind;
  bool typed_ahead;
};

TEST(ScriptedKeyboard, EveryPushFillsTheOneScriptOnEitherPacing) {
  const Push pushes[] = {
      {"push_keys", [](ScriptedKeyboard& k) { k.push_keys("a"); }, Kind::character, false},
      {"keys", [](ScriptedKeyboard& k) { k.keys("a"); }, Kind::character, false},
      {"push_extended", [](ScriptedKeyboard& k) { k.push_extended(0x47); }, Kind::extended, false},
      {"push_end_of_input", [](ScriptedKeyboard& k) { k.push_end_of_input(); }, Kind::end_of_input,
       false},
      {"push_user_break", [](ScriptedKeyboard& k) { k.push_user_break(); }, Kind::user_break, true},
      {"push_typed_ahead", [](ScriptedKeyboard& k) { k.push_typed_ahead("a"); }, Kind::character,
       true},
      {"push_typed_ahead_extended", [](ScriptedKeyboard& k) { k.push_typed_ahead_extended(0x47); },
       Kind::extended, true},
  };
  for (const Pacing pacing : {Pacing::as_scripted, Pacing::at_waits}) {
    for (const Push& p : pushes) {
      SCOPED_TRACE(p.name + (pacing == Pacing::at_waits ? " at waits" : " as scripted"));
      ScriptedKeyboard device{pacing};
      p.push(device);
      EXPECT_FALSE(device.script_used_up());
      const bool seen_without_wait = p.typed_ahead && pacing == Pacing::as_scripted;
      auto key = device.next_key(false);
      if (!seen_without_wait) {
        EXPECT_EQ(key, std::nullopt);
        key = device.next_key(true);
      }
      ASSERT_TRUE(key);
      EXPECT_EQ(key->kind, p.kind);
      EXPECT_TRUE(device.script_used_up());
      EXPECT_EQ(device.waits().size(), seen_without_wait ? 0U : 1U);
    }
  }
}

TEST(ScriptedKeyboard, AUsedUpScriptGivesEndOfInputAtEveryWait) {
  ScriptedKeyboard device{Pacing::at_waits};
  for (int i = 0; i < 2; ++i) {
    const auto key = device.next_key(true);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, Kind::end_of_input);
    EXPECT_TRUE(device.script_used_up());
  }
  EXPECT_EQ(device.waits().size(), 2U);
}

}  // namespace
}  // namespace chooser::console
