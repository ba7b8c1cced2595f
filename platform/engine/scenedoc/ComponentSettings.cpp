/*
 * Collects the links of a document while it is being built and sets them afterwards, walking
 * slash-separated names down from the top objects. The delay matters because a link may name an
 * object that is made later than the one holding it. PathOf walks the other way, upwards, and
 * builds the text that FindByPath reads.
 */
#include "platform/engine/scenedoc/ComponentSettings.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"

namespace engine {

void DocumentLinks::Add(std::string objectPath, std::string jsonPath, std::string wanted,
                        std::function<bool(GameObject&)> set) {
    links.push_back({std::move(objectPath), std::move(jsonPath), std::move(wanted), std::move(set)});
}

void DocumentLinks::Resolve(const std::vector<Ref<GameObject>>& tops,
                            const std::function<void(const SettingError&)>& onError) {
    for (const Link& link : links) {
        Ref<GameObject> object = FindByPath(tops, link.objectPath);
        if (!object) {
            onError(SettingError(link.jsonPath, "no object \"" + link.objectPath + "\" in the document"));
        } else if (!link.set(*object)) {
            onError(SettingError(link.jsonPath, "\"" + link.objectPath + "\" has no " + link.wanted));
        }
    }
    // Failed links are dropped too, so a second call neither retries nor reports them.
    links.clear();
}

namespace {

// Looks at direct children only, and the first of several namesakes wins.
Ref<GameObject> ChildNamed(const GameObject& parent, std::string_view name) {
    const Transform& transform = parent.transformRef();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        Ref<GameObject> child = transform.GetChild(i)->gameObject();
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

Ref<GameObject> DocumentLinks::FindByPath(const std::vector<Ref<GameObject>>& tops,
                                          std::string_view objectPath) {
    std::size_t end = objectPath.find('/');
    const std::string_view first = objectPath.substr(0, end);
    auto top = std::find_if(tops.begin(), tops.end(),
                            [&](const Ref<GameObject>& object) { return object && object->name() == first; });
    Ref<GameObject> at = top == tops.end() ? nullptr : *top;
    // For "Popup/Root/Loading" the slashes at 5 and 10 give "Root" and then "Loading"; with no
    // slash left, end is npos and the rest of the text is the last name. A missing step makes `at`
    // null and ends the walk.
    while (at && end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = objectPath.find('/', start);
        at = ChildNamed(*at, objectPath.substr(start, end == std::string_view::npos ? end : end - start));
    }
    return at;
}

std::string DocumentLinks::PathOf(const GameObject& object, const GameObject& top) {
    std::string path = object.name();
    const GameObject* at = &object;
    // Prepends one parent's name per turn: "Loading", "Root/Loading", "Popup/Root/Loading".
    // Running out of parents before reaching top means the object lies outside its tree.
    while (at != &top) {
        Ref<Transform> parent = at->transformRef().parent();
        if (!parent) {
            return "";
        }
        at = parent->gameObject().get();
        path = at->name() + "/" + path;
    }
    return path;
}

} // namespace engine
