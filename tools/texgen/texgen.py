#!/usr/bin/env python3
"""Writes the small pictures of the scenes' props and of the title's images as PNG files under
content/Resources/, so that captures show a stage and buttons rather than white. Run it again after
a change:
    tools/texgen/texgen.py
Every picture is drawn from plain shapes, the same bytes on every run."""
import colorsys
import math
import pathlib
import re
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


# The make-up kits' pictures, laid over the face by its uv (u across from her right cheek, v up
# from the chin; the picture's top row is v = 1): number 000 of each kit is bare, every other
# number its own colour, shape or size, so that each choice shows on her face or nails.
MAKEUP_COLOURS = [(220, 40, 80), (250, 110, 150), (180, 30, 120), (240, 80, 40), (150, 40, 170),
                  (90, 120, 230), (40, 170, 160), (250, 170, 40), (120, 200, 70), (200, 60, 200),
                  (60, 80, 160), (230, 140, 180), (170, 90, 60), (255, 90, 110), (110, 60, 200),
                  (30, 150, 220)]
FACE = 32


def face_uv(x, y):
    return (x + 0.5) / FACE, 1 - (y + 0.5) / FACE


def bare(x, y):
    return (0, 0, 0, 0)


def lips(n):
    colour = MAKEUP_COLOURS[(n - 1) % len(MAKEUP_COLOURS)]
    height = 0.04 + 0.01 * (n % 4)
    def pixel(x, y):
        u, v = face_uv(x, y)
        inside = abs(u - 0.5) <= 0.13 and abs(v - 0.22) <= height
        return colour + (230,) if inside else colour + (0,)
    return pixel


def eyeshadow(n):
    colour = MAKEUP_COLOURS[(n * 5) % len(MAKEUP_COLOURS)]
    reach = 0.05 + 0.015 * (n % 3)
    def pixel(x, y):
        u, v = face_uv(x, y)
        inside = 0.2 <= abs(u - 0.5) + 0.12 <= 0.34 and 0.51 <= v <= 0.51 + reach + 0.03
        return colour + (200,) if inside else colour + (0,)
    return pixel


def painting(n):
    """A mark on her left cheek: a star, a dot or a heart, in turn."""
    colour = MAKEUP_COLOURS[(n * 3) % len(MAKEUP_COLOURS)]
    shape = n % 3
    def pixel(x, y):
        u, v = face_uv(x, y)
        dx, dy = (u - 0.76) * FACE, (v - 0.33) * FACE
        if shape == 0:
            inside = star(0, 0, 4.5, 2, dx, -dy)
        elif shape == 1:
            inside = math.hypot(dx, dy) <= 3.5
        else:
            inside = (math.hypot(dx - 1.6, dy - 1) <= 2 or math.hypot(dx + 1.6, dy - 1) <= 2 or
                      (dy <= 1 and abs(dx) <= (dy + 3.6)))
        return colour + (235,) if inside else colour + (0,)
    return pixel


def eyelash(n):
    """Lashes over each eye, thicker and longer with the number."""
    def pixel(x, y):
        u, v = face_uv(x, y)
        inside = (0.13 <= abs(u - 0.5) <= 0.2 + 0.035 * (n // 4) and
                  0.5 <= v <= 0.5 + 0.032 * (1 + n % 4))
        return (40, 20, 30, 255) if inside else (40, 20, 30, 0)
    return pixel


def nail_colour(n):
    """Number 000 is a bare nail's own pale pink."""
    colour = MAKEUP_COLOURS[(n - 1) % len(MAKEUP_COLOURS)] if n else (250, 215, 210)
    return lambda x, y: colour + (255,)


def nail_pattern(n):
    """Dots, stripes or checks of white over the nail's colour."""
    kind = n % 3
    step = 3 + n % 4
    def pixel(x, y):
        if kind == 0:
            on = (x % step) * 2 < step and (y % step) * 2 < step
        elif kind == 1:
            on = (x + y) % step == 0
        else:
            on = (x // step + y // step) % 2 == 0
        return (255, 255, 255, 220) if on else (255, 255, 255, 0)
    return pixel


def makeup_pictures():
    kits = [("texture/lipstick/lipgloss", 17, FACE, lips),
            ("texture/eyeshadow/eyeshadow", 17, FACE, eyeshadow),
            ("texture/painting/painting", 11, FACE, painting),
            ("texture/eyelash/eyelash", 13, FACE, eyelash),
            ("texture/nailcolor/nailcolor", 14, 8, nail_colour),
            ("texture/pattern/nail_pattern", 13, 16, nail_pattern)]
    pictures = {}
    for path, count, size, kit in kits:
        for n in range(count):
            bare_number = n == 0 and kit is not nail_colour
            pictures[f"{path}_{n:03d}"] = (size, size, bare if bare_number else kit(n))
    return pictures


PICTURES.update(makeup_pictures())


# The hair colour swatches: each the colour that the character shader's hair tint gives the hair's
# own pink (its cloth picture) with that row of the game's hair colour table, read from its source.
HAIR_TABLE = RESOURCES.parents[1] / "src" / "game" / "styling" / "makeup" / "HairColorData.cpp"
HAIR_BASE = (197, 80, 160)


def hair_rows():
    text = HAIR_TABLE.read_text()
    named = {name: [float(v.rstrip("f")) for v in values.split(",")]
             for name, values in re.findall(r"(k\w+)\{([^}]*)\}", text)}
    number = r"\s*(k\w+|\{[^}]*\})"
    fix = lambda t: named[t] if t in named else [float(v.rstrip("f")) for v in t[1:-1].split(",")]
    return [(flag == "true", float(hue), fix(satur), fix(light)) for flag, hue, satur, light in
            re.findall(r"\{(true|false),\s*([\d.]+)," + number + "," + number + r"\}", text)]


def hair_swatch(row):
    replace, hue, satur, light = row
    colour = HAIR_BASE
    if replace:
        _, s0, v0 = colorsys.rgb_to_hsv(*(c / 255 for c in HAIR_BASE))
        s = min(max(max(satur[0], satur[1] * s0 + satur[2]), 0), 1)
        v = min(max(min(light[0], light[1] * v0 + light[2]), 0), 1)
        colour = tuple(round(c * 255) for c in colorsys.hsv_to_rgb(hue / 359, s, v))
    return rounded(16, 16, 8, lambda x, y: colour + (255,), (255, 255, 255, 255), 1.5)


PICTURES.update({f"Sprite/haircolor/hair_color_{n:03d}": (16, 16, hair_swatch(row))
                 for n, row in enumerate(hair_rows(), 1)})

for name, (width, height, pixel) in PICTURES.items():
    write_png(RESOURCES / f"{name}.png", width, height, pixel)
