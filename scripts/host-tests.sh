#!/usr/bin/env bash
# The tests that see the library as a host does: the default preset's build installed into a
# fresh prefix, then the host tests and the example host built outside the tree against it,
# linking only the package's imported targets.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="$PWD/build/host-prefix"

# A singleton's slot kept as a local (hidden) symbol in a shared object is a private copy that
# the host never sees: every one must be exported by the object that owns it.
for lib in build/default/src/libkovrel.so build/default/src/JSONStruct/libkovrelprotocol.so \
  build/default/platform/*/lib*.so; do
  if nm -C --defined-only "$lib" |
    grep -E " [tbdrs] .*(CSingleton|CUiSingleton|CObjectSingleton)<.*(Instance|s_instance)"; then
    echo "$lib keeps a private copy of the singleton slots above" >&2
    exit 1
  fi
done

rm -rf "$prefix" build/host build/example
cmake --install build/default --prefix "$prefix" >/dev/null
for project in tests/host:build/host examples:build/example; do
  cmake -S "${project%%:*}" -B "${project##*:}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PREFIX_PATH="$prefix"
  cmake --build "${project##*:}" -j "$(nproc)"
done
ctest --test-dir build/host -j "$(nproc)" --output-on-failure
# The same package through pkg-config alone.
c++ -std=c++17 -fPIC tests/host/PkgConfigHost.cpp -o build/host/pkgconfig_host \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs kovrel)
build/host/pkgconfig_host
QT_QPA_PLATFORM=offscreen build/example/kovrel_example_host >/dev/null
echo "The example host ran against the installed package."
