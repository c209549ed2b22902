// Draws one drawing to an encoded picture.
#pragma once

#include "display/library.hpp"
#include "tools/bake/drawing.hpp"

#include <future>
#include <memory>
#include <mutex>

namespace tallowby::bake {

struct Raster {
    display::Picture picture; ///< Without a file name. Its width is 0 when nothing shows.
    display::Point origin;    ///< Of its top left corner, in the drawing's units.
    std::string webp;
};

/// May be used from many threads at once. It draws each view's light only once.
class Rasteriser {
public:
    /// Throws BakeError.
    Raster draw(const Drawing& drawing);

private:
    struct Light;

    std::shared_ptr<const Light> lightFor(const Drawing& drawing);

    std::mutex mutex_;
    std::map<std::string, std::shared_future<std::shared_ptr<const Light>>> lights_;
};

} // namespace tallowby::bake
