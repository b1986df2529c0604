// At each decision of the client's side the client's window shows what one machine's window shows
// its user for that decision of the host's game: the play-call pictures with their buttons, the
// prompt and its colours, the play's potential and the coach's line, the line-change note and
// commands.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <map>
#include <sstream>
#include <string>

#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/NetWindows.h"

namespace gamescreen::ui {
namespace {

using pelvane::test::NetWindows;

// The play box's controls the user sees, with their texts and greyed marks, and the colours of
// the prompt and the notes.
std::string decisionPanel(GameWindow& w) {
    std::ostringstream out;
    QWidget* box = w.findChild<QWidget*>("PlayBoxPicture");
    std::map<QString, const QWidget*> shown;
    for (const QWidget* c : box->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && c->isVisibleTo(&w)) shown.emplace(c->objectName(), c);
    for (const auto& [name, c] : shown) {
        out << name.toStdString() << (c->isEnabled() ? "" : " (greyed)");
        if (const auto* label = qobject_cast<const QLabel*>(c))
            out << ": \"" << label->text().toStdString() << "\"";
        if (const auto* button = qobject_cast<const QAbstractButton*>(c))
            out << ": \"" << button->text().toStdString() << "\"";
        if (const auto* list = qobject_cast<const QListWidget*>(c))
            for (int i = 0; i < list->count(); ++i) out << " [" << list->item(i)->text().toStdString() << "]";
        out << "\n";
    }
    for (const char* name : {"PlayCallLabel", "PlayPotentialLabel", "LineChangeLabel", "ContinueCommand"})
        if (const auto* c = w.findChild<QWidget*>(name))
            out << name << " style " << c->styleSheet().toStdString() << " shown " << c->isVisibleTo(&w)
                << "\n";
    return out.str();
}

// The lines where two dumps differ, for the failure's message.
std::string differences(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb, out;
    for (;;) {
        const bool ga = static_cast<bool>(std::getline(sa, la)), gb = static_cast<bool>(std::getline(sb, lb));
        if (!ga && !gb) break;
        if (!ga) la.clear();
        if (!gb) lb.clear();
        if (la != lb) out += "  client: " + la + "\n  alone:  " + lb + "\n";
    }
    return out;
}

TEST(NetDecisionPanel, TheClientsPanelAtEachOfItsDecisionsIsTheOneItsSideWouldSeeAlone) {
    struct Case {
        std::uint64_t seed;
        int clientSide;
    };
    for (const Case c : {Case{2027, 1}, Case{2032, 2}, Case{4242, 1}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " client side " + std::to_string(c.clientSide));
        NetWindows t(c.seed, c.clientSide);
        platform::qt::ScopedScriptedDialogs dialogs;
        ASSERT_NE(t.screen->window(), nullptr);
        GameWindow& cw = *t.screen->window();
        cw.resize(t.w.size());
        QCoreApplication::processEvents();
        // The same game on one machine, its window showing this side's decision to its own user.
        GameWindow alone{{t.s.league, &t.setup, &t.s.words, &t.s.monthNames, t.s.tmp.path(), t.s.tmp.path()}};
        alone.resize(t.w.size());
        alone.show();
        engine::Game same;
        int decisions = 0, rounds = 0, differing = 0;
        std::string first;
        while (!t.game->gameOver() && decisions < 40) {
            ASSERT_LT(++rounds, 4000);
            t.game->runUntilHumanTurn();
            t.link.Flush();
            if (t.game->gameOver() || !t.screen->ourTurn()) break;
            ++decisions;
            // The continue box asks only its question: both windows keep what the decision
            // before it showed.
            if (t.hg().flow.PlaySituation == engine::Word::ContinueBox) {
                t.screen->window()->CPUCommand->click();
                t.link.Flush();
                continue;
            }
            same = t.hg();
            // Who runs the game and who coaches which side are the client's; the game is the host's.
            same.start = t.cg().start;
            same.Sides.SideControl = t.cg().Sides.SideControl;
            alone.RefreshGameScreen(same);
            alone.ShowTurn(same, true);
            const std::string diff = differences(decisionPanel(cw), decisionPanel(alone));
            if (!diff.empty() && differing++ == 0)
                first = "decision " + std::to_string(decisions) + " (" +
                        std::string(engine::Text(t.hg().flow.PlaySituation)) + "):\n" + diff;
            t.screen->window()->CPUCommand->click();
            t.link.Flush();
        }
        EXPECT_GT(decisions, 20);
        EXPECT_EQ(differing, 0) << first;
    }
}

}  // namespace
}  // namespace gamescreen::ui
