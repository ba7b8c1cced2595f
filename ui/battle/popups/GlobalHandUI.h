#pragma once

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/FunGuideOpenState.h"

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace game {

// The hand's size for one guide; authored in the guide hand's list.
struct GuideHandData {
    FunGuideOpenState type = FunGuideOpenState::GradeApp;
    engine::Vector2 size;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&GuideHandData::type>("type"),
                          engine::Field<&GuideHandData::size>("size")};
    }
};

// The pooled guide hand: points at one widget of the screen beneath, draws that widget above
// its own dimmed layer, and reports once whether the player tapped it (true) or backed out
// (false). Opened by `FPSUIControl::ShowGuideHand`, which sets `onGuideEnd`.
class GlobalHandUI : public engine::Behaviour {
public:
    static constexpr const char* RootClip = "GuideHandRootAni";
    static constexpr const char* HandClip = "GuideHandAni";

    engine::Ref<engine::RectTransform> handTrans;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> enterBtn;
    engine::Ref<engine::Animation> rootAni;
    engine::Ref<engine::Animation> handAni;
    int32_t sortOrder = 19; // the lifted target's order, above the guide's layer
    std::vector<GuideHandData> datas;
    std::function<void(bool entered)> onGuideEnd;

    static constexpr auto Fields() {
        using T = GlobalHandUI;
        return std::tuple{
            engine::Field<&T::handTrans>("handTrans"), engine::Field<&T::backBtn>("backBtn"),
            engine::Field<&T::enterBtn>("enterBtn"),   engine::Field<&T::rootAni>("rootAni"),
            engine::Field<&T::handAni>("handAni"),     engine::Field<&T::sortOrder>("sortOrder"),
            engine::Field<&T::datas>("datas")};
    }

    // Points at `target` (may be null: the hand stays where it is authored).
    void InitUI(FunGuideOpenState guideType, engine::Ref<engine::GameObject> target);
    void OnEnterClick() { OnCloseCommon(true); }
    void OnGuideBack() { OnCloseCommon(false); }

    bool isOpen() const { return open; }
    // The target's canvas was added by the guide (and goes with it).
    bool liftedWithAddedCanvas() const { return cacheCanvas && !targetHasCanvas; }

    // A target that goes away (its screen hidden or gone) ends the guide as refused.
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine PlaceHand();
    void AddCanvas();
    void RmCanvas();
    void Listen(bool on);
    // Ends an open guide's hold on its target and buttons; false when it was not open.
    bool Detach();
    void OnCloseCommon(bool entered);

    engine::Ref<engine::GameObject> cacheTarget;
    engine::Ref<engine::Canvas> cacheCanvas;
    bool targetHasCanvas = false;
    int32_t originSortOrder = 0;
    bool originIsOverride = false;
    engine::Coroutine delaySet;
    bool open = false;
    bool pointsAtTarget = false;
};

} // namespace game
