#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A look-up into a data asset that the authored data cannot answer: an empty list where a
// fall-back to the first entry is needed, or an entry that must exist and does not. The
// message names the asset, the list and the key. The content validator refuses such data
// before it ships; at run time the engine logs the error at the callback that asked.
class DataAssetError : public std::runtime_error {
public:
    explicit DataAssetError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace game
