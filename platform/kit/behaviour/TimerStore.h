#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kit {

// A body's named deadlines in game seconds, shared by every state of its behaviour graph and
// kept across state changes. Reading an absent key adds it with 0. Cleared when the body
// starts a new life, so a pooled body does not inherit its last life's deadlines.
//
// A short list searched in order (a graph uses a handful of names); clearing keeps the names
// and the room, so a pooled body's later lives, and the first timers of its first life, add
// deadlines without allocating.
class TimerStore {
public:
    TimerStore() { entries.reserve(ReservedTimers); }

    float Get(const std::string& key);
    void Set(const std::string& key, float value) { Arm(key) = value; }
    bool Contains(const std::string& key) const;
    void Clear();
    size_t size() const { return count; }

    // The action base's timer rules; `now` is the game time.
    // Absent: arm to now + duration, false. Passed: re-arm, true. Else false.
    bool IntervalElapsed(const std::string& key, float duration, float now);
    // The same with a duration drawn from [min, max] each time it is armed.
    bool RandomIntervalElapsed(const std::string& key, float min, float max, float now);
    void Restart(const std::string& key, float duration, float now) { Set(key, now + duration); }
    void RestartRandom(const std::string& key, float min, float max, float now);

private:
    static constexpr size_t ReservedTimers = 16;

    struct Entry {
        std::string key;
        float value = 0.0f;
        bool isSet = false; // false: cleared, the name kept for reuse
    };

    // The entry of `key` (set or cleared), or null.
    Entry* Find(const std::string& key);
    // The deadline of `key`, set from now on (a new one reads 0).
    float& Arm(const std::string& key);
    // The interval rule with the next deadline drawn by `next` when it is armed.
    template <class Next> bool Elapsed(const std::string& key, float now, Next next);

    std::vector<Entry> entries;
    size_t count = 0; // entries set
};

} // namespace kit
