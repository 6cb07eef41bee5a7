#!/usr/bin/env python3
"""Fails when a source file includes against the game's layering.

Layers point down only: app -> gameplay -> framework -> engine. A file may include its own
layer and the layers below it, never one above. Inside the engine each module may include
only the modules listed for it below; files at the top of engine/ (the composition root) may
include every module. A module missing from the table is an error, so a new module has its
arrows written down before it is used.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository this script sits in)
Prints one line per bad include, "file:line: reason", and exits 1 if there is any.
"""

import pathlib
import re
import sys

# The layers from the bottom up; a layer may include any layer at or below its own.
LAYERS = ["engine", "framework", "gameplay", "app"]

# Which engine modules each engine module may include (besides itself).
ENGINE_ARROWS = {
    "core": [],
    "prefs": ["core"],
    "rx": ["core"],
    "physics": ["core"],
    "scene": ["core", "physics"],  # content names an object's physics layer
    "tween": ["core"],
    "anim": ["core"],
    "audio": ["core", "scene"],
    "input": ["core", "physics"],
    "render": ["core", "input", "physics", "scene"],
    "ui": ["core", "input", "physics", "render", "scene", "anim", "tween"],  # world canvases take pointer rays
    "vcam": ["core", "render"],
    "device": ["core", "input", "prefs"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def violation(source, included):
    """Why `source` (a path relative to the root) may not include `included`, or None."""
    source_parts = pathlib.PurePosixPath(source).parts
    target_parts = pathlib.PurePosixPath(included).parts
    if not target_parts or target_parts[0] not in LAYERS:
        return None  # a library header or a path relative to the file's own folder
    layer, target_layer = source_parts[0], target_parts[0]
    if LAYERS.index(target_layer) > LAYERS.index(layer):
        return f"{layer} must not include {target_layer} ({included})"
    if layer != "engine" or target_layer != "engine" or len(target_parts) < 3:
        return None
    if len(source_parts) < 3:
        return None  # the engine's root registers every module
    module, target_module = source_parts[1], target_parts[1]
    if module not in ENGINE_ARROWS:
        return f"engine module '{module}' has no arrows in scripts/check_layers.py"
    if target_module != module and target_module not in ENGINE_ARROWS[module]:
        return f"engine/{module} must not include engine/{target_module} ({included})"
    return None


def check(root):
    """Every bad include under the layer folders of `root`, as "file:line: reason" lines."""
    problems = []
    for layer in LAYERS:
        folder = root / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            source = path.relative_to(root).as_posix()
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                reason = match and violation(source, match.group(1))
                if reason:
                    problems.append(f"{source}:{number}: {reason}")
    return problems


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} include(s) against the layering")
        return 1
    print("check_layers: every include follows the layering")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
