#!/usr/bin/env python3
"""Writes the simple low-poly meshes (boxes with uv) of the gymnast under content/Resources/role/
and of the scenes' props under content/Resources/props/ as ".mesh.json" files, so that renders
show a figure in her clothes on a stage, and her skeleton (role/player.tmpl.json) in its rest
pose: each box of her meshes follows one bone, so that her clips' curves move her limbs. Run it
again after a change:
    tools/meshgen/meshgen.py
The face grid (face.mesh.json) keeps its vertices and uv, which the make-up kits paint; only its
head-size blend shapes and its bone are written here."""
import json
import math
import pathlib

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "content" / "Resources"
ROLE = RESOURCES / "role"
PROPS = RESOURCES / "props"


def box(lo, hi, tiles=(1, 1)):
    """Six faces of four corners each, uv 0..1 over every face (times `tiles` on the top face,
    so that a floor repeats its texture)."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    faces = [
        [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)],  # front (towards -z)
        [(x1, y0, z1), (x0, y0, z1), (x0, y1, z1), (x1, y1, z1)],  # back
        [(x0, y0, z1), (x0, y0, z0), (x0, y1, z0), (x0, y1, z1)],  # left
        [(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)],  # right
        [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)],  # top
        [(x0, y0, z1), (x1, y0, z1), (x1, y0, z0), (x0, y0, z0)],  # bottom
    ]
    vertices, uv, triangles = [], [], []
    for i, face in enumerate(faces):
        base = len(vertices)
        vertices += [list(p) for p in face]
        su, sv = tiles if i == 4 else (1, 1)
        uv += [[0, 0], [su, 0], [su, sv], [0, sv]]
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return vertices, uv, triangles


def mesh(*boxes):
    """Boxes given as (lo, hi) or (lo, hi, tiles)."""
    vertices, uv, triangles = [], [], []
    for lo, hi, *tiles in boxes:
        v, u, t = box(lo, hi, *tiles)
        triangles += [i + len(vertices) for i in t]
        vertices += v
        uv += u
    return {"vertices": vertices, "triangles": triangles, "uv": uv}


def mirrored(lo, hi):
    """The box and its mirror image across x = 0."""
    return [(lo, hi), ((-hi[0], lo[1], lo[2]), (-lo[0], hi[1], hi[2]))]


# The skeleton as modelled (x towards her left): each joint's name, its id in the template, where it
# sits and its children. "Bip001" stays on the ground, where her shadow follows it.
def joint(key, name, at, *children):
    return {"key": key, "name": name, "at": at, "children": list(children)}


def side(s, x):
    """One arm and one leg, on her left (s "L", x > 0) or right."""
    k = s.lower()
    arm = joint(f"{k}_clavicle", f"Bip001 {s} Clavicle", (x * 0.12, 1.03, 0.3),
                joint(f"{k}_upperarm", f"Bip001 {s} UpperArm", (x * 0.32, 1.03, 0.29),
                      joint(f"{k}_forearm", f"Bip001 {s} Forearm", (x * 0.32, 0.83, 0.29),
                            joint(f"{k}_hand", f"Bip001 {s} Hand", (x * 0.32, 0.62, 0.29)))))
    leg = joint(f"{k}_thigh", f"Bip001 {s} Thigh", (x * 0.12, 0.55, 0.3),
                joint(f"{k}_calf", f"Bip001 {s} Calf", (x * 0.12, 0.28, 0.3),
                      joint(f"{k}_foot", f"Bip001 {s} Foot", (x * 0.12, 0.04, 0.3))))
    return arm, leg


LEFT_ARM, LEFT_LEG = side("L", 1)
RIGHT_ARM, RIGHT_LEG = side("R", -1)
SKELETON = joint(
    "bip", "Bip001", (0, 0, 0),
    joint("pelvis", "Bip001 Pelvis", (0, 0.55, 0.3),
          joint("spine", "Bip001 Spine", (0, 0.6, 0.3),
                joint("spine1", "Bip001 Spine1", (0, 0.8, 0.3),
                      joint("spine2", "Bip001 Spine2", (0, 0.95, 0.3),
                            joint("neck", "Bip001 Neck", (0, 1.08, 0.3),
                                  joint("neck1", "Bip001 Neck1", (0, 1.12, 0.3),
                                        joint("head", "Bip001 Head", (0, 1.15, 0.3)))),
                            LEFT_ARM, RIGHT_ARM))),
          LEFT_LEG, RIGHT_LEG))


def joints(node=SKELETON):
    yield node
    for child in node["children"]:
        yield from joints(child)


JOINT_AT = {j["key"]: j["at"] for j in joints()}


def worn_point(p):
    """The gymnast is modelled facing -z at twice her size; she stands facing +z (where the
    cameras that picture her look from) at the scale of a child. Turned half round (x and z
    negated, + 0.0 keeps -0.0 out of the files) and scaled."""
    scale = 0.62
    x, y, z = p
    return [round(-x * scale, 4) + 0.0, round(y * scale, 4), round(-z * scale, 4) + 0.0]


def skinned(data, bones, carriers):
    """The mesh's boxes (24 vertices each) carried by the renderer's bones: `bones` the joint keys
    in the renderer's order, `carriers` the bone index of each box."""
    data["boneIndices"] = [b for b in carriers for _ in range(24)]
    data["bindPoses"] = [{"position": worn_point(JOINT_AT[k]), "rotation": [0, 0, 0]}
                         for k in bones]
    return data


