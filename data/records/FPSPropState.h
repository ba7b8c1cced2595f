#pragma once

#include <cstdint>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The count and lock of one prop, saved per prop type in "ZQ_PropState".
struct FPSPropState {
    int32_t count = 0;
    bool isLock = true;

    void SetCount(int32_t value) { count = value; }
    void SetLockState(bool value) { isLock = value; }
    bool operator==(const FPSPropState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FPSPropState::count>("count"),
                          engine::Field<&FPSPropState::isLock>("isLock")};
    }
};

} // namespace game
