#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/OpenBeneath.h"
#include "engine/core/Services.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 2> TEXT_EXTENSIONS = {".json", ".txt"};

struct ResourceState {
    fs::path root;
    fs::path canonicalRoot;
    std::vector<std::function<void()>> pending;
    // Completions posted from other threads, guarded by postedMutex.
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::atomic<bool> anyPosted{false};
};

fs::path DefaultRoot() {
    if (const char* env = std::getenv("PIM_ASSET_ROOT"); env && *env) return env;
    return "assets";
}

void AssignRoot(ResourceState& state, const fs::path& root) {
    state.root = root;
    std::error_code ec;
    state.canonicalRoot = fs::weakly_canonical(root, ec);
    if (ec) state.canonicalRoot = root.lexically_normal();
}

ResourceState& State() {
    static ResourceState& state = []() -> ResourceState& {
        static ResourceState s;
        AssignRoot(s, DefaultRoot());
        Services::Register("Resources", [] { Resources::DropPending(); });
        return s;
    }();
    return state;
}

std::string Quote(std::string_view path) {
    std::string out;
    for (char c : path) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "\"" + out + "\"";
}

void Refuse(std::string_view path, std::string_view why) {
    Log::Error("Resource path refused (" + std::string(why) + "): " + Quote(path));
}

// The path inside the root, or nothing (with an error line) when it would leave it.
std::optional<fs::path> Inside(std::string_view resourcePath) {
    if (resourcePath.find('\0') != std::string_view::npos) {
        Refuse(resourcePath, "NUL byte");
        return std::nullopt;
    }
    const fs::path relative(resourcePath);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        Refuse(resourcePath, "absolute path");
        return std::nullopt;
    }
    const fs::path normal = relative.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") {
        Refuse(resourcePath, "leaves the asset root");
        return std::nullopt;
    }
    return normal;
}

// A folder that exists must also resolve, links followed, inside the root.
bool StaysInside(const fs::path& file) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path& root = State().canonicalRoot;
    auto r = root.begin();
    auto f = real.begin();
    for (; r != root.end(); ++r, ++f)
        if (f == real.end() || *r != *f) return false;
    return true;
}

// What a checked open of one file below the root found.
enum class Outcome { Opened, Missing, Refused };

