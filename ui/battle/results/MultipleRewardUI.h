#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ButtonHandlers.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// The swinging-arrow gold multiplier: an arrow sweeps -40 to +40 degrees and back every 1.5 s
// over the x2, x4 and x5 sectors; the advertisement button stops it and, once the advertisement
// was watched, pays the multiplier under it times `MultipleRewardGoldCount` gold (saved at once)
// and closes. A refused advertisement sets the arrow moving again. Nothing in the game opens it:
// whoever does sets `onClose`. A pooled screen on real time; closing runs `onClose` (whether it
// paid) once and gives the screen back.
class MultipleRewardUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MultipleRewardUI";
    static constexpr const char* TemplatePath = "UI/MultipleRewardUI";

    enum class Mult : int32_t { None = 0, Two = 2, Four = 4, Five = 5 };

    static constexpr float s_oneTime = 1.5f;   // seconds of one full swing
    static constexpr float s_maxAngle = 40.0f; // degrees each way
    static constexpr float AdDelay = 0.5f;     // seconds from the stop to the advertisement

    // authored
    engine::Ref<engine::RectTransform> arrow;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> factorText;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Button> closeBtn;

    float s_halfTime = s_oneTime * 0.5f;
    float s_timer = 0.0f;
    bool s_isUpdate = false;
    Mult s_mult = Mult::None;
    bool isSucc = false;
    bool isActive = false; // from opening until the first close
    std::function<void(bool isSucc)> onClose;

    // Null when the template is missing (logged); the arrow starts at once.
    static engine::Ref<MultipleRewardUI> Open(std::function<void(bool)> onClose);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlayUIAni();
    // The arrow at swing time `timer` (seconds into the 1.5-s swing).
    static float ArrowAngle(float timer);
    // The multiplier under an arrow read back as 0..360 degrees.
    static Mult MultAt(float eulerZ);
    void OnAdClick();
    // The advertisement's answer: pays and closes, or sets the arrow moving again.
    void OnAdEnd(bool success);
    void OnClose();
    bool isAdPending() const { return static_cast<bool>(pendingAd); }

    static constexpr auto Fields() {
        using S = MultipleRewardUI;
        using engine::Field;
        return std::tuple{Field<&S::arrow>("arrow"),           Field<&S::title>("title"),
                          Field<&S::amountText>("amountText"), Field<&S::factorText>("factorText"),
                          Field<&S::adBtn>("adBtn"),           Field<&S::closeBtn>("closeBtn")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void SetMult(Mult mult);
    void PlayAd();
    // Waits AdDelay in real time, then plays the advertisement.
    engine::Routine PlayAdLater();
    engine::Coroutine pendingAd;
    ButtonHandlers handlers;
};

} // namespace game
