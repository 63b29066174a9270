"""The 52 faces. The new style says in signs, not words, what a card does; the classic has pips."""

from _courts import COURTS
from draw import (BRASS, IVORY, SEATS, TEXT, around, circle, clip, darker, group, lighter, line,
                  linear, path, place, rect, star, star_outline, text)
from tabletop import ball, card, pip

BLACK, RED = "#2b1736", "#d42644"
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}
FORWARD, BACKWARD, BRING_OUT, TRICK = "#12897d", "#b52a4c", "#b8700e", "#5a3bb0"

# Signs for the band at the foot of a card, each about 26 wide.
AHEAD = line("M-7-7L0 0L-7 7M2-7L9 0L2 7", TEXT, 3.2)
BACK = place(AHEAD, turn=180)
OUT = (line("M-11 3V7Q-11 11-7 11H7Q11 11 11 7V3", TEXT, 2.8) + line("M0 4V-5", TEXT, 3.4)
       + path("M0-13L7.5-4H-7.5Z", TEXT))
SWAP = around(line("M-10-5.5H5", TEXT, 3) + path("M12-5.5L4-11.5V0.5Z", TEXT), 2)
SPLIT = (line("M-11 0H-4L5-7M-4 0L5 7", TEXT, 3) + path("M12-11L1-11L8-2Z", TEXT)
         + path("M12 11L1 11L8 2Z", TEXT))
ANY = "".join(
    circle(x, y, 5.2, colour, stroke=TEXT, stroke_width=1.2)
    for (x, y), colour in zip(((-6, 6), (6, 6), (6, -6), (-6, -6)), SEATS))
BURN = place(rect(-8.5, -11.5, 17, 23, TEXT, 3) + line("M-4-4L4 4M4-4L-4 4", RED, 2.8), turn=10)
SKIP = path("M-10-9L4 0L-10 9Z", TEXT) + line("M8-8V8", TEXT, 3.6)
SWEEP = star(0, 0, 12, "#ffd34d", inner=0.5) + circle(0, 0, 3.5, RED)


def digits(words, size=25):
    return text(words, 0, size * 0.36, size, TEXT, stroke=TEXT, stroke_width=0.6)


def row(*signs):
    """Signs side by side, each given as (drawing, x)."""
    return "".join(place(sign, x) for sign, x in signs)


def either(left, right, divide=0):
    return left + line(f"M{divide}-11V11", TEXT, 1.2, opacity=0.5) + right


def steps(count):
    return FORWARD, row((digits(f"+{count}"), -13), (AHEAD, 27))


def marble(seat):
    return circle(0, 0, 9.5, TEXT) + ball(0, 0, 8.2, SEATS[seat])


BASIC = {
    1: (BRING_OUT, either(row((OUT, -33)), row((digits("1 / 11", 22), 18)), -15)),
    4: (BACKWARD, row((BACK, -27), (digits("−4"), 12))),
    5: (TRICK, row((digits("+5"), -16), (ANY, 24))),
    7: (TRICK, row((digits("+7"), -16), (SPLIT, 24))),
    10: (TRICK, either(row((digits("+10", 23), -20)), row((BURN, 29)), 8)),
    11: (TRICK, row((marble(0), -30), (SWAP, 0), (marble(1), 30))),
    13: (BRING_OUT, row((marble(0), -16), (OUT, 15))),
}


def complex_action(suit, value):
    """What the card does in a Complex match, or None where that is what it always does."""
    if value == 1:
        return BRING_OUT, either(row((OUT, -24)), row((digits("+1"), 23)))
    if value == 13:
        sweep = row((digits("+13", 20), 4), (place(SWEEP, scale=0.85), 36))
        return BRING_OUT, either(row((OUT, -35)), sweep, -18)
    if suit >= 2 and value == 11:
        return steps(11)
    if suit >= 2 and value == 12:
        return BACKWARD, row((BURN, -17), (SKIP, 18))
    return None


def blank(*body):
    return card(rect(-59, -83, 118, 168, "#a8906a", 12),
                rect(-59, -84.5, 118, 167, linear(*IVORY), 12, stroke="#c9b48c", stroke_width=1),
                *body)


def ink(suit):
    return RED if suit >= 2 else BLACK


def robe(suit):
    return ("#1f7a70", "#43308f", "#c42848", "#d9641e")[suit]


def new_face(suit, value, action):
    colour, signs = action
    rank = RANKS.get(value, str(value))
    if value in COURTS:
        figure = place(COURTS[value](robe(suit)), 5, -1, 1.05)
    else:
        figure = (star(4, 1, 42, BRASS[0], opacity=0.3) + line(star_outline(4, 1, 42), "#d9b25f", 1)
                  + pip(suit, 4, 1, 26, linear(lighter(ink(suit), 0.16), ink(suit))))
    band = rect(-52, 43, 104, 33, linear(lighter(colour, 0.12), darker(colour, 0.12)), 8)
    return blank(
        rect(-54, -79.5, 108, 157.5, "none", 9, stroke="#d9b25f", stroke_width=1), figure,
        text(rank, -33 if value == 10 else -37, -49, 33, ink(suit), stroke=ink(suit),
             stroke_width=1), pip(suit, 38, -61, 11, ink(suit)), band, place(signs, 0, 59.5))


def pip_spots(value):
    """Where the pips of a number card go, as (column, row) from -1 to 1."""
    rows = {
        4: (-1, 1),
        5: (-1, 1),
        6: (-1, 0, 1),
        7: (-1, 0, 1),
        8: (-1, 0, 1),
        9: (-1, -1 / 3, 1 / 3, 1),
        10: (-1, -1 / 3, 1 / 3, 1)
    }.get(value, ())
    middle = {
        2: (-1, 1),
        3: (-1, 0, 1),
        5: (0, ),
        7: (-0.5, ),
        8: (-0.5, 0.5),
        9: (0, ),
        10: (-2 / 3, 2 / 3)
    }.get(value, ())
    return [(x, y) for x in (-1, 1) for y in rows] + [(0, y) for y in middle]


def classic_face(suit, value):
    colour = ink(suit)
    corner = (text(RANKS.get(value, str(value)), -44, -59, 23, colour, "Noto Serif",
                   letter_spacing=-2 if value == 10 else None) + pip(suit, -45, -46, 7.5, colour))
    if value in COURTS:
        frame = rect(-33, -66, 66, 130, "#f7e7b8", 5, stroke=colour, stroke_width=1.2)
        busts = around(place(COURTS[value](robe(suit)), 0, -30, 0.74), 2, 0, -1)
        middle = frame + group(busts, clip_path=clip(frame)) + line("M-33-1H33", BRASS[1], 3)
    elif value == 1:
        middle = line(star_outline(0, 0, 43), "#d9b25f", 1.5) + pip(suit, 0, 0, 26, colour)
    else:
        middle = "".join(
            pip(suit, x * 19, y * 48 - 1, 11.5, colour, 180 if y > 0 else 0)
            for x, y in pip_spots(value))
    return blank(around(place(corner, 0, 1), 2, 0, -1), middle)


def generate():
    for suit in range(4):
        for value in range(1, 14):
            yield f"new_{suit}_{value}", new_face(suit, value, BASIC.get(value) or steps(value))
            yield f"classic_{suit}_{value}", classic_face(suit, value)
            if action := complex_action(suit, value):
                yield f"complex_{suit}_{value}", new_face(suit, value, action)
