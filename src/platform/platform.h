// The whole face of the emulated PC, for the program layers.
#pragma once

#include "platform/adapter.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "platform/system.h"
