#!/usr/bin/env python3
"""Turns the campaign script into the 43 level documents content/Campaign/Level{n}.json that
the game loads. The script is content/Campaign/story.json (title, places, pictures) and one
file a level, content/Campaign/Story/Level{n}.json. Run from the repository root:

    python3 tools/build_levels.py            # writes every level
    python3 tools/build_levels.py 7 8        # writes levels 7 and 8 only
    python3 tools/build_levels.py --check    # exit 1 when a written level is out of date
    python3 tools/build_levels.py --content-dir DIR   # another content folder

Each beat of the script lasts BEAT seconds (or its own "seconds"): its caption, the actor's
animation (the second friend's too, or idle), an optional walk or path, things that come
out, go, move or act, what the friends hold, a camera shake with a bump (sounds from
content/Audio/audio_table.json). content/Campaign/README.md lists a beat's members.
A lead-in ends a moment after its last caption has come up with the marker that offers the
choices; a choice clip ends, once its last beat has played, with its result marker.

Every clip sets where both friends stand, what they hold, which things are out, where they
are and what they do at its start, so a clip shows the same scene however it is reached
(played on, replayed after a revive, jumped to).
"""
import argparse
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
PATH_TIME = 2.0         # a path within a beat takes at most this long
GLIDE_TIME = 1.2        # a thing moved within a beat gets there in this long

UNITS = 0.01            # world units per picture pixel: a 1080 x 1920 layer fills the view
GROUND_Y = 9.6 - 1190 * UNITS - 0.25  # where feet stand: a little in front of the ground line
CHARACTER_SCALE = 0.8
HOME_X = {"Zedu": -2.1, "Duzozi": 2.1}
FACING = {"Zedu": "right", "Duzozi": "left"}  # the friends face each other
TURN_TIME = 0.12        # a friend turns round this quickly
SPOT_X = {"left": -2.9, "center": 0.0, "right": 2.9, "offRight": 8.5, "offLeft": -8.5}
APART = 2.4             # the friends never stand closer than this
LOOPED = {"idle", "walk", "talk", "think", "sad", "happy", "cheer",
          "climb", "carry", "push", "pull", "dig", "paddle", "blow", "pour", "eat", "sleep", "wave", "ride"}
# The supporting characters' clips that loop; the others play once and the creature goes
# back to idle when its beat ends.
CREATURE_LOOPED = {"idle", "happy", "sleep", "flap", "fly", "swim", "talk", "wave"}
HELD_SIZE = 190         # a held picture's side, skeleton units
HAND_SLOT = {"right": "Item_Right", "left": "Item_Left"}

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


class ScriptError(Exception):
    pass


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def r3(v):
    return round(v, 3)


def upper_first(name):
    return name[:1].upper() + name[1:]


def creature_file(name):
    return os.path.join(CONTENT, "Skeletons", "Creatures", upper_first(name) + ".json")


def picture_of(name, folders=("Props", "Icons")):
    """The picture of a thing that is no creature: a prop's, else an icon's (a held item
    looks among the icons first: they are drawn to be held)."""
    for folder in folders:
        if os.path.exists(os.path.join(CONTENT, "Campaign", folder, name + ".png")):
            return "Campaign/%s/%s" % (folder, name)
    return None


class Thing:
    """A prop or a supporting character of a level: where it is authored to stand."""

    def __init__(self, name, creature, picture, x, y, scale, front, flip):
        self.name, self.creature, self.picture = name, creature, picture
        self.x, self.y, self.scale, self.front, self.flip = x, y, scale, front, flip
        self.rotation = 0
        self.skeleton = upper_first(name)

    @property
    def path(self):
        return ("FrontProps/" if self.front else "Props/") + self.name

    def scale_pair(self, s=1.0):
        # A creature turns round by its skeleton's flipX; a picture by a negative scale.
        mirrored = self.flip and not self.creature
        return [r3(-self.scale * s if mirrored else self.scale * s), r3(self.scale * s)]


