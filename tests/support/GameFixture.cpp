#include "tests/support/GameFixture.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace pelvane::test {

namespace {

// Leagues given back on this thread; a game played on a worker thread takes its own.
std::vector<std::unique_ptr<core::League>>& freeLeagues() {
    thread_local std::vector<std::unique_ptr<core::League>> leagues;
    return leagues;
}

const core::League& builtLeague() {
    static const core::League league;
    return league;
}

// The records book is its 800 entries and nothing else (16,000 strings), set back as the team
// sounds are. A member added to the book changes its size and stops this from compiling.
static_assert(sizeof(core::RecordsBook) == sizeof(std::vector<core::RecordsBookRecord>));
void setBackRecords(core::RecordsBook& book, const core::RecordsBook& built) {
    static const std::vector<bool> builtUnset = [&built] {
        std::vector<bool> unset;
        for (int category = 1; category <= core::RecordsBook::kCategories; ++category)
            for (int kind = 2; kind <= 3; ++kind) unset.push_back(RecordUnset(built.Record(category, kind)));
        return unset;
    }();
    std::size_t i = 0;
    for (int category = 1; category <= core::RecordsBook::kCategories; ++category)
        for (int kind = 2; kind <= 3; ++kind, ++i) {
            core::RecordsBookRecord& record = book.Record(category, kind);
            if (!builtUnset[i] || !RecordUnset(record)) record = built.Record(category, kind);
        }
}

// Sets `league` back to `built`. The team sound table and the records book are most of a league
// (28,000 strings) and few tests touch them, so a team's sounds or a records entry are copied
// only where either side holds anything; reading that costs a fraction of the copy. The binding
// names every member, so a member added to the league stops this from compiling until it is
// set back here too.
void setBack(core::League& league, const core::League& built) {
    auto& [folder, rules, teams, plans, sounds, tables, schedule, year, played, recordsFolder, records,
           allLeaguesRecordsFolder, playoffs, players, stored, readOnly, notReadAgain] = league;
    const auto& [builtFolder, builtRules, builtTeams, builtPlans, builtSounds, builtTables, builtSchedule,
                 builtYear, builtPlayed, builtRecordsFolder, builtRecords, builtAllLeaguesRecordsFolder,
                 builtPlayoffs, builtPlayers, builtStored, builtReadOnly, builtNotReadAgain] = built;
    folder = builtFolder;
    rules = builtRules;
    teams = builtTeams;
    plans = builtPlans;
    static const std::vector<bool> builtUnset = [&builtSounds] {
        std::vector<bool> unset;
        for (const core::TeamSoundsRecord& record : builtSounds) unset.push_back(SoundsUnset(record));
        return unset;
    }();
    if (sounds.size() != builtSounds.size()) {
        sounds = builtSounds;
    } else {
        for (std::size_t t = 0; t < sounds.size(); ++t)
            if (!builtUnset[t] || !SoundsUnset(sounds[t])) sounds[t] = builtSounds[t];
    }
    tables = builtTables;
    schedule = builtSchedule;
    year = builtYear;
    played = builtPlayed;
    allLeaguesRecordsFolder = builtAllLeaguesRecordsFolder;
    recordsFolder = builtRecordsFolder;
    setBackRecords(records, builtRecords);
    playoffs = builtPlayoffs;
    players = builtPlayers;
    stored = builtStored;
    readOnly = builtReadOnly;
    notReadAgain = builtNotReadAgain;
}

// Objects of one kind given back on this thread, each already destroyed: only its memory is
// kept, to be built again in place.
template <typename T>
class Spares {
public:
    Spares() = default;
    Spares(const Spares&) = delete;
    Spares& operator=(const Spares&) = delete;
    ~Spares() {
        for (T* spare : spares_) ::operator delete(static_cast<void*>(spare));
    }

    std::unique_ptr<T> take() {
        if (spares_.empty()) return std::make_unique<T>();
        T* memory = spares_.back();
        spares_.pop_back();
        // Value-initialised, as make_unique<T>() builds it.
        return std::unique_ptr<T>(::new (static_cast<void*>(memory)) T());
    }

    void giveBack(std::unique_ptr<T> object) {
        if (!object) return;
        T* memory = object.release();
        std::destroy_at(memory);
        spares_.push_back(memory);
    }

private:
    std::vector<T*> spares_;
};

template <typename T>
Spares<T>& sparesOf() {
    thread_local Spares<T> spares;
    return spares;
}

const engine::Game& builtGame() {
    static const engine::Game game{};
    return game;
}

// Games given back on this thread, kept whole. One taken again is copied over from a game as
// built, by Game's own copy: building a game anew constructs its 156 player records field by
// field under the sanitizer's checks, several times what the copy costs, and the copy leaves
// the same values a new game holds.
class SpareGames {
public:
    std::unique_ptr<engine::Game> take() {
        if (spares_.empty()) return std::make_unique<engine::Game>();
        std::unique_ptr<engine::Game> game = std::move(spares_.back());
        spares_.pop_back();
        CopyGame(*game, builtGame());
        return game;
    }
    void giveBack(std::unique_ptr<engine::Game> game) {
        if (game) spares_.push_back(std::move(game));
    }

private:
    std::vector<std::unique_ptr<engine::Game>> spares_;
};

SpareGames& spareGames() {
    thread_local SpareGames spares;
    return spares;
}

}  // namespace

std::unique_ptr<core::EraTable> TakeEraTable() { return sparesOf<core::EraTable>().take(); }
std::unique_ptr<engine::Game> TakeGame() { return spareGames().take(); }
void GiveBack(std::unique_ptr<core::EraTable> era) { sparesOf<core::EraTable>().giveBack(std::move(era)); }
void GiveBack(std::unique_ptr<engine::Game> game) { spareGames().giveBack(std::move(game)); }

GameLeague::GameLeague() {
    auto& leagues = freeLeagues();
    if (leagues.empty()) {
        league_ = std::make_unique<core::League>();
        return;
    }
    league_ = std::move(leagues.back());
    leagues.pop_back();
    setBack(*league_, builtLeague());
}

GameLeague::~GameLeague() { freeLeagues().push_back(std::move(league_)); }

}  // namespace pelvane::test
