"""Writes the bonus, pet and skin-screen data: the bonus templates, the pets' models and
animations, the bonus offer and skin screen layouts, the win screen's unlock minigame, the
showroom and their sprites (merged into UI/Sprites). Run it after editing; commit what it writes.
"""

import json
import math

from . import files
from .files import write

SKIN = "#C98B5E"


# --- 3-D parts ---------------------------------------------------------------------------

def part(name, mesh, color, position, scale, rotation=None, emission=None):
    material = {"color": color}
    if emission:
        material["emission"] = emission
    obj = {"name": name, "position": position, "scale": scale,
           "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material]}]}
    if rotation:
        obj["rotation"] = rotation
    return obj


def node(name, position, children, **extra):
    return dict({"name": name, "position": position, "children": children}, **extra)


def key(time, value):
    return {"time": time, "value": value}


def curve(path, keys, prop="localEulerAngles", interpolation="smooth"):
    return {"path": path, "property": prop, "interpolation": interpolation, "keys": keys}


def clip(length, curves):
    return {"length": length, "curves": curves}


def swing(path, amplitude, length, axis=0, phase=0.0, base=(0, 0, 0)):
    """A limb swinging about one axis, back and forth once per clip."""
    keys = []
    for i in range(5):
        t = length * i / 4
        angle = amplitude * math.sin(2 * math.pi * (i / 4 + phase))
        value = list(base)
        value[axis] += round(angle, 2)
        keys.append(key(round(t, 3), value))
    return curve(path, keys)


def controller(parameters, states, transitions, default):
    return {"parameters": parameters, "defaultState": default,
            "states": [{"name": n, "clip": c, "loop": loop} for n, c, loop in states],
            "transitions": transitions}


def goes(source, to, *conditions, duration=0.1):
    return {"from": source, "to": to, "conditions": list(conditions), "duration": duration}


def trigger(name):
    return {"name": name, "kind": "trigger"}


def flag(name):
    return {"name": name, "kind": "bool"}


# --- the dog -----------------------------------------------------------------------------

DOG_FUR = "#B7793E"
DOG_DARK = "#6B4423"


def dog():
    legs = []
    for name, x, z in [("LegFL", -0.11, 0.22), ("LegFR", 0.11, 0.22),
                       ("LegBL", -0.11, -0.22), ("LegBR", 0.11, -0.22)]:
        legs.append(node(name, [x, 0.3, z], [
            part("Paw", "Capsule", DOG_FUR, [0, -0.14, 0], [0.09, 0.16, 0.09])]))
    head = node("Head", [0, 0.5, 0.36], [
        part("Skull", "Sphere", DOG_FUR, [0, 0, 0], [0.24, 0.22, 0.24]),
        part("Snout", "Box", DOG_FUR, [0, -0.04, 0.15], [0.12, 0.1, 0.14]),
        part("Nose", "Sphere", "#1A1210", [0, -0.01, 0.22], [0.05, 0.04, 0.04]),
        part("EyeL", "Sphere", "#1A1210", [-0.06, 0.04, 0.11], [0.04, 0.04, 0.03]),
        part("EyeR", "Sphere", "#1A1210", [0.06, 0.04, 0.11], [0.04, 0.04, 0.03]),
        part("EarL", "Box", DOG_DARK, [-0.1, 0.08, -0.02], [0.05, 0.14, 0.08], [0, 0, 20]),
        part("EarR", "Box", DOG_DARK, [0.1, 0.08, -0.02], [0.05, 0.14, 0.08], [0, 0, -20]),
        part("Collar", "Torus", "#D03030", [0, -0.1, -0.08], [0.2, 0.2, 0.2], [70, 0, 0]),
    ])
    tail = node("Tail", [0, 0.42, -0.34], [
        part("Brush", "Capsule", DOG_DARK, [0, 0.08, -0.04], [0.05, 0.12, 0.05], [-30, 0, 0])])
    model = node("Model", [0, 0, 0], [
        part("Body", "Capsule", DOG_FUR, [0, 0.36, 0], [0.26, 0.3, 0.26], [90, 0, 0]),
        part("Belly", "Sphere", "#E8C9A0", [0, 0.3, 0], [0.2, 0.14, 0.4]),
        head, tail] + legs)
    home = [-1.1, 0, -5.9]  # beside the player's start; a dog taken at home shows there
    write("Pets/Dog", {
        "name": "Dog", "tag": "Dog", "active": False, "position": home,
        "components": [
            {"type": "Rigidbody", "mass": 2, "freezeRotationX": True, "freezeRotationY": True,
             "freezeRotationZ": True},
            {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.34, 0.5, 0.8]},
            {"type": "Animator", "controller": "Animations/Dog"},
            {"type": "Dog", "anim": "Dog", "dogTransform": "Dog",
             "positionInit": home}],
        "children": [model]})
    run = 0.36
    write("Animations/Dog/Run", clip(run, [
        swing("Model/LegFL", 40, run), swing("Model/LegBR", 40, run),
        swing("Model/LegFR", 40, run, phase=0.5), swing("Model/LegBL", 40, run, phase=0.5),
        swing("Model/Tail", 25, run, axis=1),
        curve("Model", [key(0, [0, 0, 0]), key(run / 2, [0, 0.05, 0]), key(run, [0, 0, 0])],
              "localPosition")]))
    write("Animations/Dog/Idle", clip(1.2, [
        swing("Model/Tail", 35, 0.6, axis=1), swing("Model/Head", 6, 1.2),
        curve("Model", [key(0, [0, 0, 0])], "localPosition")]))
    write("Animations/Dog/Bite", clip(0.4, [
        curve("Model/Head", [key(0, [0, 0.5, 0.36]), key(0.12, [0, 0.44, 0.56]),
                             key(0.4, [0, 0.5, 0.36])], "localPosition"),
        curve("Model/Head", [key(0, [0, 0, 0]), key(0.12, [20, 0, 0]), key(0.4, [0, 0, 0])])]))
    write("Animations/Dog/Win", clip(0.5, [
        curve("Model", [key(0, [0, 0, 0]), key(0.25, [0, 0.35, 0]), key(0.5, [0, 0, 0])],
              "localPosition"),
        swing("Model/Tail", 45, 0.25, axis=1)]))
    write("Animations/Dog/Lose", clip(0.6, [
        curve("Model", [key(0, [0, 0, 0]), key(0.6, [0, 0, 80])]),
        curve("Model/Tail", [key(0, [0, 0, 0]), key(0.6, [40, 0, 0])])]))
    write("Animations/Dog", controller(
        [{"name": "Speed", "kind": "float", "default": 1}, trigger("Attack"),
         flag("IsRunning"), trigger("Lose"), trigger("Win")],
        [("Idle", "Animations/Dog/Idle", True), ("Run", "Animations/Dog/Run", True),
         ("Bite", "Animations/Dog/Bite", False), ("Win", "Animations/Dog/Win", True),
         ("Lose", "Animations/Dog/Lose", False)],
        [goes("Any", "Bite", {"parameter": "Attack"}),
         goes("Any", "Win", {"parameter": "Win"}),
         goes("Any", "Lose", {"parameter": "Lose"}),
         goes("Idle", "Run", {"parameter": "IsRunning", "equals": True}),
         goes("Run", "Idle", {"parameter": "IsRunning", "equals": False}),
         {"from": "Bite", "to": "Run", "conditions": [], "exitTime": 1, "duration": 0.05}],
        "Idle"))


