"""An iced biscuit on a tablecloth of sweets, with a surprise egg and a jelly bear."""

from _board import Board, cover, edged, ground_art, studs
from _props import egg, shaded
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, beside)
from draw import (around, circle, clip, ellipse, gloss, group, line, mirrored, path, place, rect)
from motion import animation, held, keys, part, spaced
from tabletop import ball, floor_shadow, rounded, scatter, tile

SUGARS = ("#ff5f8f", "#ffd84d", "#4dd0ff", "#7be08a", "#ffffff", "#b48cff")
JELLY = rounded("#ff5f9e")
BEAR = (mirrored(circle(16, -38, 9, JELLY) + ellipse(14, 34, 11, 10, JELLY))
        + ellipse(0, 14, 22, 25, JELLY) + ellipse(0, 16, 12, 15, "#ffb3d1", opacity=0.7)
        + ellipse(0, -21, 22, 19, JELLY) + ellipse(0, -15, 9, 7, "#ffc4dc")
        + mirrored(circle(8, -25, 2.6, "#5c0f33")) + ellipse(0, -18, 3, 2.2, "#5c0f33")
        + line("M-4-13q4 3 8 0", "#5c0f33", 1.3) + gloss(-8, -33, 8, 4))
CHICK = (ball(0, 0, 14, "#ffd84d") + mirrored(circle(5, -3, 1.8, "#2b1622"))
         + path("M-4 1H4L0 6Z", "#f0761c"))
WRAPPED = (mirrored(path("M12 0L30-12Q26 0 30 12Z", shaded("#4dd0ff")))
           + ellipse(0, 0, 18, 13, rounded("#4dd0ff"))
           + line("M-8-10Q-2 0-6 11M3-12Q9 0 5 11", "#ffffff", 3))


def sprinkle(x, y, dice):
    return place(line("M-4 0H4", dice.choice(SUGARS), 3.4), x, y, turn=dice.random() * 180)


def whirl(radius, *colours):
    blades = "".join(
        around(path("M0 0C14-10 14-30 0-40A40 40 0 0 1 20-34.6C28-20 18-4 0 0Z", colour), 6
               // len(colours), start=60 * i) for i, colour in enumerate(colours))
    return place(
        circle(0, 0, 40, "#fff6f8") + blades
        + circle(0, 0, 40, "none", stroke="#00000030", stroke_width=2), scale=radius / 40)


def surprise_egg(scene):
    whole = place(
        egg(rounded("#8a4a26"), line("M-19 8q5-6 9 0t10 0 10 0 9 0", "#ffd84d", 3),
            line("M-14-12Q0-7 14-12", "#4dd0ff", 3)), scale=1.25)
    crack = "M-30-2l10 5 7-7 7 7 6-7 7 7 7-7 6 7 10-5"
    top, bottom = (group(whole, clip_path=clip(path(f"{crack}V{y}H-30Z", "#000")))
                   for y in (-40, 40))

    def lid(*heights):
        return animation(
            0.6,
            keys("top", y=spaced(0, 0.6, *(-h * 1.3 for h in heights)),
                 rotation=spaced(0, 0.6, *(-h for h in heights))),
            keys("chick", y=spaced(0, 0.6, *(-h for h in heights))), events=[(0, "0")])

    scene.actor("egg", CORNER_RIGHT, [
        part("chick", scene.picture("chick", 32, 32, CHICK), 0, 8),
        part("bottom", scene.picture("shell", 64, 80,
                                     floor_shadow(0, 29, 22, 6) + bottom)),
        part("top", scene.picture("lid", 56, 68, top))
    ], {
        "hatch": lid(0, 24, 17, 19),
        "hide": lid(19, 23, 0, 0)
    }, radius=32, scale=0.9, triggers={"NextAnimation": ["hatch", "hide"]})
    scene.script("AnimationEventPlaySounds", "egg", AudioClips="scenery/pop")


def bear(scene):
    arm = scene.picture("arm", 56, 24, ellipse(10, 0, 14, 8, JELLY))
    jump = animation(
        0.9,
        keys("all", y=spaced(0, 0.9, 0, 5, -24, 4, 0), scaleY=spaced(0, 0.9, 1, 0.8, 1.15, 0.85,
                                                                     1)), events=[(0.2, "0")])
    wave = animation(1.2, keys("right", rotation=spaced(0, 1.2, 0,
                                                        *(-95, -50) * 3, 0)),
                     keys("all", rotation=spaced(0, 1.2, 0, -7, -7, 0), y=held(0)),
                     events=[(0, "1")])
    scene.actor("bear", TOP_LEFT, [
        part("all"),
        part("right", arm, 14, 2, "all", rotation=30),
        part("left", arm, -14, 2, "all", rotation=150),
        part("body", scene.picture("jelly", 60, 100, BEAR), parent="all")
    ], {
        "jump": jump,
        "wave": wave
    }, radius=44, triggers={"NextAnimation": ["jump", "wave"]})
    scene.script("AnimationEventPlaySounds", "bear", AudioClips=["scenery/boing", "scenery/pop"])


def generate():
    gingham = tile(90, 90, rect(0, 0, 45, 90, "#fff", opacity=0.5),
                   rect(0, 0, 90, 45, "#fff", opacity=0.5), turn=45)
    ground = ground_art(("#7fd8d0", "#4fb0c0", "#5a6fb8"), cover(gingham, 0.22),
                        scatter(260, 600, sprinkle))
    board = Board(
        "#d9964a", ("#ffc2da", "#f78fb8"), "#7a4226", "#fffaf2", "#8a3a52", "#ffffff",
        edged(-7, -2, 0, 0, -2, repeat=32), scatter(170, 240, sprinkle, 2), "".join(
            studs(8, 235, ball(0, 0, 4.5, colour), 7 + i * 11.25)
            for i, colour in enumerate(SUGARS[:4])), whirl(60, "#ff5f8f"))
    scene = Scene("candy", ground, board)
    surprise_egg(scene)
    bear(scene)
    scene.script("CandyTheme", EggAnimator="egg", PinkBearAnimator="bear")
    stick = scene.picture("stick", 12, 84, rect(-3.5, -40, 7, 80, shaded("#fff6e5"), 3))
    for name, spot, radius, colours, speed in (("lolly", beside(TOP_RIGHT, 0,
                                                                -10), 34, SUGARS[:3], 1.2),
                                               ("mint", BOTTOM_LEFT, 50, ("#23c07a", ), -0.7),
                                               ("berry", BOTTOM_RIGHT, 50, ("#9a5af0", ), 0.7)):
        scene.prop(f"{name}_stick", beside(spot, 0, radius), picture=stick)
        scene.add(name, spot, 2 * radius + 6, 2 * radius + 6, whirl(radius, *colours))
        scene.script("RotateSprite", name, Speed=speed)
    scene.add("sweet", CORNER_LEFT, 66, 34, WRAPPED, rotation=40)
    yield from scene.files(BEAR, whirl(44, *SUGARS[:3]))
