// antenna_calc: the calculator's button logic driven by JSON Lines.
#include <cstring>
#include <iostream>
#include <string>

#include "cli/answer_line.h"
#include "cli/fit_command.h"
#include "cli/help_text.h"
#include "cli/standard_output.h"
#include "cli/utf8_arguments.h"
#include "core/arithmetic_environment.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace {

bool isBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  // The terminal form: a person's command, not JSON Lines.
  if (argc > 1 && std::strcmp(argv[1], "fit") == 0)
    return antenna::cli::runFitCommand(antenna::cli::utf8Arguments(argc, argv));
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      return antenna::cli::deliver(antenna::cli::kHelpText) ? 0
                                                            : antenna::cli::kOutputLostStatus;
    }
    std::cerr << "antenna_calc: unknown argument '" << argv[i] << "' (try --help)\n";
    return 2;
  }

  antenna::establishArithmetic();
#ifdef _WIN32
  // Text mode would end the input at a Ctrl-Z byte inside a field text, losing
  // every request after it, and would write "\r\n": the protocol is bytes.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (isBlank(line)) continue;
    // Flushed per answer, so a driver can talk to us one line at a time. An
    // answer that cannot be delivered ends the run before the next line.
    if (!antenna::cli::deliver(antenna::cli::answerLine(line) + "\n"))
      return antenna::cli::kOutputLostStatus;
  }
  return 0;
}
