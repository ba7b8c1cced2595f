#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A list of object tags (a body's targets, a bullet's ignored tags). Small: a linear search.
class TagList {
public:
    TagList() = default;
    TagList(std::initializer_list<std::string> tags) : tags(tags) {}

    bool Contains(std::string_view tag) const;
    void Add(std::string tag);
    void Clear() { tags.clear(); }
    bool empty() const { return tags.empty(); }
    const std::vector<std::string>& values() const { return tags; }

private:
    std::vector<std::string> tags;
};

} // namespace kit
