#!/usr/bin/env python3
"""Draws every picture of the game as SVG into content/art/.

    python3 tools/make_art.py          write every picture (only files that changed)
    python3 tools/make_art.py --check  exit 1 if any picture is missing, stale or extra

The characters' looks come from content/looks.toml; the picture lists and the background
names from content/scene.toml. Output is deterministic: same sources, same bytes.

Only shapes the game's SVG loader draws well are used: path, rect, circle, ellipse, line,
polyline, polygon, g with transforms, fill/stroke, opacity, linear and radial gradients
with percentage or user-space coordinates.
"""

from __future__ import annotations

import argparse
import math
import sys
import tomllib
from pathlib import Path

from art.cards import draw_card, draw_poster
from art.portrait import Portrait
from art.portrait.look import PH, PW, Look
from art.sprites import SPRITES
from art.svg import INK, P, Rng, Svg, dark, light, mix, n, stroke_kw
from art.ui import UI

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
ART = CONTENT / "art"


# ---------------------------------------------------------------------------- backgrounds

BW, BH = 1600, 900

PRESENT = dict(sky=("#7fb4e0", "#cfe3ee", "#f6d9b0"), sun="#fff2c4", far="#9bb5c4",
               mid="#7ea38a", walls=("#efe2c6", "#e6cfa4", "#d9c2b0", "#e9d8b8", "#cfd6d8"),
               roofs=("#4e5f78", "#5a6b82", "#44546a", "#62708a"), lamp="#8fd0ff",
               water=("#5d8fb0", "#2f5670"), stone="#a89c8c", green="#6f9a5a", trees="#5f8a52",
               window="#3f5a78")
PAST = dict(sky=("#e8a070", "#f6c98e", "#ffe7b0"), sun="#fff0b0", far="#c79a86",
            mid="#8a9a5a", walls=("#f0d2a0", "#e8b98a", "#dcae8c", "#f2dcae", "#e0c090"),
            roofs=("#8a4a36", "#9a5a3a", "#7a4030", "#a0603e"), lamp="#ffc060",
            water=("#7a8a7a", "#3f5048"), stone="#b49a7c", green="#7a9444", trees="#4f7a3a",
            window="#ffd27f")
NIGHT = dict(sky=("#141a3a", "#2a3560", "#4a4f7a"), sun="#f4f0dc", far="#2e3a5c",
             mid="#263352", walls=("#4a4e6a", "#545a78", "#3e4460", "#5a5e7a", "#484c68"),
             roofs=("#1e2440", "#242a48", "#1a1f38", "#2a3050"), lamp="#8fd0ff",
             water=("#22305a", "#10162e"), stone="#3a4058", green="#24344a", trees="#1c2a3c",
             window="#ffd27f")


def bg_sky(s: Svg, pal, y1=900, sun=None):
    a, b, c = pal["sky"]
    s.rect(0, 0, BW, y1, fill=s.lin([(0, a), (0.55, b), (1, c)]))
    if sun:
        x, y, r = sun
        s.circle(x, y, r * 4, fill=s.rad([(0, pal["sun"], 0.55), (1, pal["sun"], 0)]))
        s.circle(x, y, r, fill=pal["sun"], op=0.95)


def bg_stars(s: Svg, rng: Rng, count=70, y1=450):
    for _ in range(count):
        s.circle(rng.uni(0, BW), rng.uni(0, y1), rng.uni(1, 2.6), fill="#ffffff",
                 op=round(rng.uni(0.3, 0.9), 2))


def bg_clouds(s: Svg, rng: Rng, count, y0, y1, col="#ffffff", op=0.55):
    for _ in range(count):
        x, y = rng.uni(-100, BW + 100), rng.uni(y0, y1)
        w = rng.uni(120, 260)
        with s.g(op=op):
            for j in range(5):
                s.ellipse(x + (j - 2) * w * 0.22, y - math.sin(j / 4 * math.pi) * w * 0.12,
                          w * 0.24, w * 0.13, fill=col)


def hill_path(rng: Rng, y, amp, bumps, y_bottom=BH):
    pl = ["M", -20, y_bottom, "L", -20, y]
    step = (BW + 40) / bumps
    x = -20
    prev = y
    for i in range(bumps):
        nx = x + step
        ny = y + rng.uni(-amp, amp * 0.5)
        pl += ["C", x + step * 0.4, prev - amp * 0.6, nx - step * 0.4, ny - amp * 0.6, nx, ny]
        x, prev = nx, ny
    pl += ["L", BW + 20, y_bottom, "Z"]
    return P(*pl)


def bg_hills(s: Svg, rng: Rng, y, amp, col, bumps=5, outline=False):
    s.path(hill_path(rng, y, amp, bumps), fill=s.lin([(0, light(col, 0.08)), (1, dark(col, 0.18))]),
           **(stroke_kw(dark(col, 0.35), 3) if outline else {}))


def crag(s: Svg, x, base, scale, col, beacon=None, lit=False):
    """Drakhal: a tall crag with the old beacon tower on top."""
    with s.g(transform=f"translate({n(x)} {n(base)}) scale({n(scale)})"):
        s.path(P("M", -260, 0, "L", -170, -120, "L", -120, -150, "L", -70, -290, "L", -30, -330,
                 "L", 30, -320, "L", 70, -250, "L", 110, -200, "L", 170, -110, "L", 260, 0, "Z"),
               fill=s.lin([(0, light(col, 0.1)), (1, dark(col, 0.3))]), **stroke_kw(dark(col, 0.4), 3))
        s.path(P("M", -30, -330, "L", -50, -200, "L", -100, -120, "M", 30, -320, "L", 50, -220,
                 "L", 120, -120), fill="none", stroke=dark(col, 0.35),
               sw=3, op=0.6)
        tc = beacon or dark(col, 0.25)
        s.rect(-18, -400, 36, 78, fill=s.soft(tc), **stroke_kw(dark(col, 0.5), 3))
        s.path(P("M", -26, -400, "L", 0, -430, "L", 26, -400, "Z"), fill=dark(tc, 0.2),
               **stroke_kw(dark(col, 0.5), 3))
        if lit:
            s.circle(0, -380, 90, fill=s.rad([(0, "#ffd27f", 0.8), (1, "#ff9a3a", 0)]))
            s.rect(-8, -390, 16, 20, fill="#fff0b0")
        else:
            s.rect(-8, -390, 16, 20, fill="#1a1a22", op=0.7)


