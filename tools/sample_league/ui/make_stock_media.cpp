// Writes the program's stock media archives into the folder named on the command line: rink
// pictures ("<city>.jpg" upright, "<city>-h.jpg" lying, or the names of the stock city tables) and
// generic logos ("<city>1.jpg") for the sample league's cities and the stock city tables, and a
// few sound effects, all drawn and synthesised here. The build runs it to put them into the
// program's install folder.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "platform/Text1252.h"
#include "platform/Zip.h"
#include "tools/mods/StockCityNames.h"
#include "tools/sample_league/SampleLeague.h"
#include "tools/sample_league/SampleNames.h"

namespace {

namespace fs = std::filesystem;

QColor colourOf(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// An upright rink, 300 by 600: boards, centre red line, two blue lines, goal lines and creases.
QImage drawRink(const QColor& accent) {
    QImage img(300, 600, QImage::Format_RGB32);
    img.fill(QColor(235, 240, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 6));
    p.setBrush(QColor(248, 250, 252));
    p.drawRoundedRect(QRectF(10, 10, 280, 580), 80, 80);
    p.setPen(QPen(QColor(200, 30, 30), 6));
    p.drawLine(12, 300, 288, 300);
    p.setPen(QPen(QColor(30, 60, 200), 8));
    p.drawLine(12, 200, 288, 200);
    p.drawLine(12, 400, 288, 400);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(20, 60, 280, 60);
    p.drawLine(20, 540, 280, 540);
    p.setBrush(QColor(140, 190, 240));
    p.drawChord(QRectF(130, 40, 40, 40), 180 * 16, 180 * 16);
    p.drawChord(QRectF(130, 520, 40, 40), 0, 180 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(accent, 4));
    p.drawEllipse(QPointF(150, 300), 40, 40);
    return img;
}

// A round badge in the club's colours with its abbreviation.
QImage drawLogo(const tools::sample::ClubIdentity& club) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colourOf(club.Third), 10));
    p.setBrush(colourOf(club.HomeBack));
    p.drawEllipse(QRectF(12, 12, 176, 176));
    QFont f;
    f.setPixelSize(56);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colourOf(club.HomeFore));
    p.drawText(QRectF(0, 0, 200, 200), Qt::AlignCenter,
               QString::fromStdString(platform::cp1252ToUtf8(club.Abbreviation)));
    return img;
}

