// Scene and prefab files, the build list and scene switching.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/Log.h"
#include "engine/scene/SceneFile.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// Scared is 2, so a file can give either "Scared" or 2. The name list in SetUp follows the same
// order.
enum class Mood { Calm, Hungry, Scared };

// Has fields of each kind that the tests load: numbers, text, vector, color, enum, references and
// lists. The defaults differ from the values in the files, so a field that was skipped is noticed.
class Pig : public Behaviour {
public:
    int acorns = 0;
    float speed = 1;
    bool brave = false;
    std::string costume = "DEFAULT";
    Vec3 home;
    Color tint;
    Mood mood = Mood::Calm;
    // Registered as "friend", the key used in the files; in C++ that word is a keyword and cannot
    // name a member.
    Ref<GameObject> friendObject;
    Ref<Pig> rival;
    std::vector<Ref<GameObject>> anchors;
    std::vector<int> path;
    // Not registered, so files cannot set it; it only counts onDestroy calls.
    int destroyed = 0;
    void onDestroy() override { ++destroyed; }
};

class Keeper : public Behaviour {};

struct SceneFileTest : ::testing::Test {
    Registry registry;
    std::unique_ptr<World> world;
    TempDir dir;

    void SetUp() override {
        registerCoreTypes(registry);
        registry.add<Pig>("Pig")
            .field("acorns", &Pig::acorns)
            .field("speed", &Pig::speed)
            .field("brave", &Pig::brave)
            .field("costume", &Pig::costume)
            .field("home", &Pig::home)
            .field("tint", &Pig::tint)
            .field("mood", &Pig::mood, {"Calm", "Hungry", "Scared"})
            .field("friend", &Pig::friendObject)
            .field("rival", &Pig::rival)
            .field("anchors", &Pig::anchors)
            .field("path", &Pig::path);
        registry.add<Keeper>("Keeper");
        world = std::make_unique<World>(registry);
        // Resource names are relative to this root and leave out the extension: "Prefabs/piggy" is
        // resources/Prefabs/piggy.json.
        world->resources().addRoot(dir.path() / "resources");
        world->scenes().setSceneFolder(dir.path() / "scenes");
        // The position is the scene index: Start 0, Level_1 1, Level_2 2, Menu 3. A name may be
        // listed without having a file.
        world->scenes().setNames({"Start", "Level_1", "Level_2", "Menu"});
    }
    // The text comes straight from the test; "test.json" is the name that error messages begin
    // with.
    SceneLoadResult load(const std::string& text) {
        return SceneFile::loadSceneFromText(*world, text, "test.json");
    }
};

