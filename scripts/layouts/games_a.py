"""Shapes of games 00000 - 00081."""
from shapes import (ROOF_ANY, art, band, centre_of, cleaned, dome, half_pyramid, inside, on, radius, rect, ring, roof,
                    registry, rows, shifted, tile, trim, turned, where, without)

GAMES, game = registry()


@game(0)
def standard():
    # The classic turtle: a 12 x 8 base with notched rows, a wing tile left and two right, half a row
    # down, then 6 x 6, 4 x 4 and 2 x 2 squares and one tile crowning the middle four. The squares
    # sit over the middle of the whole turtle, wings included, half a tile right of the base's: each
    # tile of the first square then rests across two base tiles, and a deal no longer ends on a lone
    # two-tile stack with one free tile.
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
    t += rect(2, 4.5, 1, 6, 6) + rect(3, 5.5, 2, 4, 4) + rect(4, 6.5, 3, 2, 2)
    t += [tile(5, 7, 3.5)]
    return t


def pyramid(level, tx, ty, w, h, steps):
    """Half-offset pyramid: each level one tile narrower and shorter, centred on the one below."""
    out = []
    for k in range(steps):
        out += rect(level + k, tx + k / 2.0, ty + k / 2.0, w - k, h - k)
    return out


@game(1)
def three_blocks():
    # A tall middle block between two lower ones.
    side = rect(1, 0, 0.5, 5, 5) + rect(2, 0.5, 1.5, 4, 3)
    t = side + shifted(side, 12)
    t += pyramid(1, 6, 0, 5, 6, 5)
    return t


@game(2)
def bridges():
    # Two banks with three bridges over the water between them.
    t = []
    for bx in (0, 11):
        t += rect(1, bx, 0, 5, 7) + rect(2, bx + 1, 1, 3, 5) + rect(3, bx + 1.5, 2, 2, 2)
    for by in (0, 3, 6):
        t += rect(1, 5, by, 6, 1) + rect(2, 5, by, 6, 1)
    return t


@game(3)
def twins():
    # Two equal pyramids holding hands.
    t = pyramid(1, 0, 0, 5, 6, 5) + pyramid(1, 7, 0, 5, 6, 5)
    t += rect(1, 5, 2, 2, 2)
    return t


@game(4)
def patio():
    # A cloister round a courtyard with a well in the middle; a low roof on the walls, turrets on top.
    t = ring(1, 0, 0, 14, 12, 2) + rect(1, 6, 5, 2, 2)
    t += ring(2, 0.5, 0.5, 13, 11, 1)
    t += [tile(3, x, y) for x in (1, 12) for y in (0.5, 10.5)] + [tile(3, x, y) for x in (0.5, 12.5) for y in (5, 6)]
    return t


@game(5)
def net():
    # Cords every third tile, knotted where they cross; a knot lies across two tiles of its cord.
    t = []
    for j in range(13):
        for i in range(16):
            if i % 3 == 0 or j % 3 == 0:
                t.append(tile(1, i, j))
    knots = [(i, j) for i in range(0, 16, 3) for j in range(0, 13, 3)
             if (0 < i < 15 and 0 < j < 12) or (i in (0, 15) and j in (0, 12))]
    t += [tile(2, i + (0.5 if i < 8 else -0.5), j) for (i, j) in knots]
    return t


@game(6)
def square():
    t = rect(1, 0, 0, 10, 10) + rect(2, 2, 2, 6, 6)
    t += [tile(3, 3.5 + i, 3.5 + j) for i in range(3) for j in range(3) if (i, j) != (1, 1)]
    return t


def diamond(level, n, cx, ty):
    """Rows 1, 2, .. n, .. 2, 1 tiles wide, centred on column cx."""
    return rows(level, list(range(1, n + 1)) + list(range(n - 1, 0, -1)), cx, ty)


@game(7)
def empire():
    # A palace: a great hall rising in five steps, a pavilion at each corner and a gate front and back.
    t = []
    for px, py in ((0, 0), (9, 0), (0, 9), (9, 9)):
        base = rect(1, px, py, 3, 3)
        t += base + roof(base, 2)
    t += [tile(1, 5.5, 2), tile(1, 5.5, 9)]
    hall = rect(1, 3, 3, 6, 6)
    t += hall
    for L in range(2, 6):
        hall = roof(hall, L)
        t += hall
    return t


@game(8)
def diamond_game():
    # A diamond lying wide, rows stepping a tile out on each side, pointed at its sides; diamonds stacked
    # on it, each level's rows half a tile in from the one below.
    return (half_pyramid(rows(1, [2, 4, 6, 8, 10, 10, 8, 6, 4, 2], 8, 0), 5)
            + [tile(1, 2, 4.5), tile(1, 13, 4.5)])


@game(9)
def labyrinth():
    # A maze; the outer wall is raised along its corners, with a post on each corner run.
    t = art(1, """
#################
#.......#.......#
#.#####.#.#####.#
#.#...#...#...#.#
#.#.#.#####.#.#.#
#...#.......#...#
###.#.##.##.#.###
#...#.......#...#
#.#.#.#####.#.#.#
#.#...#...#...#.#
#.#####.#.#####.#
#.......#.......#
#################
""")
    for y in (0, 12):
        t += [tile(2, x, y) for x in (0.5, 1.5, 2.5, 3.5, 4.5, 11.5, 12.5, 13.5, 14.5, 15.5)]
        t += [tile(3, 1, y), tile(3, 15, y)]
    return t


@game(10)
def wings():
    # Two wings spread from a slender body; feathers layered along their upper edges, tips raised.
    t = art(1, """
########.........########
.########.......########.
..########.....########..
...#######..#..#######...
....######.###.######....
.....#####..#..#####.....
......####..#..####......
.......###.....###.......
""")
    upper = [u for u in roof(t, 2) if u[2] < 1 + 2 * 3]
    third = roof(upper, 3)
    top_row = sorted(u for u in third if u[2] == min(v[2] for v in third))
    return t + upper + top_row[:2] + top_row[-2:]


def die_dot(tx, ty):
    """A round dot: rows 3, 4, 4, 3 wide, a 3 x 3 cushion on them and a bead on top; 24 tiles."""
    cx = tx + 2
    return (rows(1, [3, 4, 4, 3], cx, ty) + rows(2, [3, 3, 3], cx, ty + 0.5)
            + [tile(3, cx - 0.5, ty + 1.5)])


@game(11)
def six_dots():
    # The six of a die, lying on its side: two rows of three dots.
    t = []
    for col in (0, 6, 12):
        for row in (0, 5):
            t += die_dot(col, row)
    return t


