#!/usr/bin/env python3
"""Writes the living main menu's data: the prefabs of the falling acorn, its burst, the menu
piggy and its "no" sign (data/resources/Prefabs/Menu/), the animator controllers and clips of
the big pig, the menu piggy, the sign and the play button (data/resources/Anim/Menu/), and the
scenery, title, counter and acorn game of data/scenes/Menu.json (the menu's buttons are kept as
they are). Run from the repository root after story_art.py: python3 tools/art/menu_scene.py
"""
import copy
import json
import os

RES = os.path.join("data", "resources")
PREFABS = os.path.join(RES, "Prefabs", "Menu")
ANIM = os.path.join(RES, "Anim", "Menu")
MENU_SCENE = os.path.join("data", "scenes", "Menu.json")
SPR = "Sprites/Menus/Menu/"

# Designer values of the acorn game.
RANGE_PAUSE_NEXT = [30, 60]  # physics steps between two acorns: 30 .. 59
RND_LEFT_RIGHT = 7.0         # drop points spread over most of the screen
DROP_HEIGHT = 6.4            # just above the top of the screen
GROUND = [[-14, -3.3], [-9.8, -3.3], [-7.5, -2.95], [-5, -3.2], [-2, -3.45], [1, -3.5], [4, -3.2], [6.5, -2.95],
          [9.8, -3.2], [14, -3.3]]  # the front hill's grass line, world units


def dump(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def sprite(path, layer="Default", order=0, **extra):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "sortingOrder": order}
    c.update(extra)
    return c


def track(path, prop, keys, interp="smooth"):
    return {"path": path, "property": prop, "interpolation": interp,
            "keys": [{"t": t, "value": v} for t, v in keys]}


def clip(length, tracks, events=None):
    return {"length": length, "loop": False, "tracks": tracks, "events": events or []}


# ---------------------------------------------------------------- prefabs

def prefabs():
    dump(os.path.join(PREFABS, "acornMenu.json"), {
        "name": "acornMenu",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 0.2, "linearDrag": 1.2,
             "angularDrag": 0.2, "gravityScale": 0.3},
            {"type": "CircleCollider2D", "radius": 0.42, "isTrigger": True},
            {"type": "ClassPhisAcornInMenu", "blow": "Prefabs/Menu/acornBurst"}],
        "children": [{"name": "sprite", "scale": 1.25,
                      "components": [sprite("Sprites/Objects/acorn", "acorns", 0)]}]})
    dump(os.path.join(PREFABS, "acornBurst.json"), {
        "name": "acornBurst",
        "components": [{"type": "ClassMenuBurst",
                        "sprites": [SPR + "crumb", SPR + "spark", SPR + "crumb", SPR + "spark",
                                    "Sprites/Objects/star"],
                        "speedMin": 1.5, "speedMax": 4.5, "lifeTime": 0.7, "gravity": 6,
                        "pieceScale": 0.6}]})
    dump(os.path.join(PREFABS, "zapret.json"), {
        "name": "zapret",
        "components": [sprite(SPR + "zapret", "Foreground", 5),
                       {"type": "Animator", "controller": "Anim/Menu/zapret"},
                       {"type": "ClassZapret"}]})
    # The menu piggy: the level piggy's prefab with the menu's behaviour and animations, seated
    # (kinematic) and without the anchor's suction cup.
    with open(os.path.join(RES, "Prefabs", "Piggy.json")) as f:
        piggy = json.load(f)
    piggy["name"] = "piggy2"
    comps = []
    for c in piggy["components"]:
        if c["type"] == "Rigidbody2D":
            c = {"type": "Rigidbody2D", "bodyType": "Kinematic"}
        elif c["type"] == "Animator":
            c = dict(c, controller="Anim/Menu/piggy2")
        elif c["type"] == "ClassPiggy":
            c = dict(c, type="ClassPiggy2", anim={"ref": "piggy2"}, preffAnim="2",
                     isNeedAnimLookUpIfRopeCreated=False, isPutToSleepFirst=False,
                     isAlowAnimIspug=False, zapret="Prefabs/Menu/zapret")
        comps.append(c)
    piggy["components"] = comps
    piggy["children"] = [ch for ch in piggy["children"] if ch["name"] != "prisoska"]
    dump(os.path.join(PREFABS, "Piggy2.json"), piggy)