TEST_F(SceneFileTest, FieldsOfEveryKindAndReferencesByPath) {
    auto r = load(R"({"objects": [
      {"name": "Level", "children": [
        {"name": "anchor", "position": [1, 2], "rotation": 30, "scale": 2},
        {"name": "piggy", "tag": "pig", "components": [{"type": "Pig",
          "acorns": 3, "speed": 2.5, "brave": true, "costume": "WINTER", "home": [1, 2, 3],
          "tint": "#ff000080", "mood": "Hungry", "friend": {"ref": "Level/anchor"},
          "rival": {"ref": "Level/other"}, "anchors": [{"ref": "Level/anchor"}, null],
          "path": [1, 2, 3]}]},
        {"name": "other", "components": [{"type": "Pig", "mood": 2}]}
      ]}]})");
    // Prints the first error on failure, with a guard for a result that failed without listing
    // one.
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    Pig* pig = world->find("Level/piggy")->getComponent<Pig>();
    EXPECT_EQ(pig->acorns, 3);
    EXPECT_FLOAT_EQ(pig->speed, 2.5f);
    EXPECT_TRUE(pig->brave);
    EXPECT_EQ(pig->costume, "WINTER");
    EXPECT_EQ(pig->home, Vec3(1, 2, 3));
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(pig->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(pig->mood, Mood::Hungry);
    EXPECT_EQ(pig->friendObject.get(), world->find("Level/anchor"));
    // "other" stands after "piggy" in the file, so references can be resolved only once all
    // objects exist. The path names an object, and the field receives that object's Pig.
    EXPECT_EQ(pig->rival.get(), world->find("Level/other")->getComponent<Pig>());
    ASSERT_EQ(pig->anchors.size(), 2u);
    // A null entry keeps its place in the list as an empty reference.
    EXPECT_FALSE(pig->anchors[1]);
    EXPECT_EQ(pig->path, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(world->find("Level/other")->getComponent<Pig>()->mood, Mood::Scared);
    Transform& t = world->find("Level/anchor")->transform();
    // Two numbers are enough for a position; z becomes 0. A single number for scale applies to x
    // and y, and z stays 1.
    EXPECT_EQ(t.localPosition(), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(t.localRotation(), 30);
    EXPECT_EQ(t.localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(world->findWithTag("pig"), world->find("Level/piggy"));
}

TEST_F(SceneFileTest, MalformedPartsAreReportedWithFilePointerAndExpectationAndTheRestLoads) {
    // Created before the load, because it has to be in place when the errors are logged.
    log::Capture capture;
    auto r = load(R"({"objects": [
      {"name": "a", "components": [{"type": "Pig", "acorns": "many", "speed": 3}]},
      {"name": "b", "components": [{"type": "NoSuchType"}]},
      {"name": "c", "components": [{"type": "Pig", "friend": {"ref": "nowhere"}, "color": 1}]},
      {"name": "d", "position": [1], "colour": "red"},
      "not an object",
      {"name": "e"}]})");
    EXPECT_TRUE(r.loaded);
    std::vector<std::string> expected = {
        "test.json: /objects/0/components/0/acorns: expected a whole number, got a string",
        "test.json: /objects/1/components/0/type: unknown component type 'NoSuchType'",
        "test.json: /objects/2/components/0/friend: no object at path 'nowhere' in this file",
        "test.json: /objects/2/components/0/color: type 'Pig' has no field 'color'",
        "test.json: /objects/3/position: expected [x, y] or [x, y, z], got an array",
        "test.json: /objects/3/colour: unknown key",
        "test.json: /objects/4: expected an object description, got a string",
    };
    for (const auto& e : expected) {
        bool found = false;
        for (const auto& got : r.errors)
            found = found || got.rfind(e, 0) == 0;
        EXPECT_TRUE(found) << "missing error: " << e;
        EXPECT_TRUE(capture.contains(e.substr(0, 40))) << "not logged: " << e;
    }
    // Each expected text was found and the totals agree, so there are no further reports.
    EXPECT_EQ(r.errors.size(), expected.size());
    // Good values beside bad ones still load.
    EXPECT_FLOAT_EQ(world->find("a")->getComponent<Pig>()->speed, 3);
    // "e" stands after the entry that is not an object, so the loader went on past that entry.
    EXPECT_NE(world->find("e"), nullptr);
}

TEST_F(SceneFileTest, InvalidJsonAndMissingObjectListAreRefused) {
    // Cut-off JSON is refused as a whole; the second text is valid JSON but lacks the "objects"
    // array.
    EXPECT_FALSE(load("{\"objects\": [").loaded);
    auto r = load(R"({"things": []})");
    EXPECT_FALSE(r.loaded);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], "test.json: /objects: expected an array of objects");
}

