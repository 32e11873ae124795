// The words captions name things by: matched whole, regardless of case, the longest first;
// the document read strictly; the campaign's own covering every prop and icon.
#include "campaign/lexicon.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/application.h"

namespace zedu {
namespace {

// Renders each match as "thing=word", in the order Names gives them. A match holds only the index
// of its thing, so the name is looked up in things(). The word is in the lexicon's spelling, not
// the text's: "DUCK's" comes out as "duck=duck".
std::vector<std::string> Named(const Lexicon& lex, const std::string& text) {
    std::vector<std::string> out;
    for (const Lexicon::Named& n : lex.Names(text)) out.push_back(lex.things()[static_cast<std::size_t>(n.thing)].name + "=" + n.word);
    return out;
}

TEST(Lexicon, NamesEachThingOnceByWholeWordsLongestFirst) {
    std::vector<std::string> problems;
    auto lex = Lexicon::Parse(R"({"things": {"duck": ["duck", "ducks"], "rubberDuck": ["rubber duck"],
                                             "goldenSeed": ["golden seed", "seed"], "sun": ["sun"]}})",
                              "lex.json", problems);
    ASSERT_TRUE(lex) << (problems.empty() ? "" : problems[0]);
    // A longer phrase uses up its words: in "A rubber duck floats by." the duck inside it is not
    // named again, while a second, separate "duck" is. A thing met twice is reported once, with
    // the word met first, hence "seed" and not "golden seed" in the fourth case.
    struct Case {
        const char* text;
        std::vector<std::string> named;
    } cases[] = {
        {"The DUCK's ducks quack.", {"duck=duck"}},
        {"A rubber duck floats by.", {"rubberDuck=rubber duck"}},
        {"A rubber duck and a duck.", {"rubberDuck=rubber duck", "duck=duck"}},
        {"The seed, the golden seed!", {"goldenSeed=seed"}},
        {"Sunny Sunrise Hill, Sunday.", {}},  // whole words only
        {"sun-hat", {"sun=sun"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Named(*lex, c.text), c.named);
    }
}

TEST(Lexicon, IsReadStrictlyNamingFileAndPointer) {
    // Pointers count array entries from 0, so the number in ["owl", 2] is at /things/owl/1. Words
    // must be unique across things regardless of case, and the clash is reported at the later
    // entry, "Owl" under bird.
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"[1]", "lex.json: /: expected an object, found an array"},
        {R"({"thing": {}})", "lex.json: /thing: unknown member"},
        {R"({"things": {"owl": "owl"}})", "lex.json: /things/owl: expected an array of words, found a string"},
        {R"({"things": {"owl": ["owl", 2]}})", "lex.json: /things/owl/1: expected a word (a string), found a number"},
        {R"({"things": {"owl": ["!"]}})", "lex.json: /things/owl/0: \"!\" has no letters"},
        {R"({"things": {"owl": ["owl"], "bird": ["Owl"]}})", "lex.json: /things/bird/0: \"Owl\" already names \"owl\""},
        {"{", "lex.json: /: not valid JSON"},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so that problems[0] below can only come from this text.
        std::vector<std::string> problems;
        EXPECT_FALSE(Lexicon::Parse(c.text, "lex.json", problems)) << c.text;
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems[0], c.problem);
    }
}

// Whatever a level can bring out by the builder's lookup, and the friends, has its words.
TEST(Lexicon, TheCampaignsCoversTheFriendsEveryPropAndEveryIcon) {
    std::vector<std::string> problems;
    auto lex = Lexicon::Load(problems);
    ASSERT_TRUE(lex) << (problems.empty() ? "" : problems[0]);
    std::vector<std::string> names{"Zedu", "Duzozi"};
    // The names come from the folders themselves, so a new .png there fails this test until the
    // lexicon has words for it. Subfolders are not searched, and "lemon.png" gives the name
    // "lemon".
    for (const char* folder : {"Campaign/Props", "Campaign/Icons"})
        for (const auto& e : std::filesystem::directory_iterator(Application::contentPath() + "/" + folder))
            if (e.path().extension() == ".png") names.push_back(e.path().stem().string());
    for (const std::string& n : names) {
        // The name must match exactly, case included, and an entry with an empty word list does
        // not count.
        bool found = false;
        for (const Lexicon::Thing& t : lex->things()) found = found || (t.name == n && !t.words.empty());
        EXPECT_TRUE(found) << n << " has no words in content/Campaign/lexicon.json";
    }
}

}  // namespace
}  // namespace zedu
