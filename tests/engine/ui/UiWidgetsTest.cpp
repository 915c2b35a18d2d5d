/*
 * Drives a slider, a dropdown and a scroll view with simulated pointer input and checks the
 * values, reports and rectangles that come out. The slider and dropdown fixtures build their
 * widget in SetUp and collect what onValueChanged passes in a changes vector, so a test can tell a
 * reported change from a silent one. Anchors, clip rectangles and text heights are read after a
 * Frame call has followed the change that affects them.
 */
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "support/UiFixture.h"

namespace ng {
namespace {

class UiSliderTest : public UiTest {
  protected:
    Slider* slider = nullptr;
    UiRect* fill = nullptr;
    UiRect* handle = nullptr;
    std::vector<float> changes;

    // A 400-wide slider at x 200..600 with a fill and a handle on a full-width track.
    void SetUp() override {
        SceneObject* o = Panel("slider", {400, 300}, {400, 40});
        slider = o->AddComponent<Slider>();
        SceneObject* track = engine.scene().CreateObject("track", &o->transform());
        track->AddComponent<UiRect>()->Stretch();
        fill = Panel("fill", {0, 0}, {0, 0}, track)->GetComponent<UiRect>();
        handle = Panel("handle", {0, 0}, {20, 0}, track)->GetComponent<UiRect>();
        // The slider reaches its fill and handle through these references, and the tests read the
        // same two rects back to see where it put them.
        slider->fillRect = Ref<UiRect>(fill);
        slider->handleRect = Ref<UiRect>(handle);
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
};

TEST_F(UiSliderTest, ClampsAndRounds) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // The fourth row starts below a minimum that is not zero, so 0 becomes 0.1. The whole-number
    // row 0.5..2.5 expects 1, a whole number inside the range, and NAN is expected to land on the
    // minimum.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 3, 1},
        {0, 1, false, -2, 0},        {0.1f, 2, false, 0, 0.1f},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 9.6f, 10},
        {0.5f, 2.5f, true, 0, 1},    {0, 1, false, NAN, 0},
        {2, 1, false, 5, 2},  // a reversed range still clamps
    };
    // One slider serves every row, so the range and rounding mode are set before SetValue and the
    // value left by the previous row must not matter.
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(UiSliderTest, NotifiesOnlyRealChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(7.0f);
    slider->SetValue(9.0f);  // clamps to 1 again: no change
    slider->SetValueWithoutNotify(0.2f);
    // Five calls give two reports: 0.5 once, then 7 clamped to 1. The repeated 0.5, the 9 that
    // clamps to 1 again and the silent 0.2 add nothing.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    slider->maxValue = 0.1f;  // narrowing the range pulls the value in without a report
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiSliderTest, PointerSetsTheValueAlongTheTrack) {
    slider->minValue = 0;
    slider->maxValue = 20;
    // The track spans x 200..600, so x 300 gives (300 - 200) / 400 = 0.25, and 0.25 of the range
    // 0..20 is 5.
    Press({300, 300});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    MoveMouse({500, 310});
    EXPECT_FLOAT_EQ(slider->value(), 15.0f);
    // The pointer is now outside the slider's rectangle, but the button is still held, so the drag
    // goes on and the value stops at the maximum.
    MoveMouse({900, 310});  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 20.0f);
    Release({900, 310});
    slider->SetValue(10);
    Frame();
    // 10 in the range 0..20 is half way, so the fill ends and the handle sits at anchor 0.5.
    EXPECT_EQ(fill->anchorMax.x, 0.5f);
    EXPECT_EQ(handle->anchorMin.x, 0.5f);
    EXPECT_EQ(handle->pixelRect().x, 390.0f);  // 20 wide, centred at 400
    EXPECT_EQ(changes, (std::vector<float>{5.0f, 15.0f, 20.0f, 10.0f}));

    // An accepted click at x 300 would set 5 again, so a value still at 10 shows that the click
    // was ignored.
    slider->interactable = false;
    Click({300, 300});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

class UiDropdownTest : public UiTest {
  protected:
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> changes;

