/*
 * Keeps typed numbers in a map and mirrors them to a JSON file. Construction loads the file;
 * setters and deletions only change the map and raise dirty_, and Flush, run at each frame end and
 * on destruction, turns the map into text and replaces the file. A damaged file is put under
 * another name before anything is written in its place. An empty path_ switches all disk work off,
 * both by choice and after a repair that failed.
 */
#include "engine/app/PreferenceStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/app/UserFolders.h"
#include "engine/content/ContentValue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace ng {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() {
    return std::strerror(errno);
}

// Shortest text that reads back as the same float through a JSON reader (which parses into a
// double first), always with a '.' or an exponent so that it reads back as a float.
std::string FloatText(float value) {
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The shortest digits are chosen for a direct read as a float. Going through a double rounds
    // twice and can land on a neighbour, so the text is tried that way first; nine significant
    // digits are enough to identify any float.
    if (float(std::strtod(std::string(buffer, written.ptr).c_str(), nullptr)) != value)
        written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    std::string text(buffer, written.ptr);
    // 5.0f comes out as "5" and becomes "5.0"; without the suffix Load would take it for an int
    // and the key would change its type. Text such as "1e+20" is left alone.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Doubles from here up round to infinity as floats (FLT_MAX plus half its last digit).
constexpr double kFloatOverflow = double(FLT_MAX) + 0x1p103;

// The temporary file of the process `pid` for `path`.
std::string TemporaryPath(const std::string& path, pid_t pid) {
    // The process id keeps two running processes from writing into the same temporary, and lets a
    // later run tell whether the writer is still alive.
    return path + "." + std::to_string(pid) + ".tmp";
}

// A process killed mid-write leaves its temporary file behind; remove those of dead processes.
void RemoveStaleTemporaries(const fs::path& path) {
    std::error_code ec;
    const std::string prefix = path.filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        // Cuts out what lies between the prefix and ".tmp": for "prefs.json.1234.tmp" that is 19 -
        // 11 - 4 = 4 characters, "1234". For "prefs.json.tmp" the unsigned length wraps round,
        // substr clamps it to "tmp", and the number check below turns it away.
        const std::string_view digits =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        pid_t pid = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The whole middle part must be one positive number. Zero and negative ids must not reach
        // kill, where they stand for process groups rather than one process.
        if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || pid <= 0) continue;
        // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH proves it
        // gone; EPERM means it is alive under another user, so its file stays.
        if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

constexpr std::size_t kMaxFileBytes = 64 * 1024;  // a few hundred keys fill a tenth of it

// Gives the damaged file a fresh name, "<file>.bad", "<file>.bad.1", ..., never one that exists.
// A regular file gets the new name as a second link, so it stays in place until the repaired
// file is renamed over it: a crash in between loses neither. Anything else is renamed.
bool SetAside(const std::string& path, bool regular, std::string& aside) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = path + ".bad" + (attempt ? "." + std::to_string(attempt) : std::string());
        if (regular) {
            // link fails with EEXIST when the name is taken, so testing and claiming the name are
            // one step. The names run from ".bad" through ".bad.1" to ".bad.99".
            if (::link(path.c_str(), aside.c_str()) == 0) return true;
            if (errno != EEXIST) return false;
            continue;
        }
        struct stat existing {};
        // rename would replace an existing target, so the name has to be free first. lstat does
        // not follow links, so a dangling symbolic link also counts as taken.
        if (::lstat(aside.c_str(), &existing) == 0) continue;
        return errno == ENOENT && ::rename(path.c_str(), aside.c_str()) == 0;
    }
    // The caller reports the failure through errno, which has to hold the reason when all hundred
    // names are taken.
    errno = EEXIST;
    return false;
}

// write may take only part of the text or be interrupted by a signal, so the loop carries on from
// what was accepted. A result of zero counts as failure, as retrying it could loop for ever.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

std::string PreferenceStore::DefaultPath() {
    return (UserDataFolder() / "prefs.json").string();
}

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) Load();
}

PreferenceStore::~PreferenceStore() {
    Flush();
}

