/*
 * Asks for the recipe screen and plays the book's sound, each skipped when its target is absent.
 */
#include "story/Cookbook.h"

#include "audio/AudioObject.h"
#include "core/ScreenRequests.h"

namespace ng {

void Cookbook::PressVirtual() {
    if (ScreenRequests* screens = ScreenRequests::current()) screens->OpenCookBook();
    if (AudioObject* sound = bookAudioObject.get()) sound->PlayAudioOnThisObject();
}

}  // namespace ng
