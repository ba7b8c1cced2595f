#pragma once

#include "data/config/GoodsConfigDefine.h"
#include "data/enums/GoodsType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The pooled items-received pop-up that every granting operation opens through
// `FPSUIControl::ShowUnlockUI` (it shows goods already granted; it grants nothing). With a weapon
// among the goods it shows a weapon page first ("1/2" when goods follow), then the goods page
// ("2/2"); the page label shows only when a second page exists. One goods entry is drawn large on
// the single item page, several as a row of goods widgets. The button on the last page closes:
// `onClose` first, then the pop-up goes back to its pool. The widgets made for one opening are
// destroyed on close. The banner is hidden and stays hidden.
class ItemGetUI : public engine::Behaviour {
public:
    // goods in the order given, each type at most once
    using GoodsList = std::vector<std::pair<GoodsType, int32_t>>;

    // the opening
    std::vector<std::pair<const GoodsConfigDefine*, int32_t>> showDatas; // goods for the goods page
    bool showWeapon = false;                                             // a weapon page exists
    bool showedWeapon = false;                                           // the first page is up
    const GoodsConfigDefine* weaponConfig = nullptr;
    int32_t weaponCount = -1; // -1: the whole weapon; otherwise weapon energy
    // Set by the opener before ShowItems; called once on close, then dropped.
    std::function<void()> onClose;

    // authored
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desTexT; // page label
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Slider> pieceSlider;
    engine::Ref<engine::Text> pieceText;
    engine::Ref<engine::GameObject> weaponRoot;
    engine::Ref<engine::GameObject> propRoot;
    std::string weaponPrefab; // template of the large single item (a GoodItem)
    std::string propPrefab;   // template of one goods widget of the row (a GoodItem)
    engine::Ref<engine::Sprite> goldSprite;
    engine::Ref<engine::Button> closeButton;
    float rowSpacing = 200.0f; // reference pixels between the goods widgets of a row

    static constexpr auto Fields() {
        using T = ItemGetUI;
        return std::tuple{engine::Field<&T::title>("title"),
                          engine::Field<&T::desTexT>("desTexT"),
                          engine::Field<&T::buttonText>("buttonText"),
                          engine::Field<&T::pieceSlider>("pieceSlider"),
                          engine::Field<&T::pieceText>("pieceText"),
                          engine::Field<&T::weaponRoot>("weaponRoot"),
                          engine::Field<&T::propRoot>("propRoot"),
                          engine::Field<&T::weaponPrefab>("weaponPrefab"),
                          engine::Field<&T::propPrefab>("propPrefab"),
                          engine::Field<&T::goldSprite>("goldSprite"),
                          engine::Field<&T::closeButton>("closeButton"),
                          engine::Field<&T::rowSpacing>("rowSpacing")};
    }

    // Shows `types` (goods without a table row are skipped), after `delay` seconds of game time
    // when above 0.
    void ShowItems(const GoodsList& types, float delay);
    // The button: from the weapon page to the goods page when goods remain, else closes.
    void OnCloseClick();

    bool isOpen() const { return open; }
    // The widgets of the page shown.
    const std::vector<engine::Ref<engine::GameObject>>& goodsWidgets() const { return propGameobjects; }
    const std::vector<engine::Ref<engine::GameObject>>& itemWidgets() const { return weaponShowItem; }

    void OnEnable() override;
    // Taken away while open: the widgets go and `onClose` is dropped unanswered.
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine ShowAfter(float delay, int64_t run);
    void Show();
    void ShowWeaponPage();
    void ShowGoodsPage();
    void ShowSingleItem(const GoodsConfigDefine& goods, int32_t count);
    void ShowPageLabel(const char* label, bool shown);
    void ShowEnergy(bool shown);
    engine::Ref<engine::GameObject> AddWidget(const std::string& prefab,
                                              const engine::Ref<engine::GameObject>& root);
    void ClearWidgets();
    void Finish(bool release);

    std::vector<engine::Ref<engine::GameObject>> propGameobjects;
    std::vector<engine::Ref<engine::GameObject>> weaponShowItem;
    int64_t runId = 0;
    bool open = false;
};

} // namespace game
