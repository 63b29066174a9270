"""The icons of the store's category bar: one plate, one outline and one light for all, each ware
drawn in its own colours so that it reads at a glance, even at 44 units."""

from art.currency._treasure import coin, gem, ticket
from art.gifts._objects import rose
from art.marbles.marbles import glass
from art.store._shop import card_back, mystery_box
from art.store.store import present
from draw import (BRASS, BRASS_LIP, GREEN, IVORY, PANEL, RUBY, SEATS, TEAL, VIOLET, WALNUT, circle,
                  darker, ellipse, gloss, group, lattice_paint, line, linear, outline, path, place,
                  polar, rect, shadow, star, star_outline, svg)

EDGE = darker(PANEL[1], 0.6)  # The outline of every drawn ware.


def plate(*body):
    return svg(48, 48, rect(2, 4, 44, 43, EDGE, 12), rect(2, 2, 44, 43, linear(*PANEL), 12),
               rect(2, 2, 44, 43, lattice_paint(11, BRASS[0], 0.6), 12, opacity=0.14),
               rect(2.75, 2.75, 42.5, 41.5, "none", 11.5, stroke=linear(*BRASS), stroke_width=1.5),
               gloss(24, 9, 16, 5, 0.18), group(*body, filter=shadow(1.2, 0.8, 0.5)))


def board():
    corners = outline(polar(0, 0, 17, 22.5 + 45 * i) for i in range(8))
    return (path(corners, linear(*WALNUT), stroke=EDGE, stroke_width=1.5, stroke_linejoin="round")
            + line("M0-12V12M-12 0H12", IVORY[1], 4.5) + line("M0-12V12M-12 0H12", BRASS[1], 1.2)
            + "".join(circle(*polar(0, 0, 10.5, 45 + 90 * i), 2.6, SEATS[i]) for i in range(4))
            + star(0, 0, 4.5, linear(*BRASS)))


def bust():
    return (path("M-15 17C-15 6-8 3 0 3S15 6 15 17Z", linear(*TEAL), stroke=EDGE, stroke_width=1.5)
            + path("M-10 2C-12-12-8-17 0-17S12-12 10 2L6 6H-6Z", IVORY[0], stroke=EDGE,
                   stroke_width=1.5)
            + ellipse(0, -5, 6, 7, linear("#f2c9a0", "#d99b6c"))
            + line("M-10-11Q0-16 10-11", "#2a1420", 2.6)
            + circle(-2.3, -5, 0.9, "#2a1420") + circle(2.3, -5, 0.9, "#2a1420")
            + line("M-2-1.5Q0 0 2-1.5", "#8a3a2a", 0.9))


def bubble():
    return (path("M-16-12Q-16-15-13-15H13Q16-15 16-12V6Q16 9 13 9H-2L-10 16V9H-13Q-16 9-16 6Z",
                 linear(*TEAL), stroke=EDGE, stroke_width=1.5, stroke_linejoin="round")
            + "".join(circle(x, -3, 2.4, IVORY[0]) for x in (-7, 0, 7)))


def tag():
    shape = "M-4-16H14Q16-16 16-14V4L-2 16L-16 2Z"
    return place(path(shape, linear(*RUBY), stroke=EDGE, stroke_width=1.5, stroke_linejoin="round")
                 + circle(8, -8, 2.6, EDGE) + star(0, 2, 6.5, linear(*BRASS), 5, 0.5), turn=8)


def pen():
    colours = (RUBY[0], TEAL[0], BRASS[0])
    strokes = "".join(line(f"M-16 {y}q5-4 10 0t10 0", colour, 3)
                      for y, colour in zip((4, 10, 16), colours))
    nib = path("M0 0L5-14L15-20L10-9ZM5-14L10-9", linear(*BRASS), stroke=BRASS_LIP,
               stroke_width=1, stroke_linejoin="round")
    return place(strokes, -2, -2) + place(nib, 4, 4) + line("M9-5L15-11", EDGE, 1.2)


def frame():
    return (circle(0, 2, 13.5, "none", stroke=BRASS_LIP, stroke_width=6)
            + circle(0, 1, 13.5, "none", stroke=linear("#fff3b8", *BRASS), stroke_width=5)
            + circle(0, 1, 10.5, darker(VIOLET[1], 0.4))
            + "".join(circle(*polar(0, 1, 13.5, 45 * i + 22.5), 1.1, BRASS_LIP) for i in range(8))
            + place(gem(RUBY), 0, -13, 0.24))


def exchange():
    arrow = (line("M-13 2A13 13 0 0 1 9-10", linear(*GREEN), 4)
             + path("M4-15L14-12L8-4Z", GREEN[0], stroke=GREEN[0], stroke_linejoin="round"))
    shard = path(star_outline(0, 0, 7, 4, 0.45), linear(VIOLET[0], VIOLET[1]), stroke=EDGE,
                 stroke_width=1)
    return (arrow + group(arrow, transform="rotate(180)")) + shard


def generate():
    wares = {
        "coins": place(coin(), 0, 0, 0.56),
        "gems": place(gem(), 0, -1, 0.55),
        "voice": place(ticket(), 0, 0, 0.58),
        "boxes": mystery_box("legendary", 0, 2, 0.2),
        "bundles": place(present(RUBY), 0, 3, 0.36),
        "offers": tag(),
        "themes": board(),
        "cardbacks": place(card_back(VIOLET), -5, 1, 0.34, -14) + place(card_back(RUBY), 5, 1,
                                                                       0.34, 12),
        "characters": bust(),
        "marbles": "".join(place(glass(colour), x, y, 0.36)
                           for colour, (x, y) in zip(SEATS, ((-7, 7), (8, 7), (0, -6)))),
        "bubbles": bubble(),
        "fontcolors": pen(),
        "frames": frame(),
        "gifts": place(rose(), 0, -1, 0.4),
        "exchange": exchange(),
    }
    for kind, ware in wares.items():
        yield f"category_{kind}", plate(place(ware, 24, 24))
