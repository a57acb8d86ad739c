#!/usr/bin/python3
"""Checks the shape of src/: the layer order of includes, the purity of the
astronomy core, who reads the program records, the length of public
parameter lists, and the observer's place never travelling as two loose
doubles.

Usage: check_house.py [SRC_DIR]   (default: the src/ beside this script's tests/)
       check_house.py --self-test  (the check run on a small tree of known faults)
Prints one line per violation and exits 1 when there is any, else 0.
"""
import os
import re
import sys

# Layer of each module, lowest first. A file may include its own module and
# any module of a lower layer; modules of one layer may include each other.
LAYERS = {
    "platform": 0,
    "devices": 1,
    "time": 2,
    "astro": 3,
    "catalog": 4,
    "frame": 5,  # the program records and helpers every display reads
    "textui": 6,
    "sky": 6,
    "solar": 6,
    "reports": 6,
    "snap": 7,
    "app": 7,
}
# frame/ also holds the program's main loop, which calls every display, and
# its break handler, which writes through the menu screens: these files stand
# at the top layer (frame/README.md lists them). They are known by name; a
# display that includes one of them is reported like any other upward include.
FRAME_MAIN_LOOP = {"program.h", "program.cpp", "displays.cpp", "displays.h", "ctrl_break.cpp",
                   "star_classes.cpp"}
TOP = 7

# The astronomy core and the calendar include none of these.
PURE = {"astro", "time"}
NOT_IN_PURE = {"platform", "devices", "frame", "catalog"}

# The program records are read and written only here; every other module
# receives values or records passed in.
RECORDS_HEADER = "frame/records.h"
RECORDS_READERS = {"frame", "textui", "snap", "app"}

MAX_PARAMETERS = 8

# Names a parameter carries when it is the observer's latitude or longitude.
PLACE_NAME = re.compile(r"^(observer_?)?(lat|latitude|lon|long|longitude)$", re.I)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype",
            "static_assert", "catch", "defined", "noexcept", "alignas", "requires"}


def layer_of(module, name):
    if module == "frame" and name in FRAME_MAIN_LOOP:
        return TOP
    return LAYERS.get(module)


def strip_comments_and_strings(text):
    text = re.sub(r"^[ \t]*#[^\n]*(\\\n[^\n]*)*", "", text, flags=re.M)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\\n])'", "''", text)
    return text


def split_top_level(params):
    parts, depth, current = [], 0, []
    for ch in params:
        if ch in "(<[{":
            depth += 1
        elif ch in ")>]}":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(ch)
    parts.append("".join(current))
    return [p.strip() for p in parts if p.strip()]


def declarations(code):
    """Yields (name, parameter list, line) of each function declared or
    defined at namespace or class scope of a header (not inside bodies)."""
    depth_stack = []  # kind of each open brace: 'scope' or 'body'
    i, n = 0, len(code)
    pending = ""  # text since the last ; { or } at this level
    line_of = lambda pos: code.count("\n", 0, pos) + 1
    while i < n:
        ch = code[i]
        if ch == "{":
            head = pending.strip()
            is_scope = re.search(r"\b(namespace|struct|class|union|enum)\b[^()]*$", head) \
                or head.endswith("extern \"\"") or re.search(r'extern\s*""\s*$', head)
            depth_stack.append("scope" if is_scope else "body")
            pending = ""
        elif ch == "}":
            if depth_stack:
                depth_stack.pop()
            pending = ""
        elif ch == ";":
            pending = ""
        elif ch == "(" and all(k == "scope" for k in depth_stack):
            m = re.search(r"([A-Za-z_]\w*)\s*$", code[:i])
            # find the matching parenthesis
            depth, j = 1, i + 1
            while j < n and depth:
                if code[j] == "(":
                    depth += 1
                elif code[j] == ")":
                    depth -= 1
                j += 1
            # a declaration has a type before its name; a call in an
            # initialiser follows '=' in the same statement
            if m and m.group(1) not in KEYWORDS and "=" not in pending and \
                    re.search(r"[\w>&*]\s*[&*]?\s*$", code[:m.start()]):
                yield m.group(1), code[i + 1 : j - 1], line_of(i)
            pending += code[i:j]
            i = j
            continue
        else:
            pending += ch
        i += 1


def parameter_name(param):
    param = param.split("=")[0].strip()
    m = re.search(r"([A-Za-z_]\w*)\s*(\[[^\]]*\])?$", param)
    return m.group(1) if m else ""


def is_loose_double(param):
    """A double by value or by reference, not a pointer or array."""
    p = param.split("=")[0].strip()
    return re.match(r"^(const\s+)?double\s*&?\s*[A-Za-z_]\w*$", p) is not None


