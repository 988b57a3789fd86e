#!/usr/bin/env python3
"""Writes the prefabs of the operated gadgets and the hazards (data/resources/Prefabs/Objects/
Gadgets/) and the fan blades' clip (data/resources/Anim/Gadgets/), so a level places each
gadget in one line. The values a designer tunes (forces, speeds, limits) are the arguments at
the top of each function.

Run from the repository root: python3 tools/art/gadgets_prefabs.py
"""
import json
import os

PREFABS = os.path.join("data", "resources", "Prefabs", "Objects", "Gadgets")
ANIM = os.path.join("data", "resources", "Anim", "Gadgets")
SPR = "Sprites/Objects/Gadgets/"


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": SPR + name, "sortingOrder": order}
    c.update(extra)
    return c


def light(name, at=(0, 0), scale=1.0):
    return {"name": "Light", "position": list(at), "scale": scale, "components": [sprite(name, 3)]}


def static_body():
    return {"type": "Rigidbody2D", "bodyType": "Static"}


def fan(force=14.0):
    return {
        "name": "fan",
        "components": [
            static_body(),
            {"type": "CircleCollider2D", "radius": 0.55},
            sprite("fanBody", 4),
            # The wind: pushes away from the fan, over the area to its left.
            {"type": "PointEffector2D", "forceMagnitude": force, "forceSource": "Object"},
            {"type": "BoxCollider2D", "isTrigger": True, "offset": [-2.4, 0], "size": [3.8, 1.8],
             "enabled": False},
            {"type": "ClassFan", "areaVeter": {"ref": "fan"}, "animLopast": {"ref": "fan/blades"},
             "vetrinki": ["Prefabs/Objects/Gadgets/WindStreak1",
                          "Prefabs/Objects/Gadgets/WindStreak2"],
             "isMouseReactOnlyArea": True, "isSleepInFirst": False},
        ],
        "children": [
            {"name": "blades", "components": [
                sprite("fanBlades", 5), {"type": "Animator", "controller": "Anim/Gadgets/fan"}]},
            {"name": "track", "position": [0, -0.78], "components": [sprite("fanTrack", 6)]},
            {"name": "switch", "position": [0, -0.78], "components": [sprite("fanKnob", 7)]},
            light("glowWide", (0, -0.78), 0.7),
            {"name": "areaMouseReact", "position": [0, -0.78], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 0.5]}]},
        ],
    }


def wind_streak(n):
    return {"name": f"windStreak{n}", "components": [
        sprite(f"windStreak{n}", 8, color=[1, 1, 1, 0.85]), {"type": "ClassVetrinka"}]}


def rail_with(platform_child, rail_sprite="rail", axis=180, limit=1.2, motor_speed=0.0,
              max_force=400.0):
    return {
        "name": "rail", "components": [
            static_body(), sprite(rail_sprite, 1),
            {"type": "SliderJoint2D", "connectedBody": {"ref": platform_child},
             "angle": axis, "useMotor": True, "motorSpeed": motor_speed,
             "maxMotorForce": max_force, "useLimits": True, "lowerTranslation": -limit,
             "upperTranslation": limit}]}


def platform_body(name, picture, behaviour, children=()):
    return {"name": name, "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 2, "freezeRotation": True,
         "interpolation": "Interpolate"},
        {"type": "BoxCollider2D", "size": [1.56, 0.34], "friction": 0.6},
        sprite(picture, 4), behaviour], "children": list(children)}


def move_platform():
    return {"name": "movePlatform", "children": [
        rail_with("movePlatform/platform"),
        platform_body("platform", "platformMetal",
                      {"type": "ClassMovePlatform", "sliderJoints": {"ref": "movePlatform/rail"},
                       "isSleepInFirst": False},
                      [light("glowWide", (0, 0), 0.95)]),
    ]}


