// The soldiers' and zombies' bodies as the window draws them: jointed limbs played by the
// animator from their controllers, and sides told apart by colour.
#include "actors/Ragdoll.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "flow/boot/GameComponents.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "tests/platform/frontend/WindowFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace engine::testing_window {
namespace {

class BodyDrawingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        game::GameComponents::Register();
        game::AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
        TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" / "templates");
        Ref<GameObject> sun = GameObject::Create("Sun");
        sun->transformRef().SetRotation(Quaternion::Euler(50.0f, 150.0f, 0.0f));
        Ref<Light> light = sun->AddComponent<Light>();
        light->type = LightType::Directional;
    }

    // A copy of `model` at `position` facing +Z with only its animator running (no soldier's mind
    // to set its parameters).
    static Ref<Animator> Puppet(const char* model, Vector3 position) {
        Ref<GameObject> body = Placed(model, position);
        return body ? body->GetComponent<Animator>() : nullptr;
    }
    static Ref<GameObject> Placed(const char* model, Vector3 position) {
        Ref<GameObject> original = Resources::Load<GameObject>(model);
        if (!original) {
            return nullptr;
        }
        Ref<GameObject> body = Object::Instantiate(original);
        body->transformRef().SetPosition(position);
        for (const Ref<Behaviour>& behaviour : body->GetComponents<Behaviour>()) {
            if (dynamic_cast<Animator*>(behaviour.get()) == nullptr) {
                behaviour->SetEnabled(false);
            }
        }
        return body;
    }

    struct Extent {
        int width = 0, height = 0;
    };
    // The box around the pixels of columns `from` to `to` that are not the black background.
    static Extent Drawn(const PngImage& image, int from, int to) {
        int left = image.width, right = -1, top = image.height, bottom = -1;
        for (int y = 0; y < image.height; ++y) {
            for (int x = std::max(from, 0); x < std::min(to, image.width); ++x) {
                const uint8_t* p = image.At(x, y);
                if (p[0] + p[1] + p[2] > 30) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        }
        return right < 0 ? Extent{} : Extent{right - left + 1, bottom - top + 1};
    }

    // A camera 4 m to the side of the origin (on -X), looking along +X at chest height.
    static void SideView() {
        Ref<Camera> view = GameObject::Create("View")->AddComponent<Camera>();
        view->transform()->SetPosition(Vector3(-4.0f, 1.0f, 0.0f));
        view->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        view->clearFlags = CameraClearFlags::SolidColor;
        view->backgroundColor = Color(0.0f, 0.0f, 0.0f);
    }

    // Pixels of the area (x, y from the top left) that differ between two pictures.
    static int Changed(const PngImage& a, const PngImage& b, int x, int y, int w, int h) {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = a.At(i, j);
                const uint8_t* q = b.At(i, j);
                count += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30 ? 1 : 0;
            }
        }
        return count;
    }
    // The mean colour of an area.
    static Color Mean(const PngImage& image, int x, int y, int w, int h) {
        double r = 0, g = 0, b = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = image.At(i, j);
                r += p[0], g += p[1], b += p[2];
            }
        }
        const double n = 255.0 * w * h;
        return Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
    }
};

// Seen from the side, the legs swing across the picture's lower half while the head stays put.
TEST_F(BodyDrawingTest, AWalkingSoldiersLegsMoveBetweenTwoFramesAndHisHeadDoesNot) {
    SideView();
    Ref<Animator> animator = Puppet("AI/Models/SAS_VB", Vector3::zero());
    ASSERT_TRUE(animator);
    animator->SetFloat("InputMagnitude", 1.0f);
    const PngImage first = Frames(6);
    const PngImage later = Frames(10); // a sixth of a stride on
    // The screen's middle column is the body; its legs fill the rows below the hips (y 1 m, the
    // middle row) and its head the rows well above.
    const int legs = Changed(first, later, 440, 380, 400, 300);
    const int head = Changed(first, later, 540, 60, 200, 160);
    EXPECT_GT(legs, 1500) << "the legs swing";
    EXPECT_LT(head, legs / 20) << "the head rides on a still chest";

    animator->SetFloat("InputMagnitude", 0.0f);
    Frames(12); // the fade back to standing
    const PngImage standing = Frames(1);
    EXPECT_LT(Changed(standing, Frames(10), 440, 380, 400, 300), 50) << "standing, the legs rest";
}

