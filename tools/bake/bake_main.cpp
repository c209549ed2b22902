// tallowby-bake: turns one content folder into one package.
#include "platform/files.hpp"
#include "platform/package.hpp"
#include "tools/bake/baker.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace tallowby;

int main(int argc, char** argv) try {
    // The cache has its default before the options are declared, so that the help text can show
    // it.
    bake::Job job{.cache = bake::defaultCache()};
    std::filesystem::path output;
    CLI::App cli("Bakes a folder of SVG content into a package of pictures and a layout.", "tallowby-bake");
    cli.add_option("folder", job.folder, "The content folder")->required();
    cli.add_option("package", output, "The package to write")->required();
    cli.add_option("--kit", job.kit, "The shared kit (default: kit, beside the folder)");
    cli.add_option("--cache", job.cache, "Where drawn pictures are kept")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    if (job.kit.empty())
        job.kit = (job.folder / ".." / "kit").lexically_normal();
    job.progress = [&](std::size_t done, std::size_t total) {
        // Reports only when another fifth is complete: of 10 pictures, after 2, 4, 6, 8 and 10.
        // With fewer than five, each picture is reported.
        if (done * 5 / total != (done - 1) * 5 / total)
            std::cout << job.folder.filename().string() << ": drawn " << done << " of " << total << std::endl;
    };
    // The bake and the archive are finished before the output is replaced, so a bake that throws
    // leaves the package as it was.
    platform::replaceFile(output, platform::writeArchive(platform::filesOf(bake::bake(job))));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
