#pragma once
// The bot's plans: what it plays, step by step, in the words a player would use.
#include <memory>
#include <vector>

#include "autoplay/BotStep.h"

namespace ng {

using BotPlan = std::vector<std::unique_ptr<BotStep>>;

// From the main menu into the first night: click 新游戏 and wait out the next-day screen.
void AddNewGame(BotPlan& plan);

// The kiosk as it stands: a new game, then walk to the shelves, take a cup, carry it to the
// serving window and throw it out onto the forecourt.
BotPlan KioskPlan();

// The first night as far as the bot plays it: a new game, the phone call, the first customer's
// order taken at the window, a cup handed instead (the complaint), a look at the electric box,
// then the hot dog made at the stations and handed over, the customer leaving, and the second
// customer's coffee brewed at the machine and handed over.
BotPlan GamePlan();

}  // namespace ng
