#pragma once

#include <tuple>

#include "actors/guide/GuideTargetBase.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Animator;
class Rigidbody;
} // namespace engine

namespace game {

// The animated practice target: it stands up ("TriggerStandUp") when activated and falls
// ("TriggerFallDown") when reset or shot down; its pointer arrow shows while it stands.
class GuideTarget : public GuideTargetBase {
public:
    engine::Ref<engine::Animator> targetAnimator;
    engine::Ref<engine::GameObject> arrowRoot;
    engine::Ref<engine::GameObject> targetRender;

    void ResetTarget(int32_t targetRound) override;
    void ActiveTarget() override;
    void DisposeTarget() override;
    void OnTargetDead(const kit::DamageInfo& damage) override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(GuideTargetBase::Fields(),
                              std::tuple{engine::Field<&GuideTarget::targetAnimator>("targetAnimator"),
                                         engine::Field<&GuideTarget::arrowRoot>("arrowRoot"),
                                         engine::Field<&GuideTarget::targetRender>("targetRender")});
    }

private:
    void Show(bool show);
};

// The physics practice target: a board that falls over with a push when shot down and is put
// back, held still, when reset.
class GuideTargetPhy : public GuideTargetBase {
public:
    engine::Ref<engine::Rigidbody> woodenTarget;
    engine::Ref<engine::GameObject> arrowRoot;
    engine::Ref<engine::GameObject> targetRender;

    void Awake() override;
    void ResetTarget(int32_t targetRound) override;
    void ActiveTarget() override;
    void OnTargetDead(const kit::DamageInfo& damage) override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(GuideTargetBase::Fields(),
                              std::tuple{engine::Field<&GuideTargetPhy::woodenTarget>("woodenTarget"),
                                         engine::Field<&GuideTargetPhy::arrowRoot>("arrowRoot"),
                                         engine::Field<&GuideTargetPhy::targetRender>("targetRender")});
    }

private:
    void Show(bool show);
    engine::Vector3 originPos;
    engine::Vector3 originRot;
};

} // namespace game
