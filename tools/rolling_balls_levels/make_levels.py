#!/usr/bin/env python3
"""Writes rolling balls' shipped levels into assets/rolling_balls/: levels.json and a file a level object.

Every maze is a random spanning tree over its chambers and the outside, with the middle chamber as one, and a few
more walls opened for other ways out: so every chamber has a route out. Seed 1 gives the shipped levels. Run from
the repository's root: tools/rolling_balls_levels/make_levels.py

The walls under the middle chamber, where the balls come to rest, stay closed: the first balls leave only once the
maze is turned. Its top is where every maze opens first: a straight way from the middle to the outside, from a top
corner of a square's or a triangle's middle, or through the top section of every ring. A ball that rolls fast along a
wall jumps a gap only a little wider than itself, so a maze turned steadily one way can carry a ball round and round
past its other ways out; but it comes to rest in each corner of the middle once a turn, or at the top of the ring,
and there it drops into that way out.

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
    def __init__(self):
        self.walls = []  # (table, outer, entry, side a, side b)
        self.kept = []  # walls that are never opened

    def wall(self, table, outer, entry, a, b, keep=False):
        if a == b:  # a wall with the middle on both sides is not built
            return
        (self.kept if keep else self.walls).append((table, outer, entry, a, b))

    def open(self, rng, extra, channel=()):
        """Opens a spanning tree, the `channel` walls first, then `extra` of the walls left that are not the middle's."""
        parent = {}

        def find(x):
            parent.setdefault(x, x)
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        walls = list(self.walls)
        rng.shuffle(walls)
        first = [w for w in walls if w[:3] in channel]
        assert len(first) == len(channel), "a channel wall is not in the maze"
        walls = first + [w for w in walls if w[:3] not in channel]
        opened, closed = [], []
        for wall in walls:
            a, b = find(wall[3]), find(wall[4])
            if a != b:
                parent[a] = b
                opened.append(wall)
            else:
                closed.append(wall)
        sides = {side for wall in self.walls + self.kept for side in wall[3:]}
        assert len({find(side) for side in sides}) == 1, "a chamber has no way out"
        middle = [w for w in closed if "middle" not in (w[3], w[4])]
        opened += middle[: int(len(middle) * extra)]
        tables = {}
        for table, outer, entry, _, _ in sorted(opened):
            tables.setdefault(table, []).append(f"{outer}_{entry}")
        return {table: "_".join(pairs) for table, pairs in tables.items()}


def circle(rng):
    rings, sections = rng.choice(CIRCLE_RINGS), rng.choice(CIRCLE_SECTIONS)
    maze = Maze()
    seg = 360 / sections
    for j in range(sections):
        # The inner ring is open only above its sides: angles run from the top, and 180 is the bottom.
        below = j * seg < 250 and (j + 1) * seg > 110
        maze.wall("removedCircleSections", 0, j, "middle", (0, j), keep=below)
        maze.wall("removedCircleSections", rings + 1, j, (rings, j), "outside")
        for k in range(1, rings + 1):
            maze.wall("removedCircleSections", k, j, (k - 1, j), (k, j))
        for k in range(rings + 1):
            maze.wall("removedStraightSections", k, j, (k, (j - 1) % sections), (k, j))
    level = {"levelType": 0, "numInnerRings": rings, "numStraightWalls": sections}
    level.update(maze.open(rng, 0.5, [("removedCircleSections", k, 0) for k in range(rings + 2)]))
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

    maze = Maze()
    bottom = outer + middle - 1  # the middle's lowest row
    for x in range(n + 1):
        for y in range(n):
            a, b = cell(x - 1, y), cell(x, y)
            maze.wall("removedVertSections", x, y, a, b, keep="middle" in (a, b) and y == bottom)
            a, b = cell(y, x - 1), cell(y, x)
            maze.wall("removedHorSections", y, x, a, b, keep=a == "middle" and x == bottom + 1)
    level = {"levelType": 1, "gridMiddleSize": middle, "gridOuterSize": outer}
    column = rng.choice([outer, outer + middle - 1])
    level.update(maze.open(rng, 0.7, [("removedHorSections", column, line) for line in range(outer + 1)]))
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

    maze = Maze()
    for r in range(t):
        for i in range(r, t):
            # The middle's lowest row keeps its walls.
            keep = r == outer and up(r, i) == "middle"
            maze.wall("removedLeftWalls", r, i, up(r, i), down(r, i - 1) if i - 1 >= r else "outside", keep)
            maze.wall("removedRightWalls", r, i, up(r, i), down(r, i) if i <= t - 2 else "outside", keep)
            maze.wall("removedBottomWalls", r, i, up(r, i), down(r - 1, i - 1) if r >= 1 else "outside", keep)
    level = {"levelType": 2, "innerTriangleSize": inner, "numOuterTriangles": outer}
    top, apex = outer + inner - 1, t - outer - 1
    channel = rng.choice([[("removedRightWalls", top, apex), ("removedLeftWalls", top, apex + 1),
                           ("removedRightWalls", top, t - 1)],
                          [("removedLeftWalls", top, apex), ("removedRightWalls", top, apex - 1),
                           ("removedLeftWalls", top, top)]])
    level.update(maze.open(rng, 0.4, channel))
    return level


def main():
    rng = random.Random(1)
    os.makedirs(f"{OUT}/levels", exist_ok=True)
    # The files of an earlier run, which may have had more objects to a level.
    for name in os.listdir(f"{OUT}/levels"):
        if name.startswith("level_") and name.endswith(".json"):
            os.remove(f"{OUT}/levels/{name}")
    makers = [circle, square, triangle]
    levels = []
    for number in range(1, LEVELS + 1):
        count = 1 if number <= 3 else rng.choice([1, 2, 2, 3, 3])
        files = []
        for index in range(count):
            kind = makers[(number + index) % 3] if number <= 3 else rng.choice(makers)
            name = f"level_{number:02}_{index + 1}.json"
            with open(f"{OUT}/levels/{name}", "w") as file:
                json.dump(kind(rng), file, indent=2)
                file.write("\n")
            files.append(name)
        levels.append(files)
    with open(f"{OUT}/levels.json", "w") as file:
        json.dump({"levels": levels}, file, indent=1)
        file.write("\n")


if __name__ == "__main__":
    main()
