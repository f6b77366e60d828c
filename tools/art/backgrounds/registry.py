"""The table of backgrounds by name. A drawing takes its variant as keyword arguments, so one
function can stand behind several names (a screen's picture and its scene version).
"""

from __future__ import annotations

from functools import partial
from typing import Callable


BACKGROUNDS: dict[str, Callable[[], str]] = {}


def background(name: str, **variant):
    """Registers the decorated drawing as the background `name`, drawn with `variant`. Stack it
    to register one drawing under several names."""
    def register(draw):
        if name in BACKGROUNDS:
            raise ValueError(f"background {name!r} is registered twice")
        BACKGROUNDS[name] = partial(draw, **variant)
        return draw
    return register


def background_svg(name: str) -> str:
    draw = BACKGROUNDS.get(name)
    if draw is None:
        raise SystemExit(f"no background is drawn under the name {name!r}")
    return draw()
