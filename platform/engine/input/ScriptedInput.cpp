/*
 * Turns a script of touches, keys and pointer events, written as lines of text or as JSON, into
 * three queues sorted by time. LoadFile reads the file and Parse picks the format; both parsers go
 * through the same Add functions, which check values and expand taps, presses and drags into
 * Located events. Validate then merges these in time order and checks that downs and ups
 * alternate, before Parse splits them by kind. Poll, PollKeys and PollPointer each move their own
 * position forward through one queue, so an event is handed out once. A refused script throws a
 * ScriptedInputError that names the place.
 */
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/system/JsonParse.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// The longest gap, in seconds, between the moves of an expanded drag.
constexpr double DragStep = 1.0 / 60.0;

// Where an event was written: the text for this line's errors and the number kept with each
// event (a line, or an index of the JSON list) for the checks that run after parsing.
struct Where {
    std::string text; // "file:line" or "file: event N"
    int32_t number = 0;
};

// One expanded event with the place it came from. It carries one of three kinds, and `key` and
// `pointer` both being empty means a touch. Keeping the kinds in one list lets them be ordered and
// checked together.
struct Located {
    TouchEvent event;
    std::optional<KeyEvent> key;         // set for a key event (then `event` is unused)
    std::optional<PointerEvent> pointer; // set for a pointer event (then `event` is unused)
    int32_t place = 0;                   // Where::number
    double lineTime = 0.0;               // the time its line starts at (a drag's moves come later)

    // The time the event itself happens, used for sorting, as opposed to `lineTime`, which is used
    // to check the order of the lines.
    double time() const { return key ? key->time : pointer ? pointer->time : event.time; }
};

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw ScriptedInputError(where + ": " + message);
}

[[noreturn]] void Fail(const Where& where, const std::string& message) {
    Fail(where.text, message);
}

// Prints a limit without decimals: std::to_string on a double would turn 60 into "60.000000".
std::string Whole(double value) {
    return std::to_string(static_cast<int64_t>(value));
}

// Room for `count` more events, or the script is refused where it grows past the limit.
void MakeRoom(const std::vector<Located>& into, size_t count, const Where& where) {
    // Tested before anything is added, so a long drag is refused without growing the list first. A
    // script that ends exactly at the limit passes.
    if (into.size() + count > ScriptedInput::MaxEvents) {
        Fail(where, "the script holds more than " + std::to_string(ScriptedInput::MaxEvents) +
                        " events (a tap or press counts 2, a drag 2 and one a frame)");
    }
}

void CheckTime(double time, const Where& where) {
    // NaN compares false with both bounds, so it needs the isfinite test. Both 0 and the maximum
    // are accepted.
    if (!std::isfinite(time) || time < 0.0 || time > ScriptedInput::MaxSeconds) {
        Fail(where, "time must be a number of seconds from 0 to " + Whole(ScriptedInput::MaxSeconds));
    }
}

// A place on the screen or a pointer movement, in pixels.
void CheckPixels(double x, double y, const Where& where, const char* what) {
    const double limit = ScriptedInput::MaxPixels;
    // Negative values pass, so a place may lie off the screen and a movement may go left or down.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > limit || std::abs(y) > limit) {
        Fail(where, std::string(what) + " must be two numbers of pixels from -" + Whole(limit) + " to " +
                        Whole(limit));
    }
}

bool IsKeyType(const std::string& type) {
    return type == "keydown" || type == "keyup" || type == "keypress";
}

bool IsPointerType(const std::string& type) {
    return type == "pointerdown" || type == "pointerup" || type == "pointermove";
}

// Adds a pointer button going down or up.
void AddPointerButton(std::vector<Located>& into, const std::string& type, double time,
                      const std::string& name, const Where& where) {
    CheckTime(time, where);
    const std::optional<PointerButton> button = PointerButtonNamed(name);
    if (!button) {
        Fail(where, "no pointer button is called '" + name + "' (primary or secondary)");
    }
    // Callers pass only "pointerdown" or "pointerup" here, so whatever is not the first is the
    // second.
    const auto kind = type == "pointerdown" ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    MakeRoom(into, 1, where);
    into.push_back({{}, std::nullopt, PointerEvent{time, kind, *button, {}}, where.number, time});
}

