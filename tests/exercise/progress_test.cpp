// The record of a construction: first tries, hints, steps done by the program, undo and the score.
#include <gtest/gtest.h>

#include "progress.h"

using namespace zorvek::exercise;

TEST(ConstructionProgress, CountsOnlyCleanFirstTries) {
    ConstructionProgress p(5);
    p.Click(true); // step 0: right at once
    p.Click(false);
    p.Click(true); // step 1: one wrong click first
    EXPECT_TRUE(p.Hint());
    EXPECT_FALSE(p.Hint()); // the same step's hint again is not counted again
    p.Click(true);          // step 2: right, but after a hint
    p.Show();               // step 3: done by the program
    EXPECT_EQ(p.Next(), 4);
    EXPECT_FALSE(p.Complete());
    p.Click(true); // step 4
    EXPECT_TRUE(p.Complete());
    const Score s = p.CurrentScore();
    EXPECT_EQ(s.steps, 5);
    EXPECT_EQ(s.done, 5);
    EXPECT_EQ(s.firstTry, 2); // steps 0 and 4
    EXPECT_EQ(s.hints, 1);
    EXPECT_EQ(s.shown, 1);
    EXPECT_EQ(s.wrongClicks, 1);
    EXPECT_EQ(s.Percent(), 40);
    // Nothing more is recorded once complete.
    p.Click(false);
    p.Show();
    EXPECT_EQ(p.CurrentScore().wrongClicks, 1);
    EXPECT_EQ(p.CurrentScore().shown, 1);
}

TEST(ConstructionProgress, UndoMovesTheNextStepAndKeepsMistakes) {
    ConstructionProgress p(3);
    p.Click(false);
    p.Click(true);
    p.Click(true);
    p.SetDone(0); // undo twice
    EXPECT_EQ(p.Next(), 0);
    p.Click(true); // redone with a right click: its first try stays the wrong one
    EXPECT_FALSE(p.Record(0).Clean());
    EXPECT_TRUE(p.Record(1).Clean());
    p.SetDone(99);
    EXPECT_EQ(p.Next(), 3);
    p.SetDone(-1);
    EXPECT_EQ(p.Next(), 0);
}

TEST(Score, PercentRoundsHalfUp) {
    const struct {
        int firstTry, steps, percent;
    } cases[] = {{0, 0, 0}, {2, 3, 67}, {1, 8, 13}, {1, 200, 1}, {21, 21, 100}, {0, 21, 0}};
    for (const auto& c : cases) {
        Score s;
        s.firstTry = c.firstTry;
        s.steps = c.steps;
        EXPECT_EQ(s.Percent(), c.percent) << c.firstTry << "/" << c.steps;
    }
}