// Side by side and seen from the front: the blue side's torso is blue, the other's red, and a
// zombie's skin green.
TEST_F(BodyDrawingTest, TheTwoSidesAndAZombieShowTheirOwnColours) {
    Ref<Camera> view = GameObject::Create("View")->AddComponent<Camera>();
    view->transform()->SetPosition(Vector3(0.0f, 1.2f, 5.0f));
    view->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    view->clearFlags = CameraClearFlags::SolidColor;
    view->backgroundColor = Color(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(Puppet("AI/Models/SAS_VB", Vector3(1.2f, 0.0f, 0.0f)));
    ASSERT_TRUE(Puppet("AI/Models/SAS_T", Vector3(0.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(Puppet("Zombies/AI/Zombie1", Vector3(-1.2f, 0.0f, 0.0f)));
    const PngImage shot = Frames(3);
    // Seen from +Z the world's +X is on the picture's left: torsos 150 px apart at chest height,
    // the zombie's head below its eyes.
    const Color blue = Mean(shot, 640 - 150 - 12, 330, 24, 24);
    const Color red = Mean(shot, 640 - 12, 330, 24, 24);
    const Color zombieHead = Mean(shot, 640 + 150 - 6, 298, 12, 8);
    EXPECT_GT(blue.b, 1.5f * blue.r) << "the blue side";
    EXPECT_GT(red.r, 1.5f * red.b) << "the other side";
    EXPECT_GT(zombieHead.g, 1.2f * zombieHead.r) << "a zombie's green skin";
}

// The heavy fighter, the bunker and the tank side by side, seen from the front: the fighter is a
// person (taller than wide) with a grey plate over his side's red; the bunker is a wide grey
// block; the tank is wider than tall and olive.
TEST_F(BodyDrawingTest, TheHeavyFighterTheBunkerAndTheTankAreToldApartByShapeAndColour) {
    const auto grey = [](const Color& c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.08f && c.r > 0.1f;
    };
    const struct {
        const char* model;
        float x;
        Vector3 face; // a point on its front, from its feet
        bool wide;
        std::function<bool(const Color&)> shows;
        const char* looks;
    } rows[] = {
        {"AI/Models/Bulwark", 7.0f, {0.0f, 1.37f, 0.2f}, false, grey, "a grey plate on the chest"},
        {"AI/Models/Bunker", 0.0f, {0.0f, 1.35f, 1.7f}, true, grey, "a grey concrete roof"},
        {"AI/Models/Tank1",
         -7.0f,
         {0.0f, 0.75f, 2.2f},
         true,
         [](const Color& c) { return c.g > 1.3f * c.b && c.g >= c.r; },
         "an olive hull"},
    };
    Ref<Camera> view = GameObject::Create("View")->AddComponent<Camera>();
    view->transform()->SetPosition(Vector3(0.0f, 1.0f, 14.0f));
    view->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    view->clearFlags = CameraClearFlags::SolidColor;
    view->backgroundColor = Color(0.0f, 0.0f, 0.0f);
    for (const auto& row : rows) {
        ASSERT_TRUE(Placed(row.model, Vector3(row.x, 0.0f, 0.0f))) << row.model;
    }
    const PngImage shot = Frames(3);
    for (const auto& row : rows) {
        const Vector3 centre = view->WorldToScreenPoint(Vector3(row.x, 1.0f, 0.0f));
        const Extent drawn = Drawn(shot, static_cast<int>(centre.x) - 150, static_cast<int>(centre.x) + 150);
        ASSERT_GT(drawn.height, 40) << row.model << " is drawn";
        EXPECT_EQ(drawn.width > drawn.height, row.wide)
            << row.model << ": " << drawn.width << " x " << drawn.height << " pixels";
        const Vector3 face = view->WorldToScreenPoint(row.face + Vector3(row.x, 0.0f, 0.0f));
        const Color seen = Mean(shot, static_cast<int>(face.x) - 3, 720 - static_cast<int>(face.y) - 3, 6, 6);
        EXPECT_TRUE(row.shows(seen)) << row.model << " shows " << row.looks << ", not (" << seen.r << ", "
                                     << seen.g << ", " << seen.b << ")";
    }
}

// A dead soldier seen from the side: the jointed body falls over and lies on the floor. The
// picture is also written under the build tree (window-shots/dead-soldier.png) to be looked at.
TEST_F(BodyDrawingTest, ADeadSoldierFallsOverAndLiesOnTheFloor) {
    SideView();
    Ref<GameObject> floor = GameObject::Create("Floor");
    floor->transformRef().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(20.0f, 1.0f, 20.0f));
    Ref<Animator> animator = Puppet("AI/Models/SAS_VB", Vector3::zero());
    ASSERT_TRUE(animator);
    Ref<game::Ragdoll> ragdoll = animator->GetComponent<game::Ragdoll>();
    ASSERT_TRUE(ragdoll);
    const auto lit = [](const PngImage& image, int x, int y, int w, int h) {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = image.At(i, j);
                count += p[0] + p[1] + p[2] > 20 ? 1 : 0;
            }
        }
        return count;
    };
    const PngImage standing = Frames(2);
    const std::filesystem::path folder = std::filesystem::path(FPS_BINARY_DIR) / "window-shots";
    std::filesystem::create_directories(folder);
    // Standing 4 m away, the head and chest fill rows 215 to 335 and the feet reach row 507.
    ASSERT_GT(lit(standing, 560, 200, 160, 130), 2000) << "the head, chest and arms stand";
    ragdoll->ActivateRagdoll();
    const PngImage fallen = Frames(180);
    fallen.Write(folder / "dead-soldier.png");
    EXPECT_LT(lit(fallen, 200, 200, 880, 130), 100) << "nothing stands any more";
    EXPECT_GT(lit(fallen, 200, 420, 880, 110), 1500) << "the body lies low, near the floor";
}

} // namespace
} // namespace engine::testing_window
