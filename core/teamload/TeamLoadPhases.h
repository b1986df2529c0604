#pragma once
// Kept only for code that has not moved to the headers of the modules it calls; include those
// instead. Remove once nothing includes it.
#include "core/league/HistoricalTables.h"
#include "core/settings/ArenaSounds.h"
#include "core/teamload/ComputerGM.h"
#include "core/teamload/DefaultStrategy.h"
#include "core/teamload/LineupPreparation.h"
#include "core/teamload/RosterRepairs.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/SideSetup.h"
#include "core/teamload/TeamLoadFinish.h"
