/*
 * Compiles the expanded SVG tree into a plan: symbols with their layers, and the drawings that the
 * picture layers need. Each instance becomes a clip with a symbol of its own, compiled by
 * recursion, while neighbouring plain elements are gathered into runs that become one picture
 * each. What an element inherits travels down in a Setting that is copied at each step, so
 * siblings cannot affect one another. Pictures are drawn only when all the children of their clip
 * have been visited, because a run can grow until then.
 */
#include "tools/bake/compiler.hpp"

#include "tools/bake/syntax.hpp"

#include <algorithm>

namespace tallowby::bake {

using display::FrameSet;
using display::Matrix;
using display::Placement;
using display::Rect;
using display::Symbol;

namespace {

/// How far a loose picture may reach from its instance's origin.
constexpr Rect looseRegion{-1250, -1250, 2500, 2500};

bool isInstance(const Element& element) {
    return element.has("t:name") || element.has("t:class") || element.has("t:motion") || element.has("t:blocks");
}

bool isGroup(const Element& element) {
    return element.tag == "g" || element.tag == "svg";
}

/// Whether the element can go into a picture whole.
bool isPlain(const Element& element) {
    // A crop is the one such attribute that may stay inside a picture; any other in the subtree
    // means that the compiler has to look at it.
    const auto structural = [](const auto& attribute) {
        return attribute.first.starts_with("t:") && attribute.first != "t:crop";
    };
    return std::ranges::none_of(element.attributes, structural) && std::ranges::all_of(element.children, isPlain);
}

/// An instance that is a single shape becomes a group around that shape, so that all instances are alike.
void wrapShapes(Element& element) {
    for (Element& child : element.children)
        wrapShapes(child);
    // A text field stays unwrapped, because fieldOf() needs the text element itself.
    if (isGroup(element) || !isInstance(element) || element.has("t:field"))
        return;
    Element group{.tag = "g", .where = element.where};
    const auto moves = [](const auto& attribute) {
        return attribute.first.starts_with("t:") || attribute.first == "transform";
    };
    // A rect with t:name, transform and x gives the first two to the group and keeps x. They are
    // copied first, since erasing them destroys them.
    std::ranges::copy_if(element.attributes, std::inserter(group.attributes, group.attributes.end()), moves);
    std::erase_if(element.attributes, moves);
    group.children.push_back(std::move(element));
    element = std::move(group);
}

// The frames in both sets, with both ends of a range included: 1 to 4 and 3 to 8 share 3 to 4,
// while 1 to 2 and 5 to 6 share none.
FrameSet common(const FrameSet& one, const FrameSet& other) {
    FrameSet both{.ranges = {}};
    for (const auto& a : one.ranges)
        for (const auto& b : other.ranges)
            if (std::max(a.first, b.first) <= std::min(a.last, b.last))
                both.ranges.push_back({std::max(a.first, b.first), std::min(a.last, b.last)});
    return both;
}

// Collects the path from the root to each light. The search does not go on inside a light, so one
// nested in another is not listed twice.
void findLights(const Element& element, Lineage& lineage, std::vector<Lineage>& lights) {
    lineage.push_back(&element);
    if (element.has("t:light"))
        lights.push_back(lineage);
    else
        for (const Element& child : element.children)
            findLights(child, lineage, lights);
    // Leaves the caller's path as it was.
    lineage.pop_back();
}

/// The nearest value of an attribute that SVG inherits.
std::string inherited(const Lineage& lineage, std::string_view name, std::string_view fallback) {
    // Searches from the element outwards, so its own value wins over that of a group.
    const auto giver =
        std::find_if(lineage.rbegin(), lineage.rend(), [&](const Element* e) { return e->has(name); });
    return giver == lineage.rend() ? std::string(fallback) : (*giver)->get(name);
}

display::TextField fieldOf(const Lineage& lineage) {
    const Element& text = *lineage.back();
    const std::string fill = inherited(lineage, "fill", "#000000");
    // The exact form matters because the digits are read as one hexadecimal number below: #ff8000
    // becomes 16744448.
    if (text.tag != "text" || fill.size() != 7 || fill[0] != '#')
        throw std::invalid_argument("a text field is a <text> with a fill of the form #rrggbb");
    const std::string anchor = inherited(lineage, "text-anchor", "start");
    using display::Align;
    return {.text = text.children.empty() ? "" : text.children.front().text,
            .font = inherited(lineage, "font-family", "") == "Lato" ? display::Font::Lato : display::Font::Garamond,
            .size = parseNumber(inherited(lineage, "font-size", "16")),
            .colour = static_cast<std::uint32_t>(std::stoul(fill.substr(1), nullptr, 16)),
            .align = anchor == "middle" ? Align::Middle
                     : anchor == "end"  ? Align::End
                                        : Align::Start};
}

/// What an element takes from the groups around it.
struct Setting {
    Lineage lineage;
    // From the current group to the enclosing clip. Only instances use it; plain elements are
    // drawn from their whole lineage.
    Matrix toClip;
    FrameSet frames;
    Rect region = display::stageBounds;
    // Null when unlit. Runs compare the address, not the text, so each view's light counts as
    // different.
    const std::string* light = nullptr;
    // Drawn about the instance's origin and not in its place on the stage.
    bool loose = false;
    bool inert = false;
};

/// Plain elements that follow one another on the same frames, and become one picture.
struct Run {
    // An index and not a pointer, since the vector of layers grows while the run is open.
    std::size_t layer = 0;
    Setting setting;
    std::vector<Lineage> elements;
};

struct Clip {
    const Element& element;
    // From the clip's own coordinates to the stage, through all the clips around it.
    Matrix toStage;
    Symbol symbol;
    std::vector<Run> runs;
    // Whether the next plain element may still join the last run.
    bool runIsOpen = false;
    // Whether anything in the clip is visible: a picture, a text field or an instance that draws.
    bool draws = false;

