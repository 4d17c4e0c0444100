#!/usr/bin/env python3
"""scripts/check-layers on a scratch copy of engine/ and game/, with one include planted."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "check-layers"

# (file, the include planted into it, whether the check must fail)
CASES = [
    ("engine/core/Scene.cpp", "engine/frame/Engine.h", True),  # the ground reaching up
    ("engine/camera/Camera.h", "engine/render/Material.h", True),  # one row, side by side
    ("engine/core/Scene.cpp", "engine/EngineTypes.h", True),  # the layer's top
    ("engine/ui/Button.cpp", "game/core/Game.h", True),  # a floor up
    ("engine/physics/detail/Planted.cpp", "engine/ui/Button.h", True),  # detail/ is its parent
    ("engine/physics/detail/Planted.cpp", "engine/physics/Rigidbody.h", False),
    ("engine/newplace/Planted.h", "engine/core/Object.h", True),  # a folder the table lacks
    ("engine/ui/Button.cpp", "engine/tween/Tween.h", False),
    ("game/court/Player.h", "game/abilities/AbilityBase.h", True),  # a header up the order
    ("game/court/Player.cpp", "game/abilities/AbilityBase.h", False),  # a source may
    ("game/services/SoundManager.cpp", "game/core/Game.h", True),  # the ground's sources
    ("game/core/Game.cpp", "engine/host/Window.h", True),  # the game knows no window
    ("game/GameTypes.cpp", "engine/host/Window.h", True),
    ("game/opponents/Opponent.h", "engine/render/MeshRenderer.h", False),
    ("game/core/Game.cpp", "app/Program.h", True),
]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="check-layers-"))
        self.addCleanup(shutil.rmtree, self.scratch)
        for layer in ("engine", "game"):
            shutil.copytree(ROOT / layer, self.scratch / layer)

    def run_check(self):
        return subprocess.run([sys.executable, CHECK], cwd=self.scratch, capture_output=True,
                              text=True, check=False)

    def test_the_tree_as_it_stands_holds(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_planted_include(self):
        for path, target, fails in CASES:
            with self.subTest(path=path, target=target):
                planted = self.scratch / path
                planted.parent.mkdir(parents=True, exist_ok=True)
                before = planted.read_text() if planted.exists() else None
                line = f'#include "{target}"'
                planted.write_text((before or "") + line + "\n")
                result = self.run_check()
                if before is None:
                    planted.unlink()
                else:
                    planted.write_text(before)
                self.assertEqual(result.returncode, 1 if fails else 0, result.stdout)
                if fails:
                    self.assertIn(path, result.stdout)

    def test_a_fault_prints_the_offending_line(self):
        planted = self.scratch / "game/menus/AMenu.h"
        planted.write_text(planted.read_text() + '#include "game/bonuses/Bonus.h"\n')
        result = self.run_check()
        self.assertIn('game/menus/AMenu.h:', result.stdout)
        self.assertIn('#include "game/bonuses/Bonus.h"', result.stdout)


if __name__ == "__main__":
    unittest.main()
