/*
 * Checks the two kinds of singleton: one that builds itself on first use, and one that is
 * whichever component came first in a scene. The second kind can become empty again once its
 * object is destroyed, and a later component then takes over.
 */
#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "publisher/CommonConst.h"
#include "publisher/ComponentSingleton.h"
#include "publisher/Singleton.h"

namespace ng {
namespace {

class Counter : public Singleton<Counter> {
  public:
    static inline int made = 0;

  private:
    // Instance() is inherited, so the base needs friendship to reach the private constructor.
    friend class Singleton<Counter>;
    Counter() { ++made; }
};

TEST(PublisherSingleton, IsMadeOnFirstUseAndOnlyOnce) {
    // Holds only while nothing earlier in the same process has called Counter::Instance(), because
    // the count is static.
    EXPECT_EQ(Counter::made, 0);
    Counter& first = Counter::Instance();
    EXPECT_EQ(Counter::made, 1);
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::made, 1);
    EXPECT_TRUE(CommonConst::Instance().isChinesization);
}

struct Director : ComponentSingleton<Director> {};

TEST(PublisherSingleton, TheFirstComponentWinsAndLaterOnesRemoveTheirObjects) {
    TypeRegistry registry;
    Engine engine(registry);
    Scene& scene = engine.scene();
    Director* first = scene.CreateObject("first")->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), first);

    SceneObject* second = scene.CreateObject("second");
    second->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), first);
    EXPECT_TRUE(second->destroying()) << "the duplicate takes its whole object with it";
    engine.RunFrame(0.02f);
    EXPECT_EQ(scene.Find("second"), nullptr);

    scene.Destroy(&first->object());
    engine.RunFrame(0.02f);
    EXPECT_EQ(Director::Instance(), nullptr);
    Director* third = scene.CreateObject("third")->AddComponent<Director>();
    EXPECT_EQ(Director::Instance(), third) << "a new one may take the place";
}

}  // namespace
}  // namespace ng