# --- the duck ----------------------------------------------------------------------------

DUCK = "#F7D13A"


def duck():
    model = node("Model", [0, 0, 0], [
        part("Body", "Sphere", DUCK, [0, 0.1, 0], [0.22, 0.18, 0.28]),
        part("Tail", "Sphere", DUCK, [0, 0.15, -0.13], [0.1, 0.08, 0.1], [-30, 0, 0]),
        node("Head", [0, 0.24, 0.1], [
            part("Skull", "Sphere", DUCK, [0, 0, 0], [0.15, 0.15, 0.15]),
            part("Beak", "Box", "#F08A1C", [0, -0.02, 0.09], [0.08, 0.03, 0.08]),
            part("EyeL", "Sphere", "#101010", [-0.05, 0.03, 0.055], [0.025, 0.03, 0.02]),
            part("EyeR", "Sphere", "#101010", [0.05, 0.03, 0.055], [0.025, 0.03, 0.02])]),
        node("WingL", [-0.1, 0.14, 0], [
            part("Feathers", "Sphere", "#E8B820", [-0.06, 0, 0], [0.14, 0.04, 0.16])]),
        node("WingR", [0.1, 0.14, 0], [
            part("Feathers", "Sphere", "#E8B820", [0.06, 0, 0], [0.14, 0.04, 0.16])]),
    ])
    write("Pets/Duck", {
        "name": "Duck", "active": False,
        "components": [{"type": "Animator", "controller": "Animations/Duck"},
                       {"type": "Duck", "anim": "Duck", "duckTransform": "Duck"}],
        "children": [model]})
    write("Animations/Duck/Idle", clip(1.0, [
        swing("Model/Head", 8, 1.0, axis=1),
        curve("Model/WingL", [key(0, [0, 0, 0])]), curve("Model/WingR", [key(0, [0, 0, 0])]),
        curve("Model", [key(0, [0, 0, 0])], "localPosition")]))
    flap = 0.18
    write("Animations/Duck/Fly", clip(flap, [
        swing("Model/WingL", 55, flap, axis=2), swing("Model/WingR", 55, flap, axis=2, phase=0.5),
        curve("Model", [key(0, [0, 0.04, 0]), key(flap / 2, [0, 0.1, 0]), key(flap, [0, 0.04, 0])],
              "localPosition")]))
    write("Animations/Duck/Win", clip(0.4, [
        swing("Model/WingL", 60, 0.2, axis=2), swing("Model/WingR", 60, 0.2, axis=2, phase=0.5),
        curve("Model", [key(0, [0, 0, 0]), key(0.2, [0, 0.2, 0]), key(0.4, [0, 0, 0])],
              "localPosition")]))
    write("Animations/Duck/Lose", clip(0.5, [
        curve("Model/Head", [key(0, [0, 0, 0]), key(0.5, [50, 0, 0])]),
        curve("Model/WingL", [key(0, [0, 0, 0]), key(0.5, [0, 0, 30])]),
        curve("Model/WingR", [key(0, [0, 0, 0]), key(0.5, [0, 0, -30])])]))
    write("Animations/Duck", controller(
        [flag("Fly"), trigger("Lose"), trigger("Win")],
        [("Idle", "Animations/Duck/Idle", True), ("Fly", "Animations/Duck/Fly", True),
         ("Win", "Animations/Duck/Win", True), ("Lose", "Animations/Duck/Lose", False)],
        [goes("Any", "Win", {"parameter": "Win"}),
         goes("Any", "Lose", {"parameter": "Lose"}),
         goes("Idle", "Fly", {"parameter": "Fly", "equals": True}, duration=0.05),
         goes("Fly", "Idle", {"parameter": "Fly", "equals": False})],
        "Idle"))


