"""The mini-games' own pictures: each game's banner, events button, ticket and token, and the spin
wheel's disc, rim and pointer in its phone and tablet layouts. A wheel slot i stands under the
pointer when the disc has turned i x 45 degrees."""

import math

from draw import (BLUE, BRASS, BRASS_LIP, GREEN, INK, IVORY, RUBY, TEAL, TEXT, VIOLET, WALNUT,
                  circle, darker, ellipse, gloss, group, lighter, linear, path, polar, radial,
                  rect, shadow, sparkle, star, svg)

GAMES = {"spin-wheel": (VIOLET, BRASS), "moonshot": (BLUE, IVORY), "football": (GREEN, IVORY),
         "lantern-lights": (RUBY, BRASS)}
SLOT_COLOURS = (RUBY, TEAL, VIOLET, BRASS, BLUE, GREEN, ("#f08fb8", "#b0306a"), ("#f4c47a", "#b86a1c"))


def wedge(cx, cy, radius, start, end, fill, **attributes):
    a, b = polar(cx, cy, radius, start), polar(cx, cy, radius, end)
    return path(f"M{cx} {cy}L{a[0]:.2f} {a[1]:.2f}A{radius} {radius} 0 0 1 {b[0]:.2f} {b[1]:.2f}Z",
                fill, **attributes)


def disc(size, rings):
    """The turning disc: eight slots, slot 0 at the top and slot i i x 45 degrees anticlockwise
    of it, so that turning the disc by i x 45 degrees brings slot i under the pointer."""
    c = size / 2
    r = c - 4
    body = circle(c, c, r + 3, linear(*WALNUT))
    for i in range(8):
        centre = -90 - 45 * i
        body += wedge(c, c, r, centre - 22.5, centre + 22.5, linear(*SLOT_COLOURS[i]),
                      stroke=BRASS_LIP, stroke_width=2)
        shine = polar(c, c, r * 0.62, centre)
        body += circle(shine[0], shine[1], r * 0.2, radial("#ffffff33", "#ffffff00"))
    for k in range(rings):
        body += circle(c, c, r * (0.96 - 0.05 * k), "none", stroke="#ffffff30", stroke_width=1.5)
    for i in range(16):
        x, y = polar(c, c, r - 6, i * 22.5)
        body += circle(x, y, 3.2, linear("#fff6cf", BRASS[1]))
    body += circle(c, c, r * 0.18, linear(*BRASS), stroke=BRASS_LIP, stroke_width=3)
    body += star(c, c, r * 0.11, "#fff6cf", points=8, inner=0.55)
    return svg(size, size, group(body, filter=shadow(3, 3, 0.5)))


def rim(width, height, radius, cy, lamps, foot=0):
    """The still frame around the disc: a brass ring with lamps, on a plinth, which a tall wheel
    stands on a foot `foot` high."""
    cx = width / 2
    body = rect(cx - radius * 0.55, cy + radius * 0.9, radius * 1.1,
                height - cy - radius * 0.9 - 4 - foot * 0.6, linear(*WALNUT), 14,
                stroke=darker(WALNUT[1], 0.3), stroke_width=3)
    if foot:
        body += rect(cx - radius * 0.8, height - foot - 4, radius * 1.6, foot, linear(*WALNUT), foot / 2,
                     stroke=darker(WALNUT[1], 0.3), stroke_width=3)
        body += rect(cx - radius * 0.7, height - foot - 1, radius * 1.4, 4, linear(*BRASS), 2)
    body += circle(cx, cy, radius + 14, "none", stroke=linear(*BRASS), stroke_width=16)
    body += circle(cx, cy, radius + 14, "none", stroke=BRASS_LIP, stroke_width=1.5, stroke_opacity=0.7)
    for i in range(lamps):
        x, y = polar(cx, cy, radius + 14, i * 360 / lamps)
        body += circle(x, y, 4.5, radial("#fffbe0", "#ffc233" if i % 2 else "#ff9a3c"))
    return svg(width, height, group(body, filter=shadow(4, 4, 0.5)))


def pointer():
    body = path("M24 64L6 14C6 4 42 4 42 14Z", linear("#fff1bf", BRASS[1]), stroke=BRASS_LIP,
                stroke_width=3)
    body += circle(24, 16, 7, linear(*RUBY), stroke=darker(RUBY[1]), stroke_width=2)
    return svg(48, 70, group(body, filter=shadow(2, 2, 0.5)))


def ticket(colours):
    notch = "M14 22H114V46A10 10 0 0 0 114 82V106H14V82A10 10 0 0 0 14 46Z"
    body = path(notch, linear(*colours[0]), stroke=darker(colours[0][1], 0.4), stroke_width=4,
                transform="rotate(-12 64 64)")
    body += path("M40 34V96", "none", stroke="#ffffff70", stroke_width=3, stroke_dasharray="6 6",
                 transform="rotate(-12 64 64)")
    body += star(76, 62, 17, linear(*BRASS), points=5, inner=0.45, stroke=BRASS_LIP, stroke_width=2)
    return svg(128, 128, group(body, filter=shadow(3, 3, 0.4)))


