// Projections of the camera: world to viewport and back, and pointer rays, for cameras placed and
// shaped in several ways. No GL needed.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// One camera set-up: where it stands, its turn and field of view in degrees, and the size of the
// screen in pixels, which also fixes the aspect ratio.
struct CameraCase {
    glm::vec3 position;
    glm::vec3 euler;
    float fieldOfView;
    int width, height;
};

class RenderCamera : public ::testing::TestWithParam<CameraCase> {
  protected:
    void SetUp() override {
        const CameraCase& c = GetParam();
        // The case's width and height go only to Screen; the camera is never told them directly.
        Screen::SetHeadless(c.width, c.height, {});
        SceneObject* o = sim_.scene().CreateObject("Camera");
        o->transform().SetPosition(c.position);
        o->transform().SetEulerAngles(c.euler);
        camera_ = o->AddComponent<Camera>();
        camera_->fieldOfView = c.fieldOfView;
    }
    // Screen's size is static and survives the test, so without this reset later tests would run
    // with the last case's size.
    void TearDown() override { Screen::SetHeadless(1280, 720, {{1920, 1080, 60}, {1280, 720, 60}}); }

    SimHarness sim_;
    // Not owned: the component belongs to an object in sim_'s scene and is valid only as long as
    // that is.
    Camera* camera_ = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_P(RenderCamera, ViewportAndWorldRoundTrip) {
    const Transform& t = camera_->transform();
    // The points include the viewport's middle, a corner, and depths from 0.5 to 40, since an
    // error in the aspect or field of view shows most away from the centre.
    for (glm::vec3 viewport : {glm::vec3(0.5f, 0.5f, 3.0f), glm::vec3(0.1f, 0.9f, 0.5f),
                               glm::vec3(1.0f, 0.0f, 40.0f), glm::vec3(0.25f, 0.6f, 7.5f)}) {
        glm::vec3 world = camera_->ViewportToWorldPoint(viewport);
        ExpectNear(camera_->WorldToViewportPoint(world), viewport, 1e-3f);
        // z is the distance along the camera's forward axis.
        EXPECT_NEAR(glm::dot(world - t.position(), t.forward()), viewport.z, 1e-3f);
        glm::vec3 screen = camera_->WorldToScreenPoint(world);
        // The tolerance is wider here because rounding weighs more with pixel coordinates of up to
        // 1280 and points as far as 40 away.
        ExpectNear(camera_->ScreenToWorldPoint(screen), world, 1e-2f);
    }
}

TEST_P(RenderCamera, RaysGoThroughTheirViewportPoint) {
    const Transform& t = camera_->transform();
    Ray centre = camera_->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    ExpectNear(centre.direction, t.forward(), 1e-4f);
    EXPECT_NEAR(glm::length(centre.direction), 1.0f, 1e-5f);
    for (glm::vec2 p : {glm::vec2(0.0f, 0.0f), glm::vec2(0.8f, 0.3f), glm::vec2(1.0f, 1.0f)}) {
        Ray ray = camera_->ViewportPointToRay({p, 0.0f});
        // Distance 0 tests the ray's origin as well. It must project to p too, so the ray has to
        // start somewhere in front of the camera: at the eye itself the depth is zero and no
        // viewport point exists.
        for (float distance : {0.0f, 2.0f, 30.0f}) {
            glm::vec3 v = camera_->WorldToViewportPoint(ray.GetPoint(distance));
            EXPECT_NEAR(v.x, p.x, 1e-3f);
            EXPECT_NEAR(v.y, p.y, 1e-3f);
        }
        // The same ray from screen pixels.
        Ray fromScreen = camera_->ScreenPointToRay(camera_->ViewportToScreenPoint({p, 0.0f}));
        ExpectNear(fromScreen.direction, ray.direction, 1e-4f);
    }
}

TEST_P(RenderCamera, SidesAndBehind) {
    const Transform& t = camera_->transform();
    // The offsets follow the camera's own axes, not the world's, so the checks also hold for the
    // case with a roll.
    glm::vec3 ahead = t.position() + t.forward() * 5.0f;
    glm::vec3 right = camera_->WorldToViewportPoint(ahead + t.right());
    glm::vec3 up = camera_->WorldToViewportPoint(ahead + t.up());
    EXPECT_GT(right.x, 0.5f) << "the camera's right is the screen's right";
    EXPECT_GT(up.y, 0.5f) << "viewport y grows upward";
    EXPECT_LT(camera_->WorldToViewportPoint(t.position() - t.forward() * 2.0f).z, 0.0f) << "behind has z < 0";
}

// The cases go from a level camera at the origin to a yaw beyond 180, a steep pitch with roll on a
// portrait screen, and a negative pitch with a wide view on a small one.
INSTANTIATE_TEST_SUITE_P(Cameras, RenderCamera,
                         ::testing::Values(CameraCase{{0, 0, 0}, {0, 0, 0}, 60.0f, 1280, 720},
                                           CameraCase{{3, 1.7f, -4}, {15, 200, 0}, 75.0f, 1280, 720},
                                           CameraCase{{-2, 5, 9}, {80, 45, 10}, 40.0f, 720, 1280},
                                           CameraCase{{0.5f, 1, 0}, {-30, 300, 0}, 90.0f, 320, 180}));

}  // namespace
}  // namespace ng
