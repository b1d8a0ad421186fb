// The configuration of a case's column as a form shows it: every value as the text typed, read back into
// a ColumnConfig with the first fault named in Spanish and English and the cell it lies in, so that a
// window can mark it and keep everything typed.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "column.h"
#include "columncase.h"

namespace zorvek {

struct ColumnFeedTexts {
    std::string F, z, q, stage; // stage: a whole number, or empty or "best" for the optimal stage
    bool operator==(const ColumnFeedTexts&) const = default;
};

struct ColumnDrawTexts {
    DrawPhase phase = DrawPhase::Liquid;
    std::string F, composition, stage; // one of composition and stage
    bool operator==(const ColumnDrawTexts&) const = default;
};

struct ColumnFormTexts {
    CondenserKind condenser = CondenserKind::Total;
    ReboilerKind reboiler = ReboilerKind::Partial;
    ColumnMode mode = ColumnMode::Design;
    std::string feed1F, feed1Stage;
    std::vector<ColumnFeedTexts> moreFeeds; // feeds 2, 3, ...
    std::vector<ColumnDrawTexts> draws;
    std::string stages, D; // rating
    bool operator==(const ColumnFormTexts&) const = default;
};

// Which entry of the form a fault lies in.
enum class ColumnFormItem {
    None,
    Feed1F,
    Feed1Stage,
    FeedF,
    FeedZ,
    FeedQ,
    FeedStage,
    DrawF,
    DrawComposition,
    DrawStage,
    Stages,
    D
};

struct ColumnFormRead {
    std::optional<ColumnConfig> config; // nothing when a fault was found
    ColumnText error;                   // one sentence
    ColumnFormItem item = ColumnFormItem::None;
    int row = -1; // moreFeeds or draws: the row from 0
};

// The word of the optimal stage in a language ("óptima", "best").
std::string BestStageWord(const std::string& uiLanguage);

// The texts of a configuration: numbers shortest round-trip with the decimal symbol, the optimal stage
// as the language's word.
ColumnFormTexts ColumnFormTextsOf(const ColumnConfig& config, const std::string& decimalSymbol,
                                  const std::string& uiLanguage);

// Reads the form. Numbers are written with "," or "."; an empty, non-numeric or out-of-range entry, a draw
// larger than all the feeds together, a draw with both or neither of its composition and stage, or (in
// rating) a stage beyond the column's stages is refused. Rating needs the stages and D.
ColumnFormRead ReadColumnForm(const ColumnFormTexts& texts, const std::string& decimalSymbol);

} // namespace zorvek
