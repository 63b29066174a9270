"""The icons' shapes, as stencils on a 48-unit grid: white is kept and black is cut away."""

from draw import around, circle, define, line, path, place, rect, star_outline

KEEP, CUT, HALF = "#fff", "#000", "#999"


def solid(d, ink=KEEP, rounding=3):
    return path(d, ink, stroke=ink, stroke_width=rounding, stroke_linejoin="round")


def pen(d, width=5, ink=KEEP):
    return line(d, ink, width)


def cut(d, width=3.5):
    return line(d, CUT, width)


def dot(x, y, radius, ink=KEEP):
    return circle(x, y, radius, ink)


def ring(x, y, radius, width=4.5, ink=KEEP):
    return circle(x, y, radius, "none", stroke=ink, stroke_width=width)


def box(x, y, width, height, radius=4, ink=KEEP):
    return rect(x, y, width, height, ink, radius)


def five(x, y, radius, ink=KEEP, rounding=3):
    return solid(star_outline(x, y, radius, 5, 0.5), ink, rounding)


def eight(x, y, radius, ink=KEEP):
    return solid(star_outline(x, y, radius), ink, 1)


def bust(x, y, scale=1.0, ink=KEEP, rounding=1):
    head = circle(0, -10, 8.5, ink, stroke=ink, stroke_width=rounding)
    return place(
        head
        + solid("M-15 17C-15 6-8 2 0 2S15 6 15 17Q15 19 13 19H-13Q-15 19-15 17Z", ink, rounding), x,
        y, scale)


def turned(body, degrees):
    return place(place(body, -24, -24), 24, 24, turn=degrees)


def marked(body, mark):
    """`body` with a small round mark, drawn about the origin, in its lower corner."""
    return body + dot(36, 35, 12.5, CUT) + dot(36, 35, 10) + place(mark, 36, 35)


def stencil(glyph, paint):
    """The glyph as a drawing in one paint, on the 48-unit grid."""
    mask = define("mask", glyph, maskUnits="userSpaceOnUse", x=0, y=0, width=48, height=48)
    return rect(0, 0, 48, 48, paint, mask=mask)


DISC = dot(24, 24, 20)
SLASH = cut("M10 5L43 38", 5) + pen("M7 7L41 41", 4)
CHEVRON = pen("M30 9L15 24L30 39", 7)
ARROW = pen("M40 24H9M22 10L8 24L22 38", 6)
SPEAKER = solid("M6 18H13L24 8V40L13 30H6Z")
NOTES = (solid("M18 10L40 5V13L18 18Z") + pen("M18.5 12V35M39.5 8V31", 4) + dot(13.5, 36, 7)
         + dot(34.5, 32, 7))
MIC = box(17, 4, 14, 25, 7) + pen("M11 22A13 13 0 0 0 37 22M24 36V42M17 43H31", 3.5)
EYE = (solid("M3 24C12 7 36 7 45 24C36 41 12 41 3 24Z", rounding=2) + dot(24, 24, 9, CUT)
       + dot(24, 24, 5))
WIFI = pen("M5 18Q24 1 43 18M12 26Q24 15 36 26") + dot(24, 36, 5.5)
BUBBLE = box(4, 6, 40, 29, 9) + solid("M13 32V42L25 32Z")
SHIELD = solid("M24 5Q32 10 40 10V23C40 33 33 40 24 44C15 40 8 33 8 23V10Q16 10 24 5Z")
LOCK_BODY = box(8, 20, 32, 24, 6) + dot(24, 30, 3.5, CUT) + cut("M24 31V37")
CALENDAR = (box(5, 8, 38, 35, 6) + cut("M5 19H43", 2.5) + cut("M15 4V11M33 4V11", 8)
            + pen("M15 5V11M33 5V11", 4))
DOOR = pen("M21 7H12Q8 7 8 11V37Q8 41 12 41H21", 4.5)
SCREEN = box(3, 9, 42, 30, 7)
PLAY_CUT = solid("M20 17L31 24L20 31Z", CUT, 2.5)
PLUS_CUT = cut("M-5 0H5M0-5V5", 3.2)
HEART = solid("M24 41C10 31 5 24 5 17C5 7 19 4 24 15C29 4 43 7 43 17C43 24 38 31 24 41Z")
TICKET = place(
    box(-21, -12, 42, 24) + dot(-21, 0, 4.5, CUT) + dot(21, 0, 4.5, CUT)
    + five(0, 0.5, 7, CUT, 1.5), 24, 24, turn=-20)
