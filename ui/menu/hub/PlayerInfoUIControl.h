#pragma once

#include "data/assets/ResourceRef.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// Shows `sprite` on `image` (at the sprite's own size when `nativeSize`); nothing without either.
void DrawPlayerSprite(const engine::Ref<engine::Image>& image, const SpriteRef& sprite, bool nativeSize);

// The player badge of the menu: avatar, flag, rank icon and name; a tap opens the profile.
// Redrawn on "MAIN_UpdatePlayerInfo" while enabled.
class PlayerInfoUIControl : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PlayerInfoUIControl";

    // authored
    engine::Ref<engine::Button> playerInfoBtn;
    engine::Ref<engine::Image> playerIcon, playerCountryIcon, levelIcon;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::Text> playerNameTxt;

    void OnEnable() override;
    void OnDisable() override;
    void UpdatePlayerInfo();

    static constexpr auto Fields() {
        using S = PlayerInfoUIControl;
        using engine::Field;
        return std::tuple{Field<&S::playerInfoBtn>("playerInfoBtn"),
                          Field<&S::playerIcon>("playerIcon"),
                          Field<&S::playerCountryIcon>("playerCountryIcon"),
                          Field<&S::levelIcon>("levelIcon"),
                          Field<&S::redPoint>("redPoint"),
                          Field<&S::playerNameTxt>("playerNameTxt")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OpenProfile();
    engine::ListenerId clickListener = 0;
    bool listening = false;
};

} // namespace game