def hair_style(back_to, *extra):
    """A cap over her head, the hair behind it down to `back_to`, and the style's own boxes."""
    return [((-0.33, 1.6, 0.08), (0.33, 1.76, 0.5)), ((-0.33, back_to, 0.42), (0.33, 1.7, 0.52)),
            *extra]


# The hair dress items, each its own style (the hair station's styles 1 to 10).
HAIR_STYLES = {
    "hair_001": hair_style(1.05),  # a bob
    "hair_002": hair_style(1.4),  # cropped short
    "hair_003": hair_style(0.75),  # long
    "hair_004": hair_style(1.35, ((-0.07, 0.9, 0.52), (0.07, 1.5, 0.64))),  # a ponytail
    "hair_005": hair_style(1.35, ((-0.12, 1.76, 0.2), (0.12, 1.92, 0.42))),  # a bun on top
    "hair_006": hair_style(1.35, *mirrored((0.33, 1.0, 0.3), (0.43, 1.5, 0.42))),  # pigtails
    "hair_007": hair_style(1.05, ((-0.33, 1.56, 0.04), (0.33, 1.7, 0.1))),  # a bob with a fringe
    "hair_008": hair_style(1.35, ((-0.07, 1.2, 0.5), (0.07, 1.85, 0.62))),  # a high ponytail
    "hair_009": hair_style(1.35, ((-0.43, 0.85, 0.3), (-0.33, 1.5, 0.4))),  # a braid at her right
    "hair_010": hair_style(1.4, *mirrored((0.18, 1.74, 0.2), (0.36, 1.9, 0.38))),  # two buns
}


MESHES = {
    "body": mesh(((-0.25, 0.55, 0.15), (0.25, 1.1, 0.45))),
    "arm": mesh(*mirrored((0.27, 0.62, 0.22), (0.37, 1.05, 0.36))),
    "hand": mesh(*mirrored((0.27, 0.52, 0.24), (0.37, 0.62, 0.34))),
    "leg": mesh(*mirrored((0.04, 0.0, 0.22), (0.2, 0.55, 0.38))),
    "leotard": mesh(((-0.26, 0.55, 0.14), (0.26, 1.02, 0.46))),
    "tights": mesh(*mirrored((0.035, 0.08, 0.21), (0.21, 0.56, 0.39))),
    # Her hair: the first of the hair styles below, a bob to her chin.
    "hair": mesh(*HAIR_STYLES["hair_001"]),
    # An earring at each side of her face, below the eyes: a stud and the drop hung from it.
    "earrings": mesh(*mirrored((0.3, 1.2, 0.12), (0.36, 1.26, 0.18)),
                     *mirrored((0.31, 1.06, 0.13), (0.35, 1.2, 0.17))),
    # Just in front of the face grid: the eyes, and the brows above them.
    "eyes": mesh(*mirrored((0.05, 1.33, 0.085), (0.16, 1.42, 0.095))),
    "brows": mesh(*mirrored((0.04, 1.46, 0.08), (0.17, 1.49, 0.09))),
    "shadow": {"vertices": [[-0.6, 0.005, -0.2], [0.6, 0.005, -0.2], [0.6, 0.005, 0.8],
                            [-0.6, 0.005, 0.8]],
               "triangles": [0, 2, 1, 0, 3, 2], "uv": [[0, 0], [1, 0], [1, 1], [0, 1]]},
}



