#include "engine/app/PreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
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

#include "engine/content/ContentValue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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
    if (float(std::strtod(std::string(buffer, written.ptr).c_str(), nullptr)) != value)
        written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    std::string text(buffer, written.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Doubles from here up round to infinity as floats (FLT_MAX plus half its last digit).
constexpr double kFloatOverflow = double(FLT_MAX) + 0x1p103;

// The temporary file of the process `pid` for `path`.
std::string TemporaryPath(const std::string& path, pid_t pid) {
    return path + "." + std::to_string(pid) + ".tmp";
}

// A process killed mid-write leaves its temporary file behind; remove those of dead processes.
void RemoveStaleTemporaries(const fs::path& path) {
    std::error_code ec;
    const std::string prefix = path.filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        const std::string_view digits =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        pid_t pid = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || pid <= 0) continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

// Reads a whole file; false with errno set when it cannot be read. A missing file is errno ENOENT.
bool ReadWholeFile(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, std::size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
    }
    ::close(fd);
    return true;
}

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
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        base = xdg;  // the XDG rules ignore a relative value
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = ::getpwuid(::getuid());
            home = user ? user->pw_dir : ".";
        }
        base = fs::path(home) / ".local" / "share";
    }
    return (base / "nightgrill" / "prefs.json").string();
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
        if (it->second == value) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    dirty_ = true;
}

bool PreferenceStore::Flush() {
    if (!dirty_) return true;
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : values_) {
        text += separator;
        text += "  " + QuoteContentString(key) + ": ";
        text += std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                   : FloatText(std::get<float>(value));
        separator = ",\n";
    }
    text += "\n}\n";
    if (!WriteFile(text)) return false;
    dirty_ = false;
    lastWriteFailed_ = false;
    return true;
}

bool PreferenceStore::WriteFile(const std::string& text) {
    const fs::path path(path_);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string temporary = TemporaryPath(path_, ::getpid());
    std::string failure;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "cannot create " + temporary + ": " + ErrnoText();
    } else {
        const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
        if (!written) failure = "cannot write " + temporary + ": " + ErrnoText();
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
    if (!lastWriteFailed_)
        Log::Error("Preferences not saved: " + failure + " (retrying at the next frame end).");
    lastWriteFailed_ = true;
    return false;
}

void PreferenceStore::Load() {
    RemoveStaleTemporaries(fs::path(path_));
    std::string text;
    std::string damage;
    std::vector<std::string> badEntries;
    if (!ReadWholeFile(path_, text)) {
        if (errno == ENOENT || errno == ENOTDIR) return;  // no file yet
        damage = "cannot be read: " + ErrnoText();
    } else {
        ContentValue document;
        std::string syntaxError;
        if (!ParseContent(text, document, syntaxError)) {
            damage = "cannot be parsed: " + syntaxError;
        } else if (!document.isObject()) {
            damage = "cannot be parsed: it is not a JSON object";
        } else {
            // A key written twice keeps its last value.
            for (const auto& [key, value] : document.members) {
                if (value.isNumber() && value.integral && value.number >= INT_MIN && value.number <= INT_MAX)
                    values_.insert_or_assign(key, int(value.number));
                else if (value.isNumber() && !value.integral && std::abs(value.number) < kFloatOverflow)
                    values_.insert_or_assign(key, float(value.number));
                else
                    badEntries.push_back(key);
            }
        }
        if (damage.empty() && !badEntries.empty()) {
            damage = "entries that are not int or float numbers were dropped:";
            for (const std::string& key : badEntries) damage += " \"" + key + "\"";
        }
    }
    if (damage.empty()) return;

    const std::string aside = path_ + ".bad";
    std::error_code ec;
    fs::remove_all(aside, ec);
    fs::rename(path_, aside, ec);
    Log::Error("Preferences file " + path_ + " is damaged (" + damage + "); " +
               (ec ? "it could not be moved aside (" + ec.message() + ")" : "it was kept as " + aside) +
               ". Missing values use their defaults.");
    dirty_ = true;  // write what was kept, so a crash before the next change keeps it too
}

}  // namespace ng
