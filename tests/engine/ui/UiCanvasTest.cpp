/*
 * Follows UI elements from the canvas scale through layout to the vertices that get drawn. Tests
 * build objects in a scene, call Frame to lay them out and draw them, and then read rectangles or
 * the draw list. Results from before a Frame do not show later changes. Each panel or glyph adds
 * four vertices in drawing order, so vertex 4 begins the second quad and vertex 8 the third.
 */
#include "engine/ui/PanelGroup.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/Text.h"
#include "support/UiFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ng {
namespace {

TEST(UiCanvasScale, KeepsTheReferenceAreaOnEveryScreen) {
    struct Case {
        glm::ivec2 window;
        ScreenMatch match;
        float expected;
    };
    // The scale comes from two ratios, window to reference. Expand takes the smaller: 2400 x 1080
    // gives 1.875 and 1.5, so 1.5. Shrink takes the larger: 2048 x 1536 gives 1.6 and 2.1333.
    // Matching halfway between 2 and 1 gives the square root of 2. A window without area falls
    // back to 1.
    const Case cases[] = {
        {{1280, 720}, ScreenMatch::Expand, 1.0f},
        {{2560, 1440}, ScreenMatch::Expand, 2.0f},
        {{2400, 1080}, ScreenMatch::Expand, 1.5f},     // a long phone: the height decides
        {{2048, 1536}, ScreenMatch::Expand, 1.6f},     // a 4:3 tablet: the width decides
        {{400, 700}, ScreenMatch::Expand, 0.546875f},  // portrait: against 720 x 1280, the height decides
        {{1080, 2400}, ScreenMatch::Expand, 1.5f},     // a long phone held upright: the width decides
        {{2048, 1536}, ScreenMatch::Shrink, 2.1333333f},
        {{2560, 720}, ScreenMatch::MatchWidthOrHeight, 1.4142135f},  // halfway in log space
        {{0, 0}, ScreenMatch::Expand, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor(c.window, {1280, 720}, c.match, 0.5f), c.expected, 1e-5f)
            << c.window.x << "x" << c.window.y;
}

class UiCanvasTest : public UiTest {};

TEST_F(UiCanvasTest, PlacesRectanglesFromAnchorsPivotPositionAndSize) {
    ui.SetScreenSize({2560, 1440});  // scale 2: canvas units are two pixels
    // Centred at (640, 360), the panel covers 440 to 840 by 260 to 460 in canvas units; the
    // numbers below follow from that.
    SceneObject* panel = Element("panel", {640, 360}, {400, 200});
    auto* corner = engine.scene().CreateObject("corner", &panel->transform())->AddComponent<UiRect>();
    corner->anchorMin = corner->anchorMax = {1, 1};  // top-right of the panel
    corner->pivot = {1, 1};
    corner->anchoredPosition = {-10, -10};
    corner->sizeDelta = {50, 20};
    auto* inset = engine.scene().CreateObject("inset", &panel->transform())->AddComponent<UiRect>();
    // A margin of 20 on each side takes 40 off both dimensions.
    inset->Stretch(20);
    SceneObject* loose = engine.scene().CreateObject("no rect", &panel->transform());
    Frame();

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(panel->GetComponent<UiRect>()->pixelRect(), glm::vec4(880, 520, 800, 400));
    // The panel's corner (840, 460) moved by -10 on both axes.
    EXPECT_EQ(corner->canvasMax(), glm::vec2(830, 450));
    // Canvas y grows upwards and pixel y downwards: the top edge at 450 becomes 1440 - 2 * 450 =
    // 540, and the left edge at 780 becomes 1560.
    EXPECT_EQ(corner->pixelRect(), glm::vec4(1560, 540, 100, 40));
    EXPECT_EQ(inset->size(), glm::vec2(360, 160));
    ASSERT_NE(loose->GetComponent<UiRect>(), nullptr) << "every element gets a rectangle";
    // A rectangle added by the layout fills its parent.
    EXPECT_EQ(loose->GetComponent<UiRect>()->size(), glm::vec2(400, 200));
}

TEST_F(UiCanvasTest, DrawsInHierarchyOrderWithGroupOpacity) {
    SceneObject* back = Panel("back", {640, 360}, {300, 300});
    // A child's position counts from its parent's corner, so (150, 150) is the middle of a
    // 300-unit panel.
    SceneObject* child = Panel("child", {150, 150}, {100, 100}, back);
    SceneObject* front = Panel("front", {700, 360}, {300, 300});
    back->GetComponent<ImageWidget>()->color = {1, 0, 0, 1};
    child->GetComponent<ImageWidget>()->color = {0, 1, 0, 1};
    front->GetComponent<ImageWidget>()->color = {0, 0, 1, 0.8f};
    front->AddComponent<PanelGroup>()->alpha = 0.5f;
    SceneObject* hidden = Panel("hidden", {100, 100}, {10, 10});
    hidden->SetActive(false);
    Frame();

    const UiDrawList& list = ui.drawList();
    // Three visible panels of four vertices; the inactive one adds none.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.commands.size(), 1u) << "untextured quads share one command";
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.vertices[4].color, glm::vec4(0, 1, 0, 1));
    // The group's 0.5 multiplies the panel's own alpha of 0.8.
    EXPECT_EQ(list.vertices[8].color, glm::vec4(0, 0, 1, 0.4f));
    EXPECT_EQ(list.vertices[4].position, glm::vec2(590, 310));  // child centred in back's rect
}

TEST_F(UiCanvasTest, TextDrawsFromTheAtlasAtTheCanvasScale) {
    ui.SetScreenSize({2560, 1440});
    SceneObject* label = Element("label", {640, 360}, {600, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "<color=#FF0000>第</color> 1 天";
    text->fontSize = 20;
    Frame();

    // Glyphs are made at the final pixel size, 20 times the scale of 2, and not enlarged
    // afterwards.
    EXPECT_EQ(text->pixelSize(), 40);
    const UiDrawList& list = ui.drawList();
    ASSERT_EQ(list.vertices.size(), 12u);  // three glyphs, spaces draw nothing
    ASSERT_FALSE(list.commands.empty());
    ASSERT_NE(list.commands[0].texture, nullptr);
    // The atlas has a single channel, so the colour has to come from the vertices.
    EXPECT_EQ(list.commands[0].texture->format, Image::Format::R8);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.vertices[4].color, glm::vec4(1));
    for (const UiVertex& v : list.vertices) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
}

TEST_F(UiCanvasTest, WorldLabelsSitOnTheirPointAndHideBehindTheCamera) {
    // Without the canvas the label is the only thing drawn, so every vertex counted below is its
    // own.
    canvas->SetEnabled(false);
    ui.SetViewProjection(glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.1f, 100.0f) *
                         glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)));
    SceneObject* sign = engine.scene().CreateObject("sign");
    sign->transform().SetPosition({0, 0, -5});
    auto* label = sign->AddComponent<WorldText>();
    label->text = "收银台";
    Frame();
    const UiDrawList& list = ui.drawList();
    ASSERT_EQ(list.vertices.size(), 12u);
    // Measures the box around the ink. Ink does not fill a glyph's cell evenly, so its centre may
    // be a few pixels off the projected point.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const UiVertex& v : list.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    EXPECT_NEAR((low.x + high.x) / 2, 640.0f, 3.0f);
    EXPECT_NEAR((low.y + high.y) / 2, 360.0f, 6.0f);

    // This point has a negative w and would still divide to the middle of the screen, so only a
    // check of the depth side can hide the label.
    sign->transform().SetPosition({0, 0, 5});
    Frame();
    EXPECT_TRUE(ui.drawList().vertices.empty());
}

TEST(UiDrawBuilderClip, IntersectsAndTreatsZeroAsNone) {
    // A clip is x, y, width and height, and all zeros mean no clipping, so the other rectangle
    // comes back unchanged.
    EXPECT_EQ(IntersectClip({0, 0, 0, 0}, {1, 2, 3, 4}), glm::ivec4(1, 2, 3, 4));
    EXPECT_EQ(IntersectClip({0, 0, 10, 10}, {5, 5, 10, 10}), glm::ivec4(5, 5, 5, 5));
    // The width is 0 but the height must not be, or the result would read as no clip and let
    // everything through.
    const glm::ivec4 apart = IntersectClip({0, 0, 10, 10}, {20, 20, 5, 5});
    EXPECT_EQ(apart.z, 0);
    EXPECT_NE(apart.w, 0) << "an empty intersection still clips everything";
}

}  // namespace
}  // namespace ng
