/*
 * Checks which widget a pointer lands on and which handlers then hear about it. The raycast tests
 * build canvases and images and ask through TopAt for the topmost hit, without playing any input.
 * The event tests put a PointerRecorder or a Button on a widget, play a touch script through Input
 * and a HeadlessDriver, and compare the order of logged events or the number of clicks. Widgets
 * have to be in place before Play, since its frames run inside the call. Image rectangles read as
 * x, y, width, height within the parent, with y growing upwards.
 */
#include "platform/engine/input/EventSystem.h"

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/WidgetRaycaster.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Records every pointer event it gets as "<object>.<event>".
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    // Borrowed, not owned: it points into the fixture, which must outlive the recorder's last
    // event. While it is null, events still update the positions below but are not logged.
    std::vector<std::string>* log = nullptr;
    // Overwritten together with lastPosition on each event, even a drag that is not logged, so
    // after a script both hold what the last event carried.
    Vector2 lastPress;
    Vector2 lastPosition;
    void OnPointerDown(PointerEventData& d) override { Record("down", d); }
    void OnPointerUp(PointerEventData& d) override { Record("up", d); }
    void OnPointerClick(PointerEventData& d) override { Record("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Record("beginDrag", d); }
    void OnDrag(PointerEventData& d) override { Record("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Record("endDrag", d); }
    void OnPointerEnter(PointerEventData& d) override { Record("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Record("exit", d); }

private:
    // A drag is dropped when the newest entry is already the same object's drag, so expected lists
    // need not count how many frames a drag lasted. Just that newest entry is compared: two drags
    // in a row log once, but drag, Other.enter, drag logs both drags. Other events are logged each
    // time, so a doubled down or click would show up.
    void Record(const char* what, const PointerEventData& d) {
        lastPress = d.pressPosition;
        lastPosition = d.position;
        if (log != nullptr &&
            (log->empty() || log->back() != name() + "." + what || std::string(what) != "drag")) {
            log->push_back(name() + "." + what);
        }
    }
};

class EventSystemTest : public WidgetTest {
protected:
    // Puts the recorder on the image's own object, so log entries carry the name given to
    // MakeImage. Recorders made here share one list, which is what makes the order between
    // different widgets testable.
    Ref<PointerRecorder> Recorded(const Ref<Image>& image) {
        Ref<PointerRecorder> recorder = image->owner().AddComponent<PointerRecorder>();
        recorder->log = &events;
        return recorder;
    }
    // Replaces the input source and runs the frames at 60 per second before returning. The count
    // has to reach past the script's last time: 12 frames are 0.2 s, enough for an up at 0.15.
    void Play(const std::string& script, int64_t frames) {
        Input::SetSource(ScriptedInput::Parse(script, "test script"));
        HeadlessDriver(1.0 / 60.0).RunFrames(frames);
    }
    // Turns an empty hit into the word "none", so that a miss can be compared like a widget name.
    std::string TopAt(Vector2 point) {
        Ref<GameObject> top = WidgetRaycaster::RaycastTop(point);
        return top ? top->name() : "none";
    }
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, DrawingOrderDecidesWhichWidgetATapLandsOn) {
    Ref<Canvas> low = MakeCanvas("Low", 0);
    Ref<Canvas> high = MakeCanvas("High", 5);
    MakeImage("LowBack", low->rectTransform(), {0, 0, 400, 400});
    MakeImage("LowFront", low->rectTransform(), {0, 0, 100, 100});
    MakeImage("HighPanel", high->rectTransform(), {50, 50, 100, 100});
    // a nested canvas that sorts above everything, inside the low canvas
    Ref<RectTransform> popup = RectTransform::Create("Popup", low->rectTransform());
    // Anchors from zero to one with no size delta stretch the popup over its parent, so the image
    // below can be placed in the same coordinates as those of the root canvas.
    popup->SetAnchors(Vector2::zero(), Vector2::one());
    popup->SetSizeDelta(Vector2::zero());
    Ref<Canvas> popupCanvas = popup->owner().AddComponent<Canvas>();
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = 10;
    MakeImage("PopupImage", popup, {300, 300, 50, 50});
    // a nested canvas without override stays in its parent's layer
    Ref<RectTransform> inline_ = RectTransform::Create("Inline", high->rectTransform());
    inline_->SetAnchors(Vector2::zero(), Vector2::one());
    inline_->SetSizeDelta(Vector2::zero());
    // overrideSorting is left unset here, so the -100 must have no effect. If it counted,
    // HighPanel, which spans 50 to 150, would win at (125, 125) instead of InlineImage.
    inline_->owner().AddComponent<Canvas>()->sortingOrder = -100;
    MakeImage("InlineImage", inline_, {120, 120, 10, 10});

    struct Row {
        Vector2 point;
        const char* top;
    } rows[] = {
        {{10, 10}, "LowFront"},     // a later sibling covers an earlier one
        {{200, 200}, "LowBack"},    //
        {{75, 75}, "HighPanel"},    // a higher root order covers a lower one
        {{325, 325}, "PopupImage"}, // an overriding nested canvas covers its parent canvas
        {{125, 125}, "InlineImage"}, {{900, 450}, "none"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TopAt(row.point), row.top) << row.point;
    }

    // Order -1 now puts the popup below the low canvas's 0, so LowBack, which also spans (325,
    // 325), comes out on top. The change has to show in the next raycast without a frame in
    // between.
    popupCanvas->sortingOrder = -1;
    EXPECT_EQ(TopAt({325, 325}), "LowBack");
}

// Front and Back share one rectangle, so the answer tells directly whether Front took the tap or
// let it through. Each switch that lets taps through is turned back on before the next is tried,
// which leaves one cause per check; interactable stays false, as it has no say in blocking.
TEST_F(EventSystemTest, WidgetsThatCannotBeTappedLetTheTapThrough) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas->rectTransform(), {0, 0, 200, 200});
    Ref<Image> front = MakeImage("Front", canvas->rectTransform(), {0, 0, 200, 200});
    auto canvasGroup = front->owner().AddComponent<CanvasGroup>();
    const Vector2 point(50, 50);

    EXPECT_EQ(TopAt(point), "Front");
    canvasGroup->blocksRaycasts = false;
    EXPECT_EQ(TopAt(point), "Back") << "a group that does not block";
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = false;
    EXPECT_EQ(TopAt(point), "Front") << "a group that is not interactable still blocks";
    front->raycastTarget = false;
    EXPECT_EQ(TopAt(point), "Back") << "not a raycast target";
    front->raycastTarget = true;
    front->owner().SetActive(false);
    EXPECT_EQ(TopAt(point), "Back") << "inactive";
    front->owner().SetActive(true);
    front->SetEnabled(false);
    EXPECT_EQ(TopAt(point), "Back") << "disabled";
    front->SetEnabled(true);
    // The canvas is the last step because it takes Back away too, which leaves nothing to hit.
    canvas->SetEnabled(false);
    EXPECT_EQ(TopAt(point), "none") << "canvas disabled";
}

TEST_F(EventSystemTest, ACellScrolledOutOfItsViewTakesNoTapsThere) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas->rectTransform(), {0, 0, 1000, 500});
    Ref<Image> view = MakeImage("View", canvas->rectTransform(), {100, 100, 300, 200});
    Ref<ScrollRect> scroll = view->owner().AddComponent<ScrollRect>();
    // The content's corner lies at (100, 100 - 300) = (100, -200) on the canvas, and its top at
    // 300 meets the view's top. A cell's place follows by adding that corner: Seen spans y 150 to
    // 250, Hidden 0 to 90 and Edge 50 to 150, while the view shows 100 to 300.
    Ref<Image> content = MakeImage("Content", view->rectTransform(), {0, -300, 300, 500});
    // The content would otherwise be a possible hit wherever no cell covers it, and hide whether a
    // cell or the view was found.
    content->raycastTarget = false;
    scroll->content = content->rectTransform();
    MakeImage("Seen", content->rectTransform(), {0, 350, 100, 100});   // inside the view
    MakeImage("Hidden", content->rectTransform(), {0, 200, 100, 90});  // below the view's bottom
    MakeImage("Edge", content->rectTransform(), {150, 250, 100, 100}); // half out of the view's bottom

    const struct {
        Vector2 point;
        const char* top;
    } rows[] = {
        {{150, 200}, "Seen"},
        {{150, 45}, "Back"},  // the hidden cell's place, outside the view
        {{300, 120}, "Edge"}, // the edge cell's part inside the view
        {{300, 80}, "Back"},  // its part outside
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TopAt(row.point), row.top) << row.point;
    }
    // With clipping gone, the same point (300, 80) that gave Back above now reaches the lower half
    // of Edge.
    scroll->SetEnabled(false);
    EXPECT_EQ(TopAt({300, 80}), "Edge") << "a view that is off clips nothing";
}

