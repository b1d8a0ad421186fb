// The main window's general column: the configuration beyond the main fields. The default is the simple
// column, with which the window is exactly the McCabe-Thiele window of one feed.
#pragma once
#include "columncase.h"

namespace zorvek {

struct ColumnState {
    ColumnConfig config;
};

} // namespace zorvek
