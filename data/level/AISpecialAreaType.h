/*
 * Gives the thirty areas their ids and ties each id to a text name through a compile-time table.
 * The number in a name is one above the value, so bit positions come from the value and not from
 * the name. The table is written by hand beside the enum, so a new area needs both an enumerator
 * and a row.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Spawn and special areas of a level. An area mask holds bit n for the area of value n.
// Values are stored in level content: never renumber.
enum class AISpecialAreaType : int32_t {
    // Value 0 is a real area and not a none marker: Area01 is mask 1, and Area01 with Area03 is 1
    // + 4 = 5.
    Area01 = 0,
    Area02 = 1,
    Area03 = 2,
    Area04 = 3,
    Area05 = 4,
    Area06 = 5,
    Area07 = 6,
    Area08 = 7,
    Area09 = 8,
    Area10 = 9,
    Area11 = 10,
    Area12 = 11,
    Area13 = 12,
    Area14 = 13,
    Area15 = 14,
    Area16 = 15,
    Area17 = 16,
    Area18 = 17,
    Area19 = 18,
    Area20 = 19,
    Area21 = 20,
    Area22 = 21,
    Area23 = 22,
    Area24 = 23,
    Area25 = 24,
    Area26 = 25,
    Area27 = 26,
    Area28 = 27,
    Area29 = 28,
    // Bit 29 is the highest in use, so a mask of all areas is 1073741823 and stays positive, which
    // LevelAreaData::GetArea needs to tell it from a request for a random area.
    Area30 = 29,
};

// LevelAreaData::RandomArea casts a number below the count of ids straight to an id, so the values
// must run from 0 without gaps; ascending order alone is not enough.
template <> struct EnumTraits<AISpecialAreaType> {
    static constexpr std::array<EnumEntry<AISpecialAreaType>, 30> entries{{
        {AISpecialAreaType::Area01, "Area01"}, {AISpecialAreaType::Area02, "Area02"},
        {AISpecialAreaType::Area03, "Area03"}, {AISpecialAreaType::Area04, "Area04"},
        {AISpecialAreaType::Area05, "Area05"}, {AISpecialAreaType::Area06, "Area06"},
        {AISpecialAreaType::Area07, "Area07"}, {AISpecialAreaType::Area08, "Area08"},
        {AISpecialAreaType::Area09, "Area09"}, {AISpecialAreaType::Area10, "Area10"},
        {AISpecialAreaType::Area11, "Area11"}, {AISpecialAreaType::Area12, "Area12"},
        {AISpecialAreaType::Area13, "Area13"}, {AISpecialAreaType::Area14, "Area14"},
        {AISpecialAreaType::Area15, "Area15"}, {AISpecialAreaType::Area16, "Area16"},
        {AISpecialAreaType::Area17, "Area17"}, {AISpecialAreaType::Area18, "Area18"},
        {AISpecialAreaType::Area19, "Area19"}, {AISpecialAreaType::Area20, "Area20"},
        {AISpecialAreaType::Area21, "Area21"}, {AISpecialAreaType::Area22, "Area22"},
        {AISpecialAreaType::Area23, "Area23"}, {AISpecialAreaType::Area24, "Area24"},
        {AISpecialAreaType::Area25, "Area25"}, {AISpecialAreaType::Area26, "Area26"},
        {AISpecialAreaType::Area27, "Area27"}, {AISpecialAreaType::Area28, "Area28"},
        {AISpecialAreaType::Area29, "Area29"}, {AISpecialAreaType::Area30, "Area30"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<AISpecialAreaType>::entries),
              "AISpecialAreaType: values must ascend, names be unique");

} // namespace game
