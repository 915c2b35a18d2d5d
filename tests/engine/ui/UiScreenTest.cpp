// A test screen with the widgets the game's menus use: Chinese text in colour markup (with a
// dialog line's transparent tail), a slider, an open dropdown and a focused input field. It is
// drawn in software and through the GL renderer; both pictures are kept in the build folder
// (UiScreen*.png) for a person to look at.
#include "engine/geometry/ImageFile.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "support/RenderFixture.h"
#include "support/UiFixture.h"
#include "support/UiRaster.h"

namespace ng {
namespace {

// The background panel, the cleared software picture and the pixel checks share this colour, so a
// pixel where nothing visible was drawn compares equal to it.
const glm::vec4 kBackground{0.07f, 0.07f, 0.09f, 1.0f};
// The length of the dialog's opaque part, counting its full-width comma. Keep it in step with the
// first colour span in the dialog text, as the pixel loop divides typed from transparent letters
// here.
constexpr int kTypedLetters = 4;

// Builds the whole screen in its constructor and keeps pointers to the parts that the tests probe.
// It does not own them: the objects belong to the scene and must not be used after the scene
// destroys them. Positions are given for a 1280 x 720 canvas, and the pixel checks below rely on
// these numbers.
struct TestScreen {
    Scene& scene;
    SceneObject* root = nullptr;
    Text* dialog = nullptr;
    UiRect* fill = nullptr;
    Dropdown* dropdown = nullptr;
    InputField* field = nullptr;
    Text* fieldLabel = nullptr;

    explicit TestScreen(Scene& s) : scene(s) {
        root = scene.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        Panel("background", {640, 360}, {1280, 720}, kBackground);
        Label("title", {640, 670}, {1200, 60}, 40,
              "<color=#FFD75E>设置</color>：<color=#66CCFF>音量</color>与<color=orange>灵敏度</color>")
            ->alignment = TextAnchor::MiddleCenter;
        dialog =
            Label("dialog", {640, 560}, {1100, 90}, 30,
                  "<color=#FF4040>晚上好，</color><color=#00000000>我想要一个加了奶酪的汉堡，再来一杯热咖啡。"
                  "外面的雨下得很大，你一个人值夜班不害怕吗？</color>");
        Label("names", {640, 440}, {1100, 100}, 24,
              "啤酒 咖啡胶囊 生菜 抓取 阅读笔记 番茄酱 刀 汉堡肉包装 打开 打开烹饪书 杯子 苏打水 生的汉堡肉 "
              "奶酪包装 响铃 收取 盖子 交谈 生的热狗 关闭 热狗包装 结束班次 面包 芥末酱 奶酪 回答 — 第 1 天 "
              "游戏结束 感谢你的游玩!");

        Label("volume label", {180, 330}, {200, 40}, 26, "音量")->alignment = TextAnchor::MiddleRight;
        SceneObject* sliderObject = Panel("slider", {500, 330}, {400, 16}, {0.25f, 0.25f, 0.28f, 1});
        auto* slider = sliderObject->AddComponent<Slider>();
        SceneObject* area = scene.CreateObject("fill area", &sliderObject->transform());
        area->AddComponent<UiRect>()->Stretch();
        // Fill and handle sit in an area stretched over the slider. The fill starts with no size
        // of its own, since the slider sets its extent from the value.
        fill = Panel("fill", {0, 0}, {0, 0}, {0.95f, 0.6f, 0.15f, 1}, area)->GetComponent<UiRect>();
        SceneObject* handle = Panel("handle", {0, 0}, {30, 14}, glm::vec4(1), area);
        handle->GetComponent<ImageWidget>()->shape = ImageShape::Ellipse;
        slider->fillRect = Ref<UiRect>(fill);
        slider->handleRect = Ref<UiRect>(handle->GetComponent<UiRect>());
        // Set once both parts are attached. On a slider 400 wide, 0.7 gives a fill of 280, which
        // the software test measures.
        slider->SetValue(0.7f);
        Label("volume value", {760, 330}, {80, 40}, 24, "0.70")->alignment = TextAnchor::MiddleLeft;

        Label("resolution label", {180, 250}, {200, 40}, 26, "分辨率")->alignment = TextAnchor::MiddleRight;
        SceneObject* dropdownObject = Panel("dropdown", {450, 250}, {300, 40}, {0.22f, 0.22f, 0.25f, 1});
        dropdown = dropdownObject->AddComponent<Dropdown>();
        Text* caption = Label("caption", {150, 20}, {270, 40}, 22, "", dropdownObject);
        caption->alignment = TextAnchor::MiddleLeft;
        dropdown->captionText = Ref<Text>(caption);
        dropdown->AddOptions(
            {"1920 x 1080 @ 60Hz", "1600 x 900 @ 60Hz", "1280 x 720 @ 60Hz", "800 x 600 @ 60Hz"});
        // Counts from zero, so this selects "1280 x 720 @ 60Hz".
        dropdown->SetValue(2);

        Label("command label", {980, 250}, {200, 40}, 26, "控制台")->alignment = TextAnchor::MiddleCenter;
        SceneObject* fieldObject = Panel("field", {980, 200}, {360, 40}, {0.92f, 0.92f, 0.9f, 1});
        field = fieldObject->AddComponent<InputField>();
        fieldLabel = Label("field text", {180, 20}, {340, 40}, 22, "", fieldObject);
        fieldLabel->color = {0.1f, 0.1f, 0.1f, 1};
        fieldLabel->alignment = TextAnchor::MiddleLeft;
        field->textComponent = Ref<Text>(fieldLabel);
        // A rate of zero keeps the caret lit, so a picture taken at any moment shows it.
        field->caretBlinkRate = 0;
        field->SetText("gravity 9.81 重力");
        field->ActivateInputField();
        // Ten characters are "gravity 9.", with the space counted. The caret is placed last, so
        // that neither setting the text nor taking focus can move it afterwards.
        field->SetCaretPosition(10);
    }

