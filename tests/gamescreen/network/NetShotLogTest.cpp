// The play's shot-video log from the host's log through the PLAYBYPLAY message into the client's
// own log, and the scene the client draws from it against the host's, after a line change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetShotLog.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "gamescreen/video/ShotVideo.h"
#include "tests/support/RinkMarkersFixture.h"
#include "tests/support/TempFolder.h"

namespace net_shot_log_test {
namespace {

using engine::MissKind;
using engine::Word;
using gamescreen::RinkModel;
using gamescreen::ShotLog;

struct QuietNetPacer : gamescreen::VideoPacer {
    void Show(const RinkModel&) override {}
    void Sleep(int) override {}
    void Yield() override {}
};

// The host's play: begun in side 1's attacking zone with slots 1 to 6 of each side on the ice
// (the markup names), over at a faceoff at centre ice with the next line (slots 7 to 11) on.
// Line 1: slot 2 shoots, the goalie saves and the rebound stays in the zone; the home side's
// slot 2 blocks at position 3 and the shooter's slot 1 screens at position 1. Line 3: slot 4's
// shot, deflected wide of the net by slot 2 from a bad angle.
struct HostPlay {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    ShotLog log;

    HostPlay() {
        engine::Game& g = *game;
        pelvane::test::PutMarkupPlayersOnIce(g);
        // The home side's unit stands in another order, so its places hold other slots.
        g.ice.OnIceSlots[2] = {0, 3, 1, 2, 5, 4, 6};
        for (int s = 1; s <= 2; ++s)
            for (int p = 7; p <= 11; ++p) {
                core::PlayerRecord& next =
                    g.Sides.SidePlayers[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)];
                next.ShortName = next.LastName = "Nextline" + std::to_string(p);
            }
        g.flow.StrengthText = "5-5";
        g.marks.PlayStartSides = {1, 2};
        g.marks.PreviousOnIce = g.ice.OnIceSlots;
        g.participants.PlayedOnIceSlots = g.ice.OnIceSlots;
        g.resolution.StartSituation = Word::OffenseZone;
        g.ice.SkatersOnIce = {0, 5, 5};
        g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
        for (int s = 1; s <= 2; ++s)
            for (int p = 1; p <= 5; ++p)
                g.ice.OnIceSlots[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = p + 6;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.pbp.PbpLineCount = 4;
        for (int n = 1; n <= 4; ++n)
            g.pbp.PbpLines[static_cast<std::size_t>(n)] = "<b>Al Nord\xE9 & <i> line";

        log.VideoLines[1] = log.VideoLines[3] = 1;
        log.ShooterSlots = {0, 2, 0, 4};
        log.Sides = {0, 1, 0, 1};
        log.Results = {Word::Empty, Word::Save, Word::Empty, Word::Miss};
        log.Situations = {Word::Empty, Word::OffenseZone, Word::Empty, Word::OffenseShooter};
        log.Calls = {Word::Empty, Word::Shoot, Word::Empty, Word::Penetrate};
        log.ResultDetails[1] = Word::ReboundOffenseZone;
        log.MissKinds[3] = MissKind::Cross;
        log.BlockerPositions[1] = 3;
        log.BlockerSlots[1] = 2;  // the home side's position 3
        log.ScreenSlots = {0, 1, 0, 2};
        log.ScreenerSlots = {0, 1, 0, 2};
        log.Spots = {0, 3, 0, 2};
        log.ClockSeconds = {0, 754, 0, 751};
        log.DefenderExtraAttacker[3] = 1;
        log.DefenderExtraOnIce[3] = 1;
        log.DeflectionFlags[3] = 1;
        log.DeflectionResults[3] = Word::Miss;
        log.BadAngleFlags[3] = 1;
        log.ReboundFlags[1] = 1;
        log.Ranges = {0, 2, 0, 99};
        log.ShotLogLine = 3;
    }
};

// The client: the host's teams, as the game's start sent them, the strength as the last
// decision point left it, and the play as the message carries it.
struct ClientPlay {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    ShotLog log;

