// The one door of every command (the guard) and the keys as commands.
#include <gtest/gtest.h>

#include "engine/control/Commands.h"
#include "engine/control/Decisions.h"
#include "engine/control/GameKeys.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::CommandId;
using engine::CommandResult;
using engine::CommandSource;
using engine::KeyAction;
using engine::PlayCallPanel;
using engine::Word;

// Each row sets up one moment of a game with side 1 to act, asks CheckCommand for its verdict and,
// when that is a refusal, sends a Shoot through IssueCommand as well. Both must give the same
// result, so the guard and the door behind it cannot drift apart.
TEST(CommandGuard, RefusesWhatIsNotTheCallersToDoNow) {
    struct Case {
        const char* what;
        const char* side1;  // control of side 1, which is to act
        bool paused, presenting, over;
        // The side this machine plays in a network game, 0 in the rows without a network. With 2
        // here and side 1 to act, a local click is refused while the peer's command for side 1 is
        // accepted.
        int netLocalSide;
        // The source and the side it speaks for. Click and Key rows leave the side at 0; only the
        // Network rows name one, and it must match the side to act.
        engine::CommandCaller caller;
        CommandResult expected;
    };
    // No row sets more than one of paused, presenting and over, so the table does not fix which
    // refusal wins when several hold at once.
    const Case cases[] = {
        {"the local user on his turn",
         "H",
         false,
         false,
         false,
         0,
         {CommandSource::Click, 0},
         CommandResult::Done},
        {"a key on his turn", "H", false, false, false, 0, {CommandSource::Key, 0}, CommandResult::Done},
        {"the computer side's turn",
         "C",
         false,
         false,
         false,
         0,
         {CommandSource::Click, 0},
         CommandResult::NotYourTurn},
        {"paused", "H", true, false, false, 0, {CommandSource::Key, 0}, CommandResult::Paused},
        {"during a presentation",
         "H",
         false,
         true,
         false,
         0,
         {CommandSource::Click, 0},
         CommandResult::Presenting},
        {"after the final horn",
         "H",
         false,
         false,
         true,
         0,
         {CommandSource::Click, 0},
         CommandResult::GameOver},
        {"the network peer for side 2",
         "H",
         false,
         false,
         false,
         1,
         {CommandSource::Network, 2},
         CommandResult::NotYourTurn},
        {"the network peer for side 1",
         "H",
         false,
         false,
         false,
         2,
         {CommandSource::Network, 1},
         CommandResult::Done},
        {"this machine plays side 2",
         "H",
         false,
         false,
         false,
         2,
         {CommandSource::Click, 0},
         CommandResult::NotYourTurn},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each row keeps a flag set by one case from leaking into the next.
        pelvane::test::GameFixture fx(1);
        engine::Game& g = *fx.game;
        // Sides count from 1, so entry 0 is a filler. Side 2 is a human in every row, which means
        // the refusal on the computer's turn comes from side 1's control alone.
        g.Sides.SideControl = {"", c.side1, "H"};
        g.flow.PuckSide = 1;
        g.control.Paused = c.paused;
        g.control.PresenterBusy = c.presenting;
        g.flow.GameOver = c.over;
        g.start.NetLocalSide = c.netLocalSide;
        EXPECT_EQ(engine::CheckCommand(g, c.caller), c.expected) << c.what;
        // A refused command changes nothing.
        if (c.expected != CommandResult::Done) {
            engine::GameContext ctx = fx.ctx();
            // Emptied first so that the check after the call would catch a refused Shoot that
            // still wrote its play call.
            g.flow.PlayCall = Word::Empty;
            EXPECT_EQ(engine::IssueCommand(ctx, {CommandId::Shoot, 0}, c.caller), c.expected) << c.what;
            EXPECT_EQ(g.flow.PlayCall, Word::Empty) << c.what;
        }
    }
}

