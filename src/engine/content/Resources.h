#pragma once
// Everything the game reads from disk comes from the content folder, by a path relative to it
// ("scenes/kiosk.json"). A path can never reach outside that folder: absolute paths, ".." and
// symbolic links leading elsewhere are refused.
//
// The folder is, first found: the one NG_CONTENT_DIR names (tests with their own fixtures, a
// modder's copy); an installed game's share/nightgrill/content beside its bin/ folder; the
// source tree's content/ directory that the build was made from.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/content/ContentReadAhead.h"

namespace ng {

class Resources {
  public:
    static std::filesystem::path ContentRoot();
    // Tests point the content folder at fixtures; an empty path returns to the default.
    static void SetContentRoot(std::filesystem::path root);

    // The file's place on disk, or false with the reason.
    static bool Locate(std::string_view path, std::filesystem::path& out, std::string& error);
    static bool ReadText(std::string_view path, std::string& out, std::string& error);
    // The file read and parsed: a syntax error as "path:line: what", an unreadable file as
    // ReadText tells it. A file read ahead is taken from the read-ahead instead of the disk.
    static FileRead ReadContent(std::string_view path, ContentValue& out, std::string& error);
    // Reads and parses the files `list` names on a worker thread from now on (ContentReadAhead.h),
    // until StopReadingAhead drops what no one asked for.
    static void ReadAhead(ContentReadAhead::Lister list);
    static void StopReadingAhead();
    // Content paths of the files below `folder` whose names end in `suffix`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view suffix);

    // Typed asset cache: each type and path loads once (a failure too, with its message) until
    // the cache is cleared.
    template <Asset T>
    static std::shared_ptr<const T> Load(const std::string& path, std::string* error = nullptr) {
        std::string message;
        auto asset = std::static_pointer_cast<const T>(LoadErased(
            typeid(T), path,
            [](const std::string& p, std::string& e) -> std::shared_ptr<const void> {
                return T::FromContent(p, e);
            },
            message));
        if (error) *error = message;
        return asset;
    }
    using ErasedLoader = std::function<std::shared_ptr<const void>(const std::string&, std::string&)>;
    static std::shared_ptr<const void> LoadErased(const std::type_info& type, const std::string& path,
                                                  const ErasedLoader& load, std::string& error);
    static void ClearCache();

    // Fills a plain record by field name from JSON text (with comments) or from a content file.
    // Every problem becomes one line "source:line: field: what"; false when there was any.
    template <Record T>
    static bool ReadRecordText(std::string_view text, std::string_view source, T& out,
                               std::vector<std::string>& errors) {
        return ReadRecordErased(text, source, errors,
                                [&out](const ContentValue& v, LoadContext& ctx) { ReadValue(v, out, ctx); });
    }
    template <Record T>
    static bool ReadRecord(std::string_view path, T& out, std::vector<std::string>& errors) {
        return ReadRecordFile(path, errors,
                              [&out](const ContentValue& v, LoadContext& ctx) { ReadValue(v, out, ctx); });
    }

    // Reads a content file with a reader of its own (asset loaders): syntax errors and everything
    // the reader reports through the context become error lines as above, joined into `error`.
    using DocumentReader = std::function<void(const ContentValue&, LoadContext&)>;
    static bool ReadDocument(std::string_view path, std::string& error, const DocumentReader& read);

  private:
    static bool ReadRecordErased(std::string_view text, std::string_view source,
                                 std::vector<std::string>& errors, const DocumentReader& read);
    static bool ReadRecordFile(std::string_view path, std::vector<std::string>& errors,
                               const DocumentReader& read);
    static bool ReadParsedRecord(const ContentValue& document, std::string_view source,
                                 std::vector<std::string>& errors, const DocumentReader& read);
};

}  // namespace ng
