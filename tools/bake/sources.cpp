/*
 * Parses every .svg file under the kit and the content folder, and indexes the elements by id and
 * the top elements by file name. The constructor does all the loading, and the public functions
 * then only look things up. The nodes they hand out point into documents that this object owns, so
 * they must not outlive it.
 */
#include "tools/bake/sources.hpp"

#include "tools/bake/element.hpp"

#include <algorithm>
#include <fstream>
#include <set>

namespace tallowby::bake {

namespace fs = std::filesystem;

Sources::Sources(const fs::path& folder, const fs::path& kit) : folder_(folder) {
    Index kitIds;
    Index kitStems;
    // The kit's stems go into a local index that is dropped, so root() and file() see the folder's
    // files alone.
    load(kit, kitIds, kitStems);
    load(folder, ids_, stems_);
    // merge() leaves keys that are already present untouched, so the folder's ids win over the
    // kit's.
    ids_.merge(kitIds);
}

void Sources::load(const fs::path& folder, Index& ids, Index& stems) {
    if (!fs::is_directory(folder))
        throw BakeError(folder, "no such folder");
    // Directory iteration has no fixed order. The set sorts the paths, so a clash is reported the
    // same way on each run.
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            paths.insert(entry.path());

    for (const fs::path& path : paths) {
        File& file = files_.emplace_back();
        file.path = path;
        std::ifstream stream(path, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        // Filled before parsing, because at() needs the line ends to place a parse error.
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
            file.lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
        if (const auto result = file.document.load_buffer(text.data(), text.size()); !result)
            throw BakeError(file.at(result.offset), std::string("malformed SVG: ") + result.description());
        if (!stems.emplace(path.stem(), file.document.document_element()).second)
            throw BakeError(path, "another file of this folder has the same name");
        addIds(file.document.document_element(), ids);
    }
}

void Sources::addIds(pugi::xml_node node, Index& ids) const {
    if (const auto id = node.attribute("id")) {
        const auto [first, fresh] = ids.emplace(id.value(), node);
        if (!fresh)
            throw BakeError(where(node), "the id \"" + first->first + "\" is taken by " + where(first->second));
    }
    for (const pugi::xml_node child : node.children())
        addIds(child, ids);
}

pugi::xml_node Sources::root() const {
    std::vector<pugi::xml_node> roots;
    // The attribute's presence is what counts, whatever its value.
    for (const auto& [stem, node] : stems_)
        if (node.attribute("t:root"))
            roots.push_back(node);
    if (roots.size() != 1)
        throw BakeError(folder_, "exactly one file must be marked t:root");
    return roots.front();
}

pugi::xml_node Sources::file(const std::string& stem) const {
    return stems_.contains(stem) ? stems_.at(stem) : pugi::xml_node();
}

pugi::xml_node Sources::find(const std::string& id) const {
    return ids_.contains(id) ? ids_.at(id) : pugi::xml_node();
}

std::string Sources::File::at(std::ptrdiff_t offset) const {
    return path.string() + ":" + std::to_string(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
}

std::string Sources::where(pugi::xml_node node) const {
    // The node must belong to a document in files_, as the result of the search is used unchecked.
    const auto file = std::ranges::find_if(files_, [&](const File& f) { return f.document.root() == node.root(); });
    return file->at(node.offset_debug()) + ": <" + node.name() + ">";
}

} // namespace tallowby::bake
