// The graphics mode a start of graphics may be told to take instead of the
// detected one.
#pragma once

enum class ForcedMode {
    None, Vga, Ega, EgaMono, Cga, CgaMono, Hercules, Ibm8514Low, Ibm8514High
};
