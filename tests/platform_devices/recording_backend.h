// The device tests drive the devices with the shared stand-in PC.
#pragma once

#include "stand_in/stand_in_backend.h"

namespace testing_support {

using RecordingBackend = stand_in::Backend;

}  // namespace testing_support
