"""The three-day gift's cover, its summary marks, and the publisher membership's badge."""

from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEAL, circle, darker, group, line, linear, path,
                  rect, shadow, sparkle, star, svg)

VIOLET = ("#9a78f0", "#5a3bb0")
GREEN = ("#6fe08a", "#23a04b")


def gift(x, y, size, paper, ribbon):
    """A wrapped box with a bow, its bottom centre at (x, y)."""
    half = size / 2
    lid = size * 0.24
    body = rect(x - half * 0.9, y - size * 0.78, size * 0.9, size * 0.78, linear(*paper), 8,
                stroke=darker(paper[1], 0.4), stroke_width=2)
    top = rect(x - half, y - size * 0.78 - lid, size, lid, linear(*paper), 6,
               stroke=darker(paper[1], 0.4), stroke_width=2)
    band = rect(x - size * 0.08, y - size * 0.78 - lid, size * 0.16, size * 0.78 + lid,
                linear(*ribbon))
    bow_y = y - size * 0.78 - lid
    bow = (path(f"M{x} {bow_y}C{x - size * 0.42} {bow_y - size * 0.34} {x - size * 0.44} "
                f"{bow_y + size * 0.04} {x} {bow_y}Z", linear(*ribbon),
                stroke=darker(ribbon[1], 0.4), stroke_width=1.5)
           + path(f"M{x} {bow_y}C{x + size * 0.42} {bow_y - size * 0.34} {x + size * 0.44} "
                  f"{bow_y + size * 0.04} {x} {bow_y}Z", linear(*ribbon),
                  stroke=darker(ribbon[1], 0.4), stroke_width=1.5)
           + circle(x, bow_y, size * 0.07, ribbon[1]))
    return body + top + band + bow


def cover():
    """Three gifts on a brass tray under a crescent, one for each day."""
    tray = (path("M20 214H300L282 236H38Z", linear(*BRASS), stroke=BRASS_LIP, stroke_width=2.5)
            + rect(30, 206, 260, 10, BRASS[0], 5))
    moon = path("M252 28A30 30 0 1 0 252 88A22 30 0 1 1 252 28Z", linear(*IVORY))
    stars = star(70, 40, 9, linear(*BRASS), points=8) + star(190, 28, 6, linear(*BRASS), points=8)
    return svg(320, 250, group(
        moon + stars
        + gift(86, 206, 84, RUBY, BRASS) + gift(234, 206, 84, TEAL, BRASS)
        + gift(160, 210, 112, VIOLET, BRASS) + tray
        + sparkle(40, 110, 8) + sparkle(292, 132, 7) + sparkle(150, 60, 6), filter=shadow(3, 2)))


def day(tone):
    """The summary's card of one day: a small gift on a round plate."""
    return svg(96, 96, group(
        circle(48, 50, 40, linear(*tone), stroke=darker(tone[1], 0.4), stroke_width=3)
        + circle(48, 50, 32, "none", stroke="#ffffff", stroke_width=1.5, opacity=0.35)
        + gift(48, 74, 44, IVORY, BRASS), filter=shadow(2, 1.5)))


def done():
    return svg(48, 48, group(circle(24, 24, 20, linear(*GREEN), stroke="#ffffff", stroke_width=3)
                             + line("M14 25L21 32L34 17", "#ffffff", 5), filter=shadow(1, 1)))


def missed():
    return svg(48, 48, group(circle(24, 24, 20, linear(*RUBY), stroke="#ffffff", stroke_width=3)
                             + line("M16 16L32 32M32 16L16 32", "#ffffff", 5),
                             filter=shadow(1, 1)))


def hourglass():
    """The summary's timer: an hourglass with brass caps."""
    glass = path("M14 8H34C34 20 26 22 26 24C26 26 34 28 34 40H14C14 28 22 26 22 24C22 22 14 20 "
                 "14 8Z", linear("#f4f7fb", "#b9c6d8"), stroke="#5b6a80", stroke_width=1.5)
    sand = path("M18 36H30C29 31 25 29 24 27C23 29 19 31 18 36Z", linear(*BRASS))
    caps = rect(10, 4, 28, 6, linear(*BRASS), 3) + rect(10, 38, 28, 6, linear(*BRASS), 3)
    return svg(48, 48, group(glass + sand + caps, filter=shadow(1, 1)))


def plus_badge():
    """The membership's badge: a brass eight-pointed star on a ruby seal, a plus at its heart."""
    return svg(160, 140, group(
        star(80, 70, 62, linear(*BRASS), points=8, inner=0.82, stroke=BRASS_LIP, stroke_width=2.5)
        + circle(80, 70, 42, linear(*RUBY), stroke=darker(RUBY[1], 0.4), stroke_width=2)
        + rect(72, 46, 16, 48, "#fff6e5", 4) + rect(56, 62, 48, 16, "#fff6e5", 4)
        + sparkle(138, 22, 8) + sparkle(22, 118, 6), filter=shadow(2, 1.5)))


def generate():
    yield "cover", cover()
    yield "day_1", day(RUBY)
    yield "day_2", day(VIOLET)
    yield "day_3", day(TEAL)
    yield "done", done()
    yield "missed", missed()
    yield "timer", hourglass()
    yield "plus_badge", plus_badge()
