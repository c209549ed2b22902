/*
 * Copies chosen elements out of the expanded tree into a fresh SVG document and returns it as
 * text. A Writer does the copying: it rebuilds the groups around each element and, whenever an
 * attribute refers to an id, fetches that definition from the Expander and puts it in defs first.
 * The two cutting functions differ in how much of each lineage they keep: inPlace keeps all of it,
 * while aboutOrigin replaces everything down to the instance with a single group. The view box is
 * left out here and is set later by framed.
 */
#include "tools/bake/drawing.hpp"

#include "tools/bake/syntax.hpp"

#include <algorithm>
#include <sstream>

namespace tallowby::bake {

namespace {

std::string textOf(const pugi::xml_document& document) {
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    return stream.str();
}

// One Writer builds one document. Its defs and crop numbers start afresh, so the same elements
// give the same text whatever was written before.
class Writer {
public:
    explicit Writer(Expander& expander) : expander_(expander), svg_(document_.append_child("svg")) {
        svg_.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg_.append_attribute("font-family") = "EB Garamond";
        defs_ = svg_.append_child("defs");
    }

    /// Neighbours that stand in the same group share one copy of it, so that its filter sees them together.
    void write(const std::vector<Lineage>& elements, std::size_t skipped, pugi::xml_node top) {
        // The source group and its copy at each level, as left by the previous element. Groups are
        // compared by address, so two that merely look alike are not merged.
        std::vector<std::pair<const Element*, pugi::xml_node>> open;
        for (const Lineage& lineage : elements) {
            pugi::xml_node parent = top;
            for (std::size_t i = skipped; i + 1 < lineage.size(); ++i) {
                const std::size_t level = i - skipped;
                if (level >= open.size() || open[level].first != lineage[i]) {
                    open.resize(level);
                    open.emplace_back(lineage[i], shell(*lineage[i], "g", parent));
                }
                parent = open[level].second;
            }
            // Closes groups deeper than this element. Given x in group A, then y outside it, then
            // z in A, the group is copied twice, which keeps z painted over y.
            open.resize(lineage.size() - 1 - skipped);
            whole(*lineage.back(), parent);
        }
    }

    /// The element without its children.
    pugi::xml_node shell(const Element& element, const std::string& tag, pugi::xml_node parent) {
        if (element.has("t:crop") && !element.has("clip-path") && tag != "g")
            throw BakeError(element.where, "t:crop goes on a group or a use");
        pugi::xml_node node = parent.append_child(tag.c_str());
        for (const auto& [name, value] : element.attributes) {
            if (name == "t:crop")
                node.append_attribute("clip-path") = cropTo(value).c_str();
            // Outer groups are copied as "g" whatever their tag was, and a view box means nothing
            // on a group.
            if (name.starts_with("t:") || (name == "viewBox" && tag == "g"))
                continue;
            node.append_attribute(name.c_str()) = value.c_str();
            if (name == "href" && value.starts_with('#'))
                define(value.substr(1), element);
            // A value may hold several references. The 5 skips "url(#", so "url(#glow)" gives
            // "glow".
            for (std::size_t at = value.find("url(#"); at != std::string::npos; at = value.find("url(#", at + 1))
                define(value.substr(at + 5, value.find(')', at) - at - 5), element);
        }
        return node;
    }

    pugi::xml_node top() const { return svg_; }

    std::string text() const { return textOf(document_); }

private:
    void whole(const Element& element, pugi::xml_node parent) {
        if (element.tag.empty()) {
            parent.append_child(pugi::node_pcdata).set_value(element.text.c_str());
            return;
        }
        const pugi::xml_node node = shell(element, element.tag, parent);
        for (const Element& child : element.children)
            whole(child, node);
    }

    // The id is noted before the definition is written, so definitions that refer to each other do
    // not recurse for ever. Those that a definition needs in turn arrive through shell.
    void define(const std::string& id, const Element& from) {
        if (defined_.insert(id).second)
            whole(expander_.definition(id, from), defs_);
    }

    /// The shape is path data, or a box.
    std::string cropTo(std::string shape) {
        // A box at 10,20 that is 30 wide and 40 high becomes "M10 20h30v40h-30Z".
        if (!shape.starts_with('M') && !shape.starts_with('m')) {
            const display::Rect box = parseBox(shape);
            shape = "M" + formatNumber(box.x) + " " + formatNumber(box.y) + "h" + formatNumber(box.w) + "v" +
                    formatNumber(box.h) + "h" + formatNumber(-box.w) + "Z";
        }
        const std::string id = "crop." + std::to_string(++crops_);
        pugi::xml_node clipPath = defs_.append_child("clipPath");
        clipPath.append_attribute("id") = id.c_str();
        clipPath.append_child("path").append_attribute("d") = shape.c_str();
        return "url(#" + id + ")";
    }

    Expander& expander_;
    // Must stay declared before svg_, which the constructor creates from it.
    pugi::xml_document document_;
    pugi::xml_node svg_;
    pugi::xml_node defs_;
    std::set<std::string> defined_;
    int crops_ = 0;
};

} // namespace

std::string inPlace(const std::vector<Lineage>& elements, Expander& expander) {
    Writer writer(expander);
    writer.write(elements, 0, writer.top());
    return writer.text();
}

// Each element must lie below the instance, and at the same depth under it, since the number of
// groups to skip is taken from the first lineage alone.
std::string aboutOrigin(const std::vector<Lineage>& elements, const Element& instance, const display::Matrix& shape,
                        Expander& expander) {
    const Lineage& first = elements.front();
    const auto own = std::ranges::find(first, &instance);
    Element group{.where = instance.where};
    // Runs from the outermost group inwards, so the nearest value wins, as in inheritance.
    // Transforms, opacity and filters of these groups are left behind.
    for (auto outer = first.begin(); outer != own; ++outer)
        for (const auto& [name, value] : (*outer)->attributes)
            if (name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font") ||
                name == "color" || name == "text-anchor")
                group.attributes[name] = value;
    for (const auto& [name, value] : instance.attributes)
        group.attributes[name] = value;
    // Replaces the instance's own transform, and with it the place where it stood.
    group.attributes["transform"] = formatTransform(shape);

    Writer writer(expander);
    writer.write(elements, static_cast<std::size_t>(own - first.begin()) + 1,
                 writer.shell(group, "g", writer.top()));
    return writer.text();
}

std::string framed(const std::string& svg, const display::Rect& region) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    const std::string box = formatNumber(region.x) + " " + formatNumber(region.y) + " " + formatNumber(region.w) +
                            " " + formatNumber(region.h);
    // Appends without looking for an existing view box, so the document must not have one yet.
    document.document_element().append_attribute("viewBox") = box.c_str();
    return textOf(document);
}

} // namespace tallowby::bake