def x_shape(level, tx, ty, n, width):
    """An X of n rows whose strokes are `width` tiles wide, each row stepping half a tile."""
    out = set()
    for j in range(n):
        for x0 in (j * 0.5, (n - 1 - j) * 0.5):
            for i in range(width):
                out.add(tile(level, tx + x0 + i, ty + j))
    return sorted(out)


@game(12)
def double_x():
    # Two X's side by side; a ridge runs along each stroke and a cap sits where the strokes cross.
    t = []
    for ox, outer in ((0, 0.5), (8.5, 6.5)):
        t += x_shape(1, ox, 0, 13, 2)
        ridge = x_shape(2, ox + 0.5, 0, 13, 1)
        t += [r for r in ridge if r not in (tile(2, ox + outer, 0), tile(2, ox + outer, 12))]
        t.append(tile(3, ox + 3.5, 6))
    return t


@game(13)
def portal():
    # A gateway: two pillars on broad feet under a heavy lintel with a raised keystone course.
    t = art(1, """
##################
##################
.####........####.
.####........####.
.####........####.
.####........####.
.####........####.
######......######
""")
    lintel = roof(where(t, lambda x, y: y < 2), 2)
    pillars = roof(where(t, lambda x, y: 2 <= y < 7), 2)
    t += lintel + pillars + [tile(3, 1.5 + i, 0.5) for i in range(15)]
    return t


@game(14)
def eye():
    # An almond-shaped eye with a raised iris and a pupil on top.
    t = rows(1, [4, 10, 14, 16, 18, 16, 14, 10, 4], 11, 0)
    iris = inside(roof(t, 2), 11, 4.5, 4, 2.5)
    return t + iris + inside(roof(iris, 3), 11, 4.5, 1.5, 1.5)


@game(15)
def theatre():
    # Seats in a half circle rising towards the back, facing a raised stage.
    r = radius(12, 0, 0.9)
    seats = band(1, 12, 0, 3, 8, 0.9, rows_=range(0, 30))
    upper = [u for u in roof(seats, 2, also=ROOF_ANY) if r(u) >= 5]
    back = [u for u in roof(upper, 3, also=ROOF_ANY) if r(u) >= 6.5]
    stage = rect(1, 8, -3, 8, 2)
    return stage + roof(stage, 2) + seats + upper + back


@game(16)
def watch():
    # A round watch on its strap: a raised bezel, and the hands' hub rising in the middle.
    r = radius(8, 6, 0.75)
    case = band(1, 8, 6, 0, 6, 0.75)
    straps = rect(1, 6, 0, 4, 2) + rect(1, 6, 10, 4, 2)
    bezel = [u for u in roof(case, 2, also=ROOF_ANY) if r(u) >= 3.8]
    hub = rect(2, 6.5, 4.5, 3, 3)
    hub3 = roof(hub, 3)
    t = case + straps + bezel + hub + hub3 + roof(hub3, 4) + roof(straps, 2)
    return trim(t, 144, levels=(2,))


@game(17)
def inca_mask():
    # A mask under a feathered crown: broad headband, eyes, nose and mouth, a gem on the brow.
    t = art(1, """
#.#.#.#.#.#.#
#############
#############
#############
.##..###..##.
.#####.#####.
..####.####..
..###...###..
...#######...
....#####....
""")
    band2 = roof(where(t, lambda x, y: 1 <= y < 4), 2)
    band3 = roof(band2, 3)
    face2 = roof(where(t, lambda x, y: y >= 5), 2)
    ears = [tile(1, -1, 2.5), tile(1, 13, 2.5)]
    nose = [tile(2, 6, 4)]
    gem = [tile(4, 6, 2)]
    return trim(t + ears + band2 + band3 + face2 + nose + gem, 144, levels=(2,))


@game(18)
def frame():
    # A picture frame with a moulded inner edge and ornaments top and bottom.
    t = ring(1, 0, 0, 16, 12, 2)
    t += without(ring(2, 0.5, 0.5, 15, 11, 1), [tile(2, 0.5, 0.5), tile(2, 14.5, 0.5), tile(2, 0.5, 10.5), tile(2, 14.5, 10.5)])
    t += [tile(3, x, y) for x in (7, 8) for y in (0.5, 10.5)]
    return t


@game(19)
def butterfly():
    # Upper and lower wings round a slim body, the upper ones patterned in layers.
    t = art(1, """
.######.......######.
########.....########
#########.#.#########
.########.#.########.
...######.#.######...
.....####.#.####.....
....#####.#.#####....
...######...######...
....####.....####....
""")
    upper2 = [u for u in roof(t, 2) if centre_of(u)[1] < 3.5]
    upper3 = roof(upper2, 3)
    top4 = roof(upper3, 4)
    return trim(t + upper2 + upper3 + top4, 144)


@game(20)
def block():
    # One solid block with a bevelled top.
    return rect(1, 0, 0, 6, 7) + rect(2, 0, 0, 6, 7) + rect(3, 0.5, 0.5, 5, 6) + rect(4, 0.5, 0.5, 5, 6)


def grate(level, tx, ty, bars, height):
    """Upright bars one tile apart between a top and a bottom rail."""
    w = 2 * bars - 1
    t = rect(level, tx, ty, w, 1) + rect(level, tx, ty + height - 1, w, 1)
    for b in range(bars):
        t += rect(level, tx + 2 * b, ty + 1, 1, height - 2)
    return sorted(set(t))


@game(21)
def grates():
    # Two grates side by side, their rails doubled, a cap on each top rail.
    t = []
    for ox in (0, 10):
        g = grate(1, ox, 0, 5, 9)
        rails = roof(where(g, lambda x, y: y < 1 or y >= 8), 2, 0.5, 0)
        t += g + rails + [tile(3, ox + 3 + i, 0) for i in range(3)]
    return t


@game(22)
def oriental_fan():
    # A folding fan open in a half circle: ribs raised on the leaf, the pivot rising in five levels.
    import math
    leaf = band(1, 10, 10, 2, 8.75, 0.85, rows_=range(-12, 0))
    ribs = []
    for u in roof(leaf, 2, also=ROOF_ANY):
        ux, uy = centre_of(u)
        a = math.atan2((10 - uy) / 0.85, ux - 10)
        k = a / (math.pi / 8)
        if abs(k - round(k)) < 0.2 and 0 < round(k) < 8 and uy < 8.5:
            ribs.append(u)
    handle = rect(1, 8, 10, 4, 3)
    pivot = handle + roof(handle, 2) + roof(roof(handle, 2), 3) + [tile(4, 9.5, 11), tile(5, 9.5, 11)]
    t = leaf + ribs + pivot
    return trim(t, 144)