# --- the turtle --------------------------------------------------------------------------

SHELL = "#3C8D3A"


def turtle():
    flippers = [part(n, "Sphere", "#8BC34A", [x, 0.05, z], [0.08, 0.04, 0.12], [0, y, 0])
                for n, x, z, y in [("FlipFL", -0.15, 0.1, -40), ("FlipFR", 0.15, 0.1, 40),
                                   ("FlipBL", -0.13, -0.12, 40), ("FlipBR", 0.13, -0.12, -40)]]
    plates = [part(f"Plate{i}", "Cylinder", "#2E6B2C",
                   [0.09 * math.sin(a), 0.14, 0.09 * math.cos(a)], [0.08, 0.01, 0.08])
              for i, a in enumerate([0, 1.05, 2.1, 3.14, 4.19, 5.24])]
    model = node("Model", [0, 0, 0], [
        part("Shell", "Sphere", SHELL, [0, 0.08, 0], [0.34, 0.16, 0.38]),
        part("Rim", "Cylinder", "#C9B46A", [0, 0.04, 0], [0.36, 0.02, 0.4]),
        part("Centre", "Cylinder", "#2E6B2C", [0, 0.155, 0], [0.1, 0.01, 0.1]),
        node("Head", [0, 0.07, 0.22], [
            part("Skull", "Sphere", "#8BC34A", [0, 0, 0], [0.1, 0.09, 0.12]),
            part("EyeL", "Sphere", "#101010", [-0.035, 0.02, 0.045], [0.02, 0.02, 0.02]),
            part("EyeR", "Sphere", "#101010", [0.035, 0.02, 0.045], [0.02, 0.02, 0.02])]),
    ] + plates + flippers)
    write("Pets/Turtle", {
        "name": "Turtle", "active": False,
        "components": [{"type": "Animator", "controller": "Animations/Turtle"},
                       {"type": "Turtle", "anim": "Turtle", "turtleTransform": "Turtle"}],
        "children": [model]})
    write("Animations/Turtle/Idle", clip(1.6, [
        curve("Model", [key(0, [0, 0, 0])]),
        swing("Model/Head", 10, 1.6, axis=1)]))
    spin = 0.45
    write("Animations/Turtle/Spin", clip(spin, [
        curve("Model", [key(0, [0, 0, 0]), key(spin / 2, [0, 180, 0]), key(spin, [0, 360, 0])],
              interpolation="linear")]))
    write("Animations/Turtle/Win", clip(0.6, [
        curve("Model", [key(0, [0, 0, 0]), key(0.3, [0, 0, 15]), key(0.6, [0, 0, 0])]),
        swing("Model/Head", 20, 0.3)]))
    write("Animations/Turtle/Lose", clip(0.5, [
        curve("Model/Head", [key(0, [0, 0.07, 0.22]), key(0.5, [0, 0.07, 0.1])],
              "localPosition")]))
    write("Animations/Turtle", controller(
        [flag("IsTurning"), trigger("Lose"), trigger("Win")],
        [("Idle", "Animations/Turtle/Idle", True), ("Spin", "Animations/Turtle/Spin", True),
         ("Win", "Animations/Turtle/Win", True), ("Lose", "Animations/Turtle/Lose", False)],
        [goes("Any", "Win", {"parameter": "Win"}),
         goes("Any", "Lose", {"parameter": "Lose"}),
         goes("Idle", "Spin", {"parameter": "IsTurning", "equals": True}, duration=0.05),
         goes("Spin", "Idle", {"parameter": "IsTurning", "equals": False})],
        "Idle"))


