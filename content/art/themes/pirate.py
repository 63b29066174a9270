"""A ship's deck on the open sea, with a cannon, a treasure chest and something in the water."""

from _board import Board, cover, disc, ground_art, studs
from _props import barrel, shaded, skull
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, at, beside)
from draw import (BRASS, BRASS_LIP, around, blur, circle, ellipse, line, linear, mirrored, path,
                  place, rect, sparkle)
from motion import animation, effect, keys, part, spaced
from tabletop import ball, halo, scatter, tile

FOAM = "#e6fbff"
SHORE = "M-44-6Q-46-40-8-42Q34-48 44-12Q52 28 14 42Q-40 50-44-6Z"
ISLET = (place(line(SHORE, FOAM, 5, opacity=0.55), scale=1.08) + path(SHORE, shaded("#f5dc9c"))
         + "".join(ball(x, y, 5.5, "#4a5068") for x, y in ((32, 4), (32, 15), (-33, -14))))
CANNON = (mirrored(rect(15, 0, 8, 28, shaded("#4a2816"), 3)) + rect(-16, 2, 32, 28, "#7a2a22", 3)
          + path("M-9-40H9L13 16A13 13 0 0 1-13 16Z", barrel("#4a5068"))
          + ball(0, 31, 4.5, "#4a5068") + rect(-12, -44, 24, 8, barrel("#e0a83c"), 3)
          + rect(-13, -4, 26, 5, barrel("#e0a83c"), 2))
TENTACLE = (path("M-20 50C-30 10 8 0 6-24C4-42-18-38-14-26C-30-34-16-58 6-52C44-38 10 14 20 50Z",
                 linear("#d66ad8", "#6a2a9c"), stroke="#45186a", stroke_width=1.5) + "".join(
                     circle(x, y, r, "#ffd0f0") + circle(x, y, r * 0.45, "#b04aa8")
                     for x, y, r in ((-12, 38, 5.5), (-9, 22, 5), (0, 8, 4.5), (8, -6, 4),
                                     (12, -20, 3.4), (9, -34, 2.8)))
            + line("M-32 48q8 7 16 2t16 2 16-2 16-2", FOAM, 5))
BOX = (rect(-27, -4, 54, 28, shaded("#8a4a20"), 3, stroke="#3d1d08")
       + mirrored(rect(15, -4, 6, 28, BRASS[1])) + rect(-5, -4, 10, 12, BRASS[0], 2)
       + circle(0, 2, 2, "#3d1d08"))
LID = (path("M0 0V-8Q0-20 12-20H42Q54-20 54-8V0Z", shaded("#a55c28"), stroke="#3d1d08")
       + rect(6, -19, 6, 19, BRASS[1]) + rect(42, -19, 6, 19, BRASS[1]))
GOLD = (halo(0, -4, 34, "#ffd34d") + "".join(
    circle(x, y, 6, linear(*BRASS), stroke=BRASS_LIP)
    for x, y in ((-8, -7), (6, -9), (-18, -2), (17, -3), (0, -2))) + sparkle(12, -18, 7))
COLOURS = (line("M-36 50V-44", "#5a3418", 5)
           + path("M-34-42Q-14-50 6-42T44-42V14Q26 22 6 14T-34 14Z", shaded("#241a2c"))
           + line("M-12 6L22-18M22 6L-12-18", "#fffaf0", 3.5) + place(skull(), 5, -15, 0.6))


