// The JSON form of a library. A member that has its default value is left out.
#include "display/library.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tallowby::display {

using nlohmann::json;

namespace {

// writeLayout() stamps this number and parseLayout() accepts no other, so a change of the form
// needs a new one.
constexpr int layoutVersion = 1;
constexpr int maxPictureSide = 4096;
constexpr int maxDepth = 32;
constexpr std::size_t maxLayers = 100'000;
constexpr double maxMagnitude = 1e6;
constexpr double maxTextSize = 400;
constexpr std::size_t maxTextLength = 200;

void require(bool holds, const char* complaint) {
    if (!holds)
        throw ContentError(std::string("bad layout: ") + complaint);
}

template <class... Numbers>
json packed(Numbers... numbers) {
    return json::array({std::round(numbers * 1e6) / 1e6 ...});
}

template <class... Numbers>
void unpack(const json& list, Numbers&... numbers) {
    // The fold runs from left to right, so the arguments take the elements in order. A list that
    // is too short makes at() throw, which parseLayout() turns into a ContentError.
    std::size_t next = 0;
    ((numbers = list.at(next++).get<double>()), ...);
    require(((std::abs(numbers) <= maxMagnitude) && ...), "a number is out of range");
}

/// Reads through a double, because converting a huge JSON number straight to an integer is undefined.
int whole(const json& number, int least, int most) {
    const auto value = number.get<double>();
    require(value >= least && value <= most, "a whole number is out of range");
    // The range has been checked, so the cast cannot overflow. It cuts off a fraction, as 2.7 to
    // 2.
    return static_cast<int>(value);
}

int frameNumber(const json& number) {
    return whole(number, 1, maxFrames);
}

std::size_t indexBelow(const json& number, std::size_t count) {
    // With a count of 0 the upper limit is -1, so every index is refused.
    return static_cast<std::size_t>(whole(number, 0, static_cast<int>(count) - 1));
}

const json& listAt(const json& object, const char* key) {
    // Static, because the caller gets a reference that must outlive this call.
    static const json none = json::array();
    return object.contains(key) ? object.at(key) : none;
}

// Value{} must equal what the reader falls back on when the member is absent: false, an empty
// string or an empty list.
template <class Value>
void putUnlessDefault(json& object, const char* key, const Value& value) {
    if (value != Value{})
        object[key] = value;
}

} // namespace

// The JSON library finds this by argument-dependent lookup, which does not look into the unnamed
// namespace, so the conversions of Rect and Pose stand outside it.
void to_json(json& j, const Rect& r) {
    j = packed(r.x, r.y, r.w, r.h);
}

void from_json(const json& j, Rect& r) {
    unpack(j, r.x, r.y, r.w, r.h);
}

void to_json(json& j, const Pose& p) {
    j = packed(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.skew, p.alpha);
}

void from_json(const json& j, Pose& p) {
    unpack(j, p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.skew, p.alpha);
}

