#pragma once

#include <memory>
#include <string>

namespace Pim {

// What startup needs of the host: which entrance to open, and word that it has opened. The host
// bridge installs its own; until then an off-device one serves, whose entrance the desktop
// runner and the loading view's test buttons set.
class EntranceBridge {
public:
    virtual ~EntranceBridge() = default;
    // "Puzzle", "ScratchCard" or "Slot" (anything else opens nothing).
    virtual std::string GetEntrance() = 0;
    // Tells the host an entrance view has opened; true only for the first since start.
    virtual bool OnEnterFinish(bool isFirstIn) = 0;
    // Sets the entrance reported off the device.
    virtual void SetEnterName(const std::string& name) = 0;

    static EntranceBridge& Current();
    // Installs the bridge every later call uses; nullptr returns to the off-device one.
    static void Install(std::shared_ptr<EntranceBridge> bridge);
};

// The off-device bridge: the entrance is "Puzzle" until set, and the host's word is a log line.
class LocalEntranceBridge : public EntranceBridge {
public:
    std::string GetEntrance() override { return enterName; }
    bool OnEnterFinish(bool isFirstIn) override;
    void SetEnterName(const std::string& name) override { enterName = name; }

private:
    std::string enterName = "Puzzle";
};

}  // namespace Pim
