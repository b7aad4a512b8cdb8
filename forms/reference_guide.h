#pragma once
// The reference guide: the picture notebooks of the first three outer pages.
//
//   TabbedNotebook3 "匹配电路设计"      8,12  577 x 341  four topology pages
//   TabbedNotebook5 "700R直接天线设计"  8,8   577 x 337  six guide slides
//   TabbedNotebook6 "50R天线"           0,0   617 x 377  four guide slides
//
// On each of the first three topology pages a model picture and a parameter
// picture share nearly one place; two buttons choose which one shows:
//   kPictureToggles[1] -> {"BitBtn3", shows "Image17", hides "Image16"}
// At start the model pictures show and the parameter pictures are hidden.
#include "forms/notebook_table.h"

namespace antenna::forms::design {

extern const NotebookTable kTopologyNotebook;   // TabbedNotebook3
extern const NotebookTable kGuide700Notebook;   // TabbedNotebook5
extern const NotebookTable kGuide50Notebook;    // TabbedNotebook6

// What one topology button does: show one picture of its page's pair and
// hide the other. Nothing else changes, so pages switch independently.
struct PictureToggle {
  const char* button;
  const char* shows;
  const char* hides;
};

extern const PictureToggle kPictureToggles[6];  // BitBtn2 .. BitBtn7, in order

}  // namespace antenna::forms::design
