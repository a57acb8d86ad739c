// The backend the devices talk to: the installed one, or a quiet stand-in
// (no input, real clock, no sound) so devices also work before a backend is
// installed, as in unit tests of a single device.
#pragma once

#include "platform/backend.h"

namespace platform::detail {

Backend& ActiveBackend();

}  // namespace platform::detail
