// Display formats: CurrentValue rendered as text in the current display mode.
#pragma once

#include <cstddef>
#include <cstdint>

// Renders CurrentValue into EntryField and the open-parenthesis count into ParenField.
void FormatValue();
