/*
 * Emits noises along the z axis to one listener and checks which of them it remembers and which it
 * finds nearest, by kind and by the point asked from.
 */
#include "platform/kit/perception/Noise.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"

namespace {

using kit::Noise;
using kit::NoiseListener;
using kit::NoiseType;

Noise Heard(float z, NoiseType type) {
    Noise noise;
    noise.position = {0, 0, z};
    noise.type = type;
    noise.range = 50.0f;
    return noise;
}

TEST(NoiseListenerTest, TheNearestOfTheLastNoisesHeardIsFoundByKindAndForgotten) {
    // No fixture is used here, so the test resets the runtime itself, before and after; a listener
    // left over would go on hearing later noises.
    engine::Runtime::Reset();
    engine::Ref<NoiseListener> ears = engine::GameObject::Create("ears")->AddComponent<NoiseListener>();
    NoiseListener::Emit(Heard(3, NoiseType::Gunshot));
    NoiseListener::Emit(Heard(20, NoiseType::Explosion));
    NoiseListener::Emit(Heard(200, NoiseType::Explosion)); // out of its range: not heard
    EXPECT_EQ(ears->lastNoise().position.z, 20.0f);
    ASSERT_NE(ears->NearestHeard({0, 0, 0}), nullptr);
    EXPECT_EQ(ears->NearestHeard({0, 0, 0})->position.z, 3.0f);
    const std::vector<NoiseType> explosions = {NoiseType::Explosion};
    ASSERT_NE(ears->NearestHeard({0, 0, 0}, &explosions), nullptr);
    EXPECT_EQ(ears->NearestHeard({0, 0, 0}, &explosions)->position.z, 20.0f);
    // From z = 18 the noise at 20 is 2 m off and the one at 3 is 15 m off.
    EXPECT_EQ(ears->NearestHeard({0, 0, 18})->position.z, 20.0f) << "nearest to where it is asked from";

    // Enough new noises to fill the memory: the old one at z = 3 would still be nearest if it had
    // not been pushed out.
    for (size_t i = 0; i < NoiseListener::Remembered; ++i) {
        NoiseListener::Emit(Heard(10.0f + static_cast<float>(i), NoiseType::Gunshot));
    }
    EXPECT_EQ(ears->NearestHeard({0, 0, 0})->position.z, 10.0f) << "only the last few are kept";
    ears->Forget();
    EXPECT_EQ(ears->NearestHeard({0, 0, 0}), nullptr);
    engine::Runtime::Reset();
}

} // namespace
