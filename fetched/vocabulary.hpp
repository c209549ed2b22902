// The names by which the parts of a description refer to one another.
#pragma once

#include "engine/script.hpp"
#include "fetched/entry.hpp"

#include <set>

namespace tallowby::fetched {

/// Each look-up throws display::ContentError for a name that stands for nothing.
class Vocabulary {
public:
    explicit Vocabulary(const Entry& description);

    int objectCount() const { return static_cast<int>(objects_.size()); }
    int object(const Entry& name) const;
    std::string view(const Entry& label) const;

    /// A flag that something waits for. An object's name is the flag that it has been taken.
    engine::Flag flagRead(const Entry& name);
    engine::Flag flagSet(const Entry& name);
    /// All the flags in the entry's list `when`.
    engine::Condition condition(const Entry& entry);

    int targetUsed(const Entry& number);
    int targetPlaced(const Entry& number);
    int objectPlaced(const Entry& name);

    /// Once all is read: refuses a flag that nothing sets, and a target or an object that stands nowhere.
    void checkAllAreMet() const;

private:
    void need(const Entry& entry, const std::string& what) { needs_.emplace_back(entry, what); }

    std::vector<std::string> objects_;
    std::set<std::string> views_;
    std::vector<std::pair<Entry, std::string>> needs_;
    std::set<std::string> provided_;
};

} // namespace tallowby::fetched
