/*
 * Runs a fit from the command line: the arguments become the JSON object that a request would
 * carry, the engine answers it, and the answer is printed as a table or as one JSON line. Drawings
 * come back inside the answer as text; they are written to the chosen folder and replaced by a
 * list of file names before printing. A wrong command line is reported on stderr with its own
 * status, while later failures go through one lambda that follows the chosen output form.
 */
#include "cli/fit_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "cli/engine_request.h"
#include "cli/fit_table.h"
#include "cli/help_text.h"
#include "cli/measurement_file.h"
#include "cli/request_error.h"
#include "cli/standard_output.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace antenna::cli {
namespace {

// The request object gathers its keys while the options are parsed. svgFolder stays outside it,
// since the engine is asked only for the drawings and the files are written here.
struct FitCommand {
  std::string file;
  std::optional<std::string> svgFolder;
  bool json = false;
  bool help = false;
  nlohmann::json request = nlohmann::json::object();
};

// Kept apart from RequestError so that a wrong command line gets its own exit status and the hint
// to --help.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole text must be one finite number. from_chars stops at the first character it cannot use,
// so "13.56MHz" ends early and gives nullopt, as do an empty text, a leading space or "+", and
// "inf".
std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

FitCommand parse(const std::vector<std::string>& arguments) {
  FitCommand command;
  command.request["request"] = "fit";
  // Starts at 2, past the program name and "fit". When an option is repeated, the last one wins.
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    std::string option = arguments[i];
    std::optional<std::string> value;
    // Splits at the first '=', and only for arguments that start with "--", so a file called
    // a=b.s1p keeps its whole name.
    if (option.rfind("--", 0) == 0 && option.find('=') != std::string::npos) {
      value = option.substr(option.find('=') + 1);
      option.erase(option.find('='));
    }
    // Moves i past a value given as the next argument, so the loop does not read it again as an
    // option. The value may start with a dash, which lets "--delay-ps -5" work.
    auto takeValue = [&]() -> std::string {
      if (value) return *value;
      if (i + 1 >= arguments.size()) throw UsageError(option + " needs a value");
      return arguments[++i];
    };
    auto noValue = [&]() {
      if (value) throw UsageError(option + " takes no value");
    };
    if (option == "--help" || option == "-h") {
      noValue();
      command.help = true;
    } else if (option == "--json") {
      noValue();
      command.json = true;
    } else if (option == "--skin") {
      noValue();
      command.request["skin"] = true;
    } else if (option == "--s11-from-two-port") {
      noValue();
      command.request["s11_from_two_port"] = true;
    } else if (option == "--svg") {
      const bool attached = value.has_value();
      command.svgFolder = takeValue();
      // "--svg --json" forgot the folder; a folder that starts with "--" can
      // still be given as --svg=--name.
      if (command.svgFolder->empty() || (!attached && command.svgFolder->rfind("--", 0) == 0))
        throw UsageError("--svg needs a folder");
    } else if (option == "--band") {
      const std::string band = takeValue();
      const auto comma = band.find(',');
      std::optional<double> f1, f2;
      if (comma != std::string::npos) {
        f1 = parseNumber(std::string_view(band).substr(0, comma));
        f2 = parseNumber(std::string_view(band).substr(comma + 1));
      }
      // "13,14" passes. "14,14" fails because the band would be empty, and "1,2,3" fails because
      // "2,3" is not a number.
      if (!f1 || !f2 || !(*f1 >= 0 && *f2 > *f1))
        throw UsageError("--band needs F1,F2 in MHz with 0 <= F1 < F2 (got '" + band + "')");
      command.request["band_MHz"] = {*f1, *f2};
    } else if (option == "--delay-ps") {
      const std::string text = takeValue();
      const std::optional<double> delay = parseNumber(text);
      if (!delay) throw UsageError("--delay-ps needs a number of picoseconds (got '" + text + "')");
      command.request["delay_ps"] = *delay;
    } else if (option.size() > 1 && option.front() == '-') {
      // Quotes the argument as typed, since option has lost any "=value" by now. A lone "-" does
      // not get here and counts as the file name.
      throw UsageError("unknown option '" + arguments[i] + "'");
    } else if (!command.file.empty()) {
      throw UsageError("one measurement file at a time (got '" + command.file + "' and '" + option +
                       "')");
    } else {
      command.file = option;
    }
  }
  // Help needs no file, so it is answered before the check for one. A wrong option anywhere on the
  // line has already thrown.
  if (command.help) return command;
  if (command.file.empty()) throw UsageError("the measurement file is missing");
  command.request["path"] = command.file;
  if (command.svgFolder) command.request["plots"] = {"smith", "impedance"};
  return command;
}

