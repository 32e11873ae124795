#!/usr/bin/env python3
"""Turns the campaign script (content/Campaign/story.json) into the 43 level documents
content/Campaign/Level{n}.json that the game loads. Run from the repository root:

    python3 tools/build_levels.py            # writes every level
    python3 tools/build_levels.py --check    # exit 1 when a written level is out of date

Each beat of the script lasts BEAT seconds: its caption, the actor's animation (the second
friend's too, or idle), an optional walk, a prop that pops out and stays, a camera shake
with a bump (sounds from content/Audio/audio_table.json).
A lead-in ends a moment after its last caption has come up with the marker that offers the
choices; a choice clip ends, once its last beat has played, with its result marker.

Every clip sets where both friends stand and which props are out at its start, so a clip
shows the same scene however it is reached (played on, replayed after a revive, jumped to).
"""
import json
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

BEAT = 2.5              # seconds per beat
CAPTION_GAP = 0.15      # a caption comes up this long after its beat starts
LEAD_TAIL = 1.0         # a lead-in runs this long past its last beat...
ENABLE_BEFORE_END = 1.5 # ...and offers the choices this long before its end
CHOICE_TAIL = 0.5       # a choice clip runs this long past its last beat...
RESULT_BEFORE_END = 0.3 # ...and says its result this long before its end
WALK_TIME = 1.6         # a walk within a beat takes this long

UNITS = 0.01            # world units per picture pixel: a 1080 x 1920 layer fills the view
GROUND_Y = 9.6 - 1190 * UNITS - 0.25  # where feet stand: a little in front of the ground line
CHARACTER_SCALE = 0.8
HOME_X = {"Zedu": -2.1, "Duzozi": 2.1}
SPOT_X = {"left": -2.9, "center": 0.0, "right": 2.9, "offRight": 8.5, "offLeft": -8.5}
APART = 2.4             # the friends never stand closer than this
LOOPED = {"idle", "walk", "talk", "think", "sad", "happy", "cheer"}

# Where props stand (x, height of their bottom above the feet line, scale, in front of the
# friends). Props not listed stand on the ground: big ones between the friends, small ones
# beside them. Nothing reaches up
# into the caption strip, whose lower edge is 550 pixels below the top (world y 4.1).
PROP_PLACE = {
    "goldenSeed": (2.5, 3.6, 1.0, True),
    "cableCar": (2.4, 2.6, 0.7, False),
    "sleepySun": (0.0, 2.8, 0.6, False),
    "birdhouse": (1.2, 2.8, 0.8, False),
    "sunTree": (0.0, 0.0, 0.72, False),
    "magpieNest": (2.6, 3.2, 0.9, False),
}
# A few scenes where a prop belongs somewhere particular.
LEVEL_PROP_PLACE = {
    (1, "ladder"): (2.4, 0.0, 0.6, False),
    (16, "goldenSeed"): (0.0, 0.6, 1.0, True),
    (42, "sprout"): (0.0, 0.0, 1.2, True),
    (43, "ladder"): (0.6, 0.0, 0.7, False),
    (43, "map"): (-3.6, 0.0, 0.6, True),
    (43, "backpack"): (3.6, 0.0, 0.7, True),
}
SIDE_SPOTS = [3.7, -3.7, 3.2, -3.2]

# Places whose layers scroll: (layer, speed in units per second). At sea the waves roll
# by; elsewhere the scene stands still (the sun is painted into the sky).
SCROLL = {"sea": [("Far", 0.35), ("Near", 0.9)]}
DEFAULT_SCROLL = []
LAYER_WIDTH = 1080 * UNITS
SKY_COLOUR = {
    "meadow": "#8ED0F5", "woods": "#A6D8C0", "river": "#9AD3F0", "village": "#9FD2F2",
    "beach": "#8FD7F2", "sea": "#86C8EE", "cove": "#9FB4C8", "cave": "#2E1F47",
    "snow": "#C9E4F5", "cloudMeadow": "#1E2352", "sunrise": "#F4B38A",
}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def r3(v):
    return round(v, 3)


class Scene:
    """What is where while a level plays: positions of the friends, props that are out."""

    def __init__(self):
        self.x = dict(HOME_X)
        self.props = []  # in the order they came out

    def copy(self):
        s = Scene()
        s.x = dict(self.x)
        s.props = list(self.props)
        return s


def other_of(actor):
    return "Duzozi" if actor == "Zedu" else "Zedu"


