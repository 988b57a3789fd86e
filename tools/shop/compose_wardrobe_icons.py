#!/usr/bin/env python3
"""Draws the wardrobe's costume pictures: one SVG per costume, the piggy in that costume,
composed from the same layered piece pictures (and piece placements) that the piggy prefab
uses in the levels, so the shop shows exactly what the player will see.

Usage: tools/shop/compose_wardrobe_icons.py [data dir]   (default: ./data)
Writes <data>/resources/Sprites/Shop/wardrobe_<COSTUME>.svg.
"""
import json
import pathlib
import re
import sys

PIXELS_PER_UNIT = 100

# Costume -> first frame of its block (wardrobe number 0), as the costume pieces choose it.
COSTUMES = {"DEFAULT": 1, "SUMMER": 2, "AUTUMN": 6, "WINTER": 10, "WIKING": 14, "PIRATE": 18}

# Piece object in the prefab -> sprite for a frame. Eyes and mouth fold onto five variants.
def piece_sprite(piece, frame):
    fold = (frame - 1) % 5 + 1
    return {
        "uhoL": "Piggy/uhoL",
        "uhoR": "Piggy/uhoR",
        "telo": f"Piggy/telo/telo_{frame}",
        "glaza": f"Piggy/glaza/glaza_{fold}",
        "nos": "Piggy/nos/nos_2",
        "rot": f"Piggy/rot/rot_{fold}",
        "ochki": f"Piggy/ochki/ochki_{frame}",
        "shapka": f"Piggy/shapka/shapka_{frame}",
        "varezhka": f"Piggy/varezhka/varezhka_{frame}",
        "varezhkaL": f"Piggy/varezhka/varezhkaL_{frame}",
    }.get(piece)


def svg_size(text):
    w = float(re.search(r'<svg[^>]*\bwidth="([\d.]+)"', text).group(1))
    h = float(re.search(r'<svg[^>]*\bheight="([\d.]+)"', text).group(1))
    return w, h


def svg_body(text, prefix):
    """The inside of an <svg> element, with its ids made unique by prefix."""
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    body = body[: body.rfind("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    return body.strip()


def pieces(prefab):
    egg = next(c for c in prefab["children"] if c["name"] == "egg")
    out = []
    for child in egg["children"]:
        renderer = next((c for c in child.get("components", []) if c["type"] == "SpriteRenderer"), None)
        if renderer is None:
            continue
        pos = child.get("position", [0, 0])
        out.append((renderer.get("sortingOrder", 0), child["name"], pos[0], pos[1]))
    out.sort(key=lambda p: p[0])  # stable: equal orders keep the prefab's order
    return out


def compose(data, costume, frame, placed):
    sprites = data / "resources" / "Sprites"
    layers = []
    for i, (_, name, x, y) in enumerate(placed):
        path = piece_sprite(name, frame)
        if path is None:
            continue
        text = (sprites / (path + ".svg")).read_text()
        w, h = svg_size(text)
        left = x * PIXELS_PER_UNIT - w / 2
        top = -y * PIXELS_PER_UNIT - h / 2
        layers.append((left, top, w, h, svg_body(text, f"p{i}_")))
    x0 = min(l[0] for l in layers)
    y0 = min(l[1] for l in layers)
    x1 = max(l[0] + l[2] for l in layers)
    y1 = max(l[1] + l[3] for l in layers)
    margin = 6
    width, height = x1 - x0 + 2 * margin, y1 - y0 + 2 * margin
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
        f'viewBox="0 0 {width:g} {height:g}">',
        f"<!-- The piggy wearing {costume}; drawn by tools/shop/compose_wardrobe_icons.py. -->",
        f'<ellipse cx="{width / 2:g}" cy="{height - margin - 6:g}" rx="{(x1 - x0) * 0.36:g}" ry="9" '
        'fill="#000000" fill-opacity="0.16"/>',
    ]
    for left, top, _, _, body in layers:
        out.append(f'<g transform="translate({left - x0 + margin:g},{top - y0 + margin:g})">{body}</g>')
    out.append("</svg>\n")
    return "\n".join(out)


def main():
    data = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    prefab = json.loads((data / "resources" / "Prefabs" / "Piggy.json").read_text())
    placed = pieces(prefab)
    target = data / "resources" / "Sprites" / "Shop"
    target.mkdir(parents=True, exist_ok=True)
    for costume, frame in COSTUMES.items():
        (target / f"wardrobe_{costume}.svg").write_text(compose(data, costume, frame, placed))
        print(target / f"wardrobe_{costume}.svg")


if __name__ == "__main__":
    main()
