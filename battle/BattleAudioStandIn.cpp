/*
 * Keeps one catalogue reference for the whole process in a function-local static; InitData
 * replaces it, and Catalogue hands out that same object by reference.
 */
#include "battle/BattleAudioStandIn.h"

#include "data/preload/PreCreatedInfo.h"

#include <utility>

namespace game {

namespace {
engine::Ref<PreCreatedInfo>& catalogue() {
    static engine::Ref<PreCreatedInfo> kept;
    return kept;
}
} // namespace

void BattleAudioStandIn::InitData(engine::Ref<PreCreatedInfo> source) {
    catalogue() = std::move(source);
}

const engine::Ref<PreCreatedInfo>& BattleAudioStandIn::Catalogue() {
    return catalogue();
}

} // namespace game
