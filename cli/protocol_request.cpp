/*
 * Checks one Q against a list of protocol limits and answers one row per limit, in the list's
 * order. The limits come from a built-in table or from the request's own rows. Each limit is kept
 * as a fall time, so the carrier frequency is read before the limits and serves both to convert a
 * given Q and to run the checks.
 */
#include "cli/protocol_request.h"

#include <string>
#include <vector>

#include "cli/request_error.h"
#include "cli/units.h"
#include "rf/protocol_limits.h"

namespace antenna::cli {
namespace {

std::vector<rf::ProtocolLimit> requestedLimits(RequestKeys& keys, double f0_Hz) {
  // "limits" takes precedence: "table" is looked at only when the request brings no rows.
  if (!keys.has("limits")) {
    const std::string table = keys.choice("table", "standards", {"standards", "reference"});
    return table == "reference" ? rf::referencePageLimits() : rf::protocolLimitTable();
  }
  const nlohmann::json& rows = keys.array("limits");
  if (rows.size() > rf::kMaxProtocolLimits)
    keys.fail("limits", "may hold at most " + std::to_string(rf::kMaxProtocolLimits) + " rows");
  std::vector<rf::ProtocolLimit> limits;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RequestKeys row(rows[i], keys.path("limits") + "[" + std::to_string(i) + "]");
    std::string name = row.text("name");
    double bitRate = row.nonNegative("bit_rate_kbps", 0) * unit::kkHz;
    // The two tests are equal when both keys are present or both are absent, so one comparison
    // refuses either case.
    if (row.has("max_Q") == row.has("fall_time_us"))
      row.fail("max_Q", "or \"fall_time_us\": exactly one of them is needed");
    if (row.has("max_Q")) {
      // A largest Q only corresponds to a fall time at a known carrier, hence f0_Hz here; a row
      // with "fall_time_us" needs just the change of unit.
      limits.push_back(rf::limitFromMaxQ(std::move(name), bitRate, row.positive("max_Q"),
                                         row.text("basis", "given as a Q"), f0_Hz));
    } else {
      limits.push_back({std::move(name), bitRate, row.positive("fall_time_us") * unit::kus,
                        row.text("basis", "given as a fall time")});
    }
    row.finish();
  }
  if (auto problem = rf::checkProtocolLimits(limits)) keys.fail("limits", *problem);
  return limits;
}

}  // namespace

nlohmann::ordered_json answerProtocolRequest(RequestKeys& keys) {
  const double Q = keys.positive("Q");
  if (auto problem = rf::checkQualityFactor(Q)) keys.fail("Q", *problem);
  const double f0_Hz = keys.positive("f_MHz", rf::kCarrier_Hz / unit::kMHz) * unit::kMHz;
  const std::vector<rf::ProtocolLimit> limits = requestedLimits(keys, f0_Hz);
  nlohmann::ordered_json checks = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < limits.size(); ++i) {
    // Each limit is checked alone, as a span of one, so that the result stays paired with the
    // basis text of limits[i].
    const rf::ProtocolCheck check = rf::checkProtocols(Q, {&limits[i], 1}, f0_Hz).front();
    nlohmann::ordered_json row;
    row["limit"] = check.limitName;
    row["Q"] = check.Q;
    row["max_Q"] = check.maxQ;
    row["within"] = check.withinLimit;
    row["basis"] = limits[i].basis;
    checks.push_back(std::move(row));
  }
  nlohmann::ordered_json answer;
  answer["checks"] = std::move(checks);
  return answer;
}

}  // namespace antenna::cli
