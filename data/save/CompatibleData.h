#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class LocalData;

// The one-time repair of saved games written before the ammunition prop existed.
class CompatibleData {
public:
    static constexpr std::string_view key = "v10090_prop_count";
    static constexpr int32_t grantedCartridges = 5;

    // Once per start, after `LocalData::SaveLastLogTime`: a store past level 1 that has not
    // had the grant gets 5 `Cartridge` props, saved at once; every store is then marked,
    // so the grant never runs twice (nor ever for a store marked at level 1).
    static void Check(LocalData& localData);
};

} // namespace game
