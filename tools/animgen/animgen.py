#!/usr/bin/env python3
"""Writes the curves of the clips a player sees into their ".clip.json" files under
content/Resources/: the gymnast's idles, dance moves, poses and cheers (on the bones of
role/player.tmpl.json, which tools/meshgen/meshgen.py writes), the judges' reactions and the camera
rigs' moves. A clip keeps its length, loop flag and events; only its "curves" are written. Run it
again after a change (after meshgen when the skeleton changes):
    tools/animgen/animgen.py
Every move starts and ends in the rest pose, so that clips played back to back do not jump."""
import json
import math
import pathlib

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "content" / "Resources"


def bone_paths():
    """Each bone's short name ("L UpperArm", "Pelvis") -> its path from the animator's object,
    and the pelvis's rest position."""
    player = json.loads((RESOURCES / "role" / "player.tmpl.json").read_text())
    paths, rest = {}, {}

    def walk(node, prefix):
        path = f"{prefix}/{node['name']}" if prefix else node["name"]
        short = node["name"].replace("Bip001 ", "") if node["name"] != "Bip001" else "Root"
        paths[short] = path
        rest[short] = node.get("transform", {}).get("position", [0, 0, 0])
        for child in node.get("children", []):
            walk(child, path)

    for child in player["children"]:
        walk(child, "")
    return paths, rest


BONES, BONE_REST = bone_paths()


def template_position(template, *names):
    """The local position of the object at `names` (a path of child names) in a template."""
    node = json.loads((RESOURCES / f"{template}.tmpl.json").read_text())
    for name in names:
        node = next(c for c in node["children"] if c["name"] == name)
    return node.get("transform", {}).get("position", [0, 0, 0])


def r(v):
    return round(v, 3) + 0.0


# ---- poses: a bone's rotation in degrees (x bends forward, y turns, z leans), all 0 at rest.
# Her left side lies towards -x: an arm lifts sideways by -z on the left and +z on the right.

def arms(left=(0, 0, 0), right=(0, 0, 0)):
    return {"L UpperArm": left, "R UpperArm": right}


REST = {}
ARMS_UP = arms((0, 0, -165), (0, 0, 165))
ARMS_OUT = arms((0, 0, -85), (0, 0, 85))
ARMS_FORWARD = arms((-80, 0, -10), (-80, 0, 10))
LEFT_UP = arms((0, 0, -160), (0, 0, 20))
RIGHT_UP = arms((0, 0, -20), (0, 0, 160))
HANDS_ON_HIPS = {**arms((0, 0, -40), (0, 0, 40)), "L Forearm": (0, 0, 70),
                 "R Forearm": (0, 0, -70)}
