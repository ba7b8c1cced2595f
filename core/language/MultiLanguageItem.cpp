/*
 * Looks up the Text beside it on each enable and writes the word for its identifier there; without
 * a Text it logs the object and the identifier and changes nothing.
 */
#include "core/language/MultiLanguageItem.h"

#include "core/language/MultiLanguage.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game {

void MultiLanguageItem::OnEnable() {
    if (ID < 0) {
        return;
    }
    engine::Ref<engine::Text> text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Game(engine::LogLevel::Error, "MultiLanguageItem on " + ToString() +
                                                       " has no Text to show text " + std::to_string(ID));
        return;
    }
    text->SetText(MultiLanguage::Instance().GetWord(ID));
}

} // namespace game
