"""Writes the figure, ball and hoop templates and the figures' animations.

The rig is built from primitives and keyed in code so that the proportions, the poses and
the event timings stay in one readable place. Run it after editing; commit what it writes.
"""

import math

from .clips import PLAYER_CLIPS, ally_idle_clip, holding_ball, spectator_clip, wave_clip
from .controllers import ally_controller, player_controller, spectator_controller
from .files import rounded, template, write
from .rig import (ALLY_SHIRT, ALLY_SHORTS, ALLY_TRIM, BLUE, FOREARM, PLAYER_KITS, WHITE, figure,
                  hair, jersey, node, part)


def player_template():
    hand = [node("HandRight", [0, -FOREARM - 0.03, 0], rotation=[0, 140, 0])]
    kit = {"shorts": BLUE, "shoe": WHITE, "sock": WHITE, "trim": WHITE,
           "torso": [jersey(i, *KIT) for i, KIT in enumerate(PLAYER_KITS)] + [
               node("posTurtle", [0, 0, -0.26])],  # on the back
           # The duck rides the head itself, so that it stays on through spins and leans.
           "head": [hair(i) for i in range(9)] + [node("posDuck", [0, 0.28, -0.03])],
           "hand": hand}
    hips = figure("Player", kit, with_ragdoll=True)
    anchors = [
        node("posBall", [0.3, 0.9, 0.42]),
        node("posDog", [-1.1, 0, -0.9]),
    ]
    effects = node("Effects", [0, 0, 0], [
        effect("psGiant", "Sparkles", [0, 1, 0]),
        effect("psHit", "Hit", [0, 1, 0]),
        effect("psDribbleWind", "Wind", [0, 0.9, 0.3], rotation=[0, 180, 0]),
        trail("electricTrail", "#7FD8FF", "#3A6BFF"),
        trail("fireTrail", "#FFD040", "#FF3A10"),
        trail("iceTrail", "#E8FAFF", "#7FC8FF"),
        played("psSpeedWind", [0, 1.0, 0.6], [0, 180, 0], {
            "loop": True, "emissionRate": 45, "lifetime": 0.5, "startSpeed": 16,
            "startSize": 0.08, "sizeEnd": 0.5, "angle": 4, "radius": 1.2,
            "colorStart": "#FFFFFFB0", "colorEnd": "#FFFFFF00", "maxParticles": 40}),
        effect("psNova", "Explosion", [0, 0.5, 0]),
        played("psTornado", [0, 0, 0], [-90, 0, 0], {
            "loop": True, "emissionRate": 80, "lifetime": 1.2, "startSpeed": 3,
            "startSize": 0.3, "sizeEnd": 2, "gravity": -0.2, "orbitalSpeed": 540,
            "angle": 20, "radius": 0.5, "colorStart": "#D8D8E6CC", "colorEnd": "#B3B3BF00",
            "maxParticles": 120}),
        effect("psSparkle", "Sparkles", [0, 1.2, 0]),
    ])
    return node("Player", [0, 0, 0], [hips] + anchors + [effects], [
        {"type": "Rigidbody", "mass": 1, "freezeRotationX": True, "freezeRotationY": True,
         "freezeRotationZ": True},
        {"type": "CapsuleCollider", "center": [0, 0.95, 0], "radius": 0.3, "height": 1.9},
        {"type": "Animator", "controller": "Animations/Player"},
    ], tag="Player")


def effect(name, preset, position, rotation=None, active=False):
    components = [{"type": "ParticleSystem", "preset": preset}]
    return node(name, position, None, components, rotation=rotation, active=active)


def played(name, position, rotation, settings):
    """An effect the game starts and stops itself: active, but silent until played."""
    components = [dict({"type": "ParticleSystem", "playOnAwake": False}, **settings)]
    return node(name, position, None, components, rotation=rotation)


def trail(name, start, end):
    """The bonus ball's sparks streaming off the dribbling hand."""
    return node(name, [0.3, 0.6, 0.4], None, [{
        "type": "ParticleSystem", "loop": True, "duration": 1, "emissionRate": 40,
        "lifetime": 0.45, "startSpeed": 0.6, "startSize": 0.12, "sizeEnd": 0.2,
        "shape": "Sphere", "radius": 0.2, "colorStart": start, "colorEnd": end + "00",
        "maxParticles": 40}], active=False)