def check_file(path, module, name, problems):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    rel = os.path.relpath(path, SRC_ROOT)
    own = layer_of(module, name)
    for m in INCLUDE.finditer(text):
        target = m.group(1)
        if "/" not in target:
            continue
        target_module, target_name = target.split("/")[0], os.path.basename(target)
        if target == RECORDS_HEADER and module not in RECORDS_READERS:
            problems.append(f"{rel}: includes the program records ({target})")
            continue
        if target_module == module and layer_of(module, target_name) == own:
            continue
        if module in PURE and target_module in NOT_IN_PURE:
            problems.append(f"{rel}: the astronomy core includes {target}")
            continue
        theirs = layer_of(target_module, target_name)
        if own is not None and theirs is not None and theirs > own:
            problems.append(f"{rel}: includes {target}, above its own layer")
    if not name.endswith(".h"):
        return
    code = strip_comments_and_strings(text)
    for func, params, line in declarations(code):
        parts = split_top_level(params)
        if parts == ["void"]:
            parts = []
        if len(parts) > MAX_PARAMETERS:
            problems.append(f"{rel}:{line}: {func} takes {len(parts)} parameters "
                            f"(at most {MAX_PARAMETERS})")
        for a, b in zip(parts, parts[1:]):
            na, nb = parameter_name(a), parameter_name(b)
            if (is_loose_double(a) and is_loose_double(b) and PLACE_NAME.match(na)
                    and PLACE_NAME.match(nb) and na.lower()[:3] != nb.lower()[:3]):
                problems.append(f"{rel}:{line}: {func} takes the observer's place as two "
                                f"loose doubles ({na}, {nb})")


def check_tree(src_root):
    global SRC_ROOT
    SRC_ROOT = src_root
    roots = [SRC_ROOT, os.path.join(SRC_ROOT, "..", "app")]
    problems = []
    for root in roots:
        if not os.path.isdir(root):
            continue
        for dirpath, _, files in os.walk(root):
            rel = os.path.relpath(dirpath, root)
            module = "app" if root != SRC_ROOT else rel.split(os.sep)[0]
            if module == ".":
                continue
            for f in sorted(files):
                if f.endswith((".h", ".cpp")):
                    check_file(os.path.join(dirpath, f), module, f, problems)
    return problems


# A small tree with one fault of each kind beside their sound forms: the
# check must report exactly the faults.
SELF_TEST_TREE = {
    "astro/pure.cpp": '#include "astro/pure.h"\n#include "time/calendar.h"\n',
    "astro/impure.cpp": '#include "devices/devices.h"\n',
    "time/clock.cpp": '#include "platform/clock.h"\n',
    "catalog/up.cpp": '#include "sky/projections.h"\n#include "astro/pure.h"\n',
    "sky/view.cpp": '#include "frame/records.h"\n#include "textui/forms.h"\n'
                    '#include "frame/displays.h"\n',
    "frame/program.cpp": '#include "sky/view.h"\n',
    "frame/records.cpp": '#include "frame/displays.h"\n',
    "textui/forms.cpp": '#include "frame/records.h"\n',
    "astro/pure.h": (
        "// Not counted: F(a, b, c, d, e, f, g, h, i)\n"
        "struct Place { double latitude, longitude; };\n"
        "int Eight(int a, int b, int c, int d, int e, int f, int g, int h);\n"
        "int Nine(int a, int b, int c, int d, int e, int f, int g, int h,\n"
        "         int i = Eight(1, 2, 3, 4, 5, 6, 7, 8));\n"
        "void Loose(double ra, double latitude, double longitude);\n"
        "void Swapped(const double lon, double& lat);\n"
        "void Apart(double latitude, int zone, double longitude);\n"
        "void Ecliptic(double eclipticLongitude, double eclipticLatitude);\n"
        "struct S { int Member(int a, int b, int c, int d, int e, int f, int g, int h, int i)"
        " { return Call(1, 2, 3, 4, 5, 6, 7, 8, 9); } };\n"),
}
SELF_TEST_WANT = [
    "astro/impure.cpp: the astronomy core includes devices/devices.h",
    "time/clock.cpp: the astronomy core includes platform/clock.h",
    "catalog/up.cpp: includes sky/projections.h, above its own layer",
    "sky/view.cpp: includes the program records (frame/records.h)",
    "sky/view.cpp: includes frame/displays.h, above its own layer",
    "frame/records.cpp: includes frame/displays.h, above its own layer",
    "astro/pure.h:4: Nine takes 9 parameters (at most 8)",
    "astro/pure.h:6: Loose takes the observer's place as two loose doubles (latitude, longitude)",
    "astro/pure.h:7: Swapped takes the observer's place as two loose doubles (lon, lat)",
    "astro/pure.h:10: Member takes 9 parameters (at most 8)",
]


def self_test():
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "src")
        for rel, text in SELF_TEST_TREE.items():
            os.makedirs(os.path.join(src, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                f.write(text)
        got = check_tree(src)
    missing = [w for w in SELF_TEST_WANT if w not in got]
    extra = [g for g in got if g not in SELF_TEST_WANT]
    for w in missing:
        print("not reported:", w)
    for g in extra:
        print("reported wrongly:", g)
    return 1 if missing or extra else 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    here = os.path.dirname(os.path.abspath(__file__))
    src = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
        os.path.join(here, "..", "..", "src")
    problems = check_tree(src)
    for p in problems:
        print(p)
    return 1 if problems else 0


SRC_ROOT = ""
if __name__ == "__main__":
    sys.exit(main())
