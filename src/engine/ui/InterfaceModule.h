#pragma once
// The interface service: lays out every active canvas, turns pointer input into pointer events
// on its elements, routes the keyboard to the focused input field, and builds the frame's
// UiDrawList (textured coloured triangles in window pixels) for the renderer.
//
// Each frame: at BeginFrame (after the input module has read the devices) it lays out, sends
// pointer events and keyboard input; just before rendering it lays out again, with whatever the
// frame ticks changed, and draws. Add it after the Input module.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiDraw.h"

namespace ng {

class Canvas;
class Graphic;
class InputField;
class SceneObject;
class ScrollView;
class UiRect;
class WorldText;

enum class UiKey { Left, Right, Up, Down, Home, End, Backspace, Delete, Return, KeypadEnter, Escape };

struct UiPointerInput {
    int id = kMousePointer;
    glm::vec2 position{0.0f};  // window pixels
    bool held = false;         // button 0 (or the finger) is down now
    bool pressed = false;      // went down this frame
    bool released = false;     // went up this frame (a tap inside one frame has both)
};

// What the interface reads from the input devices each frame.
struct UiInputFrame {
    std::vector<UiPointerInput> pointers;  // the mouse while it is over the window, each touching finger
    float scroll = 0.0f;                   // wheel steps this frame, positive away from the user
    std::string text;         // text typed this frame (from the text-input events, so input methods work)
    std::vector<UiKey> keys;  // editing keys that went down this frame, repeats included
    bool shift = false;
    bool control = false;
};

class InterfaceModule : public EngineModule {
  public:
    InterfaceModule();
    ~InterfaceModule() override;

    // The current engine's interface, or null.
    static InterfaceModule* Find();

    // The window size in pixels: the Screen's, unless set here (tools, tests).
    void SetScreenSize(glm::ivec2 size) {
        screenSize_ = size;
        screenSizeSet_ = true;
    }
    glm::ivec2 screenSize() const { return screenSize_; }

    // Where input comes from: called at the start of every frame to fill the frame's input.
    // Without a source the interface reads the Input module (fingers, else the mouse; editing
    // keys with their repeats; typed text; the wheel).
    using InputSource = std::function<void(UiInputFrame&)>;
    void SetInputSource(InputSource source) { source_ = std::move(source); }
    // Input for the next frame only, used instead of the source (tests, tools).
    void FeedInput(UiInputFrame frame);
    const UiInputFrame& input() const { return input_; }

    // On-screen touch controls show only where this is set (the app sets it on touch devices).
    bool touchControls = false;

    // For world-space labels: the view-projection matrix to project them with, instead of the
    // main camera's.
    void SetViewProjection(const glm::mat4& viewProjection);

    void BeginFrame() override;
    // Builds the frame's draw list and hands it to the renderer: the last step before rendering,
    // after every tick, sequence and animation of the frame, whatever the order of the modules.
    void AfterLookAt() override;

    // The draw list built this frame.
    const UiDrawList& drawList() const { return drawList_; }
    // Lays out and draws everything now into `out`.
    void BuildDrawList(UiDrawList& out);

    // Keyboard focus (one input field at a time).
    InputField* focusedField() const;
    void SetFocus(InputField* field);

    // True when the pointer is over an element that catches input.
    bool IsPointerOverInterface(int pointerId = kMousePointer) const;
    // The top-most catching graphic at a window point, from the latest layout.
    Graphic* Raycast(glm::vec2 windowPoint) const;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddWorldText(WorldText* label);
    void RemoveWorldText(WorldText* label);

    // The pixel distance a held pointer must move before a drag begins.
    float dragThreshold = 5.0f;

    // Told when an input field gains (true) or loses the keyboard focus, so the app can start and
    // stop text input (the on-screen keyboard on phones, the input method's window on desktops).
    std::function<void(bool)> textInputSwitch;

  private:
    struct PointerState;
    struct LayoutContext;

    void ReadInputDevices(UiInputFrame& frame);
    void LayOut();
    void LayOutNode(SceneObject& object, glm::vec2 parentMin, glm::vec2 parentMax, LayoutContext ctx,
                    bool root);
    void ProcessPointers();
    void ProcessPointer(PointerState& state, const UiPointerInput& in);
    void UpdateHover(PointerState& state, Graphic* hit, PointerEvent& event);
    void DeliverScroll(Graphic* hit, const PointerEvent& event);

    glm::ivec2 screenSize_{1280, 720};
    bool screenSizeSet_ = false;
    InputSource source_;
    UiInputFrame input_;
    UiInputFrame fed_;
    bool hasFed_ = false;
    bool lastInputWasTouch_ = false;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<WorldText>> worldTexts_;
    std::vector<Graphic*> drawOrder_;  // this layout's graphics, back to front
    std::vector<Graphic*> raycastOrder_;
    std::vector<PointerState> pointers_;
    Ref<InputField> focused_;
    glm::mat4 viewProjection_{1.0f};
    bool hasViewProjection_ = false;
    UiDrawList drawList_;
};

}  // namespace ng
