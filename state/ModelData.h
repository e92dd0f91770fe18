#pragma once

namespace Pim {

// The base of persisted data records: it carries nothing; records declare their own fields.
struct ModelData {};

}  // namespace Pim
