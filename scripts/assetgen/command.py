"""The command line of scripts/make-assets: which generators run, and where they write."""

import argparse
from pathlib import Path

from . import art, bonus_art, files, free_throw_maps, levels, opponents

# In the order they run when none is named.
GENERATORS = {
    "art": art.main,
    "opponents": opponents.main,
    "levels": levels.main,
    "free-throw-maps": free_throw_maps.main,
    "bonus-art": bonus_art.main,
}


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="make-assets",
        description="Writes the generated asset files; run it after editing a generator and "
        "commit what it writes.")
    parser.add_argument("generators", nargs="*", metavar="GENERATOR",
                        help=f"any of {', '.join(GENERATORS)} (all when none is named)")
    parser.add_argument("--out", type=Path, metavar="DIR", default=files.ASSETS,
                        help="the folder to write into (the checkout's assets/)")
    args = parser.parse_args(argv)
    unknown = [name for name in args.generators if name not in GENERATORS]
    if unknown:
        parser.error(f"no generator {', '.join(unknown)}; any of {', '.join(GENERATORS)}")
    files.out = args.out
    for name in args.generators or GENERATORS:
        GENERATORS[name]()