def house(s: Svg, x, base, w, h, wall, roof, win, rng: Rng, lit=0.5, roof_kind=None,
          outline=INK, ow=3.0):
    ok = stroke_kw(outline, ow)
    rh = w * rng.uni(0.45, 0.7)
    kind = roof_kind or rng.pick(("gable", "gable", "steep", "hip"))
    s.rect(x, base - h, w, h, fill=s.soft(wall, 0.08), **ok)
    if kind == "steep":
        rh *= 1.35
    if kind == "hip":
        roof_pts = [(x - 10, base - h), (x + w * 0.2, base - h - rh * 0.8), (x + w * 0.8,
                                                                           base - h - rh * 0.8),
                    (x + w + 10, base - h)]
    else:
        roof_pts = [(x - 10, base - h), (x + w / 2, base - h - rh), (x + w + 10, base - h)]
    if rng.rand() < 0.7:
        cxh = x + w * rng.uni(0.62, 0.8)
        s.rect(cxh, base - h - rh * 0.85, w * 0.1, rh * 0.6, fill=s.soft(dark(wall, 0.25)), **ok)
    s.poly(roof_pts, fill=s.lin([(0, light(roof, 0.1)), (1, dark(roof, 0.2))]), **ok)
    # slate rows
    for i in range(1, 4):
        t = i / 4
        y = base - h - rh * (0.8 if kind == "hip" else 1) * (1 - t)
        xl = x - 10 + (w * (0.2 if kind == "hip" else 0.5) + 10) * (1 - t)
        s.line(xl, y, x + w + 10 - (xl - x + 10), y, stroke=dark(roof, 0.3), sw=1.5, op=0.6)
    cols = max(1, int(w // 46))
    rows = max(1, int((h - 30) // 58))
    ww = min(22, w / (cols * 2.2))
    for r_ in range(rows):
        for c in range(cols):
            wx = x + (c + 0.5) * w / cols - ww / 2
            wy = base - h + 18 + r_ * 58
            on = rng.rand() < lit
            s.rect(wx, wy, ww, 30, rx=ww / 2 if rng.rand() < 0.3 else 2,
                   fill=win if on else dark(wall, 0.45), **stroke_kw(outline, ow * 0.7))
            if on and win in ("#ffd27f",):
                s.rect(wx - 6, wy - 6, ww + 12, 42, rx=8, fill=win, op=0.15)
            s.line(wx + ww / 2, wy, wx + ww / 2, wy + 30, stroke=outline, sw=1.2, op=0.6)


def town_row(s: Svg, rng: Rng, pal, x0, x1, base, hmin, hmax, wmin, wmax, lit=0.4, fade=0.0,
             outline=INK, ow=3.0):
    x = x0
    while x < x1:
        w = rng.uni(wmin, wmax)
        h = rng.uni(hmin, hmax)
        wall = mix(rng.pick(pal["walls"]), pal["far"], fade)
        roof = mix(rng.pick(pal["roofs"]), pal["far"], fade)
        win = mix(pal["window"], pal["far"], fade * 0.6)
        house(s, x, base, w, h, wall, roof, win, rng, lit, outline=outline, ow=ow)
        x += w + rng.uni(-6, 10)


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


def lantern_post(s: Svg, x, base, h, glass, glow=True, scale=1.0, outline=INK):
    with s.g(transform=f"translate({n(x)} {n(base)}) scale({n(scale)})"):
        if glow:
            s.circle(0, -h + 10, 90, fill=s.rad([(0, glass, 0.55), (1, glass, 0)]))
        s.rect(-5, -h + 30, 10, h - 30, fill="#2e2a30", **stroke_kw(outline, 2.5))
        s.rect(-14, -12, 28, 12, rx=3, fill="#2e2a30", **stroke_kw(outline, 2.5))
        s.path(P("M", -16, -h + 30, "L", 16, -h + 30, "L", 12, -h - 10, "L", -12, -h - 10, "Z"),
               fill=s.rad([(0, "#ffffff"), (0.5, light(glass, 0.3)), (1, glass)]),
               **stroke_kw(outline, 2.5))
        s.path(P("M", -20, -h - 10, "L", 0, -h - 26, "L", 20, -h - 10, "Z"), fill="#2e2a30",
               **stroke_kw(outline, 2.5))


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


def tree_round(s: Svg, x, base, r, col, outline=INK, ow=3):
    s.rect(x - r * 0.12, base - r * 1.2, r * 0.24, r * 1.2, fill="#6a4a30", **stroke_kw(outline, ow))
    for (dx, dy, k) in ((-0.5, -1.3, 0.7), (0.5, -1.35, 0.72), (0, -1.8, 0.85), (0, -1.3, 0.8)):
        s.circle(x + dx * r, base + dy * r, r * k, fill=s.soft(col, 0.15), **stroke_kw(outline, ow))


def tree_pine(s: Svg, x, base, h, col, outline=INK, ow=3):
    s.rect(x - h * 0.04, base - h * 0.2, h * 0.08, h * 0.2, fill="#5a3e28", **stroke_kw(outline, ow))
    for i in range(3):
        t = i / 3
        yb = base - h * 0.15 - h * 0.28 * i
        wd = h * 0.32 * (1 - t * 0.45)
        s.poly([(x - wd, yb), (x, yb - h * 0.45), (x + wd, yb)], fill=s.soft(col, 0.15),
               **stroke_kw(outline, ow))


def grass(s: Svg, rng: Rng, y0, y1, col, count=40):
    for _ in range(count):
        x, y = rng.uni(0, BW), rng.uni(y0, y1)
        h = rng.uni(10, 22)
        s.path(P("M", x - 6, y, "L", x - 4, y - h, "L", x, y - 2, "L", x + 4, y - h * 0.9, "L", x + 6, y),
               fill=col, op=0.8)


def flowers_field(s: Svg, rng: Rng, y0, y1, cols, count=50):
    for _ in range(count):
        x, y = rng.uni(0, BW), rng.uni(y0, y1)
        r = rng.uni(3, 7) * (0.6 + (y - y0) / max(1, y1 - y0))
        s.circle(x, y, r, fill=rng.pick(cols), op=0.9)


def calm_bottom(s: Svg, y0=560, strength=0.62, col="#0c0f1c"):
    s.rect(0, y0, BW, BH - y0, fill=s.lin([(0, col, 0), (0.45, col, strength * 0.75),
                                           (1, col, strength)]))


def calm_side(s: Svg, x0=780, strength=0.45, col="#0c0f1c"):
    x0 = min(x0, 700)
    s.rect(x0, 0, BW - x0, BH, fill=s.lin([(0, col, 0), (0.45, col, strength * 0.8),
                                           (1, col, strength)], 0, 0, 100, 0))


def vignette(s: Svg, strength=0.55, col="#06070e"):
    s.rect(0, 0, BW, BH, fill=s.rad([(0, col, 0), (0.65, col, 0), (1, col, strength)], 50, 50, 75))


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


def room(s: Svg, wall, floor, wall_y=640, planks=True):
    s.rect(0, 0, BW, wall_y, fill=s.lin([(0, dark(wall, 0.15)), (0.6, wall), (1, dark(wall, 0.1))]))
    if planks:
        for x in range(0, BW, 80):
            s.line(x, 0, x, wall_y, stroke=dark(wall, 0.2), sw=3, op=0.5)
    s.rect(0, wall_y - 90, BW, 90, fill=s.soft(dark(wall, 0.22)), **stroke_kw(INK, 3))
    s.rect(0, wall_y, BW, BH - wall_y, fill=s.lin([(0, floor), (1, dark(floor, 0.35))]))
    for i in range(-10, 24):
        x = 800 + i * 110
        s.line(800 + (x - 800) * 0.55, wall_y, 800 + (x - 800) * 1.6, BH, stroke=dark(floor, 0.25),
               sw=2.5, op=0.6)
    # ceiling beams
    for x in range(60, BW, 380):
        s.rect(x, 0, 50, 36, fill=s.soft("#4a3020"), **stroke_kw(INK, 3))
    s.rect(0, 30, BW, 34, fill=s.soft("#5a3a26"), **stroke_kw(INK, 3))


def window(s: Svg, x, y, w, h, sky, frame="#6a4428", night=False):
    ok = stroke_kw(INK, 3.5)
    s.path(P("M", x - 14, y + h + 14, "L", x - 14, y + w * 0.3, "C", x - 14, y - 30, x + w + 14, y - 30,
             x + w + 14, y + w * 0.3, "L", x + w + 14, y + h + 14, "Z"), fill=s.soft(frame), **ok)
    s.path(P("M", x, y + h, "L", x, y + w * 0.3, "C", x, y - 10, x + w, y - 10, x + w, y + w * 0.3, "L",
             x + w, y + h, "Z"), fill=s.lin([(0, sky[0]), (1, sky[1])]), **ok)
    s.line(x + w / 2, y - 4, x + w / 2, y + h, stroke=frame, sw=8)
    s.line(x, y + h * 0.45, x + w, y + h * 0.45, stroke=frame, sw=8)
    s.rect(x - 24, y + h + 6, w + 48, 18, rx=4, fill=s.soft(light(frame, 0.1)), **ok)
    if not night:
        s.poly([(x, y + h), (x + w, y + h), (x + w + 260, BH), (x - 120, BH)], fill="#fff6d8", op=0.08)


def shelves(s: Svg, rng: Rng, x, y, w, h, rows=3, wood="#6a4428", items="books"):
    ok = stroke_kw(INK, 3)
    s.rect(x, y, w, h, fill=s.soft(dark(wood, 0.35)), **ok)
    rh = h / rows
    for r_ in range(rows):
        yb = y + (r_ + 1) * rh
        bx = x + 10
        while bx < x + w - 24:
            if items == "books":
                bw = rng.uni(12, 24)
                bh = rng.uni(rh * 0.55, rh * 0.85)
                col = rng.pick(("#8a3a3a", "#3a5a8a", "#4f7a3a", "#c89a3a", "#6a4a7a", "#2f6f6a",
                                "#a05a2a"))
                if rng.rand() < 0.12:
                    s.rect(bx, yb - 12 - bh * 0.3, bh, bh * 0.3, fill=col, **stroke_kw(INK, 2))
                    bx += bh + 4
                    continue
                s.rect(bx, yb - 12 - bh, bw, bh, fill=s.soft(col, 0.1), **stroke_kw(INK, 2))
                s.line(bx + 3, yb - 12 - bh * 0.8, bx + bw - 3, yb - 12 - bh * 0.8, stroke="#f0d890",
                       sw=2, op=0.7)
                bx += bw + 2
            elif items == "jars":
                jw = rng.uni(26, 40)
                jh = rng.uni(rh * 0.4, rh * 0.7)
                col = rng.pick(("#9fd08a", "#e8c86a", "#d88a6a", "#8ab8d8", "#c8a0d8"))
                s.rect(bx, yb - 12 - jh, jw, jh, rx=8, fill=col, fo=0.85, **stroke_kw(INK, 2))
                s.rect(bx + 4, yb - 18 - jh, jw - 8, 10, rx=2, fill="#8a6a48", **stroke_kw(INK, 2))
                bx += jw + 10
            elif items == "cloth":
                cw = rng.uni(40, 70)
                ch = rng.uni(14, 24)
                col = rng.pick(("#b5202f", "#2f8e89", "#d9a32e", "#5f3a8c", "#6f87a2", "#222129",
                                "#5d9b4e"))
                for k in range(int(rh * 0.6 // ch)):
                    s.rect(bx, yb - 12 - (k + 1) * ch, cw, ch, rx=5, fill=s.soft(col if k % 2 == 0
                                                                                 else light(col, 0.2)),
                           **stroke_kw(INK, 2))
                bx += cw + 8
        s.rect(x - 6, yb - 12, w + 12, 14, fill=s.soft(wood), **ok)


def table(s: Svg, x, y, w, h=70, wood="#7a5232"):
    ok = stroke_kw(INK, 3)
    s.rect(x, y, w, 22, rx=4, fill=s.soft(light(wood, 0.1)), **ok)
    for lx in (x + 16, x + w - 34):
        s.rect(lx, y + 22, 18, h, fill=s.soft(dark(wood, 0.15)), **ok)


def hearth(s: Svg, x, base, w, h, stone="#8a7a6a", fire=True, pot=True):
    ok = stroke_kw(INK, 3.5)
    s.rect(x, base - h, w, h, fill=s.soft(stone, 0.1), **ok)
    r = Rng("hearth")
    for _ in range(24):
        s.rect(x + r.uni(0, w - 40), base - h + r.uni(0, h - 20), r.uni(24, 44), 16, rx=4,
               fill=dark(stone, 0.15), op=0.5)
    s.rect(x - 20, base - h - 24, w + 40, 28, fill=s.soft(dark(stone, 0.1)), **ok)
    ow_ = w * 0.64
    ox = x + (w - ow_) / 2
    s.path(P("M", ox, base, "L", ox, base - h * 0.45, "C", ox, base - h * 0.75, ox + ow_,
             base - h * 0.75, ox + ow_, base - h * 0.45, "L", ox + ow_, base, "Z"), fill="#1a1210",
           **ok)
    if fire:
        fx = x + w / 2
        s.circle(fx, base - 40, 180, fill=s.rad([(0, "#ffb347", 0.6), (1, "#ff8a2a", 0)]))
        for (dx, hh, c) in ((-40, 80, "#e0462a"), (30, 90, "#e0462a"), (-10, 120, "#f28a2a"),
                            (10, 70, "#ffd060")):
            s.path(P("M", fx + dx - 30, base - 14, "C", fx + dx - 30, base - hh * 0.6, fx + dx,
                     base - hh * 0.7, fx + dx, base - hh, "C", fx + dx + 10, base - hh * 0.6,
                     fx + dx + 30, base - hh * 0.5, fx + dx + 30, base - 14, "Z"), fill=c)
        s.rect(fx - 70, base - 20, 140, 16, rx=8, fill="#5a3a22", **ok)
    if pot:
        px = x + w / 2
        s.line(px, base - h * 0.72, px, base - 150, stroke="#2a2a2a", sw=4)
        s.path(P("M", px - 70, base - 150, "C", px - 80, base - 60, px + 80, base - 60, px + 70,
                 base - 150, "Z"), fill=s.soft("#3a3a40", 0.2), **ok)
        s.ellipse(px, base - 150, 74, 14, fill="#c8a46a", **ok)
        for i in range(3):
            s.path(P("M", px - 30 + i * 30, base - 170, "c", -16, -30, 16, -50, 0, -80), fill="none",
                   stroke="#ffffff", sw=6, op=0.25, lc="round")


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


def fog(s: Svg, rng: Rng, y0, y1, col="#e8eef4", count=8, op=0.3):
    for _ in range(count):
        x, y = rng.uni(-200, BW), rng.uni(y0, y1)
        s.ellipse(x, y, rng.uni(200, 420), rng.uni(20, 50), fill=col, op=op)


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


# ---- whole scenes ------------------------------------------------------------------------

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


def bg_present_town():
    s = Svg(BW, BH)
    scene_town(s, PRESENT, "present")
    calm_bottom(s, 620, 0.35)
    return s.render()


def bg_past_town():
    s = Svg(BW, BH)
    scene_town(s, PAST, "past", wild=True, crag_lit=True)
    calm_bottom(s, 620, 0.35, "#1c0e08")
    return s.render()


def title_town(s: Svg, seed):
    scene_town(s, NIGHT, seed, night=True, canal_y=700)
    s.rect(0, 0, BW, BH, fill=s.rad([(0, "#ffd27f", 0.18), (1, "#ffd27f", 0)], 50, 20, 55))
    vignette(s, 0.6)


def bg_language():
    s = Svg(BW, BH)
    title_town(s, "title")
    return s.render()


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


def bg_plaza(night=False, seed="plaza"):
    def build():
        s = Svg(BW, BH)
        scene_plaza(s, NIGHT if night else PRESENT, seed, night)
        calm_bottom(s, 560, 0.62)
        return s.render()
    return build


def bg_first_choice():
    s = Svg(BW, BH)
    scene_plaza(s, PRESENT, "choice")
    s.rect(0, 0, BW, BH, fill="#10142a", op=0.35)
    for x in (340, 800, 1260):
        s.ellipse(x, 460, 260, 380, fill=s.rad([(0, "#fff2c4", 0.45), (1, "#fff2c4", 0)]))
    vignette(s, 0.5)
    return s.render()


def bg_no_internet():
    s = Svg(BW, BH)
    scene_plaza(s, NIGHT, "quiet", night=True)
    fog(s, Rng("nofog"), 500, 800, "#9aa4c8", 10, 0.18)
    calm_bottom(s, 520, 0.7)
    return s.render()


def bg_gate(period, scene=False):
    def build():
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
    return build


def bg_office(scene=False):
    def build():
        s = Svg(BW, BH)
        rng = Rng("office")
        room(s, "#9a7a5a", "#6a4a32")
        window(s, 640, 130, 200, 260, ("#9fc8e8", "#f6e0b8"))
        shelves(s, rng, 60, 110, 460, 440, 4)
        shelves(s, rng, 1100, 110, 440, 440, 4, items="books")
        # a board of wanted pages
        s.rect(880, 130, 190, 250, fill=s.soft("#8a5a36"), **stroke_kw(INK, 3.5))
        for (x, y, a) in ((900, 150, -4), (980, 160, 5), (905, 265, 3), (985, 270, -3)):
            s.rect(x, y, 64, 90, fill="#efdcae", **stroke_kw(INK, 2),
                   transform=f"rotate({a} {x + 32} {y + 45})")
            s.circle(x + 32, y + 40, 16, fill="#b89660", op=0.8)
            s.circle(x + 32, y + 6, 4, fill="#c0392b")
        # desk with the big book, ink and a lamp
        table(s, 560, 560, 480, 90, "#6a4428")
        s.path(P("M", 680, 556, "L", 800, 540, "L", 920, 556, "L", 920, 566, "L", 680, 566, "Z"),
               fill="#f3e6c4", **stroke_kw(INK, 3))
        s.path(P("M", 674, 566, "L", 800, 552, "L", 926, 572, "L", 674, 572, "Z"),
               fill="#6a2a2a", **stroke_kw(INK, 3))
        s.rect(960, 528, 26, 30, rx=6, fill="#2a3a5a", **stroke_kw(INK, 2.5))
        s.line(972, 528, 990, 480, stroke="#f6f2ea", sw=4)
        lantern_post(s, 600, 556, 60, "#ffd27f", scale=0.8)
        if scene:
            calm_bottom(s, 560, 0.62)
        else:
            calm_side(s, 980, 0.5)
        vignette(s, 0.4)
        return s.render()
    return build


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


def bg_training(scene=False):
    def build():
        s = Svg(BW, BH)
        scene_training(s, PRESENT, "training")
        if scene:
            calm_bottom(s, 560, 0.62)
        else:
            calm_side(s, 980, 0.45)
            calm_bottom(s, 700, 0.4)
        return s.render()
    return build


def bg_power():
    s = Svg(BW, BH)
    scene_training(s, dict(PRESENT, sky=("#3a4a7a", "#8a7aa0", "#f0b088"), sun="#ffd8a0"), "power")
    s.rect(0, 0, BW, BH, fill="#0c0f1c", op=0.45)
    vignette(s, 0.5)
    return s.render()


def bg_memorial(scene=False):
    def build():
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
            # the bell stands in the gap between the two choices on the right
            s.ellipse(1150, 566, 230, 30, fill=s.soft("#8a8478"), **stroke_kw(INK, 3))
            bell_on_plinth(s, 1150, 566, 0.5, glow=True)
        fog(s, rng, 600, 720, "#c8d4f0", 8, 0.12)
        for x in (160, 1440):
            lantern_post(s, x, 690, 220, PRESENT["lamp"])
        if scene:
            calm_bottom(s, 560, 0.62)
        else:
            calm_side(s, 1000, 0.35)
        vignette(s, 0.5)
        return s.render()
    return build


def bg_carousel():
    s = Svg(BW, BH)
    s.rect(0, 0, BW, BH, fill=s.lin([(0, "#3a1830"), (1, "#140812")]))
    for x in range(300, 1300, 70):
        s.line(x, 0, x + 10, BH, stroke="#22091a", sw=10, op=0.5)
    s.poly([(720, 0), (880, 0), (1220, 830), (380, 830)], fill="#ffe6b0", op=0.08)
    s.poly([(760, 0), (840, 0), (1080, 830), (520, 830)], fill="#ffe6b0", op=0.07)
    s.ellipse(800, 470, 420, 420, fill=s.rad([(0, "#ffcf8a", 0.4), (1, "#ffcf8a", 0)]))
    for k in (1, -1):
        X = (lambda x: x) if k > 0 else (lambda x: BW - x)
        s.path(P("M", X(0), 0, "L", X(560), 0, "C", X(300), 200, X(220), 500, X(270), 900, "L", X(0),
                 900, "Z"), fill=s.lin([(0, "#8a1c2a"), (1, "#4a0c16")], 0, 0, 100, 0),
               **stroke_kw(INK, 4))
        for i in range(5):
            xx = 60 + i * 90
            s.path(P("M", X(xx), 0, "C", X(xx - 40 - i * 10), 300, X(xx - 60 - i * 14), 600,
                     X(xx - 50 - i * 12), 900), fill="none", stroke="#2a0610", sw=5, op=0.5)
    s.path(P("M", 0, 0, "L", 1600, 0, "L", 1600, 70, "C", 1400, 110, 1200, 70, 1000, 100, "C", 900, 110,
             700, 110, 600, 100, "C", 400, 70, 200, 110, 0, 70, "Z"), fill=s.soft("#a02a36"),
           **stroke_kw(INK, 4))
    s.ellipse(800, 820, 420, 60, fill=s.soft("#6a4a34"), **stroke_kw(INK, 4))
    s.ellipse(800, 812, 380, 44, fill=s.rad([(0, "#d8a86a"), (1, "#8a5a34")]), **stroke_kw(INK, 3))
    for x in (390, 1210):
        s.circle(x, 420, 120, fill=s.rad([(0, "#ffe6b0", 0.22), (1, "#ffe6b0", 0)]))
    vignette(s, 0.5)
    return s.render()


def bg_buy(kind):
    def build():
        s = Svg(BW, BH)
        if kind == "character":
            s.rect(0, 0, BW, BH, fill=s.lin([(0, "#1f2a52"), (1, "#0e1226")]))
            r = Rng("buychar")
            bg_stars(s, r, 80, 600)
            s.ellipse(800, 300, 420, 360, fill=s.rad([(0, "#ffe6a0", 0.55), (1, "#ffe6a0", 0)]))
            for i in range(12):
                a = i * math.pi / 6
                s.poly([(800, 300), (800 + math.cos(a) * 700, 300 + math.sin(a) * 700),
                        (800 + math.cos(a + 0.14) * 700, 300 + math.sin(a + 0.14) * 700)],
                       fill="#ffe6a0", op=0.08)
        else:
            room(s, "#7a5a7a", "#5a3a32", 620)
            shelves(s, Rng("tailor"), 40, 120, 220, 440, 4, items="cloth")
            shelves(s, Rng("tailor2"), 1340, 120, 220, 440, 4, items="cloth")
            for x in (490, 1110):
                s.ellipse(x, 330, 220, 280, fill=s.rad([(0, "#fff2c4", 0.45), (1, "#fff2c4", 0)]))
                s.ellipse(x, 600, 170, 26, fill=s.soft("#6a4428"), **stroke_kw(INK, 3))
            s.rect(700, 110, 200, 380, rx=100, fill=s.soft("#c8a060"), **stroke_kw(INK, 4))
            s.rect(716, 126, 168, 348, rx=84, fill=s.lin([(0, "#cfe6f0"), (1, "#8ab0c8")], 0, 0, 100, 100),
                   **stroke_kw(INK, 3))
            s.line(740, 180, 800, 130, stroke="#ffffff", sw=8, op=0.5, lc="round")
        calm_bottom(s, 560, 0.7)
        return s.render()
    return build


def bg_wanted_list():
    s = Svg(BW, BH)
    s.rect(0, 0, BW, BH, fill=s.lin([(0, "#4a2e1c"), (1, "#24140c")]))
    for y in range(0, BH, 90):
        s.line(0, y, BW, y + 10, stroke="#2a180c", sw=3, op=0.5)
    # the open book
    s.path(P("M", 50, 40, "L", 1550, 40, "L", 1560, 880, "L", 40, 880, "Z"), fill="#5a1e18",
           **stroke_kw(INK, 5))
    for (x0, x1) in ((70, 795), (805, 1530)):
        s.path(P("M", x0, 56, "C", (x0 + x1) / 2, 40, (x0 + x1) / 2, 40, x1, 56, "L", x1, 864, "C",
                 (x0 + x1) / 2, 850, (x0 + x1) / 2, 850, x0, 864, "Z"),
               fill=s.lin([(0, "#f2e2b8"), (0.85, "#e8d3a0"), (1, "#c9ad74")] if x0 < 800 else
                          [(0, "#c9ad74"), (0.15, "#e8d3a0"), (1, "#f2e2b8")], 0, 0, 100, 0),
               **stroke_kw(INK, 3))
    s.rect(790, 50, 20, 820, fill=s.lin([(0, "#a08050", 0.6), (0.5, "#5a3a20", 0.6),
                                         (1, "#a08050", 0.6)], 0, 0, 100, 0))
    r = Rng("book")
    for _ in range(8):
        s.ellipse(r.uni(120, 1480), r.uni(100, 820), r.uni(30, 80), r.uni(20, 50), fill="#b8955a",
                  op=0.12)
    s.path(P("M", 1380, 40, "L", 1380, 140, "L", 1400, 120, "L", 1420, 140, "L", 1420, 40, "Z"),
           fill="#b5202f", **stroke_kw(INK, 2.5))
    return s.render()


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


def coin_pile(s: Svg, x, base, count, spread=1.0):
    for i in range(count):
        row = int(math.sqrt(i))
        s.ellipse(x + ((i * 37) % 60 - 30) * spread, base - row * 10, 22, 8,
                  fill=s.lin([(0, "#ffe48a"), (1, "#c8902a")]), **stroke_kw(INK, 2))


def chest(s: Svg, x, base, w, h):
    ok = stroke_kw(INK, 3.5)
    s.circle(x + w / 2, base - h, w * 0.8, fill=s.rad([(0, "#ffd27f", 0.55), (1, "#ffd27f", 0)]))
    s.path(P("M", x, base - h, "L", x + 20, base - h - h * 0.9, "L", x + w - 20, base - h - h * 0.9,
             "L", x + w, base - h, "Z"), fill=s.soft("#6a3a20"), **ok)
    s.ellipse(x + w / 2, base - h, w / 2, 18, fill=s.rad([(0, "#fff2b0"), (1, "#e0a030")]), **ok)
    s.rect(x, base - h, w, h, rx=8, fill=s.soft("#8a4a26"), **ok)
    for fx in (x + 20, x + w - 34):
        s.rect(fx, base - h, 14, h, fill=s.soft("#d9b25a"), **stroke_kw(INK, 2.5))
    s.rect(x + w / 2 - 18, base - h + 14, 36, 34, rx=6, fill=s.soft("#e6c25a"), **ok)
    s.circle(x + w / 2, base - h + 28, 5, fill="#3a2412")


def bg_coins():
    s = Svg(BW, BH)
    room(s, "#7a5238", "#4a3020", 620)
    window(s, 140, 130, 200, 260, ("#1c2448", "#4a4a7a"), night=True)
    s.circle(220, 200, 18, fill="#f4f0dc")
    shelves(s, Rng("coinshelf"), 1180, 120, 360, 300, 2, items="jars")
    for x in (560, 1040):
        s.line(x, 60, x, 130, stroke="#2a2020", sw=3)
        lantern_post(s, x, 190, 40, "#ffc060", scale=0.9)
    table(s, 40, 650, 1520, 200, "#6a4428")
    chest(s, 1250, 650, 240, 120)
    coin_pile(s, 200, 646, 14)
    coin_pile(s, 330, 646, 8)
    coin_pile(s, 1180, 646, 9)
    s.path(P("M", 460, 648, "C", 400, 648, 396, 560, 440, 540, "L", 480, 540, "C", 526, 560, 520, 648,
             460, 648, "Z"), fill=s.soft("#8a5a36"), **stroke_kw(INK, 3))
    s.path(P("M", 440, 540, "C", 450, 530, 470, 530, 480, 540), fill="none", **stroke_kw("#d9b25a", 5))
    s.rect(0, 0, BW, BH, fill=s.rad([(0, "#0c0f1c", 0.45), (1, "#0c0f1c", 0)], 50, 52, 30))
    vignette(s, 0.55)
    return s.render()


def bg_signs():
    s = Svg(BW, BH)
    s.rect(0, 0, BW, BH, fill=s.lin([(0, "#1c2240"), (1, "#0e1020")]))
    s.ellipse(800, 250, 800, 300, fill=s.rad([(0, "#ffd27f", 0.22), (1, "#ffd27f", 0)]))
    # carved board behind the buttons
    s.rect(60, 420, 1480, 450, rx=30, fill=s.lin([(0, "#3a2a20"), (1, "#1e140e")]), **stroke_kw(INK, 5))
    s.rect(74, 434, 1452, 422, rx=22, fill="none", stroke="#c89a4a", sw=3, op=0.7)
    r = Rng("signs")
    for _ in range(30):
        x, y = r.uni(0, BW), r.uni(0, 400)
        s.circle(x, y, r.uni(1, 3), fill="#ffe9a8", op=round(r.uni(0.2, 0.7), 2))
    for x in (40, 1560):
        lantern_post(s, x, 420, 200, "#8fd0ff", scale=0.9)
    return s.render()


def bg_video():
    s = Svg(BW, BH)
    s.rect(0, 0, BW, BH, fill="#07080e")
    vignette(s, 0.8, "#000000")
    return s.render()


def bg_interior_brothwick():
    s = Svg(BW, BH)
    r = Rng("brothwick")
    room(s, "#a0704a", "#6a4a30")
    hearth(s, 600, 640, 400, 420)
    shelves(s, r, 80, 140, 360, 320, 3, items="jars")
    shelves(s, r, 1160, 140, 360, 320, 3, items="jars")
    for x in (200, 1400):
        table(s, x - 140, 620, 280, 70, "#7a5232")
        for i in range(3):
            s.rect(x - 100 + i * 70, 592, 36, 28, rx=6, fill=s.soft("#d8c8a8"), **stroke_kw(INK, 2))
    for x in (420, 1180):
        s.line(x, 60, x, 150, stroke="#2a2020", sw=3)
        lantern_post(s, x, 210, 40, "#ffc060", scale=0.9)
    # the brass door bell by the window
    s.path(P("M", 1060, 250, "C", 1062, 226, 1098, 226, 1100, 250, "L", 1106, 262, "L", 1054, 262, "Z"),
           fill=s.soft("#e0b050"), **stroke_kw(INK, 3))
    s.rect(1040, 200, 80, 10, fill="#5a3a22", **stroke_kw(INK, 2))
    s.line(1080, 210, 1080, 228, stroke=INK, sw=3)
    calm_bottom(s, 560, 0.62, "#120a06")
    vignette(s, 0.4)
    return s.render()


def bg_shop():
    s = Svg(BW, BH)
    r = Rng("shop")
    room(s, "#6a8a8a", "#6a4a32")
    shelves(s, r, 60, 120, 480, 440, 4, items="cloth")
    shelves(s, r, 1060, 120, 480, 440, 4, items="jars")
    window(s, 700, 140, 200, 240, ("#9fc8e8", "#f6e0b8"))
    # a coat on a stand
    s.rect(596, 300, 10, 340, fill="#4a3020", **stroke_kw(INK, 2))
    s.path(P("M", 560, 330, "L", 642, 330, "L", 660, 520, "L", 542, 520, "Z"), fill=s.soft("#222129"),
           **stroke_kw(INK, 3))
    s.rect(960, 300, 10, 340, fill="#4a3020", **stroke_kw(INK, 2))
    s.path(P("M", 924, 330, "L", 1006, 330, "L", 1020, 500, "L", 910, 500, "Z"), fill=s.soft("#2f8e89"),
           **stroke_kw(INK, 3))
    # counter
    s.rect(300, 600, 1000, 60, fill=s.soft("#8a5a36"), **stroke_kw(INK, 3.5))
    s.rect(280, 584, 1040, 22, rx=6, fill=s.soft("#a06a40"), **stroke_kw(INK, 3))
    s.rect(700, 548, 90, 38, rx=6, fill=s.soft("#c8a050"), **stroke_kw(INK, 3))
    calm_bottom(s, 560, 0.62)
    vignette(s, 0.4)
    return s.render()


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


def bg_forest(wild=False):
    def build():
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
    return build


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


def bg_road(giants=False):
    def build():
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
    return build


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


def bg_home(past=False):
    def build():
        s = Svg(BW, BH)
        r = Rng("home" + str(past))
        wall = "#c89a6a" if past else "#9aa0b8"
        room(s, wall, "#7a5232", 640, planks=past)
        window(s, 1160, 150, 240, 280, ("#f0b080", "#ffe0a8") if past else ("#8fbfe0", "#f6e0b8"))
        hearth(s, 640, 640, 320, 340, pot=False)
        shelves(s, r, 120, 160, 300, 220, 2, items="jars" if past else "books")
        # a bed with a patchwork quilt, a rug
        s.rect(80, 520, 380, 120, rx=16, fill=s.soft("#8a5a36"), **stroke_kw(INK, 3))
        for i in range(6):
            s.rect(96 + i * 58, 500, 58, 60, fill=s.soft(("#d8463a", "#3f9150", "#f2c94c", "#3c95dc",
                                                          "#8466d2", "#e47a8e")[i]), **stroke_kw(INK, 2))
        s.ellipse(800, 780, 420, 70, fill=s.soft("#a03a3a" if past else "#3a6a8a"), **stroke_kw(INK, 3))
        s.ellipse(800, 780, 340, 48, fill="none", stroke="#f2c94c", sw=4, op=0.7)
        if past:
            calm_bottom(s, 560, 0.62, "#1c0e08")
        else:
            calm_side(s, 760, 0.5)
        vignette(s, 0.45)
        return s.render()
    return build


BACKGROUNDS = {
    "language": bg_language,
    "loading": bg_loading,
    "first_choice": bg_first_choice,
    "home": bg_home(False),
    "home_scene": bg_home(True),
    "present_town": bg_present_town,
    "past_town": bg_past_town,
    "present_gate": bg_gate("present"),
    "past_gate": bg_gate("past"),
    "gate_scene": bg_gate("present", scene=True),
    "office": bg_office(False),
    "office_scene": bg_office(True),
    "training": bg_training(False),
    "training_scene": bg_training(True),
    "power": bg_power,
    "memorial": bg_memorial(False),
    "memorial_scene": bg_memorial(True),
    "carousel": bg_carousel,
    "buy_character": bg_buy("character"),
    "buy_suit": bg_buy("suit"),
    "wanted_list": bg_wanted_list,
    "flowers": bg_flowers,
    "coins": bg_coins,
    "signs": bg_signs,
    "video": bg_video,
    "intro": bg_plaza(False, "intro"),
    "plaza_scene": bg_plaza(False, "plaza"),
    "spare_15": bg_plaza(True, "evening"),
    "no_internet": bg_no_internet,
    "brothwick_scene": bg_interior_brothwick,
    "shop_scene": bg_shop,
    "drakhal_scene": bg_drakhal,
    "meadow_scene": bg_meadow,
    "forest_scene": bg_forest(False),
    "mushroom_scene": bg_mushroom,
    "road_scene": bg_road(False),
    "gorrun_scene": bg_road(True),
    "dango_scene": bg_dango,
}
EXTRA_BACKGROUNDS = ["loading"]


# ---------------------------------------------------------------------------- the picture lists

def load_looks():
    with open(CONTENT / "looks.toml", "rb") as fh:
        return tomllib.load(fh)


def look_of(data, who: str, variant: str = "") -> Look:
    base = dict(data["characters"][who])
    looks = base.pop("looks", {})
    base.pop("poses", None)
    if variant:
        base.update(looks[variant])
    return Look(base)


def poses_of(data, who: str) -> dict:
    out = {}
    own = data["characters"][who].get("poses", {})
    for name, pose in data["poses"].items():
        p = dict(pose)
        p.update(own.get(name, {}))
        out[name] = p
    return out


def portrait_svg(data, who: str, entry: str) -> str:
    variant, _, pose = entry.rpartition(":")
    L = look_of(data, who, variant)
    poses = poses_of(data, who)
    s = Svg(PW, PH)
    if pose in ("locked", "soon"):
        draw_card(s, L, pose, poses)
    else:
        Portrait(s, L, poses[pose]).draw()
    return s.render()


def poster_svg(data, who: str) -> str:
    s = Svg(500, 680)
    draw_poster(s, look_of(data, who), poses_of(data, who), who in data["wanted"]["aged"])
    return s.render()


def scene_lists():
    with open(CONTENT / "scene.toml", "rb") as fh:
        scene = tomllib.load(fh)
    # A component's list ("Print::printer") keeps its pictures under its own name ("printer").
    sizes = {p["field"].split("::")[-1]: p["size"] for p in scene["pictures"]}
    backgrounds = sorted({s["background"] for s in scene["screens"] if s.get("background")})
    return sizes, backgrounds


def all_pictures() -> dict[str, str]:
    data = load_looks()
    sizes, backgrounds = scene_lists()
    out: dict[str, str] = {}
    for who, entries in data["sets"].items():
        if who not in sizes:
            raise SystemExit(f"looks.toml: set {who!r} is not a picture list of the scene")
        if len(entries) != sizes[who]:
            raise SystemExit(f"looks.toml: {who} has {len(entries)} pictures, the scene wants "
                             f"{sizes[who]}")
        for i, entry in enumerate(entries):
            out[f"{who}/{i}.svg"] = portrait_svg(data, who, entry)
    order = data["wanted"]["order"]
    for i, who in enumerate(order):
        out[f"vendra_characters/{i}.svg"] = poster_svg(data, who)
    for name, builder in SPRITES.items():
        for i, text in enumerate(builder()):
            out[f"{name}/{i}.svg"] = text
    for name in backgrounds + EXTRA_BACKGROUNDS:
        out[f"backgrounds/{name}.svg"] = background_svg(name)
    for name, builder in UI.items():
        out[f"ui/{name}.svg"] = builder()
    for field, size in sizes.items():
        have = sum(1 for k in out if k.startswith(field + "/"))
        if have != size:
            raise SystemExit(f"{field}: drew {have} pictures, the scene wants {size}")
    return out


def background_svg(name: str) -> str:
    return BACKGROUNDS[name]()


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description="Draw the game's pictures into content/art/.")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; exit 1 if any picture is missing, stale or extra")
    ap.add_argument("--only", default="", help="draw only paths starting with this (no cleanup)")
    args = ap.parse_args(argv)
    pictures = all_pictures() if not args.only else {
        k: v for k, v in all_pictures().items() if k.startswith(args.only)}
    existing = {p.relative_to(ART).as_posix() for p in ART.rglob("*.svg")} if ART.exists() else set()
    stale = sorted(k for k, v in pictures.items()
                   if not (ART / k).exists() or (ART / k).read_text(encoding="utf-8") != v)
    extra = sorted(existing - set(pictures)) if not args.only else []
    if args.check:
        for k in stale:
            print(f"out of date: content/art/{k}")
        for k in extra:
            print(f"not drawn by the tool: content/art/{k}")
        return 1 if stale or extra else 0
    for k in stale:
        path = ART / k
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(pictures[k], encoding="utf-8")
    for k in extra:
        (ART / k).unlink()
    print(f"{len(pictures)} pictures, {len(stale)} written, {len(extra)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