// Adds a pointer movement of (dx, dy) pixels, y up.
void AddPointerMove(std::vector<Located>& into, double time, double dx, double dy, const Where& where) {
    CheckTime(time, where);
    CheckPixels(dx, dy, where, "a pointermove");
    MakeRoom(into, 1, where);
    const Vector2 delta(static_cast<float>(dx), static_cast<float>(dy));
    // The button is only a filler for a move: PointerStates::Sample does not look at it.
    into.push_back({{},
                    std::nullopt,
                    PointerEvent{time, PointerEvent::Kind::Move, PointerButton::Primary, delta},
                    where.number,
                    time});
}

// Adds one key event (a press is down, then up: the up lands a frame later).
void AddKeyEvent(std::vector<Located>& into, const std::string& type, double time, const std::string& key,
                 const Where& where) {
    CheckTime(time, where);
    if (!IsKeyName(key)) {
        Fail(where, "no key is called '" + key + "' (key names as \"E\", \"Space\", \"Left Ctrl\")");
    }
    MakeRoom(into, 2, where);
    // "keypress" passes both tests and adds two events of the same time. The down has to be added
    // first, because the later stable sorts keep that order.
    if (type != "keyup") {
        into.push_back({{}, KeyEvent{time, key, true}, std::nullopt, where.number, time});
    }
    if (type != "keydown") {
        into.push_back({{}, KeyEvent{time, key, false}, std::nullopt, where.number, time});
    }
}

// Also the place where an unknown type is refused: keys, pointer events, taps and drags have been
// taken out before a word gets here.
TouchEvent::Kind KindOf(const std::string& word, const Where& where) {
    static const std::map<std::string, TouchEvent::Kind> kinds = {{"down", TouchEvent::Kind::Down},
                                                                  {"move", TouchEvent::Kind::Move},
                                                                  {"up", TouchEvent::Kind::Up},
                                                                  {"cancel", TouchEvent::Kind::Cancel}};
    auto found = kinds.find(word);
    if (found == kinds.end()) {
        Fail(where, "unknown event type '" + word +
                        "' (down, move, up, cancel, tap, drag, keydown, keyup, keypress, pointerdown, "
                        "pointerup or pointermove)");
    }
    return found->second;
}

void CheckTimeAndFinger(double time, double finger, const Where& where) {
    CheckTime(time, where);
    // Refuses 1.5, and NaN too, since NaN differs from its own floor. What passes converts to
    // int32_t exactly.
    if (finger < 0.0 || finger != std::floor(finger) || finger > 1000.0) {
        Fail(where, "finger must be a whole number from 0 to 1000");
    }
}

