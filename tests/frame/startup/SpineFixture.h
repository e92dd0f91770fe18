#pragma once

#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "frame/entrance/EntranceBridge.h"
#include "frame/views/BaseUI.h"
#include "tests/support/TestSupport.h"

#include <string>
#include <vector>

namespace spine_test {

// Every hook of every probe view, as "name:Hook", in the order they ran.
std::vector<std::string>& Journal();

// A view that records its hooks.
class ProbeView : public Pim::BaseUI {
protected:
    void OnAwake() override;
    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;
};

// An entrance bridge that records what the host is told.
class RecordingBridge : public Pim::EntranceBridge {
public:
    std::string entrance = "Puzzle";
    std::vector<bool> enterFinish;
    std::string GetEntrance() override { return entrance; }
    bool OnEnterFinish(bool isFirstIn) override {
        enterFinish.push_back(isFirstIn);
        return true;
    }
    void SetEnterName(const std::string& name) override { entrance = name; }
};

// A module booted as the host starts it, on assets written to a temporary folder: the real
// loading view and toast, and probe views registered under the names the test gives.
class SpineTest : public testing_support::ModuleTest {
protected:
    void SetUp() override;

    // A registration of a probe view template named after the view.
    static engine::Json Probe(const std::string& viewName, bool mask = false, bool maskClose = false,
                              const std::string& animation = "NONE");
    // Writes the registry and templates, then boots; the real "Load" registration comes first.
    void Boot(const std::vector<engine::Json>& registrations, bool withLoadView = true);
    void WriteFile(const std::string& relative, const std::string& text);

    // The open view of a name, or nullptr.
    static Pim::BaseUI* View(const std::string& name);

    testing_support::TempDir dir;
    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
};

}  // namespace spine_test
