/*
 * Walks the XML nodes recursively and appends finished Elements to the parent it is given. A node
 * passes through expand, which runs it once for each pass of its t:each, then expandOnce, which
 * settles its variables, condition and attributes and chooses where its children come from.
 * Variables travel down in a Scope that is copied at each step, so nothing set on an element
 * reaches its siblings. Views and definitions start from an empty scope. Helpers report faults as
 * std::invalid_argument, and expand adds the place and rethrows them as BakeError.
 */
#include "tools/bake/expander.hpp"

#include "tools/bake/syntax.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace tallowby::bake {

namespace {

using Names = std::set<std::string, std::less<>>;

// Counts nested elements, with templates included, so a template that uses itself ends in an error
// and not in a stack overflow.
constexpr int maxDepth = 200;

/// Drawn only where something refers to them.
const Names definitionTags{"defs", "linearGradient", "radialGradient", "filter", "pattern", "clipPath",
                           "mask", "marker",         "title",          "desc",   "metadata"};
/// The renderer drops these without a word, or would read files that the cache knows nothing of.
const Names refusedTags{"feDropShadow", "feImage",       "image",  "style",
                        "script",       "foreignObject", "symbol", "xi:include"};
// Acted on here and not copied to the element. An id would be repeated by every pass or use, so
// definition() puts it back where it is needed.
const Names consumedAttributes{"id", "t:each", "t:if", "t:with", "t:params", "t:slot"};
// Left on the element for later steps. Any other "t:" name is refused by check, so a new one has
// to be added to one of these two lists.
const Names structureAttributes{"t:root", "t:views",  "t:name",  "t:class",  "t:frames", "t:length", "t:stop",
                                "t:loop", "t:motion", "t:hit",   "t:blocks", "t:inert",  "t:hidden", "t:alpha",
                                "t:mask", "t:field",  "t:light", "t:unlit",  "t:loose",  "t:crop",   "t:label"};

/// "n in 1..4", "name in moth bee" or "x,y in 10,20 30,40": the variables of each pass. `index` counts the passes.
std::vector<Variables> passesOf(const std::string& each) {
    const std::size_t in = each.find(" in ");
    if (in == std::string::npos)
        throw std::invalid_argument("t:each takes the form \"name in values\"");
    const std::vector<std::string> names = split(each.substr(0, in), ",");
    std::vector<std::string> items;
    for (const std::string& word : split(each.substr(in + 4))) {
        const std::size_t dots = word.find("..");
        if (dots == std::string::npos) {
            items.push_back(word);
            continue;
        }
        // Both ends are included, so "1..4" gives four passes. "3..1" gives none, and the element
        // vanishes.
        const auto last = static_cast<int>(parseNumber(word.substr(dots + 2)));
        for (auto n = static_cast<int>(parseNumber(word.substr(0, dots))); n <= last; ++n)
            items.push_back(std::to_string(n));
    }
    std::vector<Variables> passes;
    for (const std::string& item : items) {
        const std::vector<std::string> values = split(item, ",");
        if (values.size() != names.size())
            throw std::invalid_argument("\"" + item + "\" does not hold one value for each name of t:each");
        Variables& pass = passes.emplace_back();
        // Counts from 1, as the pass has already been added. "x,y in 10,20 30,40" gives x=10,
        // y=20, index=1 and then x=30, y=40, index=2.
        pass["index"] = std::to_string(passes.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            pass[names[i]] = values[i];
    }
    return passes;
}

/// In order, so that a value may use the ones before it.
void assign(std::string_view assignments, Variables& variables, const Names& except = {}) {
    // With w=10 set first, a following h={w*2} becomes 20. Names in `except` keep the value they
    // already have.
    for (const auto& [name, value] : parseAssignments(assignments))
        if (!except.contains(name))
            variables[name] = substitute(value, variables);
}

bool fontIsInstalled(const std::string& family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Lists just the fonts that carry this family, whereas a fontconfig match would settle for a
    // substitute.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, pattern.get(), nullptr),
                                                                        FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

} // namespace

Expander::Expander(const Sources& sources, std::optional<std::string> onlyView)
    : sources_(sources), onlyView_(std::move(onlyView)) {}

// The holder is there because expand can only append to a parent.
Element Expander::root() {
    Element holder;
    expand(sources_.root(), {}, holder);
    return std::move(holder.children.front());
}

// Expanded once and then kept. It sees no variables of the element that refers to it, so one copy
// serves every reference. The map does not move its entries, so a returned reference stays good
// while further definitions are added.
const Element& Expander::definition(const std::string& id, const Element& from) {
    if (!definitions_.contains(id)) {
        const pugi::xml_node node = sources_.find(id);
        if (!node)
            throw BakeError(from.where, "nothing has the id \"" + id + "\"");
        Element holder;
        expand(node, {}, holder);
        Element& definition = definitions_[id] = std::move(holder.children.at(0));
        definition.attributes["id"] = id;
    }
    return definitions_.at(id);
}

void Expander::expand(pugi::xml_node node, const Scope& scope, Element& parent) {
    try {
        const auto each = node.attribute("t:each");
        // Without t:each there is a single pass that sets nothing. The list itself may come from a
        // formula, but not from t:with on the same element, which is read later.
        for (Variables& pass :
             each ? passesOf(substitute(each.value(), scope.variables)) : std::vector<Variables>(1)) {
            Scope inner = scope;
            for (auto& [name, value] : pass)
                inner.variables[name] = std::move(value);
            expandOnce(node, std::move(inner), parent);
        }
    } catch (const std::invalid_argument& error) {
        // A fault inside a template also names the use that called it. BakeError is no
        // std::invalid_argument, so the outer calls let it through and the innermost place is the
        // one reported.
        const std::string via = scope.caller ? " (used at " + sources_.where(scope.caller) + ")" : "";
        throw BakeError(sources_.where(node), error.what() + via);
    }
}

// Children come from one of four sources: the target of a use, the view files, the caller's
// children for a slot, or the node itself. Slot children are expanded in the caller's scope, so
// they see its variables and not the template's. If the caller has no children, the slot's own
// serve as the default.
void Expander::expandOnce(pugi::xml_node node, Scope scope, Element& parent) {
    if (++scope.depth > maxDepth)
        throw std::invalid_argument("it contains itself");
    // Comes after t:each and before t:if, so assignments can use the pass, and the condition and
    // attributes can use both.
    assign(node.attribute("t:with").value(), scope.variables);
    if (const auto test = node.attribute("t:if");
        test && evaluate(substitute(test.value(), scope.variables), scope.variables) == 0)
        return;

    Element element{.tag = node.name(), .where = sources_.where(node)};
    // The parser accepts an attribute given twice, so the failed emplace is what reveals it.
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const bool foreign = name.starts_with("xmlns") || (name.find(':') != name.npos && !name.starts_with("t:"));
        if (name == "xlink:href")
            element.attributes["href"] = substitute(attribute.value(), scope.variables);
        else if (!foreign && !consumedAttributes.contains(name) &&
                 !element.attributes.emplace(name, substitute(attribute.value(), scope.variables)).second)
            throw std::invalid_argument("malformed SVG: " + std::string(name) + " is given twice");
    }
    // Runs before a use is turned into a group, so it sees the attributes as they were written.
    check(element);

    // A clip path may hold no group, so a `use` in it stays a reference.
    if (element.tag == "use" && parent.tag != "clipPath")
        inlineUse(node, scope, element);
    else if (element.has("t:views"))
        addViews(element);
    else if (node.attribute("t:slot") && scope.caller && scope.caller.first_child())
        expandChildren(scope.caller, *scope.callerScope, element);
    else
        expandChildren(node, scope, element);
    parent.children.push_back(std::move(element));
}

// Definitions are passed over because Writer asks for them by id. Comments and CDATA sections are
// dropped too.
void Expander::expandChildren(pugi::xml_node node, const Scope& scope, Element& parent) {
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata)
            parent.children.push_back({.text = substitute(child.value(), scope.variables)});
        else if (child.type() == pugi::node_element && !definitionTags.contains(std::string_view(child.name())))
            expand(child, scope, parent);
    }
}