class Scene:
    """What is where while a level plays: where the friends stand, what they hold, which
    things are out, where they are and what the creatures are doing."""

    def __init__(self):
        self.pos = {who: (x, GROUND_Y) for who, x in HOME_X.items()}
        self.props = []   # out, in the order they came out
        self.at = {}      # things moved away from where they were authored
        self.acting = {}  # creatures in a looping clip other than idle
        self.held = {}    # (who, hand) -> what is held and how
        self.facing = dict(FACING)  # who -> "right" or "left"

    def copy(self):
        s = Scene()
        s.pos = dict(self.pos)
        s.props = list(self.props)
        s.at = dict(self.at)
        s.acting = dict(self.acting)
        s.held = dict(self.held)
        s.facing = dict(self.facing)
        return s


def other_of(actor):
    return "Duzozi" if actor == "Zedu" else "Zedu"


def read_hold(value, where):
    """A beat's hold value: an item name or {"item", "hand", "size", "x", "y", "rotation"}."""
    if isinstance(value, str):
        value = {"item": value}
    if not isinstance(value, dict) or not isinstance(value.get("item"), str):
        raise ScriptError("%s: a hold is an item name or an object with an \"item\"" % where)
    unknown = set(value) - {"item", "hand", "size", "x", "y", "rotation"}
    if unknown:
        raise ScriptError("%s: unknown member \"%s\"" % (where, sorted(unknown)[0]))
    picture = picture_of(value["item"], ("Icons", "Props"))
    if picture is None:
        raise ScriptError("%s: \"%s\" has no picture in Campaign/Icons or Campaign/Props" % (where, value["item"]))
    hand = value.get("hand", "right")
    if hand not in HAND_SLOT:
        raise ScriptError("%s: hand is \"right\" or \"left\"" % where)
    size = value.get("size", HELD_SIZE)
    # The longer side is `size`; the picture keeps its shape (a held ladder stays a ladder).
    w, h = png_size(os.path.join(CONTENT, picture + ".png"))
    longer = max(w, h)
    return {"picture": picture, "hand": hand, "width": r3(size * w / longer), "height": r3(size * h / longer),
            "x": value.get("x", 0), "y": value.get("y", -30), "rotation": value.get("rotation", 0)}


def picture_motion(kind, thing, base, t0, length):
    """Movement keys (position, scale, rotation) of a picture thing doing `kind` from t0;
    returns (keys, where it ends up, whether it is gone at the end)."""
    x, y = base
    s = thing.scale_pair()
    keys = []

    def key(t, pos=None, scale=None, rot=None, ease=None):
        k = {"time": r3(t0 + t)}
        if pos is not None:
            k["position"] = [r3(pos[0]), r3(pos[1])]
        if scale is not None:
            k["scale"] = [r3(scale[0]), r3(scale[1])]
        if rot is not None:
            k["rotation"] = r3(rot)
        if ease:
            k["ease"] = ease
        keys.append(k)

    end, gone = (x, y), False
    if kind == "hop":
        for i in range(2):
            key(i * 0.5, pos=(x, y), ease="easeOut")
            key(i * 0.5 + 0.25, pos=(x, y + 0.6), ease="easeIn")
        key(1.0, pos=(x, y))
    elif kind == "nod":
        for i, a in enumerate([0, -10, 0, -10, 0]):
            key(i * 0.25, rot=a, ease="easeInOut")
    elif kind == "wobble":
        for i, a in enumerate([0, 8, -8, 6, -6, 0]):
            key(i * 0.2, rot=a, ease="easeInOut")
    elif kind == "spin":
        key(0, rot=0, ease="easeInOut")
        key(1.0, rot=-360)
        key(1.01, rot=0)
    elif kind == "grow":
        key(0, scale=(0, 0), ease="easeOut")
        key(0.45, scale=(s[0] * 1.12, s[1] * 1.12), ease="easeInOut")
        key(0.65, scale=s)
    elif kind == "shrink":
        key(0, scale=s, ease="easeIn")
        key(0.6, scale=(0, 0))
        gone = True
    elif kind == "float":
        n = max(2, int(length / 0.8))
        for i in range(n + 1):
            key(i * length / n, pos=(x, y + (0.18 if i % 2 else 0)), ease="easeInOut")
    elif kind == "fly":
        key(0, pos=(x, y), ease="easeIn")
        key(min(length, 1.8), pos=(x + 2.0, y + 7.0))
        gone = True
    elif kind == "fall":
        half = thing_half_height(thing)
        ground = GROUND_Y + half
        key(0, pos=(x, y), ease="easeIn")
        key(0.55, pos=(x, ground), ease="easeOut")
        key(0.7, pos=(x, ground + 0.25), ease="easeIn")
        key(0.85, pos=(x, ground))
        end = (x, ground)
    else:
        raise ScriptError("unknown motion \"%s\" for \"%s\"" % (kind, thing.name))
    return keys, end, gone


