// The preference file: read at start-up, repaired when damaged, written back.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzContent.h"
#include "engine/app/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        const auto f = ng::fuzz::ScratchContent() / "prefs";
        std::filesystem::create_directories(f);
        return f;
    }();
    const std::filesystem::path file = folder / "prefs.json";
    // Emptied for every input, so nothing the store wrote for an earlier input can affect this
    // one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the store opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    ng::PreferenceStore store(file.string());
    store.GetInt("day");
    store.GetFloat("volume");
    store.SetInt("day", 2);
    store.Flush();
    return 0;
}
