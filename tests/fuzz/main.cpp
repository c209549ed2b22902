// tallowby-fuzz: the package reader behind the signature. It may refuse anything, but what it accepts must play.
#include "display/stage.hpp"
#include "engine/room.hpp"
#include "fetched/description.hpp"
#include "fetched/room_package.hpp"
#include "platform/package.hpp"

#include <algorithm>
#include <random>

using namespace tallowby;
using namespace std::chrono_literals;

// Supplied by libFuzzer. It changes the bytes in place, may grow them up to maxSize, and returns
// the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Ignores whatever the room asks of the game around it. Only chance is real, and its fixed seed
// makes the same input play the same way each time.
class IdleHost final : public shell::RoomHost {
public:
    void coverOptions(bool /*covered*/) override {}
    void hideOptions() override {}
    void startClock() override {}
    void stopClock() override {}
    void incFunc() override {}
    void scoreFunc() override {}
    void interAdFun() override {}
    void escapepage() override {}
    const chance::Chance& chance() override { return chance_; }

private:
    chance::Chance chance_ = chance::seededChance(1);
};

// The generator is seeded with the input's size, so an input that fails repeats the same taps and
// pauses when it is run again.
void play(const fetched::RoomPackage& room, std::minstd_rand random) {
    constexpr int taps = 150;
    IdleHost host;
    display::Stage stage;
    engine::Room::enter(stage.root(), room.content, room.definition, host);
    for (int tap = 0; tap < taps; ++tap) {
        const std::vector<display::Clip> controls = stage.pointer().controls();
        // Without this check the remainder below would divide by zero.
        if (controls.empty())
            return;
        const display::Rect box = controls[random() % controls.size()].bounds();
        const display::Point at{box.x + box.w / 2, box.y + box.h / 2};
        stage.pointer().down(at);
        stage.pointer().up(at);
        stage.advance(std::chrono::milliseconds(random() % 700));
    }
    // The list itself is not looked at; building it from whatever state the taps have left must
    // simply not fail.
    stage.drawList();
}

/// Blind changes mostly break the JSON, so half of them only turn one digit into another.
void mutate(std::string& file, std::minstd_rand& random) {
    // The search starts anywhere from 0 to the size itself. The + 1 avoids a remainder by zero for
    // an empty file, and a start at the very end just finds no digit, which leads to the blind
    // change below.
    const std::size_t digit = file.find_first_of("0123456789", random() % (file.size() + 1));
    if (digit != std::string::npos && random() % 2 == 0) {
        file[digit] = static_cast<char>('0' + random() % 10);
        return;
    }
    const std::size_t size = file.size();
    // Gives the mutator 64 bytes to grow into. It is told the old size, so the padding doesn't
    // count as content, and the second resize cuts the file to the size it returns.
    file.resize(size + 64);
    file.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(file.data()), size, file.size()));
}

// Takes the archive apart, changes one file and writes it anew, which gives the changed file a
// matching checksum. Bytes that are no sound archive end in a ContentError, which the caller
// catches.
std::string withOneFileMutated(std::string bytes, std::minstd_rand& random) {
    const auto archive = platform::Archive::fromBytes(std::move(bytes));
    platform::ArchiveFiles files = platform::filesOf(*platform::loadLibrary(archive));
    files[fetched::descriptionFile] = archive->read(fetched::descriptionFile);
    // A third of the picks go to the layout, a third to the description and a third to any file,
    // so the two JSON files get most of the changes however many pictures there are.
    const std::string names[] = {"layout.json", fetched::descriptionFile,
                                 std::next(files.begin(), random() % files.size())->first};
    mutate(files.at(names[random() % std::size(names)]), random);
    return platform::writeArchive(files);
}

} // namespace

/// The archive's checksums would stop nearly every change to its raw bytes, so most are made to a file within it.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    try {
        // Seven times in eight a file inside is changed; otherwise the raw bytes are.
        const std::string mutated = random() % 8 != 0 ? withOneFileMutated({data, data + size}, random) : "";
        // The result has to fit into libFuzzer's buffer of maxSize bytes. One that is too large is
        // dropped, and the raw bytes are changed instead.
        if (!mutated.empty() && mutated.size() <= maxSize)
            return std::ranges::copy(mutated, data).out - data;
    } catch (const display::ContentError&) {
        // It is no sound archive any more.
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fetched::RoomPackage room;
    try {
        // A ContentError is the one accepted way to refuse input. Any other exception escapes and
        // is reported as a crash.
        room = fetched::readRoom({data, data + size}, 16);
    } catch (const display::ContentError&) {
        return 0;
    }
    play(room, std::minstd_rand(size));
    return 0;
}
