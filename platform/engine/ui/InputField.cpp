/*
 * Turns typing, clicks and code changes into one stored UTF-8 text. Text changes pass through Set,
 * which cuts, compares, stores, refreshes the visuals through Show and, if asked, raises
 * onValueChanged. Typing needs focus, which a click gives and disabling takes away.
 */
#include "platform/engine/ui/InputField.h"

#include <algorithm>

namespace engine {

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `count` UTF-8 characters of `text`.
std::string FirstCharacters(const std::string& text, int32_t count) {
    size_t at = 0;
    for (int32_t seen = 0; at < text.size(); ++at) {
        // Only lead bytes are counted, so a cut never splits a character: "aéb" with count 2
        // passes a and both bytes of é and stops at b, at = 3.
        if (!IsContinuation(text[at]) && seen++ == count) {
            break;
        }
    }
    return text.substr(0, at);
}

} // namespace

void InputField::SetText(std::string value) {
    Set(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Set(std::move(value), false);
}

void InputField::SetCharacterLimit(int32_t value) {
    limit = std::max(0, value);
    // Applies the new limit to the present text; listeners hear of it only if something was cut.
    Set(content, true);
}

void InputField::Set(std::string value, bool notify) {
    if (limit > 0) {
        value = FirstCharacters(value, limit);
    }
    if (value == content) {
        return;
    }
    content = std::move(value);
    Show();
    if (notify) {
        onValueChanged.Invoke(content);
    }
}

void InputField::ActivateInputField() {
    if (isActiveAndEnabled() && IsInteractable()) {
        focused = true;
    }
}

void InputField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    // Cleared before the listeners run, so one that deactivates the field again does not raise
    // onEndEdit twice.
    focused = false;
    onEndEdit.Invoke(content);
}

void InputField::AppendText(const std::string& typed) {
    if (focused) {
        SetText(content + typed);
    }
}

void InputField::Backspace() {
    if (!focused || content.empty()) {
        return;
    }
    size_t at = content.size() - 1;
    // Steps back over continuation bytes to the lead byte, removing a whole character.
    while (at > 0 && IsContinuation(content[at])) {
        --at;
    }
    SetText(content.substr(0, at));
}

void InputField::OnPointerClick(PointerEventData& data) {
    (void)data;
    ActivateInputField();
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Show() {
    if (textComponent) {
        textComponent->SetText(content);
    }
    if (placeholder) {
        placeholder->SetEnabled(content.empty());
    }
}

void InputField::RemapReferences(const CloneMap& map) {
    RemapLinks(*this, map);
}

} // namespace engine
