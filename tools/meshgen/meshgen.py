#!/usr/bin/env python3
"""Writes the simple low-poly meshes (boxes with uv) of the gymnast under content/Resources/role/
and of the scenes' props under content/Resources/props/ as ".mesh.json" files, so that renders
show a figure in her clothes on a stage. Run it again after a change:
    tools/meshgen/meshgen.py
The face grid (face.mesh.json) keeps its vertices and uv, which the make-up kits paint; only its
head-size blend shapes are written here."""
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


MESHES = {
    "body": mesh(((-0.25, 0.55, 0.15), (0.25, 1.1, 0.45))),
    "arm": mesh(*mirrored((0.27, 0.62, 0.22), (0.37, 1.05, 0.36))),
    "hand": mesh(*mirrored((0.27, 0.52, 0.24), (0.37, 0.62, 0.34))),
    "leg": mesh(*mirrored((0.04, 0.0, 0.22), (0.2, 0.55, 0.38))),
    "leotard": mesh(((-0.26, 0.55, 0.14), (0.26, 1.02, 0.46))),
    "tights": mesh(*mirrored((0.035, 0.08, 0.21), (0.21, 0.56, 0.39))),
    "hair": mesh(((-0.33, 1.6, 0.08), (0.33, 1.76, 0.5)), ((-0.33, 1.05, 0.42), (0.33, 1.7, 0.52))),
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
    # A judge in her seat, facing -z: legs, body and head.
    "judge": mesh(((-0.2, 0, -0.2), (0.2, 0.5, 0.1)), ((-0.25, 0.5, -0.1), (0.25, 1.2, 0.2)),
                  ((-0.2, 1.25, -0.15), (0.2, 1.6, 0.2))),
    # A stylist standing at her booth, facing -z: legs, body, arms and head.
    "stylist": mesh(*mirrored((0.05, 0, -0.1), (0.2, 0.8, 0.1)),
                    ((-0.28, 0.8, -0.15), (0.28, 1.45, 0.15)),
                    *mirrored((0.3, 0.85, -0.08), (0.42, 1.4, 0.08)),
                    ((-0.2, 1.5, -0.18), (0.2, 1.9, 0.18))),
    # A phone held upright, its screen towards -z.
    "phone": mesh(((-0.035, -0.07, -0.005), (0.035, 0.07, 0.005))),
    "star": star(0.25, 0.11, 0.02),
}


def face_with_head_shapes():
    """The face grid (5 x 5 vertices, its uv kept from the file, since the make-up kits paint by
    them) with its head-size shapes 6, 7 and 8: smaller, rounder and larger, each grown from the
    chin so that the face stays on the neck."""
    face = json.loads((ROLE / "face.mesh.json").read_text())
    face["vertices"] = [[x, 1.1 + 0.15 * row, 0.1] for row in range(5)
                        for x in (-0.3, -0.15, 0.0, 0.15, 0.3)]
    face = as_worn(face)
    chin = min(v[1] for v in face["vertices"])
    sizes = {6: (0.92, 0.92), 7: (1.08, 0.98), 8: (1.12, 1.12)}
    deltas = []
    for shape in range(len(face["blendShapes"])):
        sx, sy = sizes.get(shape, (1, 1))
        deltas.append([] if shape not in sizes else
                      [[round(x * (sx - 1), 4), round((y - chin) * (sy - 1), 4), 0]
                       for x, y, _ in face["vertices"]])
    face["blendShapeDeltas"] = deltas
    return face


def write(folder, meshes):
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in meshes.items():
        (folder / f"{name}.mesh.json").write_text(json.dumps(data, separators=(",", ":")) + "\n")


def as_worn(data):
    """The gymnast is modelled facing -z at twice her size; she stands facing +z (where the
    cameras that picture her look from) at the scale of a child."""
    scale = 0.62
    # Turned half round (x and z negated, + 0.0 keeps -0.0 out of the files) and scaled.
    data["vertices"] = [[round(-x * scale, 4) + 0.0, round(y * scale, 4),
                         round(-z * scale, 4) + 0.0] for x, y, z in data["vertices"]]
    return data


write(ROLE, {name: as_worn(data) for name, data in MESHES.items()})
write(ROLE, {"face": face_with_head_shapes()})
write(PROPS, PROP_MESHES)
