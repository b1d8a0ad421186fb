// The general column in the main window: its configuration, kept beside the main fields.
#include "formmain.h"

namespace zorvek {

const ColumnConfig& FormMain::ColumnConfiguration() const { return column_.config; }

void FormMain::SetColumnConfiguration(const ColumnConfig& config) {
    column_.config = config;
    Calcular();
}

} // namespace zorvek
