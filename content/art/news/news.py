"""The seeded news banners, each in both languages. The viewer lays its button over their foot."""

from art.currency._treasure import coin
from art.marbles.marbles import SETS
from art.rules.rules import board, in_base
from art.store.store import present
from draw import (ARABIC_FONT, BRASS, LATIN_FONT, RUBY, SEATS, TEAL, TEXT, VIOLET, around, darker,
                  group, path, place, polar, rect, shadow, sparkle, svg, text)

WIDTH, HEIGHT = 410, 790


def gift():
    spots = ((-130, 105, 1.1), (128, 112, 1.25), (-62, 140, 0.9), (142, -70, 0.7), (-146, -52, 0.6))
    return place(present(VIOLET), scale=2.6) + "".join(place(coin(), *spot) for spot in spots)


def marbles():
    kinds = ("swirl", "cateye", "pearl", "gem", "star", "ember")
    return place(SETS["galaxy"](SEATS[0]), scale=3.4) + "".join(
        place(SETS[kind](SEATS[(i + 1) % 4]), *polar(0, 0, 132, 60 * i), 2.1)
        for i, kind in enumerate(kinds))


def tips():
    return place(board(*(in_base(seat, 4) for seat in range(4))), scale=0.68, turn=-10)


BANNERS = {
    "welcome": (RUBY, gift, ("Welcome gift", "1,000 coins are", "waiting for you"),
                ("هدية الترحيب", "ألف قطعة ذهبية", "في انتظارك")),
    "marbles": (VIOLET, marbles, ("Rare stones", "Pearl, ember or galaxy:", "play in your own style"),
                ("أحجار نادرة", "لؤلؤ أو جمر أو مجرّة", "العب بأسلوبك")),
    "tips": (TEAL, tips, ("Play like a pro", "When to split a Seven,", "and when to keep a Four"),
             ("العب كالمحترفين", "متى تقسم السبعة", "ومتى تحتفظ بالأربعة")),
}


def banner(colours, picture, words, font):
    title, *lines = words
    rays = place(around(path("M0 0L-70-620H70Z", colours[0], opacity=0.2), 14), WIDTH / 2, 370)
    # Drawn small, on flat colour, to stay well below the size limit of a stored file.
    return svg(287, 553, rect(0, 0, WIDTH, HEIGHT, darker(colours[1], 0.3)), rays,
               place(picture(), WIDTH / 2, 360), sparkle(52, 190, 16), sparkle(362, 530, 12),
               group(text(title, WIDTH / 2, 120, 46 if font == LATIN_FONT else 40, BRASS[0], font),
                     *(text(line, WIDTH / 2, 598 + 40 * i, 27, TEXT, font)
                       for i, line in enumerate(lines)), filter=shadow()), view=(WIDTH, HEIGHT))


def generate():
    for name, (colours, picture, english, arabic) in BANNERS.items():
        yield f"{name}_en", banner(colours, picture, english, LATIN_FONT)
        yield f"{name}_ar", banner(colours, picture, arabic, ARABIC_FONT)
