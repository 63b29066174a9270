"""Basalt on a lake of lava, with a dragon's eggs and a vent that erupts when pressed."""

from _board import Board, edged, ground_art
from _props import chain, egg
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, at, beside)
from draw import (blur, circle, darker, ellipse, group, line, linear, outline, path, place, polar,
                  radial, star)
from motion import effect
from tabletop import floor_shadow, halo, rounded, scatter

LAVA = ("#ffe060", "#ff7a1c", "#d0280c")
STONE = linear("#8a7478", "#43343c")
VOLCANO = (halo(0, -26, 34, LAVA[1], 0.7)
           + path("M-52 42L-30 12L-17-26H17L28 6L52 42Q0 52-52 42Z", STONE)
           + path("M6-26H17L28 6L52 42Q34 46 18 46Z", "#000", opacity=0.25)
           + ellipse(0, -26, 17, 6, radial(*LAVA), stroke="#54444a", stroke_width=2))
FLOW = path(
    "M-30-22Q0-14 30-22Q36-4 44 8Q30 14 24 2Q26 30 12 36Q0 30 2 8"
    "Q-8 26-22 22Q-20 6-24 0Q-34 8-40 4Z", linear(*LAVA))
NEST = (halo(0, 14, 56, LAVA[1], 0.7) + floor_shadow(0, 24, 44, 12) + "".join(
    place(path("M-13 6L-9-7L4-10L13-2L10 8Z", STONE), x, 28 - x * x / 150, turn=x * 3)
    for x in range(-40, 41, 16)))
POOL = (path(edged(0, -7, -2, -10, -4, repeat=4)(62), linear("#5a5456", "#353032"))
        + path(edged(0, -5, -1, -7, repeat=4)(48), radial("#d8b878", "#b87848", "#70402c"))
        + "".join(
            place(path("M-13 6L-9-7L4-10L13-2L10 8Z", "#332c2e"), x, y, size, x * 9)
            for x, y, size in ((-20, -18, 1.2), (22, -8, 1), (-2, 26, 1.3), (8, -32, 0.6),
                               (-31, 12, 0.7), (28, 20, 0.5))))


def dragon_egg(colour):
    scales = "".join(
        line(f"M{x - 5} {y}q5 7 10 0", darker(colour, 0.4), 1.2)
        for y, row in ((-14, (-5, 5)), (-6, (-10, 0, 10)), (2, (-14, -5, 5, 14)),
                       (10, (-10, 0, 10)), (17, (-5, 5))) for x in row)
    return egg(rounded(colour), scales)


def crust():
    """Plates of cooled rock, with the lava showing between them."""

    def plate(x, y, dice):
        corners = [
            polar(x, y, dice.uniform(50, 58), 60 * i + dice.uniform(-9, 9)) for i in range(6)
        ]
        return path(outline(corners), dice.choice(("#2a1a1e", "#332024", "#22151a")),
                    stroke="#5a1a10", stroke_width=3, stroke_linejoin="round")

    return "".join(
        scatter(1, 5, lambda dx, dy, dice: plate(column * 96 + row % 2 * 48 + dx, row * 83 + dy,
                                                 dice), row * 40 + column + 1000)
        for row in range(-8, 9) for column in range(-7, 8))


def generate():
    ground = ground_art(("#ffb02c", "#f0500c", "#8a1408"), crust(), halo(0, 0, 380, LAVA[1], 0.5))
    cracks = scatter(
        44, 240, lambda x, y, dice: place(line("M0 0l14 6 8-9 16 5M14 6l2 14", LAVA[1], 1.6), x, y,
                                          turn=dice.random() * 360))
    board = Board("#2a1e24", ("#4e4046", "#2c2228"), "#1a1014", "#c9b4a4", "#2a0e0a", LAVA[1],
                  edged(2, -4, 1, -7, 3, -2, -6, repeat=5),
                  group(cracks, filter=blur(2)) + group(cracks, opacity=0.7),
                  emblem=star(0, 0, 70, radial(*LAVA), 12, 0.72) + circle(0, 0, 46, "#1a1014"),
                  glow=True)
    scene = Scene("fire", ground, board)
    scene.prop("clutch", TOP_LEFT, scale=0.9)
    for name, spot, colour, turn, x in (("egg1", at(-25, 6), "#2fb08a", -14, 0), ("egg2", at(25, 6),
                                                                                  "#8a5ae0", 14, 0),
                                        ("egg3", at(0, 2), "#e8453c", 0, 6.65)):
        scene.add(name, spot, 44, 56, dragon_egg(colour), parent="clutch", rotation=turn, radius=28,
                  local=[x, 0], unit=22)
    scene.add("nest", at(0, 0), 116, 140, NEST, parent="clutch")
    scene.script("FireBoard", egg1="egg1", egg2="egg2", egg3="egg3")
    scene.add("vent", TOP_RIGHT, 112, 124, VOLCANO, radius=46, scale=0.92)
    scene.add("lava", at(0, 0), 92, 80, FLOW, parent="vent", scaleX=0.33)
    scene.emitter(
        "splash", at(0, -28),
        effect("glow", LAVA, (0.7, 1.1), (80, 150), (9, 18), rate=50, loop=True, spread=50,
               gravity=240), False, parent="vent")
    scene.emitter(
        "smoke", at(0, -30),
        effect("smoke", ("#8a7a80", "#5a4a50"), (1.2, 2), (20, 40), (16, 26), rate=12, loop=True,
               spread=36, growth=2.4, spin=40), False, parent="vent")
    scene.script("LavaEmission", "vent", lava="lava", lavaSplash="splash", smoke="smoke",
                 LavaClip="scenery/rumble")
    pool = scene.picture("pool", 128, 128, POOL)
    for i, (spot, size) in enumerate(((BOTTOM_LEFT, 1), (BOTTOM_RIGHT, 0.9), (CORNER_RIGHT, 0.5))):
        scene.script(
            "LavaGlow",
            scene.prop(f"pool{i}", spot, picture=pool, scale=size, rotation=i * 50, recolored=True))
    scene.add("chain", beside(CORNER_LEFT, 10, -36), 16, 160, chain(6, "#8a8494"), under=True,
              rotation=20)
    scene.script("FloatingChains", "chain", xMax=10, yMax=20, zMax=14)
    yield from scene.files(place(dragon_egg("#e8453c"), scale=1.7),
                           VOLCANO + group(FLOW, transform="scale(0.5 1)"))
