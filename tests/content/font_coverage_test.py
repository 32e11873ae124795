#!/usr/bin/python3
"""Every character the game can write is in both of its fonts (content/Fonts, cut down by
tools/subset_fonts.py): each character of every text in the content's documents and of every
string in the code. A character missing from a font would be drawn as an empty box.

    tests/content/font_coverage_test.py [ROOT]      (the default: this clone)
"""
import json
import pathlib
import re
import sys

from fontTools.ttLib import TTFont

FONTS = ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf")
# The code's string literals (an escape is read as its two characters, both ASCII).
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def texts(value):
    """Every string in a JSON document."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from texts(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from texts(item)


def used(root):
    """Each character written anywhere, with the first file it was seen in."""
    seen = {}
    for doc in sorted((root / "content").rglob("*.json")):
        for text in texts(json.loads(doc.read_text(encoding="utf-8"))):
            for ch in text:
                seen.setdefault(ch, doc)
    for source in sorted((root / "src").rglob("*")):
        if source.suffix in (".cpp", ".h"):
            for text in LITERAL.findall(source.read_text(encoding="utf-8")):
                for ch in text:
                    seen.setdefault(ch, source)
    return seen


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    seen = used(root)
    if len(seen) < 60:
        print(f"font coverage: only {len(seen)} characters found under {root}: not the game's texts")
        return 1
    failed = False
    for name in FONTS:
        cmap = TTFont(root / "content" / "Fonts" / name).getBestCmap()
        for ch, where in sorted(seen.items()):
            if ord(ch) >= 0x20 and ord(ch) not in cmap:
                print(f"font coverage: {name} has no U+{ord(ch):04X} {ch!r} (used in {where.relative_to(root)}); "
                      "add it to RANGES in tools/subset_fonts.py and run `make content`")
                failed = True
    if not failed:
        print(f"font coverage: all {len(seen)} characters of the texts are in {', '.join(FONTS)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
