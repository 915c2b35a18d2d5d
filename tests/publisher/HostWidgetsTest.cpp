// The publisher's menu entries ask the phone's host about themselves and follow its answer.
#include <gtest/gtest.h>

#include "engine/app/ScriptedPhoneHost.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "support/SimHarness.h"

namespace ng::test {
namespace {

using Call = ScriptedPhoneHost::HostCall;

// Only MoreGame sets TestValue; the other entries send "-1" in its place. The e-mail label already
// holds its caption, to which the address is added.
constexpr char kMenu[] = R"({ "objects": [
    { "name": "Policy", "components": [ { "type": "Button" }, { "type": "PolicyManager" } ] },
    { "name": "MoreGame", "components": [ { "type": "Button" }, { "type": "MoreGameManager", "TestValue": "7" } ] },
    { "name": "Zhuxiao", "components": [ { "type": "Button" }, { "type": "ZhuxiaoManager" } ] },
    { "name": "Email", "components": [ { "type": "Text", "text": "客服邮箱：" }, { "type": "Button" },
        { "type": "EmailManager", "EmailNum": "Email", "emailDomainSuffix": "@kiosk.example" } ] } ] })";

class HostWidgets : public ::testing::Test {
  protected:
    SimHarness sim;
    // Bound to the harness's host, so sim has to be declared before it.
    ScriptedPhoneHost& host = sim.phoneHost();
    // Called by each test and not by the fixture, because answers and missing methods must be set
    // before the entries start and ask.
    void Load() { ASSERT_TRUE(sim.LoadSceneText(kMenu)) << ::testing::PrintToString(sim.errors()); }
    SceneObject* Find(const char* name) { return sim.scene().Find(name); }
};

TEST_F(HostWidgets, EachEntryAsksWithItsNameAndCallbackAndForwardsPresses) {
    Load();
    // One question per entry, in scene order, each with the object's name, the callback for the
    // answer and the test value.
    EXPECT_EQ(host.calls, (std::vector<Call>{{"SetPolicy", {"Policy", "setPolicy", "-1"}},
                                             {"SetMoreGame", {"MoreGame", "setMoreGame", "7"}},
                                             {"SetZhuxiao", {"Zhuxiao", "setZhuxiao", "-1"}},
                                             {"SetEmail", {"Email", "setEmail", "-1"}}}));
    EXPECT_FALSE(Find("Email")->GetComponent<Button>()->interactable) << "the e-mail label is not pressable";

    host.calls.clear();
    SceneObject* moreGame = Find("MoreGame");
    // Hiding and showing repeats the question but must not wire the button a second time, or the
    // press below would send MoreGame twice.
    moreGame->SetActive(false);
    moreGame->SetActive(true);
    moreGame->GetComponent<Button>()->onClick.Invoke();
    Find("Zhuxiao")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(host.calls,
              (std::vector<Call>{
                  {"SetMoreGame", {"MoreGame", "setMoreGame", "7"}}, {"MoreGame", {}}, {"Zhuxiao", {}}}))
        << "asked again when shown again, but one press is one request";
}

TEST_F(HostWidgets, TheHostsAnswerHidesAnEntryOrFillsTheAddress) {
    host.answers = {{"SetMoreGame", "-1"}, {"SetPolicy", "1"}, {"SetEmail", "service"}};
    Load();
    SceneObject* moreGame = Find("MoreGame");
    EXPECT_TRUE(moreGame->activeSelf()) << "answers arrive with the next frame";
    sim.Step();
    EXPECT_FALSE(moreGame->activeSelf());
    EXPECT_TRUE(sim.LogContains("隐藏MoreGame"));
    EXPECT_TRUE(Find("Policy")->activeSelf());
    EXPECT_TRUE(Find("Zhuxiao")->activeSelf()) << "no answer: stays as authored";
    EXPECT_EQ(Find("Email")->GetComponent<Text>()->text, "客服邮箱：service@kiosk.example");
}

TEST_F(HostWidgets, WithoutAHostMethodNothingHappensAndNothingIsReported) {
    // Both the question and the press of the policy entry are missing on the host; the entry stays
    // visible and no error is logged.
    host.missingMethods = {"SetPolicy", "Policy"};
    Load();
    Find("Policy")->GetComponent<Button>()->onClick.Invoke();
    sim.Step();
    EXPECT_TRUE(Find("Policy")->activeSelf());
    EXPECT_TRUE(sim.errors().empty());
}

}  // namespace
}  // namespace ng::test
