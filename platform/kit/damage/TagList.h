#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A list of object tags (a body's targets, a bullet's ignored tags). Small: a linear search.
// Copies share one list until one of them changes, so a weapon arming each bullet with its list
// copies no strings.
class TagList {
public:
    TagList() = default;
    TagList(std::initializer_list<std::string> tags);

    bool Contains(std::string_view tag) const;
    void Add(std::string tag);
    void Clear() { tags.reset(); }
    bool empty() const { return values().empty(); }
    const std::vector<std::string>& values() const;

private:
    std::shared_ptr<const std::vector<std::string>> tags; // null: none
};

} // namespace kit