TEST_F(SceneFileTest, PrefabInstancesTakeOverridesAndKeepInnerReferences) {
    // The inner reference starts with the prefab's own root name. The instances are renamed to
    // pig1 and pig2, so it has to be resolved within each copy and not by a search of the world.
    dir.write("resources/Prefabs/piggy.json", R"({"name": "piggy", "components": [
        {"type": "Pig", "acorns": 1, "friend": {"ref": "piggy/nose"}}],
      "children": [{"name": "nose", "components": [{"type": "Pig", "costume": "NOSE"}]},
                   {"name": "hat", "active": false}]})");
    // Keys in "set" are an optional child path, then Component.field, or @active for the object's
    // own flag. They change only the instance that carries them: pig1 keeps 1 acorn, while pig2
    // gets 5.
    auto r = load(R"({"objects": [
      {"prefab": "Prefabs/piggy", "name": "pig1", "position": [3, 0]},
      {"prefab": "Prefabs/piggy", "name": "pig2", "set": {
         "Pig.acorns": 5, "nose/Pig.costume": "RED", "hat/@active": true}}]})");
    ASSERT_TRUE(r.ok()) << r.errors[0];
    GameObject* pig1 = world->find("pig1");
    GameObject* pig2 = world->find("pig2");
    ASSERT_TRUE(pig1 && pig2);
    EXPECT_EQ(pig1->transform().position(), Vec3(3, 0, 0));
    EXPECT_EQ(pig1->getComponent<Pig>()->acorns, 1);
    EXPECT_EQ(pig2->getComponent<Pig>()->acorns, 5);
    EXPECT_EQ(pig2->findChild("nose")->getComponent<Pig>()->costume, "RED");
    EXPECT_EQ(pig1->findChild("nose")->getComponent<Pig>()->costume, "NOSE");
    // The inner reference points at each instance's own nose, not the template's.
    EXPECT_EQ(pig1->getComponent<Pig>()->friendObject.get(), pig1->findChild("nose"));
    EXPECT_EQ(pig2->getComponent<Pig>()->friendObject.get(), pig2->findChild("nose"));
    EXPECT_FALSE(pig1->findChild("hat")->activeSelf());
    EXPECT_TRUE(pig2->findChild("hat")->activeInHierarchy());

    auto bad = load(R"({"objects": [{"prefab": "Prefabs/piggy", "set": {"Pig.wings": 2,
        "tail/Pig.acorns": 1}}, {"prefab": "Prefabs/none"}]})");
    // One error each for the unknown field "wings", the missing child "tail" and the missing
    // prefab. The first two do not hide each other.
    EXPECT_EQ(bad.errors.size(), 3u);
}

TEST_F(SceneFileTest, InstantiateFromCodeCopiesFieldsAndWakesTheCopy) {
    dir.write("resources/Prefabs/acorn.json",
              R"({"name": "acorn", "components": [{"type": "Pig", "speed": 4}]})");
    GameObject* a = world->instantiate("Prefabs/acorn");
    GameObject* b = world->instantiate("Prefabs/acorn");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(b->getComponent<Pig>()->speed, 4);
    // Changed after loading, so the copy below shows whether instantiate() takes the object's
    // present value, 9, or the 4 from the file.
    a->getComponent<Pig>()->speed = 9;
    GameObject* c = world->instantiate(*a, Vec3{1, 1, 0});
    EXPECT_FLOAT_EQ(c->getComponent<Pig>()->speed, 9);
    EXPECT_EQ(c->transform().position(), Vec3(1, 1, 0));
    log::Capture capture;
    // A missing prefab gives null and a log entry with its name, so callers must check the result.
    EXPECT_EQ(world->instantiate("Prefabs/missing"), nullptr);
    EXPECT_TRUE(capture.contains("Prefabs/missing"));
}

TEST_F(SceneFileTest, SceneSwitchByNameAndIndexKeepsOnlyPersistentObjects) {
    dir.write("scenes/Level_1.json", R"({"objects": [{"name": "one"}]})");
    dir.write("scenes/Level_2.json", R"({"objects": [{"name": "two"}]})");
    // Switches at once, unlike loadScene(), which only requests a switch.
    ASSERT_TRUE(world->loadSceneNow("Level_1"));
    EXPECT_EQ(world->activeSceneIndex(), 1);
    GameObject* keeper = world->createObject("music");
    Pig* watcher = keeper->addComponent<Pig>();
    world->dontDestroyOnLoad(keeper);
    // Added after its parent was marked as persistent, yet it has to survive as well.
    GameObject* child = world->createObject("child", keeper);
    Ref<GameObject> one = world->find("one");

    EXPECT_TRUE(world->loadScene(2));
    EXPECT_TRUE(one); // the switch happens at the end of the frame
    world->frame(1.0f / 60);
    EXPECT_FALSE(one);
    EXPECT_NE(world->find("two"), nullptr);
    EXPECT_EQ(world->activeSceneName(), "Level_2");
    // Compares pointers: the very same object must remain, not a new one of that name. The
    // destroyed counter below confirms that its hook did not run.
    EXPECT_EQ(world->find("music"), keeper);
    EXPECT_EQ(world->find("music/child"), child);
    EXPECT_EQ(watcher->destroyed, 0);

    EXPECT_TRUE(world->loadScene("Level_1"));
    world->frame(1.0f / 60);
    EXPECT_EQ(world->activeSceneIndex(), 1);
    EXPECT_EQ(world->find("two"), nullptr);
    EXPECT_NE(world->find("music"), nullptr);
}

