"""Each character's portrait, and its pieces on the one rig that plays the three emotes."""

from _cast import CAST, DARK, WHITE, shaded
from draw import (circle, clip, darker, ellipse, group, lighter, line, linear, mirrored, path,
                  place, radial, rect, star)
from motion import animation, keys, part, rig, shown, spaced
from tabletop import centred, halo, pip

NECK = 22  # The head turns about this height.
LENGTH = 2.2
MOODS = ("calm", "happy", "sad", "angry")
BROWS = {
    "calm": "M6-16Q11-19 17-16",
    "happy": "M6-17Q11-21 17-17",
    "sad": "M5-19Q10-15 18-14",
    "angry": "M4-11L18-18"
}
MOUTHS = {
    "calm": "M-8 11Q0 18 8 11",
    "happy": "M-10 9Q0 11 10 9Q9 22 0 22Q-9 22-10 9Z",
    "sad": "M-10 18Q-7 11 0 11Q7 11 10 18Q0 14-10 18Z",
    "angry": "M-9 10H9L10 18H-10Z"
}


def body(who):
    disc = circle(0, 0, 64, radial(lighter(who.disc, 0.45), who.disc, darker(who.disc, 0.15)))
    return disc + group(star(0, 0, 62, "#ffffff", opacity=0.14),
                        path("M-52 66Q-48 36-14 30H14Q48 36 52 66Z", shaded(who.clothes)),
                        path("M-10 16V31Q0 41 10 31V16Z", darker(who.skin, 0.18)), who.trim,
                        clip_path=clip(circle(0, 0, 64, "#000")))


def head(who):
    if who.machine:
        return who.behind + rect(-32, -36, 64, 62, shaded(who.skin), 16) + who.front
    skin = radial(lighter(who.skin, 0.15), who.skin, darker(who.skin, 0.12), radius=0.62)
    return (who.behind + mirrored(ellipse(27, -3, 4.5, 6.5, darker(who.skin, 0.08)))
            + ellipse(0, -6, 27, 31, skin) + mirrored(halo(17, 5, 8, "#f0566a", 0.45))
            + line("M-3 2Q0 5 3 2", darker(who.skin, 0.3), 1.6) + who.front)


def eye(who, mood):
    if mood == "happy":
        return line("M5.5-4Q11-12 16.5-4", who.brows if who.machine else DARK, 2.6)
    if who.machine:
        return halo(11, -6, 9, who.brows) + rect(7.5, -11, 7, 10, who.brows, 3)
    height = 4.4 if mood == "angry" else 6.2
    lash = line("M5-9Q11-15 17-8l3-3", DARK, 1.7) if who.lashes and mood == "calm" else ""
    lid = path("M4-13H18V-4L4-10Z", who.skin) + line("M5-10L17.5-4.5", DARK, 1.6)
    wet = lid + line("M6-1Q11 2 16-1M13 1q2 5 1 10", "#8fd8ff", 2.6) if mood == "sad" else ""
    return (ellipse(11, -6, 5.8, height, WHITE) + circle(10.6, -5.5, 4.1, "#4a2818")
            + circle(10.6, -5.5, 2.3, DARK) + circle(12, -7.4, 1.4, WHITE) + lash + wet)


def mouth(who, mood):
    shape = MOUTHS[mood]
    if who.machine:
        return place(line(shape, who.brows, 2.6), 0, -1, 0.8)
    if mood == "calm":
        return line(shape, "#c42848" if who.lashes else "#7d2f28", 2.3)
    inside = {
        "happy": rect(-10, 8, 20, 5, WHITE) + ellipse(0, 22, 7, 5, "#f0707e"),
        "sad": ellipse(0, 18, 5, 3, "#f0707e"),
        "angry": rect(-10, 9, 20, 10, WHITE) + line("M-10 14H10M-4 10v8M4 10v8", "#a89a90", 0.8)
    }
    return (path(shape, "#5c1522") + group(inside[mood], clip_path=clip(path(shape, "#000")))
            + line(shape, "#5c1522", 1.2))


def face(who, mood):
    flush = halo(0, -6, 30, "#ff2020", 0.6) if mood == "angry" else ""
    return (flush
            + mirrored(eye(who, mood) + line(BROWS[mood], who.brows, 1.7 if who.lashes else 2.8))
            + mouth(who, mood) + who.over)


def hand(who):
    edge = darker(who.skin, 0.3)
    return (rect(-7, 6, 14, 9, who.clothes, 3, stroke=darker(who.clothes, 0.25))
            + rect(-9.5, -10, 19, 18, shaded(who.skin), 7, stroke=edge)
            + line("M-4-9v5M1-9v5M5.5-8v4M-9 0h8", edge, 1))


