"""Cartoon hands in fourteen poses: the gestures of the portraits and the hand-sign badges."""

from __future__ import annotations

import math

from .svg import INK, P, Svg, dark, n, stroke_kw


# A hand is drawn in its own frame: palm centre at the origin, fingers pointing up (-y),
# thumb on the left. Unit size: palm about 84 wide. Fingers are thick round-capped strokes
# drawn twice (outline, then skin) so they read as one soft shape with a clear edge.

FINGER_X = (-28, -9, 10, 28)        # index, middle, ring, little
FINGER_LEN = (62, 70, 64, 50)


def _finger_line(x, angle_deg, length, bend=0.0):
    base = (x, -30)
    a = math.radians(angle_deg)
    mid = (x + math.sin(a) * length * 0.55, -30 - math.cos(a) * length * 0.55)
    a2 = a + math.radians(bend)
    tip = (mid[0] + math.sin(a2) * length * 0.45, mid[1] - math.cos(a2) * length * 0.45)
    return [base, mid, tip]


HAND_POSES = {
    # fingers: index, middle, ring, little: None curled, or (angle, length factor, bend)
    "open":    dict(f=[(-14, 1, 0), (-4, 1, 0), (6, 1, 0), (16, 1, 0)], thumb="out"),
    "spread":  dict(f=[(-24, 1, 0), (-8, 1.05, 0), (8, 1, 0), (26, 1, 0)], thumb="wide"),
    "flat":    dict(f=[(-3, 1, 0), (-1, 1, 0), (1, 1, 0), (3, 1, 0)], thumb="side"),
    "wave":    dict(f=[(-12, 1, 10), (-4, 1, 10), (4, 1, 10), (12, 1, 10)], thumb="out"),
    "fist":    dict(f=[None, None, None, None], thumb="across"),
    "point":   dict(f=[(0, 1.05, 0), None, None, None], thumb="across"),
    "side":    dict(f=[(-88, 1.1, 0), None, None, None], thumb="up"),
    "shaka":   dict(f=[None, None, None, (58, 1.1, 0)], thumb="wide"),
    "three":   dict(f=[(-12, 1, 0), (0, 1.05, 0), (12, 1, 0), None], thumb="across"),
    "vee":     dict(f=[(-20, 1.05, 0), (18, 1.05, 0), None, None], thumb="across"),
    "cross":   dict(f=[(16, 1.05, 0), (-14, 1, 0), None, None], thumb="across"),
    "ring":    dict(f=["ring", (-2, 1, 0), (10, 1, 0), (22, 0.95, 0)], thumb="ring"),
    "cup":     dict(f="cup", thumb="cup"),
    "thumb":   dict(f=[None, None, None, None], thumb="up"),
}


