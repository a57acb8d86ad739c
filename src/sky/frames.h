// The fixed parts of the sky displays: the legend of body symbols, the
// outlines with their compass or coordinate labels, the update-mode label,
// the two message slots at the bottom and the date-and-time line at the top
// (shared with the orbit views).
//
// The Sky Map labels and the time line keep their last text for the whole
// run, so each can be erased (drawn again in colour 0) before it is rewritten.
#pragma once

#include "time/context.h"

// The Sun, Moon and planet symbols with their short names in the top
// corners (exclusive-or drawing, the Moon full).
void DrawSkyLegend();

// Horizon display: legend, dome outline, horizon line, compass labels for
// the view direction (degrees, a multiple of 45) and the update label.
void DrawHorizonFrame(double viewDirection, int updateMode, int updateRate);

// Zenith display: legend, the rim circle, "E" and "W", the update label.
void DrawZenithFrame(int updateMode, int updateRate);

// Sky Map: on the first call (firstCall 1) the legend and the rectangle;
// later calls clear only the inside of the map and the strip above it. Then
// the update label and the right-ascension and declination labels of the
// edges (hours, degrees), each erased and redrawn.
void DrawSkyMapFrame(int firstCall, int updateMode, int updateRate, double leftRa,
                     double rightRa, double topDec, double bottomDec);

// The date and time line at the top of the screen. hours: civil decimal
// hours, or minus the local sidereal time. kind: 1 left (start time with
// trails), 2 centre, 3 right (current time with trails). The previous line
// is erased first unless it was drawn with kind 1. rule: the DST rule that
// marks a civil date " DST".
void DrawTimeLine(int month, int day, int year, double hours, int kind, DstRule rule);

// The update label (UpdateLabel) centred at the bottom edge (x = maxX / 2,
// y = maxY), default font at half scale, colour 8.
void DrawUpdateLabel(UpdateMode mode, UpdateRate rate);

// A message at the bottom of the screen: slot 2 left-aligned at
// maxX / 2 + 40, any other slot right-aligned at maxX / 2 - 40. Drawing the
// same text in colour 0 removes it.
void ShowStatusMessage(int slot, const char* text, int colour);
