// The card the draft room's View command opens: a prospect's header and figures with his club of
// origin, and none of the card's tabs of this league's playing time, logs, usage or history.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include "ProgramFixture.h"
#include "platform/RecordCodec.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/DraftRoomOpener.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "team/ui/PlayerCardWindow.h"

namespace {

struct SeenOnCard {
    std::string originalTeam, estimate, banner;
    bool usageEnabled = true;
    std::string history;
};

TEST(DraftRoomCard, AProspectShowsHisClubOfOriginAndNoTabs) {
    pelvane::test::qtTestApp();
    pelvane::test::ProgramHome home({.markupNames = true});
    pelvane::test::StartedProgram program(home);
    core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
    p.PlayerNumber = 7;
    p.TeamNumber = 999;
    p.FirstName = pelvane::test::markup::kFirst1;
    p.LastName = pelvane::test::markup::kLast1;
    p.OriginalTeam = "KGN";
    p.BaseYear = 2020;
    p.PlaysCenter = 1;

    platform::qt::ScopedScriptedDialogs dialogs;
    const team::ui::DraftRoomHooks hooks = shell::DraftRoomHooksFor(program.session, program.state);
    ASSERT_TRUE(hooks.OpenPlayerCard);
    std::vector<SeenOnCard> seen;
    // Any other window opened over the card (a report) is noted and closed, so the card closes.
    int otherWindows = 0;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (top != nullptr && qobject_cast<team::ui::PlayerCardWindow*>(top) == nullptr) {
            ++otherWindows;
            top->close();
        }
    });
    closer.start();
    // The user looks at the card's usage and history tabs, then closes it.
    QTimer::singleShot(0, [&] {
        auto* card = qobject_cast<team::ui::PlayerCardWindow*>(QApplication::activeModalWidget());
        if (card == nullptr) return;
        for (int tab : {2, 3}) {
            card->Tabs->setCurrentIndex(tab);
            seen.push_back({card->OriginalTeamLabel->text().toStdString(),
                            card->EstimateToiLabel->text().toStdString(),
                            card->PLAYERLabel->text().toStdString(), card->UsagePage->isEnabled(),
                            card->HistoryLabel->text().toStdString()});
        }
        // His game logs were never drawn: printing them finds no games.
        card->Tabs->setCurrentIndex(1);
        card->onViewPrintGameLogsClicked();
        card->onOkClicked();
    });
    hooks.OpenPlayerCard(nullptr, p);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(otherWindows, 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "No games played!");
    for (const SeenOnCard& s : seen) {
        EXPECT_EQ(s.originalTeam, "(KGN)");
        EXPECT_EQ(s.estimate, "Estimated TOI: Not Available");
        EXPECT_EQ(s.banner, " " + pelvane::test::markup::kFull1Utf8 + " - Free Agent");
        EXPECT_FALSE(s.usageEnabled);
        EXPECT_EQ(s.history, "Replay History");  // the caption as designed: no seasons were looked up
    }
}

}  // namespace
