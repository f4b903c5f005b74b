#include "core/XPointerSet.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_set>
#include <vector>

TEST(XPointerSet, InsertRefusesNullAndMembersRemoveRefusesStrangers)
{
    int items[3] = {};
    XPointerSet set;
    struct Step
    {
        bool insert;  // else remove
        const void* item;
        bool answer;
        int count;
    };
    const Step steps[] = {
        {true, &items[0], true, 1},  {true, &items[0], false, 1}, {true, nullptr, false, 1},
        {true, &items[1], true, 2},  {false, &items[2], false, 2}, {false, nullptr, false, 2},
        {false, &items[0], true, 1}, {false, &items[0], false, 1}, {true, &items[0], true, 2},
    };
    for (const Step& step : steps) {
        const size_t index = size_t(&step - steps);
        EXPECT_EQ(step.insert ? set.Insert(step.item) : set.Remove(step.item), step.answer) << "step " << index;
        EXPECT_EQ(set.Count(), step.count) << "step " << index;
    }
    EXPECT_TRUE(set.Contains(&items[0]));
    EXPECT_TRUE(set.Contains(&items[1]));
    EXPECT_FALSE(set.Contains(&items[2]));
    EXPECT_FALSE(set.Contains(nullptr));
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(set.Contains(&items[0]));
    EXPECT_TRUE(set.Insert(&items[0]));
}

// Removal moves members that probed past the removed one; a mistake there loses members or finds ghosts. A long
// random run through growth, crowded tables and shrinking is checked against the standard set after every step.
TEST(XPointerSet, AgreesWithAReferenceSetThroughGrowthRemovalAndShrinking)
{
    std::vector<char> pool(3000);
    std::unordered_set<const void*> reference;
    XPointerSet set;
    std::mt19937 random(20240611);
    // Phases lean to inserting, then to removing, so the table grows, fills and shrinks again.
    const int insertPercent[] = {80, 60, 20, 5, 70, 10};
    for (int percent : insertPercent) {
        for (int step = 0; step < 6000; ++step) {
            const void* item = &pool[random() % pool.size()];
            const bool insert = int(random() % 100) < percent;
            const bool expected = insert ? reference.insert(item).second : reference.erase(item) == 1;
            ASSERT_EQ(insert ? set.Insert(item) : set.Remove(item), expected) << "step " << step;
            ASSERT_EQ(set.Count(), int(reference.size())) << "step " << step;
        }
        for (const char& slot : pool) {
            ASSERT_EQ(set.Contains(&slot), reference.count(&slot) == 1) << "item " << (&slot - pool.data());
        }
    }
}
