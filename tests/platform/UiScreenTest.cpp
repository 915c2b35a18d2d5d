// A test screen with the widgets the game's menus use, drawn in software: Chinese text in colour
// markup (with a dialog line's transparent tail), a slider, an open dropdown and a focused input
// field. Set NG_UI_SCREENSHOT to a file path to keep the picture.
#include <cstdlib>

#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/UiFixture.h"
#include "support/UiRaster.h"

namespace ng {
namespace {

const glm::vec4 kBackground{0.07f, 0.07f, 0.09f, 1.0f};

class UiScreenTest : public UiTest {
  protected:
    Text* AddText(const std::string& name, glm::vec2 center, glm::vec2 size, const std::string& text,
                  float fontSize, SceneObject* parent = nullptr) {
        auto* t = Element(name, center, size, parent)->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        return t;
    }
};

TEST_F(UiScreenTest, DrawsTheTestScreenCleanly) {
    Panel("background", {640, 360}, {1280, 720})->GetComponent<ImageWidget>()->color = kBackground;
    Text* title =
        AddText("title", {640, 670}, {1200, 60},
                "<color=#FFD75E>设置</color>：<color=#66CCFF>音量</color>与<color=orange>灵敏度</color>", 40);
    title->alignment = TextAnchor::MiddleCenter;

    // A dialog line four letters in: the rest is laid out but must leave no trace.
    const std::string typed = "晚上好，";
    Text* dialog = AddText("dialog", {640, 560}, {1100, 90},
                           "<color=#FF4040>" + typed +
                               "</color><color=#00000000>我想要一个加了奶酪的汉堡，"
                               "再来一杯热咖啡。外面的雨下得很大，你一个人值夜班不害怕吗？</color>",
                           30);
    AddText("names", {640, 440}, {1100, 100},
            "啤酒 咖啡胶囊 生菜 抓取 阅读笔记 番茄酱 刀 汉堡肉包装 打开 打开烹饪书 杯子 苏打水 生的汉堡肉 "
            "奶酪包装 "
            "响铃 收取 盖子 交谈 生的热狗 关闭 热狗包装 结束班次 面包 芥末酱 奶酪 回答 — 第 1 天 游戏结束 "
            "感谢你的游玩!",
            24);

    AddText("volume label", {180, 330}, {200, 40}, "音量", 26)->alignment = TextAnchor::MiddleRight;
    SceneObject* sliderObject = Panel("slider", {500, 330}, {400, 16});
    sliderObject->GetComponent<ImageWidget>()->color = {0.25f, 0.25f, 0.28f, 1};
    auto* slider = sliderObject->AddComponent<Slider>();
    SceneObject* fillArea = engine.scene().CreateObject("fill area", &sliderObject->transform());
    fillArea->AddComponent<UiRect>()->Stretch();
    SceneObject* fill = Panel("fill", {0, 0}, {0, 0}, fillArea);
    fill->GetComponent<ImageWidget>()->color = {0.95f, 0.6f, 0.15f, 1};
    SceneObject* handle = Panel("handle", {0, 0}, {30, 14}, fillArea);
    handle->GetComponent<ImageWidget>()->shape = ImageShape::Ellipse;
    slider->fillRect = Ref<UiRect>(fill->GetComponent<UiRect>());
    slider->handleRect = Ref<UiRect>(handle->GetComponent<UiRect>());
    slider->SetValue(0.7f);
    AddText("volume value", {760, 330}, {80, 40}, "0.70", 24)->alignment = TextAnchor::MiddleLeft;

    AddText("resolution label", {180, 250}, {200, 40}, "分辨率", 26)->alignment = TextAnchor::MiddleRight;
    SceneObject* dropdownObject = Panel("dropdown", {450, 250}, {300, 40});
    dropdownObject->GetComponent<ImageWidget>()->color = {0.22f, 0.22f, 0.25f, 1};
    auto* dropdown = dropdownObject->AddComponent<Dropdown>();
    Text* caption = AddText("caption", {150, 20}, {270, 40}, "", 22, dropdownObject);
    caption->alignment = TextAnchor::MiddleLeft;
    dropdown->captionText = Ref<Text>(caption);
    dropdown->AddOptions(
        {"1920 x 1080 @ 60Hz", "1600 x 900 @ 60Hz", "1280 x 720 @ 60Hz", "800 x 600 @ 60Hz"});
    dropdown->SetValue(2);

    AddText("command label", {980, 250}, {200, 40}, "控制台", 26)->alignment = TextAnchor::MiddleCenter;
    SceneObject* fieldObject = Panel("field", {980, 200}, {360, 40});
    fieldObject->GetComponent<ImageWidget>()->color = {0.92f, 0.92f, 0.9f, 1};
    auto* field = fieldObject->AddComponent<InputField>();
    Text* fieldLabel = AddText("field text", {180, 20}, {340, 40}, "", 22, fieldObject);
    fieldLabel->color = {0.1f, 0.1f, 0.1f, 1};
    fieldLabel->alignment = TextAnchor::MiddleLeft;
    field->textComponent = Ref<Text>(fieldLabel);
    field->caretBlinkRate = 0;
    field->SetText("gravity 9.81 重力");
    field->ActivateInputField();
    field->SetCaretPosition(10);

    Frame();
    dropdown->Show();
    Frame();

    RasterImage picture(1280, 720, kBackground);
    Rasterize(ui.drawList(), picture);
    if (const char* path = std::getenv("NG_UI_SCREENSHOT")) {
        EXPECT_TRUE(WritePng(path, picture));
    }

    // The typed letters are drawn in their colour; the transparent rest leaves only background.
    const TextLayout& layout = dialog->layout();
    const glm::vec4 box = dialog->rect()->pixelRect();
    const int typedCount = 4;
    int colored = 0;
    bool tailClean = true;
    for (std::size_t i = 0; i < layout.chars.size(); ++i) {
        const PlacedChar& c = layout.chars[i];
        const TextLine& line = layout.lines[std::size_t(c.line)];
        for (int y = int(box.y + line.baseline - layout.ascender); y < int(box.y + line.baseline); ++y)
            // Two pixels in from the left: the last typed letter's ink may reach over its advance.
            for (int x = int(box.x + c.x) + 2; x < int(box.x + c.x + c.advance); ++x) {
                const glm::vec4 p = picture.at(x, y);
                if (int(i) < typedCount && p.r > 0.5f && p.g < 0.4f) ++colored;
                if (int(i) >= typedCount && glm::distance(p, kBackground) > 1e-3f) tailClean = false;
            }
    }
    EXPECT_GT(colored, 100);
    EXPECT_TRUE(tailClean);

    const glm::vec4 fillRect = fill->GetComponent<UiRect>()->pixelRect();
    EXPECT_NEAR(fillRect.z, 280.0f, 0.5f);
    EXPECT_NEAR(picture.at(int(fillRect.x + 20), int(fillRect.y + 8)).g, 0.6f, 0.01f);

    // The open list covers what lies below the dropdown, and its chosen row is drawn.
    ASSERT_TRUE(dropdown->isOpen());
    EXPECT_GT(glm::distance(picture.at(400, 720 - 180), kBackground), 0.05f);

    // The caret stands after "gravity 9." in the caret colour.
    const float caretX = fieldLabel->rect()->pixelRect().x + fieldLabel->CaretX(10);
    const glm::vec4 caretPixel = picture.at(int(std::round(caretX)), 520);
    EXPECT_LT(glm::distance(caretPixel, field->caretColor), 1e-3f);
}

}  // namespace
}  // namespace ng
