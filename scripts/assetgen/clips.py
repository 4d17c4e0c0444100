"""The clips of the figure rig: the keyframing helpers, the player's moves, the allies' and
the spectators' clips."""

import math

from .rig import HIP_Y


# --- animation --------------------------------------------------------------------------

BONES = ["Hips", "Hips/Spine", "Hips/Spine/Chest", "Hips/Spine/Chest/Head",
         "Hips/Spine/Chest/UpperArmL", "Hips/Spine/Chest/UpperArmL/LowerArmL",
         "Hips/Spine/Chest/UpperArmR", "Hips/Spine/Chest/UpperArmR/LowerArmR",
         "Hips/UpperLegL", "Hips/UpperLegL/LowerLegL", "Hips/UpperLegR",
         "Hips/UpperLegR/LowerLegR"]
SHORT = {path.rsplit("/", 1)[-1]: path for path in BONES}
# Arms hang a little away from the body at rest.
REST = {"UpperArmL": [0, 0, -8], "UpperArmR": [0, 0, 8], "LowerArmL": [-10, 0, 0],
        "LowerArmR": [-10, 0, 0]}
BALL_REST = {"pos": [0.3, 0.9, 0.42], "scale": [0.75, 0.75, 0.75]}


def clip(length, poses, events=(), hips_y=None, ball=None, ball_scale=None, extra=()):
    """poses: {bone: [(time, [x, y, z]), ...]} in degrees; every bone gets a curve so that no
    pose leaks in from the clip played before."""
    curves = []
    for bone in SHORT:
        keys = poses.get(bone) or [(0, REST.get(bone, [0, 0, 0]))]
        curves.append({"path": SHORT[bone], "property": "localEulerAngles", "interpolation":
                       "smooth", "keys": [{"time": t, "value": v} for t, v in keys]})
    hips = hips_y or [(0, HIP_Y)]
    curves.append({"path": "Hips", "property": "localPosition", "interpolation": "smooth",
                   "keys": [{"time": t, "value": [0, y, z]} for t, y, z in
                            [(k[0], k[1], k[2] if len(k) > 2 else 0) for k in hips]]})
    if ball is not None:
        curves.append({"path": "posBall", "property": "localPosition", "interpolation": "smooth",
                       "keys": [{"time": t, "value": v} for t, v in ball]})
        curves.append({"path": "posBall", "property": "localScale", "interpolation": "smooth",
                       "keys": [{"time": t, "value": v} for t, v in
                                (ball_scale or [(0, BALL_REST["scale"])])]})
    curves += list(extra)
    return {"length": length, "curves": curves,
            "events": [{"time": t, "handler": h} for t, h in sorted(events)]}


def cyc(period, values):
    """Evenly spaced keys over one loop, closed by repeating the first value."""
    n = len(values)
    return [(round(period * i / n, 4), v) for i, v in enumerate(values)] + [(period, values[0])]


def run_clip(weak=False):
    T = 0.6 if not weak else 0.8
    amp = 1.0 if not weak else 0.55
    a = lambda v: [v[0] * amp, v[1], v[2]]
    legL = [[-38, 0, 0], [-5, 0, 0], [28, 0, 0], [-10, 0, 0]]
    shinL = [[12, 0, 0], [22, 0, 0], [45, 0, 0], [100, 0, 0]]
    legR = legL[2:] + legL[:2]
    shinR = shinL[2:] + shinL[:2]
    armL = [[30, 0, -10], [0, 0, -9], [-38, 0, -10], [0, 0, -9]]
    lean = 12 if not weak else 24
    poses = {
        "UpperLegL": cyc(T, [a(v) for v in legL]), "LowerLegL": cyc(T, [a(v) for v in shinL]),
        "UpperLegR": cyc(T, [a(v) for v in legR]), "LowerLegR": cyc(T, [a(v) for v in shinR]),
        "UpperArmL": cyc(T, [a(v) for v in armL]),
        "LowerArmL": cyc(T, [[-75, 0, 0], [-65, 0, 0], [-80, 0, 0], [-65, 0, 0]]),
        # The dribbling arm pushes the ball down and meets it on the way up.
        "UpperArmR": [(0, [-30, 0, 12]), (0.2 * T / 0.6, [-12, 0, 14]),
                      (0.45 * T / 0.6, [-22, 0, 14]), (T, [-30, 0, 12])],
        "LowerArmR": [(0, [-55, 0, 0]), (0.2 * T / 0.6, [-15, 0, 0]),
                      (0.45 * T / 0.6, [-35, 0, 0]), (T, [-55, 0, 0])],
        "Hips": cyc(T, [[0, -8, 0], [0, 0, 0], [0, 8, 0], [0, 0, 0]]),
        "Spine": [(0, [lean, 0, 0]), (T, [lean, 0, 0])],
        "Chest": cyc(T, [[4, 10, 0], [4, 0, 0], [4, -10, 0], [4, 0, 0]]),
        "Head": [(0, [-10 if not weak else 5, 0, 0]), (T, [-10 if not weak else 5, 0, 0])],
    }
    if weak:
        poses["Head"] = cyc(T, [[18, 0, -6], [18, 0, 0], [18, 0, 6], [18, 0, 0]])
    hips = [(0, HIP_Y - 0.04), (T / 4, HIP_Y + 0.02), (T / 2, HIP_Y - 0.04),
            (3 * T / 4, HIP_Y + 0.02), (T, HIP_Y - 0.04)]
    hand, floor = [0.34, 0.95, 0.45], [0.42, 0.14, 0.62]
    ball = [(0, hand), (0.24 * T / 0.6, floor), (T, hand)]
    squash = [(0, [0.75, 0.75, 0.75]), (0.21 * T / 0.6, [0.72, 0.8, 0.72]),
              (0.24 * T / 0.6, [0.85, 0.6, 0.85]), (0.28 * T / 0.6, [0.75, 0.75, 0.75]),
              (T, [0.75, 0.75, 0.75])]
    events = [(0.01, "SoundFootstep"), (T / 2, "SoundFootstep"),
              (round(0.24 * T / 0.6, 4), "SoundBasketBall")]
    return clip(T, poses, events, hips, ball, squash)


