"""A space station's deck, adrift between a ringed planet and a spiral galaxy."""

from _board import Board, disc, ground_art, studs
from _props import barrel, shaded
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT,
                    TOP_RIGHT, Scene)
from draw import (around, blur, circle, clip, ellipse, group, line, linear, mirrored, path, place,
                  rect, sparkle)
from motion import effect
from tabletop import ball, halo, rounded, scatter

ICE = "#7fe8ff"
SATURN = place(
    line("M-50 0A50 13 0 0 1 50 0", "#c9a878", 6) + circle(0, 0, 28, rounded("#f0a85a"))
    + group(line("M-30-12H30M-30 2H30M-30 15H30", "#a8542c", 4, opacity=0.4), clip_path=clip(
        circle(0, 0, 28, "#000"))) + line("M-50 0A50 13 0 0 0 50 0", "#ffe6b8", 6), turn=-20)
ROCKET = (path("M-6 20Q0 46 6 20Z", linear("#fff3a0", "#ff5a1c"))
          + mirrored(path("M8 4L20 24L8 19Z", "#e8453c"))
          + path("M0-32Q17-12 9 20H-9Q-17-12 0-32Z", barrel("#e8edf5"))
          + path("M0-32Q7-24 9-16H-9Q-7-24 0-32Z", "#e8453c")
          + circle(0, -3, 6, shaded("#3aa8f0"), stroke="#8795ab", stroke_width=2))


def twinkle(x, y, dice):
    if dice.random() < 0.08:
        return sparkle(x, y, dice.uniform(4, 9), "#e6ecff")
    return circle(x, y, dice.uniform(0.6, 1.8), "#ffffff", opacity=dice.uniform(0.3, 1))


def spiral():
    arm = "M0 0C16-14 40 0 34 24C31 36 20 44 8 46"
    return (halo(0, 0, 56, "#7a4ae0") + around(
        line(arm, "#c9a0ff", 9, opacity=0.7, filter=blur(3))
        + line(arm, "#ffffff", 2, stroke_dasharray="0.1 6"), 3) + halo(0, 0, 20, "#fff3d0"))


def moon(colour):
    return circle(0, 0, 60, rounded(colour)) + "".join(
        ellipse(x, y, r, r * 0.85, linear("#00000055", "#ffffff30"))
        for x, y, r in ((-20, -26, 12), (22, -12, 9), (-4, 12, 15), (30, 24, 7), (-36, 10, 6),
                        (12, -40, 5)))


def generate():
    nebulae = "".join(
        halo(x, y, r, colour, 0.5)
        for x, y, r, colour in ((-200, -380, 320, "#b03ad0"), (260, 380, 340, "#2a6af0"),
                                (420, -160, 300, "#e0458a"), (-440, 160, 300, "#1fb0c0")))
    ground = ground_art(("#1c1450", "#0c0a2a"), nebulae, scatter(700, 600, twinkle))
    orbits = "".join(
        circle(0, 0, r, "none", stroke=ICE, stroke_width=0.7, opacity=0.25)
        for r in (120, 165, 215))
    board = Board("#39406e", ("#2a2470", "#141240"), "#0e0c30", "#c4cdf5", "#14123a", ICE, disc,
                  orbits + scatter(130, 240, twinkle, 5),
                  studs(24, 239, rect(-9, -1.5, 18, 3, ICE, 1.5)),
                  circle(0, 0, 62, "#080620", stroke=ICE, stroke_width=1.5) + spiral(), glow=True)
    scene = Scene("galaxy", ground, board)
    scene.add("glow", CENTRE, 150, 150,
              circle(0, 0, 62, "none", stroke="#a070ff", stroke_width=9, filter=blur(3.5)),
              under=True, scale=4)
    scene.add("spiral", TOP_RIGHT, 116, 116, spiral())
    scene.script("RotateSprite", "spiral", Speed=0.4)
    scene.emitter(
        "stardust", TOP_RIGHT,
        effect("spark", (ICE, "#ffffff", "#e0b0ff"), (0.3, 0.6), (120, 260), (6, 14), burst=6,
               rate=40, loop=True, spin=300))
    scene.script("GalaxyBoard", GlowLayer="glow", TopRightParticle="stardust")
    scene.add("saturn", TOP_LEFT, 112, 72, SATURN, local=[0, -18], unit=0.5)
    scene.script("FloatingEarth", "saturn")
    scene.add("rocket", CORNER_RIGHT, 44, 84, ROCKET, rotation=40, scale=0.9)
    scene.script("FloatingChains", "rocket", xMax=0, yMax=0, zMax=20)
    scene.add(
        "comet", CORNER_LEFT, 84, 30,
        path("M-40 0L22-8V8Z", linear(ICE + "00", ICE, to=(1, 0))) + halo(24, 0, 15, ICE)
        + ball(24, 0, 7, "#e6fbff"), rotation=45, scale=0.85)
    scene.add("moon", BOTTOM_LEFT, 124, 124, moon("#b8bcd8"))
    scene.add("mars", BOTTOM_RIGHT, 124, 124, moon("#e0683c"), scale=0.8, rotation=20)
    yield from scene.files(SATURN, place(ROCKET, scale=1.4, turn=30))
