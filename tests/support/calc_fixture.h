// A calculator with its window and controls (hidden), reset before every test: the window
// tests' fixture. The calculator's own tables run against the core alone (tests/core/).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/commands.h"
#include "core/state.h"

// Builds the frame window once per test program.
void EnsureCalculatorWindow();
// Default settings, registers empty, engine reset, status line empty, button flags back to
// their categories and the mode fields refreshed.
void ResetCalculatorForTest();

// Runs each command through the same path a click or key takes: PrepareForCommand, then
// DispatchCommand.
void RunCommands(std::initializer_list<std::uint32_t> commands);
void RunCommand(std::uint32_t command);

// What the controls hold.
std::string EntryText();   // EntryField, raw bytes
std::string StatusText();  // StatusField
std::string FieldText(std::uint16_t id);
std::uint32_t ButtonFlags(CommandId id);

class CalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCalculatorForTest(); }
};