def keyed(times, frames):
    """frames: list of {bone: value} at each time; a bone missing from a frame keeps rest."""
    bones = set().union(*frames)
    return {b: [(t, f.get(b, REST.get(b, [0, 0, 0]))) for t, f in zip(times, frames)]
            for b in bones}


def idle_clip():
    T = 2.0
    poses = {
        "Spine": [(0, [2, 0, 0]), (1, [4, 0, 0]), (T, [2, 0, 0])],
        "Chest": [(0, [0, 0, 0]), (1, [-2, 0, 0]), (T, [0, 0, 0])],
        "Head": [(0, [0, 0, 0]), (0.8, [0, 6, 0]), (1.5, [0, -4, 0]), (T, [0, 0, 0])],
        "UpperArmL": [(0, [0, 0, -9]), (1, [-4, 0, -11]), (T, [0, 0, -9])],
        "LowerArmL": [(0, [-15, 0, 0]), (1, [-20, 0, 0]), (T, [-15, 0, 0])],
        "UpperArmR": [(0, [-20, 0, 14]), (1, [-24, 0, 14]), (T, [-20, 0, 14])],
        "LowerArmR": [(0, [-50, 0, 0]), (1, [-55, 0, 0]), (T, [-50, 0, 0])],
        "UpperLegL": [(0, [-4, 0, -3]), (T, [-4, 0, -3])],
        "UpperLegR": [(0, [4, 0, 3]), (T, [4, 0, 3])],
        "LowerLegL": [(0, [8, 0, 0]), (T, [8, 0, 0])],
        "LowerLegR": [(0, [6, 0, 0]), (T, [6, 0, 0])],
    }
    hips = [(0, HIP_Y - 0.01), (1, HIP_Y - 0.025), (T, HIP_Y - 0.01)]
    # The ball bounces slowly beside the right foot while the player waits.
    ball = [(0, [0.32, 0.8, 0.32]), (0.5, [0.34, 0.14, 0.4]), (1.0, [0.32, 0.8, 0.32]),
            (1.5, [0.34, 0.14, 0.4]), (T, [0.32, 0.8, 0.32])]
    return clip(T, poses, [(0.5, "SoundBasketBall"), (1.5, "SoundBasketBall")], hips, ball)


def block_clip():
    T = 0.8
    # Low defensive stance, arms wide, shuffling.
    poses = {
        "Spine": [(0, [22, 0, 0]), (T, [22, 0, 0])],
        "Head": [(0, [-20, 0, 0]), (T, [-20, 0, 0])],
        "UpperArmL": cyc(T, [[-30, 0, -60], [-30, 0, -70]]),
        "UpperArmR": cyc(T, [[-30, 0, 70], [-30, 0, 60]]),
        "LowerArmL": [(0, [-30, 0, 0]), (T, [-30, 0, 0])],
        "LowerArmR": [(0, [-30, 0, 0]), (T, [-30, 0, 0])],
        "UpperLegL": cyc(T, [[-40, 0, -20], [-35, 0, -10]]),
        "UpperLegR": cyc(T, [[-35, 0, 10], [-40, 0, 20]]),
        "LowerLegL": cyc(T, [[60, 0, 0], [50, 0, 0]]),
        "LowerLegR": cyc(T, [[50, 0, 0], [60, 0, 0]]),
    }
    hips = [(0, HIP_Y - 0.2), (T / 2, HIP_Y - 0.17), (T, HIP_Y - 0.2)]
    return clip(T, poses, [(0.01, "SoundFootstep"), (T / 2, "SoundFootstep")], hips)


def block_slide_clip():
    # The defensive shuffle to the right while the body chases its steering target.
    T = 0.5
    poses = {
        "Spine": [(0, [22, 0, -8]), (T, [22, 0, -8])],
        "Head": [(0, [-20, 0, 8]), (T, [-20, 0, 8])],
        "UpperArmL": cyc(T, [[-30, 0, -55], [-30, 0, -65]]),
        "UpperArmR": cyc(T, [[-30, 0, 80], [-30, 0, 70]]),
        "LowerArmL": [(0, [-30, 0, 0]), (T, [-30, 0, 0])],
        "LowerArmR": [(0, [-20, 0, 0]), (T, [-20, 0, 0])],
        "UpperLegL": cyc(T, [[-35, 0, -5], [-40, 0, -25]]),
        "UpperLegR": cyc(T, [[-35, 0, 35], [-40, 0, 10]]),
        "LowerLegL": cyc(T, [[55, 0, 0], [65, 0, 0]]),
        "LowerLegR": cyc(T, [[65, 0, 0], [50, 0, 0]]),
    }
    hips = [(0, HIP_Y - 0.2), (T / 2, HIP_Y - 0.15), (T, HIP_Y - 0.2)]
    return clip(T, poses, [(0.01, "SoundFootstep"), (T / 2, "SoundFootstep")], hips)


