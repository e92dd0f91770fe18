#pragma once

#include "engine/core/LoadRequest.h"
#include "engine/core/Routine.h"
#include "frame/startup/PreloadConfig.h"
#include "frame/util/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pim {

// One pending load.
struct TaskParam {
    std::string path;
    ResourceKind type = ResourceKind::TextAsset;
    bool operator==(const TaskParam&) const = default;
};

// Loads a list of resources strictly one after another on the scheduler, reporting the fraction
// done after each. A new preload abandons one still running, so only the latest completes.
class PreloadManager : public Singleton<PreloadManager> {
public:
    // Every registered view template in registry order, then the set's paths in order.
    void PreloadResources(const std::vector<Preload>& configs, std::function<void(float)> progress,
                          std::function<void()> complete);
    void Reset();
    // Starts decoding the pictures of a set's atlases, when the decoder decodes ahead (see
    // Preload::decodePictures); the requests by atlas path.
    static std::map<std::string, engine::LoadRequestPtr<bool>> DecodePicturesAhead(
        const std::vector<Preload>& configs);
    void AddTask(const std::string& resPath, ResourceKind resType);
    void Load();

    std::function<void(float)> loadProgressCallback;
    std::function<void()> loadCompleteCallback;
    std::vector<TaskParam> tasks;
    int total = 0;
    int finsh = 0;

private:
    friend class SingletonCreator;
    PreloadManager() = default;

    engine::Routine DoLoad(TaskParam task, uint64_t forRun);

    // Starts the load of a task; the result reports when it is done.
    std::function<bool()> GetRequest(const TaskParam& task) const;

    uint64_t run = 0;
    // The decodes ahead of this preload's atlases, by atlas path.
    std::map<std::string, engine::LoadRequestPtr<bool>> pictures;
    std::optional<engine::RoutineHandle> loader;
};

}  // namespace Pim
