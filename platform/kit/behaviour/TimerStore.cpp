#include "platform/kit/behaviour/TimerStore.h"

#include "platform/engine/math/Random.h"

namespace kit {

float TimerStore::Get(const std::string& key) {
    return timers.try_emplace(key, 0.0f).first->second;
}

void TimerStore::Set(const std::string& key, float value) {
    auto found = timers.find(key);
    if (found != timers.end()) {
        found->second = value;
    } else {
        timers.emplace(key, value);
    }
}

bool TimerStore::IntervalElapsed(const std::string& key, float duration, float now) {
    auto found = timers.find(key);
    if (found == timers.end()) {
        timers.emplace(key, now + duration);
        return false;
    }
    if (found->second < now) {
        found->second = now + duration;
        return true;
    }
    return false;
}

bool TimerStore::RandomIntervalElapsed(const std::string& key, float min, float max, float now) {
    auto found = timers.find(key);
    if (found == timers.end()) {
        timers.emplace(key, now + engine::Random::Range(min, max));
        return false;
    }
    if (found->second < now) {
        found->second = now + engine::Random::Range(min, max);
        return true;
    }
    return false;
}

void TimerStore::RestartRandom(const std::string& key, float min, float max, float now) {
    Set(key, now + engine::Random::Range(min, max));
}

} // namespace kit
