#include "engine/ui/ImageDecoder.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/WorkerThread.h"
#include "engine/ui/DynamicTexture.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// One decode ahead of use. The worker fills in the result; the main thread collects it.
struct Job {
    std::string file;
    ImageDecoder::Function decoder;
    // Set by whoever decodes: the worker, the next frame, or a caller that cannot wait.
    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<PixelImage> image;
    std::string why;
    LoadRequestPtr<bool> request = std::make_shared<LoadRequest<bool>>();
};

// What the cache knows of one file.
struct Entry {
    // The pixels, while the cache holds them.
    std::shared_ptr<const PixelImage> image;
    // A decode ahead that has not been collected yet.
    std::shared_ptr<Job> job;
    // Failures are kept too, so a missing file is reported once.
    bool failed = false;
    // The store holds the picture (and the cache no longer does).
    bool stored = false;
    int width = 0;
    int height = 0;
};

struct DecoderState {
    ImageDecoder::Function decoder;
    ImageDecoder::Store store;
    ImageDecoder::Ahead ahead = ImageDecoder::Ahead::Never;
    std::unordered_map<std::string, Entry> cache;
    // One decode per worker at a time; a worker takes the next only once its last one is
    // collected, so at most one decoded picture per worker waits beside the textures.
    std::vector<std::unique_ptr<WorkerThread>> workers;
    std::vector<std::shared_ptr<Job>> running;
    std::deque<std::shared_ptr<Job>> queued;
};

// Two workers where the machine has a core for each beside the main thread's, else one: the
// pictures of a loading screen decode side by side while the first of them is uploaded.
size_t WorkerCount() { return std::thread::hardware_concurrency() >= 2 ? 2 : 1; }

DecoderState& State() {
    static DecoderState& state = []() -> DecoderState& {
        static DecoderState s;
        Services::Register("engine.ui.ImageDecoder", [] {
            s.workers.clear();  // waits for the decodes running, if any
            s = DecoderState{};
        });
        return s;
    }();
    return state;
}

