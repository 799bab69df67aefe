#!/usr/bin/env python3
"""Writes the gymnast's simple low-poly meshes (boxes with uv) as ".mesh.json" files under
content/Resources/role/, so that renders show a figure in her clothes. Run it again after a change:
    tools/meshgen/meshgen.py
The face grid (face.mesh.json) is kept as it is: the make-up kits paint its texture."""
import json
import pathlib

ROLE = pathlib.Path(__file__).resolve().parents[2] / "content" / "Resources" / "role"


def box(lo, hi):
    """Six faces of four corners each, uv 0..1 over every face."""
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
    for face in faces:
        base = len(vertices)
        vertices += [list(p) for p in face]
        uv += [[0, 0], [1, 0], [1, 1], [0, 1]]
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return vertices, uv, triangles


def mesh(*boxes):
    vertices, uv, triangles = [], [], []
    for lo, hi in boxes:
        v, u, t = box(lo, hi)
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
    "hair": mesh(((-0.48, 1.55, 0.1), (0.48, 1.72, 0.62)), ((-0.48, 1.1, 0.5), (0.48, 1.6, 0.64))),
    "shadow": {"vertices": [[-0.6, 0.005, -0.2], [0.6, 0.005, -0.2], [0.6, 0.005, 0.8],
                            [-0.6, 0.005, 0.8]],
               "triangles": [0, 2, 1, 0, 3, 2], "uv": [[0, 0], [1, 0], [1, 1], [0, 1]]},
}

for name, data in MESHES.items():
    (ROLE / f"{name}.mesh.json").write_text(json.dumps(data, separators=(",", ":")) + "\n")
