/*
 * Copy-on-write list: every read goes through values(), and Add fills a new vector before swapping
 * the pointer, so a shared vector is never modified.
 */
#include "platform/kit/damage/TagList.h"

#include <algorithm>

namespace kit {

TagList::TagList(std::initializer_list<std::string> tags)
    : tags(std::make_shared<const std::vector<std::string>>(tags)) {}

const std::vector<std::string>& TagList::values() const {
    // A static empty list lets the null state return a reference that outlives the call.
    static const std::vector<std::string> none;
    return tags ? *tags : none;
}

bool TagList::Contains(std::string_view tag) const {
    const std::vector<std::string>& list = values();
    return std::any_of(list.begin(), list.end(), [&](const std::string& t) { return t == tag; });
}

void TagList::Add(std::string tag) {
    if (Contains(tag)) {
        return;
    }
    // The copies sharing the old list keep it.
    auto grown = std::make_shared<std::vector<std::string>>(values());
    grown->push_back(std::move(tag));
    tags = std::move(grown);
}

} // namespace kit