// Adds one typed event (with the tap and drag shorthands expanded).
void AddEvent(std::vector<Located>& into, const std::string& type, double time, int32_t finger,
              const std::vector<double>& numbers, const Where& where) {
    // `t` is when the event happens, while the line's own start is kept beside it, so a drag's
    // later moves do not upset the check on line order.
    auto add = [&](double t, TouchEvent::Kind kind, Vector2 at) {
        into.push_back({TouchEvent{t, kind, finger, at}, std::nullopt, std::nullopt, where.number, time});
    };
    // Takes the numbers in pairs. A drag has five, so the loop checks (0, 1) and (2, 3) and leaves
    // out the duration, which has its own test below.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        CheckPixels(numbers[i], numbers[i + 1], where, "a place");
    }
    auto point = [&](size_t i) {
        return Vector2(static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1]));
    };
    // Both events carry the same time; the order they are added in is what puts the Down first.
    if (type == "tap") {
        MakeRoom(into, 2, where);
        add(time, TouchEvent::Kind::Down, point(0));
        add(time, TouchEvent::Kind::Up, point(0));
    } else if (type == "drag") {
        double duration = numbers[4];
        // The duration has to be checked before the step count is worked out, as converting a NaN
        // or huge double to int is undefined.
        if (!std::isfinite(duration) || duration <= 0.0 || duration > ScriptedInput::MaxDragSeconds) {
            Fail(where, "drag duration must be a number of seconds > 0 and at most " +
                            Whole(ScriptedInput::MaxDragSeconds));
        }
        Vector2 from = point(0);
        Vector2 to = point(2);
        // Rounded up, so the gap never exceeds DragStep. A drag of 0.04 s is 2.4 steps, hence 3
        // moves at 1/3, 2/3 and all of the way, and 5 events with the Down and Up.
        int steps = std::max(1, static_cast<int>(std::ceil(duration / DragStep)));
        MakeRoom(into, static_cast<size_t>(steps) + 2, where);
        add(time, TouchEvent::Kind::Down, from);
        for (int i = 1; i <= steps; ++i) {
            // The last share is exactly 1, so the last move falls at the same time as the Up added
            // after it.
            float share = static_cast<float>(i) / static_cast<float>(steps);
            add(time + duration * share, TouchEvent::Kind::Move, Vector2::LerpUnclamped(from, to, share));
        }
        add(time + duration, TouchEvent::Kind::Up, to);
    } else {
        const TouchEvent::Kind kind = KindOf(type, where);
        MakeRoom(into, 1, where);
        add(time, kind, point(0));
    }
}

// A drag takes x, y, x1, y1 and a duration; the rest take one place. An unknown type also gets 2
// and is refused later by KindOf.
size_t NumbersFor(const std::string& type) {
    return type == "drag" ? 5 : 2;
}

// Succeeds only when nothing but white space is left, so a trailing "# note" is an error as well.
void CheckLineEnd(std::istringstream& words, const Where& where) {
    std::string extra;
    if (words >> extra) {
        Fail(where, "unexpected '" + extra + "' at the end of the line");
    }
}

// "pointerdown|pointerup <button>" or "pointermove <dx> <dy>", after the time.
void ParsePointerLine(std::vector<Located>& into, const std::string& type, double time,
                      std::istringstream& words, const Where& where) {
    if (type == "pointermove") {
        double dx = 0.0;
        double dy = 0.0;
        if (!(words >> dx >> dy)) {
            Fail(where, "pointermove needs two numbers of pixels");
        }
        CheckLineEnd(words, where);
        AddPointerMove(into, time, dx, dy, where);
        return;
    }
    std::string button;
    if (!(words >> button)) {
        Fail(where, "expected a pointer button after '" + type + "' (primary or secondary)");
    }
    CheckLineEnd(words, where);
    AddPointerButton(into, type, time, button, where);
}

std::vector<Located> ParseText(std::string_view text, const std::string& source) {
    std::vector<Located> events;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines still count, so the numbers in errors match the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const Where where{source + ":" + std::to_string(number), number};
        std::istringstream words(line);
        std::string first;
        // Blank lines and lines whose first word begins with '#' are skipped.
        if (!(words >> first) || first.front() == '#') {
            continue;
        }
        double time = 0.0;
        std::string type;
        double finger = 0.0;
        std::istringstream timeWord(first);
        // The whole word has to be a number: "1.5s" reads as 1.5 but stops before the end, so it
        // is refused.
        if (!(timeWord >> time) || !timeWord.eof()) {
            Fail(where, "expected a time in seconds, found '" + first + "'");
        }
        if (!(words >> type)) {
            Fail(where, "expected an event type after the time");
        }
        if (IsKeyType(type)) {
            std::string key;
            // Key names can hold spaces, as "Left Ctrl" does, so the rest of the line is the name.
            std::getline(words >> std::ws, key);
            // Drops trailing blanks and the '\r' of a Windows line ending. If there is nothing
            // else, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole string is
            // erased.
            key.erase(key.find_last_not_of(" \t\r") + 1);
            if (key.empty()) {
                Fail(where, "expected a key name after '" + type + "'");
            }
            AddKeyEvent(events, type, time, key, where);
            continue;
        }
        if (IsPointerType(type)) {
            ParsePointerLine(events, type, time, words, where);
            continue;
        }
        if (!(words >> finger)) {
            Fail(where, "expected a finger number after '" + type + "'");
        }
        CheckTimeAndFinger(time, finger, where);
        // The type alone decides how many numbers must follow, and the loop fills exactly that
        // many.
        std::vector<double> numbers(NumbersFor(type));
        for (double& value : numbers) {
            if (!(words >> value) || !std::isfinite(value)) {
                Fail(where, "expected " + std::to_string(numbers.size()) + " numbers after the finger for '" +
                                type + "'");
            }
        }
        CheckLineEnd(words, where);
        AddEvent(events, type, time, static_cast<int32_t>(finger), numbers, where);
    }
    return events;
}

