#pragma once
// The localization table, built once from the text asset "UILanguageTextConfig":
//
//     { "AllData": [ { "ScenceName": "Main",
//                      "Data": [ { "TextName": "NewGameText", "TextLanguage": ["新游戏", "New game"] } ] } ]
//                      }
//
// Blocks are numbered by their place in AllData; TextLanguage holds the Chinese text first and
// the other language second. Within a block the first entry of a TextName wins.
#include <map>
#include <string>
#include <vector>

#include "engine/content/ContentRead.h"
#include "publisher/Singleton.h"

namespace ng {

class TextAsset;

struct LocalizationDataModel {
    std::string TextName;
    std::vector<std::string> TextLanguage;
    static void Describe(RecordFields<LocalizationDataModel>& f);
};

struct LocalizationSceneDataModel {
    std::string SceneName;  // content field "ScenceName"; carried, never used for lookups
    std::vector<LocalizationDataModel> Data;
    static void Describe(RecordFields<LocalizationSceneDataModel>& f);
};

struct JsonLocalizationModel {
    std::vector<LocalizationSceneDataModel> AllData;
    static void Describe(RecordFields<JsonLocalizationModel>& f);
};

class JsonDataManager : public Singleton<JsonDataManager> {
  public:
    static constexpr char kConfigPath[] = "UILanguageTextConfig";

    // From the asset, fetched through the asset cache.
    JsonDataManager();
    // From the given asset (none: missing). A missing asset, unreadable JSON, or a document
    // without AllData or a block without Data is logged as an error and leaves the table empty.
    explicit JsonDataManager(const TextAsset* config);

    // The texts of `TextName` in block `scenceID`, or null.
    const std::vector<std::string>* FindLocalizationText(const std::string& TextName, int scenceID) const;

    JsonLocalizationModel LocalizationData;
    std::map<int, std::map<std::string, std::vector<std::string>, std::less<>>> LocalizationDic;

  private:
    bool Parse(const std::string& text);
};

}  // namespace ng
