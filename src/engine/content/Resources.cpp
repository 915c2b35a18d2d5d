/*
 * Finds content files below one root folder, reads and parses them, and caches the assets made
 * from them. A path passes through Locate, which resolves it, and ReadText, which loads the bytes,
 * before it is parsed; ReadContent asks the read-ahead first. The root override, the cache and the
 * read-ahead share one ResourceState. Changing the root or clearing the cache stops the read-ahead
 * before anything else.
 */
#include "engine/content/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <utility>

#include "engine/content/Registry.h"

namespace fs = std::filesystem;

namespace ng {
namespace {

// A null asset with its message is a remembered failure.
struct CachedAsset {
    std::shared_ptr<const void> asset;
    std::string error;
};

struct ResourceState {
    fs::path rootOverride;
    // Keyed by type as well as path, so one file can be cached as several asset types. There is no
    // lock here: callers must not load or clear from two threads at once.
    std::map<std::pair<std::type_index, std::string>, CachedAsset> cache;
    // Declared last and so destroyed first, while the root path its worker reads still exists.
    ContentReadAhead readAhead;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// True when `inner` is `outer` or lies below it; both canonical.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Compares whole path components, not characters: /a/content2 is not within /a/content, though
    // its text begins the same way.
    auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end();
}

// Records read outside a scene: object, component and template references have nothing to name.
class RecordContext final : public LoadContext {
  public:
    RecordContext(std::string_view source, std::vector<std::string>& errors)
        : source_(source), errors_(errors) {}

    void Report(const ContentValue& at, const std::string& message) override {
        errors_.push_back(FormatContentError(source_, at.line, {}, fieldPath(), message));
    }
    // A null reference is accepted quietly; the callback is not called in either case.
    void ResolveObject(const ContentValue& path, std::function<void(SceneObject*)>) override {
        if (!path.isNull()) Error(path, "scene object references are not allowed here");
    }
    std::shared_ptr<const Template> FindTemplate(const ContentValue& name) override {
        Error(name, "template references are not allowed here");
        return nullptr;
    }
    const TypeRegistry& registry() const override {
        // An empty registry, so looking up a component type by name finds nothing.
        static const TypeRegistry none;
        return none;
    }

