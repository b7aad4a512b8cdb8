#pragma once
// The full 80 bits of every value a formula hands to roundToFloat32, before
// the rounding to 32 bits hides its last 40 bits: two ways of doing the
// arithmetic that differ in one rounding step almost always still give the
// same 32-bit result, but not the same extended one.
//
// recording_round_to_float32.cpp hands each value to the sink of the
// recording in force, if any.
#include "tests/core/result_hashes/result_groups.h"

namespace antenna::testing {

class UnroundedRecording {
 public:
  explicit UnroundedRecording(ResultHash& sink);
  ~UnroundedRecording();
  UnroundedRecording(const UnroundedRecording&) = delete;
  UnroundedRecording& operator=(const UnroundedRecording&) = delete;

 private:
  ResultHash* previous_;
};

// Called by the recording roundToFloat32 with its argument.
void recordUnrounded(long double x);

// A group's results as hashResults gives them, and every value that was
// rounded to 32 bits on the way, at full width.
struct GroupHashes {
  ResultHash results;
  ResultHash unrounded;
};
GroupHashes hashWithUnrounded(ResultGroup group);

}  // namespace antenna::testing
