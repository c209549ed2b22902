/*
 * Offers eight addresses to a browser that merely records them; only the plain https and http ones
 * may be opened, none with a space or line break.
 */
#include "platform/browser.hpp"

#include <gmock/gmock.h>

namespace tallowby::platform {
namespace {

TEST(Browser, OpensOnlyWebAddresses) {
    HeadlessBrowser browser;
    for (const char* address :
         {"https://example.org/a?b=c", "http://example.org", "", "file:///etc/passwd", "--help",
          "httpsx://example.org", "https://example.org --option", "https://example.org\n"})
        browser.open(address);
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.org/a?b=c", "http://example.org"));
}

} // namespace
} // namespace tallowby::platform
