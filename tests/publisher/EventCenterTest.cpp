/*
 * Exercises the event center, which maps names to ordered lists of listeners and, separately, to
 * shared typed values. A listener is an object with one of its methods, and the first one added
 * under a name fixes the argument types for that name. Panels write each call into a common
 * journal, so the tests compare both who was called and in what order. Most tests use a center of
 * their own, which keeps them independent of the process-wide one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventName.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "publisher/EventCenter.h"

namespace ng {
namespace {

// A listener object that writes what it heard into a shared journal.
struct Panel {
    // Borrowed from the fixture and shared by both panels, so the lines show the order of calls
    // across them.
    std::vector<std::string>* journal;
    std::string tag;
    EventCenter* center = nullptr;

    void Show() { journal->push_back(tag + " show"); }
    void Hide() { journal->push_back(tag + " hide"); }
    void Count(int n) { journal->push_back(tag + " " + std::to_string(n)); }
    void Name(const std::string& text, float size) {
        journal->push_back(tag + " " + text + " " + std::to_string(int(size)));
    }
    // Removes itself while the raise that called it is still running.
    void ShowOnce() {
        Show();
        center->RemoveEventListener("show", this, &Panel::ShowOnce);
    }
    // Adds one more Hide listener on each call, so the list grows with every raise that reaches
    // it.
    void AddLate() {
        Show();
        center->AddEventListener("show", this, &Panel::Hide);
    }
    void Fail() { throw std::runtime_error("broken listener"); }
};

struct EventCenterTest : ::testing::Test {
    EventCenter center;
    std::vector<std::string> journal;
    Panel a{&journal, "a", &center};
    Panel b{&journal, "b", &center};

    // Clears the journal first, so the result holds this raise only. It suits events without
    // arguments.
    std::vector<std::string> Raise(const std::string& name) {
        journal.clear();
        center.TriggerEventListener(name);
        return journal;
    }
};

using Lines = std::vector<std::string>;

TEST_F(EventCenterTest, ListenersAreCalledInOrderAndEachAddCounts) {
    center.AddEventListener(EventName::ShowJoystick, &a, &Panel::Show);
    center.AddEventListener(EventName::ShowJoystick, &b, &Panel::Show);
    center.AddEventListener(EventName::ShowJoystick, &a, &Panel::Show);
    EXPECT_EQ(Raise(EventName::ShowJoystick), (Lines{"a show", "b show", "a show"}));

    // From a, b, a the last match goes and a, b is left; taking the first would have left b, a.
    center.RemoveEventListener(EventName::ShowJoystick, &a, &Panel::Show);
    EXPECT_EQ(Raise(EventName::ShowJoystick), (Lines{"a show", "b show"}))
        << "one remove takes the last of the two";
    // The object is registered but with another method, so nothing matches and the call is quietly
    // ignored.
    center.RemoveEventListener(EventName::ShowJoystick, &a, &Panel::Hide);
    center.RemoveEventListener(EventName::ShowJoystick, &b, &Panel::Hide);
    EXPECT_EQ(Raise(EventName::ShowJoystick), (Lines{"a show", "b show"}))
        << "other operations are other listeners";
}

TEST_F(EventCenterTest, RecordsLiveUntilClearedEvenWhenEmpty) {
    EXPECT_EQ(Raise("never added"), Lines{});
    // Removing under an unknown name neither throws nor creates a record.
    center.RemoveEventListener("never added", &a, &Panel::Show);
    EXPECT_FALSE(center.EventExist("never added"));

    center.AddEventListener(EventName::HideJoystick, &a, &Panel::Hide);
    center.RemoveEventListener(EventName::HideJoystick, &a, &Panel::Hide);
    // Taking away the last listener leaves an empty record behind; only clearing or deleting makes
    // the name unknown again.
    EXPECT_TRUE(center.EventExist(EventName::HideJoystick));
    EXPECT_EQ(Raise(EventName::HideJoystick), Lines{});

    center.ClearEventListener(EventName::HideJoystick);
    EXPECT_FALSE(center.EventExist(EventName::HideJoystick));
    // Count takes an int where Hide took nothing. This is accepted because clearing dropped the
    // old record together with its argument types.
    center.AddEventListener(EventName::HideJoystick, &a, &Panel::Count);  // a fresh record, of a new kind
    center.TriggerEventListener(EventName::HideJoystick, 3);
    EXPECT_EQ(journal, Lines{"a 3"});

    center.SetClassValue("score", std::make_shared<int>(7));
    center.DeleteEventListener();
    EXPECT_FALSE(center.EventExist(EventName::HideJoystick));
    ASSERT_TRUE(center.GetClassValue<int>("score"));
    EXPECT_EQ(*center.GetClassValue<int>("score"), 7) << "named values survive dropping the listeners";
}

// In the first raise a removes itself and b is still called, while the Hide that b adds stays
// silent. The second raise finds b's two listeners and adds another Hide for the one after.
TEST_F(EventCenterTest, ChangesDuringARaiseTakeEffectFromTheNextOne) {
    center.AddEventListener("show", &a, &Panel::ShowOnce);
    center.AddEventListener("show", &b, &Panel::AddLate);
    EXPECT_EQ(Raise("show"), (Lines{"a show", "b show"}));
    EXPECT_EQ(Raise("show"), (Lines{"b show", "b hide"}));
}

TEST_F(EventCenterTest, ArgumentsReachListenersOfTheirKindOnly) {
    center.AddEventListener("count", &a, &Panel::Count);
    center.AddEventListener("name", &b, &Panel::Name);
    center.TriggerEventListener("count", 5);
    center.TriggerEventListener("name", "sign", 12.0f);
    EXPECT_EQ(journal, (Lines{"a 5", "b sign 12"}));

    journal.clear();
    // The name is fixed to one int, so a listener or a raise without arguments is refused, and so
    // is 1.5f, which is not converted to an int. Each call throws before it alters the list, as
    // the last raise confirms.
    EXPECT_THROW(center.AddEventListener("count", &a, &Panel::Show), EventCenterError);
    EXPECT_THROW(center.RemoveEventListener("count", &a, &Panel::Show), EventCenterError);
    EXPECT_THROW(center.TriggerEventListener("count"), EventCenterError);
    EXPECT_THROW(center.TriggerEventListener("count", 1.5f), EventCenterError);
    center.TriggerEventListener("count", 6);
    EXPECT_EQ(journal, Lines{"a 6"}) << "a refused call changes nothing";
}

TEST_F(EventCenterTest, AThrowingListenerEndsTheRaiseAndReachesTheRaiser) {
    center.AddEventListener("show", &a, &Panel::Show);
    center.AddEventListener("show", &b, &Panel::Fail);
    // Stands behind the failing listener and is not reached: the exception leaves the raise at
    // once, with a's line already written.
    center.AddEventListener("show", &b, &Panel::Show);
    EXPECT_THROW(center.TriggerEventListener("show"), std::runtime_error);
    EXPECT_EQ(journal, Lines{"a show"});
}

TEST_F(EventCenterTest, NamedValuesAreReplacedAndTyped) {
    EXPECT_EQ(center.GetClassValue<std::string>("title"), nullptr);
    center.SetClassValue("title", std::make_shared<std::string>("first"));
    center.SetClassValue("title", std::make_shared<std::string>("second"));
    EXPECT_EQ(*center.GetClassValue<std::string>("title"), "second");
    // A wrong type throws, while an unknown name gives null, so callers can tell the two apart.
    EXPECT_THROW(center.GetClassValue<int>("title"), EventCenterError);
}

// Derives from Component, unlike Panel, so the center can notice that its listener has been
// destroyed.
struct Knob : Component {
    int heard = 0;
    void Turn() { ++heard; }
};

TEST(EventCenter, IsOneProcessWideObjectAndForgetsDestroyedComponents) {
    EXPECT_EQ(&EventCenter::Instance(), &EventCenter::Instance());

    TypeRegistry registry;
    Engine engine(registry);
    Knob* kept = engine.scene().CreateObject("kept")->AddComponent<Knob>();
    Knob* gone = engine.scene().CreateObject("gone")->AddComponent<Knob>();
    EventCenter center;
    // Added ahead of the surviving listener, so the raise has to step over the destroyed one to
    // reach it.
    center.AddEventListener("turn", gone, &Knob::Turn);
    center.AddEventListener("turn", kept, &Knob::Turn);
    engine.scene().Destroy(&gone->object());
    // A full frame follows Destroy before the event is raised. From here on gone must not be read,
    // which is why only kept is checked.
    engine.RunFrame(0.02f);
    center.TriggerEventListener("turn");
    EXPECT_EQ(kept->heard, 1) << "a destroyed component's forgotten listener is skipped";
}

}  // namespace
}  // namespace ng