def draw_hand(s: Svg, x, y, scale, angle, pose, skin, sleeve=None, sil=None,
              outline=INK, mirror=False, cuff=None, extra=0.0, sleeve_len=150):
    """A cartoon hand at (x, y) (palm centre), rotated by angle degrees. `sil` is a flat
    colour that replaces every fill (silhouettes); `extra` widens every outline."""
    hp = HAND_POSES[pose]
    fw = 21
    skin_fill = sil if sil else skin
    ol = outline
    SIL = sil
    sx = -scale if mirror else scale
    with s.g(transform=f"translate({n(x)} {n(y)}) rotate({n(angle)}) scale({n(sx)} {n(scale)})"):
        # sleeve below the palm
        if sleeve:
            sc = SIL if sil else sleeve
            s.path(P("M", -44, 40, "L", -50, sleeve_len, "L", 50, sleeve_len, "L", 44, 40, "Z"),
                   fill=sc if sil else s.soft(sc), **stroke_kw(ol, 5 + extra))
            cc = cuff or (dark(sleeve, 0.2) if not sil else SIL)
            s.rect(-48, 34, 96, 24, rx=10, fill=SIL if sil else cc, **stroke_kw(ol, 5 + extra))
        fingers = hp["f"]
        lines = []          # (points, width) in the back layer
        front = []          # drawn after the palm
        if fingers == "cup":
            # fingers curved together over the top, thumb curved below: a C opening right
            top = P("M", -20, -26, "C", -10, -92, 70, -96, 74, -40)
            bot = P("M", -36, 4, "C", -20, 44, 50, 52, 64, 16)
            s.path(top, fill="none", **stroke_kw(ol, 46 + 9 + extra))
            s.path(bot, fill="none", **stroke_kw(ol, 24 + 9 + extra))
            s.path(P("M", -46, -34, "C", -50, 10, -40, 40, 0, 44, "C", 40, 44, 44, 10, 30, -30,
                     "C", 10, -46, -30, -48, -46, -34, "Z"), fill=skin_fill, **stroke_kw(ol, 9 + extra))
            s.path(top, fill="none", **stroke_kw(skin_fill, 46))
            s.path(bot, fill="none", **stroke_kw(skin_fill, 24))
            if not sil:
                for t in (0.35, 0.6):
                    # finger creases along the curl
                    s.path(P("M", -6 + 40 * t, -60 - 10 * t, "q", 10, 12, 24, 8), fill="none",
                           **stroke_kw(dark(skin, 0.35), 3))
            return
        for i, f in enumerate(fingers):
            if f is None or f == "ring":
                continue
            ang, lf, bend = f
            lines.append((_finger_line(FINGER_X[i], ang, FINGER_LEN[i] * lf, bend), fw))
        thumb = hp["thumb"]
        tpts = None
        if thumb == "out":
            tpts = [(-34, 12), (-58, -8), (-70, -30)]
        elif thumb == "wide":
            tpts = [(-34, 12), (-64, -2), (-86, -14)]
        elif thumb == "side":
            tpts = [(-36, 14), (-46, -10), (-48, -30)]
        elif thumb == "up":
            tpts = [(-30, -6), (-34, -44), (-34, -70)]
        # palm outline
        palm = P("M", -40, -34, "C", -44, 0, -44, 34, -20, 46, "L", 22, 46, "C", 44, 34, 44, 0,
                 40, -34, "C", 20, -44, -20, -44, -40, -34, "Z")
        s.path(palm, fill=skin_fill, **stroke_kw(ol, 9 + extra))
        if tpts and thumb != "up":
            s.polyline(tpts, fill="none", **stroke_kw(ol, fw + 2 + 9 + extra))
            s.polyline(tpts, fill="none", **stroke_kw(skin_fill, fw + 2))
        for pl, w in lines:
            s.polyline(pl, fill="none", **stroke_kw(ol, w + 9 + extra))
            s.polyline(pl, fill="none", **stroke_kw(skin_fill, w))
        # cover the finger roots inside the palm
        s.path(P("M", -35, -28, "C", -38, 0, -38, 30, -18, 40, "L", 20, 40, "C", 38, 30, 38, 0,
                 35, -28, "C", 18, -38, -18, -38, -35, -28, "Z"), fill=skin_fill)
        # curled fingers: knuckles along the top of the palm
        for i, f in enumerate(fingers):
            if f is None:
                kx = FINGER_X[i]
                s.path(P("M", kx - 10, -34, "C", kx - 12, -52, kx + 12, -52, kx + 10, -34),
                       fill=skin_fill, **stroke_kw(ol, 5 + extra))
                s.path(P("M", kx - 9, -20, "L", kx + 9, -20), fill="none",
                       **stroke_kw(ol if sil else dark(skin, 0.35), 3))
        if "ring" in fingers:
            # index and thumb meet in a circle
            s.circle(-44, -44, 24, fill="none", **stroke_kw(ol, fw + 9 + extra))
            s.circle(-44, -44, 24, fill="none", **stroke_kw(skin_fill, fw))
            s.path(P("M", -30, -30, "L", -22, -22), fill="none", **stroke_kw(skin_fill, fw))
        if thumb == "across":
            tp = [(-38, 10), (-16, -12), (10, -18)]
            s.polyline(tp, fill="none", **stroke_kw(ol, fw + 4 + 9 + extra))
            s.polyline(tp, fill="none", **stroke_kw(skin_fill, fw + 4))
        if thumb == "up":
            s.polyline(tpts, fill="none", **stroke_kw(ol, fw + 4 + 9 + extra))
            s.polyline(tpts, fill="none", **stroke_kw(skin_fill, fw + 4))
        if not sil:
            s.path(P("M", -8, 30, "C", 4, 22, 16, 20, 26, 6), fill="none",
                   **stroke_kw(dark(skin, 0.3), 3), op=0.6)
