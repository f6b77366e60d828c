"""The town: the canal view in the present, the past and at night (title and loading), the plaza
with its stalls, the gate in both periods, and the sweet stall on the quay.
"""

from __future__ import annotations

import math

from ..svg import INK, P, Rng, Svg, dark, light, mix, n, stroke_kw
from .registry import background
from .scenery import (BH, BW, NIGHT, PAST, PRESENT, bg_clouds, bg_hills, bg_sky, bg_stars,
                      calm_bottom, crag, fog, lantern_post, town_row, tree_pine, tree_round,
                      vignette)


def belfry(s: Svg, x, base, w, h, wall, roof, outline=INK):
    ok = stroke_kw(outline, 3)
    s.rect(x, base - h, w, h, fill=s.soft(wall, 0.1), **ok)
    s.rect(x + w * 0.25, base - h + 20, w * 0.5, 56, rx=w * 0.25, fill=dark(wall, 0.5), **ok)
    s.path(P("M", x + w * 0.5 - 14, base - h + 60, "C", x + w * 0.5 - 12, base - h + 34,
             x + w * 0.5 + 12, base - h + 34, x + w * 0.5 + 14, base - h + 60, "Z"), fill="#c7913a",
           **ok)
    s.poly([(x - 12, base - h), (x + w / 2, base - h - w * 1.2), (x + w + 12, base - h)],
           fill=s.lin([(0, light(roof, 0.1)), (1, dark(roof, 0.2))]), **ok)
    s.circle(x + w / 2, base - h + 120, 18, fill="#f4ecd8", **ok)
    s.line(x + w / 2, base - h + 120, x + w / 2, base - h + 108, stroke=outline, sw=3)
    s.line(x + w / 2, base - h + 120, x + w / 2 + 9, base - h + 122, stroke=outline, sw=3)


def mill(s: Svg, x, base, scale, wall, roof, outline=INK):
    with s.g(transform=f"translate({n(x)} {n(base)}) scale({n(scale)})"):
        ok = stroke_kw(outline, 3)
        s.rect(0, -170, 150, 170, fill=s.soft(wall, 0.1), **ok)
        s.poly([(-14, -170), (75, -250), (164, -170)], fill=s.soft(roof, 0.1), **ok)
        s.rect(50, -120, 30, 40, fill=dark(wall, 0.45), **ok)
        s.circle(0, -60, 74, fill="none", **stroke_kw(outline, 14))
        s.circle(0, -60, 74, fill="none", **stroke_kw("#7a5232", 9))
        for i in range(8):
            a = i * math.pi / 4
            s.line(0, -60, math.cos(a) * 70, -60 + math.sin(a) * 70, stroke="#6a4428", sw=6)
            s.rect(math.cos(a) * 70 - 8, -60 + math.sin(a) * 70 - 8, 16, 16, fill="#8a6038",
                   **stroke_kw(outline, 2))
        s.circle(0, -60, 12, fill="#5a3a22", **ok)


def canal(s: Svg, pal, y0, y1, rng: Rng):
    a, b = pal["water"]
    s.rect(0, y0, BW, y1 - y0, fill=s.lin([(0, light(a, 0.1)), (1, b)]))
    for _ in range(26):
        x = rng.uni(0, BW)
        y = rng.uni(y0 + 10, y1 - 10)
        w = rng.uni(40, 160)
        s.line(x, y, x + w, y, stroke="#ffffff", sw=rng.uni(2, 4), op=round(rng.uni(0.12, 0.3), 2),
               lc="round")
    s.rect(0, y0 - 14, BW, 18, fill=s.soft(pal["stone"]), **stroke_kw(INK, 2.5))


