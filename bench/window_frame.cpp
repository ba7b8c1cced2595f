// Drawing a battle frame in the window: the largest arena map (its geometry lit by its sun) with
// 20 bodies and a battle overlay of images and texts, at 1280 x 720 under whatever OpenGL the
// display has (llvmpipe under Xvfb). Each iteration is one whole frame: the engine's frame, the
// drawing and the swap. Counters: figure = milliseconds per frame, goal = 16.7 (one frame at
// 60 Hz), checked = 0 (an absolute time, not compared by the tests).
#include <benchmark/benchmark.h>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/frontend/WindowDriver.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace engine;

std::filesystem::path BuildTree() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// A standing body: a capsule with a head, on the level's ground.
void AddBody(int index) {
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
void AddOverlay() {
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

void BM_BattleFrameInTheWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no display: run it under xvfb-run (bench.sh does where it is installed)");
        return;
    }
    Runtime::Reset();
    const WindowDriver::Settings settings = WindowDriver::Settings::Quiet(BuildTree() / "content");
    std::unique_ptr<WindowDriver> driver;
    try {
        driver = std::make_unique<WindowDriver>(settings);
    } catch (const WindowError& error) {
        state.SkipWithError(error.what());
        return;
    }
    SceneDocument::RegisterSceneFolder(BuildTree().parent_path().parent_path() / "content" / "scenes");
    SceneManager::LoadScene("Arena4");
    driver->RunUntil([] { return false; }, 2);
    for (int i = 0; i < 20; ++i) {
        AddBody(i);
    }
    AddOverlay();
    driver->RunUntil([] { return false; }, 10); // warm: buffers and text pictures made
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver->RunUntil([] { return false; }, 1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["figure"] = 1000.0 * seconds / static_cast<double>(state.iterations());
    state.counters["goal"] = 16.7;
    state.counters["checked"] = 0;
    driver.reset();
    Runtime::Reset();
}
BENCHMARK(BM_BattleFrameInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
