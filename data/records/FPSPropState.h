#pragma once

#include <cstdint>

#include "data/records/RecordJson.h"

namespace game {

// The count and lock of one prop, saved per prop type in "ZQ_PropState".
struct FPSPropState {
    int32_t count = 0;
    bool isLock = true;

    void SetCount(int32_t value) { count = value; }
    void SetLockState(bool value) { isLock = value; }
    bool operator==(const FPSPropState&) const = default;
};

inline void to_json(nlohmann::json& json, const FPSPropState& state) {
    json = {{"count", state.count}, {"isLock", state.isLock}};
}
inline void from_json(const nlohmann::json& json, FPSPropState& state) {
    records::ExpectObject(json, "FPSPropState");
    records::ReadField(json, "count", state.count);
    records::ReadField(json, "isLock", state.isLock);
}

} // namespace game
