/*
 * Answers the roster window's request for hockey cards by gathering what the card gallery needs
 * and running the gallery modally over the roster. The inputs are built afresh at each request, so
 * they follow the rows, colours and logo the roster has at that moment. Several of them are
 * pointers into the session and the game, which is why both must outlive the connection.
 */
#include "shell/ui/RosterCards.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "gamescreen/ui/PlayerCardGalleryWindow.h"
#include "shell/StartUp.h"
#include "team/ui/RosterWindow.h"

namespace shell {

void ConnectRosterCards(team::ui::RosterWindow& roster, core::Session& session, engine::Game& game,
                        const core::CareerIndex* career) {
    QObject::connect(
        &roster, &team::ui::RosterWindow::hockeyCardsRequested, &roster, [&roster, &session, &game, career] {
            const team::RosterScreen& screen = roster.screen();
            gamescreen::ui::CardViewInputs in;
            in.game = &game;
            in.league = &session.league;
            in.words = &session.program.Settings.Words;
            in.photoFolder = session.program.Folders.PhotoFolder;
            in.imageScale = session.league.Rules.ImageScale;
            in.career = career;
            in.showCareerStats = session.league.Rules.LeagueRules.DisplayCareerStats == 1;
            // Element 0 is a filler so that the vector's index equals the roster row: with 3
            // listed slots it ends up with 4 elements, rows 1 to 3 behind the filler.
            in.rosterRows.assign(1, 0);  // rows count from 1
            for (int row = 1; row <= screen.ListedSlotCount; ++row)
                in.rosterRows.push_back(screen.ListedSlots[static_cast<std::size_t>(row)]);
            in.rosterSide = screen.side();
            in.rosterVisible = true;
            core::SetupRecord& setup = session.program.Settings.SetupData;
            in.nameTipEdition = &setup.InfoPanelValue;
            in.closeTipShown = &setup.CardCloseTipShown;
            in.editionYear = session.program.Settings.EditionYear;
            in.saveSetup = [&session] { SaveSessionSetup(session); };
            // Both sides get the roster header's colours, so the choice of side does not alter the
            // look.
            for (std::size_t side = 1; side <= 2; ++side) {
                in.back[side] = screen.header.BackColor;
                in.fore[side] = screen.header.ForeColor;
            }
            // The cards carry the logo the roster shows for its team, when it shows one.
            if (roster.TeamImage != nullptr && roster.TeamImage->isVisible() && screen.side() >= 1 &&
                screen.side() <= 2)
                in.logos[static_cast<std::size_t>(screen.side())] = roster.TeamImage->pixmap().toImage();
            gamescreen::ui::PlayerCardGalleryWindow cards(&roster);
            // A card's name click opens the full card as a roster row's double-click does.
            QObject::connect(&cards, &gamescreen::ui::PlayerCardGalleryWindow::playerCardRequested, &roster,
                             &team::ui::RosterWindow::playerCardRequested);
            // `in` is moved away here, so every field has to be filled before this line.
            cards.setInputs(std::move(in));
            // Nearly the screen's width, half as high.
            const QScreen* display = QGuiApplication::primaryScreen();
            // Without a primary screen a width of 1280 is assumed, which gives 0.99 * 1280 = 1267
            // after the cut to int.
            const int width =
                static_cast<int>(0.99 * (display != nullptr ? display->availableGeometry().width() : 1280));
            cards.placeAcrossScreen(width);
            cards.openIn(gamescreen::CardViewMode::Roster, screen.side());
            cards.exec();
        });
}

}  // namespace shell
