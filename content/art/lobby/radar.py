"""The radar that turns while a match is being looked for."""
import math

SIZE, CENTRE, RADIUS = 400, 200, 190


def at(degrees, radius):
    angle = math.radians(degrees - 90)
    return f"{CENTRE + radius * math.cos(angle):.2f} {CENTRE + radius * math.sin(angle):.2f}"


def picture(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">{body}</svg>'


def rings():
    circles = "".join(
        f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{radius}" stroke-width="{width}" opacity="{alpha}"/>'
        for radius, width, alpha in [(RADIUS, 5, 1), (RADIUS - 18, 1.5, 0.5), (RADIUS - 42, 1, 0.3)])
    ticks = "".join(
        f'<path d="M{at(turn, RADIUS)}L{at(turn, RADIUS - (18 if turn % 45 == 0 else 8))}"/>'
        for turn in range(0, 360, 9))
    return picture(f'<g fill="none" stroke="#ffd977" stroke-width="2">{circles}{ticks}</g>')


def sweep():
    # Wedges that all end at the leading edge, so the light piles up towards it.
    trail = "".join(
        f'<path d="M{CENTRE} {CENTRE}L{at(-width, RADIUS)}A{RADIUS} {RADIUS} 0 0 1 {at(0, RADIUS)}Z"/>'
        for width in range(2, 92, 2))
    return picture(f'<g fill="#3fe0cc" fill-opacity="0.018">{trail}</g>'
                   f'<path d="M{CENTRE} {CENTRE}L{at(0, RADIUS)}" stroke="#c9fff6" stroke-width="3"/>'
                   f'<circle cx="{CENTRE}" cy="{CENTRE}" r="7" fill="#ffd977"/>')


def generate():
    yield "radar_rings", rings()
    yield "radar_sweep", sweep()
