"""The gift box that a gift drops into and that a received gift comes in, drawn in layers that
stack in one 160-unit square. The box's own layers are in greys, so that a view can tint them with
any colour; the ribbon and the bow are brass."""

from draw import (BRASS, BRASS_LIP, RUBY, blur, darker, ellipse, group, lighter, linear, path,
                  radial, rect, shadow, sparkle, star, svg)

SIZE = 160
# The box's body, the lid and the ribbon's band, in the square's units.
BODY = (26, 80, 108, 66)
LID = (18, 52, 124, 30)
BAND = (70, 20)


def diamonds(x, y, width, height, colour):
    """A faint row of eight-pointed stars across a face, as the lattice of the walls."""
    marks = ""
    for column in range(4):
        for row in range(2):
            cx = x + width * (column + 0.5 + 0.5 * (row % 2)) / 4.5
            cy = y + height * (0.32 + 0.4 * row)
            marks += star(cx, cy, 6, colour, points=8, inner=0.5, opacity=0.35)
    return marks


def back(lit):
    """The inner wall that shows above the front edge: dark when empty, glowing when filled."""
    x, y, width, _ = BODY
    inside = ("#ffffff", "#d9d9d9") if lit else ("#4d4d4d", "#262626")
    glow = radial("#ffffffcc", "#ffffff00") if lit else "none"
    return svg(SIZE, SIZE, group(
        path(f"M{x + 4} {y + 4}L{x + 14} {y - 14}H{x + width - 14}L{x + width - 4} {y + 4}Z",
             linear(*inside), stroke="#1a1a1a", stroke_width=1.5, stroke_linejoin="round")
        + rect(x + 10, y - 12, width - 20, 16, glow)))


def front():
    x, y, width, height = BODY
    return svg(SIZE, SIZE, group(
        rect(x, y, width, height, linear("#ffffff", "#b3b3b3"), 10, stroke="#595959",
             stroke_width=2)
        + rect(x + 4, y + 3, width - 8, 7, "#ffffff", 3.5, opacity=0.55)
        + diamonds(x, y, width, height, "#ffffff")
        + rect(x, y + height - 14, width, 14, "#000000", 10, opacity=0.12),
        filter=shadow(3, 2.5, 0.45)))


def front_ribbon():
    x, y, _, height = BODY
    left, width = BAND
    return svg(SIZE, SIZE, group(
        rect(left, y, width, height, linear(*BRASS), 2, stroke=BRASS_LIP, stroke_width=1.5)
        + rect(left + 4, y + 2, 4, height - 4, "#ffffff", 2, opacity=0.45)))


def lid():
    x, y, width, height = LID
    return svg(SIZE, SIZE, group(
        rect(x, y, width, height, linear("#ffffff", "#bfbfbf"), 9, stroke="#595959",
             stroke_width=2)
        + rect(x + 5, y + 3, width - 10, 6, "#ffffff", 3, opacity=0.6)
        + rect(x + 4, y + height - 6, width - 8, 4, "#000000", 2, opacity=0.15),
        filter=shadow(2, 2, 0.4)))


def lid_ribbon():
    x, y, _, height = LID
    left, width = BAND
    return svg(SIZE, SIZE, group(
        rect(left - 1, y, width + 2, height, linear(*BRASS), 2, stroke=BRASS_LIP,
             stroke_width=1.5)
        + rect(left + 4, y + 2, 4, height - 4, "#ffffff", 2, opacity=0.45)))


def bow():
    """Two loops and their tails about a knot, 64 by 48."""
    loop = ("M32 26C22 8 4 6 6 20C8 32 22 30 32 26Z")
    inner = ("M30 25C22 14 12 13 13 20C14 27 23 27 30 25Z")
    tail = "M30 28L18 46L25 44L29 48L33 30Z"
    paint, edge = linear(*BRASS), BRASS_LIP
    half = (path(tail, linear(BRASS[1], darker(BRASS[1], 0.2)), stroke=edge, stroke_width=1.5)
            + path(loop, paint, stroke=edge, stroke_width=1.8)
            + path(inner, darker(BRASS[1], 0.25), opacity=0.55))
    mirror = group(half, transform="translate(64 0) scale(-1 1)")
    knot = rect(26, 19, 12, 13, linear(lighter(BRASS[0], 0.2), BRASS[1]), 5, stroke=edge,
                stroke_width=1.8)
    return svg(64, 48, group(half + mirror + knot, filter=shadow(1.5, 1.2, 0.35)))


def glow():
    """Soft rays of warm light rising out of an open box, fading well inside the square."""
    rays = ""
    for index, turn in enumerate(range(-50, 51, 20)):
        width = 7 if index % 2 else 11
        rays += path(f"M100 150L{100 - width} 40H{100 + width}Z", "#fff1bf",
                     opacity=0.45, transform=f"rotate({turn} 100 150)")
    return svg(200, 200, group(
        rect(0, 0, 200, 200, radial("#fff6d6dd", "#ffd97700", centre=(0.5, 0.62), radius=0.38))
        + group(rays, filter=blur(3)) + sparkle(62, 74, 7) + sparkle(142, 64, 9)
        + sparkle(116, 34, 5) + sparkle(46, 116, 5)))


def ground_shadow():
    """The soft dark patch that a box casts on the floor below it, 100 by 28."""
    return svg(100, 28, ellipse(50, 14, 48, 12, radial("#12040f", "#12040fb3", "#12040f00")))


def closed():
    """A whole ruby box, tied, for a screen with no gift in it."""
    x, y, width, height = BODY
    lx, ly, lwidth, lheight = LID
    left, band = BAND
    body = (rect(x, y, width, height, linear(*RUBY), 10, stroke=darker(RUBY[1], 0.4),
                 stroke_width=2)
            + diamonds(x, y, width, height, "#ffffff")
            + rect(left, y, band, height, linear(*BRASS), 2, stroke=BRASS_LIP, stroke_width=1.5)
            + rect(lx, ly, lwidth, lheight, linear(lighter(RUBY[0], 0.15), RUBY[1]), 9,
                   stroke=darker(RUBY[1], 0.4), stroke_width=2)
            + rect(left - 1, ly, band + 2, lheight, linear(*BRASS), 2, stroke=BRASS_LIP,
                   stroke_width=1.5))
    knot = ("M80 50C70 30 50 28 52 42C54 54 68 52 80 50ZM80 50C90 30 110 28 108 42"
            "C106 54 92 52 80 50Z")
    return svg(SIZE, SIZE, group(body + path(knot, linear(*BRASS), stroke=BRASS_LIP,
                                             stroke_width=1.8)
                                 + rect(74, 42, 12, 12, BRASS[1], 5, stroke=BRASS_LIP),
                                 filter=shadow(3, 2.5, 0.45))
               + sparkle(138, 40, 7) + sparkle(24, 60, 5))


def generate():
    yield "back_empty", back(False)
    yield "back_filled", back(True)
    yield "front", front()
    yield "front_ribbon", front_ribbon()
    yield "lid", lid()
    yield "lid_ribbon", lid_ribbon()
    yield "bow", bow()
    yield "glow", glow()
    yield "closed", closed()
    yield "shadow", ground_shadow()
