// The Map Bounds form: the Sky Map's centre and width. The declination's
// sign has a field of its own; the degrees and minutes are kept positive.
#include "devices/devices.h"
#include "frame/records.h"
#include "textui/setup_forms.h"

void MapBoundsMenu()
{
    MenuParameters& m = menuParameters;
    SetTextCursor(1);
    WriteAt(4, 2, "Center Right Asc   :%02dh %02dm", m.mapCenterRaHours, m.mapCenterRaMinutes);
    WriteAt(4, 4, "Center Declination :%c%02dd %02dm", m.mapCenterDecSign, m.mapCenterDecDegrees,
            m.mapCenterDecMinutes);
    WriteAt(4, 7, "Window Width       :%02dh %02dm", m.mapWidthRaHours, m.mapWidthRaMinutes);

    const FormField fields[] = {
        IntegerField(24, 2, 2, m.mapCenterRaHours),
        IntegerField(28, 2, 2, m.mapCenterRaMinutes),
        SignField(24, 4, m.mapCenterDecSign),
        IntegerField(25, 4, 2, m.mapCenterDecDegrees, true),
        IntegerField(29, 4, 2, m.mapCenterDecMinutes, true),
        IntegerField(24, 7, 2, m.mapWidthRaHours),
        IntegerField(28, 7, 2, m.mapWidthRaMinutes),
    };
    RunFormFields(fields);
    SetTextCursor(0);
}
