// The texts of the display fields and the marks on the buttons, kept in State.Model; every
// change goes out through the view.
#pragma once

#include <cstdint>

#include "core/commands.h"
#include "core/fields.h"

// Replaces the field's text and tells the view. A text longer than the field's capacity is
// cut to the capacity: nothing is ever written beyond it.
void SetFieldText(FieldId field, const char* text);
// The field's text as last written.
const char* FieldTextOf(FieldId field);

// The ButtonMark bits of the command's button: FlagOperation while it waits (operator, Store
// or Recall), FlagRegister on a digit whose mark is set.
std::uint32_t ButtonMarksOf(CommandId command);
// Sets or clears the Register mark of digit index (0..15).
void SetRegisterMark(int index, bool marked);

// Sends every field's text and every button's marks to the view, as after a new view or a
// reset of the whole state record.
void ShowWholeModel();