  private:
    std::string source_;
    std::vector<std::string>& errors_;
};

// An installed game keeps its content beside itself (<prefix>/bin/nightgrill reads
// <prefix>/share/nightgrill/content), wherever the prefix was moved; empty when the running
// program has no such folder next to it, as in a build tree.
const fs::path& InstalledContentRoot() {
    static const fs::path root = [] {
        std::error_code ec;
        // The link leads to the running binary, so the content folder is sought from where the
        // program really lies, not from the working directory. If the link cannot be read, the
        // empty result makes ContentRoot move on to its last choice.
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        if (ec) return fs::path();
        fs::path content = program.parent_path() / NG_INSTALLED_CONTENT;
        return fs::is_directory(content, ec) ? content.lexically_normal() : fs::path();
    }();
    return root;
}

// The content folder resolved, worked out once per folder and thread rather than for every
// file read (resolving walks every component of the path).
bool CanonicalRoot(fs::path& out) {
    // Kept per thread because the read-ahead worker resolves paths too, and this way no lock is
    // needed. A failure is not remembered, so a folder that appears later is found at the next
    // call.
    thread_local fs::path named, resolved;
    const fs::path root = Resources::ContentRoot();
    if (resolved.empty() || root != named) {
        std::error_code ec;
        fs::path canonical = fs::canonical(root, ec);
        if (ec) return false;
        named = root;
        resolved = std::move(canonical);
    }
    out = resolved;
    return true;
}

FileRead ReadAndParse(const std::string& path, ContentValue& out, std::string& error) {
    std::string text;
    if (!Resources::ReadText(path, text, error)) return FileRead::Unreadable;
    return ParseContentDocument(text, path, out, error) ? FileRead::Parsed : FileRead::Malformed;
}

}  // namespace

fs::path Resources::ContentRoot() {
    const ResourceState& s = State();
    if (!s.rootOverride.empty()) return s.rootOverride;
    // An empty variable counts as unset. The quoted name is looked up in the environment on each
    // call; the bare NG_CONTENT_DIR further down is a value fixed at build time.
    if (const char* env = std::getenv("NG_CONTENT_DIR"); env && *env) return fs::path(env);
    if (!InstalledContentRoot().empty()) return InstalledContentRoot();
    return fs::path(NG_CONTENT_DIR);
}

void Resources::SetContentRoot(fs::path root) {
    // Nothing read ahead from the old folder may be handed out as the new one's.
    StopReadingAhead();
    // The worker reads this path through ContentRoot without a lock, so it may be written only
    // after the stop.
    State().rootOverride = std::move(root);
}

bool Resources::Locate(std::string_view path, fs::path& out, std::string& error) {
    const fs::path relative(path);
    if (path.empty()) {
        error = "empty content path";
        return false;
    }
    // Needed before the join further down: appending an absolute path with `/` would replace the
    // root instead of extending it.
    if (relative.has_root_path()) {
        error = std::string(path) + ": content paths are relative to the content folder";
        return false;
    }
    // Only a whole component equal to ".." is refused; a name such as "a..b.json" passes.
    for (const fs::path& part : relative)
        if (part == "..") {
            error = std::string(path) + ": content paths may not use \"..\"";
            return false;
        }
    fs::path root;
    if (!CanonicalRoot(root)) {
        error = "content folder " + ContentRoot().string() + " is missing";
        return false;
    }
    std::error_code ec;
    // Resolves symbolic links and requires the file to exist, so the IsWithin test sees the real
    // target and not the path as written.
    const fs::path full = fs::canonical(root / relative, ec);
    if (ec) {
        // The resolved root may come from CanonicalRoot's memory, so the folder can have vanished
        // since; asking again tells that apart from a missing file.
        error = fs::is_directory(root, ec) ? std::string(path) + ": no such file in the content folder"
                                           : "content folder " + ContentRoot().string() + " is missing";
        return false;
    }
    if (!IsWithin(full, root)) {
        error = std::string(path) + ": leads outside the content folder";
        return false;
    }
    out = full;
    return true;
}

bool Resources::ReadText(std::string_view path, std::string& out, std::string& error) {
    fs::path full;
    if (!Locate(path, full, error)) return false;
    // Opened without waiting (a FIFO would wait for a writer) and checked on the open file, so
    // nothing can be swapped in between; a device would never end.
    const int fd = ::open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        error = std::string(path) + (fd < 0 ? ": cannot be read" : ": not a regular file");
        return false;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (std::uintmax_t(info.st_size) > bounds::kContentFileBytes) {
        ::close(fd);
        error = std::string(path) + ": larger than " + std::to_string(bounds::kContentFileBytes) + " bytes";
        return false;
    }
    // The size is taken once. A file that grows meanwhile is read up to the old length; one that
    // shrinks makes read return 0 early and is reported as unreadable.
    std::string text(std::size_t(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        // A signal may interrupt the read before any byte arrives, which is no failure. Short
        // reads are normal too, hence the loop.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    ::close(fd);
    if (done != text.size()) {
        error = std::string(path) + ": cannot be read";
        return false;
    }
    out = std::move(text);
    return true;
}

FileRead Resources::ReadContent(std::string_view path, ContentValue& out, std::string& error) {
    // A failure met by the worker is handed on as it stands; the disk is not tried again.
    if (std::optional<FileRead> taken = State().readAhead.Take(path, out, error)) return *taken;
    return ReadAndParse(std::string(path), out, error);
}

void Resources::ReadAhead(ContentReadAhead::Lister list) {
    // The worker is given ReadAndParse and not ReadContent, which would ask the read-ahead for the
    // very file being read and wait for itself.
    State().readAhead.Start(std::move(list), ReadAndParse);
}

void Resources::StopReadingAhead() {
    State().readAhead.Stop();
}

// An empty `folder` means the whole content folder, and one that cannot be located gives an empty
// list. An error during the walk ends it with the files found so far.
std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> found;
    fs::path start;
    std::string ignored;
    if (!Locate(folder.empty() ? "." : folder, start, ignored)) return found;
    fs::path root;
    if (!CanonicalRoot(root)) return found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(start, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // Relative to the root and not to `folder`, so a result can go straight back into
        // ReadContent: listing "scenes" gives "scenes/kiosk.json".
        std::string relative = it->path().lexically_relative(root).generic_string();
        if (relative.ends_with(suffix)) found.push_back(std::move(relative));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::shared_ptr<const void> Resources::LoadErased(const std::type_info& type, const std::string& path,
                                                  const ErasedLoader& load, std::string& error) {
    auto& cache = State().cache;
    const auto key = std::make_pair(std::type_index(type), path);
    auto it = cache.find(key);
    if (it == cache.end()) {
        CachedAsset entry;
        entry.asset = load(path, entry.error);
        // Gives a silent failure a message, so that a null asset comes with a reason.
        if (!entry.asset && entry.error.empty()) entry.error = path + ": could not be loaded";
        it = cache.emplace(key, std::move(entry)).first;
    }
    error = it->second.error;
    return it->second.asset;
}

void Resources::ClearCache() {
    StopReadingAhead();
    // Assets still held elsewhere live on through their shared_ptr; only the cache lets go of
    // them.
    State().cache.clear();
}

bool Resources::ReadRecordErased(std::string_view text, std::string_view source,
                                 std::vector<std::string>& errors, const DocumentReader& read) {
    ContentValue document;
    std::string error;
    if (!ParseContentDocument(text, source, document, error)) {
        errors.push_back(error);
        return false;
    }
    return ReadParsedRecord(document, source, errors, read);
}

bool Resources::ReadRecordFile(std::string_view path, std::vector<std::string>& errors,
                               const DocumentReader& read) {
    ContentValue document;
    std::string error;
    if (ReadContent(path, document, error) != FileRead::Parsed) {
        errors.push_back(error);
        return false;
    }
    return ReadParsedRecord(document, path, errors, read);
}

bool Resources::ReadParsedRecord(const ContentValue& document, std::string_view source,
                                 std::vector<std::string>& errors, const DocumentReader& read) {
    // `errors` may already hold lines from earlier reads, so only growth counts as failure: 2
    // lines before and 3 after give false.
    const std::size_t before = errors.size();
    RecordContext ctx(source, errors);
    read(document, ctx);
    return errors.size() == before;
}

bool Resources::ReadDocument(std::string_view path, std::string& error, const DocumentReader& read) {
    std::vector<std::string> errors;
    if (ReadRecordFile(path, errors, read)) return true;
    error.clear();
    // Puts a newline between lines but none at the ends. On success `error` is left untouched.
    for (const std::string& line : errors) error += (error.empty() ? "" : "\n") + line;
    return false;
}

}  // namespace ng
