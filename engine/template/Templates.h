#pragma once

#include "engine/core/Json.h"
#include "engine/core/LoadRequest.h"
#include "engine/template/Template.h"

#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// Templates by resource path ("Prefabs/Views/LoadView" reads Prefabs/Views/LoadView.json, in the
// format TemplateCompiler describes), compiled once and kept for the life of the module.
class Templates {
public:
    // The template, or nullptr with error lines when it is missing or faulty (a faulty template
    // is not kept, so each load reports it again).
    static TemplatePtr Load(std::string_view path);
    // Completes on a later frame, as Resources::LoadAsync.
    static LoadRequestPtr<TemplatePtr> LoadAsync(std::string_view path);
    // Loads and instantiates in one step; nullptr when either fails.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    // A template from a document that does not come from an asset, under a name for messages;
    // not kept.
    static TemplatePtr Compile(const std::string& name, const Json& document);
};

}  // namespace engine
