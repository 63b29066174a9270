"""Three loops for oud, qanun, ney and frame drum, each in its own maqam and rhythm.

A tune is written in degrees of its scale: 1 is the tonic, 8 its octave and 0 the note below. A word
lasts an eighth; "-" holds the note, "." rests, and "3,2" is two sixteenths. A rhythm has one letter
an eighth: D is the deep stroke, T the rim, k a light finger.
"""

from dataclasses import dataclass
from functools import cache

from _synth import chance, dum, jingle, loop_wav, mix, ney, oud, qanun, room, tak

TONIC = 62
HIJAZ = (0, 1, 4, 5, 7, 8, 10)
BAYATI = (0, 1.5, 3, 5, 7, 8, 10)
NAHAWAND = (0, 2, 3, 5, 7, 8, 10)

oud, qanun, dum, tak, jingle = map(cache, (oud, qanun, dum, tak, jingle))


@dataclass
class Piece:
    scale: tuple
    eighth: float
    rhythm: str
    call: str
    call_roots: tuple
    answer: str
    answer_roots: tuple

    def note(self, degree, octave=0):
        octaves, step = divmod(degree - 1, 7)
        return TONIC + self.scale[step] + 12 * (octaves + octave)


PIECES = {
    "majlis":
    Piece(HIJAZ, 0.34, "DT.TD.Tk",
          "1 - 2 3 4 - 3,4 5 | 5 - - 6,5 4 3 4 - | 4 5 6 5 4 3 2,3 4 | 3 - 2 3,2 1 - - .",
          (1, 1, 4, 1),
          "5 - 8 - 7 8,7 6 5 | 7 - 6 5 4 - - 3,4 | 5 6,5 4 5,4 3 4,3 2 0 | 2 3 2 2,1 1 - - .",
          (1, 4, 0, 1)),
    "caravan":
    Piece(BAYATI, 0.28, "D.kTk.Tk",
          "1 4 4 3 4 - 5 4 | 3 2 3 4 3 - 2 1 | 0 1 2 3 4 3,4 5 4 | 3 2 2,3 2 1 - - .", (1, 3, 0, 1),
          "4 7 7 6 7 - 8 7 | 6 5 6 7 5 - 4 - | 5 6,5 4 3 4 5,4 3 2 | 3 4,3 2 0 1 - - .",
          (4, 4, 3, 1)),
    "pearl_diver":
    Piece(NAHAWAND, 0.38, "D.kT.k", "5 - - 4 3 2 | 3 - 4 5 - - | 6 - 5 4 - 3 | 2 - 3,2 1 - -",
          (1, 3, 4, 1), "8 - - 7 6 5 | 6 - 7 8 - 6 | 5 - 4 2 - 3,4 | 3 - 2 1 - -", (1, 6, 0, 1)),
}


def parse(tune):
    """[start, length, degree] for each note, in eighths."""
    notes = []
    for start, word in enumerate(tune.replace("|", "").split()):
        if word == "-":
            notes[-1][1] += 1
        elif word != ".":
            degrees = word.split(",")
            notes += [[start + i / len(degrees), 1 / len(degrees),
                       int(degree)] for i, degree in enumerate(degrees)]
    return notes


def plucked(piece, tune, instrument, octave, loudness):
    """A string cannot hold a note, so a long one is kept alive with a fading tremolo."""
    for start, length, degree in parse(tune):
        sound = instrument(piece.note(degree, octave))
        yield start, loudness * (1 if start % 2 == 0 else 0.8), sound
        if length >= 3:
            for i in range(5):
                yield start + 1 + i / 3, loudness * (0.36 - 0.04 * i), sound


def blown(piece, tune, loudness):
    for start, length, degree in parse(tune):
        yield start, loudness, ney(piece.note(degree, 1), length * piece.eighth + 0.14)


def backing(piece, roots, full):
    bar_length = len(piece.rhythm)
    for bar, root in enumerate(roots):
        for beat, stroke in enumerate(piece.rhythm):
            at = bar * bar_length + beat
            if stroke == "D":
                yield at, 0.36, dum()
                yield at, 0.38, oud(piece.note(root, -2 if root > 3 else -1))
            elif stroke != ".":
                yield at, 0.2 if stroke == "T" else 0.08, tak(beat)
            if full and stroke == "T":
                yield at, 0.06, jingle(beat)
            if full and beat % 2:
                yield at, 0.11, qanun(
                    piece.note(root + (7, 4, 7, 0)[beat // 2], -1 if root > 3 else 0))


def sections(piece):
    """The oud calls and the qanun repeats; the ney answers, and all close together."""
    call, answer = piece.call, piece.answer
    yield *plucked(piece, call, oud, -1, 0.8), *backing(piece, piece.call_roots, False)
    yield (*plucked(piece, call, qanun, 0, 0.55), *plucked(piece, call, oud, -1, 0.4),
           *backing(piece, piece.call_roots, False))
    yield *blown(piece, answer, 0.22), *backing(piece, piece.answer_roots, True)
    yield (*plucked(piece, answer, qanun, 0, 0.55), *plucked(piece, answer, oud, -1, 0.5),
           *backing(piece, piece.answer_roots, True))


def perform(name, piece):
    random = chance(name)
    section_seconds = len(piece.call_roots) * len(piece.rhythm) * piece.eighth
    played = list(sections(piece))
    # No two strokes of a human hand are quite alike, or quite on time.
    layers = [(index * section_seconds + at * piece.eighth + random.uniform(0.004, 0.016),
               loudness * random.uniform(0.85, 1), sound) for index, section in enumerate(played)
              for at, loudness, sound in section]
    return loop_wav(room(mix(*layers), 0.35, 1.6), len(played) * section_seconds)


def generate():
    for name, piece in PIECES.items():
        yield f"music/{name}", perform(name, piece)
