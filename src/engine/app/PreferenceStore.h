#pragma once
// The persistent key-value store of integers and floats (the day to play next, the volume and the
// look sensitivity live here).
//
// It is an engine module: the file is rewritten at the end of every frame in which a value
// changed, never only at exit, because phones kill apps without warning. Each write goes to a
// temporary file beside the real one, is synced, renamed over it and the folder synced, so a
// crash or power loss leaves the old file or the new one, never a broken one.
//
// A damaged file (not JSON, truncated, entries that are not numbers) is reported with an error
// line and moved aside to "<file>.bad"; the values that could be read are kept, everything else
// falls back to the callers' defaults, and the file is rewritten at the next frame end.
//
// Each key holds one value of one type. GetFloat reads an integer key as its value; GetInt on a
// float key returns the default, because a float is never silently truncated. Setting a key
// replaces its value and its type. Floats that are not finite are refused with an error line.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/EngineModule.h"

namespace ng {

class PreferenceStore : public EngineModule {
  public:
    // $XDG_DATA_HOME/nightgrill/prefs.json, or ~/.local/share/nightgrill/prefs.json.
    static std::string DefaultPath();

    // Reads `path` at once. An empty path keeps the values in memory only.
    explicit PreferenceStore(std::string path = DefaultPath());
    // Writes pending changes, as a last chance; the frame ends have normally done it already.
    ~PreferenceStore() override;

    // The engine's store, or a process-wide memory-only one when no engine has a store (tests
    // that never touch files).
    static PreferenceStore& current();

    using Value = std::variant<int, float>;
    // Every stored key and its value (a recording keeps what a run started from).
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now if a value changed since the last write. False when writing failed (the
    // error is logged once per run of failures; the next call tries again).
    bool Flush();
    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }

    void EndFrame() override { Flush(); }

  private:
    void Load();
    void Store(std::string_view key, Value value);
    bool WriteFile(const std::string& text);

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool lastWriteFailed_ = false;
};

}  // namespace ng