// KeyToCommand works from the key and a KeyContext alone, so these rows need no game: each context
// describes what the screen shows and has enabled.
TEST(GameKeys, MapTheVisiblePanelsKeysToItsCommands) {
    struct Case {
        const char* what;
        char key;
        engine::KeyContext k;
        KeyAction action;
        // Compared only when the action is Command. In the other rows Cpu and 0 just fill the
        // fields and say nothing about the outcome.
        CommandId id;
        int option;
    };
    // The contexts below are copies or fresh ones with a few fields changed, so the defaults of
    // KeyContext are part of what is tested: Enter on this one must find the computer's button
    // already enabled.
    engine::KeyContext balanced;
    balanced.panel = PlayCallPanel::Balanced;
    engine::KeyContext neutral = balanced;
    // The panel stays Balanced; the situation alone moves the numbering. Key 1 becomes option 2
    // and key 4, which would be option 5, gives nothing, in line with OptionCall returning Empty
    // for option 5 there.
    neutral.situation = Word::NeutralZone;
    engine::KeyContext offense;
    offense.panel = PlayCallPanel::Offense;
    // With five entries key 3 picks the third teammate, while key 6 falls past the end and does
    // nothing rather than being clamped to 5.
    offense.playCallListEntries = 5;
    engine::KeyContext noRetreat = offense;
    noRetreat.retreatEnabled = false;
    engine::KeyContext prompt = balanced;
    // The prompt comes before the panel under it: key 5 only hides the prompt and issues no
    // command.
    prompt.clickToShootShown = true;
    engine::KeyContext continueUp = balanced;
    // The computer's button is still enabled in this copy, so the row with c shows which of the
    // two wins.
    continueUp.continueEnabled = true;
    engine::KeyContext nothingEnabled = balanced;
    nothingEnabled.cpuEnabled = false;
    engine::KeyContext listOff = balanced;
    listOff.keyListEnabled = false;
    engine::KeyContext shortHand;
    shortHand.panel = PlayCallPanel::ShortHand;
    engine::KeyContext powerPlay;
    powerPlay.panel = PlayCallPanel::PowerPlay;
    engine::KeyContext penaltyContinue;
    penaltyContinue.continuePanelShown = true;
    // The situation decides what the continue panel's key means: here key 1 takes the penalty shot
    // instead of a plain Continue.
    penaltyContinue.situation = Word::PenaltyShot;
    engine::KeyContext emptyNet;
    emptyNet.panel = PlayCallPanel::EmptyNet;
    engine::KeyContext rush;
    rush.panel = PlayCallPanel::Rush;
    engine::KeyContext rushNoSetup = rush;
    // Turning setup off leaves a gap and does not renumber the keys: 2 does nothing and 3 is still
    // the clear.
    rushNoSetup.rushSetupEnabled = false;

    const Case cases[] = {
        {"balanced 2", '2', balanced, KeyAction::Command, CommandId::OffenseOption, 2},
        {"neutral zone shifts by one", '1', neutral, KeyAction::Command, CommandId::OffenseOption, 2},
        {"neutral zone has no fourth button", '4', neutral, KeyAction::None, CommandId::Cpu, 0},
        {"a teammate from the list", '3', offense, KeyAction::Command, CommandId::PlayCallList, 3},
        {"past the list's entries", '6', offense, KeyAction::None, CommandId::Cpu, 0},
        {"seven shoots", '7', offense, KeyAction::Command, CommandId::OffenseShoot, 0},
        {"zero retreats", '0', offense, KeyAction::Command, CommandId::Retreat, 0},
        {"retreat disabled", '0', noRetreat, KeyAction::None, CommandId::Cpu, 0},
        {"any key lets the shot go", '5', prompt, KeyAction::HideShotPrompt, CommandId::Cpu, 0},
        {"replay, lower case", 'r', balanced, KeyAction::ReplayShotVideo, CommandId::Cpu, 0},
        {"enter: the computer decides", '\r', balanced, KeyAction::Command, CommandId::Cpu, 0},
        {"c prefers continue", 'c', continueUp, KeyAction::Command, CommandId::Continue, 0},
        {"enter with both disabled", '\r', nothingEnabled, KeyAction::None, CommandId::Cpu, 0},
        {"key list disabled", '1', listOff, KeyAction::None, CommandId::Cpu, 0},
        {"short-handed 4 does nothing", '4', shortHand, KeyAction::None, CommandId::Cpu, 0},
        {"power play 3 does nothing", '3', powerPlay, KeyAction::None, CommandId::Cpu, 0},
        {"power play 2", '2', powerPlay, KeyAction::Command, CommandId::PowerPlayOption, 2},
        {"penalty shot continue", '1', penaltyContinue, KeyAction::Command, CommandId::PenaltyShot, 0},
        {"empty net advance", '2', emptyNet, KeyAction::Command, CommandId::EmptyNetAdvance, 0},
        {"rush setup", '2', rush, KeyAction::Command, CommandId::RushSetup, 0},
        {"rush setup disabled", '2', rushNoSetup, KeyAction::None, CommandId::Cpu, 0},
        {"rush clear", '3', rushNoSetup, KeyAction::Command, CommandId::RushClear, 0},
    };
    for (const Case& c : cases) {
        const engine::KeyOutcome out = engine::KeyToCommand(c.key, c.k);
        EXPECT_EQ(out.action, c.action) << c.what;
        if (c.action == KeyAction::Command) {
            EXPECT_EQ(out.command.id, c.id) << c.what;
            EXPECT_EQ(out.command.option, c.option) << c.what;
        }
    }
}

