/*
 * Tests the round trip between the sky map settings in MenuParameters (centre RA in hours and
 * minutes, declination as sign, degrees and minutes, RA width in hours and minutes) and MapEdges.
 * SkyMapEdgesFromSettings puts the left edge half a width east of the centre and the right edge
 * half a width west, wrapping at 24 h. It makes the height 15 degrees per hour of width divided by
 * the pixel aspect, centred on the declination. StoreSkyMapEdges turns edges back into
 * whole-minute settings.
 */
#include <gtest/gtest.h>

#include "frame/records.h"
#include "frame/sky_map_bounds.h"

namespace {

// Sets only the map fields, and the rest keep their defaults.
MenuParameters Map(int raH, int raM, char sign, int decD, int decM, int widthH, int widthM) {
    MenuParameters m;
    m.mapCenterRaHours = raH;
    m.mapCenterRaMinutes = raM;
    m.mapCenterDecSign = sign;
    m.mapCenterDecDegrees = decD;
    m.mapCenterDecMinutes = decM;
    m.mapWidthRaHours = widthH;
    m.mapWidthRaMinutes = widthM;
    return m;
}

void ExpectMap(const MenuParameters& m, int raH, int raM, char sign, int decD, int decM,
               int widthH, int widthM) {
    EXPECT_EQ(m.mapCenterRaHours, raH);
    EXPECT_EQ(m.mapCenterRaMinutes, raM);
    EXPECT_EQ(m.mapCenterDecSign, sign);
    EXPECT_EQ(m.mapCenterDecDegrees, decD);
    EXPECT_EQ(m.mapCenterDecMinutes, decM);
    EXPECT_EQ(m.mapWidthRaHours, widthH);
    EXPECT_EQ(m.mapWidthRaMinutes, widthM);
}

// Width 6h30m is 6.5 h, so half is 3.25: 23 + 3.25 = 26.25 wraps to 2.25, and 23 - 3.25 = 19.75.
// The height is 6.5 * 15 = 97.5 degrees, so each edge is 48.75 degrees from the equator.
TEST(SkyMapBounds, CentreNearMidnightWrapsTheEdges) {
    MenuParameters m = Map(23, 0, '+', 0, 0, 6, 30);
    MapEdges e = SkyMapEdgesFromSettings(m, 1.0);
    EXPECT_DOUBLE_EQ(e.leftRa, 2.25);
    EXPECT_DOUBLE_EQ(e.rightRa, 19.75);
    // The height is 15 degrees an hour of width, over the pixel aspect.
    EXPECT_DOUBLE_EQ(e.topDec, 48.75);
    EXPECT_DOUBLE_EQ(e.bottomDec, -48.75);

    MenuParameters back = Map(0, 0, '+', 0, 0, 0, 0);
    StoreSkyMapEdges(e, back);
    ExpectMap(back, 23, 0, '+', 0, 0, 6, 30);
}

// Width 4 h at aspect 1.2 gives 60 / 1.2 = 50 degrees of height, from 35 to -15 around +10. The RA
// edges are 5 + 2 and 5 - 2.
TEST(SkyMapBounds, HeightFollowsThePixelAspect) {
    MapEdges e = SkyMapEdgesFromSettings(Map(5, 0, '+', 10, 0, 4, 0), 1.2);
    EXPECT_DOUBLE_EQ(e.topDec - e.bottomDec, 15.0 * 4 / 1.2);
    EXPECT_DOUBLE_EQ((e.topDec + e.bottomDec) / 2, 10.0);
    EXPECT_DOUBLE_EQ(e.leftRa, 7.0);
    EXPECT_DOUBLE_EQ(e.rightRa, 3.0);
}

// The sign is a separate field, so -10d30m is the value -10.5, and storing it gives the '-' back
// with positive degrees and minutes.
TEST(SkyMapBounds, SouthernCentreKeepsItsSign) {
    MenuParameters m = Map(12, 0, '-', 10, 30, 2, 0);
    MapEdges e = SkyMapEdgesFromSettings(m, 1.0);
    EXPECT_DOUBLE_EQ((e.topDec + e.bottomDec) / 2, -10.5);
    MenuParameters back = Map(0, 0, '+', 0, 0, 0, 0);
    StoreSkyMapEdges(e, back);
    ExpectMap(back, 12, 0, '-', 10, 30, 2, 0);
}

// Equal left and right edges mean a full circle, 24h0m, not a width of zero.
TEST(SkyMapBounds, EqualEdgesGiveAFullCircleOfWidth) {
    MenuParameters m;
    StoreSkyMapEdges(MapEdges{6.0, 6.0, 10.0, -10.0}, m);
    EXPECT_EQ(m.mapWidthRaHours, 24);
    EXPECT_EQ(m.mapWidthRaMinutes, 0);
}

// 30.5 and 15.5 minutes are truncated to 30 and 15. The declination -0.2583 has zero degrees, so
// the '-' must come from the value's sign and not from the degrees.
TEST(SkyMapBounds, EdgesFromTheDisplaySplitIntoTruncatedMinutes) {
    MenuParameters m;
    // Centre 4.5083 h (4h 30.5m), width 3.2583 h (3h 15.5m), dec -0.2583 (0d 15.5m).
    StoreSkyMapEdges(MapEdges{4.5083333 + 3.2583333 / 2, 4.5083333 - 3.2583333 / 2,
                                 -0.2583333 + 5, -0.2583333 - 5},
                     m);
    ExpectMap(m, 4, 30, '-', 0, 15, 3, 15);
}

// A view that leaves the edges alone gives back the settings it started from,
// for every centre and width in whole minutes: the floating-point path through
// the edges must not lose a minute by truncation, and a map centred on 0h
// comes back at 0h.
TEST(SkyMapBounds, UnchangedEdgesGiveBackTheSettings) {
    // Counts every mismatch but reports only the first five, so one error cannot flood the output.
    int mismatches = 0;
    for (int raH = 0; raH < 24; ++raH)
        for (int widthH = 0; widthH < 24; ++widthH)
            for (int minute = 0; minute < 60; ++minute) {
                // A zero width is skipped: its edges would be equal and come back as 24h.
                if (widthH == 0 && minute == 0) continue;
                MenuParameters m = Map(raH, (minute * 7) % 60, minute % 2 ? '-' : '+', minute, minute,
                                       widthH, minute);
                // A zero declination is stored with '+', so a '-' there could not come back.
                if (m.mapCenterDecDegrees == 0 && m.mapCenterDecMinutes == 0) m.mapCenterDecSign = '+';
                MenuParameters back = m;
                // A non-unit aspect means the height is divided and multiplied back on the way,
                // and the minutes must survive that.
                StoreSkyMapEdges(SkyMapEdgesFromSettings(m, 1.3714285714285714), back);
                bool same = back.mapCenterRaHours == m.mapCenterRaHours &&
                            back.mapCenterRaMinutes == m.mapCenterRaMinutes &&
                            back.mapCenterDecSign == m.mapCenterDecSign &&
                            back.mapCenterDecDegrees == m.mapCenterDecDegrees &&
                            back.mapCenterDecMinutes == m.mapCenterDecMinutes &&
                            back.mapWidthRaHours == m.mapWidthRaHours &&
                            back.mapWidthRaMinutes == m.mapWidthRaMinutes;
                if (!same && ++mismatches <= 5)
                    ADD_FAILURE() << "centre " << raH << "h" << m.mapCenterRaMinutes << "m "
                                  << m.mapCenterDecSign << minute << "d" << minute << "m width "
                                  << widthH << "h" << minute << "m came back as "
                                  << back.mapCenterRaHours << "h" << back.mapCenterRaMinutes
                                  << "m " << back.mapCenterDecSign << back.mapCenterDecDegrees
                                  << "d" << back.mapCenterDecMinutes << "m width "
                                  << back.mapWidthRaHours << "h" << back.mapWidthRaMinutes << "m";
            }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