# --- the bonuses -------------------------------------------------------------------------

# In registry order: the visible effects first. The hotdog and the bear exist as kinds but
# change nothing a player can see, so no advert is asked for them.
BONUSES = [("FireBall", "FireBall", "BonusFireBall", 150),
           ("BasketDog", "Dog", "BonusDog", 200),
           ("Giant", "Giant", "BonusGiant", 250),
           ("BasketDuck", "Duck", "BonusDuck", 200),
           ("ElectricBall", "Electric", "BonusElectricBall", 150),
           ("BasketTurtle", "Turtle", "BonusTurtle", 200),
           ("IceBall", "IceBall", "BonusIceBall", 150)]


def bonuses():
    for kind, bonus_key, sprite, cost in BONUSES:
        write("Bonuses/" + kind, {"name": kind, "components": [
            {"type": kind, "key": bonus_key, "sprite": sprite, "cost": cost}]})


# --- UI ----------------------------------------------------------------------------------

def rect(anchor, position, size, anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor),
            "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


STRETCH = dict(anchor=(0, 0), anchor_max=(1, 1), position=(0, 0), size=(0, 0))


def image(sprite, color="#FFFFFF", raycast=None):
    component = {"type": "Image", "sprite": sprite, "color": color}
    if raycast is not None:
        component["raycastTarget"] = raycast
    return component


def label(text, font, color="#FFFFFF", name="Label", **placement):
    placement = placement or STRETCH
    return {"name": name, "components": [
        rect(**placement),
        {"type": "Text", "text": text, "fontSize": font, "color": color, "bold": True,
         "alignment": "Center", "raycastTarget": False}]}


def button(name, path, sprite, placement, children=(), active=True):
    obj = {"name": name, "components": [rect(**placement), image(sprite),
                                        {"type": "Button", "targetGraphic": path}],
           "children": list(children)}
    if not active:
        obj["active"] = False
    return obj


def icon(name, sprite, placement, active=True):
    obj = {"name": name, "components": [rect(**placement), image(sprite, raycast=False)]}
    if not active:
        obj["active"] = False
    return obj


def bonus_button():
    root = "BonusButton"
    write("UI/BonusButton", {
        "name": root, "active": False,
        "components": [rect((0.5, 0.5), (0, 0), (420, 560)), image("Card"),
                       {"type": "BonusButton", "bActivate": root + "/bActivate",
                        "tName": root + "/Name", "iIcon": root + "/Icon"}],
        "children": [
            icon("Icon", "Star", dict(anchor=(0.5, 1), position=(0, -170), size=(250, 250))),
            label("", 60, "#37474F", name="Name",
                  anchor=(0.5, 1), position=(0, -345), size=(400, 80)),
            button("bActivate", root + "/bActivate", "ButtonYellow",
                   dict(anchor=(0.5, 0), position=(0, 95), size=(340, 130)),
                   [icon("Advert", "Play", dict(anchor=(0, 0.5), position=(62, 0), size=(70, 70))),
                    label("FREE", 58, "#4E342E", anchor=(0, 0), anchor_max=(1, 1),
                          position=(30, 0), size=(-60, 0))])]})


def bonus_menu():
    root = "BonusMenu"
    write("UI/BonusMenu", {
        "name": root,
        "components": [rect(**STRETCH),
                       {"type": "BMReward", "bNoThanks": root + "/bNoThanks",
                        "_content": root + "/Panel/Content",
                        "_pfBonusButton": {"asset": "UI/BonusButton"}, "persistence": 2}],
        "children": [
            {"name": "Panel", "components": [rect((0.5, 0), (0, 1130), (1060, 780)),
                                             image("Panel", "#FFFFFFE8")],
             "children": [
                 label("BONUS FOR 2 LEVELS", 64, "#FFFFFF", name="Title",
                       anchor=(0.5, 1), position=(0, -70), size=(1000, 100)),
                 {"name": "Content",
                  "components": [rect((0, 0), (0, -40), (-60, -180), anchor_max=(1, 1)),
                                 {"type": "HorizontalLayout"}]}]},
            button("bNoThanks", root + "/bNoThanks", "ButtonGrey",
                   dict(anchor=(0.5, 0), position=(0, 520), size=(560, 170)),
                   [label("NO, THANKS", 70)])]})


