#!/usr/bin/env python3
"""Lists the controls that wear the disabled tone while they can be used.

`Theme.stone` is what every tone turns into while its control is disabled: a button that takes it
and still answers a tap looks switched off. A second choice beside a coloured button takes
`Theme.plum`.
"""
import re
import sys

from check_button_rows import own_lines, report


def stone_but_enabled(text):
    """The line numbers of the objects that set `tone: Theme.stone` without `enabled: false`."""
    for tone in re.finditer(r"^\s*tone\s*:\s*Theme\.stone\b", text, re.M):
        start = depth = 0
        for i in range(tone.start(), -1, -1):
            if text[i] == "}":
                depth += 1
            elif text[i] == "{":
                if depth == 0:
                    start = i
                    break
                depth -= 1
        depth, end = 1, start + 1
        while depth and end < len(text):
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            end += 1
        lines = list(own_lines(text[start + 1 : end - 1]))
        if not any(re.match(r"\s*enabled\s*:\s*false\b", line) for line in lines):
            yield text.count("\n", 0, tone.start()) + 1


def main(root):
    return report(root, stone_but_enabled)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
