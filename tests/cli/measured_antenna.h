#pragma once
// Measurements made up for the fit and judge tests, written from textbook
// circuit formulas alone (series and parallel combination), so the tests do
// not check the engine against itself:
//   coilImpedance({1.5e-6, 1.0, 5e-12}, f)            (R + jwL) || 1/(jwC)
//   singleEndedImpedance(coil, {Rext, C1, C2}, f)     C1 in series, then C2 across
//                                                     Rext + coil
//   differentialImpedance(...)                        two such halves in series,
//                                                     each with L/2, R/2, 2 Cant
// and written out as the texts an analyser saves, with seeded noise that is
// the same on every machine (mt19937_64 and Box-Muller, no library
// distribution).
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace antenna::testing {

using Complex = std::complex<double>;

struct TestCoil {
  double L_H = 0;
  double R_ohm = 0;
  double C_F = 0;  // across the coil
};

struct TestParts {
  double Rext_ohm = 0;
  double C1_F = 0;
  double C2_F = 0;
};

struct TestEmc {
  double L0_H = 0;
  double C0_F = 0;
};

struct Sample {
  double f_Hz;
  Complex Z_ohm;
};

inline double omega(double f_Hz) {
  return 2 * std::numbers::pi * f_Hz;
}

inline Complex coilImpedance(const TestCoil& coil, double f_Hz) {
  const double w = omega(f_Hz);
  const Complex branch(coil.R_ohm, w * coil.L_H);
  return branch / (1.0 + Complex(0, w * coil.C_F) * branch);
}

// Series C1 into the node; C2 from the node to ground; Rext and the coil in
// series from the node to ground.
inline Complex singleEndedImpedance(const TestCoil& coil, const TestParts& parts, double f_Hz) {
  const double w = omega(f_Hz);
  const Complex branch = parts.Rext_ohm + coilImpedance(coil, f_Hz);
  const Complex node = 1.0 / (1.0 / branch + Complex(0, w * parts.C2_F));
  return node + 1.0 / Complex(0, w * parts.C1_F);
}

// The filter in front: L0 in series, then C0 across the matching network.
inline Complex behindFilter(const TestEmc& emc, Complex Zmatch, double f_Hz) {
  const double w = omega(f_Hz);
  return Complex(0, w * emc.L0_H) + 1.0 / (1.0 / Zmatch + Complex(0, w * emc.C0_F));
}

// Both lines: each from its end of the chip to the coil's centre tap has the
// line's parts and half the coil (L/2, R/2, and twice Cant, since Cant across
// the whole coil is two 2 Cant in series).
inline Complex differentialImpedance(const TestCoil& coil, const TestParts& line, double f_Hz) {
  const TestCoil half{coil.L_H / 2, coil.R_ohm / 2, 2 * coil.C_F};
  return 2.0 * singleEndedImpedance(half, line, f_Hz);
}

// Series C1 and shunt C2 that make a branch Zb (Rext + coil) show exactly Ra
// + 0j: the L-section, solved by hand. C2 turns the branch admittance's
// conductance G into 1/Ra's real part, leaving an inductive reactance X that
// C1 cancels.
inline std::array<double, 2> lSection(Complex Zb, double Ra, double f_Hz) {
  const double w = omega(f_Hz);
  const Complex Y = 1.0 / Zb;
  const double G = Y.real();
  const double Bwanted = -std::sqrt(G / Ra - G * G);  // inductive
  const double C2 = (Bwanted - Y.imag()) / w;
  const double X = -Bwanted / (G * G + Bwanted * Bwanted);
  return {1 / (w * X), C2};
}

inline bool insideWindow(Complex Z, double Za, double magnitudeFraction = 0.10,
                         double phaseDeg = 10) {
  const double phase = std::arg(Z) * 180 / std::numbers::pi;
  return std::abs(Z) >= Za * (1 - magnitudeFraction) &&
         std::abs(Z) <= Za * (1 + magnitudeFraction) && std::abs(phase) <= phaseDeg;
}

// Standard normal numbers from a fixed seed, the same on every platform.
class SeededNoise {
 public:
  explicit SeededNoise(std::uint64_t seed) : engine_(seed) {}
  double normal() {
    // Box-Muller on two uniforms in (0, 1].
    const double u1 = (static_cast<double>(engine_() >> 11) + 1) * 0x1p-53;
    const double u2 = static_cast<double>(engine_() >> 11) * 0x1p-53;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
  }
  // Z (1 + s (g1 + j g2)): an error of s |Z| in each of Re and Im.
  Complex spoil(Complex Z, double fraction) {
    const double g1 = normal();
    const double g2 = normal();
    return Z * Complex(1 + fraction * g1, fraction * g2);
  }

 private:
  std::mt19937_64 engine_;
};

template <class Impedance>
std::vector<Sample> sweepOf(double from_Hz, double to_Hz, int points, Impedance impedance,
                            double noiseFraction = 0, std::uint64_t seed = 1) {
  SeededNoise noise(seed);
  std::vector<Sample> samples;
  for (int i = 0; i < points; ++i) {
    const double f = from_Hz + (to_Hz - from_Hz) * i / (points - 1);
    Complex Z = impedance(f);
    if (noiseFraction > 0) Z = noise.spoil(Z, noiseFraction);
    samples.push_back({f, Z});
  }
  return samples;
}

inline std::string shortest(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The ways an analyser writes the same sweep.
enum class TextFormat {
  TouchstoneZRIinMHz,  // "# MHz Z RI R 50", Z normalised to 50 Ohm (1.x)
  TouchstoneSMAinGHz,  // "# GHz S MA R 75", S11 against 75 Ohm
  TouchstoneSDBinHz,   // "# Hz S DB R 50"
  Touchstone2ZRI,      // [Version] 2.0, Z in ohms
  ImpedanceTableCsv,   // "Frequency (Hz),R (Ohm),X (Ohm)"
};

inline std::string measurementText(const std::vector<Sample>& samples, TextFormat format) {
  std::string text = "! made up for a test\n";
  const auto reflection = [](Complex Z, double R) { return (Z - R) / (Z + R); };
  const auto degrees = [](Complex x) { return std::arg(x) * 180 / std::numbers::pi; };
  switch (format) {
    case TextFormat::TouchstoneZRIinMHz:
      text += "# MHz Z RI R 50\n";
      for (const Sample& s : samples)
        text += shortest(s.f_Hz / 1e6) + " " + shortest(s.Z_ohm.real() / 50) + " " +
                shortest(s.Z_ohm.imag() / 50) + "\n";
      break;
    case TextFormat::TouchstoneSMAinGHz:
      text += "# GHz S MA R 75\n";
      for (const Sample& s : samples) {
        const Complex S = reflection(s.Z_ohm, 75);
        text += shortest(s.f_Hz / 1e9) + " " + shortest(std::abs(S)) + " " + shortest(degrees(S)) +
                "\n";
      }
      break;
    case TextFormat::TouchstoneSDBinHz:
      text += "# Hz S DB R 50\n";
      for (const Sample& s : samples) {
        const Complex S = reflection(s.Z_ohm, 50);
        text += shortest(s.f_Hz) + " " + shortest(20 * std::log10(std::abs(S))) + " " +
                shortest(degrees(S)) + "\n";
      }
      break;
    case TextFormat::Touchstone2ZRI:
      text += "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] " +
              std::to_string(samples.size()) + "\n[Network Data]\n";
      for (const Sample& s : samples)
        text += shortest(s.f_Hz / 1e6) + " " + shortest(s.Z_ohm.real()) + " " +
                shortest(s.Z_ohm.imag()) + "\n";
      text += "[End]\n";
      break;
    case TextFormat::ImpedanceTableCsv:
      text = "Frequency (Hz),R (Ohm),X (Ohm)\n";
      for (const Sample& s : samples)
        text += shortest(s.f_Hz) + "," + shortest(s.Z_ohm.real()) + "," + shortest(s.Z_ohm.imag()) +
                "\n";
      break;
  }
  return text;
}

// A folder of its own under the system's temporary folder, removed with
// everything in it at the end of the test.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag) {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("antenna-" + tag + "-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to `name` inside the folder and gives its UTF-8 path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / utf8Path(name);
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return utf8(file);
  }
  std::string utf8(const std::filesystem::path& p) const {
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
  }
  static std::filesystem::path utf8Path(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace antenna::testing
