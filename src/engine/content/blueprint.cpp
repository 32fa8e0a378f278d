/*
 * Turns the JSON of a node tree into a plan once, then builds node trees from that plan. Planning
 * settles names, layers, tags and component types, so mistakes in those show before any node
 * exists. Building creates the whole tree with its components, works out which nodes are active,
 * and only then reads the component fields.
 */
#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/component_types.h"
#include "engine/content/fields.h"

namespace stackwagon {
namespace {

/// Takes a field as it is, for reading later.
struct Unread {
    // Stays null if the field is absent, which `PlanNode` treats as having no components or
    // children.
    const Json* json = nullptr;
};

void Read(const Field& field, Unread& value) {
    value.json = &field.json;
}

}  // namespace

Node& PrototypeOf(const Blueprint& blueprint) {
    return blueprint.Prototype();
}

// The prototype is built from the plan and without a scene. `Build` uses `_content` and `_root`,
// so both have to be declared before `_prototype`.
Blueprint::Blueprint(const Json& json, Content& content)
    : _content(content), _root(PlanNode({json, content})), _prototype(Build(nullptr)) {}

Blueprint::NodePlan Blueprint::PlanNode(const Field& unnamed) {
    NodePlan plan;
    // The name is read on its own first, because the field through which everything else is read
    // carries it as its label.
    Fields(unnamed).Required("name", plan.name);

    const Field node{unnamed.json, unnamed.content, nullptr, nullptr, plan.name};
    Fields fields(node);
    const WorldSettings& world = node.content.World();
    std::string name;
    // A node that names no layer goes on the first, so the world needs at least one.
    std::string layer = world.layers.front();
    Unread components;
    Unread children;
    fields.Required("name", name);
    fields.Optional("tag", plan.tag);
    fields.Optional("layer", layer);
    fields.Optional("position", plan.position);
    fields.Optional("rotation", plan.rotation);
    fields.Optional("scale", plan.scale);
    fields.Optional("active", plan.active);
    fields.Optional("components", components);
    fields.Optional("children", children);
    fields.RejectUnknown();

    plan.layer = world.FindLayer(layer);
    if (plan.layer < 0) fields.Fail("layer", fmt::format("no layer \"{}\" in {}", layer, WorldSettings::Path));
    if (!plan.tag.empty() && std::ranges::count(world.tags, plan.tag) == 0) {
        fields.Fail("tag", fmt::format("no tag \"{}\" in {}", plan.tag, WorldSettings::Path));
    }

    if (components.json) {
        for (const Json::Member& member : node.Member("components", *components.json).Members()) {
            if (!member.value.IsNull()) plan.components.push_back(PlanComponent(node, member));
        }
    }
    if (children.json) {
        const Field list = node.Member("children", *children.json);
        for (int i = 0; i < std::ssize(list.Items()); ++i) plan.children.push_back(PlanNode(list.Item(i)));
    }
    return plan;
}

Blueprint::ComponentPlan Blueprint::PlanComponent(const Field& node, const Json::Member& member) {
    ComponentPlan plan{node.content.Types().Find(member.name), fmt::format("{}/{}", node.name, member.name),
                       member.value};
    const Field field{member.value, node.content, nullptr, nullptr, plan.label};
    // A registered type that has no `create` is turned down just like an unknown name.
    if (!plan.type || !plan.type->create) field.Fail("no such component type");
    Fields(field).Optional("enabled", plan.enabled);
    // The plan holds `enabled` itself; what remains is handed to the component's own reading in
    // `ReadFields`.
    std::erase_if(*plan.fields.As<Json::Object>(), [](const Json::Member& m) { return m.name == "enabled"; });
    return plan;
}

std::unique_ptr<Node> Blueprint::Build(Scene* scene) const {
    // Two passes, since a field may name any node of the template.
    std::unique_ptr<Node> root = BuildNode(_root, scene);
    // Each flag depends on the parent's, so a parent has to be visited before its children. A node
    // that is active itself but sits below an inactive one ends up inactive.
    root->Walk(Search::IncludeInactive,
               [](Node& node) { node._active = node._activeSelf && (!node._parent || node._parent->_active); });
    ReadFields(_root, *root);
    return root;
}

std::unique_ptr<Node> Blueprint::BuildNode(const NodePlan& plan, Scene* scene) {
    auto node = std::make_unique<Node>(scene, plan.name);
    node->_tag = plan.tag;
    node->_layer = plan.layer;
    node->_localPosition = plan.position;
    node->_localRotation = plan.rotation;
    node->_localScale = plan.scale;
    node->_activeSelf = plan.active;
    // Components and children are added in plan order, because `ReadFields` matches them to their
    // plans by index.
    for (const ComponentPlan& component : plan.components) {
        node->Attach(component.type->create()).SetEnabled(component.enabled);
    }
    for (const NodePlan& child : plan.children) node->Adopt(BuildNode(child, scene));
    return node;
}

void Blueprint::ReadFields(const NodePlan& plan, Node& node) const {
    for (std::size_t i = 0; i < plan.components.size(); ++i) {
        const Field field{plan.components[i].fields, _content, &node, nullptr, plan.components[i].label};
        Read(field, *node._components[i]);
    }
    for (std::size_t i = 0; i < plan.children.size(); ++i) ReadFields(plan.children[i], *node._children[i]);
}

}  // namespace stackwagon
