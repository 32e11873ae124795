/*
 * Checks how a timeline document is read: what a faulty one reports, how a good one is ordered,
 * and how its references are collected and compared with a scene. A fault gives no asset, only
 * messages made of file, JSON pointer and problem. A loaded asset has its markers, captions and
 * sounds sorted into lists of their own, gathered from all the tracks, and its events point into
 * the marker and sound lists by index. Collect needs only the asset, while Check also needs the
 * object that the paths start from.
 */
#include <gtest/gtest.h>

#include "anim/timeline_fixture.h"

namespace zedu {
namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

// The text must be valid JSON, since parse throws on bad syntax; the messages are about content
// only. The default pointer places the timeline inside a larger campaign file, so that the prefix
// is tested too.
Lines Errors(const std::string& text, const std::string& pointer = "/stages/0/prepareAsset") {
    Lines errors;
    auto asset = TimelineAsset::FromJson(Json::parse(text), "Campaign/Level12.json", pointer, errors);
    EXPECT_EQ(asset, nullptr) << text;
    return errors;
}

struct BrokenCase {
    const char* json;
    // The complete list in order, so an extra, missing or rearranged message fails the case.
    Lines errors;
};

// One fault does not end the check: the case with three bad markers expects three messages. A
// fault can hide another in the same item, though: the movement key with the unknown ease "bounce"
// is not also reported for its one-number position.
TEST(TimelineAsset, ABrokenAssetLoadsNothingAndNamesFilePointerAndProblem) {
    const std::string f = "Campaign/Level12.json: /stages/0/prepareAsset";
    // Names in a path may not be empty, which is why Zedu//Body and /Text are refused. A wholly
    // empty path means the timeline's own object; an activation track and captionStrip refuse that
    // too, as they must name an object below it.
    const BrokenCase cases[] = {
        {R"([1, 2])", {f + ": must be an object with a \"duration\""}},
        {R"({})", {f + "/duration: missing"}},
        {R"({"duration": -1})", {f + "/duration: must be a number of seconds, 0 or more"}},
        {R"({"duration": "6"})", {f + "/duration: must be a number of seconds, 0 or more"}},
        {R"({"duration": 6, "lenght": 2})", {f + "/lenght: unknown member"}},
        {R"({"duration": 6, "markers": {"time": 1}})", {f + "/markers: must be an array"}},
        {R"({"duration": 6, "markers": [{"time": 6.5, "name": "SignalEnableUI"}, {"time": 1}, 3]})",
         {f + "/markers/0/time: 6.5 is past the end of the timeline (6)", f + "/markers/1/name: missing",
          f + "/markers/2: must be an object"}},
        {R"({"duration": 6, "markers": [{"time": 1, "name": ""}]})", {f + "/markers/0/name: must be a non-empty text"}},
        {R"({"duration": 6, "tracks": [{"target": "Zedu"}, {"type": "dance"}]})",
         {f + "/tracks/0/type: missing",
          f + "/tracks/1/type: \"dance\" is not a track type: \"caption\", \"animation\", \"movement\", \"activation\", \"sound\" or \"hold\""}},
        {R"({"duration": 6, "tracks": [{"type": "caption", "clips": [{"start": 2, "end": 1, "text": "Hi"},
                                                                   {"start": 0, "end": 1, "text": 5}]}]})",
         {f + "/tracks/0/clips/0/end: must be after the start (2)", f + "/tracks/0/clips/1/text: must be a non-empty text"}},
        {R"({"duration": 6, "tracks": [{"type": "animation", "target": "Zedu//Body", "clips": [{"start": 0, "loop": 1}]}]})",
         {f + "/tracks/0/target: must be an object path: names joined by '/', or \"\" for the timeline's own object",
          f + "/tracks/0/clips/0/animation: missing", f + "/tracks/0/clips/0/loop: must be true or false"}},
        {R"({"duration": 6, "tracks": [{"type": "movement", "target": "Zedu", "keys": [
              {"time": 0, "position": [1], "ease": "bounce"}, {"time": 1, "position": [1, "a"]},
              {"time": 2, "scale": [1, 2, 3], "alpha": 2}, {"time": 3}, {"time": 4, "rotation": true}]}]})",
         {f + "/tracks/0/keys/0/ease: must be one of \"linear\", \"easeIn\", \"easeOut\", \"easeInOut\", \"step\"",
          f + "/tracks/0/keys/1/position: must be [x, y]", f + "/tracks/0/keys/2/scale: must be a number or [x, y]",
          f + "/tracks/0/keys/2/alpha: must be a number from 0 to 1",
          f + "/tracks/0/keys/3: sets nothing: give a position, rotation, scale or alpha",
          f + "/tracks/0/keys/4/rotation: must be a number"}},
        {R"({"duration": 6, "tracks": [{"type": "activation", "target": "", "clips": [{"start": 1, "end": 9}]}]})",
         {f + "/tracks/0/target: must name an object below the timeline's own object",
          f + "/tracks/0/clips/0/end: 9 is past the end of the timeline (6)"}},
        {R"({"duration": 6, "tracks": [{"type": "sound", "clips": [{"time": 1, "id": "Pop", "volume": 2}]},
                                      {"type": "sound"}]})",
         {f + "/tracks/0/clips/0/volume: unknown member", f + "/tracks/1/clips: missing"}},
        {R"({"duration": 6, "captionLabel": "/Text", "captionStrip": ""})",
         {f + "/captionLabel: must be an object path: names joined by '/', or \"\" for the timeline's own object",
          f + "/captionStrip: must name an object below the timeline's own object"}},
        // A member name with '/' in it is escaped in the pointer.
        {R"({"duration": 6, "a/b": 1})", {f + "/a~1b: unknown member"}},
    };
    for (const BrokenCase& c : cases) EXPECT_EQ(Errors(c.json), c.errors) << c.json;
}

