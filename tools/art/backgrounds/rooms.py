"""Interiors: the room shell and its furniture, the office, the shops (characters and suits), the
counting room, Brothwick's kitchen, the clothes shop and the home in both periods.
"""

from __future__ import annotations

import math

from ..svg import INK, P, Rng, Svg, dark, light, stroke_kw
from .registry import background
from .scenery import BH, BW, bg_stars, calm_bottom, calm_side, lantern_post, vignette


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


@background("office", scene=False)
@background("office_scene", scene=True)
def bg_office(scene=False):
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


@background("buy_character", kind="character")
@background("buy_suit", kind="suit")
def bg_buy(kind):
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


@background("coins")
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


@background("brothwick_scene")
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


@background("shop_scene")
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


@background("home", past=False)
@background("home_scene", past=True)
def bg_home(past=False):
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