V_POSE = {**arms((0, 0, -140), (0, 0, 140)), "Head": (-10, 0, 0)}
KICK_LEFT = {"L Thigh": (-70, 0, 0), **ARMS_OUT}
KICK_RIGHT = {"R Thigh": (-70, 0, 0), **ARMS_OUT}
STAR = {**arms((0, 0, -130), (0, 0, 130)), "L Thigh": (0, 0, -30), "R Thigh": (0, 0, 30)}
BEND_LEFT = {"Spine": (0, 0, 25), **arms((0, 0, -20), (0, 0, 150)), "Head": (0, 0, 10)}
BEND_RIGHT = {"Spine": (0, 0, -25), **arms((0, 0, -150), (0, 0, 20)), "Head": (0, 0, -10)}
BOW = {"Spine": (35, 0, 0), "Head": (15, 0, 0), **arms((-30, 0, 0), (-30, 0, 0))}
SLUMP = {"Spine": (18, 0, 0), "Head": (28, 0, 0), **arms((-5, 0, -5), (-5, 0, 5))}
PUNCH_LEFT = {"Spine": (0, 20, 0), **arms((-90, 0, 0), (-30, 0, 40)), "R Forearm": (0, 0, -90)}
PUNCH_RIGHT = {"Spine": (0, -20, 0), **arms((-30, 0, -40), (-90, 0, 0)), "L Forearm": (0, 0, 90)}
STANCE = {"L Thigh": (0, 0, -20), "R Thigh": (0, 0, 20), **arms((-60, 0, -30), (-60, 0, 30))}
SWING_FORWARD = {**arms((-150, 0, -10), (-150, 0, 10)), "Spine": (-10, 0, 0)}
SWING_BACK = {**arms((40, 0, -10), (40, 0, 10)), "Spine": (12, 0, 0)}
WAVE_A = {**arms((0, 0, -10), (0, 0, 150)), "R Forearm": (0, 0, 30), "Head": (0, 0, -8)}
WAVE_B = {**arms((0, 0, -10), (0, 0, 150)), "R Forearm": (0, 0, -30), "Head": (0, 0, -8)}
PHONE = {**arms((0, 0, -10), (-95, 0, -15)), "R Forearm": (-40, 0, 0), "Head": (20, 0, 0)}
HAND_UP = {**arms((0, 0, -10), (-75, 0, -10)), "R Forearm": (-50, 0, 0), "Head": (12, 0, 0)}
LOOK_LEFT = {"Head": (0, 35, 0), "Spine": (0, 10, 0)}
LOOK_RIGHT = {"Head": (0, -35, 0), "Spine": (0, -10, 0)}
NOD = {"Head": (22, 0, 0)}
TILT = {"Head": (0, 0, 15), **arms((0, 0, -12), (0, 0, 12))}
HAPPY = {"Head": (-12, 0, 10), **arms((0, 0, -35), (0, 0, 35))}
SING = {"Head": (-15, 0, -12), **arms((-60, 0, -20), (-60, 0, 20))}
SHY = {"Head": (15, 0, 12), **arms((-40, 0, 25), (-40, 0, -25))}
HIP_POSE = {**HANDS_ON_HIPS, "Spine": (0, 0, 8), "Head": (0, 0, -10), "R Thigh": (0, 0, 12)}
SALUTE = {**arms((0, 0, -20), (0, 0, 170)), "Head": (-8, 0, 0), "L Thigh": (0, 0, -12)}
STEP_LEFT = {"L Thigh": (-30, 0, 0), "R Thigh": (20, 0, 0), **arms((25, 0, -5), (-25, 0, 5))}
STEP_RIGHT = {"L Thigh": (20, 0, 0), "R Thigh": (-30, 0, 0), **arms((-25, 0, -5), (25, 0, 5))}


class Motion:
    """A clip's keys: a time-ordered list of (time, pose, pelvis lift, turn)."""

    def __init__(self, length):
        self.length = length
        self.frames = []

    def at(self, fraction, pose, lift=0.0, turn=0.0):
        self.frames.append((fraction * self.length, pose, lift, turn))
        return self

    def curves(self):
        names = sorted({b for _, pose, _, _ in self.frames for b in pose} | {"Pelvis"},
                       key=list(BONES).index)
        out = []
        for bone in names:
            keys = []
            for time, pose, _, turn in self.frames:
                x, y, z = pose.get(bone, (0, 0, 0))
                if bone == "Pelvis":
                    y += turn
                keys.append({"time": r(time), "value": [r(x), r(y), r(z)]})
            out.append({"path": BONES[bone], "property": "rotation", "keys": keys})
        rest = BONE_REST["Pelvis"]
        lifts = [{"time": r(t), "value": [r(rest[0]), r(rest[1] + lift), r(rest[2])]}
                 for t, _, lift, _ in self.frames]
        if any(lift for _, _, lift, _ in self.frames):
            out.append({"path": BONES["Pelvis"], "property": "position", "keys": lifts})
        return out


