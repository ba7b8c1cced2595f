#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// Which function openings have been shown, by `FunctionType` value; saved whole under
// "ZQ_FunctionFireOpenState". The unlock rules come with the function-unlock subsystem.
struct FunctionState {
    std::map<int32_t, bool> firstOpenState;
    bool operator==(const FunctionState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FunctionState::firstOpenState>("firstOpenState")};
    }
};

} // namespace game
