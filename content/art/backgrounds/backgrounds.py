"""Tiles and light effects that lie behind other things."""

from draw import TEXT, around, circle, group, lattice, path, radial, define, tag, sparkle, svg


def rays():
    fade = define("radialGradient",
                  tag("stop", offset=0, stop_color="#ffe58f", stop_opacity=0.85)
                  + tag("stop", offset=1, stop_color="#ffe58f", stop_opacity=0),
                  cx=0, cy=0, r=200, gradientUnits="userSpaceOnUse")
    return around(path("M0 0L-24-200H24Z", fade), 14, 200, 200)


def generate():
    yield "lattice", svg(64, 64, group(lattice(64, TEXT, 1.1), opacity=0.06))
    yield "lattice_strong", svg(64, 64, lattice(64, TEXT, 1.1))
    yield "rays", svg(400, 400, rays())
    yield "glow", svg(128, 128, circle(64, 64, 64, radial("#fff3c4", "#ffd76a70", "#ffd76a00")))
    yield "sparkle", svg(32, 32, sparkle(16, 16, 16))