HAIR_ROW_Y = 1180
JERSEY_ROW_Y = 620
CARD = 300


def strip(root, row, y, count, caption):
    """One row: caption, card frame, the sliding strip of previews, padlock, arrows, claim."""
    line = f"{root}/{row}/Line{row}"
    previews = [icon(f"Preview{i}", f"{row}Preview{i}",
                     dict(anchor=(0.5, 0.5), position=(i * CARD, 0), size=(250, 250)),
                     active=(i == 0))
                for i in range(count)]
    children = [
        label(caption, 56, "#FFFFFF", name="Caption",
              anchor=(0.5, 0.5), position=(0, 215), size=(600, 80)),
        icon("Frame", "Card", dict(anchor=(0.5, 0.5), position=(0, 0), size=(290, 290))),
        {"name": f"Line{row}", "components": [rect((0.5, 0.5), (0, 0), (CARD, CARD))],
         "children": previews},
        icon(f"Lock{row}", "Padlock",
             dict(anchor=(0.5, 0.5), position=(95, -95), size=(130, 130)), active=False),
        button(f"btLeft{row}", f"{root}/{row}/btLeft{row}", "ButtonBlue",
               dict(anchor=(0.5, 0.5), position=(-370, 0), size=(170, 170)),
               [icon("Icon", "ArrowLeft", dict(anchor=(0.5, 0.5), position=(0, 0), size=(110, 110)))]),
        button(f"btRight{row}", f"{root}/{row}/btRight{row}", "ButtonBlue",
               dict(anchor=(0.5, 0.5), position=(370, 0), size=(170, 170)),
               [icon("Icon", "Arrow", dict(anchor=(0.5, 0.5), position=(0, 0), size=(110, 110)))]),
        button(f"btClaim{row}", f"{root}/{row}/btClaim{row}", "ButtonOrange",
               dict(anchor=(0.5, 0.5), position=(0, -215), size=(440, 120)),
               [icon("Advert", "Play", dict(anchor=(0, 0.5), position=(62, 0), size=(64, 64))),
                label("UNLOCK", 54, anchor=(0, 0), anchor_max=(1, 1), position=(40, 0),
                      size=(-80, 0))],
               active=False)]
    return {"name": row, "components": [rect((0.5, 0), (0, y), (1000, 400))],
            "children": children}, line, previews


def skin_screen():
    root = "UISkin"
    hair, hair_line, _ = strip(root, "Hair", HAIR_ROW_Y, 9, "HAIR")
    jersey, jersey_line, _ = strip(root, "Jersey", JERSEY_ROW_Y, 4, "JERSEY")
    fields = {"type": "UISkin", "bBack": root + "/bBack",
              "LineHair": hair_line, "LineJersey": jersey_line}
    for row in ("Hair", "Jersey"):
        for part_name in ("btLeft", "btRight", "btClaim"):
            fields[part_name + row] = f"{root}/{row}/{part_name}{row}"
        fields["Lock" + row] = f"{root}/{row}/Lock{row}"
    fields["HairStyle"] = [f"{hair_line}/Preview{i}" for i in range(9)]
    fields["JerseyStyle"] = [f"{jersey_line}/Preview{i}" for i in range(4)]
    write("UI/SkinScreen", {
        "name": root, "active": False,
        "components": [rect(**STRETCH), fields],
        "children": [
            label("SKINS", 100, name="Title", anchor=(0.5, 1), position=(0, -170),
                  size=(600, 160)),
            button("bBack", root + "/bBack", "ButtonGrey",
                   dict(anchor=(0, 1), position=(180, -170), size=(260, 150)),
                   [label("BACK", 60)]),
            {"name": "Shade", "components": [
                rect((0, 0), (0, 0), (0, 1480), anchor_max=(1, 0), pivot=(0.5, 0)),
                image("Square", "#10182080", raycast=False)]},
            hair, jersey]})


# The win screen's unlock minigame. The panel sits between the ability gauge and NEXT; the
# message pops 1200 above its spot, which puts it where the button was before the press.
MINIGAME_BOTTOM = 520
MINIGAME_MESSAGE_Y = 100