def thing_half_height(thing):
    if thing.creature:
        return 0.0  # a creature stands on its own origin
    w, h = png_size(os.path.join(CONTENT, thing.picture + ".png"))
    return h * UNITS * thing.scale / 2


def build_clip(level, beats, start, kind, result=None, where=""):
    """One timeline: beats played from scene `start`; returns (clip, scene at its end)."""
    scene = start.copy()
    things = level["things"]
    n = len(beats)
    lengths = [b.get("seconds", BEAT) for b in beats]
    starts = [float(sum(lengths[:i])) for i in range(n)]
    duration = sum(lengths) + (LEAD_TAIL if kind == "lead" else CHOICE_TAIL)
    captions = []
    anim = {"Zedu": [], "Duzozi": []}
    moves = {who: [{"time": 0, "position": [r3(scene.pos[who][0]), r3(scene.pos[who][1])]}]
             for who in ("Zedu", "Duzozi")}
    # A friend turned away from the other is mirrored by its scale.
    def facing_scale(who):
        x = CHARACTER_SCALE if scene.facing[who] == FACING[who] else -CHARACTER_SCALE
        return [r3(x), CHARACTER_SCALE]

    turns = {who: ([{"time": 0, "scale": facing_scale(who)}] if scene.facing[who] != FACING[who] else [])
             for who in ("Zedu", "Duzozi")}
    prop_on = {p: 0.0 for p in scene.props}
    prop_off = {}
    markers = []
    sounds = []
    # What the friends hold: (who, hand) -> list of [start, end, grip].
    holds = {}
    for (who, hand), grip in scene.held.items():
        holds.setdefault((who, hand), []).append([0.0, None, grip])
    # Things that move this clip: name -> keys; creature clips: name -> clips.
    thing_keys = {}
    creature_anim = {}
    for name, t in things.items():
        if t.creature:
            a = scene.acting.get(name, "idle")
            creature_anim[name] = [{"start": 0, "animation": a, "loop": a in CREATURE_LOOPED}]

    def thing_at(name):
        t = things[name]
        return scene.at.get(name, (t.x, t.y))

    def start_keys(name):
        if name not in thing_keys:
            x, y = thing_at(name)
            thing_keys[name] = [{"time": 0, "position": [r3(x), r3(y)], "scale": things[name].scale_pair(),
                                 "rotation": things[name].rotation}]
        return thing_keys[name]

    for name in scene.at:
        start_keys(name)

    for i, b in enumerate(beats):
        here = "%s/beats/%d" % (where, i)
        unknown = set(b) - {"caption", "actor", "anim", "move", "other", "prop", "shake", "show", "hide",
                            "hold", "act", "path", "otherPath", "to", "seconds", "face"}
        if unknown:
            raise ScriptError("%s: unknown member \"%s\"" % (here, sorted(unknown)[0]))
        t0 = starts[i]
        beat_len = lengths[i]
        last = i == n - 1
        end = duration if last else t0 + beat_len
        captions.append({"start": r3(t0 + CAPTION_GAP), "end": r3(end), "text": b["caption"]})
        actor = b["actor"]
        second = other_of(actor)
        a = b["anim"]
        anim[actor].append({"start": r3(t0), "animation": a, "loop": a in LOOPED})
        o = b.get("other")
        oa = o["anim"] if o else "idle"
        anim[second].append({"start": r3(t0), "animation": oa, "loop": oa in LOOPED})
        for who, way in b.get("face", {}).items():
            if who not in FACING or way not in ("right", "left"):
                raise ScriptError("%s/face: {\"Zedu\" or \"Duzozi\": \"right\" or \"left\"}" % here)
            if scene.facing[who] != way:
                before = facing_scale(who)
                scene.facing[who] = way
                turns[who] += [{"time": r3(t0), "scale": before}, {"time": r3(t0 + TURN_TIME), "scale": facing_scale(who)}]
        if "path" in b or "otherPath" in b:
            for who, key in ((actor, "path"), (second, "otherPath")):
                if key in b:
                    length = min(PATH_TIME, beat_len - 0.2)
                    follow_path(moves, scene, who, b[key], t0, length, "%s/%s" % (here, key))
                    walking = (a if who == actor else oa) == "walk"
                    if walking and length < beat_len - 0.05:
                        # Arrived: stands rather than walking on the spot.
                        anim[who].append({"start": r3(t0 + length), "animation": "idle", "loop": True})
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
            elif abs(scene.pos[second][0] - target) < APART:
                # The other friend steps aside, walking, then goes on with the beat.
                side = 1 if HOME_X[second] > 0 else -1
                away = target + side * APART
                if abs(away) > 3.6:
                    away = target - side * APART
                if walk_to(moves, scene, second, away, t0) and oa != "walk":
                    anim[second][-1] = {"start": r3(t0), "animation": "walk", "loop": True}
                    anim[second].append({"start": r3(t0 + WALK_TIME), "animation": oa, "loop": oa in LOOPED})
        out = ([b["prop"]] if "prop" in b else []) + list(b.get("show", []))
        for p in out:
            if p not in things:
                raise ScriptError("%s: \"%s\" is not a thing of this level" % (here, p))
            if p not in scene.props:
                scene.props.append(p)
                prop_on[p] = r3(t0 + 0.3)
                prop_off.pop(p, None)
                sounds.append({"time": r3(t0 + 0.3), "id": "Story.Pop"})
        for p in b.get("hide", []):
            if p in scene.props:
                scene.props.remove(p)
                prop_off[p] = r3(t0 + 0.3)
        for who, value in b.get("hold", {}).items():
            if who not in ("Zedu", "Duzozi"):
                raise ScriptError("%s/hold: \"%s\" is not Zedu or Duzozi" % (here, who))
            if value is None or (isinstance(value, dict) and "item" in value and value["item"] is None):
                # null empties both hands; {"hand": "left", "item": null} only that one.
                hands = [value["hand"]] if isinstance(value, dict) and "hand" in value else list(HAND_SLOT)
                for hand in hands:
                    if hand not in HAND_SLOT:
                        raise ScriptError("%s/hold/%s: hand is \"right\" or \"left\"" % (here, who))
                    if (who, hand) in scene.held:
                        del scene.held[(who, hand)]
                        holds[(who, hand)][-1][1] = t0
                continue
            grip = read_hold(value, "%s/hold/%s" % (here, who))
            hand = grip["hand"]
            if (who, hand) in scene.held:
                holds[(who, hand)][-1][1] = t0
            scene.held[(who, hand)] = grip
            holds.setdefault((who, hand), []).append([t0, None, grip])
        for name, point in b.get("to", {}).items():
            if name not in things:
                raise ScriptError("%s/to: \"%s\" is not a thing of this level" % (here, name))
            keys = start_keys(name)
            x, y = thing_at(name)
            keys.append({"time": r3(t0), "position": [r3(x), r3(y)], "ease": "easeInOut"})
            # A thing ridden along a friend's path gets there with them.
            glide = min(PATH_TIME, beat_len - 0.2) if ("path" in b or "otherPath" in b) else min(GLIDE_TIME, beat_len - 0.1)
            keys.append({"time": r3(t0 + glide), "position": [r3(point[0]), r3(point[1])]})
            scene.at[name] = (point[0], point[1])
        for name, what in b.get("act", {}).items():
            if name not in things:
                raise ScriptError("%s/act: \"%s\" is not a thing of this level" % (here, name))
            t = things[name]
            if t.creature:
                clips = creature_anim[name]
                looped = what in CREATURE_LOOPED
                clips.append({"start": r3(t0), "animation": what, "loop": looped})
                if looped and what != "idle":
                    scene.acting[name] = what
                else:
                    scene.acting.pop(name, None)
                    if not looped and not last:
                        clips.append({"start": r3(end), "animation": "idle", "loop": True})
            else:
                keys, end_at, gone = picture_motion(what, t, thing_at(name), t0, beat_len)
                held = start_keys(name)
                if t0 > 0:
                    # Stays as it is until the motion starts.
                    x, y = thing_at(name)
                    held.append({"time": r3(t0), "position": [r3(x), r3(y)], "scale": t.scale_pair(),
                                 "rotation": t.rotation})
                held.extend(keys)
                if end_at != thing_at(name):
                    scene.at[name] = end_at
                if gone and name in scene.props:
                    scene.props.remove(name)
                    prop_off[name] = r3(t0 + (1.8 if what == "fly" else 0.6))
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
        # Position keys first: where a friend starts and ends is read off them.
        tracks.append({"type": "movement", "target": who, "keys": moves[who] + turns[who]})
        for hand in ("right", "left"):
            spans = holds.get((who, hand))
            if not spans:
                continue
            clips = []
            for s, e, grip in spans:
                e = duration if e is None else e
                if e - s <= 0:
                    continue
                c = {"start": r3(s), "end": r3(e), "picture": grip["picture"], "width": grip["width"],
                     "height": grip["height"]}
                for k in ("x", "y", "rotation"):
                    if grip[k]:
                        c[k] = grip[k]
                clips.append(c)
            if clips:
                tracks.append({"type": "hold", "target": who, "slot": HAND_SLOT[hand], "clips": clips})
    for p in level["props"]:
        t = things[p]
        clips = []
        if p in prop_on:
            clips = [{"start": prop_on[p], "end": prop_off.get(p, r3(duration))}]
        tracks.append({"type": "activation", "target": t.path, "clips": clips})
    for p in level["props"]:
        if p in thing_keys:
            keys = sorted(thing_keys[p], key=lambda k: k["time"])  # a glide and a motion in one beat
            tracks.append({"type": "movement", "target": things[p].path, "keys": keys})
        if p in creature_anim and (len(creature_anim[p]) > 1 or creature_anim[p][0]["animation"] != "idle"):
            tracks.append({"type": "animation", "target": things[p].path, "clips": creature_anim[p]})
    if sounds:
        tracks.append({"type": "sound", "clips": sounds})
    markers.sort(key=lambda m: m["time"])
    return {"duration": r3(duration), "markers": markers, "tracks": tracks}, scene


