#include "weapons/firearm/BlastReach.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

bool Contains(const std::vector<std::string>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace

BlastReach::BlastReach(std::vector<std::string> hitTags, std::vector<std::string> ignoreTags)
    : hitTags(std::move(hitTags)), ignoreTags(std::move(ignoreTags)) {}

bool BlastReach::Admit(const void* object, std::string_view tag) {
    if (!object || !Contains(hitTags, tag) || Contains(ignoreTags, tag) ||
        std::find(reached.begin(), reached.end(), object) != reached.end()) {
        return false;
    }
    reached.push_back(object);
    return true;
}

} // namespace game
