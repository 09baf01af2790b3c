// Short names for command sequences in the engine's test tables, and the small helpers the
// tables share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/state.h"
#include "core_fixture.h"

namespace keys {
constexpr std::uint32_t K0 = CmdDigit0, K1 = CmdDigit1, K2 = CmdDigit2, K3 = CmdDigit3, K4 = CmdDigit4,
                        K5 = CmdDigit5, K6 = CmdDigit6, K7 = CmdDigit7, K8 = CmdDigit8, K9 = CmdDigit9,
                        KA = CmdDigitA, KB = CmdDigitB, KC = CmdDigitC, KD = CmdDigitD, KE = CmdDigitE,
                        KF = CmdDigitF;
constexpr std::uint32_t EE = CmdExponent, Dot = CmdDecimalPoint, Sep = CmdSeparator, Back = CmdBackspace;
constexpr std::uint32_t Plus = CmdPlus, Minus = CmdMinus, Times = CmdMultiply, Div = CmdDivide, Eq = CmdEquals;
constexpr std::uint32_t Open = CmdOpenParen, Close = CmdCloseParen, Pct = CmdPercent;
constexpr std::uint32_t Pow = CmdPower, Root = CmdRoot, Mod = CmdModulo, Neg = CmdChangeSign;
constexpr std::uint32_t And = CmdAnd, Or = CmdOr, Xor = CmdXor, Nand = CmdNand, Nor = CmdNor;
constexpr std::uint32_t Clear = CmdClear, Store = CmdStore, Recall = CmdRecall;
}  // namespace keys

using KeySequence = std::vector<std::uint32_t>;

inline void RunSequence(const KeySequence& commands) {
  for (std::uint32_t c : commands) RunCommand(c);
}

// A fresh calculator in the given entry mode: each table row starts from here.
inline void StartRow(EntryMode mode = EntryDecimal) {
  ResetCalculatorForTest();
  State.Settings.EntryMode = mode;
}

inline constexpr const char* ComputationError = "Result of computation generated an error";
inline constexpr const char* RegisterPrompt = "Specify register 0-9 or A-F";
