#include "forms/reference_guide.h"

namespace antenna::forms::design {

namespace {

// ---- TabbedNotebook3: matching-circuit topologies -------------------------
// Boxes sized to their picture take the size the picture catalogue gives
// (resources/picture_catalogue.cpp); their rows say 0 x 0 so that no second
// copy of that size can drift from it.

const ControlRow kShortRangeRows[] = {
    // name      kind                          left top  width height text            tab     box      flags
    {"Image16", ControlKind::PictureAutoSize,  80,  16,    0,    0},
    {"Image17", ControlKind::PictureAutoSize,  72,  16,    0,    0, "",              kNoTab, nullptr, kHidden},
    {"BitBtn2", ControlKind::BitButton,        72,  272, 105,  25,  "模型",          0},
    {"BitBtn3", ControlKind::BitButton,        368, 272, 113,  25,  "电路参数参考",  1},
};

const ControlRow kDirectlyMatchedRows[] = {
    {"Image18", ControlKind::PictureAutoSize,  104, 24,    0,    0},
    {"Image19", ControlKind::PictureAutoSize,  96,  24,    0,    0, "",              kNoTab, nullptr, kHidden},
    {"BitBtn4", ControlKind::BitButton,        96,  280, 97,   25,  "模型",          0},
    {"BitBtn5", ControlKind::BitButton,        400, 280, 97,   25,  "参数选择",      1},
};

// Natural boxes: Image20's picture is 12 px wider than its box and is cut.
const ControlRow kFullRangeRows[] = {
    {"Image20", ControlKind::PictureNatural,   96,  24,  385,  249},
    {"Image21", ControlKind::PictureNatural,   88,  24,  393,  249, "",              kNoTab, nullptr, kHidden},
    {"BitBtn6", ControlKind::BitButton,        88,  280, 97,   25,  "模型",          0},
    {"BitBtn7", ControlKind::BitButton,        344, 280, 105,  25,  "参数选择",      1},
};

const ControlRow kSummaryRows[] = {
    {"Image22", ControlKind::PictureStretched, 16,  24,  489,  233},
};

const NotebookPage kTopologyPages[] = {
    {"50R Short Range antenna", kShortRangeRows},
    {"Directly Matched antenna (about 700 R)", kDirectlyMatchedRows},
    {"50 R Full Range antenna", kFullRangeRows},
    {"Summary", kSummaryRows},
};

// ---- TabbedNotebook5: the directly matched antenna of about 700 ohms -------

const ControlRow kGuide700Model[] = {{"Image23", ControlKind::PictureAutoSize, 112, 32, 0, 0}};
const ControlRow kGuide700Inductance[] = {{"Image24", ControlKind::PictureAutoSize, 8, 8, 0, 0}};
const ControlRow kGuide700Resistance[] = {{"Image9", ControlKind::PictureAutoSize, 24, 16, 0, 0}};
const ControlRow kGuide700Capacitance[] = {{"Image25", ControlKind::PictureAutoSize, 24, 32, 0, 0}};
const ControlRow kGuide700Ranges[] = {{"Image26", ControlKind::PictureAutoSize, 8, 0, 0, 0}};
const ControlRow kGuide700Tuning[] = {{"Image27", ControlKind::PictureAutoSize, 8, 0, 0, 0}};

const NotebookPage kGuide700Pages[] = {
    {"电路结构模型", kGuide700Model},
    {"电感估算", kGuide700Inductance},
    {"内阻估算", kGuide700Resistance},
    {"电容估算", kGuide700Capacitance},
    {"各个参数范围", kGuide700Ranges},
    {"参数调整流程", kGuide700Tuning},
};

// ---- TabbedNotebook6: the 50 ohm antenna -----------------------------------
// Image29 is natural: its picture (598 x 319) loses 5 columns at the right.

const ControlRow kGuide50Model[] = {{"Image28", ControlKind::PictureAutoSize, 8, 8, 0, 0}};
const ControlRow kGuide50Inductance[] = {{"Image29", ControlKind::PictureNatural, 8, 16, 593, 329}};
const ControlRow kGuide50Components[] = {{"Image30", ControlKind::PictureAutoSize, 8, 16, 0, 0}};
const ControlRow kGuide50Tuning[] = {{"Image31", ControlKind::PictureAutoSize, 0, 8, 0, 0}};

const NotebookPage kGuide50Pages[] = {
    {"电路结构模型", kGuide50Model},
    {"电感估算", kGuide50Inductance},
    {"电阻电容估算", kGuide50Components},
    {"参数调整流程", kGuide50Tuning},
};

}  // namespace

//                                       name               left top width height pages
const NotebookTable kTopologyNotebook{"TabbedNotebook3", 8, 12, 577, 341, kTopologyPages};
const NotebookTable kGuide700Notebook{"TabbedNotebook5", 8, 8, 577, 337, kGuide700Pages};
const NotebookTable kGuide50Notebook{"TabbedNotebook6", 0, 0, 617, 377, kGuide50Pages};

const PictureToggle kPictureToggles[6] = {
    // button     shows      hides
    {"BitBtn2", "Image16", "Image17"},
    {"BitBtn3", "Image17", "Image16"},
    {"BitBtn4", "Image18", "Image19"},
    {"BitBtn5", "Image19", "Image18"},
    {"BitBtn6", "Image20", "Image21"},
    {"BitBtn7", "Image21", "Image20"},
};

}  // namespace antenna::forms::design
