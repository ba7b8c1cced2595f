/*
 * Keeps 3000 texts and float lists in one storage and reads them back only after the last
 * insertion, so a view that was moved or overwritten on the way shows up as a wrong value.
 */
#include "data/config/ConfigStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

TEST(ConfigStorage, KeptTextsAndListsStayPutAsTheArenaGrowsPastItsBlocks) {
    ConfigStorage storage;
    std::vector<std::string_view> texts;
    std::vector<std::span<const float>> lists;
    for (int i = 0; i < 3000; ++i) { // several blocks
        texts.push_back(storage.KeepText("text " + std::to_string(i)));
        // Sizes cycle from 0 to 6, which covers empty lists too. The vector dies at the end of
        // each pass, so the kept span has to refer to a copy.
        const std::vector<float> elements(static_cast<std::size_t>(i % 7), static_cast<float>(i));
        lists.push_back(storage.KeepList(std::span<const float>(elements)));
    }
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(texts[static_cast<std::size_t>(i)], "text " + std::to_string(i));
        const std::span<const float> list = lists[static_cast<std::size_t>(i)];
        ASSERT_EQ(list.size(), static_cast<std::size_t>(i % 7));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(list.data()) % alignof(float), 0u);
        for (float element : list) {
            EXPECT_EQ(element, static_cast<float>(i));
        }
    }
    EXPECT_NE(storage.KeepText("").data(), nullptr) << "an empty text is not a null view";
}

} // namespace
} // namespace game