def auto_platform(speed=1.6):
    arrows = []
    for name, rot, x, y in (("strelkaRight", 0, 0.45, 0), ("strelkaLeft", 180, -0.45, 0),
                            ("strelkaUp", 90, 0.3, 0), ("strelkaDown", -90, -0.3, 0)):
        arrows.append({"name": name, "position": [x, y], "rotation": rot,
                       "components": [sprite("arrow", 5)]})
    arrows.append({"name": "sensor", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.7, 0.2]}]})
    stops = [{"name": f"stop{i}", "position": [x, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [0.3, 0.4]}, sprite("boltHousing", 2),
        {"type": "ClassPlatformLimit"}]} for i, x in ((0, -2.05), (1, 2.05))]
    return {"name": "autoPlatform", "children": [
        rail_with("autoPlatform/platform", motor_speed=speed, limit=1.5),
        platform_body("platform", "platformWood",
                      {"type": "ClassAutoMovePlatform", "sliderJoints": {"ref": "autoPlatform/rail"},
                       "isSleepInFirst": False}, arrows),
    ] + stops}


def jump_platform(speed=9.0, height=1.0):
    return {"name": "jumpPlatform", "children": [
        {"name": "platform", "position": [0, 0.3], "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 1, "freezeRotation": True,
             "interpolation": "Interpolate"},
            {"type": "BoxCollider2D", "size": [1.5, 0.3], "friction": 0.6},
            sprite("platformGreen", 5, size=[1.5, 0.34])]},
        {"name": "base", "components": [
            static_body(), sprite("jumpBase", 6),
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 0.9], "offset": [0, 0.2]},
            {"type": "SliderJoint2D", "connectedBody": {"ref": "jumpPlatform/platform"},
             "angle": -90, "useMotor": True, "maxMotorForce": 600, "useLimits": True,
             "lowerTranslation": 0, "upperTranslation": height},
            {"type": "ClassJumpPlatform", "sliderJoints": {"ref": "jumpPlatform/base"},
             "speedMove": speed, "jump": "Sounds/Level/Objects/jump"}],
         "children": [light("glowWide", (0, 0.2), 0.85)]},
    ]}


def valve(koef=4.0):
    return {"name": "valve", "children": [
        {"name": "plank", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2, "angularDrag": 4,
             "interpolation": "Interpolate"},
            {"type": "BoxCollider2D", "size": [3.0, 0.32]},
            {"type": "SpriteRenderer", "sprite": "Sprites/Objects/plankLong", "sortingOrder": 4,
             "size": [3.0, 0.34]}]},
        {"name": "wheel", "components": [
            static_body(), {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True},
            sprite("valveWheel", 7),
            {"type": "HingeJoint2D", "connectedBody": {"ref": "valve/plank"}, "useMotor": True,
             "maxMotorTorque": 4000},
            {"type": "ClassRotateVentil", "koefMotorSpeed": koef, "isSleepInFirst": False}],
         "children": [light("glowRound", (0, 0), 1.0)]},
    ]}


def bolt(speed=2.5, travel=0.55):
    return {"name": "bolt", "children": [
        {"name": "bar", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "mass": 3,
             "freezeRotation": True, "interpolation": "Interpolate"},
            {"type": "BoxCollider2D", "size": [1.16, 0.22]}, sprite("bolt", 5),
            {"type": "SliderJoint2D", "useMotor": True, "motorSpeed": speed,
             "maxMotorForce": 800, "useLimits": True, "lowerTranslation": -travel,
             "upperTranslation": 0},
            {"type": "ClassMoveButton", "sliderJoints": {"ref": "bolt/bar"}, "cours": -1,
             "isSleepInFirst": False}],
         "children": [light("glowWide", (0, 0), 0.7)]},
        {"name": "housing", "position": [-0.75, 0], "components": [sprite("boltHousing", 6)]},
    ]}


