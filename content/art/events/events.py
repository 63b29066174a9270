"""The events' emblems, each a medallion of the event's own colours in a 128-unit square, and the
podium of a board's first three places."""

from draw import (BRASS, BRASS_LIP, COPPER, GREEN, INK, RUBY, SILVER, TEXT, VIOLET, BLUE, circle,
                  darker, group, lighter, linear, path, radial, rect, shadow, sparkle, star, svg,
                  text)

SIZE = 128


def medallion(colours, emblem):
    """A brass-rimmed disc of two colours with the emblem standing in its middle."""
    return svg(SIZE, SIZE, group(
        star(64, 64, 60, linear(*BRASS), points=16, inner=0.9, stroke=BRASS_LIP, stroke_width=2)
        + circle(64, 64, 46, linear(*colours), stroke=darker(colours[1], 0.4), stroke_width=2)
        + circle(64, 64, 46, radial("#ffffff40", "#ffffff00", centre=(0.4, 0.3)))
        + emblem, filter=shadow(3, 2.5, 0.45))
        + sparkle(100, 26, 7) + sparkle(26, 96, 5))


def cup():
    bowl = "M42 38H86C86 62 78 74 64 76C50 74 42 62 42 38Z"
    handles = ("M42 44C30 44 30 60 44 62M86 44C98 44 98 60 84 62")
    return (path(handles, "none", stroke=BRASS_LIP, stroke_width=4, fill_opacity=0)
            + path(bowl, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
            + rect(58, 76, 12, 10, BRASS[1], 2, stroke=BRASS_LIP)
            + rect(48, 86, 32, 8, linear(*BRASS), 3, stroke=BRASS_LIP)
            + star(64, 54, 8, "#ffffff", points=8, inner=0.5, opacity=0.7))


def lantern():
    body = "M50 46H78L84 82H44Z"
    return (path("M58 34H70L74 46H54Z", linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
            + circle(64, 30, 4, "none", stroke=BRASS_LIP, stroke_width=2.5)
            + path(body, linear("#fff1bf", "#f2a72b"), stroke=BRASS_LIP, stroke_width=2)
            + path("M58 46L56 82M70 46L72 82", "none", stroke=BRASS_LIP, stroke_width=2)
            + circle(64, 66, 9, radial("#ffffffee", "#ffe58f00"))
            + rect(42, 82, 44, 8, linear(*BRASS), 3, stroke=BRASS_LIP))


def falcon():
    wings = ("M64 50C52 36 34 34 24 40C36 44 44 52 50 60C44 62 40 66 38 72C48 68 56 66 64 70"
             "C72 66 80 68 90 72C88 66 84 62 78 60C84 52 92 44 104 40C94 34 76 36 64 50Z")
    return (path(wings, linear(TEXT, "#d8c6a8"), stroke=INK, stroke_width=2)
            + path("M60 52C60 44 68 44 68 52L64 60Z", linear(*COPPER), stroke=INK,
                   stroke_width=1.5)
            + path("M58 70L64 92L70 70Z", linear(TEXT, "#c9b28c"), stroke=INK, stroke_width=1.5))


def podium():
    """Three steps, the winner's in the middle and highest, 300 by 150."""
    steps = ""
    for place, x, height, colours in ((2, 10, 70, SILVER), (1, 105, 100, BRASS),
                                      (3, 200, 50, COPPER)):
        top = 150 - height
        steps += (rect(x, top, 90, height, linear(*colours), 10,
                       stroke=darker(colours[1], 0.35), stroke_width=2)
                  + rect(x + 6, top + 4, 78, 8, "#ffffff", 4, opacity=0.45)
                  + text(str(place), x + 45, top + min(height - 10, 46), 34,
                         darker(colours[1], 0.5)))
    return svg(300, 150, group(steps, filter=shadow(3, 2.5, 0.4)))


def generate():
    yield "majlis_cup", medallion(RUBY, cup())
    yield "lantern_nights", medallion(BLUE, lantern())
    yield "falcon_race", medallion(GREEN, falcon())
    yield "podium", podium()
    # The badges that every player of an event takes home, and the tile's stand-in.
    yield "badges/majlis_guest", medallion(RUBY, star(64, 64, 24, "#ffffff", points=5, inner=0.5,
                                                    stroke=BRASS_LIP, stroke_width=2))
    yield "badges/majlis_host", medallion(COPPER, cup())
    yield "badges/lantern_keeper", medallion(BLUE, lantern())
    yield "badges/falcon_wing", medallion(GREEN, falcon())
    yield "badge_blank", medallion(("#5b5470", "#3a3450"), circle(64, 64, 20, "#ffffff22"))
    yield "badge", medallion(VIOLET, star(64, 64, 26, linear(*BRASS), points=8, inner=0.55,
                                            stroke=BRASS_LIP, stroke_width=2))