def walk_to(moves, scene, who, x, t0):
    here = scene.pos[who]
    if abs(here[0] - x) < 1e-6 and abs(here[1] - GROUND_Y) < 1e-6:
        return False
    keys = moves[who]
    if keys and keys[-1]["time"] == r3(t0):
        keys[-1]["ease"] = "easeInOut"
    else:
        keys.append({"time": r3(t0), "position": [r3(here[0]), r3(here[1])], "ease": "easeInOut"})
    keys.append({"time": r3(t0 + WALK_TIME), "position": [r3(x), r3(GROUND_Y)]})
    scene.pos[who] = (x, GROUND_Y)
    return True


def follow_path(moves, scene, who, points, t0, length, where):
    if not isinstance(points, list) or not points or not all(
            isinstance(p, list) and len(p) == 2 and all(isinstance(v, (int, float)) for v in p) for p in points):
        raise ScriptError("%s: a path is a list of [x, y] points" % where)
    keys = moves[who]
    here = scene.pos[who]
    if keys and keys[-1]["time"] == r3(t0):
        keys[-1]["ease"] = "easeInOut"
    else:
        keys.append({"time": r3(t0), "position": [r3(here[0]), r3(here[1])], "ease": "easeInOut"})
    step = length / len(points)
    for i, p in enumerate(points):
        k = {"time": r3(t0 + step * (i + 1)), "position": [r3(p[0]), r3(p[1])]}
        if i + 1 < len(points):
            k["ease"] = "easeInOut"
        keys.append(k)
    scene.pos[who] = (points[-1][0], points[-1][1])