# ---------------------------------------------------------------- animations

def controllers():
    with open(os.path.join(RES, "Anim", "Piggy", "piggy.controller.json")) as f:
        level = json.load(f)
    states = []
    for s in level["states"]:
        t = copy.deepcopy(s)
        t["name"] = s["name"] + "2"
        states.append(t)
    dump(os.path.join(ANIM, "piggy2.controller.json"),
         {"defaultState": level.get("defaultState", "idle") + "2", "states": states})

    dump(os.path.join(ANIM, "zapret.controller.json"), {"defaultState": "show", "states": [
        {"name": "show", "clip": clip(1.3, [
            track("", "scale", [(0, [0.2, 0.2]), (0.15, [1.25, 1.25]), (0.3, [1, 1]), (1.05, [1, 1]),
                                (1.3, [0.4, 0.4])]),
            track("", "rotation", [(0, -20), (0.3, 0), (0.5, 8), (0.7, -8), (0.9, 0)]),
            track("", "alpha", [(0, 1), (1.05, 1), (1.3, 0)])],
            [{"t": 1.3, "method": "stopAnimate"}])}]})

    dump(os.path.join(ANIM, "butPlay.controller.json"), {"defaultState": "intro", "states": [
        {"name": "intro", "clip": clip(1.6, [
            track("", "scale", [(0, [0, 0]), (0.6, [0, 0]), (1.05, [1.18, 1.18]), (1.3, [0.94, 0.94]),
                                (1.6, [1, 1])])],
            [{"t": 1.6, "method": "stopAnimate"}])}]})

    # The big pig: rest pose of every part its clips move.
    rest = {"body": {"scale": [1, 1]}, "head": {"position": [-0.3, 1.05], "rotation": 0},
            "head/uhoL": {"rotation": 18}, "head/uhoR": {"rotation": -18},
            "head/glaza": {"position": [0, 0.28]}, "head/nos": {"scale": [1, 1]},
            "noga": {"rotation": 0}}

    def pig_clip(length, moves, sprites=None):
        tracks = []
        for path, props in moves.items():
            for prop, keys in props.items():
                tracks.append(track(path, prop, keys))
        for path, keys in (sprites or {}).items():
            tracks.append(track(path, "sprite", keys, "step"))
        return clip(length, tracks, [{"t": length, "method": "stopAnim"}])

    def back(path, prop, t):
        return (t, rest[path][prop])

    head_y = rest["head"]["position"]
    clips = {
        "rest": clip(1.0, [track(p, prop, [(0, v)]) for p, props in rest.items() for prop, v in props.items()]
                     + [track("head/glaza", "sprite", [(0, SPR + "swinGlaza_1")], "step")]),
        "stat": pig_clip(1.8, {
            "body": {"scale": [(0, [1, 1]), (0.9, [1.035, 0.97]), (1.8, [1, 1])]},
            "head": {"position": [(0, head_y), (0.9, [head_y[0], head_y[1] - 0.06]), (1.8, head_y)]}}),
        "morgMenu": pig_clip(0.4, {}, {"head/glaza": [(0, SPR + "swinGlaza_2"), (0.18, SPR + "swinGlaza_1"),
                                                     (0.24, SPR + "swinGlaza_2"), (0.34, SPR + "swinGlaza_1")]}),
        "uho1": pig_clip(0.7, {"head/uhoL": {"rotation": [(0, 18), (0.15, 42), (0.35, 6), (0.5, 24), (0.7, 18)]},
                               "head/uhoR": {"rotation": [(0, -18), (0.3, -30), (0.7, -18)]}}),
        "menuNoga": pig_clip(1.4, {"noga": {"rotation": [(0, 0), (0.2, 16), (0.35, 0), (0.55, 16), (0.7, 0),
                                                         (0.9, 16), (1.05, 0), (1.4, 0)]}}),
        "hru": pig_clip(0.8, {"head/nos": {"scale": [(0, [1, 1]), (0.2, [1.22, 0.86]), (0.4, [1, 1]), (0.8, [1, 1])]},
                              "head": {"rotation": [(0, 0), (0.2, 5), (0.5, -2), (0.8, 0)]}}),
        "hruhru": pig_clip(1.1, {
            "head/nos": {"scale": [(0, [1, 1]), (0.18, [1.22, 0.86]), (0.36, [1, 1]), (0.54, [1.25, 0.84]),
                                   (0.72, [1, 1]), (1.1, [1, 1])]},
            "head": {"position": [(0, head_y), (0.18, [head_y[0], head_y[1] + 0.08]), (0.36, head_y),
                                  (0.54, [head_y[0], head_y[1] + 0.08]), (0.72, head_y), (1.1, head_y)]}}),
        "glazaUp": pig_clip(1.6, {"head": {"rotation": [(0, 0), (0.3, 6), (1.3, 6), (1.6, 0)]},
                                  "head/glaza": {"position": [(0, [0, 0.28]), (0.3, [0, 0.33]), (1.3, [0, 0.33]),
                                                              (1.6, [0, 0.28])]}},
                            {"head/glaza": [(0, SPR + "swinGlaza_1"), (0.2, SPR + "swinGlaza_3"),
                                            (1.4, SPR + "swinGlaza_1")]}),
    }
    dump(os.path.join(ANIM, "swin2.controller.json"), {
        "defaultState": "rest2",
        "states": [{"name": name + "2", "clip": dict(c, name=name + "2"), "loop": name == "rest"}
                   for name, c in clips.items()]})
    return rest


