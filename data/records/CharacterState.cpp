/*
 * Resolves a side's talent bonus by following its worn model to a character type and then to that
 * type's attribute row.
 */
#include "data/records/CharacterState.h"

#include "data/config/Config.h"

namespace game {

int32_t CharacterState::GetTalentAdd(const Config& tables, FactionType faction,
                                     CharacterAttributeType type) const {
    const CharacterModeType model = GetCharacterModeType(faction);
    if (model == CharacterModeType::None) {
        return 0;
    }
    for (const CharacterFactionDefine& worn : tables.CharacterFaction) {
        if (worn.ModelType != model) {
            continue;
        }
        for (const CharacterDefine& character : tables.Character) {
            if (character.Type == worn.Type && character.AttributeType == type) {
                return character.AttributeValue;
            }
        }
        // The first row for the model decides; later rows with the same model are not tried when
        // its character lacks the attribute.
        return 0;
    }
    return 0;
}

} // namespace game
