"""The running season's splash behind the season pass page's header: the lamp on a dune under the
night sky, its smoke curling up towards the moon. The header writes the title over it, in either
language, so both languages share the picture."""

from art.emoji._things import lamp
from draw import (BRASS, GROUND, TEXT, VIOLET, blur, circle, darker, line, linear, path, place,
                  rect, sparkle, svg)

WIDTH, HEIGHT = 470, 130
STARS = ((36, 20, 4), (120, 40, 2.5), (170, 14, 3), (230, 34, 2.5), (300, 16, 4), (344, 60, 2.5),
         (446, 22, 3), (456, 84, 2.5), (262, 70, 2), (196, 66, 2))


def sky():
    return (rect(0, 0, WIDTH, HEIGHT, linear(darker(VIOLET[1], 0.45), GROUND[1]))
            + "".join(sparkle(x, y, size, TEXT) for x, y, size in STARS))


def moon():
    glow = circle(398, 46, 34, BRASS[0], opacity=0.18, filter=blur(8))
    crescent = path("M398 20A26 26 0 1 0 424 54A20 20 0 1 1 398 20Z", linear(*BRASS))
    return glow + crescent


def dunes():
    far = path("M0 100Q90 80 190 96T400 90T470 96V130H0Z", darker(VIOLET[1], 0.25))
    near = path("M0 118Q120 98 250 114T470 108V130H0Z", darker(GROUND[0], 0.1))
    return far + near


def smoke():
    curl = "M62 90C30 70 70 62 62 44S120 14 170 30S250 24 300 40"
    return (line(curl, VIOLET[0], 12, opacity=0.35, filter=blur(4))
            + line(curl, TEXT, 2.5, opacity=0.5, stroke_dasharray="2 9"))


def splash():
    return svg(WIDTH, HEIGHT, sky(), moon(), dunes(), smoke(), place(lamp(), 96, 92, 0.72))


def generate():
    yield "splash_en", splash()
    yield "splash_ar", splash()
