#pragma once

namespace engine {

class Transform;

// Hears every change of one transform as it happens, so a system that mirrors transforms (the
// physics world) updates only what moved instead of walking everything it mirrors. A change is
// whatever gives the transform a new changeVersion: its own or an ancestor's move, turn, scale,
// re-parenting or reordering. The watch is linked into the transform, not owned by it: it
// unlinks itself when it dies, follows its object's transform when a RectTransform takes over,
// and watches nothing once its transform is destroyed.
class TransformWatch {
public:
    TransformWatch() = default;
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;
    virtual ~TransformWatch() { Unwatch(); }

    // Starts watching `transform` (after leaving the one watched before, if any).
    void Watch(Transform& transform);
    void Unwatch();
    Transform* watched() const { return target; }

protected:
    // Runs inside the change, once per change; it must not add or remove watches.
    virtual void TransformChanged() = 0;

private:
    friend class Transform;
    Transform* target = nullptr;
    TransformWatch* next = nullptr; // the transform's next watch
};

} // namespace engine
