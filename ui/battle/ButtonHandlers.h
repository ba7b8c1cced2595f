#pragma once

#include "platform/engine/ui/Button.h"

#include <functional>
#include <utility>
#include <vector>

namespace game {

// The click handlers a screen attaches to its buttons while it is enabled, removed all at once.
class ButtonHandlers {
public:
    void Attach(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
        if (button) {
            listeners.emplace_back(button, button->onClick.AddListener(std::move(handler)));
        }
    }
    void DetachAll() {
        for (const auto& [button, id] : listeners) {
            if (button) {
                button->onClick.RemoveListener(id);
            }
        }
        listeners.clear();
    }

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
};

} // namespace game
