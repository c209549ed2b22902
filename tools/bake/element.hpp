// An SVG element after every repeat, template and formula in it has been worked out.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallowby::bake {

/// A fault in the content. Its message starts with the file, line and element.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

struct Element {
    std::string tag; ///< Empty for a run of text.
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;
    std::string where;

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string get(std::string_view name, std::string_view fallback = {}) const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? std::string(fallback) : found->second;
    }
};

} // namespace tallowby::bake
