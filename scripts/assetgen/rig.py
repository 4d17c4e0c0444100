"""The figure rig: meshes and objects, jersey numbers, hair styles, bones with their ragdoll
bodies and joints, and the articulated body the player, allies, spectators and opponents share."""

import math

# The home team's colours, the allies' alternate kit and the shared skin tones.
BLUE = "#2F6FE0"
WHITE = "#F4F4F4"
SKIN = "#C98B5E"
SHOE_SOLE = "#20242C"
ALLY_SHIRT = "#F4F4F4"
ALLY_TRIM = "#2BB5A8"
ALLY_SHORTS = "#2BB5A8"

# Heights of the joints above the feet (the figure stands 1.9 tall).
HIP_Y = 0.98
THIGH = 0.42
SHIN = 0.42
UPPER_ARM = 0.31
FOREARM = 0.28


def mesh(mesh_type, color, castShadow=False, emission=None):
    material = {"color": color}
    if emission:
        material["emission"] = emission
    component = {"type": "MeshRenderer", "mesh": mesh_type, "materials": [material]}
    if castShadow:
        component["castShadow"] = True
    return component


def part(name, mesh_type, color, position, scale, rotation=None, **extra):
    obj = {"name": name, "position": position, "scale": scale,
           "components": [mesh(mesh_type, color, **extra)]}
    if rotation:
        obj["rotation"] = rotation
    return obj


def node(name, position=None, children=None, components=None, rotation=None, active=None,
         tag=None):
    obj = {"name": name}
    if tag:
        obj["tag"] = tag
    if active is not None:
        obj["active"] = active
    if position is not None:
        obj["position"] = position
    if rotation is not None:
        obj["rotation"] = rotation
    if components:
        obj["components"] = components
    if children:
        obj["children"] = children
    return obj


# --- the figure -------------------------------------------------------------------------

# Seven segments of a jersey number, as (centre x, centre y, horizontal?) in a 0.12 x 0.2 cell.
SEGMENTS = {"a": (0, 0.1, True), "b": (0.06, 0.05, False), "c": (0.06, -0.05, False),
            "d": (0, -0.1, True), "e": (-0.06, -0.05, False), "f": (-0.06, 0.05, False),
            "g": (0, 0, True)}
DIGITS = {"0": "abcdef", "1": "bc", "3": "abcdg", "4": "bcfg", "7": "abc", "8": "abcdefg"}


def number(text, color, z, facing):
    """Block digits on the front (facing +1) or the back (facing -1) of a jersey."""
    parts = []
    width = 0.15
    start = -width * (len(text) - 1) / 2
    for i, digit in enumerate(text):
        for segment in DIGITS[digit]:
            x, y, horizontal = SEGMENTS[segment]
            # Seen from behind the figure's left is the viewer's left; from the front it is mirrored.
            cx = (start + i * width + x) * (-1 if facing > 0 else 1)
            size = [0.12, 0.025, 0.01] if horizontal else [0.025, 0.1, 0.01]
            parts.append(part(f"N{i}{segment}", "Box", color, [cx, 0.02 + y, z], size))
    return parts


def jersey(index, color, trim, digits, digit_color):
    front, back = 0.128, -0.128
    children = [
        part("Torso", "Box", color, [0, 0.04, 0], [0.46, 0.36, 0.25]),
        part("Belly", "Box", color, [0, -0.19, 0], [0.41, 0.24, 0.235]),
        part("Collar", "Box", trim, [0, 0.225, 0], [0.2, 0.03, 0.26]),
        part("TrimL", "Box", trim, [-0.232, 0.13, 0], [0.01, 0.15, 0.2]),
        part("TrimR", "Box", trim, [0.232, 0.13, 0], [0.01, 0.15, 0.2]),
    ]
    children += number(digits, digit_color, back, -1)
    children += [dict(p, name="F" + p["name"]) for p in number(digits, digit_color, front, 1)]
    return node(f"Jersey{index}", [0, 0, 0], children, active=(index == 0))