def frame_shift(story_level):
    """How far along its place a level is framed (a fraction of a layer's width): the levels
    of one place each show their own part of it. The first level of a place, and levels
    whose props are placed against the place's own landmarks, keep the place as drawn."""
    no = story_level["level"]
    if story_level.get("placeAsDrawn"):
        return 0.0
    return FRAMES[(no - FIRST_LEVEL[story_level["place"]]) % len(FRAMES)]


FRAMES = [0.0, 0.38, 0.7, 0.18, 0.55]
FIRST_LEVEL = {}


def default_placement(prop, index, width, creature):
    if prop in PROP_PLACE:
        return PROP_PLACE[prop]
    if creature:
        return (SIDE_SPOTS[index % len(SIDE_SPOTS)], 0.0, CHARACTER_SCALE, False)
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
    components = [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/" + name,
                   "animationName": "idle", "flipX": not facing_right}]
    if name == "Duzozi":
        # The campaign character: dressed in the outfits the player wears.
        components.append({"type": "SkinAttachment"})
    return {"name": name, "position": [r3(x), r3(GROUND_Y)],
            "scale": [CHARACTER_SCALE, CHARACTER_SCALE], "components": components}


def thing_node(t):
    if t.creature:
        node = {"name": t.name, "position": [r3(t.x), r3(t.y), 0], "active": False,
                "components": [{"type": "SkeletonAnimation",
                                "skeletonData": "Skeletons/Creatures/" + t.skeleton,
                                "animationName": "idle", "flipX": t.flip}]}
        if t.scale != 1.0:
            node["scale"] = [t.scale, t.scale]
        if t.rotation:
            node["rotation"] = t.rotation
        return node
    node = sprite(t.picture, t.name, t.x, t.y, scale=t.scale, active=False)
    if t.flip:
        node["scale"] = [-t.scale, t.scale]
    if t.rotation:
        node["rotation"] = t.rotation
    return node


