"""What a shop tile is laid on and what is pinned to it. None holds words: the views write them,
in either language, where each docstring says."""

from draw import (BRASS, BRASS_LIP, GREEN, RUBY, SILVER, TEXT, VIOLET, WALNUT, circle, darker,
                  gloss, lattice_paint, line, linear, mirrored, outline, path, place,
                  radial, rect, shadow, sparkle, star, star_outline, svg)
from art.currency._treasure import gem
from art.store._shop import rays
from tabletop import tile

SIZE, RADIUS = 160, 18


def ribbon():
    """A band across the top right corner of a tile; its words run along the line from (44, 0)
    to (96, 52), turned by 45 degrees."""
    band = outline(((26, 0), (62, 0), (96, 34), (96, 70)))
    tucks = path("M20 0H27L26 6ZM96 76V69L90 70Z", darker(RUBY[1], 0.5))
    return svg(96, 96, tucks,
               path(band, linear(*RUBY, to=(1, 1)), filter=shadow(1.5, 1.5, 0.45)),
               line("M30 3L93 66M58 3L93 38", BRASS[0], 1.6, opacity=0.9),
               path(band, lattice_paint(12, "#ffffff", 0.7), opacity=0.1))


def discount_badge():
    """A starburst with room in its middle, 40 across, for a percentage."""
    return svg(72, 72, star(36, 37.5, 33, darker(RUBY[1], 0.4), 16, 0.82),
               star(36, 36, 33, linear(*RUBY), 16, 0.82, stroke=BRASS[0], stroke_width=2),
               circle(36, 36, 23, linear(RUBY[0], darker(RUBY[1], 0.1)), stroke=BRASS[1],
                      stroke_width=1.2), gloss(32, 24, 14, 6, 0.35))


def best_value():
    """A green slab with swallow tails; its words fit between x = 30 and x = 130."""
    shape = "M4 6H156L148 20L156 34H4L12 20Z"
    return svg(160, 40, path(shape, darker(GREEN[1], 0.45), transform="translate(0 3)"),
               path(shape, linear(*GREEN), stroke=BRASS[0], stroke_width=1.6,
                    stroke_linejoin="round"),
               line("M14 10H146", "#ffffff", 1.2, opacity=0.5),
               mirrored(star(24, 20, 5.5, linear(*BRASS), 5, 0.5), 80))


def most_popular():
    """A ruby banner whose ends fold back behind it; its words fit between x = 30 and x = 130."""
    tail = path("M2 12H26V40H2L10 26Z", darker(RUBY[1], 0.2))
    fold = path("M18 34L26 40V34Z", darker(RUBY[1], 0.6))
    return svg(160, 44, mirrored(tail + fold, 80),
               path("M18 6Q80 0 142 6V36Q80 30 18 36Z", linear(*RUBY), stroke=BRASS[0],
                    stroke_width=1.6, stroke_linejoin="round"),
               line("M24 9Q80 4 136 9", "#ffffff", 1.2, opacity=0.45))


def shine():
    """A glint to sweep across a tile, drawn across its middle from lower left to upper right."""
    glint = linear("#ffffff00", "#ffffff80", "#ffffff00", to=(1, 0))
    return svg(SIZE, SIZE, place(rect(-12, -130, 24, 260, glint), 80, 80, turn=35),
               place(rect(-4, -130, 8, 260, glint), 106, 80, turn=35))


def price_plate():
    """A brass slab behind a price, 120 x 40, its lip below."""
    return svg(120, 40, rect(0, 4, 120, 36, BRASS_LIP, 12), rect(0, 0, 120, 36, linear(*BRASS), 12),
               rect(1, 1, 118, 34, "none", 11, stroke="#fff3c4", stroke_width=1.2, opacity=0.8),
               gloss(60, 8, 50, 5, 0.35))


def ground(face, rim, *inlay):
    """A tile's ground: `face` inside a rim of `rim`, with what is set into it."""
    return svg(SIZE, SIZE, rect(0, 4, SIZE, SIZE - 4, darker(rim[1], 0.5), RADIUS),
               rect(0, 0, SIZE, SIZE - 4, linear(*rim), RADIUS),
               rect(6, 6, SIZE - 12, SIZE - 16, face, RADIUS - 5), *inlay)


def planks():
    grain = "".join(line(f"M10 {y}q30 3 60 0t80 1", darker(WALNUT[1], 0.2), 1.2, opacity=0.5)
                    for y in (26, 58, 94, 126))
    seams = "".join(line(f"M6 {y}H154", darker(WALNUT[1], 0.45), 2) for y in (42, 78, 112))
    studs = "".join(circle(x, y, 3.2, linear(*BRASS), stroke=BRASS_LIP, stroke_width=0.8)
                    for x in (16, 144) for y in (16, 138))
    return ground(linear("#a96a32", WALNUT[1]), ("#8a5326", "#4f2a10"), grain, seams, studs)


def glaze():
    pattern = tile(32, 32, line("M16 0L32 16L16 32L0 16Z", "#ffffff", 1.2),
                   circle(16, 16, 3, "#ffffff"))
    return ground(radial("#4fd8f0", "#1d6fb8", "#143e80", centre=(0.5, 0.35), radius=0.8), SILVER,
                  rect(6, 6, 148, 138, pattern, RADIUS - 5, opacity=0.14),
                  path("M12 12H148Q110 40 12 70Z", "#ffffff", opacity=0.12))


def velvet():
    corner = star(0, 0, 9, linear(*BRASS), stroke=BRASS_LIP, stroke_width=0.8)
    return ground(radial(VIOLET[0], VIOLET[1], "#2e1a6a", centre=(0.5, 0.4), radius=0.75),
                  ("#ffd27a", "#b87418"),
                  rect(6, 6, 148, 138, lattice_paint(40, BRASS[0], 1.2), RADIUS - 5, opacity=0.4),
                  rect(13, 13, 134, 124, "none", 10, stroke=BRASS[0], stroke_width=1.4,
                       stroke_dasharray="5 3", opacity=0.8),
                  "".join(place(corner, x, y) for x in (14, 146) for y in (14, 136)))


def treasure():
    jewel = place(gem(RUBY), 0, 0, 0.26)
    beads = rect(16, 16, 128, 118, "none", 8, stroke=BRASS[0], stroke_width=2.6,
                 stroke_dasharray="0.1 6.5", stroke_linecap="round")
    return ground(radial("#d0305a", "#7a1035", "#3e0820", centre=(0.5, 0.42), radius=0.75),
                  ("#fff0b4", "#d98a14"), rays(80, 70, 96, "#ffd866", 16, 0.32),
                  line(star_outline(80, 70, 46), BRASS[0], 1.6, opacity=0.55),
                  rect(10, 10, 140, 130, "none", 12, stroke=linear(*BRASS), stroke_width=3), beads,
                  "".join(place(jewel, x, y) for x in (16, 144) for y in (15, 135)),
                  sparkle(30, 110, 5, TEXT), sparkle(134, 40, 6, TEXT))


def generate():
    yield "ribbon", ribbon()
    yield "discount_badge", discount_badge()
    yield "best_value", best_value()
    yield "most_popular", most_popular()
    yield "shine", shine()
    yield "price_plate", price_plate()
    grounds = {"common": planks(), "rare": glaze(), "epic": velvet(), "legendary": treasure()}
    for rarity, picture in grounds.items():
        yield f"tile_ground_{rarity}", picture
