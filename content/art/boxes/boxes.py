"""The mystery boxes. The closed box, its lid and the open box share one frame, so they stack."""

from art.currency._treasure import gem
from draw import (BRASS, BRASS_LIP, COPPER, RUBY, SILVER, TEAL, VIOLET, WALNUT, blur, circle,
                  darker, ellipse, group, lattice_paint, lighter, line, linear, mirrored, path,
                  place, rect, sparkle, star, svg)

SIZE = 200
BODY = "M28 106H172L166 172Q165 180 157 180H43Q35 180 34 172Z"
LIDS = {
    "normal": "M26 104V84Q26 52 58 52H142Q174 52 174 84V104Z",
    "rare": "M26 104V82L52 48H148L174 82V104Z",
    "legendary": "M26 104C20 58 76 62 100 34C124 62 180 58 174 104Z",
}
LOOKS = {
    "normal": (WALNUT, COPPER, None),
    "rare": (("#4f9df5", "#23408f"), SILVER, TEAL),
    "legendary": ((VIOLET[0], "#4a1f8f"), BRASS, RUBY),
}


def shell(shape, kind, planks):
    colours, metal, jewel = LOOKS[kind]
    grain = (path(shape, lattice_paint(28, metal[0]), opacity=0.3) if jewel else line(
        planks, darker(colours[1], 0.2), 1.6))
    return path(shape, linear(*colours), stroke=darker(colours[1], 0.5), stroke_width=3) + grain


def band(x, y, width, height, metal, radius=3):
    return rect(x, y, width, height, linear(*metal), radius, stroke=darker(metal[1], 0.4),
                stroke_width=1.2)


def body(kind):
    _, metal, _ = LOOKS[kind]
    rivets = "".join(circle(55, y, 2.4, darker(metal[1], 0.25)) for y in (128, 144, 160))
    return (ellipse(100, 184, 78, 8, "#12040f", opacity=0.5, filter=blur(3))
            + shell(BODY, kind, "M32 134H168M34 154H166") + mirrored(
                band(47, 108, 16, 68, metal) + rivets + band(32, 172, 28, 14, metal, 5), 100)
            + band(30, 168, 140, 10, metal, 4) + band(22, 103, 156, 12, metal, 5))


def lid(kind):
    colours, metal, jewel = LOOKS[kind]
    crest = {
        "normal":
        band(47, 50, 16, 50, metal, 5),
        "rare":
        line("M28 82L53 49H100M55 98V82L70 50", metal[0], 5),
        "legendary":
        line("M27 98C24 58 76 62 100 34M58 96C60 68 88 62 100 36", metal[0], 4.5)
        + circle(100, 27, 7, linear(*metal))
    }[kind]
    clasp = (star(100, 110, 25, darker(metal[1], 0.45))
             + star(100, 107, 25, linear(*metal), stroke=darker(metal[1], 0.3)))
    heart = (place(gem(jewel), 100, 108, 0.5) if jewel else circle(100, 103, 5.5, "#3a1c08")
             + line("M100 105V115", "#3a1c08", 5))
    return (shell(LIDS[kind], kind, "M30 70H170M26 85H174")
            + ellipse(100, 68, 34, 6, lighter(colours[0], 0.7), opacity=0.45, filter=blur(3))
            + mirrored(crest, 100) + band(22, 93, 156, 12, metal, 5) + clasp + heart)


def opened(kind):
    colours, metal, _ = LOOKS[kind]
    inside = path(LIDS[kind], linear(darker(colours[1], 0.55), colours[1]), stroke=metal[1],
                  stroke_width=7, stroke_linejoin="round")
    light = path("M40 104L8 8H192L160 104Z", linear("#ffe58f00", "#ffe58f50", "#fff3c4f0"),
                 filter=blur(3))
    return (group(inside, transform="translate(10 -14) scale(0.9 1)")
            + path("M24 106L36 88H164L176 106Z", "#ffe9a6", stroke=metal[1], stroke_width=5,
                   stroke_linejoin="round") + light + body(kind)
            + path("M86 114H114V126Q100 140 86 126Z", linear(*metal), stroke=BRASS_LIP)
            + sparkle(64, 66, 10) + sparkle(128, 48, 13) + sparkle(102, 80, 7))


def generate():
    for kind in LOOKS:
        yield kind, svg(SIZE, SIZE, body(kind), lid(kind))
        yield f"{kind}_lid", svg(SIZE, SIZE, lid(kind))
        yield f"{kind}_open", svg(SIZE, SIZE, opened(kind))
