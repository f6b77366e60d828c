"""A character's look (looks.toml with defaults) and the bust's geometry derived from it: the
measurements every part of a portrait is drawn against.
"""

from __future__ import annotations

from ..svg import P


PW, PH = 400, 500


class Look(dict):
    """One character's parameters with defaults; attribute access for brevity."""

    DEFAULTS = dict(age="adult", build="slim", face="round", skin="#f1c6a3", cheeks="#e8907c",
                    hair="short", hair_color="#4a3426", streak="", eye_color="#4a3a2a",
                    nose="button", beard="", beard_color="", moustache="", sideburns="",
                    glasses="", mask="", hat="", hat_color="#556b3a", hat_band="",
                    freckles=False, soot=False, scar=False, ink_nose=False, wrinkles=False,
                    pencil_ear=False, crown="", ribbon="", cord="", garments=[], prop="",
                    prop_color="#8a5a32", cuff="", sleeve="", brow_color="", lashes=False,
                    hood="", hood_color="#6b4a30", knees=False, bun_pencil=False,
                    glow="#ffd27f")

    def __getattr__(self, k):
        if k in self:
            return self[k]
        if k in self.DEFAULTS:
            return self.DEFAULTS[k]
        raise AttributeError(k)


class Geo:
    def __init__(self, L: Look):
        child = L.age == "child"
        self.cx = 200.0
        if child:
            self.cy, self.w, self.top, self.chin = 250.0, 90.0, 148.0, 346.0
            self.ex, self.ey, self.erx, self.ery = 38.0, 16.0, 19.0, 22.0
            self.my = self.cy + 64
        else:
            self.cy, self.w, self.top, self.chin = 226.0, 86.0, 116.0, 340.0
            self.ex, self.ey, self.erx, self.ery = 37.0, 8.0, 16.0, 19.0
            self.my = self.cy + 72
        f = L.face
        self.jaw = {"round": 60, "oval": 50, "square": 74, "long": 50, "lean": 40,
                    "wide": 70, "child": 58}.get(f, 60)
        if f == "long":
            self.chin += 14
            self.w -= 5
        if f == "lean":
            self.w -= 8
            self.chin += 8
        if f == "wide":
            self.w += 8
        self.ey += self.cy
        b = L.build
        self.sw = {"slim": 142, "broad": 180, "round": 168, "lean": 132, "child": 116,
                   "tall": 150, "huge": 190}.get(b, 142)
        self.nw = {"broad": 36, "huge": 40, "child": 24, "round": 36}.get(b, 29)
        self.sy = 420.0 if child else 414.0
        self.round = b in ("round",)


def face_path(g: Geo, grow=0.0) -> str:
    cx, cy, w, top, chin, jaw = g.cx, g.cy, g.w + grow, g.top - grow, g.chin + grow, g.jaw + grow
    return P("M", cx, top,
             "C", cx + 0.56 * w, top, cx + w, cy - 0.55 * (cy - top), cx + w, cy,
             "C", cx + w, cy + 0.55 * (chin - cy), cx + jaw, chin, cx, chin,
             "C", cx - jaw, chin, cx - w, cy + 0.55 * (chin - cy), cx - w, cy,
             "C", cx - w, cy - 0.55 * (cy - top), cx - 0.56 * w, top, cx, top, "Z")


def cap_outer(g: Geo, e: float, side_y: float, lift: float = 0.0) -> list:
    cx, cy, w, top = g.cx, g.cy, g.w + e, g.top - e - lift
    return ["M", cx - w, side_y, "L", cx - w, cy,
            "C", cx - w, cy - 0.55 * (cy - top), cx - 0.56 * w, top, cx, top,
            "C", cx + 0.56 * w, top, cx + w, cy - 0.55 * (cy - top), cx + w, cy,
            "L", cx + w, side_y]
