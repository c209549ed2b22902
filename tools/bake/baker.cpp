/*
 * Turns a content folder into a display library in three steps. The sources are compiled into a
 * plan of symbols and drawings, the drawings that the cache lacks are rasterised on several
 * threads, and the symbols are then linked to the cached pictures. A list of hash keys, parallel
 * to the plan's drawings, ties the steps together. The finished library still reads its picture
 * bytes from the cache folder, so that folder has to stay.
 */
#include "tools/bake/baker.hpp"

#include "platform/files.hpp"
#include "platform/signature.hpp"
#include "tools/bake/compiler.hpp"
#include "tools/bake/raster.hpp"
#include "tools/bake/syntax.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace tallowby::bake {

namespace fs = std::filesystem;

namespace {

/// Raise it whenever the same drawing would come out differently.
constexpr int rasterVersion = 4;

// The drawing's place in its source file is left out of the key, so markup that merely moves
// within a file keeps its picture.
std::string keyOf(const Drawing& drawing) {
    std::string input = std::to_string(rasterVersion) + drawing.svg + drawing.light;
    for (const double number : {drawing.region.x, drawing.region.y, drawing.region.w, drawing.region.h})
        input += " " + formatNumber(number);
    return platform::contentHash(input);
}

class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

    bool has(const std::string& key) const { return fs::exists(folder_ / (key + ".json")); }

    /// The description goes last: once it is there, the picture is too.
    void put(const std::string& key, const Raster& raster) const {
        const display::Picture& p = raster.picture;
        platform::replaceFile(folder_ / (key + ".webp"), raster.webp, platform::Durability::Cached);
        // The order of these nine values is the file format: describe() reads them back by index.
        // A change to it needs a new rasterVersion too, since has() would accept files in the old
        // order.
        const nlohmann::json facts{p.width,   p.height,  p.opaque,        p.solid.x,      p.solid.y,
                                   p.solid.w, p.solid.h, raster.origin.x, raster.origin.y};
        platform::replaceFile(folder_ / (key + ".json"), facts.dump(), platform::Durability::Cached);
    }

    /// Without the picture's bytes.
    Raster describe(const std::string& key) const {
        const auto j = nlohmann::json::parse(platform::readFile(folder_ / (key + ".json")));
        return {.picture = {key + ".webp", j[0], j[1], j[2], {j[3], j[4], j[5], j[6]}}, .origin = {j[7], j[8]}};
    }

private:
    fs::path folder_;
};

void drawMissing(const Plan& plan, const std::vector<std::string>& keys, const Cache& cache, const Job& job) {
    std::vector<std::size_t> missing;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (seen.insert(keys[i]).second && !cache.has(keys[i]))
            missing.push_back(i);
    // The longest first, so that no core is left alone with one at the end.
    std::ranges::stable_sort(missing, std::greater{}, [&](std::size_t i) { return plan.drawings[i].svg.size(); });

    // One rasteriser serves all the workers, so its draw() has to bear calls from several threads
    // at once.
    Rasteriser rasteriser;
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    std::size_t done = 0;
    const auto work = [&] {
        // Each increment claims one place in the list. With 3 missing, the workers get 0, 1 and 2
        // between them, and each one stops at its first number from 3 up.
        for (std::size_t taken = next++; taken < missing.size(); taken = next++) {
            cache.put(keys[missing[taken]], rasteriser.draw(plan.drawings[missing[taken]]));
            // The lock guards the count and also keeps the progress calls from overlapping.
            const std::scoped_lock lock(reporting);
            if (job.progress)
                job.progress(++done, missing.size());
        }
    };
    // hardware_concurrency() may return 0, and one worker is needed even then.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    // get() passes on what a worker threw. The other futures then wait for their threads as they
    // are destroyed, which happens before the locals above go, because workers was declared last.
    for (auto& worker : workers)
        worker.get();
}

/// Points each picture layer at its baked picture, and drops those in which nothing shows.
display::Library link(Plan plan, const std::vector<std::string>& keys, const Cache& cache) {
    display::Library library{.symbols = std::move(plan.symbols)};
    std::map<std::string, std::pair<Raster, std::size_t>> known;
    for (display::Symbol& symbol : library.symbols) {
        for (display::Placement& layer : symbol.layers) {
            if (!layer.picture)
                continue;
            // Up to here the layer's number means a drawing in the plan; below it becomes a
            // picture in the library. Keys a, a, b give the pictures 0, 0, 1.
            const std::string& key = keys[layer.picture->picture];
            if (!known.contains(key)) {
                // The index is noted before the picture is added, so it is the one that the
                // picture will get. An empty picture is not added, and its index goes unused.
                known[key] = {cache.describe(key), library.pictures.size()};
                if (known[key].first.picture.width > 0)
                    library.pictures.push_back(known[key].first.picture);
            }
            const auto& [raster, index] = known[key];
            // Read from the right: pixels are scaled to units, shifted to where the raster began,
            // then taken from the drawing into the clip.
            layer.picture = {index, layer.picture->matrix *
                                        display::Matrix::translation(raster.origin.x, raster.origin.y) *
                                        display::Matrix::scaling(1 / pixelsPerUnit, 1 / pixelsPerUnit)};
            if (raster.picture.width == 0)
                layer.picture.reset();
        }
        // Only layers are dropped. Symbols stay even when they end up empty, because instances
        // refer to them by number.
        std::erase_if(symbol.layers, [](const auto& layer) { return !layer.picture && !layer.instance; });
    }
    return library;
}

} // namespace

display::Library bake(const Job& job) {
    const Sources sources(job.folder, job.kit);
    Expander expander(sources, job.onlyView);
    Plan plan = compile(expander);

    std::vector<std::string> keys;
    // Must come before the plan is moved into link(), which needs the keys in the order of the
    // drawings.
    std::ranges::transform(plan.drawings, std::back_inserter(keys), keyOf);
    const Cache cache(job.cache);
    drawMissing(plan, keys, cache, job);

    display::Library library = link(std::move(plan), keys, cache);
    // The folder is copied into the closure, since the library may outlive the job.
    library.readPicture = [folder = job.cache](const display::Picture& p) {
        return platform::readFile(folder / p.file);
    };
    return library;
}

fs::path defaultCache() {
    const char* chosen = std::getenv("TALLOWBY_BAKE_CACHE");
    return chosen ? fs::path(chosen) : platform::userDirectory(platform::UserDirectory::Cache) / "bake";
}

} // namespace tallowby::bake
