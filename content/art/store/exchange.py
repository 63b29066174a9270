"""The shard exchange's look: its banner of a brass balance trading shards for a prize, the sign of
a season still to come, and the marks that a listing row wears."""

from art.shards.shards import KINDS, shard
from art.store._shop import lit, mystery_box, rays, sparkles
from draw import (BRASS, BRASS_LIP, GROUND, INK, PANEL, TEAL, TEXT, circle, darker, ellipse, line,
                  linear, path, place, radial, rect, svg)
from tabletop import floor_shadow, halo


def pan(x, y):
    """A pan of the balance, hung from three chains that meet at (x, y)."""
    chains = line(f"M{x} {y}L{x - 30} {y + 44}M{x} {y}L{x + 30} {y + 44}M{x} {y}V{y + 44}",
                  BRASS[1], 2.4)
    dish = (ellipse(x, y + 48, 36, 9, darker(BRASS[1], 0.35))
            + path(f"M{x - 36} {y + 46}Q{x} {y + 70} {x + 36} {y + 46}Z", linear(*BRASS),
                   stroke=BRASS_LIP, stroke_width=1.4))
    return chains + dish


def balance():
    """The beam tips towards the prize: the shards weigh what it is worth."""
    post = (rect(154, 44, 12, 112, linear(*BRASS, to=(1, 0)), 5, stroke=BRASS_LIP, stroke_width=1.4)
            + ellipse(160, 160, 46, 10, darker(BRASS[1], 0.45))
            + path("M118 160Q160 132 202 160Z", linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.4))
    beam = place(rect(-100, -5, 200, 10, linear(*BRASS), 5, stroke=BRASS_LIP, stroke_width=1.4)
                 + circle(0, 0, 11, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.6)
                 + circle(0, 0, 4, BRASS_LIP), 160, 46, turn=-6)
    left, right = (62, 57), (258, 35)
    heap = "".join(place(shard(*KINDS[kind]), left[0] - 34 + i * 15, left[1] + 16 - (i % 2) * 10,
                         0.42, -20 + i * 12)
                   for i, kind in enumerate(("cardbacks", "marbles", "frames", "characters",
                                             "gifts")))
    prize = mystery_box("legendary", right[0], right[1] + 30, 0.3)
    return post + pan(*left) + heap + pan(*right) + prize + beam


def banner():
    """The exchange's hero, laid over the top of its page."""
    glow = radial("#ff9ad5", "#ff9ad500", radius=0.5)
    return svg(320, 180, rect(0, 0, 320, 180, linear(PANEL[0], GROUND[1]), 22),
               rays(160, 96, 170, "#ffd866", 16, 0.18), ellipse(160, 100, 150, 70, glow),
               floor_shadow(160, 164, 120, 8), balance(), sparkles(5))


def soon():
    """An hourglass whose sand is shards: the next season is on its way."""
    glass = ("M-34-58H34Q34-20 4 0Q34 20 34 58H-34Q-34 20-4 0Q-34-20-34-58Z")
    frame = (rect(-44, -70, 88, 12, linear(*BRASS), 5, stroke=BRASS_LIP, stroke_width=1.4)
             + rect(-44, 58, 88, 12, linear(*BRASS), 5, stroke=BRASS_LIP, stroke_width=1.4)
             + line("M-40-58V58M40-58V58", BRASS_LIP, 5) + line("M-40-58V58M40-58V58", BRASS[1], 3))
    sand = (path("M-24-30H24Q18-14 0 0Q-18-14-24-30Z", linear(*TEAL), opacity=0.95)
            + path("M-30 56Q0 20 30 56Z", linear(*TEAL)) + line("M0 0V40", TEAL[0], 2))
    body = (path(glass, "#ffffff22", stroke="#fff6e5aa", stroke_width=2.2) + sand + frame
            + place(shard(*KINDS["any"]), -20, 26, 0.32, 14))
    return svg(160, 180, lit(80, 90, 80, "#3fe0cc", 3), floor_shadow(80, 166, 50, 6),
               place(body, 80, 92), sparkles(3))


def lock():
    """Worn by a row whose shards are not there yet, or whose item is owned already."""
    shackle = line("M-9-4V-12A9 9 0 0 1 9-12V-4", "#e9dcc4", 4.4)
    return svg(32, 32, circle(16, 16, 15, linear(GROUND[0], GROUND[1]), stroke=QUIET_EDGE,
                              stroke_width=1.5),
               place(shackle + rect(-12, -5, 24, 18, linear(*BRASS), 4, stroke=BRASS_LIP,
                                    stroke_width=1.2) + circle(0, 3, 3, INK), 16, 17))


QUIET_EDGE = "#c9a9c0"


def shine():
    """The glow that lights a row that can be exchanged."""
    return svg(160, 160, halo(80, 80, 76, "#ffe58f", 0.7), rays(80, 80, 80, "#fff3c8", 12, 0.4),
               circle(80, 80, 30, radial(TEXT, "#fff6e500")))


def generate():
    yield "exchange_banner", banner()
    yield "exchange_soon", soon()
    yield "exchange_lock", lock()
    yield "exchange_shine", shine()
