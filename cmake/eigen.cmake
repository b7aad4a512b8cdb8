# Eigen 3 is header-only: the host's headers (Debian's libeigen3-dev) serve a
# native and a cross build alike. Only Eigen's own directory goes on the
# include path, as SYSTEM, so its headers' warnings are not ours to fix.
set(ANTENNA_EIGEN_HEADERS /usr/include/eigen3
    CACHE PATH "Directory holding Eigen/Core and unsupported/Eigen")
if(NOT EXISTS ${ANTENNA_EIGEN_HEADERS}/Eigen/Core)
  message(FATAL_ERROR "Eigen not found in ${ANTENNA_EIGEN_HEADERS} "
                      "(Debian package libeigen3-dev; scripts/install-deps.sh)")
endif()
add_library(antenna_eigen INTERFACE)
target_include_directories(antenna_eigen SYSTEM INTERFACE ${ANTENNA_EIGEN_HEADERS})
