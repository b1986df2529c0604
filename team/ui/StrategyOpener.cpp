/*
 * Runs the team strategy window, either on a team that the caller has loaded or as a complete
 * round of choosing, loading, showing and saving. OpenStrategyWindow does the full round through
 * game.Sides, so it refuses to start while a game is in progress, and it passes through
 * ShowStrategyWindow, which returns only when the window is closed. The two hook makers serve a
 * window opened during a game: one reads the units in play and the other writes tactics back, both
 * through a reference to the game.
 */
#include "team/ui/StrategyOpener.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/ui/GamePlanExchange.h"

namespace team::ui {

int ChooseStrategyTeam(const core::League& league, QWidget* parent) {
    std::vector<int> teams;
    // Teams is indexed by team number and entry 0 is passed over. The size is tested as well as
    // kMaxTeams, because a league may hold fewer records.
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(league.Teams.size()); ++t)
        if (league.Teams[static_cast<std::size_t>(t)].Active == 1) teams.push_back(t);
    if (teams.empty()) return 0;
    QDialog choose(parent);
    choose.setWindowTitle("Coach/GM");
    auto* layout = new QVBoxLayout(&choose);
    layout->addWidget(new QLabel("Choose a team:", &choose));
    auto* list = new QComboBox(&choose);
    for (int t : teams)
        list->addItem(platform::qt::fromRecordText(
            platform::TrimSpaces(league.Teams[static_cast<std::size_t>(t)].City)));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &choose);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &choose, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &choose, &QDialog::reject);
    layout->addWidget(buttons);
    if (choose.exec() != QDialog::Accepted || list->currentIndex() < 0) return 0;
    // The combo box was filled in the order of teams, so its row is an index into that list: with
    // active teams 2, 5 and 9, row 1 returns team 5.
    return teams[static_cast<std::size_t>(list->currentIndex())];
}

void ShowStrategyWindow(core::TeamLoad& load, core::ProgramSettings& settings,
                        const core::SeasonMonthNameList& months, StrategyWindowHooks hooks, QWidget* parent,
                        int tab) {
    // The tab goes into the settings before the window is built from them. It stays there as the
    // stored tab afterwards; -1 leaves the stored one alone.
    if (tab >= 0) settings.SetupData.StrategyTab = static_cast<std::uint8_t>(tab);
    TeamStrategyWindow window(load, settings, months, std::move(hooks), parent);
    window.onActivated();
    window.exec();
}

// The returned function reads the game at the time of each call, so it gives the units as they are
// then and not as they were when the hook was made.
std::function<core::GameUnitForwards(int side)> GameUnitsHook(const engine::Game& game) {
    return [&game](int side) {
        core::GameUnitForwards units{};
        // A side number that is not valid gets the empty, zero-filled units instead of reading
        // outside the arrays.
        if (!core::IsGameSide(side)) return units;
        for (std::size_t u = 0; u < units.size(); ++u)
            units[u] = game.units.LineSlots[u][static_cast<std::size_t>(side)];
        return units;
    };
}

// The two structures name the same settings differently: ZoneEntry goes to SideOffenseZoneSetting
// and the DZDepth pair to the defensive depths. A new tactic needs its own line here to reach a
// running game.
std::function<void(int side, const SideStrategyValues&)> GameTacticsHook(engine::Game& game) {
    return [&game](int side, const SideStrategyValues& v) {
        if (!core::IsGameSide(side)) return;
        const auto i = static_cast<std::size_t>(side);
        game.tactics.SideOffensiveSystem[i] = v.OffenseSystem;
        game.tactics.SideOffenseZoneSetting[i] = v.ZoneEntry;
        game.tactics.SideForecheck[i] = v.Forecheck;
        game.tactics.SidePkForecheck[i] = v.PKForecheck;
        game.tactics.SideDzAggressiveness[i] = v.DZAggressiveness;
        game.tactics.SidePkDzAggressiveness[i] = v.PKDZAggressiveness;
        game.tactics.SideDefensiveDepth[i] = v.DZDepth;
        game.tactics.SidePkDefensiveDepth[i] = v.PKDZDepth;
    };
}

bool OpenStrategyWindow(core::Session& session, engine::Game& game, std::function<void()> saveSetup,
                        QWidget* parent, int team,
                        decltype(StrategyWindowHooks::OpenPlayerCard) openPlayerCard) {
    core::League& league = session.league;
    if (game.Sides.GameInProgress) return false;
    // A cancelled choice returns 0, which the range check on the next line turns into false.
    if (team == 0) team = ChooseStrategyTeam(league, parent);
    if (team < 1 || team > core::kMaxTeams || team >= static_cast<int>(league.Teams.size())) return false;
    // The side table must name the team before LoadTeam runs, and it has to agree with the team
    // and side number given to the TeamLoad below.
    game.Sides.SideTeam[1] = static_cast<std::int16_t>(team);
    core::TeamLoad load{league, session.program.Era,  session.dice,       game.Sides, team,
                        1,      game.start.GameMonth, game.start.GameDay, {}};
    core::LoadTeam(load);
    StrategyWindowHooks hooks;
    hooks.SaveSetup = std::move(saveSetup);
    hooks.LogoFolder = session.program.Folders.LogoFolder;
    hooks.OpenPlayerCard = std::move(openPlayerCard);
    const platform::qt::LookInPlaces places = LookInPlacesOf(session);
    // The hook refers to the local load, which is sound because the window is modal and is gone
    // before this function returns. The places are copied.
    hooks.ImportGamePlan = [&load, places, parent](int t) { ShowImportCoaches(load, t, places, parent); };
    ShowStrategyWindow(load, session.program.Settings, session.program.SeasonMonthNames, std::move(hooks),
                       parent);
    // The shadow rows may have loaded opponents into side 2; the window's team is on side 1.
    load.CurrentSide = 1;
    load.CurrentTeam = team;
    try {
        core::SaveTeam(load);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), "Save Team",
                                        platform::qt::Icon::Critical);
    }
    return true;
}

}  // namespace team::ui
