"""The hero pictures of the bundle and offer cards and of the no-ads and season-pass screens: a
stage of 320 x 200 with the wares gathered on it."""

from art.boxes.boxes import opened
from art.currency._treasure import (coffer, coin, flat_coin, gem, heap, no_ads, pouch, stack,
                                    ticket)
from art.gifts._objects import crown
from art.icons._glyphs import GLYPHS, stencil
from art.marbles.marbles import glass
from art.store._shop import card_back, lit, mystery_box, rays
from art.store.store import present
from draw import (BRASS, BRASS_LIP, GREEN, RUBY, SEATS, TEAL, TEXT, VIOLET, WALNUT, circle,
                  darker, line,
                  linear, mirrored, path, place, polar, rect, sparkle, star, svg)
from tabletop import floor_shadow

WIDTH, HEIGHT = 320, 200
SPARKLES = ((34, 40, 9), (288, 34, 7), (300, 124, 6), (18, 128, 6), (238, 16, 5), (84, 16, 5),
            (200, 30, 4), (120, 40, 4))


def hero(body, colour, level, grow=1.25):
    """A stage lit in `colour`, brighter and richer with `level`, from 1 to 6. The wares are drawn
    standing on y = 182 and grown by `grow` about the middle of that line."""
    lights = "".join(sparkle(x, y, size, TEXT) for x, y, size in SPARKLES[:level + 2])
    return svg(WIDTH, HEIGHT, lit(160, 100, 88, colour, level),
               floor_shadow(160, 184, 100 * grow, 9),
               place(place(body, -160, -182), 160, 184, grow), lights)


def burst(x, y, radius, points=16):
    """The brass starburst behind a first offer."""
    return (star(x, y, radius, linear(*BRASS), points, 0.8, stroke=BRASS_LIP, stroke_width=2)
            + star(x, y, radius * 0.82, linear("#fff3c4", BRASS[0]), points, 0.8))


def screen():
    """A screen showing an advert, for the no-ads sign to cross out."""
    return (rect(-58, -40, 116, 78, darker(VIOLET[1], 0.5), 10)
            + rect(-54, -36, 108, 68, linear("#3a2a7a", "#1c1240"), 6)
            + place(stencil(GLYPHS["ad"], linear(*TEAL)), -26, -28, 52 / 48)
            + path("M-20 38H20L26 50H-26Z", darker(VIOLET[1], 0.3)))


def shield(colours):
    return (path("M0-70L58-48V-4C58 34 30 56 0 70C-30 56-58 34-58-4V-48Z", darker(colours[1], 0.4))
            + path("M0-66L54-45V-4C54 31 27 52 0 65C-27 52-54 31-54-4V-45Z", linear(*colours),
                   stroke=BRASS[0], stroke_width=3))


def laurel():
    """The left half of a wreath: leaves on both sides of a stem that curves up from the bottom
    middle of a circle of 80 about the origin."""
    leaf = path("M0 0Q5-9 0-18Q-5-9 0 0Z", linear(*GREEN), stroke=darker(GREEN[1], 0.3),
                stroke_width=0.8)
    stem = line("M0 80A80 80 0 0 1-76-25", darker(GREEN[1], 0.2), 2.4)
    leaves = "".join(
        place(leaf, *polar(0, 0, 80 + side * 3, 180 + degrees), 1.1 - i * 0.05,
              -90 + degrees + side * 40)
        for i, degrees in enumerate(range(14, 110, 16)) for side in (-1, 1))
    return stem + leaves


def bundles():
    daily = (place(present(TEAL), 160, 112, 1.1) + stack(96, 168, 4)
             + place(coin(), 118, 160, 0.6, -10) + place(gem(), 226, 158, 0.8, 12))
    weekly = (place(coffer(coin(), WALNUT), 94, 26, 0.98)
              + place(present(VIOLET), 74, 148, 0.62, -10)
              + place(heap(gem(), 60, (1, 2), 0.7), 166, 92, 1)
              + place(ticket(), 250, 172, 0.8, 14) + place(coin(), 236, 122, 0.5, 20))
    monthly = (place(opened("legendary"), 88, 4, 0.86)
               + place(heap(coin(), 140, (1, 2, 3), 0.6), -12, 32, 1)
               + place(flat_coin(), 112, 180, 0.7)
               + place(heap(gem(), 140, (1, 2, 3), 0.56), 160, 32, 1)
               + place(crown(), 160, 36, 0.72) + place(gem(RUBY), 282, 170, 0.5, 16))
    return {"daily": hero(daily, "#6fe0cc", 2), "weekly": hero(weekly, "#ffd866", 4, 1.15),
            "monthly": hero(monthly, "#d9a0ff", 6, 1.0)}


def offers():
    first = (burst(160, 100, 86) + place(present(RUBY), 160, 122, 1.15)
             + place(coin(), 88, 64, 0.6, -20) + place(coin(), 236, 56, 0.5, 24)
             + place(gem(), 232, 150, 0.72, 14) + place(gem(VIOLET), 86, 152, 0.6, -14))
    starter = (place(pouch(coin(), RUBY), 50, 30, 0.95, -6) + place(pouch(gem(), VIOLET), 120, 34,
                                                                      0.92, 6))
    boxed = (mystery_box("rare", 160, 110, 0.7) + stack(56, 172, 5) + stack(84, 178, 3)
             + place(flat_coin(), 104, 184, 0.7)
             + "".join(place(ticket(), 246 + i * 6, 128 + i * 14, 1.2, i * 12 - 10)
                       for i in range(3)))
    looks = ("".join(place(card_back(colours), x, 104, 1.05, turn) for colours, x, turn in
                     ((VIOLET, 126, -14), (TEAL, 194, 14), (RUBY, 160, 0)))
             + "".join(place(glass(colour), x, 166, 0.85)
                       for colour, x in zip(SEATS, (70, 104, 216, 250)))
             + place(gem(), 160, 170, 0.6))
    return {"first_time": hero(first, "#ff8fa8", 5, 1.05), "1": hero(starter, "#ffd866", 3),
            "2": hero(boxed, "#6cc0ff", 4, 1.1), "3": hero(looks, "#b89cff", 4)}


def screens():
    plain = (place(shield(TEAL), 160, 100, 1.2) + place(screen(), 160, 96, 1)
             + circle(160, 92, 50, "none", stroke=linear(*RUBY), stroke_width=10)
             + line("M125 57L195 127", RUBY[0], 9))
    bundle = (place(shield(TEAL), 160, 96, 1.0) + place(no_ads(), 160, 92, 1.4)
              + place(heap(coin(), 140, (1, 2, 3), 0.56), -16, 34, 1)
              + place(heap(gem(), 140, (1, 2, 3), 0.54), 156, 34, 1))
    pass_ = (rays(160, 100, 100, BRASS[0], 18, 0.35) + mirrored(place(laurel(), 160, 112), 160)
             + place(ticket(RUBY, "crown"), 160, 112, 2.3)
             + place(crown(), 160, 44, 0.62) + place(gem(RUBY), 248, 162, 0.6, 14)
             + place(coin(), 72, 160, 0.6, -12))
    return {"no_ads": hero(plain, "#3fe0cc", 3, 1.0), "no_ads_bundle": hero(bundle, "#3fe0cc", 5, 1.05),
            "season_pass": hero(pass_, "#ffd866", 6, 1.1)}


def generate():
    for name, picture in bundles().items():
        yield f"bundle_{name}", picture
    for name, picture in offers().items():
        yield f"offer_{name}", picture
    yield from screens().items()
