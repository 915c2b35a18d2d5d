/*
 * Translates each widget by its own current text, so every update sets textName just before
 * ApplyTranslation reads it.
 */
#include "publisher/LocalText2.h"

#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/Text.h"

namespace ng {

void LocalText2::OnCreate() {
    FindWidgetsAndUpdate();
}

void LocalText2::UpdateLocalText() {
    if (!localText) return;
    textName = localText->text;
    // Added before the lookup, so keys missing from the table are collected too, and repeated ones
    // appear again.
    xx += textName + "\n";
    ApplyTranslation(localText->text);
}

void LocalText2::UpdateLocalRichTextUI() {
    if (!localRichTextUI) return;
    textName = localRichTextUI->text;
    ApplyTranslation(localRichTextUI->text);
}

void LocalText2::UpdateLocalRichText() {
    if (!localRichText) return;
    textName = localRichText->text;
    ApplyTranslation(localRichText->text);
}

}  // namespace ng
