/*
 * Clears the player's shared block flag at start, then maps two inputs to the cursor lock.
 */
#include "player/StartUnblocked.h"

#include "engine/input/Input.h"
#include "engine/window/Screen.h"
#include "player/PlayerController.h"

namespace ng {

void StartUnblocked::OnStart() {
    PlayerController::blockGlobal = false;
    Screen::SetCursorLocked(true);
}

void StartUnblocked::OnFrame() {
    // Escape wins when both go down in one frame.
    if (Input::GetKeyDown(Key::Escape))
        Screen::SetCursorLocked(false);
    else if (Input::GetPointerButtonDown(0))
        Screen::SetCursorLocked(true);
}

}  // namespace ng
