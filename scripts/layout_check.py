#!/usr/bin/env python3
"""Checks built-in layout sources (resources/layouts/NNNNN-slug.txt).

For each file: the format parses, the header agrees with the game catalogue (number, name, file name,
rules), the tile and level counts match, every raised tile rests fully on the level below, memory
layouts hold an even number of tiles on every level, and pairs layouts clear pair by pair with at
least two free tiles at every step.  The clearing test replays the winnable deal's choice of free
tiles for many shuffle numbers and takes the highest free tiles first; it also tries harsher orders
(scan order, lowest level first, random), which only count with --strict.

Usage: layout_check.py [--deals N] [--random N] [--strict] [--png DIR] FILE...
Exit status 1 when any file fails.
"""

import argparse
import os
import random
import re
import struct
import sys
import zlib

# number | type | tiles | levels | name
CATALOGUE_TEXT = """\
00000|001|144|5|Standard
00001|001|144|5|Three Blocks
00002|001|144|3|Bridges
00003|001|144|5|Twins
00004|001|144|3|Patio
00005|001|144|2|Net
00006|001|144|3|Square
00007|001|144|5|Empire
00008|001|144|5|Diamond
00009|001|144|3|Labyrinth
00010|001|144|3|Wings
00011|001|144|3|Six Dots
00012|001|144|3|Double X
00013|001|144|3|Portal
00014|001|144|3|Eye
00015|001|144|3|Theatre
00016|001|144|4|Watch
00017|001|144|4|Inca Mask
00018|001|144|3|Frame
00019|001|144|4|Butterfly
00020|001|144|4|Block
00021|001|144|3|Grates
00022|001|144|5|Oriental Fan
00023|001|144|3|Dragon
00024|001|144|4|Fortress
00025|001|144|3|Knots
00026|001|144|5|Rhoumbus
00027|001|144|4|Strap
00028|001|144|5|Towers
00029|001|144|5|Encounter
00030|001|144|5|Stairs
00031|001|144|5|Space Machine
00032|001|252|5|American Pyramid
00033|001|144|3|Two Rings
00034|001|144|3|Shield
00035|001|144|4|Jewel
00036|001|144|5|Asterix
00037|001|144|3|Fountain
00038|001|144|4|Snow Flake
00039|001|144|2|Spiral
00040|001|144|4|Double T
00041|001|144|4|Cross
00042|001|144|5|Caravel
00043|001|288|5|Frog
00044|001|144|5|Goldfish
00045|001|144|5|Santa
00046|001|92|5|Kite
00047|001|288|4|Pumpkin
00048|001|144|3|Duck
00049|001|180|3|Tao
00050|002|40|1|Rectangle 40
00051|002|32|1|Rhombus 32
00052|002|48|2|Rectangle (2 Levels) 48
00053|001|124|4|Elephant
00054|001|72|3|Key
00055|001|68|3|Spider
00056|001|84|4|Citadel
00057|002|60|2|Cross (2 Levels) 60
00058|001|144|4|Balance
00059|001|144|3|Crab
00060|001|132|2|Fishes
00061|001|120|2|Grille
00062|001|132|3|Emblem
00063|001|168|4|Twelve Peaks
00064|001|112|2|Egyptian Eye
00065|001|152|4|Grate
00066|001|192|2|Eagle
00067|001|268|4|Festoons
00068|001|288|3|Cat
00069|001|124|3|Buckle
00070|001|152|4|Sparrow
00071|001|208|4|Topaz
00072|001|140|3|Amphitheater
00073|001|128|4|Candelabrum
00074|001|128|3|Keep
00075|001|104|2|Propeller
00076|001|116|2|Bow and Arrow
00077|001|168|5|Medallion
00078|001|208|3|Rose Window
00079|001|224|3|Antique Vase
00080|001|172|3|Bow
00081|001|148|2|Leaf
00082|001|144|2|Maya Toad
00083|001|192|4|Octagon
00084|001|224|3|Telephone
00085|001|112|2|Hexagon
00086|001|100|3|Anchor
00087|001|96|3|Axe Head
00088|002|72|3|Rectangle (3 Levels) 72
00089|002|16|1|Rectangle 16
00090|002|24|1|Rectangle 24
00091|002|60|1|Rectangle 60
00092|002|72|1|Rectangle 72
00093|002|36|1|Triangle 36
00094|001|100|3|Musical Notes
00095|001|276|4|Puppy
00096|001|180|4|Sea Star
00097|001|176|3|Heart
00098|001|240|5|Stadium
00099|001|200|3|Crown
00100|001|100|2|Shamrock
00101|001|192|3|Snail
00102|001|284|3|Birthday Cake
00103|001|104|2|Male and Female
00104|001|196|2|One Way
00105|001|104|2|Venice Bridge
00106|001|180|5|Candy
00107|001|108|4|Coffee Cup
00108|001|248|2|Honeycomb
00109|001|152|2|Turtle
00110|001|124|3|Magician's Hat
00111|001|132|4|Crystal Ball
00112|001|128|4|Ice Cream Cone
00113|001|168|2|Locomotive
00114|001|248|3|Cat and Dog
00115|001|316|3|Parthenon
00116|001|160|3|Aladdin's Lamp
00117|001|72|2|Giraffe
00118|001|180|3|USB Key
00119|001|176|3|Hourglass
00120|001|140|4|Pentomino Shape
00121|001|164|2|Spaceship
00122|001|312|5|Letter A
00123|001|136|2|Oval
00124|001|240|2|Castle Walls
00125|001|176|3|Trophy
00126|002|32|2|Rectangle (2 Levels) 32
00127|002|48|3|Rectangle (3 Levels) 48
00128|001|148|2|Submarine
00129|001|180|2|Chinese Lanterns
00130|001|168|3|Lop Rabbit
00131|001|100|3|Lyre
00132|001|208|3|Rook Chess Piece
00133|001|124|3|Summation Symbol
00134|001|188|4|Four Seasons
00135|001|276|5|Grating
00136|001|276|3|Lizard
00137|001|260|4|Liberty Bell
00138|001|208|3|Tower Bridge
00139|001|64|2|Umbrella
00140|001|120|3|Planet Earth Symbol
00141|001|288|3|Tiles
00142|001|192|4|Top Hat and Bow Tie
00143|001|264|4|Briefcase
00144|001|76|2|Dragonfly
00145|001|100|3|Jupiter
00146|001|168|3|Dollar Symbol
00147|001|140|3|Ladies Purse
00148|001|152|3|Maya Bird
00149|001|192|3|Hemispheres
00150|001|168|3|Horseshoe
00151|001|164|3|Pot of Gold and Rainbow
00152|001|172|3|Euro Symbol
00153|001|212|3|Football Helmet
00154|001|128|4|Tipi
00155|001|180|3|Helicopter
00156|001|116|2|Lighthouse
00157|001|120|3|Yen Symbol
00158|001|164|2|Dinosaur
00159|001|100|3|Spring Fountain
00160|001|100|4|Gothic Window
00161|001|60|2|Headphones
00162|001|168|3|Two Directions
"""

