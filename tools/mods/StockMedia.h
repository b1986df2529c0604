#pragma once
// The stock media the program ships (rink pictures, generic logos, sound effects), unpacked from
// their archives in the install folder into the shared media folders, and the stock picture names
// given to every active team.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dev/TeamTools.h"
#include "tools/mods/TeamMods.h"

namespace tools {

enum class StockKind { Rinks, Logos, Sounds };
inline constexpr const char* kStockRinksArchive = "Rinks.zip";
inline constexpr const char* kStockLogosArchive = "HockeyLogos.zip";
inline constexpr const char* kStockSoundsArchive = "HockeySoundPackage.zip";

std::filesystem::path StockArchivePath(const std::filesystem::path& installFolder, StockKind kind);
const std::filesystem::path& StockFolder(StockKind kind, const ModMediaFolders& media);

struct StockUnpackResult {
    std::vector<std::string> Written;
    std::vector<std::string> Problems;  // "<archive>: <reason>"
    bool ok() const { return Problems.empty(); }
};
// Unpacks one archive into its folder (created when missing). With `overwrite` false, files
// already in the folder are kept and only the missing ones are written.
StockUnpackResult UnpackStock(const std::filesystem::path& installFolder, StockKind kind,
                              const ModMediaFolders& media, bool overwrite);
// Rinks, sounds, logos in that order.
StockUnpackResult UnpackAllStock(const std::filesystem::path& installFolder, const ModMediaFolders& media,
                                 bool overwrite);
// True when no file of any stock archive is in its media folder.
bool NoStockMediaInstalled(const std::filesystem::path& installFolder, const ModMediaFolders& media);
// "Reinstall Complete!" or what failed.
std::string StockReinstallText(const StockUnpackResult& result);

// Stock names of a city (trimmed): rinks "<base>.jpg" and "<base>-h.jpg", the base being the
// city or its name in the rink table (StockCityNames.h); uniforms "Uni-Road-<city>.jpg" and
// "Uni-Home-<city>.jpg".
std::string StockVerticalRink(const std::string& city);
std::string StockHorizontalRink(const std::string& vertical);
// The first of the city's stock logo name ("<city>.jpg" or its table name), "<city>1.jpg", "<city>2.jpg",
// "<city>3.jpg" the logo folder holds with at least 100 bytes (looked up, never created); empty when none.
std::string FindStockLogo(const std::filesystem::path& logoFolder, const std::string& city);

// With the league folder gone, both say so once and change nothing.
// Every active team loaded, given its stock rink names and saved; "Assignment Complete!".
void AssignStockRinksCommand(const TeamToolTarget& target, DevPrompter& prompter);
// Every active team given its stock uniform names and the logo found, or "<city>.jpg" with the
// message "Unable to find logo: <city>.jpg"; "Assignment Complete!".
void AssignStockLogosCommand(const TeamToolTarget& target, const std::filesystem::path& logoFolder,
                             DevPrompter& prompter);

}  // namespace tools
