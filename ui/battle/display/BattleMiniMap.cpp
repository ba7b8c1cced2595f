/*
 * Drives a rotating radar of fighters around the player, on-screen markers over those in view, and
 * the bomb mode's site and bomb markers. UpdateMiniMap turns the containers each frame but runs
 * Refresh only at intervals; Refresh picks the bodies to track by mode and hands them to
 * RefreshRadar and RefreshVisible. Fighter markers are recycled between active and spare lists,
 * while bomb markers are created and destroyed. ResetData must run before the map updates, and
 * before SetActive(true) in the bomb mode, because it drops the bomb markers.
 */
#include "ui/battle/display/BattleMiniMap.h"

#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void Place(const engine::Ref<engine::RectTransform>& marker, const engine::Vector2& at) {
    if (marker) {
        marker->SetAnchoredPosition(at);
    }
}

bool Contains(const BattleMiniMap::Markers& list, const engine::Ref<engine::RectTransform>& marker) {
    return std::find(list.begin(), list.end(), marker) != list.end();
}

} // namespace

// Uses the ground plane only, x and z, relative to the player. Points outside the radius are
// pulled in to the rim along the same direction: with a scale of 2 and a radius of 50, an offset
// of (30, 40) becomes (60, 80), length 100, and is halved to (30, 40).
engine::Vector2 BattleMiniMap::MapPosition(const engine::Vector3& point, const engine::Vector3& player) {
    engine::Vector2 at{mapScale * (point.x - player.x), mapScale * (point.z - player.z)};
    const float length = std::sqrt(at.x * at.x + at.y * at.y);
    if (length > mapRadius) {
        at = at * (mapRadius / length);
    }
    return at;
}

// made in advance

void BattleMiniMap::Awake() {
    for (int32_t i = 0; i < warmTCount; ++i) {
        if (auto marker = MakeMarker(tPoint, container)) {
            // Recorded for good, whichever list the marker is in later; KindOf depends on it.
            madeAsT.push_back(marker);
            ++madeT;
            tListPool.push_back(marker);
        }
    }
    for (int32_t i = 0; i < warmVBCount; ++i) {
        if (auto marker = MakeMarker(vbPoint, container)) {
            ++madeVB;
            vbListPool.push_back(marker);
        }
    }
    for (int32_t i = 0; i < warmRectObjCount; ++i) {
        if (auto marker = MakeMarker(tVisibleObj, VisibleContainer)) {
            tListvisiblePool.push_back(marker);
        }
    }
}

engine::Ref<engine::RectTransform> BattleMiniMap::MakeMarker(const std::string& name,
                                                             const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::GameObject> prefab =
        name.empty() ? nullptr : engine::Resources::Load<engine::GameObject>(name);
    // Returns null for an empty name, a prefab that does not load or a missing parent, so callers
    // check the result. A marker that is made comes back inactive, and the caller turns it on.
    if (!prefab || !parent) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = engine::Object::Instantiate(prefab, parent);
    copy->SetActive(false);
    KeepRoomForMarkers(++madeMarkerCount);
    return copy->GetComponent<engine::RectTransform>();
}

// Markers only move between these lists, so room for every marker made keeps the battle's
// steady frames from growing them.
void BattleMiniMap::KeepRoomForMarkers(std::size_t markers) {
    // Reserving can move a list's storage, so no iterator into these lists may be held across
    // MakeMarker. The loops that take new markers go by size for that reason.
    for (Markers* list : {&tListPool, &vbListPool, &tList, &vbList, &tListvisiblePool, &tListvisible}) {
        list->reserve(markers);
    }
    delayReleaseCors.reserve(markers);
}

BattleMiniMap::Kind BattleMiniMap::KindOf(const engine::Ref<engine::RectTransform>& marker) const {
    // Only T markers are recorded, so a marker not found there counts as VB.
    return Contains(madeAsT, marker) ? Kind::T : Kind::VB;
}

// lifecycle

