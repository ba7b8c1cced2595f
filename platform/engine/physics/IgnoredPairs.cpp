/*
 * Stores unordered id pairs as single 64-bit keys in a linearly probed table. Home picks a key's
 * first slot and Find walks on from there to the key or an empty slot. That walk ends only because
 * Insert grows the table before it passes half full.
 */
#include "platform/engine/physics/IgnoredPairs.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t FirstCapacity = 64;

} // namespace

uint64_t IgnoredPairs::Key(int32_t a, int32_t b) {
    const uint32_t low = static_cast<uint32_t>(std::min(a, b));
    const uint32_t high = static_cast<uint32_t>(std::max(a, b));
    // Sorting first makes (7, 3) and (3, 7) the same key, with 3 in the upper half and 7 in the
    // lower.
    return (static_cast<uint64_t>(low) << 32) | high;
}

std::size_t IgnoredPairs::Home(uint64_t key) const {
    // The finaliser of splitmix64: neighbouring ids land far apart.
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    key ^= key >> 31;
    return static_cast<std::size_t>(key) & (slots.size() - 1);
}

std::size_t IgnoredPairs::Find(uint64_t key) const {
    std::size_t slot = Home(key);
    while (slots[slot] != Empty && slots[slot] != key) {
        slot = (slot + 1) & (slots.size() - 1);
    }
    return slot;
}

bool IgnoredPairs::Contains(int32_t a, int32_t b) const {
    // The count test comes first because the table has no slots before the first insert, and Find
    // would index into nothing.
    return count > 0 && slots[Find(Key(a, b))] != Empty;
}

void IgnoredPairs::Insert(int32_t a, int32_t b) {
    // With 64 slots, 32 keys fit; the next call sees 66 > 64 and doubles the table.
    if ((count + 1) * 2 > slots.size()) {
        Grow();
    }
    const uint64_t key = Key(a, b);
    const std::size_t slot = Find(key);
    if (slots[slot] == Empty) {
        slots[slot] = key;
        ++count;
    }
}

// Linear probing without tombstones: the keys after the hole that would not be found past it
// move back into it.
void IgnoredPairs::Erase(int32_t a, int32_t b) {
    if (count == 0) {
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = Find(Key(a, b));
    if (slots[hole] == Empty) {
        return;
    }
    slots[hole] = Empty;
    --count;
    for (std::size_t next = (hole + 1) & mask; slots[next] != Empty; next = (next + 1) & mask) {
        const std::size_t home = Home(slots[next]);
        // Keeps its place when its home lies cyclically in (hole, next].
        const bool reachable = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        // Say two keys have home 5 and sit in slots 5 and 6. Erasing the first leaves hole 5, so
        // the second moves back to 5 and slot 6 becomes the hole.
        if (!reachable) {
            slots[hole] = slots[next];
            slots[next] = Empty;
            hole = next;
        }
    }
}

void IgnoredPairs::Grow() {
    std::vector<uint64_t> old = std::move(slots);
    // The new size must be set before keys are placed again, since Home masks with it.
    slots.assign(std::max(FirstCapacity, old.size() * 2), Empty);
    for (const uint64_t key : old) {
        if (key != Empty) {
            slots[Find(key)] = key;
        }
    }
}

} // namespace engine
