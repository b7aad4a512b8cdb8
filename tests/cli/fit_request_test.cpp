// The fit request driven through antenna_calc: a sweep made up from a known
// coil comes back as that coil, within what its noise allows and within the
// uncertainty the answer states; the re-match shows exactly Za; the port
// extension takes a cable off; data that are no coil are named so.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc_process.h"
#include "measured_antenna.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

std::string fitRequest(const std::string& text, TextFormat format, const json& extra = {}) {
  json request = {{"request", "fit"}};
  if (format == TextFormat::ImpedanceTableCsv)
    request["csv"] = text;
  else
    request["touchstone"] = text;
  if (extra.is_object())
    for (const auto& [key, value] : extra.items()) request[key] = value;
  return request.dump();
}

// The standard uncertainties of ln L, ln R and ln C that a least-squares fit
// of the coil to `freqs`, with an error of `fraction` |Z| in each of Re and
// Im at every point, cannot beat: sigma^2 (J^T J)^-1 with J the relative
// residuals' derivatives at the true coil. Worked out here, before any fit,
// from the circuit formula alone.
std::array<double, 3> priorLogSigmas(const TestCoil& coil, const std::vector<double>& freqs,
                                     double fraction) {
  double JtJ[3][3] = {};
  for (double f : freqs) {
    const Complex Z = coilImpedance(coil, f);
    std::array<Complex, 3> d;
    for (int k = 0; k < 3; ++k) {
      const double h = 1e-6;
      TestCoil up = coil, down = coil;
      double* pu = k == 0 ? &up.L_H : k == 1 ? &up.R_ohm : &up.C_F;
      double* pd = k == 0 ? &down.L_H : k == 1 ? &down.R_ohm : &down.C_F;
      *pu *= std::exp(h);
      *pd *= std::exp(-h);
      d[k] = (coilImpedance(up, f) - coilImpedance(down, f)) / (2 * h * std::abs(Z));
    }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        JtJ[i][j] += d[i].real() * d[j].real() + d[i].imag() * d[j].imag();
  }
  // The diagonal of the inverse, by cofactors.
  const auto& a = JtJ;
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  const std::array<double, 3> inverseDiagonal = {(a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det,
                                                 (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det,
                                                 (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det};
  std::array<double, 3> sigmas;
  for (int k = 0; k < 3; ++k) sigmas[k] = fraction * std::sqrt(inverseDiagonal[k]);
  return sigmas;
}

struct RoundTrip {
  const char* what;
  TestCoil coil;
  double from_MHz, to_MHz;
  int points;
  TextFormat format;
  double noise;  // fraction of |Z| in each of Re and Im
  std::uint64_t seed;
};

const RoundTrip kRoundTrips[] = {
    {"calculator's coil, Z RI in MHz, 0.1 %",
     {635.61e-9, 0.31, 3e-12},
     1,
     30,
     201,
     TextFormat::TouchstoneZRIinMHz,
     1e-3,
     11},
    {"coil swept across its self-resonance, S MA in GHz against 75 Ohm, 0.1 %",
     {1.5e-6, 1.0, 9e-12},
     1,
     60,
     301,
     TextFormat::TouchstoneSMAinGHz,
     1e-3,
     12},
    {"reference pages' coil, S DB in Hz, 0.1 %",
     {0.7e-6, 1.7, 9.12e-12},
     2,
     40,
     151,
     TextFormat::TouchstoneSDBinHz,
     1e-3,
     13},
    {"impedance analyser's table, 0.1 %",
     {1.0e-6, 0.5, 4e-12},
     5,
     25,
     101,
     TextFormat::ImpedanceTableCsv,
     1e-3,
     14},
    {"Touchstone 2.0 in ohms, no noise",
     {2.5e-6, 0.95, 6e-12},
     1,
     50,
     201,
     TextFormat::Touchstone2ZRI,
     0,
     15},
};

TEST(CliFitRequest, MadeUpCoilComesBackWithinItsNoiseAndItsStatedUncertainty) {
  std::string input;
  for (const RoundTrip& trip : kRoundTrips) {
    const auto samples = sweepOf(
        trip.from_MHz * 1e6, trip.to_MHz * 1e6, trip.points,
        [&](double f) { return coilImpedance(trip.coil, f); }, trip.noise, trip.seed);
    input += fitRequest(measurementText(samples, trip.format), trip.format) + "\n";
  }
  const auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), std::size(kRoundTrips));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const RoundTrip& trip = kRoundTrips[i];
    const json& a = answers[i];
    SCOPED_TRACE(std::string(trip.what) + ": " + a.dump().substr(0, 600));
    ASSERT_TRUE(a.contains("coil"));
    EXPECT_EQ(a["points"]["used"], trip.points);
    EXPECT_EQ(a["points"]["dropped"], 0);
    EXPECT_EQ(a["band_MHz"][0].get<double>(), trip.from_MHz);
    EXPECT_EQ(a["band_MHz"][1].get<double>(), trip.to_MHz);
    const std::array<double, 3> truth = {trip.coil.L_H * 1e9, trip.coil.R_ohm,
                                         trip.coil.C_F * 1e12};
    const std::array<const char*, 3> keys = {"L_nH", "R_ohm", "C_pF"};
    std::vector<double> freqs;
    for (int k = 0; k < trip.points; ++k)
      freqs.push_back(1e6 *
                      (trip.from_MHz + (trip.to_MHz - trip.from_MHz) * k / (trip.points - 1)));
    const auto prior = priorLogSigmas(trip.coil, freqs, trip.noise);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(keys[k]);
      const double fitted = a["coil"][keys[k]].get<double>();
      const double error = std::abs(fitted - truth[k]);
      if (trip.noise == 0) {
        EXPECT_LE(error, 1e-7 * truth[k]);
        continue;
      }
      const double bound = 4 * prior[k] * truth[k];
      ASSERT_TRUE(a["uncertainty"][keys[k]].is_number());
      const double stated = a["uncertainty"][keys[k]].get<double>();
      EXPECT_LE(error, bound) << "fitted " << fitted << ", true " << truth[k];
      EXPECT_LE(error, 4 * stated) << "fitted " << fitted << " +- " << stated;
      // The stated uncertainty is the noise's, neither hidden nor inflated.
      EXPECT_GT(stated, 0.5 * prior[k] * truth[k]);
      EXPECT_LT(stated, 2.0 * prior[k] * truth[k]);
    }
    const double selfResonance =
        1 / (2 * std::numbers::pi * std::sqrt(trip.coil.L_H * trip.coil.C_F)) / 1e6;
    EXPECT_NEAR(a["self_resonance_MHz"].get<double>(), selfResonance,
                trip.noise == 0 ? 1e-6 * selfResonance
                                : 4 * a["uncertainty"]["self_resonance_MHz"].get<double>());
    // The residual is the noise: sqrt(2) s for an error s in each component.
    EXPECT_NEAR(a["residual_pct"].get<double>(), 100 * std::sqrt(2.0) * trip.noise,
                trip.noise == 0 ? 1e-6 : 30 * trip.noise);
  }
}

