#!/usr/bin/env python3
"""Lists the buttons of a `ButtonRow` that do not take their width from it.

A row of buttons divides its width evenly only among buttons that say `width: row.share`; a button
left at its own width leaves the row short of the popup's edge on one side, which the Arabic layout
then moves to the other.
"""
import pathlib
import re
import sys


def own_lines(body):
    """The lines of a block that belong to it, not to the blocks inside it."""
    depth = 0
    for line in body.split("\n"):
        if depth == 0:
            yield line
        depth += line.count("{") - line.count("}")


def unsized_buttons(text):
    """The line numbers of the buttons directly inside a `ButtonRow` that set no width."""
    for row in re.finditer(r"\bButtonRow\s*\{", text):
        depth, child, i = 1, None, row.end()
        while depth and i < len(text):
            if text[i] == "{":
                depth += 1
                if depth == 2:
                    child = (i, text[text.rfind("\n", 0, i) + 1 : i].strip())
            elif text[i] == "}":
                if depth == 2 and child and child[1].startswith("SlabButton"):
                    body = text[child[0] + 1 : i]
                    if not any(re.match(r"\s*width\s*:", line) for line in own_lines(body)):
                        yield text.count("\n", 0, child[0]) + 1
                depth -= 1
            i += 1


def report(root, places):
    """Prints `path:line` for each place that `places` finds in a view below `root`; 1 if any."""
    found = [
        f"{path}:{line}"
        for path in sorted(pathlib.Path(root).rglob("*.qml"))
        for line in places(path.read_text())
    ]
    for place in found:
        print(place)
    return 1 if found else 0


def main(root):
    return report(root, unsized_buttons)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
