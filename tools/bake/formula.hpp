// The `{...}` formulas in attribute values and text.
#pragma once

#include <map>
#include <string>

namespace tallowby::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{name}`, `{list[n]}`, `{#list}` and `{arithmetic}`. Throws std::invalid_argument.
std::string substitute(std::string_view text, const Variables& variables);
/// Throws std::invalid_argument.
double evaluate(const std::string& arithmetic, const Variables& variables);

} // namespace tallowby::bake