// The answer's coil goes into a match as it is, and the match shows exactly
// Za: checked here with the circuit formula, not the engine's evaluator.
TEST(CliFitRequest, ReMatchOfTheFittedCoilShowsExactlyZa) {
  const TestCoil coil{1.5e-6, 1.0, 5e-12};
  const auto samples = sweepOf(
      1e6, 40e6, 201, [&](double f) { return coilImpedance(coil, f); }, 1e-3, 21);
  const std::string text = measurementText(samples, TextFormat::TouchstoneZRIinMHz);
  const auto answers = answersTo(
      fitRequest(text, TextFormat::TouchstoneZRIinMHz,
                 {{"match", {{"Q", 35}, {"Z_ohm", 50}}}, {"parts", {{"series", "E24"}}}}) +
      "\n" +
      fitRequest(text, TextFormat::TouchstoneZRIinMHz,
                 {{"match", {{"topology", "differential"}, {"Q", 35}}}}) +
      "\n");
  ASSERT_EQ(answers.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const json& a = answers[i];
    SCOPED_TRACE(a.dump().substr(0, 800));
    ASSERT_TRUE(a.contains("match"));
    const json& m = a["match"];
    ASSERT_TRUE(m.contains("C1_pF"));
    const TestCoil fitted{a["coil"]["L_nH"].get<double>() * 1e-9, a["coil"]["R_ohm"].get<double>(),
                          a["coil"]["C_pF"].get<double>() * 1e-12};
    const TestParts parts{m["Rext_ohm"].get<double>(), m["C1_pF"].get<double>() * 1e-12,
                          m["C2_pF"].get<double>() * 1e-12};
    const bool differential = i == 1;
    const Complex Z = differential ? differentialImpedance(fitted, parts, 13.56e6)
                                   : singleEndedImpedance(fitted, parts, 13.56e6);
    const double Za = differential ? 700 : 50;
    EXPECT_EQ(m["Z_ohm"].get<double>(), Za);
    EXPECT_NEAR(Z.real(), Za, 1e-7 * Za);
    EXPECT_NEAR(Z.imag(), 0, 1e-7 * Za);
    // Q = w Leff / (Reff + Rext) (both lines' Rext when differential).
    const Complex Zcoil = coilImpedance(fitted, 13.56e6);
    const double Q = Zcoil.imag() / (Zcoil.real() + (differential ? 2 : 1) * parts.Rext_ohm);
    EXPECT_NEAR(Q, 35, 35e-7);
  }
  // The standard parts: the impedance the answer gives for them is the
  // network's with those parts, and "inside" says whether it is in the window.
  const json& a = answers[0];
  ASSERT_TRUE(a.contains("parts"));
  const TestCoil fitted{a["coil"]["L_nH"].get<double>() * 1e-9, a["coil"]["R_ohm"].get<double>(),
                        a["coil"]["C_pF"].get<double>() * 1e-12};
  for (const char* choice : {"single", "pair"}) {
    SCOPED_TRACE(choice);
    const json& p = a["parts"][choice];
    auto total = [&](const json& v) {
      return v.is_array() ? v[0].get<double>() + v[1].get<double>() : v.get<double>();
    };
    const double Rext =
        p["Rext_ohm"].is_array()
            ? 1 / (1 / p["Rext_ohm"][0].get<double>() + 1 / p["Rext_ohm"][1].get<double>())
            : p["Rext_ohm"].get<double>();
    const TestParts parts{Rext, total(p["C1_pF"]) * 1e-12, total(p["C2_pF"]) * 1e-12};
    const Complex Z = singleEndedImpedance(fitted, parts, 13.56e6);
    EXPECT_NEAR(p["Zin_ohm"][0].get<double>(), Z.real(), 1e-9 * std::abs(Z));
    EXPECT_NEAR(p["Zin_ohm"][1].get<double>(), Z.imag(), 1e-9 * std::abs(Z));
    EXPECT_EQ(p["inside"].get<bool>(), insideWindow(Z, 50));
  }
  // E24 values: two figures.
  for (const char* key : {"C1_pF", "C2_pF"}) {
    const double v = a["parts"]["single"][key].get<double>();
    const double decade = std::pow(10.0, std::floor(std::log10(v)) - 1);
    EXPECT_DOUBLE_EQ(std::round(v / decade) * decade, v) << key;
  }
}

