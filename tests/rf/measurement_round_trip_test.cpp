// Round trips: a known coil's impedances written by a small independent
// writer in every Touchstone form (S/Y/Z x DB/MA/RI x Hz..GHz, 1.x and 2.0,
// R 50 and 75) and as impedance tables, read back to 1e-12 relative.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "rf/coil_model.h"
#include "rf/measurement_reader.h"

namespace antenna::rf {
namespace {

enum class Parameter { S, Y, Z };
enum class Format { DB, MA, RI };

struct Unit {
  const char* name;
  double Hz;
};

struct Style {
  Parameter parameter;
  Format format;
  Unit unit;
  int version;  // 1 or 2
  double R_ohm;
};

std::string number(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

// Written from the definitions, not from the reader's code: S = (Z - R) /
// (Z + R); 1.x divides Z by R and multiplies Y by R; DB is 20 log10 |x|,
// angles in degrees.
std::string writeTouchstone(const std::vector<MeasuredPoint>& points, const Style& s) {
  const char* parameter = s.parameter == Parameter::S   ? "S"
                          : s.parameter == Parameter::Y ? "Y"
                                                        : "Z";
  const char* format = s.format == Format::DB ? "DB" : s.format == Format::MA ? "MA" : "RI";
  std::string out = "! a coil, written by the round trip test\n";
  if (s.version == 2) out += "[Version] 2.0\n";
  // 2.0 takes the reference from [Reference] over the option line's R.
  out += std::string("# ") + s.unit.name + " " + parameter + " " + format + " R " +
         (s.version == 2 ? "50" : number(s.R_ohm)) + "\n";
  if (s.version == 2) {
    out += "[Number of Ports] 1\n[Number of Frequencies] " + std::to_string(points.size()) +
           "\n[Reference] " + number(s.R_ohm) + "\n[Network Data]\n";
  }
  const double norm = s.version == 1 ? s.R_ohm : 1;
  for (const MeasuredPoint& p : points) {
    std::complex<double> v;
    switch (s.parameter) {
      case Parameter::S:
        v = (p.Z_ohm - s.R_ohm) / (p.Z_ohm + s.R_ohm);
        break;
      case Parameter::Y:
        v = norm / p.Z_ohm;
        break;
      case Parameter::Z:
        v = p.Z_ohm / norm;
        break;
    }
    double a = v.real(), b = v.imag();
    if (s.format != Format::RI) {
      a = s.format == Format::MA ? std::abs(v) : 20 * std::log10(std::abs(v));
      b = std::arg(v) * 180 / std::numbers::pi;
    }
    out += number(p.f_Hz / s.unit.Hz) + " " + number(a) + " " + number(b) + "\n";
  }
  if (s.version == 2) out += "[End]\n";
  return out;
}

// A 1.5 uH coil of 1 Ohm with 5 pF across (self-resonance near 58 MHz), from
// 1 to 30 MHz: impedances from 9 to about 400 Ohm, inductive throughout.
std::vector<MeasuredPoint> coilSweep() {
  const CoilModel coil{1.5e-6, 1.0, 5e-12};
  std::vector<MeasuredPoint> points;
  for (int i = 0; i <= 40; ++i) {
    const double f_Hz = 1e6 * std::pow(30.0, i / 40.0);
    points.push_back({f_Hz, coilImpedance(coil, f_Hz)});
  }
  return points;
}

void expectSamePoints(const Measurement& m, const std::vector<MeasuredPoint>& want) {
  ASSERT_EQ(m.points.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(m.points[i].f_Hz, want[i].f_Hz, 1e-12 * want[i].f_Hz) << "point " << i;
    EXPECT_LE(std::abs(m.points[i].Z_ohm - want[i].Z_ohm), 1e-12 * std::abs(want[i].Z_ohm))
        << "point " << i << ": " << m.points[i].Z_ohm << " for " << want[i].Z_ohm;
  }
}

TEST(MeasurementRoundTrip, EveryTouchstoneForm) {
  const std::vector<MeasuredPoint> points = coilSweep();
  const Unit units[] = {{"Hz", 1}, {"kHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}};
  for (Parameter parameter : {Parameter::S, Parameter::Y, Parameter::Z})
    for (Format format : {Format::DB, Format::MA, Format::RI})
      for (const Unit& unit : units)
        for (int version : {1, 2})
          for (double R_ohm : {50.0, 75.0}) {
            const Style style{parameter, format, unit, version, R_ohm};
            const std::string text = writeTouchstone(points, style);
            SCOPED_TRACE(text.substr(0, text.find("[Network Data]")).substr(0, 160));
            const MeasurementResult result = readMeasurement(text, "coil.s1p");
            ASSERT_TRUE(result.ok()) << result.error.message();
            expectSamePoints(*result.measurement, points);
            EXPECT_EQ(result.measurement->R_ref_ohm, R_ohm);
            EXPECT_TRUE(result.measurement->warnings.empty());
          }
}

TEST(MeasurementRoundTrip, ImpedanceTables) {
  const std::vector<MeasuredPoint> points = coilSweep();
  struct Table {
    const char* header;
    char separator;
    double fUnit_Hz;
    bool polar;
  };
  const Table tables[] = {
      {"Frequency (Hz),R (ohm),X (ohm)", ',', 1, false},
      {"Freq [MHz];Re;Im", ';', 1e6, false},
      {"f/kHz\t|Z| (ohm)\tphase (rad)", '\t', 1e3, true},
      {nullptr, ' ', 1, false},
  };
  for (const Table& t : tables) {
    std::string text = t.header == nullptr ? "" : std::string(t.header) + "\n";
    for (const MeasuredPoint& p : points) {
      const double a = t.polar ? std::abs(p.Z_ohm) : p.Z_ohm.real();
      const double b = t.polar ? std::arg(p.Z_ohm) : p.Z_ohm.imag();
      text +=
          number(p.f_Hz / t.fUnit_Hz) + t.separator + number(a) + t.separator + number(b) + "\n";
    }
    SCOPED_TRACE(text.substr(0, 80));
    const MeasurementResult result = readMeasurement(text, "sweep.csv");
    ASSERT_TRUE(result.ok()) << result.error.message();
    expectSamePoints(*result.measurement, points);
  }
}

}  // namespace
}  // namespace antenna::rf
