/*
 * Checks how MultiLanguage chooses a text column and country from the device language, fills
 * placeholders, and answers for unknown identifiers. Each test gets a small table in SetUp and
 * calls UseLanguage, which sets the device language and runs Init on the shared instance before
 * any word is read. TearDown removes the table and returns to English, since both settings are
 * static and would reach later tests.
 */
#include "core/language/MultiLanguage.h"

#include "data/config/Config.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class MultiLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto tables = std::make_shared<game::Config>();
        LanguageDefine failedAd;
        failedAd.ID = MultiLanguage::Config().FailedAD;
        failedAd.English = "Ad failed";
        failedAd.Portuguese = "Falha no anúncio";
        failedAd.RO = "Reclama a eșuat";
        failedAd.CN = "广告失败";
        // No case expects this column; the text makes a wrong pick of it plain in a failure
        // message.
        failedAd.IN = "never chosen";
        LanguageDefine format;
        format.ID = 1223;
        // The first placeholder occurs twice, so replacing only one occurrence would show.
        format.English = "{0} of {1}, {0}";
        LanguageDefine untranslated;
        untranslated.ID = 1222;
        untranslated.English = "Floor {0}";
        tables->Language = {failedAd, format, untranslated};
        tables->BuildIndex();
        MultiLanguage::UseTables(tables);
    }
    void TearDown() override {
        MultiLanguage::UseTables(nullptr);
        UseLanguage(SystemLanguage::English);
    }
    // The reference is to the one shared instance, so a later call changes what an earlier
    // reference reads.
    static MultiLanguage& UseLanguage(SystemLanguage language) {
        DeviceLanguage::Set(language);
        MultiLanguage::Instance().Init();
        return MultiLanguage::Instance();
    }
};

TEST_F(MultiLanguageTest, TheDeviceLanguagePicksTheTextColumnAndTheDefaultCountry) {
    struct Case {
        const char* name;
        SystemLanguage language;
        const char* text;
        CountryType country;
    };
    // Falling back to English applies to a language without a column, such as Polish here. German
    // has a column whose cell was left unset, and that gives an empty text, not the English one.
    const Case cases[] = {
        {"Portuguese", SystemLanguage::Portuguese, "Falha no anúncio", CountryType::BR},
        {"Romanian reads RO but has no country", SystemLanguage::Romanian, "Reclama a eșuat",
         CountryType::UN},
        {"Polish falls back to both defaults", SystemLanguage::Polish, "Ad failed", CountryType::UN},
        {"English", SystemLanguage::English, "Ad failed", CountryType::US},
        {"traditional Chinese", SystemLanguage::ChineseTraditional, "广告失败", CountryType::CN},
        {"an empty cell stays empty", SystemLanguage::German, "", CountryType::DE},
    };
    for (const Case& c : cases) {
        const MultiLanguage& texts = UseLanguage(c.language);
        EXPECT_EQ(texts.GetWord(MultiLanguage::Config().FailedAD), c.text) << c.name;
        EXPECT_EQ(texts.GetCountryType(), c.country) << c.name;
    }
}

TEST_F(MultiLanguageTest, PlaceholdersAreReplacedInEveryOccurrenceFirstValueFirst) {
    const MultiLanguage& texts = UseLanguage(SystemLanguage::English);
    EXPECT_EQ(texts.GetWord(1223, "A", "B"), "A of B, A");
    // The first step yields "x{1} of {1}, x{1}", and the second then puts B in all three places.
    EXPECT_EQ(texts.GetWord(1223, "x{1}", "B"), "xB of B, xB")
        << "the second step also replaces what the first put in";
    EXPECT_EQ(texts.GetWord(1222, 12), "Floor 12");
    // A value that contains its own placeholder is put in once and not searched again.
    EXPECT_EQ(texts.GetWord(1222, "{0}"), "Floor {0}");
}

TEST_F(MultiLanguageTest, AnIdentifierWithoutARowReadsErrorInEveryForm) {
    const MultiLanguage& texts = UseLanguage(SystemLanguage::English);
    EXPECT_EQ(texts.GetWord(1999), "Error");
    EXPECT_EQ(texts.GetWord(1999, "a"), "Error");
    EXPECT_EQ(texts.GetWord(1999, 3), "Error");
    EXPECT_EQ(texts.GetWord(1999, "a", "b"), "Error");
    // The row lookup form treats a null row like a missing identifier.
    EXPECT_EQ(texts.GetLangData(nullptr), "Error");
}

} // namespace
} // namespace game
