#pragma once
// What a customer asked for, read from the lines they said, as a player takes an order: the
// dishes named (热狗, 热狗面包, 汉堡, 咖啡) and, for the buns, the toppings asked for with 加 or
// 全都要 (芝士, 生菜, 番茄酱, 芥末). A dish named twice is ordered twice.
#include <string>
#include <vector>

namespace ng {

struct OrderedDish {
    enum class Kind { HotDog, HotDogBun, Burger, Coffee };
    Kind kind = Kind::HotDog;
    bool cheese = false, lettuce = false, ketchup = false, mustard = false;

    bool operator==(const OrderedDish&) const = default;
};

// The lines as shown (colour markup is dropped).
std::vector<OrderedDish> ReadOrder(const std::vector<std::string>& lines);

// How a player would say the dish: "汉堡（芝士、番茄酱）".
std::string DishName(const OrderedDish& dish);

// The line without its colour markup.
std::string WithoutMarkup(const std::string& line);

}  // namespace ng
