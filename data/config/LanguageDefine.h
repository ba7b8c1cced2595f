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
    std::string English;
    std::string CN;
    std::string Russian;
    std::string Portuguese;
    std::string Spanish;
    std::string Turkish;
    std::string Arabic;
    std::string Vietnamese;
    std::string Indonesian;
    std::string FR;
    std::string RO;
    std::string JP;
    std::string DE;
    std::string IT;
    std::string UA;
    std::string IN;
    std::string TH;
    std::string KR;

    static constexpr std::string_view tableName = "Language";
    static constexpr int32_t tableIndex = 23;
    static const std::vector<ConfigColumn<LanguageDefine>>& Columns();
};

inline const std::vector<ConfigColumn<LanguageDefine>>& LanguageDefine::Columns() {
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