def stumble_clip():
    times = [0, 0.12, 0.3, 0.5, 0.7]
    frames = [
        {"Spine": [12, 0, 0], "UpperArmL": [30, 0, -9], "UpperArmR": [-30, 0, 12]},
        {"Spine": [-25, 0, 8], "Head": [-25, 0, 0], "UpperArmL": [-80, 0, -50],
         "UpperArmR": [-80, 0, 50], "LowerArmL": [-40, 0, 0], "LowerArmR": [-40, 0, 0],
         "UpperLegL": [-30, 0, 0], "LowerLegL": [20, 0, 0], "UpperLegR": [10, 0, 0]},
        {"Spine": [35, 0, -5], "Head": [10, 0, 0], "UpperArmL": [-60, 0, -40],
         "UpperArmR": [-60, 0, 40], "LowerArmL": [-60, 0, 0], "LowerArmR": [-60, 0, 0],
         "UpperLegL": [20, 0, 0], "LowerLegL": [60, 0, 0], "UpperLegR": [-45, 0, 0],
         "LowerLegR": [30, 0, 0]},
        {"Spine": [18, 0, 0], "UpperArmL": [-20, 0, -20], "UpperArmR": [-20, 0, 20],
         "LowerArmL": [-40, 0, 0], "LowerArmR": [-50, 0, 0], "UpperLegL": [-20, 0, 0],
         "LowerLegL": [25, 0, 0], "UpperLegR": [10, 0, 0], "LowerLegR": [40, 0, 0]},
        {"Spine": [12, 0, 0], "UpperArmL": [0, 0, -9], "UpperArmR": [-30, 0, 12],
         "LowerArmR": [-55, 0, 0]},
    ]
    hips = [(0, HIP_Y - 0.04), (0.12, HIP_Y + 0.02, -0.1), (0.3, HIP_Y - 0.12, 0.05),
            (0.5, HIP_Y - 0.06), (0.7, HIP_Y - 0.04)]
    return clip(0.7, keyed(times, frames),
                [(0.12, "SoundFootstep"), (0.3, "SoundFootstep"), (0.5, "SoundFootstep")],
                hips)


def shoot_clip():
    # Crouch, rise, release at the top of the jump, follow through and land.
    times = [0, 0.18, 0.35, 0.42, 0.6, 1.0, 1.3]
    up = {"UpperArmR": [-165, 0, 10], "LowerArmR": [-70, 0, 0], "UpperArmL": [-150, 0, -20],
          "LowerArmL": [-80, 0, 0]}
    frames = [
        {"Spine": [10, 0, 0], "UpperArmR": [-40, 0, 12], "LowerArmR": [-80, 0, 0]},
        dict({"Spine": [25, 0, 0], "UpperLegL": [-50, 0, 0], "UpperLegR": [-50, 0, 0],
              "LowerLegL": [80, 0, 0], "LowerLegR": [80, 0, 0], "UpperArmR": [-80, 0, 10],
              "LowerArmR": [-110, 0, 0], "UpperArmL": [-70, 0, -10],
              "LowerArmL": [-100, 0, 0]}),
        dict(up, Spine=[-5, 0, 0], Head=[-15, 0, 0], LowerLegL=[20, 0, 0],
             LowerLegR=[25, 0, 0]),
        {"UpperArmR": [-175, 0, 5], "LowerArmR": [-5, 0, 0], "UpperArmL": [-140, 0, -25],
         "LowerArmL": [-60, 0, 0], "Spine": [-5, 0, 0], "Head": [-15, 0, 0],
         "LowerLegL": [20, 0, 0], "LowerLegR": [25, 0, 0]},
        {"UpperArmR": [-150, 0, 5], "LowerArmR": [0, 0, 0], "UpperArmL": [-100, 0, -25],
         "LowerArmL": [-30, 0, 0], "Head": [-10, 0, 0], "LowerLegL": [30, 0, 0],
         "LowerLegR": [35, 0, 0], "UpperLegL": [-20, 0, 0]},
        {"UpperArmR": [-40, 0, 15], "LowerArmR": [-20, 0, 0], "Spine": [20, 0, 0],
         "UpperLegL": [-40, 0, 0], "UpperLegR": [-40, 0, 0], "LowerLegL": [70, 0, 0],
         "LowerLegR": [70, 0, 0]},
        {"Spine": [4, 0, 0]},
    ]
    hips = [(0, HIP_Y - 0.02), (0.18, HIP_Y - 0.2), (0.35, HIP_Y), (1.0, HIP_Y - 0.18),
            (1.3, HIP_Y - 0.02)]
    # The ball rides up over the head with the hands until the release.
    ball = [(0, [0.3, 0.95, 0.42]), (0.18, [0.15, 1.0, 0.35]), (0.35, [0.12, 2.25, 0.2]),
            (0.42, [0.1, 2.45, 0.3]), (1.3, [0.1, 2.45, 0.3])]
    events = [(0.05, "SoundBasketBall"), (0.2, "SlowMotion"), (0.42, "ShootBall"),
              (0.45, "SlowMotion2"), (0.8, "NormalMotion"), (1.0, "SoundFootstep")]
    return clip(1.3, keyed(times, frames), events, hips, ball)