def generate():
    crests = scatter(
        150, 600, lambda x, y, dice: place(
            line("M-24 0q8 0 12-8q4 8 12 8q8 0 12-8q4 8 12 8", FOAM, 2, opacity=dice.uniform(
                0.1, 0.35)), x, y, dice.uniform(0.6, 1.3)))
    ground = ground_art(("#22b0c8", "#11699c", "#0b3565"), crests)
    planks = tile(
        180, 56, line("M0 0H180M0 28H180M40 0V28M130 28V56", "#3d1d08", 1.6),
        rect(40, 0, 140, 28, "#fff", opacity=0.12),
        *(circle(x, y, 1.3, "#3d1d08") for x, y in ((34, 8), (34, 20), (136, 36), (136, 48))))
    point = path("M0-66L11-11L0 0Z", BRASS[1]) + path("M0-66L-11-11L0 0Z", BRASS[0])
    rose = (circle(0, 0, 56, "#14283f", stroke=BRASS[1], stroke_width=3)
            + around(place(point, scale=0.68), 4, start=45) + around(point, 4))
    board = Board(
        "#4a2810", ("#b98550", "#8a5a2e"), "#1c3f5c", "#ecd9a8", "#3a2010", "#c9a05a", disc,
        cover(planks, 0.55),
        studs(
            130, 239,
            place(ellipse(0, 0, 7.5, 3.4, "#e2c58a", stroke="#8a6230", stroke_width=0.8), turn=35)),
        rose)
    scene = Scene("pirate", ground, board)
    wake = circle(0, 0, 64, "none", stroke=FOAM, stroke_width=3.5, opacity=0.5, filter=blur(1.2))
    scene.add("wake", at(0, 4), 144, 144, wake, under=True, scale=4)
    islet = scene.add("islet", TOP_RIGHT, 112, 112, ISLET, rotation=35, scale=0.9)
    scene.add("cannon", at(0, 0), 52, 92, CANNON, parent="islet", radius=42, unit=14)
    scene.emitter(
        "smoke", at(0, -46),
        effect("smoke", ("#ffffff", "#c9ccd6", "#ffd08a"), (0.7, 1.3), (30, 110), (18, 30), rate=45,
               loop=True, spread=50, drag=2, growth=2.2, spin=60), False, parent="cannon")
    scene.script("ShootCannon", "cannon", smoke="smoke")
    arm = scene.add("tentacle", TOP_LEFT, 84, 120, TENTACLE, radius=44, scale=0.85, unit=20)
    scene.prop("tentacle2", BOTTOM_RIGHT, picture=arm, radius=44, scaleX=-1, scale=1.2, unit=20)
    for name in ("tentacle", "tentacle2"):
        scene.script("Tentacle", name, startVal=0, endVal=-0.9)
    scene.prop("islet2", CORNER_RIGHT, picture=islet, scale=0.7, rotation=80, under=True)

    def swing(*angles):
        return animation(0.6, keys("lid", rotation=spaced(0, 0.6, *angles)),
                         keys("gold", opacity=spaced(0, 0.6, *(min(1, -a / 40) for a in angles))))

    scene.actor("chest", CORNER_RIGHT, [
        part("gold", scene.picture("gold", 72, 80, GOLD), opacity=0),
        part("box", scene.picture("box", 60, 52, BOX)),
        part("lid", scene.picture("lid", 112, 44, LID), -27, -4)
    ], {
        "open": swing(0, -75, -58),
        "close": swing(-58, -66, 0)
    }, radius=32, scale=0.85)
    scene.script("RunSpineAnimations", "chest", AnimationNames=["open", "close"],
                 AudioClips=["scenery/knock", "scenery/chime"])
    scene.add("colours", beside(BOTTOM_LEFT, 14, 0), 96, 108, COLOURS, rotation=-8)
    scene.script("GrassAnimation", "colours", min=(0, -20, -4), max=(0, 20, 4), time=1.5)
    scene.add(
        "keg", CORNER_LEFT, 64, 64,
        ellipse(0, 8, 29, 18, "none", stroke=FOAM, stroke_width=2, opacity=0.5)
        + path("M-14-20H14Q22 0 14 20H-14Q-22 0-14-20Z", barrel("#a55c28"))
        + line("M-17-10H17M-17 10H17", "#3a3f52", 3), rotation=-24)
    scene.script("FloatingChains", "keg", xMax=0, yMax=0, zMax=-22)
    yield from scene.files(TENTACLE, place(CANNON, turn=40))
