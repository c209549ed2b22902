/*
 * Checks which room descriptions and layouts are accepted, and that an accepted room can be played
 * to its end. One test signs the sound package and plays it through a headless game. The others
 * spoil one thing in a copy of its files, or add far too much, and hand the bare archive to
 * readRoom, which must throw a ContentError that says what is wrong. The last also covers how long
 * a check may take and how it is stopped.
 */
#include "fetched/room_package.hpp"
#include "platform/download.hpp"
#include "platform/files.hpp"
#include "tests/fetched/cellar.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

#include <future>

namespace tallowby::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Only a part of the message is compared, so a complaint can name just the words that matter, such
// as the place in the description.
void expectRefused(const platform::ArchiveFiles& files, const std::string& complaint) {
    EXPECT_THAT([&] { fetched::readRoom(platform::writeArchive(files), cellarRoom); },
                testing::ThrowsMessage<display::ContentError>(HasSubstr(complaint)));
}

TEST(Description, EveryKindOfRulePlays) {
    const ScratchFolder folder;
    // Blanks, percent signs, hashes and question marks have a meaning of their own in an address,
    // so the path only survives if fileAddress escapes them.
    const auto file = folder / "a name with 100% #odd? signs.pack";
    platform::replaceFile(file, signedPackage(cellarFiles()));
    const auto game = chooseRoomAt(platform::fileAddress(file));
    const auto play = [&](std::initializer_list<std::string_view> taps) {
        for (const std::string_view path : taps) {
            game->tap(path);
            game->wait(600ms);
        }
    };

    play({"hit1", "thing1", "stobj1"});
    // This tap stands outside play() because play waits 600ms after each one, and the chest has to
    // be caught at frame 2 on its way to 3.
    game->tap("hitstobj1");
    EXPECT_EQ(game->find("chest").frame(), 2) << "a prop is seen to move";
    game->wait(1s);
    play({"thing2", "back_btn"});
    EXPECT_EQ(game->find("chest").frame(), 3) << "and is as far on in every view";
    EXPECT_FALSE(game->find("thing1").visible());

    // The dials are set before the note is read, and the lock must not open. Later only s1 is
    // turned, so the frame 3 of s2 is still the one it was given here.
    play({"hit1", "way", "dials.s1", "dials.s2", "dials.s2"});
    EXPECT_THAT(game->state().inRoom.flags, Not(Contains("dialled"))) << "the note has not been read";
    play({"stobj2", "fold", "close2"});
    EXPECT_EQ(game->find("obj2").frame(), 2);
    play({"dials.s1", "dials.s1", "dials.s1", "back_btn", "way"});
    EXPECT_THAT(game->state().inRoom.bar, ElementsAre(1)) << "the crowbar is kept and the note freed";
    EXPECT_EQ(game->find("dials.s2").frame(), 3);
    EXPECT_FALSE(game->reach("dials.s2"));

    // Each step swaps the tile with the place its frame names: if place 1 shows 3, swapping it
    // with place 3 brings piece 3 home. Four tiles need three swaps at most, and the limit of five
    // keeps a swap that does nothing from looping for ever.
    for (int place = 1; place < 5; ++place) {
        const display::Clip tile = game->find(display::numbered("tiles.s", place));
        for (int swaps = 0; swaps < 5 && tile && tile.frame() != place; ++swaps)
            play({tile.path(), display::numbered("tiles.s", tile.frame())});
    }
    EXPECT_EQ(game->state().inRoom.view, "corner");
    EXPECT_FALSE(game->reach("way"));

    play({"thing3", "back_btn", "stobj3"});
    // The options are out of reach as soon as the last object is used, which a wait would hide.
    // The escape page and the stored score come later.
    game->tap("hitstobj2");
    EXPECT_FALSE(game->reach("options"));
    game->wait(2s);
    EXPECT_EQ(game->state().screen, "escapepage");
    EXPECT_GT(game->device().store().find("gameScore17").value_or(0), 0);
}

TEST(Description, WhatNamesNothingIsRefusedByItsPlace) {
    // Each case makes one change to the sound description. A new entry is named by the index it
    // gets, so the rope added after three objects is objects/3, and a second hit of the main view
    // asks for an instance hit2.
    const std::tuple<const char*, json, const char*> cases[] = {
        {"/version", 2, "only version 1"},
        {"/useRule", json::array(), "unknown key useRule"},
        {"/objects/-", "rope", "objects/3: nothing provides the pickup rope"},
        {"/views/-", {{"label", "attic"}, {"back", "main"}}, "the layout has no view attic"},
        {"/views/0/hits/-", "safe", "main has no instance hit2"},
        {"/views/1/back", "attic", "views/1/back: there is no view attic"},
        {"/views/1/links/0/name", "/way", "must be a name"},
        {"/views/2/pickups", {"crowbar"}, "no instance thing1"},
        {"/props/0/stages/1/to", 7, "no frame 7"},
        {"/props/0/stages/1/to", 2, "from 4 to"},
        {"/props/0/stages/1/to", 5, "no instance thing3"},
        {"/props/2/class", "chest", "described twice"},
        {"/props/2/class", "cellar", "no class cellar"},
        {"/panels/0/object", "key", "instance panel3"},
        {"/useRules/0/object", "rope", "no object rope"},
        {"/useRules/0/target", 3, "nothing provides the target 3"},
        {"/useRules/0/sets", "key", "only taking an object"},
        {"/dialLocks/0/goal/1", 4, "no such frame"},
        {"/dialLocks/0/goal/-", 1, "dials needs one instance s3"},
        {"/tileSwaps/0/tiles", 2, "one frame for each piece"},
        {"/tileSwaps/0/when/0", "dialed", "nothing provides the flag dialed"},
        {"/props/2", nullptr, "props/2: must be an object"},
    };
    for (const auto& [pointer, value, complaint] : cases)
        expectRefused(cellarWith("room.json", pointer, value), complaint);
}

