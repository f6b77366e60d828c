#!/usr/bin/env python3
"""Draws every picture of the game as SVG into content/art/.

    python3 tools/make_art.py          write every picture (only files that changed)
    python3 tools/make_art.py --check  exit 1 if any picture is missing, stale or extra

The characters' looks come from content/looks.toml; the picture lists and the background
names from content/scene.toml. Output is deterministic: same sources, same bytes.

Only shapes the game's SVG loader draws well are used: path, rect, circle, ellipse, line,
polyline, polygon, g with transforms, fill/stroke, opacity, linear and radial gradients
with percentage or user-space coordinates.
"""

from __future__ import annotations

import argparse
import sys
import tomllib
from pathlib import Path

from art.backgrounds import background_svg
from art.cards import draw_card, draw_poster
from art.portrait import Portrait
from art.portrait.look import PH, PW, Look
from art.sprites import SPRITES
from art.svg import Svg
from art.ui import UI

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
ART = CONTENT / "art"


# drawn although no screen of scene.toml names it
EXTRA_BACKGROUNDS = ["loading"]


# ---------------------------------------------------------------------------- the picture lists

def load_looks():
    with open(CONTENT / "looks.toml", "rb") as fh:
        return tomllib.load(fh)


def look_of(data, who: str, variant: str = "") -> Look:
    base = dict(data["characters"][who])
    looks = base.pop("looks", {})
    base.pop("poses", None)
    if variant:
        base.update(looks[variant])
    return Look(base)


def poses_of(data, who: str) -> dict:
    out = {}
    own = data["characters"][who].get("poses", {})
    for name, pose in data["poses"].items():
        p = dict(pose)
        p.update(own.get(name, {}))
        out[name] = p
    return out


def portrait_svg(data, who: str, entry: str) -> str:
    variant, _, pose = entry.rpartition(":")
    L = look_of(data, who, variant)
    poses = poses_of(data, who)
    s = Svg(PW, PH)
    if pose in ("locked", "soon"):
        draw_card(s, L, pose, poses)
    else:
        Portrait(s, L, poses[pose]).draw()
    return s.render()


def poster_svg(data, who: str) -> str:
    s = Svg(500, 680)
    draw_poster(s, look_of(data, who), poses_of(data, who), who in data["wanted"]["aged"])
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
    for i, who in enumerate(order):
        out[f"vendra_characters/{i}.svg"] = poster_svg(data, who)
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


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description="Draw the game's pictures into content/art/.")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; exit 1 if any picture is missing, stale or extra")
    ap.add_argument("--only", default="", help="draw only paths starting with this (no cleanup)")
    args = ap.parse_args(argv)
    pictures = all_pictures() if not args.only else {
        k: v for k, v in all_pictures().items() if k.startswith(args.only)}
    existing = {p.relative_to(ART).as_posix() for p in ART.rglob("*.svg")} if ART.exists() else set()
    stale = sorted(k for k, v in pictures.items()
                   if not (ART / k).exists() or (ART / k).read_text(encoding="utf-8") != v)
    extra = sorted(existing - set(pictures)) if not args.only else []
    if args.check:
        for k in stale:
            print(f"out of date: content/art/{k}")
        for k in extra:
            print(f"not drawn by the tool: content/art/{k}")
        return 1 if stale or extra else 0
    for k in stale:
        path = ART / k
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(pictures[k], encoding="utf-8")
    for k in extra:
        (ART / k).unlink()
    print(f"{len(pictures)} pictures, {len(stale)} written, {len(extra)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