def minigame_panel():
    root = "Minigame"
    bar = root + "/Bar"
    stretch = dict(STRETCH)
    filled = {"fillAmount": 0, "fillMethod": "Horizontal"}
    write("UI/Minigame", {
        "name": root,
        "components": [rect((0.5, 0), (0, MINIGAME_BOTTOM), (1100, 540), pivot=(0.5, 0)),
                       image("Panel", raycast=False),
                       {"type": "Minigame", "bUnlock": root + "/bUnlock",
                        "Cursor": bar + "/Cursor", "ZoneCorrect": bar + "/Zone",
                        "bUnlockColor": root + "/bUnlock",
                        "BarUnlockFillamount": bar + "/Fill",
                        "BarZoneCorrect": bar + "/Target", "ZoneCorrectColor": bar + "/Zone",
                        "text": root + "/MessageSpot/Message"}],
        "children": [
            label("Stop the bar in the green\nfor a bonus", 56, "#FFFFFF", name="Hint",
                  anchor=(0.5, 1), position=(0, -80), size=(1060, 140)),
            {"name": "Bar", "components": [rect((0.5, 1), (0, -215), (1000, 80))],
             "children": [
                 icon("Back", "BarBackground", stretch),
                 icon("Zone", "BarFill", dict(anchor=(0.5, 0.5), position=(0, 0),
                                              size=(200, 90))),
                 {"name": "Fill", "components": [
                     rect(**stretch), dict(image("BarFill", "#FFFFFFA8", raycast=False),
                                           **filled)]},
                 {"name": "Target", "components": [
                     rect(**stretch), dict(image("Square", "#00000000", raycast=False),
                                           **filled)]},
                 icon("Cursor", "CursorUp", dict(anchor=(0.5, 0.5), position=(0, -90),
                                                 size=(70, 70)))]},
            button("bUnlock", root + "/bUnlock", "ButtonTint",
                   dict(anchor=(0.5, 0), position=(0, MINIGAME_MESSAGE_Y), size=(500, 160)),
                   [label("UNLOCK", 84)]),
            {"name": "MessageSpot",
             "components": [rect((0.5, 0), (0, MINIGAME_MESSAGE_Y - 1200), (0, 0))],
             "children": [label("", 96, "#FFFFFF00", name="Message", anchor=(0.5, 0.5),
                                position=(0, 1200), size=(1200, 130))]}]})


def showroom():
    """A round stage under the player's home spot with a lit backdrop behind it."""
    lights = [part(f"Spot{i}", "Sphere", "#FFF3C0", [x, 4.2, -8.6], [0.35, 0.35, 0.35],
                   emission="#FFE9A0")
              for i, x in enumerate([-2.4, 0, 2.4])]
    stripes = [part(f"Stripe{i}", "Box", c, [x, 2.2, -8.85], [0.35, 4.4, 0.05])
               for i, (x, c) in enumerate([(-3.2, "#FFD54A"), (-2.6, "#E53935"),
                                           (2.6, "#E53935"), (3.2, "#FFD54A")])]
    write("Court/Showroom", node("SceneSkin", [0, 0, 0], [
        part("Stage", "Cylinder", "#3B2F6B", [0, 0.03, -5], [2.6, 0.06, 2.6]),
        part("StageRim", "Cylinder", "#FFD54A", [0, 0.02, -5], [2.9, 0.04, 2.9]),
        part("Backdrop", "Box", "#4A3A8C", [0, 2.4, -9], [9, 4.8, 0.2]),
        part("Banner", "Box", "#FFD54A", [0, 4.3, -8.85], [5, 0.5, 0.05])] + stripes + lights,
        active=False))


# --- sprites -----------------------------------------------------------------------------

def shape(kind, box=None, fill=None, **extra):
    s = {"kind": kind}
    if box:
        s["box"] = box
    if fill:
        s["fill"] = fill
    s.update(extra)
    return s


def disc(fill, outline):
    return shape("circle", fill=fill, outline=outline, outlineWidth=0.05)


def face():
    return [shape("circle", [0.24, 0.1, 0.52, 0.56], SKIN, outline="#8A5A38", outlineWidth=0.03),
            shape("circle", [0.36, 0.36, 0.07, 0.07], "#2A1A10"),
            shape("circle", [0.57, 0.36, 0.07, 0.07], "#2A1A10"),
            shape("roundedRect", [0.42, 0.2, 0.16, 0.05], "#7A3A28", radius=0.5)]


def cap(color):
    return shape("roundedRect", [0.22, 0.46, 0.56, 0.26], color, radius=0.5)


def hair_previews():
    styles = [
        ([], [cap("#2B1B10")]),
        ([shape("circle", [0.1, 0.3, 0.8, 0.66], "#151010")], []),
        ([], [cap("#151010"), shape("rect", [0.25, 0.58, 0.5, 0.3], "#151010")]),
        ([], [cap("#3A2A20"), shape("roundedRect", [0.44, 0.56, 0.12, 0.38], "#D03030",
                                    radius=0.3)]),
        ([], [cap("#E8C860")]),
        ([], [cap("#5A3010"), shape("circle", [0.38, 0.7, 0.24, 0.24], "#5A3010")]),
        ([], [cap("#151010"), shape("rect", [0.21, 0.5, 0.58, 0.08], "#E03030")]),
        ([shape("roundedRect", [0.16 + 0.1 * i, 0.12, 0.07, 0.5], "#1E1410", radius=0.5)
          for i in range(7)], [cap("#1E1410")]),
        ([shape("polygon", fill="#30A050",
                vertices=[[0.7, 0.62], [0.92, 0.34], [0.86, 0.28], [0.66, 0.5]])],
         [cap("#30A050")]),
    ]
    return {f"HairPreview{i}": {"shapes": behind + face() + front}
            for i, (behind, front) in enumerate(styles)}


