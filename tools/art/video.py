"""Pictures only the outcome videos use (tools/bake_media.py lays them over the art): the beacon's
fire as it catches and roars, Faelin's box of honey dango, and the rosette over a duel's winner.
"""

from __future__ import annotations

from .cards import star
from .svg import INK, P, Svg, dark, light, stroke_kw


def flame_svg(stage: int) -> str:
    """The beacon's fire: 0 a first flicker, 1 catching, 2 and 3 roaring (two frames that
    alternate)."""
    s = Svg(300, 400)
    size = (0.35, 0.6, 1.0, 0.94)[stage]
    lean = (0, 4, -6, 8)[stage]
    cx, base = 150, 390
    if stage >= 2:
        s.circle(cx, base - 170, 150, fill=s.rad([(0, "#ffd27f", 0.75), (1, "#ff8a3a", 0)]))
    with s.g(transform=f"rotate({lean} {cx} {base})"):
        for scale, col, inner in ((1.0, "#e8432c", "#ff9a3a"), (0.7, "#ff9a3a", "#ffd66e"),
                                  (0.42, "#ffe9a8", "#fff8e0")):
            h, w = 360 * size * scale, 120 * size * scale
            d = P("M", cx, base - h, "C", cx + w * 0.6, base - h * 0.62, cx + w, base - h * 0.3, cx + w * 0.8,
                  base - h * 0.08, "C", cx + w * 0.5, base + 4, cx - w * 0.5, base + 4, cx - w * 0.8,
                  base - h * 0.08, "C", cx - w, base - h * 0.3, cx - w * 0.6, base - h * 0.62, cx, base - h, "Z")
            s.path(d, fill=s.lin([(0, inner), (1, col)]), **(stroke_kw(INK, 4) if scale == 1.0 else {}))
    if stage >= 2:
        for (dx, dy, r) in ((-70, -300, 6), (60, -330, 5), (-30, -360, 4), (90, -250, 4)):
            s.circle(cx + dx + lean, base + dy * size, r, fill="#ffe08a", op=0.8)
    return s.render()


def dango_box_svg() -> str:
    """A paper box of honey dango tied with a ribbon, three skewers showing on its lid."""
    s = Svg(260, 200)
    s.rect(24, 92, 212, 96, rx=10, fill=s.soft("#f3e2c2"), **stroke_kw(INK, 5))
    s.rect(16, 74, 228, 30, rx=8, fill=s.soft("#e57a8e"), **stroke_kw(INK, 5))
    s.rect(118, 74, 24, 114, fill="#c43c58", **stroke_kw(INK, 3))
    s.path(P("M", 130, 74, "C", 100, 40, 76, 56, 104, 76, "M", 130, 74, "C", 160, 40, 184, 56, 156, 76),
           fill="#c43c58", **stroke_kw(INK, 3))
    for k, x in enumerate((56, 88, 178)):
        s.line(x, 70, x + 10, 10, stroke="#b08a5a", sw=5, lc="round")
        for j, col in enumerate(("#f6c4d8", "#fff6e0", "#a8d88a")):
            s.circle(x + 2 + j * 3, 58 - j * 16, 11, fill=col, **stroke_kw(INK, 3))
    s.ellipse(68, 140, 22, 12, fill="#ffffff", op=0.35)
    return s.render()


def winner_svg() -> str:
    """The rosette over a duel's winner: a gold star on a ribbon."""
    s = Svg(240, 240)
    for (x, col) in ((92, "#2f6ab8"), (148, "#2f6ab8")):
        s.path(P("M", x - 22, 150, "L", x - 30, 232, "L", x, 212, "L", x + 26, 232, "L", x + 20, 150, "Z"),
               fill=col, **stroke_kw(INK, 4))
    s.circle(120, 112, 96, fill=s.rad([(0, "#fff2b0", 0.9), (1, "#ffd84a", 0)]))
    s.circle(120, 112, 74, fill=s.soft("#c43c3c"), **stroke_kw(INK, 5))
    s.circle(120, 112, 60, fill="none", stroke=light("#c43c3c", 0.45), sw=4)
    star(s, 120, 114, 50, "#ffd84a", outline=INK, ow=4)
    star(s, 110, 100, 14, "#fff8d8", empty=True, outline=dark("#fff8d8", 0), ow=0)
    return s.render()


VIDEO_PICTURES = {
    **{f"flame{i}": (lambda i=i: flame_svg(i)) for i in range(4)},
    "dango_box": dango_box_svg,
    "winner": winner_svg,
}