int LineOfOffset(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

double NumberField(const nlohmann::json& entry, const char* key, const Where& where) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_number()) {
        Fail(where, std::string("'") + key + "' must be a number");
    }
    return found->get<double>();
}

std::vector<Located> ParseEventList(std::string_view text, const std::string& source) {
    nlohmann::json document;
    try {
        document = ParseJson(text, source);
    } catch (const JsonParseError& error) {
        // A byte position counts from 1, so it is lowered by one to an offset. At 0 there is no
        // position, and the error gives the JSON path instead, or "/" if that is empty.
        const std::string where = error.byte() > 0
                                      ? ":" + std::to_string(LineOfOffset(text, error.byte() - 1))
                                      : ": " + (error.jsonPath().empty() ? "/" : error.jsonPath());
        Fail(source + where, "not valid JSON (" + error.reason() + ")");
    }
    // Points into `document`, either at the whole of it or at its "events" array, so `document`
    // has to outlive the loop.
    const nlohmann::json* list = &document;
    if (document.is_object()) {
        auto found = document.find("events");
        if (found == document.end() || !found->is_array()) {
            Fail(source, "expected an \"events\" array");
        }
        list = &*found;
    } else if (!document.is_array()) {
        Fail(source, "expected an object with \"events\" or an array of events");
    }
    std::vector<Located> events;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        // Events are numbered from 0 here, while lines of text are numbered from 1.
        const Where where{source + ": event " + std::to_string(i), static_cast<int32_t>(i)};
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Fail(where, "expected an object with a \"type\" string");
        }
        std::string type = entry["type"].get<std::string>();
        double time = NumberField(entry, "time", where);
        if (IsKeyType(type)) {
            if (!entry.contains("key") || !entry["key"].is_string()) {
                Fail(where, "'key' must be a key name");
            }
            AddKeyEvent(events, type, time, entry["key"].get<std::string>(), where);
            continue;
        }
        // Has to come before the IsPointerType branch, which would match it too and ask for a
        // button.
        if (type == "pointermove") {
            AddPointerMove(events, time, NumberField(entry, "x", where), NumberField(entry, "y", where),
                           where);
            continue;
        }
        if (IsPointerType(type)) {
            if (!entry.contains("button") || !entry["button"].is_string()) {
                Fail(where, "'button' must be a pointer button (primary or secondary)");
            }
            AddPointerButton(events, type, time, entry["button"].get<std::string>(), where);
            continue;
        }
        double finger = NumberField(entry, "finger", where);
        CheckTimeAndFinger(time, finger, where);
        std::vector<double> numbers;
        // In the order AddEvent expects its numbers. Types other than drag read only the first
        // two, and further fields in the entry are ignored.
        const char* keys[] = {"x", "y", "x1", "y1", "duration"};
        for (size_t k = 0; k < NumbersFor(type); ++k) {
            numbers.push_back(NumberField(entry, keys[k], where));
        }
        AddEvent(events, type, time, static_cast<int32_t>(finger), numbers, where);
    }
    return events;
}

