#pragma once
// The input backend of the game on SDL: keyboard (by physical key, so WASD stays under the left
// hand on any layout), composed text from the system's input methods (Chinese included), the
// mouse, touch fingers and game controllers. It reads the window's event queue once a frame,
// when Input asks, so every event lands between two frames.
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace ng {

class Window;

class SdlInput : public InputBackend {
  public:
    explicit SdlInput(Window& window);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Pump(InputWriter& writer) override;

  private:
    void Handle(const SDL_Event& event, InputWriter& writer);
    void UpdateSticks(InputWriter& writer);

    Window& window_;
    bool pumped_ = false;
    bool controllersTried_ = false;
    bool controllersStarted_ = false;
    std::vector<_SDL_GameController*> controllers_;
    glm::vec2 leftStick_{0.0f}, rightStick_{0.0f};
};

}  // namespace ng
