"""Hair behind the head, over the shoulders and on the forehead, and what covers it: hoods, hats
and the flower crown.
"""

from __future__ import annotations

import math

from ..svg import INK, P, Rng, dark, light, n, stroke_kw
from .look import cap_outer


class Hair:
    """Mixed into Portrait: uses its canvas s, geometry g, look L, pose and paint helpers."""

    def hair_back(self):
        s, L, g = self.s, self.L, self.g
        cx, cy, w, top = g.cx, g.cy, g.w, g.top
        hc = L.hair_color
        st = L.hair
        if L.hood == "up":
            # the hood behind the head, a big soft cone
            d = P("M", cx - w - 42, g.sy + 10, "C", cx - w - 70, cy - 40, cx - w - 10, top - 64,
                  cx, top - 58, "C", cx + w + 10, top - 64, cx + w + 70, cy - 40, cx + w + 42,
                  g.sy + 10, "Z")
            s.path(d, fill=self.f(L.hood_color), **self.ol(4.5))
            s.path(P("M", cx - w - 10, g.sy, "C", cx - w - 20, cy, cx - w + 20, top - 20, cx,
                     top - 22, "C", cx + w - 20, top - 20, cx + w + 20, cy, cx + w + 10, g.sy,
                     "Z"), fill=self.flat(dark(L.hood_color, 0.45)))
            if st in ("braid1",):
                pass
            return
        if st in ("long", "ribbon"):
            d = P("M", cx - w - 14, cy - 20, "C", cx - w - 30, cy + 80, cx - w - 40, 400,
                  cx - w - 20, 440, "L", cx + w + 20, 440, "C", cx + w + 40, 400, cx + w + 30,
                  cy + 80, cx + w + 14, cy - 20, "Z")
            s.path(d, fill=self.f(dark(hc, 0.1)), **self.ol(4.5))
        elif st == "bob":
            d = P("M", cx - w - 16, cy - 30, "C", cx - w - 24, cy + 40, cx - w - 22, cy + 86,
                  cx - w + 4, cy + 96, "L", cx + w - 4, cy + 96, "C", cx + w + 22, cy + 86,
                  cx + w + 24, cy + 40, cx + w + 16, cy - 30, "Z")
            s.path(d, fill=self.f(dark(hc, 0.05)), **self.ol(4.5))
        elif st == "mane":
            r = Rng("mane")
            lumps = []
            for i in range(13):
                a = math.radians(-200 + i * 220 / 12)
                lumps.append((cx + math.cos(a) * (w + 26), cy + 4 + math.sin(a) * (cy - top + 30),
                              34 + r.uni(-4, 6)))
            for k in (-1, 1):
                for j in range(3):
                    lumps.append((cx + k * (w + 34 + j * 6), cy + 60 + j * 46, 36 + r.uni(-4, 4)))
            for (x, y, rr) in lumps:
                s.circle(x, y, rr + 0.5, fill=self.f(hc), **self.ol(4.5))
            for (x, y, rr) in lumps:
                s.circle(x, y, rr - 4, fill=self.f(hc))
            if not self.sil and L.streak:
                for k in (-1, 1):
                    s.path(P("M", cx + k * (w + 10), cy - 60, "C", cx + k * (w + 44), cy + 10,
                             cx + k * (w + 54), cy + 80, cx + k * (w + 44), g.sy - 10),
                           fill="none", **stroke_kw(L.streak, 8), op=0.85)
                    s.path(P("M", cx + k * (w + 40), cy - 20, "C", cx + k * (w + 64), cy + 30,
                             cx + k * (w + 70), cy + 90, cx + k * (w + 66), g.sy),
                           fill="none", **stroke_kw(L.streak, 5), op=0.6)
        elif st == "shaggy_tail":
            # tied back: a tail showing behind the neck on one side
            d = P("M", cx + w - 20, cy + 10, "C", cx + w + 40, cy + 40, cx + w + 50, cy + 120,
                  cx + w + 26, g.sy + 10, "C", cx + w + 10, cy + 110, cx + w - 10, cy + 60,
                  cx + w - 30, cy + 30, "Z")
            s.path(d, fill=self.f(hc), **self.ol(4.5))
        elif st == "curly" or st == "curls":
            r = Rng(L.hair_color + st)
            big = 30 if st == "curly" else 24
            for i in range(15):
                t = i / 14
                a = math.pi * (0.92 + 1.16 * t)
                rr = w + 6
                x = cx + math.cos(a) * rr * 1.08
                y = cy - 6 + math.sin(a) * rr * 1.15
                s.circle(x, y, big + r.uni(-3, 5), fill=self.f(hc), **self.ol(4))
        elif st == "pigtails":
            for k in (-1, 1):
                d = P("M", cx + k * (w - 6), cy - 10, "C", cx + k * (w + 50), cy - 20,
                      cx + k * (w + 64), cy + 60, cx + k * (w + 40), cy + 130,
                      "C", cx + k * (w + 30), cy + 80, cx + k * (w + 10), cy + 40,
                      cx + k * (w - 4), cy + 20, "Z")
                s.path(d, fill=self.f(hc), **self.ol(4.5))
                s.ellipse(cx + k * (w + 14), cy - 4, 11, 14,
                          fill=self.flat(L.ribbon or "#e4584f"), **self.ol(3.5))
        if L.hair == "bun" or L.hair == "bun_low":
            by = top - 16 if L.hair == "bun" else top + 10
            bx = cx if L.hair == "bun" else cx + w - 10
            if L.bun_pencil:
                s.path(P("M", bx - 60, by - 34, "L", bx + 56, by + 26), fill="none",
                       **self.ol(13))
                s.path(P("M", bx - 60, by - 34, "L", bx + 56, by + 26), fill="none",
                       **stroke_kw(self.flat("#f2c94c"), 7))
                s.path(P("M", bx - 60, by - 34, "L", bx - 50, by - 29), fill="none",
                       **stroke_kw(self.flat("#e58a9a"), 7))
            s.circle(bx, by, 38, fill=self.f(hc), **self.ol(4.5))
            if not self.sil:
                s.path(P("M", bx - 24, by - 8, "C", bx - 10, by - 26, bx + 14, by - 26, bx + 24,
                         by - 6), fill="none", **stroke_kw(dark(hc, 0.3), 3))
                if L.streak:
                    s.path(P("M", bx - 20, by + 10, "C", bx - 6, by - 14, bx + 14, by - 16,
                             bx + 26, by + 4), fill="none", **stroke_kw(L.streak, 5))

    def hair_hanging(self):
        s, g, L = self.s, self.g, self.L
        cx, cy, w = g.cx, g.cy, g.w
        hc = L.hair_color
        if L.hair == "braids":
            for k in (-1, 1):
                self._braid(cx + k * (w - 2), cy + 10, cx + k * (w + 22), 496, hc, L.ribbon, k)
        if L.hair == "braid1":
            self._braid(cx + w - 12, cy + 20, cx + w - 2, 500, hc, L.ribbon, 1)

    def _braid(self, x0, y0, x1, y1, hc, ribbon, k):
        s = self.s
        steps = 8
        for i in range(steps):
            t = i / (steps - 1)
            x = x0 + (x1 - x0) * t + math.sin(t * 3.0) * 6 * k
            y = y0 + (y1 - y0) * t
            s.ellipse(x, y, 21 - 4 * t, 24, fill=self.f(hc), **self.ol(4))
            if not self.sil:
                s.path(P("M", x - 14, y - 6, "Q", x, y + 6, x + 14, y - 6), fill="none",
                       **stroke_kw(dark(hc, 0.35), 2.5))
            if ribbon and i in (2, 5):
                s.rect(x - 18, y + 12, 36, 12, rx=4, fill=self.f(ribbon), **self.ol(3))
        if ribbon:
            x, y = x1, y1 - 4
            s.path(P("M", x, y, "L", x - 24, y - 14, "L", x - 22, y + 12, "Z"), fill=self.f(ribbon),
                   **self.ol(3))
            s.path(P("M", x, y, "L", x + 24, y - 14, "L", x + 22, y + 12, "Z"), fill=self.f(ribbon),
                   **self.ol(3))

    def hair_front(self):
        s, g, L = self.s, self.g, self.L
        cx, cy, w, top = g.cx, g.cy, g.w, g.top
        st = L.hair
        hc = L.hair_color
        if L.hood == "up":
            # the hood's rim framing the face
            d = P("M", cx - w - 34, g.chin - 10, "C", cx - w - 40, cy - 60, cx - w + 10, top - 40,
                  cx, top - 40, "C", cx + w - 10, top - 40, cx + w + 40, cy - 60, cx + w + 34,
                  g.chin - 10, "L", cx + w + 4, g.chin - 30, "C", cx + w + 10, cy - 40, cx + w - 20,
                  top + 10, cx, top + 14, "C", cx - w + 20, top + 10, cx - w - 10, cy - 40, cx - w
                  - 4, g.chin - 30, "Z")
            if st in ("braid1", "center") or True:
                # a little hair showing under the hood
                s.path(P("M", cx - w + 8, cy - 10, "C", cx - w + 10, top + 20, cx - 10, top + 20,
                         cx, top + 30, "C", cx + 10, top + 20, cx + w - 10, top + 20, cx + w - 8,
                         cy - 10, "C", cx + 40, cy - 56, cx - 40, cy - 56, cx - w + 8, cy - 10, "Z"),
                       fill=self.f(hc), **self.ol(4))
            s.path(d, fill=self.f(L.hood_color), **self.ol(4.5))
            if not self.sil:
                s.path(P("M", cx - w - 20, g.chin - 20, "C", cx - w - 20, cy - 50, cx - w + 20,
                         top - 26, cx, top - 26), fill="none", **stroke_kw(light(L.hood_color, 0.2),
                                                                           4), op=0.7)
            return
        e_side = {"short": (6, cy - 16), "neat": (6, cy - 16), "combed": (8, cy - 22),
                  "cropped": (3, cy - 26), "spiky": (8, cy - 10), "mop": (12, cy + 6),
                  "shaggy_tail": (12, cy + 20), "shaggy": (12, cy + 30), "quiff": (6, cy - 20),
                  "long": (10, cy + 30), "ribbon": (10, cy + 20), "bob": (14, cy + 60),
                  "braids": (6, cy), "braid1": (6, cy), "pigtails": (8, cy), "bun": (6, cy - 4),
                  "bun_low": (6, cy - 4), "mane": (12, cy + 10), "curly": (8, cy - 10),
                  "curls": (8, cy - 10), "wispy": (0, 0), "bald": (0, 0),
                  "under_cap": (6, cy - 10)}
        if st not in e_side:
            raise ValueError(f"unknown hair style {st!r}")
        e, side = e_side[st]
        fy = cy - 52       # fringe height on the forehead
        if st in ("bald",):
            if not self.sil:
                s.ellipse(cx - 34, top + 30, 26, 12, fill="#ffffff", op=0.35,
                          transform=f"rotate(-20 {n(cx - 34)} {n(top + 30)})")
            return
        if st == "wispy":
            for k in (-1, 1):
                for i in range(3):
                    x = cx + k * (w + 4)
                    y = cy - 20 + i * 14
                    s.path(P("M", x - k * 6, y, "q", k * 20, -8, k * 24, 8), fill="none",
                           **stroke_kw(self.olc if self.sil else INK, 9))
                    s.path(P("M", x - k * 6, y, "q", k * 20, -8, k * 24, 8), fill="none",
                           **stroke_kw(self.flat(hc), 5))
            return
        outer = cap_outer(g, e, side, {"combed": 18, "short": 6, "cropped": 0}.get(st, 0))
        if st == "short":
            fr = ["L", cx + w - 4, side, "L", cx + w - 10, fy + 6, "L", cx + 44, fy - 8, "L", cx + 30,
                  fy + 6, "L", cx + 10, fy - 10, "L", cx - 4, fy + 8, "L", cx - 22, fy - 6, "L",
                  cx - 40, fy + 4, "C", cx - 60, fy, cx - w + 6, fy + 4, cx - w + 4, side, "Z"]
        elif st in ("neat", "under_cap"):
            fr = ["L", cx + w - 4, side, "C", cx + w - 4, fy, cx + 40, fy - 10, cx + 10, fy - 4,
                  "L", cx - 6, fy + 8, "L", cx - 14, fy - 2, "C", cx - 40, fy, cx - w + 6, fy + 4,
                  cx - w + 4, side, "Z"]
        elif st == "combed":
            fr = ["L", cx + w - 4, side, "C", cx + w - 8, top + 30, cx + 30, top + 22, cx, top + 26,
                  "C", cx - 30, top + 22, cx - w + 8, top + 30, cx - w + 4, side, "Z"]
        elif st == "cropped":
            fr = ["L", cx + w - 2, side, "C", cx + w - 10, fy - 8, cx + 30, fy - 14, cx, fy - 6,
                  "C", cx - 30, fy - 14, cx - w + 10, fy - 8, cx - w + 2, side, "Z"]
        elif st == "spiky":
            fr = ["L", cx + w - 4, side, "L", cx + w - 14, fy + 8, "L", cx + 40, fy - 6, "L",
                  cx + 24, fy + 10, "L", cx + 6, fy - 4, "L", cx - 12, fy + 12, "L", cx - 28, fy - 2,
                  "L", cx - 48, fy + 10, "L", cx - w + 10, fy, "L", cx - w + 4, side, "Z"]
            outer = ["M", cx - w - e, side, "L", cx - w - e, cy - 30, "L", cx - w - 24, top + 10,
                     "L", cx - w + 10, top + 4, "L", cx - 50, top - 40, "L", cx - 30, top - 6, "L",
                     cx - 6, top - 52, "L", cx + 10, top - 12, "L", cx + 40, top - 46, "L", cx + 48,
                     top - 4, "L", cx + w + 10, top - 18, "L", cx + w, top + 20, "L", cx + w + 22,
                     cy - 40, "L", cx + w + e, side]
        elif st in ("mop", "shaggy", "shaggy_tail", "mane"):
            r = Rng("mop" + hc)
            fr = ["L", cx + w - 2, side]
            nseg = 7
            for i in range(nseg + 1):
                t = i / nseg
                x = cx + w - 10 - t * (2 * w - 20)
                y = fy + (14 if st == "mop" else 2) + (10 if i % 2 else -8) + r.uni(-3, 3)
                fr += ["L", x, y]
            fr += ["L", cx - w + 2, side, "Z"]
        elif st == "quiff":
            outer = ["M", cx - w - e, side, "L", cx - w - e, cy - 20, "C", cx - w - e, top + 10,
                     cx - 40, top - 18, cx - 6, top - 30, "C", cx + 30, top - 60, cx + w + 30, top
                     - 50, cx + w + 20, top + 6, "C", cx + w + 16, top + 20, cx + w + e, cy - 40,
                     cx + w + e, side]
            fr = ["L", cx + w - 4, side, "C", cx + w - 8, fy - 10, cx + 50, fy - 30, cx + 20,
                  top + 30, "C", cx, fy - 10, cx - 40, fy - 14, cx - w + 4, side, "Z"]
        elif st in ("long", "braids", "braid1", "pigtails", "ribbon", "bun", "bun_low"):
            fr = ["L", cx + w - 4, side, "C", cx + w - 8, fy - 10, cx + 30, fy - 30, cx + 4,
                  top + 24, "C", cx - 14, fy - 14, cx - w + 8, fy - 6, cx - w + 4, side, "Z"]
        elif st == "bob":
            fr = ["L", cx + w - 6, side, "C", cx + w - 10, cy, cx + w - 12, fy + 10, cx + w - 24,
                  fy + 4, "C", cx + 30, fy - 8, cx - 10, fy, cx - w + 10, fy + 20, "C", cx - w + 8,
                  cy, cx - w + 6, cy + 20, cx - w + 6, side, "Z"]
        elif st in ("curly", "curls"):
            fr = ["L", cx + w - 4, side, "L", cx - w + 4, side, "Z"]
        s.path(P(*outer, *fr), fill=self.f(hc), **self.ol(4.5))
        if st in ("curly", "curls"):
            r = Rng(hc + "front")
            big = 24 if st == "curly" else 19
            for i in range(7):
                t = i / 6
                x = cx - w + 14 + t * (2 * w - 28)
                y = fy + 2 - 18 * math.sin(t * math.pi) + r.uni(-4, 4)
                s.circle(x, y, big + r.uni(-3, 3), fill=self.f(hc), **self.ol(4))
            for i in range(5):
                t = i / 4
                x = cx - w + 30 + t * (2 * w - 60)
                y = top + 6 + 10 * abs(t - 0.5) + r.uni(-4, 4)
                s.circle(x, y, big + r.uni(0, 4), fill=self.f(hc), **self.ol(4))
        if not self.sil:
            # shine and strands
            s.path(P("M", cx - w * 0.6, top + 22, "C", cx - w * 0.3, top + 4, cx + w * 0.1, top,
                     cx + w * 0.3, top + 6), fill="none", **stroke_kw(light(hc, 0.35), 6),
                   op=0.7)
            if L.streak and st not in ("mane",):
                s.path(P("M", cx - w * 0.7, top + 40, "C", cx - w * 0.5, top + 10, cx - w * 0.1,
                         top + 4, cx + w * 0.2, top + 14), fill="none", **stroke_kw(L.streak, 6),
                       op=0.85)
            if st == "combed":
                for i in range(4):
                    x = cx - 50 + i * 32
                    s.path(P("M", x, top + 22, "C", x + 4, top, x + 10, top - 6, x + 14, top - 4),
                           fill="none", **stroke_kw(dark(hc, 0.3), 3))
            if st == "quiff":
                s.path(P("M", cx - 10, top - 20, "C", cx + 30, top - 46, cx + 70, top - 40, cx + 84,
                         top - 20), fill="none", **stroke_kw(light(hc, 0.45), 5), op=0.8)
        if L.cord and st == "shaggy_tail" and not self.sil:
            s.rect(cx + w + 4, cy + 26, 22, 12, rx=4, fill=L.cord, **stroke_kw(INK, 3),
                   transform=f"rotate(30 {n(cx + w + 15)} {n(cy + 32)})")
        if L.ribbon and st == "ribbon" and not self.sil:
            x, y = cx + w - 20, top + 26
            s.path(P("M", x, y, "L", x - 26, y - 20, "L", x - 22, y + 14, "Z", "M", x, y, "L",
                     x + 26, y - 16, "L", x + 20, y + 18, "Z"), fill=s.soft(L.ribbon),
                   **stroke_kw(INK, 3.5))
            s.circle(x, y, 8, fill=L.ribbon, **stroke_kw(INK, 3))

    def hat(self):
        s, g, L = self.s, self.g, self.L
        cx, cy, w, top = g.cx, g.cy, g.w, g.top
        h = L.hat
        hcol = L.hat_color
        if L.crown and not self.sil:
            r = Rng("crown")
            for i in range(9):
                t = i / 8
                a = math.pi * (1.1 + 0.8 * t)
                x = cx + math.cos(a) * (w + 6)
                y = cy - 20 + math.sin(a) * (cy - top + 4)
                s.ellipse(x, y + 6, 12, 6, fill="#5f9e4b", **stroke_kw(INK, 2.5),
                          transform=f"rotate({n(math.degrees(a) + 90)} {n(x)} {n(y + 6)})")
                col = ("#f4f1ff", "#f6c4d8", "#ffe27a")[i % 3]
                for j in range(5):
                    b = j * 2 * math.pi / 5
                    s.circle(x + math.cos(b) * 7, y + math.sin(b) * 7, 6.5, fill=col,
                             **stroke_kw(INK, 2))
                s.circle(x, y, 4.5, fill="#f0a830")
        elif L.crown:
            for i in range(9):
                t = i / 8
                a = math.pi * (1.1 + 0.8 * t)
                s.circle(cx + math.cos(a) * (w + 6), cy - 20 + math.sin(a) * (cy - top + 4), 12,
                         fill=self.fillc, **self.ol(3))
        if not h:
            return
        if h in ("cap", "cap_big"):
            big = h == "cap_big"
            lean = 10 if big else 0
            grow = 16 if big else 4
            ty = top - (30 if big else 18)
            crown = P("M", cx - w - grow, cy - 36, "C", cx - w - grow - 6, ty - 10, cx - 30, ty - 34,
                      cx + 10, ty - 30, "C", cx + w + grow + 20, ty - 20, cx + w + grow + 14,
                      cy - 50, cx + w + grow, cy - 36, "Z")
            with s.g(transform=f"rotate({n(lean)} {n(cx)} {n(cy)})"):
                s.path(crown, fill=self.f(hcol), **self.ol(4.5))
                s.path(P("M", cx - w - grow + 4, cy - 38, "C", cx - 40, cy - 30 + (10 if big else
                                                                                   0), cx + 30,
                         cy - 36, cx + w + grow, cy - 38, "C", cx + w + 50, cy - 34, cx + w + 66,
                         cy - 16, cx + w + 40, cy - 12, "C", cx + 20, cy - 20, cx - 40, cy - 18,
                         cx - w - grow + 4, cy - 38, "Z"), fill=self.f(dark(hcol, 0.15)),
                       **self.ol(4))
                if not self.sil:
                    s.circle(cx + 4, ty - 28, 7, fill=dark(hcol, 0.2), **stroke_kw(INK, 3))
                    s.path(P("M", cx - 20, ty - 18, "C", cx - 10, cy - 60, cx - 8, cy - 50, cx - 4,
                             cy - 40), fill="none", **stroke_kw(dark(hcol, 0.25), 3))
        elif h == "straw":
            s.ellipse(cx, cy - 58, w + 70, 26, fill=self.f("#e3c064"), **self.ol(4.5))
            s.path(P("M", cx - w + 6, cy - 60, "C", cx - w + 4, top - 50, cx + w - 4, top - 50,
                     cx + w - 6, cy - 60, "Z"), fill=self.f("#e8c76c"), **self.ol(4.5))
            if not self.sil:
                s.path(P("M", cx - w + 6, cy - 72, "C", cx - 20, cy - 64, cx + 20, cy - 64,
                         cx + w - 6, cy - 72, "L", cx + w - 8, cy - 60, "C", cx + 20, cy - 52,
                         cx - 20, cy - 52, cx - w + 6, cy - 60, "Z"), fill=L.hat_band or "#9b3b2a")
                r = Rng("straw")
                for i in range(10):
                    a = r.uni(0, math.pi * 2)
                    rr = r.uni(w + 20, w + 60)
                    x, y = cx + math.cos(a) * rr, cy - 58 + math.sin(a) * 20
                    s.line(x, y, x + 10, y + 2, stroke="#b08a34", sw=2)
        elif h == "bowler":
            s.ellipse(cx, cy - 56, w + 30, 16, fill=self.f(hcol), **self.ol(4.5))
            s.path(P("M", cx - w + 6, cy - 58, "C", cx - w, top - 70, cx + w, top - 70, cx + w - 6,
                     cy - 58, "Z"), fill=self.f(hcol), **self.ol(4.5))
            if not self.sil:
                s.path(P("M", cx - w + 6, cy - 70, "C", cx - 20, cy - 62, cx + 20, cy - 62, cx + w - 6,
                         cy - 70, "L", cx + w - 6, cy - 58, "C", cx + 20, cy - 50, cx - 20, cy - 50,
                         cx - w + 6, cy - 58, "Z"), fill=L.hat_band or "#7a2a2a")
                s.path(P("M", cx - 40, top - 40, "C", cx - 20, top - 56, cx + 10, top - 58, cx + 30,
                         top - 52), fill="none", **stroke_kw(light(hcol, 0.4), 5), op=0.6)
        elif h == "paper":
            s.path(P("M", cx - w - 4, cy - 50, "L", cx - w + 14, top - 40, "C", cx - 20, top - 52,
                     cx + 20, top - 52, cx + w - 14, top - 40, "L", cx + w + 4, cy - 50, "C",
                     cx + 30, cy - 42, cx - 30, cy - 42, cx - w - 4, cy - 50, "Z"),
                   fill=self.f("#f6f2ea", 0.08), **self.ol(4.5))
            if not self.sil:
                s.path(P("M", cx - w + 2, cy - 64, "C", cx - 30, cy - 56, cx + 30, cy - 56,
                         cx + w - 2, cy - 64), fill="none", **stroke_kw(L.hat_band or "#e0505a",
                                                                           7))
        if h == "cap_big" and L.hair == "mop":
            # the mop escapes from under the cap at both sides
            for k in (-1, 1):
                for j in range(3):
                    x0 = cx + k * (w - 4)
                    y0 = (cy - 30 + j * 14) if k < 0 else (cy - 6 + j * 12)
                    s.poly([(x0, y0), (x0 + k * 28, y0 + 4 + j * 2), (x0 + k * 2, y0 + 13)],
                           fill=self.f(L.hair_color), **self.ol(3.5))
