"""Outside the town: the training yard (and its power screen), the memorial bell, the
night flower field, the crag of Drakhal, the meadow, the forest, the mushroom ring and the road.
"""

from __future__ import annotations

import math

from ..svg import INK, P, Rng, Svg, dark, light, mix, n, stroke_kw
from .registry import background
from .scenery import (BH, BW, NIGHT, PRESENT, bg_clouds, bg_hills, bg_sky, bg_stars, calm_bottom,
                      calm_side, crag, flowers_field, fog, grass, lantern_post, town_row,
                      tree_pine, tree_round, vignette)


def scene_training(s: Svg, pal, seed):
    rng = Rng(seed)
    bg_sky(s, pal, sun=(300, 160, 56))
    bg_clouds(s, rng, 5, 60, 240)
    bg_hills(s, rng, 420, 30, mix(pal["far"], pal["mid"], 0.3), 5)
    town_row(s, rng, pal, 900, BW + 20, 470, 80, 130, 80, 120, lit=0.2, fade=0.35,
             outline=dark(pal["far"], 0.45), ow=2)
    for i in range(9):
        tree_round(s, rng.uni(0, 900), rng.uni(470, 500), rng.uni(36, 56), pal["trees"])
    bg_hills(s, rng, 520, 10, pal["green"], 3)
    s.path(P("M", 0, 900, "L", 0, 640, "C", 400, 600, 1200, 600, 1600, 640, "L", 1600, 900, "Z"),
           fill=s.lin([(0, "#c8a878"), (1, "#8a6a48")]))
    # fence
    for x in range(0, BW + 1, 120):
        s.rect(x - 8, 520, 16, 80, fill=s.soft("#8a5a36"), **stroke_kw(INK, 2.5))
    for y in (540, 575):
        s.rect(-10, y, BW + 20, 12, fill=s.soft("#a06a40"), **stroke_kw(INK, 2.5))
    # posts and a target dummy
    for (x, h) in ((260, 200), (340, 150), (420, 240)):
        s.rect(x - 18, 660 - h, 36, h, fill=s.soft("#7a5232"), **stroke_kw(INK, 3))
        s.ellipse(x, 660 - h, 18, 6, fill="#a07a52", **stroke_kw(INK, 2))
    dx = 1280
    s.rect(dx - 8, 440, 16, 220, fill=s.soft("#7a5232"), **stroke_kw(INK, 3))
    s.rect(dx - 80, 480, 160, 16, fill=s.soft("#7a5232"), **stroke_kw(INK, 3))
    s.ellipse(dx, 500, 56, 70, fill=s.soft("#d8c08a"), **stroke_kw(INK, 3))
    s.circle(dx, 420, 36, fill=s.soft("#d8c08a"), **stroke_kw(INK, 3))
    for r_, c in ((40, "#c0392b"), (26, "#f6efe0"), (12, "#c0392b")):
        s.circle(dx, 500, r_, fill=c, **stroke_kw(INK, 2))
    # a rack of staffs
    s.rect(560, 520, 160, 14, fill=s.soft("#6a4428"), **stroke_kw(INK, 2.5))
    for i in range(5):
        s.line(580 + i * 30, 640, 590 + i * 30, 470, stroke="#8a6a48", sw=9, lc="round")


@background("training", scene=False)
@background("training_scene", scene=True)
def bg_training(scene=False):
    s = Svg(BW, BH)
    scene_training(s, PRESENT, "training")
    if scene:
        calm_bottom(s, 560, 0.62)
    else:
        calm_side(s, 980, 0.45)
        calm_bottom(s, 700, 0.4)
    return s.render()


@background("power")
def bg_power():
    # the training ground it is reached from, at the same noon, a little subdued under the bars
    s = Svg(BW, BH)
    scene_training(s, PRESENT, "power")
    s.rect(0, 0, BW, BH, fill="#1a1410", op=0.25)
    vignette(s, 0.35)
    return s.render()


