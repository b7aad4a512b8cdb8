#include "rf/coil_least_squares.h"

#include <Eigen/Core>
#include <Eigen/Eigenvalues>
#include <cmath>
#include <complex>
#include <limits>
#include <unsupported/Eigen/NonLinearOptimization>

#include "rf/carrier.h"

namespace antenna::rf {
namespace {

using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

// A residual the search cannot use (a step so long that exp() overflowed): large
// and finite, so the step is refused and the trust region shrinks.
constexpr double kRefusedResidual = 1e6;

// Positions in the search vector: L, R_dc, [k,] C.
struct Layout {
  bool skin;
  Index size() const { return skin ? 4 : 3; }
  Index c() const { return skin ? 3 : 2; }
};

SkinCoil coilFrom(const VectorXd& x, Layout layout) {
  SkinCoil coil;
  coil.L_H = std::exp(x[0]);
  coil.Rdc_ohm = std::exp(x[1]);
  coil.k_ohm_per_rootHz = layout.skin ? std::exp(x[2]) : 0.0;
  coil.C_F = std::exp(x[layout.c()]);
  return coil;
}

// Eigen's LevenbergMarquardt calls operator() for the residuals and df() for
// their Jacobian; both return 0 to go on.
class RelativeResiduals {
 public:
  RelativeResiduals(std::span<const ImpedancePoint> points, Layout layout)
      : points_(points), layout_(layout) {}

  Index values() const { return 2 * static_cast<Index>(points_.size()); }

  int operator()(const VectorXd& x, VectorXd& r) const {
    const SkinCoil coil = coilFrom(x, layout_);
    for (Index i = 0; i < static_cast<Index>(points_.size()); ++i) {
      const auto& point = points_[static_cast<std::size_t>(i)];
      const auto d = (coilImpedance(coil, point.f_Hz) - point.Z_ohm) / std::abs(point.Z_ohm);
      const bool usable = std::isfinite(d.real()) && std::isfinite(d.imag());
      r[2 * i] = usable ? d.real() : kRefusedResidual;
      r[2 * i + 1] = usable ? d.imag() : kRefusedResidual;
    }
    return 0;
  }

  // Z = Zs / (1 + jwC Zs) with Zs = R(f) + jwL: dZ/dZs = (Z / Zs)^2 and
  // dZ/dC = -jw Z^2; a log parameter's derivative is the parameter times these.
  int df(const VectorXd& x, MatrixXd& jacobian) const {
    const SkinCoil coil = coilFrom(x, layout_);
    for (Index i = 0; i < static_cast<Index>(points_.size()); ++i) {
      const auto& point = points_[static_cast<std::size_t>(i)];
      const double w = angularFrequency(point.f_Hz);
      const double scale = 1.0 / std::abs(point.Z_ohm);
      const std::complex<double> zs(seriesResistance_ohm(coil, point.f_Hz), w * coil.L_H);
      const auto z = coilImpedance(coil, point.f_Hz);
      const auto bySeries = (z / zs) * (z / zs) * scale;
      auto put = [&](Index column, std::complex<double> derivative) {
        jacobian(2 * i, column) = derivative.real();
        jacobian(2 * i + 1, column) = derivative.imag();
      };
      put(0, bySeries * std::complex<double>(0, w * coil.L_H));
      put(1, bySeries * coil.Rdc_ohm);
      if (layout_.skin) put(2, bySeries * (coil.k_ohm_per_rootHz * std::sqrt(point.f_Hz)));
      put(layout_.c(), -z * z * std::complex<double>(0, w * coil.C_F) * scale);
    }
    return 0;
  }

 private:
  std::span<const ImpedancePoint> points_;
  Layout layout_;
};

// s^2 (J^T J)^-1 from the eigen-decomposition of the column-scaled normal
// matrix, so that a direction the data do not fix gives an infinite variance
// rather than a large number that looks like an answer.
MatrixXd covarianceOf(const MatrixXd& jacobian, double residualVariance) {
  const Index n = jacobian.cols();
  const VectorXd norms = jacobian.colwise().norm();
  MatrixXd scaled = jacobian;
  for (Index j = 0; j < n; ++j) {
    if (norms[j] > 0) scaled.col(j) /= norms[j];
  }
  const Eigen::SelfAdjointEigenSolver<MatrixXd> eigen(scaled.transpose() * scaled);
  const VectorXd& lambda = eigen.eigenvalues();  // ascending
  const MatrixXd& vectors = eigen.eigenvectors();
  const double floor = lambda[n - 1] * 1e-13;
  MatrixXd covariance = MatrixXd::Zero(n, n);
  VectorXd undetermined = VectorXd::Zero(n);
  for (Index k = 0; k < n; ++k) {
    if (lambda[k] > floor) {
      covariance += vectors.col(k) * vectors.col(k).transpose() / lambda[k];
    } else {
      undetermined += vectors.col(k).cwiseAbs();
    }
  }
  for (Index j = 0; j < n; ++j) {
    if (norms[j] > 0) {
      covariance.row(j) /= norms[j];
      covariance.col(j) /= norms[j];
    }
  }
  covariance *= residualVariance;
  for (Index j = 0; j < n; ++j) {
    if (norms[j] == 0 || undetermined[j] > 1e-3) {
      covariance.row(j).setConstant(std::numeric_limits<double>::infinity());
      covariance.col(j).setConstant(std::numeric_limits<double>::infinity());
    }
  }
  return covariance;
}

}  // namespace

CoilLeastSquares leastSquaresCoil(std::span<const ImpedancePoint> points, const SkinCoil& start,
                                  bool skin) {
  const Layout layout{skin};
  VectorXd x(layout.size());
  x[0] = std::log(start.L_H);
  x[1] = std::log(start.Rdc_ohm);
  if (skin) x[2] = std::log(start.k_ohm_per_rootHz);
  x[layout.c()] = std::log(start.C_F);

  RelativeResiduals residuals(points, layout);
  Eigen::LevenbergMarquardt<RelativeResiduals> search(residuals);
  search.parameters.maxfev = 500;
  search.parameters.ftol = 1e-12;
  search.parameters.xtol = 1e-12;
  const auto status = search.minimize(x);

  CoilLeastSquares result;
  result.coil = coilFrom(x, layout);
  result.residualCount = static_cast<std::size_t>(residuals.values());
  result.parameterCount = static_cast<std::size_t>(layout.size());
  result.stoppedAtLimit = status == Eigen::LevenbergMarquardtSpace::TooManyFunctionEvaluation;

  VectorXd r(residuals.values());
  residuals(x, r);
  result.sumOfSquares = r.squaredNorm();
  MatrixXd jacobian(residuals.values(), layout.size());
  residuals.df(x, jacobian);
  const Index freedom = residuals.values() - layout.size();
  const double variance = freedom > 0 ? result.sumOfSquares / static_cast<double>(freedom)
                                      : std::numeric_limits<double>::infinity();
  const MatrixXd covariance = covarianceOf(jacobian, variance);

  // Map the search's positions onto the fixed L, R_dc, k, C order.
  const std::array<std::size_t, 4> slot{kParamL, kParamRdc, skin ? kParamSkin : kParamC, kParamC};
  for (Index a = 0; a < layout.size(); ++a) {
    for (Index b = 0; b < layout.size(); ++b) {
      result.logCovariance[slot[static_cast<std::size_t>(a)]][slot[static_cast<std::size_t>(b)]] =
          covariance(a, b);
    }
  }
  return result;
}

}  // namespace antenna::rf
