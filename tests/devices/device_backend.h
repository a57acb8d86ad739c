// The device tests run on the shared stand-in PC: it records tones and
// sleeps, and a test brings input in at each pump.
#pragma once

#include "stand_in/stand_in_backend.h"

namespace devices_test {

using DeviceBackend = stand_in::Backend;

}  // namespace devices_test
