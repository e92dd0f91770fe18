#pragma once

// Everything a declaration of fields may use: records, enumerations, lists and tables, object and
// component references, event handlers, sprites, templates, and component registration.
#include "engine/template/AssetCodecs.h"
#include "engine/template/ComponentType.h"
#include "engine/template/LinkCodecs.h"
#include "engine/template/Record.h"
