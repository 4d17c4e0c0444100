#!/usr/bin/env python3
"""The generators reproduce every file they write under assets/ byte for byte."""

import filecmp
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"


def regenerate(out):
    subprocess.run([sys.executable, ROOT / "scripts" / "make-assets", "--out", out], check=True)


def differing(written, reference):
    """The files under `written` that are missing from `reference` or differ from it."""
    faults = []
    for path in sorted(p for p in written.rglob("*") if p.is_file()):
        relative = path.relative_to(written)
        theirs = reference / relative
        if not theirs.is_file():
            faults.append(f"{relative}: written, but not in {reference}")
        elif not filecmp.cmp(path, theirs, shallow=False):
            faults.append(f"{relative}: differs from {theirs}")
    return faults


class GeneratedAssetsTest(unittest.TestCase):
    def scratch(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="generated-assets-"))
        self.addCleanup(shutil.rmtree, folder)
        return folder

    def test_the_generators_write_what_assets_holds(self):
        out = self.scratch()
        regenerate(out)
        self.assertGreater(len(list(out.rglob("*.json"))), 100)
        faults = differing(out, ASSETS)
        self.assertEqual(faults, [], "edit the generator under scripts/assetgen and run "
                         "scripts/make-assets, not the file:\n" + "\n".join(faults))

    def test_a_hand_edit_of_a_generated_file_is_named(self):
        out, edited = self.scratch(), self.scratch() / "assets"
        regenerate(out)
        shutil.copytree(ASSETS, edited)
        map0 = edited / "Maps" / "Map0.json"
        map0.write_text(map0.read_text().replace('"position"', '"position" ', 1))
        self.assertEqual(differing(out, edited), [f"Maps/Map0.json: differs from {map0}"])


if __name__ == "__main__":
    unittest.main()
