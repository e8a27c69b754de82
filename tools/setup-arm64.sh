#!/usr/bin/env bash
# Installs what the arm64 cross-build and its test run need on top of tools/setup.sh: the arm64
# architecture for dpkg, Debian's aarch64 compilers, qemu's user-mode emulator, and the arm64
# builds of the libraries the project links. As root it runs dpkg and apt-get; otherwise it
# prints the exact lines to run and fails when something is missing.
# A package installed for two architectures must have the same version in both, so apt-get
# upgrades the host's own copy of every library the arm64 ones share with it (libc6, libssl3
# and openssl, zlib1g, libpng16-16, krb5 and others) to the version of the arm64 archive.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

host=(g++-aarch64-linux-gnu qemu-user-static)
arm64=(
  libgtest-dev libgmock-dev libbullet-dev librecast-dev libstb-dev libsndfile1-dev
  libepoxy-dev libegl-dev libopenal-dev libegl-mesa0 libgl1-mesa-dri libglx-mesa0 libfreetype-dev zlib1g-dev
)
wanted=("${host[@]}")
for p in "${arm64[@]}"; do wanted+=("$p:arm64"); done

foreign=yes
dpkg --print-foreign-architectures | grep -qx arm64 || foreign=no
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "$foreign" = yes ] && ((${#missing[@]} == 0)); then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "setup-arm64: installing ${missing[*]}"
  echo "setup-arm64: (the host's copies of the libraries they share, libc6 and openssl among them, are upgraded to the same version)"
  export DEBIAN_FRONTEND=noninteractive
  [ "$foreign" = yes ] || dpkg --add-architecture arm64
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "setup-arm64: missing packages; run (this upgrades the host's copies of the libraries"
  echo "they share, libc6 and openssl among them, to the same version):"
  [ "$foreign" = yes ] || echo "  sudo dpkg --add-architecture arm64 && sudo apt-get update"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
