/*
 * Translates a label by its object's name: one key, set at creation, serves all three widgets.
 */
#include "publisher/LocalText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/Text.h"

namespace ng {

void LocalText::OnCreate() {
    // Must come before FindWidgetsAndUpdate, whose updates look up textName.
    textName = object().name();
    FindWidgetsAndUpdate();
}

void LocalText::UpdateLocalText() {
    if (localText) ApplyTranslation(localText->text);
}

void LocalText::UpdateLocalRichTextUI() {
    if (localRichTextUI) ApplyTranslation(localRichTextUI->text);
}

void LocalText::UpdateLocalRichText() {
    if (localRichText) ApplyTranslation(localRichText->text);
}

}  // namespace ng
