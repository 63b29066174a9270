"""What the things on the match table share: the board's geometry, suits and glass."""

import math
import random

from draw import (blur, circle, darker, define, ellipse, gloss, lighter, path, place, radial, svg)

PITCH = 20  # From one cell to the next.
REACH = 7 + 5 / math.sqrt(2)  # From the centre to the end of an arm, in cells.
BASE = (-6.9 * PITCH, 6.9 * PITCH)  # The bottom seat's.
SLOTS = [(x * 0.75 * PITCH, y * 0.75 * PITCH) for y in (-1, 1) for x in (-1, 1)]

# Clubs, spades, hearts and diamonds, each within 50 of the origin.
SUITS = ("M0-48A21 21 0 0 1 17-14A21 21 0 1 1 5 15Q6 36 17 46H-17Q-6 36-5 15A21 21 0 1 1-17-14"
         "A21 21 0 0 1 0-48Z",
         "M0-50C12-28 44-14 44 10C44 32 16 37 5 19Q6 38 17 47H-17Q-6 38-5 19C-16 37-44 32-44 10"
         "C-44-14-12-28 0-50Z",
         "M0 46C-14 26-46 8-46-19C-46-47-9-53 0-24C9-53 46-47 46-19C46 8 14 26 0 46Z",
         "M0-50Q17-23 39 0Q17 23 0 50Q-17 23-39 0Q-17-23 0-50Z")


def centred(width, height, *body):
    """A drawing whose origin is its middle, which is how the table places pictures."""
    return svg(width, height, place("".join(body), width / 2, height / 2))


def card(*body):
    """A drawing of 120 x 170 with a clear margin, without which a tilted card has jagged edges."""
    return centred(120, 170, place("".join(body), scale=0.975))


def turned(x, y, quarters):
    for _ in range(quarters):
        x, y = -y, x
    return x, y


def ring_cells():
    """The 76 cells in travel order, from the bottom seat's start cell."""
    slant = math.sqrt(0.5)
    x, y, quarter = -2, REACH, []
    for dx, dy in [(0, -1)] * 5 + [(-slant, -slant)] * 5 + [(-1, 0)] * 5 + [(0, -1)] * 4:
        quarter.append((x * PITCH, y * PITCH))
        x, y = x + dx, y + dy
    return [turned(*cell, side) for side in range(4) for cell in quarter]


def lane_cells():
    return [turned(0, (REACH - 1 - k) * PITCH, side) for side in range(4) for k in range(4)]


def tile(width, height, *body, turn=0):
    """A repeating `fill=`."""
    return define("pattern", "".join(body), width=width, height=height,
                  patternUnits="userSpaceOnUse", patternTransform=f"rotate({turn})")


def scatter(count, reach, draw, seed=1):
    """Calls `draw(x, y, dice)` on `count` spots within `reach` of the origin, always the same."""
    dice = random.Random(seed)
    return "".join(
        draw(dice.uniform(-reach, reach), dice.uniform(-reach, reach), dice) for _ in range(count))


def rounded(colour):
    """Paint that makes a flat shape look like a ball lit from the upper left."""
    return radial(lighter(colour, 0.55), colour, darker(colour, 0.5), centre=(0.36, 0.3),
                  radius=0.78)


def ball(x, y, radius, colour):
    return (circle(x, y, radius, rounded(colour))
            + gloss(x - radius * 0.25, y - radius * 0.45, radius * 0.42, radius * 0.3, 0.85))


def floor_shadow(x, y, rx, ry, opacity=0.45):
    return ellipse(x, y, rx, ry, "#0a0208", opacity=opacity, filter=blur(min(rx, ry) / 4))


def halo(x, y, radius, colour, opacity=1.0):
    return circle(x, y, radius, radial(colour, colour + "55", colour + "00"), opacity=opacity)


def pip(suit, x, y, radius, fill, turn=0):
    return place(path(SUITS[suit], fill), x, y, radius / 50, turn)
