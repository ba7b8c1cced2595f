/*
 * Drives a grid view over an engine VirtualList with cells that write each call they get into one
 * shared journal, so the tests can check the order and number of draws as well as the labels.
 * SetUp builds the scroll area, the list and an inactive cell template by hand; UpdateData then
 * fills the view, and the jump, glide, selection and spacing calls act on what is shown. Most
 * expected values are worked out from the 300 px viewport and the 100 px cells. The last test
 * leaves that fixture and instantiates the templates in the content folder, so it reads files from
 * disk.
 */
#include "ui/lists/ScrollListView.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/SpriteCatalogue.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

struct NumberItem {
    int32_t number = 0;
};

// A grid cell that writes its number ("*" when selected) and records the calls it gets.
class NumberCell : public ScrollGridCell<NumberItem, ScrollGridContext> {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;
    // Points at the fixture's vector. It is set on the template and used without a null check, so
    // the copies made from the template must carry it too.
    std::vector<std::string>* journal = nullptr;
    float lastPosition = -1.0f;
    engine::Vector2 lastLocal;

    // A copied cell has to write to its own label and button, not the template's. The two links
    // are listed here, and RemapReferences hands on the clone map for them; a new reference member
    // needs an entry as well.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&NumberCell::label>("label"),
                          engine::Field<&NumberCell::button>("button")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

    void Initialize() override {
        journal->push_back("init " + std::to_string(Index()));
        // Index() is read when the click comes, not when the listener is added. Initialize runs
        // once per cell while the cell is reused for other entries, so a captured index would go
        // stale after the first scroll.
        button->onClick.AddListener([this] {
            if (Context().OnCellClicked) {
                Context().OnCellClicked(Index());
            }
        });
    }
    void UpdateContent(const NumberItem& item) override {
        // The selection lives in the context shared with the view, so a new SelectedIndex becomes
        // visible only once the cell is drawn again.
        bool selected = Index() == Context().SelectedIndex;
        label->SetText(std::to_string(item.number) + (selected ? "*" : ""));
        journal->push_back("draw " + std::to_string(Index()));
    }
    void UpdatePosition(float position, engine::Vector2 local) override {
        lastPosition = position;
        lastLocal = local;
    }
};

class NumberView : public ScrollListView<NumberItem, ScrollGridContext, NumberCell> {};

// A 300 x 300 view of 100 px cells, three to a line, over the entries 10, 20, 30 ...
class ScrollListViewTest : public engine::test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Ref<engine::Canvas> canvas = MakeCanvas("Canvas");
        engine::Ref<engine::Image> area = MakeImage("List", canvas->rectTransform(), {0, 0, 300, 300});
        scroll = area->owner().AddComponent<engine::ScrollRect>();
        scroll->content = engine::RectTransform::Create("Content", area->rectTransform());
        engine::Ref<engine::VirtualList> list = area->owner().AddComponent<engine::VirtualList>();
        list->scrollRect = scroll;
        list->cellSize = engine::Vector2(100.0f, 100.0f);
        list->columns = 3;

        engine::Ref<engine::RectTransform> cell = engine::RectTransform::Create("Cell");
        engine::Ref<NumberCell> prefab = cell->owner().AddComponent<NumberCell>();
        // The label, button and journal must be on the template before the first UpdateData,
        // because the cells shown are made from it.
        prefab->label = cell->owner().AddComponent<engine::Text>();
        prefab->button = cell->owner().AddComponent<engine::Button>();
        prefab->journal = &journal;
        cell->gameObject()->SetActive(false); // a template, never shown itself

        // The view sits on the object named "List", the name quoted in the message that the test
        // of a missing list expects.
        view = area->owner().AddComponent<NumberView>();
        view->list = list;
        view->cellPrefab = cell->gameObject();
    }
    static std::vector<NumberItem> Numbers(int32_t count) {
        std::vector<NumberItem> items;
        for (int32_t i = 0; i < count; ++i) {
            items.push_back({10 * (i + 1)});
        }
        return items;
    }
    // The index is that of the entry, not of the place on screen, and the entry must be among
    // those now shown.
    engine::Ref<NumberCell> CellOf(int32_t index) const {
        return view->list->visibleCells().at(index)->GetComponent<NumberCell>();
    }
    // Labels come out in the order visibleCells() is walked; the expectations count on that being
    // ascending entry order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& [index, cell] : view->list->visibleCells()) {
            labels.push_back(cell->GetComponent<NumberCell>()->label->text());
        }
        return labels;
    }

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<NumberView> view;
    std::vector<std::string> journal;
};

