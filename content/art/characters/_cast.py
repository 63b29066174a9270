"""The fifteen characters, drawn on a disc of radius 64. The face is centred on (0, -6)."""

from dataclasses import dataclass

from draw import (BRASS, BRASS_LIP, IVORY, SILVER, around, circle, darker, ellipse, gloss, lighter,
                  line, linear, mirrored, path, place, rect, star)
from tabletop import ball, tile

DARK, BROWN, GREY, WHITE = "#2a1620", "#5c321c", "#d9d6dc", "#fbf8f2"
FAIR, TAN, OLIVE, DEEP = "#f7cfa8", "#e5ac7a", "#cf9460", "#a66c42"


@dataclass
class Character:
    disc: str
    skin: str
    clothes: str
    trim: str = ""  # On the clothes.
    behind: str = ""  # Behind the face.
    front: str = ""  # Over the face, under the eyes and mouth.
    over: str = ""  # Over the eyes.
    brows: str = DARK
    lashes: bool = False
    machine: bool = False


def shaded(colour):
    return linear(lighter(colour, 0.12), darker(colour, 0.18))


def beard(colour, length=34):
    return (path(
        f"M-27-4Q-29 {length - 6} 0 {length}Q29 {length - 6} 27-4Q22 9 12 4Q0 0-12 4"
        "Q-22 9-27-4Z", shaded(colour)) + ellipse(0, 13, 11, 6.5, "#d9977a"))


def moustache(colour):
    return mirrored(path("M0 3.5Q9 0 16 8Q7 9.5 0 6.5Z", colour))


def headcloth(paint):
    """The cloth behind the face, and its fold and cord over the brow."""
    return (path("M0-50C-42-50-38-6-47 38Q-34 48-22 30H22Q34 48 47 38C38-6 42-50 0-50Z", paint,
                 stroke="#00000030"),
            path("M-31 2Q-38-50 0-50Q38-50 31 2Q24-20 0-28Q-24-20-31 2Z", paint, stroke="#00000030")
            + line("M-29-33Q0-43 29-33M-26-39Q0-49 26-39", DARK, 4.5))


def scarf(colour, hem):
    opening = "M0-29C-30-29-29 0-21 12Q0 36 21 12C29 0 30-29 0-29Z"
    return (path("M0-48C-48-48-38 14-36 30Q0 60 36 30C38 14 48-48 0-48Z", shaded(colour))
            + line("M-26 26Q0 48 30 18", lighter(colour, 0.2), 2),
            path("M0-42C-44-42-34 14-22 22Q0 38 22 22C34 14 44-42 0-42Z" + opening, shaded(colour),
                 fill_rule="evenodd") + line(opening, hem, 2.2))


def glasses(colour):
    return (mirrored(
        circle(11.5, -6, 9.5, "#ffffff", fill_opacity=0.18, stroke=colour, stroke_width=1.8))
            + line("M-2-7H2", colour, 1.8))


def bow(x, y, colour, turn=0):
    return place(
        mirrored(path("M0 0L13-8Q17 0 13 8Z", shaded(colour))) + ball(0, 0, 4, colour), x, y,
        turn=turn)


def sprinkles(*spots):
    colours = ("#ffffff", "#ffe04d", "#4dd0ff", "#7be08a")
    return "".join(
        place(line("M-2 0H2", colours[i % 4], 2.2), x, y, turn=i * 55)
        for i, (x, y) in enumerate(spots))


CHECKS = tile(7, 7, rect(0, 0, 7, 7, WHITE), rect(0, 0, 3.5, 7, "#d42644", opacity=0.6),
              rect(0, 0, 7, 3.5, "#d42644", opacity=0.6), turn=45)
PLACKET = line("M-11 32Q0 40 11 32M0 37V64", "#c9bfae", 1.6) + circle(3.5, 46, 1.4, "#9a8f7c")
CLOAK = mirrored(path("M14 31Q46 36 52 66H10Z", "#3d2416") + line("M14 32L10 66", BRASS[1], 4))
NECKLACE = "".join(circle(x, 46 - x * x / 22, 2.8, BRASS[0]) for x in range(-15, 16, 5))
COINS = "".join(
    circle(x, -24 + x * x / 55, 2.8, BRASS[0], stroke=BRASS_LIP, stroke_width=0.5)
    for x in range(-21, 22, 7))
TURBAN = "M-31-14Q-42-54 0-54Q42-54 31-14Q12-22 0-29Q-12-22-31-14Z"
FOLDS = "M-31-24Q-8-28 14-51M31-24Q8-28-14-51M-31-35Q-14-38-3-50"

