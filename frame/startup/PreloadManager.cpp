#include "frame/startup/PreloadManager.h"

#include "engine/core/Resources.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/Templates.h"
#include "engine/ui/ImageDecoder.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/views/UIManager.h"

#include <algorithm>

namespace Pim {

void PreloadManager::PreloadResources(const std::vector<Preload>& configs,
                                      std::function<void(float)> progress, std::function<void()> complete) {
    ++run;
    if (loader) ScheduleManager::RemoveRoutine(*loader);
    loader.reset();
    Reset();
    loadProgressCallback = std::move(progress);
    loadCompleteCallback = std::move(complete);
    const UIManager& views = UIManager::Instance();
    for (const std::string& name : views.registryOrder)
        if (const UIParam* param = views.GetUIParam(name))
            AddTask(param->templatePath, ResourceKind::ViewTemplate);
    for (const Preload& entry : configs)
        for (const std::string& path : entry.paths) AddTask(path, entry.type);
    pictures = DecodePicturesAhead(configs);
    Load();
}

std::map<std::string, engine::LoadRequestPtr<bool>> PreloadManager::DecodePicturesAhead(
    const std::vector<Preload>& configs) {
    std::map<std::string, engine::LoadRequestPtr<bool>> pictures;
    if (engine::ImageDecoder::GetAhead() == engine::ImageDecoder::Ahead::Never) return pictures;
    // The set's atlases start decoding now, while the templates before them load; largest first,
    // so that the decode holding the most memory runs while the fewest textures exist.
    std::vector<engine::SpriteAtlas::Ptr> atlases;
    for (const Preload& entry : configs) {
        if (entry.type != ResourceKind::SpriteAtlas || !entry.decodePictures) continue;
        for (const std::string& path : entry.paths)
            if (engine::Resources::TextExists(path))
                if (auto atlas = engine::SpriteAtlas::Load(path)) atlases.push_back(std::move(atlas));
    }
    const auto area = [](const engine::SpriteAtlas::Ptr& atlas) {
        return static_cast<int64_t>(atlas->TextureWidth()) * atlas->TextureHeight();
    };
    std::stable_sort(atlases.begin(), atlases.end(),
                     [&](const auto& a, const auto& b) { return area(a) > area(b); });
    for (const auto& atlas : atlases)
        pictures[atlas->Path()] = engine::ImageDecoder::Prefetch(atlas->TexturePath());
    return pictures;
}

void PreloadManager::Reset() {
    pictures.clear();
    total = 0;
    finsh = 0;
    tasks.clear();
    loadProgressCallback = nullptr;
    loadCompleteCallback = nullptr;
}

void PreloadManager::AddTask(const std::string& resPath, ResourceKind resType) {
    tasks.push_back({resPath, resType});
    ++total;
}

void PreloadManager::Load() {
    if (!tasks.empty()) {
        // The preload is the module's own, not its caller's: it needs no owner, and the callbacks
        // look after the view that asked.
        loader = ScheduleManager::AddRoutine(DoLoad(tasks.front(), run));
        return;
    }
    loader.reset();
    const uint64_t thisRun = run;
    if (auto complete = loadCompleteCallback) complete();
    // A completion that started another preload keeps that one's state.
    if (run == thisRun) Reset();
}

engine::Routine PreloadManager::DoLoad(TaskParam task, uint64_t forRun) {
    auto done = GetRequest(task);
    while (!done()) co_await engine::NextFrame{};
    if (forRun != run) co_return;
    auto found = std::find(tasks.begin(), tasks.end(), task);
    if (found != tasks.end()) tasks.erase(found);
    ++finsh;
    if (loadProgressCallback) loadProgressCallback(static_cast<float>(finsh) / static_cast<float>(total));
    if (forRun == run) Load();
}

std::function<bool()> PreloadManager::GetRequest(const TaskParam& task) const {
    switch (task.type) {
        case ResourceKind::ViewTemplate: {
            auto request = engine::Templates::LoadAsync(task.path);
            return [request] { return request->IsDone(); };
        }
        case ResourceKind::SpriteAtlas: {
            // Done once the atlas is read and its picture, if it is decoded ahead, is decoded.
            auto request = engine::SpriteAtlas::LoadAsync(task.path);
            auto found = pictures.find(task.path);
            auto picture = found == pictures.end() ? nullptr : found->second;
            return [request, picture] { return request->IsDone() && (!picture || picture->IsDone()); };
        }
        case ResourceKind::TextAsset: {
            auto request = engine::Resources::LoadTextAsync(task.path);
            return [request] { return request->IsDone(); };
        }
        case ResourceKind::AudioClip: break;
    }
    // Audio clips have no loader yet: the request completes on the next frame as a missing resource.
    auto request = engine::Resources::LoadAsync<bool>([] { return false; });
    return [request] { return request->IsDone(); };
}

}  // namespace Pim
