#include "shell/ui/GameEndViews.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/BoxBrowsing.h"
#include "reports/ReportFile.h"
#include "season/BoxScoreFile.h"
#include "season/GameInProgress.h"
#include "season/PostingClockService.h"
#include "shell/ui/ReportOutput.h"

namespace shell {

season::InProgressSave InProgressSaveOf(const engine::Game& game, const core::Program& program) {
    season::InProgressSave save;
    save.Today = season::TodayText();
    const int month = game.start.GameMonth;
    if (month >= 1 && month <= 12)
        save.SeasonMonthName = program.SeasonMonthNames[static_cast<std::size_t>(month)];
    save.Layout = season::BoxLayoutOf(program.Settings.SetupData);
    return save;
}

namespace {

// The stored game of a posted game, when the game is over and was posted.
std::shared_ptr<const season::StoredGame> postedGame(const core::Session& session, bool over,
                                                     const season::PostingOutcome* posted) {
    if (posted && posted->posted && over)
        if (auto kept = season::LoadBoxScoreFile(session.league.LeagueFolder, posted->BoxFileName))
            return std::make_shared<const season::StoredGame>(std::move(*kept));
    return nullptr;
}

// Writes the stored game's text box score into the report file and routes it as `kind`.
bool routeBoxScore(core::Session& session, std::shared_ptr<const season::StoredGame> stored, bool over,
                   QWidget* parent, const std::string& kind) {
    try {
        reports::WriteReportFile(session.league.LeagueFolder, stored->TextLines);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), "Report");
        return false;
    }
    // A game still under way has no stored game or film yet; its box score says so.
    ReportRouteOptions options;
    options.BoxGame = reports::StoredBoxGameOf(std::move(stored));
    options.GameInProgress = !over;
    StatReportXXX(session, kind, parent, options);
    return true;
}

}  // namespace

bool ShowGameBoxScore(core::Session& session, engine::GameContext& ctx, bool over, QWidget* parent,
                      const season::PostingOutcome* posted) {
    std::shared_ptr<const season::StoredGame> stored = postedGame(session, over, posted);
    // Otherwise the drawn box score reads the game as it would be stored now: teams, score,
    // totals and events; an exhibition is never stored, so there is no file to read them from.
    if (!stored)
        stored = std::make_shared<const season::StoredGame>(
            season::StoredGameNow(ctx, InProgressSaveOf(ctx.game, session.program)));
    return routeBoxScore(session, std::move(stored), over, parent, "BOXSCORE");
}

bool ShowScratchBoxScore(core::Session& session, engine::GameContext& ctx, bool over, QWidget* parent,
                         const season::PostingOutcome* posted) {
    std::optional<season::StoredGame> scratch;
    try {
        season::SaveStoredGameNow(ctx, season::kGameScreenBoxFile,
                                  InProgressSaveOf(ctx.game, session.program));
        scratch = season::LoadBoxScoreFile(session.league.LeagueFolder, season::kGameScreenBoxFile);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), "Pelvane Hockey");
        return false;
    }
    std::shared_ptr<const season::StoredGame> stored = postedGame(session, over, posted);
    if (!stored && scratch) stored = std::make_shared<const season::StoredGame>(std::move(*scratch));
    if (!stored) {
        platform::qt::dialogs().beep();
        return false;
    }
    return routeBoxScore(session, std::move(stored), over, parent, "BOX");
}

}  // namespace shell
