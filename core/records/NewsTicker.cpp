#include "core/records/NewsTicker.h"

#include <cstdlib>
#include <system_error>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

std::string cutToNote(std::string s) {
    if (s.size() > kTickerNoteLength) s.resize(kTickerNoteLength);
    return s;
}

// "ABC Lastname 23 Saves"; nothing when the side has no goalie on the ice to name.
bool saveNote(const TickerSide& side, std::string& note) {
    if (!side.GoalieOnIce) return false;
    note =
        cutToNote(platform::TrimSpaces(side.Abbreviation) + " " + platform::TrimSpaces(side.GoalieLastName) +
                  platform::NumText(side.GoalieSaves) + " Saves");
    return true;
}

// The period a goal note begins with. Only the first word is read: the clock follows after a
// blank, and a reading that skips blanks would take "1 04:10" for 104.
double periodOfNote(const std::string& note) {
    const std::size_t begin = note.find_first_not_of(' ');
    if (begin == std::string::npos) return 0;
    return platform::LeadingNumber(note.substr(begin, note.find(' ', begin) - begin));
}

std::string streakNote(const TickerSide& side, const char* what) {
    return cutToNote(platform::TrimSpaces(side.Abbreviation) + " -" +
                     platform::NumText(std::abs(int(side.Streak))) + what);
}

// Appends at the record number the file length gives, writing in place: the file grows by a
// record every few plays over a whole season, and rewriting it each time would make a season's
// ticker cost grow with the square of its length. The record always extends past the old end
// (a slot start lies less than 35 bytes before it), so the file ends after it; a gap before it
// reads as zeros.
void writeTickerRecord(const fs::path& file, const platform::Bytes& bytes) {
    const std::uintmax_t length = platform::existingFileLength(file).value_or(0);
    const std::uintmax_t recordNumber = (length + TickerRecord::kLength / 2) / TickerRecord::kLength + 1;
    platform::writeFileAt(file, (recordNumber - 1) * TickerRecord::kLength, bytes);
}

}  // namespace

std::string TickerNoteFor(const TickerGame& game, const std::string& tickerText) {
    std::string note = tickerText;
    const TickerSide& visitor = game.Visitor;
    const TickerSide& home = game.Home;
    const bool scoreless = visitor.Goals == 0 && home.Goals == 0;

    if (scoreless && game.CurrentPeriod >= 2) {
        const int visitorSaves = visitor.GoalieOnIce ? visitor.GoalieSaves : 0;
        const int homeSaves = home.GoalieOnIce ? home.GoalieSaves : 0;
        saveNote(visitorSaves > homeSaves ? visitor : home, note);
    }

    // A shutout whose goals all came in the first period is worth a note of the shutting-out
    // goalie's saves.
    const bool oneTeamScored = (visitor.Goals > 0) != (home.Goals > 0);
    if (periodOfNote(note) == 1 && game.CurrentPeriod >= 3 && oneTeamScored &&
        visitor.Goals + home.Goals >= 1)
        saveNote(home.Goals > 0 ? home : visitor, note);

    if (scoreless && game.CurrentPeriod == 1 && game.PeriodSecondsLeft > 3600) {
        if (visitor.Streak > 4) note = streakNote(visitor, " Game Win Streak");
        if (visitor.Streak < -4) note = streakNote(visitor, " Game Losing Streak");
        if (home.Streak > 4) note = streakNote(home, " Game Win Streak");
        if (home.Streak < -4) note = streakNote(home, " Game Losing Streak");
    }
    return note;
}

void AppendTickerRecord(const TickerGame& game, std::string& tickerText, std::int16_t& tickerSequence,
                        const fs::path& leagueFolder) {
    std::string note = TickerNoteFor(game, tickerText);

    // The game data keeps these within their fields; a stray value clamps so the ordering and
    // the clock never wrap around.
    TickerRecord r;
    r.raw.assign(TickerRecord::kLength, 0);
    platform::putText(r.raw.data(), 15, kTickerNoteLength, "");  // an empty note is stored as blanks
    r.TickerOrder = platform::ClampByte(tickerSequence);
    r.TickerMonth = platform::ClampByte(game.GameMonth);
    r.TickerDay = platform::ClampByte(game.GameDay);
    r.TickerPeriod = platform::ClampByte(game.CurrentPeriod);
    r.TickerSecondsLeft = platform::ClampInt16(game.PeriodSecondsLeft);
    r.TickerFinal = game.GameOver ? 1 : 0;
    r.TickerVisitor = game.Visitor.Team;
    r.TickerHome = game.Home.Team;
    r.TickerVisitorGoals = game.Visitor.Goals;
    r.TickerHomeGoals = game.Home.Goals;
    r.TickerNote = cutToNote(note);

    writeTickerRecord(platform::findInFolder(leagueFolder, kTickerFileName), platform::packRecord(r));
    tickerText = std::move(note);
    tickerSequence = platform::WrapInt16(static_cast<long long>(tickerSequence) + 1);
}

}  // namespace core
