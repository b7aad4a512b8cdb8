// `make bench`: runs every benchmark of the programs once and prints one
// Markdown table (the README's performance section carries a copy).
//
//   bench_report [--runs N] [--requests N] [--engine-repetitions N] [--engine-only | --tuner-only]
//
// First frame and peak memory: each program's start-up probe, a bare window
// of the same size and flags, and that bare window with the bundled fonts
// registered (how much of the difference is the fonts alone), run in turns
// (bare, bare + fonts, calculator, bare, bare + fonts, design tool, ...) so a
// busy moment of the machine falls on all of them alike; N runs each (default
// 15, at least 9), medians, ratios to the bare window. When the bench is built
// with a Windows cross build (make bench does), the same for
// antenna_calculator.exe and antenna_tuner.exe under wine, each against the
// bare Win32 window at its client size, in turns.
// Per-call costs come from the Google Benchmark executables. The tuning
// engine's costs (sweep, spread, part search, reading a measurement, coil fit)
// are timed against their own targets, five interleaved repetitions each;
// `bench_report --engine-only` prints those rows alone, without starting a
// window. The workbench's frame after an edit (recompute, then the four plots
// built and painted at their views' size) is timed the same way against its
// own target; `bench_report --tuner-only` prints those rows alone.
// antenna_calc's throughput: one process answering a generated file of
// typical-road requests (it is single-threaded: one core), median of three
// runs, in wall time and per second of its own CPU time (which a busy machine
// disturbs far less).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "bench/process_run.h"

