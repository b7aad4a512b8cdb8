#pragma once
// Where the tuner window's controls stand: three columns side by side.
//
//   +-------------------+------------------+-------------------------------+
//   | Coil (group)      | Results (group)  | Smith chart    | |Z| & phase  |
//   |  source, shape    |  exact parts     |                |              |
//   |  a  b / d  N      |  standard parts  |----------------+--------------|
//   |  w  s / t         |  error, Fr, Q    | return loss    | antenna      |
//   |  L  R / Cant      |  Zin, RL, window |                | current      |
//   |  file [Open…]     |  protocols, yield|                |              |
//   |  fit (grows)      |  advice (grows)  |                |              |
//   +-------------------+  reasons (grows) |                |              |
//   | Matching circuit  |                  |                |              |
//   +-------------------+------------------+-------------------------------+
//
// The input and result columns keep their minimum width; every extra pixel of
// width goes to the plots, half to each column of them. Extra height goes to
// the plots, to the fit read-out (a measurement's fit needs lines) and to the
// advice and reasons, which are sentences. Captions are short symbols with
// their unit so the columns stay narrow in either language.
//
// The minimum fits the client area of an 800 x 600 window: 800 less 8 px of
// frame on each side, 600 less a 32 px title bar, an 8 px bottom frame and a
// 24 px menu bar. Smaller windows scroll.
#include "forms/tuner/arrangement.h"

namespace antenna::forms::tuner {

inline constexpr Size kClientAreaAt800x600{784, 536};

// One-line controls are this high. A caption beside a taller control gets
// the taller height; back ends centre its text within its first line, so it
// stands beside the control's first line of text.
inline constexpr int kLineHeight_px = 24;

Arrangement tunerArrangement();

}  // namespace antenna::forms::tuner
