#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/SplashScreen.h"

namespace {

using kernel::SplashScreen;

eng::Routine Wait(float seconds) { co_yield eng::Seconds{seconds}; }

class SplashScreenTest : public ::testing::Test {
protected:
    SplashScreenTest() {
        for (int height : {200, 400}) {
            auto texture = std::make_shared<eng::Texture2D>(100, height);
            pictures.push_back(eng::Sprite::Create(texture, {0, 0, 100, static_cast<float>(height)},
                                                   {0.5f, 0.5f}));
        }
        effect = std::make_shared<eng::Material>(eng::Shader::Find("Hidden/Blend"));
        initializer = eng::SceneObject::Create("GameInitializer");
        auto* object = eng::SceneObject::Create("Splash", initializer);
        object->AddComponent<eng::SpriteRenderer>();
        splash = object->AddComponent<SplashScreen>();
        splash->SubscribeDone([this] { doneAt = eng::Time::GameTime() - start; });
    }

    // Runs until Done or the time limit, noting each change of the shown picture (index, time).
    void Run(float taskSeconds, float limit) {
        if (taskSeconds > 0) splash->Enqueue([taskSeconds] { return Wait(taskSeconds); }, "work");
        start = eng::Time::GameTime();
        const eng::Sprite* shown = nullptr;
        while (doneAt < 0 && eng::Time::GameTime() - start < limit) {
            engine.RunFrames(1);
            const eng::Sprite* now = Renderer()->sprite.get();
            if (now != shown) {
                shown = now;
                changes.push_back(
                    {now == pictures[0].get() ? 0 : 1, eng::Time::GameTime() - start});
            }
        }
    }
    eng::SpriteRenderer* Renderer() { return splash->Owner()->GetComponent<eng::SpriteRenderer>(); }

    eng::test::TestEngine engine;
    std::vector<std::shared_ptr<eng::Sprite>> pictures;
    std::shared_ptr<eng::Material> effect;
    eng::SceneObject* initializer = nullptr;
    SplashScreen* splash = nullptr;
    float start = 0;
    float doneAt = -1;
    std::vector<std::pair<int, float>> changes;
};

TEST_F(SplashScreenTest, PicturesFollowTheirDelaysUntilTheQueueEmpties) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> segments;  // picture, delay
        bool cyclic;
        bool withEffect;
        float taskSeconds;
        std::vector<std::pair<int, float>> shown;  // picture, seconds until the next change
        float doneAt;
    };
    const Case cases[] = {
        {"the last picture stays", {{0, 1}, {1, 2}}, false, false, 10, {{0, 1}, {1, -1}}, 10},
        {"cyclic pictures alternate",
         {{0, 1}, {1, 2}},
         true,
         false,
         10,
         {{0, 1}, {1, 2}, {0, 1}, {1, 2}, {0, 1}, {1, 2}, {0, -1}},
         10.2f},
        {"an effect holds each picture for its duration",
         {{0, 0.5f}, {1, 0.5f}},
         true,
         true,
         5,
         {{0, 2}, {1, 2}, {0, -1}},
         6},
        {"a picture already shown takes no time", {{0, 1}, {0, 5}}, false, false, 3, {{0, -1}}, 3},
        {"no pictures: done once the task ends", {}, false, false, 2, {}, 2},
        {"an empty queue is done at once", {{0, 1}}, false, false, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [picture, delay] : c.segments)
            splash->segments.push_back({pictures[static_cast<size_t>(picture)], delay});
        splash->cyclic = c.cyclic;
        if (c.withEffect) splash->transition.effect = effect;
        Run(c.taskSeconds, 20);
        std::string seen;
        for (const auto& [picture, at] : changes)
            seen += std::to_string(picture) + "@" + std::to_string(at) + " ";
        ASSERT_EQ(changes.size(), c.shown.size()) << seen;
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].first, c.shown[i].first) << i << ": " << seen;
            if (c.shown[i].second >= 0 && i + 1 < changes.size()) {
                EXPECT_NEAR(changes[i + 1].second - changes[i].second, c.shown[i].second, 0.1f)
                    << i;
            }
        }
        EXPECT_TRUE(splash->IsDone());
        EXPECT_NEAR(doneAt, c.doneAt, 0.15f);

        // The next case gets a fresh splash screen.
        eng::SceneObject::Destroy(splash->Owner()->Parent());
        for (eng::Camera* camera : eng::World::Current().FindObjectsOfType<eng::Camera>(true))
            eng::SceneObject::Destroy(camera->Owner());
        engine.RunFrames(1);
        changes.clear();
        doneAt = -1;
        initializer = eng::SceneObject::Create("GameInitializer");
        auto* object = eng::SceneObject::Create("Splash", initializer);
        object->AddComponent<eng::SpriteRenderer>();
        splash = object->AddComponent<SplashScreen>();
        splash->SubscribeDone([this] { doneAt = eng::Time::GameTime() - start; });
    }
}