struct CheckedOpen {
    Outcome outcome = Outcome::Missing;
    UniqueFd fd;
    size_t size = 0;
};

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// Opens a file below the root once and checks what was opened: it must lie below the root, links
// included, and be a regular file. Refusals and read faults are logged naming `shown`; a file
// that is not there is the caller's to report.
CheckedOpen OpenInside(const fs::path& relative, std::string_view shown) {
    const UniqueFd root(open(State().root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!root) return {};
    BeneathOpen opened = OpenBeneath(root.Get(), relative);
    if (!opened.fd) {
        if (opened.error == ENOENT || opened.error == ENOTDIR) return {};
        if (opened.error == EXDEV) Refuse(shown, "links outside the asset root");
        else Log::Error("Resource could not be read: " + Quote(shown) + " (" + Reason(opened.error) + ")");
        return {Outcome::Refused, UniqueFd(), 0};
    }
    struct stat status {};
    if (fstat(opened.fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return {Outcome::Opened, std::move(opened.fd), static_cast<size_t>(std::max<off_t>(status.st_size, 0))};
}

// The first of the extensions whose file opens below the root, with its path below the root.
struct Found {
    fs::path relative;
    CheckedOpen file;
};

std::optional<Found> OpenFirst(std::string_view resourcePath,
                               std::initializer_list<std::string_view> extensions) {
    auto inside = Inside(resourcePath);
    if (!inside || inside->empty() || *inside == ".") return std::nullopt;
    for (std::string_view extension : extensions) {
        fs::path candidate = *inside;
        candidate += std::string(extension);
        CheckedOpen opened = OpenInside(candidate, resourcePath);
        if (opened.outcome == Outcome::Refused) return std::nullopt;
        if (opened.outcome == Outcome::Opened) return Found{std::move(candidate), std::move(opened)};
    }
    return std::nullopt;
}

// At most maxBytes of an opened file; the size it had when opened is only a hint.
std::optional<std::string> ReadOpened(const CheckedOpen& file, size_t maxBytes, std::string_view shown) {
    constexpr size_t CHUNK = size_t{64} * 1024;
    std::string bytes(std::min(maxBytes, file.size + 1), '\0');
    size_t filled = 0;
    while (filled < maxBytes) {
        if (filled == bytes.size())
            bytes.resize(std::min(maxBytes, std::max(bytes.size() * 2, filled + CHUNK)));
        const ssize_t count = read(file.fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            Log::Error("Resource could not be read: " + Quote(shown) + " (" + Reason(errno) + ")");
            return std::nullopt;
        }
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

// The part of `file` below `root`, compared name by name once both are normalised.
std::optional<fs::path> Below(const fs::path& file, const fs::path& root) {
    const fs::path normalFile = file.lexically_normal();
    const fs::path normalRoot = root.lexically_normal();
    auto name = normalFile.begin();
    for (const fs::path& folder : normalRoot) {
        if (folder.empty() || folder == ".") continue;
        if (name == normalFile.end() || *name != folder) return std::nullopt;
        ++name;
    }
    fs::path rest;
    for (; name != normalFile.end(); ++name)
        if (!name->empty()) rest /= *name;
    if (rest.empty() || *rest.begin() == "..") return std::nullopt;
    return rest;
}

}  // namespace

void Resources::SetRoot(const fs::path& root) { AssignRoot(State(), root); }

const fs::path& Resources::Root() { return State().root; }

std::optional<fs::path> Resources::Resolve(std::string_view resourcePath,
                                           std::initializer_list<std::string_view> extensions) {
    auto found = OpenFirst(resourcePath, extensions);
    if (!found) return std::nullopt;
    return State().root / found->relative;
}

std::optional<std::string> Resources::LoadBytes(std::string_view resourcePath,
                                                std::initializer_list<std::string_view> extensions) {
    auto found = OpenFirst(resourcePath, extensions);
    if (!found) return std::nullopt;
    return ReadOpened(found->file, std::numeric_limits<size_t>::max(), resourcePath);
}

std::optional<std::string> Resources::ReadResolvedFile(const fs::path& file, size_t maxBytes) {
    const std::string shown = file.string();
    if (shown.find('\0') != std::string::npos) {
        Refuse(shown, "NUL byte");
        return std::nullopt;
    }
    auto relative = Below(file, State().root);
    if (!relative) relative = Below(file, State().canonicalRoot);
    if (!relative) {
        Refuse(shown, "outside the asset root");
        return std::nullopt;
    }
    CheckedOpen opened = OpenInside(*relative, shown);
    if (opened.outcome != Outcome::Opened) return std::nullopt;
    return ReadOpened(opened, maxBytes, shown);
}

std::optional<fs::path> Resources::ResolveFolder(std::string_view resourcePath) {
    auto inside = Inside(resourcePath);
    if (!inside) return std::nullopt;
    fs::path folder = State().root / *inside;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    if (!StaysInside(folder)) {
        Refuse(resourcePath, "links outside the asset root");
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    return LoadBytes(resourcePath, {TEXT_EXTENSIONS[0], TEXT_EXTENSIONS[1]});
}

bool Resources::TextExists(std::string_view resourcePath) {
    return Resolve(resourcePath, {TEXT_EXTENSIONS[0], TEXT_EXTENSIONS[1]}).has_value();
}

LoadRequestPtr<std::optional<std::string>> Resources::LoadTextAsync(std::string_view resourcePath) {
    return LoadAsync<std::optional<std::string>>(
        [path = std::string(resourcePath)] { return LoadText(path); });
}

int Resources::CountTextAssets(std::string_view folderPath) {
    auto folder = ResolveFolder(folderPath);
    if (!folder) return 0;
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(*folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string extension = entry.path().extension().string();
        for (std::string_view text : TEXT_EXTENSIONS)
            if (extension == text) ++count;
    }
    return count;
}

void Resources::Enqueue(std::function<void()> completion) {
    State().pending.push_back(std::move(completion));
}

void Resources::Post(std::function<void()> completion) {
    auto& state = State();
    {
        std::lock_guard lock(state.postedMutex);
        state.posted.push_back(std::move(completion));
        state.anyPosted = true;
    }
    MainLoop::Instance().Wake();
}

void Resources::CompletePending() {
    auto& state = State();
    auto batch = std::move(state.pending);
    state.pending.clear();
    if (state.anyPosted) {
        std::lock_guard lock(state.postedMutex);
        for (auto& complete : state.posted) batch.push_back(std::move(complete));
        state.posted.clear();
        state.anyPosted = false;
    }
    for (auto& complete : batch) complete();
}

bool Resources::HasPending() {
    const auto& state = State();
    return !state.pending.empty() || state.anyPosted;
}

void Resources::DropPending() {
    auto& state = State();
    state.pending.clear();
    std::lock_guard lock(state.postedMutex);
    state.posted.clear();
    state.anyPosted = false;
}

}  // namespace engine
