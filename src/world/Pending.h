#pragma once

/// Stands for a call to a member of a hub that has not arrived yet; it reports no work.
#define PENDING(...) ::Isleforge::NoWork()

namespace Isleforge {

inline bool NoWork() { return false; }

}  // namespace Isleforge
