// Inside the text UI: the setup bar's item numbers and the rewriting of the
// labels that show a value.
#pragma once

constexpr int kSetupItemCount = 10;
constexpr int kTimeItem = 0, kStarsItem = 1, kPlanetsItem = 2, kLocationItem = 3,
              kTrailsItem = 4, kViewDirItem = 5, kViewAngleItem = 6, kMapBoundsItem = 7,
              kMenuSaveItem = 8, kRestoreItem = 9;

// The direction shown by item 5: 0 N, 1 NE, ... 7 NW; kept for the whole run.
int& ViewDirIndex();

// "On " or "Off" from trails (On only for 1).
void SetTrailsLabel();
// The direction name of ViewDirIndex(); an index outside 0..7 leaves it.
void SetViewDirLabel();
// zenithViewAngle as "%4.1f".
void SetViewAngleLabel();
