/*
 * Gives fuzz targets a private place for generated assets and a way to report broken properties.
 * Prepare makes one temporary overlay folder per process; PutAsset writes into it, and ResetModule
 * resets the services between inputs while keeping the folder and its files.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "engine/core/Resources.h"
#include "engine/core/Services.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fuzz {

namespace {

std::filesystem::path& Overlay() {
    static std::filesystem::path overlay;
    return overlay;
}

std::filesystem::path AssetRoot() {
    const char* root = std::getenv("PIM_ASSET_ROOT");
    if (root && *root) return root;
#ifdef PIM_FUZZ_ASSET_ROOT
    return PIM_FUZZ_ASSET_ROOT;
#else
    return "assets";
#endif
}

void RemoveOverlay() {
    std::error_code ec;
    if (!Overlay().empty()) std::filesystem::remove_all(Overlay(), ec);
}

void PointResources() {
    engine::Resources::SetRoot(AssetRoot());
    engine::Resources::SetOverlay(Overlay());
}

}  // namespace

void Prepare() {
    static const bool prepared = [] {
        engine::Log::SetStderrEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "pim-fuzz-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so pattern then holds the real folder name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        Overlay() = pattern;
        // Registered after Overlay() has built its static path, so the path is destroyed only
        // after RemoveOverlay has used it.
        std::atexit(RemoveOverlay);
        PointResources();
        return true;
    }();
    (void)prepared;
}

void ResetModule() {
    Prepare();
    engine::Services::ResetAll();
    // Set again after the reset, so that the resources surely use both folders.
    PointResources();
}

void PutAsset(std::string_view file, std::string_view bytes) {
    Prepare();
    const std::filesystem::path path = Overlay() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Broken(std::string_view property) {
    // The view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "broken property: %.*s\n", static_cast<int>(property.size()), property.data());
    std::fflush(stderr);
    std::abort();
}

bool Logged(const engine::LogCapture& log, engine::LogLevel level, std::string_view prefix) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == level && std::string_view(line.text).starts_with(prefix)) return true;
    return false;
}

}  // namespace fuzz
