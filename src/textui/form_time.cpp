// The Time form: update mode and rate, and the civil date and time, which
// become the Universal Time fields when the form is left.
#include "devices/devices.h"
#include "frame/records.h"
#include "textui/setup_forms.h"
#include "time/civil_time.h"
#include "frame/display_context.h"

void TimeMenu(int left, int right)
{
    MenuParameters& m = menuParameters;
    SetTextCursor(1);
    WriteAt(4, 2, "Update Mode :%d", m.updateMode);
    WriteAt(4, 4, "0 - System Clock Mode (Use System Clock)");
    WriteAt(4, 5, "1 -Increment by Secs  2 -Increment by Mins  3 -Increment by Hrs");
    WriteAt(4, 6, "4 -Increment by Days  5 -Increment by Mons  6 -Increment by Yrs");
    WriteAt(4, 7, "7 -Increment by Sidereal Day          8 -Increment by Lunar Day");
    CenterText(0, right - left, "Following Values used ONLY for Non 'System Clock' Mode", 10);
    WriteAt(4, 12, "Update Rate :%+03d      ( -60 to 60 )", m.updateRate);
    WriteAt(4, 14, "Hours   :%02d                 Month :%02d", m.localHour, m.localMonth);
    WriteAt(4, 15, "Minutes :%02d                 Day   :%02d", m.minute, m.localDay);
    WriteAt(4, 16, "Seconds :%02d                 Year  :%02d", m.second, m.localYear);

    const FormField fields[] = {
        IntegerField(17, 2, 1, m.updateMode),
        IntegerField(17, 12, 3, m.updateRate),
        IntegerField(13, 14, 2, m.localHour),
        IntegerField(13, 15, 2, m.minute),
        IntegerField(13, 16, 2, m.second),
        IntegerField(39, 14, 2, m.localMonth),
        IntegerField(39, 15, 2, m.localDay),
        IntegerField(39, 16, 4, m.localYear),
    };
    RunFormFields(fields);

    if (m.localMonth >= 1 && m.localMonth <= 12) {
        UtInstant ut;
        CivilToUt(CivilHour{m.localYear, m.localMonth, m.localDay, m.localHour},
                  ObserverOf(m, startOptions), ut);
        m.utMonth = ut.month;
        m.utDay = ut.day;
        m.utYear = ut.year;
        m.utHour = ut.hour;
    } else {
        // The calendar tables cannot take such a month: the date goes over
        // as typed, for the settings check to report.
        m.utMonth = m.localMonth;
        m.utDay = m.localDay;
        m.utYear = m.localYear;
        m.utHour = m.localHour;
    }
    SetTextCursor(0);
}
