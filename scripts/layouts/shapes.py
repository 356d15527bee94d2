"""Shape helpers in tile units: (tx, ty) is a tile's top-left corner measured in whole tiles from the
origin, in steps of 0.5 for half-tile offsets. Levels are 1..5."""
import math


def registry():
    """A table of game number -> shape function, and the decorator that fills it: @game(number)."""
    games = {}

    def game(number):
        def register(fn):
            games[number] = fn
            return fn
        return register
    return games, game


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


def normalise(tiles):
    mx = min(x for (_, x, _) in tiles)
    my = min(y for (_, _, y) in tiles)
    return sorted((L, x - mx + 1, y - my + 1) for (L, x, y) in tiles)


def counts(tiles):
    c = {}
    for (L, _, _) in tiles:
        c[L] = c.get(L, 0) + 1
    return c


def rows(level, widths, cx, ty=0.0):
    """Rows of the given widths, one under the other from row ty, each centred on column cx."""
    out = []
    for j, w in enumerate(widths):
        out += [tile(level, cx - w / 2.0 + i, ty + j) for i in range(w)]
    return out


def ring(level, tx, ty, w, h, thick=1):
    return [tile(level, tx + i, ty + j) for j in range(h) for i in range(w)
            if i < thick or j < thick or i >= w - thick or j >= h - thick]


def shifted(tiles, dtx=0.0, dty=0.0, dlevel=0):
    return [(L + dlevel, x + int(round(2 * dtx)), y + int(round(2 * dty))) for (L, x, y) in tiles]


def turned(tiles):
    """The tiles turned a quarter round about the diagonal: columns become rows and rows columns."""
    return [(L, y, x) for (L, x, y) in tiles]


def on(level, tiles):
    """The same positions on another level."""
    return [(level, x, y) for (_, x, y) in tiles]


def without(tiles, drop):
    drop = set(drop)
    return [t for t in tiles if t not in drop]


def roof(lower, level, dtx=0.5, dty=0.5, also=()):
    """The next level up over a set of tiles: a tile at every lower tile's position moved by (dtx, dty)
    whose four cells all lie over the lower tiles; overlapping candidates are skipped in scan order."""
    covered = set()
    for (_, x, y) in lower:
        covered |= {(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)}
    taken = set()
    out = []
    for (dtx_, dty_) in ((dtx, dty),) + tuple(also):
        dx, dy = int(round(2 * dtx_)), int(round(2 * dty_))
        for (_, x, y) in sorted(lower, key=lambda t: (t[2], t[1])):
            cx, cy = x + dx, y + dy
            c = {(cx, cy), (cx + 1, cy), (cx, cy + 1), (cx + 1, cy + 1)}
            if c <= covered and not (c & taken):
                taken |= c
                out.append((level, cx, cy))
    return out


def centre_of(t):
    """Centre of a tile in tile units."""
    _, x, y = t
    return ((x - 1) / 2.0 + 0.5, (y - 1) / 2.0 + 0.5)


def inside(tiles, cx, cy, rx, ry):
    """The tiles whose centre lies in the ellipse."""
    out = []
    for t in tiles:
        px, py = centre_of(t)
        if ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0:
            out.append(t)
    return out


def where(tiles, pred):
    return [t for t in tiles if pred(*centre_of(t))]


def band(level, cx, cy, r_in, r_out, yscale=1.0, rows_=None, full=False):
    """A ring between two ellipses (radii r_in, r_out across, times yscale down), row by row, snapped
    to half tiles and mirrored about column cx. rows_ limits the tile rows used (relative to cy)."""
    out = []
    lo = int(math.floor(-r_out * yscale)) - 1
    hi = int(math.ceil(r_out * yscale)) + 1
    for j in range(lo, hi):
        if rows_ is not None and j not in rows_:
            continue
        dy = (j + 0.5) / yscale
        if abs(dy) >= r_out:
            continue
        ao = math.sqrt(r_out * r_out - dy * dy)
        ai = math.sqrt(r_in * r_in - dy * dy) if abs(dy) < r_in else 0.0
        left = round((cx - ao) * 2) / 2.0
        n = int(round(ao - ai))
        if ai == 0.0 or full:
            n = int(round(2 * (cx - left)))
            out += [tile(level, left + i, cy + j) for i in range(n)]
            continue
        n = max(n, 1)
        for i in range(n):
            out.append(tile(level, left + i, cy + j))
            out.append(tile(level, 2 * cx - left - i - 1, cy + j))
    return sorted(set(out))