TEST_F(EventSystemTest, ADisabledNestedCanvasHidesEverythingBelowItEvenDeeperCanvases) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas->rectTransform(), {0, 0, 400, 400});
    // Stretches each nested canvas over its parent, so rectangles on any level keep the root's
    // coordinates: InDeep covers 200 to 300 both ways, and Back lies under it.
    auto nest = [](const char* name, const Ref<RectTransform>& parent) {
        Ref<RectTransform> area = RectTransform::Create(name, parent);
        area->SetAnchors(Vector2::zero(), Vector2::one());
        area->SetSizeDelta(Vector2::zero());
        return area->owner().AddComponent<Canvas>();
    };
    Ref<Canvas> middle = nest("Middle", canvas->rectTransform());
    MakeImage("InMiddle", middle->rectTransform(), {0, 0, 100, 100});
    Ref<Canvas> deep = nest("Deep", middle->rectTransform());
    MakeImage("InDeep", deep->rectTransform(), {200, 200, 100, 100});

    EXPECT_EQ(TopAt({50, 50}), "InMiddle");
    EXPECT_EQ(TopAt({250, 250}), "InDeep");
    // Deep itself stays enabled here, so a check of the nearest canvas alone would still return
    // InDeep; the canvases above it have to be looked at as well.
    middle->SetEnabled(false);
    EXPECT_EQ(TopAt({50, 50}), "Back");
    EXPECT_EQ(TopAt({250, 250}), "Back") << "an enabled canvas below a disabled one is hidden too";
    middle->SetEnabled(true);
    deep->SetEnabled(false);
    EXPECT_EQ(TopAt({50, 50}), "InMiddle") << "a disabled canvas hides only what is below it";
    EXPECT_EQ(TopAt({250, 250}), "Back");
}