def bell_on_plinth(s: Svg, cx, base, scale=1.0, glow=False):
    with s.g(transform=f"translate({n(cx)} {n(base)}) scale({n(scale)})"):
        ok = stroke_kw(INK, 4)
        if glow:
            s.circle(0, -300, 260, fill=s.rad([(0, "#9fd0ff", 0.45), (1, "#9fd0ff", 0)]))
        s.rect(-130, -40, 260, 40, fill=s.soft("#8a8478"), **ok)
        s.rect(-100, -200, 200, 164, fill=s.soft("#a09a8c", 0.14), **ok)
        s.rect(-70, -160, 140, 60, rx=6, fill=s.soft("#7a7468"), **ok)
        for i in range(3):
            s.line(-54, -146 + i * 16, 54, -146 + i * 16, stroke="#4a463e", sw=4, op=0.8)
        s.rect(-120, -220, 240, 24, fill=s.soft("#8a8478"), **ok)
        # frame posts and beam
        for x in (-96, 84):
            s.rect(x, -470, 14, 252, fill=s.soft("#4a3424"), **ok)
        s.rect(-112, -486, 224, 22, rx=4, fill=s.soft("#5a3e2a"), **ok)
        # the bronze bell
        s.path(P("M", -80, -250, "C", -78, -290, -60, -300, -54, -360, "C", -50, -420, 50, -420, 54,
                 -360, "C", 60, -300, 78, -290, 80, -250, "Z"),
               fill=s.lin([(0, "#e0a85a"), (0.45, "#b8782e"), (1, "#7a4a1c")], 0, 0, 100, 30), **ok)
        s.path(P("M", -84, -252, "L", 84, -252, "L", 84, -238, "L", -84, -238, "Z"), fill="#8a5a24", **ok)
        s.path(P("M", -34, -390, "C", -40, -350, -50, -310, -60, -270), fill="none", stroke="#ffe2a8",
               sw=8, op=0.5, lc="round")
        s.line(0, -466, 0, -410, stroke="#3a2a20", sw=8)
        s.circle(0, -232, 14, fill="#7a4a1c", **ok)
        # flowers and candles at the foot
        r = Rng("memorial")
        for i in range(7):
            x = -110 + i * 36
            s.circle(x, -4, 9, fill=r.pick(("#f6f2ff", "#cfe0ff", "#ffe27a", "#f6c4d8")),
                     **stroke_kw(INK, 2))
        for x in (-150, 150):
            s.rect(x - 8, -40, 16, 40, fill="#f6efe0", **stroke_kw(INK, 2))
            s.circle(x, -50, 40, fill=s.rad([(0, "#ffd27f", 0.7), (1, "#ffd27f", 0)]))
            s.path(P("M", x, -58, "C", x - 6, -48, x - 4, -42, x, -42, "C", x + 4, -42, x + 6, -48, x,
                     -58, "Z"), fill="#ffcf5a")


@background("memorial", scene=False)
@background("memorial_scene", scene=True)
def bg_memorial(scene=False):
    s = Svg(BW, BH)
    rng = Rng("memorial")
    pal = dict(PRESENT, sky=("#2a3560", "#6a6a9a", "#e8a888"), sun="#ffe6c0")
    bg_sky(s, pal, sun=(1300, 380, 40))
    bg_stars(s, rng, 40, 260)
    bg_hills(s, rng, 520, 30, "#4a5a7a", 5)
    for i in range(14):
        tree_pine(s, rng.uni(0, BW), rng.uni(520, 560), rng.uni(90, 150), "#2f4a4a",
                  outline="#1a2430", ow=2)
    s.path(P("M", 0, 900, "L", 0, 640, "C", 500, 610, 1100, 610, 1600, 640, "L", 1600, 900, "Z"),
           fill=s.lin([(0, "#5a7a5a"), (1, "#2a3a2a")]))
    if scene:
        s.ellipse(800, 700, 420, 60, fill=s.soft("#8a8478"), **stroke_kw(INK, 3))
        bell_on_plinth(s, 800, 700, 1.0, glow=True)
    else:
        # the bell stands on the right above the two choices, clear of them
        s.ellipse(1125, 650, 300, 36, fill=s.soft("#8a8478"), **stroke_kw(INK, 3))
        bell_on_plinth(s, 1125, 650, 0.78, glow=True)
    fog(s, rng, 600, 720, "#c8d4f0", 8, 0.12)
    for x in (160, 1440):
        lantern_post(s, x, 690, 220, PRESENT["lamp"])
    if scene:
        calm_bottom(s, 560, 0.62)
    else:
        calm_side(s, 1000, 0.35)
    vignette(s, 0.5)
    return s.render()


