// The physics step's contact pairs: gathered from Bullet's manifolds after each step and told to
// both sides as Enter, Stay and Exit callbacks, once per pair. Every list is the world's own
// and keeps its capacity, so a warm step allocates nothing.
#include <algorithm>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/PhysicsBullet.h"
#include "platform/engine/physics/PhysicsProxies.h"

namespace engine {

namespace {

bool HasDynamicBody(const Collider& collider) {
    Ref<Rigidbody> body = collider.attachedRigidbody();
    return body && !body->isKinematic();
}

bool SameKey(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    return a1 == a2 && b1 == b2;
}

// By instance id, not address: the order callbacks are raised in must not depend on where the
// allocator put the colliders, or one seed would play differently from run to run.
bool IdBefore(const Collider* a, const Collider* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

bool KeyBefore(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    return a1 != a2 ? IdBefore(a1, a2) : IdBefore(b1, b2);
}

} // namespace

void PhysicsWorld::PairList::Add(const Pair& pair, const ContactPoint* from, uint32_t count) {
    Pair& added = pairs.emplace_back(pair);
    added.firstContact = static_cast<uint32_t>(contacts.size());
    added.contactCount = count;
    contacts.insert(contacts.end(), from, from + count);
}

void PhysicsWorld::PairList::ReserveFor(const PairList& other) {
    pairs.reserve(other.pairs.capacity());
    contacts.reserve(other.contacts.capacity());
}

void PhysicsWorld::PairList::Clear() {
    pairs.clear();
    contacts.clear();
}

// Every touching manifold point of the last step between colliders whose layers collide, its
// pair stored with a before b by instance id.
void PhysicsWorld::CollectTouches() {
    touches.clear();
    btDispatcher& dispatcher = *bullet->world.getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            if (point.getDistance() > TouchingDistance) {
                continue;
            }
            Collider* a = Resolve(manifold->getBody0(), point.m_index0);
            Collider* b = Resolve(manifold->getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr || a == b || !LayersCollide(*a, *b)) {
                continue;
            }
            // Normal on b pointing at a; swapped when the pair is stored the other way round.
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            if (IdBefore(b, a)) {
                std::swap(a, b);
                normal = -normal;
            }
            touches.push_back({a,
                               b,
                               static_cast<uint32_t>(touches.size()),
                               {FromBullet(point.getPositionWorldOnB()), normal, point.getDistance()}});
        }
    }
}

void PhysicsWorld::GatherPairs() {
    CollectTouches();
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
        return !SameKey(x.a, x.b, y.a, y.b) ? KeyBefore(x.a, x.b, y.a, y.b) : x.order < y.order;
    });
    gathered.Clear();
    for (size_t first = 0; first < touches.size();) {
        size_t end = first;
        while (end < touches.size() &&
               SameKey(touches[end].a, touches[end].b, touches[first].a, touches[first].b)) {
            ++end;
        }
        Collider& a = *touches[first].a;
        Collider& b = *touches[first].b;
        const bool trigger = a.isTrigger() || b.isTrigger();
        // Collision messages need a moving (non-kinematic) body on one side; triggers need any
        // mover, which the dispatcher already ensured.
        if (trigger || HasDynamicBody(a) || HasDynamicBody(b)) {
            Pair& pair = gathered.pairs.emplace_back();
            pair.a = Ref<Collider>::From(&a);
            pair.b = Ref<Collider>::From(&b);
            pair.trigger = trigger;
            pair.firstContact = static_cast<uint32_t>(gathered.contacts.size());
            pair.contactCount = static_cast<uint32_t>(end - first);
            for (size_t i = first; i < end; ++i) {
                gathered.contacts.push_back(touches[i].contact);
            }
        }
        first = end;
    }
}