def build_clip(level, beats, start, kind, result=None):
    """One timeline: beats played from scene `start`; returns (clip, scene at its end)."""
    scene = start.copy()
    n = len(beats)
    if kind == "lead":
        duration = n * BEAT + LEAD_TAIL
    else:
        duration = n * BEAT + CHOICE_TAIL
    captions = []
    anim = {"Zedu": [], "Duzozi": []}
    moves = {"Zedu": [{"time": 0, "position": [r3(scene.x["Zedu"]), r3(GROUND_Y)]}],
             "Duzozi": [{"time": 0, "position": [r3(scene.x["Duzozi"]), r3(GROUND_Y)]}]}
    prop_on = {p: 0.0 for p in scene.props}
    markers = []
    sounds = []
    for i, b in enumerate(beats):
        t0 = i * BEAT
        last = i == n - 1
        end = duration if last else t0 + BEAT
        captions.append({"start": r3(t0 + CAPTION_GAP), "end": r3(end), "text": b["caption"]})
        actor = b["actor"]
        second = other_of(actor)
        a = b["anim"]
        anim[actor].append({"start": r3(t0), "animation": a, "loop": a in LOOPED})
        o = b.get("other")
        oa = o["anim"] if o else "idle"
        anim[second].append({"start": r3(t0), "animation": oa, "loop": oa in LOOPED})
        if "move" in b:
            target = SPOT_X[b["move"]]
            moved = walk_to(moves, scene, actor, target, t0)
            if moved and a == "walk" and not b["move"].startswith("off"):
                anim[actor].append({"start": r3(t0 + WALK_TIME), "animation": "idle", "loop": True})  # arrived
            elif moved and a != "walk":
                # Walks there first, then does what the beat says.
                anim[actor][-1] = {"start": r3(t0), "animation": "walk", "loop": True}
                anim[actor].append({"start": r3(t0 + WALK_TIME), "animation": a, "loop": a in LOOPED})
            if b["move"].startswith("off"):
                if o and o["anim"] == "walk":
                    walk_to(moves, scene, second, target + (1.2 if target > 0 else -1.2) *
                            (1 if actor == "Zedu" else -1), t0)
            elif abs(scene.x[second] - target) < APART:
                # The other friend steps aside, walking, then goes on with the beat.
                side = 1 if HOME_X[second] > 0 else -1
                away = target + side * APART
                if abs(away) > 3.6:
                    away = target - side * APART
                if walk_to(moves, scene, second, away, t0) and oa != "walk":
                    anim[second][-1] = {"start": r3(t0), "animation": "walk", "loop": True}
                    anim[second].append({"start": r3(t0 + WALK_TIME), "animation": oa, "loop": oa in LOOPED})
        if "prop" in b and b["prop"] not in scene.props:
            scene.props.append(b["prop"])
            prop_on[b["prop"]] = r3(t0 + 0.3)
            sounds.append({"time": r3(t0 + 0.3), "id": "Story.Pop"})
        if b.get("shake"):
            markers.append({"time": r3(t0 + 0.4), "name": "SignalCamShake"})
            sounds.append({"time": r3(t0 + 0.4), "id": "Story.Bump"})
    if kind == "lead":
        markers.append({"time": r3(duration - ENABLE_BEFORE_END), "name": "SignalEnableUI"})
    else:
        markers.append({"time": r3(duration - RESULT_BEFORE_END),
                        "name": "SignalNextStage" if result else "SignalGameOver"})

    tracks = [{"type": "caption", "clips": captions}]
    for who in ("Zedu", "Duzozi"):
        tracks.append({"type": "animation", "target": who, "clips": anim[who]})
        tracks.append({"type": "movement", "target": who, "keys": moves[who]})
    for p in level["props"]:
        clips = [{"start": prop_on[p], "end": r3(duration)}] if p in prop_on else []
        tracks.append({"type": "activation", "target": level["group"][p] + "/" + p, "clips": clips})
    if sounds:
        tracks.append({"type": "sound", "clips": sounds})
    markers.sort(key=lambda m: m["time"])
    return {"duration": r3(duration), "markers": markers, "tracks": tracks}, scene


def walk_to(moves, scene, who, x, t0):
    here = scene.x[who]
    if abs(here - x) < 1e-6:
        return False
    keys = moves[who]
    if keys and keys[-1]["time"] == r3(t0):
        keys[-1]["ease"] = "easeInOut"
    else:
        keys.append({"time": r3(t0), "position": [r3(here), r3(GROUND_Y)], "ease": "easeInOut"})
    keys.append({"time": r3(t0 + WALK_TIME), "position": [r3(x), r3(GROUND_Y)]})
    scene.x[who] = x
    return True


def frame_shift(story_level):
    """How far along its place a level is framed (a fraction of a layer's width): the levels
    of one place each show their own part of it. The first level of a place, and levels
    whose props are placed against the place's own landmarks, keep the place as drawn."""
    no = story_level["level"]
    if any(k[0] == no for k in LEVEL_PROP_PLACE):
        return 0.0
    return FRAMES[(no - FIRST_LEVEL[story_level["place"]]) % len(FRAMES)]


FRAMES = [0.0, 0.38, 0.7, 0.18, 0.55]
FIRST_LEVEL = {}


def prop_placement(level_no, prop, index, width):
    if (level_no, prop) in LEVEL_PROP_PLACE:
        return LEVEL_PROP_PLACE[(level_no, prop)]
    if prop in PROP_PLACE:
        return PROP_PLACE[prop]
    # Big things stand between the friends, behind them; small ones beside them.
    if width >= 500:
        return (0.0, 0.0, 1.0, False)
    return (SIDE_SPOTS[index % len(SIDE_SPOTS)], 0.0, 1.0, False)


