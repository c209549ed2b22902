// The instance behind a Clip handle. Private to this folder.
#pragma once

#include "display/clip.hpp"

#include <map>

namespace tallowby::display {

class Stage;

/// What all the clips made from one library share.
struct Origin {
    std::shared_ptr<const Library> library;
    Binder binder;
};

/// The pointer handlers of one owner.
class Listeners {
public:
    void add(Event event, Handler handler);
    void remove(Event event);
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    bool has(Event event) const;
    /// Copies, because a handler may change the list while it runs.
    std::vector<Handler> of(Event event) const;

private:
    std::vector<std::pair<Event, Handler>> entries_;
};

struct Node : std::enable_shared_from_this<Node> {
    /// One layer of the current frame. A picture has no node, and a clip added by code has no placement.
    struct Layer {
        const Placement* placement = nullptr;
        std::shared_ptr<Node> node;
        bool onTop = false;

        const PicturePlacement* picture() const {
            return placement && placement->picture ? &*placement->picture : nullptr;
        }
    };

    enum class Showing { Keep, Afresh };

    Node(Stage& stage, Node* parent, std::shared_ptr<const Origin> origin, const Symbol& symbol);

    /// Builds the first frame's children, all the way down, without running anything.
    void build();
    /// Gives a freshly built clip and its children their behaviour, and runs their first scripts.
    void awaken();
    void show(int target, Showing showing);
    void play();
    void stop() const { playing.cancel(); }
    void detach(const Node& child);

    Node* child(std::string_view childName) const;
    std::string path() const;
    Matrix toStage() const;
    /// The box around its shape after `transform`, which starts from its own coordinates.
    Rect bounds(const Matrix& transform) const;
    /// The box around the pictures that it and its visible children show, whatever hit boxes stand for its shape.
    Rect drawnBounds(const Matrix& transform) const;
    /// The box around its pictures and its visible children, each child's box given by `childBox`.
    Rect layersBox(const Matrix& transform, Rect (Node::*childBox)(const Matrix&) const) const;
    Rect solidBox(const PicturePlacement& picture) const;
    bool takesInput() const { return symbol.blocks || !listeners.empty(); }

    Stage& stage;
    Node* parent;
    std::shared_ptr<const Origin> origin;
    const Symbol& symbol;

    std::string name;
    Pose pose;
    bool visible = true;
    bool inert = false;
    bool handCursor = false;
    bool departed = false;
    std::optional<Glow> glow;
    std::string text;
    int frame = 1;
    std::vector<Layer> layers;
    Listeners listeners;
    Listeners screenListeners;
    std::multimap<int, Handler> scripts;
    std::vector<std::shared_ptr<void>> owned;

private:
    std::vector<std::shared_ptr<Node>> layOut(Showing showing);
    std::shared_ptr<Node> makeChild(const InstancePlacement& instance);
    void bind();
    void runScripts(const std::vector<std::shared_ptr<Node>>& entered);
    void advance();
    void leaveStage();
    void depart();

    Timer playing;
    bool bound = false;
    bool awake = false;
    unsigned showings = 0;
};

} // namespace tallowby::display
