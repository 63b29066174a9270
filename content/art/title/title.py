"""What surrounds the logo on the title screen. Both pictures are wide enough for landscape."""

from draw import (BRASS, BRASS_LIP, RUBY, TEAL, VIOLET, circle, group, line, linear, mirrored, path,
                  place, radial, rect, span, sparkle, star, svg)

WIDTH = 1100


def lantern(x, drop, size, glass):
    brass = span(0, 84, *BRASS, "#c07c18")
    body = (circle(0, 48, 62, radial("#ffd76a66", "#ffd76a22", "#ffd76a00"))
            + circle(0, 3, 4.5, "none", stroke=BRASS[1], stroke_width=2.2)
            + path("M-15 28H15L21 50L13 70H-13L-21 50Z", radial("#fff8d8", glass[0], glass[1]))
            + line("M-15 28L-21 50L-13 70M15 28L21 50L13 70", brass, 2.6)
            + line("M-6 28L-8.5 50L-5 70M6 28L8.5 50L5 70", brass, 1.3)
            + path("M-19 30Q-14 14 0 7Q14 14 19 30Z", brass) + star(0, 21, 4, BRASS_LIP)
            + path("M-16 68H16Q12 78 3 79L0 87L-3 79Q-12 78-16 68Z", brass))
    return line(f"M{x} 0V{drop}", BRASS[1], 1.3, opacity=0.6) + place(body, x, drop, size)


def lanterns(outer_only=False):
    """Outer only: for a wide window whose title and panels stand side by side, so that no
    lantern hangs in front of either."""
    hung = [(-188, 78, 1.0, RUBY), (-118, 22, 0.72, TEAL), (122, 36, 0.72, VIOLET),
            (192, 104, 0.95, TEAL), (-300, 30, 0.8, VIOLET), (-420, 90, 1.0, TEAL),
            (310, 24, 0.8, RUBY), (425, 74, 1.0, VIOLET)]
    stars = [(-52, 58, 4), (18, 104, 6), (64, 40, 3), (-92, 150, 3.5), (112, 170, 4),
             (-150, 214, 5), (-350, 170, 4), (360, 180, 5)]
    if outer_only:
        hung = [one for one in hung if abs(one[0]) > 250]
        stars = [one for one in stars if abs(one[0]) > 250]
    return place("".join(lantern(*one) for one in hung)
                 + group(*(sparkle(*one, BRASS[0]) for one in stars), opacity=0.7), WIDTH / 2)


def dome(x, top, radius, fill):
    half = (f"M0 0C{radius * 0.3} {radius * 0.5} {radius * 1.35} {radius * 0.7} "
            f"{radius} {radius * 1.7}V240H-1Z")
    return place(mirrored(path(half, fill)) + line("M0 1V-9", fill, 2) + circle(0, -10, 2.6, fill),
                 x, top)


def tower(x, top, fill):
    return dome(x, top, 9, fill) + rect(x - 14, top + 34, 28, 6, fill, 2)


def house(x, top, width, fill):
    teeth = "".join(path(f"M{x + i} {top + 1}l5-8l5 8Z", fill) for i in range(0, width - 9, 10))
    return rect(x, top, width, 240, fill) + teeth


def window(x, y):
    return place(path("M-4 12V3Q-4-1 0-4Q4-1 4 3V12Z", linear(*BRASS), opacity=0.8), x, y)


def skyline():
    far, near = "#3a1235", "#150613"
    back = "".join(dome(x, 62, 34, far) + tower(x + 66, 30, far) + house(x - 130, 118, 100, far)
                   + house(x + 80, 132, 70, far) for x in (-420, -140, 140, 420))
    front = "".join(dome(x + 5, 96, 26, near) + house(x - 140, 158, 120, near)
                    + house(x + 20, 146, 60, near) + tower(x + 96, 84, near)
                    + house(x + 70, 168, 80, near) + window(x + 5, 134) + window(x + 96, 132)
                    + window(x + 56, 158) for x in (-490, -200, 90, 380, 670))
    dusk = rect(-WIDTH / 2, 0, WIDTH, 240, linear("#e0456a00", "#e0456a38", "#f2a72b55"))
    return place(dusk + back + front, WIDTH / 2)


def generate():
    yield "lanterns", svg(WIDTH, 230, lanterns())
    yield "lanterns_outer", svg(WIDTH, 230, lanterns(outer_only=True))
    yield "skyline", svg(WIDTH, 240, skyline())
