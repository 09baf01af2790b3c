// The operation stack: precedence, parentheses, percent, replacement, the logical
// operators, errors, highlights and the stack's capacity.
#include <gtest/gtest.h>

#include <string>

#include "core/operator_codes.h"
#include "core/state.h"
#include "keys.h"
#include "core/fields.h"

using namespace keys;

namespace {

struct OperationRow {
  const char* name;
  KeySequence keys;
  // EmptyValue is compared exactly because it is a marker, not a computed result.
  double value;        // EmptyValue: the error state
  std::string status;  // after the last key
};

// 2^3^2 is (2^3)^2 = 64. Percent after + or - takes that share of the left operand (200 + 20);
// after * it multiplies by the fraction (200 * 0.1). Clear drops only the typed 3 and keeps the
// add. The logical operators use 32 bits, so 6 Nand 3 = ~2 = 4294967293. Or ranks below And: 1 Or
// 2 = 3. Mod follows the dividend's sign. Refused keys leave the value unchanged.
const OperationRow OperationRows[] = {
    {"2+3*4=", {K2, Plus, K3, Times, K4, Eq}, 14, ""},
    {"2*3+4=", {K2, Times, K3, Plus, K4, Eq}, 10, ""},
    {"2^3^2= is left to right", {K2, Pow, K3, Pow, K2, Eq}, 64, ""},
    {"10-4-3=", {K1, K0, Minus, K4, Minus, K3, Eq}, 3, ""},
    {"2*(3+4)=", {K2, Times, Open, K3, Plus, K4, Close, Eq}, 14, ""},
    {"(2+3)*4= with the group first", {Open, K2, Plus, K3, Close, Times, K4, Eq}, 20, ""},
    {"200+10%", {K2, K0, K0, Plus, K1, K0, Pct}, 220, ""},
    {"200-10%", {K2, K0, K0, Minus, K1, K0, Pct}, 180, ""},
    {"200*10%", {K2, K0, K0, Times, K1, K0, Pct}, 20, ""},
    {"50%", {K5, K0, Pct}, 0.5, ""},
    {"2+*3= replaces the add", {K2, Plus, Times, K3, Eq}, 6, ""},
    {"2+= drops the add", {K2, Plus, Eq}, 2, ""},
    {"5+3 Clear 4= keeps the add", {K5, Plus, K3, Clear, K4, Eq}, 9, ""},
    {"2+9 sqrt= applies to 9 only", {K2, Plus, K9, CmdSquareRoot, Eq}, 5, ""},
    {"6 And 3", {K6, And, K3, Eq}, 2, ""},
    {"6 Nand 3", {K6, Nand, K3, Eq}, 4294967293.0, ""},
    {"6 Or 3", {K6, Or, K3, Eq}, 7, ""},
    {"6 Nor 3", {K6, Nor, K3, Eq}, 4294967288.0, ""},
    {"-1 Xor 0", {Minus, K1, Xor, K0, Eq}, 4294967295.0, ""},
    {"2.9 Or 0", {K2, Dot, K9, Or, K0, Eq}, 2, ""},
    {"Or is below And: 1 Or 6 And 3", {K1, Or, K6, And, K3, Eq}, 3, ""},
    {"-8^3", {Minus, K8, Pow, K3, Eq}, -512, ""},
    {"8 root 3", {K8, Root, K3, Eq}, 2, ""},
    {"7 mod 3", {K7, Mod, K3, Eq}, 1, ""},
    {"-7 mod 3", {Minus, K7, Mod, K3, Eq}, -1, ""},
    {"-8 root 3", {Minus, K8, Root, K3, Eq}, EmptyValue, ComputationError},
    {"8 root 0", {K8, Root, K0, Eq}, EmptyValue, ComputationError},
    {"7 mod 0", {K7, Mod, K0, Eq}, EmptyValue, ComputationError},
    {"5/0", {K5, Div, K0, Eq}, EmptyValue, ComputationError},
    {"1+5/0*2= spreads the error", {K1, Plus, K5, Div, K0, Times, K2, Eq}, EmptyValue, ComputationError},
    {"1/x of 0", {K0, CmdReciprocal}, EmptyValue, ComputationError},

    {"= after Reset", {Eq}, 0, "Operand must be entered"},
    {"( )", {Open, Close}, 0, "Operand must be entered"},
    {"function with no operand", {K2, Plus, CmdSquareRoot}, 2, "Operand must be entered"},
    {"2 (", {K2, Open}, 2, "Open parentheses must be preceded by operator"},
    {"( after =", {K2, Plus, K3, Eq, Open}, 5, "Open parentheses must be preceded by operator"},
    {") without (", {K2, Close}, 2, "No open parentheses pending"},
    {"= with ( pending", {Open, K2, Plus, K3, Eq}, 3, "Open parentheses pending"},
};

TEST(Operation, KeySequences) {
  for (const OperationRow& row : OperationRows) {
    SCOPED_TRACE(row.name);
    StartRow();
    RunSequence(row.keys);
    EXPECT_EQ(StatusText(), row.status);
    // Error rows must also show the text "error". Other rows allow DOUBLE_EQ rounding.
    if (row.value == EmptyValue) {
      EXPECT_EQ(State.CurrentValue, EmptyValue);
      EXPECT_EQ(EntryText(), "error");
    } else {
      EXPECT_DOUBLE_EQ(State.CurrentValue, row.value);
    }
  }
}

class OperationTest : public CalculatorTest {};

TEST_F(OperationTest, DisplayAndParenCountFollowTheGroups) {
  RunSequence({K2, Times, Open});
  // Opening a group blanks the entry. The pending 2 * stays on the stack until the group closes.
  EXPECT_EQ(EntryText(), "");  // blank inside the new group
  EXPECT_EQ(FieldText(ParenField), "( 1 )");
  RunSequence({K3, Plus});
  EXPECT_EQ(EntryText(), "3");
  RunSequence({K4, Close});
  EXPECT_EQ(EntryText(), "7");
  EXPECT_EQ(FieldText(ParenField), "( 0 )");
  RunCommand(Eq);
  EXPECT_EQ(EntryText(), "14");
  EXPECT_EQ(State.StackDepth, 0);
}

TEST_F(OperationTest, PercentCompletesTheGroupButLeavesTheParenthesisCount) {
  // Percent settles the pending work inside the group, so the stack is emptied, but the open count
  // stays 1. The later Close still matches and keeps 0.5.
  RunSequence({Open, K5, K0, Pct});
  EXPECT_DOUBLE_EQ(State.CurrentValue, 0.5);
  EXPECT_EQ(State.OpenParenCount, 1);
  EXPECT_EQ(State.StackDepth, 0);
  RunCommand(Close);
  EXPECT_EQ(StatusText(), "");
  EXPECT_DOUBLE_EQ(State.CurrentValue, 0.5);
  EXPECT_EQ(State.OpenParenCount, 0);
}

TEST_F(OperationTest, ChangeSignCompletesTheEntry) {
  // Change sign completes the 5, so the 3 starts a new entry instead of being appended.
  RunSequence({K5, Neg, K3});
  EXPECT_EQ(EntryText(), "3");
  RunSequence({Plus, K1, Eq});
  EXPECT_DOUBLE_EQ(State.CurrentValue, 4);
}

TEST_F(OperationTest, PendingOperatorIsHighlighted) {
  RunSequence({K2, Plus});
  // FlagOperation marks only the operator now pending. Replacing it moves the mark, opening a
  // group clears it, an operator inside the group gets it, and = and Reset clear every mark.
  EXPECT_TRUE(ButtonFlags(CmdPlus) & FlagOperation);
  RunCommand(Times);  // replaces the add
  EXPECT_FALSE(ButtonFlags(CmdPlus) & FlagOperation);
  EXPECT_TRUE(ButtonFlags(CmdMultiply) & FlagOperation);
  RunCommand(Open);
  EXPECT_FALSE(ButtonFlags(CmdMultiply) & FlagOperation);
  RunSequence({K3, Minus});
  EXPECT_TRUE(ButtonFlags(CmdMinus) & FlagOperation);
  RunSequence({K1, Close, Eq});
  for (CommandId c : {CmdPlus, CmdMinus, CmdMultiply, CmdOpenParen, CmdCloseParen, CmdEquals}) {
    EXPECT_FALSE(ButtonFlags(c) & FlagOperation) << std::hex << c;
  }
  RunSequence({K2, Pow});
  RunCommand(CmdReset);
  EXPECT_FALSE(ButtonFlags(CmdPower) & FlagOperation);
}

// 256 slots, one of them scratch: 255 entries may wait, the next push is refused and the
// stack stays usable.
TEST_F(OperationTest, StackRefusesThePushBeyondItsLastSlot) {
  // StackSlots - 1 opens fill every usable slot with no message.
  for (int i = 0; i < StackSlots - 1; ++i) RunCommand(Open);
  ASSERT_EQ(StatusText(), "");
  ASSERT_EQ(State.StackDepth, StackSlots - 1);

  // The refused push changes neither the depth nor the open count. A 7 + that needs a new slot is
  // refused the same way.
  RunCommand(Open);
  EXPECT_EQ(StatusText(), "Too many pending operations");
  EXPECT_EQ(State.StackDepth, StackSlots - 1);
  EXPECT_EQ(State.OpenParenCount, StackSlots - 1);

  RunSequence({K7, Plus});
  EXPECT_EQ(StatusText(), "Too many pending operations");
  EXPECT_EQ(State.StackDepth, StackSlots - 1);

  // Closing every group and pressing = still works and gives 7, so the refusals left the stack
  // consistent.
  for (int i = 0; i < StackSlots - 1; ++i) RunCommand(Close);
  RunCommand(Eq);
  EXPECT_EQ(StatusText(), "");
  EXPECT_DOUBLE_EQ(State.CurrentValue, 7);
  EXPECT_EQ(State.StackDepth, 0);
}

TEST_F(OperationTest, ReplacingAnOperatorAtTheDeepestLevelIsAllowed) {
  // StackSlots - 2 opens plus 2 + fill the last usable slot. Replacing the add with a multiply
  // pushes nothing, so it is accepted at index StackSlots - 2.
  for (int i = 0; i < StackSlots - 2; ++i) RunCommand(Open);
  RunSequence({K2, Plus});
  ASSERT_EQ(State.StackDepth, StackSlots - 1);
  RunSequence({Times, K3});
  EXPECT_EQ(StatusText(), "");
  EXPECT_EQ(State.OperatorStack[StackSlots - 2], OpMultiply);
}

}  // namespace
