#pragma once
// The offscreen platform warns "This plugin does not support
// propagateSizeHints()" whenever a window with a fixed size is shown, that is
// for every report box. Thousands of them would exhaust the test log's
// warning budget and hide the run's own messages, so that one text is
// dropped; every other message goes on to the test log.
//
// Call from within the test run (initTestCase): the test library installs
// its own handler when the run starts, and this one passes messages to it.
//   void initTestCase() { monkey::muteSizeHintWarnings(); }
namespace monkey {

void muteSizeHintWarnings();

}  // namespace monkey
