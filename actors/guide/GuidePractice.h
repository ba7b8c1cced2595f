#pragma once

#include <tuple>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"

namespace game {

class GuideTargetBase;

// A practice range: the guide targets below it stand up at the start, and each one shot down
// stands up again `standUpDelay` seconds later, one round further on.
class GuidePractice : public engine::Behaviour {
public:
    float standUpDelay = 3.0f; // seconds

    int32_t roundsShot() const { return shot; }

    void Start() override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&GuidePractice::standUpDelay>("standUpDelay")};
    }

private:
    void StandUp(const engine::Ref<GuideTargetBase>& target, int32_t round);
    engine::Routine StandUpLater(engine::Ref<GuideTargetBase> target, int32_t round);

    int32_t shot = 0;
};

} // namespace game
