"""The head of a bust: ears, skin marks, beards and moustaches, mouth, nose, eyes, brows, glasses
and the mask. The pose picks the expression (mouth, eyes, brows, sweat).
"""

from __future__ import annotations

import math

from ..svg import INK, P, Rng, dark, light, n, stroke_kw


class Face:
    """Mixed into Portrait: uses its canvas s, geometry g, look L, pose and paint helpers."""

    def ears(self):
        s, g, L = self.s, self.g, self.L
        for k in (-1, 1):
            x = g.cx + k * (g.w - 2)
            y = g.cy + 18
            s.ellipse(x, y, 15, 22, fill=self.f(L.skin, 0.08), **self.ol(4))
            if not self.sil:
                s.path(P("M", x + k * 4, y - 10, "C", x + k * 10, y - 2, x + k * 8, y + 8, x + k * 2,
                         y + 10), fill="none", **stroke_kw(dark(L.skin, 0.3), 3))
        if L.pencil_ear:
            x = g.cx + g.w + 4
            y = g.cy - 6
            s.path(P("M", x - 30, y + 14, "L", x + 40, y - 24), fill="none", **self.ol(13))
            s.path(P("M", x - 30, y + 14, "L", x + 40, y - 24), fill="none",
                   **stroke_kw(self.flat("#f0c038"), 8))
            if not self.sil:
                s.path(P("M", x + 32, y - 20, "L", x + 42, y - 25), fill="none",
                       **stroke_kw("#3a2c2a", 6))

    def face_details(self):
        s, g, L = self.s, self.g, self.L
        cx, cy = g.cx, g.cy
        # a soft shadow under the hairline and the cheeks' blush
        for k in (-1, 1):
            s.ellipse(cx + k * 54, g.ey + 36, 18, 10, fill=L.cheeks, op=0.45)
        if L.freckles:
            r = Rng("freckles" + L.hair_color)
            for k in (-1, 1):
                for i in range(6):
                    s.circle(cx + k * r.uni(36, 66), g.ey + r.uni(22, 40), r.uni(1.8, 3),
                             fill=dark(L.skin, 0.4), op=0.8)
        if L.soot:
            # a smudge of soot low on the cheek, toward the jaw: well clear of the eye, so it
            # never reads as a bruise
            with s.g(transform=f"rotate(-18 {n(cx + 52)} {n(g.my - 6)})"):
                s.ellipse(cx + 52, g.my - 6, 17, 9, fill="#4a4240", op=0.3)
                s.ellipse(cx + 60, g.my - 1, 9, 5, fill="#4a4240", op=0.25)
        if L.scar:
            s.line(cx + 16, g.chin - 22, cx + 26, g.chin - 10, stroke=dark(L.skin, 0.35), sw=3)
        if L.wrinkles:
            for k in (-1, 1):
                s.path(P("M", cx + k * 58, g.ey - 2, "l", k * 10, -4, "M", cx + k * 58, g.ey + 6,
                         "l", k * 12, 2), fill="none", **stroke_kw(dark(L.skin, 0.3), 2.5))
                s.path(P("M", cx + k * 34, g.my - 24, "q", k * 8, 14, k * 2, 28), fill="none",
                       **stroke_kw(dark(L.skin, 0.25), 2.5))

    def facial_hair(self):
        s, g, L = self.s, self.g, self.L
        cx, cy, w, my, chin = g.cx, g.cy, g.w, g.my, g.chin
        bc = L.beard_color or L.hair_color
        if L.sideburns:
            sc = L.sideburns
            for k in (-1, 1):
                for (dx, dy, r) in ((0, 0, 16), (4 * k, 20, 18), (-6 * k, 36, 15), (10 * k, 6, 13)):
                    s.circle(cx + k * (w - 4) + dx, cy + 20 + dy, r, fill=self.f(sc), **self.ol(3.5))
        b = L.beard
        if b:
            if b == "neat":
                d = P("M", cx - w + 2, cy + 10, "C", cx - w + 2, cy + 80, cx - 54, chin + 6, cx,
                      chin + 10, "C", cx + 54, chin + 6, cx + w - 2, cy + 80, cx + w - 2, cy + 10,
                      "L", cx + w - 14, cy + 16, "C", cx + w - 18, cy + 60, cx + 44, my + 4, cx + 26,
                      my + 8, "C", cx + 10, my + 24, cx - 10, my + 24, cx - 26, my + 8, "C",
                      cx - 44, my + 4, cx - w + 18, cy + 60, cx - w + 14, cy + 16, "Z")
            elif b == "full":
                d = P("M", cx - w + 2, cy + 4, "C", cx - w - 6, cy + 90, cx - 60, chin + 30, cx,
                      chin + 36, "C", cx + 60, chin + 30, cx + w + 6, cy + 90, cx + w - 2, cy + 4,
                      "L", cx + w - 14, cy + 14, "C", cx + w - 20, cy + 56, cx + 44, my + 2, cx + 26,
                      my + 6, "C", cx + 10, my + 26, cx - 10, my + 26, cx - 26, my + 6, "C",
                      cx - 44, my + 2, cx - w + 20, cy + 56, cx - w + 14, cy + 14, "Z")
            elif b == "shaggy":
                pl = [(cx - w - 4, cy)]
                r = Rng("shaggy")
                for i in range(13):
                    t = i / 12
                    a = math.pi * (1 - t)
                    rr = 1.0 if i % 2 == 0 else 0.82
                    pl.append((cx + math.cos(a) * (w + 16) * rr, my + 10 + math.sin(a) * 100 * rr
                               + r.uni(-4, 4)))
                pl += [(cx + w + 4, cy), (cx + w - 12, cy + 14), (cx + 30, my + 4),
                       (cx, my + 20), (cx - 30, my + 4), (cx - w + 12, cy + 14)]
                s.poly(pl, fill=self.f(bc), **self.ol(4.5))
                d = None
            elif b == "goatee":
                d = P("M", cx - 30, my + 12, "C", cx - 30, my + 50, cx - 10, chin + 46, cx + 4,
                      chin + 60, "C", cx + 8, chin + 40, cx + 30, my + 50, cx + 30, my + 12, "C",
                      cx + 10, my + 24, cx - 10, my + 24, cx - 30, my + 12, "Z")
            elif b == "thin":
                d = P("M", cx - w + 4, cy + 20, "C", cx - w + 6, cy + 80, cx - 50, chin + 2, cx,
                      chin + 4, "C", cx + 50, chin + 2, cx + w - 6, cy + 80, cx + w - 4, cy + 20,
                      "L", cx + w - 10, cy + 22, "C", cx + w - 14, cy + 78, cx + 46, chin - 10, cx,
                      chin - 10, "C", cx - 46, chin - 10, cx - w + 14, cy + 78, cx - w + 10,
                      cy + 22, "Z")
            elif b == "stubble":
                if not self.sil:
                    s.path(P("M", cx - w + 8, cy + 30, "C", cx - w + 10, cy + 90, cx - 40, chin,
                             cx, chin, "C", cx + 40, chin, cx + w - 10, cy + 90, cx + w - 8,
                             cy + 30, "C", cx + 30, my + 40, cx - 30, my + 40, cx - w + 8, cy + 30,
                             "Z"), fill=dark(L.skin, 0.35), op=0.3)
                d = None
            else:
                d = None
            if d:
                s.path(d, fill=self.f(bc), **self.ol(4))
            if not self.sil and d and L.streak:
                s.path(P("M", cx - 40, chin - 8, "q", 10, 20, 24, 22, "M", cx + 30, chin - 4, "q",
                         -6, 16, -16, 24), fill="none", **stroke_kw(L.streak, 4), op=0.8)

    def moustache_draw(self):
        s, g, L = self.s, self.g, self.L
        cx, my = g.cx, g.my
        m = L.moustache
        bc = L.beard_color or L.hair_color
        if not m:
            return
        if m == "neat":
            d = P("M", cx - 34, my - 2, "C", cx - 28, my - 20, cx - 6, my - 20, cx, my - 12,
                  "C", cx + 6, my - 20, cx + 28, my - 20, cx + 34, my - 2, "C", cx + 18, my - 8,
                  cx - 18, my - 8, cx - 34, my - 2, "Z")
        elif m == "huge":
            d = P("M", cx, my - 22, "C", cx - 30, my - 34, cx - 74, my - 20, cx - 84, my + 18,
                  "C", cx - 60, my + 4, cx - 40, my + 10, cx - 20, my + 4, "C", cx - 10, my,
                  cx + 10, my, cx + 20, my + 4, "C", cx + 40, my + 10, cx + 60, my + 4, cx + 84,
                  my + 18, "C", cx + 74, my - 20, cx + 30, my - 34, cx, my - 22, "Z")
        elif m == "curly":
            d = P("M", cx, my - 14, "C", cx - 20, my - 26, cx - 44, my - 18, cx - 52, my - 26,
                  "C", cx - 64, my - 38, cx - 48, my - 50, cx - 42, my - 38, "C", cx - 50, my - 36,
                  cx - 50, my - 28, cx - 40, my - 26, "C", cx - 34, my - 8, cx - 10, my - 2, cx,
                  my - 6, "C", cx + 10, my - 2, cx + 34, my - 8, cx + 40, my - 26, "C", cx + 50,
                  my - 28, cx + 50, my - 36, cx + 42, my - 38, "C", cx + 48, my - 50, cx + 64,
                  my - 38, cx + 52, my - 26, "C", cx + 44, my - 18, cx + 20, my - 26, cx, my - 14,
                  "Z")
        elif m == "wispy":
            d = P("M", cx - 30, my - 4, "C", cx - 24, my - 16, cx - 6, my - 16, cx, my - 10, "C",
                  cx + 6, my - 16, cx + 24, my - 16, cx + 30, my - 4, "C", cx + 16, my - 8,
                  cx - 16, my - 8, cx - 30, my - 4, "Z")
        else:
            return
        s.path(d, fill=self.f(bc), **self.ol(4))

    def mouth(self):
        s, g, L = self.s, self.g, self.L
        cx, my = g.cx, g.my
        kind = self.pose.get("mouth", "smile")
        dk = "#6e2429"
        if kind == "smile":
            s.path(P("M", cx - 20, my - 2, "C", cx - 10, my + 10, cx + 10, my + 10, cx + 20, my - 2),
                   fill="none", **stroke_kw(INK, 4.5))
        elif kind == "flat":
            s.path(P("M", cx - 14, my + 2, "C", cx - 4, my + 5, cx + 4, my + 5, cx + 14, my + 2),
                   fill="none", **stroke_kw(INK, 4.5))
        elif kind == "pout":
            s.path(P("M", cx - 16, my + 8, "C", cx - 8, my - 2, cx + 8, my - 2, cx + 16, my + 8),
                   fill="none", **stroke_kw(INK, 4.5))
            s.path(P("M", cx - 6, my + 12, "q", 6, 4, 12, 0), fill="none",
                   **stroke_kw(dark(L.skin, 0.3), 3))
        elif kind in ("open", "laugh", "grin"):
            wd, dp = {"open": (24, 34), "laugh": (32, 46), "grin": (30, 24)}[kind]
            top = my - 6
            d = P("M", cx - wd, top, "C", cx - wd + 4, top + dp, cx + wd - 4, top + dp, cx + wd,
                  top, "C", cx + wd / 3, top + 5, cx - wd / 3, top + 5, cx - wd, top, "Z")
            s.path(d, fill=dk, **stroke_kw(INK, 4))
            s.path(P("M", cx - wd + 6, top + 3, "C", cx - wd / 3, top + 9, cx + wd / 3, top + 9,
                     cx + wd - 6, top + 3, "L", cx + wd - 9, top + 10, "C", cx + wd / 3, top + 15,
                     cx - wd / 3, top + 15, cx - wd + 9, top + 10, "Z"), fill="#ffffff")
            if kind != "grin":
                s.ellipse(cx, top + dp * 0.62, wd * 0.48, dp * 0.16, fill="#e07a7e")
        elif kind == "o":
            s.ellipse(cx, my + 6, 11, 15, fill=dk, **stroke_kw(INK, 4))
            s.ellipse(cx, my + 13, 6, 4, fill="#e07a7e")
        elif kind == "talk":
            # mid-word and unsmiling: a small open mouth, no teeth
            s.path(P("M", cx - 15, my + 1, "C", cx - 8, my - 3, cx + 8, my - 3, cx + 15, my + 1, "C", cx + 12,
                     my + 15, cx - 12, my + 15, cx - 15, my + 1, "Z"), fill=dk, **stroke_kw(INK, 4))
            s.ellipse(cx, my + 9, 6, 3, fill="#e07a7e")
        elif kind == "smirk":
            # one corner up, the mouth a little open on that side
            s.path(P("M", cx - 18, my + 4, "C", cx - 6, my + 8, cx + 8, my + 6, cx + 22, my - 6), fill="none",
                   **stroke_kw(INK, 4.5))
            s.path(P("M", cx + 4, my + 6, "C", cx + 10, my + 12, cx + 16, my + 6, cx + 20, my - 2), fill=dk,
                   **stroke_kw(INK, 3))
        self.moustache_draw()

    def nose(self):
        s, g, L = self.s, self.g, self.L
        cx, y = g.cx, g.ey + 24
        big = {"button": 1.0, "long": 1.35, "round": 1.25, "sharp": 1.2}.get(L.nose, 1.0)
        if L.nose == "round":
            s.ellipse(cx + 2, y + 14, 14, 11, fill=dark(L.skin, 0.07), **stroke_kw(dark(L.skin,
                                                                                     0.4), 3))
        else:
            s.path(P("M", cx - 2, y - 6 * big, "C", cx + 6, y + 8 * big, cx + 12 * big, y + 16 * big,
                     cx, y + 18 * big), fill="none", **stroke_kw(dark(L.skin, 0.4), 3.5))
        s.ellipse(cx - 6, y + 6, 5, 3, fill="#ffffff", op=0.35)
        if L.ink_nose:
            s.ellipse(cx + 4, y + 16, 7, 5, fill="#2f3d6b", op=0.85)

    def eyes(self):
        s, g, L = self.s, self.g, self.L
        kind = self.pose.get("eyes", "calm")
        for k in (-1, 1):
            x, y = g.cx + k * g.ex, g.ey
            rx, ry = g.erx, g.ery
            if kind in ("happy",):
                s.path(P("M", x - rx, y + 4, "C", x - rx * 0.6, y - ry, x + rx * 0.6, y - ry, x + rx,
                         y + 4), fill="none", **stroke_kw(INK, 5))
                continue
            if kind == "wide":
                rx, ry = rx * 1.2, ry * 1.22
            s.ellipse(x, y, rx, ry, fill="#ffffff", **stroke_kw(INK, 3.5))
            dx = 0
            if kind == "aside":
                dx = -k * 0 - 6
            ir = rx * (0.5 if kind == "wide" else 0.72)
            iy = y + 2
            s.circle(x + dx, iy, ir, fill=s.rad([(0, light(L.eye_color, 0.3)),
                                                 (1, dark(L.eye_color, 0.2))]))
            s.circle(x + dx, iy, ir * 0.5, fill="#1c1416")
            s.circle(x + dx - ir * 0.35, iy - ir * 0.4, ir * 0.3, fill="#ffffff")
            if kind in ("calm", "aside", "down"):
                lid = {"calm": 0.3, "aside": 0.48, "down": 0.6}[kind]
                ly = y - ry + 2 * ry * lid
                s.path(P("M", x - rx - 2, y - 2, "C", x - rx - 2, y - ry - 6, x + rx + 2, y - ry - 6,
                         x + rx + 2, y - 2, "L", x + rx + 2, ly, "C", x + rx * 0.4, ly - 3,
                         x - rx * 0.4, ly - 3, x - rx - 2, ly, "Z"), fill=s.soft(L.skin, 0.05))
                s.path(P("M", x - rx - 1, ly, "C", x - rx * 0.4, ly - 3, x + rx * 0.4, ly - 3, x + rx
                         + 1, ly), fill="none", **stroke_kw(INK, 4.5))
            else:
                s.path(P("M", x - rx - 1, y - 2, "C", x - rx, y - ry - 4, x + rx, y - ry - 4,
                         x + rx + 1, y - 2), fill="none", **stroke_kw(INK, 5))
            if L.lashes:
                s.path(P("M", x + k * rx, y - ry * 0.4, "l", k * 8, -6), fill="none",
                       **stroke_kw(INK, 3.5))
        if self.pose.get("sweat"):
            x, y = g.cx + g.w - 6, g.top + 50
            s.path(P("M", x, y, "C", x - 10, y + 16, x - 6, y + 26, x, y + 26, "C", x + 6, y + 26,
                     x + 10, y + 16, x, y, "Z"), fill="#bfe4ff", **stroke_kw(INK, 3))

    def brows(self):
        s, g, L = self.s, self.g, self.L
        kind = self.pose.get("brows", "calm")
        bc = L.brow_color or dark(L.hair_color, 0.25)
        raise_ = {"calm": 0, "up": 10, "high": 18, "down": -4, "sad": 4}.get(kind, 0)
        for k in (-1, 1):
            x, y = g.cx + k * g.ex, g.ey - g.ery - 12 - raise_
            inner = (x - k * 16, y + (8 if kind == "down" else (-6 if kind == "sad" else 2)))
            outer = (x + k * 18, y + (2 if kind != "sad" else 8))
            mid = (x, y - (8 if kind in ("up", "high") else 5))
            d = P("M", inner[0], inner[1], "Q", mid[0], mid[1] - 4, outer[0], outer[1])
            wdt = 8 if L.age != "old" else 10
            s.path(d, fill="none", **stroke_kw(bc, wdt))

    def glasses(self):
        s, g, L = self.s, self.g, self.L
        if not L.glasses:
            return
        fc = self.olc if self.sil else "#3b2b22"
        if L.glasses == "round":
            for k in (-1, 1):
                s.circle(g.cx + k * g.ex, g.ey + 1, g.erx + 9, fill="#ffffff", fo=0.18 if not self.sil
                         else 0, stroke=fc, sw=4.5)
            s.path(P("M", g.cx - g.ex + g.erx + 9, g.ey - 2, "Q", g.cx, g.ey - 10, g.cx + g.ex - g.erx
                     - 9, g.ey - 2), fill="none", stroke=fc, sw=4.5)
        elif L.glasses == "halfmoon":
            for k in (-1, 1):
                x, y = g.cx + k * g.ex, g.ey + 8
                s.path(P("M", x - 22, y, "L", x + 22, y, "C", x + 20, y + 24, x - 20, y + 24, x - 22, y,
                         "Z"), fill="#ffffff", fo=0.2 if not self.sil else 0, stroke=fc, sw=4)
            s.path(P("M", g.cx - g.ex + 22, g.ey + 8, "Q", g.cx, g.ey + 2, g.cx + g.ex - 22, g.ey + 8),
                   fill="none", stroke=fc, sw=4)
        for k in (-1, 1):
            s.line(g.cx + k * (g.ex + g.erx + 8), g.ey, g.cx + k * (g.w - 2), g.ey + 4, stroke=fc,
                   sw=4)

    def mask(self):
        s, g, L = self.s, self.g, self.L
        cx, cy, w, ey = g.cx, g.cy, g.w, g.ey
        d = P("M", cx - w - 4, ey - 34, "C", cx - 40, ey - 46, cx + 40, ey - 46, cx + w + 4, ey - 34,
              "L", cx + w, ey + 22, "C", cx + 60, ey + 30, cx + 24, ey + 26, cx + 10, ey + 40, "L",
              cx, ey + 30, "L", cx - 10, ey + 40, "C", cx - 24, ey + 26, cx - 60, ey + 30, cx - w,
              ey + 22, "Z")
        s.path(d, fill=self.fillc if self.sil else s.lin([(0, "#b5bcc6"), (0.5, "#7c8591"),
                                                   (1, "#4d545e")]), **self.ol(4.5))
        if self.sil:
            return
        for k in (-1, 1):
            s.ellipse(cx + k * g.ex, ey, g.erx + 7, g.ery + 5, fill="#15181d")
            for (dx, dy) in ((70, -24), (76, 12)):
                s.circle(cx + k * dx, ey + dy, 4, fill="#d9dee5", **stroke_kw(INK, 2))
        s.path(P("M", cx - 60, ey - 36, "C", cx - 20, ey - 42, cx + 20, ey - 42, cx + 60, ey - 36),
               fill="none", stroke="#ffffff", sw=4, op=0.4, lc="round")
