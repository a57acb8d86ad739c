// The release shown on the title screen and in the program information.
#pragma once

constexpr const char* kVersionText = "14.11";
