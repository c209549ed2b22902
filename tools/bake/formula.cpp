/*
 * Replaces the formulas in a text by their values. substitute cuts out each pair of braces,
 * resolve decides which kind of formula it holds, and evaluate passes arithmetic to a Calculator
 * around muParser. Variables are stored as text and become numbers when the arithmetic names them,
 * so words and lists can share the same map.
 */
#include "tools/bake/formula.hpp"

#include "chance/shuffle.hpp"
#include "display/geometry.hpp"
#include "tools/bake/syntax.hpp"

#include <muParser.h>

#include <cmath>
#include <deque>

namespace tallowby::bake {

namespace {

// Takes the sign of b, unlike std::fmod: modulo(-1, 3) is 2. The list lookup relies on this.
double modulo(double a, double b) {
    return a - b * std::floor(a / b);
}

const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end())
        throw std::invalid_argument("there is no variable \"" + std::string(name) + "\"");
    return found->second;
}

class Calculator {
public:
    Calculator() {
        parser_.DefineFun(
            "sin", +[](double degrees) { return std::sin(display::radians(degrees)); });
        parser_.DefineFun(
            "cos", +[](double degrees) { return std::cos(display::radians(degrees)); });
        parser_.DefineFun(
            "tan", +[](double degrees) { return std::tan(display::radians(degrees)); });
        parser_.DefineFun(
            "floor", +[](double number) { return std::floor(number); });
        parser_.DefineFun("mod", modulo);
        // The seed counts to three decimals: 1.2341 and 1.2344 both become 1234 and give the same
        // number.
        parser_.DefineFun(
            "rand", +[](double seed) {
                return chance::seededChance(static_cast<std::uint64_t>(std::llround(seed * 1000)))();
            });
        // The parser calls lookUp for each name it does not know yet, so nothing needs declaring
        // beforehand. It keeps `this`, so a Calculator must not be moved.
        parser_.SetVarFactory(lookUp, this);
        // The optimizer folds (n-1)/3 into n/3 - 1/3, which falls just short of 2 for n = 7 and is floored to 1.
        parser_.EnableOptimizer(false);
    }

    double operator()(const std::string& arithmetic, const Variables& variables) {
        variables_ = &variables;
        values_.clear();
        try {
            // The parser would otherwise remember names from the last formula, whose pointers lead
            // into the values just cleared.
            parser_.ClearVar();
            parser_.SetExpr(arithmetic);
            const double result = parser_.Eval();
            // A division by zero may come back as infinity or NaN without a parser error.
            if (!std::isfinite(result))
                throw std::invalid_argument("{" + arithmetic + "} gives no number");
            return result;
        } catch (const mu::Parser::exception_type& error) {
            throw std::invalid_argument("{" + arithmetic + "}: " + error.GetMsg());
        }
    }

private:
    static double* lookUp(const char* name, void* self) {
        auto& calculator = *static_cast<Calculator*>(self);
        return &calculator.values_.emplace_back(parseNumber(valueOf(name, *calculator.variables_)));
    }

    mu::Parser parser_;
    const Variables* variables_ = nullptr;
    // A deque, because the parser holds pointers to these numbers and a vector would move them as
    // it grows.
    std::deque<double> values_;
};

std::string resolve(const std::string& formula, const Variables& variables) {
    // Comes first so that a plain name yields its text unchanged, whether or not it is a number.
    if (const auto plain = variables.find(formula); plain != variables.end())
        return plain->second;
    if (formula.starts_with('#'))
        return std::to_string(split(valueOf(formula.substr(1), variables)).size());
    const std::size_t bracket = formula.find('[');
    if (bracket == std::string::npos || !formula.ends_with(']'))
        return formatNumber(evaluate(formula, variables));
    const std::vector<std::string> words = split(valueOf(formula.substr(0, bracket), variables));
    if (words.empty())
        throw std::invalid_argument("{" + formula + "}: the list is empty");
    // The position may itself be arithmetic: "c[n+1]" evaluates "n+1".
    const double position = evaluate(formula.substr(bracket + 1, formula.size() - bracket - 2), variables);
    // Positions count from 1 and wrap around. With three words, 4 gives the first, 0 the last and
    // 2.9 the second.
    return words[static_cast<std::size_t>(modulo(std::floor(position) - 1, static_cast<double>(words.size())))];
}

} // namespace

double evaluate(const std::string& arithmetic, const Variables& variables) {
    // Building a parser for each formula would be wasteful, and its state cannot be shared, so
    // each thread keeps one.
    thread_local Calculator calculate;
    return calculate(arithmetic, variables);
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // Ends at the first closing brace, so formulas cannot be nested. Inserted values are not
        // searched again.
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::invalid_argument("a formula lacks its closing brace");
        result += text.substr(0, open);
        result += resolve(std::string(text.substr(open + 1, close - open - 1)), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace tallowby::bake
