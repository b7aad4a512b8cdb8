// Per-call costs of the field text conversions and of each click handler over
// in-memory fields (no toolkit): the work a click does before any widget is
// touched. Run by the bench driver; on its own:
//   bench_core_costs --benchmark_min_time=0.2
#include <benchmark/benchmark.h>

#include <exception>
#include <string_view>

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "logic/calculator_buttons.h"
#include "logic/calculator_session.h"
#include "logic/click_handlers.h"
#include "logic/memory_fields.h"
#include "logic/start_texts.h"

namespace {

using antenna::CalculatorButtons;
using antenna::ClickHandler;
using antenna::MemoryFields;
using antenna::Program;

// Texts as the typical road leaves them in the fields.
void BM_parseFieldNumber(benchmark::State& state, std::string_view text) {
  for (auto _ : state) benchmark::DoNotOptimize(antenna::parseFieldNumber(text));
}
BENCHMARK_CAPTURE(BM_parseFieldNumber, short, std::string_view("0.13"));
BENCHMARK_CAPTURE(BM_parseFieldNumber, full, std::string_view("635.612121582031"));

// A placeholder such as "Edit7" is rejected: the cost of the raised fault.
void BM_parseFieldNumber_rejected(benchmark::State& state) {
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(antenna::parseFieldNumber("Edit7"));
    } catch (const antenna::CalcFault& fault) {
      benchmark::DoNotOptimize(&fault);
    }
  }
}
BENCHMARK(BM_parseFieldNumber_rejected);

// Results are 32-bit Quantities written at extended precision.
const long double kLant = antenna::roundToFloat32(635.612121582031L);
const long double kRant = antenna::roundToFloat32(0.305015385150909L);

void BM_formatGeneral(benchmark::State& state) {
  long double x = kLant;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(antenna::formatGeneral(x));
  }
}
BENCHMARK(BM_formatGeneral);

void BM_formatGeneral_small(benchmark::State& state) {
  long double x = kRant;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(antenna::formatGeneral(x));
  }
}
BENCHMARK(BM_formatGeneral_small);

void BM_formatFixed2(benchmark::State& state) {
  long double x = kLant;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(antenna::formatFixed2(x));
  }
}
BENCHMARK(BM_formatFixed2);

class SilentSink : public antenna::ReportSink {
 public:
  void showFixedPrompt(std::string_view) override {}
};

// Fields after FormCreate and the whole typical road, so every handler finds
// the values it reads; each handler then repeats its click on them.
struct TypicalRoad {
  explicit TypicalRoad(Program program) : fields(program), buttons(program, fields, sink) {
    antenna::FormCreate(program, fields);
    for (std::string_view name : antenna::clickHandlerNames(program))
      (buttons.*antenna::clickHandler(program, name))();
  }
  MemoryFields fields;
  SilentSink sink;
  CalculatorButtons buttons;
};

void BM_handler(benchmark::State& state, Program program, std::string_view name) {
  TypicalRoad road(program);
  const ClickHandler click = antenna::clickHandler(program, name);
  for (auto _ : state) (road.buttons.*click)();
}

#define HANDLER(program, name)                                                          \
  BENCHMARK_CAPTURE(BM_handler, program##_##name, Program::program, std::string_view(#name))
HANDLER(DesignTool, Button1Click);
HANDLER(DesignTool, Button2Click);
HANDLER(DesignTool, BitBtn1Click);
HANDLER(DesignTool, Button5Click);
HANDLER(DesignTool, Button6Click);
HANDLER(DesignTool, Button3Click);
HANDLER(CompactCalculator, Button1Click);
HANDLER(CompactCalculator, Button2Click);
HANDLER(CompactCalculator, BitBtn1Click);
HANDLER(CompactCalculator, Button5Click);
HANDLER(CompactCalculator, Button3Click);

// One whole typical-road request without its JSON: a fresh session (fields
// with the start texts) and every click of the road. antenna_calc cannot
// answer faster than this.
void BM_road(benchmark::State& state, Program program) {
  const auto names = antenna::clickHandlerNames(program);
  for (auto _ : state) {
    antenna::CalculatorSession session(program);
    for (std::string_view name : names) session.press(name);
    benchmark::DoNotOptimize(session.fields().text(antenna::field::kSummaryCp));
  }
}
BENCHMARK_CAPTURE(BM_road, DesignTool, Program::DesignTool);
BENCHMARK_CAPTURE(BM_road, CompactCalculator, Program::CompactCalculator);

// Failed clicks on the start texts. The design tool catches the fault and
// shows the fixed prompt (here: a sink that returns at once).
void BM_failed_fixedPrompt(benchmark::State& state) {
  MemoryFields fields(Program::DesignTool);
  SilentSink sink;
  CalculatorButtons buttons(Program::DesignTool, fields, sink);
  antenna::FormCreate(Program::DesignTool, fields);
  for (auto _ : state) buttons.Button2Click();  // zero perimeter
}
BENCHMARK(BM_failed_fixedPrompt);

// The compact calculator lets it escape to the window's guard, which resets
// the arithmetic before showing the default error report.
void BM_failed_escapes(benchmark::State& state) {
  MemoryFields fields(Program::CompactCalculator);
  SilentSink sink;
  CalculatorButtons buttons(Program::CompactCalculator, fields, sink);
  antenna::FormCreate(Program::CompactCalculator, fields);
  for (auto _ : state) {
    try {
      buttons.BitBtn1Click();  // Cs divides by the zero Lant
    } catch (const std::exception& failure) {
      benchmark::DoNotOptimize(&failure);
      antenna::resetArithmetic();
    }
  }
}
BENCHMARK(BM_failed_escapes);

}  // namespace

int main(int argc, char** argv) {
  antenna::establishArithmetic();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
