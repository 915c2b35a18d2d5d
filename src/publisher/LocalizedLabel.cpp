#include "publisher/LocalizedLabel.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/WorldText.h"
#include "publisher/JsonDataManager.h"

namespace ng {

LabelWidgets LabelWidgets::FindOn(const SceneObject& object) {
    LabelWidgets found;
    for (Text* text : object.GetComponents<Text>()) {
        Ref<Text>& slot = text->richText ? found.richUI : found.plain;
        if (!slot) slot = text;
    }
    found.world = object.GetComponent<WorldText>();
    return found;
}

void ApplyLocalizedText(const std::string& key, bool chinese, std::string& text, const SceneObject& label) {
    const std::vector<std::string>* languages = JsonDataManager::Instance().FindLocalizationText(key, 0);
    if (!languages) return;
    const std::size_t language = chinese ? 0 : 1;
    if (language >= languages->size()) {
        Log::Error("localization: \"" + key + "\" has no text for language " + std::to_string(language),
                   &label);
        return;
    }
    text = (*languages)[language];
}

}  // namespace ng
