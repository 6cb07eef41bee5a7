#!/usr/bin/env python3
"""Cases for scripts/check_layers.py: which includes it refuses, and that it finds them."""

import importlib.util
import pathlib
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"
spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)


class ViolationTest(unittest.TestCase):
    def test_cases(self):
        # (including file, included path, refused)
        cases = [
            ("engine/core/World.cpp", "framework/core/MainManager.h", True),
            ("engine/ui/Text.cpp", "gameplay/decks/Grid.h", True),
            ("framework/ui/GamePanel.cpp", "gameplay/decks/Grid.h", True),
            ("framework/core/MainManager.cpp", "app/Program.h", True),
            ("gameplay/decks/Grid.cpp", "app/Options.h", True),
            ("engine/core/World.cpp", "engine/render/Camera.h", True),
            ("engine/tween/Tweens.cpp", "engine/ui/CanvasGroup.h", True),
            ("engine/anim/AnimatorSystem.cpp", "engine/tween/TweenManager.h", True),
            ("engine/newmodule/Thing.cpp", "engine/core/World.h", True),
            ("app/Program.cpp", "gameplay/GameTypes.h", False),
            ("gameplay/GameTypes.cpp", "engine/EngineTypes.h", False),
            ("framework/ui/GamePanel.cpp", "engine/ui/Text.h", False),
            ("engine/ui/Text.cpp", "engine/render/Rect.h", False),
            ("engine/ui/UiTweens.cpp", "engine/tween/Tweens.h", False),
            ("engine/core/World.cpp", "engine/core/Routine.h", False),
            ("engine/EngineTypes.cpp", "engine/vcam/VcamTypes.h", False),
            ("engine/core/World.cpp", "nlohmann/json.hpp", False),
            ("engine/core/World.cpp", "WorldService.h", False),
        ]
        for source, included, refused in cases:
            with self.subTest(source=source, included=included):
                reason = check_layers.violation(source, included)
                self.assertEqual(reason is not None, refused, reason)


class CheckTest(unittest.TestCase):
    def test_reports_each_bad_include_with_file_and_line(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            files = {
                "engine/core/Clock.h": '#pragma once\n#include "engine/core/Time.h"\n',
                "engine/core/Bad.cpp": '#include <vector>\n\n  #  include "framework/core/X.h"\n',
                "framework/ui/Fine.cpp": '#include "engine/ui/Text.h"\n',
                "framework/ui/Notes.txt": '#include "app/Program.h"\n',
            }
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            self.assertEqual(
                check_layers.check(root),
                ["engine/core/Bad.cpp:3: engine must not include framework (framework/core/X.h)"])
            self.assertEqual(check_layers.main(["check_layers.py", folder]), 1)


if __name__ == "__main__":
    unittest.main()
