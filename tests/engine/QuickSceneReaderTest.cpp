/*
 * Holds the quick scene reader to the full one: for a text it takes, both must give the same
 * description, and a text it does not take must leave the output without objects or scopes. Each
 * case runs the quick reader first; if the text is taken, it is parsed to JSON, read again by
 * DescriptionReader, and the two results are compared as text through Summary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/DescriptionReader.h"
#include "engine/QuickSceneReader.h"
#include "engine/test/TestEngine.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

// A component with one field, there so that the scenes have a registered type to name.
class Lamp : public eng::Behaviour {
public:
    int power = 0;
    template <class V>
    void Fields(V& v) {
        v("power", power);
    }
};

// Everything a description says, as text, so that two can be compared and a difference shown.
std::string Summary(const eng::ObjectDescription& d) {
    std::string text;
    // std::to_string prints six decimals, so floats that differ by less than that can look the
    // same in a summary.
    const auto number = [&](float value) { text += std::to_string(value) + ' '; };
    for (const auto& o : d.objects) {
        text += std::to_string(o.parent) + ' ' + o.name + ' ' + o.tag + ' ' +
                std::to_string(o.layer) + (o.active ? " on " : " off ");
        for (float value : {o.position.x, o.position.y, o.position.z, o.rotation.x, o.rotation.y,
                            o.rotation.z, o.rotation.w, o.scale.x, o.scale.y, o.scale.z}) {
            number(value);
        }
        for (int child : o.children) text += "child " + std::to_string(child) + ' ';
        for (const auto& c : o.components) {
            text += c.type->FullName() + " enabled " + std::to_string(c.enabled);
            for (const auto& layer : c.layers) {
                // The fields are compared as dumped JSON, so keys that Lamp does not have, such as
                // "list", count too.
                text +=
                    " scope " + std::to_string(layer.scope) + ' ' + meta::DumpJson(*layer.fields);
            }
            text += ' ';
        }
        text += '\n';
    }
    for (int root : d.roots) text += "root " + std::to_string(root) + ' ';
    for (const auto& scope : d.scopes) {
        // Sorted before printing, so the order in which a scope's ids are iterated cannot make two
        // equal scopes differ.
        std::vector<std::string> ids;
        for (const auto& [id, object] : scope.ids) ids.push_back(id + '=' + std::to_string(object));
        std::sort(ids.begin(), ids.end());
        text += "\nscope " + scope.file;
        for (const auto& id : ids) text += ' ' + id;
    }
    return text;
}

class QuickSceneReaderTest : public ::testing::Test {
protected:
    QuickSceneReaderTest() {
        // As a member, engine_ is already constructed when this body runs. Without the
        // registration "test::Lamp" would be as unknown as "test::None", which the quick reader
        // refuses.
        meta::Registry::Global().Type<Lamp>("test::Lamp").Base<eng::Behaviour>();
    }
    eng::test::TestEngine engine_;
};

TEST_F(QuickSceneReaderTest, WhatItTakesItDescribesAsTheFullReaderDoes) {
    // With `taken` false the quick reader must return false; the full reader is not run on that
    // text, so the case says nothing about its answer. A repeated key is refused on an object but
    // accepted inside "fields". Numbers have limits too: 18446744073709551615, which is 2^64 - 1,
    // passes as a scale, while a layer of 4294967296, 2^32, does not fit an int.
    struct Case {
        const char* what;
        const char* text;
        bool taken;
    } cases[] = {
        {"every key of an object, nested children",
         R"({"objects": [{"id": "a", "name": "A", "tag": "Player", "layer": -3, "active": false,
             "transform": {"position": [1, -2.5, 3e30], "rotation": [0, 90, 45],
                           "scale": [18446744073709551615, 0.1, 2]},
             "components": [{"type": "test::Lamp", "enabled": false,
                             "fields": {"power": 3, "twice": 1, "twice": 2, "list": [1, {"x": null}]}},
                            {"type": "test::Lamp"}],
             "children": [{"name": "B", "children": [{"id": "c", "name": "Ré"}]}, {"name": "C"}]},
            {"name": "D", "components": [], "children": []}]})",
         true},
        {"no objects", R"({"objects": []})", true},
        {"no list", R"({})", true},
        {"fields that are not an object", R"({"objects": [{"components":
             [{"type": "test::Lamp", "fields": [1, 2]}]}]})",
         true},
        {"a key twice", R"({"objects": [{"name": "A", "name": "B"}]})", false},
        {"an unknown key", R"({"objects": [{"nom": "A"}]})", false},
        {"a nested template", R"({"objects": [{"template": "Lamps/Red"}]})", false},
        {"a layer written as a fraction", R"({"objects": [{"layer": 2.0}]})", false},
        {"a layer beyond an int", R"({"objects": [{"layer": 4294967296}]})", false},
        {"a rotation as a quaternion",
         R"({"objects": [{"transform": {"rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}}]})", false},
        {"two numbers for a position", R"({"objects": [{"transform": {"position": [1, 2]}}]})",
         false},
        {"an id used twice", R"({"objects": [{"id": "a"}, {"id": "a"}]})", false},
        {"an id with '#'", R"({"objects": [{"id": "a#b"}]})", false},
        {"an unknown component", R"({"objects": [{"components": [{"type": "test::None"}]}]})",
         false},
        {"enabled that is not a flag",
         R"({"objects": [{"components": [{"type": "test::Lamp", "enabled": 1}]}]})", false},
        {"a name that is not a text", R"({"objects": [{"name": 7}]})", false},
        {"a number beyond 64 bits", R"({"objects": [{"layer": 123456789012345678901234567890}]})",
         false},
        {"not JSON", R"({"objects": [)", false},
    };
    const std::string file = "Scenes/S.scene.json";
    for (const auto& c : cases) {
        eng::ObjectDescription quick;
        EXPECT_EQ(eng::QuickSceneReader::Read(c.text, file, {}, quick), c.taken) << c.what;
        if (!c.taken) {
            // Holds also when the fault comes late, as with the second "a" id, after a first
            // object has been read without fault.
            EXPECT_TRUE(quick.objects.empty() && quick.scopes.empty()) << c.what;
            continue;
        }
        auto document = std::make_shared<meta::Json>();
        // ASSERT ends the whole test here, since the full reader has nothing to read without a
        // parsed document.
        ASSERT_TRUE(meta::ParseJson(c.text, *document)) << c.what;
        eng::ObjectDescription full;
        // Given the same file name as the quick reader, because Summary prints each scope's file.
        eng::DescriptionReader reader(full, file, {});
        EXPECT_TRUE(reader.ReadScene(document)) << c.what;
        EXPECT_EQ(Summary(quick), Summary(full)) << c.what;
    }
}

}  // namespace
