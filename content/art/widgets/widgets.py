"""The small pictures that controls and frames are built from."""

from draw import (BRASS, BRASS_LIP, GREEN, INK, IVORY, RUBY, TEAL, WALNUT, circle, darker, ellipse,
                  gloss, group, line, linear, mirrored, path, place, polar, radial, rect, shadow,
                  span, sparkle, star, svg)


def rosette(radius, stone=None):
    """The eight-pointed brass star, optionally set with a stone."""
    body = star(0, 0, radius, linear(*BRASS), stroke=BRASS_LIP, stroke_width=radius * 0.07)
    if not stone:
        return body + star(0, 0, radius * 0.5, BRASS_LIP, turn=22.5, opacity=0.55)
    return (body + circle(0, 0, radius * 0.54, BRASS_LIP)
            + circle(0, 0, radius * 0.46, radial(*stone, centre=(0.4, 0.3), radius=0.7))
            + gloss(-radius * 0.08, -radius * 0.2, radius * 0.25, radius * 0.17, 0.85))


def crest():
    wing = ("M8 4C18-12 34-15 44-7C52-1 62 2 82 3C64 9 50 9 40 4C30 12 18 12 8 4Z")
    half = (path(wing, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.2, stroke_linejoin="round")
            + line("M22 1C28-6 36-6 41-2", BRASS_LIP, 1.4, opacity=0.7))
    return group(place(mirrored(half) + rosette(21, TEAL), 88, 26), filter=shadow(2, 1.5, 0.5))


def knob(colours, edge):
    return (circle(16, 17.4, 13.6, "#12040f", opacity=0.4)
            + circle(16, 16, 13.2, linear(*colours), stroke=edge, stroke_width=1)
            + star(16, 16, 6.4, edge, opacity=0.45) + gloss(16, 9.5, 8, 4.6, 0.55))


def spinner():
    beads = 10
    return "".join(
        circle(*polar(32, 32, 25.5, 360 * i / beads), 2 + 3.6 * i / (beads - 1), linear(*BRASS),
               opacity=0.15 + 0.85 * i / (beads - 1)) for i in range(beads))


def glyph(d, width):
    """Engraved into a brass button."""
    return place(line(d, "#fff6d0", width, opacity=0.6), 0, 1) + line(d, INK, width)


def halo():
    return star(66, 66, 64, "#fff6e5", opacity=0.05) + star(66, 66, 50, "#fff6e5", turn=22.5,
                                                            opacity=0.04)


def empty():
    """A coffee pot and one cup, waiting for company."""
    brass = span(-44, 40, *BRASS, "#c07c18")
    pot = (line("M15-12C40-18 38 16 19 22", "#d8922a", 4.5)
           + path("M-14 12C-26 6-24-10-38-20C-22-22-15-12-11-4Z", brass)
           + path("M-14-18H14C8-2 12 6 21 20Q26 32 19 38H-19Q-26 32-21 20C-12 6-8-2-14-18Z", brass)
           + path("M-14-20Q-10-32 0-35Q10-32 14-20Z", brass) + circle(0, -39, 4, BRASS[0])
           + line("M-15-19H15M-13 6H13M-22 28H22", BRASS_LIP, 2) + star(0, 17, 6.5, BRASS_LIP)
           + line("M-14 21Q-9 13-7 10", "#ffffff", 2, opacity=0.5))
    cup = (path("M-11-8H11Q10 6 5 9H-5Q-10 6-11-8Z", linear(*IVORY))
           + line("M-9.5-3H9.5", RUBY[0], 2))
    return (halo() + ellipse(66, 105, 46, 6, "#12040f", opacity=0.4) + place(pot, 76, 66)
            + place(cup, 32, 96) + sparkle(106, 30, 6, BRASS[0]))


def failed():
    """A lantern whose flame has gone out."""
    brass = span(-40, 44, *BRASS, "#c07c18")
    lantern = (circle(0, -42, 6, "none", stroke=BRASS[1], stroke_width=3)
               + path("M-17-16H17L23 10L15 32H-15L-23 10Z", linear("#5b4a86", "#2a1a44"))
               + rect(-4, 16, 8, 16, IVORY[1], 2) + line("M0 16V12", darker(WALNUT[1]), 1.6)
               + line("M0 9C-6 3 6 0 0-7", "#c9a9c0", 2, opacity=0.8)
               + line("M-17-16L-23 10L-15 32M17-16L23 10L15 32", brass, 3.4)
               + path("M-21-14Q-16-30 0-37Q16-30 21-14Z", brass) + rect(-19, 30, 38, 9, brass, 3)
               + star(0, -23, 4.5, BRASS_LIP))
    alert = (circle(0, 0, 14, linear(*RUBY), stroke=IVORY[0], stroke_width=2)
             + line("M0-6.5V1.5M0 7V7", IVORY[0], 3.6))
    return (halo() + ellipse(66, 109, 32, 5, "#12040f", opacity=0.4) + place(lantern, 66, 69)
            + place(alert, 96, 94))


def medallion():
    return (circle(62, 62, 62, radial("#ffd76a80", "#ffd76a40", "#ffd76a00"))
            + star(62, 62, 58, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.5)
            + star(62, 62, 53.5, radial("#6a2a60", "#24091f"))
            + circle(62, 62, 37.5, "none", stroke=BRASS[0], stroke_width=0.8, opacity=0.35))


def craters():
    spots = [(22, 20, 6), (41, 27, 4), (28, 42, 7.5), (46, 43, 3), (13, 35, 2.5), (37, 13, 2.5)]
    return group(*(circle(*spot, "#6b4a3a") for spot in spots), opacity=0.18)


def generate():
    yield "craters", svg(64, 64, craters())
    yield "medallion", svg(124, 124, medallion())
    yield "vignette", svg(64, 64, rect(0, 0, 64, 64, radial("#0a010600", "#0a010640", "#0a0106",
                                                            radius=0.72)))
    yield "star", svg(12, 12, star(6, 6, 6, linear(*BRASS)))
    yield "rosette", svg(32, 32, place(rosette(15), 16, 16))
    yield "crest", svg(176, 54, crest())
    yield "knob", svg(32, 32, knob(BRASS, BRASS_LIP))
    yield "knob_disabled", svg(32, 32, knob(("#a795a4", "#6b5868"), "#3d2f3b"))
    yield "spinner", svg(64, 64, spinner())
    yield "close", svg(24, 24, glyph("M5 4.5L19 18.5M19 4.5L5 18.5", 4.8))
    yield "back", svg(24, 24, glyph("M11.5 3.5L3.5 11.5L11.5 19.5M4.5 11.5H21", 4.4))
    yield "tick", svg(24, 24, line("M4 13L10 19L20 6", span(4, 20, *GREEN), 4.6))
    yield "empty", svg(132, 132, empty())
    yield "failed", svg(132, 132, failed())