def sequence(length, poses, lifts=None, turns=None):
    """From rest through the poses, evenly spaced, and back to rest (facing front, after the
    whole turns)."""
    m = Motion(length).at(0, REST)
    n = len(poses)
    for i, pose in enumerate(poses):
        m.at((i + 1) / (n + 1), pose, lifts[i] if lifts else 0.0, turns[i] if turns else 0.0)
    return m.at(1, REST, 0.0, round(turns[-1] / 360) * 360 if turns else 0.0).curves()


def hold(length, pose, lift=0.0):
    """Into a pose by a third of the clip, held to its end."""
    return Motion(length).at(0, REST).at(0.3, pose, lift).at(1, pose, lift).curves()


def breathe(length, pose=REST):
    """An idle: a slow breath around the pose, ending where it began."""
    def breath(amount):
        out = {b: v for b, v in pose.items()}
        x, y, z = out.get("Spine", (0, 0, 0))
        out["Spine"] = (x + 3 * amount, y, z)
        lx, ly, lz = out.get("L UpperArm", (0, 0, 0))
        rx, ry, rz = out.get("R UpperArm", (0, 0, 0))
        out["L UpperArm"] = (lx, ly, lz - 6 * amount)
        out["R UpperArm"] = (rx, ry, rz + 6 * amount)
        hx, hy, hz = out.get("Head", (0, 0, 0))
        out["Head"] = (hx, hy, hz + 4 * amount)
        return out
    return (Motion(length).at(0, breath(0)).at(0.25, breath(1)).at(0.5, breath(0))
            .at(0.75, breath(-1)).at(1, breath(0)).curves())


def cheer(length):
    return sequence(length, [ARMS_UP, V_POSE, ARMS_UP, V_POSE], lifts=[0.12, 0, 0.12, 0])


# ---- the dances: six moves for each apparatus, and two misses.
DANCES = {
    "cyrwheel": [
        ([STAR, ARMS_UP, STAR, V_POSE], [0.1, 0, 0.1, 0], [90, 180, 270, 360]),
        ([ARMS_OUT, ARMS_UP, ARMS_OUT, ARMS_UP], None, [180, 360, 540, 720]),
        ([BEND_LEFT, BEND_RIGHT, BEND_LEFT, STAR], None, None),
        ([KICK_LEFT, ARMS_UP, KICK_RIGHT, V_POSE], [0, 0.1, 0, 0.1], [0, 90, 180, 360]),
        ([STAR, BOW, STAR, ARMS_UP], [0.12, 0, 0.12, 0], None),
        ([LEFT_UP, RIGHT_UP, LEFT_UP, ARMS_UP], None, [60, 120, 240, 360]),
    ],
    "swing": [
        ([SWING_FORWARD, SWING_BACK, SWING_FORWARD, SWING_BACK, V_POSE], None, None),
        ([KICK_LEFT, SWING_FORWARD, KICK_RIGHT, SWING_FORWARD], [0, 0.08, 0, 0.08], None),
        ([ARMS_UP, SWING_BACK, ARMS_UP, STAR], [0.1, 0, 0.1, 0.1], [0, 0, 180, 360]),
        ([BEND_LEFT, SWING_FORWARD, BEND_RIGHT, SWING_FORWARD], None, None),
        ([STAR, SWING_BACK, STAR, V_POSE], [0.12, 0, 0.12, 0], None),
        ([SWING_FORWARD, KICK_RIGHT, SWING_FORWARD, KICK_LEFT, ARMS_UP], None, [0, 90, 180, 270, 360]),
    ],
    "jujutsu": [
        ([STANCE, PUNCH_LEFT, PUNCH_RIGHT, STANCE], None, None),
        ([STANCE, KICK_LEFT, STANCE, KICK_RIGHT], [0, 0.05, 0, 0.05], None),
        ([PUNCH_RIGHT, PUNCH_LEFT, KICK_RIGHT, STANCE], None, [0, 0, 180, 360]),
        ([STANCE, BOW, STANCE, V_POSE], None, None),
        ([KICK_LEFT, PUNCH_RIGHT, KICK_RIGHT, PUNCH_LEFT], [0.05, 0, 0.05, 0], None),
        ([STANCE, ARMS_FORWARD, STAR, V_POSE], [0, 0, 0.12, 0], [0, 90, 270, 360]),
    ],
}


