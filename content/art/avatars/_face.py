"""Faces, on a 128-unit square: the eyes are at height 62 and the chin at 92."""

from draw import (BRASS, circle, clip, darker, ellipse, group, lighter, line, mirrored, mix, path,
                  radial, rect)

DARK = "#2a1720"
SHAPES = {
    "oval": "M39 56C39 22 89 22 89 56C89 78 78 92 64 92S39 78 39 56Z",
    "round": "M38 58C38 22 90 22 90 58C92 80 80 91 64 91S36 80 38 58Z",
    "square": "M39 54C39 22 89 22 89 54V70C89 84 76 93 64 93S39 84 39 70Z",
    "heart": "M39 56C39 22 89 22 89 56C89 76 74 91 64 91S39 76 39 56Z",
}
NOSES = {
    "small": "M61 71Q64 73.5 67 71",
    "long": "M65.5 62L68 71Q65 74 61 72",
    "broad": "M59 70Q59 73 62 72.6Q64 74 66 72.6Q69 73 69 70"
}
BROWS = {
    "calm": "M47 54Q52 50.5 58 53",
    "bold": "M46.5 52.5Q52 50.5 58.5 55",
    "high": "M47 53.5Q51 48 58 51.5"
}
MOUSTACHE = ("M64 74.5C58 72 52 75 50.5 80C56 78.5 60 78.5 64 77"
             "C68 78.5 72 78.5 77.5 80C76 75 70 72 64 74.5Z")
BEARDS = {
    "moustache":
    "",
    "goatee":
    "M51 78Q49 94 64 96Q79 94 77 78L74 79Q74 88 64 88Q54 88 54 79Z",
    "full":
    "M38.5 60C37 86 50 99 64 99S91 86 89.5 60Q86 74 76 77Q75 88 64 88Q53 88 52 77Q42 74 38.5 60Z",
    "long":
    "M38.5 60C34 90 52 106 64 112C76 106 94 90 89.5 60Q86 74 76 77"
    "Q75 88 64 88Q53 88 52 77Q42 74 38.5 60Z",
}


def ears(skin):
    return mirrored(
        ellipse(38, 65, 4.5, 6.5, darker(skin, 0.08))
        + line("M37 62Q39 65 37.5 68", darker(skin, 0.25), 1.2), 64)


def neck(skin):
    return path("M54 80H74V98Q64 112 54 98Z", darker(skin, 0.16))


def open_eye(x, iris, lashes):
    almond = (f"M{x - 5.5} 62.5C{x - 4} 56 {x + 4} 56 {x + 5.5} 62.5"
              f"C{x + 3} 67 {x - 3} 67 {x - 5.5} 62.5Z")
    ball = group(circle(x, 61.8, 3.7, iris), circle(x, 61.8, 2, "#170b12"),
                 clip_path=clip(path(almond, "#000")))
    side = -1 if x < 64 else 1
    flick = line(f"M{x + side * 5} 61.5l{side * 2.8} -2", DARK, 1.5) if lashes else ""
    lid = line(f"M{x - 5.5} 62.3C{x - 4} 56 {x + 4} 56 {x + 5.5} 62.3", DARK,
               1.9 if lashes else 1.3)
    return path(almond, "#fffaf2") + ball + circle(x + 1.3, 60.4, 1.1, "#fff") + lid + flick


def shut_eye(x):
    return line(f"M{x - 5} 63Q{x} 57.5 {x + 5} 63", DARK, 2)


def eyes(look, iris, lashes):
    return "".join(
        shut_eye(x) if look == "happy" or (
            look == "wink" and x > 64) else open_eye(x, iris, lashes) for x in (53, 75))


def mouth(look, skin, lipstick):
    lip = lipstick or mix(skin, "#7c2430", 0.65)
    if look == "grin":
        shape = "M55 78.5Q64 80.5 73 78.5Q71.5 86.5 64 86.5Q56.5 86.5 55 78.5Z"
        return (path(shape, "#5c1622", stroke=lip, stroke_width=2.4 if lipstick else 1,
                     stroke_linejoin="round")
                + group(rect(54, 77, 20, 5.4, "#fff"), ellipse(64, 87, 5, 2.6, "#e8707a"),
                        clip_path=clip(path(shape, "#000"))))
    if lipstick:
        return (path("M56 79Q61 77 64 78.5Q67 77 72 79Q69 85 64 85Q59 85 56 79Z", lip)
                + line("M56 79Q64 83 72 79", darker(lip, 0.4), 1))
    return line("M57 82Q66 85 72.5 79.5" if look == "smirk" else "M56.5 80Q64 86 71.5 80", lip, 2.1)


def glasses(kind):
    if kind == "sun":
        lens = (path("M44 57H61Q61 69 52 69Q44 69 44 57Z", "#20202e", stroke=BRASS[1],
                     stroke_width=1.3, stroke_linejoin="round")
                + line("M48 64L53 59.5", "#fff", 1.4, opacity=0.5))
        return mirrored(lens + line("M39 58H44M61 58H64", BRASS[1], 1.4), 64)
    colour, radius = (BRASS[1], 8) if kind == "round" else (DARK, 4)
    lens = rect(44.5, 55, 16.5, 14, "#fff", radius, fill_opacity=0.15, stroke=colour,
                stroke_width=1.7)
    return mirrored(lens + line("M39 59L44.5 60.5M61 61L64 60", colour, 1.6), 64)


def beard(kind, colour, shape):
    if kind == "stubble":
        return path(BEARDS["full"] + MOUSTACHE, colour, opacity=0.25,
                    clip_path=clip(path(shape, "#000")))
    return path(BEARDS[kind], colour) + path(MOUSTACHE, darker(colour, 0.08))


def face(skin, hair=DARK, shape="oval", look="open", smile="smile", nose="small", brows="calm",
         iris="#5a3018", lipstick=None, whiskers=None, wears=None, old=False):
    """A face with `lipstick` also gets lashes and finer brows."""
    crease = darker(skin, 0.28)
    paint = radial(lighter(skin, 0.14), skin, darker(skin, 0.14), centre=(0.45, 0.5), radius=0.68)
    return (path(SHAPES[shape], paint)
            + mirrored(ellipse(47, 72, 5.5, 3.6, "#f0566a", opacity=0.26 if lipstick else 0.13), 64)
            +
            (mirrored(line("M49 68Q53 70 57 68M54 73Q51 76 51 80", crease, 0.9), 64) if old else "")
            + (beard(whiskers, hair, SHAPES[shape]) if whiskers else "")
            + mouth(smile, skin, lipstick) + line(NOSES[nose], crease, 1.6)
            + eyes(look, iris, bool(lipstick))
            + mirrored(line(BROWS[brows], darker(hair, 0.15), 1.9 if lipstick else 3), 64) +
            (glasses(wears) if wears else ""))
