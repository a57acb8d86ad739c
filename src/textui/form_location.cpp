// The Location form: the observer's longitude, latitude and time zone.
#include "devices/devices.h"
#include "frame/records.h"
#include "textui/setup_forms.h"

void LocationMenu()
{
    MenuParameters& m = menuParameters;
    // The cursor is shown while the field editors run and hidden again once RunFormFields returns.
    SetTextCursor(1);
    // Each label ends at column 30, where the field's value and its editor begin.
    WriteAt(9, 2, "Observers Longitude :%+6.1lf", m.longitude);
    WriteAt(10, 3, "+West -East  ( +180 to -180 )");
    WriteAt(9, 5, "Observers Latitude  :%+6.1lf", m.latitude);
    WriteAt(10, 6, "+North -South  ( +89.9 to -89.9 )");
    WriteAt(9, 8, "Observers Time Zone :%+3d", m.timeZone);
    WriteAt(10, 9, "Range  ( 11 to -12 )");
    WriteAt(3, 11, "TZ Examples, Dublin Ireland   =   0");
    WriteAt(16, 12, "Mpls,Minnesota   =   6");
    WriteAt(16, 13, "Los Angeles      =   8");
    WriteAt(16, 14, "Hawaii           =  10");
    WriteAt(16, 15, "New Zealand      = -12");
    WriteAt(16, 16, "Melbourne Austrl = -10");

    // Widths 6, 6 and 3 match the printed %+6.1lf and %+3d values, so the first key typed blanks
    // exactly the shown value.
    const FormField fields[] = {
        RealField(30, 2, 6, m.longitude),
        RealField(30, 5, 6, m.latitude),
        IntegerField(30, 8, 3, m.timeZone),
    };
    RunFormFields(fields);
    SetTextCursor(0);
}
