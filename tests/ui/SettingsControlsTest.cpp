// The option bars of the settings screen: stepping with wrap-around, and the resolution bar's
// list made from the display's modes.
#include <gtest/gtest.h>

#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Text.h"
#include "engine/window/Screen.h"
#include "support/SimHarness.h"
#include "ui/ResolutionBar.h"

namespace ng::test {
namespace {

// Two bars under one canvas. Quality is a plain SettingsBar that writes into the Text on its own
// object. Resolution pairs a Dropdown with a ResolutionBar: a change of the dropdown calls the
// bar's StateChanged, and the bar writes into the child Label.
constexpr char kBars[] =
    R"({ "objects": [ { "name": "Menu", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Quality", "components": [ { "type": "Text" },
        { "type": "SettingsBar", "valueText": "Menu/Quality", "settingsValuesGroup": ["低", "中", "高", "极高"] } ] },
    { "name": "Resolution", "components": [ { "type": "UiRect" }, { "type": "Dropdown", "onValueChanged": [
          { "object": "Menu/Resolution", "component": "ResolutionBar", "operation": "StateChanged" } ] },
        { "type": "ResolutionBar", "valueText": "Menu/Resolution/Label", "currentSettingsGroupID": 0 } ],
      "children": [ { "name": "Label", "components": [ { "type": "Text" } ] } ] } ] } ] })";

// The display's modes are static state shared with other tests, so the destructor puts the usual
// pair back whatever a test has set.
class SettingsControls : public ::testing::Test {
  protected:
    SimHarness sim;
    ~SettingsControls() override { Screen::SetHeadless(1280, 720, {{1920, 1080, 60}, {1280, 720, 60}}); }

    // Called by each test instead of from SetUp, because the resolution bar makes its list from
    // the modes in force when the scene starts. A test that needs its own modes must set them
    // before this call.
    void Load() {
        ASSERT_TRUE(sim.LoadSceneText(kBars)) << ::testing::PrintToString(sim.errors());
        sim.Step();
        bar = sim.scene().Find("Menu/Resolution")->GetComponent<ResolutionBar>();
        dropdown = sim.scene().Find("Menu/Resolution")->GetComponent<Dropdown>();
        label = sim.scene().Find("Menu/Resolution/Label")->GetComponent<Text>();
    }
    // Borrowed from the loaded scene, which owns the components; they hold until another scene is
    // loaded.
    ResolutionBar* bar = nullptr;
    Dropdown* dropdown = nullptr;
    Text* label = nullptr;
};

// With four labels the indices run from 0 to 3: previous from 0 lands on 3, and next from 3 lands
// on 0 again.
TEST_F(SettingsControls, APlainBarStepsThroughItsLabelsAndWrapsAtBothEnds) {
    Load();
    SettingsBar* quality = sim.scene().Find("Menu/Quality")->GetComponent<SettingsBar>();
    Text* shown = sim.scene().Find("Menu/Quality")->GetComponent<Text>();
    EXPECT_EQ(shown->text, "低");
    quality->ClickPrevious();
    EXPECT_EQ(shown->text, "极高");
    EXPECT_EQ(quality->currentSettingsGroupID, 3);
    quality->ClickNext();
    EXPECT_EQ(shown->text, "低");
    quality->StateChanged(2);
    EXPECT_EQ(shown->text, "高");
    EXPECT_EQ(quality->currentSettingsGroupID, 0) << "showing a label selects nothing";
}

// The widths 779 and 780 sit on either side of the limit: 780 is kept and 779 dropped. The list
// runs opposite to the display's order, so the largest mode comes first. Entries 0 and 1 both
// match the current 1920 x 1080 and differ only in rate, and the later one, 1, is selected.
TEST_F(SettingsControls, TheResolutionListDropsNarrowModesKeepsRatesAndSelectsTheCurrentSize) {
    // As a display reports them, smallest first.
    Screen::SetHeadless(1920, 1080,
                        {{640, 480, 60}, {779, 600, 60}, {780, 600, 60}, {1920, 1080, 50}, {1920, 1080, 60}});
    Load();
    const std::vector<DisplayMode> expected{{1920, 1080, 60}, {1920, 1080, 50}, {780, 600, 60}};
    EXPECT_EQ(bar->listed(), expected);
    EXPECT_EQ(dropdown->options,
              (std::vector<std::string>{"1920 x 1080 @ 60Hz", "1920 x 1080 @ 50Hz", "780 x 600 @ 60Hz"}));
    EXPECT_EQ(bar->currentSettingsGroupID, 1) << "of the entries of the current size the last is selected";
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(label->text, "1920 x 1080 @ 50Hz");

    // Steps from 1 to 2 and applies the mode at once, which the current width of 780 shows. The
    // next step forward wraps from 2 to 0, and the one back from 0 to 2.
    bar->SetRes(true);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label->text, "780 x 600 @ 60Hz");
    EXPECT_EQ(Screen::currentResolution().width, 780);
    bar->SetRes(true);
    EXPECT_EQ(dropdown->value(), 0) << "past the last entry: the first";
    bar->SetRes(false);
    EXPECT_EQ(dropdown->value(), 2) << "before the first: the last";
    EXPECT_EQ(bar->currentSettingsGroupID, 1) << "the arrows step the dropdown, not the bar's own index";

    // The dropdown stands at 2, so this is a real change. It must carry through to the label and
    // the screen without SetRes, taking the height from 600 back to 1080.
    dropdown->SetValue(0);  // picked from the list
    EXPECT_EQ(label->text, "1920 x 1080 @ 60Hz");
    EXPECT_EQ(Screen::currentResolution().height, 1080);
}

// The only mode is 640 wide, so the list is empty and wrap-around has no index to land on. Both
// ways of stepping must then return without touching the screen size.
TEST_F(SettingsControls, WithNoWideEnoughModeTheBarHasNothingToStepTo) {
    Screen::SetHeadless(640, 480, {{640, 480, 60}});
    Load();
    EXPECT_TRUE(dropdown->options.empty());
    bar->SetRes(true);
    bar->ClickNext();
    EXPECT_EQ(Screen::currentResolution().width, 640);
}

}  // namespace
}  // namespace ng::test