def role_clips():
    """Clip path -> curves of the gymnast's clips."""
    clips = {}

    def length(path):
        return json.loads((RESOURCES / f"{path}.clip.json").read_text())["length"]

    def put(path, make):
        clips[path] = make(length(path))

    for kind, moves in DANCES.items():
        put(f"contest/anim/{kind}_standby", breathe)
        for i, (poses, lifts, turns) in enumerate(moves, 1):
            put(f"contest/anim/{kind}_dance0{i}",
                lambda n, p=poses, li=lifts, t=turns: sequence(n, p, li, t))
        put(f"contest/anim/{kind}_lose01", lambda n: sequence(n, [SLUMP]))
        put(f"contest/anim/{kind}_lose02", lambda n: sequence(n, [SLUMP, LOOK_LEFT]))
    for name, pose in (("dance_pose01", V_POSE), ("dance_pose02", HIP_POSE),
                       ("dance_pose03", SALUTE)):
        put(f"contest/step/{name}", lambda n, p=pose: hold(n, p))
    put("contest/step/contest_step_standby", breathe)
    put("contest/rater/rater_standby", breathe)
    put("contest/rater/score_success", cheer)
    put("contest/rater/score_lose", lambda n: hold(n, SLUMP))
    put("contest/admission/admission_standby", breathe)
    put("contest/admission/admission_walk",
        lambda n: Motion(n).at(0, REST).at(0.25, STEP_LEFT).at(0.5, REST).at(0.75, STEP_RIGHT)
        .at(1, REST).curves())
    put("contest/admission/admission_01",
        lambda n: sequence(n, [STEP_LEFT, STEP_RIGHT, STEP_LEFT, STEP_RIGHT, WAVE_A]))
    put("contest/admission/standby_to_pose", lambda n: hold(n, HIP_POSE))
    put("contest/admission/pose_to_standby",
        lambda n: Motion(n).at(0, HIP_POSE).at(1, REST).curves())
    for name, pose in (("photo_pose001", V_POSE), ("photo_pose002", HIP_POSE),
                       ("photo_pose003", SALUTE), ("contest_selfie_01", PHONE),
                       ("contest_selfie_02", {**PHONE, "Head": (5, 0, 15)}),
                       ("contest_selfie_03", {**PHONE, "L UpperArm": (0, 0, -120)})):
        put(f"covershoot/role/{name}", lambda n, p=pose: hold(n, p))
    for name in ("photo_standby", "contest_selfie_standby"):
        put(f"covershoot/role/{name}", breathe)
    for name, pose in (("com_pose01", V_POSE), ("com_pose02", HIP_POSE), ("com_pose03", SALUTE),
                       ("com_pose04", HAPPY)):
        put(f"multiRole/{name}", lambda n, p=pose: sequence(n, [p, p]))
    put("multiRole/com_standby", breathe)
    put("snapshot/pose_001", lambda n: hold(n, HIP_POSE))
    for folder in ("dressup", "clinic"):
        put(f"{folder}/idle", breathe)
        put(f"{folder}/pose", lambda n: sequence(n, [HIP_POSE, HIP_POSE]))
        put(f"{folder}/special", cheer)
    put("dressup/special/twirl", lambda n: sequence(n, [ARMS_UP, ARMS_UP, V_POSE],
                                                     turns=[120, 240, 360]))
    for name, poses in (("clinic_standby", None), ("clinic_standby02", None),
                        ("clinic_echometer", [SHY, TILT]), ("clinic_icebag", [SHY, SLUMP]),
                        ("clinic_injection", [SHY, LOOK_LEFT, SHY]),
                        ("clinic_smile", [HAPPY, TILT]), ("clinic_spray", [SHY]),
                        ("clinic_takemedicine", [HAND_UP, NOD]),
                        ("clinic_thermometer", [HAND_UP, TILT]), ("clinic_win", None)):
        path = f"clinic/clips/{name}"
        if name == "clinic_win":
            put(path, cheer)
        elif poses is None:
            put(path, breathe)
        else:
            put(path, lambda n, p=poses: sequence(n, p))
    for name, poses in (("girl_face_happylook", [HAPPY, LOOK_LEFT]),
                        ("girl_face_hi", [WAVE_A, WAVE_B, WAVE_A]),
                        ("girl_face_look", [LOOK_LEFT, LOOK_RIGHT]),
                        ("girl_face_no", [LOOK_LEFT, LOOK_RIGHT, LOOK_LEFT, LOOK_RIGHT]),
                        ("girl_face_nod", [NOD, REST, NOD]),
                        ("girl_face_see", [TILT, NOD]), ("girl_face_sing", [SING, TILT, SING])):
        put(f"makeup/anim/{name}", lambda n, p=poses: sequence(n, p))
    put("makeup/anim/girl_face_standby", breathe)
    put("makeup/anim/nail_standby", lambda n: breathe(n, HAND_UP))
    put("makeup/anim/nail_handup", lambda n: Motion(n).at(0, REST).at(1, HAND_UP).curves())
    put("makeup/anim/nail_handdown", lambda n: Motion(n).at(0, HAND_UP).at(1, REST).curves())
    put("map/npc_idle", breathe)
    put("map/npc_pose", lambda n: sequence(n, [HIP_POSE, HIP_POSE]))
    put("map/npc_special", cheer)
    put("map/npc_invitation", lambda n: sequence(n, [WAVE_A, WAVE_B, WAVE_A]))
    put("intro/intro_01", lambda n: sequence(n, [LOOK_LEFT, LOOK_RIGHT, HAPPY]))
    put("intro/intro_02", lambda n: hold(n, PHONE))
    put("intro/intro_02_click", lambda n: Motion(n).at(0, PHONE).at(0.5, {**PHONE, "Head": (10, 0, 0)})
        .at(1, PHONE).curves())
    # A cut to the cheer: her arms are up from its first frame.
    put("intro/intro_03", lambda n: Motion(n).at(0, ARMS_UP, 0.12).at(0.25, V_POSE)
        .at(0.5, ARMS_UP, 0.12).at(0.75, V_POSE).at(1, REST).curves())
    return clips