// A line between the analyser and the coil turns the reading; the port
// extension takes it off again. The reading through the line is made with
// the line's input-impedance formula, Zin = Z0 (ZL + j Z0 tan bl) / (Z0 + j ZL tan bl).
TEST(CliFitRequest, PortExtensionTakesTheCableOff) {
  const TestCoil coil{1.0e-6, 0.8, 5e-12};
  const double Z0 = 50, length_m = 1.0, velocityFactor = 0.66;
  const double delay_s = length_m / (velocityFactor * 299792458.0);
  const auto samples = sweepOf(
      1e6, 30e6, 201,
      [&](double f) {
        const Complex ZL = coilImpedance(coil, f);
        const Complex t(0, std::tan(omega(f) * delay_s));
        return Z0 * (ZL + Z0 * t) / (Z0 + ZL * t);
      },
      0, 1);
  const std::string text = measurementText(samples, TextFormat::TouchstoneZRIinMHz);
  const auto answers = answersTo(
      fitRequest(text, TextFormat::TouchstoneZRIinMHz,
                 {{"cable", {{"length_m", length_m}, {"velocity_factor", velocityFactor}}}}) +
      "\n" + fitRequest(text, TextFormat::TouchstoneZRIinMHz, {{"delay_ps", delay_s * 1e12}}) +
      "\n" + fitRequest(text, TextFormat::TouchstoneZRIinMHz) + "\n");
  ASSERT_EQ(answers.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(answers[i].dump().substr(0, 500));
    ASSERT_TRUE(answers[i].contains("coil"));
    EXPECT_NEAR(answers[i]["coil"]["L_nH"].get<double>(), 1000, 1e-5);
    EXPECT_NEAR(answers[i]["coil"]["R_ohm"].get<double>(), 0.8, 1e-7);
    EXPECT_NEAR(answers[i]["coil"]["C_pF"].get<double>(), 5, 1e-7);
    EXPECT_NEAR(answers[i]["measurement"]["port_extension_ps"].get<double>(), delay_s * 1e12, 1e-9);
  }
  // Without the extension the same file gives another coil (or none).
  const json& plain = answers[2];
  if (plain.contains("coil")) {
    EXPECT_GT(std::abs(plain["coil"]["L_nH"].get<double>() - 1000), 10) << plain.dump();
  }
}

