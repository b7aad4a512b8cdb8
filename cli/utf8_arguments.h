#pragma once
// The command line as UTF-8 strings, whatever the system's own encoding:
// on Windows main() receives its arguments in the ANSI code page, which has no
// letters for most names a person can give a file, so they are taken again
// from the wide command line; elsewhere they are the bytes as given.
//   antenna_calc fit 线圈.s1p  -> {"antenna_calc", "fit", "线圈.s1p"}
#include <string>
#include <vector>

namespace antenna::cli {

std::vector<std::string> utf8Arguments(int argc, char** argv);

}  // namespace antenna::cli