CATALOGUE = {}
for _line in CATALOGUE_TEXT.splitlines():
    _num, _type, _tiles, _levels, _name = _line.split("|", 4)
    CATALOGUE[_num] = {"type": _type, "tiles": int(_tiles), "levels": int(_levels), "name": _name}

GRID_LIMIT = 198


def slug(name):
    return re.sub(r"[^a-z0-9]", "-", name.lower())


class Layout:
    def __init__(self):
        self.header = {}
        self.tiles = []  # (level, x, y) anchors, 1-based cells
        self.errors = []


def parse(path):
    lay = Layout()
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        lay.errors.append(str(e))
        return lay
    if b"\r" in raw:
        lay.errors.append("CR characters found (LF line ends expected)")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        lay.errors.append("not UTF-8")
        return lay
    levels = {}
    current = None
    for lineno, line in enumerate(text.split("\n"), 1):
        if line.startswith("#"):
            continue
        m = re.fullmatch(r"level (\d+)", line)
        if m:
            lv = int(m.group(1))
            if lv < 1 or lv > 5:
                lay.errors.append(f"line {lineno}: level {lv} outside 1..5")
            elif lv in levels:
                lay.errors.append(f"line {lineno}: level {lv} listed twice")
            elif levels and lv < max(levels):
                lay.errors.append(f"line {lineno}: level {lv} out of order")
            current = []
            levels[lv] = current
            continue
        if current is None:
            if line.strip() == "":
                continue
            m = re.fullmatch(r"(number|name|rules): (.*)", line)
            if not m:
                lay.errors.append(f"line {lineno}: unexpected header line {line!r}")
                continue
            if m.group(1) in lay.header:
                lay.errors.append(f"line {lineno}: {m.group(1)} given twice")
            lay.header[m.group(1)] = m.group(2)
            continue
        current.append((lineno, line))
    for key in ("number", "name", "rules"):
        if key not in lay.header:
            lay.errors.append(f"header {key!r} missing")
    for lv, rows in levels.items():
        # A trailing empty line of the file is not a map row.
        while rows and rows[-1][1] == "":
            rows.pop()
        claimed = set()
        cells = {}
        for r, (lineno, line) in enumerate(rows, 1):
            for c, ch in enumerate(line, 1):
                if ch not in "./\\":
                    lay.errors.append(f"line {lineno}: bad character {ch!r} at column {c}")
                cells[(c, r)] = ch
        for r in range(1, len(rows) + 1):
            for c in range(1, len(rows[r - 1][1]) + 1):
                ch = cells.get((c, r), ".")
                if (c, r) in claimed or ch == ".":
                    continue
                lineno = rows[r - 1][0]
                block = (cells.get((c, r)), cells.get((c + 1, r)), cells.get((c, r + 1)), cells.get((c + 1, r + 1)))
                if block != ("/", "\\", "\\", "/") or any(p in claimed for p in ((c + 1, r), (c, r + 1), (c + 1, r + 1))):
                    lay.errors.append(f"line {lineno}: level {lv} column {c}: broken tile")
                    continue
                claimed.update({(c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1)})
                if c + 1 > GRID_LIMIT or r + 1 > GRID_LIMIT:
                    lay.errors.append(f"level {lv}: tile at column {c} row {r} outside the grid")
                lay.tiles.append((lv, c, r))
    return lay


