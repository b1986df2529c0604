// Every record serializer on arbitrary bytes. Two promises are checked for each record type:
// packing a record just unpacked gives back the first kWritten bytes it was read from (a
// load-save cycle changes nothing), and the packed bytes read and packed again give the
// same bytes (a second save writes what the first one did). The first input byte chooses
// the record type, so the fuzzer can follow each one separately.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/records/AddressBook.h"
#include "core/records/DraftFiles.h"
#include "core/records/GamePlanRecord.h"
#include "core/records/GameRecord.h"
#include "core/records/NewsTicker.h"
#include "core/records/PlayerRecord.h"
#include "core/records/PlayoffFile.h"
#include "core/records/RecordsBook.h"
#include "core/records/RulesRecord.h"
#include "core/records/SetupRecord.h"
#include "core/records/SoundsRecord.h"
#include "core/records/TeamRecord.h"
#include "core/records/TeamSoundsRecord.h"
#include "core/settings/DisplayTemplates.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "platform/RecordCodec.h"

namespace {

[[noreturn]] void fail(const char* record, const char* what, const platform::Bytes& want,
                       const platform::Bytes& got) {
    std::size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    std::fprintf(stderr, "%s: %s (sizes %zu/%zu, first difference at byte %zu)\n", record, what, want.size(),
                 got.size(), at);
    std::abort();
}

template <class R>
void checkRoundTrip(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::size_t n = size < R::kLength ? size : R::kLength;
    platform::Bytes image(data, data + n);

    // What a save of an unchanged record must store: the slot image, zero-filled.
    platform::Bytes expected = image;
    expected.resize(R::kWritten, 0);

    const R first = platform::unpackRecord<R>(image);
    const platform::Bytes packed = platform::packRecord(first);
    if (packed != expected) fail(name, "pack(unpack(bytes)) differs from the bytes", expected, packed);

    const R second = platform::unpackRecord<R>(packed);
    const platform::Bytes repacked = platform::packRecord(second);
    if (repacked != packed) fail(name, "pack(unpack(pack(...))) differs from pack(...)", packed, repacked);
}

// The player file's own copy-free codec must agree with the shared one.
void checkPlayerCodec(const char*, const std::uint8_t* data, std::size_t size) {
    core::PlayerRecord r;
    core::unpackPlayerInto(r, data, size);
    platform::Bytes slot(core::PlayerRecord::kLength, 0xEE);
    core::packPlayerInto(r, slot.data());

    const std::size_t n = size < core::PlayerRecord::kLength ? size : core::PlayerRecord::kLength;
    platform::Bytes expected(data, data + n);
    expected.resize(core::PlayerRecord::kLength, 0);
    if (slot != expected)
        fail("PlayerRecord", "packPlayerInto(unpackPlayerInto(bytes)) differs", expected, slot);
    const platform::Bytes shared = platform::packRecord(r);
    if (shared != slot) fail("PlayerRecord", "packRecord and packPlayerInto differ", slot, shared);
}

struct Target {
    const char* name;
    void (*check)(const char* name, const std::uint8_t* data, std::size_t size);
};

constexpr Target kTargets[] = {
    {"TeamRecord", checkRoundTrip<core::TeamRecord>},
    {"GamePlanRecord", checkRoundTrip<core::GamePlanRecord>},
    {"PlayerRecord", checkRoundTrip<core::PlayerRecord>},
    {"PlayerRecord", checkPlayerCodec},
    {"TeamSoundsRecord", checkRoundTrip<core::TeamSoundsRecord>},
    {"RulesRecord", checkRoundTrip<core::RulesRecord>},
    {"GameRecord", checkRoundTrip<core::GameRecord>},
    {"EraRecord", checkRoundTrip<core::EraRecord>},
    {"RecordsBookRecord", checkRoundTrip<core::RecordsBookRecord>},
    {"DraftLogHeaderRecord", checkRoundTrip<core::DraftLogHeaderRecord>},
    {"DraftLogPicksRecord", checkRoundTrip<core::DraftLogPicksRecord>},
    {"DraftRegisterRecord", checkRoundTrip<core::DraftRegisterRecord>},
    {"AddressBookRecord", checkRoundTrip<core::AddressBookRecord>},
    {"SetupRecord", checkRoundTrip<core::SetupRecord>},
    {"ProgramSoundsRecord", checkRoundTrip<core::ProgramSoundsRecord>},
    {"DisplayTemplateRecord", checkRoundTrip<core::DisplayTemplateRecord>},
    {"PlayoffRecord", checkRoundTrip<core::PlayoffRecord>},
    {"TickerRecord", checkRoundTrip<core::TickerRecord>},
    {"PhraseRecord", checkRoundTrip<core::PhraseRecord>},
};
constexpr std::size_t kTargetCount = sizeof(kTargets) / sizeof(kTargets[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Target& target = kTargets[data[0] % kTargetCount];
    target.check(target.name, data + 1, size - 1);
    return 0;
}
