#!/usr/bin/env python3
"""Converts a 24/32-bit TrueColor xwd capture (xwd -id WINDOW) to PNG, with the standard
library only: scripts/xwd2png.py in.xwd out.png"""
import struct
import sys
import zlib


def shift_of(mask):
    s = 0
    while mask and not mask & 1:
        mask >>= 1
        s += 1
    return s


def main(src, dst):
    data = open(src, "rb").read()
    head = struct.unpack(">25I", data[:100])
    header_size, width, height = head[0], head[4], head[5]
    byte_order, bpp, stride = head[7], head[11], head[12]
    masks = head[14:17]
    ncolors = head[19]
    if bpp not in (24, 32):
        sys.exit("xwd2png: only 24 and 32 bits per pixel")
    pixels = data[header_size + ncolors * 12:]
    step = bpp // 8
    shifts = [shift_of(m) for m in masks]
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        line = pixels[y * stride:(y + 1) * stride]
        for x in range(width):
            chunk = line[x * step:(x + 1) * step]
            v = int.from_bytes(chunk, "little" if byte_order == 0 else "big")
            rows += bytes((v & m) >> s for m, s in zip(masks, shifts))

    def chunk(kind, body):
        c = kind + body
        return struct.pack(">I", len(body)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b"")
    open(dst, "wb").write(png)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
