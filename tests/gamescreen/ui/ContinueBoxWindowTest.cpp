// The continue box after a line change is the other side's answer: the user whose opponent
// changed lines before its call is offered it, with "Continue", under a prompt that names his
// team in its colours; and the line of the potential stands in the colours of the side whose
// call waits.
#include <gtest/gtest.h>

#include <QPushButton>
#include <string>

#include "core/records/SoundsRecord.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/sound/GameMedia.h"
#include "platform/Text.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/CardsUpGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/RecordingMedia.h"

namespace continue_box_window_test {
namespace {

// The user coaches `user`, the computer the other side; the user's "CPU" decides for him until
// he is at a continue box.
TEST(ContinueBoxWindow, TheUserAnswersTheBoxAfterTheComputersLineChange) {
    struct Case {
        const char* what;
        int user;
        std::uint64_t seed;
    };
    const Case cases[] = {{"a home coach", 2, 11}, {"a visiting coach", 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int computer = 3 - c.user;
        core::PerSide<std::string> control{"", "C", "C"};
        control[static_cast<std::size_t>(c.user)] = "H";
        pelvane::test::CardsUpGame f(c.seed, control, 0, 0);
        const engine::Game& g = f.g();
        f.s.team(computer).City = pelvane::test::markup::kCity;
        f.playUntil([&] { return g.flow.PlaySituation == engine::Word::ContinueBox; }, 3000);
        ASSERT_EQ(g.flow.PlaySituation, engine::Word::ContinueBox);
        EXPECT_EQ(g.control.ContinueBoxSide, computer);
        EXPECT_EQ(g.clock.DecidingSide, c.user);
        EXPECT_EQ(g.flow.PuckSide, c.user);
        EXPECT_TRUE(f.w.ContinueCommand->isVisible());
        EXPECT_TRUE(f.w.ContinueCommand->isEnabled());
        const core::TeamRecord& team = f.s.team(c.user);
        EXPECT_EQ(platform::qt::toRecordText(f.w.PlayCallLabel->text()),
                  platform::TrimSpaces(team.City) + " make line changes.");
        EXPECT_EQ(f.w.PlayCallLabel->styleSheet(),
                  platform::qt::colourStyle(gamescreen::DisplayColour(team.HomeForeColor),
                                            gamescreen::DisplayColour(team.HomeBackColor)));
        const core::TeamRecord& caller = f.s.team(computer);
        const QString callerColours = platform::qt::colourStyle(
            gamescreen::DisplayColour(caller.HomeForeColor), gamescreen::DisplayColour(caller.HomeBackColor));
        EXPECT_EQ(f.w.LinePotentialLabel->styleSheet(), callerColours);
        // The computer's line change is told, in its colours, once the play before has been
        // shown to its end: its name over the play-by-play, its abbreviation by the line grids,
        // where the user's own lines changed for the box say "Line Changes" instead.
        ASSERT_TRUE(g.flow.LineChangeMade);
        for (const bool userChanged : {true, false}) {
            SCOPED_TRACE(userChanged ? "the user's lines changed" : "the user's lines as they were");
            if (!userChanged) {
                f.g().flow.LineChangeMade = false;
                f.w.RefreshGameScreen(g);
            }
            EXPECT_TRUE(f.w.LineChangeLabel->isVisible());
            EXPECT_EQ(platform::qt::toRecordText(f.w.LineChangeLabel->text()),
                      userChanged ? std::string("Line Changes")
                                  : platform::TrimSpaces(caller.Abbreviation) + " Line Changes");
            EXPECT_EQ(f.w.LineChangeLabel->styleSheet(), callerColours);
            EXPECT_TRUE(f.w.PlayerReturnLabel->isVisible());
            EXPECT_EQ(f.w.PlayerReturnLabel->text().toStdString(),
                      pelvane::test::markup::kCityUtf8 + " Line Changes");
            EXPECT_EQ(f.w.PlayerReturnLabel->styleSheet(), callerColours);
        }
        f.g().flow.LineChangeMade = true;
        // Set up while the play before it is still being shown, the notice waits with the prompt
        // for that play's end, which would hide it, and comes up with the prompt.
        const auto holds = f.w.scoreboardHeld;
        f.w.scoreboardHeld = [] { return true; };
        f.w.ClearPbpPanel();
        f.w.RefreshGameScreen(g);
        f.w.ShowPlayEnd(gamescreen::PlayPresentation{});
        EXPECT_FALSE(f.w.PlayerReturnLabel->isVisible());
        f.w.scoreboardHeld = holds;
        f.w.ShowDecisionPrompt();
        EXPECT_TRUE(f.w.PlayerReturnLabel->isVisible());
        EXPECT_EQ(f.w.PlayerReturnLabel->text().toStdString(),
                  pelvane::test::markup::kCityUtf8 + " Line Changes");
        EXPECT_EQ(f.w.PlayerReturnLabel->styleSheet(), callerColours);
        // A later play's note of players back from the box reads plainly again.
        gamescreen::PlayPresentation back;
        back.returnNote = "Holm returns";
        f.w.ShowPlayEnd(back);
        EXPECT_TRUE(f.w.PlayerReturnLabel->styleSheet().isEmpty());
        // "Continue" plays the call that waited, with the side that made it; a defenceman's
        // place the user left empty stops it first, and the user is told what to mend.
        const int plays = g.flow.PlayNumber;
        auto& lineup = f.g().ice.OnIceSlots[static_cast<std::size_t>(c.user)];
        const int leftDefence = lineup[4];
        lineup[4] = 0;
        f.dialogs.shown.clear();
        f.w.ContinueCommand->click();
        ASSERT_EQ(f.dialogs.shown.size(), 1u);
        EXPECT_EQ(f.dialogs.shown[0].title.toStdString(),
                  platform::TrimSpaces(team.City) + " Lineup Is Invalid!");
        EXPECT_EQ(f.dialogs.shown[0].icon, platform::qt::Icon::Critical);
        EXPECT_EQ(g.flow.PlaySituation, engine::Word::ContinueBox);
        EXPECT_EQ(g.flow.PlayNumber, plays);
        lineup[4] = leftDefence;
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        ASSERT_EQ(g.flow.PlaySituation, engine::Word::ContinueBox);
        f.w.ContinueCommand->click();
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        EXPECT_GT(g.flow.PlayNumber, plays);
        EXPECT_TRUE(f.w.LineChangeLabel->styleSheet().isEmpty()) << "the box's colours stayed";
    }
}

// "Continue" at the continue box, pressed while the home goal song is counted out: the song's
// action cue and its count end and the spotlight cards go at the press; the anthem player stops
// only once the lines the press plays with have passed their check.
TEST(ContinueBoxWindow, ContinueEndsTheGoalSongsCountAndStopsTheAnthemOnceTheLinesPass) {
    pelvane::test::CardsUpGame f(18, {"", "C", "H"}, 0, 0);
    engine::Game& g = f.g();
    f.setup.GoalMusicVolume = 80;
    f.setup.SoundVolume = 55;
    core::ProgramSoundsRecord table;
    core::SetDefaultSoundNames(table);
    core::Dice namesDice{17};  // the arena's sound names only: the game keeps its own dice
    core::SetDefaultArenaSoundNames(table, namesDice);
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                nullptr, {f.setup, table, f.s.league, translations, f.s.tmp.path()});
    f.playUntil([&] { return g.flow.PlaySituation == engine::Word::ContinueBox; }, 3000);
    ASSERT_EQ(g.flow.PlaySituation, engine::Word::ContinueBox);
    f.game.setMedia(&media);
    // The game lets the players go before they do.
    struct Detach {
        gamescreen::ui::CoachedGame& game;
        ~Detach() { game.setMedia(nullptr); }
    } detach{f.game};
    int homeGoal = 99;
    media.sounds().PlaySoundEffect(g, homeGoal, 2, true);
    ASSERT_TRUE(media.sounds().PlateTimerOn());
    ASSERT_TRUE(anthem.playing);
    action.playing = true;
    // The seed's game has shown a card before the box: the card's picture is made then.
    ASSERT_NE(f.w.CardPicture[1], nullptr);
    f.w.CardPicture[1]->show();
    ASSERT_TRUE(f.cardShown());
    // A defenceman's place left empty: the press is refused, the song plays on.
    auto& lineup = g.ice.OnIceSlots[2];
    const int leftDefence = lineup[4];
    lineup[4] = 0;
    f.w.ContinueCommand->click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(g.flow.PlaySituation, engine::Word::ContinueBox);
    EXPECT_FALSE(action.playing);
    EXPECT_FALSE(media.sounds().PlateTimerOn());
    EXPECT_FALSE(f.cardShown());
    EXPECT_TRUE(anthem.playing) << "the anthem player stopped before the lines passed";
    lineup[4] = leftDefence;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    const int stops = anthem.stops;
    const int plays = g.flow.PlayNumber;
    f.w.ContinueCommand->click();
    EXPECT_GT(anthem.stops, stops);
    EXPECT_GT(g.flow.PlayNumber, plays);
}

}  // namespace
}  // namespace continue_box_window_test
