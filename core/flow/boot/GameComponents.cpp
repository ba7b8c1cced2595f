/*
 * Runs the flow, service and actor registrations in turn, so one call covers all three groups.
 */
#include "core/flow/boot/GameComponents.h"

#include "actors/ActorsComponents.h"

#include "core/flow/boot/FlowComponents.h"
#include "services/ServiceComponents.h"

namespace game {

void GameComponents::Register() {
    FlowComponents::Register();
    ServiceComponents::Register();
    ActorsComponents::Register();
}

} // namespace game
