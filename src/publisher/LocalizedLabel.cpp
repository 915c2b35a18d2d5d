/*
 * Holds the steps both label kinds share: find the widgets, then run the derived class's updates,
 * which call back into ApplyTranslation with textName as the key.
 */
#include "publisher/LocalizedLabel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/widgets/Text.h"
#include "publisher/CommonConst.h"
#include "publisher/JsonDataManager.h"

namespace ng {

void LocalizedLabel::FindWidgetsAndUpdate() {
    isChinesization = CommonConst::Instance().isChinesization;
    // Cleared first because the loop fills only empty slots; the first widget of each kind wins
    // and later ones stay untouched.
    localText.reset();
    localRichTextUI.reset();
    for (Text* text : object().GetComponents<Text>()) {
        Ref<Text>& slot = text->richText ? localRichTextUI : localText;
        if (!slot) slot = text;
    }
    localRichText = object().GetComponent<WorldText>();
    UpdateLocalText();
    UpdateLocalRichTextUI();
    UpdateLocalRichText();
}

void LocalizedLabel::ApplyTranslation(std::string& text) const {
    const std::vector<std::string>* languages = JsonDataManager::Instance().FindLocalizationText(textName, 0);
    if (!languages) return;
    const std::size_t language = isChinesization ? 0 : 1;
    // An entry with one text and isChinesization false gives 1 >= 1: it is logged and the label
    // keeps its text.
    if (language >= languages->size()) {
        Log::Error("localization: \"" + textName + "\" has no text for language " + std::to_string(language),
                   &object());
        return;
    }
    text = (*languages)[language];
}

}  // namespace ng
