"""The jingles that the desktop plays in place of audio adverts: a rewarded one of eight seconds and
a skippable one of six, both on D like the music."""

from _synth import dum, mix, oud, qanun, room, run, tak, wav

BEAT = 0.25
TUNE = (74, 78, 81, 78, 76, 74, 69, 71, 74, 76, 78, 74)


def jingle(seconds):
    """A plucked tune over a soft drum, which ends on the tonic before the time runs out."""
    bars = int(seconds / (BEAT * 8))
    drums = []
    for bar in range(bars):
        start = bar * BEAT * 8
        drums += [(start, 0.7, dum()), (start + 3 * BEAT, 0.35, tak()),
                  (start + 4 * BEAT, 0.55, dum()), (start + 6 * BEAT, 0.35, tak(bar))]
    notes = (TUNE * 4)[:int((seconds - 1) / (BEAT * 2))]
    tune = run(qanun, notes, BEAT * 2, 0, 0.5)
    bass = [(bar * BEAT * 8, 0.5, oud(50 if bar % 2 == 0 else 45)) for bar in range(bars)]
    ending = [(seconds - 0.9, 0.8, oud(62)), (seconds - 0.9, 0.6, qanun(74))]
    return room(mix(*drums, *tune, *bass, *ending), 0.25)


def generate():
    yield "adverts/rewarded", wav(jingle(8), -9)
    yield "adverts/skippable", wav(jingle(6), -9)
