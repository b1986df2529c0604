#pragma once
// The stock pictures whose file names are not their city's name: the city of a team record
// (trimmed) against the logo and the rink base name the stock archives use for it. A city not
// in a table uses its own name. The stock media generator also ships the tables' pictures, so
// that assigning the stock names finds a picture for every city named here.
#include <array>
#include <string>
#include <string_view>

namespace tools {

struct StockLogoRow {
    std::string_view City, Logo;
};
inline constexpr std::array<StockLogoRow, 7> kStockLogoNames = {{
    {"New York R", "NewYorkR1.jpg"},
    {"New York I", "NewYorkI1.jpg"},
    {"New Jersey", "NewJersey1.jpg"},
    {"Los Angeles", "LosAngeles1.jpg"},
    {"San Jose", "SanJose1.jpg"},
    {"St. Louis", "StLouis1.jpg"},
    {"Tampa Bay", "TampaBay1.jpg"},
}};

// `Horizontal` names the lying picture's base when it is not the upright one's.
struct StockRinkRow {
    std::string_view City, Base, Horizontal;
};
inline constexpr std::array<StockRinkRow, 9> kStockRinkNames = {{
    {"New York R", "NewYorkR2", ""},
    {"New York I", "NewYorkI1", ""},
    {"New Jersey", "NewJersey", ""},
    {"Los Angeles", "LosAngeles", ""},
    {"San Jose", "SanJose", ""},
    {"St. Louis", "StLouis", ""},
    {"Tampa Bay", "TampaBay", ""},
    {"Detroit", "Detroit3", ""},
    {"Colorado", "Colorado3", "ColoradoA"},
}};

// The logo the stock archive holds for a trimmed city: its table name, else "<city>.jpg".
inline std::string StockLogoName(const std::string& city) {
    for (const StockLogoRow& row : kStockLogoNames)
        if (row.City == city) return std::string(row.Logo);
    return city + ".jpg";
}

// The rink base name of a trimmed city: its table name, else the city.
inline std::string StockRinkBase(const std::string& city) {
    for (const StockRinkRow& row : kStockRinkNames)
        if (row.City == city) return std::string(row.Base);
    return city;
}

// The lying rink's base for the upright one's base: the table's other name, else the same.
inline std::string StockHorizontalRinkBase(const std::string& base) {
    for (const StockRinkRow& row : kStockRinkNames)
        if (row.Base == base && !row.Horizontal.empty()) return std::string(row.Horizontal);
    return base;
}

}  // namespace tools
