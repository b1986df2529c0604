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

// Whether a team's sounds hold nothing, as in a new league. The binding names every field of
// the record, so a field added to it stops this from compiling until it is looked at here too.
bool soundsUnset(const core::TeamSoundsRecord& record) {
    const auto& [raw, mark, sounds] = record;
    if (!raw.empty() || mark != 0) return false;
    for (const std::string& sound : sounds)
        if (!sound.empty()) return false;
    return true;
}

// Sets `league` back to `built`. The team sound table is most of a league (12,000 strings) and
// few tests touch it, so a team's sounds are copied only where either side holds any; reading
// that costs a fraction of the copy. The binding names every member, so a member added to the
// league stops this from compiling until it is copied here too.
void setBack(core::League& league, const core::League& built) {
    auto& [folder, rules, teams, plans, sounds, tables, schedule, year, played, recordsFolder, records,
           playoffs, players, stored] = league;
    const auto& [builtFolder, builtRules, builtTeams, builtPlans, builtSounds, builtTables, builtSchedule,
                 builtYear, builtPlayed, builtRecordsFolder, builtRecords, builtPlayoffs, builtPlayers,
                 builtStored] = built;
    folder = builtFolder;
    rules = builtRules;
    teams = builtTeams;
    plans = builtPlans;
    if (sounds.size() != builtSounds.size()) {
        sounds = builtSounds;
    } else {
        for (std::size_t t = 0; t < sounds.size(); ++t)
            if (!soundsUnset(sounds[t]) || !soundsUnset(builtSounds[t])) sounds[t] = builtSounds[t];
    }
    tables = builtTables;
    schedule = builtSchedule;
    year = builtYear;
    played = builtPlayed;
    recordsFolder = builtRecordsFolder;
    records = builtRecords;
    playoffs = builtPlayoffs;
    players = builtPlayers;
    stored = builtStored;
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

}  // namespace

std::unique_ptr<core::EraTable> TakeEraTable() { return sparesOf<core::EraTable>().take(); }
std::unique_ptr<engine::Game> TakeGame() { return sparesOf<engine::Game>().take(); }
void GiveBack(std::unique_ptr<core::EraTable> era) { sparesOf<core::EraTable>().giveBack(std::move(era)); }
void GiveBack(std::unique_ptr<engine::Game> game) { sparesOf<engine::Game>().giveBack(std::move(game)); }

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