def sprite(path, name, x=0.0, y=0.0, z=0.0, scale=None, active=True):
    node = {"name": name, "position": [r3(x), r3(y), z],
            "components": [{"type": "SpriteRenderer", "sprite": path}]}
    if scale is not None and scale != 1.0:
        node["scale"] = [scale, scale]
    if not active:
        node["active"] = False
    return node


def background(place, shift):
    scroll = dict(SCROLL.get(place, DEFAULT_SCROLL))
    layers = []
    for layer in ("Sky", "Far", "Near", "Ground"):
        path = "Campaign/Places/%s/%s" % (place, layer)
        if layer in ("Far", "Near") and shift and layer not in scroll:
            # The layers wrap round: a level framed further along shows two pieces of one.
            x = r3(-shift * LAYER_WIDTH * (0.6 if layer == "Far" else 1.0))
            layers.append({"name": layer, "children": [sprite(path, "A", x=x), sprite(path, "B", x=r3(x + LAYER_WIDTH))]})
        elif layer in scroll:
            # Two copies side by side; the pair jumps back one width when it has gone one.
            layers.append({"name": layer, "components": [
                {"type": "ScrollBackground", "scrollToX": r3(-LAYER_WIDTH), "scrollSpeed": scroll[layer]}],
                "children": [sprite(path, "A"), sprite(path, "B", x=LAYER_WIDTH)]})
        else:
            layers.append(sprite(path, layer))
    return {"name": "Background", "children": layers}


def actor(name, x, facing_right):
    return {"name": name, "position": [r3(x), r3(GROUND_Y)],
            "scale": [CHARACTER_SCALE, CHARACTER_SCALE],
            "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/" + name,
                            "animationName": "idle", "flipX": not facing_right}]}


def build_level(story_level):
    no = story_level["level"]
    level = {"props": [], "group": {}}
    for s in story_level["stages"]:
        for cl in [s["leadIn"]] + [c["clip"] for c in s["choices"]]:
            for b in cl["beats"]:
                if "prop" in b and b["prop"] not in level["props"]:
                    level["props"].append(b["prop"])
    # Props behind the friends, and the few small ones that stand in front of them.
    back, front = [], []
    for i, p in enumerate(level["props"]):
        w, h = png_size(os.path.join(CONTENT, "Campaign", "Props", p + ".png"))
        x, lift, scale, in_front = prop_placement(no, p, i, w)
        y = GROUND_Y + lift + h * UNITS * scale / 2  # props stand on their bottom edge
        (front if in_front else back).append(sprite("Campaign/Props/" + p, p, x, y, scale=scale, active=False))
        level["group"][p] = "FrontProps" if in_front else "Props"

    stages = []
    scene = Scene()
    for s in story_level["stages"]:
        lead, after_lead = build_clip(level, s["leadIn"]["beats"], scene, "lead")
        choices = []
        next_scene = None
        for c in s["choices"]:
            clip, end = build_clip(level, c["clip"]["beats"], after_lead, "choice", c["right"])
            if c["right"] and next_scene is None:
                next_scene = end
            choices.append({"iconChoice": "Campaign/Icons/" + c["icon"], "choiceAsset": clip})
        stages.append({"prepareAsset": lead, "listChoiceData": choices})
        scene = next_scene or after_lead

    main = story_level["mainCharacter"]
    end_x = max(-3.0, min(3.0, scene.x[main]))

    return {
        "name": "Level%d" % no,
        "components": [
            {"type": "TimelinePlayer"},
            {"type": "LevelManager", "endingPoint": "EndingPoint", "mainCharacter": main,
             "listStageData": stages},
        ],
        "children": [
            {"name": "CameraRig", "position": [0, 0, -10], "components": [{"type": "CameraController"}],
             "children": [{"name": "Camera", "tag": "MainCamera", "components": [
                 {"type": "Camera", "orthographicSize": 9.6, "backgroundColor": SKY_COLOUR[story_level["place"]]},
                 {"type": "LevelCamera"}]}]},
            background(story_level["place"], frame_shift(story_level)),
            {"name": "Props", "children": back},
            actor("Zedu", HOME_X["Zedu"], True),
            actor("Duzozi", HOME_X["Duzozi"], False),
            {"name": "FrontProps", "children": front},
            {"name": "EndingPoint", "position": [r3(end_x), r3(GROUND_Y + 2.0)]},
        ],
    }


def main():
    check = "--check" in sys.argv[1:]
    with open(os.path.join(CONTENT, "Campaign", "story.json")) as f:
        story = json.load(f)
    stale = []
    for story_level in story["levels"]:
        FIRST_LEVEL.setdefault(story_level["place"], story_level["level"])
    for story_level in story["levels"]:
        doc = build_level(story_level)
        text = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
        path = os.path.join(CONTENT, "Campaign", "Level%d.json" % story_level["level"])
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        for p in stale:
            print("out of date: " + os.path.relpath(p, ROOT))
        return 1
    print("%d levels %s" % (len(story["levels"]), "checked" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
