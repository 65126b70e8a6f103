"""Packs square pictures into a Windows icon on standard output.

Usage: make_icon.py PICTURE.rgba...   (raw 8-bit RGBA, top row first)

Every entry is a 32-bit bitmap with an AND mask, which any Windows version can load.
"""

import math
import struct
import sys
from pathlib import Path

TOOLBAR_MASK_COLOUR = (192, 192, 192)


def bitmap(rgba, size):
    colours = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        mask_row = bytearray((size + 31) // 32 * 4)
        for x in range(size):
            red, green, blue, alpha = struct.unpack_from("4B", rgba, (y * size + x) * 4)
            if alpha < 32:
                # Too faint to see, but it would turn solid wherever only the mask is used.
                red = green = blue = alpha = 0
                mask_row[x // 8] |= 0x80 >> x % 8
            elif (red, green, blue) == TOOLBAR_MASK_COLOUR:
                blue += 1
            colours += bytes((blue, green, red, alpha))
        mask += mask_row
    # The height counts the colour rows and the mask rows together.
    header = struct.pack("<IiiHHII16x", 40, size, size * 2, 1, 32, 0, len(colours) + len(mask))
    return header + colours + mask


def icon(pictures):
    directory = struct.pack("<3H", 0, 1, len(pictures))
    first_offset = len(directory) + 16 * len(pictures)
    bitmaps = b""
    for rgba in pictures:
        size = math.isqrt(len(rgba) // 4)
        entry = bitmap(rgba, size)
        directory += struct.pack("<BB2xHHII", size, size, 1, 32, len(entry), first_offset + len(bitmaps))
        bitmaps += entry
    return directory + bitmaps


if __name__ == "__main__":
    sys.stdout.buffer.write(icon([Path(name).read_bytes() for name in sys.argv[1:]]))
