#!/usr/bin/env python3
"""Writes the small pictures of the scenes' props and of the title's images as PNG files under
content/Resources/, so that captures show a stage and buttons rather than white. Run it again after
a change:
    tools/texgen/texgen.py
Every picture is drawn from plain shapes, the same bytes on every run."""
import colorsys
import json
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


def icon(glyph, top=(255, 140, 190), bottom=(230, 80, 150)):
    """A round button of 32 x 32 with a white `glyph(x, y)`, x and y from its centre."""
    def pixel(x, y, size=32):
        c = rounded(size, size, 14, lambda px, py: mix(top, bottom, py / size) + (255,),
                    (255, 255, 255, 255), 2)(x, y)
        return (255, 255, 255, 255) if c[3] and glyph(x + 0.5 - size / 2, y + 0.5 - size / 2) else c
    return pixel


def cross(x, y):
    return abs(x) <= 7 and abs(y) <= 7 and min(abs(x - y), abs(x + y)) <= 2.2


def arrow(x, y):
    """An arrow pointing left: a head and a shaft."""
    head = -8 <= x <= -1 and abs(y) <= (x + 8) * 0.9
    return head or (-2 <= x <= 8 and abs(y) <= 2)


def turned(glyph, quarter):
    """`glyph` turned by quarter turns, anticlockwise as the picture is seen."""
    turns = [lambda x, y: (x, y), lambda x, y: (y, -x), lambda x, y: (-x, -y),
             lambda x, y: (-y, x)]
    return lambda x, y: glyph(*turns[quarter % 4](x, y))


def bars(x, y):
    return abs(y) <= 7 and 2 <= abs(x) <= 6


def triangle(x, y):
    return -5 <= x <= 7 and abs(y) <= (7 - x) * 0.6


def magnifier(x, y):
    """A lens with a handle down to the right."""
    ring = 3 <= math.hypot(x + 2, y + 2) <= 5.6
    handle = 2 <= x <= 8 and 2 <= y <= 8 and abs(x - y) <= 1.8
    return ring or handle


def gold_star(x, y, size=32):
    """A gold star with a darker rim, on clear."""
    c = size / 2
    if star(c, c + 1, 15, 7, x + 0.5, y + 0.5):
        return (255, 214, 60, 255) if star(c, c + 1, 12, 5.5, x + 0.5, y + 0.5) else (
            230, 150, 30, 255)
    return (255, 214, 60, 0)


def sparkle(x, y, size=32):
    """A soft four-pointed twinkle on clear: a white core, pale gold rays thinning to their tips
    and a faint glow round them."""
    c = size / 2
    dx, dy = abs(x + 0.5 - c) / c, abs(y + 0.5 - c) / c
    ray = max(1 - dx - 4 * dy, 1 - dy - 4 * dx, 0) ** 1.2
    glow = max(1 - math.hypot(dx, dy) * 2, 0) ** 1.5
    core = max(1 - math.hypot(dx, dy) * 5, 0)
    alpha = min(1, ray + 0.5 * glow + core)
    colour = mix((255, 225, 120), (255, 255, 255), min(1, core * 2 + ray * 0.5))
    return colour + (round(255 * alpha),)


def sign(x, y, w=68, h=18):
    """A booth's name board: cream with a pink rim."""
    return rounded(w, h, 6, lambda px, py: (255, 248, 236, 255), (240, 90, 140, 255), 2)(x, y)


def hand(press):
    """A hand pointing up, its fingertip at the top left quarter (x 13, y 2) where the guides
    place it, skin with a dark rim; `press` sinks the whole hand a pixel a step, for a tap."""
    def inside(x, y):
        y -= press
        finger = 10 <= x <= 16 and 3 <= y <= 18 and (y >= 6 or math.hypot(x - 13, y - 6) <= 3.5)
        fist = 8 <= x <= 27 and 14 <= y <= 29 and math.hypot(max(abs(x - 17.5) - 6.5, 0),
                                                             max(abs(y - 21.5) - 4.5, 0)) <= 3.5
        thumb = math.hypot(x - 7, y - 20) <= 3.6
        return finger or fist or thumb

    def pixel(x, y):
        if not inside(x, y):
            return (60, 30, 20, 0)
        edge = not all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        return (60, 30, 20, 255) if edge else (255, 214, 180, 255)
    return pixel


BUBBLE_WIDTH, BUBBLE_BODY, BUBBLE_HEIGHT = 42, 26, 33
PINK = (240, 90, 140)
WHITE = (255, 255, 255, 255)


def speech_bubble(x, y):
    """The map's bubble over a figure: white with a pink rim, its tail pointing down at the
    figure, a pink "!" inside to call the player to tap."""
    px, py = x + 0.5, y + 0.5
    # How far inside the tail's triangle the pixel lies (below 0: outside it).
    tail = (BUBBLE_HEIGHT - py) * 0.7 - abs(px - BUBBLE_WIDTH / 2)
    if y >= BUBBLE_BODY:
        if tail < 0:
            return PINK + (0,)
        return WHITE if tail > 2.2 and py < BUBBLE_HEIGHT - 2 else PINK + (255,)
    c = rounded(BUBBLE_WIDTH, BUBBLE_BODY, 8, lambda bx, by: WHITE, PINK + (255,), 2)(x, y)
    if tail > 2.2 and py >= BUBBLE_BODY - 3:
        c = WHITE  # the tail opens into the bubble
    mark = (abs(px - BUBBLE_WIDTH / 2) <= 2.2 and 5 <= py <= 16) or math.hypot(
        px - BUBBLE_WIDTH / 2, py - 20) <= 2.4
    return PINK + (255,) if mark else c


def trophy(x, y):
    """A cup on a stem and a base, its two handles out to the sides."""
    cup = -8 <= x <= 8 and -9 <= y <= -1 or (y > -1 and x * x / 64 + (y + 1) ** 2 / 36 <= 1)
    handles = any(2.5 <= math.hypot(x - side * 8, y + 4) <= 4.5 and side * x >= 8
                  for side in (-1, 1))
    stem = abs(x) <= 1.5 and 4 <= y <= 8
    base = abs(x) <= 6 and 8 <= y <= 10
    return cup or handles or stem or base