@game(23)
def dragon():
    # A dragon winding like a wave from tail to head, a ridge along its back and spines on the ridge.
    import math
    t = []
    centre = {}
    for i in range(26):
        c = 3 + 2.2 * math.sin(i * 2 * math.pi / 16)
        c = round(c * 2) / 2.0
        centre[i] = c
        t += [tile(1, i, c - 1 + k) for k in range(3)]
    t += rect(1, 26, centre[25] - 1.5, 3, 4) + [tile(1, 29, centre[25] - 1), tile(1, 29, centre[25] + 1)]
    ridge = [u for u in roof(t, 2, 0.5, 0, also=((0.5, 0.5), (0.5, -0.5))) if centre_of(u)[0] < 26.5]
    ridge = [u for u in ridge if abs(centre_of(u)[1] - centre[int(centre_of(u)[0] - 0.5)] - 0.5) < 1.1]
    spines = [u for u in roof(ridge, 3, 0.5, 0, also=((0.5, 0.5), (0.5, -0.5)))]
    head = roof(rect(1, 26, centre[25] - 1.5, 3, 4), 2)
    return trim(t + ridge + spines + head, 144, mirror=False)


@game(24)
def fortress():
    # A star fort: walls round a square with a pointed bastion at each corner and a keep in the middle.
    t = ring(1, 2, 2, 12, 10, 1)
    for bx, by in ((0, 0), (12, 0), (0, 8), (12, 8)):
        b = rect(1, bx, by, 4, 4)
        t += b + roof(b, 2) + roof(roof(b, 2), 3)
    keep = rect(1, 5.5, 4.5, 5, 5)
    t += keep + roof(keep, 2) + roof(roof(keep, 2), 3) + roof(roof(roof(keep, 2), 3), 4)
    return trim(sorted(set(t)), 144)


@game(25)
def knots():
    # Five loops in a chain, each crossing its neighbours; at every crossing one strand rides over.
    t = []
    crossings = []
    for k in range(5):
        ox, oy = 5 * k, (0 if k % 2 == 0 else 2)
        t += ring(1, ox, oy, 8, 7, 1)
        if k:
            # The right wall of the loop before crosses this loop's top or bottom wall, and this loop's
            # left wall crosses the other's.
            if k % 2:
                crossings += [(ox + 2, 2), (ox, 6)]
            else:
                crossings += [(ox + 2, 6), (ox, 2)]
    t = sorted(set(t))
    for x, y in crossings:
        t += [tile(2, x, y - 0.5), tile(2, x, y + 0.5), tile(3, x, y)]
    return trim(t, 144)


@game(26)
def rhoumbus():
    # A leaning rhombus, each row half a tile right of the one above, rising in smaller rhombi.
    def lean(level, first_row, n, inset):
        return [tile(level, (first_row + j) * 0.5 + inset + i, first_row + j) for j in range(n) for i in range(n)]
    t = lean(1, 0, 9, 0)
    lv = lean(2, 1.5, 6, 1.25)
    for L in range(3, 7):
        t += lv
        lv = roof(lv, L, 0.25, 0.5)
    return trim(t, 144, mirror=False)


@game(27)
def strap():
    # A long strap with a row of holes, its end buckled in a raised clasp.
    belt = without(rect(1, 5, 0, 26, 3), [tile(1, x, 1) for x in (19, 21, 23, 25, 27)])
    clasp = rect(1, 0, -1, 5, 5)
    t = belt + roof(belt, 2) + roof(roof(belt, 2), 3)
    lv = clasp
    for L in range(1, 5):
        t += lv
        lv = roof(lv, L + 1)
    return trim(t, 144, mirror=False)


@game(28)
def towers():
    # Four towers at the corners of a square courtyard, joined by walls.
    t = []
    for ox, oy in ((0, 0), (9, 0), (0, 8), (9, 8)):
        base = rect(1, ox, oy, 4, 4)
        t += base
        lv = base
        for L in range(2, 5):
            lv = roof(lv, L)
            t += lv
        t += on(5, lv)
    t += rect(1, 4, 1.5, 5, 1) + rect(1, 4, 10.5, 5, 1) + rect(1, 1.5, 4, 1, 4) + rect(1, 10.5, 4, 1, 4)
    t += [tile(2, 6, 1.5), tile(2, 6, 10.5)]
    return t


@game(29)
def encounter():
    # Two stepped rhombi meeting point to point.
    t = []
    for cx in (6, 12.5):
        t += diamond(1, 6, cx, 0) + diamond(2, 5, cx, 1) + diamond(3, 3, cx, 3)
        t += [tile(4, cx - 0.5, 5), tile(5, cx - 0.5, 5)]
    return t


@game(30)
def stairs():
    # A flight of five steps climbing to the right. Each step sits half a tile in from the one below,
    # so no tile stands straight on another: stacked columns are what let a deal end on one free tile.
    t = []
    for L, (w, right) in enumerate(((14, 14), (10, 13.5), (7, 13), (4, 12.5), (1, 12)), 1):
        t += rect(L, right - w, 0, w, 4)
    return t


@game(31)
def space_machine():
    # A rocket: pointed nose, a long body rising in steps along its middle, fins and flames at the foot.
    body = art(1, """
....##....
...####...
..######..
..######..
..######..
..######..
..######..
..######..
.########.
##########
##.####.##
#..#..#..#
...####...
""")
    hull = where(body, lambda x, y: 2 <= x < 8 and 2 <= y < 9)
    return trim(body + half_pyramid(roof(hull, 2), 5), 144)


@game(32)
def american_pyramid():
    # A stepped temple pyramid, each terrace set back a tile and a half at the sides and half a tile at
    # front and back, with a stair climbing to it front and back.
    t = []
    for k in range(5):
        t += rect(1 + k, 1.5 * k, 0.5 * k, 13 - 3 * k, 8 - k)
    return t + rect(1, 5, 8, 3, 2) + rect(1, 5, -2, 3, 2)


@game(33)
def two_rings():
    # Two rings linked through each other: each passes over the other once.
    r1 = band(1, 6, 5, 4, 6, 0.85)
    r2 = band(1, 15, 5, 4, 6, 0.85)
    t = sorted(set(r1 + r2))
    upper = roof(t, 2, also=ROOF_ANY)
    over = [u for u in upper if (centre_of(u)[0] < 10.5 and centre_of(u)[1] < 5) or (centre_of(u)[0] >= 10.5 and centre_of(u)[1] >= 5)]
    third = roof(over, 3, also=ROOF_ANY)
    return trim(t + over + third, 144, mirror=False)


