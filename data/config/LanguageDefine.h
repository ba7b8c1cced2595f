/*
 * Describes one row of the translation table: an identifier followed by the same text in each
 * supported language. Each language is a separate string_view member, and Columns() ties it to the
 * column of the same name. Adding a language therefore takes a new field and a new entry at the
 * matching position in the list.
 */
#pragma once

#include "data/config/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 23, `Language`: one row per text identifier; one string column per language.
// Fields are the columns in column order (the column index is the tag index).
struct LanguageDefine {
    int32_t ID = 0;
    // The texts are views, so copying a row copies no characters, and the storage they point into
    // has to stay alive while any copy is in use.
    std::string_view English = "";
    std::string_view CN = "";
    std::string_view Russian = "";
    std::string_view Portuguese = "";
    std::string_view Spanish = "";
    std::string_view Turkish = "";
    std::string_view Arabic = "";
    std::string_view Vietnamese = "";
    std::string_view Indonesian = "";
    std::string_view FR = "";
    std::string_view RO = "";
    std::string_view JP = "";
    std::string_view DE = "";
    std::string_view IT = "";
    std::string_view UA = "";
    // A column of its own at index 16, distinct from Indonesian at index 9.
    std::string_view IN = "";
    std::string_view TH = "";
    std::string_view KR = "";

    static constexpr std::string_view tableName = "Language";
    static constexpr int32_t tableIndex = 23;
    static const std::vector<ConfigColumn<LanguageDefine>>& Columns();
};

inline const std::vector<ConfigColumn<LanguageDefine>>& LanguageDefine::Columns() {
    // Built on the first call and then reused; initialisation of a local static is thread-safe.
    // The indices run from 0 for ID to 18 for KR.
    static const std::vector<ConfigColumn<LanguageDefine>> columns{
        MakeConfigColumn<&LanguageDefine::ID>("ID"),
        MakeConfigColumn<&LanguageDefine::English>("English"),
        MakeConfigColumn<&LanguageDefine::CN>("CN"),
        MakeConfigColumn<&LanguageDefine::Russian>("Russian"),
        MakeConfigColumn<&LanguageDefine::Portuguese>("Portuguese"),
        MakeConfigColumn<&LanguageDefine::Spanish>("Spanish"),
        MakeConfigColumn<&LanguageDefine::Turkish>("Turkish"),
        MakeConfigColumn<&LanguageDefine::Arabic>("Arabic"),
        MakeConfigColumn<&LanguageDefine::Vietnamese>("Vietnamese"),
        MakeConfigColumn<&LanguageDefine::Indonesian>("Indonesian"),
        MakeConfigColumn<&LanguageDefine::FR>("FR"),
        MakeConfigColumn<&LanguageDefine::RO>("RO"),
        MakeConfigColumn<&LanguageDefine::JP>("JP"),
        MakeConfigColumn<&LanguageDefine::DE>("DE"),
        MakeConfigColumn<&LanguageDefine::IT>("IT"),
        MakeConfigColumn<&LanguageDefine::UA>("UA"),
        MakeConfigColumn<&LanguageDefine::IN>("IN"),
        MakeConfigColumn<&LanguageDefine::TH>("TH"),
        MakeConfigColumn<&LanguageDefine::KR>("KR"),
    };
    return columns;
}

} // namespace game
