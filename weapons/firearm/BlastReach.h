#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Which objects a rocket's blast damages: only those whose tag is one the shooter may hurt and
// not an ignored one, each object once per rocket (however many of its colliders the blast
// reaches), so allies' body parts and the shooter's side take nothing.
class BlastReach {
public:
    BlastReach() = default;
    BlastReach(std::vector<std::string> hitTags, std::vector<std::string> ignoreTags);

    // Answers whether the blast damages `object` (tagged `tag`) now; records it when it does.
    bool Admit(const void* object, std::string_view tag);
    // A new launch: nothing reached yet.
    void Clear() { reached.clear(); }
    // A new launch with the shooter's tags (copied into the kept lists).
    void Launch(const std::vector<std::string>& hit, const std::vector<std::string>& ignore) {
        hitTags = hit;
        ignoreTags = ignore;
        reached.clear();
    }

private:
    std::vector<std::string> hitTags;
    std::vector<std::string> ignoreTags;
    std::vector<const void*> reached;
};

// `value` at `distance` from a blast: full inside `minRadius`, falling linearly to nothing at
// `maxRadius` and beyond; full inside the radius when the two radii are equal.
float BlastFalloff(float distance, float minRadius, float maxRadius, float value);

} // namespace game