@game(34)
def shield():
    # A heater shield with a raised cross and a boss where the arms meet.
    t = rows(1, [12] * 6 + [11, 10, 9, 8, 6, 4, 2], 6, 0)
    cross = [tile(2, 5.5, 0.5 + k) for k in range(12)] + [tile(2, x, 3.5) for x in (1.5, 2.5, 3.5, 4.5, 6.5, 7.5, 8.5, 9.5)]
    boss = [tile(3, 5, 3.5), tile(3, 6, 3.5)]
    return t + cross + boss


@game(35)
def jewel():
    # A cut gem seen from above: girdle, crown facets and a flat table.
    return half_pyramid(rows(1, [6, 8, 10, 10, 10, 8, 6], 8, 0), 4)


@game(36)
def asterix():
    # An asterisk: eight arms round a hub that rises in five levels.
    hub = rect(1, 0, 0, 7, 5)
    arms = rect(1, -6, 1.5, 6, 2) + rect(1, 7, 1.5, 6, 2) + rect(1, 2.5, -3, 2, 3) + rect(1, 2.5, 5, 2, 3)
    arms += [tile(1, 3, -4), tile(1, 3, 8)]
    for k in range(1, 4):
        arms += [tile(1, -k - 1 + i, -k) for i in range(2)] + [tile(1, 6 + k + i, -k) for i in range(2)]
        arms += [tile(1, -k - 1 + i, 4 + k) for i in range(2)] + [tile(1, 6 + k + i, 4 + k) for i in range(2)]
    return trim(half_pyramid(hub, 5) + arms, 144)


@game(37)
def fountain():
    # A round basin with a raised rim; in the middle a fountain rising in three tiers.
    r = radius(10, 6, 0.85)
    basin = band(1, 10, 6, 5, 7.5, 0.85)
    rim = [u for u in roof(basin, 2, also=ROOF_ANY) if r(u) > 5.8]
    tiers = rect(1, 8, 4, 4, 4)
    t = basin + half_pyramid(tiers, 3) + rim
    return trim(t, 144)


@game(38)
def snow_flake():
    # Six arms with side branches round a hexagonal heart that rises in four levels.
    heart = rows(1, [4, 5, 6, 5, 4], 0, -2.5)
    arms = []
    for sx in (-1, 1):
        # Level arms left and right, two rows thick.
        arms += [tile(1, sx * (3 + k) - (1 if sx < 0 else 0), y) for k in range(7) for y in (-0.5 - 0.5, 0)]
        for sy in (-1, 1):
            # Slanting arms, three tiles thick: each row up or down moves a tile out.
            for k in range(1, 5):
                x = sx * (1.5 + k)
                y = sy * (2 + k)
                arms += [tile(1, x - (1 if sx < 0 else 0) + i * sx, y + (-0.5 if sy > 0 else 0)) for i in range(3)]
                if k == 2:
                    arms += [tile(1, x - (1 if sx < 0 else 0) + i * sx, y + (-0.5 if sy > 0 else 0)) for i in (4, 5)]
        for k in (2, 4):
            arms += [tile(1, sx * (3.5 + k) - (1 if sx < 0 else 0), y) for y in (-2, 1)]
    t = cleaned(heart + arms)
    return trim(t + half_pyramid(heart, 4)[len(heart):], 144)


@game(39)
def spiral():
    # A square spiral wound inwards, its path raised along the straight runs.
    path = []
    x, y = 0, 0
    dirs = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    lengths = [15, 12, 14, 10, 12, 8, 10, 6, 8, 4, 6, 2]
    for i, n in enumerate(lengths):
        dx, dy = dirs[i % 4]
        for _ in range(n):
            path.append(tile(1, x, y))
            x += dx * 1
            y += dy * 1
    path = sorted(set(path))
    raised = roof(path, 2, 0.5, 0) + roof(path, 2, 0, 0.5)
    return trim(path + cleaned(raised), 144, mirror=False)


@game(40)
def double_t():
    # Two T's side by side, their crossbars stacked high.
    t = []
    for ox in (0, 10):
        bar = rect(1, ox, 0, 9, 3)
        stem = rect(1, ox + 3.5, 3, 2, 7)
        t += bar + roof(bar, 2) + roof(roof(bar, 2), 3) + [tile(4, ox + 4, 1)]
        t += stem + roof(stem, 2, 0.5, 0)
    return t


@game(41)
def cross():
    # A Latin cross, raised along its beams and highest where they meet.
    upright = rect(1, 4, 0, 4, 12)
    beam = rect(1, 0, 2.5, 4, 4) + rect(1, 8, 2.5, 4, 4)
    t = upright + beam
    t += roof(t, 2)
    centre = rect(3, 5, 3, 2, 3)
    return trim(t + centre + [tile(4, 5.5, 4)], 144)


@game(42)
def caravel():
    # A caravel under sail: curved hull, three masts, the sails billowing up in layers, a pennant.
    hull = rows(1, [18, 16, 14], 9, 8)
    main = rect(1, 6.5, 2, 5, 5)
    fore = rect(1, 12.5, 3, 3, 4)
    mizzen = rect(1, 2, 4, 3, 3)
    masts = [tile(1, 8.5, 7), tile(1, 8.5, 1), tile(1, 13.5, 7), tile(1, 13.5, 2), tile(1, 3, 7), tile(1, 3, 3)]
    pennant = [tile(1, 9.5, 1)]
    return hull + half_pyramid(main, 5) + half_pyramid(fore, 3) + half_pyramid(mizzen, 3) + masts + pennant


def frog_parts(rb, r2, r3, yscale, cy):
    r = radius(14, cy, yscale)
    body = band(1, 14, cy, 0, rb, yscale)
    eyes = rect(1, 8, 0, 4, 4) + rect(1, 16, 0, 4, 4)
    legs = art(1, """
###..................###
####................####
.####..............####.
..####............####..
...###............###...
..####............####..
#####..............#####
""", 2, cy - 2)
    front = art(1, """
##..............##
.##............##.
..##..........##..
""", 5, 3.5)
    t = cleaned(eyes + body + legs + front)
    back2 = [u for u in roof(body, 2) if r(u) < r2]
    back3 = [u for u in roof(back2, 3) if r(u) < r3]
    t += back2 + back3 + roof(back3, 4)
    for ex in (8, 16):
        t += half_pyramid(rect(1, ex, 0, 4, 4), 4)[16:] + [tile(5, ex + 1.5, 1.5)]
    return t


@game(43)
def frog():
    # A frog seen from above: a broad round body with a raised back, big bulging eyes, folded hind legs
    # and splayed front feet.
    return trim(frog_parts(6.2, 5, 3, 0.66, 8), 288)


