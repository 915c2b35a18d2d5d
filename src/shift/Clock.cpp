/*
 * A press moves the shared manager to the next day and saves it before announcing the press and
 * opening the next-day screen. Ringing the alarm is a separate call that leaves the day alone.
 */
#include "shift/Clock.h"

#include "core/PreferenceKey.h"
#include "core/ReactionId.h"
#include "core/ScreenRequests.h"
#include "engine/animation/Animator.h"
#include "engine/app/PreferenceStore.h"
#include "shift/GameManager.h"
#include "story/ReactionController.h"

namespace ng {

void Clock::PressVirtual() {
    GameManager* manager = GameManager::instance.get();
    if (!manager) return;
    manager->currentCustomer = 0;
    manager->currentDay = manager->currentDay + 1;
    PreferenceStore& preferences = PreferenceStore::current();
    preferences.SetInt(PreferenceKey::currentDay, manager->currentDay);
    preferences.Flush();
    // Cleared before the reaction is raised, so an answer that makes the clock pressable again is
    // not overruled.
    canInteract = false;
    ReactionController::Invoke(ReactionId::ClockClicked);
    if (ScreenRequests* screens = ScreenRequests::current()) screens->NextDayScreen(false);
}

void Clock::PlayClockAnim() {
    Animator* animator = alarmAnim.get();
    if (!animator) return;
    // Enabled before the clip is requested, so an animator kept switched off until now can play
    // it.
    animator->SetEnabled(true);
    animator->Play("AlarmAnim", -1, 0.0f);
}

}  // namespace ng