    void reach(int frame) { symbol.frameCount = std::max(symbol.frameCount, frame); }
};

class Compiler {
public:
    explicit Compiler(Expander& expander) : expander_(expander) {}

    Plan run() {
        Element root = expander_.root();
        // Has to be finished before any lineage is built, because it moves elements and lineages
        // hold pointers to them. The tree must then stay in place until the last drawing is made.
        wrapShapes(root);
        Clip clip{.element = root};
        clip.symbol.className = root.get("t:root");
        fill(clip, {.lineage = {&root}});
        return std::move(plan_);
    }

private:
    /// Compiles what is inside a clip, and returns the number of its symbol.
    std::size_t fill(Clip& clip, const Setting& setting) {
        for (const Element& child : clip.element.children)
            visit(child, setting, clip);
        for (const Run& run : clip.runs)
            clip.symbol.layers[run.layer].picture = draw(run, clip);
        // Nested clips have been added by now, so a symbol always follows those that it contains,
        // and the root's is the last.
        plan_.symbols.push_back(std::move(clip.symbol));
        return plan_.symbols.size() - 1;
    }

    void visit(const Element& element, Setting setting, Clip& clip) {
        if (element.has("t:light") || element.tag.empty())
            return;
        try {
            enter(element, setting, clip);
            // An element that shares no frame with the groups around it is dropped with all that
            // is in it.
            if (setting.frames.ranges.empty())
                return;
            if (isInstance(element)) {
                addInstance(element, setting, clip);
                return;
            }
            for (const char* name :
                 {"t:hit", "t:hidden", "t:alpha", "t:mask", "t:field", "t:stop", "t:loop", "t:length", "t:loose"})
                if (element.has(name))
                    throw std::invalid_argument(std::string(name) +
                                                " needs an instance: give the element a t:name");
            // A shape goes into a picture whole even if it has frames or a label of its own, since
            // enter() has dealt with those. A group with such attributes is opened instead.
            if (!isGroup(element) || isPlain(element)) {
                addToRun(setting, clip);
                return;
            }
            setting.toClip = setting.toClip * parseTransform(element.get("transform"));
            for (const Element& child : element.children)
                visit(child, setting, clip);
        } catch (const std::invalid_argument& error) {
            // The parsers and checks throw without saying where, and the innermost element being
            // visited adds its position.
            throw BakeError(element.where, error.what());
        }
    }

    void enter(const Element& element, Setting& setting, Clip& clip) {
        if (element.has("t:view")) {
            setting.region = parseBox(element.get("t:view"));
            std::vector<Lineage> lights;
            // findLights() adds the element to the path itself, so this has to run before the
            // lineage gains it below.
            findLights(element, setting.lineage, lights);
            setting.light = lights.empty() ? nullptr : &lights_.emplace_back(inPlace(lights, expander_));
        }
        setting.lineage.push_back(&element);
        if (element.has("t:frames")) {
            const FrameSet own = parseFrames(element.get("t:frames"));
            for (const auto& range : own.ranges)
                clip.reach(range.last == display::maxFrames ? range.first : range.last);
            setting.frames = common(setting.frames, own);
        }
        if (element.has("t:label") && !setting.frames.ranges.empty())
            clip.symbol.labels[element.get("t:label")] = setting.frames.ranges.front().first;
        // Comes after the view's light is set, so an element with both attributes is unlit.
        if (element.has("t:unlit"))
            setting.light = nullptr;
        // Once a group is inert, a "0" further in does not undo it.
        setting.inert = setting.inert || element.get("t:inert", "0") != "0";
    }

    static void addToRun(const Setting& setting, Clip& clip) {
        const Element& element = *setting.lineage.back();
        if (isGroup(element) && element.children.empty())
            return;
        // Shapes on frames 1 to 2, 1 to 2 and 3 make two runs. An open run implies that there is
        // one, so back() is reached only when it exists.
        if (!clip.runIsOpen || clip.runs.back().setting.frames != setting.frames ||
            clip.runs.back().setting.light != setting.light) {
            clip.runs.push_back({.layer = clip.symbol.layers.size(), .setting = setting});
            // The layer is added empty to hold its place in the stacking order; fill() supplies
            // the picture later.
            clip.symbol.layers.push_back({.frames = setting.frames});
        }
        clip.runs.back().elements.push_back(setting.lineage);
        clip.runIsOpen = clip.draws = true;
    }

