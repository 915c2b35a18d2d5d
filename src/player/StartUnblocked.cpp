#include "player/StartUnblocked.h"

#include "platform/Input.h"
#include "platform/Screen.h"
#include "player/PlayerController.h"

namespace ng {

void StartUnblocked::OnStart() {
    PlayerController::blockGlobal = false;
    Screen::SetCursorLocked(true);
}

void StartUnblocked::OnFrame() {
    if (Input::GetKeyDown(Key::Escape))
        Screen::SetCursorLocked(false);
    else if (Input::GetPointerButtonDown(0))
        Screen::SetCursorLocked(true);
}

}  // namespace ng
