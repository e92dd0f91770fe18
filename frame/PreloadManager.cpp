/*
 * Loads a queue of resources one after another and reports progress. PreloadResources fills the
 * queue with the registered views' templates and then the given configs, Load starts a routine for
 * the front task, and DoLoad waits for it, removes it and calls Load again until the queue is
 * empty and the completion runs. The run number tells the code whether a newer preload has
 * replaced the one it belongs to.
 */
#include "frame/PreloadManager.h"

#include "engine/core/Resources.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/Templates.h"
#include "frame/ScheduleManager.h"
#include "frame/UIManager.h"

#include <algorithm>

namespace Pim {

void PreloadManager::PreloadResources(const std::vector<Preload>& configs,
                                      std::function<void(float)> progress, std::function<void()> complete) {
    // Makes a routine of an earlier preload stale; its DoLoad then leaves without touching the new
    // queue.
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
    Load();
}

void PreloadManager::Reset() {
    total = 0;
    finsh = 0;
    tasks.clear();
    loadProgressCallback = nullptr;
    loadCompleteCallback = nullptr;
}

void PreloadManager::AddTask(const std::string& resPath, ResourceKind resType) {
    // Nothing is merged: a path listed twice becomes two tasks and counts twice in the total.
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
    // Called through a copy, because the completion may start another preload, which replaces the
    // member. With no tasks at all this runs before PreloadResources returns.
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
    // The total stays fixed while tasks are removed: the first of four reports 0.25, the last 1.
    if (loadProgressCallback) loadProgressCallback(static_cast<float>(finsh) / static_cast<float>(total));
    // The progress callback may have started another preload, which loads its own queue.
    if (forRun == run) Load();
}

std::function<bool()> PreloadManager::GetRequest(const TaskParam& task) {
    switch (task.type) {
        case ResourceKind::ViewTemplate: {
            auto request = engine::Templates::LoadAsync(task.path);
            return [request] { return request->IsDone(); };
        }
        case ResourceKind::SpriteAtlas: {
            auto request = engine::SpriteAtlas::LoadAsync(task.path);
            return [request] { return request->IsDone(); };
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
