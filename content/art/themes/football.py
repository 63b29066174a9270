"""A match under floodlights, with a ball to kick and a cup to win."""

from _board import Board, cover, cushion, ground_art
from _props import barrel, shaded
from _scene import CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT, Scene, at, beside, spot
from draw import (BRASS, BRASS_LIP, SEATS, around, circle, clip, group, line, mirrored, path, place,
                  rect, sparkle, star)
from motion import animation, keys, part, spaced
from tabletop import floor_shadow, rounded, scatter, tile

CHALK = "#f4fff0"
TROPHY = (floor_shadow(0, 46, 30, 7) + mirrored(line("M22-32C48-36 42-2 14 0", BRASS[1], 5)) + path(
    "M-26-42H26Q26 2 6 10V22L16 30H-16L-6 22V10Q-26 2-26-42Z", barrel("#ffc93d"), stroke=BRASS_LIP)
          + rect(-22, 30, 44, 16, shaded("#4a2816"), 3) + rect(-11, 35, 22, 6, BRASS[0], 1)
          + star(0, -18, 12, "#fff6d0", 5, 0.48))
GOAL = (rect(-48, -28, 96, 56, tile(7, 7, line("M0 0H7M0 0V7", CHALK, 1), turn=45), opacity=0.7)
        + line("M-48 30V-28H48V30", "#0a2a14", 8, opacity=0.3)
        + line("M-48 28V-30H48V28", CHALK, 5))
FLAG = (line("M0 0V-48", CHALK, 3) + path("M1-48Q16-46 30-37Q16-34 1-27Z", shaded("#ff5147"))
        + circle(0, 0, 3.5, CHALK))


def football(radius):
    patch = star(0, 0, 8, "#22263a", 5, 0.81)
    seams = around(
        line("M0-8V-15M-13-17L0-15L13-17", "#22263a", 1) + place(patch, 0, 21.5, turn=0), 5)
    return place(
        circle(0, 0, 22, rounded("#f4f6fa"))
        + group(patch, seams, clip_path=clip(circle(0, 0, 22, "#000"))), scale=radius / 22)


def stand():
    """Hoardings and fans, to the right of the origin."""
    boards = "".join(
        rect(0, y, 9, 78, SEATS[i % 4]) + star(4.5, y + 39, 3.5, CHALK, 5, 0.5)
        for i, y in enumerate(range(-600, 600, 80)))
    fans = "".join(
        circle(x, y + x % 7, 6, SEATS[(x + y // 15) % 4]) + circle(x - 1, y + x % 7, 3.4, "#e0a878")
        for x in (19, 34, 49) for y in range(-600, 600, 15))
    return rect(9, -600, 51, 1200, "#1a2238") + boards + fans


def generate():
    blades = scatter(700, 600,
                     lambda x, y, dice: line(f"M{x:.0f} {y:.0f}l2-6", "#b8f090", 1.2, opacity=0.25))
    marks = around(
        line("M-600 0H0M-170 600V400H170V600M-80 600V510H80V600M-70 400Q0 335 70 400", CHALK, 4,
             opacity=0.55), 2)
    ground = ground_art(("#3fae4f", "#25853c", "#14552c"),
                        cover(tile(20, 140, rect(0, 0, 20, 70, "#000")), 0.1), blades, marks)
    net = tile(30, 52, line("M15 0L30 9V26L15 35L0 26V9ZM15 35V52", "#ffffff", 1))
    board = Board(
        "#e8edf5", ("#2a4a9c", "#162a66"), "#2f9a48", "#ffffff", "#1b2440", "#ffd34d", cushion,
        cover(net, 0.14), emblem=circle(0, 0, 68, "none", stroke=CHALK, stroke_width=2.5)
        + group(football(54), opacity=0.9))
    scene = Scene("football", ground, board)
    crowd = scene.add("Right", spot((-30, 0), (-72, 0), (-100, 0)), 120, 1200, stand(), under=True,
                      unit=50)
    scene.prop("Left", spot((30, 0), (72, 0), (100, 0)), under=True, picture=crowd, scaleX=-1,
               unit=50)
    scene.script("FootBallBorderScript", Left="Left", Right="Right")
    scene.add("goal", TOP_RIGHT, 108, 72, GOAL, scale=0.9)
    scene.add("trophy", TOP_LEFT, 96, 108, TROPHY, scale=0.85)
    scene.add("glint", at(-18, -34), 20, 20, sparkle(0, 0, 9), parent="trophy", unit=1)
    scene.add("flash", at(24, -42), 40, 40, sparkle(0, 0, 19), parent="trophy")
    scene.script("Reflection", "glint", x=38, y=4, animTime=0.8, sparkle="flash")
    scene.add("flag", beside(CORNER_LEFT, -6, 28), 64, 104, FLAG)
    scene.script("GrassAnimation", "flag", min=(0, -35, -5), max=(0, 35, 5), time=1.2)
    bounce = animation(
        1.3,
        keys("ball", y=[(0, 0), (0.3, -70), (0.6, 0), (0.8, -26), (1, 0), (1.15, -8), (1.3, 0)],
             rotation=[(0, 0), (1.3, 360)]))
    spin = animation(
        1.2, keys("ball", rotation=[(0, 0), (1.2, -1080)], scale=spaced(0, 1.2, 1, 1.35, 1)))
    scene.actor("kick", CORNER_RIGHT, [
        part("shadow", scene.picture("shadow", 56, 24, floor_shadow(0, 0, 20, 6)), 0, 20),
        part("ball", scene.picture("ball", 48, 48, football(22)))
    ], {
        "bounce": bounce,
        "spin": spin
    }, radius=32)
    scene.script("RunSpineAnimations", "kick", AnimationNames=["bounce", "spin"],
                 AudioClips=["scenery/whistle", "scenery/kick"])
    yield from scene.files(TROPHY, football(38))
