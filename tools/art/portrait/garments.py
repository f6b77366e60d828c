"""The clothes on a bust, layered in the order looks.toml lists them. Each kind is a function
registered under the name looks.toml gives it, so a look can only ask for a garment drawn here.
"""

from __future__ import annotations

import math
from typing import Any, Callable

from ..svg import INK, P, Rng, dark, light, stroke_kw


GARMENTS: dict[str, Callable[[Any, dict], None]] = {}


def garment(*kinds: str):
    """Registers the decorated function as the drawing of these garment kinds; it is called with
    the Portrait and the garment's table from looks.toml."""
    def register(draw):
        for kind in kinds:
            if kind in GARMENTS:
                raise ValueError(f"garment kind {kind!r} is registered twice")
            GARMENTS[kind] = draw
        return draw
    return register


def draw_garment(p, gm: dict):
    draw = GARMENTS.get(gm["kind"])
    if draw is None:
        raise SystemExit(f"looks.toml: no garment kind {gm['kind']!r}; "
                         f"the kinds drawn are {', '.join(sorted(GARMENTS))}")
    draw(p, gm)


def torso_path(p, grow=0.0):
    g = p.g
    cx, sy, sw, nw = g.cx, g.sy, g.sw + grow, g.nw
    bulge = 26 if g.round else 12
    return P("M", cx - nw - 6, sy - 14,
             "C", cx - nw - 44, sy - 8, cx - sw + 8, sy - 2, cx - sw, sy + 44,
             "L", cx - sw - bulge, 506, "L", cx + sw + bulge, 506, "L", cx + sw, sy + 44,
             "C", cx + sw - 8, sy - 2, cx + nw + 44, sy - 8, cx + nw + 6, sy - 14, "Z")


def hw(p, y):
    """Half width of the torso at height y (for bands that must stay inside it)."""
    g = p.g
    bulge = 26 if g.round else 12
    if y <= g.sy + 44:
        t = max(0.0, (y - (g.sy - 14)) / 58)
        return g.nw + 6 + (g.sw - g.nw - 6) * math.sqrt(min(1.0, t))
    return g.sw + bulge * (y - g.sy - 44) / (506 - g.sy - 44)


def neckline(p, col_under, depth=40, width=None):
    s, g = p.s, p.g
    cx, sy = g.cx, g.sy
    wd = width or g.nw + 4
    s.path(P("M", cx - wd, sy - 14, "L", cx, sy + depth, "L", cx + wd, sy - 14, "Z"),
           fill=p.flat(col_under), **p.ol(3.5))


@garment("shirt")
def shirt(p, gm):
    s, g, L = p.s, p.g, p.L
    c = gm["color"]
    s.path(torso_path(p), fill=p.f(c), **p.ol(4.5))
    stripes = gm.get("stripes")
    if stripes and not p.sil:
        y = g.sy + 6
        k = 0
        while y < 506:
            y2 = y + 14
            if k % 2 == 0:
                s.poly([(g.cx - hw(p, y) + 3, y), (g.cx + hw(p, y) - 3, y),
                        (g.cx + hw(p, y2) - 3, y2), (g.cx - hw(p, y2) + 3, y2)],
                       fill=stripes, op=0.9)
            y += 28
            k += 0
        s.path(torso_path(p), fill="none", **p.ol(4.5))
    neck = gm.get("neck", "v")
    if neck == "v":
        neckline(p, dark(L.skin, 0.12), 38)
        if gm.get("collar", True) and not p.sil:
            cc = light(c, 0.2)
            for k in (-1, 1):
                s.poly([(g.cx + k * (g.nw + 4), g.sy - 16), (g.cx + k * 4, g.sy + 34),
                        (g.cx + k * (g.nw + 26), g.sy + 14)], fill=cc, **p.ol(3.5))
    elif neck == "round":
        s.path(P("M", g.cx - g.nw - 8, g.sy - 14, "C", g.cx - g.nw, g.sy + 20, g.cx + g.nw,
                 g.sy + 20, g.cx + g.nw + 8, g.sy - 14), fill=p.flat(dark(c, 0.15)),
               **p.ol(4))


