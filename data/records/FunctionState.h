#pragma once

#include <cstdint>
#include <map>

#include "data/records/RecordJson.h"

namespace game {

// Which function openings have been shown, by `FunctionType` value; saved whole under
// "ZQ_FunctionFireOpenState". The unlock rules come with the function-unlock subsystem.
struct FunctionState {
    std::map<int32_t, bool> firstOpenState;
    bool operator==(const FunctionState&) const = default;
};

inline void to_json(nlohmann::json& json, const FunctionState& state) {
    json = {{"firstOpenState", records::ToJsonValue(state.firstOpenState)}};
}
inline void from_json(const nlohmann::json& json, FunctionState& state) {
    records::ExpectObject(json, "FunctionState");
    records::ReadField(json, "firstOpenState", state.firstOpenState);
}

} // namespace game
