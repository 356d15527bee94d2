"""Shapes of games 00000 - 00081."""
from shapes import art, rect, tile

GAMES = {}


def game(number):
    def register(fn):
        GAMES[number] = fn
        return fn
    return register


@game(0)
def standard():
    # The classic turtle: a 12 x 8 base with notched rows, a wing tile left and two right, half a row
    # down, then 6 x 6, 4 x 4 and 2 x 2 squares and one tile crowning the middle four.
    t = art(1, """
############
..########..
.##########.
############
############
.##########.
..########..
############
""", ox=1)
    t += [tile(1, 0, 3.5), tile(1, 13, 3.5), tile(1, 14, 3.5)]
    t += rect(2, 4, 1, 6, 6) + rect(3, 5, 2, 4, 4) + rect(4, 6, 3, 2, 2)
    t += [tile(5, 6.5, 3.5)]
    return t
