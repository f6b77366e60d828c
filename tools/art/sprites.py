"""The sprite strips, one picture per frame or state: the hand-sign badges, the scroll, the
flower's three stages, the skill bars, the star ratings and the printer's ink wash.
"""

from __future__ import annotations

import math

from .cards import star
from .hands import draw_hand
from .svg import INK, P, Rng, Svg, dark, light, n, stroke_kw


HAND_SKIN = "#f3c9a4"

# name, hand pose, angle, badge colour, emblem
SIGNS = [
    ("lantern", "point", 0, "#f0952e"),
    ("key", "side", 0, "#e3bd3c"),
    ("bell", "shaka", 0, "#b0703a"),
    ("wave", "wave", -38, "#3c95dc"),
    ("flame", "three", 0, "#dc3f36"),
    ("stone", "fist", 0, "#868c96"),
    ("moon", "cup", 0, "#8466d2"),
    ("star", "spread", 0, "#2f4b9e"),
    ("wheel", "ring", 0, "#4fa446"),
    ("knot", "cross", 0, "#1fa2a8"),
    ("feather", "vee", 0, "#df6f86"),
    ("door", "flat", 0, "#93304f"),
]


def emblem(s: Svg, kind: str, x, y, r, col):
    """A small picture of the sign's meaning, about 2r across."""
    k = r / 30
    ink = stroke_kw(INK, 3)
    with s.g(transform=f"translate({n(x)} {n(y)}) scale({n(k)})"):
        if kind == "lantern":
            s.path(P("M", -10, -20, "C", -10, -32, 10, -32, 10, -20), fill="none", **stroke_kw(INK, 4))
            s.path(P("M", -16, -18, "L", 16, -18, "L", 18, 22, "L", -18, 22, "Z"), fill="#4a3a2a", **ink)
            s.rect(-11, -12, 22, 30, rx=5, fill=s.rad([(0, "#fffbe0"), (1, "#ffb347")]), **ink)
            s.rect(-20, 20, 40, 7, rx=3, fill="#4a3a2a", **ink)
        elif kind == "key":
            s.circle(-12, 0, 12, fill="none", **stroke_kw(INK, 11))
            s.circle(-12, 0, 12, fill="none", **stroke_kw(col, 6))
            s.path(P("M", 0, 0, "L", 26, 0, "M", 18, 0, "L", 18, 10, "M", 25, 0, "L", 25, 8),
                   fill="none", **stroke_kw(INK, 11))
            s.path(P("M", 0, 0, "L", 26, 0, "M", 18, 0, "L", 18, 10, "M", 25, 0, "L", 25, 8),
                   fill="none", **stroke_kw(col, 6))
        elif kind == "bell":
            s.path(P("M", -20, 14, "C", -18, 4, -16, -22, 0, -22, "C", 16, -22, 18, 4, 20, 14,
                     "L", 24, 18, "L", -24, 18, "Z"), fill=s.soft(col, 0.3), **ink)
            s.circle(0, 22, 6, fill=dark(col, 0.3), **ink)
            s.circle(0, -25, 4, fill="none", **ink)
        elif kind == "wave":
            for dy in (-8, 10):
                d = P("M", -26, dy, "C", -18, dy - 12, -8, dy - 12, 0, dy, "C", 8, dy + 12, 18,
                      dy + 12, 26, dy)
                s.path(d, fill="none", **stroke_kw(INK, 10))
                s.path(d, fill="none", **stroke_kw(col, 5))
        elif kind == "flame":
            s.path(P("M", 0, -28, "C", 6, -14, 22, -6, 20, 10, "C", 18, 24, 6, 28, 0, 28, "C", -6, 28,
                     -20, 24, -20, 10, "C", -20, -4, -8, -8, 0, -28, "Z"), fill=col, **ink)
            s.path(P("M", 0, -4, "C", 4, 4, 10, 10, 8, 18, "C", 6, 24, -6, 24, -8, 18, "C", -10, 10,
                     -4, 6, 0, -4, "Z"), fill="#ffd66e")
        elif kind == "stone":
            s.poly([(-24, 10), (-18, -12), (0, -20), (18, -14), (26, 6), (14, 20), (-12, 20)],
                   fill=s.soft(col, 0.3), **ink)
            s.line(-8, -8, 4, 2, stroke=dark(col, 0.3), sw=3)
        elif kind == "moon":
            s.path(P("M", 8, -26, "A", 26, 26, 0, 1, 0, 8, 26, "A", 20, 20, 0, 1, 1, 8, -26, "Z"),
                   fill=s.soft(col, 0.35), **ink)
        elif kind == "star":
            star(s, 0, 2, 28, "#ffd84a", outline=INK, ow=3)
        elif kind == "wheel":
            s.circle(0, 0, 24, fill="none", **stroke_kw(INK, 11))
            s.circle(0, 0, 24, fill="none", **stroke_kw(col, 6))
            for i in range(4):
                a = i * math.pi / 4
                s.line(-math.cos(a) * 22, -math.sin(a) * 22, math.cos(a) * 22, math.sin(a) * 22,
                       stroke=INK, sw=4)
            s.circle(0, 0, 6, fill=col, **ink)
        elif kind == "knot":
            d = P("M", -24, 12, "C", -24, -24, 24, 24, 24, -12, "C", 24, -28, -24, -28, -24, -12,
                  "C", -24, 24, 24, -24, 24, 12, "C", 24, 28, -24, 28, -24, 12, "Z")
            s.path(d, fill="none", **stroke_kw(INK, 10))
            s.path(d, fill="none", **stroke_kw("#e9c98a", 5))
        elif kind == "feather":
            s.path(P("M", -22, 26, "C", -20, 0, 0, -24, 24, -28, "C", 22, -4, 4, 18, -22, 26, "Z"),
                   fill=s.soft(col, 0.3), **ink)
            s.path(P("M", -26, 30, "C", -10, 10, 6, -8, 20, -22), fill="none", **stroke_kw(INK, 3))
        elif kind == "door":
            s.path(P("M", -18, 28, "L", -18, -12, "C", -18, -34, 18, -34, 18, -12, "L", 18, 28, "Z"),
                   fill=s.soft(col, 0.3), **ink)
            s.line(0, -24, 0, 28, stroke=INK, sw=2.5)
            s.circle(10, 6, 3.5, fill="#f2d070", **stroke_kw(INK, 2))


