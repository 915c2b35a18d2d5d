#include "ui/UiTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Text.h"
#include "ui/UIController.h"

namespace ng {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<UIController>("UIController")
        .Field("interactableInfoText", &UIController::interactableInfoText)
        .Field("crosshairFill", &UIController::crosshairFill)
        .Field("crosshair", &UIController::crosshair)
        .Field("buttonsHint", &UIController::buttonsHint)
        .Field("useButton", &UIController::useButton)
        .Operation("SetInteractableInfoText", &UIController::SetInteractableInfoText)
        .Operation("SetInteractableInfoTextActive", &UIController::SetInteractableInfoTextActive)
        .Operation("ForceDisableInteractText", &UIController::ForceDisableInteractText)
        .Operation("SetCrosshairFill", &UIController::SetCrosshairFill)
        .Operation("SetCrosshair", &UIController::SetCrosshair);
}

}  // namespace ng
