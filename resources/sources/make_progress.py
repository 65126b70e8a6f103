"""Writes the progress window's picture, a placeable metafile, to standard output.

GDI plays it without antialiasing, so one unit is one pixel of the box it is shown in
and every edge is level, upright or at 45 degrees.
"""

import functools
import operator
import struct
import sys

WIDTH, HEIGHT = 73, 59
UNITS_PER_INCH = 96

BLUE = (42, 109, 181)
LIGHT_BLUE = (169, 208, 240)
PALE_BLUE = (220, 236, 249)
TEAL = (18, 153, 139)
WHITE = (255, 255, 255)

META_EOF = 0x0000
META_SELECTOBJECT = 0x012D
META_DELETEOBJECT = 0x01F0
META_SETWINDOWORG = 0x020B
META_SETWINDOWEXT = 0x020C
META_CREATEPENINDIRECT = 0x02FA
META_CREATEBRUSHINDIRECT = 0x02FC
META_POLYGON = 0x0324
META_RECTANGLE = 0x041B


def record(function, *words):
    return struct.pack(f"<IH{len(words)}H", 3 + len(words), function, *words)


def rectangle(left, top, right, bottom):
    return record(META_RECTANGLE, bottom, right, top, left)


def polygon(*points):
    return record(META_POLYGON, len(points), *(value for point in points for value in point))


def colour_words(colour):
    red, green, blue = colour
    return red | green << 8, blue


ROWS = (26, 34, 42)

# Outline, fill and shapes, from back to front.
LAYERS = [
    (BLUE, LIGHT_BLUE, [rectangle(20, 2, 58, 46)]),
    (BLUE, PALE_BLUE, [rectangle(14, 6, 53, 50)]),
    (BLUE, WHITE, [rectangle(8, 10, 48, 54)]),
    (BLUE, BLUE, [rectangle(8, 10, 48, 20)] + [rectangle(13, y, 17, y + 4) for y in ROWS]),
    (LIGHT_BLUE, LIGHT_BLUE, [rectangle(20, y, 43, y + 4) for y in ROWS]),
    (WHITE, TEAL, [rectangle(40, 32, 67, 58)]),
    (WHITE, WHITE, [polygon((45, 45), (47, 43), (51, 47), (59, 39), (61, 41), (51, 51))]),
]


def records():
    yield record(META_SETWINDOWORG, 0, 0)
    yield record(META_SETWINDOWEXT, HEIGHT, WIDTH)
    # Layers take turns at two pairs of object slots, so that a pen and a brush are
    # deleted only once the next pair has replaced them in the device context.
    previous = ()
    for index, (outline, fill, shapes) in enumerate(LAYERS):
        slots = (2, 3) if index % 2 else (0, 1)
        yield record(META_CREATEPENINDIRECT, 0, 0, 0, *colour_words(outline))
        yield record(META_CREATEBRUSHINDIRECT, 0, *colour_words(fill), 0)
        yield from (record(META_SELECTOBJECT, slot) for slot in slots)
        yield from (record(META_DELETEOBJECT, slot) for slot in previous)
        yield from shapes
        previous = slots
    yield record(META_EOF)


def metafile():
    placeable = struct.pack("<IH4hHI", 0x9AC6CDD7, 0, 0, 0, WIDTH, HEIGHT, UNITS_PER_INCH, 0)
    checksum = functools.reduce(operator.xor, struct.unpack("<10H", placeable))
    parts = list(records())
    body = b"".join(parts)
    header = struct.pack("<3HIHIH", 1, 9, 0x0300, 9 + len(body) // 2, 4, max(map(len, parts)) // 2, 0)
    return placeable + struct.pack("<H", checksum) + header + body


if __name__ == "__main__":
    sys.stdout.buffer.write(metafile())
