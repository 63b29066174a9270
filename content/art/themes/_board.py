"""One board, cut in many materials. Only the cells' places are the same in all."""

from dataclasses import dataclass

from draw import (around, blur, circle, clip, darker, group, lighter, line, linear, outline, path,
                  place, polar, radial, rect, star, star_outline)
from tabletop import BASE, centred, lane_cells, ring_cells

HALF = 244


def octagon(half):
    cut = half * 0.52
    return outline([(-cut, -half), (cut, -half), (half, -cut), (half, cut), (cut, half),
                    (-cut, half), (-half, cut), (-half, -cut)])


def disc(half):
    return f"M0-{half}A{half} {half} 0 0 1 0 {half}A{half} {half} 0 0 1 0-{half}Z"


def cushion(half):
    side, bend = half * 0.36, half * 0.83
    return (f"M-{side}-{half}H{side}C{bend}-{half} {half}-{bend} {half}-{side}V{side}"
            f"C{half} {bend} {bend} {half} {side} {half}H-{side}"
            f"C-{bend} {half}-{half} {bend}-{half} {side}V-{side}"
            f"C-{half}-{bend}-{bend}-{half}-{side}-{half}Z")


def edged(*offsets, repeat):
    """A round shape whose edge goes in and out by `offsets`, `repeat` times around."""
    count = len(offsets) * repeat
    return lambda half: outline(
        polar(0, 0, half + offsets[i % len(offsets)], 360 * i / count) for i in range(count))


@dataclass
class Board:
    rim: str
    face: tuple
    field: str  # Inside the ring.
    track: str
    hole: str
    inlay: str
    shape: object = octagon
    surface: str = ""  # Drawn on the face, under the track.
    trim: str = ""  # Drawn over the rim.
    emblem: str = ""  # Under the discard pile; a star if empty.
    glow: bool = False

    def draw(self):
        edge, top = self.shape(HALF), self.shape(HALF - 10)
        ring = outline(ring_cells())
        whole = rect(-260, -260, 520, 520,
                     radial("#ffffff22", "#00000000", "#00000038", centre=(0.45, 0.4), radius=0.65))
        return "".join([
            place(path(edge, self.inlay if self.glow else "#0a0208", opacity=0.6, filter=blur(4)),
                  0, 2 if self.glow else 7),
            place(path(edge, darker(self.rim, 0.55)), 0, 6),
            path(edge, linear(lighter(self.rim, 0.14), self.rim, darker(self.rim, 0.15))),
            path(top, linear(*self.face, to=(0.4, 1))),
            group(self.surface, path(ring, self.field, opacity=0.8), whole,
                  clip_path=clip(path(top, "#000"))),
            line(top, self.inlay, 2), self.trim,
            self._track(ring),
            around(circle(*BASE, 40, self.hole, opacity=0.5), 4), self.emblem or self._star()
        ])

    def picture(self):
        return centred(520, 520, self.draw())

    def _track(self, ring):
        lanes = around(line("M0 190V130", darker(self.field, 0.35), 21, opacity=0.6), 4)
        bed = (line(ring, self.inlay, 26, filter=blur(4), opacity=0.8) if self.glow else place(
            line(ring, "#0a0208", 24, opacity=0.3), 0, 1.5))
        holes = "".join(
            circle(x, y + 0.9, 7, lighter(self.track, 0.5))
            + circle(x, y, 6.8, linear(darker(self.hole, 0.6), lighter(self.hole, 0.1)))
            for x, y in ring_cells())
        homes = "".join(circle(x, y, 6.8, self.hole) for x, y in lane_cells())
        return lanes + bed + line(ring, self.inlay, 24) + line(ring, self.track,
                                                               21.5) + holes + homes

    def _star(self):
        return (star(0, 0, 68, darker(self.field, 0.55), stroke=self.inlay, stroke_width=2)
                + line(star_outline(0, 0, 56), self.inlay, 0.8, opacity=0.6)
                + star(0, 0, 26, self.inlay, turn=22.5, opacity=0.25))


def studs(count, radius, stud, start=0):
    """`stud`, drawn about its origin, set all round the rim."""
    return around(place(stud, 0, -radius), count, start=start)


def ground_art(colours, *body):
    shade = radial("#00000000", "#00000008", "#00000078", radius=0.62)
    return (rect(-600, -600, 1200, 1200, radial(*colours, radius=0.6)) + "".join(body)
            + rect(-600, -600, 1200, 1200, shade))


def cover(paint, opacity=1.0):
    return rect(-600, -600, 1200, 1200, paint, opacity=opacity)