TEST_F(EventSystemTest, APanelReactivatedAfterTheScreenChangedIsHitWhereItIsNowLaidOut) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<RectTransform> panel = RectTransform::Create("Panel", canvas->rectTransform());
    // Both anchors and the pivot sit at the upper-right corner, so the panel's place depends on
    // the canvas size and moves when the screen does.
    panel->SetAnchors(Vector2::one(), Vector2::one()); // the upper-right corner
    panel->SetPivot(Vector2::one());
    panel->SetSizeDelta(Vector2(100.0f, 100.0f));
    panel->owner().AddComponent<Image>();
    EXPECT_EQ(TopAt({950, 450}), "Panel");

    // The resize and the forced layout happen while the panel is inactive, so its old rectangle
    // may not be reused on return. On 600 x 300 the panel spans x 500 to 600 and y 200 to 300,
    // which puts (550, 250) in its middle and (950, 450) outside.
    panel->owner().SetActive(false);
    Screen::SetSize(600, 300);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopAt({550, 250}), "none") << "inactive";
    panel->owner().SetActive(true);
    EXPECT_EQ(TopAt({550, 250}), "Panel");
    EXPECT_EQ(TopAt({950, 450}), "none");
}

// Enter and exit follow the pointer, while drag, up and endDrag stay with the pressed widget:
// Other sees just the pointer passing in and out. There is no click, since the press turned into a
// drag.
TEST_F(EventSystemTest, DragAndReleaseGoToTheWidgetThatGotThePress) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<PointerRecorder> pad = Recorded(MakeImage("Pad", canvas->rectTransform(), {0, 0, 100, 100}));
    Recorded(MakeImage("Other", canvas->rectTransform(), {200, 0, 100, 100}));

    // press on the pad, drag onto the other widget, lift there
    Play("0 down 0 50 50\n0.05 move 0 150 50\n0.1 move 0 250 50\n0.15 up 0 250 50\n", 12);

    // The first move, to (150, 50), lies between the widgets: Pad is left and its drag begins. The
    // second enters Other before Pad hears of the drag, and that entry in between is why Pad.drag
    // is logged twice. After the lift, up comes before endDrag, and the exit from Other comes
    // last.
    EXPECT_THAT(events, ElementsAre("Pad.enter", "Pad.down", "Pad.exit", "Pad.beginDrag", "Pad.drag",
                                    "Other.enter", "Pad.drag", "Pad.up", "Pad.endDrag", "Other.exit"));
    EXPECT_EQ(pad->lastPress, Vector2(50.0f, 50.0f));
    EXPECT_EQ(pad->lastPosition, Vector2(250.0f, 50.0f));
}