    void SetUp() override {
        SceneObject* o = Panel("dropdown", {640, 500}, {300, 40});
        dropdown = o->AddComponent<Dropdown>();
        caption = Element("caption", {150, 20}, {280, 40}, o)->AddComponent<Text>();
        dropdown->captionText = Ref<Text>(caption);
        dropdown->itemHeight = 40;
        dropdown->AddOptions({"1920 x 1080 @ 60Hz", "1280 x 720 @ 60Hz", "800 x 600 @ 60Hz"});
        // Listening starts after the options are added, so changes holds only what a test causes.
        dropdown->onValueChanged.Add([this](int v) { changes.push_back(v); });
        Frame();
    }
    // Canvas centre of option i in the open list (it hangs below the dropdown, 40 a row).
    static glm::vec2 Option(int i) { return {640, 480 - 20 - 40 * float(i)}; }
};

TEST_F(UiDropdownTest, KeepsAValidValueAndShowsIt) {
    EXPECT_EQ(caption->text, "1920 x 1080 @ 60Hz");
    dropdown->SetValue(2);
    // With three options the last index is 2, so 9 becomes the value already held, while -1
    // becomes 0 and is reported.
    dropdown->SetValue(9);  // clamps to 2: no change
    dropdown->SetValue(-1);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    // Skipping the report must not skip the caption, which still follows the value.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text, "1280 x 720 @ 60Hz");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
    // With no options there is no valid index to move to, so the value stays 0.
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(UiDropdownTest, ClickOpensTheListAndPickingAnOptionClosesIt) {
    Click({640, 500});
    ASSERT_TRUE(dropdown->isOpen());
    EXPECT_EQ(root->transform().children().back(), &dropdown->listObject()->transform())
        << "on top of the canvas";
    Frame();
    // The dropdown's lower edge is at 500 - 20 = 480, so row 2 is centred at 480 - 20 - 80 = 380.
    MoveMouse(Option(2));
    Click(Option(2));
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(caption->text, "800 x 600 @ 60Hz");

    // A click beside the list closes it and changes nothing.
    Click({640, 500});
    Frame();
    Click({100, 100});
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(changes.size(), 1u);
    // isOpen turns false with the click itself, while the list object is looked up only after
    // another frame.
    Frame();
    EXPECT_EQ(engine.scene().Find("Dropdown List"), nullptr);
}

class UiLayoutTest : public UiTest {};

TEST_F(UiLayoutTest, ScrollViewShowsTheBottomOfAGrowingLog) {
    SceneObject* view = Panel("log", {640, 360}, {400, 200});
    auto* scroll = view->AddComponent<ScrollView>();
    SceneObject* content = engine.scene().CreateObject("content", &view->transform());
    auto* contentRect = content->AddComponent<UiRect>();
    contentRect->Stretch();
    auto* layout = content->AddComponent<VerticalLayout>();
    // The content's height follows its lines, which is what gives the view something to scroll.
    layout->fitHeight = true;
    layout->spacing = 4;
    scroll->content = Ref<UiRect>(contentRect);
    std::vector<Text*> lines;
    for (int i = 0; i < 12; ++i) {
        SceneObject* line = engine.scene().CreateObject("line", &content->transform());
        line->AddComponent<UiRect>();
        auto* text = line->AddComponent<Text>();
        text->fontSize = 20;
        text->text =
            i == 5 ? "一行很长的日志文字一行很长的日志文字一行很长的日志文字一行很长的日志文字" : "日志";
        lines.push_back(text);
    }
    // Position 0 is the bottom and 1 the top. It is set before the first frame, so the view must
    // apply it to the content height found in that frame.
    scroll->verticalNormalizedPosition = 0.0f;
    Frame();

    const float one = lines[0]->rect()->size().y;
    EXPECT_GT(lines[5]->rect()->size().y, 1.5f * one) << "a wrapped line is taller";
    // Twelve lines have eleven gaps: eleven single lines, the wrapped one and 11 * 4 = 44 of
    // spacing.
    EXPECT_NEAR(contentRect->size().y, 11 * one + lines[5]->rect()->size().y + 11 * 4, 0.01f);
    const UiRect* viewRect = view->GetComponent<UiRect>();
    EXPECT_NEAR(lines.back()->rect()->canvasMin().y, viewRect->canvasMin().y, 0.01f);
    // The view is 400 by 200 around (640, 360), so its lower left corner is (640 - 200, 360 - 100)
    // = (440, 260).
    EXPECT_EQ(lines[0]->rect()->clip(), glm::ivec4(440, 260, 400, 200));

    // The wheel moves it up; it stops at the top.
    UiInputFrame wheel;
    // Large enough to overshoot the top, so the position has to be clamped to 1.
    wheel.scroll = 1000;
    mouse = {640, 360};
    MouseFrame(mouse, false, wheel);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition, 1.0f);
    Frame();
    EXPECT_NEAR(lines[0]->rect()->canvasMax().y, viewRect->canvasMax().y, 0.01f);
}

}  // namespace
}  // namespace ng
