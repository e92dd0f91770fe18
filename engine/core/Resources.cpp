#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 2> TEXT_EXTENSIONS = {".json", ".txt"};

struct ResourceState {
    fs::path root;
    fs::path canonicalRoot;
    std::vector<std::function<void()>> pending;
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
    static ResourceState state = [] {
        ResourceState s;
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

// A file that exists must also resolve, links followed, inside the root.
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

}  // namespace

void Resources::SetRoot(const fs::path& root) { AssignRoot(State(), root); }

const fs::path& Resources::Root() { return State().root; }

std::optional<fs::path> Resources::Resolve(std::string_view resourcePath,
                                           std::initializer_list<std::string_view> extensions) {
    auto inside = Inside(resourcePath);
    if (!inside || inside->empty() || *inside == ".") return std::nullopt;
    for (std::string_view extension : extensions) {
        fs::path candidate = State().root / *inside;
        candidate += std::string(extension);
        std::error_code ec;
        if (!fs::is_regular_file(candidate, ec)) continue;
        if (!StaysInside(candidate)) {
            Refuse(resourcePath, "links outside the asset root");
            return std::nullopt;
        }
        return candidate;
    }
    return std::nullopt;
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
    auto file = Resolve(resourcePath, {TEXT_EXTENSIONS[0], TEXT_EXTENSIONS[1]});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Resource could not be read: " + file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Resources::TextExists(std::string_view resourcePath) {
    return Resolve(resourcePath, {TEXT_EXTENSIONS[0], TEXT_EXTENSIONS[1]}).has_value();
}

LoadRequestPtr<std::optional<std::string>> Resources::LoadTextAsync(std::string_view resourcePath) {
    return LoadAsync<std::optional<std::string>>([path = std::string(resourcePath)] { return LoadText(path); });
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

void Resources::Enqueue(std::function<void()> completion) { State().pending.push_back(std::move(completion)); }

void Resources::CompletePending() {
    auto& state = State();
    if (state.pending.empty()) return;
    auto batch = std::move(state.pending);
    state.pending.clear();
    for (auto& complete : batch) complete();
}

bool Resources::HasPending() { return !State().pending.empty(); }

void Resources::DropPending() { State().pending.clear(); }

}  // namespace engine
