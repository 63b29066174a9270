"""The guilds' own pictures: the emblem of a guild that has chosen none, the frame and the badge of
each band of levels, the welcome to guilds and the burst of a guild's new level."""

import pathlib
import sys

from draw import (BLUE, BRASS, BRASS_LIP, COPPER, GROUND, IVORY, PANEL, RUBY, SILVER, TEAL, VIOLET,
                  WALNUT, around, circle, darker, ellipse, gloss, group, lattice_paint, lighter,
                  line, linear, path, place, polar, radial, rect, shadow, span, sparkle, star,
                  star_outline, svg)

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "emblems"))
from emblems import EMBLEMS, SHIELD, emblem  # noqa: E402

# The frame and badge of each band, lowest first: walnut, copper, silver, brass, and ruby in brass.
BANDS = (
    (WALNUT, WALNUT, 0),
    (COPPER, TEAL, 4),
    (SILVER, BLUE, 8),
    (BRASS, TEAL, 8),
    (BRASS, RUBY, 12),
)
# The frame's canvas is 1.4 times the emblem's, whose picture has a radius of 50 here.
FRAME = 140
MIDDLE = FRAME / 2


def ring(metal, stones, points, band):
    """A rim round the emblem; higher bands turn it into a star with stones at its points."""
    inner, outer = 56, 64
    body = circle(MIDDLE, MIDDLE, (inner + outer) / 2, "none", stroke=linear(*metal),
                  stroke_width=outer - inner)
    body += circle(MIDDLE, MIDDLE, outer, "none", stroke=darker(metal[1], 0.45), stroke_width=1.6)
    body += circle(MIDDLE, MIDDLE, inner, "none", stroke=darker(metal[1], 0.35), stroke_width=1.6)
    if points:
        spikes = star_outline(MIDDLE, MIDDLE, 69, points=points, inner=0.9, turn=180 / points)
        hole = (f"M{MIDDLE - inner} {MIDDLE}a{inner} {inner} 0 1 0 {2 * inner} 0"
                f"a{inner} {inner} 0 1 0 {-2 * inner} 0Z")
        body = (path(spikes + hole, linear(*metal), stroke=darker(metal[1], 0.45),
                     stroke_width=1.5, fill_rule="evenodd")
                + body)
        body += around(place(circle(0, -60, 3.6 if band < 4 else 4.6, radial(lighter(stones[0]),
                                                                         stones[1]),
                                    stroke=darker(stones[1], 0.4), stroke_width=1)),
                       points, MIDDLE, MIDDLE)
    if band >= 4:
        body += around(place(star(0, -64, 7, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1)),
                       4, MIDDLE, MIDDLE, 45)
    body += path(f"M{MIDDLE - 44} {MIDDLE - 38}A58 58 0 0 1 {MIDDLE + 30} {MIDDLE - 52}", "none",
                 stroke="#ffffff", stroke_width=2.4, opacity=0.35, stroke_linecap="round")
    return svg(FRAME, FRAME, group(body, filter=shadow(1.5, 2, 0.45)))


def badge(metal, stones, band):
    """A plaque under the emblem, on which the view writes the level."""
    width, height = 88, 44
    plate = ("M10 6H78Q86 6 84 14L80 34Q79 40 72 40H16Q9 40 8 34L4 14Q2 6 10 6Z")
    body = path(plate, span(6, 40, *stones), stroke=linear(*metal), stroke_width=3.5)
    body += path(plate, lattice_paint(12, "#ffffff", 0.6), opacity=0.08)
    body += rect(14, 10, 60, 5, "#ffffff", 2.5, opacity=0.16)
    if band >= 2:
        body += star(6, 23, 6, linear(*metal), stroke=darker(metal[1], 0.4), stroke_width=1)
        body += star(82, 23, 6, linear(*metal), stroke=darker(metal[1], 0.4), stroke_width=1)
    if band >= 4:
        body += star(44, 4, 6.5, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1)
    return svg(width, height, group(body, filter=shadow(1.5, 1.5, 0.5)))


def welcome():
    """Three guilds' banners over a majlis floor, and the open emblem in front."""
    width, height = 400, 300
    ground = rect(0, 0, width, height, radial("#7a2e6e", GROUND[0], GROUND[1], centre=(0.5, 0.4),
                                              radius=0.75), 24)
    ground += rect(0, 0, width, height, lattice_paint(30, "#ffd977", 0.8), 24, opacity=0.06)
    floor = ellipse(200, 262, 170, 30, span(232, 292, *WALNUT), opacity=0.9)
    floor += ellipse(200, 262, 140, 20, "none", stroke=BRASS[1], stroke_width=2, opacity=0.5)
    arch = path("M40 250V120C40 70 110 36 200 18C290 36 360 70 360 120V250", "none",
                stroke=linear(*BRASS), stroke_width=6)
    flags = group(*(place(emblem(*EMBLEMS[index]), x, 62, 0.62)
                    for index, x in ((0, 56), (6, 262))))
    middle = place(emblem(*EMBLEMS[5]), 130, 92, 1.1)
    twinkles = group(*(sparkle(x, y, r, "#fff3c4") for x, y, r in
                       ((70, 54, 6), (330, 40, 7), (352, 190, 5), (46, 200, 5))), opacity=0.85)
    return svg(width, height, ground, arch, floor, group(flags, opacity=0.9),
               group(middle, filter=shadow(4, 5, 0.5)), twinkles)


def level_up():
    """A brass star bursting over rays, behind a guild's emblem on its new level."""
    size, middle = 360, 180
    light = circle(middle, middle, middle, radial("#ffd977c0", "#f2a72b60", "#1c0a1a00"))
    rays = group(*(path(f"M{middle} {middle}L{polar(middle, middle, 190, a - 5)[0]:.1f} "
                        f"{polar(middle, middle, 190, a - 5)[1]:.1f}L"
                        f"{polar(middle, middle, 190, a + 5)[0]:.1f} "
                        f"{polar(middle, middle, 190, a + 5)[1]:.1f}Z", "#fff3c4")
                   for a in range(0, 360, 30)), opacity=0.22)
    rosette = (star(middle, middle, 124, linear(*BRASS), points=12, inner=0.82,
                    stroke=BRASS_LIP, stroke_width=3)
               + star(middle, middle, 104, radial(VIOLET[0], darker(VIOLET[1], 0.3)), points=12,
                      inner=0.85)
               + circle(middle, middle, 96, lattice_paint(20, "#ffffff", 0.6), opacity=0.08))
    studs = around(place(circle(0, -116, 5, radial(lighter(TEAL[0]), TEAL[1]))), 12, middle,
                   middle)
    twinkles = group(*(sparkle(x, y, r, "#ffffff") for x, y, r in
                       ((60, 80, 9), (300, 70, 11), (320, 280, 8), (50, 290, 7), (180, 24, 7))))
    return svg(size, size, light, rays, group(rosette, filter=shadow(3, 4, 0.5)), studs, twinkles)


def generate():
    # The emblem of a guild without a picture: the tent, in the first emblem's ruby.
    yield "default", emblem("tent", SHIELD, RUBY, BRASS)
    for band, (metal, stones, points) in enumerate(BANDS):
        yield f"frame_{band}", ring(metal, stones, points, band)
        yield f"badge_{band}", badge(metal, stones if band else PANEL, band)
    yield "welcome", welcome()
    yield "level_up", level_up()
