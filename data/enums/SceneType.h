#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Loadable scenes; the scene data asset maps each to its scene file. `GameMain` is the main
// menu (and "any map" in a map choice), `Splash` the first scene.
// Values are stored in tables, saved games and content: never renumber.
enum class SceneType : int32_t {
    Blood = 0,
    Dust2 = 1,
    IceWrold = 2,
    Arena1 = 3,
    Arena2 = 4,
    Arena3 = 5,
    Arena4 = 6,
    GameMain = 7,
    TankScene = 8,
    YunShuChuan = 9,
    Arena5 = 10,
    JiJingling = 11,
    Arena6 = 12,
    Bake_Challenge01 = 13,
    Splash = 14,
    Skyscraper = 15,
};

template <> struct EnumTraits<SceneType> {
    static constexpr std::array<EnumEntry<SceneType>, 16> entries{{
        {SceneType::Blood, "Blood"},
        {SceneType::Dust2, "Dust2"},
        {SceneType::IceWrold, "IceWrold"},
        {SceneType::Arena1, "Arena1"},
        {SceneType::Arena2, "Arena2"},
        {SceneType::Arena3, "Arena3"},
        {SceneType::Arena4, "Arena4"},
        {SceneType::GameMain, "GameMain"},
        {SceneType::TankScene, "TankScene"},
        {SceneType::YunShuChuan, "YunShuChuan"},
        {SceneType::Arena5, "Arena5"},
        {SceneType::JiJingling, "JiJingling"},
        {SceneType::Arena6, "Arena6"},
        {SceneType::Bake_Challenge01, "Bake_Challenge01"},
        {SceneType::Splash, "Splash"},
        {SceneType::Skyscraper, "Skyscraper"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<SceneType>::entries),
              "SceneType: values must ascend, names be unique");

} // namespace game
