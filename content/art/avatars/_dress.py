"""Clothes, hair and headwear. Each headpiece is a pair: (behind the body, before the face)."""

from draw import (BRASS, circle, darker, define, ellipse, lighter, line, linear, mirrored, path,
                  place, polar, rect, star)

WHITE = "#fbf7ef"
SHOULDERS = "M10 132C12 108 32 101 52 96Q64 108 76 96C96 101 116 108 118 132Z"


def cloth(colour):
    return linear(lighter(colour, 0.12), darker(colour, 0.14))


def checks(colour):
    weave = (rect(0, 0, 5, 5, WHITE) + rect(0, 0, 5, 2, colour, opacity=0.75)
             + rect(0, 0, 2, 5, colour, opacity=0.75))
    return define("pattern", weave, width=5, height=5, patternUnits="userSpaceOnUse",
                  patternTransform="rotate(45)")


def dots(colour, accent):
    return define("pattern",
                  rect(0, 0, 9, 9, colour) + star(4.5, 4.5, 2, accent, 4, 0.45), width=9, height=9,
                  patternUnits="userSpaceOnUse", patternTransform="rotate(25)")


def thobe(colour=WHITE):
    seam = darker(colour, 0.25)
    return (
        path(SHOULDERS, cloth(colour))
        + path("M52 93Q64 104 76 93L78 101Q64 112 50 101Z", colour, stroke=seam, stroke_width=0.8)
        + line("M64 99V128", seam, 0.9) + circle(66.5, 112, 1.3, BRASS[1])
        + circle(66.5, 120, 1.3, BRASS[1]))


def bisht(colour):
    side = path("M10 132C12 108 30 102 47 97L55 132Z", cloth(colour)) + line(
        "M47 98L55 130", BRASS[1], 5)
    return thobe() + mirrored(side, 64)


def jacket(colour, shirt=WHITE):
    side = (path("M10 132C12 108 32 101 50 95L60 132Z", cloth(colour))
            + path("M51 93L42 104L48 108L45 112L60 130Z", darker(colour, 0.22)))
    return path(SHOULDERS, shirt) + mirrored(side, 64)


def jersey(colour, trim):
    return (path(SHOULDERS, cloth(colour)) + line("M51 97Q64 111 77 97", trim, 4)
            + mirrored(line("M42 101Q26 106 20 114", trim, 2.5), 64))


def kaftan(colour):
    stitches = "".join(
        star(*polar(64, 90, 23, angle), 2.6, BRASS[0]) for angle in range(126, 240, 18))
    return path(SHOULDERS, cloth(colour)) + line("M51 97Q64 112 77 97", BRASS[1], 3) + stitches


def earrings():
    return mirrored(circle(37, 76, 4, "none", stroke=BRASS[0], stroke_width=1.7), 64)


def ghutra(paint=None, swept=False):
    """The headcloth under its black cord; `swept` throws its ends back over the shoulders."""
    paint = paint or cloth(WHITE)
    end = ("C20 62 16 84 24 98Q34 100 40 84"
           if swept else "C26 66 20 92 16 112Q30 126 43 124Q46 96 41 78")
    half = f"M64.3 17C44 17 33 27 31 44{end}C39 68 40 56 43 48Q56 47 64.3 40Z"
    folds = line("M35 56Q30 76 30 92", "#3a1c2a", 1.2, opacity=0.16)
    cord = "".join(line(f"M34 {y}Q64 {y - 9} 94 {y}", "#1d1218", 4) for y in (33, 38))
    behind = path("M32 44H96L102 104H26Z", paint) + path("M32 44H96L102 104H26Z", "#3a1c2a",
                                                         opacity=0.35)
    return behind, (
        mirrored(path(half, paint) + folds, 64)
        + line("M42 70Q40 56 43 48Q56 47 64 40Q72 47 85 48Q88 56 86 70", "#3a1c2a", 1, opacity=0.22)
        + cord + line("M44 30.5Q54 28 62 28.2", "#fff", 0.9, opacity=0.3))


def turban(colour, accent=None, tail=False):
    paint = dots(colour, accent) if accent else cloth(colour)
    fold = darker(colour, 0.3)
    behind = path("M88 46Q104 66 100 100L86 96Z", darker(colour, 0.15)) if tail else ""
    return behind, (
        path("M36 58C24 36 38 13 64 13S104 36 92 58Q84 46 64 42Q44 46 36 58Z", paint) + line(
            "M36 57Q52 34 88 23M34 45Q48 26 76 16M64 41Q82 42 92 56M72 31Q88 32 95 43", fold, 1.4))


def sides(colour):
    return mirrored(path("M41 42Q46 43 44 48Q42 55 41 63H38.5Q35 50 41 42Z", colour), 64)


def kumma(colour, hair):
    band = "".join(
        star(x, 34.5 + abs(x - 64) * 0.1, 4.6, colour)
        + circle(x, 34.5 + abs(x - 64) * 0.1, 1.6, WHITE) for x in (44, 54, 64, 74, 84))
    return "", (sides(hair) + path("M37 47L39 24Q64 16 89 24L91 47Q64 40 37 47Z", cloth(WHITE))
                + band + line("M38 45Q64 38 90 45M40 26Q64 19 88 26", colour, 1.8))