// Each key's down / up alternation.
void ValidateKey(const KeyEvent& event, std::map<std::string, bool>& down, const Where& where) {
    // A key not met before is inserted as false, so every key starts up.
    bool& isDown = down[event.key];
    if (event.down && isDown) {
        Fail(where, "key '" + event.key + "' goes down while it is already down");
    }
    if (!event.down && !isDown) {
        Fail(where, "key '" + event.key + "' goes up while it is not down");
    }
    isDown = event.down;
}

// Each pointer button's down / up alternation.
void ValidatePointer(const PointerEvent& event, std::map<PointerButton, bool>& down, const Where& where) {
    if (event.kind == PointerEvent::Kind::Move) {
        return;
    }
    const char* name = event.button == PointerButton::Primary ? "primary" : "secondary";
    // As with keys, a button starts up at its first mention. A script may end with it still held,
    // as nothing checks the final state.
    bool& isDown = down[event.button];
    const bool goesDown = event.kind == PointerEvent::Kind::Down;
    if (goesDown && isDown) {
        Fail(where, std::string("pointer button ") + name + " goes down while it is already down");
    }
    if (!goesDown && !isDown) {
        Fail(where, std::string("pointer button ") + name + " goes up while it is not down");
    }
    isDown = goesDown;
}

// Lines come in the order of their start times; a line may start while an earlier drag of
// another finger still runs, so the expanded events are merged in time order (events of one
// time keep their lines' order).
void OrderByTime(std::vector<Located>& events, const std::string& source, bool isJson) {
    double last = 0.0;
    for (const Located& each : events) {
        // Events expanded from one line share its start time, so only a line that starts earlier
        // than the one before it is refused. Equal times are fine.
        if (each.lineTime < last) {
            const Where where{source + (isJson ? ": event " : ":") + std::to_string(each.place), each.place};
            Fail(where, "time " + std::to_string(each.lineTime) + " is before the previous line's " +
                            std::to_string(last));
        }
        last = each.lineTime;
    }
    // A drag from 1.0 to 3.0 and another finger's tap at 1.5 become one sequence, with the tap
    // between the drag's moves. An unstable sort could put a tap's Up ahead of its Down.
    std::stable_sort(events.begin(), events.end(),
                     [](const Located& a, const Located& b) { return a.time() < b.time(); });
}

// Each finger's down / up alternation, each key's and each pointer button's, in time order.
void Validate(std::vector<Located>& events, const std::string& source, bool isJson) {
    // Sorting has to come first: the checks below follow the state from event to event. It also
    // exposes overlaps, such as a second drag of a finger that starts before its first one has
    // ended.
    OrderByTime(events, source, isJson);
    std::map<int32_t, bool> down;
    std::map<std::string, bool> keysDown;
    std::map<PointerButton, bool> buttonsDown;
    for (const Located& each : events) {
        // Rebuilt from the number kept with the event, in the same form the parsers use in their
        // errors.
        const Where where{source + (isJson ? ": event " : ":") + std::to_string(each.place), each.place};
        if (each.key) {
            ValidateKey(*each.key, keysDown, where);
            continue;
        }
        if (each.pointer) {
            ValidatePointer(*each.pointer, buttonsDown, where);
            continue;
        }
        const TouchEvent& event = each.event;
        bool isDown = down[event.fingerId];
        if (event.kind == TouchEvent::Kind::Down && isDown) {
            Fail(where, "finger " + std::to_string(event.fingerId) + " goes down while it is already down");
        }
        // Move, Up and Cancel all need a finger that is down.
        if (event.kind != TouchEvent::Kind::Down && !isDown) {
            Fail(where, "finger " + std::to_string(event.fingerId) + " is not down");
        }
        // A move leaves the finger down; Up and Cancel lift it, after which it may go down again.
        down[event.fingerId] = event.kind == TouchEvent::Kind::Down || event.kind == TouchEvent::Kind::Move;
    }
}

} // namespace

