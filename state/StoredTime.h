#pragma once

#include "engine/template/FieldSet.h"

namespace Pim {

// The bounds a stored time (milliseconds since 1970 UTC) is clamped to on read: from twenty years
// before now to a day after it, so that a time the calendar cannot convert never reaches it and a
// clock once set far ahead cannot hold back the next day.
engine::ClampBounds RecentTimeBounds();
// As RecentTimeBounds, for a stamp where 0 means "never stamped": from 0 to a day after now.
engine::ClampBounds StampBounds();

}  // namespace Pim