# ---------------------------------------------------------------- the scene

def world_objects(rest):
    tiles = lambda name: [{"name": f"tile{i}", "position": [x, 0],
                           "components": [sprite(SPR + name, "Background", 1)]}
                          for i, x in enumerate([-9.33, 0, 9.33, 18.66])]
    pig = {"name": "pig", "position": [7.1, -2.25], "components": [
        {"type": "Animator", "controller": "Anim/Menu/swin2"},
        {"type": "ClassSwin2Menu"}], "children": [
        {"name": "body", "components": [sprite(SPR + "swinBody", "Default", 1)]},
        {"name": "noga2", "position": [-0.35, -0.6], "components": [
            sprite(SPR + "swinNoga", "Default", 2, pivot=[0.5, 1])]},
        {"name": "noga", "position": [0.5, -0.6], "components": [
            sprite(SPR + "swinNoga", "Default", 2, pivot=[0.5, 1])]},
        {"name": "head", "position": rest["head"]["position"], "children": [
            {"name": "uhoL", "position": [-0.78, 0.7], "rotation": rest["head/uhoL"]["rotation"],
             "components": [sprite(SPR + "swinUho", "Default", 2, pivot=[0.3, 0.1])]},
            {"name": "uhoR", "position": [0.78, 0.7], "rotation": rest["head/uhoR"]["rotation"],
             "components": [sprite(SPR + "swinUho", "Default", 2, pivot=[0.7, 0.1], flipX=True)]},
            {"name": "face", "components": [sprite(SPR + "swinHead", "Default", 3)]},
            {"name": "glaza", "position": rest["head/glaza"]["position"],
             "components": [sprite(SPR + "swinGlaza_1", "Default", 4)]},
            {"name": "nos", "position": [0, -0.3], "components": [sprite(SPR + "swinNos", "Default", 5)]}]}]}
    return [
        {"name": "scenery", "children": [
            {"name": "sky", "scale": 1.02, "components": [sprite(SPR + "menuSky", "Background", 0)]},
            {"name": "clouds1", "position": [0, 3.4], "components": [{"type": "ClassOblMenu"}],
             "children": tiles("clouds1")},
            {"name": "clouds2", "position": [0, 1.5], "components": [{"type": "ClassOblMenu"}],
             "children": tiles("clouds2")},
            {"name": "ground", "components": [{"type": "Rigidbody2D", "bodyType": "Static"},
                                              {"type": "EdgeCollider2D", "points": GROUND}]},
            {"name": "oak", "position": [-7.6, -0.35], "components": [sprite(SPR + "oak", "Default", -5)]},
            {"name": "decoAcorn", "position": [-5.75, 0.05], "rotation": -12, "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 0.3, "angularDrag": 0.6},
                {"type": "CircleCollider2D", "radius": 0.3, "bounciness": 0.35, "friction": 0.8},
                {"type": "ClassAcornInMenu"}],
             "children": [{"name": "sprite", "components": [sprite("Sprites/Objects/acorn", "Default", 6)]}]},
            {"prefab": "Prefabs/Menu/Piggy2", "name": "piggy2", "position": [-5.9, -2.45]},
            pig]},
        {"name": "acornsGenerator", "position": [0, DROP_HEIGHT], "components": [
            {"type": "ClassAcornsGenerateMenu", "rangePauseNext": RANGE_PAUSE_NEXT,
             "rndLeftRight": RND_LEFT_RIGHT, "acornTemplate": "Prefabs/Menu/acornMenu",
             "textAcorns": {"ref": "Canvas/acornsGame/counter/textAcorns"},
             "textAcornsFon": {"ref": "Canvas/acornsGame/counter/textAcornsFon"},
             "counterPanel": {"ref": "Canvas/acornsGame/counter"}}]},
    ]