    explicit ClientPlay(const HostPlay& host) {
        game->Sides.SidePlayers = host.game->Sides.SidePlayers;
        game->flow.StrengthText = host.game->flow.StrengthText;
        gamescreen::PlayByPlayPayload sent = gamescreen::FillPlayByPlay(*host.game);
        gamescreen::FillShotTables(sent, host.log);
        std::string error;
        const auto bytes = gamescreen::EncodePlayByPlay(sent, error);
        EXPECT_TRUE(bytes) << error;
        if (!bytes) return;
        const auto received = gamescreen::DecodePlayByPlay(*bytes, error);
        EXPECT_TRUE(received) << error;
        if (!received) return;
        gamescreen::ApplyPlayByPlay(*game, *received);
        gamescreen::ApplyShotTables(log, *received);
    }
};

TEST(NetShotLog, TheClientsLogReadsAsTheHostsForEveryLineAndEveryField) {
    const HostPlay host;
    const ClientPlay client(host);
    const ShotLog& h = host.log;
    const ShotLog& c = client.log;
    EXPECT_EQ(c.VideoLines, h.VideoLines);
    EXPECT_EQ(c.ShooterSlots, h.ShooterSlots);
    EXPECT_EQ(c.Sides, h.Sides);
    EXPECT_EQ(c.Results, h.Results);
    EXPECT_EQ(c.Situations, h.Situations);
    EXPECT_EQ(c.Calls, h.Calls);
    EXPECT_EQ(c.ResultDetails, h.ResultDetails);  // the rebound outcome arrived cut to 15
    EXPECT_EQ(c.MissKinds, h.MissKinds);
    EXPECT_EQ(c.BlockerPositions, h.BlockerPositions);
    EXPECT_EQ(c.Spots, h.Spots);
    EXPECT_EQ(c.ClockSeconds, h.ClockSeconds);
    EXPECT_EQ(c.DefenderExtraAttacker, h.DefenderExtraAttacker);
    EXPECT_EQ(c.DefenderExtraOnIce, h.DefenderExtraOnIce);
    EXPECT_EQ(c.ScreenSlots, h.ScreenSlots);
    EXPECT_EQ(c.DeflectionResults, h.DeflectionResults);
    EXPECT_EQ(c.BadAngleFlags, h.BadAngleFlags);
    EXPECT_EQ(c.ReboundFlags, h.ReboundFlags);
    EXPECT_EQ(c.DeflectionFlags, h.DeflectionFlags);
    EXPECT_EQ(c.Ranges, h.Ranges);
    // Who blocked and screened, found among the skaters the message says played.
    EXPECT_EQ(c.BlockerSlots, h.BlockerSlots);
    EXPECT_EQ(c.ScreenerSlots, h.ScreenerSlots);
    EXPECT_EQ(c.ShotLogLine, 3);
    // The play's start, which the client's picture of it is drawn from.
    const engine::Game& cg = *client.game;
    EXPECT_EQ(cg.resolution.StartSituation, Word::OffenseZone);
    EXPECT_EQ(cg.marks.PlayStartSides, host.game->marks.PlayStartSides);
    EXPECT_EQ(cg.marks.PreviousOnIce, host.game->marks.PreviousOnIce);
    EXPECT_EQ(cg.marks.PlayStartSkaters, host.game->marks.PlayStartSkaters);

    // A play without shots empties the client's log.
    HostPlay quiet;
    quiet.log = ShotLog{};
    EXPECT_FALSE(ClientPlay(quiet).log.Has(1));
}

// Who blocked and screened comes by roster slot, not by place: a skater who came on in the
// play's own line change stood at the place for a later shot than the one he blocked.
TEST(NetShotLog, TheBlockerAndTheScreenerArriveAsTheHostLoggedThem) {
    HostPlay host;
    host.log.BlockerSlots[1] = 9;    // at position 3 when he blocked; not who played there
    host.log.ScreenerSlots[3] = 10;  // nor the screen of line 3
    const ClientPlay client(host);
    EXPECT_EQ(client.log.BlockerSlots, host.log.BlockerSlots);
    EXPECT_EQ(client.log.ScreenerSlots, host.log.ScreenerSlots);
}

// The client draws the host's shot on its own screen: from the rink both showed for the next
// decision, with the same dice, its scene is the host's marker for marker (place, caption,
// shown) on both rinks, and its play-start picture the host's.
TEST(NetShotLog, TheClientsSceneOfAShotIsTheHostsOnBothRinks) {
    core::DisplayTemplateSet templates;
    pelvane::test::TempFolder tmp;
    core::LoadDisplayTemplates(templates, tmp.path(), tmp.path() / "none");
    for (int orientation : {0, 1})
        for (int line : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << " line " << line);
            HostPlay host;
            ClientPlay client(host);
            RinkModel shown;
            shown.settings.RinkOrientation = orientation;
            shown.settings.MarkerCaptionStyle = 4;
            if (orientation == 1)
                gamescreen::SizeRinkModel(shown, 4500, 10500);
            else
                gamescreen::SizeRinkModel(shown, 10080, 4500);
            core::Dice refreshDice(3);
            gamescreen::RefreshRink(shown, {*host.game, nullptr, {}}, templates, refreshDice);
            struct Drawn {
                RinkModel start, scene;
                gamescreen::ShotScene values;
            };
            const auto draw = [&](engine::Game& g, ShotLog& log) {
                Drawn d{shown, shown, {}};
                auto copy = std::make_unique<engine::Game>(g);
                gamescreen::RestorePlayStart(*copy, log.Situations[static_cast<std::size_t>(line)]);
                core::Dice startDice(5);
                gamescreen::RefreshRink(d.start, {*copy, nullptr, {}}, templates, startDice);
                core::Dice dice(9);
                QuietNetPacer pacer;
                gamescreen::ShotVideoInputs in{g,       log,     line,    {0, 0, false, false},
                                               nullptr, nullptr, &d.start};
                gamescreen::DrawShotVideoScene(d.scene, d.values, in, dice, pacer);
                return d;
            };
            const Drawn h = draw(*host.game, host.log);
            const Drawn c = draw(*client.game, client.log);
            EXPECT_EQ(c.values.ShooterMarker, h.values.ShooterMarker);
            EXPECT_EQ(c.values.ChosenSlot, h.values.ChosenSlot);
            EXPECT_EQ(c.values.ClockCaption, h.values.ClockCaption);
            EXPECT_EQ(c.values.BlockSpotX, h.values.BlockSpotX);
            EXPECT_EQ(c.values.ScreenSpotX, h.values.ScreenSpotX);
            EXPECT_EQ(c.values.PuckSpotX, h.values.PuckSpotX);
            EXPECT_EQ(c.values.PuckSpotY, h.values.PuckSpotY);
            for (int k = 1; k <= gamescreen::kMarkers; ++k) {
                EXPECT_EQ(c.start.label(k).Caption, h.start.label(k).Caption) << k;
                EXPECT_EQ(c.start.label(k).Visible, h.start.label(k).Visible) << k;
                const auto& cl = c.scene.label(k);
                const auto& hl = h.scene.label(k);
                EXPECT_EQ(cl.Caption, hl.Caption) << k;
                EXPECT_EQ(cl.Visible, hl.Visible) << k;
                EXPECT_EQ(cl.Left, hl.Left) << k;
                EXPECT_EQ(cl.Top, hl.Top) << k;
                EXPECT_EQ(cl.Caption.find("Nextline"), std::string::npos) << k << " " << cl.Caption;
            }
            EXPECT_EQ(c.scene.Puck.Left, h.scene.Puck.Left);
            EXPECT_EQ(c.scene.Puck.Top, h.scene.Puck.Top);
        }
}

}  // namespace
}  // namespace net_shot_log_test
