// Works out repeats, conditions, templates and formulas, and checks that what is left can be drawn.
#pragma once

#include "tools/bake/element.hpp"
#include "tools/bake/formula.hpp"
#include "tools/bake/sources.hpp"

#include <optional>
#include <set>

namespace tallowby::bake {

/// The elements that it returns hold no `use`. Every function throws BakeError.
class Expander {
public:
    /// With `onlyView`, every other view is left empty, which is much quicker.
    Expander(const Sources& sources, std::optional<std::string> onlyView);

    /// The root file. Each of its views is a group marked `t:view`, on a frame of its own.
    Element root();
    /// The gradient, filter, pattern, clip path or mask that `from` refers to.
    const Element& definition(const std::string& id, const Element& from);

private:
    struct Scope {
        Variables variables;
        pugi::xml_node caller; ///< The `use` whose children fill a template's slot.
        const Scope* callerScope = nullptr;
        int depth = 0;
    };

    void expand(pugi::xml_node node, const Scope& scope, Element& parent);
    void expandOnce(pugi::xml_node node, Scope scope, Element& parent);
    void expandChildren(pugi::xml_node node, const Scope& scope, Element& parent);
    void inlineUse(pugi::xml_node use, const Scope& scope, Element& group);
    void addViews(Element& group);
    void check(const Element& element);

    const Sources& sources_;
    std::optional<std::string> onlyView_;
    std::map<std::string, Element> definitions_;
    std::set<std::string> installedFonts_;
};

} // namespace tallowby::bake
