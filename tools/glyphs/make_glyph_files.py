#!/usr/bin/env python3
"""Turns the glyph pictures of tools/glyphs/*.txt into the glyph files P.img, Z.img and Asp.img.

Each picture is 16 rows of 16 characters ('#' a lit pixel, '.' a dark one) after a line
'== label'. A glyph record is 16 little-endian 16-bit words, word k the column k of the
picture from the left, bit 15 the top row and bit 0 the bottom row.

  make_glyph_files.py                 writes data/P.img, data/Z.img, data/Asp.img
  make_glyph_files.py --sheet F.png   also draws every picture, magnified, into F.png
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FILES = [  # picture source, glyph file, number of records
    ("objects.txt", "P.img", 31),
    ("signs.txt", "Z.img", 12),
    ("aspects.txt", "Asp.img", 30),
]
SIZE = 16


def read_pictures(path):
    """The pictures of a source file as (label, 16 rows of 0/1) in file order."""
    pictures, label, rows = [], None, []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("#") and label is None or not line.strip():
                continue
            if line.startswith("== "):
                label, rows = line[3:], []
                continue
            if label is None or len(line) != SIZE or set(line) - set("#."):
                sys.exit(f"{path}:{lineno}: expected a row of 16 '#' or '.' characters")
            rows.append([1 if c == "#" else 0 for c in line])
            if len(rows) == SIZE:
                pictures.append((label, rows))
                label = None
    if label is not None:
        sys.exit(f"{path}: the picture '{label}' has fewer than 16 rows")
    return pictures


def record(rows):
    """The 32-byte glyph record of a picture."""
    words = []
    for x in range(SIZE):
        w = 0
        for y in range(SIZE):
            if rows[y][x]:
                w |= 1 << (15 - y)
        words.append(w)
    return struct.pack("<16H", *words)


def write_png(path, width, height, pixels):
    """A greyscale PNG of rows of bytes (0 black .. 255 white)."""
    raw = b"".join(b"\x00" + bytes(pixels[y * width:(y + 1) * width]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def draw_sheet(path, groups):
    """Every picture magnified 4 times, one group per row band, 16 pictures per line."""
    scale, cell, per_line = 4, 16 * 4 + 8, 16
    lines = sum((len(p) + per_line - 1) // per_line for p in groups)
    width, height = per_line * cell, lines * cell
    pixels = bytearray([60]) * (width * height)
    line = 0
    for pictures in groups:
        for i, (_, rows) in enumerate(pictures):
            ox, oy = (i % per_line) * cell + 4, (line + i // per_line) * cell + 4
            for y in range(SIZE):
                for x in range(SIZE):
                    v = 255 if rows[y][x] else 0
                    for dy in range(scale):
                        start = (oy + y * scale + dy) * width + ox + x * scale
                        pixels[start:start + scale] = bytes([v]) * scale
        line += (len(pictures) + per_line - 1) // per_line
    write_png(path, width, height, pixels)


def main():
    groups = []
    for source, target, count in FILES:
        pictures = read_pictures(os.path.join(HERE, source))
        if len(pictures) != count:
            sys.exit(f"{source}: {len(pictures)} pictures, expected {count}")
        with open(os.path.join(ROOT, "data", target), "wb") as f:
            for _, rows in pictures:
                f.write(record(rows))
        groups.append(pictures)
    if len(sys.argv) == 3 and sys.argv[1] == "--sheet":
        draw_sheet(sys.argv[2], groups)


if __name__ == "__main__":
    main()
