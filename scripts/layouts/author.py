#!/usr/bin/env python3
"""Writes resources/layouts/NNNNN-slug.txt from the shape descriptions in games_*.py and checks each:
tile and level counts against the catalogue, structure, and (pairs games) clearing pair by pair.

    scripts/layouts/author.py [game numbers...]     (all described games when none are given)
    scripts/layouts/author.py --check [numbers...]  (writes nothing; lists sources that differ)

A source edited by hand is overwritten by the next run: change the shape here, then run this, and
--check shows whether a source has drifted from its description.
The C++ layout tests are the judge; this script only gives quick feedback while drawing."""
import importlib
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from board import engine_order_failures, highest_first, play, problems, random_failures  # noqa: E402
from shapes import normalise, counts  # noqa: E402


_rnd = random.Random(2024)
SHUFFLES = ["%013d" % _rnd.randrange(10 ** 12, 10 ** 13) for _ in range(64)]


def catalogue():
    src = open(os.path.join(ROOT, "engine", "Jong_GameCatalogueLines.cpp"), encoding="utf-8").read()
    games = {}
    for line in re.findall(r'QStringLiteral\("(.{72})"\)', src):
        games[int(line[50:55])] = dict(name=line[:50].rstrip(), type=line[55:58], tiles=int(line[66:69]), levels=int(line[69:71]))
    return games


def slug(name):
    return "".join(c if ("a" <= c <= "z" or "0" <= c <= "9") else "-" for c in name.lower())


def render(number, name, rules, tiles):
    tiles = normalise(tiles)
    out = ["number: %05d" % number, "name: %s" % name, "rules: %s" % rules]
    for L in sorted({t[0] for t in tiles}):
        level = [t for t in tiles if t[0] == L]
        h = max(y for (_, _, y) in tiles) + 1
        w = max(x for (_, x, _) in level) + 1
        grid = [["."] * w for _ in range(h)]
        for (_, x, y) in level:
            grid[y - 1][x - 1], grid[y - 1][x] = "/", "\\"
            grid[y][x - 1], grid[y][x] = "\\", "/"
        rows = ["".join(r).rstrip(".") for r in grid]
        while rows and not rows[-1]:
            rows.pop()
        out.append("level %d" % L)
        out.extend(rows)
    return "\n".join(out) + "\n"


def check(number, game, tiles, runs):
    msgs = problems(tiles)
    c = counts(tiles)
    if len(tiles) != game["tiles"]:
        msgs.append("%d tiles, catalogue %d" % (len(tiles), game["tiles"]))
    if max(c) != game["levels"]:
        msgs.append("%d levels, catalogue %d" % (max(c), game["levels"]))
    if game["type"] == "002":
        msgs += ["level %d odd (%d)" % (L, n) for L, n in c.items() if n % 2]
    elif not msgs:
        left = play(tiles, highest_first)
        if left:
            msgs.append("stuck with %d left taking the highest first" % left)
        if runs:
            fails = engine_order_failures(tiles, SHUFFLES[:runs // 3])
            if fails:
                msgs.append("deal order stuck %d of %d" % (fails, runs // 3))
            fails = random_failures(tiles, runs)
            if fails * 8 > runs:
                msgs.append("random orders stuck %d of %d" % (fails, runs))
    return msgs, c


def main():
    games = catalogue()
    shapes = {}
    for mod in sorted(f[:-3] for f in os.listdir(HERE) if re.match(r"games_\w+\.py$", f)):
        shapes.update(importlib.import_module(mod).GAMES)
    wanted = [int(a) for a in sys.argv[1:] if a.isdigit()] or sorted(shapes)
    checking = "--check" in sys.argv
    runs = 0 if "--quick" in sys.argv or checking else 48
    bad = 0
    for n in wanted:
        game = games[n]
        tiles = normalise(shapes[n]())
        msgs, c = check(n, game, tiles, runs)
        rules = "memory" if game["type"] == "002" else "pairs"
        path = os.path.join(ROOT, "resources", "layouts", "%05d-%s.txt" % (n, slug(game["name"])))
        if not problems(tiles):
            # A description line at the top of the source stays.
            head = old = ""
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    old = f.read()
                head = "".join(line + "\n" for line in old.split("\n") if line.startswith("#"))
            text = head + render(n, game["name"], rules, tiles)
            if checking:
                if text != old:
                    msgs.append("source differs from this description")
            else:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text)
        print("%05d %-22s %3d/%3d  levels %s  %s" % (n, game["name"], len(tiles), game["tiles"],
              " ".join("%d:%d" % kv for kv in sorted(c.items())), "; ".join(msgs) or "ok"))
        bad += bool(msgs)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
