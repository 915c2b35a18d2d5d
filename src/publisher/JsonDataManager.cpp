/*
 * Turns the localization asset into a lookup by block number and text name. The constructor has
 * Parse check and read the text into LocalizationData, then copies the entries into
 * LocalizationDic, the only place FindLocalizationText looks. Later changes to LocalizationData
 * therefore don't reach lookups.
 */
#include "publisher/JsonDataManager.h"

#include "engine/content/ContentValue.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "publisher/AssetsManager.h"

namespace ng {

void LocalizationDataModel::Describe(RecordFields<LocalizationDataModel>& f) {
    f("TextName", &LocalizationDataModel::TextName)("TextLanguage", &LocalizationDataModel::TextLanguage);
}

void LocalizationSceneDataModel::Describe(RecordFields<LocalizationSceneDataModel>& f) {
    f("ScenceName", &LocalizationSceneDataModel::SceneName)("Data", &LocalizationSceneDataModel::Data);
}

void JsonLocalizationModel::Describe(RecordFields<JsonLocalizationModel>& f) {
    f("AllData", &JsonLocalizationModel::AllData);
}

JsonDataManager::JsonDataManager()
    : JsonDataManager(AssetsManager::Instance().GetAsset<TextAsset>(kConfigPath).get()) {}

JsonDataManager::JsonDataManager(const TextAsset* config) {
    if (!config) {
        Log::Error(std::string("localization: no text asset \"") + kConfigPath + "\"");
        return;
    }
    if (!Parse(config->text)) {
        // Drops whatever was read before the error, so a failed document leaves both the records
        // and the dictionary empty.
        LocalizationData = {};
        return;
    }
    for (std::size_t block = 0; block < LocalizationData.AllData.size(); ++block) {
        // The key is the position alone: the second block is 1 whatever its ScenceName says, so
        // reordering blocks in the asset changes what callers find.
        auto& texts = LocalizationDic[int(block)];
        for (const LocalizationDataModel& entry : LocalizationData.AllData[block].Data)
            texts.emplace(entry.TextName, entry.TextLanguage);  // an earlier entry of the name stays
    }
}

bool JsonDataManager::Parse(const std::string& text) {
    // The record reader fills what is there; that AllData and every Data are there is checked first.
    ContentValue document;
    ContentSyntaxError syntax;
    std::vector<std::string> errors;
    // A syntax error adds nothing to the list here, so ReadRecordText below still gets the text
    // and its errors decide the result.
    if (ParseContent(text, document, syntax)) {
        const ContentValue* all = document.Find("AllData");
        if (!all || !all->isArray()) errors.push_back("the document has no AllData list");
        // The loop repeats the AllData test because a missing list is only recorded above, not
        // returned on.
        for (std::size_t i = 0; all && all->isArray() && i < all->items.size(); ++i)
            if (const ContentValue* data = all->items[i].Find("Data"); !data || !data->isArray())
                errors.push_back("block " + std::to_string(i) + " has no Data list");
    }
    if (errors.empty()) Resources::ReadRecordText(text, kConfigPath, LocalizationData, errors);
    for (const std::string& error : errors)
        Log::Error(std::string("localization: ") + kConfigPath + ": " + error);
    return errors.empty();
}

// The pointer leads into LocalizationDic and holds only while that entry stays there. An unknown
// block or name gives null and adds nothing.
const std::vector<std::string>* JsonDataManager::FindLocalizationText(const std::string& TextName,
                                                                      int scenceID) const {
    auto block = LocalizationDic.find(scenceID);
    if (block == LocalizationDic.end()) return nullptr;
    auto entry = block->second.find(TextName);
    return entry != block->second.end() ? &entry->second : nullptr;
}

}  // namespace ng