bool Valid(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

bool Inside(const RectI& rect, int width, int height) {
    return rect.w > 0 && rect.h > 0 && rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= width &&
           rect.y + rect.h <= height;
}

void WarnOutside(const std::string& what, int width, int height) {
    Log::Warning("Sprite region of " + what + " lies outside its " + std::to_string(width) + " x " +
                 std::to_string(height) + " texture");
}

std::optional<PixelImage> Crop(const uint32_t* pixels, int width, int height, const RectI& rect,
                               const std::string& what) {
    if (!Inside(rect, width, height)) {
        WarnOutside(what, width, height);
        return std::nullopt;
    }
    PixelImage out;
    out.width = rect.w;
    out.height = rect.h;
    out.pixels.resize(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
    for (int y = 0; y < rect.h; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(rect.y + y) * width + rect.x;
        std::copy(row, row + rect.w, out.pixels.begin() + static_cast<ptrdiff_t>(y) * rect.w);
    }
    return out;
}

// Checks a decoder's result, with a warning line when it is unusable.
std::optional<PixelImage> Checked(const std::string& file, std::optional<PixelImage> image,
                                  const std::string& why) {
    if (!image) {
        Log::Warning("Texture could not be decoded: " + file + (why.empty() ? "" : " (" + why + ")"));
        return std::nullopt;
    }
    if (!Valid(*image)) {
        Log::Warning("Texture decoded to a malformed image: " + file);
        return std::nullopt;
    }
    return image;
}

// Records a decode's result; with toStore, a good picture goes to the store when it takes it.
void Settle(const std::string& file, Entry& entry, std::optional<PixelImage> decoded, const std::string& why,
            bool toStore) {
    entry = Entry{};
    std::optional<PixelImage> image = Checked(file, std::move(decoded), why);
    if (!image) {
        entry.failed = true;
        return;
    }
    entry.width = image->width;
    entry.height = image->height;
    const auto& store = State().store;
    if (toStore && store.adopt && store.adopt(file, *image)) {
        entry.stored = true;
        return;
    }
    entry.image = std::make_shared<const PixelImage>(std::move(*image));
}

// Whether the caller is the one to decode the job.
bool Claim(Job& job) { return !job.claimed.exchange(true); }

void RunJob(Job& job) {
    std::string why;
    std::optional<PixelImage> image = job.decoder ? job.decoder(job.file, why) : std::nullopt;
    {
        std::lock_guard lock(job.mutex);
        job.image = std::move(image);
        job.why = std::move(why);
        job.done = true;
    }
    job.finished.notify_all();
}

void Collect(const std::shared_ptr<Job>& job, bool toStore);

// Hands the next queued decodes to the workers that have none.
void StartNext() {
    auto& state = State();
    if (state.running.empty()) {
        state.running.resize(WorkerCount());
        state.workers.resize(state.running.size());
    }
    for (size_t slot = 0; slot < state.running.size(); ++slot) {
        if (state.running[slot]) continue;
        std::shared_ptr<Job> job;
        while (!job && !state.queued.empty()) {
            job = std::move(state.queued.front());
            state.queued.pop_front();
            if (job->claimed) job.reset();  // decoded already by a caller that could not wait
        }
        if (!job) return;
        state.running[slot] = job;
        if (!state.workers[slot]) state.workers[slot] = std::make_unique<WorkerThread>();
        state.workers[slot]->Run([job] {
            if (!Claim(*job)) return;
            RunJob(*job);
            Resources::Post([job] { Collect(job, true); });
        });
    }
}

// Takes a finished job's result into the cache, on the main thread. A job that the cache no
// longer waits for (it was cleared since) only completes its request.
void Collect(const std::shared_ptr<Job>& job, bool toStore) {
    auto& state = State();
    // The next decode starts once this picture is in its texture, not beside it.
    struct NextAfter {
        bool due;
        ~NextAfter() {
            if (due) StartNext();
        }
    } next{false};
    if (auto slot = std::find(state.running.begin(), state.running.end(), job); slot != state.running.end()) {
        slot->reset();
        next.due = true;
    }
    auto found = state.cache.find(job->file);
    if (found == state.cache.end() || found->second.job != job) {
        if (!job->request->IsDone()) job->request->Complete(false);
        return;
    }
    std::optional<PixelImage> image;
    std::string why;
    {
        std::lock_guard lock(job->mutex);
        image = std::move(job->image);
        why = job->why;
    }
    Settle(job->file, found->second, std::move(image), why, toStore);
    job->request->Complete(!found->second.failed);
}

void WaitFor(Job& job) {
    std::unique_lock lock(job.mutex);
    job.finished.wait(lock, [&job] { return job.done; });
}

LoadRequestPtr<bool> Completed(bool value) {
    auto request = std::make_shared<LoadRequest<bool>>();
    request->Complete(value);
    return request;
}

}  // namespace

void ImageDecoder::Install(Function decoder) {
    auto& state = State();
    state.decoder = std::move(decoder);
    state.cache.clear();
}

bool ImageDecoder::Installed() { return static_cast<bool>(State().decoder); }

std::optional<PixelImage> ImageDecoder::Decode(const std::string& textureFile) {
    auto& state = State();
    if (!state.decoder) return std::nullopt;
    std::string why;
    return Checked(textureFile, state.decoder(textureFile, why), why);
}

std::shared_ptr<const PixelImage> ImageDecoder::Shared(const std::string& textureFile) {
    auto& state = State();
    if (!state.decoder || textureFile.empty()) return nullptr;
    auto found = state.cache.find(textureFile);
    if (found != state.cache.end()) {
        if (std::shared_ptr<Job> job = found->second.job) {
            // Someone needs the pixels now: decode the job here if nobody has started it, else
            // wait for it, rather than decoding the file a second time.
            if (Claim(*job)) RunJob(*job);
            else WaitFor(*job);
            Collect(job, false);
        }
        Entry& entry = found->second;
        if (entry.failed) return nullptr;
        if (entry.image) return entry.image;
        if (entry.stored && state.store.readBack) {
            std::optional<PixelImage> back =
                state.store.readBack(textureFile, {0, 0, entry.width, entry.height});
            if (back && Valid(*back)) return std::make_shared<const PixelImage>(std::move(*back));
            Log::Warning("Texture could not be read back: " + textureFile + "; decoding it again");
        }
    }
    std::string why;
    std::optional<PixelImage> image = state.decoder(textureFile, why);
    Entry& entry = state.cache[textureFile];
    Settle(textureFile, entry, std::move(image), why, false);
    return entry.image;
}

std::optional<PixelImage> ImageDecoder::DecodeSprite(const Sprite& sprite) {
    if (DynamicTexture::IsDynamicName(sprite.texture)) {
        auto texture = DynamicTexture::Find(sprite.texture);
        if (!texture) return std::nullopt;
        return Crop(texture->Pixels(), texture->Width(), texture->Height(), sprite.rect, sprite.name);
    }
    if (sprite.texture.empty() || !Installed()) return std::nullopt;
    // The region in the file's own pixels: a texture stored smaller than its design size reads smaller.
    const RectI region = sprite.PixelRect();
    auto& state = State();
    auto found = state.cache.find(sprite.texture);
    if (found != state.cache.end() && found->second.stored && !found->second.job && state.store.readBack) {
        const Entry& entry = found->second;
        if (!Inside(region, entry.width, entry.height)) {
            WarnOutside(sprite.name, entry.width, entry.height);
            return std::nullopt;
        }
        std::optional<PixelImage> read = state.store.readBack(sprite.texture, region);
        if (read && Valid(*read) && read->width == region.w && read->height == region.h) return read;
    }
    auto image = Shared(sprite.texture);
    if (!image) return std::nullopt;
    return Crop(image->pixels.data(), image->width, image->height, region, sprite.name);
}

void ImageDecoder::SetAhead(Ahead mode) { State().ahead = mode; }

ImageDecoder::Ahead ImageDecoder::GetAhead() { return State().ahead; }

LoadRequestPtr<bool> ImageDecoder::Prefetch(const std::string& textureFile) {
    auto& state = State();
    if (state.ahead == Ahead::Never || !state.decoder || textureFile.empty()) return Completed(false);
    if (auto found = state.cache.find(textureFile); found != state.cache.end()) {
        if (found->second.job) return found->second.job->request;
        return Completed(!found->second.failed);
    }
    auto job = std::make_shared<Job>();
    job->file = textureFile;
    job->decoder = state.decoder;
    state.cache[textureFile].job = job;
    if (state.ahead == Ahead::NextFrame) {
        Resources::LoadAsync<bool>([job] {
            if (Claim(*job)) RunJob(*job);
            Collect(job, true);
            return true;
        });
    } else {
        state.queued.push_back(job);
        StartNext();
    }
    return job->request;
}

void ImageDecoder::InstallStore(Store store) { State().store = std::move(store); }

void ImageDecoder::Adopted(const std::string& textureFile) {
    auto& state = State();
    auto found = state.cache.find(textureFile);
    if (found == state.cache.end() || !found->second.image) return;
    found->second.stored = true;
    found->second.image.reset();
}

void ImageDecoder::ClearCache() { State().cache.clear(); }

}  // namespace engine
