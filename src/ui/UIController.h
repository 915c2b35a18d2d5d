#pragma once
// The game's screen-space interface: the crosshair and the hover text that names the object
// under it, the hints for the on-screen drop and use buttons, the main menu, the pause menu, the
// settings values (volume and look sensitivity, persisted), the cookbook page, and the fade
// screen with its four timed sequences (main-menu fade-in, next-day screen, credits, fade back
// to the main menu). It keeps the player's global block in step with what is on screen, frees
// the mouse cursor while a menu is open, and raises the event-center events that show and hide
// the touch controls.
#include <string>

#include "core/ScreenRequests.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Sequence.h"

namespace ng {

class PanelGroup;
class SceneObject;
class Slider;
class Text;

class UIController : public SceneInstance<UIController>, public ScreenRequests {
  public:
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kSilentLevel = -80.0f;  // dB
    static constexpr float kFullLevel = 0.0f;      // dB
    static constexpr float kSoundDownSeconds = 0.4f;
    static constexpr float kSoundUpSeconds = 1.3f;
    static constexpr float kDefaultVolume = 1.0f;
    static constexpr float kDefaultSensitivity = 1.4f;

    Ref<Text> interactableInfoText;  // the hover text
    Ref<SceneObject> crosshairFill;  // shown together with the hover text
    Ref<SceneObject> crosshair;
    Ref<PanelGroup>
        fadeScreen;  // full-screen black; its alpha is the fade, blocksRaycasts its input catching
    Ref<Text> fadeScreenTextNormal;
    Ref<SceneObject> mainMenuScreen;
    Ref<SceneObject> settingsScreen;
    Ref<SceneObject> pauseMenu;
    Ref<SceneObject> cookBook;
    Ref<SceneObject> continueBtn;
    Ref<SceneObject> buttonsHint;   // the drop hint
    Ref<SceneObject> useButton;     // the use hint
    bool nextOpenCookBook = false;  // the interact press that opened the cookbook must not close it
    float halfSound = -10.0f;       // dB under the main menu
    SequenceHandle fadeToMainmenuCor;
    SequenceHandle fadeNextDayScreenCor;
    bool cameFromPauseMenu = false;
    Ref<Slider> musicSlider;        // drives the master level
    Ref<Slider> sensitivitySlider;  // the look sensitivity
    Ref<Text> sensitivityValueText;
    // The maker's pages, opened in the system browser (http and https only).
    std::string socialPageAddress;
    std::string storePageAddress;

    // Also the screens that the dialog and the story props ask for.
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetInteractableInfoText(const std::string& text) override;
    // Acts only when the filled crosshair's visibility differs from `b`; hiding empties the text.
    void SetInteractableInfoTextActive(bool b) override;
    void ForceDisableInteractText() override;
    void SetCrosshairFill(bool b);
    // Also shows or hides the on-screen joystick.
    void SetCrosshair(bool b) override;
    // `b`: an object is in hand (drop); `secondB`: it is a sauce bottle (use).
    void SetButtonsHint(bool b, bool secondB) override;

    void StartTheGame();
    void ContinueGame();
    void BackToMainMenu();
    void SetCameFromPauseMenu(bool b);
    // Shows the settings screen over the menu it was opened from, which it hides.
    void OpenSettings();
    void CloseSettings();
    void PauseGame();
    void ResumeGame();
    void OpenCookBook() override;
    void CloseCookBook();
    void CloseCookBook1() { CloseCookBook(); }
    void SetVolume(float value);
    void SetSensitivity(float value);
    void OpenX();
    void OpenStorePage();
    void QuitGame();

    void NextDayScreen(bool skipFadeIn) override;
    void EndCredit() override;

    // "第 " + (day + 1) + " 天".
    static std::string DayCaption(int dayIndex);

  private:
    void CheckContinueBtn();
    void UpdateCursor();

    Sequence fadeNextDayScreen(std::string textToShow, bool skipFadeIn);
    Sequence startCredits();
    Sequence startFadeout();
    Sequence fadeToMainMenu();

    Sequence FadeScreen(float from, float to);
    Sequence TypeCaption(std::string caption);
    Sequence EraseCaption(std::string caption);
    void SetFadeOpacity(float opacity);
    void SetFadeCatchesInput(bool catches);
    void SetFadeText(const std::string& text);
    void HideCrosshairAndJoystick();
    void PlacePlayer(const Ref<SceneObject>& spot);

    long cookBookOpenedFrame_ = -1;
};

}  // namespace ng
