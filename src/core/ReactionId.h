#pragma once
// Reaction IDs that components raise through ReactionController::InvokeReaction: the contract
// with the reaction objects authored in the scene. IDs are case-sensitive; the numbers in the
// composed IDs are plain decimal, indices from 0.
#include <string>

namespace ng::ReactionId {

inline constexpr char TurnOffMusic[] = "TurnOffMusic";
inline constexpr char PhoneCallStart[] = "PhoneCallStart";
inline constexpr char PhoneCallReceived[] = "PhoneCallReceived";
inline constexpr char PhoneAnswer[] = "PhoneAnswer";
inline constexpr char ServiceBellSound[] = "ServiceBellSound";
inline constexpr char positiveFeedback[] = "positiveFeedback";
inline constexpr char Clock[] = "Clock";
inline constexpr char EndGame[] = "EndGame";
inline constexpr char ClockClicked[] = "ClockClicked";
inline constexpr char TurnOnLights[] = "TurnOnLights";
inline constexpr char EndGameCutscene[] = "EndGameCutscene";
inline constexpr char GiftBomb[] = "GiftBomb";
inline constexpr char EndCredit[] = "EndCredit";
inline constexpr char CoffeeSoundPlay[] = "CoffeeSoundPlay";
inline constexpr char UiButtonPlay[] = "UiButtonPlay";
inline constexpr char UiButtonPress[] = "UiButtonPress";

// Line `line` of dialog `dialog` starts: "dialog3step0".
inline std::string DialogStep(int dialog, int line) {
    return "dialog" + std::to_string(dialog) + "step" + std::to_string(line);
}
// The last line of dialog `dialog` was dismissed: "dialog3".
inline std::string DialogDone(int dialog) {
    return "dialog" + std::to_string(dialog);
}
// Raised by the electric box before plain TurnOnLights, with the current day index: "TurnOnLights1".
inline std::string TurnOnLightsOnDay(int day) {
    return TurnOnLights + std::to_string(day);
}

}  // namespace ng::ReactionId
