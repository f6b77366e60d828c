#!/usr/bin/env python3
"""Tests of the picture generator: python3 -m unittest discover -s tools -p 'test_*.py'"""

import contextlib
import io
import re
import sys
import tempfile
import tomllib
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_art  # noqa: E402
from art.backgrounds import background_svg, registry  # noqa: E402
from art.portrait import Portrait, garments  # noqa: E402
from art.portrait.look import Look  # noqa: E402
from art.svg import Svg  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}


def quiet(fn, *a):
    with contextlib.redirect_stdout(io.StringIO()):
        return fn(*a)


class Generator(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = make_art.all_pictures()

    def test_committed_pictures_are_up_to_date(self):
        self.assertEqual(quiet(make_art.main, ["--check"]), 0)

    def test_same_sources_give_the_same_bytes(self):
        self.assertEqual(make_art.all_pictures(), self.pictures)

    def test_check_catches_stale_missing_and_extra_files(self):
        cases = [
            ("stale", lambda d: (d / "velko/1.svg").write_text("<svg/>")),
            ("missing", lambda d: (d / "printer/18.svg").unlink()),
            ("extra", lambda d: (d / "backgrounds/old.svg").write_text("<svg/>")),
        ]
        for name, damage in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                old = make_art.ART
                make_art.ART = Path(tmp)
                try:
                    quiet(make_art.main, [])
                    self.assertEqual(quiet(make_art.main, ["--check"]), 0)
                    damage(Path(tmp))
                    self.assertEqual(quiet(make_art.main, ["--check"]), 1)
                    quiet(make_art.main, [])
                    self.assertEqual(quiet(make_art.main, ["--check"]), 0)
                finally:
                    make_art.ART = old

    def test_every_list_and_background_of_the_scene_is_drawn(self):
        with open(make_art.CONTENT / "scene.toml", "rb") as fh:
            scene = tomllib.load(fh)
        want = [f"{p['field'].split('::')[-1]}/{i}.svg" for p in scene["pictures"] for i in range(p["size"])]
        want += [f"backgrounds/{s['background']}.svg" for s in scene["screens"]
                 if s.get("background")]
        want += ["ui/button.svg", "ui/button_disabled.svg", "ui/textbox.svg"]
        missing = [w for w in want if w not in self.pictures]
        self.assertEqual(missing, [])

    def test_only_shapes_the_game_loader_draws(self):
        for name, text in self.pictures.items():
            with self.subTest(name):
                root = ET.fromstring(text)
                for k in ("width", "height", "viewBox"):
                    self.assertIn(k, root.attrib)
                ids = set()
                for el in root.iter():
                    tag = el.tag.replace(NS, "")
                    self.assertIn(tag, ALLOWED)
                    self.assertNotIn("style", el.attrib)
                    if "id" in el.attrib:
                        ids.add(el.attrib["id"])
                    if tag in ("linearGradient", "radialGradient"):
                        coords = [v for k, v in el.attrib.items() if k in
                                  ("x1", "y1", "x2", "y2", "cx", "cy", "r")]
                        if el.attrib.get("gradientUnits") != "userSpaceOnUse":
                            self.assertTrue(all(v.endswith("%") for v in coords), coords)
                for ref in re.findall(r"url\(#([^)]+)\)", text):
                    self.assertIn(ref, ids)

    def test_listening_and_speaking_faces_differ(self):
        data = make_art.load_looks()
        for who, entries in data["sets"].items():
            for a, b in ((1, 2), (3, 4)):
                if b < len(entries) and entries[a].endswith("listen"):
                    with self.subTest(f"{who} {a}/{b}"):
                        self.assertNotEqual(self.pictures[f"{who}/{a}.svg"],
                                            self.pictures[f"{who}/{b}.svg"])


class Registries(unittest.TestCase):
    """Garments and backgrounds are found by name in tables their modules fill on import."""

    def test_a_name_drawn_nowhere_stops_the_run_naming_it(self):
        def gown():
            look = Look(garments=[{"kind": "gown", "color": "#806040"}])
            Portrait(Svg(400, 500), look, {}).draw()
        for name, draw in (("gown", gown), ("ballroom", lambda: background_svg("ballroom"))):
            with self.subTest(name):
                with self.assertRaises(SystemExit) as caught:
                    draw()
                self.assertIn(repr(name), str(caught.exception))

    def test_a_name_taken_cannot_be_registered_again(self):
        for name, table, register in (("office", registry.BACKGROUNDS, registry.background),
                                      ("coat", garments.GARMENTS, garments.garment)):
            with self.subTest(name):
                before = dict(table)
                with self.assertRaises(ValueError):
                    register(name)(lambda *args: "")
                self.assertEqual(table, before)


if __name__ == "__main__":
    unittest.main()
