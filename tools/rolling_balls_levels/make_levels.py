#!/usr/bin/env python3
"""Writes rolling balls' shipped levels into assets/rolling_balls/: levels.json and a file a level object.

Every maze is a random spanning tree over its chambers and the outside, with the middle chamber as one, and more
walls opened for other ways out: so every chamber has a route out. Seed 1 gives the levels' objects, each object's
maze a generator of its own, and DRAWS the draw of each maze that is shipped. Run from the repository's root:
tools/rolling_balls_levels/make_levels.py

The walls under the middle chamber, where the balls come to rest, stay closed: the first balls leave only once the
maze is turned. Its top is where every maze opens first: a straight way from the middle to the outside, from a top
corner of a square's or a triangle's middle, or through the top section of every ring. A maze turned round and round
one way carries a ball along its walls faster than it drops into a gap a little wider than itself, so ways out stand
on every side: the inner ring opens above both its sides, and a square's or a triangle's middle all along its sides
above its lowest row; and the outer wall opens in every third of a circle's round, every eighth of a square's and
every ninth of a triangle's, so that a ball carried round the outer corridor meets one wherever it runs.

That is not proof: a ball can still be carried round and round, and a little change in its way, such as the exit
triggers' place on another screen, can carry it so where it left before. The level test plays every shipped object
with the first levels' balls and with the most, on the widest screen and the tallest, turned three ways that a
player may keep to: rocking back and forth, round and round one way, and by quarter turns. `--choose
build/opt/bin/level_tests` (an optimised build with tests) plays them so, draws again each object that kept a ball,
and prints the draws for DRAWS.

The sizes are those of the game (rolling_balls/look.h): balls 0.4 across, walls 0.5 thick, an inner ring of radius 2
in a circle of 6, a square 10 wide and a triangle 12.2 to a side. Each kind of maze is offered only in the counts of
rings, sections and cells whose every passage, after the walls, is at least twice a ball across, and whose small
triangles leave a ball room to roll; the level test shows that the balls' spawn lattice stands clear of the walls of
every middle chamber, and that every place a ball can reach has a way out wider than a ball.
"""
import json
import math
import os
import random
import re
import subprocess
import sys

LEVELS = 36
OUT = "assets/rolling_balls"

BALL = 0.4
WALL = 0.25  # half the thickness
CIRCLE_OUTER, CIRCLE_INNER = 6.0, 2.0
SQUARE_HALF = 5.0
TRIANGLE_HALF_SIDE = 6.1

CIRCLE_RINGS = [1, 2]
CIRCLE_SECTIONS = [4, 5, 6]
SQUARE_GRIDS = [(2, 2), (3, 2)]  # the middle chamber's width in cells, and the maze's around it
TRIANGLE_GRID = (4, 1)  # the middle triangle's rows, and the maze's width in small triangles around it


def circle_passage(rings, sections):
    """The narrowest passage of a circle: between two rings, or through an opened section of the innermost ring
    between the radial walls at its ends."""
    between_rings = (CIRCLE_OUTER - CIRCLE_INNER) / (rings + 1) - 2 * WALL
    inner_opening = 2 * ((CIRCLE_INNER - WALL) * math.sin(math.pi / sections) - WALL)
    return min(between_rings, inner_opening)


def square_passage(middle, outer):
    return 2 * SQUARE_HALF / (middle + 2 * outer) - 2 * WALL


def triangle_passage(inner, outer):
    """A ball turns in a small triangle between its closed side and the walls that meet at the opposite corner."""
    side = 2 * TRIANGLE_HALF_SIDE / (inner + 3 * outer)
    return side * math.sqrt(3) / 2 - WALL - WALL / math.sin(math.pi / 3)


def triangle_room(inner, outer):
    """The widest ball that a small triangle holds within its three walls. Where it is hardly wider than a ball, a ball
    pressed into a corner touches the third wall too and is wedged there, turn the maze as one may."""
    side = 2 * TRIANGLE_HALF_SIDE / (inner + 3 * outer)
    return 2 * (side / (2 * math.sqrt(3)) - WALL)


