#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace kit {

// A body's named deadlines in game seconds, shared by every state of its behaviour graph and
// kept across state changes. Reading an absent key adds it with 0. Cleared when the body
// starts a new life, so a pooled body does not inherit its last life's deadlines.
class TimerStore {
public:
    float Get(const std::string& key);
    void Set(const std::string& key, float value);
    bool Contains(const std::string& key) const { return timers.contains(key); }
    void Clear() { timers.clear(); }
    size_t size() const { return timers.size(); }

    // The action base's timer rules; `now` is the game time.
    // Absent: arm to now + duration, false. Passed: re-arm, true. Else false.
    bool IntervalElapsed(const std::string& key, float duration, float now);
    // The same with a duration drawn from [min, max] each time it is armed.
    bool RandomIntervalElapsed(const std::string& key, float min, float max, float now);
    void Restart(const std::string& key, float duration, float now) { Set(key, now + duration); }
    void RestartRandom(const std::string& key, float min, float max, float now);

private:
    std::unordered_map<std::string, float> timers;
};

} // namespace kit