def cells_of(x, y):
    return ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1))


def check_static(path, lay):
    errs = list(lay.errors)
    num = lay.header.get("number", "")
    entry = CATALOGUE.get(num)
    if entry is None:
        errs.append(f"number {num!r} not in the catalogue")
        return errs, None
    if lay.header.get("name") != entry["name"]:
        errs.append(f"name {lay.header.get('name')!r} differs from {entry['name']!r}")
    expected_file = f"{num}-{slug(entry['name'])}.txt"
    if os.path.basename(path) != expected_file:
        errs.append(f"file should be named {expected_file}")
    want_rules = "pairs" if entry["type"] == "001" else "memory"
    if lay.header.get("rules") != want_rules:
        errs.append(f"rules should be {want_rules!r}")
    if len(lay.tiles) != entry["tiles"]:
        errs.append(f"{len(lay.tiles)} tiles, catalogue says {entry['tiles']}")
    top = max((t[0] for t in lay.tiles), default=0)
    if top != entry["levels"]:
        errs.append(f"{top} levels, catalogue says {entry['levels']}")
    occupied = {}
    for lv, x, y in lay.tiles:
        for cell in cells_of(x, y):
            occupied.setdefault(lv, set()).add(cell)
    for lv, x, y in lay.tiles:
        if lv > 1 and not all(cell in occupied.get(lv - 1, ()) for cell in cells_of(x, y)):
            errs.append(f"level {lv} tile at column {x} row {y} does not rest fully on level {lv - 1}")
    per_level = {}
    for lv, _, _ in lay.tiles:
        per_level[lv] = per_level.get(lv, 0) + 1
    if entry["type"] == "002":
        for lv, n in sorted(per_level.items()):
            if n % 2:
                errs.append(f"memory layout: level {lv} holds an odd number of tiles ({n})")
    elif len(lay.tiles) % 2:
        errs.append("odd tile count")
    return errs, entry