namespace {

json write(const Placement& layer) {
    json j = json::object();
    if (layer.frames != FrameSet{}) {
        // An empty set is written too, as an empty list. Left out, it would be read back as all
        // frames.
        j["frames"] = json::array();
        for (const auto& range : layer.frames.ranges)
            j["frames"].push_back({range.first, range.last});
    }
    if (layer.picture) {
        const Matrix& m = layer.picture->matrix;
        j["picture"] = layer.picture->picture;
        j["matrix"] = packed(m.a, m.b, m.c, m.d, m.e, m.f);
        return j;
    }
    const InstancePlacement& instance = *layer.instance;
    j["symbol"] = instance.symbol;
    j["pose"] = instance.pose;
    putUnlessDefault(j, "name", instance.name);
    putUnlessDefault(j, "hidden", instance.hidden);
    putUnlessDefault(j, "inert", instance.inert);
    // push_back() turns the missing member into a list, so an instance without motion writes none.
    for (const Keyframe& key : instance.motion)
        j["motion"].push_back({key.frame, key.pose, key.eased});
    return j;
}

json write(const Symbol& symbol) {
    json j{{"frames", symbol.frameCount}};
    putUnlessDefault(j, "class", symbol.className);
    putUnlessDefault(j, "labels", symbol.labels);
    putUnlessDefault(j, "stops", symbol.stops);
    putUnlessDefault(j, "loops", symbol.loops);
    putUnlessDefault(j, "blocks", symbol.blocks);
    putUnlessDefault(j, "hit", symbol.hitBoxes);
    if (symbol.mask)
        j["mask"] = *symbol.mask;
    // A field is a list without names, so this order must match the positions in readField(). Font
    // and alignment go out as numbers.
    if (const auto& field = symbol.field)
        j["field"] = {field->text, field->font, field->size, field->colour, field->align};
    for (const Placement& layer : symbol.layers)
        j["layers"].push_back(write(layer));
    return j;
}

Placement readLayer(const json& j, const Library& earlier) {
    Placement layer;
    // The default range covers all frames and must go before the listed ranges are added, or they
    // would limit nothing.
    if (j.contains("frames"))
        layer.frames.ranges.clear();
    for (const json& range : listAt(j, "frames"))
        layer.frames.ranges.push_back({frameNumber(range.at(0)), frameNumber(range.at(1))});
    if (j.contains("picture")) {
        Matrix m;
        unpack(j.at("matrix"), m.a, m.b, m.c, m.d, m.e, m.f);
        layer.picture = {indexBelow(j.at("picture"), earlier.pictures.size()), m};
        return layer;
    }
    // Holding only earlier symbols is what keeps a clip from containing itself.
    layer.instance = {.symbol = indexBelow(j.at("symbol"), earlier.symbols.size()),
                      .name = j.value("name", ""),
                      .pose = j.at("pose").get<Pose>(),
                      .hidden = j.value("hidden", false),
                      .inert = j.value("inert", false)};
    auto& motion = layer.instance->motion;
    for (const json& key : listAt(j, "motion")) {
        const int frame = frameNumber(key.at(0));
        // poseOnFrame() takes the first key at or after a frame as the upper neighbour, which is
        // right only when the frames rise. A second key on the same frame is refused too.
        require(motion.empty() || motion.back().frame < frame, "keyframes are out of order");
        motion.push_back({frame, key.at(1).get<Pose>(), key.at(2).get<bool>()});
    }
    return layer;
}

TextField readField(const json& j) {
    // whole() checks each number before it becomes an enum value. Font::Garamond and Align::End
    // are the limits because they are the last enumerators, so one added after them needs a new
    // limit here.
    TextField field{.text = j.at(0).get<std::string>(),
                    .font = static_cast<Font>(whole(j.at(1), 0, static_cast<int>(Font::Garamond))),
                    .size = j.at(2).get<double>(),
                    .colour = static_cast<std::uint32_t>(whole(j.at(3), 0, 0xffffff)),
                    .align = static_cast<Align>(whole(j.at(4), 0, static_cast<int>(Align::End)))};
    require(field.size > 0 && field.size <= maxTextSize && field.text.size() <= maxTextLength,
            "a text is too large");
    return field;
}

Symbol readSymbol(const json& j, const Library& earlier) {
    Symbol symbol{.className = j.value("class", ""),
                  .frameCount = frameNumber(j.at("frames")),
                  .loops = j.value("loops", false),
                  .blocks = j.value("blocks", false),
                  .hitBoxes = listAt(j, "hit").get<std::vector<Rect>>()};
    // Limited by this symbol's own frame count, not by maxFrames, so that a label leads to a frame
    // that show() accepts.
    for (const auto& label : listAt(j, "labels").items())
        symbol.labels[label.key()] = whole(label.value(), 1, symbol.frameCount);
    for (const json& stop : listAt(j, "stops"))
        symbol.stops.push_back(frameNumber(stop));
    if (j.contains("mask"))
        symbol.mask = j.at("mask").get<Rect>();
    if (j.contains("field"))
        symbol.field = readField(j.at("field"));
    for (const json& layer : listAt(j, "layers"))
        symbol.layers.push_back(readLayer(layer, earlier));
    return symbol;
}

/// A few symbols that each hold the one before many times over would otherwise exhaust memory or the stack.
void checkExtent(const Library& library) {
    struct Extent {
        std::size_t layers = 0;
        int depth = 1;
    };
    std::vector<Extent> extents;
    for (const Symbol& symbol : library.symbols) {
        Extent extent{.layers = symbol.layers.size()};
        for (const Placement& layer : symbol.layers) {
            if (!layer.instance)
                continue;
            // Symbols hold only earlier ones, so their totals are already known. If symbol 0 has
            // 10 pictures and symbol 1 holds it 100 times, that makes 100 + 100 * 10 = 1,100
            // layers at depth 2. A symbol 2 with 100 of those comes to 110,100 layers and is
            // refused.
            extent.layers += extents[layer.instance->symbol].layers;
            extent.depth = std::max(extent.depth, extents[layer.instance->symbol].depth + 1);
        }
        require(extent.layers <= maxLayers && extent.depth <= maxDepth, "a clip holds too much");
        extents.push_back(extent);
    }
}

} // namespace

bool FrameSet::contains(int frame) const {
    return std::ranges::any_of(ranges, [frame](Range r) { return frame >= r.first && frame <= r.last; });
}

Library parseLayout(std::string_view text) {
    try {
        const json j = json::parse(text);
        // Tested before the rest, so that a layout of another version is reported as such and not
        // as damaged.
        require(j.at("version") == layoutVersion, "it was baked for another version of the game");
        Library library;
        // Pictures come first because readLayer() checks indexes against the library read so far.
        // For the same reason each symbol is added only after it has been read, so it cannot refer
        // to itself.
        for (const json& p : j.at("pictures"))
            library.pictures.push_back({p.at(0).get<std::string>(), whole(p.at(1), 1, maxPictureSide),
                                        whole(p.at(2), 1, maxPictureSide), p.at(3).get<bool>(),
                                        p.at(4).get<Rect>()});
        for (const json& symbol : j.at("symbols"))
            library.symbols.push_back(readSymbol(symbol, library));
        require(!library.symbols.empty(), "it holds no clip");
        checkExtent(library);
        return library;
    } catch (const json::exception& error) {
        // A ContentError from require() is not a json::exception, so it passes by with its own
        // message.
        throw ContentError(std::string("bad layout: ") + error.what());
    }
}

std::string writeLayout(const Library& library) {
    // The list of pictures is written even when empty, because the reader demands it.
    json j{{"version", layoutVersion}, {"pictures", json::array()}};
    for (const Picture& p : library.pictures)
        j["pictures"].push_back({p.file, p.width, p.height, p.opaque, p.solid});
    for (const Symbol& symbol : library.symbols)
        j["symbols"].push_back(write(symbol));
    return j.dump();
}

} // namespace tallowby::display
