#include "autoplay/BotStep.h"

#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"

namespace ng {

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

LookStep::LookStep(std::string what, std::string object, std::string expectedHover, glm::vec3 offset)
    : BotStep(std::move(what), 3.0f),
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

PauseStep::PauseStep(std::string what, float seconds)
    : BotStep(std::move(what), seconds + 1.0f), seconds_(seconds) {}

bool PauseStep::Update(BotContext& bot, bool first) {
    if (first) waited_ = 0.0f;
    WaitFor("the time to pass");
    return (waited_ += bot.seconds) >= seconds_;
}

}  // namespace ng
