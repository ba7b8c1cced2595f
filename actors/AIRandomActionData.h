#pragma once

#include <cstdint>
#include <vector>

namespace game {

enum class AIRandomActionType : int32_t { None = 0, Crouch = 1, Jump = 2 };

// One entry of the random-action behaviour's authored list.
struct AIRandomActionData {
    AIRandomActionType type = AIRandomActionType::None;
    float duration = 5.0f;        // seconds
    float tirggerInterval = 1.0f; // seconds
    bool isTriggerCrouch = false;

    // A new list of new records carrying the four fields.
    static std::vector<AIRandomActionData> Copy(const std::vector<AIRandomActionData>& list) { return list; }
};

} // namespace game
