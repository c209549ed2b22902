// The inventory bar's pages and arrows, in each way that rooms light them.
#include "engine/bar.hpp"

#include "display/stage.hpp"
#include "tests/support/content.hpp"

#include <gmock/gmock.h>

namespace tallowby::engine {
namespace {

/// What the player sees of the paging: the page, and the shade of each arrow. A shaded arrow is also blocked.
struct Seen {
    int page;
    double next;
    double previous;

    // Shades are compared exactly, with no tolerance, so the tables must hold the very values that
    // the bar sets.
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "page " << seen.page << ", next " << seen.next << ", previous " << seen.previous;
}

class BarOnStage {
public:
    // The bar is built last, once the variant has its paging and the room is on the stage; that is
    // why it is held as an optional. The content is baked once and shared by all instances.
    explicit BarOnStage(Paging paging) {
        variant_.paging = std::move(paging);
        static const auto content =
            test::baked(R"(<use href="#bar"><use t:each="n in 1..30" href="#object"/></use>)");
        room_ = stage_.root().add(content);
        bar_.emplace(room_, variant_);
    }

    Bar& bar() { return *bar_; }

    Seen seen() {
        // Besides reading the shade, this checks that the arrow's blocker is there exactly when
        // the arrow is dimmer than 1. Every comparison of a step thus tests both arrows' blockers
        // too.
        const auto shade = [&](const char* arrow, const char* blocker) {
            const double alpha = room_[arrow].pose().alpha;
            EXPECT_EQ(room_[blocker].visible(), alpha < 1) << arrow;
            return alpha;
        };
        return {bar_->page(), shade("next_inv", "nhit"), shade("prev_inv", "phit")};
    }

    /// As a finger would: a blocked arrow takes no tap.
    void tap(const char* arrow) {
        // No point is given when a finger cannot reach the arrow, and the tap then does nothing.
        if (const auto at = stage_.pointer().reach(room_[arrow])) {
            stage_.pointer().down(*at);
            stage_.pointer().up(*at);
        }
    }

    void take(int count) {
        // Numbers run on from the last object taken and are not used again after freeing: taking 5
        // and then 1 gives objects 1 to 5 and then 6.
        for (; count > 0; --count)
            bar_->addstorage(++taken_);
    }

private:
    display::Stage stage_;
    Variant variant_;
    Clip room_;
    std::optional<Bar> bar_;
    int taken_ = 0;
};

/// One step of play, and what each family of rooms shows after it: the basic bar, the long bar, the turning walls,
/// and the plain bar first lit by slot 5 or by slot 6.
struct PlayStep {
    const char* does;
    std::function<void(BarOnStage&)> act;
    // One entry per family, in the order of the list of pagings in the test.
    std::array<Seen, 5> seen;
};

void next(BarOnStage& bar) {
    bar.tap("next_inv");
}

void back(BarOnStage& bar) {
    bar.tap("prev_inv");
}

/// Pages 0 to the last, with the first slot of the next page held or empty, and back, taking and freeing.
TEST(Bar, LightsItsArrowsAsEachFamilyOfRoomsDoes) {
    const auto take = [](int count) { return [count](BarOnStage& bar) { bar.take(count); }; };
    const auto free = [](int first, int last) {
        return [=](BarOnStage& bar) {
            for (int object = first; object <= last; ++object)
                bar.bar().freeobject(object);
        };
    };
    // The order is that of the columns below. A page has five slots, so page 3 ends at slot 20 and
    // slot 21 is the first of page 4. With 21 objects taken and the first freed, 20 are left and
    // slot 21 is empty again: on coming back to page 3, the long bar is the one that then shades
    // its next arrow, while the others leave theirs lit.
    const std::array<Paging, 5> families = {basicPaging(), longBarPaging(), wallPaging(), plainPaging(5),
                                            plainPaging(6)};
    // clang-format off
    const PlayStep play[] = {
        {"nothing",         [](BarOnStage&) {}, {{{0, .58, .58}, {0, .58, .58}, {0, .58, .58}, {0, .58, .58}, {0, .58, .58}}}},
        {"take 5",          take(5),            {{{0, .5, .58},  {0, .5, .58},  {0, .58, .58}, {0, .5, .58},  {0, .58, .58}}}},
        {"take a sixth",    take(1),            {{{0, 1, .58},   {0, 1, .58},   {0, 1, .58},   {0, 1, .58},   {0, 1, .58}}}},
        {"next",            next,               {{{1, .5, 1},    {1, .5, 1},    {1, .5, 1},    {1, .5, 1},    {1, .5, 1}}}},
        {"take to slot 11", take(5),            {{{1, 1, 1},     {1, 1, 1},     {1, 1, 1},     {1, 1, 1},     {1, 1, 1}}}},
        {"next",            next,               {{{2, .58, 1},   {2, .5, 1},    {2, .58, 1},   {2, .58, 1},   {2, .58, 1}}}},
        {"take to slot 16", take(5),            {{{2, 1, 1},     {2, 1, 1},     {2, 1, 1},     {2, 1, 1},     {2, 1, 1}}}},
        {"next",            next,               {{{3, .58, 1},   {3, .5, 1},    {3, .58, 1},   {3, .58, 1},   {3, .58, 1}}}},
        {"take to slot 21", take(5),            {{{3, .58, 1},   {3, 1, 1},     {3, .58, 1},   {3, .58, 1},   {3, .58, 1}}}},
        {"back",            back,               {{{2, 1, 1},     {2, 1, 1},     {2, 1, 1},     {2, 1, 1},     {2, 1, 1}}}},
        {"next",            next,               {{{3, 1, 1},     {3, 1, 1},     {3, 1, 1},     {3, 1, 1},     {3, 1, 1}}}},
        {"next",            next,               {{{4, 1, 1},     {4, 1, 1},     {4, 1, 1},     {4, 1, 1},     {4, 1, 1}}}},
        {"next",            next,               {{{5, 1, 1},     {5, 1, 1},     {4, 1, 1},     {4, 1, 1},     {4, 1, 1}}}},
        {"next",            next,               {{{5, 1, 1},     {5, 1, 1},     {4, 1, 1},     {4, 1, 1},     {4, 1, 1}}}},
        {"free the first",  free(1, 1),         {{{5, 1, 1},     {5, 1, 1},     {4, 1, 1},     {4, 1, 1},     {4, 1, 1}}}},
        {"back",            back,               {{{4, 1, 1},     {4, 1, 1},     {3, 1, 1},     {3, 1, 1},     {3, 1, 1}}}},
        {"back",            back,               {{{3, 1, 1},     {3, .5, 1},    {2, 1, 1},     {2, 1, 1},     {2, 1, 1}}}},
        {"back",            back,               {{{2, 1, 1},     {2, 1, 1},     {1, 1, 1},     {1, 1, 1},     {1, 1, 1}}}},
        {"back",            back,               {{{1, 1, 1},     {1, 1, 1},     {0, 1, .5},    {0, 1, .5},    {0, 1, .5}}}},
        {"back",            back,               {{{0, 1, .5},    {0, 1, .5},    {0, 1, .5},    {0, 1, .5},    {0, 1, .5}}}},
        {"free all but 5",  free(2, 16),        {{{0, .5, .5},   {0, .5, .5},   {0, .5, .5},   {0, .5, .5},   {0, .5, .5}}}},
    };
    // clang-format on
    for (std::size_t family = 0; family < families.size(); ++family) {
        // One bar goes through all the steps of its family, so a row holds only after the rows
        // above it. Putting in or moving a step changes what the later ones should show.
        BarOnStage bar(families[family]);
        for (std::size_t step = 0; step < std::size(play); ++step) {
            play[step].act(bar);
            EXPECT_EQ(bar.seen(), play[step].seen[family])
                << "family " << family + 1 << ", step " << step + 1 << ": " << play[step].does;
        }
    }
}

TEST(Bar, RefusesToHideAnObjectOnASlotThatNoPageShows) {
    BarOnStage bar(wallPaging()); // five pages: slots 26 to 30 are on none
    // Fills the five pages of five to the last slot, so one more object would land on slot 26.
    bar.take(25);
    EXPECT_THROW(bar.bar().addstorage(26), display::ContentError);
    // Freeing one object moves the others down a slot. Slot 25 is then empty, and the object
    // refused before can be taken.
    bar.bar().freeobject(1);
    bar.bar().addstorage(26);
    EXPECT_TRUE(bar.bar().holds(26));
}

TEST(Bar, ShowsEachObjectOnItsSlotOfThePageAndNothingOfOtherPages) {
    BarOnStage bar(basicPaging());
    bar.take(12);
    bar.tap("next_inv");
    // Object 2 leaves slot 2, and each object after it moves down by one: 7 to 11 now lie on slots
    // 6 to 10. Object 6 has gone to slot 5 on page 0, and 12 lies on slot 11 on page 2.
    bar.bar().freeobject(2);
    EXPECT_FALSE(bar.bar().object(2).visible());
    EXPECT_THAT(bar.bar().held(), testing::ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    // Page 1 shows slots 6 to 10: the objects that moved down into them.
    for (int object : {7, 8, 9, 10, 11})
        EXPECT_TRUE(bar.bar().object(object).inSight()) << object;
    for (int object : {1, 6, 12})
        EXPECT_FALSE(bar.bar().object(object).inSight()) << object;
}

TEST(Bar, LightsTheSelectedObjectAndItsSlot) {
    BarOnStage bar(basicPaging());
    bar.take(3);
    bar.bar().highlight(2);
    EXPECT_EQ(bar.bar().object(2).glow(), (display::Glow{.blur = 5, .strength = 4, .quality = 4}));
    // Object 2 was the second one taken and so lies on slot 2, which has a wider and stronger glow
    // of its own. Clearing has to put out both.
    EXPECT_EQ(bar.bar().object(2).parent()["pos2"].glow(), (display::Glow{.blur = 7, .strength = 5, .quality = 5}));
    EXPECT_FALSE(bar.bar().object(1).glow());
    bar.bar().clearGlows();
    EXPECT_FALSE(bar.bar().object(2).glow());
    EXPECT_FALSE(bar.bar().object(2).parent()["pos2"].glow());
}

} // namespace
} // namespace tallowby::engine