void Expander::inlineUse(pugi::xml_node use, const Scope& scope, Element& group) {
    const std::string href = group.get("href");
    const pugi::xml_node target = href.starts_with('#') ? sources_.find(href.substr(1)) : pugi::xml_node();
    if (!target)
        throw std::invalid_argument("\"" + href + "\" refers to nothing");

    group.tag = "g";
    // The offset goes after the use's own transform, as SVG asks: rotate(30) with x=5 becomes
    // "rotate(30) translate(5 0)", so the offset is rotated as well.
    if (group.has("x") || group.has("y"))
        group.attributes["transform"] += " translate(" + group.get("x", "0") + " " + group.get("y", "0") + ")";
    // A leftover href would make Writer copy the target into defs as well.
    for (const char* used : {"href", "x", "y"})
        group.attributes.erase(used);

    // Names that the use sets itself, whose values are already in the scope. The others take the
    // default from t:params even if an outer variable has the same name: with size=99 outside and
    // size=10 in t:params, the template gets 10 unless the use gives a size.
    Names given;
    for (const auto& [name, value] : parseAssignments(use.attribute("t:with").value()))
        given.insert(name);
    // Points at the caller's scope without copying it, which holds because the expansion ends
    // before that scope does. The depth is carried on so that recursion is noticed.
    Scope inner{.variables = scope.variables, .caller = use, .callerScope = &scope, .depth = scope.depth};
    assign(target.attribute("t:params").value(), inner.variables, given);
    expand(target, inner, group);
}

