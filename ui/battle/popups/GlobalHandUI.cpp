/*
 * Points a hand at a target widget and lifts that widget above the guide through an overriding
 * canvas. What is changed on the target is remembered, and Detach undoes it whether the guide ends
 * by a button, by the target vanishing or by being disabled. Whichever ending comes first clears
 * `open`, so the others find nothing left to do.
 */
#include "ui/battle/popups/GlobalHandUI.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"

#include <algorithm>
#include <utility>

namespace game {

void GlobalHandUI::InitUI(FunGuideOpenState guideType, engine::Ref<engine::GameObject> target) {
    StopCoroutine(delaySet);
    cacheTarget = std::move(target);
    // Kept apart from cacheTarget so that Update can tell a target that vanished from a guide
    // opened without one, which must stay open.
    pointsAtTarget = static_cast<bool>(cacheTarget);
    open = true;
    const auto entry = std::find_if(datas.begin(), datas.end(), [guideType](const GuideHandData& data) {
        return data.type == guideType;
    });
    if (rootAni) {
        rootAni->Play(RootClip);
    }
    if (handAni) {
        handAni->Play(HandClip);
    }
    // A guide type without an entry leaves the hand at its current size.
    if (handTrans && entry != datas.end()) {
        handTrans->SetSizeDelta(entry->size);
    }
    Listen(true);
    delaySet = StartCoroutine(PlaceHand());
    AddCanvas();
}

// A frame later, so a target placed by its own screen's first frame is met where it settled.
engine::Routine GlobalHandUI::PlaceHand() {
    co_await engine::NextFrame();
    // Tested after the wait, because the target may have gone during that frame.
    if (handTrans && cacheTarget) {
        handTrans->SetPosition(cacheTarget->transform()->position());
    }
}

void GlobalHandUI::AddCanvas() {
    if (!cacheTarget) {
        return;
    }
    cacheCanvas = cacheTarget->GetComponent<engine::Canvas>();
    targetHasCanvas = static_cast<bool>(cacheCanvas);
    // A canvas of the target's own has its sorting saved: one at order 3 is drawn at sortOrder and
    // later returns to 3. An added canvas needs no saving, as RmCanvas destroys it.
    if (targetHasCanvas) {
        originIsOverride = cacheCanvas->overrideSorting;
        originSortOrder = cacheCanvas->sortingOrder;
    } else {
        cacheCanvas = cacheTarget->AddComponent<engine::Canvas>();
    }
    cacheCanvas->overrideSorting = true;
    cacheCanvas->sortingOrder = sortOrder;
}

void GlobalHandUI::RmCanvas() {
    if (!cacheCanvas) {
        return;
    }
    if (targetHasCanvas) {
        cacheCanvas->overrideSorting = originIsOverride;
        cacheCanvas->sortingOrder = originSortOrder;
    } else {
        engine::Object::DestroyImmediate(cacheCanvas);
    }
    cacheCanvas = nullptr;
    targetHasCanvas = false;
}

void GlobalHandUI::Listen(bool on) {
    for (const auto& [button, action] :
         {std::pair{enterBtn, &GlobalHandUI::OnEnterClick}, std::pair{backBtn, &GlobalHandUI::OnGuideBack}}) {
        if (!button) {
            continue;
        }
        button->onClick.RemoveListener(this, action);
        if (on) {
            button->onClick.AddListener(this, action);
        }
    }
}

bool GlobalHandUI::Detach() {
    if (!open) {
        return false;
    }
    open = false;
    StopCoroutine(delaySet);
    delaySet = {};
    Listen(false);
    RmCanvas();
    cacheTarget = nullptr;
    return true;
}

void GlobalHandUI::OnCloseCommon(bool entered) {
    if (!Detach()) {
        return;
    }
    for (const engine::Ref<engine::Animation>& ani : {rootAni, handAni}) {
        if (ani) {
            ani->Stop();
        }
    }
    // Detach has already cleared `open`, so if the release disables this object, OnDisable does
    // not drop the callback still needed below.
    PoolManager::ReleaseObject(gameObject());
    // Emptied before the call, so a callback that opens the guide again can set a new one.
    if (auto callback = std::exchange(onGuideEnd, nullptr)) {
        callback(entered);
    }
}

void GlobalHandUI::Update() {
    if (open && pointsAtTarget && !(cacheTarget && cacheTarget->activeInHierarchy())) {
        OnCloseCommon(false);
    }
}

// Taken away while open (its pool disposed, the scene gone): the target is given back its
// drawing order and the callback dropped, since what waited for it is going too.
void GlobalHandUI::OnDisable() {
    if (Detach()) {
        onGuideEnd = nullptr;
    }
}

void GlobalHandUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