def bridge(s: Svg, pal, cx, y_deck, w, y_water, lamp, outline=INK):
    stone = pal["stone"]
    hw = w / 2
    # the water under the arch, running back into the town
    s.path(P("M", cx - hw * 0.7, y_water, "C", cx - hw * 0.6, y_deck + 30, cx + hw * 0.6, y_deck + 30,
             cx + hw * 0.7, y_water, "Z"), fill=s.lin([(0, dark(pal["water"][1], 0.5)),
                                                     (1, pal["water"][0])]))
    d = P("M", cx - hw - 40, y_water, "L", cx - hw, y_deck, "L", cx + hw, y_deck, "L", cx + hw + 40,
          y_water, "L", cx + hw * 0.7, y_water, "C", cx + hw * 0.6, y_deck + 30, cx - hw * 0.6,
          y_deck + 30, cx - hw * 0.7, y_water, "Z")
    s.path(d, fill=s.soft(stone, 0.12), **stroke_kw(outline, 3))
    s.rect(cx - hw - 10, y_deck - 26, w + 20, 26, rx=4, fill=s.soft(light(stone, 0.1)),
           **stroke_kw(outline, 3))
    for i in range(9):
        x = cx - hw + i * w / 8
        s.line(x, y_deck - 26, x, y_deck, stroke=dark(stone, 0.3), sw=2)
    # reflection of the arch
    s.path(P("M", cx - hw * 0.7, y_water, "C", cx - hw * 0.6, y_water + (y_water - y_deck - 30) * 0.8,
             cx + hw * 0.6, y_water + (y_water - y_deck - 30) * 0.8, cx + hw * 0.7, y_water, "Z"),
           fill=dark(pal["water"][1], 0.2), op=0.45)
    for x in (cx - hw + 10, cx + hw - 10):
        lantern_post(s, x, y_deck - 24, 110, lamp, scale=0.9, outline=outline)


def boat(s: Svg, x, y, col, lamp, k=1.0):
    with s.g(transform=f"translate({n(x)} {n(y)}) scale({n(k)})"):
        s.ellipse(0, 30, 150, 14, fill="#000000", op=0.2)
        s.path(P("M", -140, -10, "C", -100, 30, 100, 30, 140, -10, "L", 120, 14, "C", 60, 36, -60, 36, -120,
                 14, "Z"), fill=s.soft(col), **stroke_kw(INK, 3))
        s.path(P("M", -140, -10, "C", -100, 30, 100, 30, 140, -10), fill="none",
               **stroke_kw(light(col, 0.3), 5))
        s.line(96, 8, 110, -70, stroke="#3a2a20", sw=4)
        s.circle(110, -60, 34, fill=s.rad([(0, lamp, 0.6), (1, lamp, 0)]))
        s.rect(103, -66, 14, 18, rx=3, fill=light(lamp, 0.3), **stroke_kw(INK, 2))
        s.line(-60, 10, 40, -40, stroke="#8a6a48", sw=5, lc="round")


def cobbles(s: Svg, rng: Rng, y0, y1, col):
    s.rect(0, y0, BW, y1 - y0, fill=s.lin([(0, light(col, 0.08)), (1, dark(col, 0.25))]))
    rows = 9
    for r_ in range(rows):
        t = r_ / rows
        y = y0 + (y1 - y0) * (t ** 1.4)
        hgt = 8 + 26 * t
        wdt = 24 + 60 * t
        x = -rng.uni(0, wdt)
        while x < BW:
            s.ellipse(x, y + hgt / 2, wdt * 0.42, hgt * 0.36, fill=dark(col, 0.12), op=0.55)
            x += wdt


def bunting(s: Svg, x0, y0, x1, y1, sag, cols):
    pts_ = []
    for i in range(21):
        t = i / 20
        pts_.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)))
    s.polyline(pts_, fill="none", stroke="#3a2a20", sw=2.5)
    for i in range(1, 20, 1):
        (xa, ya), (xb, yb) = pts_[i - 1], pts_[i]
        if i % 1 == 0:
            mx = (xa + xb) / 2
            s.poly([(xa + 3, ya), (xb - 3, yb), (mx, (ya + yb) / 2 + 30)], fill=cols[i % len(cols)],
                   **stroke_kw(INK, 2))


