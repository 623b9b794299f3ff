/*
 * Registers small assets under paths in a Resources module and checks what loading by path, by
 * folder and by type gives back. Loads hand out the shared pointer that was registered, so the
 * tests compare pointers or names, not contents. Content can also come from providers, which run
 * lazily at the next load and again after Clear. Warnings are part of the expected behaviour, and
 * a LogCapture counts them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/LoadResource.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// The body is the same for all, so the name tells assets apart; each call makes a new asset,
// unequal to the others by pointer.
std::shared_ptr<const TextAsset> Text(std::string name) {
    return std::make_shared<const TextAsset>(TextAsset{std::move(name), "body"});
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<const TextAsset>>& assets) {
    std::vector<std::string> names;
    for (const auto& asset : assets) names.push_back(asset->name);
    return names;
}

class ResourcesTest : public ::testing::Test {
protected:
    Runtime m_Runtime;
    // Bound to the module inside m_Runtime, which therefore has to be declared first.
    Resources& m_Resources = m_Runtime.Module<Resources>();
};

TEST_F(ResourcesTest, LoadGivesBackTheRegisteredAssetOfThatType) {
    auto database = Text("ItemDatabase");
    auto walker = std::make_shared<const Template>("Walker", [](GameObject&) {});
    m_Resources.Register("Items/ItemDatabase", database);
    m_Resources.Register("Enemies/Walker", walker);

    EXPECT_EQ(m_Resources.Load<TextAsset>("Items/ItemDatabase"), database);
    EXPECT_EQ(m_Resources.Load<Template>("Enemies/Walker"), walker);
    // The free function is given no Resources, yet finds the same module.
    EXPECT_EQ(LoadResource<TextAsset>("Items/ItemDatabase"), database);
}

TEST_F(ResourcesTest, AMissingPathOrAnotherTypeLoadsAsNothingWithAWarning) {
    m_Resources.Register("Items/ItemDatabase", Text("ItemDatabase"));
    LogCapture log;

    EXPECT_EQ(m_Resources.Load<TextAsset>("Items/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Items/Missing"), 1);

    EXPECT_EQ(m_Resources.Load<Template>("Items/ItemDatabase"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "is a engine::TextAsset, not a engine::Template"), 1);

    // Paths compare exactly: no case folding, no trimming.
    EXPECT_EQ(m_Resources.Load<TextAsset>("items/itemdatabase"), nullptr);
    EXPECT_EQ(m_Resources.Load<TextAsset>("Items/ItemDatabase/"), nullptr);
}

TEST_F(ResourcesTest, LoadAllReturnsOnlyThatTypeUnderTheFolderSortedByPath) {
    // Registered out of order, with neighbours that share the folder's name as a prefix.
    m_Resources.Register("Items/Zed", Text("Zed"));
    // A plain prefix match on "Items" would take this one too; the folder's name has to end at a
    // slash.
    m_Resources.Register("ItemsExtra/NotInside", Text("NotInside"));
    m_Resources.Register("Items/Sub/Bow", Text("Bow"));
    m_Resources.Register("Items", Text("TheFolderItself"));
    m_Resources.Register("Items/Axe", Text("Axe"));
    // Lies in the folder but is an int, so the TextAsset loads pass it over and the int load finds
    // it alone.
    m_Resources.Register("Items/Count", std::make_shared<const int>(3));
    m_Resources.Register("Enemies/Walker", Text("Walker"));

    const std::vector<std::string> inItems = {"Axe", "Bow", "Zed"};
    EXPECT_EQ(Names(m_Resources.LoadAll<TextAsset>("Items")), inItems);
    EXPECT_EQ(Names(m_Resources.LoadAll<TextAsset>("Items/")), inItems);
    EXPECT_EQ(Names(m_Resources.LoadAll<TextAsset>("Items/Sub")), std::vector<std::string>{"Bow"});
    EXPECT_EQ(m_Resources.LoadAll<int>("Items").size(), 1u);
    EXPECT_TRUE(m_Resources.LoadAll<TextAsset>("Nowhere").empty());

    // An empty folder name stands for the whole tree. The order is that of the paths, not the
    // names: "Items" comes before "Items/Axe", and '/' sorts before the 'E' of "ItemsExtra".
    const std::vector<std::string> everything = {"Walker", "TheFolderItself", "Axe", "Bow", "Zed", "NotInside"};
    EXPECT_EQ(Names(m_Resources.LoadAll<TextAsset>("")), everything);
}

TEST_F(ResourcesTest, ProvidersRunOnceOnTheFirstLoadAfterTheyWereAdded) {
    int firstRuns = 0;
    int secondRuns = 0;
    m_Resources.AddProvider([&](Resources& resources) {
        ++firstRuns;
        resources.Register("Items/ItemDatabase", Text("ItemDatabase"));
        // Loading from inside a provider must not run it again.
        EXPECT_NE(resources.Load<TextAsset>("Items/ItemDatabase"), nullptr);
    });
    EXPECT_EQ(firstRuns, 0);

    EXPECT_NE(m_Resources.Load<TextAsset>("Items/ItemDatabase"), nullptr);
    EXPECT_NE(m_Resources.Load<TextAsset>("Items/ItemDatabase"), nullptr);
    EXPECT_EQ(firstRuns, 1);

    m_Resources.AddProvider([&](Resources& resources) {
        ++secondRuns;
        resources.Register("Enemies/Walker", Text("Walker"));
    });
    // LoadAll also sets off a waiting provider, and the first one, having run already, stays at
    // one run.
    EXPECT_EQ(m_Resources.LoadAll<TextAsset>("Enemies").size(), 1u);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);

    // After Clear the content is rebuilt on demand.
    m_Resources.Clear();
    // Clear keeps the providers but lets them run afresh. This load asks for one path, and still
    // both providers run.
    EXPECT_NE(m_Resources.Load<TextAsset>("Enemies/Walker"), nullptr);
    EXPECT_EQ(firstRuns, 2);
    EXPECT_EQ(secondRuns, 2);
}

TEST_F(ResourcesTest, UnregisterAndReplaceChangeWhatLoads) {
    auto first = Text("First");
    auto second = Text("Second");
    m_Resources.Register("Menu/Title", first);
    LogCapture log;

    m_Resources.Register("Menu/Title", second);
    EXPECT_EQ(log.Count(LogLevel::Warning, "replaced"), 1);
    EXPECT_EQ(m_Resources.Load<TextAsset>("Menu/Title"), second);

    // An empty pointer is not stored and does not remove what is there.
    m_Resources.Register("Menu/Title", std::shared_ptr<const TextAsset>());
    EXPECT_EQ(m_Resources.Load<TextAsset>("Menu/Title"), second);

    // The result tells whether there was something to remove, hence false the second time.
    EXPECT_TRUE(m_Resources.Unregister("Menu/Title"));
    EXPECT_FALSE(m_Resources.Unregister("Menu/Title"));
    EXPECT_FALSE(m_Resources.Contains("Menu/Title"));
    // Whoever still holds the asset keeps it.
    EXPECT_EQ(second->name, "Second");
}

}  // namespace
}  // namespace engine
