#pragma once
// The audio table, authored as content/Audio/audio_table.json:
//   {"entries": [{"id": "Music", "volume": 0.5, "clip": "Audio/Music"}, ...]}
// "volume" (0..1) defaults to 1; "clip" is a sound's resource path, or null for an id that
// plays nothing. Every problem is logged with the file, the field and what is wrong; an
// entry with a problem is left out, the rest of the table still loads.
#include <string>
#include <vector>

#include "platform/res/record_json.h"

#include "audio/audio_data.h"

namespace zedu {

class AudioTable {
public:
    static constexpr const char* kPath = "Audio/audio_table";

    static std::vector<AudioData> Load(const std::string& path = kPath);
    // `file` names the document in the messages; `problems` gets one line per problem.
    static std::vector<AudioData> Parse(const Json& doc, const std::string& file,
                                        std::vector<std::string>& problems);
};

}  // namespace zedu
