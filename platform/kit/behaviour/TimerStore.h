#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {

// A body's named deadlines in game seconds, shared by every state of its behaviour graph and
// kept across state changes. Reading an absent key adds it with 0. Cleared when the body
// starts a new life, so a pooled body does not inherit its last life's deadlines.
//
// A short list searched in order (a graph uses a handful of names), names held in place; clearing
// keeps the names and the room, and a copy (a body made from its template) has room of its own,
// so a body adds its first ReservedTimers deadlines without allocating.
class TimerStore {
public:
    // A longer name is refused with std::invalid_argument (names are the actions' own constants).
    static constexpr size_t MaxNameLength = 31;

    TimerStore() { entries.reserve(ReservedTimers); }
    TimerStore(const TimerStore& other) : TimerStore() { *this = other; }
    TimerStore& operator=(const TimerStore& other) {
        entries.assign(other.entries.begin(), other.entries.end());
        count = other.count;
        return *this;
    }

    float Get(std::string_view key);
    void Set(std::string_view key, float value) { Arm(key) = value; }
    bool Contains(std::string_view key) const;
    void Clear();
    size_t size() const { return count; }

    // The action base's timer rules; `now` is the game time.
    // Absent: arm to now + duration, false. Passed: re-arm, true. Else false.
    bool IntervalElapsed(std::string_view key, float duration, float now);
    // The same with a duration drawn from [min, max] each time it is armed.
    bool RandomIntervalElapsed(std::string_view key, float min, float max, float now);
    void Restart(std::string_view key, float duration, float now) { Set(key, now + duration); }
    void RestartRandom(std::string_view key, float min, float max, float now);

private:
    static constexpr size_t ReservedTimers = 16;

    struct Entry {
        std::array<char, MaxNameLength> name{};
        uint8_t length = 0;
        float value = 0.0f;
        bool isSet = false; // false: cleared, the name kept for reuse

        std::string_view key() const { return {name.data(), length}; }
    };

    // The entry of `key` (set or cleared), or null.
    Entry* Find(std::string_view key);
    // The deadline of `key`, set from now on (a new one reads 0).
    float& Arm(std::string_view key);
    // The interval rule with the next deadline drawn by `next` when it is armed.
    template <class Next> bool Elapsed(std::string_view key, float now, Next next);

    std::vector<Entry> entries;
    size_t count = 0; // entries set
};

} // namespace kit
