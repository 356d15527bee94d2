"""Tile model for authoring layout sources: tiles are (level, x, y) with x, y the 1-based grid cell
of the tile's top-left corner; a tile covers x..x+1 and y..y+1."""
import random


def cells(t):
    L, x, y = t
    return [(L, x, y), (L, x + 1, y), (L, x, y + 1), (L, x + 1, y + 1)]


class Board:
    def __init__(self, tiles):
        self.tiles = list(tiles)
        self.occ = {}
        for i, t in enumerate(self.tiles):
            for c in cells(t):
                self.occ[c] = i

    def filled(self, L, x, y):
        return (L, x, y) in self.occ

    def is_free(self, i):
        L, x, y = self.tiles[i]
        if any(self.filled(L + 1, a, b) for a in (x, x + 1) for b in (y, y + 1)):
            return False
        right = self.filled(L, x + 2, y) or self.filled(L, x + 2, y + 1)
        left = x > 1 and (self.filled(L, x - 1, y) or self.filled(L, x - 1, y + 1))
        return not (left and right)

    def remove(self, i):
        for c in cells(self.tiles[i]):
            del self.occ[c]


def problems(tiles):
    """Structural problems: overlaps, unsupported tiles, out of range."""
    out = []
    seen = {}
    for t in tiles:
        L, x, y = t
        if not (1 <= L <= 5 and 1 <= x and x + 1 <= 198 and 1 <= y and y + 1 <= 198):
            out.append("out of range %s" % (t,))
        for c in cells(t):
            if c in seen:
                out.append("overlap %s with %s" % (t, seen[c]))
            seen[c] = t
    for t in tiles:
        if t[0] > 1:
            for (L, x, y) in cells(t):
                if (L - 1, x, y) not in seen:
                    out.append("unsupported %s" % (t,))
                    break
    return out


def play(tiles, pick):
    """Removes pairs chosen by pick(board, free list in scan order); returns tiles left when stuck, else 0."""
    b = Board(tiles)
    order = sorted(range(len(tiles)), key=lambda i: tiles[i])
    alive = set(range(len(tiles)))
    while alive:
        free = [i for i in order if i in alive and b.is_free(i)]
        if len(free) < 2:
            return len(alive)
        a, c = pick(b, free)
        for i in (a, c):
            b.remove(i)
            alive.discard(i)
    return 0


def highest_first(b, free):
    return tuple(sorted(free, key=lambda i: -b.tiles[i][0])[:2])


def random_failures(tiles, runs=200, seed=1):
    rnd = random.Random(seed)
    fails = 0
    for _ in range(runs):
        if play(tiles, lambda b, f: tuple(rnd.sample(f, 2))):
            fails += 1
    return fails


def engine_order_failures(tiles, shuffles):
    """Plays the pair choice of the winnable deal for each shuffle number (a digit string); returns how many
    ran short of free tiles."""
    fails = 0
    n = len(tiles)
    for sn in shuffles:
        k = sn
        while len(k) < 2 * 2 * n + 10:
            k += sn
        two = [int(k[p:p + 2]) for p in range(len(k) - 1)]
        if play(tiles, lambda b, f, two=two: _engine_pick(b, f, two)):
            fails += 1
    return fails


def _engine_pick(b, free, two):
    # Entries in the deal's scan order: level, then column, then row.
    ents = []
    for c, i in enumerate(sorted(free, key=lambda i: b.tiles[i])):
        L, x, y = b.tiles[i]
        w = two[c] + two[c + 4] + two[c + 7]
        ents.append(("%02d%04d%03d%03d" % (L, w, x, y), i))
    cnt = len(ents)
    if cnt >= 2:
        for p in range(cnt):
            q = two[p] % (cnt - 1)
            ents.insert(0, ents.pop(q))
    if 2 <= cnt < 4:
        ents = sorted(ents)[-2:]
    elif cnt % 3 == 0:
        s = sorted(ents)
        ents = s[:1] + s[-1:]
    return ents[0][1], ents[1][1]
