#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/json.h"
#include "engine/scene/node.h"

namespace stackwagon {

class Content;
struct ComponentType;
struct Field;

/// A template or scene file, checked and ready to be built any number of times.
class Blueprint {
public:
    Blueprint(const Json& json, Content& content);

    /// The nodes with their components and fields; nothing of it has run yet.
    std::unique_ptr<Node> Build(Scene* scene) const;
    Node& Prototype() const { return *_prototype; }

private:
    struct ComponentPlan {
        const ComponentType* type;
        std::string label;  // "Node/Type", for errors
        Json fields;
        bool enabled = true;
    };

    struct NodePlan {
        std::string name;
        std::string tag;
        int layer = 0;
        Vec3 position{0.f};
        float rotation = 0.f;
        Vec2 scale{1.f};
        bool active = true;
        std::vector<ComponentPlan> components;
        std::vector<NodePlan> children;
    };

    static NodePlan PlanNode(const Field& unnamed);
    static ComponentPlan PlanComponent(const Field& node, const Json::Member& member);
    static std::unique_ptr<Node> BuildNode(const NodePlan& plan, Scene* scene);
    void ReadFields(const NodePlan& plan, Node& node) const;

    Content& _content;
    NodePlan _root;
    std::unique_ptr<Node> _prototype;
};

}  // namespace stackwagon