class Board:
    """Free-tile bookkeeping with counters, so that a removal updates only its neighbours."""

    def __init__(self, tiles):
        self.tiles = sorted(tiles)  # scan order: level, x, y
        index = {}
        for i, (lv, x, y) in enumerate(self.tiles):
            for cell in cells_of(x, y):
                index[(lv, cell)] = i
        n = len(self.tiles)
        self.over = [set() for _ in range(n)]  # tiles covering i
        self.left = [set() for _ in range(n)]
        self.right = [set() for _ in range(n)]
        for i, (lv, x, y) in enumerate(self.tiles):
            for cell in cells_of(x, y):
                j = index.get((lv + 1, cell))
                if j is not None and lv < 5:
                    self.over[i].add(j)
            for cell in ((x - 1, y), (x - 1, y + 1)):
                j = index.get((lv, cell))
                if j is not None and x > 1:
                    self.left[i].add(j)
            for cell in ((x + 2, y), (x + 2, y + 1)):
                j = index.get((lv, cell))
                if j is not None:
                    self.right[i].add(j)
        self.affects = [set() for _ in range(n)]
        for i in range(n):
            for j in self.over[i] | self.left[i] | self.right[i]:
                self.affects[j].add(i)

    def start(self):
        n = len(self.tiles)
        self.alive = [True] * n
        self.n_over = [len(s) for s in self.over]
        self.n_left = [len(s) for s in self.left]
        self.n_right = [len(s) for s in self.right]
        self.left_count = n

    def is_free(self, i):
        return self.alive[i] and self.n_over[i] == 0 and (self.n_left[i] == 0 or self.n_right[i] == 0)

    def free(self):
        return [i for i in range(len(self.tiles)) if self.is_free(i)]

    def remove(self, i):
        self.alive[i] = False
        self.left_count -= 1
        for k in self.affects[i]:
            if i in self.over[k]:
                self.n_over[k] -= 1
            if i in self.left[k]:
                self.n_left[k] -= 1
            if i in self.right[k]:
                self.n_right[k] -= 1


def deal_choice(board, key, free):
    """The winnable deal's choice of two positions among the free tiles, for a shuffle key."""
    entries = []
    for c, i in enumerate(free):
        lv, x, y = board.tiles[i]
        w = int(key[c:c + 2]) + int(key[c + 4:c + 6]) + int(key[c + 7:c + 9])
        entries.append((f"{lv:02d}{w:04d}{x:03d}{y:03d}", i))
    count = len(entries)
    if count >= 2:
        for k in range(1, count + 1):
            q = int(key[k - 1:k + 1]) % (count - 1)
            entries.insert(0, entries.pop(q))
    if 2 <= count < 4:
        entries = sorted(entries)[-2:]
    elif count % 3 == 0 and count:
        s = sorted(entries)
        entries = s[:1] + s[-1:]
    return [i for _, i in entries[:2]]


def run(board, choose):
    """Removes pairs chosen by `choose` until the board is empty. Returns None or the failure text."""
    board.start()
    step = 0
    while board.left_count:
        free = board.free()
        if len(free) < 2:
            return f"step {step}: {len(free)} free with {board.left_count} tiles left"
        pair = choose(free)
        board.remove(pair[0])
        board.remove(pair[1])
        step += 1
    return None


def deal_strategies(board, deals):
    """The winnable deal's own choice, replayed for `deals` shuffle numbers, and highest level first."""
    n = len(board.tiles)
    rng = random.Random(1)
    for d in range(deals):
        number = "".join(rng.choice("0123456789") for _ in range(13))
        if d == 0:
            number = "0000000000000"
        elif d == 1:
            number = "9999999999999"
        key = number
        while len(key) < 4 * n + 20:
            key += number
        yield f"deal {number}", (lambda free, key=key: deal_choice(board, key, free))
    yield "highest level first", lambda free: sorted(free, key=lambda i: (-board.tiles[i][0], i))[:2]


