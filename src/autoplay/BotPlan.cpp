#include "autoplay/BotPlan.h"

#include "autoplay/BotKitchen.h"

namespace ng {
namespace {

// How long a player waits at the window before calling the next customer lost: the pause
// between customers (up to 15 s), a story customer's own pause (up to 25 s) and the walk up.
constexpr float kNextCustomerSeconds = 90.0f;

bool HandEmpty(const BotSenses& senses) {
    return !senses.holding();
}
bool DialogShown(const BotSenses& senses) {
    return senses.dialogShown();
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
bool ScreenShown(const BotSenses& senses) {
    return !senses.playerFree();
}
bool NobodyAtTheWindow(const BotSenses& senses) {
    glm::vec3 ignored;
    return !senses.CustomerAtWindow(ignored);
}

// The customer at the window says what they want; the bot listens and takes the order.
void AddTakeTheOrder(BotPlan& plan, const std::string& picture) {
    Add<WalkStep>(plan, "go to the serving window", kInsideTheWindow);
    Add<LookAtCustomerStep>(plan, "wait for the next customer", kNextCustomerSeconds);
    if (!picture.empty()) Add<PictureStep>(plan, picture);
    Add<PressStep>(plan, "talk to the customer", Key::Q, DialogShown, "the customer to speak");
    Add<ListenStep>(plan, "listen to the order");
    Add<TakeOrderStep>(plan, "take the order");
}

// The order made at the stations and handed over, and the customer's closing lines heard out.
void AddMakeAndHandOver(BotPlan& plan) {
    Add<ThenStep>(plan, "plan the order", [](const BotMemory& memory) { return MakeTheOrder(memory.order); });
    Add<ListenStep>(plan, "listen to the thanks");
}

// A customer served from the order to the goodbye; `picture` names the gallery's picture of them
// at the window, if one is taken.
void AddServe(BotPlan& plan, const std::string& picture = {}) {
    AddTakeTheOrder(plan, picture);
    AddMakeAndHandOver(plan);
    Add<WaitStep>(plan, "the customer to leave", NobodyAtTheWindow, 15.0f);
}

// The phone rings (or is about to); the bot answers it and listens to the call.
void AddAnswerThePhone(BotPlan& plan, float ringsWithinSeconds) {
    Add<WalkStep>(plan, "walk to the phone", "Phone");
    Add<LookStep>(plan, "look at the phone until it rings", "Phone", "回答", glm::vec3(0.0f),
                  ringsWithinSeconds);
    Add<PressStep>(plan, "answer the phone", Key::Q, DialogShown, "the call to begin");
    Add<ListenStep>(plan, "listen to the call");
}

// The lights go out: 小林 says so, and the electric box by the door, pressable only while the
// power is out, brings them back.
void AddTheDark(BotPlan& plan) {
    Add<ListenStep>(plan, "listen in the dark", 30.0f);
    Add<PictureStep>(plan, "lights-out");
    Add<WalkStep>(plan, "walk to the electric box in the dark", "ElectricBox");
    Add<LookStep>(plan, "look at the electric box until it can be pressed", "ElectricBox", "打开",
                  glm::vec3(0.0f), 10.0f);
    Add<PictureStep>(plan, "electric-box");
    Add<PressStep>(
        plan, "press the electric box", Key::Q, [](const BotSenses& s) { return s.hoverText() != "打开"; },
        "the box to be done");
}

// The last customer gone, the clock rings: pressing it ends the night; the next one begins.
void AddEndTheNight(BotPlan& plan) {
    Add<WalkStep>(plan, "walk to the clock", "Clock");
    Add<LookStep>(plan, "look at the clock until it rings", "Clock", "结束班次", glm::vec3(0.0f), 20.0f);
    Add<PressStep>(plan, "press the clock", Key::Q, ScreenShown, "the next-day screen");
    Add<WaitStep>(plan, "the next night to begin", NightBegun, 20.0f);
}

// A cup from the shelves handed to the customer at the window; if it falls out of reach, the
// next cup on the shelf.
void AddACupHandedOver(BotPlan& plan, const std::string& cup) {
    Add<WalkStep>(plan, "fetch a cup from the shelves", cup);
    Add<LookStep>(plan, "look at a cup", cup, "杯子");
    Add<PressStep>(plan, "take the cup", Key::Q, Holding, "the cup in hand");
    Add<WalkStep>(plan, "back to the serving window", kInsideTheWindow);
    Add<HandOverStep>(plan, "hand the cup to the customer", [cup] {
        BotPlan another;
        AddACupHandedOver(another, cup == "ShelfCup2" ? "ShelfCup3" : "ShelfCup1");
        return another;
    });
}

// The first night: the call, 老周 (handed a cup first, as a new player might: the complaint),
// 雨衣女人 (who leaves without calling the next), 小雨's burger, 小吴's two things at once.
void AddFirstNight(BotPlan& plan) {
    AddAnswerThePhone(plan, 20.0f);
    AddTakeTheOrder(plan, "first-customer");
    AddACupHandedOver(plan, "ShelfCup2");
    Add<PauseStep>(plan, "read the complaint", 0.6f);
    Add<PictureStep>(plan, "complaint");
    Add<ListenStep>(plan, "listen to the complaint");
    AddMakeAndHandOver(plan);
    Add<WaitStep>(plan, "the customer to leave", NobodyAtTheWindow, 15.0f);
    AddServe(plan);
    AddServe(plan);
    AddServe(plan);
    AddEndTheNight(plan);
}

// The second night: after 雨衣女人's hot dog the lights go out; the electric box brings them back
// and 赵姐 calls; then the boy and 小吴.
void AddSecondNight(BotPlan& plan) {
    AddServe(plan, "second-night-customer");
    AddServe(plan);
    AddTheDark(plan);
    AddAnswerThePhone(plan, 10.0f);
    AddServe(plan);
    AddServe(plan);
    AddEndTheNight(plan);
}

// The third night: 老周's last visit, the boy who runs off to the back door, 阿杰 who stays at the
// window (looked at again once the bot has looked away, he is the scare), and 雨衣女人's last
// order; then the dark, the electric box, 赵姐's last call, the gift and the credits, back to the
// main menu.
void AddThirdNight(BotPlan& plan) {
    AddServe(plan, "third-night-customer");
    AddServe(plan);
    AddTakeTheOrder(plan, {});
    AddMakeAndHandOver(plan);
    Add<WalkStep>(plan, "step back from the window", glm::vec3(-0.8f, 1.0f, 0.6f));
    Add<LookAtCustomerStep>(plan, "look at 阿杰 again", 5.0f, /*untilTalk=*/false);
    Add<PauseStep>(plan, "take in the scare", 0.5f);
    Add<PictureStep>(plan, "scare");
    AddServe(plan);
    AddTheDark(plan);
    AddAnswerThePhone(plan, 10.0f);
    Add<WalkStep>(plan, "walk to the gift", "Gift");
    Add<LookStep>(plan, "look at the gift", "Gift", "打开", glm::vec3(0.0f, 0.08f, 0.0f), 5.0f);
    Add<PressStep>(plan, "open the gift", Key::Q, ScreenShown, "the credits");
    Add<PauseStep>(plan, "watch the credits", 12.0f);
    Add<PictureStep>(plan, "credits");
    Add<WaitStep>(plan, "the main menu again", MainMenuShown, 60.0f);
    Add<PauseStep>(plan, "let it fade in", 2.0f);
    Add<PictureStep>(plan, "main-menu-after-the-credits");
}

}  // namespace

void AddNewGame(BotPlan& plan) {
    Add<WaitStep>(plan, "the main menu", MainMenuShown, 10.0f);
    Add<PauseStep>(plan, "let it fade in", 2.0f);
    Add<PictureStep>(plan, "main-menu");
    Add<ClickStep>(plan, "start a new game", "新游戏", MainMenuGone);
    Add<WaitStep>(plan, "the night to begin", NightBegun, 20.0f);
    // The player is free as the black screen starts to fade off the kiosk.
    Add<PauseStep>(plan, "let the night fade in", 1.0f);
    Add<PictureStep>(plan, "first-night");
}

BotPlan GamePlan() {
    BotPlan plan;
    AddNewGame(plan);
    AddFirstNight(plan);
    AddSecondNight(plan);
    AddThirdNight(plan);
    return plan;
}

BotPlan KioskPlan() {
    BotPlan plan;
    AddNewGame(plan);
    Add<WalkStep>(plan, "walk to the shelves", "Kiosk/Items/ShelfCup2");
    Add<LookStep>(plan, "look at a cup", "Kiosk/Items/ShelfCup2", "杯子");
    Add<PressStep>(plan, "take the cup", Key::Q, Holding, "the cup in hand");
    Add<WalkStep>(plan, "carry it to the serving window", kInsideTheWindow);
    Add<LookStep>(plan, "look out onto the forecourt", glm::vec3(0.3f, 1.8f, 5.0f));
    Add<PressStep>(plan, "throw the cup out of the window", Key::Q, HandEmpty, "the hand to be empty");
    Add<PictureStep>(plan, "throw");
    Add<PauseStep>(plan, "watch it land", 1.5f);
    return plan;
}

}  // namespace ng