def star(outer, inner, depth):
    """A five-pointed star facing -z, a point up, as a fan around its centre, with its back."""
    rim = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        rim.append([round(r * math.cos(a), 4), round(r * math.sin(a), 4)])
    vertices, uv, triangles = [], [], []
    for z, turn in ((-depth, 1), (depth, -1)):
        base = len(vertices)
        vertices += [[0, 0, z]] + [[x, y, z] for x, y in rim]
        uv += [[0.5, 0.5]] + [[0.5 + x / (2 * outer), 0.5 + y / (2 * outer)] for x, y in rim]
        for i in range(10):
            a, b = base + 1 + i, base + 1 + (i + 1) % 10
            triangles += [base, b, a] if turn > 0 else [base, a, b]
    return {"vertices": vertices, "triangles": triangles, "uv": uv}


PROP_MESHES = {
    # A stage floor of 12 x 8 whose top lies at y 0, its planks repeated over it.
    "floor": mesh(((-6, -0.1, -4), (6, 0, 4), (6, 4))),
    # The wall behind a stage: 12 wide, 5 high, its face towards -z at z 0.
    "backdrop": mesh(((-6, 0, 0), (6, 5, 0.1))),
    # The map's lawn, 30 x 24, top at y 0.
    "ground": mesh(((-15, -0.1, -12), (15, 0, 12), (10, 8))),
    # A booth behind each of the map's figures: a counter, two posts and an awning.
    "booth": mesh(((-0.9, 0, 0.9), (0.9, 0.9, 1.4)), ((-0.9, 0.9, 1.25), (-0.8, 2.4, 1.35)),
                  ((0.8, 0.9, 1.25), (0.9, 2.4, 1.35)), ((-1.0, 2.4, 0.7), (1.0, 2.6, 1.45))),
    # The judges' desk, 4.4 long, its front towards -z.
    "desk": mesh(((-2.2, 0, -0.2), (2.2, 0.6, 0.2))),
    # A stylist standing at her booth, facing -z: legs, body, arms and head.
    "stylist": mesh(*mirrored((0.05, 0, -0.1), (0.2, 0.8, 0.1)),
                    ((-0.28, 0.8, -0.15), (0.28, 1.45, 0.15)),
                    *mirrored((0.3, 0.85, -0.08), (0.42, 1.4, 0.08)),
                    ((-0.2, 1.5, -0.18), (0.2, 1.9, 0.18))),
    # A phone held upright, its screen towards -z.
    "phone": mesh(((-0.035, -0.07, -0.005), (0.035, 0.07, 0.005))),
    "star": star(0.25, 0.11, 0.02),
    # The swing's trapeze: a bar 0.8 wide at 1 m, within her reach as she stands under it, hung
    # from two ropes that run up out of the picture.
    "trapeze": mesh(((-0.4, 0.98, -0.02), (0.4, 1.02, 0.02)),
                    *mirrored((0.37, 1.02, -0.01), (0.39, 4.0, 0.01))),
}


def coloured(*parts):
    """Boxes given as (lo, hi, colour): a mesh whose vertices carry their box's colour, for a
    material that shows its vertices' colours."""
    data = mesh(*[(lo, hi) for lo, hi, _ in parts])
    data["colors"] = [[round(c / 255, 4) for c in colour] + [1] for _, _, colour in parts
                      for _ in range(24)]
    return data


