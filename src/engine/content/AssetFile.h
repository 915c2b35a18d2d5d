#pragma once
// Reading asset files that are not plain records (materials, volume profiles): the parsed
// document, and a load context that turns value errors into "path:line: what" lines.
#include <string>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/content/ContentValue.h"

namespace ng {

bool ReadAssetDocument(const std::string& path, ContentValue& root, std::string& error);

class AssetLoadContext : public LoadContext {
  public:
    explicit AssetLoadContext(std::string path) : path_(std::move(path)) {}
    void ResolveObject(const ContentValue& path, std::function<void(SceneObject*)> assign) override;
    std::shared_ptr<const Template> FindTemplate(const ContentValue& name) override;
    const TypeRegistry& registry() const override;

    bool failed() const { return !errors_.empty(); }
    // All errors, one a line.
    std::string message() const;

  private:
    void Report(const ContentValue& at, const std::string& message) override;

    std::string path_;
    std::vector<std::string> errors_;
};

}  // namespace ng
