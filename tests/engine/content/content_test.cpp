/*
 * Feeds small made-up files to the content system and checks what it refuses, reports and builds.
 * Mill is a component with fields of several kinds, from a plain number to node references, a
 * record and a template, and MillWith writes a template around it. The first test tries one faulty
 * template at a time and compares messages, the second checks inheritance on spawned nodes, and
 * the last parses sprites directly.
 */
#include "support/engine_rig.h"

namespace stackwagon {
namespace {

struct Recipe {
    std::vector<int> amounts;

    void Describe(Fields& fields) { fields.NonEmpty("amounts", amounts); }
};

class Mill : public Component {
public:
    Ref<Node> sails;
    Ref<Mill> twin;
    float speed = 1.f;
    Color color{1.f};
    const Sprite* sprite = nullptr;
    const Recipe* recipe = nullptr;
    Template<Mill> spare;

    void Describe(Fields& fields) override {
        // The one field that must be given; the others keep the defaults above when absent.
        fields.Required("sails", sails);
        fields.Optional("twin", twin);
        fields.Optional("speed", speed);
        fields.Optional("color", color);
        fields.Optional("sprite", sprite);
        fields.Optional("recipe", recipe);
        fields.Optional("spare", spare);
    }
};

void AddMill(ComponentTypes& types) {
    types.Add<Mill>("Mill");
}

// The text goes right after the value of sails, inside the Mill object, so it must be empty or
// begin with a comma.
std::string MillWith(const std::string& fields) {
    return R"({"name": "M", "components": {"Mill": {"sails": "Sails")" + fields +
           R"(}}, "children": [{"name": "Sails"}]})";
}

TEST(Content, NamesFileAndFieldOfEveryFault) {
    // Each error is the start of the expected message: the file, then the place in it. For the
    // faulty recipe that file is the record, where 2.5 stands at index 1, and not the template
    // that refers to it.
    const struct {
        std::string mill;
        std::string error;
    } cases[] = {
        {"{\n\"name\": }", "templates/m.json: parse error at line 2"},
        {R"({"name": "M", "name": "N"})", "templates/m.json: the member \"name\" is repeated"},
        {std::string(5000, '['), "templates/m.json: nested too deeply"},
        {R"({"name": "M", "postion": [1, 2]})", "templates/m.json: M.postion: unknown field"},
        {R"({"name": "M", "layer": "Sky"})", "templates/m.json: M.layer: no layer \"Sky\""},
        {R"({"name": "M", "components": {"Pump": {}}})", "templates/m.json: M/Pump: no such component type"},
        {R"({"name": "M", "components": {"Mill": {}}})", "templates/m.json: M/Mill.sails: is missing"},
        {R"({"extends": "templates/m.json"})", "templates/m.json: refers to itself"},
        {R"({"extends": "templates/plain.json", "overrides": {"X": {}}})", "templates/m.json: overrides.X: no node"},
        {MillWith(R"(, "sped": 2)"), "templates/m.json: M/Mill.sped: unknown field"},
        {MillWith(R"(, "speed": "2")"), "templates/m.json: M/Mill.speed: expected a number"},
        {MillWith(R"(, "color": "#12345z")"), "templates/m.json: M/Mill.color: expected"},
        {MillWith(R"(, "twin": "Barn")"), "templates/m.json: M/Mill.twin: no node named \"Barn\""},
        {MillWith(R"(, "twin": "Sails")"), "templates/m.json: M/Mill.twin: the node \"Sails\" has no Mill"},
        {MillWith(R"(, "sprite": "art/no.svg")"), "templates/m.json: M/Mill.sprite: no sprite"},
        {MillWith(R"(, "recipe": "records/no.json")"), "templates/m.json: M/Mill.recipe: no file"},
        {MillWith(R"(, "recipe": "records/bad.json")"), "records/bad.json: amounts[1]: expected a whole number"},
        {MillWith(R"(, "spare": "templates/plain.json")"),
         "templates/m.json: M/Mill.spare: expected a template with a Mill"},
        {MillWith(R"(, "spare": "templates/m.json")"), "templates/m.json: refers to itself"},
    };
    ComponentTypes types;
    AddMill(types);
    for (const auto& [mill, error] : cases) {
        try {
            // Built inside the try, so an error counts whether construction or CheckAll raises it.
            Content({{"templates/m.json", mill},
                     {"templates/plain.json", R"({"name": "Plain"})"},
                     {"records/bad.json", R"({"amounts": [1, 2.5]})"}},
                    types)
                .CheckAll();
            ADD_FAILURE() << "no error for " << mill;
        } catch (const ContentError& caught) {
            // Just the beginning is compared, so the rest of a message may change freely.
            EXPECT_EQ(std::string(caught.what()).substr(0, error.size()), error);
        }
    }
}

TEST(Content, VariantsStateOnlyTheirDifferencesAndNestedCopiesFindTheirOwnNodes) {
    EngineRig rig({{"templates/mill.json", MillWith(R"(, "speed": 2, "color": "#ff000000")")},
                   {"templates/farm.json", R"({"name": "Farm", "children": [
                        {"name": "Old", "extends": "templates/mill.json"},
                        {"name": "New", "extends": "templates/mill.json", "components": {"Mill": {"speed": 5, "twin": "Old"}},
                         "children": [{"name": "Sails", "rotation": 30}, {"name": "Flag"}],
                         "overrides": {"Sails": {"active": false}}}]})"},
                   {"records/forgotten.json", "{}"}},
                  AddMill);
    rig.content.CheckAll();
    EXPECT_EQ(rig.content.UnusedFiles(), std::vector<std::string>{"records/forgotten.json"});

    // New states speed 5 itself and inherits the colour, where #ff000000 is red with alpha 0. Its
    // Sails entry merges with the inherited child, so with Flag there are 2 children and not 3.
    // The override switches off this copy alone: Old keeps speed 2 and active sails.
    const Mill& mill = rig.Spawn("templates/farm.json").Find("New")->Require<Mill>();
    EXPECT_EQ(mill.speed, 5.f);
    EXPECT_EQ(mill.color, Color(1, 0, 0, 0));
    EXPECT_EQ(mill.Owner().Children().size(), 2u);
    EXPECT_EQ(mill.sails->LocalRotation(), 30.f);
    EXPECT_FALSE(mill.sails->IsActive());
    EXPECT_EQ(mill.twin->speed, 2.f);
    EXPECT_TRUE(mill.twin->sails->IsActive());
}

TEST(Sprite, HasItsPivotAtTheOriginOfItsViewBox) {
    const Sprite sprite =
        Sprite::Parse("art/imp.svg", R"(<svg width="80" height="100" viewBox="-40 -90 80 100"></svg>)");
    // SVG counts y downwards, so the range from -90 to 10 is turned over into -10 to 90, while x
    // runs from -40 to 40.
    EXPECT_EQ(sprite.box.Min(), Vec2(-40, -10));
    EXPECT_EQ(sprite.box.Max(), Vec2(40, 90));
    // A width of 8 does not match the viewBox width of 80, and such a sprite is refused.
    EXPECT_THROW(Sprite::Parse("art/imp.svg", R"(<svg width="8" height="100" viewBox="0 0 80 100"></svg>)"),
                 ContentError);
}

}  // namespace
}  // namespace stackwagon
