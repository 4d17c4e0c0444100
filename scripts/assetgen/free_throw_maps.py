"""Writes the free-throw level templates under Maps/.

Each map is a series of free throws at the court's hoop (z = 80, rim 3 units up): the spots the
player shoots from, the painted key, the aim line with its invisible aim marker, and a few fans
and team-mates behind the baseline. Run it after editing; commit what it writes.
"""

import json
import math

from . import files
from .rig import node, part

# Where the templates go in the catalogue's numbering (Maps/Map<index>).
LINE_MAP_INDEX = 6
LONG_RANGE_MAP_INDEX = 11

# The court's hoop, as placed in the main scene.
HOOP_Z = 80
# Spots stay this far inside the side lines (x = +-5.1) so the player never leaves the court.
MAX_SPOT_X = 4.0

PAINT = "#C8553D"
LINE_WHITE = "#FFFFFF"
SPOT_COLOR = "#FFD54A"
FAN_SHIRTS = [{"color": "#D94C4C"}, {"color": "#3FA34D"}, {"color": "#F2C230"},
              {"color": "#8E5BD9"}, {"color": "#2FB5C9"}, {"color": "#F08A24"}]


def spot_at(distance, degrees):
    """A spot `distance` units from the hoop, `degrees` off the straight line down the court."""
    a = math.radians(degrees)
    x = distance * math.sin(a)
    if abs(x) > MAX_SPOT_X:
        raise ValueError(f"spot at {distance} units, {degrees} degrees leaves the court")
    return [round(x, 3), 0, round(HOOP_Z - distance * math.cos(a), 3)]


def spots(name, placed):
    children = []
    for i, (distance, degrees) in enumerate(placed):
        at = spot_at(distance, degrees)
        children.append(node(f"Spot{i}", at, [
            part("Mark", "Cylinder", SPOT_COLOR, [0, 0.012, 0], [0.9, 0.01, 0.9]),
            part("Ring", "Torus", LINE_WHITE, [0, 0.015, 0], [1.2, 0.05, 1.2])]))
    return node("Spots", [0, 0, 0], children)


def key():
    """The painted lane under the hoop and its free-throw circle."""
    lane_front = HOOP_Z - 5.8
    lane_back = HOOP_Z + 4.5
    length = lane_back - lane_front
    middle = (lane_front + lane_back) / 2
    return node("Key", [0, 0, 0], [
        part("Lane", "Box", PAINT, [0, 0.006, middle], [4.8, 0.01, length]),
        part("LaneLeft", "Box", LINE_WHITE, [-2.4, 0.011, middle], [0.12, 0.012, length]),
        part("LaneRight", "Box", LINE_WHITE, [2.4, 0.011, middle], [0.12, 0.012, length]),
        part("FreeThrowLine", "Box", LINE_WHITE, [0, 0.011, lane_front], [4.8, 0.012, 0.12]),
        part("FreeThrowCircle", "Torus", LINE_WHITE, [0, 0.012, lane_front], [3.6, 0.05, 3.6])])


def aim_line(name, start_width, end_width):
    """The line draws in its own space; the marker is its child, so the marker's local
    positions are the line's points."""
    line = {"type": "LineRenderer", "useWorldSpace": False, "startWidth": start_width,
            "endWidth": end_width, "widthMultiplier": 1, "startColor": [0, 1, 0, 1],
            "endColor": [0, 1, 0, 1]}
    return node("AimLine", [0, 0, 0], [node("InvisibleBall", [0, 0, 0])], [line], active=False)


def fans(name, places):
    children = []
    for i, (x, z) in enumerate(places):
        fan = f"Fan{i}"
        children.append({
            "name": fan, "template": "Characters/Spectator", "position": [x, 0, z],
            "rotation": [0, 180, 0],
            "components": [{"type": "Public", "anim": f"{name}/Fans/{fan}",
                            "skin": f"{name}/Fans/{fan}/Hips/Spine/Chest/Shirt/Body",
                            "material": FAN_SHIRTS, "setMaterials": True}]})
    return node("Fans", [0, 0, 0], children)


def allies(places):
    return node("Allies", [0, 0, 0], [
        {"name": f"Ally{i}", "template": "Characters/Ally", "position": [x, 0, z],
         "components": [{"type": "Ally"}]} for i, (x, z) in enumerate(places)])


def free_throw_map(index, placed, sway, period, widths, fan_places, ally_places):
    name = f"Map{index}"
    spot_paths = [f"{name}/Spots/Spot{i}" for i in range(len(placed))]
    series = {"type": "FreeThrow", "lineRenderer": f"{name}/AimLine",
              "posShoots": spot_paths, "invisibleBall": f"{name}/AimLine/InvisibleBall",
              "aimSway": sway, "aimSwayPeriod": period}
    return node(name, None, [key(), spots(name, placed), aim_line(name, *widths),
                             fans(name, fan_places), allies(ally_places)],
                [{"type": "Map", "minigame": "FreeThrow"}, series])


# Spots as (distance from the hoop, degrees off the middle). A press at a random moment of the
# sway lands within the 2-unit hit distance (2 / pi) asin(2 / sway) of the time: 33 % at 4,
# 29 % at 4.5.
MAPS = {
    # At the line: four spots around the free-throw circle and one close in on the left.
    LINE_MAP_INDEX: dict(placed=[(5.8, 0), (5.5, -28), (6.2, 30), (4.2, -62), (7.5, 12)],
                         sway=4.0, period=1.8, widths=(0.22, 0.08),
                         fan_places=[(-3.6, 84.2), (-1.8, 84.4), (1.9, 84.3), (3.7, 84.2)],
                         ally_places=[(-4.4, 78.5), (4.4, 77.5)]),
    # From range: further out, wider angles and a quicker swing.
    LONG_RANGE_MAP_INDEX: dict(placed=[(9.0, 0), (8.5, -24), (9.5, 22), (6.5, 36),
                                       (7.8, -30)],
                               sway=4.5, period=1.3, widths=(0.2, 0.07),
                               fan_places=[(-4.2, 84.2), (-2.6, 84.5), (-0.9, 84.3), (0.9, 84.4),
                                           (2.6, 84.2), (4.2, 84.5)],
                               ally_places=[(-4.5, 76.0), (4.5, 79.0), (-4.5, 70.0)]),
}


def main():
    for index, settings in MAPS.items():
        data = free_throw_map(index, **settings)
        path = files.target(f"Maps/Map{index}.json")
        path.write_text(json.dumps(files.rounded(data), indent=2) + "\n")