void BattleMiniMap::ResetData() {
    // Each radar marker goes back to the spare list of the kind it was made as, whichever list
    // held it (the zombie mode keeps T markers in the VB list).
    for (Markers* list : {&tList, &vbList}) {
        while (!list->empty()) {
            // The marker is released before it is popped, since the argument refers to the element
            // still in the list.
            ReleaseMarker(list->back());
            list->pop_back();
        }
    }
    // Comes before the markers are hidden and pooled; a blink left running would later switch a
    // spare marker on again.
    StopBlinks();
    while (!tListvisible.empty()) {
        engine::Ref<engine::RectTransform> marker = tListvisible.back();
        tListvisible.pop_back();
        if (marker) {
            marker->gameObject()->SetActive(false);
            tListvisiblePool.push_back(marker);
        }
    }
    // SetActive(false) clears this flag and SetActive(true) does not restore it, so a map that was
    // switched off needs ResetData before it moves again.
    isLevelActive = true;
    const FPSPlayerControl& player = *FPSPlayerControl::Instance();
    playerTrans = player.playerTrans;
    playerCameraTrans = player.playerCameraTrans;
    // Without a camera the radar still works, but RefreshVisible finds no body in view.
    playerCamera =
        playerCameraTrans ? playerCameraTrans->gameObject()->GetComponent<engine::Camera>() : nullptr;
    // The next UpdateMiniMap counts this down below zero and so refreshes at once.
    updateRate = 0;
    DropBombMarkers();
}

void BattleMiniMap::SetActive(bool able) {
    isActive = able;
    if (!able) {
        isLevelActive = false;
        StopBlinks();
        DropBombMarkers();
        return;
    }
    delayReleaseCors.clear();
    if (BattleData::Mode.IsPVPBlastingMode) {
        // Removes the markers of an earlier activation, which would otherwise stay on the map once
        // their references are overwritten.
        DropBombMarkers();
        ARect = MakeBombMarker(APoint);
        BRect = MakeBombMarker(BPoint);
        bombRect = MakeBombMarker(bombPoint);
        if (bombRect) {
            engine::Ref<engine::Transform> child = bombRect->Find("rectangle");
            bombRectangle = child ? child->gameObject() : nullptr;
            // Hidden until RefreshBombMarkers has read the bomb's state and given it a position.
            bombRect->gameObject()->SetActive(false);
        }
        if (bombRectangle) {
            bombRectangle->SetActive(false);
        }
    }
}

engine::Ref<engine::RectTransform> BattleMiniMap::MakeBombMarker(const std::string& prefab) {
    engine::Ref<engine::RectTransform> marker = MakeMarker(prefab, container);
    if (marker) {
        // MakeMarker hands back an inactive copy, and these markers skip TakeMarker, which turns
        // the pooled ones on.
        marker->gameObject()->SetActive(true);
    }
    return marker;
}

void BattleMiniMap::DropBombMarkers() {
    for (engine::Ref<engine::RectTransform>* marker : {&ARect, &BRect, &bombRect}) {
        if (*marker) {
            engine::Object::Destroy((*marker)->gameObject());
        }
        *marker = nullptr;
    }
    // This object was found under bombRect and goes with it, so the reference must not outlive the
    // marker.
    bombRectangle = nullptr;
}

void BattleMiniMap::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

// each frame

void BattleMiniMap::UpdateMiniMap(float rotateY) {
    if (!isActive || !isLevelActive) {
        return;
    }
    // Kept in a member because RefreshBombMarkers needs the same angle to cancel the container's
    // turn.
    cacheV3 = {0.0f, 0.0f, rotateY};
    if (container) {
        container->SetEulerAngles(cacheV3);
    }
    if (mapTrans) {
        mapTrans->SetEulerAngles(cacheV3);
    }
    if (VisibleContainer) {
        VisibleContainer->SetLocalEulerAngles({0.0f, 0.0f, -rotateY});
    }
    // Rotation is done every frame, positions are not. With an updateFrameRate of 3 the counter
    // goes 2, 1, 0 and then -1, so one call in four refreshes.
    if (--updateRate >= 0) {
        return;
    }
    updateRate = updateFrameRate;
    Refresh();
}

void BattleMiniMap::Refresh() {
    // RefreshRadar and RefreshBombMarkers use playerTrans without a check and rely on this one.
    if (!playerTrans) {
        return;
    }
    FPSAIControl& bodies = *FPSAIControl::Instance();
    const ModeData& mode = BattleData::Mode;
    if (mode.IsPVPZombieMode) {
        // A zombie player tracks the living, a living player the zombies. Either way T markers go
        // into vbList, so that list's name does not tell a marker's kind.
        const auto& hunted =
            BattleData::Settlement.PlayerIsZombie ? bodies.totalActivePersonObjs : bodies.activeZombieObjs;
        RefreshRadar(hunted, vbList, Kind::T);
        RefreshVisible(hunted);
    } else if (mode.IsPVPPersonalMode) {
        RefreshRadar(bodies.activePersonTObjs, tList, Kind::T);
        RefreshRadar(bodies.activePersonVBObjs, vbList, Kind::VB);
        // The empty list retires any on-screen markers still up; in this mode fighters appear on
        // the radar only.
        RefreshVisible({});
    } else if (mode.IsSameFaction(FactionType::VB)) {
        // Only one radar list is updated in the side-based modes. The other keeps its markers
        // until ResetData empties both.
        RefreshRadar(bodies.activePersonTObjs, tList, Kind::T);
        RefreshVisible(bodies.activePersonTObjs);
    } else {
        RefreshRadar(bodies.activePersonVBObjs, vbList, Kind::VB);
        RefreshVisible(bodies.activePersonVBObjs);
    }
    if (mode.IsPVPBlastingMode) {
        RefreshBombMarkers();
    }
}

