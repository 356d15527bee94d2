"""Shapes of those games from 00082 on that are drawn by a function rather than by hand in their source."""
from shapes import centre_of, cleaned, rect, registry, roof, tile, trim

GAMES, game = registry()


@game(133)
def summation_symbol():
    # Summation sign: a raised top bar and bottom bar, two thick strokes meeting at a point between them.
    top, bottom = rect(1, 0, 0, 12, 2), rect(1, 0, 11, 12, 2)
    strokes = []
    for k in range(9):
        d = min(k, 8 - k)
        strokes += [tile(1, d + i, 2 + k) for i in range(3)]
    t = cleaned(top + bottom + strokes)
    bars = [u for u in roof([u for u in t if not 2 <= centre_of(u)[1] < 11], 2)
            if centre_of(u)[1] < 2.5 or centre_of(u)[1] > 10.5]
    return trim(t + bars + roof(strokes, 2) + roof(bars, 3, 0.5, 0), 124)