def jersey_previews():
    kits = [("#2F6FE0", "#F4F4F4", "7", "#F4F4F4"), ("#D8312E", "#F4F4F4", "1", "#F4F4F4"),
            ("#F2C230", "#6A2FB0", "4", "#6A2FB0"), ("#202228", "#E8B830", "0", "#E8B830")]
    previews = {}
    for i, (body, trim, digits, digit_color) in enumerate(kits):
        previews[f"JerseyPreview{i}"] = {
            "shapes": [
                shape("polygon", fill=body, outline=trim, outlineWidth=0.03,
                      vertices=[[0.28, 0.86], [0.06, 0.64], [0.16, 0.5], [0.28, 0.58]]),
                shape("polygon", fill=body, outline=trim, outlineWidth=0.03,
                      vertices=[[0.72, 0.58], [0.84, 0.5], [0.94, 0.64], [0.72, 0.86]]),
                shape("roundedRect", [0.26, 0.06, 0.48, 0.82], body, radius=0.08,
                      outline=trim, outlineWidth=0.04),
                shape("circle", [0.4, 0.76, 0.2, 0.16], trim)],
            "label": {"text": digits, "color": digit_color, "size": 0.36}}
    return previews


def bonus_icons():
    return {
        "BonusFireBall": {"shapes": [
            disc("#FFE0B2", "#E65100"),
            shape("polygon", fill="#FF7043", vertices=[[0.3, 0.4], [0.36, 0.86], [0.5, 0.64],
                                                       [0.6, 0.92], [0.72, 0.42]]),
            shape("circle", [0.28, 0.12, 0.46, 0.46], "#EF6C00", outline="#3E2723",
                  outlineWidth=0.04),
            shape("rect", [0.49, 0.13, 0.03, 0.44], "#3E2723")]},
        "BonusIceBall": {"shapes": [
            disc("#E1F5FE", "#0277BD"),
            shape("star", [0.14, 0.14, 0.72, 0.72], "#4FC3F7", points=6, innerRatio=0.35,
                  outline="#0277BD", outlineWidth=0.04),
            shape("circle", [0.4, 0.4, 0.2, 0.2], "#FFFFFF")]},
        "BonusElectricBall": {"shapes": [
            disc("#1A237E", "#FFEB3B"),
            shape("polygon", fill="#FFEB3B", vertices=[[0.6, 0.9], [0.28, 0.46], [0.5, 0.46]]),
            shape("polygon", fill="#FFEB3B", vertices=[[0.46, 0.56], [0.72, 0.56], [0.38, 0.1]])]},
        "BonusGiant": {"shapes": [
            disc("#EDE7F6", "#4527A0"),
            shape("circle", [0.38, 0.66, 0.24, 0.24], SKIN),
            shape("roundedRect", [0.3, 0.2, 0.4, 0.46], "#2F6FE0", radius=0.2),
            shape("triangle", [0.08, 0.5, 0.16, 0.3], "#4527A0"),
            shape("triangle", [0.76, 0.2, 0.16, 0.3], "#4527A0", rotation=180)],
            "label": {"text": "XL", "color": "#FFFFFF", "size": 0.2}},
        "BonusDog": {"shapes": [
            disc("#FFF3E0", "#6B4423"),
            shape("roundedRect", [0.14, 0.36, 0.18, 0.4], DOG_DARK, radius=0.5),
            shape("roundedRect", [0.68, 0.36, 0.18, 0.4], DOG_DARK, radius=0.5),
            shape("circle", [0.24, 0.16, 0.52, 0.6], DOG_FUR),
            shape("roundedRect", [0.36, 0.16, 0.28, 0.24], "#E8C9A0", radius=0.5),
            shape("circle", [0.44, 0.3, 0.12, 0.09], "#1A1210"),
            shape("circle", [0.35, 0.5, 0.08, 0.08], "#1A1210"),
            shape("circle", [0.57, 0.5, 0.08, 0.08], "#1A1210")]},
        "BonusDuck": {"shapes": [
            disc("#E3F2FD", "#F9A825"),
            shape("circle", [0.22, 0.18, 0.56, 0.6], DUCK),
            shape("roundedRect", [0.36, 0.26, 0.28, 0.12], "#F08A1C", radius=0.5),
            shape("circle", [0.34, 0.48, 0.08, 0.09], "#101010"),
            shape("circle", [0.58, 0.48, 0.08, 0.09], "#101010")]},
        "BonusTurtle": {"shapes": [
            disc("#F1F8E9", "#2E6B2C"),
            shape("circle", [0.4, 0.7, 0.2, 0.18], "#8BC34A"),
            shape("circle", [0.18, 0.2, 0.64, 0.56], SHELL, outline="#2E6B2C", outlineWidth=0.04),
            shape("star", [0.36, 0.34, 0.28, 0.28], "#2E6B2C", points=6, innerRatio=0.8)]},
        "ArrowLeft": {"shapes": [shape("rect", [0.45, 0.41, 0.45, 0.18]),
                                 shape("triangle", [0.1, 0.15, 0.4, 0.7], rotation=90)]},
        "Play": {"shapes": [shape("roundedRect", fill="#FFFFFF", radius=0.3),
                            shape("triangle", [0.3, 0.2, 0.5, 0.6], "#E53935", rotation=-90)]},
    }


