"""The game's pictures, drawn as SVG: tools/make_art.py runs this package.

svg holds the primitives; hands, portrait, cards, sprites, ui and backgrounds draw; catalogue says
which picture goes to which file; cli writes or checks them.
"""
