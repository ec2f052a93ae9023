#!/usr/bin/env python3
"""Writes src/platform/font_cp437.cpp: the 8x8 glyphs of the 256 code page 437 characters.

The glyphs come from the Linux console font Uni2-VGA8 of Debian's console-setup-linux
package (public domain, see docs/FONT.md). Each code page 437 character is looked up in
the font's Unicode table. The font lacks seven of them and shows others with the glyph
of a look-alike: the triangles as arrows, the Greek letters as box pieces and other
signs (pi as a triple bar, delta as Sigma), the double box lines as single ones. Those
are drawn below by hand in the font's style. Codes 0, 32 and 255 are blank.

Usage:
    make_font_table.py [--font PATH] [--output PATH]   write the table (default: stdout)
    make_font_table.py [--font PATH] --check PATH      exit 1 unless PATH is up to date
"""

import argparse
import gzip
import struct
import sys

DEFAULT_FONT = "/usr/share/consolefonts/Uni2-VGA8.psf.gz"

# The glyphs codes 1..31 and 127 show, and the characters of 128..255.
CONTROL_SYMBOLS = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
HIGH_HALF = bytes(range(128, 256)).decode("cp437")

BLANK_CODES = (0, 32, 255)

# Hand-drawn glyphs: eight rows of eight pixels, '#' set.
HAND_DRAWN = {
    30: [  # ▲ black up-pointing triangle
        "........",
        "...##...",
        "..####..",
        ".######.",
        "########",
        "########",
        "........",
        "........",
    ],
    31: [  # ▼ black down-pointing triangle
        "........",
        "########",
        "########",
        ".######.",
        "..####..",
        "...##...",
        "........",
        "........",
    ],
    16: [  # ► black right-pointing pointer
        "#.......",
        "###.....",
        "#####...",
        "#######.",
        "#####...",
        "###.....",
        "#.......",
        "........",
    ],
    17: [  # ◄ black left-pointing pointer
        "......#.",
        "....###.",
        "..#####.",
        "#######.",
        "..#####.",
        "....###.",
        "......#.",
        "........",
    ],
    158: [  # ₧ peseta sign
        "#####...",
        "##..##..",
        "##..##..",
        "#####.#.",
        "##..####",
        "##...##.",
        "##...##.",
        "##....##",
    ],
    169: [  # ⌐ reversed not sign, the mirror of the font's ¬
        "........",
        "........",
        "........",
        "#######.",
        "##......",
        "##......",
        "........",
        "........",
    ],
    224: [  # α alpha
        "........",
        "........",
        ".###.##.",
        "##.###..",
        "##..#...",
        "##.###..",
        ".###.##.",
        "........",
    ],
    226: [  # Γ Gamma
        "#######.",
        "##...##.",
        "##......",
        "##......",
        "##......",
        "##......",
        "##......",
        "........",
    ],
    227: [  # π pi
        "........",
        "#######.",
        ".##.##..",
        ".##.##..",
        ".##.##..",
        ".##.##..",
        ".##.##..",
        "........",
    ],
    228: [  # Σ Sigma
        "#######.",
        "##...##.",
        ".##.....",
        "..##....",
        ".##.....",
        "##...##.",
        "#######.",
        "........",
    ],
    229: [  # σ sigma
        "........",
        "........",
        ".######.",
        "##.##...",
        "##.##...",
        "##.##...",
        ".###....",
        "........",
    ],
    231: [  # τ tau
        "........",
        ".###.##.",
        "##.###..",
        "...##...",
        "...##...",
        "...##...",
        "...##...",
        "........",
    ],
    232: [  # Φ Phi
        "######..",
        "..##....",
        ".####...",
        "##..##..",
        "##..##..",
        ".####...",
        "..##....",
        "######..",
    ],
    233: [  # Θ Theta
        "..###...",
        ".##.##..",
        "##...##.",
        "#######.",
        "##...##.",
        ".##.##..",
        "..###...",
        "........",
    ],
    234: [  # Ω Omega
        "..###...",
        ".##.##..",
        "##...##.",
        "##...##.",
        ".##.##..",
        ".##.##..",
        "###.###.",
        "........",
    ],
    235: [  # δ delta
        "..####..",
        ".##.....",
        "..##....",
        ".#####..",
        "##..##..",
        "##..##..",
        ".####...",
        "........",
    ],
    236: [  # ∞ infinity
        "........",
        "........",
        ".######.",
        "##.##.##",
        "##.##.##",
        ".######.",
        "........",
        "........",
    ],
    237: [  # φ phi
        "......##",
        ".....##.",
        ".######.",
        "##.##.##",
        "##.##.##",
        ".######.",
        ".##.....",
        "##......",
    ],
    238: [  # ε epsilon
        "..###...",
        ".##.....",
        "##......",
        "#####...",
        "##......",
        ".##.....",
        "..###...",
        "........",
    ],
    239: [  # ∩ intersection
        "........",
        ".####...",
        "##..##..",
        "##..##..",
        "##..##..",
        "##..##..",
        "##..##..",
        "........",
    ],
    240: [  # ≡ identical to
        "........",
        "#######.",
        "........",
        "#######.",
        "........",
        "#######.",
        "........",
        "........",
    ],
}


