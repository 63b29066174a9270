"""The words that flash up during a match, and the titles that end it, in both languages."""

from draw import (ARABIC_FONT, BRASS, BRASS_LIP, IVORY, LATIN_FONT, RUBY, SEATS, SILVER, TEAL, TEXT,
                  VIOLET, around, circle, darker, ellipse, group, lighter, line, linear, mirrored,
                  path, place, rect, shadow, sparkle, star, text)
from motion import animation, keys, part, rig, shown, spaced
from tabletop import ball, centred, halo, pip

WORDS = {
    "your_turn": ("Your Turn!", "دورك!"),
    "discard": ("Discarded!", "انحرقت!"),
    "swap": ("Swapped!", "تبديل!"),
    "kill": ("Knocked Out!", "أُكل حجرك!"),
    "win": ("Victory!", "فوز!"),
    "lose": ("Defeat", "خسارة")
}
LANGUAGES = ("en", "ar")
PLATES = {"discard": ("#ff9a3d", "#c2410f"), "swap": VIOLET, "kill": RUBY}
LENGTH = 1.4


def lettering(name, language, size, colours=(TEXT, BRASS[0]), edge="#3a0f2c"):
    arabic = language == "ar"
    # The mark keeps the exclamation at the Arabic word's end, on its left.
    words = WORDS[name][1] + "\u200f" if arabic else WORDS[name][0]
    font, baseline = (ARABIC_FONT, size * 0.26) if arabic else (LATIN_FONT, size * 0.34)

    def layer(drop, paint, width):
        return text(words, 0, baseline + drop, size * (0.92 if arabic else 1), paint, font,
                    stroke=paint, stroke_width=width, stroke_linejoin="round")

    return layer(3, edge, size / 5) + layer(0, edge, size / 5) + layer(
        0, linear(*colours), size / 32)


def plate(colours):
    shape = "M-132-31H132L156 0L132 31H-132L-156 0Z"
    return (path(shape, linear(*colours), stroke=BRASS[0], stroke_width=3, stroke_linejoin="round",
                 filter=shadow(4, 3, 0.5))
            + path("M-130-27H130L141-12H-141Z", "#ffffff", opacity=0.16)
            + mirrored(star(138, 0, 6, BRASS[0])))


def ribbon_end(colours):
    return path("M-30-26H30V26H-30L-14 0Z", linear(*(darker(c, 0.25) for c in colours)),
                stroke=BRASS[1], stroke_width=2, stroke_linejoin="round")


def title(name, language, colours, metal, crest):
    band = path("M-138-22Q0-46 138-22V42Q0 18-138 42Z", linear(*colours), stroke=metal[0],
                stroke_width=3, stroke_linejoin="round")
    return centred(
        380, 190,
        group(place(crest, 0, -26), mirrored(place(ribbon_end(colours), -152, 50, turn=-8)),
              place(band, 0, 28), filter=shadow(4, 3, 0.5)),
        place(lettering(name, language, 44, (TEXT, metal[0])), 0, 27))


def crown(metal, jewel):
    return (path("M-40 24L-50-26L-23-6L0-44L23-6L50-26L40 24Z", linear(*metal), stroke=darker(
        metal[1]), stroke_width=2, stroke_linejoin="round") + mirrored(ball(50, -28, 6, metal[0]))
            + ball(0, -46, 7, metal[0]) + ball(0, 0, 9, jewel))


def laurel():
    leaf = ellipse(0, -12, 6, 14, linear(*TEAL), stroke=darker(TEAL[1]))
    return mirrored("".join(
        place(leaf, 62 + i * 13, 12 + i * 4, 1.7 - i * 0.2, 28 + i * 15) for i in range(4)))


def burning_card():
    flame = path("M0 0C-18-2-16-18-9-25Q-8-18-4-17Q-6-30 4-38Q4-26 12-20C18-10 14-1 0 0Z",
                 linear("#ffe04d", "#f0481c"))
    return (place(flame, 2, -8, 1.25) + rect(-20, -24, 40, 56, linear("#5a2a1a", *IVORY, IVORY[1]),
                                             5, stroke="#3a0f2c", stroke_width=2)
            + pip(1, 0, 8, 12, "#2b1736") + place(flame, -10, -12, 0.55)
            + place(flame, 11, -9, 0.7))


def notice(name, language, *action):
    words = f"{name}_{language}"
    return animation(
        LENGTH,
        keys("all", opacity=shown(0, LENGTH, 0.12), scale=[(0, 0.5), (0.16, 1.08), (0.28, 1),
                                                           (LENGTH - 0.15, 1), (LENGTH, 1.15)]),
        keys(f"{name}_plate", opacity=shown(0, LENGTH), scaleX=[(0, 0.2), (0.22, 1)]),
        keys(words, opacity=shown(0.1, LENGTH), scale=[(0.1, 1.6), (0.3, 0.95), (0.4, 1)]), *action,
        events=[(0, "sfx/swap" if name == "swap" else "sfx/notice")])


