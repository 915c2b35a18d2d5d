// Pressing the story props: the phone, a note, the clock that ends the day, the electric box,
// the gift, the bell, the coins and the cookbook.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>

#include "core/PreferenceKey.h"
#include "core/ScreenRequests.h"
#include "engine/app/PreferenceStore.h"
#include "engine/audio/AudioDevice.h"
#include "shift/Clock.h"
#include "shift/ElectricBox.h"
#include "shift/ShiftFixture.h"
#include "story/Coins.h"
#include "story/Cookbook.h"
#include "story/Gift.h"
#include "story/Phone.h"
#include "story/ServiceBell.h"
#include "story/StickyNote.h"

namespace ng::test {
namespace {

// Stands in for the screens, noting what the props ask of them.
struct RecordingScreens : Component, ScreenRequests {
    // One string is kept per call, so comparing the whole vector checks which screen was asked
    // for, how often and in what order. A plain "NextDay" also proves that skipFadeIn was false.
    std::vector<std::string> asked;
    void OnCreate() override { ScreenRequests::SetCurrent(this); }
    void NextDayScreen(bool skipFadeIn) override { asked.push_back(skipFadeIn ? "NextDay skip" : "NextDay"); }
    void EndCredit() override { asked.push_back("EndCredit"); }
    void OpenCookBook() override { asked.push_back("CookBook"); }
};

class Props : public ShiftFixture {
  protected:
    // The initializer runs after the ShiftFixture constructor, when the scene is up, and before
    // any test body, so the recorder exists before the first prop does.
    RecordingScreens* screens = Object("TestScreens", {0, 0, 0})->AddComponent<RecordingScreens>();

