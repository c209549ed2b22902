// Opens web pages outside the game.
#pragma once

#include <string>
#include <vector>

namespace tallowby::platform {

class Browser {
public:
    virtual ~Browser() = default;

    /// Ignores anything but an http or https address: the system would as gladly run a file or another program.
    void open(const std::string& address);

private:
    virtual void launch(const std::string& address) = 0;
};

class SystemBrowser final : public Browser {
    void launch(const std::string& address) override;
};

/// Opens nothing, and remembers what it would have opened.
class HeadlessBrowser final : public Browser {
public:
    std::vector<std::string> opened;

private:
    void launch(const std::string& address) override { opened.push_back(address); }
};

} // namespace tallowby::platform
