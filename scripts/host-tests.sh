#!/usr/bin/env bash
# The tests that see the library as a host does: the default preset's build installed into a
# fresh prefix, then the host tests and the example host built outside the tree against it,
# linking only the package's imported targets, and a host built by pkg-config alone.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="$PWD/build/host-prefix"
fail() {
  echo "$*" >&2
  exit 1
}

# A singleton's slot kept as a local (hidden) symbol in a shared object is a private copy that
# the host never sees: every one must be exported by the object that owns it.
for lib in build/default/src/libkovrel.so build/default/src/JSONStruct/libkovrelprotocol.so \
  build/default/platform/*/lib*.so; do
  if nm -C --defined-only "$lib" |
    grep -E " [tbdrs] .*(CSingleton|CUiSingleton|CObjectSingleton)<.*(Instance|s_instance)"; then
    fail "$lib keeps a private copy of the singleton slots above"
  fi
done

rm -rf "$prefix" build/host build/example build/host-find
cmake --install build/default --prefix "$prefix" >/dev/null

# What the package installs: versioned SONAMEs, only the libraries' own exports, only public
# headers, and every declaration of those headers links.
for lib in "$prefix"/lib/lib*.so; do
  soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [[ "$soname" =~ ^lib[A-Za-z]+\.so\.[0-9]+$ ]] || fail "$lib has no versioned SONAME ($soname)"
done
for lib in "$prefix"/lib/libkovrel.so "$prefix"/lib/libkovrelprotocol.so; do
  # Instances of standard, boost and RapidJSON templates, by their mangled names.
  leaked=$(nm -D --defined-only "$lib" | awk '{print $3}' |
    grep -E '^_Z(N|NK|T[VISTHW]N?|GVZN?K?|ZN?K?|Th[^_]*_N?K?|Tv[^_]*_N?K?)?(St|S[absdio]|9__gnu_cxx|5boost|9rapidjson)' |
    c++filt || true)
  [ -z "$leaked" ] || fail "$lib exports template instances that are not its own: $leaked"
done
# The record library binds its own data locally, which is sound only while it exports no
# writable data but the factory's instance slot.
writable=$(readelf -W --dyn-syms "$prefix"/lib/libkovrelprotocol.so |
  awk -v data="$(readelf -W -S "$prefix"/lib/libkovrelprotocol.so |
    awk '$2 == ".data" || $2 == ".bss" || $2 == ".tdata" || $2 == ".tbss" {gsub(/[][]/, "", $1); printf "%s ", $1}')" \
    'BEGIN { n = split(data, d, " "); for (i = 1; i <= n; i++) w[d[i]] = 1 }
     ($4 == "OBJECT" || $4 == "TLS") && ($7 in w) { print $8 }' | c++filt |
  grep -vF 'Fundra::CSingleton<protocol::LPCJSONStructFactory>::Instance()::' || true)
[ -z "$writable" ] || fail "libkovrelprotocol.so exports writable data: $writable"
for header in DBOperation/DBFile.h ErrorInfo/ErrorText.h JSONStruct/EcmaScriptRegex.h \
  Files/OutsideFile.h Files/OutsideXml.h JSONStruct/LogTextWork.h LiveList/LiveList.h \
  Managers/OutsideDocument.h Managers/SkinImage.h RemoteConfig/RemoteConfigMgr.h Fundra/Log.h \
  Lumstore/SQLCipher.h; do
  [ ! -e "$prefix/include/Kovrel/$header" ] && [ ! -e "$prefix/include/$header" ] ||
    fail "the internal header $header is installed"
done
# No installed header points a host to a header it does not get: every header path one names (in
# an include or in a comment) is installed, or is a dependency's, and no folder is left empty.
empty=$(find "$prefix/include" -type d -empty)
[ -z "$empty" ] || fail "folders without a header are installed: $empty"
missing=$(grep -rhoE '\b[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)+\.h\b' "$prefix/include/Kovrel" |
  sort -u | while read -r named; do
    for root in "$prefix/include/Kovrel" "$prefix/include" /usr/include; do
      [ ! -e "$root/$named" ] || continue 2
    done
    echo "$named"
  done)
[ -z "$missing" ] || fail "installed headers name headers that are not installed: $missing"
# The device tree's headers stand on their own: the logic tree builds on them, so none of them
# includes one of the logic tree's.
circle=$(grep -rlE '#include [<"]Kovrel/LogicModel/' "$prefix/include/Kovrel/DeviceModel" || true)
[ -z "$circle" ] || fail "device tree headers include the logic tree's: $circle"
# SQLCipher is loaded by the package itself, in a scope of its own, never linked: a host's own
# SQLite cannot take its calls.
for lib in "$prefix"/lib/lib*.so; do
  ! readelf -d "$lib" | grep -q 'NEEDED.*sqlcipher' || fail "$lib is linked to SQLCipher"
done
python3 scripts/check-installed-headers.py "$prefix"

# find_package(Kovrel ...) as hosts call it, where a dependency is missing. Each case: the
# arguments; what the host lacks (environment settings, or -D options that hide a package); and
# what the probe must print, '|' between lines, or "fails:TEXT" for a configure that must stop with
# TEXT in its message.
probe() {
  local args=$1 setting env=() options=() out status=0 line
  for setting in $2; do
    if [[ "$setting" == -D* ]]; then options+=("$setting"); else env+=("$setting"); fi
  done
  out=$(env "${env[@]}" cmake -S tests/host/find -B build/host-find --fresh -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix" "-DKOVREL_FIND_ARGS=$args" "${options[@]}" 2>&1) || status=$?
  if [[ "$3" == fails:* ]]; then
    [ $status -ne 0 ] && grep -qF -- "${3#fails:}" <<<"$out" ||
      fail "find_package(Kovrel $args) without $2 should stop naming ${3#fails:}: $out"
    return
  fi
  [ $status -eq 0 ] || fail "find_package(Kovrel $args) without $2 stopped the configure: $out"
  while IFS= read -r line; do
    grep -qF -- "probe: $line" <<<"$out" ||
      fail "find_package(Kovrel $args) without $2: expected '$line' in: $out"
  done <<<"${3//|/$'\n'}"
}
nopc="PKG_CONFIG_LIBDIR=/nonexistent"  # no pkg-config module at all: no sqlcipher.pc, no log4cxx
nocjson="-DCMAKE_DISABLE_FIND_PACKAGE_cJSON=ON"
probe "REQUIRED" "" "Kovrel_FOUND=1|kovrel=1 target|protocol=1 target"
probe "REQUIRED COMPONENTS protocol tovik" "" "Kovrel_FOUND=1|protocol=1 target|tovik=1 target"
probe "QUIET COMPONENTS nosuch" "" \
  "Kovrel_FOUND=0|Kovrel_NOT_FOUND_MESSAGE=Kovrel: there is no component nosuch"
probe "REQUIRED" "$nopc" "Kovrel_FOUND=1|kovrel=1 target|Lumstore= target"
probe "QUIET COMPONENTS protocol" "$nocjson" \
  "Kovrel_FOUND=0|Kovrel_NOT_FOUND_MESSAGE=Kovrel: component protocol needs cJSON, which was not found"
probe "COMPONENTS kovrel" "$nocjson" "Kovrel_FOUND=0|kovrel=0"
probe "REQUIRED COMPONENTS tovik OPTIONAL_COMPONENTS protocol" "$nocjson" \
  "Kovrel_FOUND=1|tovik=1 target|protocol=0"
probe "REQUIRED" "-DCMAKE_DISABLE_FIND_PACKAGE_Qt5=ON" "fails:needs Qt5, which was not found"

for project in tests/host:build/host examples:build/example; do
  cmake -S "${project%%:*}" -B "${project##*:}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PREFIX_PATH="$prefix"
  cmake --build "${project##*:}" -j "$(nproc)"
done
ctest --test-dir build/host -j "$(nproc)" --output-on-failure

# The same package through pkg-config alone, with nothing added: the .pc files carry what Qt's
# headers demand (-fPIC). The libraries force no run path on a host; this one picks its own.
pc() { PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config "$@"; }
c++ -std=c++17 tests/host/PkgConfigHost.cpp -o build/host/pkgconfig_host \
  $(pc --cflags --libs kovrel) -Wl,-rpath,"$(pc --variable=libdir kovrel)"
build/host/pkgconfig_host
c++ -std=c++17 tests/host/OwnSQLiteHost.cpp -o build/host/pkgconfig_own_sqlite_host \
  $(pc --cflags --libs kovrel sqlite3) -Wl,-rpath,"$(pc --variable=libdir kovrel)"
QT_QPA_PLATFORM=offscreen build/host/pkgconfig_own_sqlite_host
for flag in $(pc --cflags --libs kovrel); do
  case "$flag" in
    *sqlcipher* | -DSQLITE_HAS_CODEC | *log4cxx* | *boost* | -Wl,-rpath*)
      fail "pkg-config gives a host $flag" ;;
  esac
done
QT_QPA_PLATFORM=offscreen build/example/kovrel_example_host >/dev/null
echo "The example host ran against the installed package."

# The picture decoder is found beside the library wherever the package is put, and without it a
# picture is refused, never decoded in the host.
relocated="$PWD/build/host-relocated"
rm -rf "$relocated"
mv "$prefix" "$relocated"
restore() { [ -d "$relocated" ] && mv "$relocated" "$prefix"; }
trap restore EXIT
LD_LIBRARY_PATH="$relocated/lib" QT_QPA_PLATFORM=offscreen build/host/kovrel_picture_host shown ||
  fail "the relocated package did not show a picture through its decoder"
# Found through a relative path, by a host that changes its folder before its first picture.
(cd build && LD_LIBRARY_PATH="host-relocated/lib" QT_QPA_PLATFORM=offscreen \
  host/kovrel_picture_host shown /) ||
  fail "the package found through a relative path lost its decoder when the host changed folder"
# A renamed copy looks beside itself, and only there; nothing installed names the build tree's
# decoder.
library=$(readlink -f "$relocated/lib/libkovrel.so")
# (Qt's string literals are UTF-16.)
if { strings -a "$library"; strings -a -el "$library"; } | grep -q "src/kovrel/kovrel-picture-decoder"; then
  fail "the installed library names the build tree's picture decoder"
fi
cp "$library" "$relocated/lib/renamed-copy.so"
LD_LIBRARY_PATH="$relocated/lib" QT_QPA_PLATFORM=offscreen \
  build/host/kovrel_renamed_host "$relocated/lib/renamed-copy.so" shown ||
  fail "a renamed copy of the library did not show a picture through the decoder beside it"
mv "$relocated/lib/kovrel" "$relocated/lib/kovrel-away"
LD_LIBRARY_PATH="$relocated/lib" QT_QPA_PLATFORM=offscreen \
  build/host/kovrel_renamed_host "$relocated/lib/renamed-copy.so" refused ||
  fail "a renamed copy of the library showed a picture with no decoder beside it"
rm "$relocated/lib/renamed-copy.so"
LD_LIBRARY_PATH="$relocated/lib" QT_QPA_PLATFORM=offscreen build/host/kovrel_picture_host refused ||
  fail "without its decoder the package still showed a picture"
mv "$relocated/lib/kovrel-away" "$relocated/lib/kovrel"