@game(44)
def goldfish():
    # A goldfish: plump body with a back rising in five levels, a forked tail, fins and an eye.
    body = rows(1, [8, 10, 12, 14, 12, 10, 8], 7, 0)
    tail = art(1, """
....##
...###
..###.
.###..
..###.
...###
....##
""", 12, 0)
    fins = [tile(1, x, -1) for x in (5, 6, 7, 8)] + [tile(1, 6.5, -2), tile(1, 7.5, -2)] + [tile(1, x, 7) for x in (4, 5, 6)]
    core = half_pyramid(rect(2, 4.5, 1.5, 5, 4), 5)
    eye = [tile(2, 2, 2), tile(2, 2, 3), tile(3, 2, 2.5)]
    t = cleaned(body + tail + fins)
    return t + core + eye


@game(45)
def santa():
    # Santa's face: pointed cap with its pompom at the tip and a white brim, round face, bushy beard.
    hat = rows(1, [1, 2, 3, 4, 5], 8, -5)
    cap = []
    lv = hat
    for L in range(1, 6):
        cap += lv
        lv = roof(lv, L + 1, 0, 0.5, also=((0.5, 0.5), (-0.5, 0.5)))
    brim = rows(1, [14, 14], 8, 0)
    face = rows(1, [12, 12, 12], 8, 2)
    beard = rows(1, [12, 10, 8], 8, 5)
    nose = [tile(2, 7.5, 3), tile(3, 7.5, 3)]
    return trim(cap + brim + roof(brim, 2) + face + beard + nose, 144)


@game(46)
def kite():
    # A diamond kite rising to a peak, its tail blown out sideways in loops with bows.
    t = diamond(1, 6, 5, 0) + diamond(2, 5, 5, 1) + diamond(3, 3, 5, 3) + [tile(4, 4.5, 5), tile(5, 4.5, 5)]
    swing = (0, 0.5, 0.5, 0, -0.5, -0.5, 0, 0.5, 0.5, 0, -0.5, -0.5, 0, 0.5)
    tail = [tile(1, 4.5 + k, 11 + dy) for k, dy in enumerate(swing)]
    bows = [tile(1, 4.5 + k, 11 + swing[k] + side) for k in (4, 10) for side in (-1, 1)]
    bows += [tile(1, 4.5 + 13 + side, 11.5) for side in (1, 2)]
    return t + tail + bows


@game(47)
def pumpkin():
    # A pumpkin: a wide squat body with raised ribs, a stalk rising on top.
    body = band(1, 12, 7, 0, 10, 0.58)
    r = radius(12, 7, 0.58)
    ribs = [u for u in roof(body, 2, also=ROOF_ANY) if r(u) < 8.5 and int(centre_of(u)[0] + 0.5) % 4 in (0, 1)]
    ribs3 = roof(ribs, 3, 0, 0.5)
    stalk = rect(1, 11, 0, 2, 2)
    top = [tile(2, 11.5, 0.5), tile(3, 11.5, 0.5), tile(4, 11.5, 0.5)]
    t = cleaned(stalk + body)
    return trim(t + ribs + ribs3 + top, 288)


@game(48)
def duck():
    # A duck swimming: round body, a head with a beak, a folded wing and the tail tipped up.
    t = art(1, """
...###.........
..#####........
######.........
..#####........
...###.........
...####......##
..########..###
.##############
.##############
..############.
...##########..
""")
    wing = [u for u in roof(t, 2) if centre_of(u)[1] >= 6.5 and centre_of(u)[0] >= 5]
    wing3 = roof(wing, 3)
    head = roof(where(t, lambda x, y: y < 5), 2)
    return trim(t + wing + wing3 + head, 144, mirror=False)


@game(49)
def tao():
    # The yin and yang: a round disc, one half raised in its comma shape, each half with its eye.
    import math
    R = 6.75
    disc = band(1, 10, 8, 0, R, 0.85)

    def yin(x, y):
        dx, dy = x - 10, (y - 8) / 0.85
        if math.hypot(dx, dy + R / 2) < R / 5 or math.hypot(dx, dy - R / 2) < R / 5:
            return dy < 0  # each eye takes the colour of the other half
        if math.hypot(dx, dy + R / 2) < R / 2:
            return False
        if math.hypot(dx, dy - R / 2) < R / 2:
            return True
        return dx > 0
    half = [u for u in roof(disc, 2, also=ROOF_ANY) if yin(*centre_of(u))]
    def head(x, y):
        # The round head of the raised comma, round its eye.
        d = math.hypot(x - 10, (y - 8) / 0.85 - R / 2)
        return R / 5 + 0.6 < d < R / 2
    ridge = [u for u in roof(half, 3, also=ROOF_ANY) if head(*centre_of(u))]
    return trim(disc + half + ridge, 180, mirror=False)


@game(50)
def rectangle_40():
    return rect(1, 0, 0, 8, 5)


@game(51)
def rhombus_32():
    return rows(1, [2, 4, 6, 8, 6, 4, 2], 4, 0)


@game(52)
def rectangle_2_levels_48():
    return rect(1, 0, 0, 6, 4) + rect(2, 0, 0, 6, 4)


@game(53)
def elephant():
    # An elephant walking: a high back, a big ear on its head, trunk hanging down, sturdy legs, a tail.
    t = art(1, """
...#######.......
.##########.###..
###########.####.
###########.####.
.##########..###.
.##.##.##.##..##.
.##.##.##.##...#.
""")
    body = where(t, lambda x, y: 1 <= x < 11 and y < 5)
    back2 = roof(body, 2)
    back3 = roof(back2, 3)
    ear = rect(2, 12, 1.5, 2, 2) + [tile(3, 12.5, 2)]
    return trim(t + back2 + back3 + roof(back3, 4) + ear, 124, mirror=False)


@game(54)
def key():
    # An old key: a ring bow, a long shaft raised along its length, and the bit's teeth.
    bow = ring(1, 0, 0, 5, 5, 1)
    shaft = rect(1, 5, 1.5, 14, 2)
    bit = art(1, """
#.#.#
#####
""", 14, 3.5)
    t = bow + shaft + bit
    t += roof(shaft, 2, 0.5, 0.5) + roof(roof(shaft, 2, 0.5, 0.5), 3, 0.5, 0)
    t += [tile(2, 0.5, 0), tile(2, 3.5, 0), tile(2, 0.5, 4), tile(2, 3.5, 4)]
    return trim(t, 72, mirror=False)


@game(55)
def spider():
    # A spider: a small head and a round body raised in the middle, four jointed legs on each side.
    body = rows(1, [2, 2, 4, 4, 6, 6, 6, 4, 2], 8, 0)
    legs = []
    for sx in (-1, 1):
        for y0, dy in ((0, -1), (2, -1), (4, 1), (6, 1)):
            # Each leg goes out two tiles, then bends away from the body's middle.
            for i, (dx, ddy) in enumerate(((2.5, 0), (3.5, 0), (4.5, dy), (5, 2 * dy))):
                x = 8 + sx * dx - (1 if sx < 0 else 0)
                legs.append(tile(1, x, y0 + ddy))
    t = cleaned(body + legs)
    return t + [tile(2, 7, 5), tile(2, 8, 5), tile(3, 7.5, 5), tile(2, 7.5, 1.5)]


