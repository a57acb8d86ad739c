// The Planets form: which bodies and whether the comets are shown. The Moon
// comes second, after the Sun, although its flag is the last of showBody.
#include "devices/devices.h"
#include "frame/records.h"
#include "textui/setup_forms.h"

namespace {

struct BodyRow {
    int row;
    const char* label;
    int* flag;
};

}  // namespace

void PlanetsMenu(int left, int right)
{
    MenuParameters& m = menuParameters;
    const BodyRow rows[] = {
        {3, "Sun     :%s", &m.showBody[0]},
        {4, "Moon    :%s", &m.showBody[10]},
        {5, "Comets  :%s", &m.displayComets},
        {7, "Mercury :%s", &m.showBody[1]},
        {8, "Venus   :%s", &m.showBody[2]},
        {9, "Earth   :%s", &m.showBody[3]},
        {10, "Mars    :%s", &m.showBody[4]},
        {11, "Jupiter :%s", &m.showBody[5]},
        {12, "Saturn  :%s", &m.showBody[6]},
        {13, "Uranus  :%s", &m.showBody[7]},
        {14, "Neptune :%s", &m.showBody[8]},
        {15, "Pluto   :%s", &m.showBody[9]},
    };
    constexpr int kRows = sizeof rows / sizeof rows[0];

    SetTextCursor(1);
    CenterText(0, right - left, "Mark the Bodies to be Displayed", 2);
    FormField fields[kRows] = {};
    for (int i = 0; i < kRows; ++i) {
        WriteAt(13, rows[i].row, rows[i].label, YesNoText(*rows[i].flag));
        fields[i] = YesNoField(22, rows[i].row, *rows[i].flag);
    }
    RunFormFields(fields);
    SetTextCursor(0);
}
