// zorvek-cli's diagram pictures: --png FILE [--size WxH] and --svg FILE write the diagram of the case or of
// a general column as the window's "Export diagram..." does. A rejected case is drawn as far as it got, as
// on the screen.
#pragma once
#include <optional>
#include <string>

#include "api.h"
#include "api_request.h"
#include "column.h"
#include "design.h"

namespace zorvek {

using api::CasePictures;

// Keeps Qt's own diagnostics (a missing runtime folder, font notes) off standard error, which carries
// the program's one line on failure; a fatal one is still written.
void QuietQtMessages();

// Writes the pictures asked for; the error text of the first that cannot be written. The SVG is the
// drawing core's own (no Qt needed); the PNG is drawn through Qt.
std::optional<std::string> WriteCasePictures(const CasePictures& pictures, const DesignOutcome& outcome,
                                             const std::string& nameA, const CalcSettings& settings);

// The diagram of a column as --png and --svg write it (as far as it reached); the error text of the first
// that fails.
std::optional<std::string> WriteColumnPictures(const CasePictures& pictures, const std::string& lang,
                                               const std::string& decimal, const ColumnOutcome& outcome,
                                               const std::string& nameA);

// The pictures of a batch run as --svg (the diagram of the run's end) and --svg-curves write them, drawn
// by the drawing core as the browser draws them; the error text of the first that fails.
std::optional<std::string> WriteBatchPictures(const CasePictures& pictures, const std::string& lang,
                                              const std::string& decimal, const api::BatchRun& run);

} // namespace zorvek
