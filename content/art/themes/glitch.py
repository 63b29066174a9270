"""A circuit board inside a broken arcade machine, which stutters at every move that matters."""

from _board import Board, cover, ground_art, studs
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT,
                    TOP_RIGHT, Scene)
from draw import circle, group, line, outline, place, polar, rect
from motion import animation, keys, part, shown, spaced
from tabletop import scatter, tile

GREEN, MAGENTA, CYAN, YELLOW = "#3fff9a", "#ff2f9a", "#2fe0ff", "#ffe83f"
SPRITES = {
    "robot": ("....#....", ".#######.", "##.###.##", "##.###.##", "#########", ".#.....#.",
              ".#######.", "..#...#.."),
    "heart": (".##...##.", "####.####", "#########", "#########", ".#######.", "..#####..",
              "...###...", "....#...."),
    "skull": (".#######.", "#########", "#..###..#", "#..###..#", "####.####", ".#######.",
              "..#.#.#..", "..#.#.#.."),
    "pad": (".........", ".#######.", "##.######", "#...##.##", "##.####.#", "#########",
            "###...###", "##.....##"),
    "cup": ("#########", "#.#####.#", "#.#####.#", ".#######.", "...###...", "....#....",
            "...###...", "..#####.."),
}


def pixels(name, colour, size=8):
    """A sprite, with its colours pulled apart as on a failing screen."""
    dots = "".join(
        rect((x - 4.5) * size, (y - 4) * size, size + 0.3, size + 0.3, None)
        for y, row in enumerate(SPRITES[name]) for x, dot in enumerate(row) if dot == "#")
    return (place(group(dots, fill=MAGENTA, opacity=0.7), -size / 3)
            + place(group(dots, fill=CYAN, opacity=0.7), size / 3) + group(dots, fill=colour))


def trace(x, y, dice):
    run = dice.choice((20, 40, 60))
    return place(
        line(f"M0 0h{run}l14 14h20", GREEN, 1.5)
        + circle(-3, 0, 3, "none", stroke=GREEN, stroke_width=1.5)
        + circle(run + 36, 14, 2.5, GREEN), x // 10 * 10, y // 10 * 10, turn=90 * dice.randrange(4))


def tears(seed, count, reach):
    return scatter(
        count, reach, lambda x, y, dice: rect(x, y,
                                              dice.uniform(0.04, 0.3) * reach, dice.uniform(
                                                  0.6, 2.4), dice.choice(
                                                      (GREEN, MAGENTA, CYAN)), opacity=0.55), seed)


def stepped(half):
    """An octagon whose slanted sides are stairs."""
    stairs = [(half - 20 * (i // 2), half - 120 + 20 * ((i + 1) // 2)) for i in range(13)]
    return outline([
        *stairs, *((-x, y) for x, y in reversed(stairs)), *((-x, -y) for x, y in stairs),
        *((x, -y) for x, y in reversed(stairs))
    ])


def reactions(scene):
    torn = scene.picture("torn", 140, 140, tears(9, 40, 60))

    def stutter(name, sprite, colour, sound, *more):
        # The sprite stands above the discard pile, which would hide it.
        parts = [
            part("torn", torn, opacity=0, scaleX=3.6, scaleY=3.6),
            part("sprite", scene.picture(f"{name}_sprite", 96, 80, pixels(sprite, colour, 9)), 0,
                 -98, opacity=0)
        ]
        jitter = spaced(0, 0.9, 0, 14, -9, 0, 0, -16, 7, 0, 11, 0)
        scene.actor(
            name, CENTRE, parts, {
                "play":
                animation(
                    0.9,
                    keys("torn", x=[(t, -2 * x) for t, x in jitter], opacity=spaced(
                        0, 0.9, 0, 1, 0.3, 0.9, 0.2, 0)),
                    keys("sprite", x=jitter, opacity=shown(0, 0.9)), *more, events=[(0, sound)])
            })
        return [name, "play", sound]

    scene.script(
        "GlitchBoard", Kill=stutter("kill", "skull", "#ffffff", "scenery/zap",
                                    keys("sprite", scale=[(0, 2.2), (0.2, 1.3)])),
        NewStone=stutter("new", "heart", "#ff5f7a", "scenery/pop",
                         keys("sprite", scale=[(0, 0.2), (0.3, 1)])),
        Celebration=stutter("home", "cup", YELLOW, "scenery/chime",
                            keys("sprite", y=[(0, 20), (0.9, -40)])))


def generate():
    scanlines = tile(8, 8, rect(0, 0, 8, 3, "#000"))
    ground = ground_art(("#10303a", "#0a1626", "#060a16"),
                        group(scatter(190, 600, trace), opacity=0.16), cover(scanlines, 0.25))
    chip = (studs(4, 52, "".join(rect(x - 2.5, -10, 5, 12, "#c4cdd8") for x in range(-36, 37, 12)))
            + rect(-50, -50, 100, 100, "#0a0e16", 5, stroke=GREEN, stroke_width=1.5)
            + circle(-39, -39, 3, GREEN))
    board = Board("#0c1a22", ("#0f4a44", "#0a2c34"), "#081820", "#b8f5dc", "#06141a", GREEN,
                  stepped, group(scatter(70, 240, trace, 2), opacity=0.4),
                  place(line(stepped(243), MAGENTA, 1.5, opacity=0.8), -3, -1), chip, glow=True)
    scene = Scene("glitch", ground, board)
    overlays = [scene.picture(f"overlay{i}", 300, 300, tears(i, 70, 150)) for i in range(3)]
    scene.script("RandomizeOverlay", scene.prop("overlay", CENTRE, under=True, scale=4, alpha=0.4),
                 OverlaySprites=overlays)
    for name, spot, colour, size in (("robot", TOP_LEFT, GREEN, 8), ("pad", TOP_RIGHT, "#ffffff",
                                                                     8), ("heart", CORNER_RIGHT,
                                                                          "#ff5f7a", 5),
                                     ("cup", BOTTOM_RIGHT, YELLOW, 9), ("skull", BOTTOM_LEFT,
                                                                        "#ffffff", 9)):
        hop = keys("sprite", x=spaced(0, 0.5, 0, 9, -7, 4, -9, 0),
                   scaleY=spaced(0, 0.5, 1, 0.2, 1.3, 0.7, 1))
        scene.actor(name, spot, [
            part("sprite",
                 scene.picture(f"{name}_pixels", 11 * size, 9 * size, pixels(name, colour, size)))
        ], {"hop": animation(0.5, hop)}, radius=5 * size)
        scene.script("RunSpineAnimations", name, AnimationNames="hop", AudioClips="scenery/zap",
                     IsInterruptible=1)
    scene.add(
        "loading", CORNER_LEFT, 48, 48, "".join(
            rect(x - 3.5, y - 3.5, 7, 7, CYAN, opacity=(i + 1) / 8) for i, (x, y) in enumerate(
                polar(0, 0, 17, 45 * i) for i in range(8))))
    scene.script("RotateSprite", "loading", Speed=-5)
    reactions(scene)
    yield from scene.files(pixels("robot", GREEN), pixels("heart", "#ff5f7a"))