# ---- the judges: each turns and sways as a whole in her seat (rest: upright, unturned).

def judge_curves(length, keys):
    """`keys`: (fraction, (tilt x, turn y, lean z), height scale)."""
    rotation = [{"time": r(f * length), "value": [r(a) for a in angles]} for f, angles, _ in keys]
    scale = [{"time": r(f * length), "value": [1.0, r(s), 1.0]} for f, _, s in keys]
    return [{"path": "", "property": "rotation", "keys": rotation},
            {"path": "", "property": "scale", "keys": scale}]


def judge_clips():
    still = (0, 0, 0)
    return {
        "contest/judge/standby": lambda n: judge_curves(
            n, [(0, still, 1), (0.25, (0, 0, 2), 1.01), (0.5, still, 1), (0.75, (0, 0, -2), 1.01),
                (1, still, 1)]),
        "contest/judge/pose": lambda n: judge_curves(
            n, [(0, still, 1), (0.3, (-8, 10, 0), 1.03), (0.8, (-8, 10, 0), 1.03), (1, still, 1)]),
        "contest/judge/yes": lambda n: judge_curves(
            n, [(0, still, 1), (0.2, (12, 0, 0), 1.06), (0.45, still, 1), (0.7, (12, 0, 0), 1.06),
                (1, still, 1)]),
        "contest/judge/no": lambda n: judge_curves(
            n, [(0, still, 1), (0.2, (0, 18, 0), 0.97), (0.45, (0, -18, 0), 0.97),
                (0.7, (0, 18, 0), 0.97), (1, still, 1)]),
        "contest/judge/reaction": lambda n: judge_curves(
            n, [(0, still, 1), (0.2, (-6, 0, 6), 1.12), (0.4, still, 0.95),
                (0.6, (-6, 0, -6), 1.12), (0.8, still, 0.97), (1, still, 1)]),
    }


