#pragma once

#include "data/enums/SceneType.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "ui/battle/ButtonHandlers.h"
#include "ui/battle/pick/MatchSelectMapItem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The arena map picker: a random entry and one entry per authored map; the player marks one and
// starts (the start callback gets the marked map, `GameMain` for the random entry) or closes
// (the close callback). Nothing in the game opens it: whoever does calls `Open`. A pooled screen;
// each way out runs its callback once and gives the screen back.
class MatchSelectMapUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MatchSelectMapUI";
    static constexpr const char* TemplatePath = "UI/MatchSelectMapUI";
    static constexpr const char* OpenClip = "MatchSelectMapAni";

    // authored; the i-th entry is shown by the i-th map entry among the children
    std::vector<MatchSelectMapItemData> items;
    engine::Ref<engine::Animation> rootAni;
    engine::Ref<engine::AudioClip> selectClip;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> closeBtn;

    std::function<void()> onCloseUI;
    std::function<void(SceneType)> onStartMatch;
    engine::Ref<MatchSelectMapItem> currentItem;
    std::vector<SceneType> mapTypes; // every authored entry's map, the random entry's included

    // Null when the template is missing (logged).
    static engine::Ref<MatchSelectMapUI> Open(std::function<void(SceneType)> startMatch,
                                              std::function<void()> closeUI);

    // The random entry is marked; `isZombieLevel` changes nothing.
    void InitUI(bool isZombieLevel);
    void OnItemSelect(engine::Ref<MatchSelectMapItem> item);
    void OnStartPvp();
    void OnClosePvp();
    // The marked map; for the random entry a uniform draw over the authored maps (never the random
    // entry itself; `GameMain` only when no map is authored). `GameMain` with nothing marked.
    SceneType GetCurrMapType() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = MatchSelectMapUI;
        using engine::Field;
        return std::tuple{Field<&S::items>("items"), Field<&S::rootAni>("rootAni"),
                          Field<&S::startBtn>("startBtn"), Field<&S::closeBtn>("closeBtn"),
                          Field<&S::selectClip>("selectClip")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void PlaySelectClip() const;
    void Release();

    bool isOpen = false;
    ButtonHandlers handlers;
};

} // namespace game