// 16-bit mono PCM at 22050 Hz.
void writeWav(const fs::path& file, const std::vector<std::int16_t>& samples) {
    const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// A tone of the given pitches in turn, each `seconds` long, with a soft start and end.
std::vector<std::int16_t> tones(const std::vector<double>& pitches, double seconds, double buzz) {
    const double rate = 22050;
    std::vector<std::int16_t> s;
    for (double hz : pitches) {
        const int n = static_cast<int>(seconds * rate);
        for (int i = 0; i < n; ++i) {
            const double t = i / rate;
            const double env = std::min(1.0, std::min(i, n - i) / (0.02 * rate));
            double v = std::sin(2 * M_PI * hz * t) + buzz * std::sin(2 * M_PI * hz * 3 * t);
            s.push_back(static_cast<std::int16_t>(std::clamp(v * env * 9000.0, -32000.0, 32000.0)));
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stock_media FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const fs::path out = argv[1];
    const fs::path work = out / "stock-media-work";
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::create_directories(work / "rinks");
    fs::create_directories(work / "logos");
    fs::create_directories(work / "sounds");
    core::Dice dice(tools::kSampleLeagueSeed);
    std::vector<fs::path> rinks, logos, sounds;
    for (int k = 0; k < tools::sample::kSampleTeams; ++k) {
        const tools::sample::ClubIdentity club = tools::sample::ClubIdentityOf(k, dice);
        const QImage upright = drawRink(colourOf(club.HomeBack));
        // Named as the stock rink assignment names them, the city tables included.
        const std::string base = tools::StockRinkBase(club.City);
        const fs::path v = work / "rinks" / (base + ".jpg");
        const fs::path h = work / "rinks" / (tools::StockHorizontalRinkBase(base) + "-h.jpg");
        // Named as the team records name their logos (the city and "1.jpg"); a city of the logo
        // table also gets the table's name, which the stock logo assignment looks for first.
        const fs::path logo = work / "logos" / (club.City + "1.jpg");
        const QImage logoPicture = drawLogo(club);
        const std::string tableLogo = tools::StockLogoName(club.City);
        const bool ownLogoName = tableLogo != club.City + ".jpg" && tableLogo != club.City + "1.jpg";
        if (!upright.save(QFile::decodeName(v.c_str()), "JPG", 85) ||
            !upright.transformed(QTransform().rotate(90)).save(QFile::decodeName(h.c_str()), "JPG", 85) ||
            !logoPicture.save(QFile::decodeName(logo.c_str()), "JPG", 90) ||
            (ownLogoName &&
             !logoPicture.save(QFile::decodeName((work / "logos" / tableLogo).c_str()), "JPG", 90))) {
            std::fprintf(stderr, "make_stock_media: pictures for %s could not be written\n",
                         club.City.c_str());
            return 1;
        }
        rinks.push_back(v);
        rinks.push_back(h);
        logos.push_back(logo);
        if (ownLogoName) logos.push_back(work / "logos" / tableLogo);
    }
    // The table cities get plain pictures of their own, so that a league of those cities finds
    // its stock rinks and logos as well.
    const auto saved = [](const QImage& img, const fs::path& file, std::vector<fs::path>& list) {
        if (fs::exists(file)) return true;  // a sample city's picture stays
        list.push_back(file);
        return img.save(QFile::decodeName(file.c_str()), "JPG", 85);
    };
    const QImage plainRink = drawRink(QColor(90, 90, 90));
    for (const tools::StockRinkRow& row : tools::kStockRinkNames) {
        const std::string base(row.Base);
        if (!saved(plainRink, work / "rinks" / (base + ".jpg"), rinks) ||
            !saved(plainRink.transformed(QTransform().rotate(90)),
                   work / "rinks" / (tools::StockHorizontalRinkBase(base) + "-h.jpg"), rinks)) {
            std::fprintf(stderr, "make_stock_media: the rink %s could not be written\n", base.c_str());
            return 1;
        }
    }
    for (const tools::StockLogoRow& row : tools::kStockLogoNames) {
        tools::sample::ClubIdentity plain;
        plain.City = std::string(row.City);
        for (char c : plain.City)
            if (std::isalpha(static_cast<unsigned char>(c)) && plain.Abbreviation.size() < 3)
                plain.Abbreviation += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        plain.HomeBack = 0x505050;
        plain.HomeFore = 0xFFFFFF;
        if (!saved(drawLogo(plain), work / "logos" / std::string(row.Logo), logos)) {
            std::fprintf(stderr, "make_stock_media: the logo %s could not be written\n",
                         std::string(row.Logo).c_str());
            return 1;
        }
    }
    const std::pair<const char*, std::vector<std::int16_t>> effects[] = {
        {"Horn.wav", tones({233.0}, 1.6, 0.6)},
        {"Whistle.wav", tones({2900.0, 3100.0}, 0.25, 0.0)},
        {"Organ.wav", tones({392.0, 523.3, 659.3, 784.0}, 0.3, 0.3)},
        {"Buzzer.wav", tones({120.0}, 1.0, 0.9)},
    };
    for (const auto& [name, samples] : effects) {
        writeWav(work / "sounds" / name, samples);
        sounds.push_back(work / "sounds" / name);
    }
    std::string error;
    if (!platform::ZipAddFiles(out / "Rinks.zip", rinks, true, error) ||
        !platform::ZipAddFiles(out / "HockeyLogos.zip", logos, true, error) ||
        !platform::ZipAddFiles(out / "HockeySoundPackage.zip", sounds, true, error)) {
        std::fprintf(stderr, "make_stock_media: %s\n", error.c_str());
        return 1;
    }
    fs::remove_all(work, ec);
    return 0;
}
