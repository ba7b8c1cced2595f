/*
 * Numbers the countries and maps each number to its two-letter code, with a compile-time check on
 * the table. The numbers follow no alphabetical order (JP is 1, AU is 5), so a new country takes
 * the next free number at the end rather than its place in the alphabet. Because stored data holds
 * the number, inserting one in the middle would turn saved countries into their neighbours.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Player and bot countries as two-letter codes; `UN` is no country.
// Values are stored in tables, saved games and content: never renumber.
enum class CountryType : int32_t {
    // Being zero, this is also what a value-initialised CountryType holds, so an unset country
    // reads as none.
    UN = 0,
    JP = 1,
    KR = 2,
    TW = 3,
    US = 4,
    AU = 5,
    CH = 6,
    HK = 7,
    CA = 8,
    NZ = 9,
    GB = 10,
    DK = 11,
    NO = 12,
    FI = 13,
    SG = 14,
    DE = 15,
    IE = 16,
    AT = 17,
    FR = 18,
    NL = 19,
    SE = 20,
    BE = 21,
    IT = 22,
    KW = 23,
    CZ = 24,
    MY = 25,
    AE = 26,
    SA = 27,
    PL = 28,
    ES = 29,
    ZA = 30,
    IL = 31,
    SK = 32,
    RU = 33,
    CY = 34,
    QA = 35,
    BH = 36,
    SI = 37,
    PT = 38,
    TH = 39,
    HU = 40,
    GR = 41,
    CL = 42,
    BR = 43,
    RO = 44,
    OM = 45,
    HR = 46,
    BG = 47,
    UA = 48,
    VN = 49,
    PE = 50,
    PA = 51,
    MX = 52,
    // A country code like the others, not an identifier field; the scoped enum keeps such short
    // names out of the namespace.
    ID = 53,
    UY = 54,
    PH = 55,
    KZ = 56,
    TR = 57,
    MM = 58,
    AR = 59,
    CO = 60,
    CN = 61,
};

template <> struct EnumTraits<CountryType> {
    // Entries stand four to a row in value order, which makes a gap easy to find: CN, value 61, is
    // in row 15, column 1, counting from zero. The size is 62 because UN takes an entry too.
    static constexpr std::array<EnumEntry<CountryType>, 62> entries{{
        {CountryType::UN, "UN"}, {CountryType::JP, "JP"}, {CountryType::KR, "KR"}, {CountryType::TW, "TW"},
        {CountryType::US, "US"}, {CountryType::AU, "AU"}, {CountryType::CH, "CH"}, {CountryType::HK, "HK"},
        {CountryType::CA, "CA"}, {CountryType::NZ, "NZ"}, {CountryType::GB, "GB"}, {CountryType::DK, "DK"},
        {CountryType::NO, "NO"}, {CountryType::FI, "FI"}, {CountryType::SG, "SG"}, {CountryType::DE, "DE"},
        {CountryType::IE, "IE"}, {CountryType::AT, "AT"}, {CountryType::FR, "FR"}, {CountryType::NL, "NL"},
        {CountryType::SE, "SE"}, {CountryType::BE, "BE"}, {CountryType::IT, "IT"}, {CountryType::KW, "KW"},
        {CountryType::CZ, "CZ"}, {CountryType::MY, "MY"}, {CountryType::AE, "AE"}, {CountryType::SA, "SA"},
        {CountryType::PL, "PL"}, {CountryType::ES, "ES"}, {CountryType::ZA, "ZA"}, {CountryType::IL, "IL"},
        {CountryType::SK, "SK"}, {CountryType::RU, "RU"}, {CountryType::CY, "CY"}, {CountryType::QA, "QA"},
        {CountryType::BH, "BH"}, {CountryType::SI, "SI"}, {CountryType::PT, "PT"}, {CountryType::TH, "TH"},
        {CountryType::HU, "HU"}, {CountryType::GR, "GR"}, {CountryType::CL, "CL"}, {CountryType::BR, "BR"},
        {CountryType::RO, "RO"}, {CountryType::OM, "OM"}, {CountryType::HR, "HR"}, {CountryType::BG, "BG"},
        {CountryType::UA, "UA"}, {CountryType::VN, "VN"}, {CountryType::PE, "PE"}, {CountryType::PA, "PA"},
        {CountryType::MX, "MX"}, {CountryType::ID, "ID"}, {CountryType::UY, "UY"}, {CountryType::PH, "PH"},
        {CountryType::KZ, "KZ"}, {CountryType::TR, "TR"}, {CountryType::MM, "MM"}, {CountryType::AR, "AR"},
        {CountryType::CO, "CO"}, {CountryType::CN, "CN"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<CountryType>::entries),
              "CountryType: values must ascend, names be unique");

} // namespace game
