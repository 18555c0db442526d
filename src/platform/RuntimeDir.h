#pragma once
// The per-user runtime folder (XDG_RUNTIME_DIR) that the toolkit and the sound system
// expect. A program started without one (from a service, a container or after su) gets a
// private folder of its own, so that the toolkit neither warns on the console nor falls
// back to a folder other users could prepare.

#include <string>

namespace platform {

// Leaves a set XDG_RUNTIME_DIR alone; otherwise sets it to "<tmp>/kalidora-runtime-<uid>"
// (created with mode 0700; used only when it is a real folder owned by this user and
// closed to others) or, when that name is taken, to a fresh folder made by mkdtemp.
// Returns the folder in use, empty when none could be made (the toolkit then uses its own).
std::string ProvidePrivateRuntimeDir();

} // namespace platform
