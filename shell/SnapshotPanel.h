#pragma once
// The "Snapshot" panel: the five player leader lists with their leaders' photos and, with the
// replayed season's statistics, a band of team leaders (offence, defence, power rankings) and
// the first all-star team across the bottom.
#include "platform/Grid.h"
#include "reports/AwardLists.h"
#include "shell/LeaderLists.h"

namespace shell {

struct SnapshotPanelInputs {
    LeaderInputs leaders;                // its kind is the opening screen's statistics kind
    platform::Grid* teamGrid = nullptr;  // sorted by each band column
    double standingsTop = 0;             // the top of the first standings cell, twips
    const reports::AllStarTables* allStars = nullptr;
};

PanelPaint DisplayOpeningSnapshot(const PanelGeometry& geometry, const SnapshotPanelInputs& in);

// The band alone, after the cells already taken: "Offense", "Defense", "Power Rankings",
// "All-Stars".
void PaintSnapshotBand(PanelPaint& paint, const SnapshotPanelInputs& in);

}  // namespace shell
