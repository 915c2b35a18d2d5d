/*
 * Moves the console panel with a dragged part and passes pointer events on to listeners.
 */
#include "console/ConsoleUIButtonHelper.h"

#include <algorithm>

#include "console/Console.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace ng {

void ConsoleUIButtonHelper::OnPointerDrag(PointerEvent& event) {
    Console* console = Console::instance.get();
    SceneObject* holder = console ? console->consoleHolder.get() : nullptr;
    UiRect* panel = holder ? holder->GetComponent<UiRect>() : nullptr;
    if (draggable && panel) {
        const Canvas* canvas = panel->canvas();
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        // Dividing by the scale turns the pointer's movement into canvas units: at scale 2, a drag
        // of 10 moves the panel by 5.
        glm::vec2 position = panel->anchoredPosition + event.DeltaYUp() / scale;
        position.x = std::clamp(position.x, -kMaxX, kMaxX);
        position.y = std::clamp(position.y, kMinY, kMaxY);
        panel->anchoredPosition = position;
    }
    // Listeners hear of the drag even when nothing was moved.
    onDrag.Invoke();
}

void ConsoleUIButtonHelper::OnPointerUp(PointerEvent&) {
    onRelease.Invoke();
    if (Console* console = Console::instance.get()) console->FocusInput();
}

}  // namespace ng
