#include "autoplay/BotPlan.h"

namespace ng {
namespace {

bool Holding(const BotSenses& senses) {
    return senses.holding();
}
bool HandEmpty(const BotSenses& senses) {
    return !senses.holding();
}

template <class Step, class... Args>
void Add(BotPlan& plan, Args&&... args) {
    plan.push_back(std::make_unique<Step>(std::forward<Args>(args)...));
}

bool MainMenuShown(const BotSenses& senses) {
    glm::vec2 ignored;
    return senses.FindButton("新游戏", ignored);
}
bool MainMenuGone(const BotSenses& senses) {
    return !MainMenuShown(senses);
}
bool NightBegun(const BotSenses& senses) {
    return senses.present() && senses.playerFree();
}

}  // namespace

void AddNewGame(BotPlan& plan) {
    Add<WaitStep>(plan, "the main menu", MainMenuShown, 10.0f);
    Add<PauseStep>(plan, "let it fade in", 2.0f);
    Add<PictureStep>(plan, "main-menu");
    Add<ClickStep>(plan, "start a new game", "新游戏", MainMenuGone);
    Add<WaitStep>(plan, "the night to begin", NightBegun, 20.0f);
    Add<PictureStep>(plan, "first-night");
}

BotPlan KioskPlan() {
    BotPlan plan;
    AddNewGame(plan);
    Add<WalkStep>(plan, "walk to the shelves", "Kiosk/Items/ShelfCup2");
    Add<LookStep>(plan, "look at a cup", "Kiosk/Items/ShelfCup2", "杯子");
    Add<PressStep>(plan, "take the cup", Key::Q, Holding, "the cup in hand");
    Add<WalkStep>(plan, "carry it to the serving window", glm::vec3(0.3f, 1.0f, 1.25f));
    Add<LookStep>(plan, "look out onto the forecourt", glm::vec3(0.3f, 1.8f, 5.0f));
    Add<PressStep>(plan, "throw the cup out of the window", Key::Q, HandEmpty, "the hand to be empty");
    Add<PictureStep>(plan, "throw");
    Add<PauseStep>(plan, "watch it land", 1.5f);
    return plan;
}

}  // namespace ng
