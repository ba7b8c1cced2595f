#pragma once

#include "platform/engine/core/Ref.h"

namespace game {

class PreCreatedInfo;

// Stand-in for the battle audio controller's set-up until the battle subsystem lands: it keeps
// the template catalogue whose sounds the battle will play.
class BattleAudioStandIn {
public:
    static void InitData(engine::Ref<PreCreatedInfo> catalogue);
    static const engine::Ref<PreCreatedInfo>& Catalogue();
};

} // namespace game
