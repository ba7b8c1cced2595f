/*
 * Keeps named deadlines in a list and tells whether one has passed. Get, Set and the first arming
 * go through Arm, which finds or adds the entry and marks it set; both interval checks share
 * Elapsed and differ only in how the next duration is chosen.
 */
#include "platform/kit/behaviour/TimerStore.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Random.h"

namespace kit {

TimerStore::Entry* TimerStore::Find(std::string_view key) {
    // Cleared entries match too, so callers must look at isSet before trusting the value.
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key() == key; });
    return found == entries.end() ? nullptr : &*found;
}

float& TimerStore::Arm(std::string_view key) {
    Entry* entry = Find(key);
    if (entry == nullptr) {
        if (key.size() > MaxNameLength) {
            throw std::invalid_argument("TimerStore: the timer name '" + std::string(key) +
                                        "' is longer than " + std::to_string(MaxNameLength) + " characters");
        }
        // Growing the list may move its entries, so a reference from Arm holds only until another
        // name is added.
        entry = &entries.emplace_back();
        std::copy(key.begin(), key.end(), entry->name.begin());
        entry->length = static_cast<uint8_t>(key.size());
    }
    if (!entry->isSet) {
        entry->isSet = true;
        // A reused entry starts from 0 again instead of showing the deadline it had before Clear.
        entry->value = 0.0f;
        ++count;
    }
    return entry->value;
}

float TimerStore::Get(std::string_view key) {
    return Arm(key);
}

bool TimerStore::Contains(std::string_view key) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.isSet && e.key() == key; });
}

void TimerStore::Clear() {
    for (Entry& entry : entries) {
        entry.isSet = false;
    }
    count = 0;
}

template <class Next> bool TimerStore::Elapsed(std::string_view key, float now, Next next) {
    Entry* entry = Find(key);
    if (entry == nullptr || !entry->isSet) {
        Arm(key) = now + next();
        return false;
    }
    // The deadline itself does not count as passed. With duration 2, a first call at 10 arms 12;
    // at 12 the answer is false, at 12.5 it is true and the next deadline is 14.5, counted from
    // now. A key first added by Get holds 0 and so elapses at the first check with now above 0.
    if (entry->value < now) {
        entry->value = now + next();
        return true;
    }
    return false;
}

bool TimerStore::IntervalElapsed(std::string_view key, float duration, float now) {
    return Elapsed(key, now, [duration] { return duration; });
}

bool TimerStore::RandomIntervalElapsed(std::string_view key, float min, float max, float now) {
    return Elapsed(key, now, [min, max] { return engine::Random::Range(min, max); });
}

void TimerStore::RestartRandom(std::string_view key, float min, float max, float now) {
    // Overwrites a deadline that is still running, where the interval checks would leave it.
    Set(key, now + engine::Random::Range(min, max));
}

} // namespace kit
