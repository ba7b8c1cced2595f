#include "platform/kit/damage/TagList.h"

#include <algorithm>

namespace kit {

bool TagList::Contains(std::string_view tag) const {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return t == tag; });
}

void TagList::Add(std::string tag) {
    if (!Contains(tag)) {
        tags.push_back(std::move(tag));
    }
}

} // namespace kit