def judge(suit, skin, hair, style):
    """A judge in her seat behind the desk, facing -z: her legs under it, her forearms on it, her
    suit with a white collar, her face (eyes and mouth) and her hair: short, long or in a bun."""
    shirt, eye, lips = (250, 250, 250), (40, 30, 40), (200, 70, 90)
    parts = [((-0.2, 0.35, -0.35), (0.2, 0.5, 0.05), dark_shade(suit)),
             ((-0.2, 0, -0.35), (0.2, 0.35, -0.2), dark_shade(suit)),
             ((-0.25, 0.5, -0.1), (0.25, 1.15, 0.2), suit),
             ((-0.07, 0.9, -0.105), (0.07, 1.15, -0.1), shirt),
             *[(lo, hi, suit) for lo, hi in mirrored((0.25, 0.72, -0.1), (0.35, 1.12, 0.1))],
             *[(lo, hi, suit) for lo, hi in mirrored((0.25, 0.62, -0.45), (0.35, 0.72, 0.0))],
             *[(lo, hi, skin) for lo, hi in mirrored((0.25, 0.6, -0.55), (0.35, 0.7, -0.45))],
             ((-0.07, 1.15, -0.02), (0.07, 1.22, 0.1), skin),
             ((-0.19, 1.22, -0.17), (0.19, 1.6, 0.19), skin),
             *[(lo, hi, eye) for lo, hi in mirrored((0.05, 1.4, -0.178), (0.11, 1.46, -0.17))],
             ((-0.06, 1.29, -0.178), (0.06, 1.31, -0.17), lips),
             ((-0.21, 1.54, -0.19), (0.21, 1.66, 0.21), hair),
             ((-0.21, 1.0 if style == "long" else 1.3, 0.1), (0.21, 1.6, 0.22), hair)]
    if style == "bun":
        parts.append(((-0.08, 1.66, -0.02), (0.08, 1.78, 0.14), hair))
    return coloured(*parts)


def dark_shade(colour):
    return tuple(round(c * 0.7) for c in colour)


# The four judges, each in her own suit, skin and hair.
JUDGES = [((60, 70, 140), (250, 215, 185), (90, 60, 40), "short"),
          ((160, 50, 80), (225, 175, 135), (230, 200, 120), "long"),
          ((40, 120, 100), (175, 120, 85), (30, 30, 40), "bun"),
          ((120, 80, 160), (240, 195, 160), (200, 200, 205), "short")]


def face_with_head_shapes():
    """The face grid (5 x 5 vertices, its uv kept from the file, since the make-up kits paint by
    them) with its head-size shapes 6, 7 and 8: smaller, rounder and larger, each grown from the
    chin so that the face stays on the neck."""
    face = json.loads((ROLE / "face.mesh.json").read_text())
    face["vertices"] = [[x, CHIN + 0.15 * row, 0.1] for row in range(5)
                        for x in (-0.3, -0.15, 0.0, 0.15, 0.3)]
    return with_head_shapes(as_worn(face), face["blendShapes"])


# The head shapes (blend shape: width, height), the same on the face grid and the skull behind it.
HEAD_SIZES = {6: (0.92, 0.92), 7: (1.08, 0.98), 8: (1.12, 1.12)}
CHIN = 1.1


def with_head_shapes(data, names):
    """The worn mesh carried by the head bone, with the head-size shapes named `names`, each grown
    from the chin so that the head stays on the neck."""
    chin = worn_point((0, CHIN, 0))[1]
    data["blendShapes"] = names
    data["blendShapeDeltas"] = [
        [] if shape not in HEAD_SIZES else
        [[round(x * (HEAD_SIZES[shape][0] - 1), 4), round((y - chin) * (HEAD_SIZES[shape][1] - 1), 4), 0]
         for x, y, _ in data["vertices"]]
        for shape in range(len(names))]
    data["boneIndices"] = [0] * len(data["vertices"])
    data["bindPoses"] = [{"position": worn_point(JOINT_AT["head"]), "rotation": [0, 0, 0]}]
    return data


