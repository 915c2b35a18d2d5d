#include "autoplay/BotStep.h"

#include <cstdio>

#include "autoplay/BotKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"

namespace ng {

// Where a tap that only advances a dialog lands: the middle of a 1280 x 720 window.
constexpr glm::vec2 kScreenMiddle{640.0f, 360.0f};

WalkStep::WalkStep(std::string what, std::string object, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds), object_(std::move(object)) {}
WalkStep::WalkStep(std::string what, glm::vec3 point, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds), point_(point) {}

bool WalkStep::Update(BotContext& bot, bool first) {
    if (first) {
        glm::vec3 goal = point_;
        if (!object_.empty()) {
            const SceneObject* target = bot.senses.Find(object_);
            if (!target) return Fail("there is no " + object_ + " to walk to");
            goal = target->transform().position();
        }
        std::string why;
        if (!bot.walker.Start(bot.senses, goal, why)) return Fail(why);
        WaitFor("arriving");
    }
    std::string why;
    switch (bot.walker.Step(bot.senses, bot.input, bot.aim, bot.seconds, why)) {
        case BotWalker::State::Arrived:
            return true;
        case BotWalker::State::Stuck:
            return Fail(why);
        case BotWalker::State::Walking:
            return false;
    }
    return false;
}

LookStep::LookStep(std::string what, std::string object, std::string expectedHover, glm::vec3 offset,
                   float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds),
      object_(std::move(object)),
      expectedHover_(std::move(expectedHover)),
      offset_(offset) {}
LookStep::LookStep(std::string what, glm::vec3 point) : BotStep(std::move(what), 3.0f), point_(point) {}

bool LookStep::Update(BotContext& bot, bool) {
    glm::vec3 target = point_;
    if (!object_.empty()) {
        const SceneObject* object = bot.senses.Find(object_);
        if (!object) return Fail("there is no " + object_ + " to look at");
        target = object->transform().TransformPoint(offset_);
    }
    if (!bot.aim.AtPoint(bot.senses, bot.input, target)) {
        WaitFor("the view to come round");
        return false;
    }
    if (expectedHover_.empty() || bot.senses.hoverText() == expectedHover_) return true;
    WaitFor("the hover text \"" + expectedHover_ + "\" (it reads \"" + bot.senses.hoverText() + "\")");
    return false;
}

LookAtCustomerStep::LookAtCustomerStep(std::string what, float patienceSeconds, bool untilTalk)
    : BotStep(std::move(what), patienceSeconds), untilTalk_(untilTalk) {}

bool LookAtCustomerStep::Update(BotContext& bot, bool) {
    glm::vec3 head;
    if (!bot.senses.CustomerAtWindow(head)) {
        bot.aim.Stop(bot.input);
        const float nearest = bot.senses.NearestCustomerDistance();
        char where[64];
        std::snprintf(where, sizeof where, " (the nearest stands %.1f m from it)", nearest);
        WaitFor("a customer at the window" + std::string(nearest < 0.0f ? " (there is none)" : where));
        return false;
    }
    if (!bot.aim.AtPoint(bot.senses, bot.input, head)) {
        WaitFor("the view to come round to the customer");
        return false;
    }
    if (!untilTalk_) return true;
    WaitFor("the hover text \"交谈\" (it reads \"" + bot.senses.hoverText() + "\")");
    return bot.senses.hoverText() == "交谈";
}

bool TakeOrderStep::Update(BotContext& bot, bool) {
    bot.memory.order = ReadOrder(bot.memory.lastDialog);
    if (bot.memory.order.empty()) return Fail("no dish in what the customer said");
    std::string said;
    for (const OrderedDish& dish : bot.memory.order) said += (said.empty() ? "" : ", ") + DishName(dish);
    Log::Info("Autoplay: the order is " + said + ".");
    return true;
}

DropOntoStep::DropOntoStep(std::string what, Spot spot, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds), spot_(std::move(spot)) {}
DropOntoStep::DropOntoStep(std::string what, std::string target, float within, float patienceSeconds)
    : DropOntoStep(std::move(what), Spot{std::move(target), glm::vec3(0.0f), within, {}}, patienceSeconds) {}

bool DropOntoStep::Update(BotContext& bot, bool first) {
    constexpr float kSteer = 0.5f;       // of the remaining gap the aim moves each frame
    constexpr int kSteadyFrames = 4;     // the thing hangs still over the spot this long
    constexpr float kHangAbove = 0.08f;  // how high over a spot it is held when it must rise
    glm::vec3 spot = spot_.offset;
    if (!spot_.target.empty()) {
        const SceneObject* target = bot.senses.Find(spot_.target);
        if (!target) return Fail("there is no " + spot_.target + " to put it on");
        spot += target->transform().position();
    }
    if (first) {
        aim_ = spot;
        steadyFrames_ = 0;
        dropped_ = false;
    }
    SceneObject* held = bot.senses.held();
    if (dropped_) {
        WaitFor("the hand to be empty");
        return !held;
    }
    if (!held) return Fail("nothing in the hand to put down");
    const glm::vec3 at = held->transform().position();
    const glm::vec2 gap(spot.x - at.x, spot.z - at.z);
    if (glm::length(gap) < spot_.within && at.y > spot.y) {
        if (++steadyFrames_ >= kSteadyFrames) {
            bot.aim.Stop(bot.input);
            if (!spot_.remember.empty()) bot.memory.laidDown[spot_.remember] = held;
            bot.input.Tap(Key::L);
            dropped_ = true;
        }
        return false;
    }
    steadyFrames_ = 0;
    // Higher too when the thing hangs below the spot (a slot up on the machine).
    const float rise = at.y > spot.y ? 0.0f : spot.y + kHangAbove - at.y;
    aim_ += glm::vec3(gap.x, rise, gap.y) * kSteer;
    bot.aim.AtPoint(bot.senses, bot.input, aim_);
    WaitFor("the thing in hand over " + (spot_.target.empty() ? std::string("the spot") : spot_.target));
    return false;
}

namespace {
// A thing it put down and still remembers; null once gone (eaten, thrown away).
SceneObject* Remembered(BotContext& bot, const std::string& name) {
    const auto found = bot.memory.laidDown.find(name);
    return found == bot.memory.laidDown.end() ? nullptr : found->second.get();
}
}  // namespace

TakeStep::TakeStep(std::string what, std::string remembered, std::string expectedHover, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds),
      remembered_(std::move(remembered)),
      expectedHover_(std::move(expectedHover)) {}

TakeStep::TakeStep(std::string what, Ref<SceneObject> thing, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds), thing_(std::move(thing)) {}

const SceneObject* TakeStep::Thing(BotContext& bot) const {
    if (!remembered_.empty()) return Remembered(bot, remembered_);
    return thing_ && !thing_->destroying() ? thing_.get() : nullptr;
}

bool TakeStep::Update(BotContext& bot, bool first) {
    if (first) pressed_ = false;
    const SceneObject* item = Thing(bot);
    if (!item)
        return Fail(remembered_.empty() ? "the thing to take is gone"
                                        : "the " + remembered_ + " it put down is gone");
    if (pressed_) {
        WaitFor("it in hand");
        if (!bot.senses.holding()) return false;
        return bot.senses.held() == item || Fail("took something else");
    }
    if (!bot.aim.AtPoint(bot.senses, bot.input, item->transform().position())) {
        WaitFor("the view to come round to it");
        return false;
    }
    const std::string& hover = bot.senses.hoverText();
    if (expectedHover_.empty()) {
        WaitFor("its hover text to show");
        if (hover.empty()) return false;
    } else {
        WaitFor("the hover text \"" + expectedHover_ + "\" (it reads \"" + hover + "\")");
        if (hover != expectedHover_) return false;
    }
    bot.input.Tap(Key::Q);
    pressed_ = true;
    return false;
}

SqueezeStep::SqueezeStep(std::string what, std::string remembered, std::string sauce, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds),
      remembered_(std::move(remembered)),
      sauce_(std::move(sauce)) {}

bool SqueezeStep::Update(BotContext& bot, bool first) {
    constexpr float kOverTheBun = 0.06f;  // aim at the top of the bun, where the sauce goes
    if (first) squeezing_ = false;
    const SceneObject* bun = Remembered(bot, remembered_);
    if (!bun) return Fail("the " + remembered_ + " it put down is gone");
    if (!bot.senses.holding()) return Fail("no bottle in the hand");
    if (bot.senses.Shows(*bun, sauce_)) {
        bot.input.Release(Key::E);
        return true;
    }
    const bool onIt =
        bot.aim.AtPoint(bot.senses, bot.input, bun->transform().TransformPoint({0, kOverTheBun, 0}));
    if (onIt && !squeezing_) {
        bot.input.Hold(Key::E);
        squeezing_ = true;
    }
    WaitFor("the " + sauce_ + " to show on the " + remembered_);
    return false;
}

HandOverStep::HandOverStep(std::string what, Remake remake, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds), remake_(std::move(remake)) {}

namespace {
constexpr int kMostMisses = 3;  // throws in a row that fall short before it gives up
// A loose thing this near the line of a throw is hit (the thing thrown tumbles end over end);
// after a miss a player keeps further off it.
constexpr float kInTheWay = 0.22f;
constexpr float kFurtherAfterAMiss = 0.08f;
constexpr float kPlainlyToOneSide = 0.05f;  // off the line, the side to step to is plain
constexpr float kStepAsideAxis = 0.5f;      // of the sideways walk axis, to step out of its line
constexpr float kLyingStill = 0.01f;        // moved less than this a frame, it lies still
constexpr float kLiesStillSeconds = 0.5f;
constexpr float kLongestFlightSeconds = 4.0f;
constexpr float kTakenNear = 1.5f;  // a thrown thing gone this near the customer was taken
}  // namespace

bool HandOverStep::Update(BotContext& bot, bool first) {
    if (first) {
        thrown_.reset();
        throwing_ = aimed_ = stepping_ = false;
    }
    return throwing_ ? Watch(bot) : Aim(bot);
}

bool HandOverStep::Aim(BotContext& bot) {
    constexpr float kSteer = 0.6f;    // of the miss the aim moves each frame
    constexpr float kOnLine = 0.04f;  // how near the thing's line must pass the face
    constexpr int kSteadyFrames = 3;
    // A step aside lasts a frame; the next one looks again whether the way is clear.
    if (stepping_) {
        bot.walker.Stop(bot.input);
        stepping_ = false;
    }
    glm::vec3 head;
    if (!bot.senses.CustomerAtWindow(head)) {
        bot.aim.Stop(bot.input);
        aimed_ = false;
        WaitFor("a customer at the window to hand it to");
        return false;
    }
    SceneObject* held = bot.senses.held();
    if (!held) return Fail("nothing in the hand to hand over");
    // The line runs to the top of the head: of a short customer, only that shows over the sill.
    constexpr float kOverTheFace = 0.15f;
    head.y += kOverTheFace;
    if (!aimed_) {
        aim_ = head;
        aimed_ = true;
        steadyFrames_ = 0;
    }
    WaitFor("the thing in hand on a line to the customer's face");
    if (!bot.aim.AtPoint(bot.senses, bot.input, aim_)) return false;
    // A throw flies straight on from the hand along the view: steer until that line meets the face.
    const glm::vec3 from = held->transform().position(), along = bot.senses.viewForward();
    const glm::vec3 passes = from + along * glm::dot(head - from, along);
    const glm::vec3 miss = passes - head;
    if (glm::length(miss) > kOnLine) {
        steadyFrames_ = 0;
        aim_ -= miss * kSteer;
        return false;
    }
    // Something standing near the line would be hit on the way: step aside, away from it, and aim
    // again from there. Right under the line, the step goes the way the line runs across the view
    // from the hand (the hand is off to one side), which brings the hand in front of the eye.
    const float clearance = kInTheWay + kFurtherAfterAMiss * float(bot.memory.missedThrows);
    if (const SceneObject* inTheWay = bot.senses.ThingInTheWay(from, head, clearance)) {
        const glm::vec3 line = head - from, at = inTheWay->transform().position();
        glm::vec3 away = from + line * (glm::dot(at - from, line) / glm::dot(line, line)) - at;
        away.y = 0.0f;
        if (glm::length(away) < kPlainlyToOneSide) away = glm::vec3(head.x - from.x, 0.0f, head.z - from.z);
        bot.input.SetAxis("Horizontal",
                          glm::dot(away, bot.senses.sideways()) > 0.0f ? kStepAsideAxis : -kStepAsideAxis);
        stepping_ = true;
        steadyFrames_ = 0;
        WaitFor("a clear line past the " + inTheWay->name());
        return false;
    }
    if (++steadyFrames_ < kSteadyFrames) return false;
    thrown_ = held;
    head_ = head;
    lastSeen_ = from;
    still_ = flying_ = 0.0f;
    throwing_ = true;
    bot.aim.Stop(bot.input);
    bot.input.Tap(Key::Q);
    return false;
}

bool HandOverStep::Watch(BotContext& bot) {
    WaitFor("the customer to take it");
    if (!thrown_ || thrown_->destroying()) {
        if (glm::distance(lastSeen_, head_) < kTakenNear) {
            bot.memory.missedThrows = 0;
            return true;
        }
        return TryAgain(bot, "it broke where it fell", {});
    }
    const glm::vec3 at = thrown_->transform().position();
    still_ = glm::distance(at, lastSeen_) < kLyingStill ? still_ + bot.seconds : 0.0f;
    lastSeen_ = at;
    flying_ += bot.seconds;
    if (still_ < kLiesStillSeconds && flying_ < kLongestFlightSeconds) return false;
    if (!bot.walker.CanReach(bot.senses, at)) return TryAgain(bot, "it lies out of reach: made again", {});
    BotPlan again;
    Add<WalkStep>(again, "walk to where it fell", at);
    Add<TakeStep>(again, "take it up again", thrown_);
    Add<WalkStep>(again, "back to the serving window", kInsideTheWindow);
    Add<HandOverStep>(again, what(), remake_, patience());
    return TryAgain(bot, "it lies within reach: taken up again", std::move(again));
}

bool HandOverStep::TryAgain(BotContext& bot, const std::string& how, BotPlan again) {
    char where[96];
    const glm::vec3 at = thrown_ ? thrown_->transform().position() : lastSeen_;
    std::snprintf(where, sizeof where, " (at %.2f, %.2f, %.2f)", at.x, at.y, at.z);
    if (++bot.memory.missedThrows > kMostMisses)
        return Fail("the customer did not take it, " + std::to_string(kMostMisses + 1) + " throws in a row" +
                    where);
    if (again.empty()) {
        if (!remake_)
            return Fail("the throw fell short" + std::string(where) + " and there is nothing to make again");
        again = remake_();
    }
    bot.next = std::move(again);
    Log::Info("Autoplay: the customer did not take it" + std::string(where) + "; " + how + ".");
    return true;
}

bool ThenStep::Update(BotContext& bot, bool) {
    bot.next = planner_(bot.memory);
    return true;
}

PressStep::PressStep(std::string what, Key key, Seen worked, std::string waitingFor, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds),
      key_(key),
      worked_(std::move(worked)),
      expected_(std::move(waitingFor)) {}

bool PressStep::Update(BotContext& bot, bool first) {
    if (first) {
        bot.input.Tap(key_);
        WaitFor(expected_);
        return false;
    }
    return worked_(bot.senses);
}

WaitStep::WaitStep(std::string what, PressStep::Seen until, float patienceSeconds)
    : BotStep(what, patienceSeconds), until_(std::move(until)) {
    WaitFor(std::move(what));
}

bool WaitStep::Update(BotContext& bot, bool) {
    return until_(bot.senses);
}

namespace {
constexpr float kReadLineSeconds = 0.3f;    // a typed line stands this long before the tap
constexpr float kDialogOverSeconds = 0.5f;  // closed this long, the dialog is over
constexpr float kClickAgainSeconds = 1.0f;
}  // namespace

ListenStep::ListenStep(std::string what, float patienceSeconds) : BotStep(std::move(what), patienceSeconds) {}

bool ListenStep::Update(BotContext& bot, bool first) {
    if (first) {
        lastLine_.clear();
        unchanged_ = closed_ = 0.0f;
        heard_ = false;
        bot.memory.lastDialog.clear();
        WaitFor("the dialog box to open");
    }
    if (!bot.senses.dialogShown()) {
        closed_ += bot.seconds;
        return heard_ && closed_ >= kDialogOverSeconds;
    }
    heard_ = true;
    closed_ = 0.0f;
    WaitFor("the dialog to end");
    const std::string line = bot.senses.dialogLine();
    if (line != lastLine_) {
        lastLine_ = line;
        unchanged_ = 0.0f;
    } else if ((unchanged_ += bot.seconds) >= kReadLineSeconds) {
        std::vector<std::string>& heard = bot.memory.lastDialog;
        if (heard.empty() || heard.back() != WithoutMarkup(line)) heard.push_back(WithoutMarkup(line));
        bot.input.Click(kScreenMiddle);
        unchanged_ = -kReadLineSeconds;  // the tap lands next frame; give it time to change the line
    }
    return false;
}

ClickStep::ClickStep(std::string what, std::string label, PressStep::Seen worked, float patienceSeconds)
    : BotStep(std::move(what), patienceSeconds), label_(std::move(label)), worked_(std::move(worked)) {}

bool ClickStep::Update(BotContext& bot, bool first) {
    if (first) {
        sinceClick_ = kClickAgainSeconds;
        clicked_ = false;
    }
    if (clicked_ && worked_(bot.senses)) return true;
    glm::vec2 centre;
    if (!bot.senses.FindButton(label_, centre)) {
        WaitFor("the button \"" + label_ + "\" to show");
        return false;
    }
    // A click while the screen still fades in is not taken; a player clicks again.
    if ((sinceClick_ += bot.seconds) >= kClickAgainSeconds) {
        bot.input.Click(centre);
        sinceClick_ = 0.0f;
        clicked_ = true;
    }
    WaitFor("the click on \"" + label_ + "\" to work");
    return false;
}

PauseStep::PauseStep(std::string what, float seconds)
    : BotStep(std::move(what), seconds + 1.0f), seconds_(seconds) {}

bool PauseStep::Update(BotContext& bot, bool first) {
    if (first) waited_ = 0.0f;
    WaitFor("the time to pass");
    return (waited_ += bot.seconds) >= seconds_;
}

}  // namespace ng
