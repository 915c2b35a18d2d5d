/*
 * Checks which scene object receives pointer events, and in what order, by recording them as
 * "name:event" entries in a journal. Taking the journal also empties it, so each expectation
 * covers only what happened since the one before. The mouse helpers take positions in the same
 * coordinates as the panels, with y counted from the bottom. The later tests apply the same rules
 * to a scroll view, to several fingers and to a button's clicks and tint.
 */
#include "engine/ui/PanelGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "support/UiFixture.h"

namespace ng {
namespace {

using Journal = std::vector<std::string>;

class UiPointerTest : public UiTest {};

TEST_F(UiPointerTest, EventsComeInOrder) {
    Record(Panel("a", {200, 200}, {100, 100}));
    // The pointer starts off the panel, so the next move has to produce the enter.
    MoveMouse({500, 500});
    MoveMouse({200, 200});
    EXPECT_EQ(TakeJournal(), (Journal{"a:enter"}));
    Press({200, 200});
    // The panel spans x 150 to 250, so a release 10 away from the press is still over it and
    // counts as a click.
    Release({210, 200});
    EXPECT_EQ(TakeJournal(), (Journal{"a:down", "a:up", "a:click"}));
    MoveMouse({500, 500});
    EXPECT_EQ(TakeJournal(), (Journal{"a:exit"}));
    // A press that ends elsewhere is no click.
    MoveMouse({200, 200});
    Press({200, 200});
    Release({500, 500});
    EXPECT_EQ(TakeJournal(), (Journal{"a:enter", "a:down", "a:exit", "a:up"}));
}

TEST_F(UiPointerTest, TheTopMostCatchingElementGetsThem) {
    Record(Panel("below", {200, 200}, {100, 100}));
    SceneObject* above = Panel("above", {220, 200}, {100, 100});
    Record(above);
    // The panels span x 150 to 250 and 170 to 270, so x = 220 lies on both and the order of
    // drawing decides.
    Click({220, 200});
    EXPECT_EQ(TakeJournal(), (Journal{"above:enter", "above:down", "above:up", "above:click"}));

    // A group that lets input through hands the pointer to what lies behind.
    above->AddComponent<PanelGroup>()->blocksRaycasts = false;
    MoveMouse({221, 200});
    Click({221, 200});
    EXPECT_EQ(TakeJournal(), (Journal{"above:exit", "below:enter", "below:down", "below:up", "below:click"}));

    // A catching graphic without handlers (a fade screen) swallows everything behind it.
    SceneObject* cover = Panel("cover", {640, 360}, {1280, 720});
    MoveMouse({222, 200});
    // The cover has no recorder, so this click leaves no entry; the one below:exit comes from the
    // move.
    Click({222, 200});
    EXPECT_EQ(TakeJournal(), (Journal{"below:exit"}));
    EXPECT_TRUE(ui.IsPointerOverInterface());
    cover->GetComponent<ImageWidget>()->raycastTarget = false;
    Click({223, 200});
    EXPECT_EQ(TakeJournal(), (Journal{"below:enter", "below:down", "below:up", "below:click"}));
}

TEST_F(UiPointerTest, EventsRiseToTheNearestHandlerAndEnterFollowsTheChain) {
    SceneObject* outer = Panel("outer", {300, 300}, {200, 200});
    Record(outer);
    // Children are placed from their parent's lower left corner. The outer panel begins at (200,
    // 200), which puts the centre of plain at (250, 250) and that of inner at (350, 350).
    SceneObject* plain = Panel("plain", {50, 50}, {40, 40}, outer);  // no handler: its parent answers
    SceneObject* inner = Panel("inner", {150, 150}, {40, 40}, outer);
    Record(inner);
    (void)plain;
    MoveMouse({250, 250});  // over plain
    Click({250, 250});
    EXPECT_EQ(TakeJournal(), (Journal{"outer:enter", "outer:down", "outer:up", "outer:click"}));
    MoveMouse({350, 350});  // into inner: outer stays entered
    EXPECT_EQ(TakeJournal(), (Journal{"inner:enter"}));
    MoveMouse({1000, 600});
    EXPECT_EQ(TakeJournal(), (Journal{"inner:exit", "outer:exit"}));
}

TEST_F(UiPointerTest, DragsCarryTheMovementSinceTheLastEvent) {
    PointerRecorder* handle = Record(Panel("handle", {200, 200}, {100, 100}));
    Press({200, 200});
    MoveMouse({202, 200});  // inside the threshold: no drag yet
    MoveMouse({210, 203});
    MoveMouse({230, 213});
    Release({230, 213});
    EXPECT_EQ(TakeJournal(), (Journal{"handle:enter", "handle:down", "handle:drag", "handle:drag",
                                      "handle:up", "handle:click"}));
    // The first delta is measured from the press, 210 - 200 = 10, so the 2 moved inside the
    // threshold are not lost. The second runs from the last drag, 230 - 210 = 20. Its y is
    // negative because deltas count downwards while the positions above count upwards.
    EXPECT_EQ(handle->dragDeltas, (std::vector<glm::vec2>{{10, -3}, {20, -10}}));
}

TEST_F(UiPointerTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    SceneObject* view = Panel("view", {300, 300}, {200, 100});
    auto* scroll = view->AddComponent<ScrollView>();
    SceneObject* content = engine.scene().CreateObject("content", &view->transform());
    auto* contentRect = content->AddComponent<UiRect>();
    contentRect->Stretch();
    content->AddComponent<VerticalLayout>()->fitHeight = true;
    scroll->content = Ref<UiRect>(contentRect);
    int clicks = 0;
    for (int i = 0; i < 4; ++i) {
        SceneObject* row = Panel("row", {0, 0}, {0, 50}, content);
        row->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
        // Recording only the up event leaves the drag to the view.
        Record(row)->kinds = kPointerUp;
    }
    // The layout has to run before the range is read: four rows of 50 make 200 in a view 100 high,
    // which leaves 100 to scroll.
    Frame();
    EXPECT_FLOAT_EQ(scroll->scrollRange(), 100.0f);
    scroll->verticalNormalizedPosition = 0.0f;  // at the bottom
    Frame();
    Press({300, 300});
    MoveMouse({300, 280});  // pulling the content down 20, then 10 more
    MoveMouse({300, 270});
    Release({300, 270});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(TakeJournal(), (Journal{"row:up"})) << "the press ends when the drag goes to the view";
    EXPECT_NEAR(scroll->verticalNormalizedPosition, 0.3f, 1e-5f);  // shows 30 of the 100 further up
    // The view now shows 70 to 170 of the content, counted from its top. A click 20 below the
    // view's top edge hits 90, which is on the second row, and proves that buttons still work
    // after a drag.
    Click({300, 330});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, FingersArePointersOfTheirOwn) {
    Record(Panel("stick", {150, 150}, {200, 200}));
    Record(Panel("button", {1100, 150}, {100, 100}));
    const auto touch = [&](std::vector<UiPointerInput> fingers) {
        UiInputFrame in;
        in.pointers = std::move(fingers);
        Send(std::move(in));
    };
    // The three flags say that the finger is down, that it went down in this frame and that it was
    // lifted in this frame. The quick tap below sets all of them at once.
    touch({{0, At({150, 150}), true, true, false}});
    touch({{0, At({160, 150}), true, false, false}, {1, At({1100, 150}), true, true, true}});  // a quick tap
    touch({{0, At({160, 150}), false, false, true}});
    touch({});
    // Finger 0 keeps the stick while finger 1 taps. A lifted finger also exits, unlike the mouse,
    // which stays over the panel after a click.
    EXPECT_EQ(TakeJournal(),
              (Journal{"stick:enter", "stick:down", "stick:drag", "button:enter", "button:down", "button:up",
                       "button:click", "button:exit", "stick:up", "stick:click", "stick:exit"}));
}

TEST_F(UiPointerTest, ButtonClicksOnlyWhileInteractableAndTints) {
    SceneObject* o = Panel("button", {200, 200}, {100, 100});
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto* image = o->GetComponent<ImageWidget>();
    MoveMouse({200, 200});
    // A frame passes between each change of state and the reading of the tint.
    Frame();
    EXPECT_EQ(image->tint, button->colors.highlighted);
    Press({200, 200});
    Frame();
    EXPECT_EQ(image->tint, button->colors.pressed);
    Release({200, 200});
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Click({200, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint, button->colors.disabled);

    // The button itself is switched on again, so only the group can be what stops the next click.
    button->interactable = true;
    o->AddComponent<PanelGroup>()->interactable = false;  // groups switch off what they hold
    Click({200, 200});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ng
