"""The interface pieces: the button, its disabled look, the text box and its continue mark, the
plate under captions on scenery and the coin beside money."""

from __future__ import annotations

from .svg import INK, P, Svg, stroke_kw


def button_svg(disabled=False) -> str:
    W, H = 600, 160
    s = Svg(W, H)
    top, bot, rim = ("#6b4a34", "#3a2418", "#e0b85a") if not disabled else ("#5a5654", "#3a3836",
                                                                           "#8e8a84")
    s.rect(8, 14, W - 12, H - 18, rx=40, fill="#000000", op=0.3)
    s.rect(4, 4, W - 12, H - 14, rx=40, fill=s.lin([(0, top), (1, bot)]), **stroke_kw(INK, 5))
    s.rect(14, 14, W - 32, H - 34, rx=31, fill="none", stroke=rim, sw=5)
    s.rect(24, 22, W - 52, 34, rx=17, fill="#ffffff", op=0.12 if not disabled else 0.06)
    # no rivets on the rim: on a card a face stands in front of them and they read as ears
    return s.render()


def textbox_svg() -> str:
    W, H = 1480, 214
    s = Svg(W, H)
    s.rect(4, 4, W - 8, H - 8, rx=26, fill="#121826", fo=0.8, stroke="#f1e6cc", sw=4)
    s.rect(14, 14, W - 28, H - 28, rx=18, fill="none", stroke="#f1e6cc", sw=1.5, op=0.45)
    for x in (30, W - 30):
        for y in (30, H - 30):
            s.circle(x, y, 4, fill="#f1e6cc", op=0.7)
    return s.render()


def continue_svg() -> str:
    """The mark in the corner of the dialogue box: a tap goes on."""
    s = Svg(64, 64)
    s.path(P("M", 14, 18, "L", 50, 18, "L", 32, 48, "Z"), fill="#000000", op=0.35,
           transform="translate(2 3)")
    s.path(P("M", 14, 18, "L", 50, 18, "L", 32, 48, "Z"), fill="#f1d58a", stroke="#f1e6cc", sw=3,
           lj="round")
    return s.render()


def plate_svg() -> str:
    """The plate under a caption that lies over scenery: drawn at its height, stretched in the
    middle like the buttons."""
    W, H = 400, 100
    s = Svg(W, H)
    s.rect(3, 3, W - 6, H - 6, rx=30, fill="#1a1410", fo=0.72, stroke="#e0b85a", sw=3, so=0.85)
    s.rect(10, 10, W - 20, H - 20, rx=24, fill="none", stroke="#f1e6cc", sw=1.5, op=0.25)
    return s.render()


def coin_svg() -> str:
    """The Re: the coin beside every money figure."""
    s = Svg(100, 100)
    s.circle(52, 54, 44, fill="#000000", op=0.3)
    s.circle(50, 50, 44, fill=s.rad([(0, "#fff1a8"), (0.6, "#f2c23c"), (1, "#b97f1c")], 38, 34, 70),
             **stroke_kw(INK, 4))
    s.circle(50, 50, 33, fill="none", stroke="#a8721a", sw=3, op=0.8)
    # a little bell, the town's mark, struck in the middle
    s.path(P("M", 36, 62, "C", 37, 50, 38, 34, 50, 34, "C", 62, 34, 63, 50, 64, 62, "L", 67, 65, "L", 33,
             65, "Z"), fill="#d9a12e", **stroke_kw("#8a5a14", 3))
    s.circle(50, 68, 4, fill="#8a5a14")
    s.path(P("M", 30, 30, "C", 36, 22, 46, 19, 56, 20), fill="none", stroke="#ffffff", sw=4, op=0.55,
           lc="round")
    return s.render()


UI = {
    "button": lambda: button_svg(False),
    "button_disabled": lambda: button_svg(True),
    "textbox": textbox_svg,
    "continue": continue_svg,
    "plate": plate_svg,
    "coin": coin_svg,
}