# The font draws the double and mixed box lines as single ones. These follow the font's
# single lines (columns 3-4, row 4): double verticals in columns 2-3 and 5-6, double
# horizontals in rows 2 and 4.
DOUBLE_BOX_LINES = {
    181: [  # ╡ box drawings vertical single and left double
        "...##...",
        "...##...",
        "#####...",
        "...##...",
        "#####...",
        "...##...",
        "...##...",
        "...##...",
    ],
    182: [  # ╢ box drawings vertical double and left single
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "####.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    183: [  # ╖ box drawings down double and left single
        "........",
        "........",
        "........",
        "........",
        "#######.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    184: [  # ╕ box drawings down single and left double
        "........",
        "........",
        "#####...",
        "...##...",
        "#####...",
        "...##...",
        "...##...",
        "...##...",
    ],
    185: [  # ╣ box drawings double vertical and left
        "..##.##.",
        "..##.##.",
        "####.##.",
        ".....##.",
        "####.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    186: [  # ║ box drawings double vertical
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    187: [  # ╗ box drawings double down and left
        "........",
        "........",
        "#######.",
        ".....##.",
        "####.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    188: [  # ╝ box drawings double up and left
        "..##.##.",
        "..##.##.",
        "####.##.",
        ".....##.",
        "#######.",
        "........",
        "........",
        "........",
    ],
    189: [  # ╜ box drawings up double and left single
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "#######.",
        "........",
        "........",
        "........",
    ],
    190: [  # ╛ box drawings up single and left double
        "...##...",
        "...##...",
        "#####...",
        "...##...",
        "#####...",
        "........",
        "........",
        "........",
    ],
    198: [  # ╞ box drawings vertical single and right double
        "...##...",
        "...##...",
        "...#####",
        "...##...",
        "...#####",
        "...##...",
        "...##...",
        "...##...",
    ],
    199: [  # ╟ box drawings vertical double and right single
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.###",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    200: [  # ╚ box drawings double up and right
        "..##.##.",
        "..##.##.",
        "..##.###",
        "..##....",
        "..######",
        "........",
        "........",
        "........",
    ],
    201: [  # ╔ box drawings double down and right
        "........",
        "........",
        "..######",
        "..##....",
        "..##.###",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    202: [  # ╩ box drawings double up and horizontal
        "..##.##.",
        "..##.##.",
        "####.###",
        "........",
        "########",
        "........",
        "........",
        "........",
    ],
    203: [  # ╦ box drawings double down and horizontal
        "........",
        "........",
        "########",
        "........",
        "####.###",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    204: [  # ╠ box drawings double vertical and right
        "..##.##.",
        "..##.##.",
        "..##.###",
        "..##....",
        "..##.###",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    205: [  # ═ box drawings double horizontal
        "........",
        "........",
        "########",
        "........",
        "########",
        "........",
        "........",
        "........",
    ],
    206: [  # ╬ box drawings double vertical and horizontal
        "..##.##.",
        "..##.##.",
        "####.###",
        "........",
        "####.###",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    207: [  # ╧ box drawings up single and horizontal double
        "...##...",
        "...##...",
        "########",
        "........",
        "########",
        "........",
        "........",
        "........",
    ],
    208: [  # ╨ box drawings up double and horizontal single
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "########",
        "........",
        "........",
        "........",
    ],
    209: [  # ╤ box drawings down single and horizontal double
        "........",
        "........",
        "########",
        "........",
        "########",
        "...##...",
        "...##...",
        "...##...",
    ],
    210: [  # ╥ box drawings down double and horizontal single
        "........",
        "........",
        "........",
        "........",
        "########",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    211: [  # ╙ box drawings up double and right single
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..######",
        "........",
        "........",
        "........",
    ],
    212: [  # ╘ box drawings up single and right double
        "...##...",
        "...##...",
        "...#####",
        "...##...",
        "...#####",
        "........",
        "........",
        "........",
    ],
    213: [  # ╒ box drawings down single and right double
        "........",
        "........",
        "...#####",
        "...##...",
        "...#####",
        "...##...",
        "...##...",
        "...##...",
    ],
    214: [  # ╓ box drawings down double and right single
        "........",
        "........",
        "........",
        "........",
        "..######",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    215: [  # ╫ box drawings vertical double and horizontal single
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "..##.##.",
        "########",
        "..##.##.",
        "..##.##.",
        "..##.##.",
    ],
    216: [  # ╪ box drawings vertical single and horizontal double
        "...##...",
        "...##...",
        "########",
        "...##...",
        "########",
        "...##...",
        "...##...",
        "...##...",
    ],
}

def cp437_character(code):
    """The Unicode character whose glyph code page 437 shows at this code."""
    if code == 0:
        return " "
    if code < 32:
        return CONTROL_SYMBOLS[code - 1]
    if code == 127:
        return "⌂"
    if code < 128:
        return chr(code)
    return HIGH_HALF[code - 128]


def read_psf1(path):
    """Maps each Unicode code point of a PSF1 font with a Unicode table to its glyph rows."""
    with gzip.open(path) as f:
        data = f.read()
    if data[:2] != b"\x36\x04":
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != 8 or not mode & 0x02:
        sys.exit(f"{path}: need an 8x8 font with a Unicode table")
    count = 512 if mode & 0x01 else 256
    glyph_bytes = data[4:4 + count * height]
    table = data[4 + count * height:]
    glyphs = {}
    glyph, offset = 0, 0
    while glyph < count and offset + 2 <= len(table):
        (unit,) = struct.unpack_from("<H", table, offset)
        offset += 2
        if unit == 0xFFFF:
            glyph += 1
        elif unit != 0xFFFE:
            glyphs.setdefault(unit, list(glyph_bytes[glyph * 8:glyph * 8 + 8]))
    return glyphs


def rows_from_picture(picture):
    return [int(row.replace("#", "1").replace(".", "0"), 2) for row in picture]


def build_table(font_path):
    font = read_psf1(font_path)
    table = []
    for code in range(256):
        if code in BLANK_CODES:
            table.append([0] * 8)
        elif code in HAND_DRAWN:
            table.append(rows_from_picture(HAND_DRAWN[code]))
        elif code in DOUBLE_BOX_LINES:
            table.append(rows_from_picture(DOUBLE_BOX_LINES[code]))
        else:
            character = cp437_character(code)
            if ord(character) not in font:
                sys.exit(f"{font_path}: no glyph for code {code} ({character})")
            table.append(font[ord(character)])
    return table


def comment_for(code):
    if code in BLANK_CODES:
        return f"{code:3d} blank"
    if code == ord("\\"):
        return f"{code:3d} backslash"  # a comment may not end in one
    return f"{code:3d} {cp437_character(code)}"


def render(table):
    lines = [
        "// Generated by tools/make_font_table.py from the console font Uni2-VGA8",
        "// (public domain, see docs/FONT.md). Do not edit; run the script instead.",
        "",
        '#include "font.h"',
        "",
        "namespace nalle {",
        "",
        "const std::array<Glyph, 256>& cp437Font()",
        "{",
        "    static constexpr std::array<Glyph, 256> kFont{{",
    ]
    for code, rows in enumerate(table):
        values = ", ".join(f"0x{row:02X}" for row in rows)
        lines.append(f"        {{{values}}},  // {comment_for(code)}")
    lines += [
        "    }};",
        "    return kFont;",
        "}",
        "",
        "}  // namespace nalle",
        "",
    ]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description="Write the code page 437 font table.")
    parser.add_argument("--font", default=DEFAULT_FONT, help="PSF1 font to read")
    target = parser.add_mutually_exclusive_group()
    target.add_argument("--output", help="file to write (default: stdout)")
    target.add_argument("--check", help="file that must equal the generated table")
    args = parser.parse_args()

    text = render(build_table(args.font))
    if args.check:
        with open(args.check, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit(f"{args.check} is out of date; run tools/make_font_table.py")
    elif args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
