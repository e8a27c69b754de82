#!/usr/bin/env python3
"""Lists the file-local names that two test files of one program both define.

    tools/unity-clashes.py [tests/DIR ...]      default: every test program's folder

A test program compiles its files in batches (tests/CMakeLists.txt); two files of a batch that
both define a name at file scope (a fixture `Scene`, a helper `same`) either stop the batch with
a redefinition or, for functions of different parameters, turn into one overload set in which a
call may take the other file's helper. Each line names the program's folder, the name, and the
batched files that define it (files in tests/CMakeLists.txt's `test_files_alone` compile alone
and are left out): all but the first belong in that list. No line, and an exit status of 0,
means no batch can see two definitions of a name.
Names a file takes in with `using namespace engine;` count too: a later file of the batch that
defines an engine name is listed against the engine's headers.

The reading is textual (comments, strings and preprocessor lines are dropped, braces counted):
it finds classes, enums, aliases, functions and variables declared outside any function or class.
"""
import collections
import glob
import os
import re
import sys

NOT_NAMES = {"if", "for", "while", "switch", "return", "sizeof", "operator", "static_assert",
             "decltype", "alignas"}
TEST_MACROS = re.compile(r"(TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_TEST_SUITE_P|"
                         r"TYPED_TEST_SUITE|REGISTER_TYPED_TEST_SUITE_P|TYPED_TEST_SUITE_P)\b")


def code_of(path):
    src = open(path, encoding="utf-8", errors="replace").read()
    src = re.sub(r"/\*.*?\*/", " ", src, flags=re.S)
    src = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', src, flags=re.S)
    src = re.sub(r"//[^\n]*", "", src)
    src = re.sub(r'"(\\.|[^"\\\n])*"', '""', src)
    src = re.sub(r"'(\\.|[^'\\\n])*'", "''", src)
    return re.sub(r"^\s*#[^\n]*", "", src, flags=re.M)


def declared_name(head):
    head = " ".join(head.split())
    if not head or head.startswith("using namespace") or TEST_MACROS.match(head):
        return None
    m = re.match(r"(?:template\s*<.*>\s*)?(?:class|struct|union|enum(?:\s+class|\s+struct)?)"
                 r"\s+(\w+)", head)
    if m:
        return m.group(1)
    m = re.match(r"(?:using|namespace)\s+(\w+)\s*=", head)
    if m:
        return m.group(1)
    if head.startswith("using "):
        return None
    m = re.match(r"([^()=]*?)(\b[A-Za-z_]\w*)\s*\(", head)  # a function
    if m and ("=" not in head[: m.end()]):
        return None if m.group(2) in NOT_NAMES or m.group(1).endswith("::") else m.group(2)
    m = re.match(r"([^=({]*?)\b([A-Za-z_]\w*)\s*(\[[^\]]*\])*\s*(=|\{|$)", head)  # a variable
    return m.group(2) if m and m.group(2) not in NOT_NAMES else None


def file_scope_names(path):
    """Names declared where only namespaces are open."""
    names, open_braces, head = set(), [], ""
    for c in code_of(path):
        at_file_scope = all(kind == "namespace" for kind in open_braces)
        if c == "{":
            opens_namespace = re.search(r"\bnamespace\b[^;{}=]*$", head) or \
                re.search(r'extern\s+""\s*$', head)
            if not opens_namespace and at_file_scope:
                names.add(declared_name(head))
            open_braces.append("namespace" if opens_namespace else "block")
            head = ""
        elif c == "}":
            if open_braces:
                open_braces.pop()
            head = ""
        elif c == ";":
            if at_file_scope:
                names.add(declared_name(head))
            head = ""
        elif at_file_scope:
            head += c
    names.discard(None)
    return names


def program_folders(root):
    """The folders of the test programs: tests/src/<group> with its subfolders, and every other
    folder of tests/ that holds .cpp files (tests/fuzz and tests/support are no programs)."""
    found = set()
    for f in glob.glob(os.path.join(root, "tests", "**", "*.cpp"), recursive=True):
        rel = os.path.relpath(os.path.dirname(f), os.path.join(root, "tests")).split(os.sep)
        if rel[0] in ("fuzz", "support"):
            continue
        found.add(os.path.join(root, "tests", *(rel[:2] if rel[0] == "src" else rel)))
    return sorted(found)


def program_files(folder):
    pattern = "**/*.cpp" if os.sep + os.path.join("tests", "src") + os.sep in folder else "*.cpp"
    return sorted(glob.glob(os.path.join(folder, pattern), recursive=True))


def files_alone(root):
    text = open(os.path.join(root, "tests", "CMakeLists.txt")).read()
    m = re.search(r"set\(test_files_alone\s+([^)]*)\)", text)
    return set(m.group(1).split()) if m else set()


def main(folders):
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    alone = files_alone(root)
    engine_names = set()
    for h in glob.glob(os.path.join(root, "engine", "**", "*.h"), recursive=True):
        engine_names |= file_scope_names(h)
    folders = [os.path.abspath(f) for f in folders] or program_folders(root)
    clashes = 0
    for folder in folders:
        files = [f for f in program_files(folder) if os.path.basename(f) not in alone]
        owners = collections.defaultdict(list)
        takes_engine = any(re.search(r"^using namespace engine;", open(f).read(), re.M)
                           for f in files)
        for f in files:
            for name in file_scope_names(f):
                owners[name].append(os.path.relpath(f, root))
                if takes_engine and name in engine_names:
                    owners[name].insert(0, "engine/")
        for name, where in sorted(owners.items()):
            if len(where) > 1:
                clashes += 1
                print(os.path.relpath(folder, root), name, " ".join(where))
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