def hair(index):
    cap = lambda color, name="Cap": part(name, "Sphere", color, [0, 0.045, -0.012],
                                         [0.28, 0.19, 0.285])
    styles = [
        [cap("#2B1B10")],                                               # short crop
        [part("Afro", "Sphere", "#151010", [0, 0.07, -0.02], [0.37, 0.33, 0.37])],
        [cap("#151010"),
         part("FlatTop", "Box", "#151010", [0, 0.1, -0.005], [0.25, 0.12, 0.25])],
        [cap("#3A2A20", "Stubble"),
         part("Mohawk", "Box", "#D03030", [0, 0.15, -0.01], [0.07, 0.16, 0.3])],
        [cap("#E8C860")],                                               # blond buzz
        [cap("#5A3010"),
         part("Bun", "Sphere", "#5A3010", [0, 0.14, -0.09], [0.13, 0.13, 0.13])],
        [cap("#151010"),
         part("Headband", "Torus", "#E03030", [0, 0.03, 0], [0.36, 0.35, 0.36])],
        [cap("#1E1410")] + [
            part(f"Lock{i}", "Capsule", "#1E1410",
                 [0.12 * math.sin(a), -0.06, -0.12 * math.cos(a)], [0.05, 0.1, 0.05],
                 [-15 * math.cos(a), 0, 15 * math.sin(a)])
            for i, a in enumerate([-1.6, -1.05, -0.5, 0, 0.5, 1.05, 1.6])],  # dreadlocks
        [cap("#30A050"),
         part("Ponytail", "Capsule", "#30A050", [0, 0.0, -0.16], [0.06, 0.1, 0.06],
              [35, 0, 0])],
    ]
    return node(f"Hair{index}", [0, 0.17, 0], styles[index], active=(index == 0))


def limb_bone(name, position, length, thickness, color, children=(), body=None, cover=None):
    """A bone pivoting at its joint with its mesh hanging below it."""
    parts = [part(name + "Mesh", "Capsule", color, [0, -length / 2, 0],
                  [thickness, length / 2 + thickness / 4, thickness])]
    if cover:
        parts.append(cover)
    return node(name, position, parts + list(children), body)


# Bone masses are written as shares of a light figure and scaled to a 96 kg player, so that the
# knock-down push of 30 throws it back at a few metres a second instead of tearing the joints.
BONE_MASS_SCALE = 6


def ragdoll(collider, mass, joint=None):
    """Bone body: kinematic and without collisions until the body falls."""
    components = [{"type": "Rigidbody", "mass": mass * BONE_MASS_SCALE, "isKinematic": True,
                   "useGravity": False,
                   "drag": 0.1, "angularDrag": 0.8},
                  dict(collider, enabled=False)]
    if joint:
        components.append(joint)
    return components


def capsule(length, radius):
    return {"type": "CapsuleCollider", "center": [0, -length / 2, 0], "radius": radius,
            "height": length + radius}


def cone(connected, swing1, swing2, twist, axis=(0, -1, 0)):
    return {"type": "ConeTwistJoint", "connectedBody": connected, "axis": list(axis),
            "swingSpan1": swing1, "swingSpan2": swing2, "twistSpan": twist}


def hinge(connected, lo, hi):
    return {"type": "HingeJoint", "connectedBody": connected, "axis": [1, 0, 0],
            "useLimits": True, "minAngle": lo, "maxAngle": hi}


