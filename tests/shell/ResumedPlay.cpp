/*
 * Plays a seeded league game headless to its end, keeps it in a folder of its own at each closing
 * point asked for, then resumes each kept game in a fresh session and plays that on too. The path
 * is start, playOn with keepGame called from inside it, resume, and last FirstDifference over the
 * two results. Each step of the coach loop becomes one line of text holding the score, the
 * situation and the dice state, so two games can be compared step by step before their posted
 * files are compared. The bench's league, era table and phrases serve as the starting point for
 * every game, and each game works on its own copy of the league.
 */
#include "tests/shell/ResumedPlay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "core/league/SampleLeagueInstall.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/TeamLoad.h"
#include "engine/control/PlayCallPanel.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameContext.h"
#include "engine/game/GameView.h"
#include "engine/game/WaitService.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GameCoach.h"
#include "season/GameInProgress.h"
#include "season/PostingClockService.h"
#include "shell/GameStartCommands.h"
#include "shell/StartUp.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/LeagueTablesImage.h"
#include "tests/support/SampleLeagueCopy.h"

namespace pelvane::test::resumed {

namespace fs = std::filesystem;

namespace {

// The name under which a game is kept, which ResumeWindows picks and which Play drops from the
// resumed game's files, as the straight game has no such file to compare it with.
constexpr const char* kKeptName = "Kept Game.HAL";
// The straight game and the resumed one post with the same entry date, so the date cannot make
// their files differ.
constexpr const char* kEntryDate = "12-16-2026";
// Bounds a game that never ends. In playOn the steps taken over from before the close count too,
// so a resumed game stops at the same total as the straight one, with `over` left unset.
constexpr int kMostSteps = 20000;

// The posting of a game no test reads: its end writes no file.
struct UnpostedClockService final : season::PostingClockService {
    void PostGame(engine::GameContext&) override {}
};

}  // namespace

// One game's own league copy, dice and seams, as one session of the program has them.
struct OneGame {
    // A copy, so that what the game does to its players and teams stays out of the league the next
    // game starts from.
    core::League league;
    core::Dice dice;
    season::PostingClockService posting;
    UnpostedClockService unposted;
    engine::PlayServices services;
    // Holds nothing of use: its initializer sets services.clock. Members are initialized in the
    // order declared, so it has to stand after `posting`, `unposted` and `services` and before
    // `ctx`, which is built from the services.
    bool wired_;
    engine::NullGameView view;
    engine::NoWaitService wait;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    // Last, as its initializer uses the members above. services.clock points into this object, so
    // a OneGame has to stay where it was built; ResumeBench::start therefore hands it out by
    // pointer.
    engine::GameContext ctx;

    OneGame(const core::League& base, const fs::path& folder, std::uint64_t seed, const core::EraTable& era,
            const core::PhraseTable& phrases, const core::SetupRecord& setup, bool posted = true)
        : league(base),
          dice(seed),
          wired_([this, posted] {
              services.clock = posted ? static_cast<season::PostingClockService*>(&posting) : &unposted;
              return true;
          }()),
          ctx(*game, league, era, dice, services, view, wait, &phrases, &setup) {
        // The copied league still names the folder it was loaded from; the game has to post into
        // its own.
        league.LeagueFolder = folder;
        season::GameFacts facts;
        facts.EntryDate = kEntryDate;
        posting.SetGameFacts(facts);
    }

