#include "platform/kit/behaviour/TimerStore.h"

#include <algorithm>

#include "platform/engine/math/Random.h"

namespace kit {

TimerStore::Entry* TimerStore::Find(const std::string& key) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

float& TimerStore::Arm(const std::string& key) {
    Entry* entry = Find(key);
    if (entry == nullptr) {
        entry = &entries.emplace_back(Entry{key});
    }
    if (!entry->isSet) {
        entry->isSet = true;
        entry->value = 0.0f;
        ++count;
    }
    return entry->value;
}

float TimerStore::Get(const std::string& key) {
    return Arm(key);
}

bool TimerStore::Contains(const std::string& key) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.isSet && e.key == key; });
}

void TimerStore::Clear() {
    for (Entry& entry : entries) {
        entry.isSet = false;
    }
    count = 0;
}

template <class Next> bool TimerStore::Elapsed(const std::string& key, float now, Next next) {
    Entry* entry = Find(key);
    if (entry == nullptr || !entry->isSet) {
        Arm(key) = now + next();
        return false;
    }
    if (entry->value < now) {
        entry->value = now + next();
        return true;
    }
    return false;
}

bool TimerStore::IntervalElapsed(const std::string& key, float duration, float now) {
    return Elapsed(key, now, [duration] { return duration; });
}

bool TimerStore::RandomIntervalElapsed(const std::string& key, float min, float max, float now) {
    return Elapsed(key, now, [min, max] { return engine::Random::Range(min, max); });
}

void TimerStore::RestartRandom(const std::string& key, float min, float max, float now) {
    Set(key, now + engine::Random::Range(min, max));
}

} // namespace kit
