/*
 * Gathers what a player card needs into a CardSubject and hands it to team::ui::OpenPlayerCard
 * with the hooks from PlayerCardHooksFor. Each opening path starts from baseSubject. The roster
 * and side paths then point the subject at a game's sides, so the card follows the live game,
 * while the league and record paths store a copied record instead. Subjects and hooks hold
 * pointers and references into the session and the menu state, so both must outlive their use.
 */
#include "shell/ui/PlayerCards.h"

#include "core/league/LeagueRules.h"
#include "shell/ui/SeasonWindows.h"
#include "team/ui/RosterWindow.h"

namespace shell {

namespace {

team::ui::CardSubject baseSubject(core::Session& session, MainMenuState& state) {
    team::ui::CardSubject subject;
    // A pointer into the menu state, as the rank tables below are; only the encyclopedia names are
    // copied.
    subject.career = &state.Career.Index;
    const auto& names = session.program.Settings.SetupData.EncyclopediaNames;
    subject.encyclopediaNames.assign(names.begin(), names.end());
    // The rank line reads the opening screen's ranking table as it was last built.
    if (state.News.Built) subject.ranks = {&state.News.PlayerGrid, &state.Players, state.News.NewsStatsKind};
    return subject;
}

}  // namespace

team::ui::PlayerCardHooks PlayerCardHooksFor(core::Session& session, MainMenuState& state) {
    const season::ui::SeasonWindowHooks season = SeasonHooks(session);
    team::ui::PlayerCardHooks hooks;
    hooks.ShowReport = season.ShowReport;
    hooks.ShowBoxScore = season.ShowBoxScore;
    hooks.SaveSetup = [&session] { SaveSessionSetup(session); };
    // The program's and the league's encyclopedia change together, and the index follows.
    hooks.ChooseEncyclopedia = [&session, &state](int slot) {
        // The slot is narrowed to one byte, so it has to lie in 0 to 255; 256 would be stored as
        // 0.
        session.program.Settings.SetupData.EncyclopediaSlot = static_cast<std::uint8_t>(slot);
        session.league.Rules.LeagueRules.EncyclopediaSlot = static_cast<std::uint8_t>(slot);
        try {
            core::SaveLeagueRules(session.league.LeagueFolder, session.league.Rules.LeagueRules);
        } catch (const std::exception&) {
            // A league folder that cannot be written keeps its old choice on disk.
        }
        // Reached after a failed league write too: the new slot stays in force in memory, and the
        // program's setup is still saved.
        SaveSessionSetup(session);
        LoadCareerSnapshots(session, state);
    };
    return hooks;
}

void ConnectPlayerCards(team::ui::RosterWindow& roster, core::Session& session, MainMenuState& state) {
    // Call this once for a roster window: a second connect would add a second handler, and one
    // request would open two cards. The handler dereferences the current game when the request
    // arrives, so a game must be loaded by then.
    QObject::connect(
        &roster, &team::ui::RosterWindow::playerCardRequested, &roster,
        [&roster, &session, &state](int side, int slot) {
            team::RosterScreen& screen = roster.screen();
            team::ui::CardSubject subject = baseSubject(session, state);
            subject.sides = &state.game->Sides;
            subject.side = side;
            subject.slot = slot;
            subject.CurrentTeam = state.game->Sides.SideTeam[static_cast<std::size_t>(side)];
            // The listed rows belong to the side the roster shows. A request for the other side
            // leaves the roster pointer and rowSlots unset.
            if (side == screen.side()) {
                subject.roster = &screen;
                // ListedSlots is read from index 1, rowSlots is filled from 0: with three listed
                // rows, entries 1 to 3 become rowSlots 0 to 2.
                for (int row = 1; row <= screen.ListedSlotCount; ++row)
                    subject.rowSlots.push_back(screen.ListedSlots[static_cast<std::size_t>(row)]);
            }
            team::ui::OpenPlayerCard(session, state.game.get(), PlayerCardHooksFor(session, state), &roster,
                                     std::move(subject));
        });
    roster.OpenStrategyPlayerCard = [&session, &state](QWidget* parent, int side, int slot,
                                                       const std::vector<int>& rowSlots) {
        OpenSidePlayerCard(session, state, *state.game, parent, side, slot, rowSlots);
    };
}

void OpenSidePlayerCard(core::Session& session, MainMenuState& state, engine::Game& game, QWidget* parent,
                        int side, int slot, std::vector<int> rowSlots) {
    // Sides and slots count from 1. The test comes before side is used as an index into SideTeam;
    // a bad pair opens nothing.
    if ((side != 1 && side != 2) || slot < 1 || slot > core::kSideSlots) return;
    team::ui::CardSubject subject = baseSubject(session, state);
    subject.sides = &game.Sides;
    subject.side = side;
    subject.slot = slot;
    subject.CurrentTeam = game.Sides.SideTeam[static_cast<std::size_t>(side)];
    subject.rowSlots = std::move(rowSlots);
    team::ui::OpenPlayerCard(session, &game, PlayerCardHooksFor(session, state), parent, std::move(subject));
}

void OpenLeaguePlayerCard(core::Session& session, MainMenuState& state, QWidget* parent, int id) {
    // Ids run from 1 to Count() inclusive: with 900 players, 900 opens a card while 0 and 901 do
    // nothing. The sign is tested first because a negative id would turn into a huge size_t.
    if (id <= 0 || static_cast<std::size_t>(id) > state.Players.Count()) return;
    OpenPlayerRecordCard(session, state, parent, state.Players.Players[static_cast<std::size_t>(id)]);
}

void OpenPlayerRecordCard(core::Session& session, MainMenuState& state, QWidget* parent,
                          const core::PlayerRecord& player, bool draftView) {
    team::ui::CardSubject subject = baseSubject(session, state);
    subject.detached = player;
    subject.DraftView = draftView;
    subject.CurrentTeam = subject.detached.TeamNumber;
    team::ui::OpenPlayerCard(session, state.game.get(), PlayerCardHooksFor(session, state), parent,
                             std::move(subject));
}

}  // namespace shell