for passage in ([circle_passage(r, s) for r in CIRCLE_RINGS for s in CIRCLE_SECTIONS] +
                [square_passage(m, o) for m, o in SQUARE_GRIDS] + [triangle_passage(*TRIANGLE_GRID)]):
    assert passage >= 2 * BALL, f"a passage of {passage:.2f} is too narrow for balls of {BALL}"
assert triangle_room(*TRIANGLE_GRID) >= 1.25 * BALL, "a small triangle would wedge a ball"


class Maze:
    def __init__(self, middle):
        self.walls = []  # (table, outer, entry, side a, side b)
        self.kept = []  # walls that are never opened
        self.places = {}  # each wall's middle, by its table, outer and entry
        self.middle = middle  # the middle of the middle chamber

    def wall(self, table, outer, entry, a, b, place, keep=False):
        if a == b:  # a wall with the middle on both sides is not built
            return
        (self.kept if keep else self.walls).append((table, outer, entry, a, b))
        self.places[table, outer, entry] = place

    def spread(self, side, sectors):
        """The walls between `side` and the rest, by the sector of the middle's surroundings that they face, the first
        straight above it."""
        groups = {}
        for wall in self.walls:
            if side in wall[3:]:
                x, y = (p - m for p, m in zip(self.places[wall[:3]], self.middle))
                turn = (math.degrees(math.atan2(-x, y)) + 180 / sectors) % 360
                groups.setdefault(int(turn // (360 / sectors)), []).append(wall[:3])
        return [groups[sector] for sector in sorted(groups)]

    def open(self, rng, extra, channel=(), spread=(), middle_extra=0):
        """Opens the `channel` walls, one wall of each group in `spread` that has none of them, then a spanning tree,
        and then `extra` of the walls left that are not the middle's and `middle_extra` of the middle's."""
        parent = {}

        def find(x):
            parent.setdefault(x, x)
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        walls = list(self.walls)
        rng.shuffle(walls)
        chosen = set(channel)
        for group in spread:
            if not chosen.intersection(group):
                chosen.add(rng.choice(group))
        first = [w for w in walls if w[:3] in chosen]
        assert len(first) == len(chosen), "a channel wall is not in the maze"
        opened, closed = [], []
        for wall in first:
            a, b = find(wall[3]), find(wall[4])
            parent[a] = b
            opened.append(wall)
        for wall in walls:
            if wall[:3] in chosen:
                continue
            a, b = find(wall[3]), find(wall[4])
            if a != b:
                parent[a] = b
                opened.append(wall)
            else:
                closed.append(wall)
        sides = {side for wall in self.walls + self.kept for side in wall[3:]}
        assert len({find(side) for side in sides}) == 1, "a chamber has no way out"
        others = [w for w in closed if "middle" not in (w[3], w[4])]
        opened += others[: int(len(others) * extra)]
        middle = [w for w in closed if "middle" in (w[3], w[4])]
        opened += middle[: int(len(middle) * middle_extra)]
        tables = {}
        for table, outer, entry, _, _ in sorted(opened):
            tables.setdefault(table, []).append(f"{outer}_{entry}")
        return {table: "_".join(pairs) for table, pairs in tables.items()}


def circle(rng):
    rings, sections = rng.choice(CIRCLE_RINGS), rng.choice(CIRCLE_SECTIONS)
    maze = Maze((0, 0))
    seg = 360 / sections
    band = (CIRCLE_OUTER - CIRCLE_INNER) / (rings + 1)

    def at(degrees, radius):
        return (-math.sin(math.radians(degrees)) * radius, math.cos(math.radians(degrees)) * radius)

    below = set()
    for j in range(sections):
        # The inner ring is open only above its sides: angles run from the top, and 180 is the bottom.
        if j * seg < 250 and (j + 1) * seg > 110:
            below.add(j)
        middle = (j + 0.5) * seg
        maze.wall("removedCircleSections", 0, j, "middle", (0, j), at(middle, CIRCLE_INNER), keep=j in below)
        maze.wall("removedCircleSections", rings + 1, j, (rings, j), "outside", at(middle, CIRCLE_OUTER))
        for k in range(1, rings + 1):
            maze.wall("removedCircleSections", k, j, (k - 1, j), (k, j), at(middle, CIRCLE_INNER + band * k))
        for k in range(rings + 1):
            maze.wall("removedStraightSections", k, j, (k, (j - 1) % sections), (k, j),
                      at(j * seg, CIRCLE_INNER + band * (k + 0.5)))
    level = {"levelType": 0, "numInnerRings": rings, "numStraightWalls": sections}
    channel = [("removedCircleSections", k, 0) for k in range(rings + 2)]
    # Both sections of the inner ring above its sides open.
    channel += [("removedCircleSections", 0, j) for j in range(sections) if j not in below]
    level.update(maze.open(rng, 0.5, channel, maze.spread("outside", 3)))
    return level


def square(rng):
    middle, outer = rng.choice(SQUARE_GRIDS)
    n = middle + 2 * outer

    def cell(x, y):
        if not (0 <= x < n and 0 <= y < n):
            return "outside"
        if outer <= x < outer + middle and outer <= y < outer + middle:
            return "middle"
        return (x, y)

    # Places run across and up, in cells; rows and lines are numbered from the top.
    maze = Maze((n / 2, -n / 2))
    bottom = outer + middle - 1  # the middle's lowest row
    for x in range(n + 1):
        for y in range(n):
            a, b = cell(x - 1, y), cell(x, y)
            maze.wall("removedVertSections", x, y, a, b, (x, -y - 0.5), keep="middle" in (a, b) and y == bottom)
            a, b = cell(y, x - 1), cell(y, x)
            maze.wall("removedHorSections", y, x, a, b, (y + 0.5, -x), keep=a == "middle" and x == bottom + 1)
    level = {"levelType": 1, "gridMiddleSize": middle, "gridOuterSize": outer}
    column = rng.choice([outer, outer + middle - 1])
    channel = [("removedHorSections", column, line) for line in range(outer + 1)]
    level.update(maze.open(rng, 0.7, channel, maze.spread("middle", 4) + maze.spread("outside", 8), middle_extra=1))
    return level


def triangle(rng):
    inner, outer = TRIANGLE_GRID
    t = inner + 3 * outer

    def up(r, i):
        if outer <= r < outer + inner and r + outer <= i <= t - outer - 1:
            return "middle"
        return ("up", r, i)

    def down(r, i):
        if outer <= r and r + 1 <= outer + inner - 1 and r + outer <= i <= t - outer - 2:
            return "middle"
        return ("down", r, i)

    # Places run across and up, in small triangles' sides, from the maze's lower left corner.
    row = math.sqrt(3) / 2
    maze = Maze((t / 2, t * row / 3))
    for r in range(t):
        for i in range(r, t):
            # The middle's lowest row keeps its walls.
            keep = r == outer and up(r, i) == "middle"
            left, y = r / 2 + i - r, r * row
            maze.wall("removedLeftWalls", r, i, up(r, i), down(r, i - 1) if i - 1 >= r else "outside",
                      (left + 0.25, y + row / 2), keep)
            maze.wall("removedRightWalls", r, i, up(r, i), down(r, i) if i <= t - 2 else "outside",
                      (left + 0.75, y + row / 2), keep)
            maze.wall("removedBottomWalls", r, i, up(r, i), down(r - 1, i - 1) if r >= 1 else "outside",
                      (left + 0.5, y), keep)
    level = {"levelType": 2, "innerTriangleSize": inner, "numOuterTriangles": outer}
    top, apex = outer + inner - 1, t - outer - 1
    channel = rng.choice([[("removedRightWalls", top, apex), ("removedLeftWalls", top, apex + 1),
                           ("removedRightWalls", top, t - 1)],
                          [("removedLeftWalls", top, apex), ("removedRightWalls", top, apex - 1),
                           ("removedLeftWalls", top, top)]])
    level.update(maze.open(rng, 0.7, channel, maze.spread("middle", 6) + maze.spread("outside", 9), middle_extra=1))
    return level


# The draws that the shipped objects were made from, where it is not the first, as `--choose` found them: (level,
# object) to draw.
DRAWS = {
    (1, 0): 2,
    (2, 0): 1,
    (4, 1): 1,
    (5, 0): 2,
    (5, 1): 2,
    (7, 1): 1,
    (8, 0): 1,
    (9, 1): 1,
    (10, 0): 1,
    (11, 1): 1,
    (12, 0): 1,
    (13, 0): 2,
    (19, 0): 1,
    (20, 1): 1,
    (24, 1): 1,
    (29, 1): 1,
    (32, 0): 2,
    (33, 0): 1,
    (35, 0): 1,
    (36, 0): 8,
    (36, 1): 9,
}


def objects(seed=1):
    """Each level's objects in play order: their number, their index in the level and their maker."""
    rng = random.Random(seed)
    makers = [circle, square, triangle]
    for number in range(1, LEVELS + 1):
        count = 1 if number <= 3 else rng.choice([1, 2, 2, 3, 3])
        yield [(number, index, makers[(number + index) % 3] if number <= 3 else rng.choice(makers))
               for index in range(count)]


def draw(seed, number, index, kind, attempt):
    """One object's maze: each draw of each object has a generator of its own."""
    return kind(random.Random(f"{seed} {number} {index} {attempt}"))


def write(out, levels):
    """Writes the levels, lists of objects' mazes, as the game reads them."""
    os.makedirs(f"{out}/levels", exist_ok=True)
    # The files of an earlier run, which may have had more objects to a level.
    for name in os.listdir(f"{out}/levels"):
        if name.startswith("level_") and name.endswith(".json"):
            os.remove(f"{out}/levels/{name}")
    names = []
    for number, mazes in enumerate(levels, 1):
        files = []
        for index, maze in enumerate(mazes):
            name = f"level_{number:02}_{index + 1}.json"
            with open(f"{out}/levels/{name}", "w") as file:
                json.dump(maze, file, indent=2)
                file.write("\n")
            files.append(name)
        names.append(files)
    with open(f"{out}/levels.json", "w") as file:
        json.dump({"levels": names}, file, indent=1)
        file.write("\n")


def choose(program, shards=6):
    """Plays the levels by the level test of an optimised build, `program`, in the copy of the assets beside it, and
    draws again each object that kept a ball, until every ball leaves every object; then prints the draws for DRAWS."""
    program = os.path.abspath(program)
    folder = os.path.dirname(program)
    levels = list(objects())
    draws, played = dict(DRAWS), "*RollingBallsLevelTest*"
    while True:
        write(f"{folder}/assets/rolling_balls",
              [[draw(1, number, index, kind, draws.get((number, index), 0)) for number, index, kind in level]
               for level in levels])
        runs = [subprocess.Popen([program, f"--gtest_filter={played}"], cwd=folder, text=True, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT,
                                 env=dict(os.environ, ZENTILE_AT_LENGTH="1", GTEST_TOTAL_SHARDS=str(shards),
                                          GTEST_SHARD_INDEX=str(shard)))
                for shard in range(shards)]
        kept = set()
        for run in runs:
            number, objs = None, set()
            for line in run.communicate()[0].splitlines():
                if started := re.match(r"\[ RUN +\] .*/Level(\d+)", line):
                    number, objs = int(started[1]), set()
                elif failed := re.fullmatch(r"object (\d+)", line):
                    objs.add(int(failed[1]) - 1)
                elif line.startswith("[  FAILED  ]") and number:
                    # A failure that names no object, such as a ball within a wall, draws the whole level again.
                    kept.update((number, index) for index in objs or range(len(levels[number - 1])))
                    number = None
            if run.returncode and not kept:
                sys.exit(f"{program} failed to play the levels")
        if not kept:
            break
        for key in sorted(kept):
            draws[key] = draws.get(key, 0) + 1
            print(f"level {key[0]}, object {key[1] + 1}: draw {draws[key]}", flush=True)
        played = ":".join(f"*/Level{number}{turning}*" for number in sorted({key[0] for key in kept})
                          for turning in "RSQ")
    print("DRAWS = {")
    for key, value in sorted(draws.items()):
        print(f"    {key}: {value},")
    print("}")


def main():
    if sys.argv[1:2] == ["--choose"]:
        choose(sys.argv[2])
        return
    write(OUT, [[draw(1, number, index, kind, DRAWS.get((number, index), 0)) for number, index, kind in level]
                for level in objects()])


if __name__ == "__main__":
    main()
