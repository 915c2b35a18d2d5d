#pragma once
// The bot's plans: what it plays, step by step, in the words a player would use.
#include <memory>
#include <vector>

#include "autoplay/BotStep.h"

namespace ng {

// From the main menu into the first night: click 新游戏 and wait out the next-day screen.
void AddNewGame(BotPlan& plan);

// The kiosk as it stands: a new game, then walk to the shelves, take a cup, carry it to the
// serving window and throw it out onto the forecourt.
BotPlan KioskPlan();

// The game as far as the bot plays it: a new game, then the first night: the phone call, 老周's
// order (a cup handed first draws his complaint, then his hot dog), 雨衣女人's coffee, 小雨's
// burger, 小吴's hot dog and coffee together, each made at the real stations; the clock pressed,
// and the second night begun,
// up to its first customer at the window.
BotPlan GamePlan();

}  // namespace ng
