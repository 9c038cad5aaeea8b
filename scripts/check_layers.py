#!/usr/bin/env python3
"""Fails on an include in src/ that reaches a higher layer, naming the file and the line.

The layers, lowest first, and what each may include besides itself. The kit's folders are ordered
as well: a folder may include only the folders before it, so no two include each other.
"""
import pathlib
import re
import sys

LAYERS = {
    "platform": set(),
    "l10n": {"platform"},
    "models": {"platform"},
    "infrastructure": {"platform", "models"},
    "data": {"platform", "l10n", "models", "infrastructure"},
    "observability": {"platform", "l10n", "models", "infrastructure", "data"},
    "ui_kit": {"platform", "l10n"},
    "navigation": {"platform", "l10n", "ui_kit"},
    "features": {"platform", "l10n", "models", "infrastructure", "data", "observability",
                 "ui_kit", "navigation"},
    "app": {"platform", "l10n", "models", "infrastructure", "data", "observability",
            "ui_kit", "navigation", "features"},
}

UI_KIT_FOLDERS = ["theme", "support", "components", "dialogs", "pickers", "lists", "grid",
                  "panels", "calendar", "rich_text"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def problem(source: pathlib.PurePosixPath, target: pathlib.PurePosixPath):
    """Why `source` (relative to src/) may not include `target`, or None when it may."""
    layer, to_layer = source.parts[0], target.parts[0]
    if layer not in LAYERS:
        return f"{layer}/ is no known layer"
    if to_layer not in LAYERS:
        return None  # a header of another tree (generated configuration, host interface)
    if layer != to_layer:
        if to_layer not in LAYERS[layer]:
            return f"{layer} may not include {to_layer}"
        return None
    if layer == "ui_kit" and len(source.parts) > 2 and len(target.parts) > 2:
        folder, to_folder = source.parts[1], target.parts[1]
        if folder == to_folder:
            return None
        for name in (folder, to_folder):
            if name not in UI_KIT_FOLDERS:
                return f"ui_kit/{name} has no place in the kit's folder order"
        if UI_KIT_FOLDERS.index(to_folder) > UI_KIT_FOLDERS.index(folder):
            return f"ui_kit/{folder} may not include ui_kit/{to_folder}"
    return None


def main() -> int:
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    failures = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or not (src / match.group(1)).exists():
                continue
            why = problem(source, pathlib.PurePosixPath(match.group(1)))
            if why:
                failures.append(f"src/{source}:{number}: includes \"{match.group(1)}\": {why}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"check_layers: {len(failures)} include(s) reach a higher layer", file=sys.stderr)
        return 1
    print("check_layers: every include stays within its layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
