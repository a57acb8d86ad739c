// The display context taken from the program records: the DST rule the
// command-line options choose, and the observer and clock of the settings.
#include "frame/display_context.h"

#include <gtest/gtest.h>

namespace {

// Default options give the US rule. dstCorrection 0 beats both others, and European beats
// Australian, so the default options must leave dstCorrection nonzero.
TEST(DstRuleOf, FollowsTheStartOptions)
{
    StartOptions options;
    EXPECT_EQ(DstRuleOf(options), DstRule::Us);
    options.australianDst = 1;
    EXPECT_EQ(DstRuleOf(options), DstRule::Australian);
    options.europeanDst = 1;
    EXPECT_EQ(DstRuleOf(options), DstRule::European) << "European wins over Australian";
    options.dstCorrection = 0;
    EXPECT_EQ(DstRuleOf(options), DstRule::None) << "no correction wins over both";
}

// ObserverOf copies the position and time zone and takes the DST rule from the options. SimClockOf
// copies the UT instant and the update mode and rate, and default options give the Classic model.
TEST(DisplayContext, ObserverAndClockOfTheSettings)
{
    MenuParameters settings;
    settings.longitude = -2.5;
    settings.latitude = 51.5;
    settings.timeZone = 0;
    settings.utYear = 2001;
    settings.utMonth = 2;
    settings.utDay = 3;
    settings.utHour = 4;
    settings.minute = 5;
    settings.second = 6;
    settings.updateMode = kUpdateDays;
    settings.updateRate = -2;
    StartOptions options;
    options.europeanDst = 1;
    const Observer observer = ObserverOf(settings, options);
    EXPECT_EQ(observer.longitude, -2.5);
    EXPECT_EQ(observer.latitude, 51.5);
    EXPECT_EQ(observer.timeZone, 0);
    EXPECT_EQ(observer.dst, DstRule::European);
    const SimClock clock = SimClockOf(settings, options);
    // Packs the date into one number for a single comparison: 2001*10000 + 2*100 + 3 = 20010203.
    EXPECT_EQ(clock.at.year * 10000 + clock.at.month * 100 + clock.at.day, 20010203);
    EXPECT_EQ(clock.at.hour * 10000 + clock.at.minute * 100 + clock.at.second, 40506);
    EXPECT_EQ(clock.mode, kUpdateDays);
    EXPECT_EQ(clock.rate, -2);
    EXPECT_EQ(clock.model, EphemerisModel::Classic);
}

}  // namespace
