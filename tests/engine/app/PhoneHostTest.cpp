// The phone host's answers reach named operations of named objects, on the main thread, and
// nothing a host sends can do more than be dropped with a line in the log.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/app/PhoneHost.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "support/SimHarness.h"

namespace ng::test {
namespace {

struct Listener : Component {
    std::vector<std::string> heard;
    void Hear(const std::string& value) { heard.push_back(value); }
    void Count(int) {}
};

class PhoneHostTest : public ::testing::Test {
  protected:
    SimHarness sim{SimOptions{.registerTypes = [](TypeRegistry& r) {
        r.Add<Listener>("Listener").Operation("Hear", &Listener::Hear).Operation("Count", &Listener::Count);
    }}};
    PhoneHost& host = *sim.engine().Find<PhoneHost>();
    Listener* listener = nullptr;
    void SetUp() override {
        ASSERT_TRUE(sim.LoadSceneText(
            R"({ "objects": [ { "name": "Shop", "components": [ { "type": "Listener" } ] } ] })"));
        listener = sim.scene().Find("Shop")->GetComponent<Listener>();
    }
};

TEST_F(PhoneHostTest, AnswersFromAnyThreadArriveAtTheNextFrame) {
    std::thread java([&] { host.Post("Shop", "Hear", "好的"); });
    java.join();
    EXPECT_TRUE(listener->heard.empty());
    sim.Step();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"好的"});
}

TEST_F(PhoneHostTest, BadAnswersAreLoggedAndDropped) {
    const struct {
        const char* object;
        const char* operation;
        std::string value;
    } cases[] = {
        {"Nobody", "Hear", "x"},                  // no such object
        {"Shop", "Shout", "x"},                   // no such operation
        {"Shop", "Count", "3"},                   // not a string operation
        {"Shop", "Hear", "line\nbreak"},          // control character
        {"Shop", "Hear", "\xff\xfe"},             // not UTF-8
        {"Shop", "Hear", std::string(300, 'a')},  // too long
    };
    for (const auto& c : cases) {
        sim.ClearLog();
        host.Post(c.object, c.operation, c.value);
        sim.Step();
        EXPECT_EQ(sim.errors().size(), 1u) << c.object << "." << c.operation;
    }
    EXPECT_TRUE(listener->heard.empty());

    for (std::size_t i = 0; i < PhoneHost::kMaxPendingAnswers + 10; ++i) host.Post("Shop", "Hear", "spam");
    sim.Step();
    EXPECT_EQ(listener->heard.size(), PhoneHost::kMaxPendingAnswers)
        << "a flood between two frames is cut off";
}

}  // namespace
}  // namespace ng::test
