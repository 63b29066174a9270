#!/usr/bin/env python3
"""Checks that includes and QML imports point down, as docs/architecture.md draws them, and that
no two folders of a feature use each other, however roundabout.

With --folders it prints instead the folders of the features that stand in a cycle of uses, each
cycle on a line. --root names another checkout to check.
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
if "--root" in sys.argv:
    ROOT = pathlib.Path(sys.argv[sys.argv.index("--root") + 1]).resolve()

# What each folder may use besides itself. The first matching row holds; the features, which have
# no row, may use everything in src/ but the shell, as FEATURES ranks them.
ALLOWED = {
    "game/rules": [],
    "game/common": [],
    "engine": [],
    "kits": ["engine", "wire"],
    "framework": ["engine", "kits", "game/common"],
    # The match asks the features above it through interfaces of its own, which they install.
    "game": ["engine", "kits", "framework"],
    "server": ["game/rules", "game/common", "wire"],
    "wire": [],
    "shell": [""],
    "main.cpp": [""],
}
# The features, lowest first. Every file of a feature, header, source or view, uses only its own
# feature and those below it; a lower one tells a higher one through an event or an interface that
# the higher one installs.
FEATURES = [
    "base",
    "backend",
    "app",
    "cloud",
    "account",
    "economy",
    "store",
    "social",
    "room",
    "minigames",
    "menu",
    "match_ui",
]
# The features whose folders must stand in no cycle, one to a line in this file; a feature joins
# once its cycles are gone. Without the file every feature is held to it.
WITHOUT_QT = ["game/rules", "game/common", "server", "wire"]
ONLY_FROM_THE_TOP = ["shell", "server", "tools", "tests"]


def inside(path, folder):
    return folder == "" or path == folder or path.startswith(folder + "/")


def uses(text):
    yield from re.findall(r'^#include "([^"]+/[^"]+)"', text, re.M)
    for module in re.findall(r"^import Pelmora\.(\w+)", text, re.M):
        yield re.sub(r"(?<!^)([A-Z])", r"_\1", module).lower() + "/"


def rank(path):
    return next((i for i, feature in enumerate(FEATURES) if inside(path, feature)), None)


def problems(path, text):
    room = next((folder for folder in ALLOWED if inside(path, folder)), None)
    ranked = rank(path) is not None
    for used in uses(text):
        if inside(used, "tools") or inside(used, "tests"):
            fine = False
        elif room:
            fine = any(inside(used, folder) for folder in [room] + ALLOWED[room])
        else:
            fine = not any(inside(used, folder) for folder in ONLY_FROM_THE_TOP)
            if fine and ranked and rank(used) is not None:
                fine = rank(used) <= rank(path)
        if not fine:
            yield f"{path} may not use {used}"
    if room in WITHOUT_QT and re.search(r"^#include <Q", text, re.M):
        yield f"{path} may not use Qt"


def files():
    for folder, base in (("src", ROOT / "src"), ("server", ROOT)):
        for file in sorted((ROOT / folder).rglob("*")):
            if file.suffix in (".h", ".cpp", ".qml"):
                yield file.relative_to(base).as_posix(), file.read_text()


def folder_uses():
    """For each folder of a feature, the other features' folders that it uses, each with the first
    file that does."""
    edges = collections.defaultdict(dict)
    for path, text in files():
        folder = path.rpartition("/")[0]
        if rank(folder) is None:
            continue
        edges[folder]
        for used in uses(text):
            target = used.rpartition("/")[0]
            if rank(target) is not None and target != folder:
                edges[folder].setdefault(target, f"{path} uses {used}")
                edges[target]
    return edges


def folder_cycles(edges):
    """The strongly connected components of the features' folders, as their uses link them."""
    order, low, stack, cycles = {}, {}, [], []

    def visit(folder):
        order[folder] = low[folder] = len(order)
        stack.append(folder)
        for target in edges[folder]:
            if target not in order:
                visit(target)
                low[folder] = min(low[folder], low[target])
            elif target in stack:
                low[folder] = min(low[folder], order[target])
        if low[folder] == order[folder]:
            cycle = stack[stack.index(folder) :]
            del stack[stack.index(folder) :]
            if len(cycle) > 1:
                cycles.append(sorted(cycle))

    sys.setrecursionlimit(10000)
    for folder in sorted(edges):
        if folder not in order:
            visit(folder)
    return len(edges), cycles


def cycle_problems(edges, cycles):
    """A cycle of folders inside a feature, with the uses that close it."""
    for cycle in cycles:
        closing = [edges[folder][target] for folder in cycle for target in sorted(edges[folder])
                   if target in cycle]
        yield "\n  ".join([f"{' '.join(cycle)} stand in a cycle:"] + closing)


edges = folder_uses()
count, cycles = folder_cycles(edges)
if "--folders" in sys.argv:
    for cycle in sorted(cycles, key=len, reverse=True):
        print(len(cycle), " ".join(cycle))
    print(f"{sum(map(len, cycles))} of {count} feature folders stand in {len(cycles)} cycles")
    sys.exit(0)

found = [problem for path, text in files() for problem in problems(path, text)]
found += cycle_problems(edges, cycles)
sys.exit("\n".join(found) or 0)