def ally_template():
    kit = {"shorts": ALLY_SHORTS, "shoe": ALLY_TRIM, "sock": WHITE,
           "trim": ALLY_TRIM, "torso": [jersey(0, ALLY_SHIRT, ALLY_TRIM, "3", ALLY_TRIM)],
           "head": [dict(hair(0), name="Hair")]}
    hips = figure("Ally", kit, with_ragdoll=False)
    return node("Ally", [0, 0, 0], [hips], [
        {"type": "CapsuleCollider", "center": [0, 0.95, 0], "radius": 0.45, "height": 1.9,
         "isTrigger": True},
        {"type": "Animator", "controller": "Animations/Ally"},
    ], tag="Ally")


def spectator_template():
    kit = {"shorts": "#3A3F55", "shoe": "#2A2A2A", "sock": "#3A3F55",
           "trim": "#3A3F55",
           "torso": [node("Shirt", [0, 0, 0], [
               part("Body", "Box", "#C04848", [0, -0.05, 0], [0.44, 0.52, 0.25])])],
           "head": [part("Hair", "Sphere", "#3A2A1A", [0, 0.215, -0.012], [0.27, 0.18, 0.28])]}
    hips = figure("Spectator", kit, with_ragdoll=False, detailed=False)
    # Only the picture reads a fan's pose, so one out of the camera's view is not posed.
    return node("Spectator", [0, 0, 0], [hips], [
        {"type": "Animator", "controller": "Animations/Spectator",
         "cullingMode": "CullUpdateTransforms", "cullingCentre": [0, 1.1, 0],
         "cullingRadius": 1.6},
    ])


# --- ball and hoop ----------------------------------------------------------------------

BALL_ORANGE = "#E8701A"
SEAM = "#2A1608"


def shell(name, color, emission, particles):
    """A bonus look: its sparks sit on the look's own object, which the game switches."""
    return node(name, [0, 0, 0], [
        part("Shell", "Sphere", color, [0, 0, 0], [0.5, 0.5, 0.5], emission=emission),
    ], [dict({"type": "ParticleSystem", "loop": True, "shape": "Sphere", "radius": 0.22,
              "maxParticles": 40}, **particles)], active=False)


def ball_template():
    seams = [part("SeamEquator", "Torus", SEAM, [0, 0, 0], [0.436, 0.3, 0.436]),
             part("SeamX", "Torus", SEAM, [0, 0, 0], [0.436, 0.3, 0.436], [0, 0, 90]),
             part("SeamZ", "Torus", SEAM, [0, 0, 0], [0.436, 0.3, 0.436], [90, 0, 0])]
    child = node("ChildBall", [0, 0, 0], [
        part("Leather", "Sphere", BALL_ORANGE, [0, 0, 0], [0.42, 0.42, 0.42], castShadow=True),
    ] + seams + [
        shell("ballElectric", "#6FC8FF60", "#2050FF", {
            "emissionRate": 30, "lifetime": 0.3, "startSpeed": 1.5, "startSize": 0.06,
            "colorStart": "#C8F0FF", "colorEnd": "#3A6BFF00"}),
        shell("ballFire", "#FF803060", "#FF3000", {
            "emissionRate": 35, "lifetime": 0.5, "startSpeed": 0.8, "startSize": 0.1,
            "gravity": -0.2, "colorStart": "#FFE060", "colorEnd": "#FF200000"}),
        shell("ballIce", "#D0F4FF70", "#60A0FF", {
            "emissionRate": 20, "lifetime": 0.6, "startSpeed": 0.4, "startSize": 0.07,
            "gravity": 0.1, "colorStart": "#FFFFFF", "colorEnd": "#7FC8FF00"}),
    ])
    return node("Ball", [0, 0, 0], [child], [
        {"type": "Rigidbody", "mass": 1, "isKinematic": True, "angularDrag": 0.5},
        {"type": "SphereCollider", "radius": 0.21},
        {"type": "TrailRenderer", "emitting": False, "time": 0.35, "startWidth": 0.3,
         "endWidth": 0.02, "startColor": "#FFB060C0", "endColor": "#FF601000",
         "minVertexDistance": 0.1},
    ], tag="Ball")


