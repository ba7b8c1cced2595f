#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

#include <cstdint>
#include <string_view>

namespace game {

// A fixed label of a screen template: sets the Text on its object to the language table's word
// `wordID` each time it is enabled, so templates carry word ids and never the words.
class LanguageText : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "LanguageText";

    int32_t wordID = 0;

    void OnEnable() override;

    static constexpr auto Fields() { return std::tuple{engine::Field<&LanguageText::wordID>("wordID")}; }
};

} // namespace game