# ---- the camera rigs: the "camera" node drifts round her while its target stays on her.

def rig_curves(length, rest, target_rest, offsets):
    """`offsets`: (fraction, (dx, dy, dz)) of the camera node from its rest."""
    camera, target = [], []
    for f, (dx, dy, dz) in offsets:
        t = r(f * length)
        camera.append({"time": t, "value": [r(rest[0] + dx), r(rest[1] + dy), r(rest[2] + dz)]})
        target.append({"time": t, "value": [r(target_rest[0] - dx), r(target_rest[1] - dy),
                                            r(target_rest[2] - dz)]})
    return [{"path": "camera", "property": "position", "keys": camera},
            {"path": "camera/cameratarget", "property": "position", "keys": target}]


def camera_moves(i):
    """The drift of the rig's i-th move: round one side or the other, in, and back."""
    side = 1 if i % 2 else -1
    reach = 0.6 + 0.1 * (i % 3)
    return [(0, (0, 0, 0)), (0.3, (side * reach, 0.15, 0.5)), (0.65, (-side * reach * 0.5, -0.1, 0.9)),
            (1, (0, 0, 0))]


def rig_clips():
    clips = {}

    def rig(template, clip, offsets, animated=()):
        """`animated`: the path in the template to the object with the rig's animator."""
        rest = template_position(template, *animated, "camera")
        target = template_position(template, *animated, "camera", "cameratarget")
        n = json.loads((RESOURCES / f"{clip}.clip.json").read_text())["length"]
        clips[clip] = rig_curves(n, rest, target, offsets)

    sway = [(0, (0, 0, 0)), (0.25, (0.15, 0.05, 0)), (0.5, (0, 0, 0)), (0.75, (-0.15, -0.05, 0)),
            (1, (0, 0, 0))]
    for kind in DANCES:
        template = f"draw_{kind}_camera"
        rig(template, f"contest/camera/{kind}_standby", sway)
        for i in range(1, 7):
            rig(template, f"contest/camera/{kind}_dance0{i}", camera_moves(i))
        for i in (1, 2):
            rig(template, f"contest/camera/{kind}_lose0{i}",
                [(0, (0, 0, 0)), (0.5, (0, -0.2, 1.0)), (1, (0, 0, 0))])
    for i, name in enumerate(("contest_selfie_01", "contest_selfie_02", "contest_selfie_03")):
        rig("covershoot/cam@contest_selfie_01", f"covershoot/rig/{name}",
            [(0, (0, 0, 0)), (0.4, ((-1) ** i * 0.08, 0.03, 0.05)), (1, ((-1) ** i * 0.08, 0.03, 0.05))])
    rig("covershoot/cam@contest_selfie_01", "covershoot/rig/contest_selfie_standby",
        [(0, (0, 0, 0)), (0.5, (0.03, 0.02, 0)), (1, (0, 0, 0))])
    for i, name in enumerate(("photo_pose001", "photo_pose002", "photo_pose003")):
        rig("covershoot/cam@photo_pose002", f"covershoot/rig/{name}",
            [(0, (0, 0, 0)), (0.4, ((-1) ** i * 0.4, 0.1, 0.6)), (1, ((-1) ** i * 0.4, 0.1, 0.6))])
    rig("covershoot/cam@photo_pose002", "covershoot/rig/photo_standby", sway)
    # The opening's admission: the camera comes in with her as she walks on.
    rig("contest_admission", "contest/admission/admission_01",
        [(0, (0, 0, 0)), (0.5, (0.3, -0.05, 1.0)), (1, (0, -0.1, 2.0))], ("CameraPath",))
    # The opening's cinematic: the rig's camera frames her in each shot (standing where the
    # scene's "RoleRoot" puts her, facing +z towards the rig), from its first pose to its last, looking at
    # her all the way; the same clips play on her and on the phone, which take their own curves.
    # The phone shows in her hand for the second shot only (its mesh is put away at scale 0).
    for clip, moves in INTRO_SHOTS.items():
        n = json.loads((RESOURCES / f"{clip}.clip.json").read_text())["length"]
        shown = 1.0 if clip == "intro/intro_02" else 0.0
        clips[clip] = intro_camera_curves(n, moves) + [
            {"path": "PhoneMesh", "property": "scale",
             "keys": [{"time": t, "value": [shown] * 3} for t in (0.0, r(n))]}]
    return clips


