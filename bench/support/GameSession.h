#pragma once

#include "data/preload/AssetsData.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"

#include <filesystem>

namespace bench {

// The build tree the running benchmark belongs to (its content and scratch folders).
inline std::filesystem::path BuildTree() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Back to a fresh engine and game, as between two starts of the application.
inline void ResetGame() {
    engine::Runtime::Reset();
    game::Global::ResetStatics();
    game::FPSGameControl::Instance = nullptr;
    game::AssetsData::Reset();
    engine::Resources::ClearRegistry();
    engine::SceneManager::ClearRegistry();
}

} // namespace bench
