#!/usr/bin/env python3
"""Writes data/scenes/Shop.json: the shop with its wardrobe page of six costume icons.

The icons are alike but for their costume, number and price, so they are written from one
template here; edit the prices and the layout below and run it again.
Usage: tools/shop/make_shop_scene.py [data dir]   (default: ./data)
"""
import json
import pathlib
import sys

# Costume, price in coins; the order is the icons' order on the page (numIcon 1..6).
COSTUMES = [("DEFAULT", 0), ("SUMMER", 1000), ("AUTUMN", 2000), ("WINTER", 3000),
            ("WIKING", 4000), ("PIRATE", 5000)]
ICON_SPACING = 420  # canvas units (100 to a world unit on this screen)
PAGE_Y = -60

BROWN = "#4e2e12"


def rect(x, y, w, h, anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "UIRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(sprite, raycast=False, **extra):
    c = {"type": "UIImage", "sprite": sprite, "preserveAspect": True, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(value, size, color, **extra):
    c = {"type": "UIText", "text": value, "fontSize": size, "color": color}
    c.update(extra)
    return c


def icon(num, costume, price):
    children = [
        # A free costume never shows a badge: its picture starts where bought ones drop to.
        {"name": "Image", "components": [rect(0, 24 - (30 if price == 0 else 0), 250, 308),
                                         image(f"Sprites/Shop/wardrobe_{costume}")]},
        {"name": "imagePrice", "components": [rect(0, 196, 240, 88), image("Sprites/Shop/priceTag")],
         "children": [
             {"name": "coin", "components": [rect(-44, 2, 60, 60), image("Sprites/UI/coin")]},
             {"name": "text", "components": [rect(46, 3, 130, 70),
                                             text(str(price), 42, "#ffffff", outline=True,
                                                  outlineColor=BROWN, outlineWidth=4)]},
         ]},
        {"name": "imageBuy", "components": [rect(0, -180, 220, 92), image("Sprites/Shop/buyBadge")],
         "children": [
             {"name": "text", "components": [rect(24, 4, 140, 70),
                                             text("BUY", 42, "#ffffff", outline=True,
                                                  outlineColor="#2f5e1c", outlineWidth=4)]},
         ]},
        {"name": "picGalIconWardrobe", "components": [rect(128, -190, 112, 112),
                                                      image("Sprites/UI/ok")]},
    ]
    return {"name": f"icon{num}", "tag": "sliderButShop",
            "components": [rect((num - 1) * ICON_SPACING, PAGE_Y, 380, 500),
                           image("Sprites/Shop/iconCard", raycast=True),
                           {"type": "ClassIconSliderWardrobe", "numIcon": num, "realCost": price}],
            "children": children}


def button(name, x, y, sprite, method, anchor, size=150):
    return {"name": name, "components": [
        rect(x, y, size, size, anchor), image(sprite, raycast=True),
        {"type": "UIButton", "clickTargets": [{"ref": "Canvas"}], "clickMethods": [method]},
        {"type": "ClassBaseButton", "fromWhere": "SHOP"}]}


def scene():
    icons = [icon(i + 1, c, p) for i, (c, p) in enumerate(COSTUMES)]
    canvas_children = [
        {"name": "fon", "components": [rect(0, 0, 0, 0, (0, 0), (1, 1)),
                                       image("Sprites/Menus/menuFon", preserveAspect=False)]},
        {"name": "spot", "components": [rect(0, PAGE_Y + 10, 720, 720), image("Sprites/Shop/spot")]},
        {"name": "touchArea", "components": [rect(0, PAGE_Y, 0, 600, (0, 0.5), (1, 0.5))]},
        {"name": "wardrobe", "components": [rect(0, 0, 0, 0), {"type": "ClassSliderWardrobe"}],
         "children": [{"name": "panel", "components": [rect(0, 0, 0, 0)], "children": icons}]},
        {"name": "butWardRobe", "components": [
            rect(0, -92, 460, 130, (0.5, 1)), image("Sprites/Shop/tab", raycast=True),
            {"type": "UIButton", "clickTargets": [{"ref": "Canvas"}], "clickMethods": ["clickWardrobe"]}],
         "children": [
             {"name": "Image", "components": [rect(-150, 4, 104, 104), image("Sprites/Menus/butWardrobe")]},
             {"name": "label", "components": [rect(50, 6, 320, 90), text("Wardrobe", 50, "#6b4120"),
                                               # the kids edition shows no tab
                                               {"type": "ClassBaseObject", "isHideIfKids": True}]},
         ]},
        button("butMenu", 110, -100, "Sprites/Menus/butMenu", "clickMenu", (0, 1)),
        {"name": "coinsCounter", "components": [
            rect(-200, -96, 300, 96, (1, 1)), image("Sprites/UI/coinPlate"),
            {"type": "ClassBuyCoins", "countCoins": {"ref": "Canvas/coinsCounter/count"}}],
         "children": [
             {"name": "coin", "components": [rect(-112, 2, 100, 100), image("Sprites/UI/coin")]},
             {"name": "count", "components": [rect(34, 4, 190, 80),
                                              text("0", 50, "#ffe680", outline=True,
                                                   outlineColor="#3f2814")]},
         ]},
        {"name": "debugConsol", "components": [rect(20, 20, 900, 60, (0, 0), pivot=(0, 0)),
                                               text("", 28, "#3f2814", alignment="LowerLeft")]},
    ]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#7fd0f5"}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "ClassShopCanvasMenu"},
            {"type": "ClassShopScroll",
             "movePanelWardrobe": {"ref": "Canvas/wardrobe/panel"},
             "butWardRobe": {"ref": "Canvas/butWardRobe"},
             "debugConsol": {"ref": "Canvas/debugConsol"},
             "touchArea": {"ref": "Canvas/touchArea"}}],
         "children": canvas_children},
    ]}


def main():
    data = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    out = data / "scenes" / "Shop.json"
    out.write_text(json.dumps(scene(), indent=1, ensure_ascii=False) + "\n")
    print(out)


if __name__ == "__main__":
    main()
