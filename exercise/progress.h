// How a student's construction goes: which step comes next, and for each step whether its first click
// was right, whether a hint was asked or the program did it. The record of a step outlives undo, so
// a mistake stays counted; undo and redo move only the next step. The score is the share of steps
// right at the first try, without a hint and without being done by the program.
#pragma once
#include <cstddef>
#include <vector>

namespace zorvek::exercise {

struct StepRecord {
    bool tried = false;      // a click was checked for this step
    bool firstRight = false; // the first click was right
    bool hinted = false;     // a hint was asked before the step was done
    bool shown = false;      // done by the program ("do the next step")
    int wrongClicks = 0;
    bool Clean() const { return firstRight && !hinted && !shown; }
};

struct Score {
    int steps = 0;    // steps of the construction
    int done = 0;     // steps done so far
    int firstTry = 0; // steps right at the first try, without a hint or help
    int hints = 0;    // steps a hint was asked for
    int shown = 0;    // steps done by the program
    int wrongClicks = 0;
    // The score out of 100: first-try steps of all steps, rounded half up.
    int Percent() const;
};

class ConstructionProgress {
  public:
    explicit ConstructionProgress(int steps = 0);

    int Steps() const { return static_cast<int>(records_.size()); }
    int Next() const { return next_; } // the step to do (== Steps() when complete)
    bool Complete() const { return next_ >= Steps(); }

    // A click for the next step, right or not; a right click makes the step done.
    void Click(bool right);
    // A hint for the next step. Returns false when that step had already been hinted.
    bool Hint();
    // The program does the next step.
    void Show();
    // Undo and redo: n steps done (0 .. Steps()); the records stay.
    void SetDone(int n);

    const StepRecord& Record(int step) const { return records_[static_cast<std::size_t>(step)]; }
    Score CurrentScore() const;

  private:
    std::vector<StepRecord> records_;
    int next_ = 0;
};

} // namespace zorvek::exercise
