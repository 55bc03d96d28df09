#!/usr/bin/env python3
"""Draws the config editor's button glyphs as 16-colour BMPs.

Each picture is 32 x 16: the normal image on the left, the disabled one on the
right. The bottom-left pixel's colour (olive) is the transparent colour.
Run from anywhere: python3 tools/glyphs/draw_glyphs.py
"""
import os
import struct

# The 16 colours of the standard Windows palette, as (R, G, B).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
INK = {'.': 3, 'k': 0, 'r': 1, 'g': 2, 'n': 4, 'p': 5, 't': 6, 's': 7,
       'd': 8, 'R': 9, 'G': 10, 'Y': 11, 'B': 12, 'M': 13, 'C': 14, 'w': 15}
TRANSPARENT, SHADOW, HIGHLIGHT = 3, 8, 15

GLYPHS = {
    'save': [  # a floppy disk
        "................",
        ".dddddddddddddd.",
        ".dBwwwwwwwwwwBd.",
        ".dBwwwwwwwwwwBd.",
        ".dBwRRRRRRRRwBd.",
        ".dBwwwwwwwwwwBd.",
        ".dBwddddddddwBd.",
        ".dBwwwwwwwwwwBd.",
        ".dBBBBBBBBBBBBd.",
        ".dBBssssssssBBd.",
        ".dBBsskksssBBBd.",
        ".dBBsskksssBBBd.",
        ".dBBsskksssBBBd.",
        ".dBBssssssssBBd.",
        "..ddddddddddddd.",
        "................",
    ],
    'open': [  # an open folder
        "................",
        "................",
        ".dddd...........",
        "dYYYYd..........",
        "dYYYYYddddddd...",
        "dYYYYYYYYYYYd...",
        "dYYYdddddddddddd",
        "dYYdYYYYYYYYYYYd",
        "dYYdYYYYYYYYYYd.",
        "dYdYYYYYYYYYYYd.",
        "dYdYYYYYYYYYYd..",
        "ddYYYYYYYYYYYd..",
        "ddYYYYYYYYYYd...",
        "dddddddddddd....",
        "................",
        "................",
    ],
    'add': [  # an arrow pointing into a sheet of paper
        "......wwwwwwd...",
        "......wsssswwd..",
        "......wsssswwwd.",
        "......wssssssswd",
        "....G.wssssssswd",
        "....GGwssssssswd",
        "GGGGGGGGsssssswd",
        "GGGGGGGGGssssswd",
        "GGGGGGGGsssssswd",
        "....GGwssssssswd",
        "....G.wssssssswd",
        "......wssssssswd",
        "......wssssssswd",
        "......wssssssswd",
        "......dddddddddd",
        "................",
    ],
    'back': [  # an arrow pointing left
        "................",
        "................",
        "................",
        ".....G..........",
        "....GG..........",
        "...GGG..........",
        "..GGGGGGGGGGGGG.",
        ".GGGGGGGGGGGGGG.",
        "..GGGGGGGGGGGGG.",
        "...GGG..........",
        "....GG..........",
        ".....G..........",
        "................",
        "................",
        "................",
        "................",
    ],
    'new': [  # a blank sheet with a sparkle
        "............Y...",
        "..wwwwwwww..Y...",
        "..wssssssw.YYY..",
        "..wsssssswYYYYY.",
        "..wssssssswYYY..",
        "..wsssssssswY...",
        "..wssssssssdY...",
        "..wssssssssd....",
        "..wssssssssd....",
        "..wssssssssd....",
        "..wssssssssd....",
        "..wssssssssd....",
        "..wssssssssd....",
        "..wssssssssd....",
        "..dddddddddd....",
        "................",
    ],
    'set': [  # a sheet with a folder in front of it
        "....wwwwwwwww...",
        "....wsssssssd...",
        "....wsdddddsd...",
        "....wsssssssd...",
        "....wsdddddsd...",
        ".ddddsssssssd...",
        "dYYYYdddsdddd...",
        "dYYYYYYYYYYYd...",
        "dYYYYYYYYYYYd...",
        "dYYYYYYYYYYYd...",
        "dYYYYYYYYYYYd...",
        "dYYYYYYYYYYYd...",
        "dYYYYYYYYYYYd...",
        "ddddddddddddd...",
        "................",
        "................",
    ],
}


def parse(rows):
    assert len(rows) == 16, "a glyph has 16 rows"
    image = []
    for row in rows:
        assert len(row) == 16, "a glyph row has 16 pixels: %r" % row
        image.append([INK[c] for c in row])
    assert image[15][0] == TRANSPARENT, "the bottom-left pixel gives the transparent colour"
    return image


def disabled(image):
    """The shape in gray over a white copy moved one pixel down and right."""
    out = [[TRANSPARENT] * 16 for _ in range(16)]
    shape = [(x, y) for y in range(16) for x in range(16) if image[y][x] != TRANSPARENT]
    for x, y in shape:
        if x < 15 and y < 15:
            out[y + 1][x + 1] = HIGHLIGHT
    for x, y in shape:
        out[y][x] = SHADOW
    out[15][0] = TRANSPARENT
    return out


def bmp(left, right):
    width, height = 32, 16
    row_bytes = width // 2  # two pixels a byte, already a multiple of four
    pixels = bytearray()
    for y in reversed(range(height)):  # bottom-up
        row = left[y] + right[y]
        for x in range(0, width, 2):
            pixels.append(row[x] << 4 | row[x + 1])
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, row_bytes * height,
                       3780, 3780, 16, 16)
    return header + info + palette + bytes(pixels)


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                           'resources', 'glyphs')
    os.makedirs(out_dir, exist_ok=True)
    entries = []
    for name, rows in GLYPHS.items():
        image = parse(rows)
        with open(os.path.join(out_dir, name + '.bmp'), 'wb') as f:
            f.write(bmp(image, disabled(image)))
        entries.append('    <file>%s.bmp</file>' % name)
    qrc = ('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/glyphs">\n'
           + '\n'.join(entries) + '\n  </qresource>\n</RCC>\n')
    with open(os.path.join(out_dir, 'glyphs.qrc'), 'w') as f:
        f.write(qrc)


if __name__ == '__main__':
    main()