def dunk_clip(windmill=False):
    # Gather, leap with the ball raised, slam it down through the rim, fists up, land.
    times = [0, 0.2, 0.5, 1.0, 1.2, 1.35, 1.55, 1.75, 2.1]
    raise_r = [-170, 0, 25] if not windmill else [-90, 0, 80]
    frames = [
        {"Spine": [15, 0, 0], "UpperArmR": [-40, 0, 12], "LowerArmR": [-70, 0, 0]},
        {"Spine": [30, 0, 0], "UpperLegL": [-60, 0, 0], "UpperLegR": [-60, 0, 0],
         "LowerLegL": [90, 0, 0], "LowerLegR": [90, 0, 0], "UpperArmR": [20, 0, 20],
         "UpperArmL": [20, 0, -20]},
        {"Spine": [-10, 0, 0], "Head": [-20, 0, 0], "UpperArmR": raise_r,
         "LowerArmR": [-30, 0, 0], "UpperArmL": [-60, 0, -30], "UpperLegL": [-70, 0, 0],
         "LowerLegL": [100, 0, 0], "UpperLegR": [10, 0, 0], "LowerLegR": [70, 0, 0]},
        {"Spine": [-15, 0, 0], "Head": [-20, 0, 0],
         "UpperArmR": [-180, 0, 10] if not windmill else [-180, 0, -10],
         "LowerArmR": [-20, 0, 0], "UpperArmL": [-120, 0, -30], "UpperLegL": [-50, 0, 0],
         "LowerLegL": [80, 0, 0], "UpperLegR": [15, 0, 0], "LowerLegR": [60, 0, 0]},
        # The slam: the rim is at the hips, 1.25 ahead (down and across for the wide dunk).
        ({"Spine": [35, 0, 0], "Head": [10, 0, 0], "UpperArmR": [-75, 0, 5],
          "LowerArmR": [-10, 0, 0], "UpperArmL": [-60, 0, -20], "UpperLegL": [-30, 0, 0],
          "LowerLegL": [60, 0, 0], "UpperLegR": [-20, 0, 0], "LowerLegR": [50, 0, 0]}
         if not windmill else
         {"Spine": [40, 0, 0], "Chest": [0, -20, 0], "Head": [15, 0, 0],
          "UpperArmR": [-35, 0, -25], "LowerArmR": [-10, 0, 0], "UpperArmL": [-40, 0, -40],
          "UpperLegL": [-40, 0, 0], "LowerLegL": [70, 0, 0], "UpperLegR": [-10, 0, 0],
          "LowerLegR": [60, 0, 0]}),
        {"Spine": [25, 0, 0], "UpperArmR": [-55, 0, 10], "LowerArmR": [-20, 0, 0],
         "UpperArmL": [-50, 0, -15], "LowerArmL": [-20, 0, 0], "UpperLegL": [-20, 0, 0],
         "LowerLegL": [50, 0, 0], "UpperLegR": [-10, 0, 0], "LowerLegR": [40, 0, 0]},
        {"Spine": [0, 0, 0], "Head": [-10, 0, 0], "UpperArmR": [-170, 0, 5],
         "UpperArmL": [-170, 0, -5], "LowerLegL": [20, 0, 0], "LowerLegR": [20, 0, 0]},
        {"Spine": [30, 0, 0], "UpperArmR": [-30, 0, 30], "UpperArmL": [-30, 0, -30],
         "UpperLegL": [-60, 0, 0], "UpperLegR": [-60, 0, 0], "LowerLegL": [100, 0, 0],
         "LowerLegR": [100, 0, 0]},
        {"Spine": [6, 0, 0], "UpperArmR": [-20, 0, 14], "LowerArmR": [-40, 0, 0]},
    ]
    hips = [(0, HIP_Y - 0.04), (0.2, HIP_Y - 0.25), (0.5, HIP_Y), (1.2, HIP_Y),
            (1.75, HIP_Y - 0.28), (2.1, HIP_Y - 0.02)]
    ball = [(0, [0.3, 0.95, 0.42]), (0.2, [0.2, 0.9, 0.4]),
            (0.5, [0.35, 2.1, 0.1] if not windmill else [0.75, 1.6, 0.0]),
            (1.0, [0.15, 2.3, 0.15]), (1.2, [0.12, 1.3, 0.9]), (2.1, [0.12, 1.3, 0.9])]
    events = [(0.2, "SoundFootstep"), (0.25, "WhooshDunk"), (1.12, "WhooshDunk"),
              (1.22, "BallHoop"), (1.25, "SlowMotion2"), (1.5, "NormalMotion"),
              (1.75, "SoundFootstep")]
    return clip(2.1, keyed(times, frames), events, hips, ball)


def jump_clip(tuck=False):
    times = [0, 0.12, 0.3, 0.6, 0.8]
    legs = ({"UpperLegL": [-80, 0, 0], "LowerLegL": [120, 0, 0], "UpperLegR": [-80, 0, 0],
             "LowerLegR": [120, 0, 0]} if tuck else
            {"UpperLegL": [-45, 0, 0], "LowerLegL": [90, 0, 0], "UpperLegR": [20, 0, 0],
             "LowerLegR": [60, 0, 0]})
    frames = [
        {"Spine": [12, 0, 0]},
        {"Spine": [25, 0, 0], "UpperLegL": [-45, 0, 0], "UpperLegR": [-45, 0, 0],
         "LowerLegL": [75, 0, 0], "LowerLegR": [75, 0, 0], "UpperArmL": [30, 0, -20],
         "UpperArmR": [30, 0, 20]},
        dict(legs, Spine=[0, 0, 0], UpperArmL=[-150, 0, -30], UpperArmR=[-130, 0, 30],
             LowerArmR=[-40, 0, 0], Head=[-10, 0, 0]),
        dict(legs, Spine=[5, 0, 0], UpperArmL=[-120, 0, -40], UpperArmR=[-110, 0, 40],
             LowerArmR=[-50, 0, 0]),
        dict(legs, Spine=[5, 0, 0], UpperArmL=[-110, 0, -45], UpperArmR=[-100, 0, 45],
             LowerArmR=[-50, 0, 0]),
    ]
    hips = [(0, HIP_Y - 0.04), (0.12, HIP_Y - 0.2), (0.3, HIP_Y), (0.8, HIP_Y)]
    # The ball is in the hand (hand pose) during the jump; posBall rests at the hand.
    return clip(0.8, keyed(times, frames), [(0.12, "SoundFootstep"), (0.2, "WhooshDunk")],
                hips)


