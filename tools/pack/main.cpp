// tallowby-pack: makes a key pair, and packs and signs a fetched room.
#include "fetched/description.hpp"
#include "fetched/room_package.hpp"
#include "platform/download.hpp"
#include "platform/files.hpp"
#include "platform/package.hpp"
#include "platform/signature.hpp"
#include "shell/settings.hpp"

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <iostream>

using namespace tallowby;
namespace fs = std::filesystem;

namespace {

// Both subcommands share this one set of values, and each fills only its own part. privateKey
// serves both ways: keys writes to that path, room reads from it.
struct Arguments {
    fs::path privateKey;
    fs::path publicKey;
    int room = 0;
    fs::path baked;
    fs::path description;
    fs::path output;
    std::optional<fs::path> settings;
};

void makeKeys(const Arguments& given) {
    const platform::KeyPair keys = platform::makeKeyPair();
    platform::replaceFile(given.publicKey, keys.publicKey + "\n");
    // The mask applies to the whole process from here on, so the public key is written first,
    // under the caller's usual mask. A file then created with mode 0666 comes out as 0600,
    // readable by its owner alone.
    umask(S_IRWXG | S_IRWXO);
    platform::replaceFile(given.privateKey, keys.privateKey + "\n");
}

void packRoom(const Arguments& given) {
    const shell::Settings settings =
        shell::loadSettings(platform::resourceDirectory() / "settings.json", given.settings);
    // Checked before any packing, so a mistyped room number fails early.
    if (!settings.roomAddresses.contains(given.room))
        throw std::runtime_error("the settings give room " + std::to_string(given.room) +
                                 " no address to fetch it from");
    platform::ArchiveFiles files = platform::filesOf(*platform::loadLibrary(given.baked));
    // Replaces an entry of the same name, should the baked files hold one.
    files[fetched::descriptionFile] = platform::readFile(given.description);
    const std::string archive = platform::writeArchive(files);
    // What the game would refuse is never signed.
    fetched::readRoom(archive, given.room);
    const std::string package = fetched::seal(archive, given.room, platform::readFile(given.privateKey));
    // Measured after sealing, so whatever seal adds counts too. A package of exactly the limit
    // passes. Throwing here leaves the output path untouched.
    if (package.size() > platform::maxDownloadSize)
        throw std::runtime_error("the package is larger than the game will download");
    platform::replaceFile(given.output, package);
}

} // namespace

// The try spans the whole body, so an exception thrown by either subcommand's work ends in the
// handler below.
int main(int argc, char** argv) try {
    Arguments given;
    CLI::App cli("Makes the signed packages of fetched rooms.", "tallowby-pack");
    cli.require_subcommand(1);

    CLI::App& keys = *cli.add_subcommand("keys", "Make a key pair");
    // A path that already exists is refused, so a second run can't overwrite a private key. The
    // public file has no such check and is replaced.
    keys.add_option("private", given.privateKey, "The file to keep secret")
        ->required()
        ->check(CLI::NonexistentPath);
    keys.add_option("public", given.publicKey, "The file whose text goes into the settings")->required();
    keys.callback([&] { makeKeys(given); });

    CLI::App& room = *cli.add_subcommand("room", "Check, pack and sign a room");
    room.add_option("number", given.room, "The room's number")->required();
    room.add_option("baked", given.baked, "What tallowby-bake made of its folder")->required();
    room.add_option("description", given.description, "Its room.json")->required();
    room.add_option("--key", given.privateKey, "The private key's file")->required();
    room.add_option("-o,--output", given.output, "The package to write")->required();
    room.add_option("--settings", given.settings, "Settings laid over the game's own, which name the fetched rooms")
        ->check(CLI::ExistingFile);
    room.callback([&] { packRoom(given); });

    // Runs the chosen callback once its options are stored in given. Parse errors and --help
    // return from main here with CLI11's own exit code; other exceptions go on to the handler,
    // which returns 1.
    CLI11_PARSE(cli, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tallowby-pack: " << error.what() << '\n';
    return 1;
}
