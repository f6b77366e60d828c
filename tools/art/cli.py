"""Writes the pictures into content/art/ (only the files that changed) or checks that the committed
ones are current.
"""

from __future__ import annotations

import argparse
from pathlib import Path

from .catalogue import ART, all_pictures


def main(argv=None, art_dir: Path = ART) -> int:
    ap = argparse.ArgumentParser(description="Draw the game's pictures into content/art/.")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; exit 1 if any picture is missing, stale or extra")
    ap.add_argument("--only", default="", help="draw only paths starting with this (no cleanup)")
    args = ap.parse_args(argv)
    pictures = all_pictures() if not args.only else {
        k: v for k, v in all_pictures().items() if k.startswith(args.only)}
    existing = ({p.relative_to(art_dir).as_posix() for p in art_dir.rglob("*.svg")}
                if art_dir.exists() else set())
    stale = sorted(k for k, v in pictures.items()
                   if not (art_dir / k).exists() or (art_dir / k).read_text(encoding="utf-8") != v)
    extra = sorted(existing - set(pictures)) if not args.only else []
    if args.check:
        for k in stale:
            print(f"out of date: content/art/{k}")
        for k in extra:
            print(f"not drawn by the tool: content/art/{k}")
        return 1 if stale or extra else 0
    for k in stale:
        path = art_dir / k
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(pictures[k], encoding="utf-8")
    for k in extra:
        (art_dir / k).unlink()
    print(f"{len(pictures)} pictures, {len(stale)} written, {len(extra)} removed")
    return 0
