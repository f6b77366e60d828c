"""What is drawn and where it goes: every picture by its path under content/art/, from the
characters' sets in looks.toml and the picture lists and backgrounds of scene.toml.
"""

from __future__ import annotations

import tomllib
from pathlib import Path

from .backgrounds import background_svg
from .cards import draw_card, draw_poster
from .portrait import Portrait
from .portrait.look import PH, PW, Look
from .sprites import SPRITES
from .svg import Svg
from .ui import UI
from .video import VIDEO_PICTURES

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
ART = CONTENT / "art"


# drawn although no screen of scene.toml names it: the loading screen, and the crag the beacon
# video lights
EXTRA_BACKGROUNDS = ["loading", "drakhal_beacon"]


def load_looks():
    with open(CONTENT / "looks.toml", "rb") as fh:
        return tomllib.load(fh)


def look_of(data, who: str, variant: str = "") -> Look:
    base = dict(data["characters"][who])
    looks = base.pop("looks", {})
    base.pop("poses", None)
    if variant:
        base.update({k: v for k, v in looks[variant].items() if k != "poses"})
    return Look(base)


def poses_of(data, who: str, variant: str = "") -> dict:
    """The shared faces, tuned by the character's own poses and then by those of the look."""
    out = {}
    char = data["characters"][who]
    own = char.get("poses", {})
    look = char.get("looks", {}).get(variant, {}).get("poses", {}) if variant else {}
    for name, pose in data["poses"].items():
        p = dict(pose)
        p.update(own.get(name, {}))
        p.update(look.get(name, {}))
        out[name] = p
    return out


def portrait_svg(data, who: str, entry: str) -> str:
    variant, _, pose = entry.rpartition(":")
    L = look_of(data, who, variant)
    poses = poses_of(data, who, variant)
    s = Svg(PW, PH)
    if pose in ("locked", "soon"):
        draw_card(s, L, pose, poses)
    else:
        Portrait(s, L, poses[pose]).draw()
    return s.render()


def poster_svg(data, page: int) -> str:
    wanted = data["wanted"]
    who = wanted["order"][page]
    s = Svg(500, 680)
    draw_poster(s, look_of(data, who), poses_of(data, who), who in wanted["aged"], wanted["stars"][page],
                wanted["rewards"][page] // 250)
    return s.render()


def scene_lists():
    with open(CONTENT / "scene.toml", "rb") as fh:
        scene = tomllib.load(fh)
    # A component's list ("Print::printer") keeps its pictures under its own name ("printer").
    sizes = {p["field"].split("::")[-1]: p["size"] for p in scene["pictures"]}
    backgrounds = sorted({s["background"] for s in scene["screens"] if s.get("background")})
    return sizes, backgrounds


def all_pictures() -> dict[str, str]:
    data = load_looks()
    sizes, backgrounds = scene_lists()
    out: dict[str, str] = {}
    for who, entries in data["sets"].items():
        if who not in sizes:
            raise SystemExit(f"looks.toml: set {who!r} is not a picture list of the scene")
        if len(entries) != sizes[who]:
            raise SystemExit(f"looks.toml: {who} has {len(entries)} pictures, the scene wants "
                             f"{sizes[who]}")
        for i, entry in enumerate(entries):
            out[f"{who}/{i}.svg"] = portrait_svg(data, who, entry)
    order = data["wanted"]["order"]
    for i in range(len(order)):
        out[f"vendra_characters/{i}.svg"] = poster_svg(data, i)
    for who, entries in data.get("video_sets", {}).items():
        if who in sizes:
            raise SystemExit(f"looks.toml: video set {who!r} is a picture list of the scene: put it in [sets]")
        for i, entry in enumerate(entries):
            out[f"{who}/{i}.svg"] = portrait_svg(data, who, entry)
    for name, text in VIDEO_PICTURES.items():
        out[f"video/{name}.svg"] = text()
    for name, builder in SPRITES.items():
        for i, text in enumerate(builder()):
            out[f"{name}/{i}.svg"] = text
    for name in backgrounds + EXTRA_BACKGROUNDS:
        out[f"backgrounds/{name}.svg"] = background_svg(name)
    for name, builder in UI.items():
        out[f"ui/{name}.svg"] = builder()
    for field, size in sizes.items():
        have = sum(1 for k in out if k.startswith(field + "/"))
        if have != size:
            raise SystemExit(f"{field}: drew {have} pictures, the scene wants {size}")
    return out
