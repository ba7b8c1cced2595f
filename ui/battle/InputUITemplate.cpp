/*
 * Builds the touch overlay in code as a tree of objects under one canvas. Register hands Build to
 * the resource system under TemplatePath; Build makes the root, then the two touch pads, then the
 * buttons, and stores them in the InputUI component's fields. The helpers all start from Widget,
 * which gives every control the same lower-left coordinates and an Image. Creation order matters,
 * because it decides which control receives a touch where they overlap.
 */
#include "ui/battle/InputUITemplate.h"

#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/InputUI.h"

#include <string>

namespace game {

using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

namespace {

constexpr float ButtonSize = 90.0f;
// Slot centres are 80 apart, so 70 leaves a gap of 10 between neighbours.
constexpr float SlotSize = 70.0f;

// A widget of `size` centred on `centre` (reference pixels from the lower left of `parent`).
Ref<engine::GameObject> Widget(std::string name, const Ref<engine::GameObject>& parent, Vector2 centre,
                               Vector2 size) {
    Ref<engine::GameObject> object = engine::GameObject::Create(std::move(name));
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    // False keeps the local values instead of preserving the world position under the new parent.
    rect->SetParent(parent->transform(), false);
    // Both anchors sit in the parent's lower left corner, so the size delta is the real size and
    // the anchored position is the offset from that corner to the pivot, here the middle.
    rect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    // MakeButton, Bar and the pad makers fetch this Image again, so it must be added here.
    object->AddComponent<engine::Image>();
    return object;
}

Ref<engine::Button> MakeButton(std::string name, const Ref<engine::GameObject>& parent, Vector2 centre,
                               float size = ButtonSize) {
    Ref<engine::GameObject> object = Widget(std::move(name), parent, centre, Vector2(size, size));
    Ref<engine::Button> button = object->AddComponent<engine::Button>();
    button->targetGraphic = object->GetComponent<engine::Image>();
    return button;
}

Ref<engine::Slider> Bar(std::string name, const Ref<engine::GameObject>& parent, Vector2 centre) {
    Ref<engine::GameObject> object = Widget(std::move(name), parent, centre, Vector2(300.0f, 20.0f));
    // The bar only displays progress: it neither catches touches nor can be dragged.
    object->GetComponent<engine::Image>()->raycastTarget = false;
    Ref<engine::Slider> slider = object->AddComponent<engine::Slider>();
    slider->interactable = false;
    return slider;
}

// The stick's touch area covers the lower left; its base and knob sit on the stick's home.
Ref<JoystickPad> MakeMoveStick(const Ref<engine::GameObject>& root) {
    Ref<engine::GameObject> area =
        Widget("MovementCtrl", root, Vector2(280.0f, 200.0f), Vector2(560.0f, 400.0f));
    // Alpha 0 makes the area invisible, yet its Image remains the touch target. Centre (280, 200)
    // with size 560 x 400 covers x 0 to 560 and y 0 to 400.
    area->GetComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    Ref<engine::GameObject> base =
        Widget("JoystickRoot", root, InputUITemplate::MoveStick, Vector2(180.0f, 180.0f));
    // The knob is a child of the 180 x 180 base, so (90, 90) is the base's middle.
    Ref<engine::GameObject> knob = Widget("JoystickCtrl", base, Vector2(90.0f, 90.0f), Vector2(80.0f, 80.0f));
    // The base lies above the touch area, so it and the knob must let touches through to reach the
    // pad.
    base->GetComponent<engine::Image>()->raycastTarget = false;
    knob->GetComponent<engine::Image>()->raycastTarget = false;
    Ref<JoystickPad> pad = area->AddComponent<JoystickPad>();
    pad->joystickRoot = base->transform();
    pad->joystickCtrl = knob->transform();
    // Placed on the base, the group also covers the knob beneath it.
    pad->canvasGroup = base->AddComponent<engine::CanvasGroup>();
    return pad;
}

Ref<TouchPad> MakeLookPad(const Ref<engine::GameObject>& root) {
    // Spans x 640 to 1280 over the full height of 720, which is the right half of the reference
    // screen.
    Ref<engine::GameObject> area =
        Widget("RotationCtrl", root, Vector2(960.0f, 360.0f), Vector2(640.0f, 720.0f));
    area->GetComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // Fire is given in screen coordinates but the parent is the area, whose left edge is at 640.
    // Subtracting that turns (1140, 230) into (500, 230).
    Ref<engine::GameObject> fire =
        Widget("FireRect", area, InputUITemplate::Fire - Vector2(640.0f, 0.0f), Vector2(140.0f, 140.0f));
    fire->GetComponent<engine::Image>()->raycastTarget = false;
    Ref<TouchPad> pad = area->AddComponent<TouchPad>();
    pad->fireRect = fire->GetComponent<engine::Image>();
    pad->startTrans = fire->transform();
    pad->fireCtrl = fire->transform();
    return pad;
}

} // namespace

void InputUITemplate::Register() {
    // Passes the function itself, so nothing is built at registration.
    engine::Resources::RegisterTemplate(std::string(TemplatePath), &Build);
}

Ref<engine::GameObject> InputUITemplate::Build() {
    Ref<engine::GameObject> root = engine::GameObject::Create("InputUI");
    Ref<RectTransform> rect = root->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root fill its parent.
    rect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(Vector2(0.0f, 0.0f));
    root->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    Ref<engine::CanvasScaler> scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = ReferenceSize;

    // Later siblings are hit first: the pads go below the buttons.
    Ref<JoystickPad> stick = MakeMoveStick(root);
    Ref<TouchPad> look = MakeLookPad(root);
    Ref<InputUI> ui = root->AddComponent<InputUI>();
    ui->movementCtrl = stick;
    ui->rotationCtrl = look;
    // This control takes a ButtonHandle and not a Button, so it is made from Widget directly; the
    // crouch Toggle below is likewise.
    ui->btnLeftFire =
        Widget("BtnLeftFire", root, LeftFire, Vector2(ButtonSize, ButtonSize))->AddComponent<ButtonHandle>();
    ui->btnJump = MakeButton("BtnJump", root, Jump);
    Ref<engine::GameObject> crouch = Widget("BtnCrouch", root, Crouch, Vector2(ButtonSize, ButtonSize));
    ui->btnCrouch = crouch->AddComponent<engine::Toggle>();
    ui->btnReload = MakeButton("BtnReload", root, Reload);
    ui->btnGrenade = MakeButton("BtnGrenade", root, Grenade);
    ui->slotMain = MakeButton("SlotMain", root, SlotMain, SlotSize);
    ui->slotSniper = MakeButton("SlotSniper", root, SlotSniper, SlotSize);
    ui->slotHandgun = MakeButton("SlotHandgun", root, SlotHandgun, SlotSize);
    ui->slotMelee = MakeButton("SlotMelee", root, SlotMelee, SlotSize);
    ui->btnPause = MakeButton("BtnPause", root, Pause, 60.0f);
    // Install and cancel share one spot, so both start hidden and should not be shown together.
    // The sliders sit 80 above them, at y 380.
    ui->btnC4Install = MakeButton("BtnC4Install", root, Bomb);
    ui->btnC4Cancel = MakeButton("BtnC4Cancel", root, Bomb);
    ui->installSlider = Bar("InstallSlider", root, Bomb + Vector2(0.0f, 80.0f));
    ui->uninstallSlider = Bar("UninstallSlider", root, Bomb + Vector2(0.0f, 80.0f));
    ui->btnC4Install->gameObject()->SetActive(false);
    ui->btnC4Cancel->gameObject()->SetActive(false);
    return root;
}

} // namespace game
