#pragma once
// The program's name: window caption, application title (and so the caption of
// both report forms) and the title banner, the same in both programs.
namespace antenna {
inline constexpr char kProgramTitle[] = "13.56MHz天线设计工具";
}
