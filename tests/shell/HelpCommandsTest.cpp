/*
 * Checks the helpers behind the help menu's web pages: which strings pass as a web address, and
 * which settings field supplies each page's address.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/HelpCommands.h"

namespace {

TEST(HelpCommands, OnlyHttpAddressesWithAHostAreWebPages) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://pages.example/hockey", true},
        {"http://pages.example", true},
        {"HTTPS://pages.example/a?b#c", true},
        {"http://user@pages.example:8080/", true},
        {"ftp://pages.example/", false},
        {"pages.example/hockey", false},
        {"https:///hockey", false},
        {"https://:80/", false},
        {"https://pages example/", false},
        {"not a web address", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::IsWebAddress(c.address), c.web) << c.address;
}

TEST(HelpCommands, EachPageHasItsOwnSetting) {
    // Five distinct values, given in the field order of WebPageSettings, so a page reading its
    // neighbour's field shows up at once.
    shell::WebPageSettings pages{"service", "shop", "home", "ip", "newsletter"};
    EXPECT_EQ(shell::PageAddress(shell::WebPage::Service, pages), "service");
    EXPECT_EQ(shell::PageAddress(shell::WebPage::Shop, pages), "shop");
    EXPECT_EQ(shell::PageAddress(shell::WebPage::Home, pages), "home");
    EXPECT_EQ(shell::PageAddress(shell::WebPage::IpLookup, pages), "ip");
    EXPECT_EQ(shell::PageAddress(shell::WebPage::Newsletter, pages), "newsletter");
}

}  // namespace