def rank_button(x, y):
    c = rounded(32, 32, 10, lambda px, py: (120, 180, 250, 255), (255, 255, 255, 255), 2)(x, y)
    return (255, 255, 255, 255) if c[3] and trophy(x + 0.5 - 16, y + 0.5 - 16) else c


PICTURES = {
    "props/tex/floor": (32, 32, floor),
    "props/tex/backdrop": (32, 64, backdrop),
    "props/tex/ground": (32, 32, ground),
    "props/tex/awning": (16, 16, awning),
    "props/tex/desk": (16, 16, desk),
    "props/tex/room": (64, 36, room),
    "coverpage/background": (32, 64, sky),
    "map/bubble": (BUBBLE_WIDTH, BUBBLE_HEIGHT, speech_bubble),
    "map/avatar_frame": (32, 32, rounded(32, 32, 8, lambda x, y: (255, 228, 240, 255),
                                         (240, 190, 60, 255), 3)),
    "map/rank_button": (32, 32, rank_button),
    "coverpage/title": (120, 40, title),
    "coverpage/start_button": (52, 22, button((110, 220, 120), (40, 160, 70), play)),
    "coverpage/intro_button": (52, 22, button((120, 180, 250), (60, 100, 220), film)),
    "coverpage/bar_fill": (50, 4, lambda x, y: mix((255, 210, 90), (255, 120, 170), x / 49) +
                           (255,)),
    "coverpage/bar_end": (8, 8, rounded(8, 8, 4, lambda x, y: (255, 255, 255, 255))),
    "map/booth_sign": (68, 18, sign),
    "styling/star": (32, 32, gold_star),
    "styling/bar_icon": (32, 32, gold_star),
    # The dress-up's sparkles over a newly worn item.
    "effect/tex/sparkle": (32, 32, sparkle),
    "ui/icon_close": (32, 32, icon(cross)),
    "ui/icon_back": (32, 32, icon(arrow, (150, 190, 250), (80, 120, 230))),
    "ui/icon_left": (32, 32, icon(arrow)),
    "ui/icon_right": (32, 32, icon(turned(arrow, 2))),
    "ui/icon_up": (32, 32, icon(turned(arrow, 1))),
    "ui/icon_down": (32, 32, icon(turned(arrow, 3))),
    "ui/icon_play": (32, 32, icon(triangle, (110, 220, 120), (40, 160, 70))),
    "ui/icon_pause": (32, 32, icon(bars, (150, 190, 250), (80, 120, 230))),
    "ui/icon_zoom": (32, 32, icon(magnifier, (190, 150, 240), (130, 80, 200))),
    # Role select: the frame round the chosen look (clear inside) and her name plate.
    "multiRole/select_frame": (42, 86, rounded(42, 86, 8, lambda x, y: (255, 200, 60, 0),
                                               (255, 200, 60, 255), 3)),
    "multiRole/name_plate": (36, 10, rounded(36, 10, 4, lambda x, y: (240, 90, 140, 255))),
    # The guides' hand: still, and the three steps of its tap.
    "Guide/hand": (32, 32, hand(0)),
    **{f"Guide/hand_{n}": (32, 32, hand(n)) for n in range(3)},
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


# The make-up items' icons in their panels: a pale tile showing the item in the colour, shape or
# size that it lays on her face or nails (the same numbers as the kits' pictures above).
ICON = 48
ICON_TILE, ICON_RIM = (255, 240, 246), (235, 190, 215)
NAIL_PINK = (250, 215, 210)


def darker(colour, by=0.7):
    return tuple(round(c * by) for c in colour)


def icon_tile(glyph):
    """`glyph(x, y)` gives a colour or None, x and y from the tile's centre."""
    def pixel(x, y):
        c = rounded(ICON, ICON, 8, lambda px, py: ICON_TILE + (255,), ICON_RIM + (255,), 2)(x, y)
        g = glyph(x + 0.5 - ICON / 2, y + 0.5 - ICON / 2) if c[3] else None
        return g + (255,) if g else c
    return pixel


def lipstick_icon(n):
    colour = MAKEUP_COLOURS[(n - 1) % len(MAKEUP_COLOURS)]
    def glyph(x, y):
        if abs(x) <= 7 and 2 <= y <= 16:
            return (200, 170, 90) if y <= 5 else (90, 70, 110)  # the case and its gold band
        bullet = abs(x) <= 6 and -14 + max(0, x + 6) * 0.6 <= y < 2
        return colour if bullet else None
    return glyph


def eyeshadow_icon(n):
    colour = MAKEUP_COLOURS[(n * 5) % len(MAKEUP_COLOURS)]
    def glyph(x, y):
        d = math.hypot(x, y)
        return colour if d <= 13 else darker(colour) if d <= 15.5 else None
    return glyph


def painting_icon(n):
    colour = MAKEUP_COLOURS[(n * 3) % len(MAKEUP_COLOURS)]
    shape = n % 3
    def glyph(x, y):
        if shape == 0:
            inside = star(0, 1, 15, 6.5, x, y)
        elif shape == 1:
            inside = math.hypot(x, y) <= 11
        else:
            inside = (math.hypot(x - 6, y + 3) <= 6.5 or math.hypot(x + 6, y + 3) <= 6.5 or
                      (-2 <= y <= 13 and abs(x) <= (13 - y) * 0.95))
        return colour if inside else None
    return glyph


def eyelash_icon(n):
    """An eye's upper lid and its lashes, longer and thicker with the number, as on her face."""
    length = 4 + 2 * (n % 4)
    width = 0.9 + 0.4 * (n // 4)

    def lid_y(x):
        return 6 - math.sqrt(max(0, 196 - x * x)) / 1.8

    def glyph(x, y):
        if abs(x) <= 14 and abs(y - lid_y(x)) <= 1.5 and y <= 6:
            return (40, 20, 30)
        for base in (-10, -5, 0, 5, 10):
            t = lid_y(base) - y
            if 0 <= t <= length and abs(x - base - t * base / 14) <= width:
                return (40, 20, 30)
        return None
    return glyph


def nail(x, y, tip=0):
    """A nail pointing up, 20 wide: `tip` 0 square, 1 round, 2 oval, 3 almond, 4 pointed."""
    if not (abs(x) <= 10 and -8 <= y <= 15):
        return False
    if y >= -2:
        return True
    rise = -2 - y
    reach = [10, 10 - rise * 0.3, 10 * math.sqrt(max(0, 1 - (rise / 8) ** 2)),
             10 * (1 - (rise / 9) ** 1.5), 10 * (1 - rise / 8)][tip]
    return abs(x) <= reach


def nail_colour_icon(n):
    colour = MAKEUP_COLOURS[(n - 1) % len(MAKEUP_COLOURS)] if n else NAIL_PINK
    return lambda x, y: (darker(colour) if not nail(x * 1.15, y * 1.15, 1) else colour) if nail(
        x, y, 1) else None


def nail_pattern_icon(n):
    on_white = nail_pattern(n)
    def glyph(x, y):
        if not nail(x, y, 1):
            return None
        return (255, 255, 255) if on_white(int(x + 24), int(y + 24))[3] else (240, 120, 170)
    return glyph


def nail_shape_icon(n):
    tip = (n - 1) % 5
    return lambda x, y: ((240, 170, 190) if nail(x * 1.12, y * 1.12 - 1, tip) else (
        200, 110, 150)) if nail(x, y, tip) else None


def makeup_icons():
    kits = [("Sprite/lipstick/lipgloss", range(1, 17), lipstick_icon),
            ("Sprite/eyeshadow/eyeshadow", range(1, 17), eyeshadow_icon),
            ("Sprite/painting/painting", range(1, 11), painting_icon),
            ("Sprite/eyelash/eyelash", range(1, 13), eyelash_icon),
            ("sprite/nailcolor/nailcolor", range(2, 14), nail_colour_icon),
            ("sprite/pattern/pattern", range(1, 13), nail_pattern_icon),
            ("sprite/shape/shape", range(1, 6), nail_shape_icon)]
    return {f"{path}_{n:03d}": (ICON, ICON, icon_tile(kit(n))) for path, numbers, kit in kits
            for n in numbers}


PICTURES.update(makeup_icons())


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


# The contest's shape prompts: one picture for the ribbon of every shape (tools/meshgen), across
# it a white line with a dark rim. Its left half is the drawn line and its right half clear: the
# ribbon's u runs from 0.5 at the stroke's start to 1.45 at its end, so that scrolling the prompt's
# texture offset from 0 to -1 (the picture clamped at its edges) draws the shape on from its start.
# The prompt's material tints the white line; the clear half keeps the rim's colour, so that
# filtering does not lighten the line's end.
LINE_WIDTH = 32
LINE_HEIGHT = 16
LINE_RIM = 0.3  # of the ribbon's half width, at each side


def prompt_line(x, y):
    rim = (70, 40, 20)
    if x >= LINE_WIDTH // 2:
        return rim + (0,)
    across = abs((y + 0.5) / LINE_HEIGHT * 2 - 1)
    return (rim if across > 1 - LINE_RIM else (255, 255, 255)) + (255,)


write_png(RESOURCES / "drawn/tex/drawn_line.png", LINE_WIDTH, LINE_HEIGHT, prompt_line)


# The contest's call-outs: the countdown's "ready" and "go" and the judgement after a trace, each
# a rounded badge of its own colour under a localised label.
BADGES = {
    "ready": (120, 50, 160),
    "go": (220, 60, 130),
    "perfect": (250, 190, 40),
    "good": (40, 145, 75),
    "ok": (60, 120, 210),
    "late": (100, 100, 115),
    "wrong": (205, 55, 65),
}

for name, colour in BADGES.items():
    write_png(RESOURCES / f"contest/tex/badge_{name}.png", 52, 22,
              rounded(52, 22, 9, lambda x, y, c=colour: mix(c, mix(c, (0, 0, 0), 0.25), y / 21) +
                      (255,), (255, 255, 255, 255), 1.5))


# The cover shoot's stage cards: a small scene of each stage on a rounded card.
def heart(cx, cy, r, x, y):
    dx, dy = (x - cx) / r, (y - cy) / r
    return (dx * dx + dy * dy - 1) ** 3 - dx * dx * (-dy) ** 3 <= 0


def fans_card(x, y):
    c = mix((255, 150, 190), (200, 70, 140), y / 39)
    if any(heart(cx, cy, 4.5, x + 0.5, y + 0.5) for cx, cy in ((9, 11), (22, 7), (23, 20))):
        c = (255, 245, 250)
    for cx in (6, 16, 26):
        if math.hypot(x + 0.5 - cx, y + 0.5 - 29) <= 3.2 or (abs(x + 0.5 - cx) <= 4 and y >= 32):
            c = (90, 40, 90)
    return c + (255,)


def training_card(x, y):
    c = mix((150, 210, 255), (70, 140, 220), y / 39)
    if y >= 28:
        c = (60, 80, 170) if y >= 31 else (240, 200, 80)
    if abs(y + 0.5 - 16) <= 1.2 and 6 <= x <= 25:
        c = (70, 70, 80)
    for cx in (7, 24):
        if abs(x + 0.5 - cx) <= 2 and abs(y + 0.5 - 16) <= 5:
            c = (40, 40, 50)
    return c + (255,)


def judges_card(x, y):
    c = mix((170, 120, 230), (100, 50, 160), y / 39)
    for cx in (7, 16, 25):
        if math.hypot(x + 0.5 - cx, y + 0.5 - 14) <= 3.5 or (abs(x + 0.5 - cx) <= 4 and
                                                            18 <= y < 26):
            c = (90, 120, 200)
    if 24 <= y <= 33 and 2 <= x <= 29:
        c = (240, 200, 80) if y <= 25 else (40, 50, 110)
    if star(16, 6, 3.5, 1.5, x + 0.5, y + 0.5):
        c = (255, 235, 120)
    return c + (255,)


for name, scene in (("fans", fans_card), ("training", training_card), ("judges", judges_card)):
    write_png(RESOURCES / f"coverShoot/tex/stage_{name}.png", 32, 40,
              rounded(32, 40, 5, scene, (255, 255, 255, 255), 1.5))


# The photographer who speaks in the stage choice: head and shoulders over her shirt, holding a
# camera, on clear.
def photographer(x, y):
    px, py = x + 0.5, y + 0.5
    if math.hypot((px - 30) / 13, (py - 19) / 12) <= 1 and py < 17:
        return (70, 40, 30, 255)  # her hair
    if math.hypot((px - 30) / 11, (py - 24) / 12) <= 1:
        eye = 21 <= py <= 25 and (abs(px - 26) <= 1.2 or abs(px - 34) <= 1.2)
        mouth = abs(py - 30) <= 0.7 and abs(px - 30) <= 3
        return (40, 30, 40, 255) if eye else (200, 80, 100, 255) if mouth else (240, 195, 160, 255)
    if abs(px - 30) <= 4 and 34 <= py <= 40:
        return (240, 195, 160, 255)
    if 40 <= py <= 50 and abs(px - 30) <= 12:
        lens = math.hypot(px - 30, py - 45)
        if lens <= 2.5:
            return (150, 200, 240, 255)
        return (30, 30, 40, 255) if lens <= 4.5 else (70, 70, 85, 255)
    if py >= 38 and abs(px - 30) <= 10 + min(py - 38, 8):
        return (90, 150, 220, 255)
    return (255, 255, 255, 0)


write_png(RESOURCES / "coverShoot/tex/photographer.png", 60, 84, photographer)


# The cover shoot's shot button: a round pink button with a white camera.
def camera_glyph(x, y):
    body = abs(x) <= 11 and -7 <= y <= 9
    bump = abs(x + 1) <= 4 and -11 <= y < -7
    lens = math.hypot(x, y - 1) <= 5.5
    ring = math.hypot(x, y - 1) <= 3
    return (body or bump) and (ring or not lens)


def shot_button(x, y):
    d = math.hypot(x + 0.5 - 20, y + 0.5 - 20)
    if d > 19.5:
        return (255, 255, 255, 0)
    if d > 17.5:
        return (255, 255, 255, 255)
    if camera_glyph(x + 0.5 - 20, y + 0.5 - 20):
        return (255, 255, 255, 255)
    return mix((245, 110, 160), (200, 50, 120), y / 39) + (255,)


write_png(RESOURCES / "covershoot/tex/shot_button.png", 40, 40, shot_button)


# The three frames the shots fly into: an empty photo in a white border, a pale camera on it
# until a shot covers it, and the gold mark round the frame that takes the next shot.
def photo_slot(x, y):
    if camera_glyph(x + 0.5 - 20, y + 0.5 - 23):
        return (205, 185, 228, 255)
    inside = 3 <= x < 37 and 3 <= y < 43 and rounded(34, 40, 3, lambda px, py: WHITE)(
        x - 3, y - 3)[3]
    return (236, 226, 246, 255) if inside else WHITE


write_png(RESOURCES / "covershoot/tex/photo_slot.png", 40, 46,
          rounded(40, 46, 4, lambda x, y: photo_slot(x, y)))
write_png(RESOURCES / "covershoot/tex/photo_slot_mark.png", 40, 46,
          rounded(40, 46, 5, lambda x, y: (255, 200, 60, 0), (255, 190, 40, 255), 3))


# The cover shoot's viewfinder over the whole screen: white corner marks and a small cross at the
# centre, clear elsewhere (clear pixels keep the marks' colour, so that filtering leaves no rim).
def viewfinder(x, y, width=480, height=270, inset=24, arm=54, line=3):
    def corner_mark(px, py):
        return (px < arm and py < line) or (px < line and py < arm)
    for px, py in ((x - inset, y - inset), (width - 1 - x - inset, y - inset),
                   (x - inset, height - 1 - y - inset), (width - 1 - x - inset, height - 1 - y - inset)):
        if px >= 0 and py >= 0 and corner_mark(px, py):
            return (255, 255, 255, 230)
    cx, cy = x + 0.5 - width / 2, y + 0.5 - height / 2
    if (abs(cx) <= line / 2 and abs(cy) <= 12) or (abs(cy) <= line / 2 and abs(cx) <= 12):
        return (255, 255, 255, 200)
    return (255, 255, 255, 0)


write_png(RESOURCES / "covershoot/tex/viewfinder.png", 480, 270, viewfinder)


# The rivals' portraits on the board and the ladder: a head and shoulders, each rival with her own
# background, skin, hair colour and hairstyle.
PORTRAIT_BACKS = [(120, 180, 250), (250, 170, 120), (170, 230, 160), (230, 160, 230),
                  (250, 220, 120), (150, 200, 220), (240, 150, 160), (190, 170, 250)]
PORTRAIT_SKINS = [(250, 215, 185), (225, 175, 135), (175, 120, 85), (240, 195, 160)]
PORTRAIT_HAIRS = [(60, 40, 30), (200, 150, 60), (150, 60, 30), (30, 30, 40), (230, 200, 120),
                  (120, 60, 140), (90, 60, 40)]


def portrait(index):
    back = PORTRAIT_BACKS[index % len(PORTRAIT_BACKS)]
    skin = PORTRAIT_SKINS[index % len(PORTRAIT_SKINS)]
    hair = PORTRAIT_HAIRS[index % len(PORTRAIT_HAIRS)]
    style = index % 3  # 0 a bob, 1 a ponytail, 2 a bun
    suit = PORTRAIT_BACKS[(index + 3) % len(PORTRAIT_BACKS)]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        face = ((px - 32) / 13) ** 2 + ((py - 30) / 15) ** 2 <= 1
        crown = ((px - 32) / 16) ** 2 + ((py - 24) / 14) ** 2 <= 1 and py < 26
        sides = style == 0 and abs(px - 32) <= 17 and 20 <= py <= 40 and abs(px - 32) >= 11
        tail = style == 1 and ((px - 50) / 5) ** 2 + ((py - 30) / 12) ** 2 <= 1
        bun = style == 2 and math.hypot(px - 32, py - 8) <= 7
        body = py >= 46 and ((px - 32) / 22) ** 2 + ((py - 64) / 18) ** 2 <= 1
        neck = abs(px - 32) <= 5 and 40 <= py <= 48
        eye = py >= 29 and py <= 33 and (abs(px - 27) <= 1.5 or abs(px - 37) <= 1.5)
        mouth = abs(py - 38) <= 0.8 and abs(px - 32) <= 3.5
        if crown or sides or tail or bun:
            return hair + (255,)
        if face:
            if eye:
                return (40, 30, 40, 255)
            if mouth:
                return (200, 80, 100, 255)
            return skin + (255,)
        if neck:
            return skin + (255,)
        if body:
            return suit + (255,)
        return back + (255,)
    return pixel


for index in range(16):
    write_png(RESOURCES / f"competitors/competitors_{index + 1:02d}.png", 64, 64, portrait(index))


# The spectators beside their comments on a saved show: round portraits of their own, shown at
# the picture's own size.
def follower(index, size=36):
    face = portrait(index)
    def pixel(x, y):
        if math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) > size / 2:
            return (255, 255, 255, 0)
        return face(int((x + 0.5) * 64 / size), int((y + 0.5) * 64 / size))
    return pixel


for number in range(1, 11):
    write_png(RESOURCES / f"follower/head_{number:02d}.png", 36, 36, follower(number + 4))


# The medal stamped on the winner's card: a gold disc with a rim and a star, hung from a ribbon
# of two straps. Clear around it, so that it hides nothing of the card but itself.
def medal(x, y):
    px, py = x + 0.5, y + 0.5
    d = math.hypot(px - 32, py - 40)
    if d <= 22:
        if star(32, 41, 12, 5, px, py):
            return (255, 245, 190, 255)
        if d > 18:
            return (190, 130, 20, 255)
        return mix((255, 215, 70), (230, 160, 30), (py - 18) / 44) + (255,)
    coverage = max(0.0, min(1.0, 22.5 - d))
    for side in (-1, 1):
        # A strap runs from the top edge down to the disc, slanting inward.
        cx = 32 + side * (14 - 9 * py / 24)
        if py <= 26 and abs(px - cx) <= 6:
            return ((60, 110, 220) if side < 0 else (220, 60, 90)) + (255,)
    return (190, 130, 20, round(255 * coverage))


write_png(RESOURCES / "contest/tex/medal.png", 64, 64, medal)


# Shapes drawn from masks: `mask(px, py)` says whether the pixel's centre lies in the shape; the
# shape's edge takes the rim colour, its inside `fill(px, py)`.
def outlined(mask, fill, rim, width=1.5):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if not mask(px, py):
            return None
        near = [(dx * width, dy * width) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        if not all(mask(px + dx, py + dy) for dx, dy in near):
            return rim + (255,)
        return fill(px, py) + (255,)
    return pixel


def layered(background, *shapes):
    """The first shape that covers a pixel, over `background(x, y)`."""
    def pixel(x, y):
        for shape in shapes:
            c = shape(x, y)
            if c is not None:
                return c
        return background(x, y)
    return pixel


def tile(top, bottom, rim, size=64):
    """A square button face (its corners square too: the button's own white lies around it)."""
    def pixel(x, y):
        if min(x, y, size - 1 - x, size - 1 - y) < 2:
            return rim + (255,)
        return mix(top, bottom, y / (size - 1)) + (255,)
    return pixel


def dark(colour, by=0.45):
    return mix(colour, (30, 20, 40), by)


def light(colour, by=0.55):
    return mix(colour, (255, 255, 255), by)


def segment_distance(px, py, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((px - a[0]) * dx + (py - a[1]) * dy) / length))
    return math.hypot(px - a[0] - t * dx, py - a[1] - t * dy)


def capsule(a, b, r, px, py):
    return segment_distance(px, py, a, b) <= r


# The dress-up items: each icon shows the item in its colour on a pale tile, and each leotard, pair
# of tights and pair of earrings wears a picture of the same colour and pattern, so that a choice
# shows on her as in the panel.
def cloth(colour, pattern, size):
    """The pattern over the item's colour: stripes across, stars or dots, every `size` / 2 pixels."""
    def fill(px, py):
        step = size / 2
        u, v = px % step, py % step
        if pattern == "stripes" and (py // (step / 2)) % 2 == 1:
            return light(colour, 0.35)
        if pattern == "dots" and math.hypot(u - step / 2, v - step / 2) <= step / 6:
            return light(colour, 0.7)
        if pattern == "stars" and star(step / 2, step / 2, step / 3, step / 7, u, v):
            return (255, 230, 120)
        return colour
    return fill


def leotard_mask(px, py):
    if math.hypot(px - 32, py - 10) <= 9:  # the scooped neck
        return False
    strap = 10 <= py <= 20 and (21 <= px <= 27 or 37 <= px <= 43)
    chest = 18 <= py <= 44 and abs(px - 32) <= 12 - 2 * math.sin(math.pi * (py - 18) / 26)
    seat = 44 <= py <= 54 and abs(px - 32) <= 12 - (py - 44) * 0.75
    return strap or chest or seat


def tights_mask(px, py):
    waist = 8 <= py <= 14 and abs(px - 32) <= 14
    hips = 14 <= py <= 24 and abs(px - 32) <= 14 - (py - 14) * 0.1
    leg = 24 <= py <= 52 and 2 <= abs(px - 32) <= 13 - (py - 24) * 0.12
    foot = 52 <= py <= 58 and (2 <= px - 32 <= 15 or 2 <= 32 - px <= 15)
    return waist or hips or leg or foot


def hoop_mask(px, py):
    return any(math.hypot(px - cx, py - 26) <= 3.5 or 7 <= math.hypot(px - cx, py - 40) <= 11
               for cx in (19, 45))


def hearts_mask(px, py):
    chain = any(abs(px - cx) <= 1 and 18 <= py <= 32 for cx in (20, 44))
    return chain or any(heart(cx, 40, 8, px, py) or math.hypot(px - cx, py - 18) <= 2.5
                        for cx in (20, 44))


# Each item: its colour, its cloth's pattern and its shape.
DRESS_ITEMS = {
    "leotards_001_003": ((235, 70, 130), "stars", leotard_mask),
    "leotards_002_001": ((60, 140, 230), "plain", leotard_mask),
    "leotards_003_002": ((150, 80, 200), "stripes", leotard_mask),
    "leotards_007_004": ((30, 165, 130), "dots", leotard_mask),
    "tights_001": ((255, 175, 205), "plain", tights_mask),
    "tights_002": ((70, 70, 110), "dots", tights_mask),
    "accessories_001": ((250, 195, 50), "plain", hoop_mask),
    "accessories_002": ((225, 50, 90), "plain", hearts_mask),
}
# The clinic's patient wears a plain leotard of her own, in a pale hospital green; no panel offers
# it, so it has no icon.
PATIENT_CLOTHES = {"leotards_clinic": ((150, 215, 190), "plain")}
ITEM_TILE = tile((255, 250, 252), (245, 225, 238), (230, 190, 215))


def grown(mask, by):
    """The mask drawn `by` times larger about the picture's centre."""
    return lambda px, py: mask(32 + (px - 32) / by, 32 + (py - 32) / by)


def dress_icon(colour, pattern, mask):
    return layered(ITEM_TILE, outlined(grown(mask, 1.2), cloth(colour, pattern, 16), dark(colour)))


# The hair items: each icon is her head under that style, in the hair's own pink; the same
# picture serves the hair station's style buttons. Each style: where the hair at the sides of her
# face ends, and what else it has.
HAIR_ICON_STYLES = {
    "hair_001": (44, None),  # a bob
    "hair_002": (32, None),  # cropped short
    "hair_003": (60, None),  # long
    "hair_004": (36, lambda px, py: capsule((48, 22), (54, 46), 5, px, py)),  # a ponytail
    "hair_005": (36, lambda px, py: math.hypot(px - 32, py - 9) <= 7),  # a bun
    "hair_006": (36, lambda px, py: capsule((13, 30), (10, 52), 5, px, py) or
                 capsule((51, 30), (54, 52), 5, px, py)),  # pigtails
    "hair_007": (44, lambda px, py: abs(px - 32) <= 13 and
                 18 <= py <= 27 + 2 * ((px // 4) % 2)),  # a bob with a fringe
    "hair_008": (36, lambda px, py: capsule((36, 10), (52, 30), 4.5, px, py)),  # a high tail
    "hair_009": (36, lambda px, py: any(math.hypot(px - 13, py - y) <= 4.5
                                        for y in range(30, 58, 6))),  # a braid at her right
    "hair_010": (34, lambda px, py: math.hypot(px - 18, py - 12) <= 6.5 or
                 math.hypot(px - 46, py - 12) <= 6.5),  # two buns
}


def hair_icon(style):
    skin, hair = (250, 215, 185), HAIR_BASE
    sides_to, extra = HAIR_ICON_STYLES[style]

    def hair_mask(px, py):
        crown = math.hypot(px - 32, py - 28) <= 17 and py <= 27
        sides = 11 <= abs(px - 32) <= 17 and 20 <= py <= sides_to
        return crown or sides or bool(extra and extra(px, py))

    def face_mask(px, py):
        return ((px - 32) / 12) ** 2 + ((py - 34) / 14) ** 2 <= 1 and not (
            style == "hair_007" and hair_mask(px, py))

    def face(px, py):
        if 31 <= py <= 35 and (abs(px - 27) <= 1.5 or abs(px - 37) <= 1.5):
            return (40, 30, 40)
        if abs(py - 41) <= 0.8 and abs(px - 32) <= 3:
            return (200, 80, 100)
        return skin

    return layered(ITEM_TILE, outlined(face_mask, face, dark(skin, 0.3)),
                   outlined(hair_mask, lambda px, py: hair, dark(hair)))


for item, look in DRESS_ITEMS.items():
    write_png(RESOURCES / f"role/icons/{item}.png", 64, 64, dress_icon(*look))
for style in HAIR_ICON_STYLES:
    for folder in ("role/icons", "role/hair/common/icons"):
        write_png(RESOURCES / f"{folder}/{style}.png", 64, 64, hair_icon(style))
CLOTHES = {item: (colour, pattern) for item, (colour, pattern, _) in DRESS_ITEMS.items()}
for item, (colour, pattern) in {**CLOTHES, **PATIENT_CLOTHES}.items():
    write_png(RESOURCES / f"role/tex/{item}.png", 16, 16,
              lambda x, y, f=cloth(colour, pattern, 16): f(x + 0.5, y + 0.5) + (255,))


# The dress-up's category buttons: a round button with the category's shape in white, pink while
# it is not chosen and gold once it is.
def half_size(mask):
    return lambda x, y: mask(2 * x + 32, 2 * y + 32)


CATEGORY_GLYPHS = {
    "hair": half_size(lambda px, py: math.hypot(px - 32, py - 30) <= 20 and not (
        abs(px - 32) <= 11 and 26 <= py and ((px - 32) / 11) ** 2 + ((py - 36) / 14) ** 2 <= 1)),
    "leotards": half_size(leotard_mask),
    "accessories": half_size(hoop_mask),
    "tights": half_size(tights_mask),
}
for name, glyph in CATEGORY_GLYPHS.items():
    write_png(RESOURCES / f"dressup/icons/icon_{name}.png", 32, 32, icon(glyph))
    write_png(RESOURCES / f"dressup/icons/icon_{name}_xz.png", 32, 32,
              icon(glyph, (255, 215, 90), (240, 160, 40)))


# A chosen item's mark: a gold frame, clear inside, over the item's icon.
write_png(RESOURCES / "dressup/icons/item_selected.png", 32, 32,
          rounded(32, 32, 4, lambda x, y: (255, 200, 60, 0), (255, 190, 40, 255), 3))


# The clinic's tools, each drawn on a pale blue button face; the injector and the thermometer
# have a used look too (the syringe emptied, the thermometer read high).
TOOL_TILE = tile((235, 245, 255), (205, 225, 250), (150, 185, 230))
GLASS = (235, 245, 252)
STEEL = (170, 180, 195)
TUBE = (70, 80, 110)
RED = (225, 60, 70)


def part(mask, fill, rim=None):
    """One piece of a drawing: `fill` a colour or a function of the pixel, rimmed darker."""
    colour = fill if callable(fill) else (lambda px, py: fill)
    return outlined(mask, colour, rim or dark(fill if not callable(fill) else (120, 120, 140)))


def injector(used):
    def barrel(px, py):
        return capsule((20, 44), (40, 24), 7, px, py)

    def barrel_fill(px, py):
        # The liquid fills the half towards the needle until the dose is given.
        return (90, 180, 240) if not used and px + (64 - py) > 68 else GLASS
    return layered(TOOL_TILE,
                   part(lambda px, py: capsule((41, 23), (54, 10), 1.3, px, py), STEEL),
                   part(barrel, barrel_fill, (80, 110, 150)),
                   part(lambda px, py: capsule((12, 52), (20, 44), 2.5, px, py) or
                        capsule((7, 47), (17, 57), 2.8, px, py), STEEL))


def pill(px, py):
    return capsule((18, 44), (46, 20), 10, px, py)


def pill_fill(px, py):
    return RED if (px - 32) + (32 - py) < 0 else (250, 250, 245)


def scale_marks(px, py):
    return abs(px - 39) <= 2 and (py - 12) % 6 < 1.5 and 12 <= py <= 42


def thermometer(used):
    """A glass tube over a red bulb with its scale; the red stands high once she has a fever."""
    top = 14 if used else 34

    def glass(px, py):
        return capsule((32, 10), (32, 46), 5.5, px, py) or math.hypot(px - 32, py - 50) <= 8.5

    def reading(px, py):
        if capsule((32, top), (32, 48), 2.2, px, py) or math.hypot(px - 32, py - 50) <= 6:
            return RED
        return TUBE if scale_marks(px, py) else GLASS
    return layered(TOOL_TILE, part(lambda px, py: glass(px, py) or scale_marks(px, py), reading,
                                   (90, 100, 130)))


def stethoscope(px, py):
    return any(capsule(a, b, 1.8, px, py) for a, b in (
        ((20, 10), (24, 28)), ((44, 10), (40, 28)), ((24, 28), (32, 36)), ((40, 28), (32, 36)),
        ((32, 36), (32, 46)), ((32, 46), (40, 52)))) or any(
        math.hypot(px - x, py - y) <= 3 for x, y in ((20, 10), (44, 10)))


def chest_piece(px, py):
    return math.hypot(px - 46, py - 50) <= 8


def spray_bottle(px, py):
    body = 20 <= px <= 42 and 28 <= py <= 56
    neck = 26 <= px <= 36 and 20 <= py <= 28
    head = 22 <= px <= 40 and 12 <= py <= 20
    nozzle = 40 <= px <= 47 and 13 <= py <= 17
    return body or neck or head or nozzle


def spray_fill(px, py):
    if 28 <= py <= 56:
        return (255, 255, 255) if 38 <= py <= 46 and 23 <= px <= 39 else (110, 200, 140)
    return (240, 240, 250)


def mist(px, py):
    return any(math.hypot(px - x, py - y) <= 1.8 for x, y in
               ((51, 11), (55, 15), (53, 7), (58, 11), (57, 19)))


def cotton(px, py):
    return any(math.hypot(px - x, py - y) <= r for x, y, r in
               ((24, 38, 11), (40, 38, 11), (32, 28, 11), (32, 42, 10)))


def icebag(px, py):
    return ((px - 32) / 21) ** 2 + ((py - 40) / 16) ** 2 <= 1


def icebag_fill(px, py):
    u, v = (px - 12) % 12, (py - 30) % 12
    return (215, 240, 255) if 3 <= u <= 9 and 3 <= v <= 9 and py < 50 else (90, 165, 235)


def bone(a, b, px, py, shaft=3.5, knob=4.5):
    """A bone from `a` to `b`: a shaft with two knobs across each end."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * knob * 0.75, dx / n * knob * 0.75
    ends = [(a[0] + ox, a[1] + oy), (a[0] - ox, a[1] - oy), (b[0] + ox, b[1] + oy),
            (b[0] - ox, b[1] - oy)]
    return capsule(a, b, shaft, px, py) or any(math.hypot(px - x, py - y) <= knob for x, y in ends)


BONE = (248, 244, 228)
BONE_RIM = (150, 140, 115)


def xray_film(px, py):
    return 12 <= px <= 52 and 10 <= py <= 54


def xray_fill(px, py):
    return (235, 240, 250) if bone((32, 19), (32, 45), px, py, 3, 4) else (40, 55, 90)


CLINIC_TOOLS = {
    "icon_injector": injector(False),
    "icon_injector_used": injector(True),
    "icon_pill": layered(TOOL_TILE, part(pill, pill_fill, (140, 40, 50))),
    "icon_thermometer": thermometer(False),
    "icon_thermometer_used": thermometer(True),
    "icon_stethoscope": layered(TOOL_TILE, part(chest_piece, STEEL), part(stethoscope, TUBE)),
    "icon_spray": layered(TOOL_TILE, part(mist, (120, 190, 240)),
                          part(spray_bottle, spray_fill, (50, 110, 80))),
    "icon_cotton": layered(TOOL_TILE, part(cotton, (252, 252, 255), (160, 165, 190))),
    "icon_icebag": layered(TOOL_TILE, part(lambda px, py: 25 <= px <= 39 and 14 <= py <= 26,
                                           (240, 110, 140)),
                           part(icebag, icebag_fill, (40, 90, 160))),
    "icon_xray": layered(TOOL_TILE, part(xray_film, xray_fill, (20, 25, 45))),
}
for name, picture in CLINIC_TOOLS.items():
    write_png(RESOURCES / f"clinic/icons/{name}.png", 64, 64, picture)


def clear_behind(*shapes):
    return layered(lambda x, y: (255, 255, 255, 0), *shapes)


def tick(px, py):
    return capsule((9, 17), (14, 22), 2.4, px, py) or capsule((14, 22), (23, 11), 2.4, px, py)


write_png(RESOURCES / "clinic/icons/complete.png", 32, 32, clear_behind(
    lambda x, y: (255, 255, 255, 255) if tick(x + 0.5, y + 0.5) else None,
    part(lambda px, py: math.hypot(px - 16, py - 16) <= 15, (60, 190, 90), (255, 255, 255))))


# The x-ray's bone puzzles: the first a bone upright in three pieces, the second a bone lying
# across in two, each piece broken off with a jagged edge where it meets the next. A piece's
# picture is the part of the whole bone that falls in its target's square.
def jagged(along, at, px, py):
    """Which side of a zigzag break line across the bone, `along` the bone's coordinate."""
    return along(px, py) - at + 3 * (1 - abs((px + py) % 8 - 4) / 2)


def bone_piece(whole, along, low, high):
    """The part of `whole` between two breaks (None for an end), as a picture of clear ground."""
    def mask(px, py):
        if not whole(px, py):
            return False
        if low is not None and jagged(along, low, px, py) < 0:
            return False
        return high is None or jagged(along, high, px, py) <= 0
    return clear_behind(part(mask, BONE, BONE_RIM))


# One upright bone over three squares of 48 with gaps of 10 between them: each piece sees its own
# stretch of the bone, from the knob at the top of the first to the knob at the foot of the third.
for n, (top, low, high) in enumerate(((0, None, 44), (58, 58, 102), (116, 116, None)), 1):
    write_png(RESOURCES / f"clinic/pictures/bone_{n}.png", 48, 48, bone_piece(
        lambda px, py, t=top: bone((24, 9), (24, 153), px, py + t, 8, 10),
        lambda px, py, t=top: py + t, low, high))
# The bone across two squares set corner to corner: the first square holds its upper end.
for n, (shift, low, high) in enumerate(((0, None, 48), (58, 58, None)), 1):
    write_png(RESOURCES / f"clinic/pictures/bone_across_{n}.png", 48, 48, bone_piece(
        lambda px, py, s=shift: bone((9, 9), (97, 97), px + s, py + s, 8, 10),
        lambda px, py, s=shift: (px + py) / 2 + s, low, high))

def scratch(x, y):
    """A small graze: a red scratch across a pink blush, on clear (a wound mark of 8 x 8)."""
    px, py = x + 0.5, y + 0.5
    line = segment_distance(px, py, (1.5, 6.5), (6.5, 1.5))
    if line <= 0.8:
        return (180, 25, 40, 255)
    if line <= 1.5:
        return (220, 70, 85, 255)
    blush = max(0.0, 1 - math.hypot(px - 4, py - 4) / 4.2)
    return (235, 110, 120, round(200 * min(1.0, blush * 1.6)))


def liquid(x, y):
    """The injector's and thermometer's liquid: blue, darker at one side, a gloss down the other."""
    if x == 1:
        return (215, 240, 255, 255)
    return mix((120, 200, 250), (50, 120, 210), x / 7) + (255,)


ECG = [(0, 14), (20, 14), (25, 10), (29, 14), (33, 14), (36, 3), (40, 21), (44, 14), (64, 14)]
CLINIC_PICTURES = {
    # A bone on the x-ray with a crack across it, on the dark film.
    "fracture": (48, 80, clear_behind(
        lambda x, y: (230, 60, 70, 255) if abs(y + 0.5 - 40 - 3 * (1 - abs((x % 8) - 4) / 2)) <=
        1.2 and abs(x + 0.5 - 24) <= 9 else None,
        part(lambda px, py: bone((24, 10), (24, 70), px, py, 6, 8), (235, 240, 250),
             (150, 170, 210)))),
    # The x-ray board and the puzzle's panel: dark film with a light rim.
    "panel": (160, 160, rounded(160, 160, 12, lambda x, y: (30, 40, 75, 255),
                                (110, 140, 200, 255), 4)),
    "close": (32, 32, icon(cross)),
    "circle": (32, 32, lambda x, y: (255, 220, 90, 255 if 12 <= math.hypot(
        x + 0.5 - 16, y + 0.5 - 16) <= 15 else 0)),
    "arrow": (20, 30, clear_behind(part(lambda px, py: (abs(px - 10) <= 4 and py <= 18) or (
        18 <= py <= 28 and abs(px - 10) <= (28 - py) * 0.9), (255, 220, 90), (150, 90, 20)))),
    "hand": (32, 32, hand(0)),
    "heart": (32, 32, clear_behind(part(lambda px, py: heart(16, 15, 12, px, py), RED))),
    # The heart monitor's trace: flat, a beat, flat again.
    "wound": (8, 8, scratch),
    "liquid": (8, 8, liquid),
    "wave": (64, 24, clear_behind(lambda x, y: (80, 230, 120, 255) if any(
        segment_distance(x + 0.5, y + 0.5, a, b) <= 1.4 for a, b in zip(ECG, ECG[1:])) else None)),
}
for name, (width, height, picture) in CLINIC_PICTURES.items():
    write_png(RESOURCES / f"clinic/pictures/{name}.png", width, height, picture)
