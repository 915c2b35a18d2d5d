#pragma once
// A text file from content, kept as it is (the game parses the JSON ones itself). A path
// without an extension names a .json or else a .txt file: "UILanguageTextConfig" is
// content/UILanguageTextConfig.json.
#include <memory>
#include <string>

namespace ng {

class TextAsset {
  public:
    explicit TextAsset(std::string text) : text(std::move(text)) {}
    static std::shared_ptr<TextAsset> FromContent(const std::string& path, std::string& error);

    std::string text;
};

}  // namespace ng