@game(56)
def citadel():
    # A citadel: a walled square with corner bastions and a gate, the keep rising in the middle.
    wall = ring(1, 0, 0, 10, 9, 1)
    corners = [(0, 0), (8, 0), (0, 7), (8, 7)]
    wall = [w for w in wall if not any(cx <= (w[1] - 1) / 2 < cx + 2 and cy <= (w[2] - 1) / 2 < cy + 2 for cx, cy in corners)]
    t = wall
    for cx, cy in corners:
        b = rect(1, cx, cy, 2, 2)
        t += b + roof(b, 2)
    t += [tile(2, x, y) for x in (0, 9) for y in (2.5, 3.5, 4.5, 5.5)] + [tile(2, 3.5, 0), tile(2, 5.5, 0)]
    keep = half_pyramid(rect(1, 3, 2.5, 4, 4), 4)
    gate = [tile(2, 4.5, 8), tile(2, 3.5, 8)]
    return t + keep + gate


@game(57)
def cross_2_levels_60():
    return (rect(1, 0, 4, 10, 2) + rect(1, 4, 0, 2, 4) + rect(1, 4, 6, 2, 4)
            + rect(2, 1, 4, 8, 2) + rect(2, 4, 2, 2, 2) + rect(2, 4, 6, 2, 2))


@game(58)
def balance():
    # A pair of scales: a stepped foot, a tall pillar, the beam across its top with a finial, and a
    # pan hanging at each end.
    t = art(1, """
.......##.......
################
################
.#.....##.....#.
.#.....##.....#.
####...##...####
#####..##..#####
.###...##...###.
.......##.......
.....######.....
....########....
...##########...
""")
    finial = [tile(L, 7.5, 0.5) for L in (2, 3, 4)]
    beam = roof(where(t, lambda x, y: 1 <= y < 3), 2)
    beam3 = [u for u in roof(beam, 3, 0.5, 0) if not (6 <= centre_of(u)[0] < 10)]
    pans = roof(where(t, lambda x, y: 5 <= y < 8), 2)
    foot = roof(where(t, lambda x, y: y >= 9), 2)
    t += finial + [b for b in beam if not (7 <= centre_of(b)[0] < 9)] + beam3 + pans + foot
    return trim(t, 144)


@game(59)
def crab():
    # A crab: a wide shell raised in the middle, two big claws held forward, four legs each side.
    shell = band(1, 10, 7, 0, 5, 0.7)
    claws = art(1, """
.##..........##.
####........####
##.##......##.##
.####......####.
..##........##..
""", 2, 0)
    legs = []
    for sx in (-1, 1):
        for k in range(4):
            y = 5.5 + k * 1.25
            for i in range(3):
                x = 10 + sx * (6 + i) - (1 if sx < 0 else 0)
                legs.append(tile(1, x, round((y + i * 0.5) * 2) / 2.0))
    t = cleaned(shell + claws + legs)
    back = roof(shell, 2, also=ROOF_ANY)
    ridge = [u for u in roof(back, 3, also=ROOF_ANY) if radius(10, 7, 0.7)(u) < 2.5]
    return trim(t + back + ridge, 144)


@game(60)
def fishes():
    # A shoal of three fish swimming the same way, their backs raised.
    def fish(ox, oy):
        f = art(1, """
..####...
.######.#
#########
.######.#
..####...
""", ox, oy)
        return f + [u for u in roof(f, 2) if ox + 2 < centre_of(u)[0] < ox + 6] + [tile(2, ox + 1, oy + 1.5)]
    return fish(0, 0) + fish(9.5, 3) + fish(1, 7)


@game(61)
def grille():
    # A lattice of diagonals, each row half a tile on, crossing every fourth row; a boss on each
    # crossing inside the lattice.
    width, height, period = 20, 12, 4
    t = []
    for j in range(height):
        for c in range(-2 * height, width + 2 * height, period):
            for x in (c + 0.5 * j, c - 0.5 * j):
                if 0 <= x <= width - 1:
                    t.append(tile(1, x, j))
    t = cleaned(t)
    bosses = []
    for j in range(period, height - 1, period):
        for (L, x, y) in t:
            if y == 2 * j + 1 and (L, x - 1, y - 2) in t and (L, x + 1, y - 2) in t:
                bosses += [(2, x, y - 1), (2, x, y + 1)]
    return t + bosses


@game(62)
def emblem():
    # A round emblem: a raised rim, a four-pointed star in the field, a jewel at its heart.
    r = radius(8, 7, 0.85)
    disc = band(1, 8, 7, 0, 6, 0.85)
    rim = [u for u in roof(disc, 2, also=ROOF_ANY) if r(u) > 4.6]
    star = [u for u in roof(disc, 2) if r(u) < 3 and (abs(centre_of(u)[0] - 8) < 0.8 or abs(centre_of(u)[1] - 7) < 0.8)]
    jewel = roof([u for u in star if r(u) < 1.5], 3, 0, 0.5, also=((0.5, 0),))
    return trim(disc + rim + star + jewel, 132)


def peak(cx, ty):
    """A small peak of 14 tiles in four levels: 3 x 2, then 2 x 2 half a tile in, a pair across the
    middle and a pair on top."""
    return (rect(1, cx - 1.5, ty, 3, 2) + rect(2, cx - 1, ty, 2, 2)
            + [tile(3, cx - 1, ty + 0.5), tile(3, cx, ty + 0.5), tile(4, cx - 1, ty + 0.5), tile(4, cx, ty + 0.5)])


@game(63)
def twelve_peaks():
    # Twelve peaks in a ring.
    import math
    t = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        t += peak(round((9 + 7.5 * math.sin(a)) * 2) / 2.0, round(6 + 6 * math.cos(a) * 0.9))
    return t


@game(64)
def egyptian_eye():
    # The eye of Horus: brow, almond eye with raised iris, the falling mark and the curled tail.
    t = art(1, """
.###########....
................
...########.....
.############...
###############.
.############...
...########.....
.....##..##.....
.....##...###...
....###....##...
...###.....##...
""")
    iris = roof(where(t, lambda x, y: 2 <= x < 13 and 2 <= y < 7), 2)
    brow = roof(where(t, lambda x, y: y < 2), 2, 0.5, 0.5)
    return trim(t + iris + brow, 112, mirror=False)


