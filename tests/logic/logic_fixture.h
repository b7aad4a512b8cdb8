#pragma once
// Shared ground for the button-logic tests: every test starts as a freshly
// started program does (arithmetic established, "." as separator) and must
// leave no arithmetic event pending, caught failure or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "logic/memory_fields.h"
#include "logic/report_sink.h"

namespace antenna::testing {

class LogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    establishArithmetic();
    setDecimalSeparator('.');
  }
  void TearDown() override {
    EXPECT_TRUE(arithmeticIsClean()) << "a click left an arithmetic event pending";
    setDecimalSeparator('.');
  }
};

// Every read and write in the order the handler makes them: "read Edit6",
// "write Edit7 0". Shows parse order and that results are written as they are
// produced, not gathered at the end.
class RecordingFields : public MemoryFields {
 public:
  using MemoryFields::MemoryFields;
  std::string text(std::string_view name) const override {
    log.push_back("read " + std::string(name));
    return MemoryFields::text(name);
  }
  void setText(std::string_view name, std::string text) override {
    log.push_back("write " + std::string(name) + " " + text);
    MemoryFields::setText(name, std::move(text));
  }
  mutable std::vector<std::string> log;
};

class RecordingSink : public ReportSink {
 public:
  void showFixedPrompt(std::string_view text) override { prompts.emplace_back(text); }
  std::vector<std::string> prompts;
};

}  // namespace antenna::testing
