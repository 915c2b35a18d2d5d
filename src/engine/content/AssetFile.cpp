/*
 * Reads asset documents whose root must be an object, and collects value errors as text lines, so
 * several mistakes can be shown together. Scene objects and templates are refused here.
 */
#include "engine/content/AssetFile.h"

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"

namespace ng {

bool ReadAssetDocument(const std::string& path, ContentValue& root, std::string& error) {
    if (Resources::ReadContent(path, root, error) != FileRead::Parsed) return false;
    if (!root.isObject()) {
        error = FormatContentError(path, root.line, {}, {}, "expected an object");
        return false;
    }
    return true;
}

void AssetLoadContext::Report(const ContentValue& at, const std::string& message) {
    errors_.push_back(FormatContentError(path_, at.line, {}, fieldPath(), message));
}

void AssetLoadContext::ResolveObject(const ContentValue& path, std::function<void(SceneObject*)> assign) {
    Error(path, "scene objects cannot be named in this file");
    // Runs before this returns, so the caller gets its null at once, not in a later pass.
    assign(nullptr);
}

std::shared_ptr<const Template> AssetLoadContext::FindTemplate(const ContentValue& name) {
    Error(name, "templates cannot be named in this file");
    return nullptr;
}

const TypeRegistry& AssetLoadContext::registry() const {
    // One instance shared by all contexts, so the returned reference outlives this one.
    static const TypeRegistry empty;
    return empty;
}

std::string AssetLoadContext::message() const {
    std::string all;
    // The newline precedes each error but the first; no errors give an empty string.
    for (const std::string& e : errors_) all += (all.empty() ? "" : "\n") + e;
    return all;
}

}  // namespace ng
