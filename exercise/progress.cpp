#include "progress.h"

#include <algorithm>

namespace zorvek::exercise {

int Score::Percent() const {
    if (steps <= 0) return 0;
    return (200 * firstTry + steps) / (2 * steps);
}

ConstructionProgress::ConstructionProgress(int steps) : records_(static_cast<size_t>(std::max(0, steps))) {}

void ConstructionProgress::Click(bool right) {
    if (Complete()) return;
    StepRecord& r = records_[static_cast<size_t>(next_)];
    if (!r.tried) r.firstRight = right;
    r.tried = true;
    if (right)
        ++next_;
    else
        ++r.wrongClicks;
}

bool ConstructionProgress::Hint() {
    if (Complete()) return false;
    StepRecord& r = records_[static_cast<size_t>(next_)];
    const bool first = !r.hinted;
    r.hinted = true;
    return first;
}

void ConstructionProgress::Show() {
    if (Complete()) return;
    records_[static_cast<size_t>(next_)].shown = true;
    ++next_;
}

void ConstructionProgress::SetDone(int n) {
    next_ = std::clamp(n, 0, Steps());
}

Score ConstructionProgress::CurrentScore() const {
    Score s;
    s.steps = Steps();
    s.done = next_;
    for (const StepRecord& r : records_) {
        s.firstTry += r.Clean() ? 1 : 0;
        s.hints += r.hinted ? 1 : 0;
        s.shown += r.shown ? 1 : 0;
        s.wrongClicks += r.wrongClicks;
    }
    return s;
}

} // namespace zorvek::exercise