TEST(CliFitRequest, OneLcrReadingIsTheCoilAsRead) {
  const auto answers =
      answersTo(R"({"request":"fit","lcr":{"f_MHz":13.56,"L_nH":1500,"R_ohm":1.2},"match":{}})"
                "\n"
                R"({"request":"fit","lcr":{"f_MHz":1,"L_nH":-20,"R_ohm":1.2}})"
                "\n");
  ASSERT_EQ(answers.size(), 2u);
  const json& a = answers[0];
  EXPECT_NEAR(a["coil"]["L_nH"].get<double>(), 1500, 1e-9);
  EXPECT_NEAR(a["coil"]["R_ohm"].get<double>(), 1.2, 1e-12);
  EXPECT_EQ(a["coil"]["C_pF"], 0);
  EXPECT_TRUE(a["uncertainty"]["L_nH"].is_null());
  EXPECT_NE(a["warnings"][0].get<std::string>().find("self-capacitance is not measured"),
            std::string::npos);
  const TestParts parts{a["match"]["Rext_ohm"].get<double>(),
                        a["match"]["C1_pF"].get<double>() * 1e-12,
                        a["match"]["C2_pF"].get<double>() * 1e-12};
  const Complex Z = singleEndedImpedance({1.5e-6, 1.2, 0}, parts, 13.56e6);
  EXPECT_NEAR(Z.real(), 50, 1e-7);
  EXPECT_NEAR(Z.imag(), 0, 1e-7);
  // A capacitive reading is no coil.
  EXPECT_EQ(answers[1]["reason"], "not-inductive");
  EXPECT_FALSE(answers[1].contains("coil"));
}

struct NotACoil {
  const char* what;
  std::vector<Sample> samples;
  const char* reason;
};

TEST(CliFitRequest, DataThatAreNoCoilAreNamedSoWithoutNumbers) {
  const std::vector<NotACoil> cases = {
      {"a capacitor with its lead resistance",
       sweepOf(
           1e6, 30e6, 101, [](double f) { return Complex(0.5, -1 / (omega(f) * 100e-12)); }, 1e-3,
           31),
       "not-inductive"},
      {"a tuned network, not a coil",
       sweepOf(10e6, 17e6, 101,
               [](double f) {
                 return singleEndedImpedance({1.5e-6, 1.0, 0}, {2.65, 24.9e-12, 67.1e-12}, f);
               }),
       "not-inductive"},
      {"five points",
       sweepOf(1e6, 30e6, 5,
               [](double f) {
                 return coilImpedance({1e-6, 1, 3e-12}, f);
               }),
       "too-few-points"},
  };
  std::string input;
  for (const NotACoil& c : cases)
    input += fitRequest(measurementText(c.samples, TextFormat::TouchstoneZRIinMHz),
                        TextFormat::TouchstoneZRIinMHz, {{"plots", {"smith"}}}) +
             "\n";
  const auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].what) + ": " + answers[i].dump().substr(0, 500));
    EXPECT_TRUE(answers[i]["not_a_coil"].is_string());
    EXPECT_EQ(answers[i]["reason"], cases[i].reason);
    EXPECT_FALSE(answers[i].contains("coil"));
    EXPECT_FALSE(answers[i].contains("uncertainty"));
    EXPECT_TRUE(answers[i]["points"].is_object());
    // The measurement is still drawn, so the user sees what it is.
    EXPECT_EQ(answers[i]["svg"]["smith"].get<std::string>().rfind("<?xml", 0), 0u);
  }
}

TEST(CliFitRequest, PlotsOverlayTheMeasurementOnTheFittedCoil) {
  const TestCoil coil{635.61e-9, 0.31, 3e-12};
  const auto samples = sweepOf(
      1e6, 30e6, 101, [&](double f) { return coilImpedance(coil, f); }, 1e-3, 41);
  const json a = answerTo(fitRequest(measurementText(samples, TextFormat::TouchstoneZRIinMHz),
                                     TextFormat::TouchstoneZRIinMHz,
                                     {{"plots", {"smith", "impedance"}}, {"name", "bench.s1p"}}));
  ASSERT_TRUE(a.contains("svg")) << a.dump().substr(0, 300);
  for (const char* plot : {"smith", "impedance"}) {
    const std::string svg = a["svg"][plot].get<std::string>();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << plot;
    EXPECT_NE(svg.find("<svg"), std::string::npos) << plot;
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << plot;
    for (const char* label : {"measured", "fitted coil", "bench.s1p"})
      EXPECT_NE(svg.find(label), std::string::npos) << plot << ": " << label;
  }
  EXPECT_EQ(a["measurement"]["name"], "bench.s1p");
}

}  // namespace
}  // namespace antenna::testing
