"""The built-in avatars. Profiles store the index, so new ones go at the end."""

from _dress import (WHITE, bald, bisht, bun, cap, checks, coin_headdress, curls, earrings, fez,
                    ghutra, headphones, hijab, jacket, jersey, kaftan, kumma, long_hair, niqab,
                    quiff, thobe, turban)
from _face import DARK, ears, face, neck
from draw import (PANEL, QUIET, circle, clip, darker, group, lattice_paint, lighter, path, place,
                  radial, svg)

FAIR, LIGHT, OLIVE = "#f6cfae", "#edb98e", "#dfa676"
TAN, BROWN, DEEP = "#cc8f5c", "#a86d42", "#7d4c2e"
CHESTNUT, GREY = "#6b3620", "#d9d4d2"
ROSE, RED, PLUM = "#d4586e", "#c22a45", "#8f3050"
SAND, MINT, SKY = "#f3c26b", "#5ccbb6", "#6fb4f2"
LILAC, CORAL, LIME = "#b79bf2", "#f58f86", "#9bd47e"


def with_earrings(style):
    return style[0], style[1] + earrings()


# Background, clothes, headpiece, skin, features.
PEOPLE = (
    (MINT, thobe(), ghutra(), OLIVE, dict(whiskers="goatee", nose="long")),
    (CORAL, kaftan("#0f6b66"), hijab("#1fa898"), LIGHT, dict(lipstick=ROSE, shape="heart")),
    (SAND, thobe(), ghutra(checks("#d3273e")), TAN, dict(whiskers="full", smile="grin",
                                                         brows="bold")),
    (LILAC, kaftan("#241a2c"), hijab("#2c2135",
                                     fringe=CHESTNUT), OLIVE, dict(lipstick=RED, brows="high")),
    (SKY, jacket("#27406e"), quiff(DARK), LIGHT,
     dict(shape="square", whiskers="stubble", smile="smirk")),
    (SAND, kaftan("#b0244c"), long_hair(DARK), FAIR, dict(lipstick=RED, smile="grin",
                                                          iris="#3d7a52")),
    (CORAL, thobe("#dfe9f5"), kumma("#2569b8",
                                    DARK), BROWN, dict(smile="grin", nose="broad", shape="round")),
    (MINT, kaftan("#3a2350"), niqab("#3b2a52"), OLIVE, dict(lipstick=ROSE, iris="#8a5a1c")),
    (LILAC, bisht("#4a2c1a"), ghutra(), TAN,
     dict(hair=GREY, whiskers="long", old=True, nose="long", wears="round")),
    (LIME, jersey("#f2a72b", WHITE), with_earrings(curls("#2e1a18", big=True)), BROWN,
     dict(lipstick=PLUM, smile="grin", nose="broad")),
    (SKY, thobe(), turban("#7a2f5c",
                          "#ffd76a"), TAN, dict(whiskers="full", shape="square", nose="long")),
    (SAND, jacket("#4a6fb0"), hijab("#ee7fa0"), FAIR,
     dict(lipstick=ROSE, wears="round", shape="round", smile="grin")),
    (CORAL, bisht("#1f1822"), ghutra(swept=True), OLIVE,
     dict(wears="sun", whiskers="goatee", smile="smirk")),
    (SKY, kaftan("#221a2a"), coin_headdress("#b5233f", DARK), TAN,
     dict(lipstick=PLUM, shape="heart", nose="long")),
    (LIME, jacket("#5b3b2a"), fez("#4b4348"), LIGHT,
     dict(hair="#4b4348", whiskers="moustache", shape="round", nose="broad", look="happy",
          old=True)),
    (LILAC, kaftan("#12897d"), with_earrings(turban("#f2a72b")), DEEP,
     dict(lipstick="#b53552", brows="high", nose="broad")),
    (SAND, jersey("#1d9a52", WHITE), curls(DARK), TAN, dict(smile="grin", look="wink",
                                                            brows="high")),
    (CORAL, kaftan("#5a3bb0"), hijab("#efe6f7", "#9a78f0", under=GREY), OLIVE,
     dict(hair="#9a9096", lipstick="#b8646a", old=True, look="happy", shape="round")),
    (MINT, thobe(), turban(WHITE, tail=True), DEEP,
     dict(whiskers="moustache", smile="grin", nose="broad", shape="square")),
    (SKY, jacket("#c9395e"), long_hair(CHESTNUT, short=True), LIGHT,
     dict(hair=CHESTNUT, lipstick=RED, wears="sun")),
    (LILAC, jersey("#2b2440", "#3fe0cc"), headphones(quiff(CHESTNUT)), FAIR,
     dict(hair=CHESTNUT, wears="square", shape="heart", iris="#3d6a8a")),
    (MINT, kaftan("#e0456a"), bun(DARK), OLIVE,
     dict(lipstick=ROSE, look="wink", shape="heart", brows="high")),
    (CORAL, jacket("#2d3340", "#f2a72b"), cap("#1f6fd6", DARK), BROWN,
     dict(whiskers="full", brows="bold", smile="smirk")),
    (SAND, jacket("#1b6b64"), bald(GREY), LIGHT,
     dict(hair=GREY, whiskers="goatee", wears="square", old=True, smile="grin", nose="long")),
)


def disc(colour, figure):
    ground = radial(lighter(colour, 0.35), colour, darker(colour, 0.15), centre=(0.5, 0.35),
                    radius=0.7)
    return svg(
        128, 128,
        group(circle(64, 64, 66, ground),
              circle(64, 64, 66, lattice_paint(32, "#ffffff"), opacity=0.2), figure,
              clip_path=clip(circle(64, 64, 64, "#000"))))


def portrait(clothes, headpiece, skin, features):
    behind, front = headpiece
    figure = behind + neck(skin) + clothes + ears(skin) + face(skin, **features) + front
    return place(place(figure, -64, -64), 64, 63, 1.06)


def generate():
    for index, (colour, *person) in enumerate(PEOPLE):
        yield str(index), disc(colour, portrait(*person))
    yield "default", disc(
        PANEL[0],
        circle(64, 52, 23, QUIET) + path("M20 130C20 96 42 82 64 82S108 96 108 130Z", QUIET))
