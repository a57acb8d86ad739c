#!/usr/bin/env python3
"""Converts an xwd dump of a 24/32-bit TrueColor X window to PNG.

Usage: xwd_to_png.py IN.xwd OUT.png   (standard library only)
"""
import struct
import sys
import zlib


def main(source, target):
    data = open(source, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    colour_count = header[19]
    if bits_per_pixel != 32 or depth not in (24, 32):
        sys.exit("only 24-bit colour in 32-bit pixels is handled")
    pixels = data[header_size + 12 * colour_count:]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
        row = bytearray(b"\0")  # filter: none
        for x in range(width):
            b0, b1, b2, b3 = line[4 * x:4 * x + 4]
            # LSBFirst: B G R X in memory; MSBFirst: X R G B.
            row += bytes((b2, b1, b0)) if byte_order == 0 else bytes((b1, b2, b3))
        rows.append(bytes(row))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    png += chunk(b"IEND", b"")
    open(target, "wb").write(png)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