def level_things(story_level):
    """Every thing a level brings out, in the order the script first names it."""
    names = []

    def add(n):
        if n not in names:
            names.append(n)

    for s in story_level["stages"]:
        for cl in [s["leadIn"]] + [c["clip"] for c in s["choices"]]:
            for b in cl["beats"]:
                if "prop" in b:
                    add(b["prop"])
                for n in b.get("show", []):
                    add(n)
    return names


def build_level(story_level):
    no = story_level["level"]
    where = "Story/Level%d.json" % no
    level = {"props": level_things(story_level), "things": {}}
    places = story_level.get("places", {})
    back, front = [], []
    for i, p in enumerate(level["props"]):
        pl = places.get(p, {})
        shown_as = pl.get("picture", p)  # a thing may wear another's picture ("newLantern")
        creature = os.path.exists(creature_file(shown_as))
        picture = None if creature else picture_of(shown_as)
        if not creature and picture is None:
            raise ScriptError("%s: \"%s\" is no creature, prop or icon" % (where, p))
        w = 0
        h = 0
        if picture:
            w, h = png_size(os.path.join(CONTENT, picture + ".png"))
        x, lift, scale, in_front = default_placement(p, i, w, creature)
        flip = False
        if p in places:
            pl = places[p]
            unknown = set(pl) - {"x", "y", "scale", "front", "flip", "picture", "rotation"}
            if unknown:
                raise ScriptError("%s/places/%s: unknown member \"%s\"" % (where, p, sorted(unknown)[0]))
            x = pl.get("x", x)
            lift = pl.get("y", lift)
            scale = pl.get("scale", scale)
            in_front = pl.get("front", in_front)
            flip = pl.get("flip", False)
        y = GROUND_Y + lift + (h * UNITS * scale / 2 if picture else 0)  # props stand on their bottom edge
        t = Thing(p, creature, picture, x, y, scale, in_front, flip)
        t.skeleton = upper_first(shown_as)
        t.rotation = pl.get("rotation", 0)  # degrees: a ladder laid across a gap
        level["things"][p] = t
        (front if in_front else back).append(thing_node(t))

    stages = []
    scene = Scene()
    for si, s in enumerate(story_level["stages"]):
        lead, after_lead = build_clip(level, s["leadIn"]["beats"], scene, "lead",
                                      where="%s/stages/%d/leadIn" % (where, si))
        choices = []
        next_scene = None
        for ci, c in enumerate(s["choices"]):
            clip, end = build_clip(level, c["clip"]["beats"], after_lead, "choice", c["right"],
                                   where="%s/stages/%d/choices/%d/clip" % (where, si, ci))
            if c["right"] and next_scene is None:
                next_scene = end
            choices.append({"iconChoice": "Campaign/Icons/" + c["icon"], "choiceAsset": clip})
        stages.append({"prepareAsset": lead, "listChoiceData": choices})
        scene = next_scene or after_lead

    main = story_level["mainCharacter"]
    end_x = max(-3.0, min(3.0, scene.pos[main][0]))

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