TEST_F(SplashScreenTest, TheCameraIsFoundOrMadeAndFitsThePicture) {
    struct Case {
        const char* what;
        bool cameraNearby;
        const char* cameraName;
    };
    const Case cases[] = {
        {"a camera under the initializer is used", true, "Lens"},
        {"without one, Splash_Camera is made", false, "Splash_Camera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* parent = eng::SceneObject::Create("Initializer");
        if (c.cameraNearby) eng::SceneObject::Create("Lens", parent)->AddComponent<eng::Camera>();
        auto* screen = eng::SceneObject::Create("Splash", parent)->AddComponent<SplashScreen>();
        screen->segments.push_back({pictures[1], 1});
        screen->Enqueue([] { return Wait(5); }, "work");
        engine.RunFrames(3);
        eng::Camera* camera = screen->GetCamera();
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->Owner()->Name(), c.cameraName);
        EXPECT_TRUE(camera->orthographic);
        EXPECT_EQ(camera->GetTransform().Position(), (eng::Vector3{0, 0, -1}));
        EXPECT_FLOAT_EQ(camera->orthographicSize, 2);  // 400 pixels at 100 a unit, halved
        EXPECT_EQ(screen->Processor(), nullptr);
        ASSERT_TRUE(screen->GetCaptureCamera());
        EXPECT_FALSE(screen->GetCaptureCamera()->Camera()->Enabled());
        eng::SceneObject::Destroy(parent);
        if (!c.cameraNearby) eng::SceneObject::Destroy(camera->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(SplashScreenTest, TheEffectGetsTheCapturedPictureAndTheBlendTimes) {
    splash->segments = {{pictures[0], 0.5f}, {pictures[1], 0.5f}};
    splash->transition = {effect, 2};
    splash->Enqueue([] { return Wait(10); }, "work");
    engine.RunFrames(2);
    eng::ImageEffect* processor = splash->Processor();
    ASSERT_TRUE(processor);
    ASSERT_TRUE(processor->material);
    EXPECT_NE(processor->material, effect);  // a copy
    EXPECT_EQ(processor->material->GetTexture("_tex1"), splash->GetCaptureCamera()->Texture());
    EXPECT_FLOAT_EQ(processor->material->GetFloat("_startTime"), 0);
    EXPECT_FLOAT_EQ(processor->material->GetFloat("_endTime"), 2);
    EXPECT_FLOAT_EQ(processor->material->GetFloat("_now"), 2);  // no blend for the first picture
    start = eng::Time::GameTime();
    engine.RunSeconds(2.5f);  // the second picture came in at about 2 s
    EXPECT_GT(processor->material->GetFloat("_now"), 0.2f);
    EXPECT_LT(processor->material->GetFloat("_now"), 1);
    EXPECT_FALSE(effect->HasProperty("_now"));
}

}  // namespace
