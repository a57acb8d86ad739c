// The program-wide records: what the user sets in the menus (MenuParameters),
// what only the command line sets (StartOptions) and what start-up finds
// (ProgramState). One instance of each lives for the whole run.
#pragma once

#include <string>

#include "devices/graphics_mode.h"  // ForcedMode: graphics mode forced by the command line
#include "time/context.h"  // EphemerisModel, kBodySlots

struct StarRecord;  // catalog/starfile.h


struct MenuParameters {
    int menuBackground = 1;        // text background of the menus, 0..6
    double longitude = 93.21;      // degrees, positive west
    double latitude = 45.05;       // degrees, positive north
    int timeZone = 6;              // hours added to local standard time to get UT
    double viewAzimuth = 180.0;    // Horizon view direction, degrees from north through east
    double zenithViewAngle = 45.0; // Zenith display: lowest altitude shown, degrees
    int trails = 0;
    int displayStars = 1;
    int displayComets = 1;
    int enlargedStars = 0;
    double magnitudeCutoff1 = 1.75;  // brighter: bright class
    double magnitudeCutoff2 = 3.1;   // brighter: medium class
    double magnitudeCutoff3 = 4.2;   // brighter: dim class; from here on not drawn
    int showBody[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int mapCenterRaHours = 5;
    int mapCenterRaMinutes = 0;
    char mapCenterDecSign = '+';
    int mapCenterDecDegrees = 0;
    int mapCenterDecMinutes = 0;
    int mapWidthRaHours = 6;
    int mapWidthRaMinutes = 30;
    int sizeObjectA = 3;   // Earth
    int sizeObjectB = 10;  // Moon
    int updateMode = 0;    // UpdateMode, 0..8
    int updateRate = 1;    // UpdateRate, -60..60
    // Simulated instant, Universal Time.
    int utMonth = 1, utDay = 1, utYear = 1990, utHour = 0, minute = 0, second = 0;
    // The same instant in the observer's civil time (Time form only).
    int localMonth = 1, localDay = 1, localYear = 1990, localHour = 0;
};

struct StartOptions {
    int dstCorrection = 1;
    int europeanDst = 0;
    int australianDst = 0;
    int quickStart = 0;
    int maxStars = 32767;
    double magnitudeLimit = -32767.0;  // -32767 = no limit
    int printerPasses = 1;
    int useExtendedMemory = 1;  // 1, or -1 after Xx
    int useExpandedMemory = 1;  // 1, or -1 after Xe
    ForcedMode forcedGraphicsMode = ForcedMode::None;
    int reverseSubMenus = 1;
    EphemerisModel ephemeris = EphemerisModel::Classic;  // the model of every display: --precise or
                                                         // VELARA_MODEL=precise ask for Precise
};

struct ProgramState {
    std::string programDirectory;  // empty, or ending in '/'
    std::string starFilePath;
    std::string cometFilePath;
    std::string menuSavePath;
    bool makeFolders = false;  // the settings file's folder is made at the first save
    StarRecord* starList = nullptr;  // sentinel head of the star list
    int starCount = 0;
    int breakCount = 0;
};

extern MenuParameters menuParameters;
extern StartOptions startOptions;
extern ProgramState programState;
