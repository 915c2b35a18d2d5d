#pragma once
// A cache of resources by path, in front of the platform's loader: the first request for a
// path loads it, later ones answer from the cache, a failure (none) included, so a missing
// resource is never looked for twice. Entries are never removed. Callers check for none.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/content/ContentRead.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "publisher/Singleton.h"

namespace ng {

class AssetsManager : public Singleton<AssetsManager> {
  public:
    template <Asset T>
    std::shared_ptr<const T> GetAsset(const std::string& path) {
        auto it = assetsCache.find(path);
        if (it == assetsCache.end()) {
            std::string ignored;  // a missing resource is the caller's to notice
            it = assetsCache.emplace(path, Entry{typeid(T), Resources::Load<T>(path, &ignored)}).first;
        }
        if (it->second.type != typeid(T)) {
            Log::Error("asset " + path + " was loaded as another type");
            return nullptr;
        }
        return std::static_pointer_cast<const T>(it->second.asset);
    }

    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> asset;  // null when it failed to load
    };
    std::map<std::string, Entry, std::less<>> assetsCache;

  private:
    friend class Singleton<AssetsManager>;
    AssetsManager() = default;
};

}  // namespace ng
