// tallowby-look: draws one view to a PNG, for whoever is drawing it. It runs no game logic.
#include "display/stage.hpp"
#include "platform/files.hpp"
#include "platform/offscreen.hpp"
#include "tools/bake/baker.hpp"
#include "tools/bake/syntax.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace tallowby;

namespace {

/// "path=5" shows a frame, "path=540,332" moves the clip, and "path=show" or "path=hide" does that.
void apply(const display::Clip& root, const std::string& change) {
    // Each path is looked up when its turn comes, so a change acts on what the earlier ones left.
    for (const auto& [path, value] : bake::parseAssignments(change)) {
        const display::Clip clip = root[path];
        const std::vector<std::string> place = bake::split(value, ",");
        // Tried in this order: the two words, then two values with a comma between them, and
        // whatever remains is read as a frame.
        if (value == "show" || value == "hide")
            clip.setVisible(value == "show");
        else if (place.size() == 2)
            clip.moveTo({bake::parseNumber(place[0]), bake::parseNumber(place[1])});
        else
            clip.goTo(bake::parseFrame(value));
    }
}

// Goes on into unnamed and hidden clips, though it records neither. A parent's box comes before
// those of its children.
void collectBoxes(const display::Clip& clip, std::vector<display::Rect>& boxes) {
    for (const display::Clip& child : clip.children()) {
        if (!child.name().empty() && child.inSight())
            boxes.push_back(child.bounds());
        collectBoxes(child, boxes);
    }
}

} // namespace

// The handler around the whole body turns an exception from any step into a message and exit code
// 1.
int main(int argc, char** argv) try {
    bake::Job job{.cache = bake::defaultCache()};
    std::string view;
    std::vector<std::string> changes;
    std::filesystem::path output = "look.png";
    bool outlined = false;
    CLI::App cli("Draws one view of a content folder as the game would.", "tallowby-look");
    cli.add_option("folder", job.folder, "The content folder")->required();
    cli.add_option("view", view, "The view's label")->required();
    cli.add_option("changes", changes, "In order: PATH=FRAME, PATH=X,Y, PATH=show or PATH=hide");
    cli.add_option("-o,--output", output, "The PNG to write")->capture_default_str();
    cli.add_flag("--boxes", outlined, "Outline the shape of every named instance");
    // Returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(cli, argc, argv);

    // The kit lies beside the content folder: "shows/tale" gives "shows/kit". The path is
    // shortened as text, without following symbolic links.
    job.kit = (job.folder / ".." / "kit").lexically_normal();
    job.onlyView = view;
    display::Stage stage;
    const display::Clip root = stage.root().add(std::make_shared<const display::Library>(bake::bake(job)));
    // Comes before the changes, so that they apply to the chosen view.
    root.goTo(view);
    for (const std::string& change : changes)
        apply(root, change);

    // Gathered after the changes, so the outlines match the final picture. Without --boxes the
    // list stays empty.
    std::vector<display::Rect> boxes;
    if (outlined)
        collectBoxes(root, boxes);
    platform::Offscreen(platform::resourceDirectory() / "fonts").savePng(stage.drawList(), output, boxes);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