// A move of 5 pixels starts no drag, so the click survives. It arrives after up, and the exit
// follows because a lifted finger no longer points at anything.
TEST_F(EventSystemTest, AShortMoveUnderTheDragThresholdStillClicks) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Recorded(MakeImage("Pad", canvas->rectTransform(), {0, 0, 100, 100}));

    Play("0 down 0 50 50\n0.05 move 0 55 50\n0.1 up 0 55 50\n", 10);

    EXPECT_THAT(events, ElementsAre("Pad.enter", "Pad.down", "Pad.up", "Pad.click", "Pad.exit"));
}

TEST_F(EventSystemTest, AButtonClicksFromAScriptedTapThroughTheFrameLoop) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<Image> image = MakeImage("Play", canvas->rectTransform(), {400, 200, 200, 100});
    Ref<Button> button = image->owner().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // Both taps are over within the 30 frames, or 0.5 s. The button spans (400, 200) to (600,
    // 300), so (500, 250) hits its middle and (100, 100) misses.
    Play("0.1 tap 0 500 250\n0.3 tap 0 100 100\n", 30);
    EXPECT_EQ(clicks, 1) << "the second tap misses";

    // The group sits on the canvas, above the button, so this also shows that the setting reaches
    // down to children.
    auto group = canvas->owner().AddComponent<CanvasGroup>();
    group->interactable = false;
    Play("0 tap 0 500 250\n", 5);
    EXPECT_EQ(clicks, 1) << "a group that is not interactable";

    group->interactable = true;
    button->interactable = false;
    Play("0 tap 0 500 250\n", 5);
    EXPECT_EQ(clicks, 1) << "a button that is not interactable";

    // The earlier refusals must leave nothing behind: once both switches are on again, the same
    // tap counts.
    button->interactable = true;
    Play("0 tap 0 500 250\n", 5);
    EXPECT_EQ(clicks, 2);
}

// The cell's Button takes the press but the 40 pixel move finds its drag handler on List. The
// press then has to end without a click, even though the finger lifts while still over the cell.
TEST_F(EventSystemTest, ADragThatBelongsToAParentEndsTheChildsPressWithoutAClick) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<PointerRecorder> list = Recorded(MakeImage("List", canvas->rectTransform(), {0, 0, 300, 300}));
    Ref<Image> cellImage = MakeImage("Cell", list->GetComponent<RectTransform>(), {0, 0, 100, 100});
    Ref<Button> cell = cellImage->owner().AddComponent<Button>();
    int clicks = 0;
    cell->onClick.AddListener([&] { ++clicks; });
    list->owner().GetComponent<Image>()->raycastTarget = true;

    Play("0 down 0 50 50\n0.05 move 0 50 90\n0.1 up 0 50 90\n", 10);

    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(cell->isPointerDown());
    // List hears enter because the pointer is over its child, but neither down nor up, as the
    // press belonged to the cell.
    EXPECT_THAT(events,
                ElementsAre("List.enter", "List.beginDrag", "List.drag", "List.endDrag", "List.exit"));
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsWidgetOnDownGetsNothingMore) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<PointerRecorder> pad = Recorded(MakeImage("Pad", canvas->rectTransform(), {0, 0, 100, 100}));
    Ref<Button> button = pad->owner().AddComponent<Button>();
    button->onClick.AddListener([] { ADD_FAILURE() << "clicked a destroyed widget"; });
    // Destroys the object from inside the dispatch of its own down event, the moment at which the
    // sender still holds references to it.
    struct Destroyer : public Behaviour, public IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { Object::Destroy(gameObject()); }
    };
    pad->owner().AddComponent<Destroyer>();

    // The move of 30 pixels both ways and the lift would bring a drag and an up if Pad were still
    // there. None may arrive, not even an exit.
    Play("0 down 0 50 50\n0.05 move 0 80 80\n0.1 up 0 80 80\n", 10);

    // The reference was taken before the destruction and has to read as empty afterwards.
    EXPECT_FALSE(pad);
    EXPECT_THAT(events, ElementsAre("Pad.enter", "Pad.down"));
}

} // namespace
} // namespace engine::test