CAST = {
    "male":
    Character(
        "#5ab8f0", TAN, "#27406e",
        path("M-13 31L0 62L13 31Z", WHITE) + mirrored(path("M13 30L21 40L6 56Z", "#3b5c99")),
        front=path(
            "M-28-6Q-36-34-16-40Q-4-54 22-46Q18-42 24-38Q34-28 28-6Q24-20 18-24Q-4-18-20-24"
            "Q-26-18-28-6Z", shaded(DARK)) + line("M-12-36Q0-44 12-41", "#6a4a55", 2)),
    "girl":
    Character(
        "#ffb0c4", FAIR, "#8a5ae0", NECKLACE, lashes=True, brows=BROWN,
        behind=path("M0-46C-44-46-34 0-43 26Q-40 44-20 36H20Q40 44 43 26C34 0 44-46 0-46Z",
                    shaded(BROWN)),
        front=path("M-29 0Q-34-42 0-42Q34-42 29 0Q24-18 10-28Q-6-17-23-16Z", shaded(BROWN))
        + star(24, -30, 9, WHITE, 6, 0.6) + circle(24, -30, 3.5, BRASS[1])),
    "gulfmale":
    Character(
        "#3fc9b5", OLIVE, WHITE, PLACKET,
        headcloth(shaded(WHITE))[0],
        moustache(DARK) + path("M-6 20Q0 22 6 20Q0 31-6 20Z", DARK) + headcloth(shaded(WHITE))[1]),
    "gulffemale":
    Character("#f5c76a", TAN, "#2c2136", line("M-34 52Q0 72 34 52", BRASS[1], 3),
              *scarf("#33263f", BRASS[0]), lashes=True),
    "oldman":
    Character("#c79a6a", OLIVE, IVORY[1], CLOAK,
              headcloth(CHECKS)[0],
              beard(GREY, 40) + moustache(WHITE) + headcloth(CHECKS)[1], brows=WHITE),
    "grandma":
    Character(
        "#b9a0ee", TAN, "#7a2f55", "".join(star(x, 56, 4, BRASS[0]) for x in (-32, -16, 0, 16, 32)),
        scarf("#f3e6d0", "#c2455e")[0],
        mirrored(path("M0-30Q20-34 27-10Q10-16 0-26Z", GREY) + line("M14 6q3 4 1 9", "#b9825a", 1))
        + scarf("#f3e6d0", "#c2455e")[1], glasses(BRASS_LIP), "#8d8790"),
    "littleboy":
    Character(
        "#8fdc78", DEEP, "#ffc233", line("M-44 46H44M-48 57H48", "#e0456a", 5),
        front=path("M-28-8Q-30-26-20-28H20Q30-26 28-8L22-20L14-16L8-22L-4-17L-20-21Z", DARK)
        + path("M-28-22Q-28-48 0-48Q28-48 28-22Q0-30-28-22Z", shaded("#e8453c"))
        + path("M4-27Q34-34 46-20Q24-16 4-27Z", "#b02a30") + star(-7, -37, 6, WHITE, 5, 0.5)),
    "littlegirl":
    Character(
        "#ffd98a", FAIR, "#ff6f91", mirrored(ellipse(10, 36, 12, 7, WHITE)), lashes=True,
        behind=mirrored(path("M24-28C56-40 54 6 42 18Q44-6 26-10Z", shaded(DARK)))
        + ellipse(0, -14, 31, 29, DARK),
        front=path("M-28-8Q-30-42 0-42Q30-42 28-8Q20-14 18-21Q0-16-18-21Q-20-14-28-8Z",
                   shaded(DARK)) + bow(-29, -30, "#3fe0cc", -50) + bow(29, -30, "#3fe0cc", 50)
        + mirrored("".join(circle(x, y, 0.8, "#b5744a") for x, y in ((15, 4), (19, 3), (18, 7))))),
    "pirate":
    Character(
        "#3a8fb8", TAN, "#9c1f35",
        path("M-13 31L-8 66H8L13 31Z", WHITE) + line("M-10 44H10M-9 54H9", "#27406e", 3.5)
        + mirrored(circle(20, 50, 3, BRASS[0])),
        front=beard("#a8481c", 36) + circle(-29, 6, 5, "none", stroke=BRASS[0], stroke_width=2)
        + path("M-48-20Q-34-28-28-44Q0-62 28-44Q34-28 48-20Q0-30-48-20Z", shaded(DARK),
               stroke=BRASS[1], stroke_width=2.2, stroke_linejoin="round")
        + line("M-9-31L9-42M9-31L-9-42", WHITE, 2) + circle(0, -39, 6, WHITE)
        + mirrored(circle(2.4, -39, 1.5, DARK)),
        over=line("M-14-24L27-2", DARK, 2) + ellipse(11, -6, 8.5, 8, DARK), brows="#7a3010"),
    "robot":
    Character(
        "#5a4bb8", "#c3cedd", "#8795ab",
        rect(-15, 42, 30, 18, "#18233a", 4) + line("M-11 52h6l3-6 4 10 3-4h6", "#5ff5e0", 1.6),
        machine=True, brows="#5ff5e0", behind=line("M0-34V-48", SILVER[1], 3)
        + ball(0, -51, 6, "#ff5147") + mirrored(rect(28, -16, 10, 22, shaded("#f2a72b"), 4)),
        front=rect(-26, -24, 52, 44, "#18233a", 11) + gloss(-6, -19, 17, 4, 0.25)),
    "genie":
    Character(
        "#7a2f86", "#5ab4f0", "#4a9fe0",
        mirrored(path("M16 31Q44 34 52 66H20Z", "#c42848") + line("M16 32L20 66", BRASS[0], 3))
        + NECKLACE, front=moustache(DARK) + path("M-6 21H6Q6 34-4 38Q-10 36-5 33Q0 30-6 21Z", DARK)
        + mirrored(circle(29, 7, 5, "none", stroke=BRASS[0], stroke_width=2.2))
        + path(TURBAN, linear(*BRASS)) + line(FOLDS, BRASS_LIP, 1.2)
        + path("M0-36Q-8-56 10-62Q12-46 0-36Z", WHITE) + ball(0, -33, 6, "#e0456a")),
    "arabianman":
    Character(
        "#f09a52", DEEP, "#1f7a70",
        line("M-24 34L26 66", "#f3e2bb", 9) + star(2, 50, 5, "#c42848"),
        behind=path("M20-30Q44-10 42 36L28 30Z", "#22307a"), front=beard(DARK, 31) + moustache(DARK)
        + path(TURBAN, shaded("#3446a8")) + line(FOLDS, "#8fa0f0", 1.4)),
    "arabianwoman":
    Character(
        "#55cfc0", OLIVE, "#c42848", NECKLACE + star(0, 53, 6, BRASS[0]), lashes=True,
        behind=path("M0-48C-46-48-40 6-50 40Q-30 46-20 30H20Q30 46 50 40C40 6 46-48 0-48Z",
                    shaded("#e0456a"), stroke=BRASS[0], stroke_width=2)
        + path("M-30-14Q-38 20-26 38L-16 20H16L26 38Q38 20 30-14Z", DARK),
        front=mirrored(path("M0-40Q34-40 28-2Q20-20 0-27Z", DARK) + star(29, 10, 5, BRASS[0]))
        + line("M-27-14Q0-42 27-14", BRASS[1], 2) + COINS),
    "candyboy":
    Character(
        "#8fe6d8", FAIR, "#5ab8f0",
        line("M-20 34V66M20 34V66", WHITE, 5) + bow(0, 39, "#ff5147"), front=path(
            "M-30-8Q-40-30-24-36Q-24-50-6-50Q2-56 6-52Q26-50 24-37Q40-30 30-8Q24-8 23-19"
            "Q16-14 12-22Q2-14-4-22Q-14-14-22-20Q-24-8-30-8Z", shaded("#7a4426"))
        + line("M-22-35Q0-28 22-37", "#a86a42", 2) + ball(2, -54, 6, "#e8203c") + sprinkles(
            (-16, -42), (10, -43), (-26, -25), (-6, -28), (22, -28), (-3, -40)), brows=BROWN),
    "candygirl":
    Character(
        "#c9a8f5", FAIR, "#7fe0c0", "".join(
            ball(x, 46 - x * x / 26, 3.6, colour)
            for x, colour in zip(range(-14, 15, 7), ("#ff6f91", "#ffe04d") * 3)), behind=mirrored(
                ball(33, -34, 17, "#ff9cc8") + circle(31, -4, 12, "#f57fb5")
                + circle(30, 12, 9, "#f57fb5")) + ellipse(0, -16, 32, 29, "#f57fb5"),
        front="".join(
            circle(x, y, 12, shaded("#ff9cc8"))
            for x, y in ((-22, -24), (22, -24), (-10, -31), (10, -31))) + circle(20, -38, 8, WHITE)
        + around(path("M0 0Q6-1 3-7.4Q9-3 0 0Z", "#e8203c"), 5, 20, -38) + sprinkles(
            (-33, -38), (-12, -33), (4, -30)), lashes=True, brows="#c2508a"),
}
