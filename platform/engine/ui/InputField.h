#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Signal.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace engine {

// A one-line text entry. A tap focuses it; while focused, typed text (AppendText, Backspace:
// from the window front end's keyboard or a test) edits it, and leaving it
// (DeactivateInputField) tells onEndEdit the final text. characterLimit (0: none) counts
// characters, not bytes, and cuts longer text. The text component shows the text; the
// placeholder is enabled exactly while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& other) = default;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return content; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    int32_t characterLimit() const { return limit; }
    void SetCharacterLimit(int32_t value);

    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typing while focused.
    void AppendText(const std::string& typed);
    void Backspace();

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple_cat(
            Selectable::Fields(),
            std::tuple{
                Field<&InputField::textComponent>("textComponent"),
                Field<&InputField::placeholder>("placeholder"),
                Property<&InputField::text, &InputField::SetTextWithoutNotify>("text"),
                Property<&InputField::characterLimit, &InputField::SetCharacterLimit>("characterLimit")});
    }

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(std::string value, bool notify);
    void Show();
    std::string content;
    int32_t limit = 0;
    bool focused = false;
};

} // namespace engine
