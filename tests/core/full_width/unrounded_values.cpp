/*
 * A file-wide sink, set for the lifetime of a recording object, collects the values that
 * hashResults rounds on its way.
 */
#include "tests/core/full_width/unrounded_values.h"

namespace antenna::testing {

namespace {
ResultHash* sink = nullptr;
}

UnroundedRecording::UnroundedRecording(ResultHash& s) : previous_(sink) {
  sink = &s;
}

UnroundedRecording::~UnroundedRecording() {
  // Restoring the previous sink lets recordings nest.
  sink = previous_;
}

void recordUnrounded(long double x) {
  if (sink) sink->value(x);
}

GroupHashes hashWithUnrounded(ResultGroup group) {
  GroupHashes h;
  const UnroundedRecording recording(h.unrounded);
  h.results = hashResults(group);
  return h;
}

}  // namespace antenna::testing
