#pragma once
// The platform services that model code reaches the outside world through, handed in by
// the caller as one bundle.

#include "Clock.h"
#include "Dialogs.h"
#include "Files.h"
#include "Progress.h"

namespace platform {

struct Services {
    Dialogs& dialogs;
    Progress& progress;
    Clock& clock;
    Files& files;
};

} // namespace platform
