/*
 * Awake records the local pose of each rigid body and ResetObj writes it back. The three lists run
 * in parallel, so they must be filled together and keep one order.
 */
#include "core/framework/objects/ResetObjHandle.h"

#include "platform/engine/core/Transform.h"

namespace game {

void ResetObjHandle::Awake() {
    objs = GetComponentsInChildren<engine::Rigidbody>(true);
    objsPos.clear();
    objsRotate.clear();
    for (const engine::Ref<engine::Rigidbody>& body : objs) {
        objsPos.push_back(body->transform()->localPosition());
        objsRotate.push_back(body->transform()->localRotation());
    }
}

void ResetObjHandle::ResetObj() {
    for (size_t i = 0; i < objs.size(); ++i) {
        // A body destroyed since Awake is skipped but keeps its slot, so later indices still
        // match.
        if (!objs[i]) {
            continue;
        }
        engine::Transform& pose = *objs[i]->transform();
        pose.SetLocalPosition(objsPos[i]);
        pose.SetLocalRotation(objsRotate[i]);
    }
}

} // namespace game