def skull(face_names):
    """The volume of her head behind the face grid: a skin box from the chin to under the hair's
    cap, narrower than the cap and every style's sides at the largest head shape, its front just
    behind the face and its back inside the hair's back plate."""
    return with_head_shapes(as_worn(mesh(((-0.29, CHIN, 0.115), (0.29, 1.64, 0.44)))), face_names)


# Each mesh's bones in its renderer's order (role/*.tmpl.json) and the bone of each of its boxes.
MESH_BONES = {
    "body": (["spine", "spine1", "spine2"], [0]),
    "leotard": (["spine", "spine1", "spine2"], [0]),
    "arm": (["l_upperarm", "l_forearm", "r_upperarm", "r_forearm"], [0, 2]),
    "hand": (["l_hand", "r_hand"], [0, 1]),
    "leg": (["l_thigh", "l_calf", "r_thigh", "r_calf"], [0, 2]),
    "tights": (["l_thigh", "r_thigh"], [0, 1]),
    "hair": (["head"], [0, 0]),
    "earrings": (["head"], [0, 0, 0, 0]),
    "eyes": (["head"], [0, 0]),
    "brows": (["head"], [0, 0]),
}


def skeleton_template():
    """The player's template: her animator on the skeleton, each bone placed from its parent."""
    def node(j, parent_at):
        at = worn_point(j["at"])
        entry = {"id": j["key"], "name": j["name"]}
        local = [round(a - b, 4) + 0.0 for a, b in zip(at, parent_at)]
        if any(local):
            entry["transform"] = {"position": local}
        if j["children"]:
            entry["children"] = [node(c, at) for c in j["children"]]
        return entry
    return {"name": "Player", "components": [{"type": "eng::Animator"}],
            "children": [node(SKELETON, [0, 0, 0])]}


def write(folder, meshes):
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in meshes.items():
        (folder / f"{name}.mesh.json").write_text(json.dumps(data, separators=(",", ":")) + "\n")


def as_worn(data):
    data["vertices"] = [worn_point(v) for v in data["vertices"]]
    return data


def worn_and_skinned(name, data):
    data = as_worn(data)
    if name in MESH_BONES:
        bones, carriers = MESH_BONES[name]
        data = skinned(data, bones, carriers)
    return data


# The contest's shape prompts: each shape a ribbon along the recogniser's own template points, in
# the 0.1 x 0.1 square of the prompt's tip, with a round dot where the finger starts and an arrow
# head where it ends. Along the ribbon u runs from 0.5 at the start to 1.45 at the end (the dot at
# 0.45, the arrow at 1.45); across it v runs from 0 to 1. The prompt's picture (tools/texgen) is
# drawn left of u = 0.5 and clear right of it, so that the prompt's texture offset, scrolled from
# 0 to -1, draws the shape on from its start: the dot at once, the whole line a little before the
# scroll's end, clear of the picture's filtered middle.
PROMPT_SPAN = 0.075          # the shape's longer side
PROMPT_HALF_WIDTH = 0.0074   # of the line, rim included
PROMPT_DOT = 0.0085
PROMPT_ARROW = 0.0075
PROMPT_MITER = 2.0           # at most this many half widths at a sharp turn
PROMPT_START_U, PROMPT_END_U, PROMPT_DOT_U = 0.5, 1.45, 0.45