@background("flowers")
def bg_flowers():
    s = Svg(BW, BH)
    rng = Rng("flowers")
    pal = dict(NIGHT, sky=("#101838", "#24305a", "#3a4a70"))
    bg_sky(s, pal, sun=(1300, 140, 50))
    bg_stars(s, rng, 90, 500)
    bg_hills(s, rng, 520, 40, "#26364e", 5)
    bg_hills(s, rng, 600, 30, "#1e3a36", 4)
    s.ellipse(800, 380, 460, 380, fill=s.rad([(0, "#cfe6ff", 0.25), (1, "#cfe6ff", 0)]))
    bg_hills(s, rng, 680, 16, "#1a302a", 3)
    grass(s, rng, 640, 900, "#2f5a3a", 80)
    flowers_field(s, rng, 640, 880, ("#dfeaff", "#b8c8f0", "#f0f4ff"), 50)
    calm_bottom(s, 640, 0.6)
    return s.render()


@background("drakhal_scene")
def bg_drakhal():
    s = Svg(BW, BH)
    rng = Rng("drakhal")
    pal = dict(PRESENT, sky=("#3a3a6a", "#a07a8a", "#f0b080"))
    bg_sky(s, pal, sun=(300, 380, 50))
    bg_clouds(s, rng, 5, 80, 300, "#f0c8b8", 0.35)
    bg_hills(s, rng, 560, 40, "#6a6a8a", 5)
    crag(s, 880, 780, 1.9, "#6a6478", lit=True)
    for i in range(10):
        x = rng.uni(0, BW)
        s.poly([(x - 60, 900), (x - 20, 700 + rng.uni(0, 80)), (x + 40, 720 + rng.uni(0, 60)),
                (x + 80, 900)], fill=s.soft("#4a4458"), **stroke_kw(INK, 3))
    # crates of the smuggler in a cave mouth
    s.path(P("M", 1200, 760, "C", 1200, 620, 1420, 620, 1440, 760, "Z"), fill="#1a1620", **stroke_kw(INK, 3))
    for (x, y) in ((1250, 720), (1300, 720), (1275, 684)):
        s.rect(x, y, 46, 40, fill=s.soft("#9a6a3a"), **stroke_kw(INK, 2.5))
        s.line(x, y, x + 46, y + 40, stroke="#5a3a20", sw=2)
    calm_bottom(s, 560, 0.62)
    return s.render()


@background("drakhal_beacon")
def bg_drakhal_beacon():
    # the beacon video's Drakhal: the crag whole, its tower cold, for the fire to catch on top
    s = Svg(BW, BH)
    rng = Rng("drakhal")
    pal = dict(PRESENT, sky=("#2e2e5a", "#8a6a86", "#e8a078"))
    bg_sky(s, pal, sun=(260, 420, 46))
    bg_clouds(s, rng, 5, 80, 260, "#f0c8b8", 0.3)
    bg_hills(s, rng, 600, 40, "#5e5e80", 5)
    crag(s, BEACON_X, 900, 1.4, "#6a6478", lit=False)
    for i in range(10):
        x = rng.uni(0, BW)
        s.poly([(x - 60, 900), (x - 20, 760 + rng.uni(0, 60)), (x + 40, 780 + rng.uni(0, 50)),
                (x + 80, 900)], fill=s.soft("#4a4458"), **stroke_kw(INK, 3))
    return s.render()


# Where the beacon's window is on that background, for the video's fire.
BEACON_X, BEACON_Y = 800, 900 - 380 * 1.4


def sheep(s: Svg, x, y, k=1.0):
    with s.g(transform=f"translate({n(x)} {n(y)}) scale({n(k)})"):
        for lx in (-22, -8, 10, 24):
            s.rect(lx - 3, 10, 7, 26, fill="#3a3036", **stroke_kw(INK, 2))
        for (dx, dy) in ((-24, 0), (-8, -10), (10, -10), (26, 0), (0, 6), (-16, 8), (16, 8)):
            s.circle(dx, dy, 18, fill="#f6f2ea", **stroke_kw(INK, 2.5))
        for (dx, dy) in ((-24, 0), (-8, -10), (10, -10), (26, 0), (0, 6), (-16, 8), (16, 8)):
            s.circle(dx, dy, 15, fill="#f6f2ea")
        s.ellipse(40, -6, 12, 15, fill="#3a3036", **stroke_kw(INK, 2))
        s.circle(44, -10, 2.5, fill="#ffffff")


