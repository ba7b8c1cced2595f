/*
 * Rejects a JSON node that is not an object, and in Finish throws with the path of the first key
 * absent from `seen`, so Finish belongs after the fields have been read.
 */
#include "data/assets/AssetJson.h"

#include <algorithm>

namespace game {

ObjectReader::ObjectReader(const nlohmann::json& node, std::string path, const AssetReadContext* context)
    : node(node), basePath(std::move(path)), readContext(context) {
    if (!node.is_object()) {
        ThrowWrongType(node, basePath, "an object");
    }
}

void ObjectReader::Finish() const {
    for (const auto& [key, value] : node.items()) {
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
            throw AssetFormatError(basePath + "/" + key, "unknown field \"" + key + "\"");
        }
    }
}

} // namespace game
