#include "ui/Reactions.h"

namespace ng {

// The story's controllers join the build later; until then nothing answers a reaction.
void RaiseReaction(const std::string& reactionId) {
    (void)reactionId;
}

float LetterShowSpeed() {
    return 0.002f;
}

}  // namespace ng
