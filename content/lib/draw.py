"""The palette and the SVG pieces that all art generators share.

Shapes are plain strings. A paint or effect is a `url(#…)` named after its own definition,
so `svg()` can write the definitions that a drawing uses and no generator has to keep a list.
"""

import math
import re
import zlib

# Pairs run from light to dark.
GROUND = ("#4a1640", "#1c0a1a")
PANEL = ("#55204d", "#33112f")
BRASS = ("#ffe58f", "#f2a72b")
RUBY = ("#e0456a", "#96193f")
TEAL = ("#3fe0cc", "#12897d")
VIOLET = ("#9a78f0", "#5a3bb0")
GREEN = ("#6fe08a", "#23a04b")
BLUE = ("#6cc0ff", "#1f6fd6")
IVORY = ("#fffdf6", "#ecdfc4")
SILVER = ("#f4f7fb", "#9aa7ba")
COPPER = ("#f0b083", "#a85a2c")
WALNUT = ("#b9783a", "#6f3d17")
BRASS_LIP = "#9a5a0c"
INK = "#4a2505"
TEXT = "#fff6e5"
QUIET = "#c9a9c0"
SEATS = ("#2f9bff", "#ff5147", "#35d07f", "#ffc233")
LATIN_FONT = "Quicksand"
ARABIC_FONT = "Noto Kufi Arabic"

_definitions = {}


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def lighter(colour, amount=0.3):
    return mix(colour, "#ffffff", amount)


def darker(colour, amount=0.3):
    """Shades towards the plum of the room, which looks richer than black."""
    return mix(colour, "#1c0a1a", amount)


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, body="", **attributes):
    """An element. `stroke_width=2` becomes `stroke-width="2"`; None leaves an attribute out."""
    listed = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                     for key, value in attributes.items() if value is not None)
    return f"<{name}{listed}>{body}</{name}>" if body else f"<{name}{listed}/>"


def define(element, body, **attributes):
    """Registers a gradient, filter, pattern, mask or clip and returns its `url(#…)`."""
    key = f"d{zlib.crc32(tag(element, body, **attributes).encode()):08x}"
    _definitions[key] = tag(element, body, id=key, **attributes)
    return f"url(#{key})"


def svg(width, height, *body, view=None):
    """A whole drawing, sized in canvas units. `view` is its own (width, height), if another."""
    text = "".join(body)
    used, pending = {}, [text]
    while pending:
        for key in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if key in _definitions and key not in used:
                used[key] = _definitions[key]
                pending.append(used[key])
    view_width, view_height = view or (width, height)
    return tag("svg", tag("defs", "".join(used.values())) + text,
               xmlns="http://www.w3.org/2000/svg", width=width, height=height,
               viewBox=f"0 0 {view_width} {view_height}")


def _stops(colours):
    """Evenly spaced stops. A colour may be #RRGGBBAA."""
    return "".join(
        tag("stop", offset=index / (len(colours) - 1), stop_color=colour[:7],
            stop_opacity=int(colour[7:], 16) / 255 if len(colour) > 7 else None)
        for index, colour in enumerate(colours))


def linear(*colours, to=(0, 1)):
    """A gradient across the shape, downwards unless `to` says otherwise: `linear(*BRASS)`."""
    return define("linearGradient", _stops(colours), x1=0, y1=0, x2=to[0], y2=to[1])


def span(top, bottom, *colours):
    """A downward gradient between two heights, for strokes and shapes that share one paint."""
    return define("linearGradient", _stops(colours), x1=0, y1=top, x2=0, y2=bottom,
                  gradientUnits="userSpaceOnUse")


def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(colours), cx=centre[0], cy=centre[1], r=radius)


def blur(amount):
    """For `filter=`."""
    return define("filter", tag("feGaussianBlur", stdDeviation=amount),
                  x="-50%", y="-50%", width="200%", height="200%")


def shadow(drop=2, softness=2, opacity=0.4, colour="#12040f"):
    """For `filter=`. Spelt out, because Debian's renderer draws nothing for feDropShadow."""
    effect = (tag("feGaussianBlur", stdDeviation=softness, **{"in": "SourceAlpha"})
              + tag("feOffset", dy=drop, result="shape")
              + tag("feFlood", flood_color=colour, flood_opacity=opacity)
              + tag("feComposite", in2="shape", operator="in")
              + tag("feMerge", tag("feMergeNode") + tag("feMergeNode", **{"in": "SourceGraphic"})))
    return define("filter", effect, x="-30%", y="-30%", width="160%", height="160%",
                  color_interpolation_filters="sRGB")


def clip(*shapes):
    """For `clip_path=`."""
    return define("clipPath", "".join(shapes))


def group(*body, **attributes):
    return tag("g", "".join(body), **attributes)


def place(body, x=0, y=0, scale=1, turn=0):
    """Scales and turns `body` about its origin, then moves that origin to (x, y)."""
    return group(body, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) "
                                 f"scale({scale:.4g})")


def mirrored(body, axis=0):
    """`body` together with its mirror image about the vertical line x = axis."""
    return body + group(body, transform=f"translate({2 * axis} 0) scale(-1 1)")


def around(body, count, x=0, y=0, start=0):
    """`count` copies of `body`, turned evenly about its origin, which lands on (x, y)."""
    return "".join(place(body, x, y, turn=start + 360 * i / count) for i in range(count))


def path(d, fill, **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    """A stroke with round ends."""
    return tag("path", d=d, fill="none", stroke=colour, stroke_width=width,
               stroke_linecap="round", stroke_linejoin="round", **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill,
               **attributes)


def text(words, x, y, size, fill, font=LATIN_FONT, **attributes):
    """Bold lettering, centred on x, with its baseline at y."""
    return tag("text", words, x=x, y=y, font_size=size, fill=fill, font_family=font,
               font_weight="bold", text_anchor="middle", **attributes)


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def outline(points):
    """Path data for a closed polygon."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def star_outline(x, y, radius, points=8, inner=0.765, turn=0):
    """Path data for a star; by default the eight-pointed one of two crossed squares."""
    return outline(polar(x, y, radius * (inner if i % 2 else 1), turn + 180 * i / points)
                   for i in range(2 * points))


def star(x, y, radius, fill, points=8, inner=0.765, turn=0, **attributes):
    return path(star_outline(x, y, radius, points, inner, turn), fill, stroke_linejoin="round",
                **attributes)


def gloss(x, y, rx, ry, strength=0.6):
    """The soft highlight of glass or polish."""
    return ellipse(x, y, rx, ry, linear("#ffffff", "#ffffff00"), opacity=strength)


def sparkle(x, y, radius, colour="#ffffff"):
    return place(path("M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z",
                      colour), x, y, radius / 10)


def lattice(size, colour, width=1.0):
    """One seamless square of the star-and-cross lattice."""
    half = size / 2
    corners = "".join(star(x, y, size * 0.1, colour, opacity=0.5)
                      for x in (0, size) for y in (0, size))
    return (line(star_outline(half, half, half), colour, width)
            + line(star_outline(half, half, half * 0.42, turn=22.5), colour, width) + corners)


def lattice_paint(size, colour, width=1.0):
    """The lattice as a `fill=`."""
    return define("pattern", lattice(size, colour, width), width=size, height=size,
                  patternUnits="userSpaceOnUse")