    // Places an object by its centre, measured from the parent's lower left corner; without a
    // parent it goes on the canvas. Panel and Label both build on it.
    SceneObject* Element(const char* name, glm::vec2 center, glm::vec2 size, SceneObject* parent) {
        SceneObject* o = scene.CreateObject(name, &(parent ? parent : root)->transform());
        auto* r = o->AddComponent<UiRect>();
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
        // element's full size.
        r->anchorMin = r->anchorMax = glm::vec2(0.0f);
        r->anchoredPosition = center;
        r->sizeDelta = size;
        return o;
    }
    SceneObject* Panel(const char* name, glm::vec2 center, glm::vec2 size, glm::vec4 color,
                       SceneObject* parent = nullptr) {
        SceneObject* o = Element(name, center, size, parent);
        o->AddComponent<ImageWidget>()->color = color;
        return o;
    }
    Text* Label(const char* name, glm::vec2 center, glm::vec2 size, float fontSize, const std::string& text,
                SceneObject* parent = nullptr) {
        auto* t = Element(name, center, size, parent)->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        return t;
    }
};

// Writes a picture named after the running suite, such as UiScreenTest.software.png, so a second
// test in that suite needs another suffix. It must be called from inside a test, because there is
// no current test info elsewhere. A failed write fails the test but does not end it.
void KeepPicture(const Image& image, const char* suffix) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string error;
    EXPECT_TRUE(WritePng(std::string(NG_TEST_HELPER_DIR) + "/" + info->test_suite_name() + suffix + ".png",
                         image, error))
        << error;
}

class UiScreenTest : public UiTest {};

TEST_F(UiScreenTest, DrawsTheTestScreenCleanly) {
    engine.scene().Destroy(root);  // the screen brings its own canvas
    TestScreen screen(engine.scene());
    // One frame brings the closed screen into place before the list opens, and the next one draws
    // it open.
    Frame();
    screen.dropdown->Show();
    Frame();

    RasterImage picture(1280, 720, kBackground);
    Rasterize(ui.drawList(), picture);
    KeepPicture(ToImage(picture), ".software");

    // The typed letters are drawn in their colour; the transparent rest leaves only background.
    const TextLayout& layout = screen.dialog->layout();
    const glm::vec4 box = screen.dialog->rect()->pixelRect();
    int colored = 0;
    bool tailClean = true;
    for (std::size_t i = 0; i < layout.chars.size(); ++i) {
        const PlacedChar& c = layout.chars[i];
        const TextLine& line = layout.lines[std::size_t(c.line)];
        for (int y = int(box.y + line.baseline - layout.ascender); y < int(box.y + line.baseline); ++y)
            // Two pixels in from the left: the last typed letter's ink may reach over its advance.
            for (int x = int(box.x + c.x) + 2; x < int(box.x + c.x + c.advance); ++x) {
                const glm::vec4 p = picture.at(x, y);
                // The typed colour has full red and a green of about 0.25, so strongly covered
                // pixels pass both limits while the dark background fails on red.
                if (int(i) < kTypedLetters && p.r > 0.5f && p.g < 0.4f) ++colored;
                if (int(i) >= kTypedLetters && glm::distance(p, kBackground) > 1e-3f) tailClean = false;
            }
    }
    EXPECT_GT(colored, 100);
    EXPECT_TRUE(tailClean);

    const glm::vec4 fillRect = screen.fill->pixelRect();
    EXPECT_NEAR(fillRect.z, 280.0f, 0.5f);
    // The fill is 16 high, so this is its middle row, and 20 from the left is well clear of the
    // handle near 280. The expected value is the green of the fill colour.
    EXPECT_NEAR(picture.at(int(fillRect.x + 20), int(fillRect.y + 8)).g, 0.6f, 0.01f);

    // The open list covers what lies below the dropdown.
    ASSERT_TRUE(screen.dropdown->isOpen());
    // The dropdown's lower edge is 230 above the bottom. A point at 180 would show plain
    // background if the list were not drawn.
    EXPECT_GT(glm::distance(picture.at(400, 720 - 180), kBackground), 0.05f);

    // The caret stands after "gravity 9." in the caret colour.
    const float caretX = screen.fieldLabel->rect()->pixelRect().x + screen.fieldLabel->CaretX(10);
    // The field is centred 200 above the bottom, so row 720 - 200 = 520 runs through the middle of
    // the caret.
    EXPECT_LT(glm::distance(picture.at(int(std::round(caretX)), 520), screen.field->caretColor), 1e-3f);
}

class UiScreenRenderTest : public RenderFixture {};

// The GL renderer draws the interface's list as the software drawing does.
TEST_F(UiScreenRenderTest, RendererDrawsWhatTheInterfaceBuilt) {
    Open(1280, 720);
    auto& ui = *sim_->engine().Find<InterfaceModule>();
    AddCamera({0, 0, -10}, {0, 0, 0});
    TestScreen screen(sim_->scene());
    sim_->Step(1);
    screen.dropdown->Show();
    const Image frame = RenderFrames(3);
    KeepPicture(frame, ".gl");
    // Each logged error is reported as a failure of its own, and the test goes on to compare the
    // pictures.
    for (const std::string& e : sim_->errors()) ADD_FAILURE() << e;
    EXPECT_EQ(renderer_->stats().uiCommands, int(ui.drawList().commands.size()));

    RasterImage picture(1280, 720, kBackground);
    // Both pictures come from the same draw list, so a difference points to the drawing and not to
    // the layout.
    Rasterize(ui.drawList(), picture);
    double difference = 0.0;
    int far = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            // Only the colour channels are compared; alpha is left out.
            const float d = glm::distance(glm::vec3(Pixel(frame, x, y)), glm::vec3(picture.at(x, y)));
            difference += d;
            far += d > 0.1f;
        }
    // Two limits work together: the mean catches a slight shift over the whole screen, and the
    // count catches a small area that is plainly wrong. The count allows 921600 / 200 = 4608
    // pixels, which leaves room for edges that the two rasterizers cover differently.
    EXPECT_LT(difference / (1280.0 * 720.0), 0.01);
    EXPECT_LT(far, 1280 * 720 / 200) << "pixels that differ clearly";
}

}  // namespace
}  // namespace ng
