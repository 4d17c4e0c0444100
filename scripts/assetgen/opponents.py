"""Writes the opponents' templates, their controller and clips (the levels generator writes
the level maps that place them).

The opponents share the figure rig (same bones, same ragdoll) in the other team's colours.
Run it after editing; commit what it writes.
"""

from . import art, clips, files, rig
from .clips import clip, cyc, keyed
from .controllers import param
from .rig import HIP_Y, node, part

# --- the other team ---------------------------------------------------------------------

RED = "#D42A1E"
ORANGE = "#F07A12"
DARK_RED = "#7A1410"
GOLD = "#F2C230"
BLACK = "#1A1A1A"

# Per kind: jersey, trim, number, hair style of the rig, figure scale, mass.
KINDS = {
    "Dribble": {"shirt": RED, "trim": ORANGE, "digits": "8", "hair": 1, "scale": 1.0},
    "Block": {"shirt": ORANGE, "trim": DARK_RED, "digits": "4", "hair": 2, "scale": 1.05},
    "Attack": {"shirt": RED, "trim": "#F4F4F4", "digits": "3", "hair": 3, "scale": 1.0},
    "Versus": {"shirt": ORANGE, "trim": BLACK, "digits": "1", "hair": 7, "scale": 1.0},
    "Boss": {"shirt": DARK_RED, "trim": GOLD, "digits": "0", "hair": 6, "scale": 1.35},
}
# Light enough that the shock's push of 10 throws it back a step or two.
MASS = 5

# The ragdoll list: entries 0 and 6 (hips and chest) take the knock-out impulse.
RAGDOLL = ["Hips", "Hips/UpperLegL", "Hips/UpperLegL/LowerLegL", "Hips/UpperLegR",
           "Hips/UpperLegR/LowerLegR", "Hips/Spine/Chest/Head", "Hips/Spine/Chest",
           "Hips/Spine/Chest/UpperArmL", "Hips/Spine/Chest/UpperArmL/LowerArmL",
           "Hips/Spine/Chest/UpperArmR", "Hips/Spine/Chest/UpperArmR/LowerArmR"]


def carried_ball():
    """The attacker's own ball, a look alike of the player's without its physics."""
    seams = [part("SeamEquator", "Torus", art.SEAM, [0, 0, 0], [0.436, 0.3, 0.436]),
             part("SeamX", "Torus", art.SEAM, [0, 0, 0], [0.436, 0.3, 0.436], [0, 0, 90]),
             part("SeamZ", "Torus", art.SEAM, [0, 0, 0], [0.436, 0.3, 0.436], [90, 0, 0])]
    leather = part("Leather", "Sphere", art.BALL_ORANGE, [0, 0, 0], [0.42, 0.42, 0.42],
                   castShadow=True)
    return dict(node("CarriedBall", [0.3, 0.9, 0.42], [leather] + seams),
                scale=[0.75, 0.75, 0.75])


def opponent_template(kind):
    look = KINDS[kind]
    name = "Opponent" + kind
    hair = dict(rig.hair(look["hair"]), name="Hair")
    hair.pop("active", None)
    kit = {"shirt": look["shirt"], "shorts": look["shirt"], "shoe": BLACK, "sock": look["trim"],
           "trim": look["trim"],
           "torso": [dict(rig.jersey(0, look["shirt"], look["trim"], look["digits"],
                                     look["trim"]), name="Jersey")],
           "head": [hair]}
    hips = rig.figure(name, kit, with_ragdoll=True)
    carries = kind in ("Attack", "Versus")
    children = [hips, node("posBall", [0.3, 0.9, 0.42])]
    if carries:
        children.append(carried_ball())
    opponent = {"type": "Opponent", "_typeDefense": kind, "posBall": f"{name}/posBall",
                "_colRagdoll": [f"{name}/{bone}" for bone in RAGDOLL]}
    if carries:
        opponent["_ball"] = f"{name}/CarriedBall"
    if kind == "Versus":
        opponent["maxSpeed"] = 4
    scale = look["scale"]
    # The duel's and the attackers' carriers only become "Opponent" once robbed.
    tag = "Untagged" if carries else "Opponent"
    template = node(name, [0, 0, 0], children, [
        {"type": "Rigidbody", "mass": MASS, "freezeRotationX": True, "freezeRotationY": True,
         "freezeRotationZ": True},
        {"type": "CapsuleCollider", "center": [0, 0.95, 0], "radius": 0.3, "height": 1.9},
        {"type": "Animator", "controller": "Animations/Opponent"},
        opponent,
    ], tag=tag)
    return dict(template, scale=[scale, scale, scale]) if scale != 1.0 else template


# --- clips beyond the player's -----------------------------------------------------------

