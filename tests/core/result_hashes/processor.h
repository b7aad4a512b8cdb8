#pragma once
// Which processor a test runs on, for failure messages that must tell a
// changed machine from changed code: "AMD EPYC 7B13 (AuthenticAMD)".
// Read with CPUID, so a Windows build under wine names the real processor.
#include <string>

namespace antenna::testing {
std::string processorName();
}