    // Adds the prop and runs one frame before handing it back, so fields set by the test come
    // after that frame. A prop that needs parts in place before its first frame is built by hand
    // instead, as the bell and the coins are.
    template <class T>
    T* Prop(const std::string& name) {
        T* prop = Object(name, {0, 1, 2})->template AddComponent<T>();
        Step();
        return prop;
    }
    AudioObject* Sound(const std::string& name, const std::shared_ptr<AudioClip>& clip) {
        SceneObject* o = Object(name, {0, 1, 2});
        o->AddComponent<AudioSource>()->clip = clip;
        return o->AddComponent<AudioObject>();
    }
    // Matches on the clip's name, so clips in one test need different names. The count runs from
    // the start of the test and is not reset, so callers compare running totals.
    int Plays(const std::shared_ptr<AudioClip>& clip) {
        int n = 0;
        for (const PlayedSound& s : sim.engine().Find<AudioDevice>()->played()) n += s.clip == clip->name();
        return n;
    }
};

TEST_F(Props, ThePhonePlaysItsDialogAndReportsOnlyTheFirstNightsCall) {
    Phone* phone = Prop<Phone>("Phone");
    phone->PhoneCall();
    EXPECT_EQ(raised, (std::vector<std::string>{"PhoneCallReceived"}));
    // Both dialogs exist because ShiftFixture adds 48 of one line each. Dialog 0 has to raise its
    // own IDs around PhoneAnswer, while dialog 5 raises PhoneAnswer alone.
    for (const int dialogID : {0, 5}) {
        raised.clear();
        phone->SetDialogID(dialogID);
        phone->Press();
        EXPECT_EQ(dialog->GetCurrentDialog(), dialogID);
        Step();
        Tap();  // swallowed: the press's own input
        Tap();
        const std::vector<std::string> expected =
            dialogID == 0 ? std::vector<std::string>{"dialog0step0", "PhoneAnswer", "dialog0"}
                          : std::vector<std::string>{"PhoneAnswer"};
        EXPECT_EQ(raised, expected) << dialogID;
        EXPECT_TRUE(phone->canInteract);
    }
}

TEST_F(Props, ANoteRustlesAndCanBeReadAgain) {
    auto clip = Clip("paper");
    StickyNote* note = Prop<StickyNote>("Note");
    note->dialogID = 9;
    note->noteSound = Sound("Rustle", clip);
    // The second round works because the fixture's lines are all main lines, which a dialog
    // already shown still plays. The play count is a running total: 1 after the first read, 2
    // after the second.
    for (int read = 1; read <= 2; ++read) {
        note->Press();
        EXPECT_EQ(dialog->GetCurrentDialog(), 9);
        Step();
        Tap();
        Tap();
        EXPECT_FALSE(dialog->isDialogActive());
        EXPECT_EQ(Plays(clip), read);
    }
}

TEST_F(Props, TheClockEndsTheDayAndShowsTheNextDayScreen) {
    Clock* clock = Prop<Clock>("WallClock");
    manager->currentDay = 1;
    // Starts away from 0 so that the reset to the first customer can be seen.
    manager->currentCustomer = 3;
    clock->Press();
    EXPECT_EQ(manager->currentDay, 2);
    EXPECT_EQ(manager->currentCustomer, 0);
    // The fallback of -1 keeps a missing key from passing as a stored day. No frame runs after the
    // press, so the day, the stored value and the screen request must all be done inside Press.
    EXPECT_EQ(sim.preferences().GetInt(PreferenceKey::currentDay, -1), 2);
    EXPECT_EQ(raised, (std::vector<std::string>{"ClockClicked"}));
    EXPECT_EQ(screens->asked, (std::vector<std::string>{"NextDay"}));
    EXPECT_FALSE(clock->canInteract);
    // Press is called directly, so the prop itself has to refuse the second call; a cleared
    // canInteract that only the player's code respects would not be enough.
    clock->Press();
    EXPECT_EQ(manager->currentDay, 2) << "pressed again it does nothing";
}

TEST(Clock, TheStoredDaySurvivesAKillRightAfterThePress) {
    // The process ID in the name keeps test processes running side by side off each other's file.
    const std::string path =
        std::filesystem::temp_directory_path() / ("ng-clock-" + std::to_string(::getpid()) + ".json");
    // A file left by an earlier run could hold the expected day and hide a missing write.
    std::filesystem::remove(path);
    {
        SimHarness game{SimOptions{.preferencesPath = path}};
        ASSERT_TRUE(game.LoadSceneText(R"({ "objects": [
          { "name": "Managers", "components": [{ "type": "GameManager", "currentDay": 0 }] },
          { "name": "Clock", "components": [{ "type": "Clock" }] } ] })"));
        game.Step();
        // The day goes from 0 to 1 in memory here. The check then opens a second store on the same
        // path while the game is still alive, so it sees only what Press has already put on disk.
        game.scene().Find("Clock")->GetComponent<Clock>()->Press();
        // Killed here: no frame end, no shutdown.
        EXPECT_EQ(PreferenceStore(path).GetInt(PreferenceKey::currentDay, -1), 1);
    }
    std::filesystem::remove(path);
}

TEST_F(Props, TheElectricBoxTurnsTheLightsOnEveryTimeAndEndsTheGameWhenTold) {
    ElectricBox* box = Prop<ElectricBox>("Fuses");
    manager->currentDay = 2;
    box->Press();
    EXPECT_EQ(raised, (std::vector<std::string>{"TurnOnLights2", "TurnOnLights"}));
    raised.clear();
    // The flag adds EndGameCutscene after the two light IDs and replaces neither. The box stays
    // usable, unlike the clock.
    box->SetGameEnded(true);
    box->Press();
    EXPECT_EQ(raised, (std::vector<std::string>{"TurnOnLights2", "TurnOnLights", "EndGameCutscene"}));
    EXPECT_TRUE(box->canInteract);
}

TEST_F(Props, TheGiftGoesOffAndTheCreditsFollow) {
    Gift* gift = Prop<Gift>("Gift");
    gift->Press();
    EXPECT_EQ(raised, (std::vector<std::string>{"GiftBomb"}));
    Seconds(0.5f);
    // This press, half a second in, must neither raise GiftBomb again nor restart the wait. The
    // credits are due by 0.75 s from the first press, and a wait begun anew here would miss that.
    gift->Press();
    EXPECT_EQ(raised.size(), 1u) << "it opens once";
    EXPECT_TRUE(screens->asked.empty());
    Seconds(0.25f);
    EXPECT_EQ(raised, (std::vector<std::string>{"GiftBomb", "EndCredit"}));
    EXPECT_EQ(screens->asked, (std::vector<std::string>{"EndCredit"}));
}

TEST_F(Props, TheBellRingsWhenPressedOrHit) {
    SceneObject* bellObject = Object("Bell", {2, 0.1f, 0});
    // The collider spans heights 0 to 0.2, right under the spot where the item is dropped, and is
    // there before the bell's first frame.
    bellObject->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    ServiceBell* bell = bellObject->AddComponent<ServiceBell>();
    Step();
    bell->Press();
    EXPECT_EQ(raised, (std::vector<std::string>{"ServiceBellSound"}));
    raised.clear();
    Item<GrabObject>("Thrown", {2, 1.5f, 0});
    // A fall of about 1.3 m takes roughly half a second, so one second leaves time for the item to
    // settle. Exactly one ID is expected, so resting on the bell must not keep ringing it.
    Seconds(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"ServiceBellSound"})) << "hit by a falling item";
}

