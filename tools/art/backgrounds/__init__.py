"""The full-screen backgrounds, one module per kind of place. Each drawing registers itself under
the name scene.toml uses; importing the modules below fills the table.
"""

from . import boards, country, rooms, town  # noqa: F401  (they register on import)
from .registry import BACKGROUNDS, background_svg  # noqa: F401