// At a faceoff "ADVANCE" is possible only in the acting side's own defensive zone.
TEST(EmptyNetCalls, AdvanceOnlyOutOfTheOwnZoneAtFaceoffs) {
    struct Case {
        Word situation;
        int side;
        bool allowed;
    };
    // In the defense faceoffs the first digit is the side whose zone it is and the second the step
    // of the faceoff. FaceoffDefense12 therefore allows side 1 and refuses side 2, although its
    // last digit is 2. The last row is no faceoff, so the limit does not apply to it.
    const Case cases[] = {{Word::FaceoffCenter1, 1, false},   {Word::FaceoffCenter2, 2, false},
                          {Word::FaceoffDefense21, 1, false}, {Word::FaceoffDefense21, 2, true},
                          {Word::FaceoffDefense12, 1, true},  {Word::FaceoffDefense12, 2, false},
                          {Word::FaceoffNeutral11, 1, true},  {Word::DefenseZone, 2, true}};
    for (const Case& c : cases) {
        pelvane::test::GameFixture fx(1);
        fx.game->flow.PlaySituation = c.situation;
        // AdvanceAllowed takes no side argument; it reads the acting side from the game, so this
        // must be set before the call.
        fx.game->flow.PuckSide = c.side;
        EXPECT_EQ(engine::AdvanceAllowed(*fx.game), c.allowed) << c.situation << " side " << c.side;
    }
}

// The calls behind the options of the balanced, power-play and short-handed panels.
TEST(PlayCallPanels, OptionsGiveTheirCalls) {
    struct Case {
        Word situation;
        int side;
        PlayCallPanel panel;
        int option;
        Word call;
    };
    // The same option can mean different calls by situation and side: option 3 of the balanced
    // panel is SkatePass in the neutral zone, DrawForward for side 1 at FaceoffDefense21 and Safe
    // for side 2 there. An option the panel does not have gives Empty, not an error.
    const Case cases[] = {
        {Word::DefenseZone, 1, PlayCallPanel::Balanced, 2, Word::Aggressive},
        {Word::NeutralZone, 1, PlayCallPanel::Balanced, 2, Word::DumpChase},
        {Word::NeutralZone, 1, PlayCallPanel::Balanced, 3, Word::SkatePass},
        {Word::NeutralZone, 1, PlayCallPanel::Balanced, 5, Word::Empty},             // no such button
        {Word::FaceoffDefense21, 1, PlayCallPanel::Balanced, 3, Word::DrawForward},  // attacks that zone
        {Word::FaceoffDefense21, 2, PlayCallPanel::Balanced, 3, Word::Safe},         // defends it
        {Word::FaceoffDefense21, 1, PlayCallPanel::Balanced, 2, Word::DrawBack},
        {Word::FaceoffDefense21, 1, PlayCallPanel::Balanced, 4, Word::Clear},   // "4-Clear" beside them
        {Word::FaceoffDefense12, 2, PlayCallPanel::Balanced, 1, Word::Normal},  // "1-Normal"
        {Word::FaceoffDefense12, 1, PlayCallPanel::Balanced, 2, Word::Aggressive},
        {Word::DefenseZone, 1, PlayCallPanel::PowerPlay, 2, Word::Safe},
        {Word::DefenseZone, 1, PlayCallPanel::ShortHand, 1, Word::Clear},
        {Word::DefenseZone, 1, PlayCallPanel::ShortHand, 4, Word::Empty},
    };
    for (const Case& c : cases) {
        pelvane::test::GameFixture fx(1);
        fx.game->flow.PlaySituation = c.situation;
        fx.game->flow.PuckSide = c.side;
        // OptionCall only looks the call up from the situation and the side with the puck; no
        // command is issued here.
        EXPECT_EQ(engine::OptionCall(*fx.game, c.panel, c.option), c.call)
            << c.situation << " option " << c.option;
    }
}

}  // namespace
