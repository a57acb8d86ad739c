// The program-information window: version, graphics mode, coprocessor,
// mouse, daylight-saving rule, memory options and what the catalogues hold.
#include "astro/comet_record.h"
#include "catalog/comet_file.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/model_choice.h"
#include "frame/records.h"
#include "frame/version.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "textui/field_editors.h"
#include "textui/setup_forms.h"
#include "textui/textui.h"

namespace {

const char* CoprocessorName(int kind)
{
    static constexpr const char* kNames[] = {"NONE", "8087", "80287", "80387"};
    return kind >= 0 && kind <= 3 ? kNames[kind] : kNames[0];
}

const char* DstRuleName(const StartOptions& options)
{
    if (options.dstCorrection == 0) return "DISABLED";
    if (options.europeanDst) return "European";
    if (options.australianDst) return "Australian";
    return "U.S.A.";
}

// The data are always kept in ordinary memory; the options only record that
// the user asked for a kind of memory not to be used.
const char* MemoryStatus(int use) { return use == -1 ? "Disabled by option" : "In main memory"; }

}  // namespace

void ShowProgramInfo()
{
    WriteAt(2, 1, "          Program Information");
    WriteAt(2, 3, "Velara Version        :%s", kVersionText);
    WriteAt(2, 4, "Graphics Resolution   :%s", screenInfo.modeName);
    WriteAt(2, 5, "Graphics Colors       :%d ", screenInfo.colourCount);
    WriteAt(2, 6, "Math Coprocessor      :%s", CoprocessorName(platform::CoprocessorKind()));
    WriteAt(2, 7, "Mouse                 :%s", MousePresent() ? "Active" : "NONE");
    WriteAt(2, 8, "Daylight Savings Time :%s", DstRuleName(startOptions));
    WriteAt(2, 9, "Extended Memory       :%s", MemoryStatus(startOptions.useExtendedMemory));
    WriteAt(2, 10, "Expanded Memory       :%s", MemoryStatus(startOptions.useExpandedMemory));
    WriteAt(2, 11, "Comets Loaded         :%d", cometCount);
    WriteAt(2, 12, "Stars Loaded          :%d", programState.starCount);
    const LoadedMagnitudes& loaded = LoadedMagnitudeRange();
    if (loaded.brightest < 99.0)
        WriteAt(2, 13, "Brightest Star Loaded :%+1.2f", loaded.brightest);
    else
        WriteAt(2, 13, "Brightest Star Loaded :Nothing Loaded");
    if (loaded.dimmest > -99.0)
        WriteAt(2, 14, "Dimmest Star Loaded   :%+1.2f", loaded.dimmest);
    else
        WriteAt(2, 14, "Dimmest Star Loaded   :Nothing Loaded");
    // The classic window is kept as it was; the line shows only for the precise model.
    if (startOptions.ephemeris == EphemerisModel::Precise)
        WriteAt(2, 15, "Sky Model             :%s", PreciseModelName());
    WriteAt(2, 16, "           Press ESC to Exit");
    while (ReadEditKey() != platform::kKeyEsc) {
    }
}
