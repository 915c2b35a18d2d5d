#pragma once
// Shared by the fuzz targets: a private copy of the content folder, into which each input is
// written as one file before the reader under test loads it. The copy lets inputs name the real
// templates, meshes, shaders and includes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/GameTypes.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ng::fuzz {

inline const std::filesystem::path& ScratchContent() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path copy =
            std::filesystem::temp_directory_path() / ("ng-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(copy);
        std::filesystem::copy(Resources::ContentRoot(), copy, std::filesystem::copy_options::recursive);
        Resources::SetContentRoot(copy);
        Log::SetEcho(false);  // nearly every input is an error report; keep the fuzzer's output readable
        std::atexit([] { std::filesystem::remove_all(Resources::ContentRoot()); });
        return copy;
    }();
    return root;
}

// Writes the input as the content file `path` and forgets every cached asset.
inline void WriteInput(std::string_view path, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = ScratchContent() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Resources::ClearCache();
}

// An engine that knows the game's types, over the scratch content. Never destroyed: the engine
// would outlive the services its scene's components unregister from when the process exits.
inline Engine& GameEngine() {
    static Engine& engine = []() -> Engine& {
        ScratchContent();
        static TypeRegistry registry;
        RegisterAllTypes(registry);
        return *new Engine(registry);
    }();
    return engine;
}

}  // namespace ng::fuzz
