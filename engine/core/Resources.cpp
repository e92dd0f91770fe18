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
#include <set>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 2> TEXT_EXTENSIONS = {".json", ".txt"};

// A folder resources are read from: as given, and resolved through links for the checks.
struct RootFolder {
    fs::path path;
    fs::path canonical;
};

struct ResourceState {
    RootFolder root;
    // Laid over the root: looked in first.
    std::optional<RootFolder> overlay;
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

RootFolder MakeRoot(const fs::path& path) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(path, ec);
    if (ec) canonical = path.lexically_normal();
    return {path, std::move(canonical)};
}

ResourceState& State() {
    static ResourceState& state = []() -> ResourceState& {
        static ResourceState s;
        s.root = MakeRoot(DefaultRoot());
        Services::Register("Resources", [] { Resources::DropPending(); });
        return s;
    }();
    return state;
}

// The folders a resource path is looked for in, the first that has it winning.
std::vector<const RootFolder*> Roots() {
    const ResourceState& state = State();
    std::vector<const RootFolder*> roots;
    if (state.overlay) roots.push_back(&*state.overlay);
    roots.push_back(&state.root);
    return roots;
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

// A folder that exists must also resolve, links followed, inside its root.
bool StaysInside(const fs::path& file, const RootFolder& folder) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path& root = folder.canonical;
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

// Opens a file below a root once and checks what was opened: it must lie below that root, links
// included, and be a regular file. Refusals and read faults are logged naming `shown`; a file
// that is not there is the caller's to report.
CheckedOpen OpenInside(const RootFolder& folder, const fs::path& relative, std::string_view shown) {
    const UniqueFd root(open(folder.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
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

// The first of the extensions whose file opens below the first root that has one, with that root
// and its path below it.
struct Found {
    const RootFolder* root = nullptr;
    fs::path relative;
    CheckedOpen file;
};

std::optional<Found> OpenFirst(std::string_view resourcePath,
                               std::initializer_list<std::string_view> extensions) {
    auto inside = Inside(resourcePath);
    if (!inside || inside->empty() || *inside == ".") return std::nullopt;
    for (const RootFolder* root : Roots()) {
        for (std::string_view extension : extensions) {
            fs::path candidate = *inside;
            candidate += std::string(extension);
            CheckedOpen opened = OpenInside(*root, candidate, resourcePath);
            if (opened.outcome == Outcome::Refused) return std::nullopt;
            if (opened.outcome == Outcome::Opened)
                return Found{root, std::move(candidate), std::move(opened)};
        }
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

// The resource path's folder in each root that has one, the first root first; empty (with an
// error line) when any of them leads outside its root.
std::vector<fs::path> FoldersOf(std::string_view resourcePath) {
    auto inside = Inside(resourcePath);
    if (!inside) return {};
    std::vector<fs::path> folders;
    for (const RootFolder* root : Roots()) {
        fs::path folder = root->path / *inside;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        if (!StaysInside(folder, *root)) {
            Refuse(resourcePath, "links outside the asset root");
            return {};
        }
        folders.push_back(std::move(folder));
    }
    return folders;
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
    State().root = MakeRoot(root);
    State().overlay.reset();
}

const fs::path& Resources::Root() { return State().root.path; }

void Resources::SetOverlay(const fs::path& overlay) { State().overlay = MakeRoot(overlay); }

std::optional<fs::path> Resources::Resolve(std::string_view resourcePath,
                                           std::initializer_list<std::string_view> extensions) {
    auto found = OpenFirst(resourcePath, extensions);
    if (!found) return std::nullopt;
    return found->root->path / found->relative;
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
    for (const RootFolder* root : Roots()) {
        auto relative = Below(file, root->path);
        if (!relative) relative = Below(file, root->canonical);
        if (!relative) continue;
        CheckedOpen opened = OpenInside(*root, *relative, shown);
        if (opened.outcome != Outcome::Opened) return std::nullopt;
        return ReadOpened(opened, maxBytes, shown);
    }
    Refuse(shown, "outside the asset root");
    return std::nullopt;
}

std::optional<fs::path> Resources::ResolveFolder(std::string_view resourcePath) {
    std::vector<fs::path> folders = FoldersOf(resourcePath);
    if (folders.empty()) return std::nullopt;
    return std::move(folders.front());
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, size_t maxBytes) {
    auto found = OpenFirst(resourcePath, {TEXT_EXTENSIONS[0], TEXT_EXTENSIONS[1]});
    if (!found) return std::nullopt;
    return ReadOpened(found->file, maxBytes, resourcePath);
}

bool Resources::TextExists(std::string_view resourcePath) {
    return Resolve(resourcePath, {TEXT_EXTENSIONS[0], TEXT_EXTENSIONS[1]}).has_value();
}

LoadRequestPtr<std::optional<std::string>> Resources::LoadTextAsync(std::string_view resourcePath) {
    return LoadAsync<std::optional<std::string>>(
        [path = std::string(resourcePath)] { return LoadText(path); });
}

int Resources::CountTextAssets(std::string_view folderPath) {
    // A file of the overlay that the root has too is one asset.
    std::set<fs::path> names;
    for (const fs::path& folder : FoldersOf(folderPath)) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const std::string extension = entry.path().extension().string();
            for (std::string_view text : TEXT_EXTENSIONS)
                if (extension == text) names.insert(entry.path().filename());
        }
    }
    return static_cast<int>(names.size());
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
