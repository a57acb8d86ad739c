// Which model gives the sky's places: the classic one unless the command line
// (--precise) or the environment (VELARA_MODEL=precise) asks for the precise
// one, whose series file must then load.
#pragma once

#include <string>

// True when the environment entry VELARA_MODEL is "precise".
//   given:    envp   the environment, NULL-terminated
bool PreciseModelInEnvironment(char** envp);

// Loads the precise model's series from the data directory when it was asked
// for. On failure writes "<path> <what is wrong>: the classic model is used"
// to the error stream and returns false, leaving the classic model.
//   given:    programDirectory   empty, or ending in '/'
bool StartPreciseModel(const std::string& programDirectory);

// The precise model's name for the program-information window.
const char* PreciseModelName();
