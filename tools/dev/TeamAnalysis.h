#pragma once
// Team results over repeated replays set beside the real records: "Add Data" adds every active
// team's replayed season to running totals, "Report" shows the averages per replay, "Clear"
// starts over. The totals live in "HK<year> Team Analysis.txt" in the program's folder, one
// line per team keyed by its team number, so a change of the active teams never moves totals
// onto another team.
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "tools/dev/TeamTools.h"

namespace tools {

// Replays added, wins, losses, ties plus overtime losses, goals for, goals against.
using AnalysisTotals = std::array<long long, 6>;

std::filesystem::path TeamAnalysisFile(const std::filesystem::path& programFolder, int year);
// The file's lines "<team>,<replays>,<wins>,<losses>,<ties+ot>,<gf>,<ga>" by team number; an
// unreadable line is skipped.
std::map<int, AnalysisTotals> ReadTeamAnalysis(const std::filesystem::path& file);

ToolOutcome TeamAnalysisAddData(const TeamToolTarget& target, DevPrompter& prompter);
ToolOutcome TeamAnalysisReport(const TeamToolTarget& target, DevPrompter& prompter);
ToolOutcome ClearTeamAnalysis(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