TEST_F(SceneFileTest, UnknownOrMissingScenesAreReportedAndNothingChanges) {
    dir.write("scenes/Level_1.json", R"({"objects": [{"name": "one"}]})");
    ASSERT_TRUE(world->loadSceneNow("Level_1"));
    log::Capture capture;
    EXPECT_FALSE(world->loadScene(99));
    EXPECT_FALSE(world->loadScene("../escape"));
    // True means only that the request was accepted. The missing file is noticed when the frame
    // carries out the switch, and the old scene must then stay loaded.
    EXPECT_TRUE(world->loadScene("Menu")); // in the build list, but no file yet
    world->frame(1.0f / 60);
    EXPECT_TRUE(capture.contains("has no file"));
    EXPECT_EQ(world->activeSceneName(), "Level_1");
    EXPECT_NE(world->find("one"), nullptr);
}

TEST_F(SceneFileTest, BackgroundLoadWaitsForActivation) {
    dir.write("scenes/Level_2.json", R"({"objects": [{"name": "two"}]})");
    auto op = world->loadSceneAsync("Level_2");
    // Set before the first frame, so the load may proceed but must not replace the scene.
    op->allowSceneActivation = false;
    world->frame(1.0f / 60);
    EXPECT_FALSE(op->isDone);
    // Progress rests at 0.9 while activation is held back; isDone stays false until the switch
    // itself.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(world->find("two"), nullptr);
    op->allowSceneActivation = true;
    world->frame(1.0f / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(world->find("two"), nullptr);
}

TEST_F(SceneFileTest, ResourcePathsAreExactUtf8AndStayInsideTheirRoots) {
    dir.write("resources/Sounds/Level/Фон/musLeto.wav", "x");
    // Lies just outside the resource root, so "../secret" points at a file that exists and its
    // refusal below comes from the path rule, not from absence.
    dir.write("secret.wav", "x");
    EXPECT_TRUE(world->resources().resolve("Sounds/Level/Фон/musLeto", {".wav"}));
    // Differs only in the case of its first letter. The exact match must hold even where the file
    // system ignores case.
    EXPECT_FALSE(world->resources().resolve("sounds/Level/Фон/musLeto", {".wav"}));
    EXPECT_FALSE(world->resources().resolve("../secret", {".wav"}));
    EXPECT_FALSE(world->resources().resolve("/etc/passwd", {""}));
}

TEST(SceneListTest, BuildListFileMapsIndicesToNames) {
    TempDir dir;
    auto file = dir.write("build.json", R"({"scenes": ["Startup", "Level_1", "Menu"]})");
    SceneList list;
    ASSERT_TRUE(list.loadFile(file));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(*list.nameAt(1), "Level_1");
    EXPECT_EQ(list.indexOf("Menu"), 2);
    // One past the last valid index gives null, so callers check the pointer before reading the
    // name.
    EXPECT_EQ(list.nameAt(3), nullptr);
    // No scene folder was set here; loadFile() takes the "scenes" folder next to the build file.
    EXPECT_EQ(list.fileFor("Menu"), dir.path() / "scenes" / "Menu.json");
    auto bad = dir.write("bad.json", R"({"scenes": ["a", 3]})");
    log::Capture capture;
    EXPECT_FALSE(list.loadFile(bad));
    EXPECT_TRUE(capture.contains("/scenes/1: expected a scene name"));
    // The bad file has a valid first entry, but the list is replaced whole or not at all, so the
    // three earlier names remain.
    EXPECT_EQ(list.count(), 3);
}

} // namespace
