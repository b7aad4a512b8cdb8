// S11 of a two-port file: port 1 seen with port 2 terminated in its
// reference. Checked on a T of impedances (Z data) and a pi of admittances
// (Y data), whose input impedance follows from series and parallel
// combination alone, independently of the matrix formula the reader uses.
#include <gtest/gtest.h>

#include <complex>
#include <cstdio>
#include <string>

#include "rf/measurement_reader.h"

namespace antenna::rf {
namespace {

using C = std::complex<double>;

std::string pair(C v) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, " %.17g %.17g", v.real(), v.imag());
  return buffer;
}

C parallel(C a, C b) {
  return a * b / (a + b);
}

// Arms of the T: port 1 - Za - node - Zb - port 2, Zc from the node to ground.
const C Za(2, 30), Zb(5, -12), Zc(40, 80);

TEST(TwoPortS11, TOfImpedancesVersion1NormalisedToR) {
  const double R = 50;
  const std::string text = "# MHz Z RI R 50\n13.56" + pair((Za + Zc) / R) + pair(Zc / R) +
                           pair(Zc / R) + pair((Zb + Zc) / R) + "\n";
  const auto result = readMeasurement(text, "t.s2p", MeasurementFormat::FromName, true);
  ASSERT_TRUE(result.ok()) << result.error.message();
  const C want = Za + parallel(Zc, Zb + R);
  EXPECT_LE(std::abs(result.measurement->points[0].Z_ohm - want), 1e-12 * std::abs(want));
}

TEST(TwoPortS11, TOfImpedancesVersion2WithItsOwnReferences) {
  const double R2 = 75;
  for (const char* matrix : {"Full", "Lower", "Upper"}) {
    const bool full = std::string(matrix) == "Full";
    const std::string text =
        std::string(
            "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 2\n[Two-Port Data Order] "
            "21_12\n[Number of Frequencies] 1\n[Reference] 50\n 75\n[Matrix Format] ") +
        matrix + "\n[Network Data]\n13.56" + pair(Za + Zc) + pair(Zc) + (full ? pair(Zc) : "") +
        pair(Zb + Zc) + "\n[End]\n";
    const auto result = readMeasurement(text, "t.s2p", MeasurementFormat::FromName, true);
    ASSERT_TRUE(result.ok()) << matrix << ": " << result.error.message();
    const C want = Za + parallel(Zc, Zb + R2);
    EXPECT_LE(std::abs(result.measurement->points[0].Z_ohm - want), 1e-12 * std::abs(want))
        << matrix;
    EXPECT_EQ(result.measurement->R_ref_ohm, 50);
  }
}

TEST(TwoPortS11, PiOfAdmittances) {
  // Ya from port 1 to ground, Yb from port 2 to ground, Yc between the ports.
  const C Ya(0.001, 0.02), Yb(0.002, -0.01), Yc(0.004, 0.03);
  for (int version : {1, 2}) {
    const double R = 50;
    const double norm = version == 1 ? R : 1;  // 1.x writes y = Y R
    std::string text = version == 2 ? "[Version] 2.0\n" : "";
    text += "# MHz Y RI R 50\n";
    if (version == 2) text += "[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n";
    text += "13.56" + pair((Ya + Yc) * norm) + pair(-Yc * norm) + pair(-Yc * norm) +
            pair((Yb + Yc) * norm) + "\n";
    const auto result = readMeasurement(text, "pi.s2p", MeasurementFormat::FromName, true);
    ASSERT_TRUE(result.ok()) << version << ": " << result.error.message();
    const C Yin = Ya + 1.0 / (1.0 / Yc + 1.0 / (Yb + 1.0 / R));
    const C want = 1.0 / Yin;
    EXPECT_LE(std::abs(result.measurement->points[0].Z_ohm - want), 1e-12 * std::abs(want))
        << "version " << version;
  }
}

}  // namespace
}  // namespace antenna::rf
