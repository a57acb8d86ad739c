// Civil time: time zone and daylight-saving time (DST).
//
// The time zone is the number of whole hours added to local standard time to
// get UT (positive west of Greenwich). DST is decided by the civil date alone:
// the change-over Sunday belongs to the new period for its whole day.
#pragma once

#include "time/context.h"

// Whether DST is in effect on a civil date under a rule.
//   given:    rule
//             month, day, year    civil date (year with century)
//   returned: 1 when DST, else 0 (always 0 before 1967)
int IsDaylightTimeFor(DstRule rule, int month, int day, int year);

// A civil date and hour (minute and second are the same as in UT).
struct CivilHour {
    int year = 1990;  // with century
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23, the observer's civil time
};

// UT to the observer's civil date and hour.
//   given:    at         UT instant
//             observer   time zone (hours added to local standard time to
//                        get UT) and DST rule
//   returned: civil      civil date and hour
//             (result)   civil time of day in decimal hours
double UtToCivil(const UtInstant& at, const Observer& observer, CivilHour& civil);

// Civil date and hour to UT.
//   given:          civil, observer   as above
//   given/returned: at   its year, month, day and hour replaced by the UT
//                        ones; minute and second kept
void CivilToUt(const CivilHour& civil, const Observer& observer, UtInstant& at);