namespace {

using antenna::bench::ProcessOptions;
using antenna::bench::ProcessRun;
using antenna::bench::runProcess;

constexpr double kStartupRatioTarget = 1.3;
constexpr double kClickTargetUs = 50.0;
constexpr double kRequestsTarget = 100000.0;

double median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string fmt(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string withThousands(long long n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// ---- first frame -------------------------------------------------------------

struct Probe {
  double firstFrameMs;
  double processMs;
  double cpuMs;  // user + system time of the whole process
  double peakMb;
  std::string size;   // "634 422"
  std::string flags;  // "0x0000b001"
};

Probe runProbe(const std::vector<std::string>& argv) {
  const ProcessRun run = runProcess(argv, {});
  long long frameNs = 0;
  long kb = 0;
  int width = 0, height = 0;
  char flags[32] = "";
  if (run.exitCode != 0 ||
      std::sscanf(run.output.c_str(), "first_frame_ns=%lld vmhwm_kb=%ld width=%d height=%d flags=%31s",
                  &frameNs, &kb, &width, &height, flags) != 5) {
    throw std::runtime_error(argv.front() + " did not report its first frame (exit " +
                             std::to_string(run.exitCode) + "): " + run.output);
  }
  return {(frameNs - run.startNs) / 1e6, (run.endNs - run.startNs) / 1e6, run.cpuNs / 1e6,
          kb / 1024.0,
          std::to_string(width) + " " + std::to_string(height), flags};
}

struct Program {
  std::string name;
  std::string probe;
  std::vector<std::string> bareArgv;  // the bare window at this program's size and flags
  std::vector<std::string> fontsArgv;  // the same with the bundled fonts and window font
  std::vector<Probe> runs, bareRuns, fontsRuns;
};

struct Row {
  std::string measure, value, ratio, target, met;
};

void measureStartup(std::vector<Program>& programs, int runs) {
  for (Program& p : programs) {
    const Probe warm = runProbe({p.probe});  // also fills the page cache
    std::istringstream size(warm.size);
    std::string w, h;
    size >> w >> h;
    p.bareArgv = {BENCH_BARE_WINDOW, w, h, warm.flags};
    p.fontsArgv = {BENCH_BARE_WINDOW_FONTS, w, h, warm.flags};
    runProbe(p.bareArgv);
    runProbe(p.fontsArgv);
  }
  for (int i = 0; i < runs; ++i) {
    for (Program& p : programs) {
      p.bareRuns.push_back(runProbe(p.bareArgv));
      p.fontsRuns.push_back(runProbe(p.fontsArgv));
      p.runs.push_back(runProbe({p.probe}));
    }
  }
}

template <class Field>
std::vector<double> column(const std::vector<Probe>& runs, Field field) {
  std::vector<double> v;
  for (const Probe& r : runs) v.push_back(r.*field);
  return v;
}

std::string spread(const std::vector<double>& v, const char* unit) {
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  return fmt("%.1f", median(v)) + " " + unit + " (" + fmt("%.1f", *lo) + "–" + fmt("%.1f", *hi) +
         ")";
}

void startupRows(const std::vector<Program>& programs, std::vector<Row>& rows) {
  struct Kind {
    const char* label;
    double Probe::*field;
    const char* unit;
    bool targeted;
  };
  const Kind kinds[] = {
      {"first frame (exec → end of first paint)", &Probe::firstFrameMs, "ms", true},
      {"whole process (fork → exit after first frame)", &Probe::processMs, "ms", false},
      {"CPU time of that whole process (user + system)", &Probe::cpuMs, "ms", false},
      {"peak resident memory at first frame", &Probe::peakMb, "MB", true},
  };
  for (const Kind& k : kinds) {
    for (const Program& p : programs) {
      const auto bare = column(p.bareRuns, k.field);
      const auto fonts = column(p.fontsRuns, k.field);
      const auto own = column(p.runs, k.field);
      const double ratio = median(own) / median(bare);
      const std::string bareName = "bare window " + p.bareArgv[1] + "×" + p.bareArgv[2];
      rows.push_back({std::string(k.label) + ", " + bareName, spread(bare, k.unit), "1.00", "", ""});
      rows.push_back({std::string(k.label) + ", " + bareName + " + bundled fonts",
                      spread(fonts, k.unit), fmt("%.2f", median(fonts) / median(bare)), "", ""});
      rows.push_back({std::string(k.label) + ", " + p.name, spread(own, k.unit),
                      fmt("%.2f", ratio), k.targeted ? "≤ 1.30×" : "",
                      k.targeted ? (ratio <= kStartupRatioTarget ? "yes" : "**no**") : ""});
    }
  }
}

// ---- the Windows calculator under wine -------------------------------------------

#ifdef BENCH_WIN32_CALCULATOR
// One start of a Windows program with --first-frame under wine, on a private
// Xvfb with a wine server of its own (cmake/wine-gui-run.sh). The time counts
// from the Windows process's creation, so neither the X server's nor the wine
// server's start is in it; wine's own start-up of the process is.
Probe runWineProbe(std::vector<std::string> programArgs) {
  std::vector<std::string> argv = {BENCH_WINE_GUI_RUN, BENCH_WINE64, BENCH_WINE_PREFIX};
  argv.insert(argv.end(), programArgs.begin(), programArgs.end());
  const ProcessRun run = runProcess(argv, {});
  long long ms = 0;
  long long kb = 0;
  int width = 0, height = 0;
  const std::size_t line = run.output.find("first_frame_ms=");
  if (run.exitCode != 0 || line == std::string::npos ||
      std::sscanf(run.output.c_str() + line,
                  "first_frame_ms=%lld peak_working_set_kb=%lld width=%d height=%d", &ms, &kb,
                  &width, &height) != 4) {
    throw std::runtime_error(programArgs.front() + " under wine did not report its first frame (exit " +
                             std::to_string(run.exitCode) + "): " + run.output);
  }
  return {double(ms), 0, 0, kb / 1024.0, std::to_string(width) + " " + std::to_string(height), ""};
}

std::string wineVersion() {
  const ProcessRun run = runProcess({BENCH_WINE64, "--version"}, {});
  std::string version = run.output.substr(0, run.output.find('\n'));
  return version.empty() ? "wine" : version;
}

struct Win32Program {
  std::string name;
  std::string exe;
  std::vector<std::string> bare;  // the bare Win32 window at its client size
  std::string width, height;
  std::vector<Probe> bareRuns, ownRuns;
};

// The Windows programs, each with the bare Win32 window at its client size,
// in turns (bare, calculator, bare, workbench, ...).
void win32StartupRows(int runs, std::vector<Row>& rows) {
  std::vector<Win32Program> programs(2);
  programs[0].name = "antenna_calculator.exe";
  programs[0].exe = BENCH_WIN32_CALCULATOR;
  programs[1].name = "antenna_tuner.exe";
  programs[1].exe = BENCH_WIN32_TUNER;
  for (Win32Program& p : programs) {
    const Probe warm = runWineProbe({p.exe, "--first-frame"});  // the first also makes the prefix
    std::istringstream size(warm.size);
    size >> p.width >> p.height;
    p.bare = {BENCH_WIN32_BARE_WINDOW, "--first-frame", p.width, p.height};
    runWineProbe(p.bare);
  }
  for (int i = 0; i < runs; ++i)
    for (Win32Program& p : programs) {
      p.bareRuns.push_back(runWineProbe(p.bare));
      p.ownRuns.push_back(runWineProbe({p.exe, "--first-frame"}));
    }
  struct Kind {
    const char* label;
    double Probe::*field;
    const char* unit;
  };
  const Kind kinds[] = {
      {"first frame under wine (process creation → end of first paint)", &Probe::firstFrameMs, "ms"},
      {"peak working set under wine at first frame", &Probe::peakMb, "MB"},
  };
  for (const Kind& k : kinds)
    for (const Win32Program& p : programs) {
      const auto bareColumn = column(p.bareRuns, k.field);
      const auto own = column(p.ownRuns, k.field);
      const double ratio = median(own) / median(bareColumn);
      rows.push_back({std::string(k.label) + ", bare Win32 window " + p.width + "×" + p.height +
                          " (bundled fonts registered)",
                      spread(bareColumn, k.unit), "1.00", "", ""});
      rows.push_back({std::string(k.label) + ", " + p.name, spread(own, k.unit), fmt("%.2f", ratio),
                      "≤ 1.30×", ratio <= kStartupRatioTarget ? "yes" : "**no**"});
    }
}
#endif

// ---- per-call costs ------------------------------------------------------------

void costRows(const char* executable, const char* section, bool clickTarget,
              std::vector<Row>& rows) {
  const ProcessRun run =
      runProcess({executable, "--benchmark_format=json", "--benchmark_min_time=0.2"}, {});
  if (run.exitCode != 0) throw std::runtime_error(std::string(executable) + " failed");
  const auto report = nlohmann::json::parse(run.output);
  for (const auto& b : report.at("benchmarks")) {
    const std::string unit = b.at("time_unit");
    double ns = b.at("cpu_time").get<double>();
    if (unit == "us") ns *= 1e3;
    else if (unit == "ms") ns *= 1e6;
    std::string name = b.at("name");
    if (name.rfind("BM_", 0) == 0) name.erase(0, 3);
    const bool isClick = clickTarget && name.rfind("click/", 0) == 0;
    const bool isHandler = name.rfind("handler/", 0) == 0;
    const bool targeted = isClick || isHandler;
    rows.push_back({std::string(section) + name,
                    ns < 1000 ? fmt("%.0f ns", ns) : fmt("%.2f µs", ns / 1e3), "",
                    targeted ? "< 50 µs" : "",
                    targeted ? (ns / 1e3 < kClickTargetUs ? "yes" : "**no**") : ""});
  }
}

// ---- the tuning engine -----------------------------------------------------------

// Each benchmark of bench_engine_costs or bench_tuner_costs whose name starts
// with `prefix` is held to `limit_ns`, written as `target`.
struct EngineTarget {
  const char* prefix;
  double limit_ns;
  const char* target;
};
constexpr EngineTarget kEngineTargets[] = {
    {"sweep/", 30e3, "≤ 30 µs"},
    {"spread/", 5e6, "≤ 5 ms"},
    {"pairs/", 0.2e6, "≤ 0.2 ms"},
    {"read/", 20e6, "≤ 20 ms"},
    {"fit/", 5e6, "≤ 5 ms"},
    {"frame/recompute_and_redraw", 16e6, "≤ 16 ms"},  // a frame at 60 Hz
};

std::string duration(double ns) {
  if (ns < 1e3) return fmt("%.0f ns", ns);
  if (ns < 1e6) return fmt("%.1f µs", ns / 1e3);
  return fmt("%.2f ms", ns / 1e6);
}

double cpuNanoseconds(const nlohmann::json& b) {
  const std::string unit = b.at("time_unit");
  const double t = b.at("cpu_time").get<double>();
  if (unit == "us") return t * 1e3;
  if (unit == "ms") return t * 1e6;
  if (unit == "s") return t * 1e9;
  return t;
}

// CPU time per call on one thread: the median of the repetitions, which run
// interleaved so a busy moment of the machine falls on all benchmarks alike,
// with their range; the target is judged on the median.
void engineRows(const char* executable, const char* section, int repetitions,
                std::vector<Row>& rows) {
  const ProcessRun run = runProcess(
      {executable, "--benchmark_format=json", "--benchmark_min_time=0.2",
       "--benchmark_repetitions=" + std::to_string(repetitions),
       "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=false"},
      {});
  if (run.exitCode != 0) throw std::runtime_error(std::string(executable) + " failed");
  const auto report = nlohmann::json::parse(run.output);
  // Repetitions come interleaved; rows keep the order the benchmarks are
  // declared in.
  struct Measured {
    std::pair<int, int> order;
    std::string name, label;
    std::vector<double> ns;
  };
  std::vector<Measured> measured;
  for (const auto& b : report.at("benchmarks")) {
    if (b.value("run_type", "iteration") != "iteration") continue;
    if (b.value("error_occurred", false))
      throw std::runtime_error(std::string(section) + b.at("name").get<std::string>() + ": " +
                               b.value("error_message", std::string()));
    const std::string name = b.value("run_name", b.at("name").get<std::string>());
    auto at = std::find_if(measured.begin(), measured.end(),
                           [&](const Measured& m) { return m.name == name; });
    if (at == measured.end()) {
      measured.push_back({{b.value("family_index", 0), b.value("per_family_instance_index", 0)},
                          name,
                          b.value("label", std::string()),
                          {}});
      at = measured.end() - 1;
    }
    at->ns.push_back(cpuNanoseconds(b));
  }
  std::stable_sort(measured.begin(), measured.end(),
                   [](const Measured& a, const Measured& b) { return a.order < b.order; });
  for (const Measured& m : measured) {
    std::string name = m.name;
    if (name.rfind("BM_", 0) == 0) name.erase(0, 3);
    const auto [lo, hi] = std::minmax_element(m.ns.begin(), m.ns.end());
    const double ns = median(m.ns);
    std::string target, met;
    for (const EngineTarget& t : kEngineTargets)
      if (name.rfind(t.prefix, 0) == 0) {
        target = t.target;
        met = ns <= t.limit_ns ? "yes" : "**no**";
      }
    rows.push_back({section + name + (m.label.empty() ? "" : " (" + m.label + ")"),
                    duration(ns) + " (" + duration(*lo) + "–" + duration(*hi) + ")", "", target,
                    met});
  }
}

// ---- antenna_calc --------------------------------------------------------------

std::vector<std::string> typicalRoad() {
  std::ifstream in(TYPICAL_ROAD_FILE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  if (lines.empty()) throw std::runtime_error("no requests in " TYPICAL_ROAD_FILE);
  return lines;
}

void calcRow(long long requests, std::vector<Row>& rows) {
  const std::string input = std::string(BENCH_WORK_DIR) + "/typical-road-requests.jsonl";
  const std::string output = std::string(BENCH_WORK_DIR) + "/typical-road-answers.jsonl";
  {
    const auto road = typicalRoad();
    std::ofstream out(input);
    for (long long i = 0; i < requests; ++i) out << road[std::size_t(i) % road.size()] << '\n';
  }
  std::vector<double> rates, cpuRates;
  for (int i = 0; i < 3; ++i) {
    ProcessOptions options;
    options.stdinPath = input;
    options.stdoutPath = output;
    const ProcessRun run = runProcess({ANTENNA_CALC}, options);
    if (run.exitCode != 0) throw std::runtime_error("antenna_calc failed");
    std::ifstream answers(output);
    long long lines = 0, errors = 0;
    for (std::string line; std::getline(answers, line); ++lines)
      if (line.rfind("{\"error\"", 0) == 0) ++errors;
    if (lines != requests || errors != 0)
      throw std::runtime_error("antenna_calc answered " + std::to_string(lines) + " lines, " +
                               std::to_string(errors) + " errors");
    rates.push_back(requests / ((run.endNs - run.startNs) / 1e9));
    cpuRates.push_back(requests / (run.cpuNs / 1e9));
  }
  const double rate = median(rates);
  rows.push_back({"antenna_calc, " + withThousands(requests) +
                      " typical-road requests, one process (median of 3)",
                  withThousands(std::llround(rate)) + " requests/s (" +
                      withThousands(std::llround(median(cpuRates))) + " per CPU second)",
                  "", "≥ 100,000/s",
                  rate >= kRequestsTarget ? "yes" : "**no**"});
}

// ---- machine -------------------------------------------------------------------

std::string firstMatch(const char* path, const std::string& key) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) {
      std::string value = line.substr(line.find_first_of(":=") + 1);
      value.erase(0, value.find_first_not_of(" \t\""));
      while (!value.empty() && (value.back() == '"' || value.back() == ' ')) value.pop_back();
      return value;
    }
  return "?";
}

std::string machine() {
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  const double memGb = std::atof(firstMatch("/proc/meminfo", "MemTotal").c_str()) / 1024 / 1024;
  return std::to_string(cores) + " cores (nproc), " + firstMatch("/proc/cpuinfo", "model name") +
         ", " + fmt("%.1f", memGb) + " GB RAM, " + firstMatch("/etc/os-release", "PRETTY_NAME");
}

// Other work on the machine slows every measure here; the table says how busy it was.
std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  long long requests = 100000;
  int engineRepetitions = 5;
  bool engineOnly = false, tunerOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--engine-only")
      engineOnly = true;
    else if (option == "--tuner-only")
      tunerOnly = true;
    else if (i + 1 == argc)
      break;
    else if (option == "--runs")
      runs = std::max(9, std::atoi(argv[++i]));
    else if (option == "--requests")
      requests = std::max(1LL, std::atoll(argv[++i]));
    else if (option == "--engine-repetitions")
      engineRepetitions = std::max(3, std::atoi(argv[++i]));
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The toolkit warns on every start without one; a private directory keeps
  // the table the only output.
  if (!getenv("XDG_RUNTIME_DIR")) {
    const std::string runtime = std::string(BENCH_WORK_DIR) + "/runtime";
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  const std::string loadBefore = loadAverage();

  const auto printTable = [](const std::vector<Row>& rows, bool withRatio) {
    std::cout << (withRatio ? "| Measure | Value | Ratio to bare | Target | Met |\n"
                              "|---|---|---|---|---|\n"
                            : "| Measure | Value | Target | Met |\n|---|---|---|---|\n");
    for (const Row& r : rows)
      std::cout << "| " << r.measure << " | " << r.value << " | "
                << (withRatio ? r.ratio + " | " : "") << r.target << " | " << r.met << " |\n";
  };
  const std::string engineNote =
      "Engine and workbench frame costs: CPU time per call on one thread, " +
      std::to_string(engineRepetitions) + " interleaved repetitions; median (min–max).\n";

  if (engineOnly || tunerOnly) {
    try {
      std::vector<Row> rows;
      if (engineOnly) engineRows(BENCH_ENGINE_COSTS, "engine: ", engineRepetitions, rows);
      if (tunerOnly) engineRows(BENCH_TUNER_COSTS, "tuner: ", engineRepetitions, rows);
      std::cout << "Machine: " << machine() << "; g++ " << __VERSION__ << ", build "
                << BENCH_BUILD_TYPE << ".\n"
                << "Load average (1, 5, 15 min) before: " << loadBefore
                << "; after: " << loadAverage() << ".\n"
                << engineNote << "\n";
      printTable(rows, false);
    } catch (const std::exception& e) {
      std::cerr << "bench: " << e.what() << '\n';
      return 1;
    }
    return 0;
  }

  try {
    std::vector<Program> programs(1);
    programs[0].name = "antenna_calculator";
    programs[0].probe = BENCH_FIRST_FRAME_CALCULATOR;
#ifdef BENCH_FIRST_FRAME_DESIGN_TOOL
    programs.emplace_back();
    programs.back().name = "antenna_design_tool";
    programs.back().probe = BENCH_FIRST_FRAME_DESIGN_TOOL;
#endif
    programs.emplace_back();
    programs.back().name = "antenna_tuner";
    programs.back().probe = BENCH_FIRST_FRAME_TUNER;
    std::vector<Row> rows;
    measureStartup(programs, runs);
    startupRows(programs, rows);
#ifdef BENCH_WIN32_CALCULATOR
    win32StartupRows(runs, rows);
    const std::string windows = wineVersion();
#endif
    costRows(BENCH_CORE_COSTS, "core: ", false, rows);
    costRows(BENCH_WINDOW_CLICKS, "window: ", true, rows);
    engineRows(BENCH_ENGINE_COSTS, "engine: ", engineRepetitions, rows);
    engineRows(BENCH_TUNER_COSTS, "tuner: ", engineRepetitions, rows);
    calcRow(requests, rows);

    std::cout << "Machine: " << machine() << "; Qt " << BENCH_QT_VERSION << ", g++ " << __VERSION__
              << ", build " << BENCH_BUILD_TYPE << ", QT_QPA_PLATFORM=offscreen.\n"
              << "Load average (1, 5, 15 min) before: " << loadBefore
              << "; after: " << loadAverage() << ".\n"
              << "First frame and memory: " << runs
              << " runs each, interleaved with the bare window; median (min–max).\n"
#ifdef BENCH_WIN32_CALCULATOR
              << "Windows: the MinGW-w64 cross build under " << windows
              << ", each start on a private Xvfb with its own wine server.\n"
#endif
              << "Per-call costs: CPU time per call (Google Benchmark).\n"
              << engineNote << "\n";
    printTable(rows, true);
  } catch (const std::exception& e) {
    std::cerr << "bench: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
