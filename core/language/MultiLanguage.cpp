/*
 * Turns text identifiers into words in the device's language. A lookup runs from GetWord through
 * WordView, which fetches the row from the shared table set, to LangDataView, which picks the cell
 * for currentLanguage; the overloads with parameters then fill the placeholders in their own copy.
 * The table set is file-wide and has to be handed over with UseTables before words can be found,
 * while the language is kept in the single instance and read again by Init.
 */
#include "core/language/MultiLanguage.h"

#include "data/config/Config.h"

namespace game {

namespace {

// Null until UseTables is called; WordView checks for that. Holding a share keeps the rows alive
// for the views handed out.
std::shared_ptr<const game::Config> tableSet;

// The three Chinese settings share one column, and a language without a case of its own falls back
// to English, so a lookup with a row always has a column to read.
std::string_view Column(const LanguageDefine& row, SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Arabic:
        return row.Arabic;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return row.CN;
    case SystemLanguage::French:
        return row.FR;
    case SystemLanguage::German:
        return row.DE;
    case SystemLanguage::Indonesian:
        return row.Indonesian;
    case SystemLanguage::Italian:
        return row.IT;
    case SystemLanguage::Japanese:
        return row.JP;
    case SystemLanguage::Korean:
        return row.KR;
    case SystemLanguage::Portuguese:
        return row.Portuguese;
    case SystemLanguage::Romanian:
        return row.RO;
    case SystemLanguage::Russian:
        return row.Russian;
    case SystemLanguage::Spanish:
        return row.Spanish;
    case SystemLanguage::Thai:
        return row.TH;
    case SystemLanguage::Turkish:
        return row.Turkish;
    case SystemLanguage::Ukrainian:
        return row.UA;
    case SystemLanguage::Vietnamese:
        return row.Vietnamese;
    default:
        return row.English;
    }
}

} // namespace

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder
    // cannot loop: "{0}!" with the value "{0}{0}" ends as "{0}{0}!". The placeholder must not be
    // empty, since an empty one matches at every position.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

MultiLanguage::MultiLanguage() : currentLanguage(DeviceLanguage::Get()) {}

MultiLanguage& MultiLanguage::Instance() {
    static MultiLanguage instance;
    return instance;
}

const MultiLanguageID& MultiLanguage::Config() {
    static const MultiLanguageID ids;
    return ids;
}

void MultiLanguage::UseTables(std::shared_ptr<const game::Config> tables) {
    // Gives up the share in the previous set, so views taken from it must not be used after a swap
    // unless something else still holds that set.
    tableSet = std::move(tables);
}

void MultiLanguage::Init() {
    currentLanguage = DeviceLanguage::Get();
}

std::string MultiLanguage::GetWord(int32_t ID) const {
    return std::string(WordView(ID));
}

std::string_view MultiLanguage::WordView(int32_t ID) const {
    // A missing table set and a missing row both arrive as a null row, which LangDataView turns
    // into "Error".
    return LangDataView(tableSet ? tableSet->GetLanguageByID(ID) : nullptr);
}

std::string MultiLanguage::GetWord(int32_t ID, std::string_view param1) const {
    return ReplaceAll(GetWord(ID), "{0}", param1);
}

std::string MultiLanguage::GetWord(int32_t ID, int32_t param1) const {
    // The explicit view selects the text overload; the temporary string behind it lives until that
    // call has returned its own copy.
    return GetWord(ID, std::string_view(std::to_string(param1)));
}

std::string MultiLanguage::GetWord(int32_t ID, std::string_view param1, std::string_view param2) const {
    // The second pass also searches what the first one inserted: "{0} of {1}" with "{1}" and "5"
    // becomes "{1} of {1}" and then "5 of 5".
    return ReplaceAll(ReplaceAll(GetWord(ID), "{0}", param1), "{1}", param2);
}

std::string MultiLanguage::GetWord(int32_t ID, std::string_view param1, std::string_view param2,
                                   std::string_view param3) const {
    return ReplaceAll(GetWord(ID, param1, param2), "{2}", param3);
}

std::string MultiLanguage::GetLangData(const LanguageDefine* row) const {
    return std::string(LangDataView(row));
}

std::string_view MultiLanguage::LangDataView(const LanguageDefine* row) const {
    return row == nullptr ? std::string_view("Error") : Column(*row, currentLanguage);
}

CountryType MultiLanguage::GetCountryType() const {
    // Differs from the column choice in its fallback: Romanian has a text column but no country
    // here, so it gives UN, as does a language that is merely shown in English.
    switch (currentLanguage) {
    case SystemLanguage::English:
        return CountryType::US;
    case SystemLanguage::French:
        return CountryType::FR;
    case SystemLanguage::German:
        return CountryType::DE;
    case SystemLanguage::Indonesian:
        return CountryType::ID;
    case SystemLanguage::Italian:
        return CountryType::IT;
    case SystemLanguage::Japanese:
        return CountryType::JP;
    case SystemLanguage::Korean:
        return CountryType::KR;
    case SystemLanguage::Portuguese:
        return CountryType::BR;
    case SystemLanguage::Russian:
        return CountryType::RU;
    case SystemLanguage::Spanish:
        return CountryType::ES;
    case SystemLanguage::Thai:
        return CountryType::TH;
    case SystemLanguage::Turkish:
        return CountryType::TR;
    case SystemLanguage::Ukrainian:
        return CountryType::UA;
    case SystemLanguage::Vietnamese:
        return CountryType::VN;
    case SystemLanguage::Arabic:
        return CountryType::AE;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return CountryType::CN;
    default:
        return CountryType::UN;
    }
}

} // namespace game
