#pragma once
// Where the tuner window's controls stand: the inputs in a column at the
// left; right of them the results, two to a line, and under those the plots.
//
//   +-------------------+-----------------------------------------------+
//   | Coil (group)      | Results (group)                               |
//   |  source, shape    |  exact parts                                  |
//   |  a  b / d  N      |  standard parts                               |
//   |                   |  error                        | Q             |
//   |  w  s / t         |  Fr                           | RL            |
//   |  L  R / Cant      |  Zin               | yield                    |
//   |  file [Open…]     |  window            | protocols                |
//   |  fit (grows)      |  advice            | reasons                  |
//   |                   +-----------------------+-----------------------+
//   +-------------------+ Smith chart           | |Z| and phase         |
//   | Matching circuit  +-----------------------+-----------------------+
//   |                   | return loss           | antenna current       |
//   +-------------------+-----------------------+-----------------------+
//
// The input column keeps its minimum width; every extra pixel of width goes
// to the right, where the plots split it half and half and each result gets
// half of it. The results keep their height, so every extra pixel of height
// on the right goes to the plots, half to each row; on the left it goes to
// the fit read-out (a measurement's fit needs lines). Captions are short
// symbols with their unit so the columns stay narrow in either language.
//
// A window of 800 x 600 is too small for four plots of 300 x 200 beside the
// inputs (260 x 504) and the results (484 x 260); the results come first, as
// they are what the window is for, and each plot gets the rest: 246 x 126 at
// the least. At full HD each plot is about 815 x 400.
//
// The minimum fits the client area of an 800 x 600 window: 800 less 8 px of
// frame on each side, 600 less a 32 px title bar, an 8 px bottom frame and a
// 24 px menu bar. Smaller windows scroll.
#include <string_view>

#include "forms/tuner/arrangement.h"

namespace antenna::forms::tuner {

inline constexpr Size kClientAreaAt800x600{784, 536};

// One-line controls are this high. A caption beside a taller control gets
// the taller height; back ends centre its text within its first line, so it
// stands beside the control's first line of text.
inline constexpr int kLineHeight_px = 24;

Arrangement tunerArrangement();

// Whether the control is given more than one line's height: at least, or as
// soon as the window is taller than the minimum (it stretches down). A
// read-out that is shows its text wrapped over lines; one that is not, one line.
bool spansLines(const Arrangement& arrangement, std::string_view control);

}  // namespace antenna::forms::tuner
