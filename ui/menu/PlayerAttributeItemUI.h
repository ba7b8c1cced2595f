#pragma once

#include "data/enums/PlayerAttributeType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// One talent's upgrade row: its name, level, total bonus and bar, the next level's gain and price,
// and the button that buys the next level. Owned by the screen it is authored in (the character
// screen's talents page, the battle preparation screen); bound to one attribute from InitUI to
// DisposeUI, and redrawn whenever "MAIN_GetGold" is sent while bound.
class PlayerAttributeItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PlayerAttributeItemUI";

    // What a press of the upgrade button did.
    enum class UpgradeResult : int32_t { MaxLevel = 0, Upgraded = 1, NotEnoughGold = 2 };

    // authored
    engine::Ref<engine::Text> level; // the attribute's name
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> attributeValue;
    engine::Ref<engine::Text> attributeName; // "LV." and the level
    engine::Ref<engine::Text> addedValue;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Image> progressAdded;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> arrowGo;

    // state while bound
    std::function<void(bool)> upgradeGoldEvt; // the owner redraws (true after a gold offer)
    int32_t lv = 0;
    PlayerAttributeType type = PlayerAttributeType::None;
    bool isMaxLevel = false;
    int32_t costValue = 0;
    int32_t currentIndex = 0;

    void InitUI(PlayerAttributeType t, std::function<void(bool)> updateGold);
    void UpdateUI();
    // Buys the next level; short of gold, the tip and the offer of WatchAdGetGoldValue gold for
    // an advertisement.
    UpgradeResult OnUpgrade();
    // The end of the gold offer: a watched advertisement grants the gold (saved at once).
    void OnConfirmUIClose(bool success);
    void DisposeUI();
    void OnDestroy() override { DisposeUI(); }

    // The attribute's name from the language table.
    static std::string GetAttributeName(int32_t attributeType);
    // Buys the next level of `attribute` from the saved gold: the gold and the level are written
    // in one transaction. No screen involved (the item's OnUpgrade adds the offer and redraws).
    static UpgradeResult BuyNextLevel(PlayerAttributeType attribute);

    static constexpr auto Fields() {
        using S = PlayerAttributeItemUI;
        using engine::Field;
        return std::tuple{Field<&S::level>("level"),
                          Field<&S::cost>("cost"),
                          Field<&S::attributeValue>("attributeValue"),
                          Field<&S::attributeName>("attributeName"),
                          Field<&S::addedValue>("addedValue"),
                          Field<&S::button>("button"),
                          Field<&S::progress>("progress"),
                          Field<&S::progressAdded>("progressAdded"),
                          Field<&S::icon>("icon"),
                          Field<&S::arrowGo>("arrowGo")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OfferGold();
    void DrawNextLevel(bool shown);
    bool isBound = false;
};

} // namespace game
