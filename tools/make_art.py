#!/usr/bin/env python3
"""Draws every picture of the game as SVG into content/art/.

    python3 tools/make_art.py          write every picture (only files that changed)
    python3 tools/make_art.py --check  exit 1 if any picture is missing, stale or extra

The characters' looks come from content/looks.toml; the picture lists and the background
names from content/scene.toml. Output is deterministic: same sources, same bytes.

Only shapes the game's SVG loader draws well are used: path, rect, circle, ellipse, line,
polyline, polygon, g with transforms, fill/stroke, opacity, linear and radial gradients
with percentage or user-space coordinates.

The drawing code is the package tools/art/; this file is its command.
"""

import sys

sys.dont_write_bytecode = True   # a run or a check leaves no __pycache__ in tools/

from art import cli  # noqa: E402
from art.catalogue import ART, CONTENT, all_pictures, load_looks  # noqa: E402,F401


def main(argv=None) -> int:
    # ART is read here, at the call, so a caller can point the tool at another folder.
    return cli.main(argv, ART)


if __name__ == "__main__":
    sys.exit(main())
