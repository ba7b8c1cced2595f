#pragma once

#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "platform/engine/core/Ref.h"

#include <functional>
#include <optional>

namespace game {

class PreCreatedInfo;

// Stand-in for the asset preloader and scene loader until that work lands: it keeps the
// template catalogue, completes every warm-up in the next frame without warming any pool,
// and loads scenes as the preloader does (by the scene type's name, on the `Game` host):
// one frame, the engine's load, then `waitTime` seconds of game time and one frame (one frame
// when `waitTime` is 0), then `complete`. A load of the current scene completes at once.
class AssetsDataStandIn {
public:
    static void Init(engine::Ref<PreCreatedInfo> catalogue);
    static const engine::Ref<PreCreatedInfo>& Catalogue();

    // Calls `complete` in the next frame; `isWarm` is not read.
    static void PreLoad(LevelType mode, std::function<void()> complete, bool isWarm);
    // An unknown scene is logged and `complete` is never called.
    static void StartLoadingScene(SceneType scene, float waitTime, std::function<void()> complete,
                                  std::function<void(float)> update);

    static std::optional<SceneType> CurrentScene();
    static bool IsWorking();
    // Back to the state before Init.
    static void Reset();
};

} // namespace game