def animations(language):
    whole = shown(0, LENGTH)
    words = f"your_turn_{language}"
    glints = [
        channel for name, start in (("glint_left", 0.25), ("glint_right", 0.4))
        for channel in keys(name, opacity=shown(start, start + 0.55, 0.2), rotation=[(start,
                                                                                      0), (1, 120)])
    ]
    return {
        words:
        animation(
            1, keys("all", opacity=[(0, 1)]), glints,
            keys(words, opacity=[(0.1, 0), (0.25, 1)], scale=[(0.1, 0.3), (0.32, 1.15), (0.45, 1),
                                                              (1, 1.04)]),
            events=[(0, "sfx/your_turn")]),
        f"discard_{language}":
        notice("discard", language,
               keys("card", opacity=whole, rotation=spaced(0, LENGTH, -30, 10, -8, 8, -6, 12))),
        f"swap_{language}":
        notice("swap", language, keys("pair", opacity=whole, rotation=[(0.2, 0), (0.9, 180)])),
        f"kill_{language}":
        notice(
            "kill", language,
            keys("blast", opacity=shown(0.22, LENGTH), scale=[(0.22, 0.2), (0.36, 1.2), (0.5, 1)]),
            keys("striker", opacity=whole, x=[(0, -110), (0.26, -8), (0.4, -14)]),
            keys("victim", opacity=shown(0, 1.1, 0.15), x=[(0.24, 14), (1, 110)], y=[(0.24, 0),
                                                                                     (0.6, -34),
                                                                                     (1.1, -4)]))
    }


def generate():
    arrow = line("M-22-20A30 30 0 0 1 14-26", TEXT, 5) + path("M25-18L8-19L18-35Z", TEXT)
    icons = {
        "card":
        burning_card(),
        "pair":
        circle(0, 0, 40, darker(VIOLET[1]), stroke=BRASS[0], stroke_width=2) + around(arrow, 2)
        + ball(-20, 2, 13, SEATS[0]) + ball(20, -2, 13, SEATS[1]),
        "blast":
        star(0, 0, 46, linear(*BRASS), 10, 0.55, stroke=BRASS_LIP, stroke_width=2)
        + halo(0, 0, 28, "#ffffff"),
        "striker":
        ball(0, 0, 17, SEATS[1]),
        "victim":
        ball(0, 0, 17, SEATS[0])
    }
    parts = [part("all", opacity=0)]

    def hidden(name, picture, x=0, y=0):
        parts.append(part(name, f"notices/{picture}", x, y, "all", opacity=0))

    for name, drawing in icons.items():
        yield name, centred(100, 116, drawing)
        hidden(name, name, 0, -64)
    for name, colours in PLATES.items():
        yield f"{name}_plate", centred(330, 90, plate(colours))
        hidden(f"{name}_plate", f"{name}_plate")
    for language in LANGUAGES:
        for name in (*PLATES, "your_turn"):
            yield f"{name}_{language}", centred(
                320, 90, lettering(name, language, 36 if name in PLATES else 52))
            hidden(f"{name}_{language}", f"{name}_{language}")
        yield f"win_{language}", title(
            "win", language, RUBY, BRASS,
            laurel() + place(crown(BRASS, RUBY[0]), 0, -4) + sparkle(-74, -34, 11)
            + sparkle(78, -24, 8))
        yield f"lose_{language}", title(
            "lose", language, ("#6d6a94", "#3a3558"), SILVER,
            place(
                crown(SILVER, "#6d6a94") + line("M12-22L6-8L17 2L11 22", "#3a3558", 2.5), 0, 2, 0.9,
                -14))
    yield "glint", centred(36, 36, sparkle(0, 0, 18, lighter(BRASS[0], 0.5)))
    hidden("glint_left", "glint", -140, 18)
    hidden("glint_right", "glint", 140, -20)
    yield "notices.json", rig(parts, **animations("en"), **animations("ar"))
    yield "ribbon_end", centred(112, 56, place(ribbon_end(RUBY), -24))
    yield "ribbon_middle", centred(
        300, 60, rect(-149, -28, 298, 56, linear(*RUBY), 4, stroke=BRASS[0], stroke_width=2))
    yield "shine", centred(
        48, 120,
        path("M-4-60H24L4 60H-24Z", linear("#ffffff00", "#ffffffc0", "#ffffff00", to=(1, 0))))
