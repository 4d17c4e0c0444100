"""Writes the level maps under Maps/ and the catalogue's map count in the scene.

Each template below is one level as a designer sets it: its kind, the opponents (kind, place,
chase speed), the allies standing for a pass, the cones and any early scoring spot; the
free-throw series keep their places here and are written by the free-throw maps generator.
Levels 1-4 play templates 0-3, every fifth level plays MapVersus, levels 6-9 play templates
4-7, and so on. Run it after editing; commit what it writes.
"""

import json

from . import files
from . import free_throw_maps as free_throws
from .rig import node, part

SCENE = "Scenes/Main.json"
SPOT_COLOUR = "#2F9BEA"

# The court runs from the player's start at z = -5 to the hoop's scoring zone at z = 69..78,
# between the side lines at x = +-5.1. The court itself keeps three allies on the side lines
# (x = -4.2 at z = 22 and 66, x = 4.2 at z = 48); a template adds its own where a pass
# should open the way. Opponents face down the court toward the player.
#
# Which moves the player has, for a player who wins every level (each win fills the unlock
# gauge by the next ability's share): reverse dribble and the shot from the start, the pass
# from level 3, the dunk from level 6, the knock-out throw from level 9, the jump from
# level 13, behind-the-back from level 17, the shock from level 22. A level asks only for
# those; every level can be won by steering and the reverse dribble alone.

D, B, A, V, BOSS = "Dribble", "Block", "Attack", "Versus", "Boss"

# The free-throw series are the free-throw maps generator's templates; this table keeps their
# places in the curve.
FREE_THROW = "FreeThrow"

# A chaser runs at 2 unless its entry gives a speed: the player runs at 5.
QUICK, FAST = 3, 3.5

