/*
 * Drives a pooled clearing panel from trigger entries and exits. Two flags hold the state:
 * clearComplete makes entries and exits do nothing while the mine is dormant or done, and
 * enterActive lets one entry start the clear until an exit sets it again. The panel reports back
 * through a callback that ends in OnClearEnd. Release and destruction both go through UnlinkPanel,
 * so the callback is cleared on either way out.
 */
#include "actors/triggers/TriggerMineClear.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

#include <utility>

namespace game {

void TriggerMineClear::InitData(float time) {
    clearTime = time;
    clearComplete = true; // dormant until reset
}

void TriggerMineClear::Start() {
    if (armedAtStart) {
        InitData(startClearTime);
        ResetTrigger();
    }
}

// A held panel is reused, so resetting again takes no second one from the pool.
void TriggerMineClear::ResetTrigger() {
    if (!panel && !TakePanel()) {
        return; // stays dormant: logged
    }
    enterActive = true;
    clearComplete = false;
    if (c4Obj) {
        c4Obj->SetActive(true);
    }
    // A reused panel may still be running an earlier clear, so it is switched off before it gets
    // its callback.
    panel->SetAble(false, 1.0f);
    const engine::Ref<TriggerMineClear> self = engine::Ref<TriggerMineClear>::From(this);
    panel->onClearComplete = [self] {
        if (self) {
            self->OnClearEnd();
        }
    };
}

// The panel from its pool; false (logged) when the template gives none.
bool TriggerMineClear::TakePanel() {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(mineClearUIObj);
    engine::Ref<engine::GameObject> copy = prefab ? PoolManager::SpawnObject(prefab) : nullptr;
    // Each step gives null when the one before did, so one test of panel covers a missing
    // template, a failed spawn and a template without the component.
    panel = copy ? copy->GetComponent<MineClearPanel>() : nullptr;
    if (!panel) {
        if (copy) {
            // A copy without the component still came from the pool; it goes back, or nothing
            // would hold it any more.
            PoolManager::ReleaseObject(copy);
        }
        engine::Log::Error("mine clearing \"" + gameObject()->name() +
                           "\": no clearing panel in template \"" + mineClearUIObj +
                           "\"; the mine stays uncleared");
        return false;
    }
    return true;
}

void TriggerMineClear::OnTriggerEnter(engine::Collider& other) {
    if (!enterActive || clearComplete || !filter.Accepts(*other.gameObject())) {
        return;
    }
    enterActive = false;
    panel->SetAble(true, clearTime);
}

void TriggerMineClear::OnTriggerExit(engine::Collider& other) {
    if (clearComplete || !filter.Accepts(*other.gameObject())) {
        return;
    }
    enterActive = true;
    if (panel && panel->isClearing()) {
        panel->SetAble(false, 1.0f);
    }
}

void TriggerMineClear::OnClearEnd() {
    // Set before onClearMine runs, so the listener already finds the mine done. The panel stays
    // held until the trigger is released or destroyed.
    clearComplete = true;
    if (c4Obj) {
        c4Obj->SetActive(false);
    }
    if (onClearMine) {
        onClearMine(engine::Ref<TriggerMineClear>::From(this));
    }
}

void TriggerMineClear::ReleaseTrigger() {
    enterActive = false;
    clearComplete = true;
    GiveBackPanel();
}

void TriggerMineClear::GiveBackPanel() {
    const engine::Ref<MineClearPanel> held = UnlinkPanel();
    // A panel the pool no longer counts as spawned is not released a second time.
    if (held && PoolManager::IsSpawned(held->gameObject())) {
        PoolManager::ReleaseObject(held->gameObject());
    }
}

// Stops the held panel and clears its callback, which holds this trigger.
engine::Ref<MineClearPanel> TriggerMineClear::UnlinkPanel() {
    engine::Ref<MineClearPanel> held = std::exchange(panel, nullptr);
    if (held.get() != nullptr) {
        held.get()->SetAble(false, 1.0f);
        held.get()->onClearComplete = nullptr;
    }
    return held;
}

// Only the links go: the pools may be going down with the scene.
void TriggerMineClear::OnDestroy() {
    UnlinkPanel();
    onClearMine = nullptr;
}

void TriggerMineClear::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