bool say(const std::string& text) {
  return deliver(text);
}

void complain(const std::string& message) {
  std::fprintf(stderr, "antenna_calc: %s\n", message.c_str());
}

// The folder for the plots, made when missing. Throws RequestError naming it.
std::filesystem::path plotFolder(const std::string& utf8) {
  const std::filesystem::path folder = pathFromUtf8(utf8);
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  if (status.type() == std::filesystem::file_type::directory) return folder;
  if (status.type() != std::filesystem::file_type::not_found)
    throw RequestError(utf8 + ": is a file, not a folder for the plots");
  // create_directory makes one level only, so a missing parent ends up here as an error.
  if (!std::filesystem::create_directory(folder, ec) || ec)
    throw RequestError(utf8 + ": the folder cannot be made: " +
                       (ec ? ec.message() : std::string("unknown reason")));
  return folder;
}

// Looks without making anything. A missing folder passes and is made by plotFolder once there is
// an answer, so a failed fit leaves no empty folder behind.
void checkPlotFolder(const std::string& utf8) {
  std::error_code ec;
  const auto status = std::filesystem::status(pathFromUtf8(utf8), ec);
  if (status.type() != std::filesystem::file_type::directory &&
      status.type() != std::filesystem::file_type::not_found)
    throw RequestError(utf8 + ": is a file, not a folder for the plots");
}

}  // namespace

int runFitCommand(const std::vector<std::string>& arguments) {
#ifdef _WIN32
  // File names and the fit's words are UTF-8; a console shows them so only
  // when told, and is given its own code page back at the end.
  struct ConsoleCodePage {
    // Read by the member initializer, which runs before the constructor's body, so the old page is
    // saved before it is replaced. The destructor puts it back on each return path; 0 means that
    // it could not be read.
    UINT before = GetConsoleOutputCP();
    ConsoleCodePage() { SetConsoleOutputCP(CP_UTF8); }
    ~ConsoleCodePage() {
      if (before != 0) SetConsoleOutputCP(before);
    }
  } consoleCodePage;
#endif
  FitCommand command;
  try {
    command = parse(arguments);
  } catch (const UsageError& e) {
    complain(std::string("fit: ") + e.what() + " (try antenna_calc --help)");
    return kFitUsageStatus;
  }
  if (command.help) return deliver(kHelpText) ? 0 : kOutputLostStatus;

  auto fail = [&](const std::string& message) {
    if (command.json) {
      nlohmann::ordered_json error;
      error["error"] = message;
      // The default dump() throws on text that is not valid UTF-8, and a message may quote such
      // text. The replace handler puts a substitute character there instead.
      if (!say(error.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        return kOutputLostStatus;
    } else {
      complain(message);
    }
    return kFitFailedStatus;
  };

  nlohmann::ordered_json answer;
  try {
    // Refused before the file is read, so a wrong folder costs nothing.
    if (command.svgFolder) checkPlotFolder(*command.svgFolder);
    answer = answerEngineRequest(command.request);
    if (answer.contains("svg")) {
      // parse() sets "plots" only together with svgFolder, which is what this dereference relies
      // on.
      const std::filesystem::path folder = plotFolder(*command.svgFolder);
      nlohmann::ordered_json files = nlohmann::ordered_json::array();
      for (const auto& [name, svg] : answer["svg"].items()) {
        const std::filesystem::path file = folder / pathFromUtf8(name + ".svg");
        writeTextFile(file, svg.get<std::string>());
        files.push_back(utf8FromPath(file));
      }
      answer.erase("svg");
      answer["files"] = std::move(files);
    }
  } catch (const RequestError& e) {
    return fail(e.what());
  } catch (const std::exception& e) {
    // Anything but a refused request is marked as internal, so that it is not taken for a fault in
    // the user's file.
    return fail(std::string("internal failure: ") + e.what());
  }

  std::string text;
  if (command.json) {
    text = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  } else {
    text = fitTable(answer);
    if (answer.contains("files")) {
      text += "plots:\n";
      for (const auto& file : answer["files"]) text += "  " + file.get<std::string>() + "\n";
    }
  }
  if (!say(text)) return kOutputLostStatus;
  // Data that do not look like a coil still give an answer, which has been shown by now; only the
  // status sets this case apart from a good fit.
  return answer.contains("not_a_coil") ? kFitNotACoilStatus : 0;
}

}  // namespace antenna::cli
