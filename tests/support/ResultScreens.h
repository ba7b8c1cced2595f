#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/results/BattleResUI.h"
#include "ui/battle/results/MatchResUI.h"
#include "ui/battle/results/SkyscraperResUI.h"

#include <string>
#include <vector>

namespace testing_support {

// The open result screens and their buttons, as a player finds them on the screen.
struct ResultScreens {
    // The screen-pixel centre of a widget on a screen-space canvas.
    static engine::Vector2 Centre(const engine::Ref<engine::Button>& button) {
        const auto corners = button->gameObject()->GetComponent<engine::RectTransform>()->worldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // The first shown button of an open result screen, or null.
    static engine::Ref<engine::Button> FirstButton() {
        std::vector<engine::Ref<engine::Button>> buttons;
        for (const auto& screen : engine::Object::FindObjectsOfType<game::BattleResUI>()) {
            buttons.insert(buttons.end(), {screen->nextBtn, screen->nextBtnRight});
        }
        for (const auto& screen : engine::Object::FindObjectsOfType<game::MatchResUI>()) {
            buttons.insert(buttons.end(), {screen->nextBtn, screen->nextBtnRight});
        }
        for (const auto& screen : engine::Object::FindObjectsOfType<game::SkyscraperResUI>()) {
            buttons.insert(buttons.end(), {screen->nextBtn, screen->relplayBtn, screen->backBtn});
        }
        for (const auto& button : buttons) {
            if (Shown(button)) {
                return button;
            }
        }
        return nullptr;
    }
    // A scripted tap at the centre of `button`.
    static std::shared_ptr<engine::InputSource> TapScript(const engine::Ref<engine::Button>& button) {
        const engine::Vector2 at = Centre(button);
        return engine::ScriptedInput::Parse(
            "0 tap 0 " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n", "result tap");
    }
};

} // namespace testing_support