def stall(s: Svg, x, base, w, awning, cols, outline=INK, goods="fruit", rng=None):
    ok = stroke_kw(outline, 3)
    s.rect(x, base - 90, w, 90, fill=s.soft("#8a5a36"), **ok)
    s.rect(x - 6, base - 100, w + 12, 14, fill=s.soft("#a06a40"), **ok)
    for px in (x + 6, x + w - 14):
        s.rect(px, base - 250, 8, 160, fill="#6a4428", **ok)
    stripes = 6
    sw_ = (w + 40) / stripes
    for i in range(stripes):
        xa = x - 20 + i * sw_
        s.path(P("M", xa, base - 250, "L", xa + sw_, base - 250, "L", xa + sw_, base - 214, "C",
                 xa + sw_ * 0.75, base - 200, xa + sw_ * 0.25, base - 200, xa, base - 214, "Z"),
               fill=awning if i % 2 == 0 else "#f6efe0", **ok)
    r = rng or Rng("stall")
    if goods == "fruit":
        for i in range(int(w // 26)):
            s.circle(x + 16 + i * 26, base - 106, 11, fill=r.pick(cols), **stroke_kw(outline, 2))
    elif goods == "dango":
        for i in range(int(w // 40)):
            sx = x + 20 + i * 40
            s.line(sx, base - 100, sx, base - 170, stroke="#c8a070", sw=4)
            for j, c in enumerate(("#8fc87a", "#f6f2ea", "#f2a0b4")):
                s.circle(sx, base - 116 - j * 18, 10, fill=c, **stroke_kw(outline, 2))


def gate_arch(s: Svg, cx, base, w, h, stone, dark_in, beyond=None, outline=INK, banners=None,
              torches=False, door="open"):
    ok = stroke_kw(outline, 3.5)
    tw = w * 0.34
    hw = w / 2
    # wall on both sides
    s.rect(-20, base - h * 0.7, BW + 40, h * 0.7, fill=s.soft(dark(stone, 0.08), 0.1), **ok)
    for i in range(0, BW, 60):
        s.rect(i, base - h * 0.7 - 24, 34, 24, fill=s.soft(dark(stone, 0.08)), **ok)
    r = Rng("wall")
    for _ in range(60):
        x, y = r.uni(0, BW), r.uni(base - h * 0.7, base)
        s.rect(x, y, r.uni(30, 60), r.uni(14, 22), fill=dark(stone, 0.15), op=0.35)
    for sx in (cx - hw - tw, cx + hw):
        s.rect(sx, base - h - 60, tw, h + 60, fill=s.soft(stone, 0.12), **ok)
        for i in range(4):
            s.rect(sx + i * tw / 4 + 4, base - h - 90, tw / 4 - 8, 30, fill=s.soft(stone), **ok)
        s.rect(sx + tw * 0.38, base - h + 40, tw * 0.24, 60, rx=tw * 0.12, fill="#1c1820", **ok)
    s.rect(cx - hw, base - h, w, h, fill=s.soft(stone, 0.1), **ok)
    for i in range(0, int(w), 50):
        s.rect(cx - hw + i, base - h - 24, 30, 24, fill=s.soft(stone), **ok)
    # the opening
    ow_ = w * 0.62
    d = P("M", cx - ow_ / 2, base, "L", cx - ow_ / 2, base - h * 0.55, "C", cx - ow_ / 2,
          base - h * 0.95, cx + ow_ / 2, base - h * 0.95, cx + ow_ / 2, base - h * 0.55, "L",
          cx + ow_ / 2, base, "Z")
    s.path(d, fill=beyond or dark_in, **ok)
    return d, ow_


def scene_town(s: Svg, pal, seed, night=False, canal_y=660, crag_lit=False, wild=False):
    rng = Rng(seed)
    bg_sky(s, pal, sun=(1260, 190, 60) if not night else (1240, 150, 46))
    if night:
        bg_stars(s, rng, 90, 420)
    bg_clouds(s, rng, 5, 60, 260, "#ffffff" if not night else "#8a94c0", 0.45 if not night else 0.2)
    crag(s, 1330, 470, 0.9, pal["far"], lit=crag_lit)
    bg_hills(s, rng, 430, 40, mix(pal["far"], pal["mid"], 0.3), 6)
    if wild:
        for i in range(26):
            tree_pine(s, rng.uni(0, BW), rng.uni(430, 470), rng.uni(70, 120),
                      mix(pal["trees"], pal["far"], 0.35), outline=dark(pal["far"], 0.4), ow=2)
    bg_hills(s, rng, 480, 30, mix(pal["mid"], pal["far"], 0.25), 5)
    town_row(s, rng, pal, -20, BW + 20, 560, 90, 150, 80, 130, lit=0.5 if night else 0.25,
             fade=0.35, outline=dark(pal["far"], 0.45), ow=2)
    belfry(s, 720, 520, 80, 230, mix(pal["walls"][1], pal["far"], 0.2),
           mix(pal["roofs"][0], pal["far"], 0.2))
    town_row(s, rng, pal, -30, BW + 30, canal_y - 14, 130, 210, 120, 190, lit=0.6 if night else 0.3)
    mill(s, 140, canal_y - 14, 0.9, pal["walls"][2], pal["roofs"][1])
    if wild:
        for x in (430, 1060, 1480):
            tree_round(s, x, canal_y - 14, 48, pal["trees"])
    canal(s, pal, canal_y, BH, rng)
    bridge(s, pal, 900, canal_y - 64, 340, canal_y + 8, pal["lamp"])
    boat(s, 420, canal_y + 120, "#8a5a36", pal["lamp"])
    boat(s, 1320, canal_y + 170, "#5a6a8a" if not wild else "#9a4a2a", pal["lamp"], 1.15)
    for x in (90, 420, 1350, 1540):
        lantern_post(s, x, canal_y - 12, 150, pal["lamp"], scale=1.0)


@background("present_town")
def bg_present_town():
    s = Svg(BW, BH)
    scene_town(s, PRESENT, "present")
    calm_bottom(s, 620, 0.35)
    return s.render()


@background("past_town")
def bg_past_town():
    s = Svg(BW, BH)
    scene_town(s, PAST, "past", wild=True, crag_lit=True)
    calm_bottom(s, 620, 0.35, "#1c0e08")
    return s.render()


def title_town(s: Svg, seed):
    scene_town(s, NIGHT, seed, night=True, canal_y=700)
    s.rect(0, 0, BW, BH, fill=s.rad([(0, "#ffd27f", 0.18), (1, "#ffd27f", 0)], 50, 20, 55))
    vignette(s, 0.6)


@background("language")
def bg_language():
    s = Svg(BW, BH)
    title_town(s, "title")
    return s.render()


@background("loading")
def bg_loading():
    s = Svg(BW, BH)
    title_town(s, "title")
    r = Rng("loading")
    for _ in range(40):
        x, y = r.uni(200, 1400), r.uni(80, 420)
        s.circle(x, y, r.uni(2, 5), fill="#ffe9a8", op=round(r.uni(0.3, 0.9), 2))
    return s.render()


def scene_plaza(s: Svg, pal, seed, night=False):
    rng = Rng(seed)
    bg_sky(s, pal, 600, sun=(300, 140, 50) if not night else (300, 120, 40))
    if night:
        bg_stars(s, rng, 60, 300)
    bg_clouds(s, rng, 4, 50, 200, "#ffffff" if not night else "#8a94c0", 0.45 if not night else 0.2)
    town_row(s, rng, pal, -20, BW + 20, 430, 100, 160, 90, 140, lit=0.5 if night else 0.2, fade=0.3,
             outline=dark(pal["far"], 0.45), ow=2)
    belfry(s, 1180, 420, 90, 260, mix(pal["walls"][1], pal["far"], 0.15), pal["roofs"][0])
    town_row(s, rng, pal, -30, BW + 30, 600, 180, 260, 140, 210, lit=0.6 if night else 0.3)
    cobbles(s, rng, 600, BH, pal["stone"])
    bunting(s, 0, 250, 800, 230, 70, ("#e0505a", "#f2c94c", "#3f9150", "#3c95dc"))
    bunting(s, 800, 230, 1600, 260, 70, ("#f2c94c", "#3c95dc", "#e0505a", "#8466d2"))
    stall(s, 120, 660, 230, "#d8463a", ("#e0463a", "#f0a030", "#8fc05a"), rng=rng)
    stall(s, 1250, 670, 240, "#2f8e89", ("#f2d14a", "#e08a3a", "#b05ad0"), rng=rng)
    # fountain
    fx, fy = 800, 700
    s.ellipse(fx, fy, 220, 46, fill=s.soft(pal["stone"]), **stroke_kw(INK, 3.5))
    s.ellipse(fx, fy - 6, 190, 32, fill=pal["water"][0], **stroke_kw(INK, 2.5))
    s.rect(fx - 20, fy - 120, 40, 114, fill=s.soft(pal["stone"]), **stroke_kw(INK, 3))
    s.ellipse(fx, fy - 120, 70, 16, fill=s.soft(pal["stone"]), **stroke_kw(INK, 3))
    for k in (-1, 1):
        s.path(P("M", fx, fy - 130, "C", fx + k * 50, fy - 190, fx + k * 110, fy - 120, fx + k * 130,
                 fy - 20), fill="none", stroke="#cfeaff", sw=6, op=0.7, lc="round")
    for x in (520, 1080):
        lantern_post(s, x, 690, 200, pal["lamp"])


@background("intro", night=False, seed="intro")
@background("plaza_scene", night=False, seed="plaza")
@background("spare_15", night=True, seed="evening")
def bg_plaza(night=False, seed="plaza"):
    s = Svg(BW, BH)
    scene_plaza(s, NIGHT if night else PRESENT, seed, night)
    calm_bottom(s, 560, 0.62)
    return s.render()


@background("first_choice")
def bg_first_choice():
    s = Svg(BW, BH)
    scene_plaza(s, PRESENT, "choice")
    s.rect(0, 0, BW, BH, fill="#10142a", op=0.35)
    for x in (340, 800, 1260):
        s.ellipse(x, 460, 260, 380, fill=s.rad([(0, "#fff2c4", 0.45), (1, "#fff2c4", 0)]))
    vignette(s, 0.5)
    return s.render()


@background("no_internet")
def bg_no_internet():
    s = Svg(BW, BH)
    scene_plaza(s, NIGHT, "quiet", night=True)
    fog(s, Rng("nofog"), 500, 800, "#9aa4c8", 10, 0.18)
    calm_bottom(s, 520, 0.7)
    return s.render()


@background("present_gate", period="present")
@background("past_gate", period="past")
@background("gate_scene", period="present", scene=True)
def bg_gate(period, scene=False):
    pal = PRESENT if period == "present" else PAST
    s = Svg(BW, BH)
    rng = Rng("gate" + period)
    bg_sky(s, pal, sun=(1200, 200, 56))
    bg_clouds(s, rng, 5, 60, 240)
    # what lies beyond: hills, road and the crag far away
    crag(s, 1380, 520, 0.8, pal["far"], lit=period == "past")
    bg_hills(s, rng, 500, 30, mix(pal["far"], pal["mid"], 0.4), 5)
    if period == "past":
        for i in range(18):
            tree_pine(s, rng.uni(0, BW), rng.uni(500, 540), rng.uni(80, 130),
                      mix(pal["trees"], pal["far"], 0.3), outline=dark(pal["far"], 0.4), ow=2)
    bg_hills(s, rng, 560, 20, pal["mid"], 4)
    stone = "#b0a696" if period == "present" else "#c2a888"
    d, ow_ = gate_arch(s, 800, 760, 440, 440, stone, "#1a1620")
    # the view through the arch (the road running away)
    s.path(P("M", 800 - ow_ / 2 + 6, 760, "L", 800 - ow_ / 2 + 6, 500, "L", 800 + ow_ / 2 - 6, 500,
             "L", 800 + ow_ / 2 - 6, 760, "Z"), fill=s.lin([(0, pal["sky"][2]), (0.35, pal["far"]),
                                                             (0.5, pal["mid"]), (1, pal["green"])]))
    s.poly([(780, 560), (820, 560), (900, 760), (700, 760)], fill="#c8b08a", op=0.9)
    if period == "past":
        # portcullis half down, guards' banners and torches
        for i in range(7):
            x = 800 - ow_ / 2 + 20 + i * (ow_ - 40) / 6
            s.line(x, 420, x, 560, stroke="#2a2420", sw=8)
        for y in (450, 500, 550):
            s.line(800 - ow_ / 2 + 10, y, 800 + ow_ / 2 - 10, y, stroke="#2a2420", sw=7)
        for x in (420, 1180):
            s.rect(x - 40, 260, 80, 180, fill=s.soft("#6fb5e3"), **stroke_kw(INK, 3))
            s.poly([(x - 40, 440), (x, 480), (x + 40, 440)], fill=s.soft("#6fb5e3"),
                   **stroke_kw(INK, 3))
            s.circle(x, 340, 24, fill="#f5ead0", **stroke_kw(INK, 3))
            s.rect(x - 8, 328, 16, 22, rx=3, fill="#ffd777", **stroke_kw(INK, 2))
        for x in (500, 1100):
            s.circle(x, 520, 90, fill=s.rad([(0, "#ffb347", 0.55), (1, "#ffb347", 0)]))
            s.rect(x - 6, 520, 12, 50, fill="#4a3020", **stroke_kw(INK, 2))
            s.path(P("M", x - 14, 522, "C", x - 14, 490, x, 480, x, 462, "C", x + 8, 480, x + 14,
                     490, x + 14, 522, "Z"), fill="#ffb030", **stroke_kw(INK, 2))
    else:
        for x in (500, 1100):
            lantern_post(s, x, 760, 200, pal["lamp"])
    cobbles(s, rng, 760, BH, pal["stone"])
    if scene:
        calm_bottom(s, 560, 0.62)
    else:
        calm_bottom(s, 600, 0.45)
    return s.render()


@background("dango_scene")
def bg_dango():
    s = Svg(BW, BH)
    rng = Rng("dango")
    pal = PAST
    bg_sky(s, pal, sun=(1300, 170, 56))
    bg_clouds(s, rng, 4, 60, 240, "#fff4e0", 0.5)
    town_row(s, rng, pal, -20, BW + 20, 470, 120, 200, 110, 170, lit=0.3, fade=0.25,
             outline=dark(pal["far"], 0.45), ow=2)
    canal(s, pal, 560, BH, rng)
    bridge(s, pal, 1330, 470, 420, 566, pal["lamp"])
    tree_round(s, 120, 560, 70, pal["trees"])
    # the sweet stall on the quay, right in the middle
    s.rect(420, 626, 760, 34, fill=s.soft(pal["stone"]), **stroke_kw(INK, 2.5))
    for x in range(440, 1180, 70):
        s.rect(x, 660, 30, 60, fill=s.soft(dark(pal["stone"], 0.1)), **stroke_kw(INK, 2))
    stall(s, 560, 640, 480, "#e47a8e", (), goods="dango")
    s.rect(790, 300, 20, 90, fill="#6a4428", **stroke_kw(INK, 2.5))
    s.circle(800, 290, 46, fill=s.soft("#f6efe0"), **stroke_kw(INK, 3.5))
    s.line(770, 290, 830, 290, stroke="#c8a070", sw=4)
    for j, c in enumerate(("#8fc87a", "#f6f2ea", "#f2a0b4")):
        s.circle(778 + j * 22, 290, 11, fill=c, **stroke_kw(INK, 2))
    for x in (520, 1080):
        s.circle(x, 370, 50, fill=s.rad([(0, "#ffc060", 0.55), (1, "#ffc060", 0)]))
        s.path(P("M", x - 22, 370, "C", x - 30, 336, x + 30, 336, x + 22, 370, "C", x + 30, 404, x - 30,
                 404, x - 22, 370, "Z"), fill="#e0505a", **stroke_kw(INK, 2.5))
        s.line(x - 24, 370, x + 24, 370, stroke="#a02a30", sw=2)
    calm_bottom(s, 560, 0.62, "#1c0e08")
    return s.render()