def sign_svg(i: int) -> str:
    name, pose, angle, col = SIGNS[i]
    s = Svg(256, 256)
    s.rect(14, 18, 232, 232, rx=44, fill="#000000", op=0.25)
    s.rect(10, 10, 236, 236, rx=44, fill=s.rad([(0, light(col, 0.45)), (0.7, col),
                                                 (1, dark(col, 0.3))], 40, 35, 80),
           **stroke_kw(INK, 6))
    s.rect(20, 20, 216, 216, rx=36, fill="none", stroke=light(col, 0.6), sw=3, op=0.8)
    # a ring of light behind the hand
    s.circle(118, 142, 92, fill=s.rad([(0, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    if name == "wave":
        for r in (96, 112):
            s.path(P("M", 208 - r * 0.3, 140 - r * 0.6, "A", r, r, 0, 0, 1, 208 - r * 0.3, 140 + r * 0.1),
                   fill="none", stroke="#ffffff", sw=6, op=0.6, lc="round")
    hx, hy = {"moon": (110, 150), "key": (150, 152), "bell": (114, 160),
              "wave": (120, 140)}.get(name, (126, 150))
    draw_hand(s, hx, hy, 1.0, angle, pose, HAND_SKIN, dark(col, 0.35),
              sleeve_len=60 if name == "wave" else 92, cuff=dark(col, 0.5))
    # the emblem in its coin, top right
    s.circle(204, 54, 36, fill=s.rad([(0, "#fffaf0"), (1, "#efe2c8")]), **stroke_kw(INK, 4.5))
    s.circle(204, 54, 29, fill="none", stroke=col, sw=3)
    emblem(s, name, 204, 54, 22, col)
    return s.render()


def scroll_svg(i: int) -> str:
    W, H = 1400, 360
    s = Svg(W, H)
    x0, x1 = (300, 1100) if i == 0 else (40, 1360)
    paper = "#f1e2bb"
    y0, y1 = 40, 320
    s.rect(x0 + 6, y0 + 14, x1 - x0, y1 - y0, rx=10, fill="#000000", op=0.25)
    s.rect(x0, y0, x1 - x0, y1 - y0, rx=8, fill=s.lin([(0, light(paper, 0.3)), (0.5, paper),
                                                    (1, dark(paper, 0.12))]), **stroke_kw(INK, 5))
    s.rect(x0 + 28, y0 + 20, x1 - x0 - 56, y1 - y0 - 40, rx=10, fill="none", stroke="#b08a4a",
           sw=4, op=0.8)
    s.rect(x0 + 38, y0 + 30, x1 - x0 - 76, y1 - y0 - 60, rx=8, fill="none", stroke="#b08a4a",
           sw=1.5, op=0.6)
    r = Rng(f"scroll{i}")
    for _ in range(10):
        s.ellipse(r.uni(x0 + 60, x1 - 60), r.uni(y0 + 40, y1 - 40), r.uni(30, 90), r.uni(14, 30),
                  fill="#c9a66a", op=0.12)
    for x in (x0, x1):
        s.rect(x - 24, y0 - 22, 48, y1 - y0 + 44, rx=22, fill=s.lin([(0, "#e9d29c"), (0.5, "#fff4d6"),
                                                                  (1, "#c7a466")], 0, 0, 100, 0),
               **stroke_kw(INK, 5))
        for yy in (y0 - 30, y1 + 30):
            s.rect(x - 16, yy - 12, 32, 24, rx=8, fill=s.soft("#7a4a26"), **stroke_kw(INK, 4))
            s.circle(x, yy + (-14 if yy < y0 else 14), 10, fill=s.soft("#d9a43a"), **stroke_kw(INK, 3.5))
    # small corner ornaments
    for (x, y) in ((x0 + 60, y0 + 50), (x1 - 60, y0 + 50), (x0 + 60, y1 - 50), (x1 - 60, y1 - 50)):
        star(s, x, y, 12, "#d9a43a", outline="#8a6a3a", ow=2)
    return s.render()


def flower_svg(stage: int) -> str:
    W, H = 640, 620
    s = Svg(W, H)
    cx = 320
    glow = "#cfe6ff"
    s.body.append('  <g transform="translate(-70 0)">')
    s.ellipse(cx, 590, 220, 28, fill="#1c2a22", op=0.35)
    # stem arching over to a hanging flower head
    stem = P("M", cx - 10, 600, "C", cx - 30, 420, cx - 40, 240, cx + 30, 150, "C", cx + 80, 96,
             cx + 130, 120, cx + 140, 170)
    s.path(stem, fill="none", **stroke_kw(INK, 22))
    s.path(stem, fill="none", **stroke_kw("#5c9a4c", 14))
    s.path(stem, fill="none", stroke="#8cc86a", sw=4, op=0.6, lc="round")
    for (x, y, a, sc) in ((cx - 28, 470, -40, 1.0), (cx - 20, 400, 35, 0.9), (cx - 34, 320, -30, 0.75)):
        with s.g(transform=f"translate({n(x)} {n(y)}) rotate({n(a)}) scale({n(sc)})"):
            s.path(P("M", 0, 0, "C", -30, -30, -40, -90, 0, -130, "C", 40, -90, 30, -30, 0, 0, "Z"),
                   fill=s.lin([(0, "#8ccf6a"), (1, "#3f7f3a")]), **stroke_kw(INK, 5))
            s.path(P("M", 0, -6, "L", 0, -116), fill="none", stroke="#2f5f2a", sw=3)
    hx, hy = cx + 140, 180
    petal = s.lin([(0, "#ffffff"), (0.55, "#dbe9ff"), (1, "#93a9e6")])
    with s.g(transform=f"translate({n(hx)} {n(hy)}) scale(1.6)"):
        if stage >= 1:
            s.circle(0, 90, 140 if stage == 2 else 90,
                     fill=s.rad([(0, glow, 0.7 if stage == 2 else 0.4), (1, glow, 0)]))
        s.path(P("M", -16, -12, "C", -6, -22, 6, -22, 16, -12, "L", 10, 6, "L", -10, 6, "Z"),
               fill="#5c9a4c", **stroke_kw(INK, 4))
        if stage == 0:
            s.path(P("M", 0, 0, "C", 30, 10, 34, 70, 0, 100, "C", -34, 70, -30, 10, 0, 0, "Z"),
                   fill=s.lin([(0, "#b8d8a8"), (1, "#7e9fd8")]), **stroke_kw(INK, 5))
            s.path(P("M", 0, 8, "C", 10, 40, 8, 70, 0, 96), fill="none", stroke="#5a7ab0", sw=3)
            s.path(P("M", -14, 20, "C", -22, 40, -16, 70, -4, 88), fill="none", stroke="#ffffff",
                   sw=4, op=0.5)
        elif stage == 1:
            s.path(P("M", 0, 0, "C", 44, 10, 50, 80, 42, 120, "L", 20, 108, "L", 0, 126, "L", -20, 108,
                     "L", -42, 120, "C", -50, 80, -44, 10, 0, 0, "Z"), fill=petal, **stroke_kw(INK, 5))
            for x in (-20, 0, 20):
                s.path(P("M", x * 0.3, 12, "L", x, 110), fill="none", stroke="#8aa0da", sw=3, op=0.8)
            s.path(P("M", -24, 24, "C", -32, 50, -30, 80, -22, 100), fill="none", stroke="#ffffff",
                   sw=5, op=0.6, lc="round")
        else:
            s.path(P("M", 0, 0, "C", 52, 8, 58, 80, 66, 120, "C", 80, 130, 92, 122, 94, 136, "C", 70,
                     150, 50, 134, 34, 138, "C", 24, 150, 10, 156, 0, 146, "C", -10, 156, -24, 150, -34,
                     138, "C", -50, 134, -70, 150, -94, 136, "C", -92, 122, -80, 130, -66, 120, "C", -58,
                     80, -52, 8, 0, 0, "Z"), fill=petal, **stroke_kw(INK, 5))
            for x in (-40, -14, 14, 40):
                s.path(P("M", x * 0.2, 14, "L", x, 134), fill="none", stroke="#8aa0da", sw=3, op=0.8)
            s.path(P("M", -28, 26, "C", -40, 60, -42, 90, -40, 116), fill="none", stroke="#ffffff",
                   sw=6, op=0.6, lc="round")
            s.path(P("M", 0, 110, "L", 0, 176), fill="none", **stroke_kw(INK, 6))
            s.path(P("M", 0, 110, "L", 0, 176), fill="none", **stroke_kw("#f6e08a", 3))
            s.circle(0, 180, 9, fill="#ffe27a", **stroke_kw(INK, 3))
            r = Rng("sparkle")
            for _ in range(9):
                a = r.uni(0, 2 * math.pi)
                d = r.uni(110, 150)
                x, y = math.cos(a) * d, 90 + math.sin(a) * d * 0.8
                sz = r.uni(5, 11)
                s.path(P("M", x, y - sz, "L", x + sz * 0.3, y - sz * 0.3, "L", x + sz, y, "L", x + sz * 0.3,
                         y + sz * 0.3, "L", x, y + sz, "L", x - sz * 0.3, y + sz * 0.3, "L", x - sz, y, "L",
                         x - sz * 0.3, y - sz * 0.3, "Z"), fill="#ffffff", op=0.9)
    s.body.append("  </g>")
    return s.render()


def bar_svg(steps: int, filled: int) -> str:
    W, H = 900, 110
    s = Svg(W, H)
    s.rect(6, 10, W - 8, H - 14, rx=44, fill="#000000", op=0.3)
    s.rect(4, 4, W - 12, H - 14, rx=44, fill=s.lin([(0, "#6a4630"), (1, "#3a2418")]),
           **stroke_kw(INK, 5))
    s.rect(12, 12, W - 28, H - 30, rx=36, fill="none", stroke="#d9b25a", sw=4)
    gap = 14
    x0, x1 = 40, W - 48
    cw = (x1 - x0 - gap * (steps - 1)) / steps
    for i in range(steps):
        x = x0 + i * (cw + gap)
        on = i < filled
        rr = 20
        if on:
            s.rect(x, 26, cw, 48, rx=rr, fill=s.lin([(0, "#fff0a8"), (0.45, "#ffb83a"),
                                                    (1, "#d2661e")]), **stroke_kw(INK, 3.5))
            s.rect(x + 10, 32, cw - 20, 12, rx=6, fill="#ffffff", op=0.45)
        else:
            s.rect(x, 26, cw, 48, rx=rr, fill=s.lin([(0, "#1a1210"), (1, "#33241c")]),
                   **stroke_kw(INK, 3.5))
            s.rect(x + 10, 60, cw - 20, 8, rx=4, fill="#ffffff", op=0.06)
    for i in range(steps - 1):
        x = x0 + (i + 1) * (cw + gap) - gap / 2
        s.path(P("M", x, 38, "L", x + 6, 50, "L", x, 62, "L", x - 6, 50, "Z"), fill="#e8c468",
               **stroke_kw(INK, 2))
    return s.render()


def stars_svg(total: int, got: int) -> str:
    W, H = 800, 130
    s = Svg(W, H)
    step = 150
    x0 = W / 2 - step * (total - 1) / 2
    for i in range(total):
        x = x0 + i * step
        if i < got:
            s.circle(x, 66, 70, fill=s.rad([(0, "#ffe27a", 0.55), (1, "#ffe27a", 0)]))
    for i in range(total):
        x = x0 + i * step
        star(s, x + 3, 70, 54, "#000000", empty=True, outline="#000000", ow=0)
        if i < got:
            star(s, x, 64, 54, "#f6c53a", outline=INK, ow=5)
            star(s, x - 6, 56, 20, "#fff6c8", empty=True, outline="#fff6c8", ow=0)
        else:
            star(s, x, 64, 54, "#4a4036", empty=True, outline="#a89a80", ow=5)
    return s.render()


# The printer's wash hides the row once it has been shown. It lies over the scroll at the scroll's
# own size; frames 1-9 cover the three middle slots (a three-sign duel), 10-18 all five.
PRINT_W, PRINT_H = 1400, 360
SLOT_X = [240 + 230 * k for k in range(5)]     # slot centres in the scroll's coordinates
SLOT_Y, SLOT_HALF = 180, 95


def _wash_edge(r: Rng, x0, x1, y, amp, step=28):
    """A ragged brush edge from x0 to x1 at height y."""
    out, x = [], x0
    while x < x1:
        out.append((x, y + r.uni(-amp, amp)))
        x += step
    out.append((x1, y + r.uni(-amp, amp)))
    return out


def printer_svg(frame: int) -> str:
    """A brush of ink sweeping over the row of signs, frame 0 clear .. the last frame covered,
    with an ink ring where each hidden sign was."""
    s = Svg(PRINT_W, PRINT_H)
    if frame == 0:
        return s.render()
    slots = [1, 2, 3] if frame <= 9 else [0, 1, 2, 3, 4]
    t = (frame if frame <= 9 else frame - 9) / 9
    ease = 1 - (1 - t) ** 2
    left = SLOT_X[slots[0]] - SLOT_HALF - 10
    right_full = SLOT_X[slots[-1]] + SLOT_HALF - 10
    right = left + (right_full - left) * ease
    top, bottom = SLOT_Y - SLOT_HALF - 16, SLOT_Y + SLOT_HALF + 16
    r = Rng(f"wash{len(slots)}")
    upper = _wash_edge(r, left + 30, right - 20, top, 7)
    lower = _wash_edge(r, left + 30, right - 20, bottom, 7)
    mid = (top + bottom) / 2
    # rounded dry start on the left, a wet bulging tip on the right while it still moves
    tip = 46 if t < 1 else 30
    shape = ([(left + 30, top + 4), (left + 6, top + 40), (left - 4, mid), (left + 6, bottom - 40),
              (left + 30, bottom - 4)] + lower[1:-1] +
             [(right - 20, bottom + 2), (right + tip * 0.7, bottom - 36), (right + tip, mid),
              (right + tip * 0.7, top + 36), (right - 20, top - 2)] + upper[-2:0:-1])
    s.poly([(x + 5, y + 7) for x, y in shape], fill="#000000", op=0.22)
    s.poly(shape, fill=s.lin([(0, "#3b2d52"), (0.55, "#231a33"), (1, "#140e1e")], user=True,
                             x1=0, y1=top, x2=0, y2=bottom), stroke="#120c1c", sw=2, lj="round")
    # dry-brush streaks along the stroke
    for k, op in ((-0.62, 0.5), (-0.2, 0.35), (0.28, 0.4), (0.7, 0.3)):
        y = mid + k * (bottom - top) / 2
        pl = _wash_edge(r, left + 20, right - 10, y, 3, 40)
        if len(pl) > 1:
            s.polyline(pl, fill="none", stroke="#6a5a86", sw=2.2, op=op, lc="round")
    # a ring of ink where each sign lay, once the brush has passed it
    for k in slots:
        x = SLOT_X[k]
        if x + 70 > right:
            continue
        s.circle(x, SLOT_Y, 64, fill="none", stroke="#0c0812", sw=12, op=0.55)
        s.circle(x, SLOT_Y, 64, fill="none", stroke="#c9a45e", sw=4, op=0.75)
        s.circle(x, SLOT_Y, 9, fill="#c9a45e", op=0.6)
    if t < 1:
        s.circle(right + tip * 0.55, mid + 30, 9, fill="#140e1e")
        s.circle(right + tip * 0.2, bottom + 6, 5, fill="#140e1e", op=0.8)
    return s.render()


SPRITES = {
    "sprite_combo": lambda: [sign_svg(i) for i in range(12)],
    "sprite_scroll": lambda: [scroll_svg(i) for i in range(2)],
    "sprite_flor": lambda: [flower_svg(i) for i in range(3)],
    "sprite_skilm3": lambda: [bar_svg(3, i) for i in range(4)],
    "sprite_skilm5": lambda: [bar_svg(5, i) for i in range(6)],
    "vendra_stars3": lambda: [stars_svg(3, i) for i in range(4)],
    "vendra_stars4": lambda: [stars_svg(4, i) for i in range(5)],
    "printer": lambda: [printer_svg(i) for i in range(19)],
}
