#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The pairs of colliders the physics step never makes (Physics::IgnoreCollision), by the two
// instance ids, in one open-addressing hash set: a lookup costs the same however many colliders
// either side ignores. Owned by the physics world. It keeps its capacity, so pairs ignored and
// forgiven again (a ragdoll's limbs going in and out of a pool) allocate nothing once it has held
// as many. Only looked up, never walked, so its order cannot change what a step does.
class IgnoredPairs {
public:
    bool Contains(int32_t a, int32_t b) const;
    void Insert(int32_t a, int32_t b); // a != b
    void Erase(int32_t a, int32_t b);
    std::size_t size() const { return count; }

private:
    static uint64_t Key(int32_t a, int32_t b); // the same for (a, b) and (b, a)
    std::size_t Home(uint64_t key) const;
    std::size_t Find(uint64_t key) const; // its slot, or the empty slot where it would go
    void Grow();

    static constexpr uint64_t Empty = ~uint64_t{0}; // no key: it would need a == b
    std::vector<uint64_t> slots;                    // a power of two, at most half full
    std::size_t count = 0;
};

} // namespace engine
