/*
 * Moves the draft state between memory and the two files of a league folder. Loading opens both
 * files, unpacks their three records and returns them together; saving packs the same three
 * records into the slots they came from.
 */
#include "core/records/DraftFiles.h"

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;
using platform::RecordFile;

namespace {

RecordFile openDraftFile(const fs::path& leagueFolder, const char* name, bool createIfMissing) {
    // The name is looked up in the folder first, so loading and saving resolve it the same way.
    return RecordFile::open(platform::findInFolder(leagueFolder, name), kDraftRecordLength, createIfMissing);
}

}  // namespace

DraftFiles LoadDraftFiles(const fs::path& leagueFolder) {
    RecordFile log = openDraftFile(leagueFolder, kDraftLogFileName, true);
    RecordFile reg = openDraftFile(leagueFolder, kDraftRegisterFileName, true);
    DraftFiles d;
    d.DraftLogHeader = platform::unpackRecord<DraftLogHeaderRecord>(log.read(1));
    d.DraftLogPicks = platform::unpackRecord<DraftLogPicksRecord>(log.read(2));
    d.DraftRegister = platform::unpackRecord<DraftRegisterRecord>(reg.read(1));
    return d;
}

void SaveDraftFiles(const fs::path& leagueFolder, const DraftFiles& draft) {
    RecordFile log = openDraftFile(leagueFolder, kDraftLogFileName, false);
    RecordFile reg = openDraftFile(leagueFolder, kDraftRegisterFileName, false);
    log.write(1, platform::packRecord(draft.DraftLogHeader));
    log.write(2, platform::packRecord(draft.DraftLogPicks));
    reg.write(1, platform::packRecord(draft.DraftRegister));
    // Both records of the log are set before its single save, so they go out together.
    log.save();
    reg.save();
}

}  // namespace core
