/*
 * Looks the word up on every enable instead of keeping it; an object without a Text is left alone.
 */
#include "ui/battle/LanguageText.h"

#include "core/language/MultiLanguage.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace game {

void LanguageText::OnEnable() {
    if (engine::Ref<engine::Text> text = gameObject()->GetComponent<engine::Text>()) {
        text->SetText(MultiLanguage::Instance().GetWord(wordID));
    }
}

} // namespace game
