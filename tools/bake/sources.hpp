// The SVG files of one content folder and of the kit, and the ids that they share.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace tallowby::bake {

/// Every function throws BakeError for what is malformed, missing or defined twice.
class Sources {
public:
    /// An id of the folder takes the place of the same id in the kit, which is how a room restyles a fitting.
    Sources(const std::filesystem::path& folder, const std::filesystem::path& kit);

    /// The top element of the one file that is marked `t:root`.
    pugi::xml_node root() const;
    /// The top element of the folder's file with this name, or an empty node.
    pugi::xml_node file(const std::string& stem) const;
    /// The element with this id, or an empty node.
    pugi::xml_node find(const std::string& id) const;
    /// "file:line: <tag>"
    std::string where(pugi::xml_node node) const;

private:
    using Index = std::map<std::string, pugi::xml_node>;

    struct File {
        std::filesystem::path path;
        std::vector<std::ptrdiff_t> lineEnds;
        pugi::xml_document document;

        std::string at(std::ptrdiff_t offset) const;
    };

    void load(const std::filesystem::path& folder, Index& ids, Index& stems);
    void addIds(pugi::xml_node node, Index& ids) const;

    std::filesystem::path folder_;
    std::list<File> files_;
    Index ids_;
    Index stems_;
};

} // namespace tallowby::bake