def prompt_path(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    scale = PROMPT_SPAN / max(max(xs) - min(xs), max(ys) - min(ys), 1e-6)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    path = []
    for x, y in points:
        q = ((x - cx) * scale, (y - cy) * scale)
        if not path or math.dist(q, path[-1]) > 1e-6:
            path.append(q)
    return path


def unit(dx, dy):
    n = math.hypot(dx, dy) or 1
    return dx / n, dy / n


def prompt_ribbon(points):
    path = prompt_path(points)
    lengths = [0.0]
    for a, b in zip(path, path[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1] or 1
    vertices, uv, triangles = [], [], []

    def triangle(a, b, c):
        # Wound as the prompt's quad was, whichever way the stroke turns.
        (ax, ay), (bx, by), (cx, cy) = (vertices[i][:2] for i in (a, b, c))
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        triangles.extend((a, b, c) if area <= 0 else (a, c, b))

    for i, (x, y) in enumerate(path):
        before = path[max(i - 1, 0)]
        after = path[min(i + 1, len(path) - 1)]
        tx, ty = unit(after[0] - before[0], after[1] - before[1])
        nx, ny = -ty, tx
        width = PROMPT_HALF_WIDTH
        if 0 < i < len(path) - 1:
            sx, sy = unit(x - before[0], y - before[1])
            width /= max(abs(nx * -sy + ny * sx), 1 / PROMPT_MITER)
        u = PROMPT_START_U + (PROMPT_END_U - PROMPT_START_U) * lengths[i] / total
        vertices += [[x + nx * width, y + ny * width, 0], [x - nx * width, y - ny * width, 0]]
        uv += [[u, 0], [u, 1]]
        if i:
            a = 2 * i - 2
            triangle(a, a + 1, a + 3)
            triangle(a, a + 3, a + 2)
    # The start's dot: a fan, white at its centre and rimmed at its edge.
    centre = len(vertices)
    vertices.append([path[0][0], path[0][1], 0])
    uv.append([PROMPT_DOT_U, 0.5])
    for k in range(16):
        angle = 2 * math.pi * k / 16
        vertices.append([path[0][0] + PROMPT_DOT * math.cos(angle),
                         path[0][1] + PROMPT_DOT * math.sin(angle), 0])
        uv.append([PROMPT_DOT_U, 0])
    for k in range(16):
        triangle(centre, centre + 1 + k, centre + 1 + (k + 1) % 16)
    # The arrow head, along the last stretch of the stroke.
    end = path[-1]
    tail = next((q for q in reversed(path) if math.dist(q, end) > 2 * PROMPT_HALF_WIDTH), path[0])
    ux, uy = unit(end[0] - tail[0], end[1] - tail[1])
    tip = len(vertices)
    for px, py in ((end[0] + ux * PROMPT_ARROW * 1.6, end[1] + uy * PROMPT_ARROW * 1.6),
                   (end[0] - uy * PROMPT_ARROW * 1.6, end[1] + ux * PROMPT_ARROW * 1.6),
                   (end[0] + uy * PROMPT_ARROW * 1.6, end[1] - ux * PROMPT_ARROW * 1.6)):
        vertices.append([px, py, 0])
        uv.append([PROMPT_END_U, 0.5])
    triangle(tip, tip + 1, tip + 2)
    return {"vertices": [[round(c, 6) for c in v] for v in vertices], "triangles": triangles,
            "uv": [[round(c, 6) for c in t] for t in uv]}


PROMPTS = {}
for cloud in sorted((RESOURCES / "FingerCloud").glob("gestures_*.cloud.json")):
    shape = cloud.name[len("gestures_"):-len(".cloud.json")]
    PROMPTS[f"drawn_{shape}"] = prompt_ribbon(json.loads(cloud.read_text())["points"])

write(ROLE, {name: worn_and_skinned(name, data) for name, data in MESHES.items()})
FACE = face_with_head_shapes()
write(ROLE, {"face": FACE, "skull": skull(FACE["blendShapes"])})
# Each style after the first wears the hair template with its own mesh.
for name, boxes in list(HAIR_STYLES.items())[1:]:
    carriers = [0] * len(boxes)
    write(ROLE, {name: skinned(as_worn(mesh(*boxes)), ["head"], carriers)})
    (ROLE / f"{name}.tmpl.json").write_text(json.dumps({
        "template": "role/hair", "overrides": {"hair_smr": {"components": {
            "eng::SkinnedMeshRenderer": {"sharedMesh": {"asset": f"role/{name}"}}}}}},
        indent=2) + "\n")
write(PROPS, PROP_MESHES)
write(PROPS, {f"judge_{n}": judge(*look) for n, look in enumerate(JUDGES, 1)})
write(RESOURCES / "drawn", PROMPTS)
(ROLE / "player.tmpl.json").write_text(json.dumps(skeleton_template(), indent=2) + "\n")
