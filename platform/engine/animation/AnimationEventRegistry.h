#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/animation/AnimatorController.h"

namespace engine {

class Component;
class GameObject;

// The methods that animation events may call, by name, per component type. A component type
// registers its methods once (usually in a static initialiser or at start-up):
//   AnimationEventRegistry::Register<FPSShotDirectionControl>("Shot", &FPSShotDirectionControl::Shot);
// An event naming "Shot" then calls Shot on every live component of the animated object whose type
// (or a base of it) registered that name.
class AnimationEventRegistry {
public:
    using Handler = std::function<bool(Component&, const AnimationEvent&)>; // false: not that type

    template <class T> static void Register(std::string method, void (T::*call)()) {
        Add(std::move(method),
            [call](Component& c, const AnimationEvent&) { return Invoke<T>(c, [&](T& t) { (t.*call)(); }); });
    }
    template <class T> static void Register(std::string method, void (T::*call)(const AnimationEvent&)) {
        Add(std::move(method), [call](Component& c, const AnimationEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*call)(e); });
        });
    }
    template <class T> static void Register(std::string method, void (T::*call)(const std::string&)) {
        Add(std::move(method), [call](Component& c, const AnimationEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*call)(e.stringParameter); });
        });
    }
    template <class T> static void Register(std::string method, void (T::*call)(float)) {
        Add(std::move(method), [call](Component& c, const AnimationEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*call)(e.floatParameter); });
        });
    }
    template <class T> static void Register(std::string method, void (T::*call)(int32_t)) {
        Add(std::move(method), [call](Component& c, const AnimationEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*call)(e.intParameter); });
        });
    }

    // Calls the event's method on the live components of `target` that registered it; each call
    // runs inside the exception boundary. An event no component receives is reported.
    static void Send(GameObject& target, const AnimationEvent& event);

private:
    template <class T, class Call> static bool Invoke(Component& component, Call&& call) {
        T* typed = dynamic_cast<T*>(&component);
        if (typed == nullptr) {
            return false;
        }
        call(*typed);
        return true;
    }
    static void Add(std::string method, Handler handler);
};

} // namespace engine
