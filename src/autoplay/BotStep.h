#pragma once
// One thing the bot does, as a player would put it ("walk to the shelf", "take the cup"), with
// how long a player would keep trying before calling it stuck. A step is driven once a frame
// until it says it is done; while it waits it says what for, so a report names the snag.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "autoplay/BotMotion.h"
#include "autoplay/BotOrder.h"
#include "autoplay/BotSenses.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Key.h"

namespace ng {

class BotStep;
class ScriptedInput;

using BotPlan = std::vector<std::unique_ptr<BotStep>>;

// What the bot remembers between steps: the lines of the last dialog it listened to, the order
// it took from them, and the things it put down, by what it calls them ("the patty").
struct BotMemory {
    std::vector<std::string> lastDialog;
    std::vector<OrderedDish> order;
    std::map<std::string, Ref<SceneObject>> laidDown;
    std::set<std::string> pictures;  // the gallery's pictures taken, by name
    int missedThrows = 0;            // since a customer last took what was thrown
};

// What every step has at hand: its eyes, the controls, the bot's two motions and its memory.
struct BotContext {
    BotSenses& senses;
    ScriptedInput& input;
    BotAim& aim;
    BotWalker& walker;
    float seconds = 0.0f;  // the last frame's length
    std::string& picture;  // set to have the frame about to run saved to the gallery
    BotMemory& memory;
    BotPlan& next;  // steps to take right after this one, planned from what it now knows
};

class BotStep {
  public:
    BotStep(std::string what, float patienceSeconds) : what_(std::move(what)), patience_(patienceSeconds) {}
    virtual ~BotStep() = default;

    const std::string& what() const { return what_; }
    float patience() const { return patience_; }
    // What the step is waiting for right now, or why it cannot go on.
    const std::string& waitingFor() const { return waitingFor_; }
    bool failed() const { return failed_; }

    // One frame of the step; true once it is done. `first` on the step's first frame.
    virtual bool Update(BotContext& bot, bool first) = 0;

  protected:
    void WaitFor(std::string what) { waitingFor_ = std::move(what); }
    // The step cannot go on at all, whatever the patience left.
    bool Fail(std::string why) {
        waitingFor_ = std::move(why);
        failed_ = true;
        return false;
    }

  private:
    std::string what_;
    float patience_;
    std::string waitingFor_;
    bool failed_ = false;
};

// Walks to the spot nearest a named object (or to a fixed point), within `reach`.
class WalkStep : public BotStep {
  public:
    WalkStep(std::string what, std::string object, float patienceSeconds = 20.0f);
    WalkStep(std::string what, glm::vec3 point, float patienceSeconds = 20.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    std::string object_;
    glm::vec3 point_{0.0f};
};

// Looks at a named object (plus an offset in its own space) or a point, until the crosshair is on
// it and, when given, the hover text reads `expectedHover`.
class LookStep : public BotStep {
  public:
    LookStep(std::string what, std::string object, std::string expectedHover,
             glm::vec3 offset = glm::vec3(0.0f), float patienceSeconds = 3.0f);
    LookStep(std::string what, glm::vec3 point);
    bool Update(BotContext& bot, bool first) override;

  private:
    std::string object_;
    std::string expectedHover_;
    glm::vec3 offset_{0.0f};
    glm::vec3 point_{0.0f};
};

// Waits for a customer to stand at the window and looks at their face until the hover text
// offers to talk; with something in hand (no hover text then), until the view is on them.
class LookAtCustomerStep : public BotStep {
  public:
    LookAtCustomerStep(std::string what, float patienceSeconds, bool untilTalk = true);
    bool Update(BotContext& bot, bool first) override;

  private:
    bool untilTalk_;
};

// Reads the order out of the dialog just heard, and says it in the log.
class TakeOrderStep : public BotStep {
  public:
    explicit TakeOrderStep(std::string what) : BotStep(std::move(what), 1.0f) {}
    bool Update(BotContext& bot, bool first) override;
};

// Taps a key, then waits until what the player sees says it worked.
class PressStep : public BotStep {
  public:
    using Seen = std::function<bool(const BotSenses&)>;
    PressStep(std::string what, Key key, Seen worked, std::string waitingFor, float patienceSeconds = 5.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    Key key_;
    Seen worked_;
    std::string expected_;
};

// Waits, hands off the controls, until what the player sees changes.
class WaitStep : public BotStep {
  public:
    WaitStep(std::string what, PressStep::Seen until, float patienceSeconds);
    bool Update(BotContext& bot, bool first) override;