TEST(Description, ALayoutThatWouldFailInPlayIsRefused) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"("name":"pos30")", R"("name":"pos31")", "instance pos30"},
        {R"("name":"stobj3")", R"("name":"stobj2")", "instance stobj2"},
        {R"("name":"close2")", R"("name":"close2","frames":[[1,1]])", "instance close2"},
        {R"("name":"s1")", R"("name":"s1","frames":[[2,2]])", "instance s1"},
        {R"({"blocks":true)", R"({"class":"stray","blocks":true)", "class stray is not described"},
        {R"({"blocks":true)", R"({"field":["x",0,16,0,0],"blocks":true)", "text field"},
    };
    for (const auto& [sound, faulty, complaint] : cases) {
        platform::ArchiveFiles files = cellarFiles();
        std::string& layout = files.at("layout.json");
        // The edit is made in the text and changes the first match only. If the text is not found,
        // replace throws, so a case cannot pass or fail on an unchanged layout unnoticed.
        layout.replace(layout.find(sound), std::string_view(sound).size(), faulty);
        expectRefused(files, complaint);
    }

    // Fifty pictures of 4096 by 4096 make about 839 million pixels, declared in a few words of
    // JSON.
    const json huge{"huge.webp", 4096, 4096, true, {0, 0, 1, 1}};
    expectRefused(cellarWith("layout.json", "/pictures", std::vector(50, huge)), "pictures are too large");
}

// Each picture that may stand in a view is decoded whole, at the screen's scale, however little of it is seen.
TEST(Description, AViewWhosePicturesWouldFillTheMemoryIsRefused) {
    json layout = json::parse(cellarFiles().at("layout.json"));
    json& root = layout["symbols"].back();
    const int corner = root["labels"]["corner"];
    for (int hidden = 0; hidden < 10; ++hidden) {
        // The layer stands only in the frame of the corner view, and its matrix shrinks the
        // picture to about 4 units across. Its index is the number of pictures so far, so the
        // layer has to be added before its picture.
        root["layers"].push_back({{"frames", {{corner, corner}}},
                                  {"picture", layout["pictures"].size()},
                                  {"matrix", {0.001, 0, 0, 0.001, 0, 0}}});
        layout["pictures"].push_back({"hidden.webp", 4096, 4096, true, {0, 0, 1, 1}});
    }
    platform::ArchiveFiles files = cellarFiles();
    files["layout.json"] = layout.dump();
    expectRefused(files, "the view corner needs");
}

// A clip shown in many places is searched once, and a room that is no longer wanted is checked no further.
TEST(Description, ChecksTakeOnePassAndStopWhenAsked) {
    // Each of 40,000 copies shows the same clip of 40,000 layers. Searching it anew in each place
    // would mean 1.6 billion visits, searching it once about 80,000.
    const std::string crowded = platform::writeArchive(crowdedCellar(40'000, 40'000));
    std::stop_source unwanted;
    // The check runs on a thread of its own so that a slow one can be given up after 60s. The stop
    // is requested before the assertion because the future's destructor waits for the thread, and
    // a check that never ended would hang the test there.
    auto checked =
        std::async(std::launch::async, [&] { fetched::readRoom(crowded, cellarRoom, unwanted.get_token()); });
    const bool ended = checked.wait_for(60s) == std::future_status::ready;
    unwanted.request_stop();
    ASSERT_TRUE(ended);
    EXPECT_NO_THROW(checked.get());

    // The description refers to an object that does not exist, but that is far into it.
    const std::string faulty = platform::writeArchive(cellarWith("room.json", "/useRules/0/object", "rope"));
    // The stop was requested above, so the token is spent from the outset. The message must be
    // about that and not about the rope, which shows that the check ended before it came to the
    // rule.
    EXPECT_THAT([&] { fetched::readRoom(faulty, cellarRoom, unwanted.get_token()); },
                testing::ThrowsMessage<display::ContentError>(HasSubstr("no longer wanted")));
}

} // namespace
} // namespace tallowby::test
