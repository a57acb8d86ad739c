// Where the program's files are: the data (starfile, cometfil), the settings
// file and the printer file. VELARA names one folder for all of them. Without
// it: the current directory when it holds the star file; the checkout's data
// folder for the programs of a build tree; else the installed data
// (share/velara beside the program's bin/, then /usr/share/velara), with the
// settings in $XDG_CONFIG_HOME/velara and printouts in $XDG_DATA_HOME/velara.
#pragma once

#include <string>
#include <vector>

struct DataPlaces {
    std::string dataDirectory;  // empty (the current directory) or ending in '/'
    std::string menuSavePath;
    std::string printerPath;    // velara.prn; its PNG pages are written beside it
    bool makeFolders = false;   // the settings and printer folders are made when first written
    bool fromVelara = false;    // the environment entry VELARA chose the folder
    bool found = true;          // false: none of lookedIn holds the star file
    std::vector<std::string> lookedIn;  // folders tried, in order ("" is the current directory)
};

// What the search needs to know about the running program.
struct PlaceSearch {
    std::string executable;              // its path; empty when unknown
    std::string buildProgramsDirectory;  // where the build tree puts the programs
    std::string sourceDataDirectory;     // the checkout's data folder, ending in '/'
    std::string systemDataDirectory = "/usr/share/velara/";
};

// The search of this build: /proc/self/exe and the build's own folders.
PlaceSearch ThisProgramsSearch();

// envp ends with a null entry. Filesystem errors count as "not there".
DataPlaces FindDataPlaces(char** envp, const PlaceSearch& search);

// Fills programState's directory and file paths and points the printer there.
void UseDataPlaces(const DataPlaces& places);

// The one-line note when no star file was found: where the search looked and
// how to point the program at the data ("VELARA" plus `how`, such as
// " or use --data DIR"). Ends with a line end.
std::string DataNotFoundNote(const char* program, const DataPlaces& places, const char* how);
