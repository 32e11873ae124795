#!/usr/bin/python3
"""Writes the game's two fonts, cut down to the characters its texts can use.

content/Fonts/DejaVuSans.ttf and DejaVuSans-Bold.ttf are Debian's fonts-dejavu-core cut down to the characters a game like this one can show: Latin-1, the punctuation, arrows,
shapes and symbols its texts use (and their neighbours), from Debian's fonts-dejavu-core.
A whole DejaVu font is 0.7 MB, most of it scripts the game never writes in; the cut one is
150 KB. Run by Debian's own Python, which has fontTools (Debian's fonttools).
tests/content/font_coverage_test.py checks that every character of the content's
and the code's texts is still in both.

    tools/subset_fonts.py [--content-dir DIR] [--fonts-dir DIR]
"""
import argparse
import pathlib
import sys

from fontTools import subset

FONTS = ("DejaVuSans", "DejaVuSans-Bold")
# The characters kept, as ranges of code points.
RANGES = (
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x2010, 0x205E),  # punctuation: dashes, quotes, the ellipsis, the angle quotes
    (0x2190, 0x21FF),  # arrows
    (0x2212, 0x2212),  # the minus sign
    (0x25A0, 0x25FF),  # shapes: the play triangle
    (0x2600, 0x26FF),  # symbols: stars, hearts, notes, the cog
    (0x2700, 0x27BF),  # dingbats: the check and the cross
    (0xFFFD, 0xFFFD),  # the stand-in for anything else
)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content-dir", default="content")
    parser.add_argument("--fonts-dir", default="/usr/share/fonts/truetype/dejavu")
    args = parser.parse_args()
    options = subset.Options()
    options.layout_features = ["*"]   # kerning and ligatures as the whole font has them
    options.name_IDs = ["*"]          # the names and the licence text stay
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    options.recalc_timestamp = False  # the same bytes on every run
    unicodes = [u for lo, hi in RANGES for u in range(lo, hi + 1)]
    out_dir = pathlib.Path(args.content_dir) / "Fonts"
    out_dir.mkdir(parents=True, exist_ok=True)
    for name in FONTS:
        source = pathlib.Path(args.fonts_dir) / f"{name}.ttf"
        if not source.is_file():
            print(f"subset_fonts: {source} is missing (scripts/bootstrap installs fonts-dejavu-core)", file=sys.stderr)
            return 1
        font = subset.load_font(str(source), options)
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=unicodes)
        cutter.subset(font)
        subset.save_font(font, str(out_dir / f"{name}.ttf"), options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
