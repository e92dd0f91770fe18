#pragma once

#include "engine/core/LoadRequest.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Resources by resource path under one asset root. A path is written without its file
// extension ("Config/SlotConfig", "Levels/7"); the loader adds it. A path that would leave the
// asset root (absolute, "..", a NUL byte, a link pointing outside) is refused with an error
// line and behaves as a missing resource. Every asset file is read through one open that checks
// what it opened, so a link swapped in after a path was checked is refused all the same. Links
// written relative to their folder that stay inside the root are followed; absolute ones are not.
// A second folder may be laid over the root: a path is then looked for there first, under the
// same checks against that folder, and a path it does not have is read from the root.
class Resources {
public:
    // Sets the asset root and takes away any overlay.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // Lays a folder over the root until the next SetRoot.
    static void SetOverlay(const std::filesystem::path& overlay);

    // The file of a resource path with the first of the extensions that exists, or nothing.
    static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath,
                                                        std::initializer_list<std::string_view> extensions);
    // The bytes of the file of a resource path with the first of the extensions that exists.
    static std::optional<std::string> LoadBytes(std::string_view resourcePath,
                                                std::initializer_list<std::string_view> extensions);
    // At most maxBytes from the start of a file that Resolve returned, opened again below the
    // root; nothing when it is gone, no longer a file, or now leads outside the root.
    static std::optional<std::string> ReadResolvedFile(const std::filesystem::path& file,
                                                       size_t maxBytes = std::numeric_limits<size_t>::max());
    // The folder of a resource path (the overlay's when it has one), or nothing when it is refused
    // or is not a folder.
    static std::optional<std::filesystem::path> ResolveFolder(std::string_view resourcePath);

    // A text asset (".json" or ".txt") read at once, at most maxBytes of it.
    static std::optional<std::string> LoadText(std::string_view resourcePath,
                                               size_t maxBytes = std::numeric_limits<size_t>::max());
    static bool TextExists(std::string_view resourcePath);
    // A text asset read asynchronously: the request completes at the start of a later frame.
    static LoadRequestPtr<std::optional<std::string>> LoadTextAsync(std::string_view resourcePath);
    // Any asset loaded asynchronously by the given loader, run at the start of a later frame.
    template <class T>
    static LoadRequestPtr<T> LoadAsync(std::function<T()> load);
    // The number of text assets directly inside a folder, a name in both the overlay and the root
    // counted once.
    static int CountTextAssets(std::string_view folderPath);

    // Queues a completion for the start of the next frame, from any thread (a worker's finished
    // load, say), and wakes the main loop so that the frame runs soon.
    static void Post(std::function<void()> completion);

    // Completes the requests made before this call; the main loop calls it at frame start.
    static void CompletePending();
    // Whether some request waits for the next CompletePending.
    static bool HasPending();
    static void DropPending();

private:
    static void Enqueue(std::function<void()> completion);
};

template <class T>
LoadRequestPtr<T> Resources::LoadAsync(std::function<T()> load) {
    auto request = std::make_shared<LoadRequest<T>>();
    Enqueue([request, load = std::move(load)] { request->Complete(load()); });
    return request;
}

}  // namespace engine