void PhysicsWorld::RaisePairCallbacks() {
    std::swap(leaving, departed);
    departed.Clear();
    calls.clear();
    for (const Pair& pair : leaving.pairs) {
        calls.push_back({pair, leaving.contacts.data() + pair.firstContact, Phase::Exit});
    }
    // Both lists are sorted by key: one walk finds the pairs that ended, one those that go on.
    auto walk = [this](auto&& onOld, auto&& onNew) {
        size_t i = 0, j = 0;
        while (i < touching.pairs.size() || j < gathered.pairs.size()) {
            const Pair* was = i < touching.pairs.size() ? &touching.pairs[i] : nullptr;
            const Pair* now = j < gathered.pairs.size() ? &gathered.pairs[j] : nullptr;
            if (now == nullptr ||
                (was != nullptr && KeyBefore(was->a.get(), was->b.get(), now->a.get(), now->b.get()))) {
                onOld(*was);
                ++i;
            } else if (was == nullptr || KeyBefore(now->a.get(), now->b.get(), was->a.get(), was->b.get())) {
                onNew(*now, false);
                ++j;
            } else {
                onNew(*now, true);
                ++i;
                ++j;
            }
        }
    };
    // Exits first, so a collider that left one trigger and entered another hears it in that order.
    walk(
        [this](const Pair& was) {
            calls.push_back({was, touching.contacts.data() + was.firstContact, Phase::Exit});
        },
        [](const Pair&, bool) {});
    walk([](const Pair&) {},
         [this](const Pair& now, bool stays) {
             calls.push_back(
                 {now, gathered.contacts.data() + now.firstContact, stays ? Phase::Stay : Phase::Enter});
         });
    // Swapping keeps every buffer where it is, so the calls' contact pointers stay valid; a
    // callback that removes a collider moves its pairs from `touching` to `departed`.
    std::swap(touching, gathered);
    // Colliders removed by the callbacks leave their pairs in `departed`: sized by what touches,
    // it grows while the match fills the world, not in its steady frames.
    departed.ReserveFor(touching);
    for (const PairCall& call : calls) {
        Raise(call);
    }
    calls.clear();
}

// Tells both sides (each about the other) of a pair in one phase; a side that went inactive or
// was destroyed meanwhile is skipped.
void PhysicsWorld::Raise(const PairCall& call) {
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider>& self = side == 0 ? call.pair.a : call.pair.b;
        const Ref<Collider>& other = side == 0 ? call.pair.b : call.pair.a;
        if (self && self->gameObject()->activeInHierarchy()) {
            RaiseOn(*self, other, call, side == 1);
        }
    }
}

void PhysicsWorld::RaiseOn(Collider& self, const Ref<Collider>& other, const PairCall& call, bool flip) {
    static const char* const triggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static const char* const collisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    const bool trigger = call.pair.trigger;
    auto hears = [trigger](const Ref<Component>& component) {
        Behaviour* behaviour = component ? component->AsBehaviour() : nullptr;
        return behaviour != nullptr && behaviour->HearsContacts(trigger) && behaviour->isActiveAndEnabled();
    };
    // Most objects of a pair (limbs, level boxes) have no behaviour that hears it.
    const std::vector<Ref<Component>>& components = self.owner().components();
    if (std::none_of(components.begin(), components.end(), hears)) {
        return;
    }
    if (!trigger) {
        FillCollision(self, other, call, flip);
    }
    const char* name = (trigger ? triggerNames : collisionNames)[static_cast<int>(call.phase)];
    receivers.assign(components.begin(), components.end()); // a callback may add or remove components
    for (const Ref<Component>& component : receivers) {
        if (!hears(component)) {
            continue;
        }
        Behaviour* behaviour = component->AsBehaviour();
        Guarded(name, behaviour, [&] {
            if (trigger) {
                Collider& o = *other.get();
                if (call.phase == Phase::Enter) {
                    behaviour->OnTriggerEnter(o);
                } else if (call.phase == Phase::Stay) {
                    behaviour->OnTriggerStay(o);
                } else {
                    behaviour->OnTriggerExit(o);
                }
            } else if (call.phase == Phase::Enter) {
                behaviour->OnCollisionEnter(collision);
            } else if (call.phase == Phase::Stay) {
                behaviour->OnCollisionStay(collision);
            } else {
                behaviour->OnCollisionExit(collision);
            }
        });
    }
    receivers.clear();
    collision.collider.reset();
    collision.rigidbody.reset();
    collision.contacts.clear(); // keeps its capacity for the next call
}

// The shared collision record as `self` sees the pair: the other side, its body, the relative
// velocity and the contacts with normals towards `self`.
void PhysicsWorld::FillCollision(Collider& self, const Ref<Collider>& other, const PairCall& call,
                                 bool flip) {
    collision.collider = other; // when destroyed meanwhile, only its handle is told
    collision.rigidbody.reset();
    collision.relativeVelocity = Vector3::zero();
    collision.contacts.clear();
    if (!other) {
        return;
    }
    collision.rigidbody = other->attachedRigidbody();
    Ref<Rigidbody> mine = self.attachedRigidbody();
    Vector3 selfVelocity = mine ? mine->velocity() : Vector3::zero();
    Vector3 otherVelocity = collision.rigidbody ? collision.rigidbody->velocity() : Vector3::zero();
    collision.relativeVelocity = selfVelocity - otherVelocity;
    for (uint32_t i = 0; i < call.pair.contactCount; ++i) {
        ContactPoint c = call.contacts[i];
        if (flip) {
            c.normal = -c.normal;
        }
        collision.contacts.push_back(c);
    }
}

} // namespace engine
