#pragma once
// What follows a monkey run: the proof that the window is still sound.
//
//   windowStillTakesInput(monkey, form) -> ""   typing "12345" into Edit1 shows "12345"
//   resetToStartTexts(monkey, pages)            every field as a freshly made window has it
//   runTypicalRoad(monkey, pages, road) -> ""   or "Button2: Edit5 holds \"0.3\", not \"0.305…\""
//   logSummary(monkey)                          what the run did, by action and by report
#include <QString>
#include <span>
#include <utility>
#include <vector>

#include "tests/support/worked_examples.h"
#include "window_monkey.h"

class QWidget;

namespace monkey {

// No report open, the window shown and enabled, and a text typed into the
// first field lands there with the field focused. Returns the fault or "".
QString windowStillTakesInput(WindowMonkey& monkey, QWidget& form);

// Every calculator field back to its placeholder, then the program's own
// FormCreate start texts over them, and the rectangle shape selected by a
// click on it: the state of a freshly started program.
void resetToStartTexts(WindowMonkey& monkey, antenna::qt::CalculatorPageSet& pages);

// Clicks the road's buttons in order; each must run through without a report
// and write exactly the texts given. Returns the first fault or "".
QString runTypicalRoad(WindowMonkey& monkey, antenna::qt::CalculatorPageSet& pages,
                       std::span<const worked::RoadStep> road);

void logSummary(WindowMonkey& monkey);

// Prints a fault line by line (a test failure message is cut short), and
// returns its first line for the failure itself.
QString printFault(const QString& fault);

}  // namespace monkey