def fall_clip():
    pose = {"Spine": [15, 0, 0], "UpperArmL": [-70, 0, -50], "UpperArmR": [-60, 0, 50],
            "LowerArmL": [-30, 0, 0], "LowerArmR": [-40, 0, 0], "UpperLegL": [-35, 0, 0],
            "LowerLegL": [50, 0, 0], "UpperLegR": [-10, 0, 0], "LowerLegR": [30, 0, 0]}
    return clip(0.5, keyed([0, 0.5], [pose, dict(pose, UpperArmL=[-80, 0, -60],
                                                 UpperArmR=[-70, 0, 60])]))


def pass_clip():
    # Ball brought to the chest, then both arms push it out.
    times = [0, 0.15, 0.3, 0.45, 0.7]
    frames = [
        {"Spine": [12, 0, 0], "UpperArmR": [-30, 0, 12], "LowerArmR": [-55, 0, 0]},
        {"Spine": [-5, 0, 0], "Chest": [0, 25, 0], "UpperArmR": [-40, 0, 30],
         "LowerArmR": [-120, 0, 0], "UpperArmL": [-40, 0, -20], "LowerArmL": [-110, 0, 0]},
        {"Spine": [20, 0, 0], "Chest": [0, -20, 0], "UpperArmR": [-95, 0, 5],
         "LowerArmR": [-5, 0, 0], "UpperArmL": [-85, 0, -5], "LowerArmL": [-10, 0, 0],
         "UpperLegL": [-30, 0, 0], "LowerLegL": [20, 0, 0], "UpperLegR": [20, 0, 0]},
        {"Spine": [15, 0, 0], "UpperArmR": [-70, 0, 10], "LowerArmR": [-20, 0, 0],
         "UpperArmL": [-50, 0, -15], "LowerArmL": [-30, 0, 0], "UpperLegL": [-20, 0, 0],
         "LowerLegL": [25, 0, 0]},
        {"Spine": [12, 0, 0], "UpperArmR": [-30, 0, 12], "LowerArmR": [-55, 0, 0]},
    ]
    return clip(0.7, keyed(times, frames), [(0.28, "WhooshDunk"), (0.3, "SoundFootstep")])


def reverse_dribble_clip(turns=1, length=1.0):
    # A full spin about the vertical axis with the ball pulled round the back.
    n = 8 * turns
    times = [round(length * i / n, 4) for i in range(n + 1)]
    poses = {
        "Hips": [(t, [0, -360.0 * turns * i / n, 0]) for i, t in enumerate(times)],
        "Spine": [(0, [20, 0, 0]), (length, [20, 0, 0])],
        "UpperArmR": [(0, [-20, 0, 50]), (length / 2, [-10, 0, 70]), (length, [-20, 0, 50])],
        "LowerArmR": [(0, [-40, 0, 0]), (length, [-40, 0, 0])],
        "UpperArmL": [(0, [-40, 0, -45]), (length, [-40, 0, -45])],
        "LowerArmL": [(0, [-60, 0, 0]), (length, [-60, 0, 0])],
        "UpperLegL": cyc(length, [[-30, 0, -10], [10, 0, -10]] * (2 * turns)),
        "LowerLegL": cyc(length, [[50, 0, 0], [20, 0, 0]] * (2 * turns)),
        "UpperLegR": cyc(length, [[10, 0, 10], [-30, 0, 10]] * (2 * turns)),
        "LowerLegR": cyc(length, [[20, 0, 0], [50, 0, 0]] * (2 * turns)),
    }
    # posBall circles with the spinning hand and meets the floor twice a turn.
    ball = []
    for i, t in enumerate(times):
        a = math.radians(-360.0 * turns * i / n)
        r = 0.5
        y = 0.2 if i % 4 == 2 else 0.75
        ball.append((t, [round(r * math.cos(a) * 0.8, 4), y, round(-r * math.sin(a) * 0.8 + 0.1, 4)]))
    events = [(0.02, "WhooshDunk")] + [(round(length * (k + 0.5) / (2 * turns), 4),
                                        "SoundBasketBall") for k in range(2 * turns)]
    events += [(round(length * k / (2 * turns), 4) or 0.01, "SoundFootstep")
               for k in range(2 * turns)]
    return clip(length, poses, events, [(0, HIP_Y - 0.1), (length, HIP_Y - 0.1)], ball)


def behind_back_clip():
    # The ball goes round the back from the right hand to the left and the sprint starts.
    T = 0.6
    times = [0, 0.15, 0.3, 0.45, 0.6]
    frames = [
        {"Spine": [15, 0, 0], "UpperArmR": [-30, 0, 12], "LowerArmR": [-55, 0, 0]},
        {"Spine": [20, 0, 0], "Chest": [0, -25, 0], "UpperArmR": [40, 0, 30],
         "LowerArmR": [-60, 0, 0], "UpperArmL": [10, 0, -30], "UpperLegL": [-40, 0, 0],
         "LowerLegL": [40, 0, 0]},
        {"Spine": [22, 0, 0], "Chest": [0, 25, 0], "UpperArmL": [40, 0, -30],
         "LowerArmL": [-60, 0, 0], "UpperArmR": [20, 0, 20], "UpperLegR": [-40, 0, 0],
         "LowerLegR": [40, 0, 0], "UpperLegL": [25, 0, 0], "LowerLegL": [60, 0, 0]},
        {"Spine": [25, 0, 0], "UpperArmL": [-40, 0, -15], "LowerArmL": [-70, 0, 0],
         "UpperArmR": [30, 0, 10], "UpperLegL": [-40, 0, 0], "LowerLegL": [30, 0, 0],
         "UpperLegR": [30, 0, 0], "LowerLegR": [90, 0, 0]},
        {"Spine": [15, 0, 0], "UpperArmR": [-30, 0, 12], "LowerArmR": [-55, 0, 0]},
    ]
    ball = [(0, [0.3, 0.9, 0.42]), (0.15, [0.35, 0.75, -0.25]), (0.3, [-0.35, 0.55, -0.2]),
            (0.45, [-0.3, 0.3, 0.45]), (T, [0.3, 0.9, 0.42])]
    events = [(0.1, "WhooshDunk"), (0.15, "SoundFootstep"), (0.3, "SoundFootstep"),
              (0.45, "SoundBasketBall")]
    return clip(T, keyed(times, frames), events, None, ball)


