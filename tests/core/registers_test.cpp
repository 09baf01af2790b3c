// Memory registers: Store and Recall, the Register marks on the digit buttons, the
// highlight of a waiting Store or Recall, and the guard on the other commands.
#include <gtest/gtest.h>

#include "core/registers.h"
#include "core/state.h"
#include "keys.h"
#include "core/fields.h"

using namespace keys;

namespace {

// Fixture helpers that read the register array and the button flags directly.
class RegisterTest : public CalculatorTest {
 protected:
  double& Register(int index) { return State.Settings.Registers[index]; }
  // The FlagRegister bit on a digit's button marks that the register it names holds a value.
  bool Marked(int index) { return ButtonFlags(DigitCommand(index)) & FlagRegister; }
  // The FlagOperation bit on Store or Recall shows that the command is waiting for its register
  // digit.
  bool Highlighted(CommandId c) { return ButtonFlags(c) & FlagOperation; }
};

// Store waits for a digit: K3 stores the shown 5, marks button 3 and ends the wait. Recall then
// shows 5 as a result.
TEST_F(RegisterTest, StoreThenRecall) {
  RunSequence({K5, Store});
  EXPECT_TRUE(Highlighted(CmdStore));
  RunCommand(K3);
  EXPECT_EQ(Register(3), 5.0);
  EXPECT_TRUE(Marked(3));
  EXPECT_FALSE(Highlighted(CmdStore));
  EXPECT_EQ(State.PendingRegisterOper, RegisterNone);

  RunSequence({Clear, Recall, K3});
  EXPECT_EQ(EntryText(), "5");
  EXPECT_EQ(State.ResultShown, 1);
}

TEST_F(RegisterTest, StoringNothingEmptiesTheRegister) {
  Register(3) = 5.0;
  Register(1) = 4.0;
  // The registers were written directly, so the marks are updated here before they are checked.
  UpdateRegisterMarks();
  ASSERT_TRUE(Marked(3));

  // After Clear nothing is shown, and storing that nothing empties register 3 and removes its
  // mark. Recalling the empty register then reports it and ends the wait.
  RunSequence({Clear, Store, K3});
  EXPECT_EQ(Register(3), EmptyValue);
  EXPECT_FALSE(Marked(3));
  RunSequence({Recall, K3});
  EXPECT_EQ(StatusText(), "Register empty");
  EXPECT_EQ(State.PendingRegisterOper, RegisterNone);
  EXPECT_FALSE(Highlighted(CmdRecall));

  // Right after an operator no value counts as shown.
  RunSequence({K2, Plus, Store, K1});
  EXPECT_EQ(Register(1), EmptyValue);
  EXPECT_FALSE(Marked(1));
}

TEST_F(RegisterTest, RecalledValueIsTheRightOperand) {
  Register(3) = 5.0;
  // The recalled 5 replaces the typed 9, so the sum is 2 + 5.
  RunSequence({K2, Plus, K9, Recall, K3, Eq});  // the typed 9 is dropped
  EXPECT_EQ(State.CurrentValue, 7.0);
}

// Pressing the waiting key again cancels it, and pressing the other key switches the wait to that
// command.
TEST_F(RegisterTest, SameKeyCancelsOtherKeySwitches) {
  RunSequence({Store, Store});
  EXPECT_EQ(State.PendingRegisterOper, RegisterNone);
  EXPECT_FALSE(Highlighted(CmdStore));

  RunSequence({Store, Recall});
  EXPECT_EQ(State.PendingRegisterOper, RegisterRecall);
  EXPECT_FALSE(Highlighted(CmdStore));
  EXPECT_TRUE(Highlighted(CmdRecall));
}

// Even in binary entry, where F is not a digit, KF names register 15 without an error.
TEST_F(RegisterTest, EveryDigitNamesARegisterWhateverTheEntryMode) {
  State.Settings.EntryMode = EntryBinary;
  RunSequence({K1, Store, KF});
  EXPECT_EQ(StatusText(), "");
  EXPECT_EQ(Register(15), 1.0);
  EXPECT_TRUE(Marked(15));
}

// Clear while Recall waits only ends the wait. The typed "12" stays, and the next digit appends to
// it.
TEST_F(RegisterTest, ClearOnlyCancelsTheWaitingOperation) {
  RunSequence({K1, K2, Recall, Clear});
  EXPECT_EQ(State.PendingRegisterOper, RegisterNone);
  EXPECT_FALSE(Highlighted(CmdRecall));
  RunCommand(K3);
  EXPECT_EQ(EntryText(), "123");
}

// While Store waits, each command that edits the entry or uses the value only reports the
// prompt; the entry, the stack and the waiting Store stay as they were.
TEST_F(RegisterTest, GuardedCommandsReportThePrompt) {
  const CommandId guarded[] = {CmdExponent, CmdDecimalPoint, CmdSeparator, CmdBackspace, CmdPlus,
                               CmdMinus,    CmdMultiply,     CmdEquals,    CmdOpenParen, CmdPercent,
                               CmdSine,     CmdChangeSign,   CmdPi,        CmdCopy,      CmdPaste,
                               CmdDisplayMode, CmdDecimals};
  // Each command starts from a fresh "12" with Store waiting, so one refused command cannot hide
  // the next.
  for (CommandId c : guarded) {
    SCOPED_TRACE(std::to_string(c));
    ResetCalculatorForTest();
    RunSequence({K1, K2, Store});
    RunCommand(c);
    EXPECT_EQ(StatusText(), RegisterPrompt);
    EXPECT_EQ(State.PendingRegisterOper, RegisterStore);
    EXPECT_TRUE(Highlighted(CmdStore));
    EXPECT_EQ(EntryText(), "12");
    EXPECT_EQ(State.StackDepth, 0);
    // An unchanged display mode shows that CmdDisplayMode was refused as well.
    EXPECT_EQ(State.Settings.DisplayMode, DisplayDecimal);
  }
}

// Unlike the guarded commands, the mode commands each step once (here to EntryTime and AngleRad)
// and leave Store waiting.
TEST_F(RegisterTest, EntryAndAngleModesStepWhileStoreWaits) {
  RunSequence({Store, CmdEntryMode, CmdAngleMode});
  EXPECT_EQ(StatusText(), "");
  EXPECT_EQ(State.Settings.EntryMode, EntryTime);
  EXPECT_EQ(State.Settings.AngleMode, AngleRad);
  EXPECT_EQ(State.PendingRegisterOper, RegisterStore);
}

// Reset ends the waiting Recall, but register 2 keeps the 4 stored before it.
TEST_F(RegisterTest, ResetCancelsAndKeepsTheRegisters) {
  RunSequence({K4, Store, K2, Recall, CmdReset});
  EXPECT_EQ(State.PendingRegisterOper, RegisterNone);
  EXPECT_FALSE(Highlighted(CmdRecall));
  EXPECT_EQ(Register(2), 4.0);
}

}  // namespace