// "a - b" puts a on frame 1 and b on frame 3, since a dash uses up a frame.
void Expander::addViews(Element& group) {
    int frame = 0;
    for (const std::string& label : split(group.get("t:views"))) {
        ++frame;
        if (label == "-")
            continue;
        const pugi::xml_node file = sources_.file(label);
        if (!file)
            throw std::invalid_argument("the view has no file " + label + ".svg");
        // Without onlyView every label matches. Otherwise the other views become empty groups,
        // which keeps labels and frame numbers as in a full bake.
        if (onlyView_.value_or(label) == label)
            expand(file, {}, group);
        else
            group.children.push_back({.where = sources_.where(file)});
        // The view just added. Its view box moves to t:view and must be read before it is erased
        // below.
        Element& view = group.children.back();
        view.tag = "g";
        view.attributes["t:view"] = view.get("viewBox", "0 0 1200 675");
        view.attributes["t:label"] = label;
        view.attributes["t:frames"] = std::to_string(frame);
        view.attributes.erase("viewBox");
    }
}

void Expander::check(const Element& element) {
    if (refusedTags.contains(element.tag))
        throw std::invalid_argument("the baker cannot draw this element");
    for (const auto& [name, value] : element.attributes)
        if (name.starts_with("t:") && !structureAttributes.contains(name))
            throw std::invalid_argument("unknown attribute " + name);
    // A font in a style would slip past the check of font-family below.
    if (element.get("style").find("font") != std::string::npos)
        throw std::invalid_argument("give fonts as attributes, not in a style");
    parseTransform(element.get("transform"));
    // The whole value is looked up as one family, so a list of fallbacks separated by commas is
    // refused. Families found once are remembered to spare further queries.
    if (const std::string family = element.get("font-family");
        !family.empty() && !installedFonts_.contains(family)) {
        if (!fontIsInstalled(family))
            throw std::invalid_argument("the font \"" + family + "\" is not installed");
        installedFonts_.insert(family);
    }
}

} // namespace tallowby::bake
