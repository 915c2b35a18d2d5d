/*
 * Sets textName from the scene object before calling FindWidgetsAndUpdate, since the lookup goes
 * by that name. Each update method hands its widget's text to ApplyTranslation, or does nothing
 * without one.
 */
#include "publisher/LocalText.h"

#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/WorldText.h"

namespace ng {

void LocalText::OnCreate() {
    textName = object().name();
    FindWidgetsAndUpdate();
}

void LocalText::UpdataLocalText() {
    if (localText) ApplyTranslation(localText->text);
}

void LocalText::UpdatalocalRichTextUI() {
    if (localRichTextUI) ApplyTranslation(localRichTextUI->text);
}

void LocalText::UpdatalocalRichText() {
    if (localRichText) ApplyTranslation(localRichText->text);
}

}  // namespace ng