@game(65)
def large_grate():
    # One large grate: upright bars in a heavy frame whose rails are doubled, a crest on the top rail.
    frame = ring(1, 0, 0, 13, 11, 1)
    bars = [tile(1, x, y) for x in (2, 4, 6, 8, 10) for y in range(1, 10)] + [tile(1, x, 5) for x in (1, 3, 5, 7, 9, 11)]
    top = roof(rect(1, 0, 0, 13, 1), 2, 0.5, 0)
    bottom = roof(rect(1, 0, 10, 13, 1), 2, 0.5, 0)
    sides = [tile(2, x, y + 0.5) for x in (0, 12) for y in range(1, 9)]
    crest = roof(top, 3, 0.5, 0)
    crest4 = roof(crest, 4, 0.5, 0)
    return trim(frame + bars + top + bottom + sides + crest + crest4, 152)


@game(66)
def eagle():
    # An eagle with its wings spread wide, ragged pinions, head turned aside, tail fanned below.
    t = art(1, """
...........##..........
..........###..........
#.........###.........#
##.......#####.......##
####....#######....####
######.#########.######
#######################
.#####################.
..######.#####.######..
...####..#####..####...
..........###..........
.........#####.........
........#######........
""")
    body = roof(where(t, lambda x, y: 8 <= x < 15 and y < 12), 2)
    wings = roof(where(t, lambda x, y: (x < 8 or x >= 15) and 5 <= y < 7), 2)
    return trim(t + body + wings, 192)


@game(67)
def festoons():
    # Garlands swinging between five posts, the garlands rolled thick along their length.
    import math
    t = []
    posts = [0, 9, 18, 27, 36]
    for px in posts:
        t += half_pyramid(rect(1, px, 0, 4, 4), 4)
    for a, b in zip(posts, posts[1:]):
        swag = []
        n = b - a - 4
        for i in range(n):
            top = 1 + round(math.sin(math.pi * (i + 0.5) / n) * 5)
            swag += [tile(1, a + 4 + i, top + k) for k in range(4)]
        t += swag + roof(swag, 2, 0, 0.5)
    return trim(t, 268, levels=(2,))


@game(68)
def cat():
    # A cat sitting up: pointed ears, round head with eyes, a broad chest and its tail curled round.
    t = art(1, """
.###........###......
.####......####......
.##############......
################.....
####..#####..###.....
################.....
.######..######......
..############.......
.##############......
################.###.
################.###.
################.##..
.##############.##...
""")
    head = roof(where(t, lambda x, y: y < 8), 2)
    body = roof(where(t, lambda x, y: 8 <= y < 12 and x < 16), 2)
    chest = [u for u in roof(body, 3) if 9.5 <= centre_of(u)[1] < 10.5 and 2 <= centre_of(u)[0] < 14]
    brow = [u for u in roof(head, 3) if 6 <= centre_of(u)[0] < 9]
    return trim(t + head + body + chest + brow, 288, levels=(2,))


@game(69)
def buckle():
    # A belt buckle: a heavy frame with a bevelled edge, its prong across the middle, the belt both sides.
    frame = ring(1, 4, 0, 10, 8, 2)
    straps = rect(1, 0, 2, 4, 4) + rect(1, 14, 2, 4, 4)
    prong = [tile(1, 6 + i, 3.5) for i in range(6)]
    bevel = ring(2, 4.5, 0.5, 9, 7, 1)
    tongue = [tile(3, 8, 0.5), tile(3, 9, 0.5)]
    return frame + straps + prong + bevel + tongue


@game(70)
def sparrow():
    # A sparrow perched: round body, small head with beak, tail cocked, a layered wing.
    t = art(1, """
...####..........
..######.........
#########........
..#######........
...########......
..###########....
.##############..
.###############.
..#############.#
...###########..#
.....#######.....
......#..#.......
.....##..##......
""")
    wing = [u for u in roof(t, 2) if centre_of(u)[1] > 5 and 4 < centre_of(u)[0] < 14]
    wing3 = roof(wing, 3)
    wing4 = roof(wing3, 4)
    head = roof(where(t, lambda x, y: y < 4), 2)
    return trim(t + wing + wing3 + wing4 + head, 152, mirror=False)


@game(71)
def topaz():
    # A step-cut topaz: an octagon whose facets climb in four levels to a flat table.
    return trim(half_pyramid(rows(1, [8, 9, 10, 10, 10, 10, 9, 8], 10, 0), 4), 208)


@game(72)
def amphitheater():
    # An oval arena ringed by tiers of seats that rise towards the outer wall.
    r = radius(12, 8, 0.7)
    seats = band(1, 12, 8, 6, 8.5, 0.7)
    upper = [u for u in roof(seats, 2, also=ROOF_ANY) if r(u) > 6.5]
    wall = [u for u in roof(upper, 3, also=ROOF_ANY) if r(u) > 7]
    return trim(seats + upper + wall, 140)


@game(73)
def candelabrum():
    # A seven-branched candelabrum: nested arms curving up from the stem, a candle on each tip, a knop
    # on the stem, a broad foot.
    c = 9
    t = []
    for k in (1, 2, 3):
        for x in (c - 3 * k, c + 3 * k):
            t += [tile(1, x, y) for y in range(3, 4 + k)]
        t += [tile(1, x, 3 + k) for x in range(c - 3 * k + 1, c + 3 * k)]
    t += [tile(1, c, y) for y in range(3, 10)]
    t += rows(1, [9, 11], c + 0.5, 10)
    t = cleaned(t)
    for x in [c + 3 * k for k in (-3, -2, -1, 0, 1, 2, 3)]:
        candle = [tile(1, x, y) for y in range(0, 3)]
        t += candle + [tile(2, x, 0.5), tile(2, x, 1.5), tile(3, x, 1)]
    t += [tile(4, c, 1)]
    t += roof(where(t, lambda x, y: y >= 10), 2) + [tile(2, c, 6), tile(2, c, 7)]
    return trim(t, 128)


@game(74)
def keep():
    # A square keep: thick walls round a small court, a wall-walk on top with merlons along it.
    walls = ring(1, 0, 0, 10, 10, 3)
    court = rect(1, 4, 4, 2, 2)
    walk = ring(2, 0.5, 0.5, 9, 9, 1)
    merlons = [tile(3, x, y) for x in (2, 7) for y in (0.5, 8.5)] + [tile(3, x, y) for x in (0.5, 8.5) for y in (2, 7)]
    return walls + court + walk + merlons