def emote(key, mood, *channels):
    """Puts on the mood's face, speaks, and says "scaledown" once the calm face is back."""
    change = shown(0.1, LENGTH - 0.15)
    return animation(LENGTH, keys(mood, opacity=change),
                     keys("calm", opacity=[(time, 1 - value) for time, value in change]), *channels,
                     keys("left", opacity=change), keys("right", opacity=change),
                     events=[(0.15, f"voice/{key}_{mood}"), (LENGTH - 0.05, "scaledown")])


def on_both_sides(name, **properties):
    """Channels for the right one of a pair, mirrored for the left."""
    flipped = {
        key: [(time, -value) for time, value in pairs] if key in ("x", "rotation") else pairs
        for key, pairs in properties.items()
    }
    return keys(f"right{name}", **properties) + keys(f"left{name}", **flipped)


def emotes(key):

    def beat(*values):
        return spaced(0, LENGTH - 0.1, 0, *values, 0)

    def puffs(x, y):
        """Something that flies off and fades, three times over."""
        starts = (0.25, 0.8, 1.35)
        return {
            "x": [pair for t in starts for pair in ((t, 0), (t + 0.54, x))],
            "y": [pair for t in starts for pair in ((t, 0), (t + 0.54, y))],
            "opacity": [pair for t in starts for pair in shown(t, t + 0.54, 0.12)]
        }

    return {
        "Happy":
        emote(key, "happy", keys("head", y=beat(*(-6, 1) * 4), rotation=beat(-9, 9, -9, 9)),
              on_both_sides("", y=beat(*(-46, -24) * 4), rotation=beat(*(24, 4) * 4)),
              on_both_sides("_heart", **puffs(12, -26))),
        "Sad":
        emote(
            key, "sad", keys("head", y=beat(*(6, 3) * 5), rotation=beat(7, 5, 8, 6)),
            on_both_sides("", x=beat(*(-15, -18) * 4), y=beat(*(-18, -14) * 4),
                          rotation=beat(*(-30, -12) * 4)), on_both_sides("_tear", **puffs(9, 24))),
        "Angry":
        emote(
            key, "angry",
            keys("head", x=beat(*(-2.5, 2.5) * 10), scale=spaced(0, LENGTH - 0.1, 1, 1.1, 1.06,
                                                                 1.14, 1.1, 1)),
            on_both_sides("", y=beat(*(-26, -4) * 6)), on_both_sides("_steam", **puffs(20, -18)))
    }


def skeleton(key):

    def pair(name, picture, x, y, parent=""):
        return [
            part(f"right{name}", picture, x, y, parent, opacity=0),
            part(f"left{name}", picture, -x, y, parent, opacity=0, scaleX=-1)
        ]

    folder = f"characters/{key}"
    faces = [
        part(mood, f"{folder}/{mood}", 0, -NECK, "head", opacity=int(mood == "calm"))
        for mood in MOODS
    ]
    return rig([
        part("body", f"{folder}/body"),
        part("head", y=NECK),
        part("skull", f"{folder}/head", 0, -NECK,
             "head"), *faces, *pair("_tear", "characters/tear", 14, -20, "head"),
        *pair("_steam", "characters/steam", 34, -34, "head"), *pair("", f"{folder}/hand", 40, 40),
        *pair("_heart", "characters/heart", 42, -28)
    ], **emotes(key))


def generate():
    yield "tear", centred(
        14, 18,
        path("M0-8C3-3 5.5 0 5.5 3A5.5 5.5 0 0 1-5.5 3C-5.5 0-3-3 0-8Z",
             linear("#d8f3ff", "#45b0f5")))
    yield "steam", centred(
        30, 26,
        *(circle(x, y, radius, shaded(WHITE))
          for x, y, radius in ((-9, 7, 4), (-2, -2, 7), (7, -4, 7), (4, 4, 6))))
    yield "heart", centred(22, 22, pip(2, 0, 0, 10, shaded("#ff4d78")))
    for key, who in CAST.items():
        yield key, centred(
            128, 128, body(who),
            group(head(who), face(who, "calm"), clip_path=clip(circle(0, 0, 64, "#000"))))
        yield f"{key}/body", centred(128, 128, body(who))
        yield f"{key}/head", centred(108, 128, head(who))
        yield f"{key}/hand", centred(24, 32, hand(who))
        for mood in MOODS:
            yield f"{key}/{mood}", centred(64, 76, face(who, mood))
        yield f"{key}.json", skeleton(key)