def bait_clip():
    # A crouched fake, then arms thrown wide as the blast goes off.
    times = [0, 0.2, 0.45, 0.55, 0.8, 1.1]
    frames = [
        {"Spine": [12, 0, 0]},
        {"Spine": [40, 0, 0], "Head": [-20, 0, 0], "UpperArmL": [-20, 0, -10],
         "UpperArmR": [-20, 0, 10], "LowerArmL": [-100, 0, 0], "LowerArmR": [-100, 0, 0],
         "UpperLegL": [-60, 0, -10], "UpperLegR": [-60, 0, 10], "LowerLegL": [90, 0, 0],
         "LowerLegR": [90, 0, 0]},
        {"Spine": [45, 0, 0], "Head": [-25, 0, 0], "UpperArmL": [-10, 0, -5],
         "UpperArmR": [-10, 0, 5], "LowerArmL": [-120, 0, 0], "LowerArmR": [-120, 0, 0],
         "UpperLegL": [-70, 0, -12], "UpperLegR": [-70, 0, 12], "LowerLegL": [100, 0, 0],
         "LowerLegR": [100, 0, 0]},
        {"Spine": [-15, 0, 0], "Head": [-20, 0, 0], "UpperArmL": [-20, 0, -110],
         "UpperArmR": [-20, 0, 110], "LowerArmL": [0, 0, 0], "LowerArmR": [0, 0, 0],
         "UpperLegL": [-10, 0, -20], "UpperLegR": [-10, 0, 20]},
        {"Spine": [-10, 0, 0], "UpperArmL": [-10, 0, -100], "UpperArmR": [-10, 0, 100],
         "UpperLegL": [-5, 0, -18], "UpperLegR": [-5, 0, 18]},
        {"Spine": [8, 0, 0], "UpperArmR": [-30, 0, 12], "LowerArmR": [-55, 0, 0]},
    ]
    hips = [(0, HIP_Y - 0.04), (0.2, HIP_Y - 0.28), (0.45, HIP_Y - 0.32), (0.55, HIP_Y + 0.02),
            (0.8, HIP_Y - 0.03), (1.1, HIP_Y - 0.03)]
    events = [(0.2, "SoundFootstep"), (0.5, "Shock")]
    return clip(1.1, keyed(times, frames), events, hips)


def prepare_shoot_clip():
    # Free-throw set: ball held at the chest, knees soft, breathing.
    T = 1.6
    pose = {"Spine": [8, 0, 0], "Head": [-8, 0, 0], "UpperArmR": [-60, 0, 15],
            "LowerArmR": [-100, 0, 0], "UpperArmL": [-55, 0, -20], "LowerArmL": [-95, 0, 0],
            "UpperLegL": [-15, 0, -3], "UpperLegR": [-15, 0, 3], "LowerLegL": [25, 0, 0],
            "LowerLegR": [25, 0, 0]}
    poses = {b: [(0, v), (T / 2, [v[0] * 1.1, v[1], v[2]]), (T, v)] for b, v in pose.items()}
    ball = [(0, [0.05, 1.25, 0.3]), (T / 2, [0.05, 1.22, 0.3]), (T, [0.05, 1.25, 0.3])]
    return clip(T, poses, [], [(0, HIP_Y - 0.06), (T / 2, HIP_Y - 0.09), (T, HIP_Y - 0.06)],
                ball)


def end_free_shoot_clip():
    # The set shot of a free throw: dip, rise and flick; the throw itself is timed by the game.
    times = [0, 0.2, 0.45, 0.6, 1.0]
    frames = [
        {"Spine": [8, 0, 0], "UpperArmR": [-60, 0, 15], "LowerArmR": [-100, 0, 0],
         "UpperArmL": [-55, 0, -20], "LowerArmL": [-95, 0, 0], "UpperLegL": [-15, 0, 0],
         "UpperLegR": [-15, 0, 0], "LowerLegL": [25, 0, 0], "LowerLegR": [25, 0, 0]},
        {"Spine": [15, 0, 0], "UpperArmR": [-80, 0, 10], "LowerArmR": [-120, 0, 0],
         "UpperArmL": [-70, 0, -15], "LowerArmL": [-110, 0, 0], "UpperLegL": [-40, 0, 0],
         "UpperLegR": [-40, 0, 0], "LowerLegL": [70, 0, 0], "LowerLegR": [70, 0, 0]},
        {"Spine": [-3, 0, 0], "Head": [-15, 0, 0], "UpperArmR": [-160, 0, 8],
         "LowerArmR": [-60, 0, 0], "UpperArmL": [-140, 0, -20], "LowerArmL": [-70, 0, 0]},
        {"Spine": [-3, 0, 0], "Head": [-15, 0, 0], "UpperArmR": [-170, 0, 5],
         "LowerArmR": [-5, 0, 0], "UpperArmL": [-120, 0, -25], "LowerArmL": [-40, 0, 0]},
        {"Spine": [-3, 0, 0], "Head": [-12, 0, 0], "UpperArmR": [-150, 0, 5],
         "LowerArmR": [0, 0, 0], "UpperArmL": [-60, 0, -15], "LowerArmL": [-30, 0, 0]},
    ]
    hips = [(0, HIP_Y - 0.06), (0.2, HIP_Y - 0.18), (0.45, HIP_Y + 0.03), (0.6, HIP_Y + 0.03),
            (1.0, HIP_Y)]
    ball = [(0, [0.05, 1.25, 0.3]), (0.2, [0.08, 1.15, 0.32]), (0.45, [0.1, 2.2, 0.15]),
            (0.5, [0.1, 2.35, 0.25]), (1.0, [0.1, 2.35, 0.25])]
    return clip(1.0, keyed(times, frames), [(0.2, "SoundFootstep"), (0.5, "WhooshDunk")],
                hips, ball)


