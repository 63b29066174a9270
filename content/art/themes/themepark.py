"""A fairground at dusk: a big wheel, a circus tent, a little train and a roller coaster."""

import math

from _board import Board, disc, ground_art, studs
from _props import barrel, shaded
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT,
                    TOP_RIGHT, Scene, beside, spot)
from draw import (BRASS, SEATS, around, circle, ellipse, line, mirrored, path, place, rect, star)
from motion import animation, keys, part, shown, spaced
from tabletop import ball, floor_shadow, halo, scatter

RED, CREAM = "#e03a48", "#fff3dc"
WHEEL = (
    around(line("M0 0V-40", CREAM, 1.5), 8) + circle(0, 0, 40, "none", stroke=CREAM, stroke_width=3)
    + circle(0, 0, 24, "none", stroke=BRASS[0], stroke_width=1.5)
    + "".join(around(ball(0, -41, 8, colour), 2, start=45 * i)
              for i, colour in enumerate(SEATS)) + star(0, 0, 9, BRASS[0]))
TENT = (floor_shadow(0, 40, 46, 7) + rect(-38, 2, 76, 38, CREAM)
        + "".join(rect(x, 2, 10, 38, RED)
                  for x in (-38, -19, 9, 28)) + path("M0 8Q4 30 13 40H-13Q-4 30 0 8Z", "#3a1030")
        + path("M0-38Q16-8 46 4H-46Q-16-8 0-38Z", shaded(RED))
        + mirrored(path("M0-38Q4-12 9 4H27Q10-12 0-38Z", CREAM))
        + "".join(circle(x, 4, 4.6, BRASS[0]) for x in range(-41, 42, 9))
        + line("M0-38V-52", CREAM, 1.5) + path("M0-53L16-48L0-43Z", SEATS[0]))
BALLOONS = "".join(
    line(f"M{x} {y}L0 34", CREAM, 0.8) + ball(x, y, 12, colour)
    for (x, y), colour in zip(((-13, -8), (13, -10), (0, -22), (1, 0)), SEATS))
POPCORN = ("".join(
    ball(x, y, 8, "#fff0b8") for x, y in ((-14, -14), (14, -14), (-6, -22), (7, -23),
                                          (0, -13))) + path("M-20-10H20L15 28H-15Z", CREAM)
           + mirrored(path("M4-10H12L9 28H3Z", RED)) + star(0, 8, 8, BRASS[1]))
ENGINE = (rect(-20, -9, 40, 18, shaded("#2f9a58"), 7) + rect(-22, -11, 17, 22, shaded(RED), 3)
          + circle(11, 0, 5, "#2b1622", stroke=BRASS[0], stroke_width=2))


def car(colour):
    return (rect(-16, -10, 32, 20, shaded(colour), 5, stroke=CREAM, stroke_width=1.2)
            + mirrored(ball(7, 0, 5, "#5c321c")))


def hill(x):
    """The height of the roller coaster's rail."""
    return 26 * math.cos(x / 52)


def train(scene):
    pictures = [
        scene.picture("engine", 48, 26, ENGINE),
        *(scene.picture(f"car{i}", 36, 24, car(colour)) for i, colour in enumerate(SEATS))
    ]
    cars = [
        each for i, picture in enumerate(pictures)
        for each in (part(f"arm{i}", parent="loop", rotation=-i * 8.4),
                     part(f"car{i}", picture, 0, -257, f"arm{i}"))
    ]
    ride = animation(
        14, keys("loop", linear=True, rotation=[(0, 0), (14, 360)], opacity=shown(0, 14, 0.6)),
        events=[(0.3, "scenery/whistle")])
    scene.actor("train", CENTRE, [part("loop", rotation=-90, opacity=0), *cars], {"ride": ride})
    return pictures[1:]


