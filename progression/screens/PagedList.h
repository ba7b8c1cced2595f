#pragma once

#include "core/language/MultiLanguage.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "progression/screens/ListPage.h"
#include "ui/battle/ButtonHandlers.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A page button with its label ("Previous", "Next"), shown only where it leads somewhere.
inline void ShowPageButton(const engine::Ref<engine::Button>& button, bool shown, int32_t word) {
    if (!button) {
        return;
    }
    button->gameObject()->SetActive(shown);
    if (engine::Ref<engine::Text> label = button->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(MultiLanguage::Instance().GetWord(word));
    }
}

// The page buttons and the "page/pages" text of a paged list.
inline void ShowPageControls(const ListPage& page, const engine::Ref<engine::Button>& previous,
                             const engine::Ref<engine::Button>& next, const engine::Ref<engine::Text>& text) {
    constexpr int32_t PreviousWord = 1735; // "Previous"
    constexpr int32_t NextWord = 1119;     // "Next"
    ShowPageButton(previous, page.HasPrevious(), PreviousWord);
    ShowPageButton(next, page.HasNext(), NextWord);
    if (text) {
        const int32_t pages = page.count > 0 ? (page.count + page.size - 1) / page.size : 1;
        text->SetText(std::to_string(page.first / page.size + 1) + "/" + std::to_string(pages));
    }
}

// Draws the entries of `page` into the row widgets with draw(row, entry); rows past the list
// are hidden.
template <class Row, class Data, class Draw>
void ShowPageRows(const std::vector<engine::Ref<Row>>& rows, const std::vector<Data>& datas,
                  const ListPage& page, Draw draw) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t entry = static_cast<std::size_t>(page.first) + i;
        if (entry < datas.size()) {
            draw(*rows[i], datas[entry]);
        } else {
            rows[i]->Hide();
        }
    }
}

// The close and page buttons of a paged list screen (closeBtn, previousBtn, nextBtn, page,
// ShowPage, OnCloseUI); a page button that leads nowhere redraws nothing.
template <class Screen> void AttachListButtons(Screen& screen, ButtonHandlers& handlers) {
    handlers.Attach(screen.closeBtn, [&screen] { screen.OnCloseUI(); });
    handlers.Attach(screen.previousBtn, [&screen] {
        if (screen.page.HasPrevious()) {
            screen.ShowPage(screen.page.Previous());
        }
    });
    handlers.Attach(screen.nextBtn, [&screen] {
        if (screen.page.HasNext()) {
            screen.ShowPage(screen.page.Next());
        }
    });
}

} // namespace game