TEST_F(Props, CoinsShowAHandfulWithAtLeastOneBillAndAreTakenWithOneSound) {
    auto clip = Clip("clink");
    SceneObject* money = Object("Money", {0, 1, 1});
    Coins* coins = money->AddComponent<Coins>();
    for (int i = 0; i < 3; ++i)
        coins->coinObjects.push_back(Object("Coin" + std::to_string(i), {0, 0, 0}, &money->transform()));
    for (int i = 0; i < 2; ++i)
        coins->paperBill.push_back(Object("Bill" + std::to_string(i), {0, 0, 0}, &money->transform()));
    coins->moneyTakeSoundObject = Sound("Clink", clip);
    // Off before the first frame, so every SetActive(true) in the loop is a real switch from off
    // to on, which has to lay out a new handful.
    money->SetActive(false);
    Step();
    auto shown = [](const std::vector<Ref<SceneObject>>& parts) {
        int n = 0;
        // Reads each part's own flag, which does not depend on the parent. The zero expected after
        // a press therefore means the parts themselves were switched off, not merely hidden with
        // the money.
        for (const auto& p : parts) n += p->activeSelf();
        return n;
    };
    std::set<int> coinCounts;
    for (int round = 0; round < 30; ++round) {
        money->SetActive(true);
        EXPECT_GE(shown(coins->paperBill), 1);
        coinCounts.insert(shown(coins->coinObjects));
        coins->Press();
        EXPECT_FALSE(money->activeSelf());
        EXPECT_EQ(shown(coins->coinObjects) + shown(coins->paperBill), 0);
    }
    // Three coins allow four counts, 0 to 3, and thirty rounds must hit at least three of them.
    EXPECT_GE(coinCounts.size(), 3u) << "a different handful each time";
    Step();
    // All thirty presses fall between two frames, and each must still give one sound, however many
    // parts it took.
    EXPECT_EQ(Plays(clip), 30);
}

TEST_F(Props, TheCookbookOpensItsPageWithOrWithoutASound) {
    Cookbook* book = Prop<Cookbook>("Cookbook");
    // No sound object is set yet, and the page must open all the same. The final count of 1
    // belongs to the second press.
    book->Press();
    auto clip = Clip("pages");
    book->bookAudioObject = Sound("Pages", clip);
    book->Press();
    Step();
    EXPECT_EQ(screens->asked, (std::vector<std::string>{"CookBook", "CookBook"}));
    EXPECT_EQ(Plays(clip), 1);
}

}  // namespace
}  // namespace ng::test