# One row per template, in play order. opponents: (kind, x, z[, chase speed]);
# allies and cones: (x, z); spot: (x, z) of an early scoring square, where a template has one
# (the hoop's own zone, z = 69..78 across the court, is always there).
TEMPLATES = [
    # Level 1. Steering and the shot: cones down the middle, two slow chasers on the right;
    # the left lane is clear all the way.
    dict(kind="Default", opponents=[(D, 2.5, 22), (D, 3, 52)],
         cones=[(0, 12), (-2.5, 28), (2.5, 44), (0, 60)]),
    # Level 2. The first blocker, sliding to stay in front: dribble through it or go round.
    dict(kind="Default", opponents=[(B, -1.5, 20), (D, 2.5, 32), (D, -2.5, 50)],
         cones=[(-1.5, 10), (3, 24), (0, 42), (3, 58)]),
    # Level 3. The first defence: meet the attacker to steal its ball, then run wide of the
    # blocker to score.
    dict(kind="Defense", opponents=[(A, 2, 30), (B, 0, 48)], cones=[(-3, 38), (3, 58)]),
    # Level 4. The pass, just unlocked: two slow chasers, then a line of cones across the court
    # with a gap on the right and an ally waiting in the middle just behind it.
    dict(kind="Default", opponents=[(D, 2.5, 20), (D, -2.5, 32)],
         allies=[(0, 46)], cones=[(-3.6, 12), (2, 26), (-3.6, 43), (-1.8, 43), (0, 43),
                                  (1.8, 43), (-2, 58)]),
    # Level 6. Quicker chasers, and the dunk to finish.
    dict(kind="Default",
         opponents=[(D, -2.5, 20, QUICK), (B, 1, 30), (D, 3, 40, QUICK), (D, -2, 56, QUICK)],
         cones=[(0, 12), (3, 24), (-3, 34), (0, 48), (2.5, 62)]),
    # Level 7. Two attackers from either side: the first to arrive must be met.
    dict(kind="Defense", opponents=[(A, -2.5, 28), (A, 3, 40), (D, 0, 52)],
         cones=[(0, 34), (-3, 60)]),
    # Level 8. A breather after the first two defences: free throws from the line.
    FREE_THROW,
    # Level 9. The first boss stands before the scoring zone, turning with the player, behind
    # two blockers and two chasers; the knock-out throw, just unlocked, can take it down.
    dict(kind="Boss",
         opponents=[(B, -2, 22), (D, 2.5, 34), (D, -2.5, 42, QUICK), (B, 1, 50), (BOSS, 0, 60)],
         cones=[(-3, 12), (2, 28), (0, 44)]),
    # Level 11. Gates: pairs of cones with one gap each, a blocker behind every other gate and
    # a fast chaser between them.
    dict(kind="Default", opponents=[(B, 0, 22), (D, -3, 38, FAST), (B, 0, 54)],
         cones=[(-3.5, 14), (-1.2, 14), (1.2, 30), (3.5, 30), (-3.5, 46), (-1.2, 46),
                (3.5, 62)]),
    # Level 12. Three attackers one after another, cones splitting the court where they pass;
    # a chaser and a blocker wait for the run back with the ball.
    dict(kind="Defense",
         opponents=[(A, -3, 26), (A, 2.5, 36), (A, 0, 46), (D, 2.5, 50, QUICK), (B, 0, 58)],
         cones=[(-1.5, 32), (1.5, 52)]),
    # Level 13. The pack: five chasers spread over the court, four of them quick, and the jump
    # to hop the cones; a shooting spot in the middle of them for the bold.
    dict(kind="Default",
         opponents=[(D, -3, 18, QUICK), (D, 3, 26, QUICK), (D, 0, 36), (D, -2.5, 46, QUICK),
                    (D, 2.5, 56, QUICK)],
         cones=[(0, 10), (-1.5, 30), (1.5, 42), (0, 62)], spot=(0, 50)),
    # Level 14. Free throws again, from further out with a quicker aim.
    FREE_THROW,
    # Level 16. A boss behind two blockers, three quick chasers on the way there.
    dict(kind="Boss",
         opponents=[(D, -2.5, 20, FAST), (D, 2.5, 28, FAST), (B, 0, 36), (D, -3, 42, QUICK),
                    (B, 1.5, 52), (BOSS, 0, 62)],
         cones=[(0, 14), (-3, 36), (3, 40), (0, 56)]),
    # Level 17. Blockers one after another with quick chasers between them; behind-the-back
    # to burst past, an ally on the right to pass round the third.
    dict(kind="Default",
         opponents=[(B, -2, 22), (B, 2, 32), (D, -2, 42, QUICK), (B, 0, 50), (D, 2.5, 58, QUICK)],
         allies=[(3, 46)], cones=[(0, 12), (-3, 16), (3, 38), (-3, 60)]),
    # Level 18. Attackers, then chasers to get past with the stolen ball.
    dict(kind="Defense",
         opponents=[(A, 3, 24), (A, -3, 32), (D, 0, 46, QUICK), (B, 1.5, 58)],
         cones=[(0, 30), (3, 50), (-3, 64)]),
    # Level 19. Everything at once: blockers and quick chasers between six cones.
    dict(kind="Default",
         opponents=[(B, 0, 16), (D, -3, 26, QUICK), (D, 3, 34, QUICK), (B, -1.5, 42),
                    (D, 2, 52, QUICK), (B, 1.5, 60)],
         cones=[(-3, 10), (3, 20), (0, 30), (-1.5, 46), (3, 56)]),
    # Level 21. Twin bosses flank the middle before the zone, three blockers and two fast
    # chasers ahead of them.
    dict(kind="Boss",
         opponents=[(B, 0, 20), (D, -3, 30, FAST), (D, 3, 38, FAST), (B, 0, 46), (B, 0, 54),
                    (BOSS, -2.2, 60), (BOSS, 2.2, 60)],
         cones=[(-2, 12), (2, 26), (0, 36), (-3.5, 52), (3.5, 52)]),
    # Level 22. Four attackers across the court, the shock to stop them.
    dict(kind="Defense",
         opponents=[(A, -3, 24), (A, 3, 30), (A, -1, 38), (A, 2, 46), (D, 0, 58, QUICK)],
         cones=[(0, 34), (-3, 50), (3, 62)]),
    # Level 23. The gauntlet: fast chasers from both sides, blockers in the middle; a shooting
    # spot on the right edge cuts it short.
    dict(kind="Default",
         opponents=[(D, -3, 16, FAST), (D, 3, 22, FAST), (B, 0, 30), (D, -3, 38, FAST),
                    (D, 3, 44, FAST), (B, 0, 52), (D, 0, 60, FAST)],
         allies=[(-3, 34)],
         cones=[(-1.5, 10), (1.5, 26), (-1.5, 42), (1.5, 48), (-3.5, 58), (3.5, 58)],
         spot=(3.6, 40)),
    # Level 24. The last boss: a wall of blockers, fast chasers and a boss in the lane.
    dict(kind="Boss",
         opponents=[(B, -2.5, 20), (B, 2.5, 24), (D, 0, 32, FAST), (D, -3, 40, FAST),
                    (B, 0, 48), (D, 3, 52, FAST), (D, -3, 58, FAST), (BOSS, 0, 63)],
         cones=[(0, 12), (-3, 28), (3, 36), (-1.5, 56), (1.5, 56)]),
]

