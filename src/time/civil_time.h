// Civil time: time zone and daylight-saving time (DST).
//
// The time zone is the number of whole hours added to local standard time to
// get UT (positive west of Greenwich). DST is decided by the civil date alone:
// the change-over Sunday belongs to the new period for its whole day.
#pragma once

enum class DstRule { None, Us, European, Australian };

// The rule chosen on the command line (startOptions): dstCorrection off gives
// None; else europeanDst gives European; else australianDst gives
// Australian; else U.S.
DstRule CurrentDstRule();

// Whether DST is in effect on a civil date under a rule.
//   given:    rule
//             month, day, year    civil date (year with century)
//   returned: 1 when DST, else 0 (always 0 before 1967)
int IsDaylightTimeFor(DstRule rule, int month, int day, int year);

// The same under the rule of CurrentDstRule().
int IsDaylightTime(int month, int day, int year);

// UT calendar fields to civil date and hour.
//   given:    utMonth, utDay, utYear, utHour, minute, second   UT fields
//             timeZone                                        hours
//   returned: localMonth, localDay, localYear, localHour       civil fields
//             (result) civil time of day in decimal hours
//   notes:    minute and second are the same in both forms.
double UtToLocal(int utMonth, int utDay, int utYear, int utHour, int minute, int second,
                 int timeZone, int& localMonth, int& localDay, int& localYear, int& localHour);

// Civil date and hour to UT fields.
//   given:    localMonth, localDay, localYear, localHour   civil fields
//             timeZone                                    hours
//   returned: utMonth, utDay, utYear, utHour               UT fields
void LocalToUt(int localMonth, int localDay, int localYear, int localHour, int timeZone,
               int& utMonth, int& utDay, int& utYear, int& utHour);

// The same two conversions under an explicit rule.
double UtToLocalFor(DstRule rule, int utMonth, int utDay, int utYear, int utHour, int minute,
                    int second, int timeZone, int& localMonth, int& localDay, int& localYear,
                    int& localHour);
void LocalToUtFor(DstRule rule, int localMonth, int localDay, int localYear, int localHour,
                  int timeZone, int& utMonth, int& utDay, int& utYear, int& utHour);

// The computer's clock (local civil wall-clock time) as UT fields.
//   given:    timeZone                                        hours
//   returned: utMonth, utDay, utYear, utHour, minute, second   UT fields
//             (result) UT time of day in decimal hours
double ReadSystemClock(int timeZone, int& utMonth, int& utDay, int& utYear, int& utHour,
                       int& minute, int& second);
