/*
 * Makes the strip available to templates as "ScrollMachine", adding no fields to those ReelStrip
 * declares for both strips.
 */
#include "minigames/slot/ScrollMachine.h"

#include "engine/template/ComponentType.h"
#include "engine/template/CurveCodec.h"
#include "engine/template/TemplateFields.h"

namespace Pim {

void ScrollMachine::Register() {
    engine::FieldSet<ScrollMachine> fields;
    AddStripFields(fields);
    engine::ComponentTypes::Register<ScrollMachine>("ScrollMachine", fields);
}

}  // namespace Pim
