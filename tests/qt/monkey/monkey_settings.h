#pragma once
// How a monkey run is set up from the environment, so that a failing run can
// be replayed exactly.
//
//   MONKEY_SEED=12345 MONKEY_ACTIONS=500 ./calculator_monkey_test
//   readMonkeySettings() -> {seed 12345, actions 500}
//   (neither set)        -> {seed kDefaultMonkeySeed, actions kDefaultMonkeyActions}
//   MONKEY_SEED=abc      -> error "MONKEY_SEED is not a whole number: abc"
//
// A value that is not a whole number is an error rather than a silent
// fallback: a replay that quietly ran another seed would prove nothing.
#include <QString>
#include <cstdint>

namespace monkey {

inline constexpr std::uint32_t kDefaultMonkeySeed = 20261215;
inline constexpr int kDefaultMonkeyActions = 10000;

struct MonkeySettings {
  std::uint32_t seed = kDefaultMonkeySeed;
  int actions = kDefaultMonkeyActions;
  QString error;  // empty when both variables were usable
};

MonkeySettings readMonkeySettings();

}  // namespace monkey
