/*
 * Makes the UI components known to the type registry by pairing strings with member pointers.
 * Fields name the data and operations name the methods that can be reached by string, so a member
 * that is not listed here has no name in the registry. The strings are independent of the C++
 * names: renaming a member breaks the build here, but the string beside it stays as it was.
 */
#include "ui/UiTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "ui/ButtonHelper.h"
#include "ui/ResolutionBar.h"
#include "ui/SettingsBar.h"
#include "ui/UIController.h"

namespace ng {

void RegisterUiTypes(TypeRegistry& registry) {
    // The controller's run-time state is left out of the fields: cameFromPauseMenu,
    // nextOpenCookBook and the two sequence handles. These start from their initialisers in the
    // class and change only through code. SetButtonsHint is public too but has no entry, so it is
    // called from C++ only.
    registry.Add<UIController>("UIController")
        .Field("interactableInfoText", &UIController::interactableInfoText)
        .Field("crosshairFill", &UIController::crosshairFill)
        .Field("crosshair", &UIController::crosshair)
        .Field("fadeScreen", &UIController::fadeScreen)
        .Field("fadeScreenTextNormal", &UIController::fadeScreenTextNormal)
        .Field("mainMenuScreen", &UIController::mainMenuScreen)
        .Field("settingsScreen", &UIController::settingsScreen)
        .Field("pauseMenu", &UIController::pauseMenu)
        .Field("cookBook", &UIController::cookBook)
        .Field("continueBtn", &UIController::continueBtn)
        .Field("buttonsHint", &UIController::buttonsHint)
        .Field("useButton", &UIController::useButton)
        .Field("halfSound", &UIController::halfSound)
        .Field("musicSlider", &UIController::musicSlider)
        .Field("sensitivitySlider", &UIController::sensitivitySlider)
        .Field("sensitivityValueText", &UIController::sensitivityValueText)
        .Field("socialPageAddress", &UIController::socialPageAddress)
        .Field("storePageAddress", &UIController::storePageAddress)
        .Operation("SetInteractableInfoText", &UIController::SetInteractableInfoText)
        .Operation("SetInteractableInfoTextActive", &UIController::SetInteractableInfoTextActive)
        .Operation("ForceDisableInteractText", &UIController::ForceDisableInteractText)
        .Operation("SetCrosshairFill", &UIController::SetCrosshairFill)
        .Operation("SetCrosshair", &UIController::SetCrosshair)
        .Operation("StartTheGame", &UIController::StartTheGame)
        .Operation("ContinueGame", &UIController::ContinueGame)
        .Operation("BackToMainMenu", &UIController::BackToMainMenu)
        .Operation("SetCameFromPauseMenu", &UIController::SetCameFromPauseMenu)
        .Operation("OpenSettings", &UIController::OpenSettings)
        .Operation("CloseSettings", &UIController::CloseSettings)
        .Operation("PauseGame", &UIController::PauseGame)
        .Operation("ResumeGame", &UIController::ResumeGame)
        .Operation("OpenCookBook", &UIController::OpenCookBook)
        .Operation("CloseCookBook", &UIController::CloseCookBook)
        .Operation("CloseCookBook1", &UIController::CloseCookBook1)
        .Operation("SetVolume", &UIController::SetVolume)
        .Operation("SetSensitivity", &UIController::SetSensitivity)
        .Operation("OpenX", &UIController::OpenX)
        .Operation("OpenStorePage", &UIController::OpenStorePage)
        .Operation("QuitGame", &UIController::QuitGame)
        .Operation("NextDayScreen", &UIController::NextDayScreen)
        .Operation("EndCredit", &UIController::EndCredit);

    // valueText is protected, and taking its address compiles only because SettingsBar declares
    // this function a friend. Moving the registration into another function would need a new
    // friend declaration.
    registry.Add<SettingsBar>("SettingsBar")
        .Field("currentSettingsGroupID", &SettingsBar::currentSettingsGroupID)
        .Field("settingsValuesGroup", &SettingsBar::settingsValuesGroup)
        .Field("valueText", &SettingsBar::valueText)
        .Operation("ClickNext", &SettingsBar::ClickNext)
        .Operation("ClickPrevious", &SettingsBar::ClickPrevious)
        .Operation("StateChanged", &SettingsBar::StateChanged);
    // The second template argument names the base type, and the three SettingsBar fields are not
    // listed again. StateChanged is virtual, so a call through either member pointer reaches the
    // object's own override.
    registry.Add<ResolutionBar, SettingsBar>("ResolutionBar")
        .Operation("SetRes", &ResolutionBar::SetRes)
        .Operation("StateChanged", &ResolutionBar::StateChanged);
    // Has a field but no operations.
    registry.Add<ButtonHelper>("ButtonHelper").Field("skipHover", &ButtonHelper::skipHover);
}

}  // namespace ng
