"""The flick games' bursts: confetti over an end screen with goals, sparks where the ball meets a
bumper, and a burst at the net."""

from motion import effect


def generate():
    yield "flick/confetti.json", effect("confetti", ("#ffd977", "#6fe08a", "#6cc0ff", "#ff5147",
                                                     "#9a78f0"), (1.6, 2.6), (260, 560), (10, 18),
                                        burst=90, gravity=420, spread=80, spin=420, drag=0.8)
    yield "football/bumper_spark.json", effect("spark", ("#fff3a8", "#ffffff"), (0.25, 0.45),
                                               (120, 260), (8, 16), burst=12, spread=180, drag=2)
    yield "football/goal_burst.json", effect("spark", ("#ffd977", "#ffffff", "#6fe08a"),
                                             (0.6, 1.1), (200, 480), (10, 22), burst=40, spread=70,
                                             gravity=300, spin=200)
    yield "football/goal_streamers.json", effect("confetti", ("#ffd977", "#6cc0ff", "#ff5147"),
                                                 (0.9, 1.5), (160, 360), (8, 14), burst=26,
                                                 spread=50, gravity=380, spin=360, drag=0.6,
                                                 delay=0.08)