def read_levels(only):
    """Every level of the script; one being written by someone else that cannot be read
    stops only a run that writes it."""
    folder = os.path.join(CONTENT, "Campaign", "Story")
    levels = []
    for n in range(1, 44):
        path = os.path.join(folder, "Level%d.json" % n)
        with open(path, encoding="utf-8") as f:
            try:
                level = json.load(f)
            except ValueError as e:
                if only and n not in only:
                    continue
                raise ScriptError("Story/Level%d.json: %s" % (n, e))
        if level.get("level") != n:
            raise ScriptError("Story/Level%d.json: \"level\" must be %d" % (n, n))
        levels.append(level)
    return levels


def main():
    global CONTENT
    parser = argparse.ArgumentParser(prog="build_levels.py",
                                     description="Writes content/Campaign/Level{n}.json from the campaign script.")
    parser.add_argument("levels", nargs="*", type=int, metavar="N", help="levels to write (default: all)")
    parser.add_argument("--check", action="store_true", help="exit 1 when a written level is out of date")
    parser.add_argument("--content-dir", metavar="DIR", default=CONTENT,
                        help="the content folder (default: the project's content/)")
    args = parser.parse_args()  # a mistake: the usage line and status 2
    CONTENT = os.path.abspath(args.content_dir)
    check = args.check
    only = set(args.levels)
    for n in sorted(only):
        if not 1 <= n <= 43:
            parser.error("there is no level %d: the campaign has levels 1 to 43" % n)
    try:
        levels = read_levels(only)
        for story_level in levels:
            FIRST_LEVEL.setdefault(story_level["place"], story_level["level"])
        stale = []
        written = 0
        for story_level in levels:
            if only and story_level["level"] not in only:
                continue
            doc = build_level(story_level)
            text = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
            path = os.path.join(CONTENT, "Campaign", "Level%d.json" % story_level["level"])
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            written += 1
            if old == text:
                continue
            if check:
                stale.append(path)
            else:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    except ScriptError as e:
        print("build_levels: %s" % e, file=sys.stderr)
        return 2
    if check and stale:
        for p in stale:
            print("out of date: " + os.path.relpath(p, ROOT))
        return 1
    print("%d levels %s" % (written, "checked" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
