// The calculator alone, with a recording view, reset before every test. Commands go in
// through the dispatcher as a click or key sends them; what the display shows is read back
// from the view.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/commands.h"
#include "core/state.h"
#include "fake_view.h"

// The view every core test talks to; ResetCalculatorForTest clears it.
FakeView& Fake();

// Default settings, registers empty, engine reset, a view that was told nothing but the
// reset display (status line empty, mode names shown).
void ResetCalculatorForTest();

// PrepareForCommand, then DispatchCommand, for each command.
void RunCommands(std::initializer_list<std::uint32_t> commands);
void RunCommand(std::uint32_t command);

// What the view shows.
std::string EntryText();   // EntryField, raw bytes
std::string StatusText();  // StatusField
std::string FieldText(std::uint16_t id);
std::uint32_t ButtonFlags(CommandId id);  // the calculator's marks on the button

class CalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCalculatorForTest(); }
};