TEST_F(ScrollListViewTest, CellsAreInitializedOnceAndDrawnForEveryEntryTheyAreGiven) {
    view->UpdateData(Numbers(30)); // ten lines, three shown
    EXPECT_EQ(view->ItemsSource().size(), 30u);
    EXPECT_THAT(Labels(), ::testing::ElementsAre("10", "20", "30", "40", "50", "60", "70", "80", "90"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "init 0"), 1);
    EXPECT_EQ(journal.front(), "init 0") << "Initialize runs before the first UpdateContent";
    EXPECT_EQ(journal[1], "draw 0");

    journal.clear();
    // Entry 27 is in the tenth line, which at the top would need an offset of 900. The content is
    // 1000 px high and the viewport 300, so scrolling ends at 700, and entries 21 to 29 are shown
    // instead, labelled 220 to 300.
    view->JumpTo(27, Alignment::Upper); // the reused cells get later entries
    EXPECT_EQ(view->Context().SelectedIndex, 27);
    EXPECT_THAT(Labels(),
                ::testing::ElementsAre("220", "230", "240", "250", "260", "270", "280*", "290", "300"));
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.starts_with("init"); }),
              0)
        << "no cell was made, none initialized again";
}

TEST_F(ScrollListViewTest, ASelectionRedrawsOnlyWhenItChanges) {
    view->UpdateData(Numbers(9));
    // -1 means that nothing is selected; no entry has that index, so no label gets a star.
    EXPECT_EQ(view->Context().SelectedIndex, -1);

    journal.clear();
    EXPECT_TRUE(view->UpdateSelection(4));
    EXPECT_EQ(journal.size(), 9u) << "every shown cell drawn again";
    EXPECT_EQ(CellOf(4)->label->text(), "50*");

    journal.clear();
    // The result tells whether the selection changed. Selecting the same entry again gives false
    // and leaves the journal empty.
    EXPECT_FALSE(view->UpdateSelection(4));
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(view->UpdateSelection(1));
    EXPECT_EQ(CellOf(4)->label->text(), "50");
    EXPECT_EQ(CellOf(1)->label->text(), "20*");
}

TEST_F(ScrollListViewTest, ACellsButtonCallsTheGridsClickCallbackWithItsEntry) {
    std::vector<int32_t> clicked;
    view->OnCellClicked([&](int32_t index) { clicked.push_back(index); });
    view->UpdateData(Numbers(30));
    view->JumpTo(12, Alignment::Upper); // the first cells now show the fifth line

    // Entry 12 opens the fifth line, so the view shows entries 12 to 20: 13 is in its first line
    // and 20 is its very last cell. Both clicks must report the entry, not the place in the view.
    CellOf(13)->button->onClick.Invoke();
    CellOf(20)->button->onClick.Invoke();
    EXPECT_THAT(clicked, ::testing::ElementsAre(13, 20));
}

TEST_F(ScrollListViewTest, ScrollToSelectsAtOnceAndGlidesToTheAlignmentInRealTime) {
    view->UpdateData(Numbers(30));
    // With the time scale at 0 scaled time stands still, so the glide can only end if it runs on
    // real time.
    engine::Time::SetTimeScale(0.0f);

    view->ScrollTo(15, 0.5f, engine::Ease::Linear, Alignment::Middle);
    EXPECT_EQ(view->Context().SelectedIndex, 15);
    EXPECT_TRUE(view->IsScrolling());
    // Twelve frames of 0.05 s make 0.6 s, enough to pass the 0.5 s glide. The time scale is
    // global, so it is set back before the checks.
    engine::HeadlessDriver(0.05).RunFrames(12);
    engine::Time::SetTimeScale(1.0f);

    EXPECT_FALSE(view->IsScrolling());
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 400.0f, 1e-2f); // line 5 centred: 500 - 100
    EXPECT_NEAR(CellOf(15)->lastPosition, 0.5f, 1e-4f);
    EXPECT_EQ(CellOf(17)->lastLocal, engine::Vector2(200.0f, -500.0f));
}

