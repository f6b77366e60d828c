"""The locked and coming-soon cards (a character's silhouette behind a padlock or an hourglass),
the wanted posters, and the star that posters and sprites share.
"""

from __future__ import annotations

import math

from .portrait import Portrait
from .portrait.look import Look
from .svg import INK, P, Rng, Svg, dark, light, n, stroke_kw


def padlock(s: Svg, x, y, scale=1.0):
    with s.g(transform=f"translate({n(x)} {n(y)}) scale({n(scale)})"):
        s.circle(0, 8, 78, fill=s.rad([(0, "#ffd98a", 0.35), (1, "#ffd98a", 0)]))
        arc = P("M", -28, -6, "L", -28, -34, "C", -28, -74, 28, -74, 28, -34, "L", 28, -6)
        s.path(arc, fill="none", **stroke_kw(INK, 24))
        s.path(arc, fill="none", **stroke_kw("#aeb6c2", 15))
        s.path(P("M", -22, -40, "C", -20, -62, 0, -66, 12, -60), fill="none",
               **stroke_kw("#eef2f6", 5), op=0.8)
        s.rect(-48, -12, 96, 76, rx=16, fill=s.lin([(0, "#ffe08a"), (0.55, "#e2a93a"),
                                                    (1, "#a86e1e")]), **stroke_kw(INK, 5))
        s.rect(-38, -4, 76, 10, rx=5, fill="#fff3c4", op=0.6)
        s.circle(0, 20, 11, fill="#3a2412")
        s.path(P("M", -6, 24, "L", 6, 24, "L", 9, 46, "L", -9, 46, "Z"), fill="#3a2412")


def hourglass(s: Svg, x, y, scale=1.0):
    with s.g(transform=f"translate({n(x)} {n(y)}) scale({n(scale)})"):
        s.circle(0, 0, 56, fill=s.lin([(0, "#3a5b7a"), (1, "#1d2c44")]), **stroke_kw("#cfe6ff", 5))
        s.rect(-30, -40, 60, 10, rx=4, fill="#d9b35a", **stroke_kw(INK, 3))
        s.rect(-30, 30, 60, 10, rx=4, fill="#d9b35a", **stroke_kw(INK, 3))
        s.path(P("M", -22, -30, "L", 22, -30, "C", 22, -12, 6, -6, 6, 0, "C", 6, 6, 22, 12, 22, 30,
                 "L", -22, 30, "C", -22, 12, -6, 6, -6, 0, "C", -6, -6, -22, -12, -22, -30, "Z"),
               fill="#e8f6ff", fo=0.85, **stroke_kw(INK, 3.5))
        s.path(P("M", -14, -20, "L", 14, -20, "L", 0, -4, "Z"), fill="#ffd27f")
        s.path(P("M", -16, 28, "C", -10, 16, 10, 16, 16, 28, "Z"), fill="#ffd27f")
        s.line(0, -4, 0, 20, stroke="#ffd27f", sw=2.5)


def question_mark(s: Svg, x, y, scale=1.0, col="#bfe0ff"):
    d = P("M", -30, -36, "C", -30, -82, 34, -86, 34, -40, "C", 34, -10, 0, -8, 0, 20)
    with s.g(transform=f"translate({n(x)} {n(y)}) scale({n(scale)})"):
        s.circle(0, 0, 90, fill=s.rad([(0, col, 0.45), (1, col, 0)]))
        s.path(d, fill="none", **stroke_kw(INK, 34))
        s.path(d, fill="none", **stroke_kw(col, 22))
        s.circle(0, 52, 16, fill=col, **stroke_kw(INK, 6))


def draw_card(s: Svg, L: Look, kind: str, poses: dict):
    locked = kind == "locked"
    top, bot = ("#3b3f6e", "#17192e") if locked else ("#1f5a66", "#14213a")
    s.rect(8, 8, 384, 484, rx=30, fill=s.lin([(0, top), (1, bot)]))
    glow = "#8fa6ff" if locked else "#7fe0d6"
    s.circle(200, 230, 190, fill=s.rad([(0, glow, 0.85), (0.6, glow, 0.3), (1, glow, 0)]))
    r = Rng("card" + kind)
    for i in range(18):
        s.circle(r.uni(30, 370), r.uni(30, 300), r.uni(1.5, 3.5), fill="#ffffff",
                 op=round(r.uni(0.2, 0.7), 2))
    with s.g(transform="translate(14 16) scale(0.94)"):
        Portrait(s, L, poses["listen"], sil=True, rim=True).draw()
        Portrait(s, L, poses["listen"], sil=True).draw()
    # frame on top of the figure
    frame = "#e2b851" if locked else "#8fd6d0"
    s.rect(8, 8, 384, 484, rx=30, fill="none", **stroke_kw(INK, 12))
    s.rect(8, 8, 384, 484, rx=30, fill="none", **stroke_kw(frame, 7))
    s.rect(20, 20, 360, 460, rx=22, fill="none", stroke=light(frame, 0.4), sw=2, op=0.7)
    for (x, y) in ((30, 30), (370, 30), (30, 470), (370, 470)):
        s.circle(x, y, 7, fill=frame, **stroke_kw(INK, 3))
    if locked:
        padlock(s, 200, 392, 1.0)
    else:
        question_mark(s, 200, 250, 0.9)
        hourglass(s, 200, 420, 0.85)


