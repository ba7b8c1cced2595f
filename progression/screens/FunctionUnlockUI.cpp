/*
 * Announces newly opened functions one at a time on a pooled screen whose panel waits, flies to a
 * target and closes. Opening saves the shown flag, spawns the screen and fills its texts; the
 * flight then runs as a coroutine that ends by closing the screen. Closing resets the panel, gives
 * the screen back to the pool and runs the callback. A series of announcements is chained through
 * that callback, each close starting the search for the next function.
 */
#include "progression/screens/FunctionUnlockUI.h"

#include "core/framework/log/GameLog.h"
#include "core/language/MultiLanguage.h"
#include "data/records/FunctionState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "progression/screens/ScreenSpawn.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace game {

namespace {

constexpr int32_t UnlockNewFunWord = 1180; // "New function unlocked"
constexpr float CloseDistance = 50.0f;
constexpr float TargetScale = 0.5f;

// A function without a pair gets word 0, which Open shows as an empty description. The written
// size must grow with the list, or the added pair does not compile.
constexpr std::array<std::pair<FunctionType, int32_t>, 15> FunctionWords{{
    {FunctionType::WeaponFun, 1178},       // Equipment
    {FunctionType::TalentFun, 1179},       // Talent
    {FunctionType::PVPMode, 1149},         // Team Fight
    {FunctionType::ZombieMode, 1150},      // Zombie Mode
    {FunctionType::SignInFun, 1121},       // Sign In
    {FunctionType::StarFun, 1168},         // Star Reward
    {FunctionType::OfflineFun, 1126},      // Campaign
    {FunctionType::MeleeMode, 1184},       // Melee
    {FunctionType::SniperMode, 1185},      // Sniper
    {FunctionType::TaskFun, 1217},         // Achievement
    {FunctionType::EliminationMode, 1207}, // Elimination
    {FunctionType::SkyscraperMode, 1189},  // Tower
    {FunctionType::CharacterFun, 1178},    // Equipment
    {FunctionType::PersonalMode, 1324},
    {FunctionType::BlastingMode, 1325},
}};

} // namespace

int32_t FunctionUnlockUI::FunctionWord(FunctionType type) {
    for (const auto& [candidate, word] : FunctionWords) {
        if (candidate == type) {
            return word;
        }
    }
    return 0;
}

engine::Ref<FunctionUnlockUI> FunctionUnlockUI::Open(FunctionType type, std::function<void()> onClose) {
    // Saved first: a game that ends during the fly-in does not announce it again.
    FunctionState::SetIsFirstOpen(type, true);
    engine::Ref<FunctionUnlockUI> screen = SpawnScreen<FunctionUnlockUI>();
    if (!screen) {
        // Running the callback here keeps a chain from PlayNewlyOpened going without a screen. The
        // flag saved above makes its next search pass over this type, so the chain still comes to
        // an end.
        if (onClose) {
            onClose();
        }
        return nullptr;
    }
    // A pooled instance may still hold the values of its last use, so the type, the callback and
    // both texts are set each time, the description even when it is empty.
    screen->type = type;
    screen->onClose = std::move(onClose);
    if (screen->titleTxt) {
        screen->titleTxt->SetText(MultiLanguage::Instance().GetWord(UnlockNewFunWord));
    }
    if (screen->descTxt) {
        const int32_t word = FunctionWord(type);
        screen->descTxt->SetText(word != 0 ? MultiLanguage::Instance().GetWord(word) : "");
    }
    return screen;
}

engine::Ref<FunctionUnlockUI> FunctionUnlockUI::Play(FunctionType type, engine::Vector2 target,
                                                     std::function<void()> onClose) {
    engine::Ref<FunctionUnlockUI> screen = Open(type, std::move(onClose));
    if (screen) {
        // The handle is kept so that Close can stop the flight before its end.
        screen->flight = screen->StartCoroutine(screen->FlyTo(target));
    }
    return screen;
}

engine::Ref<FunctionUnlockUI> FunctionUnlockUI::Play(FunctionType type,
                                                     const engine::Ref<engine::Transform>& target,
                                                     std::function<void()> onClose) {
    engine::Ref<FunctionUnlockUI> screen = Open(type, std::move(onClose));
    if (!screen) {
        return nullptr;
    }
    // Overlay widgets stand at screen pixels; the panel moves in its canvas's units from the centre.
    engine::Vector2 local{0.0f, 0.0f};
    engine::Ref<engine::RectTransform> canvas = screen->gameObject()->GetComponent<engine::RectTransform>();
    // Without a target or canvas `local` stays at the centre. A panel that already stands there is
    // within the closing distance, so it closes after the wait without moving.
    if (target && canvas) {
        const engine::Vector3 at = target->position();
        canvas->ScreenPointToLocalPoint({at.x, at.y}, nullptr, local);
    }
    screen->flight = screen->StartCoroutine(screen->FlyTo(local));
    return screen;
}

// Each step searches again from the first value, so a function that opens during an announcement
// is found too. This relies on Open saving the flag first; otherwise the same type would come up
// again. The lambda copies the target and `onDone` because it outlives this call.
void FunctionUnlockUI::PlayNewlyOpened(engine::Vector2 target, std::function<void()> onDone) {
    for (FunctionType type : EnumValues<FunctionType>()) {
        if (type != FunctionType::None && FunctionState::IsNewlyOpened(type)) {
            Play(type, target, [target, onDone] { PlayNewlyOpened(target, onDone); });
            return;
        }
    }
    if (onDone) {
        onDone();
    }
}

// Ends when the panel is within 50 units of the target, or when the screen is disabled.
engine::Routine FunctionUnlockUI::FlyTo(engine::Vector2 target) {
    // The time is added after the resume, so the frame that starts the routine is not counted.
    for (float waited = 0.0f; waited < idleTime; waited += engine::Time::deltaTime()) {
        co_await engine::NextFrame();
    }
    // The reference is tested on each pass, and a screen without a panel closes right after the
    // wait. At speed 200, a target 450 units away is reached to within 50 after 400 units, about 2
    // seconds.
    while (rootAni && engine::Vector2::Distance(rootAni->anchoredPosition(), target) > CloseDistance) {
        const float step = engine::Time::deltaTime() * speed;
        rootAni->SetAnchoredPosition(engine::Vector2::MoveTowards(rootAni->anchoredPosition(), target, step));
        const engine::Vector3 scale = rootAni->localScale();
        const auto shrink = [step](float value) { return std::max(TargetScale, value - step); };
        rootAni->SetLocalScale({shrink(scale.x), shrink(scale.y), 0.0f});
        co_await engine::NextFrame();
    }
    // Kept as the last step, so the routine does no work on a screen that is already back in the
    // pool.
    Close();
}

// Also ends an announcement early when called during the flight. The coroutine is stopped first so
// that it cannot move the panel after the reset below.
void FunctionUnlockUI::Close() {
    StopCoroutine(flight);
    if (rootAni) {
        // The next use of this pooled instance has to start from the centre at full size.
        rootAni->SetAnchoredPosition({0.0f, 0.0f});
        rootAni->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    GameLog::Step("screen closed: FunctionUnlockUI");
    // Moved out before the release, so a second Close finds no callback to run. The callback may
    // open this screen again and be given the same instance; since it runs last and from a local
    // copy, the new `onClose` is not overwritten.
    std::function<void()> callback = std::exchange(onClose, nullptr);
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback();
    }
}

} // namespace game