TROPHY = (solid("M14 6H34V19C34 26 29 30 24 30S14 26 14 19Z") + pen("M24 30V38")
          + pen("M13 10H6C6 19 9 22 15 23M35 10H42C42 19 39 22 33 23", 3.2) + box(13, 37, 22, 7, 3)
          + five(24, 17, 5.5, CUT, 1))
GEAR = dot(24, 24, 15) + around(box(-4.5, -21, 9, 10, 2.5), 8, 24, 24) + dot(24, 24, 6.5, CUT)
SMILE = DISC + dot(17, 19, 3, CUT) + dot(31, 19, 3, CUT) + solid("M14 27H34C32 39 16 39 14 27Z",
                                                                 CUT, 1)

GLYPHS = {
    "close":
    pen("M11 11L37 37M37 11L11 37", 7),
    "back":
    ARROW,
    "forward":
    turned(ARROW, 180),
    "arrow_up":
    turned(ARROW, 90),
    "arrow_down":
    turned(ARROW, 270),
    "chevron_left":
    CHEVRON,
    "chevron_up":
    turned(CHEVRON, 90),
    "chevron_right":
    turned(CHEVRON, 180),
    "chevron_down":
    turned(CHEVRON, 270),
    "check":
    pen("M8 26L19 37L40 12", 7),
    "plus":
    pen("M24 9V39M9 24H39", 7.5),
    "minus":
    pen("M9 24H39", 7.5),
    "menu":
    pen("M8 12H40M8 24H40M8 36H40", 6),
    "more":
    dot(9, 24, 4.5) + dot(24, 24, 4.5) + dot(39, 24, 4.5),
    "settings":
    GEAR,
    "chat":
    BUBBLE + "".join(dot(x, 20.5, 2.8, CUT) for x in (14.5, 24, 33.5)),
    "quick_chat":
    BUBBLE + cut("M13 16H35M13 25H27"),
    "emoji":
    SMILE,
    "gift":
    box(8, 25, 32, 19) + box(5, 14, 38, 9, 3) + cut("M24 15V45", 3.5)
    + pen("M24 13C20 1 9 4 14 11Q17 14 24 13Q31 14 34 11C39 4 28 1 24 13", 3),
    "lock":
    pen("M15 21V15A9 9 0 0 1 33 15V21") + LOCK_BODY,
    "unlock":
    pen("M15 21V14A9 9 0 0 1 32 10") + LOCK_BODY,
    "bell":
    solid("M7 34Q12 29 12 20A12 12 0 0 1 36 20Q36 29 41 34Z") + dot(24, 6, 3)
    + solid("M19 39H29A5 5 0 0 1 19 39Z", rounding=1.5),
    "trophy":
    TROPHY,
    "shield":
    SHIELD + eight(24, 23.5, 9, CUT),
    "guild":
    solid("M11 9H37V42L24 34L11 42Z") + pen("M6 6H42", 4) + cut("M6 10H42", 1.5)
    + eight(24, 22, 8, CUT),
    "ranking":
    box(17.5, 20, 13, 23, 2.5) + box(3, 28, 12.5, 15, 2.5) + box(32.5, 32, 12.5, 11, 2.5)
    + five(24, 10.5, 7, rounding=1.5),
    "medal":
    solid("M12 4H19L24 13L29 4H36L27 21H21Z", rounding=2) + dot(24, 31, 16, CUT)
    + dot(24, 31, 13.5) + five(24, 31.5, 7.5, CUT, 1),
    "bolt":
    solid("M29 4L10 27H22L18 44L38 19H26Z"),
    "home":
    solid("M24 6L43 23H38V41H10V23H5Z") + solid("M19 44V32Q19 27 24 24Q29 27 29 32V44Z", CUT, 1),
    "store":
    solid("M10 17H38L41 42H7Z", rounding=4) + pen("M17 17V12A7 7 0 0 1 31 12V17", 3.5)
    + eight(24, 30, 7.5, CUT),
    "exchange":
    pen("M8 15H36M40 33H12") + solid("M32 7L42 15L32 23ZM16 25L6 33L16 41Z"),
    "profile":
    bust(24, 23, 1.05),
    "friends":
    bust(33, 22, 0.78) + bust(18, 25, 0.9, CUT, 6) + bust(18, 25, 0.9),
    "add_friend":
    marked(bust(20, 22), PLUS_CUT),
    "remove_friend":
    marked(bust(20, 22), cut("M-5 0H5", 3.2)),
    "block":
    ring(24, 24, 17.5, 5.5) + pen("M12 12L36 36"),
    "report":
    pen("M10 6V43", 4.5) + solid("M11 8C21 2 28 14 40 8V27C28 33 21 21 11 27Z"),
    "mail":
    box(4, 9, 40, 30, 6) + cut("M7 13L24 27L41 13", 3),
    "sound":
    SPEAKER + pen("M31 18Q35 24 31 30M37 11Q47 24 37 37", 3.8),
    "sound_off":
    SPEAKER + pen("M32 18L44 30M44 18L32 30", 4),
    "music":
    NOTES,
    "music_off":
    NOTES + SLASH,
    "vibration":
    box(14, 5, 20, 38, 5) + cut("M21 37H27", 2.5)
    + pen("M8 14L4 19L8 24L4 29L8 34M40 14L44 19L40 24L44 29L40 34", 2.8),
    "mic":
    MIC,
    "mic_off":
    MIC + SLASH,
    "headset":
    pen("M8 28V22A16 16 0 0 1 40 22V33Q40 42 27 42", 3.5) + box(4, 22, 10, 14)
    + box(34, 22, 10, 14) + box(20, 38.5, 10, 7, 3.5),
    "eye":
    EYE,
    "eye_off":
    EYE + SLASH,
    "copy":
    box(6, 4, 26, 30, 5) + box(13, 11, 32, 36, 8, CUT) + box(16, 14, 26, 30, 5),
    "edit":
    turned(solid("M19 1H29V35L24 46L19 35Z") + cut("M15 10H33M15 35H33", 2.2), 45),
    "camera":
    box(3, 13, 42, 28, 7) + solid("M15 14L19 8H29L33 14Z") + ring(24, 27, 7.5, 3.5, CUT),
    "picture":
    box(4, 7, 40, 34, 6) + solid("M10 35L19 23L26 31L31 26L38 35Z", CUT, 2) + dot(33, 16, 4, CUT),
    "info":
    DISC + dot(24, 14, 3.2, CUT) + cut("M24 23V34", 5.5),
    "help":
    DISC + cut("M17.5 18C18 10 31 10 31 18C31 23 24 22 24 28", 4.5) + dot(24, 35.5, 2.8, CUT),
    "warning":
    solid("M24 8L42 39H6Z", rounding=7) + cut("M24 17V27", 4.8) + dot(24, 35, 2.8, CUT),
    "hint":
    dot(24, 18, 14) + solid("M16 27H32L29 34H19Z", rounding=2) + pen("M20 40H28", 4)
    + pen("M22.5 44H25.5", 3) + cut("M17 17Q18 11 24 10.5", 2.5),
    "wifi":
    WIFI,
    "offline":
    WIFI + SLASH,
    "clock":
    DISC + cut("M24 12V25L32 30", 4),
    "timer":
    dot(24, 27, 17) + pen("M19 5H29M24 5V11M37 12L39 10", 4) + cut("M24 28L30 19", 4),
    "hourglass":
    pen("M11 6H37M11 42H37", 4.5)
    + solid("M14 8H34C34 19 27 20 26 24C27 28 34 29 34 40H14C14 29 21 28 22 24C21 20 14 19 14 8Z")
    + solid("M18 11H30L29 15H19Z", CUT, 1),
    "star":
    five(24, 26, 20, rounding=4),
    "star_empty":
    five(24, 26, 20, rounding=4) + five(24, 26, 16, CUT, 1),
    "level":
    eight(24, 24, 22),
    "crown":
    solid("M9 33L6 15L17 23L24 10L31 23L42 15L39 33Z") + pen("M10 40H38", 4.5) + dot(24, 8, 3.5)
    + dot(5.5, 13.5, 3) + dot(42.5, 13.5, 3),
    "heart":
    HEART,
    "play":
    solid("M14 9L39 24L14 39Z", rounding=6),
    "pause":
    box(10, 7, 10, 34) + box(28, 7, 10, 34),
    "skip":
    solid("M9 10L29 24L9 38Z", rounding=4) + pen("M38 10V38", 6),
    "ad":
    SCREEN + PLAY_CUT,
    "no_ads":
    SCREEN + PLAY_CUT + SLASH,
    "link":
    turned(pen("M19 16H10A8 8 0 0 0 10 32H19M29 16H38A8 8 0 0 1 38 32H29M16 24H32", 4.5), -45),
    "external":
    pen("M20 10H12Q8 10 8 14V36Q8 40 12 40H34Q38 40 38 36V28M28 7H41V20M40 8L23 25", 4.5),
    "share":
    pen("M35 11L12 24L35 37", 3.5) + dot(35, 11, 7) + dot(12, 24, 7) + dot(35, 37, 7),
    "sign_out":
    DOOR + pen("M19 24H41M33 15L42 24L33 33"),
    "sign_in":
    turned(DOOR, 180) + pen("M6 24H27M20 15L29 24L20 33"),
    "power":
    pen("M14 12A16 16 0 1 0 34 12M24 5V23", 5.2),
    "trash":
    solid("M11 17H37L34 42H14Z") + pen("M7 10.5H41M19 9V5H29V9", 3.6)
    + cut("M20 22V36M28 22V36", 3),
    "search":
    ring(21, 21, 13, 5) + pen("M32 32L41 41", 7),
    "send":
    solid("M7 7L43 24L7 41L12 24Z") + cut("M6 24H25", 2.8),
    "refresh":
    pen("M39 29A16 16 0 1 1 35 13", 5.5) + solid("M42 6V20H28Z"),
    "rotate":
    turned(box(16, 8, 16, 32), -45) + pen("M28 5Q41 7 43 20M20 43Q7 41 5 28", 3.2),
    "download":
    pen("M24 6V29M14 20L24 30L34 20M8 34V41H40V34"),
    "upload":
    pen("M24 30V7M14 16L24 6L34 16M8 34V41H40V34"),
    "news":
    solid("M6 19H16L35 8V38L16 29H6Z", rounding=4) + pen("M14 31L17 41", 6)
    + pen("M42 18Q45 23 42 28", 3),
    "rules":
    solid("M4 9Q14 6 21.5 11V40Q14 36 4 38ZM44 9Q34 6 26.5 11V40Q34 36 44 38Z", rounding=2.5)
    + cut("M9 17Q13 16 17 18M9 25Q13 24 17 26M39 17Q35 16 31 18M39 25Q35 24 31 26", 2.2),
    "folder":
    solid("M6 10H19L24 15H42V39H6Z") + cut("M6 21H42", 2.5),
    "document":
    solid("M10 5H28L38 15V43H10Z") + cut("M17 22H31M17 29H31M17 36H25", 2.8),
    "missions":
    box(8, 8, 32, 37, 5) + box(14, 1, 20, 13, 5, CUT) + box(16.5, 3, 15, 8.5, 3)
    + cut("M16 29L22 35L32 22", 4.2),
    "language":
    DISC + cut("M4 17H44M4 31H44M23 4C13 16 13 32 23 44M25 4C35 16 35 32 25 44", 2.2),
    "mini_games":
    solid("M15 12H33C42 12 45 26 45 33C45 41 37 40 32 32H16C11 40 3 41 3 33C3 26 6 12 15 12Z",
          rounding=2) + cut("M10.5 22H19.5M15 17.5V26.5", 3) + dot(31, 24.5, 2.4, CUT)
    + dot(36, 19.5, 2.4, CUT),
    "wheel":
    dot(24, 26, 19) + around(cut("M0 0V-14.5", 1.8), 8, 24, 26, 22.5)
    + ring(24, 26, 14.5, 1.8, CUT) + dot(24, 26, 5.5, CUT) + dot(24, 26, 3.5)
    + solid("M19 3H29L24 13Z", CUT, 6) + solid("M19.5 3H28.5L24 12Z", rounding=2),
    "pass":
    TICKET,
    "calendar":
    CALENDAR + "".join(box(x, y, 6, 5, 1.5, CUT) for x in (12, 21, 30) for y in (24, 32)),
    "event":
    CALENDAR + five(24, 31.5, 8, CUT, 1),
    "offer":
    solid("M6 6H23L43 26L26 43L6 23Z", rounding=4) + dot(15, 15, 3.6, CUT),
    "box":
    solid("M6 21V18Q6 8 16 8H32Q42 8 42 18V21ZM6 27H42V40H6Z") + box(17, 16, 14, 18, 5, CUT)
    + box(19.5, 18.5, 9, 13, 3),
    "cards":
    place(box(-11, -16, 22, 32), 17, 24, turn=-16) + place(
        box(-13.5, -18.5, 27, 37, 6, CUT) + box(-11, -16, 22, 32)
        + solid("M0-8L6 0L0 8L-6 0Z", CUT, 1), 30, 25, turn=12),
    "marble":
    dot(24, 24, 19) + cut("M12 21Q14 13 22 11.5", 3.5),
    "board":
    solid(star_outline(24, 24, 21, 4, 1, 22.5)) + around(dot(0, -14, 2.3, CUT), 10, 24, 24)
    + eight(24, 24, 6.5, CUT),
    "bot":
    box(8, 14, 32, 27, 8) + pen("M24 14V8M4 24V31M44 24V31", 3.2) + dot(24, 6, 3.6)
    + dot(17, 25, 3.6, CUT) + dot(31, 25, 3.6, CUT) + cut("M19 34H29", 2.8),
    "training":
    ring(24, 24, 18, 4) + ring(24, 24, 10, 4) + dot(24, 24, 4),
    "swords":
    "".join(
        turned(
            solid("M24-1L27.5 5V31H20.5V5Z", CUT, 5) + solid("M24-1L27 5V31H21V5Z", rounding=1.5)
            + pen("M16 34H32M24 34V45", 4), angle) for angle in (-45, 45)),
    "key":
    ring(15, 32, 8, 6) + pen("M22 25L40 7M35 13L41 19M29 19L33 23"),
    "phone":
    box(11, 3, 26, 42, 6) + box(14.5, 8, 19, 27, 2, CUT) + dot(24, 40, 2, CUT),
    "animations":
    solid(
        "M20 9Q22 24 36 26Q22 28 20 43Q18 28 4 26Q18 24 20 9Z"
        "M37 4Q38 11 45 12Q38 13 37 20Q36 13 29 12Q36 11 37 4Z", rounding=2),
    "palette":
    solid("M24 5C48 5 48 31 36 30C24 29 33 43 23 43C-2 43-2 5 24 5Z", rounding=1)
    + "".join(dot(x, y, 3.3, CUT) for x, y in ((13, 26), (16, 15), (27, 12), (36, 19))),
    "stats":
    box(6, 26, 9, 16, 3) + box(19.5, 6, 9, 36, 3) + box(33, 16, 9, 26, 3),
    "seat":
    box(12, 5, 24, 22, 7) + pen("M7 22V33H41V22M12 34V42M36 34V42") + box(8, 29, 32, 6, 1),
    "wrench":
    turned(dot(24, 11, 11) + box(20, -2, 8, 14, 3, CUT) + pen("M24 20V44", 8), 45),
    "male":
    ring(20, 28, 12) + pen("M29 19L40 8M29 7H41V19", 4.5),
    "female":
    ring(24, 18, 12) + pen("M24 31V44M17 38H31", 4.5),
    "nature":
    solid("M41 7C43 30 32 41 14 35C5 17 20 7 41 7Z", rounding=2) + cut("M13 36L31 17", 2.6)
    + pen("M7 42L14 35", 3.6),
    "food":
    solid("M7 19H34V27C34 41 7 41 7 27Z") + pen("M35 22C46 21 45 33 33 32M7 43H35", 3.2)
    + pen("M16 13Q13 9 16 5M25 13Q22 9 25 5", 2.8),
    "activity":
    DISC + solid(star_outline(24, 24, 7.5, 5, 0.81), CUT, 1)
    + around(cut("M0-6V-14M-7-19L0-14L7-19", 2), 5, 24, 24),
    "travel":
    turned(
        solid(
            "M24 2Q28 5 27 18L44 28V32L27 27L26 38L32 43V45L24 43L16 45V43L22 38L21 27"
            "L4 32V28L21 18Q20 5 24 2Z", rounding=2), 45),
    "zoom_in":
    ring(21, 21, 15, 4.5) + pen("M33 33L42 42", 7) + pen("M15 21H27M21 15V27", 4),
    "zoom_out":
    ring(21, 21, 15, 4.5) + pen("M33 33L42 42", 7) + pen("M15 21H27", 4),
}