  private:
    PressStep::Seen until_;
};

// Listens to a dialog as a player reads it: each line is let finish typing and stand a moment,
// then a tap moves on, until the dialog box has stayed closed a moment (dialogs may follow one
// another).
class ListenStep : public BotStep {
  public:
    explicit ListenStep(std::string what, float patienceSeconds = 60.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    std::string lastLine_;
    float unchanged_ = 0.0f;
    float closed_ = 0.0f;
    bool heard_ = false;
};

// Clicks the shown button with this label, again each second, until the screen shows it worked.
class ClickStep : public BotStep {
  public:
    ClickStep(std::string what, std::string label, PressStep::Seen worked, float patienceSeconds = 10.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    std::string label_;
    PressStep::Seen worked_;
    float sinceClick_ = 0.0f;
    bool clicked_ = false;
};

// Holds the thing in hand over a named object (or a point on it) and lets it drop there (L),
// steering the view until the thing itself hangs over the spot, as a player watches their hand.
// What it put down is remembered as `remember` when given.
class DropOntoStep : public BotStep {
  public:
    struct Spot {
        std::string target;      // an object's name or path; empty for `offset` alone
        glm::vec3 offset{0.0f};  // from the object, in the world's axes; else the point
        float within = 0.06f;    // how near over the spot the thing must hang
        std::string remember;    // what to remember the thing as, if anything
    };
    DropOntoStep(std::string what, Spot spot, float patienceSeconds = 8.0f);
    DropOntoStep(std::string what, std::string target, float within, float patienceSeconds = 8.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    Spot spot_;
    glm::vec3 aim_{0.0f};
    int steadyFrames_ = 0;
    bool dropped_ = false;
};

// Looks at a thing until its hover text shows, takes it into the hand (Q) and checks it is the
// thing in hand.
class TakeStep : public BotStep {
  public:
    // A thing it put down, remembered as `remembered`, once the hover text reads `expectedHover`
    // (meat that cooks changes its name, a bun with meat reads 汉堡).
    TakeStep(std::string what, std::string remembered, std::string expectedHover, float patienceSeconds);
    // A thing it saw (one it threw that fell short), once any hover text shows.
    TakeStep(std::string what, Ref<SceneObject> thing, float patienceSeconds = 5.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    const SceneObject* Thing(BotContext& bot) const;

    std::string remembered_;  // empty: the thing is `thing_`
    Ref<SceneObject> thing_;
    std::string expectedHover_;  // empty: any
    bool pressed_ = false;
};

// Squeezes the bottle in hand (holds E) over a bun it put down until the sauce shows on the bun
// (its child `sauce`), then lets go of the key.
class SqueezeStep : public BotStep {
  public:
    SqueezeStep(std::string what, std::string remembered, std::string sauce, float patienceSeconds = 6.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    std::string remembered_;
    std::string sauce_;
    bool squeezing_ = false;
};

// Throws the thing in hand to the customer at the window and watches it go: done once the
// customer has taken it (it is gone from the world). It steers the view until the thing in hand
// would fly on a line to the top of the customer's head (the hand is not where the crosshair is),
// so a slim customer is not missed and a short one's throw clears the sill; when a loose thing
// stands near that line (a cup on the counter), it steps aside first. A throw that falls short
// (the thing comes to rest, or is gone far from the customer) is tried again as a player would:
// the thing taken up again when it lies within reach, else made again (`remake`), and thrown
// once more; after a few misses in a row it gives up.
class HandOverStep : public BotStep {
  public:
    using Remake = std::function<BotPlan()>;
    explicit HandOverStep(std::string what, Remake remake = {}, float patienceSeconds = 10.0f);
    bool Update(BotContext& bot, bool first) override;

  private:
    bool Aim(BotContext& bot);
    bool Watch(BotContext& bot);
    // The steps that try again (`again`, or the thing made again when none), or a failure once
    // the misses in a row are too many.
    bool TryAgain(BotContext& bot, const std::string& how, BotPlan again);

    Remake remake_;
    Ref<SceneObject> thrown_;
    glm::vec3 aim_{0.0f};
    glm::vec3 head_{0.0f};      // of the customer it was thrown to
    glm::vec3 lastSeen_{0.0f};  // where the thrown thing was last frame
    float still_ = 0.0f;        // how long it has lain still
    float flying_ = 0.0f;       // since the throw
    int steadyFrames_ = 0;
    bool aimed_ = false;
    bool throwing_ = false;
    bool stepping_ = false;  // aside, out of the line of something in the way
};

// Plans what comes next from what the bot now remembers (the steps to make the order just
// taken), to be taken right after this one.
class ThenStep : public BotStep {
  public:
    using Planner = std::function<BotPlan(const BotMemory&)>;
    ThenStep(std::string what, Planner planner)
        : BotStep(std::move(what), 1.0f), planner_(std::move(planner)) {}
    bool Update(BotContext& bot, bool first) override;

  private:
    Planner planner_;
};

// Takes a picture of the coming frame for the gallery (--gallery), once for each name (the
// kitchen is shown at its first burger, not at every one); nothing else happens.
class PictureStep : public BotStep {
  public:
    explicit PictureStep(std::string name)
        : BotStep("take a picture: " + name, 1.0f), name_(std::move(name)) {}
    bool Update(BotContext& bot, bool) override {
        if (bot.memory.pictures.insert(name_).second) bot.picture = name_;
        return true;
    }

  private:
    std::string name_;
};

// Stands still for a while, watching (a thrown thing land, a customer walk up).
class PauseStep : public BotStep {
  public:
    PauseStep(std::string what, float seconds);
    bool Update(BotContext& bot, bool first) override;

  private:
    float seconds_;
    float waited_ = 0.0f;
};

}  // namespace ng