def scoreboard_icons():
    """The free-throw scoreboard's four marker looks: a shot to come, one not yet open, a hit
    and a miss, told apart by colour and by shape."""
    tick = [shape("polygon", fill="#FFFFFF", vertices=[[0.22, 0.5], [0.42, 0.3], [0.48, 0.37],
                                                       [0.28, 0.57]]),
            shape("polygon", fill="#FFFFFF", vertices=[[0.4, 0.3], [0.78, 0.7], [0.71, 0.76],
                                                       [0.34, 0.37]])]
    cross = [shape("rect", [0.2, 0.44, 0.6, 0.12], "#FFFFFF", rotation=45),
             shape("rect", [0.2, 0.44, 0.6, 0.12], "#FFFFFF", rotation=-45)]
    return {
        "FreeThrowEmpty": {"shapes": [
            shape("circle", fill="#FFFFFF40", outline="#FFFFFF", outlineWidth=0.08),
            shape("circle", [0.34, 0.34, 0.32, 0.32], "#FFFFFF90")]},
        "FreeThrowLocked": {"shapes": [
            shape("circle", fill="#26323880", outline="#90A4AE", outlineWidth=0.06),
            shape("ring", [0.36, 0.44, 0.28, 0.3], fill="#B0BEC5", thickness=0.3),
            shape("roundedRect", [0.3, 0.24, 0.4, 0.3], "#B0BEC5", radius=0.2)]},
        "FreeThrowSuccess": {"shapes": [
            shape("circle", fill="#43A047", outline="#1B5E20", outlineWidth=0.07)] + tick},
        "FreeThrowFailure": {"shapes": [
            shape("circle", fill="#E53935", outline="#8E1B18", outlineWidth=0.07)] + cross},
    }


def minigame_sprites():
    """A plain button for the minigame to tint green or red, and the cursor under its bar."""
    return {
        "ButtonTint": {"shapes": [
            shape("roundedRect", fill="#E8E8E8", radius=0.3, outline="#00000070",
                  outlineWidth=0.06),
            shape("roundedRect", [0.06, 0.52, 0.88, 0.36], "#FFFFFF50", radius=0.3)]},
        "CursorUp": {"shapes": [
            shape("triangle", [0.1, 0.1, 0.8, 0.8], "#FFFFFF", outline="#1A2238",
                  outlineWidth=0.08)]},
    }


def sprite_text(library):
    """The sprite library in its own layout: one line per shape."""
    one = lambda value: json.dumps(value, ensure_ascii=False)
    lines = ["{", '  "sprites": {']
    entries = list(library.items())
    for n, (name, sprite) in enumerate(entries):
        lines.append(f"    {one(name)}: {{")
        keys = list(sprite)
        for k, field in enumerate(keys):
            comma = "," if k < len(keys) - 1 else ""
            if field == "shapes":
                lines.append('      "shapes": [')
                shapes = sprite["shapes"]
                lines += ["        " + one(s) + ("," if i < len(shapes) - 1 else "")
                          for i, s in enumerate(shapes)]
                lines.append("      ]" + comma)
            else:
                lines.append(f"      {one(field)}: {one(sprite[field])}" + comma)
        lines.append("    }" + ("," if n < len(entries) - 1 else ""))
    return "\n".join(lines + ["  }", "}"]) + "\n"


SPRITES = "UI/Sprites.json"


def sprites():
    library = json.loads((files.ASSETS / SPRITES).read_text())["sprites"]
    library.update(bonus_icons())
    library.update(scoreboard_icons())
    library.update(hair_previews())
    library.update(jersey_previews())
    library.update(minigame_sprites())
    files.target(SPRITES).write_text(sprite_text(library))


def main():
    dog()
    duck()
    turtle()
    bonuses()
    bonus_button()
    bonus_menu()
    skin_screen()
    minigame_panel()
    showroom()
    sprites()
