// The bot takes an order the way a player does, from what the customer says.
#include <gtest/gtest.h>

#include "autoplay/BotOrder.h"

namespace ng {
namespace {

using Kind = OrderedDish::Kind;

OrderedDish Bun(Kind kind, bool cheese, bool lettuce, bool ketchup, bool mustard) {
    return {kind, cheese, lettuce, ketchup, mustard};
}

TEST(BotOrder, DishesAndToppingsAsSaid) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<OrderedDish> order;
    };
    const Case cases[] = {
        {{"不干了……行吧。给我来个热狗，什么都不加。"}, {{Kind::HotDog}}},
        {{"晚上好。请给我一杯热咖啡。", "我在等末班车，等了很久了。"}, {{Kind::Coffee}}},
        {{"要一个汉堡，加芝士，加番茄酱。别的都不要。"}, {Bun(Kind::Burger, true, false, true, false)}},
        {{"今天要一个热狗面包，加芥末。"}, {Bun(Kind::HotDogBun, false, false, false, true)}},
        {{"今天要一个热狗，芥末多一点。"}, {{Kind::HotDog}}},
        {{"一个热狗，一杯咖啡，一起给我！"}, {{Kind::HotDog}, {Kind::Coffee}}},
        {{"汉堡，芝士、生菜、番茄酱、芥末全都要。再来杯咖啡。"},
         {Bun(Kind::Burger, true, true, true, true), {Kind::Coffee}}},
        {{"汉堡，加生菜，不要芝士，加番茄酱。"}, {Bun(Kind::Burger, false, true, true, false)}},
        // Colour markup around the letters as the dialog box types them.
        {{"<color=#8EC3E6FF>又是我。今天要汉堡，加生菜，加芥末。</color><color=#00000000></color>"},
         {Bun(Kind::Burger, false, true, false, true)}},
        {{"跟你说个事。十一年前，就在这个弯，一辆末班车冲进了水库。"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadOrder(c.lines), c.order) << c.lines.front();
}

}  // namespace
}  // namespace ng
