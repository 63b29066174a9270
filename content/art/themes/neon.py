"""A night club of neon tubes. A marble that gets home steps into the spotlight."""

from _board import Board, cover, cushion, ground_art
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, at, beside)
from draw import (SEATS, around, blur, circle, define, lighter, line, place, rect, star_outline,
                  tag)
from motion import animation, keys, part, spaced
from tabletop import SUITS, halo, tile

PINK, CYAN, LIME = "#ff3fc0", "#2fe8ff", "#b0ff3f"
PARKED = at(750, -750)


def tube(shape, colour, width=3.0):
    return (line(shape, colour, width * 3, filter=blur(width * 1.3), opacity=0.8)
            + line(shape, colour, width) + line(shape, lighter(colour, 0.8), width * 0.4))


HEART = place(tube(SUITS[2], PINK, 4.5), scale=0.75)
SPADE = place(tube(SUITS[1], CYAN, 4.5), scale=0.75)
NOTES = tube("M-12 20V-22L26-30V12M-12-10L26-18M-12 20a9 8 0 1 1 0-1M26 12a9 8 0 1 1 0-1", LIME)
BOLT = tube("M8-42L-22 6H-2L-8 42L22-8H2Z", "#ffd23f")


def spotlight():
    stops = "".join(
        tag("stop", offset=offset, stop_color="#05010f", stop_opacity=opacity)
        for offset, opacity in ((0.12, 0), (0.24, 0.65), (0.6, 0.5), (1, 0)))
    return circle(0, 0, 64, define("radialGradient", stops))


def generate():
    bricks = tile(80, 56, rect(2, 2, 76, 24, "#fff", 3), rect(-38, 30, 76, 24, "#fff", 3),
                  rect(42, 30, 76, 24, "#fff", 3))
    ground = ground_art(("#24103f", "#0c0620"), halo(-260, -380, 340, PINK, 0.3),
                        halo(260, 400, 340, CYAN, 0.25), halo(460, -120, 280, "#7a4aff", 0.3),
                        cover(bricks, 0.05))
    board = Board("#150a2c", ("#1f1040", "#100826"), "#2a0f4a", "#1a1440", "#5a4aa8", CYAN, cushion,
                  cover(tile(26, 26, line("M0 0H26M0 0V26", PINK, 1.2)), 0.22),
                  tube(cushion(238), PINK),
                  circle(0, 0, 50, "#0a0418") + tube(star_outline(0, 0, 66), PINK, 2.5), glow=True)
    scene = Scene("neon", ground, board)
    for name, spot, drawing, turn in (("heart", TOP_LEFT, HEART, -12),
                                      ("spade", TOP_RIGHT, SPADE, 12), ("notes", BOTTOM_LEFT, NOTES,
                                                                        -8), ("bolt", BOTTOM_RIGHT,
                                                                              BOLT, 10)):
        blink = keys("sign", opacity=spaced(0, 0.9, 1,
                                            *(0.15, 1) * 4), scale=spaced(0, 0.9, 1, 1.15, 1))
        scene.actor(name, spot, [part("sign", scene.picture(f"{name}_sign", 108, 112, drawing))],
                    {"blink": animation(0.9, blink)}, radius=42, rotation=turn)
        scene.script("RunSpineAnimations", name, AnimationNames="blink", AudioClips="scenery/zap",
                     IsInterruptible=1)
    chevrons = [
        scene.picture(f"chevron{i}", 64, 48, tube("M-17 8L0-8L17 8", colour))
        for i, colour in enumerate((LIME, CYAN))
    ]
    for side, (spot, turn) in enumerate(((beside(CORNER_LEFT, -34,
                                                 40), 45), (beside(CORNER_RIGHT, 34, 40), -45))):
        arrows = scene.prop(f"arrows{side}", spot, rotation=turn, scale=0.8)
        first, second = (scene.prop(f"arrow{side}{i}", at(0, 0), picture=picture, parent=arrows,
                                    unit=48) for i, picture in enumerate(chevrons))
        scene.script("ArrowEffect", arrows, arrow1=first, arrow2=second)
    scene.actor(
        "mask", PARKED,
        [part("dark", scene.picture("dark", 128, 128, spotlight()), opacity=0, scaleX=5, scaleY=5)],
        {
            "Mask":
            animation(
                3,
                keys("dark", opacity=[(0, 0), (0.4, 1), (2.6, 1), (3, 0)], scale=[(0, 2),
                                                                                  (0.5, 1)]))
        })
    for seat, colour in enumerate(SEATS):
        burst = tube(star_outline(0, 0, 26), colour, 2) + around(tube("M-1-34L1-44", colour, 2), 8,
                                                                 start=22.5)
        scene.actor(
            f"home{seat}", PARKED, [part("burst", scene.picture(f"burst{seat}", 108, 108, burst))],
            {
                "Mask":
                animation(
                    3,
                    keys("burst", rotation=[(0, 0),
                                            (3, 270)], scale=spaced(0, 3, 0,
                                                                    *(1.2, 0.85) * 4, 0)))
            })
    scene.script("NeonScript", mask="mask", animations=[f"home{seat}" for seat in range(4)])
    yield from scene.files(HEART, SPADE)
