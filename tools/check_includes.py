#!/usr/bin/env python3
"""Checks that includes and QML imports point down, as docs/architecture.md draws them."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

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
# The features, lowest first. A feature's headers include only the features below it, so that what
# one declares never needs one above; its .cpp files and views may call on any feature.
FEATURES = [
    "base",
    "backend",
    "cloud",
    "account",
    "app",
    "social",
    "economy",
    "store",
    "room",
    "match_ui",
    "menu",
]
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
    ranked = rank(path) is not None and path.endswith(".h")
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


found = [
    problem
    for folder, base in (("src", ROOT / "src"), ("server", ROOT))
    for file in sorted((ROOT / folder).rglob("*"))
    if file.suffix in (".h", ".cpp", ".qml")
    for problem in problems(file.relative_to(base).as_posix(), file.read_text())
]
sys.exit("\n".join(found) or 0)
