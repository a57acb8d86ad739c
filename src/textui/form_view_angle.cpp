// The View Angle form: the lowest altitude shown by the Zenith display. Its
// one field is edited again and again until Esc.
#include "devices/devices.h"
#include "frame/records.h"
#include "textui/setup_forms.h"

void ViewAngleMenu()
{
    MenuParameters& m = menuParameters;
    SetTextCursor(1);
    WriteAt(4, 2, "Only bodies whose altitude is above this");
    WriteAt(4, 3, "value will be seen on the Zenith Display");
    WriteAt(4, 5, "Zenith View Angle :%04.1lf", m.zenithViewAngle);

    const FormField fields[] = {RealField(23, 5, 4, m.zenithViewAngle)};
    RunFormFields(fields);
    SetTextCursor(0);
}
