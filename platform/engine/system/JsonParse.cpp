/*
 * Parses JSON text while tracking the place reached, so that a failure can name its JSON path.
 * ParseJson passes the library's parser events to JsonCursor, a stack of the open arrays and
 * objects that also enforces the depth limit. Library exceptions become JsonParseError with the
 * path from that stack; the cursor's own depth error passes the handlers unchanged.
 */
#include "platform/engine/system/JsonParse.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

using json = nlohmann::json;

// Where the parser is: one entry per open array or object, with the key or element index that
// is being read inside it.
class JsonCursor {
public:
    JsonCursor(std::string_view source, int maxDepth) : source(source), maxDepth(maxDepth) {}

    void Open(bool isArray) {
        // Tested before the push: with a limit of 2, "[[1]]" reads and a third "[" is refused.
        if (static_cast<int>(open.size()) >= maxDepth) {
            throw JsonParseError(std::string(source), Path(),
                                 "nested deeper than " + std::to_string(maxDepth) + " levels");
        }
        open.push_back({isArray, {}, 0});
    }
    void Close() {
        open.pop_back();
        // The closed container was itself a value of its parent, so a parent array moves to its
        // next index.
        ValueDone();
    }
    void Key(const std::string& key) { open.back().key = key; }
    void ValueDone() {
        // Objects need no step here, as the next Key call overwrites the name.
        if (!open.empty() && open.back().isArray) {
            ++open.back().index;
        }
    }

    std::string Path() const {
        std::string path;
        for (const Level& level : open) {
            // After {"levels":[{},{"speed": the path is "/levels/1/speed".
            path += "/" + (level.isArray ? std::to_string(level.index) : level.key);
        }
        return path;
    }

private:
    struct Level {
        bool isArray;
        std::string key;
        std::size_t index;
    };
    std::string_view source;
    int maxDepth;
    std::vector<Level> open;
};

} // namespace

// The base class is initialised first, so the message is composed before the strings are moved
// into the fields.
JsonParseError::JsonParseError(std::string source, std::string jsonPath, std::string reason, std::size_t byte)
    : std::runtime_error(source + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + reason),
      sourceName(std::move(source)), path(std::move(jsonPath)), why(std::move(reason)), offset(byte) {}

json ParseJson(std::string_view text, std::string_view source, int maxDepth) {
    JsonCursor cursor(source, maxDepth);
    auto follow = [&cursor](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            cursor.Open(event == json::parse_event_t::array_start);
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            cursor.Close();
            break;
        case json::parse_event_t::key:
            cursor.Key(parsed.get<std::string>());
            break;
        case json::parse_event_t::value:
            cursor.ValueDone();
            break;
        }
        // Returning false would discard the value from the result.
        return true;
    };
    try {
        return json::parse(text.begin(), text.end(), follow);
    } catch (const json::parse_error& error) {
        // Caught ahead of its base class because only a parse_error carries the byte offset.
        throw JsonParseError(std::string(source), cursor.Path(), error.what(), error.byte);
    } catch (const json::exception& error) {
        throw JsonParseError(std::string(source), cursor.Path(), error.what());
    }
}

} // namespace engine