# (fraction, camera, the point it looks at), in the scene's world, for each shot: the landing
# whole, close on her and the phone in her hand, then back out for the cheer with her arms up.
INTRO_SHOTS = {
    "intro/intro_01": [(0, (0, 0.65, 2.6), (0, 0.45, -0.2)), (1, (0, 0.55, 1.9), (0, 0.45, -0.2))],
    "intro/intro_02": [(0, (-0.4, 0.85, 1.2), (0.06, 0.64, -0.12)),
                       (1, (-0.28, 0.8, 0.85), (0.08, 0.66, -0.12))],
    "intro/intro_03": [(0, (0, 0.6, 1.9), (0, 0.55, -0.2)), (1, (0, 0.6, 2.5), (0, 0.55, -0.2))],
}


def scene_pose(scene, name):
    """The position and turn about y (degrees) of a top-level object of a scene."""
    objects = json.loads((RESOURCES.parent / "Scenes" / f"{scene}.scene.json").read_text())
    node = next(o for o in objects["objects"] if o.get("name") == name)
    transform = node.get("transform", {})
    return transform.get("position", [0, 0, 0]), transform.get("rotation", [0, 0, 0])[1]


def intro_camera_curves(length, moves):
    """The rig's "MainCamera" at each pose of `moves`, in the rig's own space, turned to look at
    its point (pitch then yaw, no roll)."""
    (rx, ry, rz), turn = scene_pose("Intro", "CameraRig")
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))

    def local(p):
        dx, dy, dz = p[0] - rx, p[1] - ry, p[2] - rz
        return (cos * dx - sin * dz, dy, sin * dx + cos * dz)

    position, rotation = [], []
    for f, camera, target in moves:
        at, look = local(camera), local(target)
        fx, fy, fz = (look[i] - at[i] for i in range(3))
        pitch = math.degrees(math.asin(-fy / math.sqrt(fx * fx + fy * fy + fz * fz)))
        yaw = math.degrees(math.atan2(fx, fz))
        t = r(f * length)
        position.append({"time": t, "value": [r(v) for v in at]})
        rotation.append({"time": t, "value": [r(pitch), r(yaw), 0.0]})
    return [{"path": "MainCamera", "property": "position", "keys": position},
            {"path": "MainCamera", "property": "rotation", "keys": rotation}]
    return clips


def write(curves_by_clip):
    for clip, curves in sorted(curves_by_clip.items()):
        file = RESOURCES / f"{clip}.clip.json"
        data = json.loads(file.read_text())
        existing = data.pop("curves", [])
        events = data.pop("events", None)
        data["curves"] = [c for c in existing if c["path"] not in {x["path"] for x in curves}]
        data["curves"] += curves
        if events is not None:
            data["events"] = events
        file.write_text(json.dumps(data, separators=(", ", ": ")) + "\n")


def resolved(makers):
    out = {}
    for clip, make in makers.items():
        n = json.loads((RESOURCES / f"{clip}.clip.json").read_text())["length"]
        out[clip] = make(n)
    return out


everything = {}
for source in (role_clips(), resolved(judge_clips()), rig_clips()):
    for clip, curves in source.items():
        everything.setdefault(clip, []).extend(curves)
write(everything)
