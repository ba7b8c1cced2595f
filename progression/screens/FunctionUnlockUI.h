#pragma once

#include "data/enums/FunctionType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <functional>
#include <string_view>

namespace game {

// The fly-in that announces a newly opened function: "New function unlocked" and its name on a
// panel that waits `idleTime` and then flies toward the function's button, shrinking, and closes
// within 50 units of it. The function's shown flag is saved before the fly-in starts, so an
// opening is announced once per save even when the game ends during it. A pooled screen; it runs
// on scaled frame time and gives itself back when it closes, then runs its callback once.
class FunctionUnlockUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FunctionUnlockUI";
    static constexpr const char* TemplatePath = "UI/GlobalUnlockAniPrefab";

    // authored
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::RectTransform> rootAni; // the moving panel
    float idleTime = 2.0f;                      // seconds before it flies
    float speed = 200.0f;                       // reference units a second

    FunctionType type = FunctionType::None;
    std::function<void()> onClose;

    // Marks `type` shown (saved), then flies toward `target` (reference pixels from the
    // canvas centre). Null when the template is missing (the flag is still saved, the callback
    // runs at once).
    static engine::Ref<FunctionUnlockUI> Play(FunctionType type, engine::Vector2 target,
                                              std::function<void()> onClose);
    // As above, toward the place of the widget `target` (the centre when it is null).
    static engine::Ref<FunctionUnlockUI> Play(FunctionType type, const engine::Ref<engine::Transform>& target,
                                              std::function<void()> onClose);
    // Announces every function open now whose opening was not shown, one after the other, then
    // runs `onDone`.
    static void PlayNewlyOpened(engine::Vector2 target, std::function<void()> onDone);

    void Close();

    // The word of a function's name (0 for none).
    static int32_t FunctionWord(FunctionType type);

    static constexpr auto Fields() {
        using S = FunctionUnlockUI;
        using engine::Field;
        return std::tuple{Field<&S::titleTxt>("titleTxt"), Field<&S::descTxt>("descTxt"),
                          Field<&S::rootAni>("rootAni"), Field<&S::idleTime>("idleTime"),
                          Field<&S::speed>("speed")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    // Marks `type` shown and spawns the screen with its texts; null (callback run) without template.
    static engine::Ref<FunctionUnlockUI> Open(FunctionType type, std::function<void()> onClose);
    // Waits, then moves the panel a step each frame; ends when it is near the target.
    engine::Routine FlyTo(engine::Vector2 target);
    engine::Coroutine flight;
};

} // namespace game