def slide_clip(side):
    """The defensive shuffle leaning into a sideways slide (side -1 left, +1 right)."""
    T = 0.5
    lead, trail = ("UpperLegR", "UpperLegL") if side > 0 else ("UpperLegL", "UpperLegR")
    poses = {
        "Spine": [(0, [22, 0, -8 * side]), (T, [22, 0, -8 * side])],
        "Hips": [(0, [0, 0, 6 * side]), (T, [0, 0, 6 * side])],
        "Head": [(0, [-20, 0, 8 * side]), (T, [-20, 0, 8 * side])],
        "UpperArmL": [(0, [-30, 0, -75]), (T, [-30, 0, -75])],
        "UpperArmR": [(0, [-30, 0, 75]), (T, [-30, 0, 75])],
        "LowerArmL": [(0, [-25, 0, 0]), (T, [-25, 0, 0])],
        "LowerArmR": [(0, [-25, 0, 0]), (T, [-25, 0, 0])],
        lead: cyc(T, [[-40, 0, 30 * side], [-35, 0, 12 * side]]),
        trail: cyc(T, [[-35, 0, 5 * side], [-40, 0, 20 * side]]),
        "LowerLegL": cyc(T, [[60, 0, 0], [48, 0, 0]]),
        "LowerLegR": cyc(T, [[48, 0, 0], [60, 0, 0]]),
    }
    hips = [(0, HIP_Y - 0.22), (T / 2, HIP_Y - 0.18), (T, HIP_Y - 0.22)]
    return clip(T, poses, [(0.01, "SoundFootstep"), (T / 2, "SoundFootstep")], hips)


def creep_clip():
    """A slow, low walk bouncing the ball, eyes on the player."""
    return clips.run_clip(weak=True)


def counter_clip():
    """The leap to the rim with both arms up to block the shot."""
    times = [0, 0.15, 0.45, 0.8, 1.0]
    up = {"UpperArmL": [-170, 0, -15], "UpperArmR": [-170, 0, 15], "LowerArmL": [-10, 0, 0],
          "LowerArmR": [-10, 0, 0], "Head": [-25, 0, 0]}
    frames = [
        {"Spine": [20, 0, 0], "UpperLegL": [-50, 0, 0], "UpperLegR": [-50, 0, 0],
         "LowerLegL": [80, 0, 0], "LowerLegR": [80, 0, 0], "UpperArmL": [30, 0, -20],
         "UpperArmR": [30, 0, 20]},
        dict(up, Spine=[-5, 0, 0], UpperLegL=[-10, 0, 0], UpperLegR=[5, 0, 0],
             LowerLegL=[30, 0, 0], LowerLegR=[20, 0, 0]),
        dict(up, Spine=[-10, 0, 0], UpperLegL=[-30, 0, 0], UpperLegR=[-10, 0, 0],
             LowerLegL=[70, 0, 0], LowerLegR=[40, 0, 0]),
        dict(up, Spine=[0, 0, 0]),
        {"Spine": [15, 0, 0], "UpperLegL": [-40, 0, 0], "UpperLegR": [-40, 0, 0],
         "LowerLegL": [60, 0, 0], "LowerLegR": [60, 0, 0]},
    ]
    hips = [(0, HIP_Y - 0.25), (0.15, HIP_Y + 0.1), (0.45, HIP_Y + 0.2), (0.8, HIP_Y),
            (1.0, HIP_Y - 0.2)]
    return clip(1.0, keyed(times, frames), [(0.12, "SoundFootstep"), (0.95, "SoundFootstep")],
                hips)


def trip_clip():
    """Knocked off balance by the blast: staggers back, hunched, and shakes it off (3 s)."""
    times = [0, 0.2, 0.5, 1.2, 2.2, 3.0]
    back = {"Spine": [-30, 0, 10], "Head": [-30, 0, 0], "UpperArmL": [-100, 0, -60],
            "UpperArmR": [-100, 0, 60], "LowerArmL": [-30, 0, 0], "LowerArmR": [-30, 0, 0],
            "UpperLegL": [-40, 0, 0], "LowerLegL": [30, 0, 0], "UpperLegR": [15, 0, 0]}
    hunched = {"Spine": [50, 0, 0], "Head": [25, 0, 0], "UpperArmL": [-50, 0, -15],
               "UpperArmR": [-50, 0, 15], "LowerArmL": [-30, 0, 0], "LowerArmR": [-30, 0, 0],
               "UpperLegL": [-40, 0, -5], "UpperLegR": [-40, 0, 5], "LowerLegL": [55, 0, 0],
               "LowerLegR": [55, 0, 0]}
    dizzy = dict(hunched, Head=[20, 25, 10], Spine=[45, 0, 6])
    frames = [{"Spine": [10, 0, 0]}, back, hunched, dizzy, dict(dizzy, Head=[20, -25, -10]),
              {"Spine": [15, 0, 0]}]
    hips = [(0, HIP_Y), (0.2, HIP_Y - 0.05, -0.15), (0.5, HIP_Y - 0.2, -0.25),
            (2.2, HIP_Y - 0.2, -0.25), (3.0, HIP_Y - 0.04)]
    return clip(3.0, keyed(times, frames), [(0.25, "SoundFootstep"), (0.45, "SoundFootstep")],
                hips)


