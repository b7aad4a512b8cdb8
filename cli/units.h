#pragma once
// The units antenna_calc's keys carry, against the engine's SI. Reading
// multiplies by the unit, writing divides by it: 13.56 MHz comes back as
// 13.56, not 13.559999999999999 (13.56e6 * 1e-6).
namespace antenna::cli::unit {

inline constexpr double kMHz = 1e6;
inline constexpr double kkHz = 1e3;
inline constexpr double knH = 1e-9;
inline constexpr double kuH = 1e-6;
inline constexpr double kpF = 1e-12;
inline constexpr double kmm = 1e-3;
inline constexpr double kum = 1e-6;
inline constexpr double kps = 1e-12;
inline constexpr double kus = 1e-6;

}  // namespace antenna::cli::unit
