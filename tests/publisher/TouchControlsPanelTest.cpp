// The touch panel follows the screens' six events exactly while it is active.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventName.h"
#include "publisher/EventCenter.h"
#include "publisher/TouchControlsPanel.h"
#include "support/SimHarness.h"

namespace ng::test {
namespace {

// The three paths are written from the root object down, so renaming Touch or a child means
// changing them too. The joystick has no path of its own here.
constexpr char kPanel[] = R"({ "objects": [ { "name": "Touch",
    "components": [ { "type": "TouchControlsPanel", "used": "Touch/Use", "fx": "Touch/Drop", "jh": "Touch/Jump" } ],
    "children": [ { "name": "Joystick" }, { "name": "Use" }, { "name": "Drop" }, { "name": "Jump" } ] } ] })";

class TouchPanel : public ::testing::Test {
  protected:
    SimHarness sim;
    SceneObject* panel = nullptr;
    void SetUp() override {
        // A failed assertion in SetUp makes gtest skip the test body, so the tests can use panel
        // without a null check.
        ASSERT_TRUE(sim.LoadSceneText(kPanel)) << ::testing::PrintToString(sim.errors());
        panel = sim.scene().Find("Touch");
    }
    // Reads the child's own flag, not its parent's. The result of Find is used unchecked, so the
    // child must exist and be found even while hidden.
    bool Shown(const char* child) { return sim.scene().Find(std::string("Touch/") + child)->activeSelf(); }
    static void Raise(const char* event) { EventCenter::Instance().TriggerEventListener(event); }
};

TEST_F(TouchPanel, EachEventSwitchesItsControl) {
    struct Case {
        const char* event;
        const char* control;
        bool shown;
    };
    // The rows run in order on one panel. Each control is hidden before it is shown, so every Show
    // row has a real change to make.
    const Case cases[] = {
        {EventName::HideJoystick, "Joystick", false}, {EventName::ShowJoystick, "Joystick", true},
        {EventName::HideUseButton, "Use", false},     {EventName::ShowUseButton, "Use", true},
        {EventName::HideDropButton, "Drop", false},   {EventName::ShowDropButton, "Drop", true},
    };
    for (const Case& c : cases) {
        Raise(c.event);
        EXPECT_EQ(Shown(c.control), c.shown) << c.event;
    }
    EXPECT_FALSE(Shown("Jump")) << "stands in for the drop button only while it is hidden";
    Raise(EventName::HideDropButton);
    EXPECT_TRUE(Shown("Jump"));
}

TEST_F(TouchPanel, ListensOnceWhileActiveAndNotAtAllWhileInactive) {
    panel->SetActive(false);
    panel->SetActive(true);
    panel->SetActive(false);
    Raise(EventName::HideUseButton);
    sim.scene().Find("Touch/Use")->SetActive(true);  // what it was given last
    panel->SetActive(true);
    EXPECT_TRUE(Shown("Use")) << "an event raised while inactive changed nothing";

    auto* component = panel->GetComponent<TouchControlsPanel>();
    const auto& listeners =
        dynamic_cast<EventInfo<>&>(*EventCenter::Instance().actionDic.at(EventName::ShowDropButton)).action;
    // The panel has been switched on three times by now, counting the load, and off twice. A
    // missed removal would leave more than one entry and a missed subscription none. The count
    // relies on listeners with the same object and method comparing equal.
    EXPECT_EQ(std::count(listeners.begin(), listeners.end(),
                         EventListener<>(component, &TouchControlsPanel::ShowFX)),
              1);

    sim.scene().Destroy(panel);
    sim.Step();
    Raise(EventName::HideJoystick);  // a destroyed panel is never called
}

}  // namespace
}  // namespace ng::test
