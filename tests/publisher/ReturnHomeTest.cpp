/*
 * Opens the kiosk from a scratch project whose list puts the menu first, then calls ReturnHome's
 * LoadScene and checks after one frame that the menu has replaced the kiosk, so list order alone
 * decides the target.
 */
#include <gtest/gtest.h>

#include "publisher/ReturnHome.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

TEST(PublisherReturnHome, LoadsTheFirstSceneOfTheBuild) {
    ScratchContent content;
    content.Write("scenes/list.json", R"({"scenes": ["menu", "kiosk"]})");
    content.Write("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
    content.Write("scenes/kiosk.json", R"({"objects": [{"name": "Counter"}]})");
    SimHarness sim;
    ASSERT_TRUE(sim.LoadScene("kiosk"));
    sim.scene().Find("Counter")->AddComponent<ReturnHome>()->LoadScene();
    sim.Step();
    EXPECT_EQ(sim.engine().activeScene(), "menu");
    EXPECT_TRUE(sim.scene().Find("Menu"));
    EXPECT_FALSE(sim.scene().Find("Counter"));
}

}  // namespace
}  // namespace ng
