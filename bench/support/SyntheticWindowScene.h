#pragma once

// The synthetic battle the window benchmarks draw: 20 standing bodies (a capsule and a head each)
// and an overlay of a dozen buttons and four texts, added to whatever scene is loaded.

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace bench {

using namespace engine;

// A standing body: a capsule with a head, on the level's ground.
inline void AddBody(int index) {
    const float x = static_cast<float>(index % 5) * 6.0f - 12.0f;
    const float z = static_cast<float>(index / 5) * 6.0f - 6.0f;
    auto material = MakeRef<Material>("Standard", "Body");
    material->SetColor(index % 2 == 0 ? Color(0.2f, 0.35f, 0.7f) : Color(0.7f, 0.25f, 0.2f));
    Ref<GameObject> body = GameObject::Create("Body" + std::to_string(index));
    body->transformRef().SetPosition(Vector3(x, 1.0f, z));
    Ref<MeshRenderer> torso = body->AddComponent<MeshRenderer>();
    torso->SetMesh(PrimitiveType::Capsule);
    torso->SetSharedMaterial(material);
    Ref<GameObject> head = GameObject::Create("Head");
    head->transformRef().SetParent(body->transform(), false);
    head->transformRef().SetLocalPosition(Vector3(0.0f, 1.2f, 0.0f));
    head->transformRef().SetLocalScale(Vector3(0.4f, 0.4f, 0.4f));
    Ref<MeshRenderer> face = head->AddComponent<MeshRenderer>();
    face->SetMesh(PrimitiveType::Sphere);
    face->SetSharedMaterial(material);
}

// The overlay's shape: a stick, a look pad, a dozen buttons and the counters' texts.
inline void AddOverlay() {
    Ref<RectTransform> root = RectTransform::Create("BattleOverlay");
    root->owner().AddComponent<Canvas>();
    for (int i = 0; i < 14; ++i) {
        Ref<RectTransform> button = RectTransform::Create("Button" + std::to_string(i), root);
        button->SetAnchors(Vector2::zero(), Vector2::zero());
        button->SetSizeDelta(Vector2(90.0f, 90.0f));
        button->SetAnchoredPosition(Vector2(120.0f + 80.0f * static_cast<float>(i), 80.0f + 30.0f * (i % 3)));
        button->owner().AddComponent<Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.35f);
    }
    for (int i = 0; i < 4; ++i) {
        Ref<RectTransform> label = RectTransform::Create("Label" + std::to_string(i), root);
        label->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        label->SetSizeDelta(Vector2(300.0f, 40.0f));
        label->SetAnchoredPosition(Vector2(200.0f + 300.0f * static_cast<float>(i), -40.0f));
        Ref<Text> text = label->owner().AddComponent<Text>();
        text->fontSize = 24;
        text->SetText("<color=#FFD040FF>Kills</color> " + std::to_string(i * 3));
    }
}

inline void AddSyntheticBattle() {
    for (int i = 0; i < 20; ++i) {
        AddBody(i);
    }
    AddOverlay();
}

} // namespace bench