TEST(TimelineAsset, TheWholeDocumentIsNamedWhenThePointerIsEmpty) {
    // With no pointer to print, a fault of the root is marked (document), while a fault further in
    // starts at its own slash.
    EXPECT_EQ(Errors("3", ""), Lines{"Campaign/Level12.json: (document): must be an object with a \"duration\""});
    EXPECT_EQ(Errors(R"({"duration": 1, "markers": [{"time": 2, "name": "A"}]})", ""),
              Lines{"Campaign/Level12.json: /markers/0/time: 2 is past the end of the timeline (1)"});
}

TEST(TimelineAsset, LoadsSortedMarkersAndMergesCaptionsAndSounds) {
    // Markers, clips and keys are out of time order here, so a loader that did not sort them would
    // fail the checks below.
    auto a = test::ParseTimeline(R"({"duration": 6.0,
        "markers": [{"time": 4.5, "name": "SignalEnableUI"}, {"time": 0, "name": "Intro"}, {"time": 4.5, "name": "SignalCamShake"}],
        "tracks": [
          {"type": "sound", "clips": [{"time": 3, "id": "Door"}]},
          {"type": "caption", "clips": [{"start": 2, "end": 3, "text": "Second."}]},
          {"type": "caption", "clips": [{"start": 0.5, "end": 2, "text": "First."}]},
          {"type": "sound", "clips": [{"time": 4.5, "id": "Pop"}, {"time": 1, "id": "Birds"}]},
          {"type": "movement", "target": "Zedu", "keys": [{"time": 1, "position": [0, 0], "scale": 2}, {"time": 0, "position": [-300, 0]}]}]})");
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->duration, 6.0);
    ASSERT_EQ(a->markers.size(), 3u);
    EXPECT_EQ(a->markers[0].name, "Intro");
    EXPECT_EQ(a->markers[1].name, "SignalEnableUI");  // equal times keep authoring order
    EXPECT_EQ(a->markers[2].name, "SignalCamShake");
    ASSERT_EQ(a->captions.size(), 2u);
    EXPECT_EQ(a->captions[0].text, "First.");
    ASSERT_EQ(a->soundCues.size(), 3u);
    EXPECT_EQ(a->soundCues[0].id, "Birds");
    // Events: Intro 0, Birds 1, Door 3, then at 4.5 the sound before both markers.
    std::vector<std::string> order;
    // An event holds a kind and an index into either the merged sound cues or the sorted markers,
    // so the index means nothing without the kind.
    for (const TimelineEvent& e : a->events)
        order.push_back(e.kind == TimelineEvent::Kind::Sound ? a->soundCues[e.index].id : a->markers[e.index].name);
    EXPECT_EQ(order, (std::vector<std::string>{"Intro", "Birds", "Door", "Pop", "SignalEnableUI", "SignalCamShake"}));
    // Tracks keep their place in the document, even those whose clips were merged, so the movement
    // track is still number 4.
    const MovementKeys& m = a->tracks[4].movement;
    ASSERT_EQ(m.position.size(), 2u);
    EXPECT_DOUBLE_EQ(m.position[0].time, 0);
    // A key without an ease gets Linear.
    EXPECT_EQ(m.position[0].ease, TimelineEase::Linear);
    // Each property has its own key list: only the key at time 1 gives a scale, so there is one
    // scale key beside two positions.
    ASSERT_EQ(m.scale.size(), 1u);
    EXPECT_EQ(m.scale[0].value, Vec2(2, 2));  // a number scales both axes
    EXPECT_TRUE(m.rotation.empty());
}

