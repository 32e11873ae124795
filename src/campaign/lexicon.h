#pragma once
// The words captions use for the things of the campaign, read from content/Campaign/lexicon.json:
//
//   {"things": {"owl": ["owl", "owls"], "goldenSeed": ["golden seed", "seed", "seeds"]}}
//
// A thing is what a level can put on stage (an object's name, a skeleton's, a picture's); a
// word is matched whole and regardless of case, and may be several words ("golden seed").
// Where words overlap, the longest one at a place in the text wins, so "rubber duck" names the
// toy and not the duck. The document is read strictly: unknown members, words that are not
// strings, empty words and a word given to two things are errors naming file and pointer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zedu {

class Lexicon {
public:
    static constexpr const char* kPath = "Campaign/lexicon";  // content/Campaign/lexicon.json

    struct Thing {
        std::string name;
        std::vector<std::string> words;
    };
    // A thing a text names, with the word that named it first.
    struct Named {
        int thing = -1;
        std::string word;
    };

    // None, with one `file: /pointer: problem` line per problem, for a broken document.
    static std::optional<Lexicon> Parse(const std::string& text, const std::string& file,
                                        std::vector<std::string>& problems);
    // The campaign's own, from the content folder.
    static std::optional<Lexicon> Load(std::vector<std::string>& problems);

    const std::vector<Thing>& things() const { return things_; }
    // The things `text` names, each once, in the order they are first named.
    std::vector<Named> Names(std::string_view text) const;

private:
    struct Phrase {
        std::vector<std::string> tokens;  // lower case
        int thing = -1;
        int word = -1;
    };
    std::vector<Thing> things_;
    std::vector<Phrase> phrases_;  // longest first
};

}  // namespace zedu