PreferenceStore& PreferenceStore::current() {
    if (Engine::exists())
        if (auto* store = Engine::current().Find<PreferenceStore>()) return *store;
    // Shared by all callers without an engine store, so values set through it last until the
    // process ends or they are deleted.
    static PreferenceStore memoryOnly{std::string()};
    return memoryOnly;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The variant holds either a float or an int, so once the float test fails std::get<int>
    // cannot throw.
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    return float(std::get<int>(it->second));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Preference \"" + std::string(key) + "\" not set: " + std::to_string(value) +
                   " is not a finite number.");
        return;
    }
    Store(key, value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void PreferenceStore::Store(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // An equal value leaves dirty_ alone, so setting the same number every frame causes no
        // disk writes. The comparison includes the type: replacing int 1 with float 1.0 counts as
        // a change.
        if (it->second == value) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    dirty_ = true;
}

bool PreferenceStore::Flush() {
    if (!dirty_) return true;
    // Clearing the flag here makes dirty() report nothing outstanding for a memory-only store.
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string text = "{";
    // The first entry follows a plain line break and later ones a comma, so there is no trailing
    // comma. An empty map gives "{", a line break and "}", which Load accepts.
    const char* separator = "\n";
    for (const auto& [key, value] : values_) {
        text += separator;
        text += "  " + QuoteContentString(key) + ": ";
        text += std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                   : FloatText(std::get<float>(value));
        separator = ",\n";
    }
    text += "\n}\n";
    // On failure dirty_ stays set, which is what makes the next frame end try again.
    if (!WriteFile(text)) return false;
    dirty_ = false;
    lastWriteFailed_ = false;
    return true;
}

bool PreferenceStore::WriteFile(const std::string& text) {
    const fs::path path(path_);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // The temporary sits in the target's own folder because rename cannot move a file across file
    // systems.
    const std::string temporary = TemporaryPath(path_, ::getpid());
    std::string failure;
    std::error_code ec;
    // The error code is not looked at: if the folder is still missing, the open below fails and
    // supplies the message.
    fs::create_directories(folder, ec);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "cannot create " + temporary + ": " + ErrnoText();
    } else {
        // The data must be on disk before the rename. Otherwise a power loss could leave the real
        // name pointing at a file whose contents never arrived.
        const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
        if (!written) failure = "cannot write " + temporary + ": " + ErrnoText();
        // close can be the first call to report a failed write, so it is checked before the
        // rename. An earlier failure keeps its own message.
        if (::close(fd) != 0 && failure.empty()) failure = "cannot write " + temporary + ": " + ErrnoText();
        if (failure.empty() && ::rename(temporary.c_str(), path_.c_str()) != 0)
            failure = "cannot replace " + path_ + ": " + ErrnoText();
        if (!failure.empty()) ::unlink(temporary.c_str());
    }
    if (failure.empty()) {
        // The rename is durable only once the folder's entry is on disk.
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
        return true;
    }
    // One line per run of failures, since a full disk would otherwise log every frame; Flush
    // resets the flag after a successful write.
    if (!lastWriteFailed_)
        Log::Error("Preferences not saved: " + failure + " (retrying at the next frame end).");
    lastWriteFailed_ = true;
    return false;
}

void PreferenceStore::Load() {
    RemoveStaleTemporaries(fs::path(path_));
    std::string text;
    std::string failure;
    std::string damage;
    std::vector<std::string> badEntries;
    const WholeFileRead read = ReadWholeFile(path_, kMaxFileBytes, text, failure);
    switch (read) {
        case WholeFileRead::Missing:
            // dirty_ is still false here, so a first run creates no file until a value is set.
            return;  // no file yet
        case WholeFileRead::NotRegular:
            damage = "it is not a regular file";
            break;
        case WholeFileRead::TooLarge:
            damage = "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            break;
        case WholeFileRead::Failed:
            damage = "cannot be read: " + failure;
            break;
        case WholeFileRead::Read: {
            ContentValue document;
            std::string syntaxError;
            if (!ParseContent(text, document, syntaxError)) {
                damage = "cannot be parsed: " + syntaxError;
            } else if (!document.isObject()) {
                damage = "cannot be parsed: it is not a JSON object";
            } else {
                // A key written twice keeps its last value.
                for (const auto& [key, value] : document.members) {
                    // A whole number outside the int range, such as 3000000000 against a maximum
                    // of 2147483647, is a bad entry and is not turned into a float, because the
                    // second branch takes only numbers that are not integral.
                    if (value.isNumber() && value.integral && value.number >= INT_MIN &&
                        value.number <= INT_MAX)
                        values_.insert_or_assign(key, int(value.number));
                    else if (value.isNumber() && !value.integral && std::abs(value.number) < kFloatOverflow)
                        values_.insert_or_assign(key, float(value.number));
                    else
                        badEntries.push_back(key);
                }
            }
            if (damage.empty() && !badEntries.empty()) {
                damage = "entries that are not int or float numbers were dropped:";
                for (const std::string& key : badEntries) damage += " \"" + EscapeControl(key) + "\"";
            }
            break;
        }
    }
    if (damage.empty()) return;

    // A file of these kinds is linked rather than moved, so it still stands at path_ after
    // SetAside. The others are renamed away.
    const bool regular = read == WholeFileRead::Read || read == WholeFileRead::TooLarge;
    std::string aside;
    if (!SetAside(path_, regular, aside)) {
        Log::Error("Preferences file " + path_ + " is damaged (" + damage + ") and could not be set aside (" +
                   ErrnoText() + "); it is left as it is and nothing will be saved this run.");
        // Without a path the store is memory-only from here on, so no later Flush can overwrite
        // the damaged file.
        path_.clear();
        return;
    }
    Log::Error("Preferences file " + path_ + " is damaged (" + damage + "); it was kept as " + aside +
               ". Missing values use their defaults.");
    // The repair is written now, before anything else can end the process: the damaged file is
    // still in place under its new name, so the values kept from it are safe from here on.
    dirty_ = regular;
    Flush();
}

}  // namespace ng
