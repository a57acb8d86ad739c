/*
 * Holds the installed backend pointer; CurrentBackend returns it, null until installed.
 */
#include "platform/backend.h"

namespace platform {

namespace {
Backend* installed = nullptr;
}

void InstallBackend(Backend* backend) { installed = backend; }
Backend* CurrentBackend() { return installed; }

}  // namespace platform
