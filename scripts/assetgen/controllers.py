"""The animator controllers of the player, the allies and the spectators."""

from .clips import LOOPING, PLAYER_CLIPS


def param(name, kind, default=None):
    p = {"name": name, "kind": kind}
    if default is not None:
        p["default"] = default
    return p


def player_controller():
    triggers = ["Start", "Block", "Defeat", "Victory", "Stumble", "BlockComplete", "Pass",
                "ReverseDribble", "BehindTheBack", "Shoot", "Dunk", "Jump", "Bait",
                "PrepareShoot", "EndFreeShoot"]
    parameters = ([param(t, "trigger") for t in triggers] +
                  [param(n, "int") for n in ["DefeatValue", "VictoryValue", "DribbleValue",
                                              "DunkValue", "JumpValue"]] +
                  [param("Weak", "bool", False), param("HoldBall", "bool", False),
                   param("DirX", "float", 0), param("VelocityY", "float", 0)])
    states = [{"name": n, "clip": f"Animations/Player/{n}", "loop": n in LOOPING}
              for n in PLAYER_CLIPS]
    any_ = lambda to, *conds: {"from": "Any", "to": to,
                               "conditions": [c if isinstance(c, dict) else {"parameter": c}
                                              for c in conds]}
    exit_ = lambda frm, to, *conds: {"from": frm, "to": to, "exitTime": 1,
                                     "conditions": list(conds)}
    weak = {"parameter": "Weak", "equals": True}
    strong = {"parameter": "Weak", "equals": False}
    transitions = [
        # Variants first: the value is set in the same frame as its trigger.
        any_("Victory2", "Victory", {"parameter": "VictoryValue", "equals": 2}),
        any_("Victory2", "Victory", {"parameter": "VictoryValue", "equals": 5}),
        any_("Victory3", "Victory", {"parameter": "VictoryValue", "equals": 3}),
        any_("Victory1", "Victory"),
        any_("Defeat2", "Defeat", {"parameter": "DefeatValue", "equals": 2}),
        any_("Defeat3", "Defeat", {"parameter": "DefeatValue", "equals": 3}),
        any_("Defeat1", "Defeat"),
        any_("DunkWindmill", "Dunk", {"parameter": "DunkValue", "equals": 2}),
        any_("Dunk", "Dunk"),
        any_("JumpTuck", "Jump", {"parameter": "JumpValue", "equals": 2}),
        any_("Jump", "Jump"),
        any_("Shoot", "Shoot"),
        any_("Bait", "Bait"),
        any_("Pass", "Pass"),
        any_("BehindTheBack", "BehindTheBack"),
        any_("ReverseDribbleLong", "ReverseDribble", {"parameter": "DribbleValue",
                                                      "greater": 2}),
        any_("ReverseDribble", "ReverseDribble"),
        any_("BlockComplete", "BlockComplete"),
        any_("PrepareShoot", "PrepareShoot"),
        any_("EndFreeShoot", "EndFreeShoot"),
        any_("Stumble", "Stumble"),
        any_("Block", "Block"),
        any_("RunWeak", "Start", weak),
        any_("Run", "Start"),
        {"from": "Run", "to": "RunWeak", "conditions": [weak]},
        {"from": "RunWeak", "to": "Run", "conditions": [strong]},
        # Sliding toward the steering target in a defence.
        {"from": "Block", "to": "BlockSlide",
         "conditions": [{"parameter": "DirX", "greater": 0.5}]},
        {"from": "BlockSlide", "to": "Block",
         "conditions": [{"parameter": "DirX", "less": 0.5}]},
        {"from": "Jump", "to": "Fall", "conditions": [{"parameter": "VelocityY", "less": -0.5}]},
        {"from": "JumpTuck", "to": "Fall",
         "conditions": [{"parameter": "VelocityY", "less": -0.5}]},
        exit_("Stumble", "RunWeak", weak), exit_("Stumble", "Run"),
        exit_("Pass", "RunWeak", weak), exit_("Pass", "Run"),
        exit_("BehindTheBack", "Run"), exit_("ReverseDribble", "Run"),
        exit_("ReverseDribbleLong", "Run"), exit_("BlockComplete", "Run"),
        exit_("Bait", "Run"),
    ]
    return {"parameters": parameters, "defaultState": "Idle", "states": states,
            "transitions": transitions}



def ally_controller():
    return {"parameters": [param("Sign", "trigger")], "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "Animations/Ally/Idle", "loop": True},
                       {"name": "Wave", "clip": "Animations/Ally/Wave", "loop": True}],
            "transitions": [{"from": "Any", "to": "Wave", "conditions": [{"parameter": "Sign"}]}]}



def spectator_controller():
    return {"parameters": [param("AnimationIdle", "int", 1)], "defaultState": "Idle1",
            "states": [{"name": f"Idle{k}", "clip": f"Animations/Spectator/Idle{k}",
                        "loop": True} for k in (1, 2, 3)],
            "transitions": [{"from": "Any", "to": f"Idle{k}",
                             "conditions": [{"parameter": "AnimationIdle", "equals": k}]}
                            for k in (1, 2, 3)]}