TEST_F(ScrollListViewTest, SettingAPaddingOrSpacingLaysTheGridOutAgain) {
    view->UpdateData(Numbers(7)); // three lines
    view->SetPaddingTop(20.0f);
    view->SetPaddingBottom(40.0f);
    view->SetSpacingY(10.0f);
    view->SetSpacingX(5.0f);

    EXPECT_FLOAT_EQ(view->PaddingTop(), 20.0f);
    EXPECT_FLOAT_EQ(view->SpacingX(), 5.0f);
    // Top padding, three lines of 100, two gaps of 10 between them and the bottom padding: 380 in
    // all.
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 20.0f + 300.0f + 20.0f + 40.0f);
    EXPECT_EQ(CellOf(4)->lastLocal, engine::Vector2(105.0f, -130.0f));
}

TEST_F(ScrollListViewTest, AViewWithoutItsListSaysSoOnceAndKeepsItsEntries) {
    view->list = nullptr;
    engine::LogCapture log;
    // UpdateData and JumpTo both miss the list, yet one line is logged for the two. The entries
    // and the selection are still stored.
    view->UpdateData(Numbers(3));
    view->JumpTo(1, Alignment::Lower);

    EXPECT_EQ(view->ItemsSource().size(), 3u);
    EXPECT_EQ(view->Context().SelectedIndex, 1);
    EXPECT_FALSE(view->IsScrolling());
    ASSERT_EQ(log.Lines().size(), 1u) << "reported once";
    EXPECT_EQ(log.Lines()[0].message, "list view 'List': needs its list and cell template");
}

// The shipped base templates that screens' lists take as variants.
class ShippedListTemplateTest : public engine::test::WidgetTest {};

TEST_F(ShippedListTemplateTest, TheBaseListAndGridEachBuildAListOverTheirOwnCell) {
    const std::filesystem::path content = std::filesystem::path(FPS_SOURCE_DIR) / "content";
    std::ifstream sprites(content / "Sprites" / "SpriteCatalogue.json");
    std::string catalogue((std::istreambuf_iterator<char>(sprites)), std::istreambuf_iterator<char>());
    engine::SpriteCatalogue::Register(engine::SpriteCatalogue::Parse(catalogue, "SpriteCatalogue.json"));
    engine::TemplateDocument::RegisterFolder(content / "templates");
    // Capturing starts after the sprites and templates are registered, so what is checked at the
    // end comes from instantiating and filling the lists.
    engine::LogCapture log;
    engine::Ref<engine::Canvas> canvas = MakeCanvas("Canvas");
    struct Row {
        const char* path;
        int32_t columns;
        size_t shownOf40;
    };
    const Row rows[] = {{"UI/Base/ScrollList", 1, 5}, {"UI/Base/ScrollGrid", 4, 16}};
    for (const Row& row : rows) {
        engine::Ref<engine::GameObject> list = engine::Object::Instantiate(
            engine::Resources::Load<engine::GameObject>(row.path), canvas->transform());
        ASSERT_TRUE(list) << row.path;
        engine::Ref<engine::VirtualList> cells = list->GetComponent<engine::VirtualList>();
        ASSERT_TRUE(cells) << row.path;
        // The links inside a template must lead to the new instance's own parts: its scroll rect
        // here, and its own child as the cell template below.
        EXPECT_EQ(cells->scrollRect, list->GetComponent<engine::ScrollRect>()) << row.path;
        ASSERT_TRUE(cells->cellTemplate) << row.path;
        EXPECT_EQ(cells->cellTemplate->transform()->parent(), list->transform()) << row.path;
        EXPECT_EQ(cells->columns, row.columns) << row.path;

        // Set before SetItemCount, so that the cells shown for the 40 entries have a function to
        // fill them.
        cells->fillCell = [](int32_t index, const engine::Ref<engine::GameObject>& cell) {
            cell->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->SetText(
                std::to_string(index));
        };
        cells->SetItemCount(40);
        EXPECT_EQ(cells->visibleCells().size(), row.shownOf40) << row.path;
        for (const auto& [index, cell] : cells->visibleCells()) {
            EXPECT_EQ(cell->transform()->parent(), cells->scrollRect->content->transform()) << row.path;
            EXPECT_TRUE(cell->activeInHierarchy()) << row.path;
        }
    }
    // Any captured line fails the test, and ADD_FAILURE goes on to the next one, so a single run
    // reports them all.
    for (const auto& line : log.Lines()) {
        ADD_FAILURE() << line.message;
    }
}

} // namespace
} // namespace game::testing_fixture
