// The selection of the two objects of the Object Sizes display, by their
// numbers in the size comparison's table.
#include "devices/devices.h"
#include "frame/records.h"
#include "textui/setup_forms.h"

// Draws the numbered list inside the caller's window and then lets the user type the two numbers.
// Left and right are used only for the width that centres the headings. The cursor is turned on
// with 1 for the editing and set back with 0 afterwards.
void SizeObjectsMenu(int left, int right)
{
    MenuParameters& m = menuParameters;
    const int width = right - left;
    SetTextCursor(1);
    CenterText(0, width, "SELECT TWO OBJECTS TO COMPARE", 1);
    WriteAt(14, 3, "Object A :%2d     Object B :%2d", m.sizeObjectA, m.sizeObjectB);
    WriteAt(4, 5, "0-Sun      1-Mercury    2-Venus      3-Earth");
    WriteAt(4, 6, "4-Mars     5-Jupiter    6-Saturn     7-Uranus");
    WriteAt(4, 7, "8-Neptune  9-Pluto     10-Moon");
    CenterText(0, width, "Distant Stars", 9);
    WriteAt(4, 10, "11-Auriga Beta                   12-Betelgeuse");
    CenterText(0, width, "Moons of other Planets", 12);
    WriteAt(4, 13, "13-Io      14-Europa   15-Ganymede  16-Callisto");
    WriteAt(4, 14, "17-Titan   18-Rhea     19-Phoebe    20-Iapetus");
    WriteAt(4, 15, "21-Miranda 22-Oberon   23-Ariel     24-1986 U8");
    WriteAt(4, 16, "25-Tritan  26-Nereid   27-1989 N1   28-Charon");

    // The columns follow the header on row 3. "Object A :" starts at 14 and is 10 wide, so A's
    // digits sit at 24. Two digits, five spaces and ten more characters put B's at 41.
    const FormField fields[] = {
        IntegerField(24, 3, 2, m.sizeObjectA),
        IntegerField(41, 3, 2, m.sizeObjectB),
    };
    RunFormFields(fields);
    SetTextCursor(0);
}