# The duel of every fifth level: the player waits at z = 60 facing back; the opponent carries
# its ball up the court toward the goal behind the player.
VERSUS = dict(kind="Versus", opponents=[(V, 0, 24)])

# The random pick past the last template starts here: the teaching levels do not come back.
FIRST_RANDOM = 4


def obstacle(name, x, z):
    """A training cone the height of a knee: costs a life when run into."""
    return node(name, [x, 0, z], [
        part("Cone", "Cylinder", "#FF7A1A", [0, 0.6, 0], [0.7, 0.6, 0.7], castShadow=True),
        part("Stripe", "Cylinder", "#FFFFFF", [0, 0.8, 0], [0.72, 0.1, 0.72])],
        [{"type": "BoxCollider", "size": [0.9, 1.2, 0.9], "center": [0, 0.6, 0]}],
        tag="Obstacle")


def opponent(index, kind, x, z, speed=None):
    # The duel's carrier runs up the court; everyone else faces the player.
    entry = {"name": f"{kind}{index}", "template": f"Characters/Opponent{kind}",
             "position": [x, 0, z], "rotation": [0, 0 if kind == V else 180, 0]}
    if speed is not None:
        entry["components"] = [{"type": "Opponent", "maxSpeed": speed}]
    return entry


def ally(index, x, z):
    return {"name": f"Ally{index}", "template": "Characters/Ally", "position": [x, 0, z],
            "components": [{"type": "Ally"}]}


def shooting_spot(x, z):
    """A painted square on the floor from which the shot already counts, well before the hoop's
    own zone: a way to score early for a player who steers there through what guards it."""
    size = 2.4
    paint = part("Paint", "Box", SPOT_COLOUR, [0, 0.02, 0], [size, 0.02, size],
                 emission=SPOT_COLOUR)
    return node("ShootingSpot", [x, 0, z], [paint], [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [size, 2, size]}],
        tag="CanScore")


def level(name, kind, opponents=(), allies=(), cones=(), spot=None):
    children = [opponent(i, *entry) for i, entry in enumerate(opponents)]
    children += [ally(i, x, z) for i, (x, z) in enumerate(allies)]
    children += [obstacle(f"Obstacle{i}", x, z) for i, (x, z) in enumerate(cones)]
    if spot:
        children.append(shooting_spot(*spot))
    return node(name, None, children, [{"type": "Map", "minigame": kind}])


def write_map(name, design):
    path = files.target(f"Maps/{name}.json")
    path.write_text(json.dumps(files.rounded(level(name, **design)), indent=2) + "\n")


def set_catalogue(count):
    """The scene's catalogue learns how many templates there are and where the draw starts."""
    scene = json.loads((files.ASSETS / SCENE).read_text())
    catalogue = next(c for o in scene["objects"] if o["name"] == "ResourcesManager"
                     for c in o["components"] if c["type"] == "ResourcesManager")
    catalogue["numberMaps"] = count
    catalogue["ignoreFirstMapRandom"] = FIRST_RANDOM
    files.target(SCENE).write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


def main():
    slots = {i for i, design in enumerate(TEMPLATES) if design == FREE_THROW}
    if slots != set(free_throws.MAPS):
        raise SystemExit(f"levels: the free-throw places {sorted(slots)} differ from "
                         f"the free-throw maps' indices {sorted(free_throws.MAPS)}")
    for index, design in enumerate(TEMPLATES):
        if design != FREE_THROW:
            write_map(f"Map{index}", design)
    write_map("MapVersus", VERSUS)
    set_catalogue(len(TEMPLATES))

