/*
 * Builds the stage for picture tests: a hidden window, an engine drawing into it, and helpers that
 * place cameras, lights and meshes. A test calls Open first, adds objects, then has RenderFrames
 * step the engine and read back the picture. PixelOf and Pixel turn a world point into a colour to
 * compare. The window has to outlive the engine, which TearDown sees to.
 */
#include "support/RenderFixture.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/geometry/ImageFile.h"

namespace ng {

MeshData MakeCubeData(const Color& color) {
    MeshData d;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u x v = n, corners counter-clockwise seen from outside.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // For n = +x, u starts as +y, v becomes +z, and v x n gives +y again, so u x v points back
        // along n.
        glm::vec3 v = glm::cross(n, u);
        u = glm::cross(v, n);
        // Corners are not shared between faces, so each keeps its own normal. The second face
        // starts at 4 and gets the indices 4, 5, 6 and 4, 6, 7.
        auto base = std::uint32_t(d.positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners) {
            d.positions.push_back((n + u * c.x + v * c.y) * 0.5f);
            d.normals.push_back(n);
            d.uvs.push_back(c * 0.5f + 0.5f);
            d.colors.push_back(color);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) d.indices.push_back(base + i);
    }
    d.RecomputeBounds();
    return d;
}

void RenderFixture::Open(int width, int height, bool gles) {
    Window::Options options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vSync = false;
    options.gles = gles;
    std::string error;
    window_ = Window::Open(options, error);
    // The skip macro returns from Open only, with sim_ and renderer_ still null.
    if (!window_) GTEST_SKIP() << "no GL context: " << error;
    Screen::Attach(window_.get());
    SimOptions sim;
    sim.window = window_.get();
    // Read once here, so a test that wants a program cache sets programCache_ before Open.
    sim.programCache = programCache_;
    sim_ = std::make_unique<SimHarness>(sim);
    renderer_ = sim_->engine().Find<GlRenderer>();
    auto cube = std::make_shared<Mesh>();
    cube->data = MakeCubeData();
    cube_ = cube;
}

void RenderFixture::TearDown() {
    // The engine goes first, because its renderer draws into the window that is closed last. After
    // a skipped Open these are null and the resets do nothing.
    sim_.reset();
    Screen::Attach(nullptr);
    window_.reset();
}

SceneObject* RenderFixture::AddCamera(const glm::vec3& position, const glm::vec3& euler) {
    SceneObject* o = sim_->scene().CreateObject("Camera");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    // PixelOf projects through this camera, so the one added last counts.
    camera_ = o->AddComponent<Camera>();
    return o;
}

MeshRenderer* RenderFixture::AddMesh(const std::string& name, std::shared_ptr<const Mesh> mesh,
                                     std::shared_ptr<Material> material, const glm::vec3& position,
                                     const glm::vec3& scale) {
    SceneObject* o = sim_->scene().CreateObject(name);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->materials = {std::move(material)};
    return r;
}

Light* RenderFixture::AddLight(LightType type, const glm::vec3& position, const glm::vec3& euler,
                               const Color& color, float intensity, float range) {
    SceneObject* o = sim_->scene().CreateObject("Light");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    auto* l = o->AddComponent<Light>();
    l->type = type;
    l->color = color;
    l->intensity = intensity;
    l->range = range;
    return l;
}

std::shared_ptr<Material> RenderFixture::LitMaterial(const Color& color) {
    auto m = Material::Create("Lit");
    if (m) m->SetColor("_Color", color);
    return m;
}

Image RenderFixture::RenderFrames(int frames) {
    sim_->Step(frames);
    Image image;
    // A failed capture marks the test as failed but still returns the image.
    EXPECT_TRUE(renderer_->CaptureFrame(image));
    return image;
}

glm::vec4 RenderFixture::Pixel(const Image& image, int x, int y) {
    // Rows are stored one after another, four bytes a pixel: in a picture 320 wide, (10, 2) starts
    // at byte (2 * 320 + 10) * 4 = 2600. The coordinates are not checked against the size.
    const std::uint8_t* p = &image.pixels[(std::size_t(y) * image.width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

glm::ivec2 RenderFixture::PixelOf(const glm::vec3& world) const {
    glm::vec3 v = camera_->WorldToViewportPoint(world);
    // Viewport y runs upwards and picture y downwards, hence the flip: (0.5, 0.25) in a 320 by 180
    // view lands on (160, 135).
    return {int(v.x * camera_->pixelWidth()), int((1.0f - v.y) * camera_->pixelHeight())};
}

void RenderFixture::Keep(const Image& image, const std::string& suffix) const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + suffix;
    // Names of parameterized tests contain slashes, which the path would take for folders.
    std::replace(name.begin(), name.end(), '/', '_');
    std::string path = std::string(NG_TEST_HELPER_DIR) + "/" + name + ".png";
    std::string error;
    WritePng(path, image, error);
}

}  // namespace ng