def parchment_shape(rng: Rng, x0, y0, x1, y1, jag=6):
    pl = []
    steps = 16
    for i in range(steps):
        pl.append((x0 + (x1 - x0) * i / steps, y0 + rng.uni(-jag, jag)))
    for i in range(steps):
        pl.append((x1 + rng.uni(-jag, jag), y0 + (y1 - y0) * i / steps))
    for i in range(steps):
        pl.append((x1 - (x1 - x0) * i / steps, y1 + rng.uni(-jag, jag)))
    for i in range(steps):
        pl.append((x0 + rng.uni(-jag, jag), y1 - (y1 - y0) * i / steps))
    return pl


def draw_poster(s: Svg, L: Look, poses: dict, aged: bool, stars: int, coins: int):
    """A wanted poster: the target's stars on the ribbon, the reward as coins under the face."""
    r = Rng("poster" + L.hair_color + L.skin)
    paper = "#c49a5c" if aged else "#ead7a6"
    s.poly(parchment_shape(r, 18, 18, 482, 662, 7), fill=dark(paper, 0.45), op=0.5,
           transform="translate(6 8)")
    s.poly(parchment_shape(r, 18, 18, 482, 662, 7),
           fill=s.rad([(0, light(paper, 0.12)), (0.8, paper), (1, dark(paper, 0.22))], 50, 45, 70),
           **stroke_kw(dark(paper, 0.5), 3))
    for i in range(7 if aged else 3):
        s.ellipse(r.uni(60, 440), r.uni(60, 620), r.uni(20, 60), r.uni(14, 40),
                  fill=dark(paper, 0.3), op=0.18)
    # the header ribbon with the target's stars, the middle ones larger
    band = "#7e2a20" if not aged else "#5e2a1a"
    s.path(P("M", 40, 60, "L", 76, 78, "L", 40, 96, "L", 80, 96, "Z"), fill=dark(band, 0.3),
           **stroke_kw(INK, 3))
    s.path(P("M", 460, 60, "L", 424, 78, "L", 460, 96, "L", 420, 96, "Z"), fill=dark(band, 0.3),
           **stroke_kw(INK, 3))
    s.rect(66, 42, 368, 72, rx=8, fill=s.soft(band), **stroke_kw(INK, 4))
    s.rect(76, 52, 348, 52, rx=5, fill="none", stroke="#f0c96a", sw=2.5, op=0.8)
    step = 200 / (stars - 1) if stars > 1 else 0
    for i in range(stars):
        x = 250 - 100 + i * step if stars > 1 else 250
        middle = 0 < i < stars - 1
        star(s, x, 78, 22 if middle else 17, "#f3cf5a")
    # portrait in its frame
    s.rect(62, 138, 376, 396, rx=6, fill=dark(paper, 0.55), op=0.35, transform="translate(5 6)")
    s.rect(62, 138, 376, 396, rx=6, fill=s.lin([(0, "#d9c08a"), (1, "#b89660")]),
           **stroke_kw("#5a3a1e", 6))
    with s.g(transform="translate(95.2 141.6) scale(0.78)"):
        Portrait(s, L, poses["listen"]).draw()
    s.rect(65, 141, 370, 390, fill="#8a5a20", op=0.12)
    s.rect(62, 138, 376, 396, rx=6, fill="none", **stroke_kw("#5a3a1e", 6))
    # reward: coins in rows of up to four (the back row a little higher), lines of writing below
    rows = [min(4, coins - k) for k in range(0, coins, 4)][::-1]
    for row, count in enumerate(rows):
        y = 578 - (len(rows) - 1 - row) * 14
        for i in range(count):
            x = 250 - (count - 1) * 25 + i * 50 + (12 if row % 2 else 0)
            s.ellipse(x, y, 20, 9, fill="#a8741e", **stroke_kw(INK, 2.5))
            s.ellipse(x, y - 6, 20, 9, fill=s.lin([(0, "#ffe48a"), (1, "#d19a2a")]), **stroke_kw(INK, 2.5))
    for (y, w) in ((612, 300), (632, 240)):
        s.line(250 - w / 2, y, 250 + w / 2, y, stroke="#6a4a2a", sw=5, op=0.55, lc="round")
    for (x, y) in ((40, 34), (460, 34), (40, 646), (460, 646)):
        s.circle(x + 2, y + 3, 9, fill="#000000", op=0.25)
        s.circle(x, y, 9, fill=s.rad([(0, "#e0e4ea"), (1, "#6a707a")]), **stroke_kw(INK, 2.5))
    s.path(P("M", 30, 360, "C", 180, 340, 320, 380, 470, 350), fill="none", stroke="#ffffff",
           sw=3, op=0.25)
    if aged:
        s.path(P("M", 482, 18, "L", 420, 18, "L", 482, 90, "Z"), fill=dark(paper, 0.3),
               **stroke_kw(dark(paper, 0.55), 3))


def star(s: Svg, x, y, r, col, empty=False, outline=INK, ow=3.5):
    pl = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pl.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    if empty:
        s.poly(pl, fill=col, **stroke_kw(outline, ow))
    else:
        s.poly(pl, fill=s.lin([(0, light(col, 0.35)), (1, dark(col, 0.15))]),
               **stroke_kw(outline, ow))
