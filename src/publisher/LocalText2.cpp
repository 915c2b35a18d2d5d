#include "publisher/LocalText2.h"

#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/WorldText.h"
#include "publisher/CommonConst.h"
#include "publisher/LocalizedLabel.h"

namespace ng {

void LocalText2::OnCreate() {
    isChinesization = CommonConst::Instance().isChinesization;
    const LabelWidgets widgets = LabelWidgets::FindOn(object());
    localText = widgets.plain;
    localRichTextUI = widgets.richUI;
    localRichText = widgets.world;
    UpdataLocalText();
    UpdatalocalRichTextUI();
    UpdatalocalRichText();
}

void LocalText2::UpdataLocalText() {
    if (!localText) return;
    textName = localText->text;
    xx += textName + "\n";
    ApplyLocalizedText(textName, isChinesization, localText->text, object());
}

void LocalText2::UpdatalocalRichTextUI() {
    if (!localRichTextUI) return;
    textName = localRichTextUI->text;
    ApplyLocalizedText(textName, isChinesization, localRichTextUI->text, object());
}

void LocalText2::UpdatalocalRichText() {
    if (!localRichText) return;
    textName = localRichText->text;
    ApplyLocalizedText(textName, isChinesization, localRichText->text, object());
}

}  // namespace ng
