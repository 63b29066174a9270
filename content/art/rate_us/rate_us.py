"""The rate-us popup's radar: a brass dial that searches the table for happy players, the sweep that
turns over it, and the dial's banner in both languages."""

import math

from draw import (ARABIC_FONT, BRASS, BRASS_LIP, INK, LATIN_FONT, SEATS, TEAL, circle, group, line,
                  linear, path, place, polar, radial, shadow, sparkle, star, text)
from tabletop import ball, centred

RADIUS = 96
BANNER = {"en": "Enjoying Pelmora?", "ar": "هل أعجبتك بلمورا؟"}
# Where the players show up on the dial, as an angle clockwise from straight up and a distance.
BLIPS = ((38, 0.62, SEATS[0]), (128, 0.38, SEATS[1]), (212, 0.74, SEATS[2]), (300, 0.5, SEATS[3]))


def dial():
    rings = "".join(
        circle(0, 0, RADIUS * share, "none", stroke=TEAL[0], stroke_width=1.6, opacity=0.45)
        for share in (0.33, 0.66))
    cross = (line(f"M{-RADIUS} 0H{RADIUS}", TEAL[0], 1.2, opacity=0.35)
             + line(f"M0 {-RADIUS}V{RADIUS}", TEAL[0], 1.2, opacity=0.35))
    ticks = "".join(
        line("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(0, 0, RADIUS - 2, degrees),
                                                   *polar(0, 0, RADIUS - 9, degrees)),
             BRASS[0], 2.2 if degrees % 90 == 0 else 1.2)
        for degrees in range(0, 360, 15))
    blips = "".join(
        ball(*polar(0, 0, RADIUS * reach, degrees), 7.5, colour) for degrees, reach, colour in BLIPS)
    face = circle(0, 0, RADIUS, radial("#17504b", "#0b2b2a", "#061716"))
    rim = circle(0, 0, RADIUS + 7, linear(*BRASS), stroke=BRASS_LIP, stroke_width=3)
    return group(rim, face, rings, cross, ticks, blips, filter=shadow(4, 4, 0.5))


def sweep():
    """A beam from the centre, its bright edge straight up, fading counter-clockwise behind it."""
    slices = []
    for step in range(18):
        start, end = -4 * (step + 1), -4 * step
        first, second = polar(0, 0, RADIUS, start), polar(0, 0, RADIUS, end)
        slices.append(path(
            f"M0 0L{first[0]:.1f} {first[1]:.1f}A{RADIUS} {RADIUS} 0 0 1 {second[0]:.1f} "
            f"{second[1]:.1f}Z", TEAL[0], opacity=round(0.7 * math.exp(-step / 6), 3)))
    edge = line(f"M0 0V{-RADIUS}", "#c8fff6", 3)
    return "".join(slices) + edge + circle(0, 0, 8, linear(*BRASS), stroke=BRASS_LIP,
                                           stroke_width=2)


def banner(language):
    arabic = language == "ar"
    font, size, baseline = (ARABIC_FONT, 25, 8) if arabic else (LATIN_FONT, 27, 10)
    ribbon = path("M-150-24H150L136 0L150 24H-150L-136 0Z", linear(*BRASS), stroke=BRASS_LIP,
                  stroke_width=2.5, stroke_linejoin="round", filter=shadow(3, 2, 0.45))
    words = BANNER[language]
    lettering = (text(words, 0, baseline + 1.5, size, "#fff3c4", font)
                 + text(words, 0, baseline, size, INK, font))
    return ribbon + lettering + sparkle(-128, -18, 7) + sparkle(130, 16, 6)


def generate():
    yield "dial", centred(220, 220, dial())
    yield "sweep", centred(200, 200, sweep())
    yield "star", centred(48, 48, star(0, 0, 20, linear(*BRASS), 5, 0.45, stroke=BRASS_LIP,
                                       stroke_width=2))
    for language in BANNER:
        yield f"banner_{language}", centred(320, 60, place(banner(language), 0, 0))