engine::Ref<engine::RectTransform> BattleMiniMap::TakeMarker(Kind kind) {
    Markers& spare = kind == Kind::T ? tListPool : vbListPool;
    engine::Ref<engine::RectTransform> marker;
    if (!spare.empty()) {
        marker = spare.back();
        spare.pop_back();
    } else {
        // The pool is empty, so a new marker is made and, if T, recorded in madeAsT; without that
        // KindOf would send it to the VB pool on release.
        marker = MakeMarker(kind == Kind::T ? tPoint : vbPoint, container);
        if (marker) {
            ++(kind == Kind::T ? madeT : madeVB);
            if (kind == Kind::T) {
                madeAsT.push_back(marker);
            }
        }
    }
    if (marker) {
        marker->gameObject()->SetActive(true);
    }
    return marker;
}

void BattleMiniMap::ReleaseMarker(const engine::Ref<engine::RectTransform>& marker) {
    if (!marker) {
        return;
    }
    marker->gameObject()->SetActive(false);
    // The pool follows the kind the marker was made as, not the list it came from. The caller
    // removes it from its active list.
    Markers& spare = KindOf(marker) == Kind::T ? tListPool : vbListPool;
    // Guards against a second release, which would let one marker be handed out for two bodies.
    if (!Contains(spare, marker)) {
        spare.push_back(marker);
    }
}

void BattleMiniMap::RefreshRadar(const std::vector<engine::Ref<engine::GameObject>>& bodies, Markers& list,
                                 Kind kind) {
    while (list.size() < bodies.size()) {
        engine::Ref<engine::RectTransform> marker = TakeMarker(kind);
        if (!marker) {
            // Leaves before the placing loop, which indexes list by body and needs at least as
            // many markers as bodies.
            return;
        }
        list.push_back(marker);
    }
    if (list.size() > bodies.size()) {
        // The surplus leaves from the front of the list.
        const auto surplus = static_cast<std::ptrdiff_t>(list.size() - bodies.size());
        for (auto it = list.begin(); it != list.begin() + surplus; ++it) {
            ReleaseMarker(*it);
        }
        // Five markers for three bodies release the first two, and the rest move down to indexes 0
        // to 2. Markers are matched by index on each refresh and do not belong to a particular
        // body.
        list.erase(list.begin(), list.begin() + surplus);
    }
    const engine::Vector3 centre = playerTrans->position();
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i]) {
            Place(list[i], MapPosition(bodies[i]->transform()->position(), centre));
        }
    }
}

void BattleMiniMap::RefreshBombMarkers() {
    const FPSTimeBombControl& bomb = *FPSTimeBombControl::Instance();
    const engine::Vector3 centre = playerTrans->position();
    // Bomb markers sit under the turning container, so the opposite angle keeps their pictures
    // upright while their positions turn with the map.
    const engine::Vector3 upright{0.0f, 0.0f, -cacheV3.z};
    for (const auto& [marker, site] :
         {std::pair{ARect, bomb.blastingInstallAreaOne}, std::pair{BRect, bomb.blastingInstallAreaTwo}}) {
        Place(marker, MapPosition(site, centre));
        if (marker) {
            marker->SetLocalEulerAngles(upright);
        }
    }
    if (!bombRect) {
        return;
    }
    const bool held = bomb.currentBombState == TimeBombState::Hold;
    // A carried bomb has no marker; the site markers above are placed in either case.
    bombRect->gameObject()->SetActive(!held);
    if (held) {
        return;
    }
    const bool dropped = bomb.currentBombState == TimeBombState::Dropped;
    Place(bombRect, MapPosition(dropped ? bomb.bombDropedPos : bomb.bombInstallPos, centre));
    bombRect->SetLocalEulerAngles(upright);
    if (bombRectangle) {
        // Flashes on every second refresh while planted.
        const bool planted = bomb.currentBombState == TimeBombState::Settlement;
        bombRectangle->SetActive(!bombRectangle->activeSelf() && planted);
    }
}

