#include "publisher/LocalText.h"

#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/WorldText.h"
#include "publisher/CommonConst.h"
#include "publisher/LocalizedLabel.h"

namespace ng {

void LocalText::OnCreate() {
    isChinesization = CommonConst::Instance().isChinesization;
    textName = object().name();
    const LabelWidgets widgets = LabelWidgets::FindOn(object());
    localText = widgets.plain;
    localRichTextUI = widgets.richUI;
    localRichText = widgets.world;
    UpdataLocalText();
    UpdatalocalRichTextUI();
    UpdatalocalRichText();
}

void LocalText::UpdataLocalText() {
    if (localText) ApplyLocalizedText(textName, isChinesization, localText->text, object());
}

void LocalText::UpdatalocalRichTextUI() {
    if (localRichTextUI) ApplyLocalizedText(textName, isChinesization, localRichTextUI->text, object());
}

void LocalText::UpdatalocalRichText() {
    if (localRichText) ApplyLocalizedText(textName, isChinesization, localRichText->text, object());
}

}  // namespace ng
