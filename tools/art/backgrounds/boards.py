"""Screens that are no place: the carousel's stage, the book of wanted pages, the signs' board and
the dark behind a video.
"""

from __future__ import annotations

from ..svg import INK, P, Rng, Svg, stroke_kw
from .registry import background
from .scenery import BH, BW, lantern_post, vignette


@background("carousel")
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


@background("wanted_list")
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


@background("signs")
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


@background("video")
def bg_video():
    s = Svg(BW, BH)
    s.rect(0, 0, BW, BH, fill="#07080e")
    vignette(s, 0.8, "#000000")
    return s.render()
