#pragma once
// The Tab key's round on a shown page, for both back ends: from the tabs of
// the notebook through the page's controls in their tab order and back to the
// tabs, and the same backwards with Shift+Tab. Nothing the user cannot see
// takes a stop (the scroll area holding the compact calculator's content once
// did, between Memo1 and the tabs), nor anything on a hidden page; radio
// buttons stop on the selected one only.
//
// These lists are the record of the order the user meets, kept apart from the
// tab numbers in the layout tables so that a changed number fails here.
#include <vector>

#include "forms/design_tool_form.h"
#include "logic/program.h"

namespace window_cases {

struct ShownPage {
  const char* notebook;
  int page;
};

struct TabRound {
  const char* name;
  antenna::Program program;
  std::vector<ShownPage> shown;    // brought forward in this order
  const char* start;               // the notebook whose tabs have the focus first
  std::vector<const char*> stops;  // after the tabs, in Tab order
};

// clang-format off
inline const TabRound kTabRounds[] = {
    {"compact calculator, page 1: nothing on it takes the focus",
     antenna::Program::CompactCalculator, {{"TabbedNotebook1", 0}}, "TabbedNotebook1", {}},
    {"compact calculator, page 2",
     antenna::Program::CompactCalculator, {{"TabbedNotebook1", 1}}, "TabbedNotebook1",
     {"Edit1", "Edit2", "Edit3", "Button2", "Edit4", "Edit5", "Edit6", "RadioButton1", "Edit15",
      "Edit16", "Edit17", "Button1", "Memo1"}},
    {"compact calculator, page 3",
     antenna::Program::CompactCalculator, {{"TabbedNotebook1", 2}}, "TabbedNotebook1",
     {"BitBtn1", "Edit7", "Edit8", "Edit9"}},
    {"compact calculator, page 4",
     antenna::Program::CompactCalculator, {{"TabbedNotebook1", 3}}, "TabbedNotebook1",
     {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Button3", "Button4", "Button5"}},
    {"design tool, topology page: the guide's notebook, then the page's buttons",
     antenna::Program::DesignTool, {{"TabbedNotebook4", antenna::forms::design::kTopologyPage}},
     "TabbedNotebook4", {"TabbedNotebook3", "BitBtn2", "BitBtn3"}},
    {"design tool, calculator page, its coil page: the calculator's notebook, then the coil page's controls",
     antenna::Program::DesignTool,
     {{"TabbedNotebook4", antenna::forms::design::kCalculatorPage}, {"TabbedNotebook1", 1}},
     "TabbedNotebook4",
     {"TabbedNotebook1", "Edit1", "Edit2", "Edit3", "Button2", "Edit4", "Edit5", "Edit6",
      "RadioButton1", "Edit15", "Edit16", "Edit17", "Button1", "Memo1"}},
    {"design tool, About page",
     antenna::Program::DesignTool, {{"TabbedNotebook4", antenna::forms::design::kAboutPage}},
     "TabbedNotebook4", {"Memo2"}},
};
// clang-format on

}  // namespace window_cases
