#include "player/DisplayNameTable.h"

#include <array>
#include <utility>

namespace ng::DisplayNameTable {
namespace {

// "Turn On" has a capital O and "Turn off" a small one; the other spellings are not keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kTable{{
    {"Beer", "啤酒"},
    {"Coffee Capsule", "咖啡胶囊"},
    {"Lettuce", "生菜"},
    {"Grab", "抓取"},
    {"Read Note", "阅读笔记"},
    {"Ketchup", "番茄酱"},
    {"Knife", "刀"},
    {"Burger Package", "汉堡肉包装"},
    {"Open", "打开"},
    {"Open Cookbook", "打开烹饪书"},
    {"Cup", "杯子"},
    {"Turn On", "打开"},
    {"Soda", "苏打水"},
    {"Raw Burger", "生的汉堡肉"},
    {"Cheese Package", "奶酪包装"},
    {"Ring", "响铃"},
    {"Take", "收取"},
    {"Lid", "盖子"},
    {"Talk", "交谈"},
    {"Raw Hotdog", "生的热狗"},
    {"Turn off", "关闭"},
    {"Hotdog Package", "热狗包装"},
    {"End Shift", "结束班次"},
    {"Bun", "面包"},
    {"Mustard", "芥末酱"},
    {"Cheese", "奶酪"},
    {"Answer", "回答"},
}};

}  // namespace

// Names are looked up once per interactable at start; a scan of 27 short keys is plenty.
std::string_view ShownName(std::string_view name) {
    for (const auto& [key, shown] : kTable)
        if (key == name) return shown;
    return name;
}

}  // namespace ng::DisplayNameTable