    void addInstance(const Element& element, const Setting& setting, Clip& parent) {
        Matrix own = parseTransform(element.get("transform"));
        // A text's x and y become part of its placement, so that the field starts at its own
        // origin.
        if (element.has("t:field"))
            own = own * Matrix::translation(parseNumber(element.get("x", "0")), parseNumber(element.get("y", "0")));
        display::InstancePlacement instance{.name = element.get("t:name", element.get("t:class")),
                                            .pose = display::Pose::from(setting.toClip * own),
                                            .hidden = element.has("t:hidden"),
                                            .inert = setting.inert,
                                            .motion = parseMotion(element.get("t:motion"), setting.toClip, own)};
        instance.pose.alpha = parseNumber(element.get("t:alpha", "1"));
        if (!instance.motion.empty())
            parent.reach(instance.motion.back().frame);
        // Groups open no clip, so names in different groups of one clip can clash too. The same
        // name on frames 1 to 2 and again on 3 to 4 is allowed.
        for (const Placement& other : parent.symbol.layers)
            if (other.instance && !instance.name.empty() && other.instance->name == instance.name &&
                !common(other.frames, setting.frames).ranges.empty())
                throw std::invalid_argument("the instance name \"" + instance.name +
                                            "\" is used twice on one frame");

        Clip clip{.element = element,
                  .toStage = parent.toStage * setting.toClip * own,
                  .symbol = symbolOf(setting.lineage)};
        // A field makes no run, so it has to be counted as visible here, before fill() moves the
        // symbol away.
        clip.draws = clip.symbol.field.has_value();
        // A moving instance leaves the place where it would be drawn, and all that is nested in it
        // goes along.
        const bool loose = setting.loose || element.has("t:loose") || element.has("t:motion");
        // Frames and toClip start afresh, because the new clip has its own timeline and
        // coordinates. Inertness is not passed on, as the instance itself carries it.
        instance.symbol = fill(
            clip, {.lineage = setting.lineage, .region = setting.region, .light = setting.light, .loose = loose});
        parent.symbol.layers.push_back({.frames = setting.frames, .instance = std::move(instance)});
        // A bare hit area hides nothing, so the picture around it need not be cut in two.
        parent.runIsOpen = parent.runIsOpen && !clip.draws;
        // Passed upwards, so that an instance which draws only through a nested one still ends the
        // run around it.
        parent.draws = parent.draws || clip.draws;
    }

    static Symbol symbolOf(const Lineage& lineage) {
        const Element& element = *lineage.back();
        Symbol symbol{.className = element.get("t:class"),
                      .frameCount = parseFrame(element.get("t:length", "1")),
                      .loops = element.has("t:loop"),
                      .blocks = element.has("t:blocks")};
        for (const std::string& stop : split(element.get("t:stop")))
            symbol.stops.push_back(parseFrame(stop));
        for (const std::string& box : split(element.get("t:hit"), ";"))
            symbol.hitBoxes.push_back(parseBox(box));
        if (element.has("t:mask"))
            symbol.mask = parseBox(element.get("t:mask"));
        if (element.has("t:field"))
            symbol.field = fieldOf(lineage);
        return symbol;
    }

    /// A picture is drawn at the size and angle at which it stands on the stage, so that it is sharp there.
    display::PicturePlacement draw(const Run& run, const Clip& clip) {
        Matrix toDrawing = clip.toStage;
        Drawing drawing{.region = run.setting.region, .where = run.elements.front().back()->where};
        if (run.setting.loose) {
            // Drops the shift but keeps scale and angle. If toStage doubles and shifts by (300,
            // 100), the clip's point (10, 0) is drawn at (20, 0) when loose and at (320, 100) in
            // place.
            toDrawing.e = toDrawing.f = 0;
            drawing.svg = aboutOrigin(run.elements, clip.element, toDrawing, expander_);
            drawing.region = looseRegion;
        } else {
            drawing.svg = inPlace(run.elements, expander_);
            drawing.light = run.setting.light ? *run.setting.light : "";
        }
        // Undoes whichever matrix was used above, so that both kinds of drawing land back on the
        // clip's own coordinates. A scale of 0 has no inverse.
        const auto toClip = toDrawing.inverse();
        if (!toClip)
            throw BakeError(clip.element.where, "an instance cannot be placed at a scale of 0");
        plan_.drawings.push_back(std::move(drawing));
        // The number is the drawing's position in the plan, which the baker uses to find its key.
        return {plan_.drawings.size() - 1, *toClip};
    }

    Expander& expander_;
    Plan plan_;
    // A list, because settings and runs keep pointers to these strings while more views add
    // theirs; a vector would move them as it grew.
    std::list<std::string> lights_;
};

} // namespace

Plan compile(Expander& expander) {
    return Compiler(expander).run();
}

} // namespace tallowby::bake
