#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/prepare/BattleBuffUIItem.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

enum class BattleBuffStep : int32_t { None = 0, SelectFree = 1, SelectAd = 2 };

// The buff choice at the start of a tower floor: the floor's debuffs (taken, never picked) and
// its free offers; the first pick is free and turns every other offer into a fresh advertisement
// offer; start sends "MODE_UpdateBuff" so the living player takes the chosen buffs. A pooled
// screen living from SetCloseCallback to OnStartBattle; its cards come from their own pool.
class BattleBuffUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleBuffUI";
    static constexpr const char* TemplatePath = "UI/BattleBuffUIPrefab";
    static constexpr const char* CardPath = "UI/BattleBuffUIItem";
    static constexpr float CardSpacing = 300.0f; // reference pixels between card centres

    // authored
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Text> floorTxt;
    engine::Ref<engine::GameObject> container;

    BattleBuffStep selectBuffStep = BattleBuffStep::None;
    std::vector<engine::Ref<BattleBuffUIItem>> buffItemList;
    std::function<void()> onClose;

    void SetCloseCallback(std::function<void()> callback);
    void OnSelectBuff(int32_t id);
    void OnStartBattle();

    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = BattleBuffUI;
        using engine::Field;
        return std::tuple{Field<&S::startBtn>("startBtn"), Field<&S::floorTxt>("floorTxt"),
                          Field<&S::container>("container")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OnInitBuff();
    void AddCard(int32_t id, bool isAd);
    void Realign();
};

} // namespace game
