/*
 * Checks the component that fills a text widget from the language tables by its identifier. The
 * fixture installs a table with one row and selects English; ShowText builds a widget and
 * activates it, which is the moment the item writes its text. The tests then cover the lookup, a
 * language change while the widget is shown, and an object with no text widget.
 */
#include "core/language/MultiLanguageItem.h"

#include "core/language/MultiLanguage.h"
#include "data/config/Config.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class MultiLanguageItemTest : public ::testing::Test {
protected:
    MultiLanguageItemTest() {
        engine::Runtime::Reset();
        auto tables = std::make_shared<game::Config>();
        LanguageDefine row;
        // Using the identifier from MultiLanguage::Config keeps the row in step with the one the
        // tests ask for.
        row.ID = MultiLanguage::Config().FailedAD;
        row.English = "Ad failed";
        row.Portuguese = "Falha no anúncio";
        tables->Language = {row};
        // The index is built after the rows are in place, since lookups go by identifier.
        tables->BuildIndex();
        MultiLanguage::UseTables(tables);
        UseLanguage(SystemLanguage::English);
    }
    // The tables and the chosen language live in static state that outlasts the fixture, so both
    // are put back for the tests that follow.
    ~MultiLanguageItemTest() override {
        MultiLanguage::UseTables(nullptr);
        UseLanguage(SystemLanguage::English);
        engine::Runtime::Reset();
    }
    static void UseLanguage(SystemLanguage language) {
        DeviceLanguage::Set(language);
        // Init follows Set so that the shared instance takes up the new device language.
        MultiLanguage::Instance().Init();
    }
    // An inactive text widget with its authored text and the item, then shown.
    static engine::Ref<engine::Text> ShowText(int32_t id) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Label");
        // The object stays inactive until the identifier is set; an item shown earlier would still
        // hold its default of -1 and leave the authored text.
        object->SetActive(false);
        engine::Ref<engine::Text> text = object->AddComponent<engine::Text>();
        text->SetText("Authored");
        object->AddComponent<MultiLanguageItem>()->ID = id;
        object->SetActive(true);
        return text;
    }
};

TEST_F(MultiLanguageItemTest, ShowingTheWidgetPutsInTheTextOfItsIdentifier) {
    struct Row {
        const char* name;
        int32_t id;
        const char* text;
    };
    const Row rows[] = {
        {"a known identifier", MultiLanguage::Config().FailedAD, "Ad failed"},
        {"an identifier without a row", 1999, "Error"},
        {"the default -1 keeps the authored text", -1, "Authored"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ShowText(row.id)->text(), row.text) << row.name;
    }
}

TEST_F(MultiLanguageItemTest, TheTextIsReadAgainOnlyWhenTheWidgetIsShownAgain) {
    engine::Ref<engine::Text> text = ShowText(MultiLanguage::Config().FailedAD);
    UseLanguage(SystemLanguage::Portuguese);
    EXPECT_EQ(text->text(), "Ad failed") << "no refresh while shown";
    // Hiding and showing again is what triggers a new read, so the Portuguese text appears only
    // now.
    text->gameObject()->SetActive(false);
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "Falha no anúncio");
}

TEST_F(MultiLanguageItemTest, AnItemWithoutATextWidgetIsReportedWithItsObject) {
    // The capture begins before the object is activated, because activation is when the item finds
    // no Text and logs.
    engine::LogCapture log;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Bare");
    object->SetActive(false);
    object->AddComponent<MultiLanguageItem>()->ID = MultiLanguage::Config().FailedAD;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("MultiLanguageItem on 'Bare'"));
    EXPECT_TRUE(log.Contains("has no Text"));
}

} // namespace
} // namespace game
