"""Shape helpers in tile units: (tx, ty) is a tile's top-left corner measured in whole tiles from the
origin, in steps of 0.5 for half-tile offsets. Levels are 1..5."""


def tile(level, tx, ty):
    return (level, int(round(2 * tx)) + 1, int(round(2 * ty)) + 1)


def art(level, text, ox=0.0, oy=0.0):
    """One tile per '#' (or any letter/digit); '.' and ' ' are empty. A row starting with '>' is shifted
    half a tile right, one starting with '<' half a tile left."""
    out = []
    rows = [r for r in text.split("\n")]
    while rows and not rows[0].strip():
        rows.pop(0)
    while rows and not rows[-1].strip():
        rows.pop()
    for ty, row in enumerate(rows):
        shift = 0.0
        if row[:1] == ">":
            shift, row = 0.5, row[1:]
        elif row[:1] == "<":
            shift, row = -0.5, row[1:]
        for tx, ch in enumerate(row):
            if ch not in ". ":
                out.append(tile(level, ox + tx + shift, oy + ty))
    return out


def rect(level, tx, ty, w, h):
    return [tile(level, tx + i, ty + j) for j in range(h) for i in range(w)]


def mirror_x(tiles, axis_cells):
    """Mirror image across the vertical line x = axis (in cells, e.g. the centre column sum)."""
    return [(L, axis_cells - x - 1, y) for (L, x, y) in tiles]


def sym_x(tiles):
    """Adds the mirror image of the tiles about their own left edge's mirror: tiles drawn as the left half of
    a shape whose centre line is the largest x + 2 of the given tiles."""
    right = max(x + 1 for (_, x, _) in tiles)
    mirrored = [(L, 2 * right + 1 - x - 1, y) for (L, x, y) in tiles]
    return tiles + mirrored


def normalise(tiles):
    mx = min(x for (_, x, _) in tiles)
    my = min(y for (_, _, y) in tiles)
    return sorted((L, x - mx + 1, y - my + 1) for (L, x, y) in tiles)


def counts(tiles):
    c = {}
    for (L, _, _) in tiles:
        c[L] = c.get(L, 0) + 1
    return c
