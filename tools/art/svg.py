"""What every picture is built from: numbers as SVG text, colours, a seeded random generator and
the SVG writer. All of it is deterministic, so the same sources give the same bytes.
"""

from __future__ import annotations

import hashlib
from contextlib import contextmanager


INK = "#2b1e1c"          # the one outline colour of every drawing
SIL = "#1c2233"          # silhouettes on cards
SIL_RIM = "#9fb3e8"


def n(v: float) -> str:
    """A number as SVG text: at most one decimal, no trailing zero, no negative zero."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points) -> str:
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def rgb(c: str) -> tuple[int, int, int]:
    c = c.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def hexc(r: float, g: float, b: float) -> str:
    cl = lambda v: max(0, min(255, int(round(v))))
    return f"#{cl(r):02x}{cl(g):02x}{cl(b):02x}"


def mix(a: str, b: str, t: float) -> str:
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def light(c: str, t: float) -> str:
    return mix(c, "#ffffff", t)


def dark(c: str, t: float) -> str:
    return mix(c, "#000000", t)


def grey(c: str, t: float) -> str:
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return mix(c, hexc(y, y, y), t)


class Rng:
    """A small deterministic generator (xorshift), independent of Python's random module."""

    def __init__(self, seed: int | str):
        if isinstance(seed, str):
            seed = int(hashlib.sha1(seed.encode()).hexdigest()[:12], 16)
        self.s = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFFFFFF or 1

    def rand(self) -> float:
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFFFFFF
        s ^= s >> 7
        s ^= (s << 17) & 0xFFFFFFFFFFFF
        self.s = s & 0xFFFFFFFFFFFF or 1
        return (self.s % 1000003) / 1000003.0

    def uni(self, a: float, b: float) -> float:
        return a + (b - a) * self.rand()

    def pick(self, seq):
        return seq[int(self.rand() * len(seq)) % len(seq)]


class Svg:
    def __init__(self, w: int, h: int):
        self.w, self.h = w, h
        self.defs: dict[str, str] = {}
        self.body: list[str] = []
        self.depth = 1

    # gradients --------------------------------------------------------------------------
    def _def(self, kind: str, text: str) -> str:
        gid = kind[0] + hashlib.sha1(text.encode()).hexdigest()[:8]
        if gid not in self.defs:
            self.defs[gid] = text.replace("@ID@", gid)
        return f"url(#{gid})"

    @staticmethod
    def _stops(stops) -> str:
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            extra = f' stop-opacity="{fmt_op(op)}"' if op != 1 else ""
            out.append(f'<stop offset="{n(off * 100)}%" stop-color="{col}"{extra}/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100, user=False) -> str:
        if user:
            head = (f'<linearGradient id="@ID@" gradientUnits="userSpaceOnUse" x1="{n(x1)}" '
                    f'y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}">')
        else:
            head = (f'<linearGradient id="@ID@" x1="{n(x1)}%" y1="{n(y1)}%" x2="{n(x2)}%" '
                    f'y2="{n(y2)}%">')
        return self._def("lin", head + self._stops(stops) + "</linearGradient>")

    def rad(self, stops, cx=50, cy=50, r=50, user=False) -> str:
        if user:
            head = (f'<radialGradient id="@ID@" gradientUnits="userSpaceOnUse" cx="{n(cx)}" '
                    f'cy="{n(cy)}" r="{n(r)}">')
        else:
            head = f'<radialGradient id="@ID@" cx="{n(cx)}%" cy="{n(cy)}%" r="{n(r)}%">'
        return self._def("rad", head + self._stops(stops) + "</radialGradient>")

    def soft(self, c: str, amount: float = 0.14, angle: str = "v") -> str:
        """The house gradient: a flat colour lit softly from above left."""
        if angle == "v":
            return self.lin([(0, light(c, amount)), (1, dark(c, amount * 0.9))], 0, 0, 0, 100)
        return self.lin([(0, light(c, amount)), (1, dark(c, amount * 0.9))], 0, 0, 100, 100)

    # elements ---------------------------------------------------------------------------
    def add(self, tag: str, **a):
        self.body.append("  " * self.depth + element(tag, a))

    def path(self, d: str, **a):
        self.add("path", d=d, **a)

    def rect(self, x, y, w, h, **a):
        self.add("rect", x=x, y=y, width=w, height=h, **a)

    def circle(self, cx, cy, r, **a):
        self.add("circle", cx=cx, cy=cy, r=r, **a)

    def ellipse(self, cx, cy, rx, ry, **a):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)

    def line(self, x1, y1, x2, y2, **a):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)

    def poly(self, points, **a):
        self.add("polygon", points=pts(points), **a)

    def polyline(self, points, **a):
        self.add("polyline", points=pts(points), **a)

    @contextmanager
    def g(self, **a):
        self.body.append("  " * self.depth + element("g", a, open_only=True))
        self.depth += 1
        try:
            yield
        finally:
            self.depth -= 1
            self.body.append("  " * self.depth + "</g>")

    def render(self) -> str:
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n')
        defs = ""
        if self.defs:
            defs = "  <defs>\n" + "".join(f"    {v}\n" for k, v in self.defs.items()) + "  </defs>\n"
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def fmt_op(v: float) -> str:
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s else "0"


_ATTR = {"sw": "stroke-width", "lj": "stroke-linejoin", "lc": "stroke-linecap",
         "fo": "fill-opacity", "so": "stroke-opacity", "op": "opacity", "fr": "fill-rule",
         "dash": "stroke-dasharray"}


def element(tag: str, a: dict, open_only=False) -> str:
    parts = [tag]
    for k, v in a.items():
        if v is None:
            continue
        name = _ATTR.get(k, k.replace("_", "-"))
        if isinstance(v, float) and name in ("opacity", "fill-opacity", "stroke-opacity"):
            v = fmt_op(v)
        elif isinstance(v, (int, float)) and not isinstance(v, bool):
            v = n(v)
        parts.append(f'{name}="{v}"')
    return "<" + " ".join(parts) + (">" if open_only else "/>")


def P(*cmds) -> str:
    """Path text from a list like ("M", x, y, "C", x1, y1, ...)."""
    out = []
    for c in cmds:
        out.append(c if isinstance(c, str) else n(c))
    return " ".join(out)


def stroke_kw(col=INK, w=4):
    return dict(stroke=col, sw=w, lj="round", lc="round")
