"""What a bust holds and how its hands show: a staff or crook behind the body, the pose's gesture,
a ladle or lantern in the fist, arms crossed.
"""

from __future__ import annotations

from ..svg import P, dark, light, stroke_kw


class Props:
    """Mixed into Portrait: uses its canvas s, geometry g, look L, pose and paint helpers."""

    def back_props(self):
        s, L, g = self.s, self.L, self.g
        if L.prop in ("staff", "crook"):
            x = 330
            s.path(P("M", x, 500, "L", x + 6, 150), fill="none", **self.ol(18))
            s.path(P("M", x, 500, "L", x + 6, 150), fill="none",
                   **stroke_kw(self.flat(L.prop_color), 11))
            if L.prop == "crook":
                d = P("M", x + 6, 156, "C", x + 8, 96, x + 66, 92, x + 66, 140)
                s.path(d, fill="none", **self.ol(18))
                s.path(d, fill="none", **stroke_kw(self.flat(L.prop_color), 11))
            else:
                s.rect(x - 4, 148, 20, 16, rx=5, fill=self.flat("#c9a24a"), **self.ol(3))

    def hands(self):
        s, g, L, pose = self.s, self.g, self.L, self.pose
        kind = pose.get("hands", "none")
        skin = L.skin
        sleeve = L.sleeve or self._outer_colour()
        cuff = L.cuff or None
        if kind == "raise":
            self.hand(86, 392, 0.9, -14, "open", sleeve, cuff)
        elif kind == "point":
            self.hand(80, 400, 0.9, -20, "point", sleeve, cuff)
        elif kind == "thumb":
            self.hand(80, 396, 0.9, -8, "thumb", sleeve, cuff)
        elif kind == "both_up":
            self.hand(76, 372, 0.85, -24, "spread", sleeve, cuff)
            self.hand(324, 372, 0.85, 24, "spread", sleeve, cuff, True)
        elif kind == "cross":
            self._arms_crossed(sleeve, skin)
        elif kind == "chin":
            # a loose fist up under the jaw: thinking it over
            self.hand(272, 402, 0.78, 28, "fist", sleeve, cuff, True)
        elif kind == "palm":
            # a flat hand held out low, explaining
            self.hand(90, 420, 0.85, -62, "flat", sleeve, cuff)
        elif kind == "halt":
            # a flat hand up, fingers together: wait, listen
            self.hand(84, 386, 0.9, -6, "flat", sleeve, cuff)
        elif kind == "fist":
            self.hand(84, 388, 0.9, -10, "fist", sleeve, cuff)
        # props held in a fist
        if L.prop == "ladle":
            x, y = 322, 446
            s.path(P("M", x + 4, y + 20, "L", x + 30, y - 150), fill="none", **self.ol(16))
            s.path(P("M", x + 4, y + 20, "L", x + 30, y - 150), fill="none",
                   **stroke_kw(self.flat("#b9bec6"), 9))
            s.path(P("M", x + 6, y - 160, "C", x + 8, y - 210, x + 70, y - 210, x + 72, y - 160,
                     "Z"), fill=self.f("#c8ccd3"), **self.ol(4.5))
            self.hand(x, y, 0.8, 8, "fist", sleeve, cuff, True)
        elif L.prop in ("staff", "crook"):
            self.hand(334, 430, 0.8, 4, "fist", sleeve, cuff, True)
        elif L.prop == "lantern":
            x, y = 330, 336
            self.hand(x, y, 0.7, -22, "fist", sleeve, cuff, True)
            lx, ly = x, y + 64
            s.path(P("M", x, y + 14, "L", lx, ly - 30), fill="none", **self.ol(5))
            if not self.sil:
                s.circle(lx, ly + 10, 80, fill=s.rad([(0, L.glow, 0.6), (1, L.glow, 0)]))
            s.path(P("M", lx - 14, ly - 24, "C", lx - 14, ly - 42, lx + 14, ly - 42, lx + 14,
                     ly - 24), fill="none", **self.ol(5))
            s.path(P("M", lx - 24, ly - 22, "L", lx + 24, ly - 22, "L", lx + 28, ly + 48, "L",
                     lx - 28, ly + 48, "Z"), fill=self.flat("#3f3a2e"), **self.ol(4))
            s.rect(lx - 17, ly - 14, 34, 52, rx=7, fill=self.fillc if self.sil else s.rad(
                [(0, "#fffbe0"), (0.6, light(L.glow, 0.3)), (1, L.glow)]), **self.ol(3))
            s.rect(lx - 30, ly + 44, 60, 10, rx=4, fill=self.flat("#3f3a2e"), **self.ol(3.5))

    def _outer_colour(self):
        gs = self.L.garments or []
        for gm in reversed(gs):
            if gm["kind"] in ("coat", "cloak", "shirt", "dress", "tunic", "fur"):
                return gm["color"]
        return "#e9e0cf"

    def _arms_crossed(self, sleeve, skin):
        s, g = self.s, self.g
        cx, y = g.cx, g.sy + 30
        sc = self.flat(dark(sleeve, 0.06))
        for k, dy in ((-1, 0), (1, 20)):
            d = P("M", cx - k * (g.sw + 4), y + 60 + dy, "C", cx - k * 60, y - 6 + dy, cx + k * 40,
                  y - 6 + dy, cx + k * 96, y + 4 + dy)
            s.path(d, fill="none", **self.ol(48 + 9))
            s.path(d, fill="none", **stroke_kw(sc, 48))
            if not self.sil:
                s.path(d, fill="none", **stroke_kw(light(sleeve, 0.12), 16), op=0.5)
            hx = cx + k * 104
            s.ellipse(hx, y + 4 + dy, 21, 25, fill=self.f(skin, 0.06), **self.ol(4))
            if not self.sil:
                for j in range(3):
                    s.path(P("M", hx - k * 18, y - 10 + dy + j * 10, "l", k * 12, 2), fill="none",
                           **stroke_kw(dark(skin, 0.35), 3))
