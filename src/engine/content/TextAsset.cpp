/*
 * Turns a content path into a text asset, reading the exact file when the path has an extension
 * and trying two known ones in turn otherwise.
 */
#include "engine/content/TextAsset.h"

#include <filesystem>

#include "engine/content/Resources.h"

namespace ng {

std::shared_ptr<TextAsset> TextAsset::FromContent(const std::string& path, std::string& error) {
    std::string text;
    if (std::filesystem::path(path).has_extension()) {
        if (!Resources::ReadText(path, text, error)) return nullptr;
        return std::make_shared<TextAsset>(std::move(text));
    }
    for (const char* extension : {".json", ".txt"}) {
        // A failed .json try is no error while .txt remains, so its message is dropped.
        std::string ignored;
        if (Resources::ReadText(path + extension, text, ignored))
            return std::make_shared<TextAsset>(std::move(text));
    }
    error = path + ": no such .json or .txt file in the content folder";
    return nullptr;
}

}  // namespace ng
