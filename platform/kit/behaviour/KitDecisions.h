#pragma once

namespace kit {

class BehaviourRegistry;

// The kit's own decisions ("Check FSM State": the runner is in the document's state at index
// `stateIndex`, i.e. runner index stateIndex + 2).
void RegisterKitDecisions(BehaviourRegistry& registry);

} // namespace kit
