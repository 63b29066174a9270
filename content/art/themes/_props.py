"""Drawings that several themes use."""

from draw import (circle, darker, ellipse, group, lighter, line, linear, mirrored, path, place,
                  rect, span)
from tabletop import halo

BONE = linear("#fffaf0", "#d9c8a6")


def shaded(colour):
    return linear(lighter(colour, 0.2), colour, darker(colour, 0.28))


def barrel(colour):
    """Paint for something upright and round."""
    return linear(darker(colour, 0.2), lighter(colour, 0.35), colour, darker(colour, 0.45),
                  to=(1, 0))


def tuft(colour):
    """Grass, rooted at the origin."""
    return "".join(
        place(path("M-3 0Q-4-22 5-42Q2-20 3 0Z", shaded(lighter(colour, i % 3 * 0.12))), turn
              * 0.12, 0, 1 - abs(turn) / 170, turn)
        for i, turn in enumerate((-56, 48, -36, 28, -16, 4)))


def frond(colour):
    """A leaf that points up from the origin."""
    ribs = "".join(
        line(f"M-11 {y - 7}L0 {y}L11 {y - 7}", darker(colour, 0.25), 0.9) for y in (-14, -24, -34))
    return (path("M0 0C-24-14-16-44 0-60C16-44 24-14 0 0Z", shaded(colour)) + ribs
            + line("M0 0V-52", lighter(colour, 0.35), 1.4))


def cloud(top="#ffffff", bottom="#cfe3fa"):
    return group(circle(-34, 8, 17, None), circle(-12, -8, 25, None), circle(20, -2, 21, None),
                 circle(42, 11, 14, None), rect(-36, 5, 80, 20, None),
                 fill=span(-20, 26, top, bottom))


def skull(eyes="#2b1622"):
    return (path("M-21 6C-34-30 34-30 21 6L12 11V21H-12V11Z", BONE, stroke="#8c7a5c")
            + mirrored(ellipse(10, -2, 6.5, 7, eyes) + line("M4 14V21", "#8c7a5c", 1.2))
            + path("M0 5L3.5 11H-3.5Z", "#2b1622") + line("M4-21L8-15L5-12", "#8c7a5c", 1))


def glare(colour, x, y):
    """Two burning eyes."""
    return mirrored(halo(x, y, 13, colour) + circle(x, y, 3, lighter(colour, 0.7)))


def egg(paint, *marks):
    return (path("M0-25C14-25 20-4 20 6A20 19 0 0 1-20 6C-20-4-14-25 0-25Z", paint) + "".join(marks)
            + place(ellipse(0, 0, 3.5, 7, "#ffffff", opacity=0.5), -8, -11, turn=24))


def chain(links, colour):
    """Hangs from the origin."""
    return "".join(
        rect(-5, i * 12, 10, 17, "none", 5, stroke=colour, stroke_width=2.6) if i
        % 2 == 0 else line(f"M0 {i * 12 + 1}v15", lighter(colour, 0.35), 3.4) for i in range(links))
