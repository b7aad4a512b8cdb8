#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only those
# that are missing. Safe to run any number of times.
#
#   scripts/install-deps.sh            build, run and test
#   scripts/install-deps.sh pictures   also what regenerating the pictures needs
#   scripts/install-deps.sh windows    also the MinGW-w64 cross compiler, wine, the
#                                      GoogleTest sources and a Chinese font for
#                                      wine's own texts (make test-windows)
#   scripts/install-deps.sh fuzz       also clang and libFuzzer (make fuzz)
#   scripts/install-deps.sh bench      also Google Benchmark (make bench)
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libjpeg62-turbo-dev
  nlohmann-json3-dev
  libeigen3-dev
  fonts-dejavu-core fontconfig
  xvfb xauth xdotool x11-utils
  locales
  dpkg-dev desktop-file-utils
)
for extra in "$@"; do
  case "$extra" in
    pictures) packages+=(fonts-noto-cjk) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    bench) packages+=(libbenchmark-dev) ;;
    fonts) packages+=(fonts-noto-cjk fonts-paratype fonttools python3-munkres python3-defcon) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix wine64 googletest fonts-wqy-microhei) ;;
    *) echo "install-deps: unknown extra '$extra'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo=()
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then sudo=(sudo); fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything needed is installed"
else
  if [ "$(id -u)" -ne 0 ] && [ ${#sudo[@]} -eq 0 ]; then
    echo "install-deps: need root (or sudo) to install: ${missing[*]}" >&2; exit 1
  fi
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of the regional decimal separator need one locale whose separator
# is ","; without it they skip. Generated once, only when it is missing.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if [ "$(id -u)" -ne 0 ] && [ ${#sudo[@]} -eq 0 ]; then
    echo "install-deps: no root: locale de_DE.UTF-8 not generated (its tests will skip)" >&2
  elif [ -f /etc/locale.gen ]; then
    echo "install-deps: generating locale de_DE.UTF-8"
    "${sudo[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
  else
    echo "install-deps: generating locale de_DE.UTF-8"
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
fi
