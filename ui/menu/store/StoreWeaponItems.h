#pragma once

#include "data/config/WeaponsDefine.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// A gun of the store: its name, icon, what it costs or how far it is earned, and the owned mark
// (owned: its saved energy has reached the row's UnlockEnergyCost). A pooled item of a gun
// section, from Init to Dispose.
class StoreWeaponItem : public engine::Behaviour {
public:
    // authored
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> title, desc;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> lockObj;

    const WeaponsDefine* def = nullptr;

    void Init(const WeaponsDefine& row);
    virtual void UpdateState() = 0;
    virtual void OnWeaponReward() = 0;
    void Dispose();

    template <class S> static constexpr auto ItemFields() {
        using engine::Field;
        return std::tuple{Field<&S::buyBtn>("buyBtn"), Field<&S::title>("title"), Field<&S::desc>("desc"),
                          Field<&S::icon>("icon"), Field<&S::lockObj>("lockObj")};
    }

protected:
    bool IsOwned() const;
    // The owned mark, and `desc` says Owned; answers whether the gun is owned.
    bool ShowOwned();

private:
    engine::ListenerId buyListener = 0;
};

// A gun sold for gold: buys it at full energy, or offers gold for an advertisement when short.
class StoreWeaponGoldItem : public StoreWeaponItem {
public:
    static constexpr std::string_view typeName = "StoreWeaponGoldItem";

    void UpdateState() override;
    void OnWeaponReward() override;
    static void OnGetGoldEnd(bool success);

    static constexpr auto Fields() { return ItemFields<StoreWeaponGoldItem>(); }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

// A gun earned by advertisements: opens the weapon-energy pop-up and shows the energy so far.
class StoreWeaponAdItem : public StoreWeaponItem {
public:
    static constexpr std::string_view typeName = "StoreWeaponAdItem";

    void UpdateState() override;
    void OnWeaponReward() override;
    void OnWeaponRewarded(bool success);

    static constexpr auto Fields() { return ItemFields<StoreWeaponAdItem>(); }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
