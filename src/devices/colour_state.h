// Inside the devices module: the mode facts the colour rules depend on.
#pragma once

namespace devices_detail {

// Called by StartGraphics with the driver and mode just started.
void SetModeColours(int driver, int mode);

}  // namespace devices_detail