def token(colours):
    body = circle(64, 64, 54, linear(*BRASS), stroke=BRASS_LIP, stroke_width=4)
    body += circle(64, 64, 40, linear(*colours[0]), stroke=darker(colours[0][1], 0.3), stroke_width=3)
    body += star(64, 64, 24, linear("#fffbe8", "#ffe58f"), points=8, inner=0.6)
    body += gloss(50, 40, 26, 12, 0.45)
    return svg(128, 128, group(body, filter=shadow(3, 3, 0.4))) 


def emblem(game, size):
    """What stands for the game on its banner and button."""
    c = size / 2
    if game == "spin-wheel":
        body = ""
        for i in range(8):
            body += wedge(c, c, size * 0.34, i * 45 - 112.5, i * 45 - 67.5, linear(*SLOT_COLOURS[i]),
                          stroke=BRASS_LIP, stroke_width=2)
        body += circle(c, c, size * 0.36, "none", stroke=linear(*BRASS), stroke_width=size * 0.05)
        body += circle(c, c, size * 0.07, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
        body += path(f"M{c} {c - size * 0.26}l-{size*0.07} -{size*0.16}h{size*0.14}Z", linear(*RUBY),
                     stroke=darker(RUBY[1]), stroke_width=2)
        return body
    if game == "lantern-lights":
        return (path(f"M{c-8} {c-34}h16l5 12h-26z", linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
                + path(f"M{c-16} {c-22}h32l8 46h-48z", linear("#fff1bf", "#f2a72b"), stroke=BRASS_LIP,
                       stroke_width=2)
                + circle(c, c, 12, radial("#ffffffee", "#ffe58f00"))
                + rect(c - 26, c + 24, 52, 9, linear(*BRASS), 3, stroke=BRASS_LIP))
    if game == "moonshot":
        body = ""
        for k, colour in enumerate(("#2a1d5a", "#3a4fb0", "#6cc0ff", "#fff6cf")):
            body += ellipse(c, c + size * 0.08, size * (0.4 - 0.09 * k), size * (0.2 - 0.045 * k),
                            colour, stroke="#ffffff40", stroke_width=1.5)
        body += circle(c + size * 0.2, c - size * 0.2, size * 0.1, radial("#fffbe8", "#e6d9a8"))
        body += path(f"M{c - size*0.3} {c + size*0.3}Q{c - size*0.1} {c - size*0.05} {c} {c + size*0.08}",
                     "none", stroke="#ffffffa0", stroke_width=3, stroke_dasharray="5 6")
        body += ellipse(c, c + size * 0.08, size * 0.05, size * 0.03, linear(*RUBY))
        return body
    body = rect(c - size * 0.3, c - size * 0.18, size * 0.6, size * 0.28, "none", stroke="#ffffff",
                stroke_width=4)
    for k in range(1, 6):
        x = c - size * 0.3 + k * size * 0.1
        body += path(f"M{x} {c - size*0.18}V{c + size*0.1}", "none", stroke="#ffffff60", stroke_width=1.5)
    body += circle(c, c + size * 0.22, size * 0.12, linear("#ffffff", "#d8d8e0"), stroke="#33334a",
                   stroke_width=2)
    for i in range(5):
        x, y = polar(c, c + size * 0.22, size * 0.06, i * 72 - 90)
        body += circle(x, y, size * 0.025, "#33334a")
    return body


def banner(game, colours):
    w, h = 360, 180
    body = rect(0, 0, w, h, linear(lighter(colours[0][0], 0.1), darker(colours[0][1], 0.35)), 22)
    body += rect(0, 0, w, h, radial("#ffffff30", "#ffffff00", centre=(0.3, 0.2), radius=0.7), 22)
    for i in range(7):
        body += sparkle(30 + i * 52, 24 + (i * 37) % 60, 3 + i % 3)
    body += group(emblem(game, 170), transform=f"translate({w / 2 - 85} 5)", filter=shadow(3, 3, 0.45))
    body += rect(2, 2, w - 4, h - 4, "none", 20, stroke=linear(*BRASS), stroke_width=4)
    return svg(w, h, body)


def button(game, colours):
    w, h = 148, 100
    body = rect(0, 0, w, h, linear(lighter(colours[0][0], 0.05), darker(colours[0][1], 0.3)), 16)
    body += group(emblem(game, 96), transform=f"translate({w / 2 - 48} 2)")
    body += rect(2, 2, w - 4, h - 4, "none", 14, stroke=linear(*BRASS), stroke_width=3)
    return svg(w, h, body)


def generate():
    for game, colours in GAMES.items():
        yield f"{game}/banner", banner(game, colours)
        yield f"{game}/button", button(game, colours)
        yield f"{game}/tickets", ticket(colours)
        yield f"{game}/currency", token(colours)
    yield "lantern-lights/popup", banner("lantern-lights", GAMES["lantern-lights"])
    yield "lantern-lights/ticket", ticket(GAMES["lantern-lights"])
    # The phone's wheel stands tall with a plinth; the tablet's is wider and lower.
    yield "spin-wheel/wheel_phone", disc(300, 3)
    yield "spin-wheel/wheel_tablet", disc(260, 2)
    yield "spin-wheel/rim_phone", rim(360, 470, 150, 180, 24, foot=26)
    yield "spin-wheel/rim_tablet", rim(320, 330, 130, 150, 20)
    yield "spin-wheel/pointer", pointer()
