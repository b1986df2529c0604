// The network target's seeds: a game of the sample league's first two teams started over an
// in-memory link, the client's side played up to its first decision and one call of it run, every
// frame that crossed the link recorded on its way.
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetHostGame.h"
#include "tests/fuzz_corpus/FuzzCorpus.h"
#include "tests/gamescreen/NetFakeLink.h"
#include "tests/gamescreen/SampleGame.h"

namespace pelvane::corpus {

namespace {

using gamescreen::NetKind;

// The frames one end received, in order, each whole (the fake link hands over one frame a chunk).
struct Recorded {
    std::vector<platform::Bytes> frames;
    void tap(gamescreen::NetTransport& end) {
        auto inner = end.onBytes;
        end.onBytes = [this, inner](const std::uint8_t* data, std::size_t size) {
            frames.emplace_back(data, data + size);
            inner(data, size);
        };
    }
    // The first frame of each of these kinds, joined in the order they came.
    platform::Bytes stream(const std::vector<NetKind>& kinds) const {
        platform::Bytes out;
        std::vector<NetKind> taken;
        for (const auto& frame : frames)
            for (NetKind kind : kinds)
                if (isKind(frame, kind) && std::find(taken.begin(), taken.end(), kind) == taken.end()) {
                    taken.push_back(kind);
                    out.insert(out.end(), frame.begin(), frame.end());
                }
        return out;
    }
    std::optional<platform::Bytes> payload(NetKind kind) const {
        for (const auto& frame : frames)
            if (isKind(frame, kind))
                return platform::Bytes(frame.begin() + gamescreen::kNetKindWidth, frame.end());
        return std::nullopt;
    }
    static bool isKind(const platform::Bytes& frame, NetKind kind) {
        const std::string_view text = gamescreen::KindText(kind);
        return frame.size() >= gamescreen::kNetKindWidth &&
               std::string_view(reinterpret_cast<const char*>(frame.data()), text.size()) == text &&
               (text.size() == gamescreen::kNetKindWidth || frame[text.size()] == ' ');
    }
};

}  // namespace

void WriteNetworkSeeds(const std::filesystem::path& root) {
    using pelvane::test::FakeLink;
    pelvane::test::SampleGame host{2031};
    pelvane::test::TempFolder clientFolder;
    core::League clientLeague;
    core::SetupRecord clientSetup;
    FakeLink link;
    pelvane::test::FakeLinkWaiter waiter{link};
    gamescreen::NetSession hostSession{gamescreen::NetRole::Host, link.host, "pw"};
    gamescreen::NetSession clientSession{gamescreen::NetRole::Client, link.client, "pw"};
    gamescreen::NetHostGame net{hostSession, waiter};
    clientLeague.LeagueFolder = clientFolder.path();
    clientLeague.Rules = host.league.Rules;
    engine::PresenterService* inner = host.services.presenter;
    host.services.network = &net;
    host.services.presenter = &net.presenter();
    engine::GameContext ctx = host.ctx();
    net.bind(ctx, *inner);
    gamescreen::NetClientGame client(clientSession, clientLeague, *host.era, &clientSetup);
    hostSession.game = &net;
    clientSession.game = &client;
    Recorded atClient, atHost;
    atClient.tap(link.client);
    atHost.tap(link.host);
    clientSession.ConnectStarted();
    link.Connect();
    link.Flush();
    hostSession.AcceptCall();
    link.Flush();
    net.SendGameStart(1);
    link.Flush();
    // The host's decisions until the client's side decides, then one call of the client's.
    for (int i = 0; i < 5000; ++i) {
        const engine::PlayBoxOutcome o = engine::PreparePlayBox(ctx);
        link.Flush();
        if (o == engine::PlayBoxOutcome::Human) break;
        if (o != engine::PlayBoxOutcome::Computer) break;
        engine::ComputerCoachStep(ctx);
        link.Flush();
    }
    engine::ShootCalled(client.context());
    client.SendPlayCall(client.game().control.NetPlayCallWord);
    link.Flush();
    client.SendClientCoach();
    clientSession.SendChat("Good game, <b>Zo\xEB</b> & co");
    link.Flush();

    const std::string target = "fuzz_network";
    // 0 and 1: the frame pump as the host's and as the client's reader.
    WriteSeed(root, target, "host-reads-client", 0,
              atHost.stream({NetKind::Ready, NetKind::PlayCall, NetKind::ClientCoach, NetKind::Chat}));
    WriteSeed(root, target, "client-reads-start", 1,
              atClient.stream({NetKind::GameData, NetKind::TeamGameData}));
    // 2: the client's session fed the host's start (without the hundred player records) and its
    // first decision point.
    WriteSeed(root, target, "client-session", 2,
              atClient.stream(
                  {NetKind::GameData, NetKind::TeamGameData, NetKind::TeamCoachData, NetKind::PlayBox}));
    const std::pair<NetKind, const char*> payloads[] = {
        {NetKind::GameData, "gamedata"}, {NetKind::PlayCall, "playcall"},     {NetKind::PlayBox, "playbox"},
        {NetKind::Update, "update"},     {NetKind::PlayByPlay, "playbyplay"}, {NetKind::Chat, "chat"},
    };
    std::uint8_t choice = 3;
    for (const auto& [kind, name] : payloads) {
        const auto& side = kind == NetKind::PlayCall || kind == NetKind::Chat ? atHost : atClient;
        if (const auto bytes = side.payload(kind)) WriteSeed(root, target, name, choice, *bytes);
        ++choice;
    }
}

}  // namespace pelvane::corpus
