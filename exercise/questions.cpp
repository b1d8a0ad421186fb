#include "questions.h"

#include <cmath>
#include <cstdlib>

#include "numtext.h"

namespace zorvek::exercise {

AnswerKey KeyOf(const Exercise& ex, Question question) {
    const DesignOutcome& o = ex.outcome;
    const double E = o.inputs.E > 0 ? o.inputs.E : 1;
    AnswerKey key;
    switch (question) {
    case Question::Rmin:
        key.value = o.Rmin;
        key.tolerance = kRminRelative * std::abs(o.Rmin);
        break;
    case Question::Stages:
    case Question::FeedStage:
        // As the program shows them: theoretical counts divided by the efficiency.
        key.value = (question == Question::Stages ? o.NPT : o.NF) / E;
        key.tolerance = kStageAbsolute;
        key.whole = static_cast<long long>(std::ceil(key.value - 1e-9));
        break;
    case Question::Distillate:
    case Question::Bottoms:
        key.value = question == Question::Distillate ? ex.D : ex.B;
        key.tolerance = kFlowRelative * std::abs(key.value);
        break;
    }
    return key;
}

std::optional<double> ReadAnswer(std::string_view text) {
    size_t i = 0;
    auto blank = [&](size_t k) { return k < text.size() && (text[k] == ' ' || text[k] == '\t'); };
    auto digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (blank(i)) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digit(i)) return std::nullopt;
        while (digit(i)) ++i;
    }
    const size_t end = i;
    while (blank(i)) ++i;
    if (i != text.size()) return std::nullopt;
    // The form is checked: the engine's reader gives its value with either symbol.
    return ParseNumber(text.substr(start, end - start));
}

Grade GradeAnswer(const Exercise& ex, Question question, std::string_view typed) {
    Grade g;
    if (typed.find_first_not_of(" \t") == std::string_view::npos) return g;
    const std::optional<double> v = ReadAnswer(typed);
    if (!v) {
        g.status = GradeStatus::NotANumber;
        return g;
    }
    g.value = *v;
    const AnswerKey key = KeyOf(ex, question);
    // The whole-number form counts only when the value typed is a whole number.
    const bool whole = key.whole && *v == static_cast<double>(*key.whole);
    g.status = std::abs(*v - key.value) <= key.tolerance * (1 + 1e-12) || whole ? GradeStatus::Right
                                                                                : GradeStatus::Wrong;
    return g;
}

} // namespace zorvek::exercise
