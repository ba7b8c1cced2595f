#pragma once

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

// The battle display's floating numbers: pooled widgets the screen opener spawns under a parent
// of the display. Each plays its clip and gives itself back to its pool once, after its time or
// when it is disabled, whichever comes first.
class FloatingNumber : public engine::Behaviour {
public:
    void OnDisable() override;
    bool isReleased() const { return isRelease; }

protected:
    // Starts a new life: released after `seconds`, counted in real time when `realTime`.
    void ReleaseAfter(float seconds, bool realTime);
    void Release();
    virtual void StopClip() {}

private:
    engine::Routine WaitThenRelease(float seconds, bool realTime);

    engine::Coroutine cor;
    bool isRelease = true;
};

// Damage the player dealt, over the hit: larger and in its own colour for a head shot; successive
// numbers cycle through three clips. Released after 1 s.
class DamageValueUI : public FloatingNumber {
public:
    static constexpr float LifeSeconds = 1.0f;
    static constexpr std::array<const char*, 3> anis{"DamageValueAni1", "DamageValueAni2", "DamageValueAni3"};
    static inline int32_t AniIndex = 0; // shared by every number

    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Animation> ani;
    engine::Color normalColor = engine::Color::white();
    engine::Color headshotColor = engine::Color::red();
    float normalScale = 0.7f;
    float headshotScale = 1.0f;

    static constexpr auto Fields() {
        using T = DamageValueUI;
        return std::tuple{engine::Field<&T::txt>("txt"),
                          engine::Field<&T::ani>("ani"),
                          engine::Field<&T::normalColor>("normalColor"),
                          engine::Field<&T::headshotColor>("headshotColor"),
                          engine::Field<&T::normalScale>("normalScale"),
                          engine::Field<&T::headshotScale>("headshotScale")};
    }

    void ResetUI(int32_t damage, bool headshot);
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void StopClip() override;
};

// Experience gained by a kill ("Exp: +1"). Released after 1 s.
class ExpValueUI : public FloatingNumber {
public:
    static constexpr float LifeSeconds = 1.0f;
    static constexpr const char* Clip = "EXPItemAni";

    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Animation> ani;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ExpValueUI::txt>("txt"), engine::Field<&ExpValueUI::ani>("ani")};
    }

    void ResetUI(int32_t exp);
    void RemapReferences(const engine::CloneMap& map) override;
};

// Gold or ammunition gained or spent ("+50" with the type's icon). Released after 1.1 s, counted
// in real time while the game is paused.
class CostMoneyUI : public FloatingNumber {
public:
    static constexpr float LifeSeconds = 1.1f;
    static constexpr const char* Clip = "CostMoneyAni";

    engine::Ref<engine::CanvasGroup> canvGroup;
    engine::Ref<engine::Transform> rootRans;
    engine::Ref<engine::Animation> itemAni;
    engine::Ref<engine::Text> itemTxt;
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Sprite> ammoSprite, goldSprite;
    float ammoSize = 0.5f, goldSize = 0.8f;
    std::vector<engine::Ref<engine::Sprite>> typeList; // by type id: 0 ammunition, 1 gold
    std::vector<float> sizeList;

    static constexpr auto Fields() {
        using T = CostMoneyUI;
        return std::tuple{
            engine::Field<&T::canvGroup>("canvGroup"),   engine::Field<&T::rootRans>("rootRans"),
            engine::Field<&T::itemAni>("itemAni"),       engine::Field<&T::itemTxt>("itemTxt"),
            engine::Field<&T::itemImg>("itemImg"),       engine::Field<&T::ammoSprite>("ammoSprite"),
            engine::Field<&T::goldSprite>("goldSprite"), engine::Field<&T::ammoSize>("ammoSize"),
            engine::Field<&T::goldSize>("goldSize")};
    }

    void Awake() override;
    void ResetAndPlay(int32_t value, bool isAdd, int32_t typeID);
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace game