def figure(root, kit, with_ragdoll, detailed=True):
    """The articulated body shared by the player, the allies and the spectators; a crowd seen
    from afar goes without the small parts."""
    shorts, shoe, sock = kit["shorts"], kit["shoe"], kit["sock"]
    p = root + "/Hips"
    chest = p + "/Spine/Chest"

    def rb(*args):
        return ragdoll(*args) if with_ragdoll else None

    def fine(*parts):
        return list(parts) if detailed else []

    def leg(side, x):
        shoe_part = node("Shoe", [0, -SHIN - 0.045, 0.045], [
            part("Upper", "Box", shoe, [0, 0.01, 0], [0.14, 0.08, 0.27])] + fine(
            part("Sole", "Box", SHOE_SOLE, [0, -0.04, 0], [0.15, 0.025, 0.28])))
        sock_part = fine(
            part("Sock", "Cylinder", sock, [0, -SHIN + 0.08, 0], [0.135, 0.06, 0.135]))
        lower = limb_bone(f"LowerLeg{side}", [0, -THIGH, 0], SHIN, 0.12, SKIN,
                          [shoe_part] + sock_part,
                          rb(capsule(SHIN, 0.07), 1.2,
                             hinge(f"{p}/UpperLeg{side}", 0, 130)))
        shorts_leg = part("ShortsLeg", "Cylinder", shorts, [0, -0.15, 0], [0.21, 0.16, 0.21])
        return limb_bone(f"UpperLeg{side}", [x, -0.05, 0], THIGH, 0.16, SKIN, [lower],
                         rb(capsule(THIGH, 0.09), 1.8,
                            cone(p, 70, 35, 20)), cover=shorts_leg)

    def arm(side, x, extra=()):
        hand = part("Hand", "Sphere", SKIN, [0, -FOREARM - 0.03, 0], [0.1, 0.11, 0.09])
        lower = limb_bone(f"LowerArm{side}", [0, -UPPER_ARM, 0], FOREARM, 0.085, SKIN,
                          [hand] + list(extra),
                          rb(capsule(FOREARM, 0.05), 0.6,
                             hinge(f"{chest}/UpperArm{side}", -130, 0)))
        return limb_bone(f"UpperArm{side}", [x, 0.15, 0], UPPER_ARM, 0.105, SKIN, [lower],
                         rb(capsule(UPPER_ARM, 0.06), 0.9,
                            cone(chest, 80, 80, 40)))

    head_children = [
        part("Neck", "Cylinder", SKIN, [0, 0.03, 0], [0.1, 0.05, 0.1]),
        part("Face", "Sphere", SKIN, [0, 0.17, 0], [0.25, 0.28, 0.26]),
    ] + fine(
        part("Nose", "Sphere", SKIN, [0, 0.16, 0.125], [0.05, 0.06, 0.05]),
        part("EyeL", "Sphere", "#1A1410", [-0.045, 0.195, 0.115], [0.035, 0.04, 0.02]),
        part("EyeR", "Sphere", "#1A1410", [0.045, 0.195, 0.115], [0.035, 0.04, 0.02]),
        part("Mouth", "Box", "#7A3A2A", [0, 0.105, 0.118], [0.06, 0.012, 0.01]),
        part("EarL", "Sphere", SKIN, [-0.125, 0.17, 0], [0.04, 0.07, 0.05]),
        part("EarR", "Sphere", SKIN, [0.125, 0.17, 0], [0.04, 0.07, 0.05]),
    ) + kit["head"]
    head = node("Head", [0, 0.22, 0], head_children,
                rb({"type": "SphereCollider", "center": [0, 0.17, 0], "radius": 0.14}, 1.0,
                   cone(chest, 40, 40, 45, (0, 1, 0))))
    hand_right = kit.get("hand", [])
    chest_node = node("Chest", [0, 0.22, 0],
                      kit["torso"] + [head, arm("L", -0.28), arm("R", 0.28, hand_right)],
                      rb({"type": "BoxCollider", "center": [0, -0.05, 0],
                          "size": [0.44, 0.5, 0.24]}, 3.0,
                         cone(p, 25, 25, 20, (0, 1, 0))))
    spine = node("Spine", [0, 0.1, 0], [chest_node])
    hips = node("Hips", [0, HIP_Y, 0], [
        part("Shorts", "Box", shorts, [0, -0.04, 0], [0.4, 0.22, 0.25], castShadow=True)] + fine(
        part("Waistband", "Box", kit["trim"], [0, 0.0, 0], [0.405, 0.04, 0.255])) + [
        spine, leg("L", -0.11), leg("R", 0.11)],
        rb({"type": "BoxCollider", "center": [0, 0, 0], "size": [0.38, 0.26, 0.24]}, 3.0))
    return hips