RIM_Y = 3.0
RIM_RADIUS = 0.22


def net_strands(count=12, depth=0.42, bottom=0.14):
    strands = []
    for i in range(count):
        a = 2 * math.pi * i / count
        top = (RIM_RADIUS * math.sin(a), RIM_RADIUS * math.cos(a))
        low = (bottom * math.sin(a), bottom * math.cos(a))
        mid = ((top[0] + low[0]) / 2, -depth / 2, (top[1] + low[1]) / 2)
        inward = RIM_RADIUS - bottom
        tilt = math.degrees(math.atan2(inward, depth))
        length = math.hypot(inward, depth)
        # Tip the strand toward the centre: about the axis across its direction from the rim.
        strands.append(part(f"Strand{i}", "Cylinder", WHITE, list(mid),
                            [0.018, length / 2, 0.018], [-tilt, math.degrees(a), 0]))
    strands.append(part("RingMid", "Torus", WHITE, [0, -depth * 0.45, 0],
                        [0.47, 0.12, 0.47]))
    strands.append(part("RingLow", "Torus", WHITE, [0, -depth, 0], [0.35, 0.12, 0.35]))
    return strands


def hoop_template():
    board_z = RIM_RADIUS + 0.2
    board_y = RIM_Y + 0.4
    red = "#D8262E"
    square = [part("SquareTop", "Box", red, [0, board_y + 0.05, board_z - 0.03], [0.6, 0.04, 0.01]),
              part("SquareBottom", "Box", red, [0, RIM_Y + 0.05, board_z - 0.03],
                   [0.6, 0.04, 0.01]),
              part("SquareLeft", "Box", red, [-0.28, board_y - 0.125, board_z - 0.03],
                   [0.04, 0.39, 0.01]),
              part("SquareRight", "Box", red, [0.28, board_y - 0.125, board_z - 0.03],
                   [0.04, 0.39, 0.01])]
    return node("Hoop", [0, 0, 0], [
        part("Base", "Box", "#2A3040", [0, 0.3, 2.3], [1.0, 0.6, 1.4], castShadow=True),
        part("Pole", "Cylinder", "#3A4256", [0, 1.9, 2.1], [0.22, 1.9, 0.22]),
        part("Arm", "Box", "#3A4256", [0, board_y, (2.1 + board_z) / 2 + 0.05],
             [0.16, 0.16, 2.1 - board_z]),
        part("Backboard", "Box", WHITE, [0, board_y, board_z], [1.8, 1.05, 0.05]),
        part("BoardEdge", "Box", "#3A4256", [0, board_y, board_z + 0.03], [1.86, 1.11, 0.02]),
    ] + square + [
        part("Bracket", "Box", "#C85A10", [0, RIM_Y - 0.02, board_z - 0.1], [0.12, 0.05, 0.2]),
        part("Rim", "Torus", "#F06A10", [0, RIM_Y, 0], [0.55, 0.35, 0.55]),
        node("NetHoop", [0, RIM_Y - 0.02, 0], net_strands()),
        node("posDunk", [0, RIM_Y - 1, -1.25]),
        node("ScoreZone", [0, 0, 0], None, [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, -6.5],
             "size": [16, 2, 9]}], tag="CanScore"),
        node("Confetti", [0, RIM_Y, 0], None, [{"type": "ParticleSystem",
                                                "preset": "Confetti"}], active=False),
    ])


def main():
    outputs = {
        "Characters/Player": template("Player", player_template()),
        "Characters/Ally": template("Ally", ally_template()),
        "Characters/Spectator": template("Spectator", spectator_template()),
        "Court/Ball": template("Ball", ball_template()),
        "Court/Hoop": template("Hoop", hoop_template()),
        "Animations/Player": player_controller(),
        "Animations/Ally": ally_controller(),
        "Animations/Ally/Idle": ally_idle_clip(),
        "Animations/Ally/Wave": wave_clip(),
        "Animations/Spectator": spectator_controller(),
    }
    for name, make in PLAYER_CLIPS.items():
        outputs[f"Animations/Player/{name}"] = holding_ball(make())
    for k in (1, 2, 3):
        outputs[f"Animations/Spectator/Idle{k}"] = spectator_clip(k)
    for relative, data in outputs.items():
        write(relative, rounded(data))
