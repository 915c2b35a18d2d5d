/*
 * Button handlers and key presses switch screens by activating scene objects, and whether an
 * object is active serves as the record of what is open. Longer transitions are coroutines that
 * share one fade panel and one caption: they cover the view, change the scene behind it, then
 * either uncover it or reload the scene. Two stored sequence handles tell OnFrame that such a
 * transition is running, so Escape is ignored meanwhile. PlayerController::blockGlobal is set and
 * cleared from many places here as a plain flag, not a counter, so the last writer wins.
 */
#include "ui/UIController.h"

#include <cmath>
#include <cstdio>

#include "audio/AudioController.h"
#include "core/EventName.h"
#include "core/PreferenceKey.h"
#include "core/ReactionId.h"
#include "engine/app/Application.h"
#include "engine/app/PreferenceStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/window/Screen.h"
#include "player/PlayerController.h"
#include "publisher/EventCenter.h"
#include "publisher/OpenAD.h"
#include "shift/CustomersController.h"
#include "shift/GameManager.h"
#include "story/DialogController.h"
#include "story/ReactionController.h"

namespace ng {
namespace {

// Skips a reference that holds no object, so a scene may leave out a widget.
void SetShown(const Ref<SceneObject>& widget, bool shown) {
    if (SceneObject* object = widget.get()) object->SetActive(shown);
}

// A missing widget counts as hidden. Only the object's own flag is read, so an inactive parent
// does not matter.
bool IsShown(const Ref<SceneObject>& widget) {
    const SceneObject* object = widget.get();
    return object && object->activeSelf();
}

void Raise(const char* eventName) {
    EventCenter::Instance().TriggerEventListener(eventName);
}

// The captions are typed at twice the dialog's letter wait.
float LetterWait() {
    const DialogController* dialog = DialogController::instance.get();
    return 2.0f * (dialog ? dialog->letterShowSpeed : DialogController::kDefaultLetterShowSpeed);
}

void SetBlocked(bool blocked) {
    PlayerController::blockGlobal = blocked;
}

// The day's first customer walks up.
void SpawnCustomer() {
    if (CustomersController* customers = CustomersController::instance.get()) customers->SpawnCustomer();
}

}  // namespace

std::string UIController::DayCaption(int dayIndex) {
    return "第 " + std::to_string(dayIndex + 1) + " 天";
}

// Runs at creation, before OnStart, so this object is already the current ScreenRequests target
// when the start-up code runs.
void UIController::OnCreate() {
    SceneInstance<UIController>::OnCreate();
    ScreenRequests::SetCurrent(this);
}

// Stored values go into the sliders without notification. The handlers are then called once by
// hand, which applies the values to the sound and the player and writes them to the preferences
// again.
void UIController::OnStart() {
    CheckContinueBtn();
    PreferenceStore& prefs = PreferenceStore::current();
    if (Slider* slider = musicSlider.get())
        slider->SetValueWithoutNotify(prefs.GetFloat(PreferenceKey::volumePref, kDefaultVolume));
    if (Slider* slider = sensitivitySlider.get())
        slider->SetValueWithoutNotify(prefs.GetFloat(PreferenceKey::sensitivityValue, kDefaultSensitivity));
    SetVolume(musicSlider ? musicSlider->value() : kDefaultVolume);
    SetSensitivity(sensitivitySlider ? sensitivitySlider->value() : kDefaultSensitivity);
    StartSequence(startFadeout());
}

// The key first appears when StartTheGame writes day 0, so the button stays hidden until a game
// has been started.
void UIController::CheckContinueBtn() {
    SetShown(continueBtn, PreferenceStore::current().HasKey(PreferenceKey::currentDay));
}

// --- hover text, crosshair, hints ---

void UIController::SetInteractableInfoText(const std::string& text) {
    if (Text* hoverText = interactableInfoText.get()) hoverText->text = text;
}

void UIController::SetInteractableInfoTextActive(bool b) {
    // The filled crosshair stands for the state of both widgets, so repeated calls with the same
    // value end here.
    if (IsShown(crosshairFill) == b) return;
    if (Text* hoverText = interactableInfoText.get()) {
        hoverText->object().SetActive(b);
        if (!b) hoverText->text.clear();
    }
    SetShown(crosshairFill, b);
}

// Has no early return, unlike the method above, so the text is cleared even when SetCrosshairFill
// has already hidden the fill.
void UIController::ForceDisableInteractText() {
    if (Text* hoverText = interactableInfoText.get()) {
        hoverText->object().SetActive(false);
        hoverText->text.clear();
    }
    SetShown(crosshairFill, false);
}

void UIController::SetCrosshairFill(bool b) {
    SetShown(crosshairFill, b);
}

void UIController::SetCrosshair(bool b) {
    Raise(b ? EventName::ShowJoystick : EventName::HideJoystick);
    SetShown(crosshair, b);
}

void UIController::SetButtonsHint(bool b, bool secondB) {
    Raise(b ? EventName::ShowDropButton : EventName::HideDropButton);
    Raise(secondB ? EventName::ShowUseButton : EventName::HideUseButton);
    SetShown(buttonsHint, b);
    SetShown(useButton, secondB);
}

// --- menus ---

void UIController::StartTheGame() {
    // The stored day and the manager's day are both reset before NextDayScreen, because it builds
    // its caption from the manager's currentDay immediately.
    PreferenceStore::current().SetInt(PreferenceKey::currentDay, 0);
    if (GameManager* game = GameManager::instance.get()) {
        game->currentDay = 0;
        game->currentCustomer = 0;
    }
    NextDayScreen(false);
}

void UIController::ContinueGame() {
    if (GameManager* game = GameManager::instance.get()) {
        // Only the day is restored. The customer count restarts at 0, so a continued game begins
        // at the start of its day.
        game->currentDay = PreferenceStore::current().GetInt(PreferenceKey::currentDay, 0);
        game->currentCustomer = 0;
    }
    NextDayScreen(false);
}

void UIController::SetCameFromPauseMenu(bool b) {
    cameFromPauseMenu = b;
}

void UIController::OpenSettings() {
    // CloseSettings tests the same flag to pick the menu to bring back, so SetCameFromPauseMenu
    // has to be called before opening and the flag left alone until closing.
    SetShown(cameFromPauseMenu ? pauseMenu : mainMenuScreen, false);
    SetShown(settingsScreen, true);
}

void UIController::CloseSettings() {
    SetShown(settingsScreen, false);
    SetShown(cameFromPauseMenu ? pauseMenu : mainMenuScreen, true);
}

void UIController::PauseGame() {
    SetBlocked(true);
    SetShown(pauseMenu, true);
    SetCrosshair(false);
}

void UIController::ResumeGame() {
    SetBlocked(false);
    SetShown(pauseMenu, false);
    SetCrosshair(true);
}

void UIController::OpenCookBook() {
    SetShown(cookBook, true);
    SetBlocked(true);
    SetCrosshair(false);
    // The flag and the frame number work as a pair: OnFrame ignores a Q press only if both match
    // the current frame. A book opened in frame 500 therefore ignores Q in frame 500 and closes on
    // a press in frame 501.
    nextOpenCookBook = true;
    cookBookOpenedFrame_ = Time::frameCount();
}

void UIController::CloseCookBook() {
    // OnFrame calls this on nearly any Q press, book open or not. Without the check, a press
    // during a fade or in the main menu would release the player and show the crosshair.
    if (!IsShown(cookBook)) return;
    SetShown(cookBook, false);
    SetBlocked(false);
    SetCrosshair(true);
}

void UIController::SetVolume(float value) {
    // Converts a linear slider value to decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20
    // dB.
    if (AudioController* audio = AudioController::instance.get()) audio->SetMaster(20.0f * std::log10(value));
    PreferenceStore::current().SetFloat(PreferenceKey::volumePref, value);
}

void UIController::SetSensitivity(float value) {
    if (PlayerController* player = PlayerController::instance.get()) player->mouseSensitivity = value;
    PreferenceStore::current().SetFloat(PreferenceKey::sensitivityValue, value);
    if (Text* shown = sensitivityValueText.get()) {
        char text[32];
        // Two decimals are always shown, so the default 1.4 reads "1.40".
        std::snprintf(text, sizeof text, "%.2f", double(value));
        shown->text = text;
    }
}

void UIController::OpenX() {
    Application::OpenURL(socialPageAddress);
}

void UIController::OpenStorePage() {
    Application::OpenURL(storePageAddress);
}

void UIController::QuitGame() {
    Engine::current().Quit();
}

// --- keys ---

void UIController::OnFrame() {
    if (Input::GetKeyDown(Key::Q)) {
        // The press that opened the book is used up in the frame it opened it, whichever of the
        // player and this controller saw it first; any later press closes the book.
        if (nextOpenCookBook && cookBookOpenedFrame_ == Time::frameCount())
            nextOpenCookBook = false;
        else {
            nextOpenCookBook = false;
            CloseCookBook();
        }
    }
    // The order of the branches decides what Escape means. The cookbook comes first because it
    // also blocks the player. Pausing needs an unblocked player, so in the main menu or while
    // something else holds the block the press can only close settings or the pause menu, and
    // otherwise does nothing.
    if (Input::GetKeyDown(Key::Escape) && !fadeToMainmenuCor && !fadeNextDayScreenCor) {
        if (IsShown(cookBook))
            CloseCookBook();
        else if (!PlayerController::blockGlobal && !IsShown(pauseMenu))
            PauseGame();
        else if (IsShown(settingsScreen))
            CloseSettings();
        else if (IsShown(pauseMenu))
            ResumeGame();
    }
    UpdateCursor();
}

// The mouse turns the view only in play: any menu or page on screen frees the cursor.
void UIController::UpdateCursor() {
    const bool menuShown =
        IsShown(mainMenuScreen) || IsShown(settingsScreen) || IsShown(pauseMenu) || IsShown(cookBook);
    // Equality means the cursor is in the wrong state, either locked with a menu shown or free
    // without one, so the window is only told about changes.
    if (Screen::cursorLocked() == menuShown) Screen::SetCursorLocked(!menuShown);
}

// --- timed screens ---

void UIController::SetFadeOpacity(float opacity) {
    if (PanelGroup* fade = fadeScreen.get()) fade->alpha = opacity;
}

void UIController::SetFadeCatchesInput(bool catches) {
    if (PanelGroup* fade = fadeScreen.get()) fade->blocksRaycasts = catches;
}

void UIController::SetFadeText(const std::string& text) {
    if (Text* caption = fadeScreenTextNormal.get()) caption->text = text;
}

void UIController::HideCrosshairAndJoystick() {
    SetShown(crosshair, false);
    Raise(EventName::HideJoystick);
}

void UIController::PlacePlayer(const Ref<SceneObject>& spot) {
    PlayerController* player = PlayerController::instance.get();
    if (player && spot) player->MoveAndRotateTo(&spot->transform());
}

Sequence UIController::FadeScreen(float from, float to) {
    float elapsed = 0.0f;
    // Opacity follows elapsed time, not a frame count: fading from 1 to 0, 0.1 s of the 0.4 s
    // gives 0.75. The last pass usually stops short of the end, so the exact target is set after
    // the loop.
    while (elapsed <= kFadeSeconds) {
        SetFadeOpacity(from + (to - from) * elapsed / kFadeSeconds);
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    SetFadeOpacity(to);
}

Sequence UIController::TypeCaption(std::string caption) {
    const float letterWait = LetterWait();
    std::string shown;
    // Steps through code points, since cutting the UTF-8 bytes would split a character. "第 1 天" is
    // nine bytes but five letters, so it takes five ticks and five waits.
    for (char32_t letter : DecodeUtf8(caption)) {
        AppendUtf8(shown, letter);
        SetFadeText(shown);
        if (AudioController* audio = AudioController::instance.get()) audio->SpawnDialogLetterTick();
        co_await WaitRealSeconds(letterWait);
    }
}

Sequence UIController::EraseCaption(std::string caption) {
    const float letterWait = LetterWait();
    // The number of steps comes from the caption, while each step shortens whatever the widget
    // shows at that moment. The caption must therefore be fully on screen beforehand, or the last
    // steps only tick over an empty text.
    const std::size_t letters = DecodeUtf8(caption).size();
    for (std::size_t i = 0; i < letters; ++i) {
        if (AudioController* audio = AudioController::instance.get()) audio->SpawnDialogLetterTick();
        std::u32string shown =
            fadeScreenTextNormal ? DecodeUtf8(fadeScreenTextNormal->text) : std::u32string();
        if (!shown.empty()) shown.pop_back();
        SetFadeText(EncodeUtf8(shown));
        co_await WaitRealSeconds(letterWait);
    }
}

// The first pass of FadeScreen makes the panel opaque, so the menu appears out of black. The
// player's block is left on, because the main menu is now open.
Sequence UIController::startFadeout() {
    if (GameManager* game = GameManager::instance.get()) PlacePlayer(game->mainMenuPos);
    SetBlocked(true);
    HideCrosshairAndJoystick();
    SetFadeCatchesInput(true);
    SetFadeText("");
    SetShown(mainMenuScreen, true);
    if (AudioController* audio = AudioController::instance.get())
        audio->FadeMasterTo(halfSound, kSoundDownSeconds);
    co_await FadeScreen(1.0f, 0.0f);
    SetFadeCatchesInput(false);
}

void UIController::NextDayScreen(bool skipFadeIn) {
    const int day = GameManager::instance ? GameManager::instance->currentDay : 0;
    // Keeping the handle is what makes OnFrame ignore Escape until the sequence resets it.
    fadeNextDayScreenCor = StartSequence(fadeNextDayScreen(DayCaption(day), skipFadeIn));
    OpenAD::Instance().YSAD("NextDay", false);
}

// The caption is taken by value so that it lives in the coroutine's frame. NextDayScreen passes a
// temporary, and a reference to it would dangle after the first suspension.
Sequence UIController::fadeNextDayScreen(std::string textToShow, bool skipFadeIn) {
    SetBlocked(true);
    SetFadeCatchesInput(true);
    SetFadeText("");
    if (AudioController* audio = AudioController::instance.get())
        audio->FadeMasterTo(kSilentLevel, kSoundDownSeconds);
    if (!skipFadeIn) co_await FadeScreen(0.0f, 1.0f);

    ReactionController::Invoke(ReactionId::TurnOffMusic);
    // Needed when skipFadeIn is true, as no fade has then made the panel opaque. The menu is
    // hidden and the player moved only after this, behind the black.
    SetFadeOpacity(1.0f);
    SetShown(mainMenuScreen, false);
    if (GameManager* game = GameManager::instance.get()) PlacePlayer(game->startingPos);
    SetShown(crosshair, true);
    Raise(EventName::ShowJoystick);
    co_await WaitSeconds(1.2f);

    co_await TypeCaption(textToShow);
    co_await WaitSeconds(2.4f);
    co_await EraseCaption(textToShow);

    if (AudioController* audio = AudioController::instance.get())
        audio->FadeMasterTo(kFullLevel, kSoundUpSeconds);
    co_await WaitSeconds(1.2f);

    // The player can move again as the picture returns, but the panel goes on catching pointer
    // input until it is fully transparent.
    SetBlocked(false);
    co_await FadeScreen(1.0f, 0.0f);
    SetFadeCatchesInput(false);
    co_await WaitSeconds(3.0f);

    // The day is read again here, after all the waits. Day index 0 opens with the phone call
    // reaction instead of a customer.
    const int day = GameManager::instance ? GameManager::instance->currentDay : 0;
    Log::Info("Day " + std::to_string(day + 1) + " begins.", &object());
    if (day != 0)
        SpawnCustomer();
    else
        ReactionController::Invoke(ReactionId::PhoneCallStart);
    // Escape works again only from here, so it is also ignored during the three seconds after the
    // picture is back.
    fadeNextDayScreenCor.reset();
}

void UIController::EndCredit() {
    HideCrosshairAndJoystick();
    SetBlocked(true);
    SetFadeCatchesInput(true);
    SetFadeText("");
    SetFadeOpacity(1.0f);
    StartSequence(startCredits());
}

Sequence UIController::startCredits() {
    HideCrosshairAndJoystick();
    SetBlocked(true);
    SetFadeCatchesInput(true);
    SetFadeText("");
    SetFadeOpacity(1.0f);
    co_await WaitSeconds(6.0f);

    OpenAD::Instance().YSAD("OpenWin", true);
    const std::string gameOver = "游戏结束";
    co_await TypeCaption(gameOver);
    // Puts the whole caption back before the pause, so EraseCaption starts from the complete text.
    SetFadeText(gameOver);
    co_await WaitSeconds(2.4f);
    co_await EraseCaption(gameOver);
    co_await WaitSeconds(1.0f);

    co_await TypeCaption("感谢你的游玩!");
    co_await WaitSeconds(4.0f);
    co_await WaitSeconds(7.0f);
    // The block and the black screen are not undone here. The reloaded scene's controller starts
    // with startFadeout, which sets them up for the main menu.
    Engine::current().ReloadScene();
}

void UIController::BackToMainMenu() {
    // The handle is not reset at the end of the sequence, which finishes by reloading the scene,
    // so Escape stays ignored up to that point.
    fadeToMainmenuCor = StartSequence(fadeToMainMenu());
}

Sequence UIController::fadeToMainMenu() {
    SetBlocked(true);
    HideCrosshairAndJoystick();
    SetFadeCatchesInput(true);
    SetFadeText("");
    if (AudioController* audio = AudioController::instance.get())
        audio->FadeMasterTo(kSilentLevel, kSoundDownSeconds);
    co_await FadeScreen(0.0f, 1.0f);
    Engine::current().ReloadScene();
}

}  // namespace ng