// on-screen markers

void BattleMiniMap::RefreshVisible(const std::vector<engine::Ref<engine::GameObject>>& bodies) {
    Tobjs.clear();
    // Matching the source's capacity, not its size, lets bodies grow within its own storage
    // without a new allocation here.
    Tobjs.reserve(bodies.capacity());
    if (playerCamera) {
        for (const auto& body : bodies) {
            if (!body) {
                continue;
            }
            const engine::Vector3 view = playerCamera->WorldToViewportPoint(
                body->transform()->position() + engine::Vector3{0.0f, VisibleHeight, 0.0f});
            // Viewport coordinates run from 0 to 1 across the screen. The depth test is needed as
            // well, since a point behind the camera can still project into that range.
            if (view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f && view.z > 0.0f) {
                Tobjs.push_back(body);
            }
        }
    }
    while (tListvisible.size() < Tobjs.size()) {
        engine::Ref<engine::RectTransform> marker;
        if (!tListvisiblePool.empty()) {
            marker = tListvisiblePool.back();
            tListvisiblePool.pop_back();
        } else {
            marker = MakeMarker(tVisibleObj, VisibleContainer);
        }
        if (!marker) {
            // Returning here keeps the placing loop below from indexing past the end of
            // tListvisible.
            return;
        }
        marker->gameObject()->SetActive(true);
        tListvisible.push_back(marker);
        // Leaves at most one blink per marker; two would switch it on and off at different times.
        StopBlink(marker);
        delayReleaseCors.push_back({marker, StartCoroutine(Blink(marker))});
    }
    if (tListvisible.size() > Tobjs.size()) {
        const auto surplus = static_cast<std::ptrdiff_t>(tListvisible.size() - Tobjs.size());
        for (auto it = tListvisible.begin(); it != tListvisible.begin() + surplus; ++it) {
            const engine::Ref<engine::RectTransform> marker = *it;
            // The blink stops before the marker is hidden, so it cannot turn the marker on again
            // while it waits in the pool.
            StopBlink(marker);
            marker->gameObject()->SetActive(false);
            tListvisiblePool.push_back(marker);
        }
        tListvisible.erase(tListvisible.begin(), tListvisible.begin() + surplus);
    }
    auto area =
        VisibleContainer ? VisibleContainer->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 size =
        area ? engine::Vector2{area->rect().width, area->rect().height} : engine::Vector2{1280.0f, 720.0f};
    for (size_t i = 0; i < Tobjs.size(); ++i) {
        // Tobjs has entries only when playerCamera is set, so the camera needs no check here. A
        // viewport point of (0.5, 0.25) on a 1280 by 720 area lands at (640, 180).
        const engine::Vector3 view = playerCamera->WorldToViewportPoint(
            Tobjs[i]->transform()->position() + engine::Vector3{0.0f, VisibleHeight, 0.0f});
        Place(tListvisible[i], {view.x * size.x, view.y * size.y});
    }
}

// 3 s shown, 3 s hidden, repeating; ends when stopped or the marker goes.
engine::Routine BattleMiniMap::Blink(engine::Ref<engine::RectTransform> marker) {
    // Steps 3, 9 and 15 hide the marker, and 6, 12 and 18 show it. Multiples of 6 are tested first
    // because they are multiples of 3 too.
    for (int32_t step = 1;; ++step) {
        co_await engine::WaitForSeconds(BlinkStepSeconds);
        // The marker may have been destroyed during the wait, so it is checked after each resume.
        if (!marker) {
            co_return;
        }
        if (step % 6 == 0) {
            marker->gameObject()->SetActive(true);
        } else if (step % 3 == 0) {
            marker->gameObject()->SetActive(false);
        }
    }
}

void BattleMiniMap::StopBlink(const engine::Ref<engine::RectTransform>& marker) {
    std::erase_if(delayReleaseCors, [&](DelayCors& each) {
        if (each.rec != marker) {
            return false;
        }
        // The coroutine is stopped inside the predicate, just before its entry, which holds the
        // handle, is erased.
        StopCoroutine(each.cor);
        return true;
    });
}

void BattleMiniMap::StopBlinks() {
    for (DelayCors& each : delayReleaseCors) {
        // Markers keep the visibility they had at that moment; RefreshVisible turns a marker on
        // when it takes it again.
        StopCoroutine(each.cor);
    }
    delayReleaseCors.clear();
}

} // namespace game
