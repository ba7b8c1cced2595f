#pragma once

#include "core/language/DeviceLanguage.h"
#include "core/language/MultiLanguageID.h"
#include "data/config/LanguageDefine.h"
#include "data/enums/CountryType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class Config;

// Localised texts by identifier from the language table, in the column of the
// device language read when the instance is made. One instance, made on first
// use, for the run.
class MultiLanguage {
public:
    static MultiLanguage& Instance();
    // The named identifiers.
    static const MultiLanguageID& Config();

    // The table set the texts come from; the boot hands over the one it keeps
    // for the run (until then every word is "Error").
    static void UseTables(std::shared_ptr<const game::Config> tables);

    // texts: "Error" for an identifier without a row; "{0}", "{1}" and "{2}"
    // are replaced in every occurrence, "{0}" first.
    std::string GetWord(int32_t ID) const;
    // The same text without a copy; valid while the tables are in use.
    std::string_view WordView(int32_t ID) const;
    std::string GetWord(int32_t ID, std::string_view param1) const;
    std::string GetWord(int32_t ID, int32_t param1) const;
    std::string GetWord(int32_t ID, std::string_view param1, std::string_view param2) const;
    // As above with "{2}" too (an empty value clears its place).
    std::string GetWord(int32_t ID, std::string_view param1, std::string_view param2,
                        std::string_view param3) const;
    // The row's text in the current language's column, as it stands (an empty
    // cell stays empty); "Error" for no row.
    std::string GetLangData(const LanguageDefine* row) const;
    std::string_view LangDataView(const LanguageDefine* row) const;

    // The default player country for the device language.
    CountryType GetCountryType() const;
    // Re-reads the device language.
    void Init();

    SystemLanguage currentLanguage;

private:
    MultiLanguage();
};

// Replaces every occurrence of `placeholder` in `text` by `value` (inserted text is not searched again).
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

} // namespace game
