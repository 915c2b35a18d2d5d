#pragma once
// The --autoplay bot: plays through the player's own controls (the scripted input backend: the
// walk and look axes and the keys), reading the scene only as a player sees it (BotSenses). It
// runs a plan of steps in order and writes one log line per step; when a step runs out of
// patience it reports where it got stuck (the step, what it waited for, the frame, where the
// player stood and what the hover text read) and the run ends with a failure.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/BotMotion.h"
#include "autoplay/BotSenses.h"
#include "autoplay/BotStep.h"
#include "engine/app/App.h"

namespace ng {

class AutoplayBot : public AutoPlayer {
  public:
    AutoplayBot(ScriptedInput& input, std::vector<std::unique_ptr<BotStep>> plan);

    void BeforeFrame(Engine& engine) override;
    bool finished() const override { return finished_; }
    int exitStatus() const override { return stuck_.empty() ? 0 : 1; }
    std::string TakePicture() override { return std::exchange(picture_, {}); }

    // The steps done so far, and the report of the one that got stuck (empty when none did).
    int stepsDone() const { return int(current_); }
    const std::string& stuckReport() const { return stuck_; }

  private:
    void Report(Engine& engine, const BotSenses& senses);

    ScriptedInput& input_;
    std::vector<std::unique_ptr<BotStep>> plan_;
    BotAim aim_;
    BotWalker walker_;
    std::size_t current_ = 0;
    bool started_ = false;  // the current step is announced and its patience runs
    bool updated_ = false;  // the current step has had its first frame
    float stepSeconds_ = 0.0f;
    bool finished_ = false;
    std::string stuck_;
    std::string picture_;
    BotMemory memory_;
};

// The bot for the game's --autoplay flag, playing what the kiosk holds (GamePlan).
std::unique_ptr<AutoPlayer> MakeAutoplayBot(ScriptedInput& input);

}  // namespace ng
