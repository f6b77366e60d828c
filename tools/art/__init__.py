"""The game's pictures, drawn as SVG: tools/make_art.py runs this package."""
