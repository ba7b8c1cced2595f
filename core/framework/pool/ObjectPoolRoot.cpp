/*
 * Gives PoolManager the singleton's transform as the parent for its copies.
 */
#include "core/framework/pool/ObjectPoolRoot.h"

namespace game {

engine::Ref<engine::Transform> ObjectPoolRoot::Root() {
    return Instance()->transform();
}

} // namespace game