@background("meadow_scene")
def bg_meadow():
    s = Svg(BW, BH)
    rng = Rng("meadow")
    pal = PRESENT
    bg_sky(s, pal, sun=(1300, 150, 56))
    bg_clouds(s, rng, 6, 60, 260)
    bg_hills(s, rng, 440, 40, "#9ab88a", 5)
    bg_hills(s, rng, 520, 40, "#7aa860", 4)
    for i in range(6):
        tree_round(s, rng.uni(0, BW), rng.uni(480, 520), rng.uni(30, 44), "#5f8a52")
    bg_hills(s, rng, 600, 30, "#6a9a4a", 3)
    for (x, y, k) in ((520, 640, 0.9), (660, 660, 1.0), (1080, 630, 0.8), (1200, 680, 1.1)):
        sheep(s, x, y, k)
    grass(s, rng, 600, 900, "#4f7a3a", 90)
    flowers_field(s, rng, 600, 900, ("#f6f2ff", "#ffe27a", "#f6c4d8", "#cfe0ff"), 110)
    calm_bottom(s, 560, 0.62)
    return s.render()


@background("forest_scene", wild=False)
def bg_forest(wild=False):
    s = Svg(BW, BH)
    rng = Rng("forest" + str(wild))
    s.rect(0, 0, BW, BH, fill=s.lin([(0, "#5a8a6a"), (0.6, "#2f5a46"), (1, "#1a3028")]))
    for layer, (col, w0, w1, n_) in enumerate((("#3f6a56", 30, 50, 14), ("#2f5444", 44, 70, 10),
                                                ("#24402f", 60, 100, 7))):
        for i in range(n_):
            x = rng.uni(-40, BW + 40)
            w = rng.uni(w0, w1)
            s.path(P("M", x - w / 2, BH, "C", x - w / 2, 500, x - w * 0.4, 200, x - w * 0.4, -10,
                     "L", x + w * 0.4, -10, "C", x + w * 0.4, 200, x + w / 2, 500, x + w / 2, BH, "Z"),
                   fill=s.lin([(0, light(col, 0.05)), (1, dark(col, 0.2))], 0, 0, 100, 0),
                   **stroke_kw(dark(col, 0.4), 2 + layer))
        bg_clouds(s, rng, 4, 0, 200, "#4f8a5a" if layer < 2 else "#2f5a3a", 0.7)
    for i in range(5):
        x = rng.uni(100, 1500)
        s.poly([(x, 0), (x + 80, 0), (x + 260, 900), (x + 120, 900)], fill="#f6f2c4", op=0.08)
    s.path(P("M", 0, 900, "L", 0, 700, "C", 500, 660, 1100, 680, 1600, 700, "L", 1600, 900, "Z"),
           fill=s.lin([(0, "#3a5a2a"), (1, "#1a2a18")]))
    for i in range(8):
        x = rng.uni(0, BW)
        s.ellipse(x, rng.uni(700, 760), rng.uni(40, 80), 22, fill=s.soft("#2f5a2a"),
                  **stroke_kw(INK, 2))
    calm_bottom(s, 560, 0.62)
    return s.render()


def mushroom(s: Svg, x, base, h, cap, glow=None, outline=INK):
    if glow:
        s.circle(x, base - h, h * 1.6, fill=s.rad([(0, glow, 0.5), (1, glow, 0)]))
    s.path(P("M", x - h * 0.12, base, "C", x - h * 0.1, base - h * 0.5, x - h * 0.08, base - h * 0.8,
             x, base - h * 0.85, "C", x + h * 0.08, base - h * 0.8, x + h * 0.1, base - h * 0.5,
             x + h * 0.12, base, "Z"), fill=s.soft("#efe6d0"), **stroke_kw(outline, 3))
    s.path(P("M", x - h * 0.5, base - h * 0.78, "C", x - h * 0.5, base - h * 1.2, x + h * 0.5,
             base - h * 1.2, x + h * 0.5, base - h * 0.78, "C", x + h * 0.2, base - h * 0.86,
             x - h * 0.2, base - h * 0.86, x - h * 0.5, base - h * 0.78, "Z"), fill=s.soft(cap, 0.2),
           **stroke_kw(outline, 3))
    for (dx, dy, r) in ((-0.22, -1.0, 0.06), (0.12, -1.06, 0.05), (0.3, -0.92, 0.04)):
        s.circle(x + dx * h, base + dy * h, r * h, fill="#ffffff", op=0.75)


