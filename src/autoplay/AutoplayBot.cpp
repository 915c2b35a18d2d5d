/*
 * Runs the plan one step at a time, called before each frame. A step is announced, updated until
 * it reports done, and then replaced by the next; current_, started_ and updated_ record how far
 * that has got. A step that fails or outlasts its patience goes to Report, whose text in stuck_
 * also makes exitStatus return 1.
 */
#include "autoplay/AutoplayBot.h"

#include <cstdio>

#include "autoplay/BotPlan.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

namespace ng {

AutoplayBot::AutoplayBot(ScriptedInput& input, std::vector<std::unique_ptr<BotStep>> plan)
    : input_(input), plan_(std::move(plan)) {}

void AutoplayBot::BeforeFrame(Engine& engine) {
    if (finished_) return;
    BotSenses senses(engine);
    // Reached on the call after the last step completes, so steps added by that last one still
    // run.
    if (current_ >= plan_.size()) {
        Log::Info("Autoplay: done, " + std::to_string(plan_.size()) + " steps.");
        finished_ = true;
        return;
    }
    BotStep& step = *plan_[current_];
    const float seconds = engine.clock().unscaledDeltaTime;
    if (!started_) {
        Log::Info("Autoplay: " + step.what() + " (frame " + std::to_string(engine.clock().frameCount + 1) +
                  ").");
        started_ = true;
        updated_ = false;
        stepSeconds_ = 0.0f;
    } else {
        stepSeconds_ += seconds;
    }
    // Until the player is in the scene there is nothing to see or steer; the patience still runs.
    if (senses.present()) {
        BotPlan next;
        BotContext context{senses, input_, aim_, walker_, seconds, picture_, memory_, next};
        // This can come later than the announcement: if the player is absent at first, the step
        // still gets first = true on its first real update.
        const bool first = !updated_;
        updated_ = true;
        if (step.Update(context, first)) {
            ++current_;
            started_ = false;
            // Steps the finished one produced go in directly after it and run next. If step 3 adds
            // two, they become 4 and 5 and the old 4 becomes 6.
            plan_.insert(plan_.begin() + std::ptrdiff_t(current_), std::make_move_iterator(next.begin()),
                         std::make_move_iterator(next.end()));
            return;
        }
    }
    // Checked only after Update, so a step completing in the very frame its patience runs out
    // counts as done.
    if (step.failed() || stepSeconds_ > step.patience()) Report(engine, senses);
}

void AutoplayBot::Report(Engine& engine, const BotSenses& senses) {
    const BotStep& step = *plan_[current_];
    std::string where = "no player in the scene";
    if (senses.present()) {
        const glm::vec3 p = senses.body();
        char place[96];
        std::snprintf(place, sizeof place, "player at (%.2f, %.2f, %.2f) facing %.0f°", p.x, p.y, p.z,
                      senses.yaw());
        where = place;
        if (!senses.hoverText().empty()) where += ", hover text \"" + senses.hoverText() + "\"";
    }
    // The step number counts from 1 and includes steps inserted during the run.
    stuck_ = "Autoplay stuck at frame " + std::to_string(engine.clock().frameCount) + ", step " +
             std::to_string(current_ + 1) + " (" + step.what() +
             "): " + (step.failed() ? "" : "still waiting for ") + step.waitingFor() + "; " + where + ".";
    Log::Error(stuck_);
    walker_.Stop(input_);
    aim_.Stop(input_);
    finished_ = true;
}

std::unique_ptr<AutoPlayer> MakeAutoplayBot(ScriptedInput& input) {
    return std::make_unique<AutoplayBot>(input, GamePlan());
}

}  // namespace ng
