#!/usr/bin/env python3
"""Writes scene and prefab files compactly: numbers rounded to 1/1000, an object on one line
when it fits in 100 columns, and (with --prefabs) the parts every level repeats replaced by
their prefabs: the level base, rocks with their lines, acorns and spikes.

    scripts/scenefmt.py data/scenes/Level_3.json            # rewrite in place
    scripts/scenefmt.py --prefabs data/scenes/Level_3.json  # and use the level prefabs
    scripts/scenefmt.py --check data/scenes/*.json          # exit 1 when a file would change
"""
import argparse
import json
import sys

WIDTH = 100
BASE = ["Main Camera", "Fon", "elementsFon", "Pelena", "levelController",
        "controllerMouseObjects", "controlRopes"]


def rounded(v):
    if isinstance(v, bool) or v is None or isinstance(v, str):
        return v
    if isinstance(v, float):
        r = round(v, 3)
        return int(r) if r == int(r) else r
    if isinstance(v, int):
        return v
    if isinstance(v, list):
        return [rounded(x) for x in v]
    return {k: rounded(x) for k, x in v.items()}


def flat(v):
    return json.dumps(v, separators=(", ", ": "), ensure_ascii=False)


def fmt(v, indent=0):
    """The value on one line when it fits; else a list packs its items into full lines and an
    object puts each key on a line of its own."""
    one = flat(v)
    if indent + len(one) <= WIDTH or not isinstance(v, (list, dict)) or not v:
        return one
    pad = " " * (indent + 1)
    if isinstance(v, list):
        parts = [fmt(x, indent + 1) for x in v]
        lines, cur = [], ""
        for p in parts:
            if cur and ("\n" in p or len(pad) + len(cur) + 2 + len(p) > WIDTH):
                lines.append(cur)
                cur = p
            else:
                cur = p if not cur else cur + ", " + p
        lines.append(cur)
        return "[" + (",\n" + pad).join(lines) + "]"
    items = []
    for k, x in v.items():
        key = json.dumps(k, ensure_ascii=False) + ": "
        items.append(key + fmt(x, indent + 1 + len(key)))
    return "{" + (",\n" + pad).join(items) + "}"


def scene_text(doc):
    objs = doc.get("objects", [])
    lines = [" " + fmt(o, 1) for o in objs]
    rest = {k: v for k, v in doc.items() if k != "objects"}
    head = "{" + "".join(json.dumps(k) + ": " + flat(v) + ", " for k, v in rest.items())
    return head + '"objects": [\n' + ",\n".join(lines) + "\n]}\n"


def component(o, type_name):
    for c in o.get("components", []):
        if c.get("type") == type_name:
            return c
    return None


def to_prefabs(doc):
    objs = doc["objects"]
    names = [o.get("name") for o in objs]
    out = []
    if all(n in names for n in BASE):
        out.append({"prefab": "Prefabs/Level/Summer"})
    by_name = {o.get("name"): o for o in objs}
    for o in objs:
        name = o.get("name", "")
        if name in BASE and len(out) and out[0].get("prefab") == "Prefabs/Level/Summer":
            continue
        if name.endswith("_line") and name[:-5] in by_name:
            continue  # the rock's prefab carries its line
        edge, mesh = component(o, "EdgeCollider2D"), component(o, "TestMesh")
        if edge and mesh and "prefab" not in o:
            t = {"prefab": "Prefabs/Fons/Summer/terrain", "name": name}
            if "position" in o:
                t["position"] = o["position"]
            t["set"] = {"EdgeCollider2D.points": edge["points"]}
            out.append(t)
            continue
        acorn = component(o, "ClassAcorn")
        if acorn and "prefab" not in o:
            kind = "AcornPhysic" if acorn.get("isPhysic") else "Acorn"
            out.append({"prefab": "Prefabs/Objects/" + kind, "name": name,
                        "position": o["position"]})
            continue
        if o.get("tag") == "ship" and component(o, "BoxCollider2D") and "prefab" not in o:
            px, py = o["position"][0], o["position"][1]
            for i, c in enumerate(o.get("children", [])):
                cx, cy = c.get("position", [0, 0])[:2]
                out.append({"prefab": "Prefabs/Objects/Spikes", "name": name + str(i + 1),
                            "position": [px + cx, py + cy]})
            continue
        out.append(o)
    doc["objects"] = out
    return doc


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("files", nargs="+")
    ap.add_argument("--prefabs", action="store_true")
    ap.add_argument("--check", action="store_true")
    a = ap.parse_args()
    changed = 0
    for path in a.files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        doc = rounded(json.loads(text))
        if a.prefabs:
            doc = to_prefabs(doc)
        new = scene_text(doc) if "objects" in doc else fmt(doc) + "\n"
        if new != text:
            changed += 1
            if a.check:
                print(path + ": not in the compact form")
            else:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
    return 1 if a.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
