#!/usr/bin/env python3
"""Writes the small pictures of the scenes' props and of the title's images as PNG files under
content/Resources/, so that captures show a stage and buttons rather than white. Run it again after
a change:
    tools/texgen/texgen.py
Every picture is drawn from plain shapes, the same bytes on every run."""
import math
import pathlib
import struct
import zlib

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "content" / "Resources"


def write_png(path, width, height, pixel):
    """`pixel(x, y)` gives (r, g, b, a) in 0..255, y counted from the top."""
    rows = b"".join(
        b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def rounded(width, height, radius, inside, edge=None, border=0):
    """A rounded rectangle of `inside(x, y)` colours, with a border of `edge` and clear corners.
    The clear corners keep the colour of the rim, so that filtering does not darken the edge."""
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        rim = edge if border else inside(min(max(x, 0), width - 1), min(max(y, 0), height - 1))
        if d > radius:
            return rim[:3] + (0,)
        return edge if d > radius - border else inside(x, y)
    return pixel


def star(cx, cy, outer, inner, x, y):
    """Whether (x, y) lies in a five-pointed star, a point up."""
    angle = math.atan2(x - cx, cy - y) % (2 * math.pi / 5)
    half = math.pi / 5
    t = abs(angle - half) / half
    radius = inner + (outer - inner) * t ** 1.5
    return math.hypot(x - cx, y - cy) <= radius


def floor(x, y):
    plank = (x // 8) % 2
    base = (196, 140, 92) if plank else (180, 124, 80)
    return (60, 36, 24, 255) if x % 8 == 0 or (y + 8 * plank) % 32 == 0 else base + (255,)


def backdrop(x, y):
    c = mix((120, 60, 170), (240, 140, 200), y / 63)
    if star(8 + 16 * ((y // 16) % 2), 8 + 16 * (y // 16), 3, 1.3, x % 32, y):
        c = (255, 240, 190)
    return c + (255,)


def ground(x, y):
    shade = ((x * 7 + y * 13) % 5) * 6
    return (90 + shade, 170 + shade, 80 + shade // 2, 255)


def awning(x, y):
    return ((240, 90, 140, 255) if (x // 4) % 2 else (255, 245, 235, 255))


def desk(x, y):
    return (240, 200, 80, 255) if y < 3 else (40, 50, 110, 255)


def sky(x, y):
    c = mix((130, 200, 255), (255, 200, 230), y / 63)
    if star(4 + 8 * ((y // 8) % 4), 4 + 8 * (y // 8), 1.6, 0.7, x % 32, y) and y < 40:
        c = (255, 255, 255)
    return c + (255,)


def room(x, y):
    """The styling room behind the gymnast: a striped wall over a wooden floor, 64 x 36."""
    if y >= 26:
        return floor(x, y) if y > 26 else (120, 80, 50, 255)
    return ((250, 215, 230, 255) if (x // 4) % 2 else (255, 232, 240, 255))


def title(x, y):
    w, h = 120, 40
    inside = lambda px, py: mix((255, 120, 180), (150, 80, 220), py / h) + (255,)
    c = rounded(w, h, 12, inside, (255, 250, 255, 255), 2)(x, y)
    for cx in (20, 60, 100):
        if star(cx, 20, 11, 5, x + 0.5, y + 0.5):
            return (255, 225, 90, 255)
    return c


def button(top, bottom, icon):
    def pixel(x, y, w=52, h=22):
        c = rounded(w, h, 9, lambda px, py: mix(top, bottom, py / h) + (255,),
                    (255, 255, 255, 255), 1.5)(x, y)
        return (255, 255, 255, 255) if c[3] and icon(x + 0.5 - w / 2, y + 0.5 - h / 2) else c
    return pixel


def play(x, y):
    return -5 <= x <= 6 and abs(y) <= (6 - x) * 0.55


def film(x, y):
    return abs(x) <= 7 and abs(y) <= 5 and not (abs(x) <= 5 and abs(y) <= 3)


def close_button(x, y, size=48):
    """A round pink button with a white cross."""
    dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
    d = math.hypot(dx, dy)
    if d > size / 2:
        return (240, 90, 140, 0)
    if d > size / 2 - 4 or (abs(abs(dx) - abs(dy)) < 4.4 and max(abs(dx), abs(dy)) < 12):
        return (255, 255, 255, 255)
    return (240, 90, 140, 255)


PICTURES = {
    "props/tex/floor": (32, 32, floor),
    "props/tex/backdrop": (32, 64, backdrop),
    "props/tex/ground": (32, 32, ground),
    "props/tex/awning": (16, 16, awning),
    "props/tex/desk": (16, 16, desk),
    "props/tex/room": (64, 36, room),
    "coverpage/background": (32, 64, sky),
    "map/bubble": (32, 24, rounded(32, 24, 8, lambda x, y: (255, 255, 255, 255),
                                   (240, 90, 140, 255), 2)),
    "map/avatar_frame": (32, 32, rounded(32, 32, 8, lambda x, y: (255, 228, 240, 255),
                                         (240, 190, 60, 255), 3)),
    "map/rank_button": (32, 32, rounded(32, 32, 10, lambda x, y: (120, 180, 250, 255),
                                        (255, 255, 255, 255), 2)),
    "coverpage/title": (120, 40, title),
    "coverpage/start_button": (52, 22, button((110, 220, 120), (40, 160, 70), play)),
    "coverpage/intro_button": (52, 22, button((120, 180, 250), (60, 100, 220), film)),
    "coverpage/bar_fill": (50, 4, lambda x, y: mix((255, 210, 90), (255, 120, 170), x / 49) +
                           (255,)),
    "coverpage/bar_end": (8, 8, rounded(8, 8, 4, lambda x, y: (255, 255, 255, 255))),
    # Role select: the frame round the chosen look (clear inside) and the close button.
    "multiRole/select_frame": (42, 86, rounded(42, 86, 8, lambda x, y: (255, 200, 60, 0),
                                               (255, 200, 60, 255), 3)),
    "multiRole/name_plate": (36, 10, rounded(36, 10, 4, lambda x, y: (240, 90, 140, 255))),
    "multiRole/close_button": (48, 48, close_button),
}

for name, (width, height, pixel) in PICTURES.items():
    write_png(RESOURCES / f"{name}.png", width, height, pixel)
