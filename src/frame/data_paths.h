// Where the data files are: the folder named by the environment and the
// paths of the star, comet and settings files in it.
#pragma once

#include <string>

// The data directory from the first environment entry whose name begins with
// "VELARA": its value with a '/' appended when it does not end in one (an
// empty value gives "/"). Empty when there is no such entry (the data files
// are then looked up in the current directory). envp ends with a null entry.
std::string FindProgramDirectory(char** envp);

// True for the entry VELARA_MODEL=..., the choice of the sky's model, which
// the search for the entry VELARA (matched by its first letters) passes over.
bool IsModelEntry(const char* entry);

// Fills programDirectory and the three data-file paths of programState, and
// points the printer port at the file velara.prn in the same directory.
void SetDataPaths(const std::string& programDirectory);
