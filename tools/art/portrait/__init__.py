"""A character's bust, as on dialogue portraits, card silhouettes and wanted posters. Its parts
live in face, hair, garments and props; Portrait holds the paint helpers they share and the order
in which the layers go down.
"""

from __future__ import annotations

from ..hands import draw_hand
from ..svg import INK, P, SIL, SIL_RIM, Svg, dark, mix, n, stroke_kw
from .face import Face
from .garments import draw_garment
from .hair import Hair
from .look import Geo, Look, face_path
from .props import Props


class Portrait(Face, Hair, Props):
    """Draws one bust. `sil` turns every fill into the card silhouette and drops details."""

    def __init__(self, s: Svg, L: Look, pose: dict, sil=False, rim=False):
        self.s, self.L, self.pose, self.sil = s, L, pose, sil
        self.g = Geo(L)
        self.fillc = SIL_RIM if rim else SIL
        self.olc = (SIL_RIM if rim else mix(SIL, SIL_RIM, 0.28)) if sil else INK
        self.extra = 7.0 if rim else 0.0

    def f(self, c, amount=0.14):
        return self.fillc if self.sil else self.s.soft(c, amount)

    def flat(self, c):
        return self.fillc if self.sil else c

    def ol(self, w=4):
        return stroke_kw(self.olc, w + self.extra)

    def hand(self, x, y, scale, angle, pose, sleeve, cuff=None, mirror=False):
        draw_hand(self.s, x, y, scale, angle, pose, self.L.skin, sleeve,
                  self.fillc if self.sil else None, self.olc, mirror, cuff, self.extra / scale)

    def draw(self):
        s, g, L, pose = self.s, self.g, self.L, self.pose
        tilt = pose.get("tilt", 0)
        lift = pose.get("lift", 0)
        self.back_props()
        with s.g(transform=f"rotate({n(tilt)} 200 {n(g.sy - 20)}) translate(0 {n(-lift)})"):
            self.hair_back()
        self.neck()
        self.body()
        with s.g(transform=f"rotate({n(tilt)} 200 {n(g.sy - 20)}) translate(0 {n(-lift)})"):
            self.hair_hanging()
            self.ears()
            s.path(face_path(g), fill=self.f(L.skin, 0.08), **self.ol(4.5))
            if not self.sil:
                self.face_details()
            self.facial_hair()
            if not self.sil:
                self.mouth()
                self.nose()
            if L.mask:
                self.mask()
            if not self.sil:
                self.eyes()
            self.glasses()
            self.hair_front()
            if not self.sil:
                self.brows()
            self.hat()
        self.hands()

    def neck(self):
        s, g, L = self.s, self.g, self.L
        cx = g.cx
        d = P("M", cx - g.nw, g.chin - 40, "L", cx - g.nw - 2, g.sy + 10, "L", cx + g.nw + 2,
              g.sy + 10, "L", cx + g.nw, g.chin - 40, "Z")
        s.path(d, fill=self.flat(dark(L.skin, 0.12)), **self.ol(4))
        if not self.sil:
            s.path(P("M", cx - g.nw + 2, g.chin - 8, "C", cx - 10, g.chin + 14, cx + 10,
                     g.chin + 14, cx + g.nw - 2, g.chin - 8, "L", cx + g.nw, g.chin - 30, "L",
                     cx - g.nw, g.chin - 30, "Z"), fill=dark(L.skin, 0.22), op=0.5)

    def body(self):
        s, g, L = self.s, self.g, self.L
        garments = L.garments or [{"kind": "shirt", "color": "#e9e0cf"}]
        for gm in garments:
            draw_garment(self, gm)
