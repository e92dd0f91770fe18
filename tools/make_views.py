#!/usr/bin/env python3
"""Writes the view templates under assets/Prefabs/Views from their builders in tools/views.

Each module in tools/views names its templates in VIEWS (resource path -> builder); a builder
returns the template's JSON tree. Run it after changing a view; the results are committed.
"""
import importlib
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools" / "views"))


def main() -> int:
    for module_file in sorted((ROOT / "tools" / "views").glob("*_view.py")):
        module = importlib.import_module(module_file.stem)
        for path, build in module.VIEWS.items():
            target = ROOT / "assets" / (path + ".json")
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(json.dumps(build(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
            print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