@game(75)
def propeller():
    # A three-bladed propeller round a raised hub, each blade with a raised spine.
    import math
    hub = band(1, 0, 0, 0, 2.2, 0.85)
    blades = []
    axes = [math.pi / 2 + 2 * math.pi * k / 3 for k in range(3)]
    for a in axes[:2]:
        for d in [x * 0.5 for x in range(4, 19)]:
            w = 1.7 * math.sin(math.pi * (d - 1.5) / 8.5) + 0.5
            for s in [x * 0.5 for x in range(-4, 5)]:
                if abs(s) <= w:
                    px = math.cos(a) * d - math.sin(a) * s
                    py = (math.sin(a) * d + math.cos(a) * s) * 0.8
                    blades.append(tile(1, round((px - 0.5) * 2) / 2.0, round(-py - 0.5)))
    # The third blade is the mirror image of the second, so the two lower blades match exactly.
    blades += [(L, -x, y) for (L, x, y) in blades if (x - 1) / 2.0 < -1.0]
    t = cleaned(hub + blades)

    def near_axis(x, y):
        if math.hypot(x, y / 0.85) < 1.6:
            return True
        for a in axes:
            d = x * math.cos(a) - y / 0.8 * math.sin(a)
            s = -x * math.sin(a) - y / 0.8 * math.cos(a)
            if 2 < d < 7 and abs(s) < 0.75:
                return True
        return False
    raised = [u for u in roof(t, 2, also=ROOF_ANY) if near_axis(*centre_of(u))]
    return trim(t + raised, 104)


@game(76)
def bow_and_arrow():
    # A drawn bow: its limbs bent in an arc, the string pulled back to the arrow's nock, the arrow laid
    # across with head and feathers; the limbs and the head are raised.
    import math
    bow = []
    for j in range(-6, 7):
        x = 8 + 6 * math.cos(math.pi * j / 12.0)
        bow += [tile(1, round(x * 2) / 2.0 + i, j) for i in range(4)]
    string = [tile(1, round((3 + abs(j)) * 2) / 2.0, j) for j in range(-6, 7) if j]
    shaft = rect(1, 0, 0, 22, 1)
    head = [tile(1, 22, 0), tile(1, 21, -1), tile(1, 21, 1), tile(1, 20, -2), tile(1, 20, 2)]
    fletch = [tile(1, x, y) for x in (0, 1, 2) for y in (-1, 1)]
    t = cleaned(shaft + head + fletch + bow + string)
    limbs = [u for u in roof(bow, 2, 0.5, 0.5, also=((0, 0.5), (1, 0.5))) if abs(centre_of(u)[1]) > 0.5]
    tip = roof(where(t, lambda x, y: x > 20), 2, 0, 0.5, also=((0.5, 0.5),))
    return trim(cleaned(t + limbs + tip), 116, mirror=False)


@game(77)
def medallion():
    # A round medallion rising in five rounded steps, hanging from a loop.
    r = radius(8, 8, 0.8)
    lv = band(1, 8, 8, 0, 5.5, 0.8)
    t = list(lv)
    for L in range(2, 6):
        lv = [u for u in roof(lv, L, also=ROOF_ANY) if r(u) < 5.5 - (L - 1)]
        t += lv
    loop = ring(1, 6.5, 1, 3, 3, 1)
    return trim(t + loop, 168)


@game(78)
def rose_window():
    # A rose window: a round frame, twelve spokes, a ring of tracery and a rosette at the heart.
    import math
    r = radius(10, 9, 0.62)
    frame = band(1, 10, 9, 7.5, 10, 0.62)
    heart = band(1, 10, 9, 0, 3, 0.62)
    spokes = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        for d in [x * 0.5 for x in range(6, 16)]:
            spokes.append(tile(1, round((10 + d * math.cos(a) - 0.5) * 2) / 2.0, round(9 + d * math.sin(a) * 0.62 - 0.5)))
    t = cleaned(frame + heart + spokes)
    tracery = [u for u in roof(frame, 2, also=ROOF_ANY)]
    rosette = dome(heart, 3)[len(heart):]
    return trim(t + tracery + rosette, 208, levels=(2,))


@game(79)
def antique_vase():
    # An amphora: a lipped neck, two looping handles, a swelling belly on a small foot; the belly
    # raised with a painted band round its widest part.
    t = art(1, """
.....######.....
.##...####...##.
.#.#..####..#.#.
.##..######..##.
..############..
.##############.
################
################
################
.##############.
..############..
.....######.....
....########....
""")
    belly = roof(where(t, lambda x, y: 4 <= y < 11), 2)
    band3 = [u for u in roof(belly, 3) if 7 <= centre_of(u)[1] < 8]
    neck = roof(where(t, lambda x, y: y < 3 and 6 <= x < 10), 2)
    return trim(t + belly + band3 + neck, 224, levels=(2,))


@game(80)
def bow():
    # A ribbon tied in a bow: two loops spreading from the knot, folded over in layers, the knot
    # standing up in the middle and two tails hanging down.
    t = []
    for j, w in enumerate((3, 5, 7, 9, 9, 7, 5, 3)):
        t += [tile(1, i, j) for i in range(w)] + [tile(1, 19 - i, j) for i in range(w)]
    knot = rect(1, 9, 2, 2, 4)
    tails = [tile(1, x, y) for y, xs in ((8, (7, 8, 11, 12)), (9, (6, 7, 12, 13)), (10, (5, 6, 13, 14)), (11, (4, 5, 14, 15)))
             for x in xs]
    t = cleaned(t + knot + tails)
    folds = [u for u in roof(t, 2) if 2 < centre_of(u)[1] < 6 and not (8 <= centre_of(u)[0] < 12)]
    folds3 = [u for u in roof(folds, 3) if 1.5 < centre_of(u)[1] < 6.5]
    knot2 = roof(knot, 2)
    knot3 = roof(knot2, 3, 0, 0.5)
    return trim(t + folds + folds3 + knot2 + knot3, 172)


@game(81)
def leaf():
    # A leaf on its stalk, a raised midrib and veins branching from it towards the tip and the edges.
    widths = [2, 4, 5, 6, 7, 8, 9, 9, 10, 9, 9, 8, 7, 6, 5, 4, 2]
    t = rows(1, widths, 6, 0) + [tile(1, 5.5, 17), tile(1, 5.5, 18)]
    rib = [tile(2, 5.5, y + 0.5) for y in range(2, 14)]
    taken = {(x, y) for (_, x, y) in rib}

    def on_vein(x, y):
        for y0 in (6, 9, 12, 15):
            d = abs(x - 6)
            if 0.9 < d < 4.2 and abs((y0 - 0.7 * d) - y) < 0.6:
                return True
        return False
    veins = [u for u in roof(t, 2, also=ROOF_ANY) if on_vein(*centre_of(u))]
    # Laid on its side, the stalk to the right.
    return turned(trim(cleaned(rib + veins) + t, 148))
