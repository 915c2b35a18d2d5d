/*
 * Loads a small menu from JSON scene text and then clicks in it, so that parsing, references by
 * path and authored listeners are proved in one pass. The scene is stepped once before anything is
 * read. Press and release go in as two input frames with a step after each. The slider ends at its
 * minimum only if the click reached the button and its listener found the slider.
 */
#include <gtest/gtest.h>

#include "engine/ui/InterfaceModule.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// A settings row written as scene content: every field reads, references resolve, names of
// enum values work, and the button's authored listener calls the slider.
TEST(UiContent, AuthoredWidgetsLoadAndWork) {
    SimHarness sim;
    auto& ui = *sim.engine().Find<InterfaceModule>();
    ui.SetScreenSize({1280, 720});
    ASSERT_TRUE(sim.LoadSceneText(R"({ "objects": [
      { "name": "Menu", "components": [ { "type": "Canvas", "screenMatch": "Expand" } ],
        "children": [
          { "name": "Volume", "components": [
              { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 300],
                "sizeDelta": [400, 20] },
              { "type": "ImageWidget", "color": "#404048" },
              { "type": "Slider", "minValue": 0.1, "maxValue": 1, "value": 5, "fillRect": "Menu/Volume/Fill" } ],
            "children": [ { "name": "Fill", "components": [ { "type": "UiRect" }, { "type": "ImageWidget" } ] } ] },
          { "name": "Mute", "components": [
              { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [600, 300],
                "sizeDelta": [80, 40] },
              { "type": "ImageWidget", "shape": "Ellipse" },
              { "type": "Button", "colors": { "highlighted": "#FFEEAA" },
                "onClick": [ { "object": "Menu/Volume", "component": "Slider", "operation": "SetValue",
                               "argument": 0.1 } ] } ] },
          { "name": "Resolution", "components": [
              { "type": "UiRect" },
              { "type": "Dropdown", "options": ["1920 x 1080 @ 60Hz", "1280 x 720 @ 60Hz"], "value": 1,
                "captionText": "Menu/Resolution/Caption" } ],
            "children": [ { "name": "Caption", "components": [
                { "type": "Text", "fontSize": 22, "alignment": "MiddleLeft", "verticalOverflow": "Truncate" } ] } ] }
        ] } ] })"));
    sim.Step(1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(sim.errors().empty()) << sim.errors().front();

    auto* slider = sim.scene().Find("Menu/Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "an authored value outside the range is clamped";
    // The caption is authored without text. Value 1 counts from zero, so the second option must
    // appear here.
    auto* caption = sim.scene().Find("Menu/Resolution/Caption")->GetComponent<Text>();
    EXPECT_EQ(caption->text, "1280 x 720 @ 60Hz");
    EXPECT_EQ(caption->alignment, TextAnchor::MiddleLeft);

    // Mute is centred 300 above the bottom of a 720 high screen and pointers count from the top,
    // hence y = 420. It begins at x 560 and the slider ends at x 500, so the click can change the
    // value only through the listener.
    UiInputFrame press;
    press.pointers = {{kMousePointer, {600, 420}, true, true, false}};
    ui.FeedInput(press);
    sim.Step(1);
    UiInputFrame release;
    release.pointers = {{kMousePointer, {600, 420}, false, false, true}};
    ui.FeedInput(release);
    sim.Step(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

}  // namespace
}  // namespace ng