TEST(TimelineAsset, ListsWhatItRefersToAndChecksItAgainstAScene) {
    test::TimelineScene s;
    auto a = test::ParseTimeline(R"({"duration": 2, "captionLabel": "Captions/Text",
        "markers": [{"time": 1, "name": "SignalEnableUI"}, {"time": 2, "name": "SignalEnableUI"}],
        "tracks": [
          {"type": "animation", "target": "Zedu", "clips": [{"start": 0, "animation": "walk"}, {"start": 1, "animation": "fly"},
                                                             {"start": 1.5, "animation": "walk"}]},
          {"type": "animation", "target": "Picture", "clips": [{"start": 0, "animation": "walk"}]},
          {"type": "movement", "target": "Bubble", "keys": [{"time": 0, "alpha": 1}]},
          {"type": "movement", "target": "Zedu", "keys": [{"time": 0, "rotation": 1}]},
          {"type": "activation", "target": "Ghost", "clips": [{"start": 0, "end": 1}]},
          {"type": "sound", "clips": [{"time": 0, "id": "Pop"}, {"time": 1, "id": "Pop"}, {"time": 1, "id": "Door"}]}]})");
    ASSERT_NE(a, nullptr);
    TimelineAsset::References refs = a->Collect();
    // Paths come in order of first use and once each: Zedu has two tracks but one entry. The
    // caption label follows the tracks' targets.
    EXPECT_EQ(refs.objectPaths, (std::vector<std::string>{"Zedu", "Picture", "Bubble", "Ghost", "Captions/Text"}));
    EXPECT_EQ(refs.audioIds, (std::vector<std::string>{"Pop", "Door"}));
    // Pairs of path and animation are unique: Zedu's second walk is dropped, but Picture's walk
    // counts apart, giving walk, fly and walk.
    ASSERT_EQ(refs.animations.size(), 3u);
    EXPECT_EQ(refs.animations[1].path, "Zedu");
    EXPECT_EQ(refs.animations[1].animation, "fly");
    EXPECT_EQ(refs.markerNames, std::vector<std::string>{"SignalEnableUI"});

    Lines problems;
    // Paths are looked up below the level object. Track 3 gives no problem, as Zedu exists and a
    // rotation key needs nothing that can fade.
    a->Check(s.level->transform(), problems);
    const std::string f = "test.json: ";
    EXPECT_EQ(problems, (Lines{f + "/tracks/0/clips: \"Zedu\" has no animation \"fly\"",
                               f + "/tracks/1/target: \"Picture\" has nothing that plays animations",
                               f + "/tracks/2/keys: alpha keys, but \"Bubble\" has no image, label or sprite to fade",
                               f + "/tracks/4/target: no object \"Ghost\" below \"Level\""}));
}

}  // namespace
}  // namespace zedu