def fez(hair):
    return "", (sides(hair) + path("M39 45L45 14Q64 9 83 14L89 45Q64 39 39 45Z",
                                   linear("#e04a58", "#961c2e", to=(1, 0)))
                + line("M64 12Q86 11 90 26", "#1d1218", 1.6) + path("M90 24L95 40H86Z", "#1d1218"))


def cap(colour, hair):
    return "", (sides(hair) + path("M37 47C35 12 93 12 91 47Z", cloth(colour))
                + star(64, 31, 5.5, BRASS[0])
                + path("M35 47Q64 33 93 47Q106 51 100 53Q66 41 35 50Z", darker(colour, 0.3)))


def quiff(colour):
    return "", (path(
        "M38 62C30 40 38 26 48 24C54 12 80 12 90 21Q87 24 87 27C96 36 93 50 90 62L87 62"
        "Q86 48 81 42Q62 47 47 41Q42 48 41 62Z", cloth(colour))
                + line("M51 33Q60 22 78 22M60 37Q70 29 82 30", lighter(colour, 0.2), 1.4))


def curls(colour, big=False):

    def ring(y, radius, angles, size):
        points = [polar(64, y, radius, angle) for angle in angles]
        return ("".join(circle(x, y, size, colour) for x, y in points) + "".join(
            line(f"M{x - 3:.1f} {y:.1f}a3 3 0 0 1 5-2", lighter(colour, 0.2), 1.1)
            for x, y in points))

    behind = circle(64, 58, 34, colour) + ring(58, 33, range(-140, 141, 20), 11) if big else ""
    return behind, sides(colour) + ring(52, 25, range(-66, 67, 22), 8.5) + ring(
        60, 22, range(-44, 45, 22), 6.5)


def headphones(style):
    behind, front = style
    cups = mirrored(rect(29, 53, 11, 22, cloth("#ff5147"), 5), 64)
    return behind, front + line("M33 56C26 4 102 4 95 56", "#f4f0f8", 4) + cups


def bald(colour):
    return "", sides(colour) + ellipse(56, 38, 8, 3.5, "#fff", opacity=0.2)


def hijab(colour, accent=None, fringe=None, under=WHITE):
    """With `fringe`, a hair colour, it is worn loosely as a shayla."""
    paint = dots(colour, accent) if accent else cloth(colour)
    top = 31 if fringe else 37
    opening = (f"M64 {top}C48 {top} 41 48 41 62C41 78 53 91 64 91S87 78 87 62"
               f"C87 48 80 {top} 64 {top}Z")
    brow = (path("M39 64C36 24 92 20 89 60Q80 52 73 39Q60 52 39 64Z", fringe) if fringe else path(
        "M40 54C42 26 86 26 88 54Q64 34 40 54Z", under))
    outer = ("M64 19C40 19 31 38 31 62C31 80 36 88 34 96Q30 108 64 122Q98 108 94 96"
             "C92 88 97 80 97 62C97 38 88 19 64 19Z")
    edge = line(opening, BRASS[1] if fringe else darker(colour, 0.25), 1.5)
    return "", (brow + path(outer + opening, paint, fill_rule="evenodd") + edge
                + line("M91 78Q80 102 44 102M92 92Q80 110 54 112", darker(colour, 0.3), 1.4))


def niqab(colour):
    _, scarf = hijab(colour, under=darker(colour, 0.2))
    veil = path("M38 66Q52 71 64 67Q76 71 90 66Q90 98 64 116Q38 98 38 66Z",
                cloth(lighter(colour, 0.08)))
    return "", (scarf + veil + line("M39 67Q52 72 64 68Q76 72 89 67", BRASS[1], 1.3)
                + line("M54 78Q54 92 58 102M74 78Q74 92 70 102", darker(colour, 0.3), 1.2))


def parted(colour):
    return (path("M36 68C26 14 102 12 92 68Q88 48 70 37Q60 52 42 55Q38 60 36 68Z", cloth(colour))
            + line("M44 44Q52 32 64 29", lighter(colour, 0.25), 1.6))


def long_hair(colour, short=False):
    shape = (
        "M64 20C30 20 26 60 29 84Q34 96 64 92Q94 96 99 84C102 60 98 20 64 20Z" if short else
        "M64 20C28 20 30 56 27 72C18 90 30 96 22 114H106C98 96 110 90 101 72C98 56 100 20 64 20Z")
    return path(shape, darker(colour, 0.12)), parted(colour) + earrings()


def bun(colour):
    flower = "".join(circle(*polar(86, 36, 4.5, angle), 3.4, WHITE) for angle in range(0, 360, 72))
    return circle(
        62, 20, 13,
        cloth(colour)), parted(colour) + earrings() + flower + circle(86, 36, 2.5, BRASS[1])


def coin_headdress(colour, hair):
    braid = "".join(
        place(ellipse(0, 0, 6, 5, hair, stroke=lighter(hair, 0.15), stroke_width=0.8), 38
              - i * 0.6, 70 + i * 7.5, turn=25 if i % 2 else -25) for i in range(7))
    coins = "".join(circle(64 + i * 7, 44 + i * i * 0.55, 3, linear(*BRASS)) for i in range(-3, 4))
    return (path("M64 18C26 18 28 70 18 116H110C100 70 102 18 64 18Z",
                 darker(colour, 0.2)), mirrored(braid, 64) + parted(hair)
            + path("M35 50C32 12 96 12 93 50Q64 30 35 50Z", dots(colour, BRASS[0]))
            + line("M36 48Q64 30 92 48", BRASS[1], 2.5) + coins)
