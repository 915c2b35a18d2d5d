#include "publisher/LocalText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/Text.h"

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
