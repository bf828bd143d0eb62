#!/usr/bin/env python3
"""Links a host against every installed header's declarations, without writing the host.

For an install prefix: compiles one translation unit that includes every installed header, with
the flags pkg-config gives a host, and has clang list what those headers declare. Every function,
constructor, destructor and static data member that is declared there but not defined there
(not inline, not a template, not pure, not deleted, not hidden) must be a defined dynamic symbol
of one of the installed shared objects, or a host that uses it would not link. Prints each one
that is missing, with its header, and exits 1 if there is any.

usage: check-installed-headers.py PREFIX
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

FUNCTIONS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl",
             "CXXConversionDecl"}
# Declarations whose members are not instances yet; a host instantiates them itself.
TEMPLATES = {"ClassTemplateDecl", "FunctionTemplateDecl", "ClassTemplateSpecializationDecl",
             "ClassTemplatePartialSpecializationDecl", "VarTemplateDecl", "TypeAliasTemplateDecl",
             "FriendDecl"}
BODIES = {"CompoundStmt", "CXXTryStmt"}


def run(command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def installed_headers(include_dir):
    headers = []
    for root, _, files in os.walk(include_dir):
        for name in files:
            if name.endswith(".h"):
                headers.append(os.path.relpath(os.path.join(root, name), include_dir))
    return sorted(headers)


def filters_for(include_dir, headers):
    """Names clang's dump filter is run with: every top-level namespace of the headers, and the
    names of what they declare in the global namespace (the C interfaces)."""
    names = set()
    for header in headers:
        with open(os.path.join(include_dir, header), encoding="utf-8", errors="replace") as f:
            text = f.read()
        names.update(re.findall(r"^namespace\s+(\w+)", text, re.M))
        for block in re.findall(r'^extern "C" \{(.*?)^\}', text, re.M | re.S):
            # One filter per family of names (AB_REM_..., NDX_...), not one per function.
            names.update(re.sub(r"_.*", "_", n) for n in re.findall(r"\b(\w+)\s*\(", block))
    return sorted(n for n in names if n not in {"std", "detail", "details"})


def dump(tu, flags, name):
    """The declarations whose qualified name contains name, as clang's JSON dump gives them."""
    result = subprocess.run(
        ["clang++", "-std=c++17", "-fsyntax-only", "-Xclang", "-ast-dump=json", "-Xclang",
         "-ast-dump-filter=" + name, *flags, tu],
        capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("the installed headers do not compile with the package's flags:\n" + result.stderr)
    out = result.stdout
    decoder = json.JSONDecoder()
    nodes, at = [], 0
    while True:
        while at < len(out) and out[at].isspace():
            at += 1
        if at >= len(out):
            return nodes
        node, at = decoder.raw_decode(out, at)
        nodes.append(node)


class Collector:
    """Walks dumped declarations. The dump names a location's file only where it changes, so the
    current file is followed in the order the dump was written."""

    def __init__(self, include_dir):
        self.include_dir = include_dir
        self.file = None
        self.decls = {}  # mangled name -> {"header": ..., "defined": bool, "name": ...}

    def follow(self, value):
        if isinstance(value, dict):
            if "file" in value:
                self.file = value["file"]
            for key, child in value.items():
                # The file a location was included from is not where the location is.
                if key != "includedFrom":
                    self.follow(child)
        elif isinstance(value, list):
            for child in value:
                self.follow(child)

    def walk(self, node, in_record=False):
        kind = node.get("kind")
        self.follow(node.get("loc"))
        header = self.file
        self.follow(node.get("range"))
        if kind in TEMPLATES or (kind == "NamespaceDecl" and "name" not in node):
            self.follow(node.get("inner", []))
            return
        if kind in FUNCTIONS:
            self.function(node, header, in_record)
        elif kind == "VarDecl":
            self.variable(node, header, in_record)
        inner_record = kind == "CXXRecordDecl"
        for child in node.get("inner", []):
            if isinstance(child, dict) and "kind" in child:
                self.walk(child, inner_record)
            else:
                self.follow(child)

    def installed(self, header):
        return header is not None and os.path.abspath(header).startswith(self.include_dir + os.sep)

    def note(self, node, header, defined):
        mangled = node.get("mangledName")
        # moc's hook is private to the class and defined by moc in the library.
        if not mangled or not self.installed(header) or node.get("name") == "qt_static_metacall":
            return
        entry = self.decls.setdefault(mangled, {"header": header, "defined": False,
                                                "name": node.get("name", "")})
        entry["defined"] = entry["defined"] or defined

    def function(self, node, header, in_record):
        inner = node.get("inner", [])
        hidden = any(c.get("kind") == "VisibilityAttr" and c.get("visibility") == "hidden"
                     for c in inner)
        internal = not in_record and node.get("storageClass") == "static"
        defined = (node.get("isImplicit") or node.get("inline") or node.get("pure")
                   or node.get("explicitlyDeleted") or node.get("explicitlyDefaulted")
                   or node.get("constexpr") or hidden or internal
                   or any(c.get("kind") in BODIES for c in inner))
        self.note(node, header, bool(defined))

    def variable(self, node, header, in_record):
        if in_record:
            declared_only = node.get("storageClass") == "static" and "init" not in node
        else:
            declared_only = node.get("storageClass") == "extern" and "init" not in node
        defined = not declared_only or node.get("inline") or node.get("constexpr")
        self.note(node, header, bool(defined))


def exported_symbols(lib_dir):
    symbols = set()
    for name in os.listdir(lib_dir):
        path = os.path.join(lib_dir, name)
        if ".so" not in name or os.path.islink(path) or not os.path.isfile(path):
            continue
        for line in run(["nm", "-D", "--defined-only", path]).splitlines():
            parts = line.split()
            if len(parts) == 3:
                symbols.add(parts[2].split("@")[0])
    return symbols


def variants(mangled):
    """The names the compiler may give one constructor or destructor (complete, base, deleting)."""
    names = {mangled}
    for family in ("C", "D"):
        for kind in "0123":
            names.add(re.sub(family + r"[0-3](?=E|I|B)", family + kind, mangled, count=1))
    return names


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    prefix = os.path.abspath(sys.argv[1])
    include_dir = os.path.join(prefix, "include")
    lib_dir = os.path.join(prefix, "lib")
    env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(lib_dir, "pkgconfig"))
    flags = run(["pkg-config", "--cflags", "kovrel"], env=env).split()
    headers = installed_headers(include_dir)
    with tempfile.TemporaryDirectory() as work:
        tu = os.path.join(work, "all_headers.cpp")
        with open(tu, "w") as f:
            f.writelines(f"#include <{h}>\n" for h in headers)
        names = filters_for(include_dir, headers)
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            dumps = list(pool.map(lambda name: dump(tu, flags, name), names))
    collector = Collector(include_dir)
    for nodes in dumps:
        collector.file = None
        for node in nodes:
            collector.walk(node)
    exported = exported_symbols(lib_dir)
    missing = sorted((entry["header"], mangled) for mangled, entry in collector.decls.items()
                     if not entry["defined"] and not (variants(mangled) & exported))
    checked = sum(1 for entry in collector.decls.values() if not entry["defined"])
    for header, mangled in missing:
        demangled = run(["c++filt", mangled]).strip()
        print(f"{os.path.relpath(header, include_dir)}: {demangled} is declared but not exported")
    print(f"{len(headers)} installed headers, {checked} declarations that must link, "
          f"{len(missing)} missing")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