def rect(pos, size, anchors=None, pivot=None):
    r = {"type": "UIRect", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchors:
        r["anchorMin"], r["anchorMax"] = anchors
    if pivot:
        r["pivot"] = pivot
    return r


def canvas_pieces():
    title = {"name": "title", "components": [
        rect((0, 318), (920, 270)),
        {"type": "UIImage", "sprite": SPR + "titleBoard", "raycastTarget": False},
        {"type": "ClassNameMenu", "pauseStart": 0.2, "timeGo": 1.2}], "children": [
        {"name": "text", "components": [
            rect((0, 8), (860, 220)),
            {"type": "UIText", "text": "Trufflo", "fontSize": 150, "color": "#fff8e6",
             "outline": True, "outlineColor": "#4e2e12", "outlineWidth": 10,
             "shadow": True, "shadowColor": "#00000055", "shadowOffset": [0, -10]}]}]}
    ornament = {"name": "titleAcorn", "components": [
        rect((430, 420), (220, 180)),
        {"type": "UIImage", "sprite": SPR + "titleAcorn", "raycastTarget": False},
        {"type": "ClassNameMenu2", "pauseStart": 0.9, "timeGo": 1.0}]}
    text = lambda name, offset, color: {"name": name, "components": [
        rect(offset, (170, 100)),
        {"type": "UIText", "text": "", "fontSize": 72, "color": color, "alignment": "MiddleLeft",
         "outline": name == "textAcorns", "outlineColor": "#4e2e12", "outlineWidth": 5}]}
    counter = {"name": "counter", "components": [
        rect((200, -90), (312, 126), ([0, 1], [0, 1])),
        {"type": "UIImage", "sprite": SPR + "counterBack", "raycastTarget": False}], "children": [
        text("textAcornsFon", (60, -8), "#00000040"), text("textAcorns", (56, -2), "#ffd24a")]}
    return title, ornament, counter


def scene(rest):
    with open(MENU_SCENE) as f:
        menu = json.load(f)
    objects = menu["objects"]
    names = [o["name"] for o in objects]
    for name in ("scenery", "acornsGenerator"):  # written again below
        if name in names:
            objects.pop(names.index(name))
            names = [o["name"] for o in objects]
    at = names.index("Canvas")
    objects[at:at] = world_objects(rest)
    canvas = objects[names.index("Canvas") + 2]
    kids = canvas["children"]
    # The picture behind the menu is now the world's sky, so that the scenery shows.
    kids[:] = [k for k in kids if k["name"] not in ("fon", "scenery", "titleAcorn")]
    title, ornament, counter = canvas_pieces()
    for i, k in enumerate(kids):
        if k["name"] == "title":
            kids[i] = title
            kids.insert(i + 1, ornament)
            break
    for k in kids:
        if k["name"] == "acornsGame":
            k["children"] = [counter]
        if k["name"] == "butPlay":
            k["components"] = [c for c in k["components"]
                               if c["type"] not in ("Animator", "ClassButtonPlay")]
            k["components"] += [{"type": "Animator", "controller": "Anim/Menu/butPlay"},
                                {"type": "ClassButtonPlay"}]
        if k["name"] == "bottomBar":
            k["components"] = [c for c in k["components"] if c["type"] != "ClassMovePanelButtonMenu"]
            for c in k["components"]:
                if c["type"] == "UIRect":
                    c["sizeDelta"] = [0, 160]
            k["components"].append({"type": "ClassMovePanelButtonMenu", "pauseStart": 0.4})
    dump(MENU_SCENE, menu)


def main():
    prefabs()
    rest = controllers()
    scene(rest)


if __name__ == "__main__":
    main()