def _covers(t, u):
    """Does tile u lie on tile t (one level up, overlapping)?"""
    return u[0] == t[0] + 1 and abs(u[1] - t[1]) <= 1 and abs(u[2] - t[2]) <= 1


def trim(tiles, target, levels=None, outer=True, mirror=True):
    """Takes uncovered tiles off until the count is target: from the given levels, or else from the highest
    level above level 1 first (level 1 only when asked for). Tiles go in mirror pairs (about the
    layout's vertical centre line), the outermost first (outer=True) or the innermost; a tile on the centre
    line goes alone, only for an odd excess. With mirror=False single tiles go. The top level keeps at
    least one tile (two when tiles go in pairs)."""
    tiles = list(tiles)
    lo = min(x for (_, x, _) in tiles)
    hi = max(x for (_, x, _) in tiles)
    cx = (lo + hi) / 2.0
    cy = sum(y for (_, _, y) in tiles) / float(len(tiles))

    def candidates(allowed, lone=False):
        top = max(L for (L, _, _) in tiles)
        on_top = sum(1 for u in tiles if u[0] == top)
        excess = len(tiles) - target
        out = []
        for t in tiles:
            L, x, y = t
            if L not in allowed or any(_covers(t, u) for u in tiles):
                continue
            m = (L, lo + hi - x, y)
            group = [t] if (m == t or not mirror or lone) else [t, m]
            if len(group) == 2 and (m not in tiles or any(_covers(m, u) for u in tiles)):
                continue
            if len(group) > excess or (L == top and on_top - len(group) < 1):
                continue
            if mirror and not lone and len(group) == 1 and excess % 2 == 0:
                continue
            d = abs(x - cx) + abs(y - cy) * (0.001 if mirror else 1.0)
            out.append(((-L, -d if outer else d), group))
        return out

    while len(tiles) > target:
        order = [levels] if levels else [range(2, 6)]
        found = None
        for allowed in order:
            # An odd excess with no tile on the centre line: one tile goes alone.
            c = candidates(set(allowed)) or (candidates(set(allowed), lone=True) if (len(tiles) - target) % 2 else [])
            if c:
                found = min(c)[1]
                break
        if found is None:
            raise ValueError("cannot trim to %d (at %d)" % (target, len(tiles)))
        for t in found:
            tiles.remove(t)
    return tiles


# Offsets tried after the usual half-tile roof, for rows that sit half a tile apart.
ROOF_ANY = ((0, 0.5), (1, 0.5), (0.5, 0))


def radius(cx, cy, yscale):
    """Distance of a tile's centre from (cx, cy), rows counted times 1 / yscale."""
    return lambda t: math.hypot(centre_of(t)[0] - cx, (centre_of(t)[1] - cy) / yscale)


def half_pyramid(base, top_level=5):
    """A base level and the half-offset roofs over it, up to top_level."""
    out = []
    lv = base
    L = base[0][0]
    while lv and L <= top_level:
        out += lv
        L += 1
        lv = roof(lv, L)
    return out


def dome(base, top_level):
    """Roofs over any base (rows may sit half a tile apart), level by level up to top_level."""
    out = list(base)
    lv = base
    for L in range(base[0][0] + 1, top_level + 1):
        lv = roof(lv, L, also=ROOF_ANY)
        if not lv:
            break
        out += lv
    return out


def cleaned(tiles):
    """Drops tiles that overlap one earlier in the list on the same level, keeping the shape valid."""
    taken = set()
    out = []
    seen = set()
    for t in tiles:
        if t in seen:
            continue
        seen.add(t)
        c = {(t[0], t[1] + a, t[2] + b) for a in (0, 1) for b in (0, 1)}
        if not c & taken:
            taken |= c
            out.append(t)
    return out