def victory_taunt_clip():
    """Victory 4: arms crossed, chin up, a nod."""
    T = 1.2
    pose = {"UpperArmL": [-70, 0, -10], "UpperArmR": [-70, 0, 10], "LowerArmL": [-100, -60, 0],
            "LowerArmR": [-100, 60, 0], "Spine": [-5, 0, 0], "Head": [-15, 0, 0]}
    return clip(T, keyed([0, 0.6, T], [pose, dict(pose, Head=[0, 0, 0]), pose]))


def victory_point_clip():
    """Victory 5: points at the beaten player and thumps the chest."""
    T = 1.0
    point = {"UpperArmR": [-90, 0, 10], "LowerArmR": [0, 0, 0], "UpperArmL": [-40, 0, -20],
             "LowerArmL": [-120, 40, 0], "Spine": [-8, 0, 0], "Head": [-10, 0, 0]}
    thump = dict(point, UpperArmL=[-50, 0, -10], LowerArmL=[-130, 60, 0])
    return clip(T, keyed([0, 0.5, T], [point, thump, point]), [(0.5, "SoundFootstep")])


CLIPS = {
    "Idle": clips.idle_clip, "Run": clips.run_clip, "Creep": creep_clip, "Block": clips.block_clip,
    "SlideLeft": lambda: slide_clip(-1), "SlideRight": lambda: slide_clip(1),
    "Stumble": clips.stumble_clip, "Counter": counter_clip, "Trip": trip_clip,
    "Victory1": lambda: clips.victory_clip(1), "Victory2": lambda: clips.victory_clip(2),
    "Victory3": lambda: clips.victory_clip(3), "Victory4": victory_taunt_clip,
    "Victory5": victory_point_clip, "Defeat1": lambda: clips.defeat_clip(1),
    "Defeat2": lambda: clips.defeat_clip(2), "Defeat3": lambda: clips.defeat_clip(3),
}
LOOPING = {"Idle", "Run", "Creep", "Block", "SlideLeft", "SlideRight", "Victory1", "Victory2",
           "Victory3", "Victory4", "Victory5", "Defeat1", "Defeat2", "Defeat3"}
# Past this "DirX" the blocker leans into its slide.
SLIDE = 1.0


def opponent_controller():
    triggers = ["Start", "Block", "BlockComplete", "Stumble", "Counter", "Trip", "Victory",
                "Defeat"]
    parameters = ([param(t, "trigger") for t in triggers] +
                  [param("VictoryValue", "int", 1), param("DefeatValue", "int", 1),
                   param("HoldBall", "bool", False), param("DirX", "float", 0)])
    states = [{"name": n, "clip": f"Animations/Opponent/{n}", "loop": n in LOOPING}
              for n in CLIPS]

    def cond(c):
        return c if isinstance(c, dict) else {"parameter": c}

    def any_(to, *conds):
        return {"from": "Any", "to": to, "conditions": [cond(c) for c in conds]}

    def go(frm, to, *conds):
        return {"from": frm, "to": to, "conditions": [cond(c) for c in conds]}

    def after(frm, to):
        return {"from": frm, "to": to, "exitTime": 1, "conditions": []}

    holding = {"parameter": "HoldBall", "equals": True}
    empty = {"parameter": "HoldBall", "equals": False}
    transitions = [any_(f"Victory{k}", "Victory", {"parameter": "VictoryValue", "equals": k})
                   for k in (2, 3, 4, 5)]
    transitions += [any_("Victory1", "Victory")]
    transitions += [any_(f"Defeat{k}", "Defeat", {"parameter": "DefeatValue", "equals": k})
                    for k in (2, 3)]
    transitions += [
        any_("Defeat1", "Defeat"),
        any_("Counter", "Counter"),
        any_("Trip", "Trip"),
        any_("Stumble", "Stumble"),
        # The duel's slow approach with the ball; a blocker's stance without it.
        any_("Creep", "Block", holding),
        any_("Block", "Block"),
        any_("Run", "BlockComplete"),
        any_("Run", "Start"),
        # The sideways blend of a blocker.
        go("Block", "SlideLeft", {"parameter": "DirX", "less": -SLIDE}),
        go("Block", "SlideRight", {"parameter": "DirX", "greater": SLIDE}),
        go("SlideLeft", "Block", {"parameter": "DirX", "greater": -SLIDE}),
        go("SlideRight", "Block", {"parameter": "DirX", "less": SLIDE}),
        # Robbed in the duel, it drops the slow walk and chases.
        go("Creep", "Run", empty),
        after("Stumble", "Block"),
        after("Counter", "Block"),
        after("Trip", "Block"),
    ]
    return {"parameters": parameters, "defaultState": "Idle", "states": states,
            "transitions": transitions}


def main():
    outputs = {"Animations/Opponent": opponent_controller()}
    for kind in KINDS:
        outputs[f"Characters/Opponent{kind}"] = opponent_template(kind)
    for name, make in CLIPS.items():
        # The opponents' steps and bounces stay silent: the player's are the ones heard.
        outputs[f"Animations/Opponent/{name}"] = dict(clips.holding_ball(make()), events=[])
    for relative, data in outputs.items():
        files.write(relative, files.rounded(data))

