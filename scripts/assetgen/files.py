"""Where the generators write: the checkout's assets/ unless the command names another folder
(--out). The two files a generator patches rather than writes whole, the scene and the sprite
library, are read from the checkout's assets/ and written to the output."""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
out = ASSETS


def target(relative):
    """The path of an output file, its folder made."""
    path = out / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write(relative, data):
    target(relative + ".json").write_text(json.dumps(data, indent=1) + "\n")


def rounded(value):
    if isinstance(value, float):
        return round(value, 4)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value