def winch():
    anchor = json.load(open(os.path.join("data", "resources", "Prefabs", "Anchors", "Peg.json")))
    anchor["name"] = "anchor"
    anchor["position"] = [-0.1, -0.28]
    anchor["scale"] = 0.8
    anchor["components"] = [c for c in anchor["components"] if c["type"] != "ClassRopeObject"]
    anchor["components"].append({"type": "ClassStaticRopeObject",
                                 "ventilRope": {"ref": "winch/crank"}})
    rope_pieces = [
        {"name": "left0", "position": [-0.32, 0], "components": [sprite("woundRopeEnd", 7)]},
        {"name": "left1", "position": [-0.44, 0], "components": [sprite("woundRopeEnd", 7)]},
        {"name": "right0", "position": [0.32, 0], "components": [sprite("woundRopeEnd", 7)]},
    ]
    return {"name": "winch", "children": [
        {"name": "frame", "position": [0, 0.12], "components": [sprite("winchFrame", 5)]},
        {"name": "drum", "position": [-0.3, 0.16], "children": [
            {"name": "woundRope", "position": [0.3, 0], "scale": [0.5, 1],
             "components": [sprite("woundRope", 6)], "children": rope_pieces}]},
        anchor,
        {"name": "crank", "position": [0.62, 0.2], "components": [
            static_body(), {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True},
            sprite("winchCrank", 8),
            {"type": "ClassRotateRope", "alterRope": {"ref": "winch/drum/woundRope"},
             "ropeObject": {"ref": "winch/anchor"}, "isSleepInFirst": False}],
         "children": [light("glowRound", (0, 0), 0.8)]},
    ]}


def pin():
    return {"name": "pin", "components": [
        static_body(), {"type": "CircleCollider2D", "radius": 0.16, "isTrigger": True},
        {"type": "HingeJoint2D", "enabled": False}, sprite("pin", 9), {"type": "ClassRevolute"}]}


def kill_zone():
    return {"name": "killZone", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.9, 0.4], "offset": [0, -0.05]},
        sprite("killZone", 3), {"type": "DestroyOnTrigger"}]}


def koluchka(loose=False):
    """Spikes held in place until a piggy sticks to spikes; loose ones are free from the start
    (asleep until something knocks them) and fall or slide like any body."""
    held = not loose
    return {"name": "looseSpikes" if loose else "koluchka", "tag": "ship", "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 2, "freezePositionX": held,
         "freezePositionY": held, "freezeRotation": held},
        {"type": "BoxCollider2D", "size": [1.96, 0.34]},
        {"type": "SpriteRenderer", "sprite": "Sprites/Objects/spikes", "sortingOrder": 3},
        {"type": "ClassKoluchka", "isReactPiggyColuch": held, "isTestOutScreen": False}]}


def simple(name, picture, behaviour, order=4):
    return {"name": name, "components": [sprite(picture, order), {"type": behaviour}]}


def fan_clip():
    return {"length": 0.3, "loop": True, "tracks": [
        {"path": "", "property": "rotation", "keys": [{"t": 0, "value": 0},
                                                      {"t": 0.3, "value": -360}]}]}


def main():
    os.makedirs(PREFABS, exist_ok=True)
    os.makedirs(ANIM, exist_ok=True)
    prefabs = {
        "Fan": fan(), "WindStreak1": wind_streak(1), "WindStreak2": wind_streak(2),
        "MovePlatform": move_platform(), "AutoMovePlatform": auto_platform(),
        "JumpPlatform": jump_platform(), "Valve": valve(), "Bolt": bolt(), "Winch": winch(),
        "Pin": pin(), "KillZone": kill_zone(), "Koluchka": koluchka(),
        "LooseSpikes": koluchka(loose=True),
        "Romashka": simple("romashka", "daisy", "ClassRomashka", 2),
        "Zapret": simple("zapret", "noSign", "ClassZapret", 9),
        "Zapret2": simple("zapret2", "noSign", "ClassZapret2", 9),
    }
    for name, p in prefabs.items():
        with open(os.path.join(PREFABS, name + ".json"), "w") as f:
            json.dump(p, f, indent=1)
            f.write("\n")
    with open(os.path.join(ANIM, "fan.anim.json"), "w") as f:
        json.dump(fan_clip(), f, indent=1)
        f.write("\n")
    with open(os.path.join(ANIM, "fan.controller.json"), "w") as f:
        json.dump({"defaultState": "fan", "states": [{"name": "fan", "clip": "Anim/Gadgets/fan"}]},
                  f, indent=1)
        f.write("\n")
    print(f"{len(prefabs)} prefabs in {PREFABS}")


if __name__ == "__main__":
    main()