@garment("dress")
def dress(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    s.path(torso_path(p), fill=p.f(c), **p.ol(4.5))
    for k in (-1, 1):   # puffed sleeves
        s.ellipse(g.cx + k * (g.sw - 14), g.sy + 46, 40, 34, fill=p.f(light(c, 0.08)),
                  **p.ol(4))
    s.path(P("M", g.cx - g.nw - 10, g.sy - 14, "C", g.cx - g.nw, g.sy + 26, g.cx + g.nw,
             g.sy + 26, g.cx + g.nw + 10, g.sy - 14), fill=p.flat("#fbf3e8"),
           **p.ol(4))


@garment("waistcoat")
def waistcoat(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy, sw, nw = g.cx, g.sy, g.sw, g.nw
    gap = gm.get("gap", 8)
    for k in (-1, 1):
        pl = [(cx + k * (nw + 4), sy - 14), (cx + k * (sw - 30), sy - 4),
              (cx + k * (sw - 16), sy + 30), (cx + k * (sw - 6), 506), (cx + k * gap, 506),
              (cx + k * gap, sy + 66)]
        s.poly(pl, fill=p.f(c), **p.ol(4))
        if gm.get("stripes") and not p.sil:
            for i in range(1, 6):
                t = i / 6
                xa = cx + k * (gap + (sw - 16 - gap) * t)
                s.line(xa, sy + 66 - 60 * t + 10, xa + k * 6, 500, stroke=gm["stripes"],
                       sw=5, op=0.8)
    if not p.sil:
        bc = gm.get("buttons", "#f2d27a")
        for i in range(3):
            if sy + 82 + i * 26 < 494:
                s.circle(cx - gap - 8, sy + 82 + i * 26, 5, fill=bc, **stroke_kw(INK, 2))


@garment("vest")
def vest(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy, sw = g.cx, g.sy, g.sw
    r = Rng("vest" + c)
    for k in (-1, 1):
        pl = [(cx + k * (g.nw + 10), sy - 12), (cx + k * (sw + 4), sy + 30),
              (cx + k * (sw + 16), 506), (cx + k * 52, 506), (cx + k * 38, sy + 40)]
        s.poly(pl, fill=p.f(c), **p.ol(4))
        if gm.get("spots") and not p.sil:
            for i in range(4):
                x = cx + k * r.uni(64, sw - 10)
                y = r.uni(sy + 40, 490)
                s.ellipse(x, y, r.uni(10, 18), r.uni(7, 12), fill=gm["spots"], op=0.9)


@garment("apron")
def apron(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy = g.cx, g.sy
    wd = gm.get("width", 64)
    top = sy + gm.get("top", 30)
    for k in (-1, 1):
        s.path(P("M", cx + k * (wd - 8), top + 4, "L", cx + k * (g.nw + 6), sy - 12),
               fill="none", **p.ol(12))
        s.path(P("M", cx + k * (wd - 8), top + 4, "L", cx + k * (g.nw + 6), sy - 12),
               fill="none", **stroke_kw(p.flat(dark(c, 0.1)), 6))
    s.path(P("M", cx - wd, top, "L", cx + wd, top, "L", cx + wd + 12, 506, "L", cx - wd - 12,
             506, "Z"), fill=p.f(c), **p.ol(4))
    if p.sil:
        return
    if gm.get("stripes"):
        for i in range(-3, 4):
            x = cx + i * (wd / 3.5)
            s.line(x, top + 3, x * 1.0 + i * 2, 504, stroke=gm["stripes"], sw=7, op=0.85)
        s.path(P("M", cx - wd, top, "L", cx + wd, top, "L", cx + wd + 12, 506, "L",
                 cx - wd - 12, 506, "Z"), fill="none", **p.ol(4))
    if gm.get("stitch"):
        s.path(P("M", cx - wd + 8, top + 8, "L", cx + wd - 8, top + 8, "L", cx + wd + 2, 500),
               fill="none", stroke=gm["stitch"], sw=2.5, dash="6 6")
        s.path(P("M", cx - wd + 8, top + 8, "L", cx - wd - 2, 500), fill="none",
               stroke=gm["stitch"], sw=2.5, dash="6 6")
    if gm.get("flour"):
        r = Rng("flour")
        for i in range(7):
            s.circle(cx + r.uni(-wd, wd), r.uni(top + 10, 496), r.uni(4, 10),
                     fill="#ffffff", op=0.8)
    if gm.get("pocket"):
        s.rect(cx - 30, top + 46, 60, 34, rx=6, fill=dark(c, 0.1), **p.ol(3))


@garment("coat")
def coat(p, gm):
    s, g, L = p.s, p.g, p.L
    c = gm["color"]
    cx, sy, sw, nw = g.cx, g.sy, g.sw + gm.get("grow", 4), g.nw
    s.path(torso_path(p, gm.get("grow", 4)), fill=p.f(c), **p.ol(4.5))
    under = gm.get("under", "#efe8da")
    depth = gm.get("depth", 96)
    if gm.get("collar") == "high":
        # closed coat with a standing collar up to the jaw
        for k in (-1, 1):
            s.poly([(cx + k * (nw + 2), sy - 40), (cx + k * (nw + 30), sy - 52),
                    (cx + k * (nw + 40), sy + 6), (cx + k * 2, sy + 16)],
                   fill=p.f(dark(c, 0.1) if not p.sil else c), **p.ol(4))
        s.line(cx, sy + 16, cx, 506, **p.ol(3.5))
        if not p.sil:
            bc = gm.get("buttons", "#d9dde6")
            for i in range(4):
                for k in (-1, 1):
                    s.circle(cx + k * 22, sy + 40 + i * 24, 5.5, fill=bc, **stroke_kw(INK, 2))
        return
    s.path(P("M", cx - nw - 6, sy - 14, "L", cx, sy + depth, "L", cx + nw + 6, sy - 14, "Z"),
           fill=p.flat(under), **p.ol(4))
    s.path(P("M", cx - nw + 2, sy - 14, "L", cx, sy + 26, "L", cx + nw - 2, sy - 14, "Z"),
           fill=p.flat(dark(L.skin, 0.12)), **p.ol(3))
    lc = gm.get("lapel", dark(c, 0.12))
    for k in (-1, 1):
        s.poly([(cx + k * (nw + 6), sy - 14), (cx + k * (nw + 34), sy - 8),
                (cx + k * 48, sy + 54), (cx + k * 30, sy + 64), (cx, sy + depth)],
               fill=p.f(lc), **p.ol(4))
    if gm.get("trim") and not p.sil:
        for k in (-1, 1):
            s.polyline([(cx + k * (nw + 34), sy - 8), (cx + k * 48, sy + 54),
                        (cx + k * 30, sy + 64), (cx, sy + depth)], fill="none",
                       **stroke_kw(gm["trim"], 5))
            s.path(P("M", cx + k * 3, sy + depth, "L", cx + k * 10, 506), fill="none",
                   **stroke_kw(gm["trim"], 5))
    s.path(P("M", cx, sy + depth, "L", cx + 6, 506), fill="none", **p.ol(3.5))
    if gm.get("pouches") and not p.sil:
        pc = gm["pouches"]
        for (x, y, w2) in ((cx - 92, sy + 56, 40), (cx + 56, sy + 62, 38),
                           (cx - 84, sy + 16, 30)):
            s.rect(x, y, w2, 32, rx=7, fill=s.soft(pc), **stroke_kw(INK, 3))
            s.path(P("M", x, y + 10, "L", x + w2, y + 10), fill="none", **stroke_kw(INK, 2.5))
            s.circle(x + w2 / 2, y + 14, 3, fill="#f0d080")
    if gm.get("buttons") and not p.sil:
        for i in range(3):
            s.circle(cx + 14, sy + depth + 14 + i * 22, 5, fill=gm["buttons"],
                     **stroke_kw(INK, 2))
    if gm.get("cuffs_big"):
        pass


@garment("tabard")
def tabard(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy = g.cx, g.sy
    wd = gm.get("width", 88)
    s.path(P("M", cx - wd - 14, sy - 6, "C", cx - wd, sy - 16, cx - g.nw - 20, sy - 18,
             cx - g.nw - 8, sy - 14, "C", cx - 20, sy + 24, cx + 20, sy + 24, cx + g.nw + 8,
             sy - 14, "C", cx + g.nw + 20, sy - 18, cx + wd, sy - 16, cx + wd + 14, sy - 6,
             "L", cx + wd + 6, 506, "L", cx - wd - 6, 506, "Z"), fill=p.f(c), **p.ol(4))
    if p.sil:
        return
    trim = gm.get("trim", "#f3e6c4")
    s.path(P("M", cx - wd - 4, sy + 4, "L", cx - wd + 2, 506), fill="none",
           **stroke_kw(trim, 5))
    s.path(P("M", cx + wd + 4, sy + 4, "L", cx + wd - 2, 506), fill="none",
           **stroke_kw(trim, 5))
    # the watch's emblem: a small lantern in a roundel
    ey = sy + 68
    s.circle(cx, ey, 26, fill=s.soft(light(c, 0.35)), **stroke_kw(INK, 3))
    s.rect(cx - 9, ey - 10, 18, 22, rx=4, fill="#ffd777", **stroke_kw(INK, 2.5))
    s.path(P("M", cx - 6, ey - 10, "L", cx, ey - 18, "L", cx + 6, ey - 10), fill="none",
           **stroke_kw(INK, 2.5))
    if gm.get("braid"):
        bc = gm["braid"]
        x0 = cx + wd - 10
        for i in range(3):
            s.path(P("M", x0 - 60 + i * 4, sy - 6, "C", x0 - 60, sy + 30 + i * 12, x0, sy + 30
                     + i * 12, x0 + 10, sy - 2), fill="none", **stroke_kw(INK, 8))
            s.path(P("M", x0 - 60 + i * 4, sy - 6, "C", x0 - 60, sy + 30 + i * 12, x0, sy + 30
                     + i * 12, x0 + 10, sy - 2), fill="none", **stroke_kw(bc, 4.5))


@garment("shawl")
def shawl(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy, sw = g.cx, g.sy, g.sw
    for k in (-1, 1):
        s.path(P("M", cx + k * (g.nw + 4), sy - 18, "C", cx + k * (sw + 10), sy - 10,
                 cx + k * (sw + 20), sy + 60, cx + k * (sw + 10), 506, "L", cx + k * 40, 506,
                 "C", cx + k * 30, sy + 80, cx + k * 14, sy + 50, cx + k * 8, sy + 30, "Z"),
               fill=p.f(c), **p.ol(4))
    s.circle(cx, sy + 34, 14, fill=p.f(dark(c, 0.15)), **p.ol(3.5))
    if not p.sil and gm.get("fringe"):
        for k in (-1, 1):
            for i in range(6):
                x = cx + k * (48 + i * 14)
                s.line(x, 492, x + k * 2, 504, stroke=dark(c, 0.3), sw=3)


@garment("tunic")
def tunic(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    s.path(torso_path(p), fill=p.f(c), **p.ol(4.5))
    s.path(P("M", g.cx - g.nw - 10, g.sy - 14, "C", g.cx - g.nw, g.sy + 24, g.cx + g.nw,
             g.sy + 24, g.cx + g.nw + 10, g.sy - 14),
           fill=p.f(gm.get("collar", dark(c, 0.2))), **p.ol(4))
    if gm.get("belt"):
        y = 486
        s.poly([(g.cx - hw(p, y), y), (g.cx + hw(p, y), y), (g.cx + hw(p, 506), 506),
                (g.cx - hw(p, 506), 506)], fill=p.flat(gm["belt"]), **p.ol(3))


@garment("cloak")
def cloak(p, gm):
    s, g, L = p.s, p.g, p.L
    c = gm["color"]
    cx, sy = g.cx, g.sy
    s.path(P("M", cx - g.nw - 4, sy - 30, "C", cx - g.sw - 30, sy - 14, cx - g.sw - 34,
             sy + 40, cx - g.sw - 44, 506, "L", cx + g.sw + 44, 506, "C", cx + g.sw + 34,
             sy + 40, cx + g.sw + 30, sy - 14, cx + g.nw + 4, sy - 30, "Z"), fill=p.f(c),
           **p.ol(4.5))
    if L.hood == "down":
        s.path(P("M", cx - g.nw - 50, sy - 20, "C", cx - 60, sy + 30, cx + 60, sy + 30,
                 cx + g.nw + 50, sy - 20, "C", cx + 50, sy - 2, cx - 50, sy - 2, cx - g.nw - 50,
                 sy - 20, "Z"), fill=p.f(dark(c, 0.12)), **p.ol(4))
    # opening in front
    s.path(P("M", cx - 30, sy + 8, "C", cx - 24, sy + 60, cx - 20, 460, cx - 26, 506, "L",
             cx + 26, 506, "C", cx + 20, 460, cx + 24, sy + 60, cx + 30, sy + 8, "Z"),
           fill=p.flat(gm.get("under", dark(c, 0.3))), **p.ol(3.5))
    if not p.sil:
        s.circle(cx, sy + 10, 11, fill=s.soft(gm.get("clasp", "#d8b450")), **stroke_kw(INK, 3))
        if gm.get("wire"):
            for (x, y) in ((cx - 96, sy + 40), (cx + 84, sy + 60)):
                s.circle(x, y, 16, fill="none", stroke=gm["wire"], sw=2.5)
                s.circle(x + 6, y + 4, 10, fill="none", stroke=gm["wire"], sw=2)
                s.line(x + 10, y + 12, x + 22, y + 40, stroke=gm["wire"], sw=2)


@garment("fur")
def fur(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy = g.cx, g.sy
    r = Rng("fur")
    pl = []
    for i in range(29):
        t = i / 28
        x = cx - g.sw - 40 + (2 * g.sw + 80) * t
        yb = sy + 70 + 34 * (1 - (2 * t - 1) ** 2) * 0.4
        pl.append((x, yb + (r.uni(12, 22) if i % 2 else 0)))
    top = [(cx + g.sw + 40, sy + 50), (cx + g.sw + 10, sy - 16), (cx + g.nw + 10, sy - 34),
           (cx - g.nw - 10, sy - 34), (cx - g.sw - 10, sy - 16), (cx - g.sw - 40, sy + 50)]
    s.poly(top + pl, fill=p.f(c, 0.18), **p.ol(4.5))
    if not p.sil:
        for i in range(14):
            x = cx - g.sw + r.uni(0, 2 * g.sw)
            y = r.uni(sy - 10, sy + 60)
            s.path(P("M", x, y, "q", 6, 8, 2, 16), fill="none",
                   **stroke_kw(light(c, 0.25), 3), op=0.7)
        s.circle(cx, sy + 20, 13, fill=s.soft("#a3a7ad"), **stroke_kw(INK, 3))


@garment("scarf")
def scarf(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy, nw = g.cx, g.sy, g.nw
    if gm.get("long", True):
        tail = P("M", cx + 16, sy + 4, "C", cx + 40, sy + 60, cx + 30, sy + 120, cx + 40,
                 506, "L", cx + 84, 506, "C", cx + 74, sy + 110, cx + 66, sy + 50, cx + 50,
                 sy + 2, "Z")
        s.path(tail, fill=p.f(c), **p.ol(4))
        if not p.sil:
            for i in range(2):
                y = sy + 60 + i * 20
                s.line(cx + 38 + i, y, cx + 72 - i, y - 4, stroke=dark(c, 0.25), sw=5)
    s.path(P("M", cx - nw - 18, sy - 34, "C", cx - nw - 24, sy + 10, cx + nw + 24, sy + 10,
             cx + nw + 18, sy - 34, "C", cx + nw + 10, sy - 16, cx - nw - 10, sy - 16,
             cx - nw - 18, sy - 34, "Z"), fill=p.f(c), **p.ol(4))
    s.path(P("M", cx - nw - 16, sy - 10, "C", cx - 20, sy + 30, cx + 30, sy + 20, cx + nw +
             20, sy - 12, "C", cx + 20, sy + 6, cx - 20, sy + 10, cx - nw - 16, sy - 10, "Z"),
           fill=p.f(dark(c, 0.1)), **p.ol(4))


@garment("strap", "satchel")
def strap(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy = g.cx, g.sy
    x0 = cx - g.sw + 34
    d = P("M", x0, sy + 2, "L", cx + g.sw - 10, 506)
    s.path(d, fill="none", **p.ol(22))
    s.path(d, fill="none", **stroke_kw(p.flat(c), 14))
    if not p.sil:
        bx, by = x0 + (cx + g.sw - 10 - x0) * 0.45, sy + 2 + (506 - sy - 2) * 0.45
        s.rect(bx - 12, by - 10, 24, 20, rx=3, fill="none", **stroke_kw("#e0c060", 4))


@garment("tape")
def tape(p, gm):
    s, g = p.s, p.g
    c = gm["color"]
    cx, sy, nw = g.cx, g.sy, g.nw
    for k in (-1, 1):
        d = P("M", cx + k * (nw + 2), sy - 22, "C", cx + k * (nw + 16), sy + 20, cx + k * 44,
              sy + 60, cx + k * 40, 506)
        s.path(d, fill="none", **p.ol(18))
        s.path(d, fill="none", **stroke_kw(p.flat(c), 11))
        if not p.sil:
            s.path(d, fill="none", stroke=INK, sw=5, dash="1.5 9", op=0.7)