    // As a game's start loads them, a team without arena sounds of its own taking the program's.
    void loadTeams(int visitor, int home, const core::PerSide<std::string>& control,
                   const core::ProgramSoundsRecord& sounds) {
        engine::Game& g = *game;
        g.Sides.GameKind = "L";
        g.Sides.PlayoffGame = false;
        g.Sides.GameInProgress = true;
        g.Sides.SideControl = control;
        // Both data flags come from the league's players and are set before the teams load, since
        // the load is handed g.Sides.
        g.Sides.RealFightDataFlag = core::RealFightDataFlagOf(league.Players);
        g.Sides.FullSeason2020Flag = core::FullSeason2020FlagOf(league.Players);
        // Sides count from 1, so entry 0 is a filler: the visitor is side 1 and the home team side
        // 2.
        const int teams[3] = {0, visitor, home};
        for (int side = 1; side <= 2; ++side) {
            g.Sides.SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(teams[side]);
            core::TeamLoad load{league,          ctx.era, dice, g.Sides, teams[side], side, g.start.GameMonth,
                                g.start.GameDay, {}};
            load.ArenaSoundTable = &sounds;
            core::LoadTeam(load);
        }
    }
};

namespace {

// The generator's whole state as 16 hex digits a word; `part` has room for them and the
// terminating null. With it in every step's text, one draw too many or too few shows at the step
// where it happens, even if the play comes out the same.
std::string diceText(const core::Dice& dice) {
    std::string out;
    char part[20];
    for (const std::uint64_t word : dice.GetState()) {
        std::snprintf(part, sizeof part, "%016llx", static_cast<unsigned long long>(word));
        out += part;
    }
    return out;
}

// A button that is visible but not enabled reads " [caption greyed]", so a change in what the user
// may press counts as a difference just as a changed caption does.
std::string buttonsText(const gamescreen::PlayCallPanel& p) {
    std::string out;
    auto add = [&out](const auto& buttons) {
        for (const gamescreen::PlayCallButton& b : buttons) {
            // An entry with neither caption nor index is an empty slot. One without a caption but
            // with an index is still listed, as "[]".
            if (b.caption.empty() && b.index == 0) continue;
            out += " [" + b.caption + (b.visible ? "" : " hidden") + (b.enabled ? "" : " greyed") + "]";
        }
    };
    add(p.offense);
    add(p.power);
    add(p.shortHand);
    add(p.penaltyShotButtons);
    add(p.shootoutButtons);
    add(p.emptyNetButtons);
    return out;
}

// The offensive zone's and the shooter's buttons as the decision drew them, with the shot's figure.
std::string zoneButtonsText(const engine::Game& g) {
    const engine::ControlState& c = g.control;
    const auto on = [](bool allowed) { return allowed ? "" : " greyed"; };
    std::string out = " [" + gamescreen::OffenseShootCaption(g) + on(c.ShootAllowed) + "]";
    // The std::string starts the chain because two plain character pointers cannot be added.
    out += std::string(" [8-Pass/Cycle") + on(c.PassAllowed) + "] [9-Dump" + on(c.ClearAllowed) +
           "] [0-Retreat" + on(c.RetreatAllowed) + "] [3-Pass" + on(c.ShooterPassAllowed) + "]";
    return out;
}

// What the step came to, as the window shows it.
std::string stepText(const engine::GameContext& ctx, gamescreen::CoachStep step, int& reportSeen) {
    // `reportSeen` is the caller's running count of play-by-play report lines already written out,
    // and is moved on here. This text is all FirstDifference knows of a step, so a value left out
    // of it can differ unnoticed until it changes something that is in it.
    const engine::Game& g = ctx.game;
    std::string out;
    switch (step) {
        case gamescreen::CoachStep::HumanTurn:
            out = "human";
            break;
        case gamescreen::CoachStep::ComputerDecided:
            out = "computer";
            break;
        case gamescreen::CoachStep::GameOver:
            out = "over";
            break;
        case gamescreen::CoachStep::Stopped:
            out = "stopped";
            break;
        case gamescreen::CoachStep::Stalled:
            out = "stalled";
            break;
    }
    out += " P" + std::to_string(g.clock.CurrentPeriod) + " " + gamescreen::ClockText(g) + " " +
           std::string(engine::Text(g.flow.PlaySituation)) + " puck " + std::to_string(g.flow.PuckSide) +
           " decides " + std::to_string(g.clock.DecidingSide) + " score " +
           std::to_string(g.score.SideScores[1]) + "-" + std::to_string(g.score.SideScores[2]) + " dice " +
           diceText(ctx.dice);
    if (step == gamescreen::CoachStep::HumanTurn) {
        const gamescreen::ScreenInputs in{g, ctx.league, ctx.setup};
        const auto model = gamescreen::BuildGameScreenModel(in);
        // Without a model the panel kind is None and the buttons are left out, but the panel
        // number, the box prompt and the last play are still written.
        const gamescreen::PlayCallPanelKind kind =
            model ? model->playCall.kind : gamescreen::PlayCallPanelKind::None;
        out += " panel " + std::to_string(static_cast<int>(gamescreen::HumanPanelOf(g, kind)));
        if (model) {
            out += " side " + std::to_string(model->playCall.side) + buttonsText(model->playCall);
            out += zoneButtonsText(g);
            if (model->playCallPrompt) out += " prompt \"" + model->playCallPrompt->text + "\"";
        }
        if (const auto prompt = gamescreen::ContinueBoxPrompt(in)) out += " box \"" + prompt->text + "\"";
        if (g.control.ShootoutContinueShown) out += " shooter waits";
        out += " last play:";
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
            out += " |" + g.pbp.PbpLines[static_cast<std::size_t>(n)];
    }
    for (; reportSeen < g.control.GamePbpReportCount; ++reportSeen)
        out += "\n    " + g.control.GamePbpReportLines[static_cast<std::size_t>(reportSeen + 1)];
    return out;
}

// A debugging aid: with PELVANE_RESUME_DUMP set to a folder, the game's bytes as the window
// closed at step N ("closed-N.bin") and as the resumed game offers the same decision again
// ("resumed-N.bin").
void dumpGame(const engine::Game& g, const char* kind, int step) {
    // The folder has to exist already, as std::ofstream creates none and a failed open passes
    // silently.
    const char* folder = std::getenv("PELVANE_RESUME_DUMP");
    if (folder == nullptr) return;
    std::ofstream out(fs::path(folder) / (std::string(kind) + "-" + std::to_string(step) + ".bin"),
                      std::ios::binary);
    // The object's raw memory, so only dumps written by the same build line up byte for byte.
    out.write(reinterpret_cast<const char*>(&g), sizeof g);
}

// The user's answer at a human decision: the waiting shooter shoots, else the computer decides.
void answer(gamescreen::GameCoach& coach, const engine::Game& g) {
    // The choice rests on the game's state alone, so the straight and the resumed game get the
    // same answer at the same decision.
    if (g.control.ShootoutContinueShown)
        coach.ContinueShootout();
    else
        coach.Issue(engine::Command{engine::CommandId::Cpu, 0});
}

void count(const engine::Game& g, const std::vector<DecisionTest>* tests, std::vector<int>& counts) {
    if (tests == nullptr) return;
    // Resizing keeps the counts already there and adds zeros for the rest, so calls add up over a
    // game. One decision can count for several tests.
    counts.resize(tests->size());
    for (std::size_t n = 0; n < tests->size(); ++n)
        if ((*tests)[n](g)) ++counts[n];
}

// Plays the game on from where it stands through the window's loop to its end, appending each
// step to played.steps. With `tests`, counts the human decisions each holds at into
// played.decisions; `atHuman` sees each human decision (with the play-by-play lines seen before
// its step) before the user answers it.
void playOn(engine::GameContext& ctx, PlayedGame& played, int& reportSeen,
            const std::vector<DecisionTest>* tests = nullptr,
            const std::function<void(int reportBefore)>& atHuman = {}) {
    gamescreen::GameCoach coach(ctx);
    engine::Game& g = ctx.game;
    // The steps taken over from before the close: 0 for the straight game. The step after them is
    // the decision offered again, and the one dumped as "resumed".
    const std::size_t resumedAt = played.steps.size();
    while (static_cast<int>(played.steps.size()) < kMostSteps) {
        const gamescreen::CoachStep step = coach.Step();
        // Taken before stepText moves the count on. A game closed at this step needs the earlier
        // value, or its repeated decision would lack the report lines that led to it.
        const int reportBefore = reportSeen;
        played.steps.push_back(stepText(ctx, step, reportSeen));
        if (played.closedAtStep >= 0 && played.steps.size() == resumedAt + 1)
            dumpGame(g, "resumed", played.closedAtStep);
        if (step == gamescreen::CoachStep::GameOver) {
            played.over = true;
            return;
        }
        // Ends the play without setting `over`, by which the caller tells this from a finished
        // game.
        if (step == gamescreen::CoachStep::Stopped || step == gamescreen::CoachStep::Stalled) return;
        if (step != gamescreen::CoachStep::HumanTurn) continue;
        // The counting and `atHuman` come before the answer, while the game still stands at the
        // decision; once answered, a game kept here would be a later one.
        count(g, tests, played.decisions);
        if (atHuman) atHuman(reportBefore);
        answer(coach, g);
    }
}

// The window's close: the game as it stands kept in the league folder `folder`. Kept from a copy
// of the game and its dice, so that the game played on is the one never closed.
void keepGame(engine::GameContext& ctx, const fs::path& folder, int step) {
    auto copy = std::make_unique<engine::Game>(ctx.game);
    core::Dice dice = ctx.dice;
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;
    // The league is the running game's own, so its folder is switched for the save and put back
    // below. Left switched, the straight game would post into the kept game's folder.
    const fs::path own = std::exchange(ctx.league.LeagueFolder, folder);
    const engine::GameContext kept(*copy, ctx.league, ctx.era, dice, services, view, wait, ctx.phrases,
                                   ctx.setup);
    dumpGame(*copy, "closed", step);
    season::InProgressSave save{true, kEntryDate, "October", "test", {}};
    season::SaveStoredGameNow(kept, kKeptName, save);
    ctx.league.LeagueFolder = own;
}

}  // namespace

ResumeBench::ResumeBench() : era_(std::make_unique<core::EraTable>(FixtureEraTable())) {
    const fs::path league = CopySampleLeague(folder_.path() / "base" / core::kSampleLeagueFolderName);
    // The season's era rows go in first, because LoadLeague is handed the same table.
    core::TakeSeasonEraRows(league, *era_);
    core::LoadLeague(base_, league, *era_);
    // Takes the first two active teams, the visitor first. With teams 1 and 3 active and 2 not,
    // visitor_ becomes 1 and home_ 3, and the loop stops there. Both rely on starting at 0.
    for (std::size_t t = 1; t < base_.Teams.size() && t <= core::kMaxTeams && home_ == 0; ++t)
        if (base_.Teams[t].Active == 1) (visitor_ == 0 ? visitor_ : home_) = static_cast<int>(t);
    core::DefaultPhraseList defaults;
    core::SeasonMonthNameList months;
    std::string phraseFile;
    // A new, empty folder, so the phrases are loaded without any file from a program folder in
    // use.
    fs::create_directories(folder_.path() / "program");
    core::LoadPlayByPlayPhrases(phrases_, defaults, months, phraseFile, folder_.path() / "program");
    leagueCopy_ = league;
}

namespace {

// "Resume Saved Game" as the main window runs it, without its windows: the kept game is the one
// picked, and the game screen is the window's loop played on headless.
class ResumeWindows final : public shell::GameStartWindows {
public:
    ResumeWindows(std::string file, std::function<void()> play)
        : file_(std::move(file)), play_(std::move(play)) {}
    // Stands in for the user's pick in the list of saved games by setting the file name directly.
    void ShowResumeChoices() override { ctx->flags.BoxFileName = file_; }
    bool LoadBoxScoreFile(shell::SavedGameBlock& block) override { return shell::LoadSavedGame(*ctx, block); }
    // Plays the whole rest of the game before returning, so RESUMEGAMEMENU goes on only once the
    // game has ended or stopped.
    shell::WindowOutcome ShowGameScreen() override {
        // The window takes the game over.
        ctx->state.game->Sides.ResumePending = false;
        play_();
        return shell::WindowOutcome::GamePlayed;
    }
    engine::PlayServices& Services() override { return services; }
    // A note the user would have been shown fails the test, as no window is there to show it.
    void Notes(const std::vector<std::string>& notes) override {
        for (const std::string& note : notes) ADD_FAILURE() << note;
    }
    engine::PlayServices services;
    // Set after construction, since the start context is itself built with these windows. It has
    // to be set before RESUMEGAMEMENU runs, as the overrides use it unchecked.
    shell::GameStartContext* ctx = nullptr;

private:
    std::string file_;
    std::function<void()> play_;
};

}  // namespace

// The calls build on each other: the teams are loaded, the game prepared, play begun, and only
// then are the ratings of the skaters on the ice worked out. The same seed and control give the
// same opening each time.
std::unique_ptr<OneGame> ResumeBench::start(const fs::path& folder, std::uint64_t seed,
                                            const core::PerSide<std::string>& control, bool posted) const {
    auto one = std::make_unique<OneGame>(base_, folder, seed, *era_, phrases_, setup_, posted);
    one->loadTeams(visitor_, home_, control, sounds_);
    engine::PrepareGame(one->ctx);
    engine::BeginGamePlay(one->ctx);
    // The window shows the ratings of the units that face off first.
    one->ctx.participants.ComputeOnIceRatings(one->ctx);
    return one;
}

// Plays the seed's game once, unposted, to tell at how many human decisions each test holds; a
// test that never holds gives 0.
std::vector<int> ResumeBench::CountDecisions(std::uint64_t seed, const core::PerSide<std::string>& control,
                                             const std::vector<DecisionTest>& tests) const {
    std::vector<int> counts(tests.size());
    // This game runs on leagueCopy_ itself, which every Play copies from, so it must not post.
    const std::unique_ptr<OneGame> one = start(leagueCopy_, seed, control, false);
    gamescreen::GameCoach coach(one->ctx);
    for (int steps = 0; steps < kMostSteps; ++steps) {
        const gamescreen::CoachStep step = coach.Step();
        if (step != gamescreen::CoachStep::HumanTurn && step != gamescreen::CoachStep::ComputerDecided) break;
        if (step != gamescreen::CoachStep::HumanTurn) continue;
        count(*one->game, &tests, counts);
        answer(coach, *one->game);
    }
    return counts;
}

// Only names the folder; fs::copy creates it. The counter goes up first, so the names run game1,
// game2 and on, and none is used twice by one bench.
fs::path ResumeBench::newFolder() { return folder_.path() / ("game" + std::to_string(++games_)); }

// `resumed` has one entry for each of `closes`, in the same order. Where a test never held,
// closedAtStep stays negative and the entry has no steps or files.
PlayedSeed ResumeBench::Play(std::uint64_t seed, const core::PerSide<std::string>& control,
                             const std::vector<CloseAt>& closes, const std::vector<DecisionTest>* tests) {
    PlayedSeed out;
    out.resumed.resize(closes.size());
    std::vector<CloseAt> pending = closes;
    std::vector<fs::path> kept(closes.size());
    std::vector<int> reportAt(closes.size());
    const fs::path folder = newFolder();
    fs::copy(leagueCopy_, folder, fs::copy_options::recursive);
    {
        // The enclosing block destroys the straight game before its folder is read and removed.
        std::unique_ptr<OneGame> first = start(folder, seed, control);
        int reportSeen = 0;
        PlayedGame& straight = out.straight;
        first->posting.SetRunTally(&straight.events);
        playOn(first->ctx, straight, reportSeen, tests, [&](int reportBefore) {
            for (std::size_t n = 0; n < closes.size(); ++n) {
                PlayedGame& resumed = out.resumed[n];
                // Each closing point is used once, at the first human decision where it holds; an
                // empty one never closes. Several may close at the same decision, each with a
                // folder of its own.
                if (resumed.closedAtStep >= 0 || !pending[n] || !pending[n](first->ctx.game)) continue;
                // Closed here: the decision is offered again on resuming, with the lines that led
                // to it; the league folder as it stands holds the kept game.
                resumed.closedAtStep = static_cast<int>(straight.steps.size()) - 1;
                // The decision's own step is left out, since the resumed game produces it again.
                // Closed at the eighth step, closedAtStep is 7 and steps 0 to 6 are copied, so the
                // repeated decision lands at index 7 and both lists line up.
                resumed.steps.assign(straight.steps.begin(), straight.steps.end() - 1);
                reportAt[n] = reportBefore;
                kept[n] = newFolder();
                // Copied during the game, so the resumed game starts from the league files as they
                // were at the close, before the straight game posts.
                fs::copy(folder, kept[n], fs::copy_options::recursive);
                keepGame(first->ctx, kept[n], resumed.closedAtStep);
            }
        });
    }
    out.straight.files = FolderFileBytes(folder);
    fs::remove_all(folder);
    for (std::size_t n = 0; n < closes.size(); ++n) {
        if (out.resumed[n].closedAtStep < 0) continue;
        resume(seed, kept[n], out.resumed[n], reportAt[n]);
        out.resumed[n].files = FolderFileBytes(kept[n]);
        out.resumed[n].files.erase(kKeptName);
        fs::remove_all(kept[n]);
    }
    return out;
}

// `reportSeen` comes by value and starts at the count before the closed step, so the repeated
// decision's text gets its report lines again.
void ResumeBench::resume(std::uint64_t seed, const fs::path& folder, PlayedGame& played, int reportSeen) {
    // Another session, with other dice: the league as its files hold it.
    core::Session session;
    session.program.Era = *era_;
    session.program.Phrases = phrases_;
    session.program.Settings.SetupData = setup_;
    session.program.Settings.ProgramSoundSettings = sounds_;
    session.league = base_;
    session.league.LeagueFolder = folder;
    // Dice seeded differently from the first game's. As each step's text holds the dice state, the
    // steps agree only if the kept game brings its own dice back.
    session.dice = core::Dice(seed + 7919);
    shell::MainMenuState state;
    shell::GameStartFlags flags;
    season::PostingClockService posting;
    season::GameFacts facts;
    facts.EntryDate = kEntryDate;
    posting.SetGameFacts(facts);
    // Runs from ShowGameScreen, inside RESUMEGAMEMENU. The context is built there and not earlier,
    // so that it is bound to the game the state holds once the kept one has been loaded.
    ResumeWindows windows(kKeptName, [&] {
        engine::NullGameView view;
        engine::NoWaitService wait;
        engine::GameContext ctx(*state.game, session.league, session.program.Era, session.dice,
                                windows.services, view, wait, &session.program.Phrases,
                                &session.program.Settings.SetupData);
        playOn(ctx, played, reportSeen);
    });
    shell::GameStartContext start{session, state, flags, windows};
    windows.ctx = &start;
    // The play's context uses these same services, so the clock and its tally have to be in place
    // before the menu command starts the game.
    windows.services.clock = &posting;
    posting.SetRunTally(&played.events);
    shell::RESUMEGAMEMENU(start);
    EXPECT_FALSE(state.game->Sides.ResumePending) << "the kept game was not resumed";
}

// Returns an empty string when steps and files agree. The steps come first, as a parting in play
// explains the differences in the files that follow from it. The event tallies and `over` are not
// compared here.
std::string FirstDifference(const PlayedGame& straight, const PlayedGame& resumed) {
    const auto& a = straight.steps;
    const auto& b = resumed.steps;
    for (std::size_t n = 0; n < a.size() || n < b.size(); ++n) {
        // Stands for a step that one game lacks, so a game that ends early differs at its first
        // missing step.
        const std::string none = "(none)";
        const std::string& x = n < a.size() ? a[n] : none;
        const std::string& y = n < b.size() ? b[n] : none;
        if (x == y) continue;
        std::size_t at = 0;
        while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
        // Up to 60 characters of shared text lead in to the difference. Parting at 200, the
        // message quotes 140 to 199 and then 80 characters of each side; below 60 it starts at 0.
        const std::size_t from = at < 60 ? 0 : at - 60;
        return "step " + std::to_string(n) + " (closed at " + std::to_string(resumed.closedAtStep) +
               ") parts at \"" + x.substr(from, at - from) + "\": \"" + x.substr(at, 80) + "\" / \"" +
               y.substr(at, 80) + "\"\n  straight: " + x + "\n  resumed:  " + y +
               (n > 0 ? "\n  before:   " + a[n - 1] : std::string());
    }
    for (const auto& [name, bytes] : straight.files) {
        const auto other = resumed.files.find(name);
        if (other == resumed.files.end()) return name + " is posted by the straight game only";
        if (other->second == bytes) continue;
        std::size_t at = 0;
        while (at < bytes.size() && at < other->second.size() && bytes[at] == other->second[at]) ++at;
        // When one file is the beginning of the other, `at` is the shorter one's length, and the
        // two sizes show which was cut short.
        return name + " differs from byte " + std::to_string(at) + " (" + std::to_string(bytes.size()) +
               " and " + std::to_string(other->second.size()) + " bytes)";
    }
    // The loop above goes by the straight game's names, so files only the resumed game has are
    // looked for separately.
    for (const auto& [name, bytes] : resumed.files)
        if (straight.files.count(name) == 0) return name + " is posted by the resumed game only";
    return {};
}

}  // namespace pelvane::test::resumed
