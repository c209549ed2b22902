// From SVG through a package to the game's renderer.
#include "display/stage.hpp"
#include "platform/files.hpp"
#include "platform/offscreen.hpp"
#include "platform/package.hpp"
#include "tests/support/content.hpp"
#include "tools/bake/baker.hpp"
#include "tools/bake/element.hpp"
#include "tools/bake/formula.hpp"

#include <gmock/gmock.h>

namespace tallowby::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P(IsAbout, colour, "") {
    const auto near = [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xff) - (colour >> shift & 0xff)) <= 10;
    };
    return near(0) && near(8) && near(16);
}

struct Shown {
    explicit Shown(const std::shared_ptr<const display::Library>& library)
        : root(stage.root().add(platform::loadLibrary(
              platform::Archive::fromBytes(platform::writeArchive(platform::filesOf(*library)))))) {}

    std::uint32_t at(double x, double y) { return screen.colourAt(stage.drawList(), {x, y}); }

    display::Stage stage;
    platform::Offscreen screen{platform::resourceDirectory() / "fonts"};
    display::Clip root;
};

TEST(Baker, TemplatesRepeatsAndFramesEndUpWhereTheSourcePutsThem) {
    Shown shown(baked(R"svg(
        <defs><g id="lamp" t:params="size=40" t:name="s{n}"><rect t:each="c in red blue" t:frames="{index}" width="{size}" height="{size}" fill="{c}"/><g t:slot=""/></g></defs>
        <g transform="translate(100 100) scale(2)"><use t:each="n in 1..2" href="#lamp" x="{n*50}"><rect x="10" y="50" width="20" height="20" fill="lime"/></use></g>)svg"));
    shown.root["s2"].goTo(2);
    EXPECT_THAT(shown.at(240, 140), IsAbout(0xff0000));
    EXPECT_THAT(shown.at(340, 140), IsAbout(0x0000ff));
    EXPECT_THAT(shown.at(340, 220), IsAbout(0x00ff00));
    EXPECT_THAT(shown.at(290, 140), IsAbout(0x000000));

    shown.root["s1"].setRotation(90);
    EXPECT_THAT(shown.at(160, 140), IsAbout(0xff0000));
    shown.root["s2"].setGlow(display::Glow{});
    EXPECT_GT(shown.at(380, 140) >> 16, 0x80U);
}

TEST(Baker, AViewsLightFallsOnItsPropsButNotOnLooseOnes) {
    Shown shown(baked(R"(<g t:views="hall"/>)", {{"hall", R"svg(
        <rect t:name="prop" width="50" height="50" fill="#fff"/>
        <use t:name="loose" t:loose="" href="#square" x="200" y="100"/>
        <defs><rect id="square" x="-30" y="-30" width="60" height="60" fill="#fff" filter="url(#raised)"/></defs>
        <rect t:light="" width="1200" height="675" opacity=".5"/>)svg"}}));
    EXPECT_THAT(shown.at(20, 20), IsAbout(0x808080));
    EXPECT_THAT(shown.at(180, 80), IsAbout(0xffffff));
}

TEST(Baker, FormulasDivideExactlyAndIndexListsRound) {
    EXPECT_EQ(bake::substitute("{floor((n-1)/3)} {faces[n]} {#faces}", {{"n", "7"}, {"faces", "a b c"}}), "2 a 3");
}

TEST(Baker, DrawsOnlyWhatTheCacheLacks) {
    const ScratchFolder folder;
    const auto drawn = [&](const std::string& colour) {
        platform::replaceFile(
            folder.path() / "art/a.svg",
            R"(<svg t:root=""><rect width="9" height="9"/><rect t:name="a" width="9" height="9" fill=")" + colour +
                R"("/></svg>)");
        std::size_t count = 0;
        bake::bake({.folder = folder.path() / "art",
                    .kit = sourceFolder() / "content/kit",
                    .cache = folder.path() / "cache",
                    .progress = [&](std::size_t done, std::size_t) { count = done; }});
        return count;
    };
    EXPECT_EQ(drawn("red"), 2U);
    EXPECT_EQ(drawn("red"), 0U);
    EXPECT_EQ(drawn("blue"), 1U);
}

TEST(Baker, NamesTheFileAndElementOfEachFault) {
    const std::pair<const char*, const char*> faults[] = {
        {"<g></h>", "malformed"},
        {R"(<g t:nmae="a"/>)", "<g>: unknown attribute t:nmae"},
        {R"(<g t:name="a"/><g t:name="a" t:frames="2"/>)", "<g>: the instance name \"a\" is used twice"},
        {R"(<use href="#nothing"/>)", "<use>: \"#nothing\" refers to nothing"},
        {R"svg(<rect fill="url(#nothing)"/>)svg", "<rect>: nothing has the id"},
        {R"(<text font-family="No Such Face">a</text>)", "<text>: the font"},
        {R"svg(<filter id="f"><feDropShadow/></filter><rect filter="url(#f)"/>)svg",
         "<feDropShadow>: the baker cannot draw"},
        {R"(<rect x="{n+1}"/>)", "<rect>: there is no variable"},
        {R"(<g id="a"><use href="#a"/></g>)", "contains itself"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { baked(fault.first); },
                    ThrowsMessage<bake::BakeError>(AllOf(HasSubstr("root.svg:2"), HasSubstr(fault.second))));
}

} // namespace
} // namespace tallowby::test