def block_complete_clip():
    # The steal: a swipe across with the right hand and the ball pulled in.
    times = [0, 0.15, 0.3, 0.5]
    frames = [
        {"Spine": [22, 0, 0], "UpperArmR": [-30, 0, 70], "UpperArmL": [-30, 0, -70]},
        {"Spine": [30, 0, 0], "Chest": [0, 30, 0], "UpperArmR": [-90, 0, 40],
         "LowerArmR": [-10, 0, 0], "UpperLegR": [-50, 0, 0], "LowerLegR": [60, 0, 0]},
        {"Spine": [25, 0, 0], "Chest": [0, -25, 0], "UpperArmR": [-60, 0, -10],
         "LowerArmR": [-70, 0, 0], "UpperLegR": [-30, 0, 0], "LowerLegR": [40, 0, 0]},
        {"Spine": [12, 0, 0], "UpperArmR": [-30, 0, 12], "LowerArmR": [-55, 0, 0]},
    ]
    ball = [(0, [0.4, 0.8, 1.0]), (0.15, [0.3, 0.9, 0.8]), (0.3, [0.15, 0.7, 0.45]),
            (0.5, [0.3, 0.9, 0.42])]
    return clip(0.5, keyed(times, frames), [(0.1, "WhooshDunk"), (0.3, "SoundBasketBall")],
                [(0, HIP_Y - 0.2), (0.5, HIP_Y - 0.04)], ball)


def victory_clip(kind):
    if kind == 1:  # jumping with both fists up
        T = 0.9
        up = {"UpperArmL": [-175, 0, -20], "UpperArmR": [-175, 0, 20], "LowerArmL": [-20, 0, 0],
              "LowerArmR": [-20, 0, 0], "Head": [-20, 0, 0]}
        crouch = dict(up, UpperLegL=[-40, 0, 0], UpperLegR=[-40, 0, 0], LowerLegL=[70, 0, 0],
                      LowerLegR=[70, 0, 0], Spine=[15, 0, 0])
        return clip(T, keyed([0, 0.3, 0.6, T], [crouch, up, dict(up, LowerLegL=[40, 0, 0],
                                                                  LowerLegR=[40, 0, 0]),
                                                 crouch]),
                    [(0.12, "SoundFootstep"), (0.85, "SoundFootstep")],
                    [(0, HIP_Y - 0.18), (0.3, HIP_Y + 0.25), (0.6, HIP_Y + 0.3), (T, HIP_Y - 0.18)])
    if kind == 2:  # fist pump
        T = 0.8
        a = {"UpperArmR": [-60, 0, 30], "LowerArmR": [-130, 0, 0], "UpperArmL": [0, 0, -10],
             "Spine": [5, 0, 0]}
        b = dict(a, UpperArmR=[-20, 0, 20], LowerArmR=[-140, 0, 0], Spine=[20, 0, 0],
                 UpperLegL=[-25, 0, 0], LowerLegL=[35, 0, 0])
        return clip(T, keyed([0, 0.4, T], [a, b, a]))
    # 3: a side-to-side dance
    T = 1.0
    a = {"Hips": [0, 15, 8], "Chest": [0, -10, -8], "UpperArmL": [-90, 0, -60],
         "UpperArmR": [-30, 0, 40], "LowerArmL": [-60, 0, 0], "LowerArmR": [-90, 0, 0],
         "UpperLegL": [-20, 0, -5], "LowerLegL": [30, 0, 0]}
    b = {"Hips": [0, -15, -8], "Chest": [0, 10, 8], "UpperArmL": [-30, 0, -40],
         "UpperArmR": [-90, 0, 60], "LowerArmL": [-90, 0, 0], "LowerArmR": [-60, 0, 0],
         "UpperLegR": [-20, 0, 5], "LowerLegR": [30, 0, 0]}
    return clip(T, keyed([0, 0.5, T], [a, b, a]), [(0.25, "SoundFootstep"),
                                                   (0.75, "SoundFootstep")])


def defeat_clip(kind):
    if kind == 1:  # hands on knees
        pose = {"Spine": [45, 0, 0], "Chest": [10, 0, 0], "Head": [10, 0, 0],
                "UpperArmL": [-55, 0, -10], "UpperArmR": [-55, 0, 10], "LowerArmL": [-20, 0, 0],
                "LowerArmR": [-20, 0, 0], "UpperLegL": [-30, 0, -5], "UpperLegR": [-30, 0, 5],
                "LowerLegL": [40, 0, 0], "LowerLegR": [40, 0, 0]}
        breathe = dict(pose, Spine=[50, 0, 0])
        return clip(1.2, keyed([0, 0.6, 1.2], [pose, breathe, pose]), [],
                    [(0, HIP_Y - 0.12), (1.2, HIP_Y - 0.12)])
    if kind == 2:  # down on the knees
        pose = {"Spine": [20, 0, 0], "Head": [30, 0, 0], "UpperArmL": [5, 0, -10],
                "UpperArmR": [5, 0, 10], "UpperLegL": [-10, 0, -5], "UpperLegR": [-10, 0, 5],
                "LowerLegL": [100, 0, 0], "LowerLegR": [100, 0, 0]}
        return clip(1.2, keyed([0, 1.2], [pose, dict(pose, Head=[35, 0, 0])]), [],
                    [(0, HIP_Y - 0.45, -0.15), (1.2, HIP_Y - 0.45, -0.15)])
    # 3: face in the hands
    pose = {"Spine": [25, 0, 0], "Head": [30, 0, 0], "UpperArmL": [-40, 0, -15],
            "UpperArmR": [-40, 0, 15], "LowerArmL": [-130, 0, 0], "LowerArmR": [-130, 0, 0]}
    return clip(1.4, keyed([0, 0.7, 1.4], [pose, dict(pose, Head=[30, 12, 0]),
                                           dict(pose, Head=[30, -12, 0])]))


