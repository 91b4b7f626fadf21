#!/usr/bin/env python3
"""Draws Tovrek's icon: a knight on a board square, in the colours of the board.

The shapes below are the one source of the icon. Running this script writes the scalable SVG and
the PNG renderings beside it, or into the folder given: tovrek-32.png is the program's own window
icon (32 x 32, 24-bit colour, no alpha); the larger ones go to the desktop's icon theme. With
--check [FOLDER] it writes nothing and says whether the images there are what it draws. The images
are committed, so a build never runs this. Needs nothing beyond Python's standard library.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

UNITS = 32  # the design grid: one unit is one pixel of the 32 x 32 icon

# Colours of the board: the near-cyan of a visited square, the frame's maroon, the grid's navy.
SQUARE = (0, 251, 255)
FRAME = (128, 0, 0)
KNIGHT = (0, 0, 128)

# The knight, facing left, as one closed outline in design units (x right, y down).
KNIGHT_OUTLINE = [
    (6.5, 27.5), (25.5, 27.5), (25.5, 24.5), (23.5, 23.5),          # plinth
    (24.0, 19.5), (23.6, 15.0), (22.0, 11.0), (19.0, 7.8),           # back and mane
    (16.0, 6.6), (15.2, 4.0), (13.6, 6.2), (12.6, 4.2), (11.4, 7.0),  # ears
    (9.2, 9.0), (7.0, 12.2), (5.2, 15.6), (5.0, 17.4),               # forehead to nose
    (6.2, 18.6), (8.0, 18.2), (9.6, 17.0), (11.6, 16.6),             # muzzle and jaw
    (13.6, 15.2), (14.4, 16.8), (12.4, 19.6), (10.0, 22.8),          # throat and chest
    (8.6, 23.5), (6.5, 24.5),
]

FRAME_WIDTH = 2.0


def circle(cx, cy, r, steps=24):
    return [(cx + r * math.cos(2 * math.pi * k / steps), cy + r * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def rectangle(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


# Each layer: a colour and contours filled by the even-odd rule, painted in order.
LAYERS = [
    (SQUARE, [rectangle(0, 0, UNITS, UNITS)]),
    (FRAME, [rectangle(0, 0, UNITS, UNITS),
             rectangle(FRAME_WIDTH, FRAME_WIDTH, UNITS - FRAME_WIDTH, UNITS - FRAME_WIDTH)]),
    (KNIGHT, [KNIGHT_OUTLINE]),
    (SQUARE, [circle(11.0, 11.6, 1.1)]),  # the eye
]


def coverage(contours, size, rows_per_pixel=16):
    """The share of each pixel that the contours cover, scanning sub-rows and filling exact spans."""
    scale = size / UNITS
    edges = []
    for contour in contours:
        for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
            if y0 != y1:
                edges.append((x0 * scale, y0 * scale, x1 * scale, y1 * scale))
    cover = [[0.0] * size for _ in range(size)]
    weight = 1.0 / rows_per_pixel
    for py in range(size):
        row = cover[py]
        for sub in range(rows_per_pixel):
            y = py + (sub + 0.5) * weight
            xs = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                        for x0, y0, x1, y1 in edges if min(y0, y1) <= y < max(y0, y1))
            for a, b in zip(xs[0::2], xs[1::2]):
                a, b = max(a, 0.0), min(b, float(size))
                px = int(a)
                while px < size and px < b:
                    row[px] += (min(b, px + 1) - max(a, px)) * weight
                    px += 1
    return cover


def render(size):
    pixels = [[(0.0, 0.0, 0.0)] * size for _ in range(size)]
    for colour, contours in LAYERS:
        cover = coverage(contours, size)
        for y in range(size):
            for x in range(size):
                c = min(cover[y][x], 1.0)
                if c > 0:
                    old = pixels[y][x]
                    pixels[y][x] = tuple(o + (n - o) * c for o, n in zip(old, colour))
    return pixels


def scanlines(pixels):
    """The image data of an 8-bit RGB PNG before compression: each row with filter type 0."""
    return b"".join(b"\0" + bytes(int(round(v)) for p in row for v in p) for row in pixels)


def png_header(size):
    return struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)


def write_png(path, pixels):
    """A plain 8-bit RGB PNG (colour type 2): 24-bit colour, no alpha, no time stamp."""
    size = len(pixels)
    raw = scanlines(pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", png_header(size))
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_png(path):
    """The header and the uncompressed image data of a PNG, compared as such because compressed
    bytes differ between zlib versions."""
    data = path.read_bytes()
    chunks, at = {}, 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    return chunks.get(b"IHDR"), zlib.decompress(chunks.get(b"IDAT", b""))


def svg_text():
    def points(contour):
        return "M" + " L".join(f"{x:g},{y:g}" for x, y in contour) + " Z"

    shapes = "\n".join(
        f'  <path fill="#{r:02x}{g:02x}{b:02x}" fill-rule="evenodd" d="{" ".join(points(c) for c in cs)}"/>'
        for (r, g, b), cs in LAYERS)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{UNITS}" height="{UNITS}" '
                    f'viewBox="0 0 {UNITS} {UNITS}">\n  <title>Tovrek</title>\n{shapes}\n</svg>\n')


SIZES = (32, 48, 128, 256)


def check(here):
    """Whether the images in `here` are what this script draws; says which are not."""
    stale = [] if (here / "tovrek.svg").read_text() == svg_text() else ["tovrek.svg"]
    for size in SIZES:
        name = f"tovrek-{size}.png"
        if read_png(here / name) != (png_header(size), scanlines(render(size))):
            stale.append(name)
    for name in stale:
        print(f"{name} is not what draw-icon.py draws: run it again", file=sys.stderr)
    return not stale


def main():
    args = sys.argv[1:]
    if args[:1] == ["--check"]:
        sys.exit(0 if check(Path(args[1]) if len(args) > 1 else Path(__file__).resolve().parent) else 1)
    here = Path(args[0]) if args else Path(__file__).resolve().parent
    (here / "tovrek.svg").write_text(svg_text())
    for size in SIZES:
        write_png(here / f"tovrek-{size}.png", render(size))


if __name__ == "__main__":
    main()
