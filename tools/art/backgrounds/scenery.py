"""Pieces the outdoor backgrounds share: the canvas size, the present, past and night palettes,
sky, hills, houses and rows of them, lamps, trees, grass, fog, and the overlays that calm the part
of a picture under text.
"""

from __future__ import annotations

import math

from ..svg import INK, P, Rng, Svg, dark, light, mix, n, stroke_kw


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


def fog(s: Svg, rng: Rng, y0, y1, col="#e8eef4", count=8, op=0.3):
    for _ in range(count):
        x, y = rng.uni(-200, BW), rng.uni(y0, y1)
        s.ellipse(x, y, rng.uni(200, 420), rng.uni(20, 50), fill=col, op=op)


def calm_bottom(s: Svg, y0=560, strength=0.62, col="#0c0f1c"):
    s.rect(0, y0, BW, BH - y0, fill=s.lin([(0, col, 0), (0.45, col, strength * 0.75),
                                           (1, col, strength)]))


def calm_side(s: Svg, x0=780, strength=0.45, col="#0c0f1c"):
    x0 = min(x0, 700)
    s.rect(x0, 0, BW - x0, BH, fill=s.lin([(0, col, 0), (0.45, col, strength * 0.8),
                                           (1, col, strength)], 0, 0, 100, 0))


def vignette(s: Svg, strength=0.55, col="#06070e"):
    s.rect(0, 0, BW, BH, fill=s.rad([(0, col, 0), (0.65, col, 0), (1, col, strength)], 50, 50, 75))
