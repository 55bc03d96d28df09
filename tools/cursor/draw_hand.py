#!/usr/bin/env python3
"""Draws the memo's hot-spot cursor: a 32 x 32 monochrome pointing hand whose
index finger tip is at (13, 9). Writes hand1077.png (black outline, white
fill, transparent elsewhere) into resources/cursors/. Standard library only,
so the picture can be drawn again anywhere: python3 tools/cursor/draw_hand.py"""
import os
import struct
import zlib

SIZE = 32
grid = [[' '] * SIZE for _ in range(SIZE)]


def put(x, y, c):
    if grid[y][x] != 'B':
        grid[y][x] = c


def finger(left, top, bottom):
    """Outline at left and left + 3, rounded top, white inside."""
    put(left + 1, top, 'B')
    put(left + 2, top, 'B')
    for y in range(top + 1, bottom + 1):
        put(left, y, 'B')
        put(left + 1, y, 'W')
        put(left + 2, y, 'W')
        put(left + 3, y, 'B')


def palm(top, bottom, edges):
    for y in range(top, bottom + 1):
        left, right = edges(y)
        put(left, y, 'B')
        put(right, y, 'B')
        for x in range(left + 1, right):
            put(x, y, 'B' if y == bottom else 'W')


finger(12, 9, 20)   # index, pointing up: its tip is the hot spot
finger(15, 15, 20)  # middle
finger(18, 16, 20)  # ring
finger(21, 18, 21)  # little
# The fingers' inner outlines end at the knuckles.
for x in (15, 18, 21):
    grid[21][x] = 'W'
# The thumb, bent towards the index finger, above the palm's left edge.
for x in range(8, 12):
    put(x, 17, 'B')
for y in range(18, 21):
    put(7 + (y - 18) // 2, y, 'B')
    for x in range(8 + (y - 18) // 2, 12):
        put(x, y, 'W')
palm(21, 30, lambda y: (min(8 + (y - 20) // 2, 10) if y < 29 else 11,
                        24 if y < 26 else 24 - (y - 26) // 2))


def png(rows):
    raw = b''.join(b'\x00' + bytes(v for c in row for v in
                                    {'B': (0, 0, 0, 255), 'W': (255, 255, 255, 255),
                                     ' ': (0, 0, 0, 0)}[c]) for row in rows)

    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data +
                struct.pack('>I', zlib.crc32(tag + data) & 0xFFFFFFFF))
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, '..', '..', 'resources', 'cursors', 'hand1077.png'), 'wb') as f:
        f.write(png(grid))
    print('\n'.join(''.join(r) for r in grid))