def coaster(scene, pictures):
    rail = "M" + "L".join(f"{x} {hill(x):.1f}" for x in range(-326, 327, 4))
    posts = "".join(
        line(f"M{x} {hill(x):.1f}V56", "#b8a0d8", 2, opacity=0.5) for x in range(-320, 321, 20))
    where = spot((0, 352, 0.8), (0, 330, 1.3), (540, 60, 0.9))
    scene.add("rail", where, 660, 120,
              posts + line(rail, CREAM, 7, stroke_dasharray="1 7") + line(rail, RED, 3.5),
              under=True)
    xs = range(-320, 321, 16)
    rides = [
        channel for i in range(4) for channel in keys(
            f"car{i}", linear=True, x=spaced(i * 0.13, 3 + i * 0.13, *xs), opacity=shown(
                i * 0.13, 3 + i * 0.13, 0.2), y=spaced(i * 0.13, 3 + i * 0.13, *(hill(x)
                                                                                 for x in xs)),
            rotation=spaced(i * 0.13, 3
                            + i * 0.13, *(math.degrees(math.atan(hill(x + 1) - hill(x)))
                                          for x in xs)))
    ]
    scene.actor("coaster", where, [
        part(f"car{i}", picture, opacity=0, scaleX=0.8, scaleY=0.8)
        for i, picture in enumerate(pictures)
    ], {"ride": animation(3.5, rides, events=[(0, "scenery/whoosh")])}, under=True)


def generate():
    lights = scatter(
        150, 600, lambda x, y, dice: halo(x, y, dice.uniform(5, 18), dice.choice(
            (*SEATS, BRASS[0])), 0.4))
    rails = (
        circle(0, 0, 257, "none", stroke="#a8733f", stroke_width=20, stroke_dasharray="4 8")
        + "".join(circle(0, 0, r, "none", stroke="#d9dcea", stroke_width=2) for r in (251, 263)))
    ground = ground_art(("#7a3a9c", "#43247a", "#1f1650"),
                        around(path("M0 0L-80-900H80Z", "#fff", opacity=0.045), 18), lights)
    board = Board(
        "#e8a52c", (CREAM, "#f5dcb0"), "#243a8c", "#fffaf0", "#3a1a50", BRASS[1], disc,
        around(path("M0 0L-34-260H34Z", RED), 12), studs(48, 239, circle(0, 0, 2.6, "#fffbe0")),
        circle(0, 0, 62, RED, stroke=BRASS[0], stroke_width=3) + star(0, 0, 54, BRASS[0], 5, 0.5))
    scene = Scene("themepark", ground, board)
    scene.add("rails", CENTRE, 272, 272, place(rails, scale=0.5), under=True, scale=2)
    bulb = scene.picture("bulb", 32, 32, halo(0, 0, 16, "#ffe060") + circle(0, 0, 3.5, "#ffffff"))
    bulbs = [
        part(f"bulb{i}", bulb, 239 * math.sin(i * math.pi / 12), 239 * math.cos(i * math.pi / 12),
             opacity=0) for i in range(24)
    ]
    chase = [
        channel for i in range(24)
        for channel in keys(f"bulb{i}", opacity=spaced(i % 3 * 0.12, 1.3 + i % 3 * 0.12, 0,
                                                       *(1, 0) * 4))
    ]
    scene.actor("lights", CENTRE, bulbs,
                {"chase": animation(1.6, chase, events=[(0, "scenery/chime")])})
    coaster(scene, train(scene))
    scene.script("ThemeParkBoard", BoardAnimation=["lights", "chase", "scenery/chime"],
                 TrainDelay=45, Train=["train", "ride", "scenery/whistle"],
                 RollerCoster=["coaster", "ride", "scenery/whoosh"], RollerCosterDelay=35)
    scene.add("legs", beside(TOP_LEFT, 0, -4), 64, 116,
              line("M-24 52L0 0L24 52ZM-28 52H28", "#b8a0d8", 4))
    scene.add("wheel", beside(TOP_LEFT, 0, -4), 102, 102, WHEEL, scale=0.92)
    scene.script("RotateSprite", "wheel", Speed=0.5)
    scene.add("tent", TOP_RIGHT, 108, 110, TENT, scale=0.92)
    balloons = scene.add("balloons", beside(CORNER_RIGHT, 8, 6), 56, 74, BALLOONS, scale=0.85)
    scene.prop("balloons2", BOTTOM_LEFT, picture=balloons, scale=1.5)
    for name in ("balloons", "balloons2"):
        scene.script("FloatingChains", name, xMax=0, yMax=0, zMax=14)
    scene.add("popcorn", beside(CORNER_LEFT, -6, 8), 50, 66, POPCORN, rotation=-12, scale=0.8)
    scene.add(
        "drum", BOTTOM_RIGHT, 84, 70,
        rect(-38, -16, 76, 42, barrel(SEATS[0]), 6) + ellipse(0, -16, 38, 12, CREAM)
        + line("M-36 0l12 22 12-18 12 20 12-20 12 18 12-22", BRASS[0], 2.5))
    yield from scene.files(WHEEL, TENT)