PLAYER_CLIPS = {
    "Idle": idle_clip, "Run": run_clip, "RunWeak": lambda: run_clip(weak=True),
    "Block": block_clip, "BlockSlide": block_slide_clip, "Stumble": stumble_clip, "Shoot": shoot_clip,
    "Dunk": dunk_clip, "DunkWindmill": lambda: dunk_clip(windmill=True),
    "Jump": jump_clip, "JumpTuck": lambda: jump_clip(tuck=True), "Fall": fall_clip,
    "Pass": pass_clip, "ReverseDribble": reverse_dribble_clip,
    "ReverseDribbleLong": lambda: reverse_dribble_clip(turns=2, length=2.0),
    "BehindTheBack": behind_back_clip, "Bait": bait_clip, "PrepareShoot": prepare_shoot_clip,
    "EndFreeShoot": end_free_shoot_clip, "BlockComplete": block_complete_clip,
    "Victory1": lambda: victory_clip(1), "Victory2": lambda: victory_clip(2),
    "Victory3": lambda: victory_clip(3), "Defeat1": lambda: defeat_clip(1),
    "Defeat2": lambda: defeat_clip(2), "Defeat3": lambda: defeat_clip(3),
}
LOOPING = {"Idle", "Run", "RunWeak", "Block", "BlockSlide", "Fall", "PrepareShoot", "Victory1", "Victory2",
           "Victory3", "Defeat1", "Defeat2", "Defeat3"}


def holding_ball(data):
    """Clips that leave the ball alone keep it at the hand, not where the last clip left it."""
    if not any(curve["path"] == "posBall" for curve in data["curves"]):
        data["curves"] += [
            {"path": "posBall", "property": "localPosition", "keys": [
                {"time": 0, "value": BALL_REST["pos"]}]},
            {"path": "posBall", "property": "localScale", "keys": [
                {"time": 0, "value": BALL_REST["scale"]}]}]
    return data



def wave_clip():
    T = 0.8
    up = {"UpperArmR": [-10, 0, 150], "LowerArmR": [0, 0, 0], "Spine": [-3, 0, 0],
          "Head": [-5, 0, 0]}
    frames = [dict(up, LowerArmR=[0, 0, 30]), dict(up, LowerArmR=[0, 0, -30])]
    poses = keyed([0, T / 2], frames)
    poses = {b: keys + [(T, keys[0][1])] for b, keys in poses.items()}
    return clip(T, poses)


def ally_idle_clip():
    T = 2.0
    poses = {"Spine": [(0, [4, 0, 0]), (1, [6, 0, 0]), (T, [4, 0, 0])],
             "UpperArmL": [(0, [-5, 0, -10]), (T, [-5, 0, -10])],
             "LowerArmL": [(0, [-20, 0, 0]), (T, [-20, 0, 0])],
             "UpperLegL": [(0, [-5, 0, -4]), (T, [-5, 0, -4])],
             "UpperLegR": [(0, [5, 0, 4]), (T, [5, 0, 4])]}
    return clip(T, poses, [], [(0, HIP_Y - 0.01), (1, HIP_Y - 0.03), (T, HIP_Y - 0.01)])



def spectator_clip(kind):
    if kind == 1:  # clapping
        T = 0.5
        a = {"UpperArmL": [-60, 0, -25], "UpperArmR": [-60, 0, 25], "LowerArmL": [-70, 30, 0],
             "LowerArmR": [-70, -30, 0], "Spine": [5, 0, 0]}
        b = dict(a, UpperArmL=[-60, 0, -5], UpperArmR=[-60, 0, 5])
        return clip(T, keyed([0, T / 2, T], [a, b, a]))
    if kind == 2:  # swaying
        T = 2.4
        a = {"Hips": [0, 0, 5], "Chest": [0, 0, -3], "Head": [0, 10, 4]}
        b = {"Hips": [0, 0, -5], "Chest": [0, 0, 3], "Head": [0, -10, -4]}
        return clip(T, keyed([0, T / 2, T], [a, b, a]))
    # 3: bouncing with one fist up
    T = 0.7
    a = {"UpperArmR": [-160, 0, 20], "LowerArmR": [-30, 0, 0], "UpperLegL": [-20, 0, 0],
         "UpperLegR": [-20, 0, 0], "LowerLegL": [35, 0, 0], "LowerLegR": [35, 0, 0]}
    b = dict(a, UpperArmR=[-175, 0, 15], LowerArmR=[-5, 0, 0], UpperLegL=[0, 0, 0],
             UpperLegR=[0, 0, 0], LowerLegL=[5, 0, 0], LowerLegR=[5, 0, 0])
    return clip(T, keyed([0, T / 2, T], [a, b, a]), [],
                [(0, HIP_Y - 0.08), (T / 2, HIP_Y + 0.04), (T, HIP_Y - 0.08)])
