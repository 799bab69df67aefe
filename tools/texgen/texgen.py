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


def gold_star(x, y, size=32):
    """A gold star with a darker rim, on clear."""
    c = size / 2
    if star(c, c + 1, 15, 7, x + 0.5, y + 0.5):
        return (255, 214, 60, 255) if star(c, c + 1, 12, 5.5, x + 0.5, y + 0.5) else (
            230, 150, 30, 255)
    return (255, 214, 60, 0)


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
    "map/booth_sign": (68, 18, sign),
    "styling/star": (32, 32, gold_star),
    "styling/bar_icon": (32, 32, gold_star),
    "ui/icon_close": (32, 32, icon(cross)),
    "ui/icon_back": (32, 32, icon(arrow, (150, 190, 250), (80, 120, 230))),
    "ui/icon_left": (32, 32, icon(arrow)),
    "ui/icon_right": (32, 32, icon(turned(arrow, 2))),
    "ui/icon_up": (32, 32, icon(turned(arrow, 1))),
    "ui/icon_down": (32, 32, icon(turned(arrow, 3))),
    "ui/icon_play": (32, 32, icon(triangle, (110, 220, 120), (40, 160, 70))),
    "ui/icon_pause": (32, 32, icon(bars, (150, 190, 250), (80, 120, 230))),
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