@background("mushroom_scene")
def bg_mushroom():
    s = Svg(BW, BH)
    rng = Rng("mushroom")
    s.rect(0, 0, BW, BH, fill=s.lin([(0, "#1a2a3a"), (0.6, "#1a3a36"), (1, "#0e1a1a")]))
    for i in range(12):
        x = rng.uni(-40, BW + 40)
        w = rng.uni(40, 90)
        s.path(P("M", x - w / 2, BH, "C", x - w / 2, 500, x - w * 0.4, 200, x - w * 0.4, -10, "L",
                 x + w * 0.4, -10, "C", x + w * 0.4, 200, x + w / 2, 500, x + w / 2, BH, "Z"),
               fill="#142226", **stroke_kw("#0a1214", 2))
    s.ellipse(800, 660, 700, 140, fill=s.rad([(0, "#8affd8", 0.35), (1, "#8affd8", 0)]))
    s.path(P("M", 0, 900, "L", 0, 660, "C", 500, 630, 1100, 630, 1600, 660, "L", 1600, 900, "Z"),
           fill=s.lin([(0, "#1f3a30"), (1, "#0c1a16")]))
    for i in range(14):
        a = i / 14 * 2 * math.pi
        x, y = 800 + math.cos(a) * 480, 680 + math.sin(a) * 70
        mushroom(s, x, y, rng.uni(40, 70), rng.pick(("#6ad8c8", "#8ab8ff", "#b08aff")), glow="#8affd8")
    fog(s, rng, 520, 700, "#bff0e8", 12, 0.16)
    for _ in range(30):
        s.circle(rng.uni(200, 1400), rng.uni(200, 600), rng.uni(2, 5), fill="#c8fff0",
                 op=round(rng.uni(0.3, 0.8), 2))
    calm_bottom(s, 560, 0.62)
    return s.render()


@background("road_scene", giants=False)
@background("gorrun_scene", giants=True)
def bg_road(giants=False):
    s = Svg(BW, BH)
    rng = Rng("road")
    pal = dict(PRESENT, sky=("#8ab0d0", "#d8e0e0", "#f0dcc0"))
    bg_sky(s, pal, sun=(1200, 200, 50))
    bg_clouds(s, rng, 6, 60, 260)
    bg_hills(s, rng, 470, 50, "#a8b8b8", 5)
    bg_hills(s, rng, 540, 40, "#8aa078", 4)
    bg_hills(s, rng, 620, 30, "#7a9a5a", 3)
    s.path(P("M", 760, 520, "C", 720, 600, 860, 620, 700, 900, "L", 1100, 900, "C", 980, 640, 820, 600,
             800, 520, "Z"), fill=s.lin([(0, "#d8c8a0"), (1, "#a8906a")]), **stroke_kw(INK, 2.5))
    fog(s, rng, 480, 560, "#f6f6f2", 10, 0.35)
    for x in (300, 1350):
        tree_round(s, x, 640, 60, "#5f8a52")
    s.rect(1160, 560, 14, 110, fill=s.soft("#7a5232"), **stroke_kw(INK, 2.5))
    s.poly([(1110, 570), (1220, 574), (1236, 590), (1220, 606), (1110, 602)], fill=s.soft("#a07a52"),
           **stroke_kw(INK, 2.5))
    if giants:
        for (x, col, scarf) in ((620, "#8a6a4a", "#d8382a"), (980, "#8a6a4a", "#3f6aab")):
            with s.g(transform=f"translate({x} 640)"):
                s.path(P("M", -130, 260, "C", -140, 40, -120, -120, -70, -160, "L", 70, -160, "C", 120,
                         -120, 140, 40, 130, 260, "Z"), fill=s.soft("#3a3040"), **stroke_kw(INK, 4))
                for gx in range(-120, 130, 40):
                    s.line(gx, -150, gx, 250, stroke="#52475a", sw=6, op=0.8)
                for gy in range(-140, 260, 40):
                    s.line(-128, gy, 128, gy, stroke="#52475a", sw=6, op=0.8)
                s.circle(0, -230, 80, fill="#2a2430", **stroke_kw(INK, 4))
                s.path(P("M", -90, -170, "C", -40, -130, 40, -130, 90, -170, "L", 80, -140, "C", 40,
                         -110, -40, -110, -80, -140, "Z"), fill=scarf, **stroke_kw(INK, 3))
                s.path(P("M", 40, -140, "L", 60, -40, "L", 90, -50, "L", 70, -146, "Z"), fill=scarf,
                       **stroke_kw(INK, 3))
    calm_bottom(s, 560, 0.62)
    return s.render()
