#pragma once
// The screens' links to the story: raising a reaction and the dialog's letter speed.
#include <string>

namespace ng {

void RaiseReaction(const std::string& reactionId);
// Real seconds after each letter of a typed line.
float LetterShowSpeed();

}  // namespace ng
