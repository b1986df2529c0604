#pragma once
// The seed corpus of the fuzz targets (fuzz/corpus/<target>/): real files and frames the program
// writes, each behind the byte with which the target chooses its reader. make_fuzz_corpus writes
// it (scripts/make-fuzz-corpus.sh runs it).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace pelvane::corpus {

// Writes <root>/<target>/<name>: the choice byte (when given), then `bytes`.
void WriteSeed(const std::filesystem::path& root, const std::string& target, const std::string& name,
               std::optional<std::uint8_t> choice, const platform::Bytes& bytes);

// The frames of a network game between the sample league's first two teams: what the host
// sends at the game's start and at the client's first decision, and what the client answers.
void WriteNetworkSeeds(const std::filesystem::path& root);

// The report file, saved reports, a team file of the league check, and journals and links a
// league from anyone may bring (OutsideCorpus.cpp).
void WriteOutsideSeeds(const std::filesystem::path& root);

}  // namespace pelvane::corpus
