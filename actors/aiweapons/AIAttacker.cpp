/*
 * Works out who a shot or blast counts for by looking up from the object it was fired from.
 */
#include "actors/aiweapons/AIAttacker.h"

#include "actors/AIBody.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace game {

kit::Attacker AttackerOf(const engine::Ref<engine::Transform>& sender) {
    if (!sender) {
        return {};
    }
    // The search includes parents because a weapon hangs below its body. The id comes from the
    // controller's object, not from `sender`, so all of a body's weapons report the same attacker.
    auto controller = sender->gameObject()->GetComponentInParent<kit::AIControllerBase>();
    const auto* body = dynamic_cast<const AIBody*>(controller.get());
    if (body == nullptr) {
        return {};
    }
    return kit::Attacker::Body(controller->gameObject()->GetInstanceID(),
                               static_cast<int32_t>(body->faction));
}

} // namespace game
