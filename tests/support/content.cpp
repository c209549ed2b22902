#include "tests/support/content.hpp"

#include "platform/files.hpp"
#include "tools/bake/baker.hpp"

namespace tallowby::test {

namespace fs = std::filesystem;

fs::path sourceFolder() {
    return TALLOWBY_SOURCE_DIR;
}

std::shared_ptr<const display::Library> baked(const std::string& root,
                                              const std::map<std::string, std::string>& views) {
    const ScratchFolder folder;
    const auto write = [&](const std::string& name, const std::string& attributes, const std::string& body) {
        platform::replaceFile(folder.path() / (name + ".svg"), "<svg " + attributes + ">\n" + body + "</svg>",
                              platform::Durability::Cached);
    };
    write("root", R"(t:root="")", root);
    for (const auto& [label, body] : views)
        write(label, "", body);
    return std::make_shared<const display::Library>(bake::bake(
        {.folder = folder.path(), .kit = sourceFolder() / "content/kit", .cache = bake::defaultCache()}));
}

} // namespace tallowby::test