def harsh_strategies(board, randoms):
    """Orders no deal uses: they strip one side or the bottom first, or pick at random."""
    yield "first two in scan order", lambda free: free[:2]
    yield "last two in scan order", lambda free: free[-2:]
    yield "first and last", lambda free: [free[0], free[-1]]
    by_rows = lambda i: (board.tiles[i][0], board.tiles[i][2], board.tiles[i][1])
    yield "first two in row order", lambda free: sorted(free, key=by_rows)[:2]
    yield "last two in row order", lambda free: sorted(free, key=by_rows)[-2:]
    yield "lowest level first", lambda free: sorted(free, key=lambda i: (board.tiles[i][0], i))[:2]
    for s in range(randoms):
        r = random.Random(1000 + s)
        yield f"random order {s}", (lambda free, r=r: r.sample(free, 2))


def check_clearing(lay, deals, randoms, strict):
    """Returns (failures, notes): failures of the required orders, and a note on the harsh ones
    (failures too when strict)."""
    board = Board(lay.tiles)
    fails = []
    for label, choose in deal_strategies(board, deals):
        res = run(board, choose)
        if res:
            fails.append(f"{label}: {res}")
    harsh = []
    for label, choose in harsh_strategies(board, randoms):
        res = run(board, choose)
        if res:
            harsh.append(f"{label}: {res}")
    if strict:
        return fails + harsh, []
    notes = [f"{len(harsh)} of {6 + randoms} harsher orders strand a single free tile, e.g. {harsh[0]}"] if harsh else []
    return fails, notes


def write_png(path, lay, cell_w=9, cell_h=12, shift=3):
    if not lay.tiles:
        return
    max_x = max(t[1] for t in lay.tiles) + 1
    max_y = max(t[2] for t in lay.tiles) + 1
    width = max_x * cell_w + 12
    height = max_y * cell_h + 12 + 5 * shift
    pix = [[(40, 70, 50)] * width for _ in range(height)]
    faces = [(238, 232, 210), (225, 205, 170), (200, 180, 215), (170, 205, 230), (190, 225, 170)]
    for lv, x, y in sorted(lay.tiles, key=lambda t: (t[0], -t[1], t[2])):
        left = 6 + (x - 1) * cell_w - lv * shift + shift * 2
        top = 6 + (y - 1) * cell_h - lv * shift + 5 * shift
        w, h = 2 * cell_w, 2 * cell_h
        for yy in range(top, top + h + shift):
            for xx in range(left, left + w + shift):
                if 0 <= xx < width and 0 <= yy < height:
                    inside_face = xx < left + w and yy < top + h
                    if inside_face:
                        edge = xx in (left, left + w - 1) or yy in (top, top + h - 1)
                        pix[yy][xx] = (60, 60, 60) if edge else faces[lv - 1]
                    elif xx >= left + shift and yy >= top + shift:
                        pix[yy][xx] = (120, 100, 80)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pix)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--deals", type=int, default=200, help="shuffle numbers to replay (default 200)")
    ap.add_argument("--random", type=int, default=100, help="random removal orders (default 100)")
    ap.add_argument("--strict", action="store_true",
                    help="also require the scan-order, lowest-level-first and random orders to clear")
    ap.add_argument("--png", help="folder for a picture of each layout")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    bad = 0
    for path in args.files:
        lay = parse(path)
        errs, entry = check_static(path, lay)
        notes = []
        if entry and entry["type"] == "001" and not errs:
            fails, notes = check_clearing(lay, args.deals, args.random, args.strict)
            errs += fails
        if args.png:
            os.makedirs(args.png, exist_ok=True)
            write_png(os.path.join(args.png, os.path.basename(path)[:-4] + ".png"), lay)
        levels = {}
        for lv, _, _ in lay.tiles:
            levels[lv] = levels.get(lv, 0) + 1
        summary = " ".join(f"L{k}:{v}" for k, v in sorted(levels.items()))
        if errs:
            bad += 1
            print(f"FAIL {path} ({len(lay.tiles)} tiles; {summary})")
            for e in errs[:8]:
                print(f"     {e}")
            if len(errs) > 8:
                print(f"     ... {len(errs) - 8} more")
        else:
            print(f"ok   {path} ({len(lay.tiles)} tiles; {summary})")
        for note in notes:
            print(f"     note: {note}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
