#!/usr/bin/env bash
# Installs the Debian packages that building and testing Kovrel need. Idempotent: packages
# already present are left alone, and apt is only touched when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-private-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5
  libcjson-dev rapidjson-dev
  libboost-thread-dev libboost-system-dev
  libsqlcipher-dev liblog4cxx-dev
  libsqlite3-dev zlib1g-dev python3
  nodejs
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  clang libclang-rt-14-dev
  qttools5-dev-tools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
