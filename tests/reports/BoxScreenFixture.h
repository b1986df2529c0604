#pragma once
// The box score screen's tests: a text box score from the text writer's golden files, two teams
// in colours of their own and a surface to paint on.
#include <fstream>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "reports/BoxScreen.h"
#include "tests/support/BuildPaths.h"

namespace reports::test {

inline std::vector<std::string> goldenBoxText(const std::string& layout) {
    std::ifstream in(std::string(PELVANE_SOURCE_DIR) + "/tests/season/golden/box_" + layout + ".txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(platform::TrimTrailingSpaces(line));
    return lines;
}

inline constexpr platform::Colour kRoadFore = platform::Rgb(1, 1, 1), kRoadBack = platform::Rgb(2, 2, 2);
inline constexpr platform::Colour kHomeFore = platform::Rgb(3, 3, 3), kHomeBack = platform::Rgb(4, 4, 4);
inline constexpr platform::Colour kHomeFore2 = platform::Rgb(5, 5, 5), kHomeBack2 = platform::Rgb(6, 6, 6);

// The golden texts' teams: Aldmoor (scoring lines "AAA") at Brackwater ("BBB").
inline BoxScreenData goldenData(const std::string& layout = "expanded") {
    BoxScreenData d;
    d.lines = goldenBoxText(layout);
    d.teams[0] = {1, "Aldmoor", "AAA", kHomeFore, kHomeBack, kRoadFore, kRoadBack, ""};
    d.teams[1] = {2, "Brackwater", "BBB", kHomeFore2, kHomeBack2, kRoadFore, kRoadBack, ""};
    for (auto& t : d.teams) t.Name.resize(20, ' ');
    season::StoredGame g;
    g.SideScores = {0, 8, 4};
    g.CurrentPeriod = 3;
    g.ScoringSummaryLines = {"a", "b"};
    d.game = g;
    return d;
}

// A Medium painting on a surface 14678 twips wide.
struct Surface {
    BoxScreenState state;
    BoxPaint p;
    explicit Surface(const BoxScreenData& d, int side = 1) {
        p.data = &d;
        p.W = 14678;
        const BoxFont f = BoxFontFor(p.W, 1);
        p.fontPoints = f.points;
        p.labelHeight = static_cast<int>(f.height + 0.5);
        p.rowHeight = p.labelHeight + 30;
        p.top = 100;
        p.columnLeft = &state.columnLeft;
        p.totalsLeft = &state.totalsLeft;
        p.currentSide = side;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& l : p.labels) out.push_back(l.text);
        return out;
    }
    // The labels of one row (same top) starting at label `first`.
    std::vector<std::string> row(std::size_t first) const {
        std::vector<std::string> out;
        for (std::size_t i = first; i < p.labels.size() && p.labels[i].top == p.labels[first].top; ++i)
            out.push_back(p.labels[i].text);
        return out;
    }
    const platform::LabelItem* find(const std::string& text) const {
        for (const auto& l : p.labels)
            if (l.text == text) return &l;
        return nullptr;
    }
    std::size_t indexOf(const std::string& text) const {
        for (std::size_t i = 0; i < p.labels.size(); ++i)
            if (p.labels[i].text == text) return i;
        return p.labels.size();
    }
};

}  // namespace reports::test