// Only sorts what it is given; limits, key names and alternation are checked in Parse. The order
// matters because polling stops at the first event that is not yet due.
ScriptedInput::ScriptedInput(std::vector<TouchEvent> events, std::vector<KeyEvent> keys,
                             std::vector<PointerEvent> pointer)
    : script(std::move(events)), keyScript(std::move(keys)), pointerScript(std::move(pointer)) {
    std::stable_sort(script.begin(), script.end(),
                     [](const TouchEvent& a, const TouchEvent& b) { return a.time < b.time; });
    std::stable_sort(keyScript.begin(), keyScript.end(),
                     [](const KeyEvent& a, const KeyEvent& b) { return a.time < b.time; });
    std::stable_sort(pointerScript.begin(), pointerScript.end(),
                     [](const PointerEvent& a, const PointerEvent& b) { return a.time < b.time; });
}

std::shared_ptr<ScriptedInput> ScriptedInput::LoadFile(const std::string& path) {
    std::error_code ignored;
    // Opening a folder can succeed on some systems and fail only on reading, so it is told apart
    // here. With the error_code, a path that does not exist gives false instead of throwing and is
    // reported by the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        throw ScriptedInputError(path + ": is a folder, not a file of touches");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ScriptedInputError(path + ": cannot be opened");
    }
    // Read to one byte past the limit: a device or a pipe has no size to ask for first.
    std::string text(MaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A read that ends early still reports how much it got, and the text is cut to that. One byte
    // over the limit is enough to know that the file is too large.
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > MaxFileBytes) {
        // Shifting by 20 divides by 1048576, turning bytes into MiB.
        throw ScriptedInputError(path + ": is larger than " + std::to_string(MaxFileBytes >> 20) +
                                 " MiB, more than a script of touches needs");
    }
    return Parse(text, path);
}

std::shared_ptr<ScriptedInput> ScriptedInput::Parse(std::string_view text, const std::string& sourceName) {
    size_t first = text.find_first_not_of(" \t\r\n");
    // The first character that is not blank picks the format. Empty or blank text goes to the line
    // parser and gives a script without events.
    bool json = first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
    std::vector<Located> located = json ? ParseEventList(text, sourceName) : ParseText(text, sourceName);
    Validate(located, sourceName, json);
    std::vector<TouchEvent> events;
    std::vector<KeyEvent> keys;
    std::vector<PointerEvent> pointer;
    // The split keeps the time order within each kind, but the order between kinds of the same
    // time is lost from here on.
    for (Located& each : located) {
        if (each.key) {
            keys.push_back(std::move(*each.key));
        } else if (each.pointer) {
            pointer.push_back(*each.pointer);
        } else {
            events.push_back(each.event);
        }
    }
    return std::make_shared<ScriptedInput>(std::move(events), std::move(keys), std::move(pointer));
}

namespace {
// A microsecond of slack: times written in the file meet frame times summed in doubles.
constexpr double PollSlack = 1e-6;
} // namespace

void ScriptedInput::Poll(double now, std::vector<TouchEvent>& into) {
    // Ten frames of 0.1 s sum to slightly less than 1.0 in doubles; the slack still hands out an
    // event written at 1.0 on that frame.
    while (next < script.size() && script[next].time <= now + PollSlack) {
        into.push_back(script[next++]);
    }
}

// Has a position of its own, so keys can be polled at a different time from touches without either
// losing events.
void ScriptedInput::PollKeys(double now, std::vector<KeyEvent>& into) {
    while (nextKey < keyScript.size() && keyScript[nextKey].time <= now + PollSlack) {
        into.push_back(keyScript[nextKey++]);
    }
}

// Appends like the other two and leaves what is already in `into` alone; a long gap between polls
// hands out everything due at once, in order.
void ScriptedInput::PollPointer(double now, std::vector<PointerEvent>& into) {
    while (nextPointer < pointerScript.size() && pointerScript[nextPointer].time <= now + PollSlack) {
        into.push_back(pointerScript[nextPointer++]);
    }
}

} // namespace engine
