/*
 * Turns a customer's spoken lines into dishes, and a dish back into words. Each line is stripped
 * of markup and read on its own: dish names are found and blanked out, sorted by where they stood,
 * and the buns get the toppings asked for anywhere in that line. Positions are in bytes, three to
 * each Chinese character in UTF-8.
 */
#include "autoplay/BotOrder.h"

#include <algorithm>

namespace ng {
namespace {

// Longest names first, so 热狗面包 is not also read as 热狗.
struct DishWord {
    const char* name;
    OrderedDish::Kind kind;
};
constexpr DishWord kDishes[] = {{"热狗面包", OrderedDish::Kind::HotDogBun},
                                {"热狗", OrderedDish::Kind::HotDog},
                                {"汉堡", OrderedDish::Kind::Burger},
                                {"咖啡", OrderedDish::Kind::Coffee}};

// A topping counts when asked for: "加芝士", "芝士、生菜……全都要"; "不要芝士" does not.
bool Asked(const std::string& text, const std::string& topping) {
    const bool everything = text.find("全都要") != std::string::npos;
    for (std::size_t at = text.find(topping); at != std::string::npos; at = text.find(topping, at + 1)) {
        const std::string before = text.substr(at >= 6 ? at - 6 : 0, at >= 6 ? 6 : at);
        // The six bytes before the topping hold two characters. Refusal is tested first because 不加
        // itself contains 加. A refused mention only moves on to the next, so a later 加芝士 still
        // counts.
        if (before.find("不要") != std::string::npos || before.find("不加") != std::string::npos) continue;
        if (everything || before.find("加") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::string DishName(const OrderedDish& dish) {
    std::string name;
    for (const DishWord& d : kDishes)
        if (d.kind == dish.kind) name = d.name;
    std::string toppings;
    for (const auto& [wanted, topping] : {std::pair{dish.cheese, "芝士"}, std::pair{dish.lettuce, "生菜"},
                                          std::pair{dish.ketchup, "番茄酱"}, std::pair{dish.mustard, "芥末"}})
        if (wanted) toppings += (toppings.empty() ? "" : "、") + std::string(topping);
    return toppings.empty() ? name : name + "（" + toppings + "）";
}

std::string WithoutMarkup(const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '<') {
            const std::size_t end = line.find('>', i);
            if (end != std::string::npos &&
                (line.compare(i, 7, "<color=") == 0 || line.compare(i, 8, "</color>") == 0)) {
                // The loop's own ++i steps past the '>'. A '<' that is never closed, or opens
                // another tag, stays in the text.
                i = end;
                continue;
            }
        }
        text += line[i];
    }
    return text;
}

std::vector<OrderedDish> ReadOrder(const std::vector<std::string>& lines) {
    std::vector<OrderedDish> order;
    for (const std::string& shown : lines) {
        std::string text = WithoutMarkup(shown);
        // Each dish where it is named, in the order named; the toppings of the line go to its buns.
        std::vector<std::pair<std::size_t, OrderedDish>> found;
        for (const DishWord& dish : kDishes)
            for (std::size_t at = text.find(dish.name); at != std::string::npos;
                 at = text.find(dish.name, at + 1)) {
                found.push_back({at, OrderedDish{dish.kind}});
                // Blanking byte for byte keeps later positions true. In 热狗和热狗面包 the bun is found
                // first, at byte 9, then 热狗 at 0; the sort restores the spoken order.
                text.replace(at, std::string(dish.name).size(),
                             std::string(std::string(dish.name).size(), ' '));
            }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [at, dish] : found) {
            if (dish.kind == OrderedDish::Kind::Burger || dish.kind == OrderedDish::Kind::HotDogBun) {
                // Buns named in one line share its toppings: 汉堡和热狗面包，加芝士 puts cheese on both.
                const std::string rest = WithoutMarkup(shown);
                dish.cheese = Asked(rest, "芝士");
                dish.lettuce = Asked(rest, "生菜");
                dish.ketchup = Asked(rest, "番茄酱");
                dish.mustard = Asked(rest, "芥末");
            }
            order.push_back(dish);
        }
    }
    return order;
}

}  // namespace ng
