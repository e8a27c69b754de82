#!/usr/bin/env python3
"""Checks that the test programs' batched (unity) objects hold what their files compiled alone hold.

    tools/unity-check.py BATCHED_BUILD PLAIN_BUILD

BATCHED_BUILD is a test build as tools/test.sh makes it; PLAIN_BUILD the same sources configured
with -DENGINE_TEST_UNITY_BATCH=1 -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON (its test objects built).
For each batch, the names of the functions and data its object defines or calls are compared
with those of its files' own objects. A file-local helper that another file's overload or a
leaked using-directive would take over shows up as a name only one side has; so does a test
that is missing. Weak (inline) code the plain objects hold and the batch does not is expected:
the batch generates it once, or a class now defines it in its own source file.
"""
import os
import re
import subprocess
import sys

# Names the compiler makes per translation unit.
PER_UNIT = re.compile(r"^(_GLOBAL__sub_I_|_Z\d+__static_initialization_and_destruction_|__tcf_|\.)")


def symbols(obj):
    out = subprocess.run(["nm", obj], capture_output=True, text=True, check=True).stdout
    names = {}
    for line in out.splitlines():
        parts = line.split()
        kind, name = (parts[0], parts[1]) if len(parts) == 2 else (parts[1], parts[2])
        if PER_UNIT.match(name) or kind in "aN":
            continue
        # Lambda numbers restart in each file; a batch numbers them on.
        names[re.sub(r"UlvE\d*_|Ul.*?E\d*_", "Ul_", name)] = kind
    return names


def main(batched, plain):
    tests_dir = os.path.join(source_dir(batched), "tests")
    problems = 0
    batches = 0
    skipped = 0  # batches of files the plain build has not compiled
    for root, _, files in os.walk(os.path.join(batched, "tests", "CMakeFiles")):
        for f in sorted(files):
            if not re.match(r"unity_\d+_cxx\.cxx$", f):
                continue
            unity_src = os.path.join(root, f)
            unity_obj = unity_src + ".o"
            if not os.path.exists(unity_obj):
                print(f"not built: {unity_obj}")
                problems += 1
                continue
            target_dir = os.path.dirname(root)  # .../tests/CMakeFiles/<program>.dir
            rel_dir = os.path.relpath(target_dir, batched)
            sources = re.findall(r'#include "([^"]+)"', open(unity_src).read())
            together = {}
            missing = False
            for src in sources:
                # Objects are named by the path below tests/ ("__" for each step above it).
                rel = os.path.relpath(src, tests_dir).replace("..", "__")
                obj = os.path.join(plain, rel_dir, rel + ".o")
                if not os.path.exists(obj):
                    missing = True
                    break
                together.update(symbols(obj))
            if missing:
                skipped += 1
                continue
            alone = symbols(unity_obj)
            batches += 1
            only_batch = sorted(n for n in alone if n not in together)
            only_plain = sorted(n for n, k in together.items()
                                if n not in alone and k not in "WVwv")
            # The standard library's and the sanitizers' own code may be referenced in another
            # form with the headers precompiled; neither holds a name a test file declares.
            only_batch = [n for n in only_batch if not library_name(n)]
            only_plain = [n for n in only_plain if not library_name(n)]
            for n in only_batch:
                print(f"{unity_src}: only in the batch: {demangle(n)}")
            for n in only_plain:
                print(f"{unity_src}: only in the files: {demangle(n)}")
            problems += len(only_batch) + len(only_plain)
    print(f"{batches} batches compared ({skipped} without plain objects), {problems} differences")
    return 1 if problems else 0


def library_name(mangled):
    if mangled.startswith(("__asan", "__ubsan", "__sanitizer")):
        return True
    return re.match(r"(?:[\w:<>, ]+ )?(std|__gnu_cxx)::", demangle(mangled)) is not None


def source_dir(build):
    for line in open(os.path.join(build, "CMakeCache.txt")):
        if line.startswith("CMAKE_HOME_DIRECTORY:"):
            return line.split("=", 1)[1].strip()
    sys.exit(f"{build} is not a configured build")


def demangle(name):
    return subprocess.run(["c++filt", name], capture_output=True, text=True).stdout.strip()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
