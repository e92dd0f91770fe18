/*
 * Loads templates from JSON assets and caches the compiled ones by path. Load tries the cache,
 * then reads, parses and compiles the asset, and gives up at the first step that fails.
 * Instantiate and LoadAsync go through Load, while Compile bypasses the cache.
 */
#include "engine/template/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/template/TemplateCompiler.h"

#include <map>
#include <set>

namespace engine {
namespace {

struct TemplateCache {
    std::map<std::string, TemplatePtr, std::less<>> templates;
    // Paths being compiled, to refuse a template that includes itself.
    std::set<std::string, std::less<>> compiling;
};

TemplateCache& Cache() {
    static TemplateCache cache = [] {
        // The callback calls Cache() again, so it may only run once this initialization is over.
        // Templates held elsewhere outlive the clearing through their shared pointers.
        Services::Register("Templates", [] { Cache().templates.clear(); });
        return TemplateCache{};
    }();
    return cache;
}

std::string Prefix(std::string_view path) { return "Template \"" + std::string(path) + "\": "; }

}  // namespace

TemplatePtr Templates::Load(std::string_view path) {
    TemplateCache& cache = Cache();
    if (auto found = cache.templates.find(path); found != cache.templates.end()) return found->second;
    if (cache.compiling.contains(path)) {
        Log::Error(Prefix(path) + "includes itself");
        return nullptr;
    }
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error(Prefix(path) + "no such asset");
        return nullptr;
    }
    std::string why;
    auto document = ParseJson(*text, &why);
    if (!document) {
        Log::Error(Prefix(path) + "not JSON (" + why + ")");
        return nullptr;
    }
    const std::string key(path);
    // Marked only while the compiler runs, because a field that names a template can lead back
    // into Load; a repeated path is then caught above instead of recursing without end.
    cache.compiling.insert(key);
    TemplatePtr compiled = TemplateCompiler::Compile(key, *document);
    cache.compiling.erase(key);
    if (compiled) cache.templates.emplace(key, compiled);
    return compiled;
}

LoadRequestPtr<TemplatePtr> Templates::LoadAsync(std::string_view path) {
    // The callback owns a copy, as the caller's view may be gone when it runs.
    return Resources::LoadAsync<TemplatePtr>([path = std::string(path)] { return Load(path); });
}

SceneObject* Templates::Instantiate(std::string_view path, SceneObject* parent) {
    TemplatePtr loaded = Load(path);
    return loaded ? loaded->Instantiate(parent) : nullptr;
}

TemplatePtr Templates::Compile(const std::string& name, const Json& document) {
    return TemplateCompiler::Compile(name, document);
}

}  // namespace engine
