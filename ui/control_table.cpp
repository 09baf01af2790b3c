// The frame window and its 73 controls, built from two tables.
#include <cstring>

#include "core/report_error.h"
#include "core/state.h"
#include "core/modes.h"
#include "platform/frame.h"
#include "ui/accessible_names.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/window_procs.h"

plat::Hwnd FrameWindow = nullptr;

// The capacities are the calculator's (core/fields.h): a field holds every text it is given.
const FieldDef FieldTable[FieldCount] = {
    {EntryField, 18, FieldCapacity(EntryField), RightAlignedText | TallText | NumberDisplay},
    {ParenField, 3, FieldCapacity(ParenField), CenteredText},
    {StatusField, 24, FieldCapacity(StatusField), 0},
    {EntryModeField, 7, FieldCapacity(EntryModeField), 0},
    {DisplayModeField, 7, FieldCapacity(DisplayModeField), 0},
    {AngleModeField, 3, FieldCapacity(AngleModeField), 0},
};

const ButtonDef ButtonTable[ButtonCount] = {
    {CmdEntryMode, "Entry", FlagMode},
    {CmdDisplayMode, "Disp", FlagMode},
    {CmdAngleMode, "Angle", FlagMode},
    {CmdDecimals, ".xxxx", FlagMode},
    {CmdHelp, "Help", FlagSpecial},
    {CmdClear, "Clear", FlagSpecial},
    {CmdReset, "Reset", FlagSpecial},
    {CmdStore, "Store", FlagSpecial},
    {CmdRecall, "Recall", FlagSpecial},
    {CmdCopy, "Copy", FlagSpecial},
    {CmdPaste, "Paste", FlagSpecial},
    {CmdUser1, "User1", FlagSpecial},
    {CmdUser2, "User2", FlagSpecial},
    {CmdDigitD, "D", FlagHexDigit},
    {CmdDigitE, "E", FlagHexDigit},
    {CmdDigitF, "F", FlagHexDigit},
    {CmdDigitA, "A", FlagHexDigit},
    {CmdDigitB, "B", FlagHexDigit},
    {CmdDigitC, "C", FlagHexDigit},
    {CmdDigit7, "7", FlagDigit},
    {CmdDigit8, "8", FlagDigit},
    {CmdDigit9, "9", FlagDigit},
    {CmdDigit4, "4", FlagDigit},
    {CmdDigit5, "5", FlagDigit},
    {CmdDigit6, "6", FlagDigit},
    {CmdDigit1, "1", FlagDigit},
    {CmdDigit2, "2", FlagDigit},
    {CmdDigit3, "3", FlagDigit},
    {CmdDigit0, "0", FlagDigit},
    {CmdDecimalPoint, ".", FlagDigit},
    {CmdSeparator, ",", FlagDigit},
    {CmdBackspace, "\x1b", FlagOperator},
    {CmdPi, "\xe3", FlagOperator},
    {CmdExponent, "EE", FlagOperator},
    {CmdPercent, "%", FlagOperator},
    {CmdOpenParen, "(", FlagOperator},
    {CmdCloseParen, ")", FlagOperator},
    {CmdMultiply, "x", FlagOperator},
    {CmdDivide, "\xf6", FlagOperator},
    {CmdPlus, "+", FlagOperator},
    {CmdMinus, "\xc4", FlagOperator},
    {CmdChangeSign, "\xf1", FlagOperator},
    {CmdEquals, "=", FlagOperator},
    {CmdAnd, "And", FlagLogical},
    {CmdOr, "Or", FlagLogical},
    {CmdNot, "Not", FlagLogical},
    {CmdNand, "Nand", FlagLogical},
    {CmdNor, "Nor", FlagLogical},
    {CmdXor, "Xor", FlagLogical},
    {CmdReciprocal, "1/x", FlagMisc},
    {CmdSquare, "x\x1e" "2", FlagMisc},
    {CmdSquareRoot, "sqrt", FlagMisc},
    {CmdIntegerPart, "int", FlagMisc},
    {CmdFractionalPart, "frac", FlagMisc},
    {CmdModulo, "mod", FlagMisc},
    {CmdCommonLog, "log", FlagPower},
    {CmdNaturalLog, "ln", FlagPower},
    {CmdPower, "x\x1ey", FlagPower},
    {CmdPowerOfTen, "10\x1ex", FlagPower},
    {CmdExponential, "e\x1ex", FlagPower},
    {CmdRoot, "x\x1e" "1/y", FlagPower},
    {CmdSine, "sin", FlagTrig},
    {CmdCosine, "cos", FlagTrig},
    {CmdTangent, "tan", FlagTrig},
    {CmdArcSine, "sin\x1e-1", FlagTrig},
    {CmdArcCosine, "cos\x1e-1", FlagTrig},
    {CmdArcTangent, "tan\x1e-1", FlagTrig},
};

plat::Hwnd ControlWindow(std::uint16_t id) { return plat::WindowFromId(FrameWindow, id); }

ColorCategory ButtonCategory(std::uint32_t flags) {
  // Bits 2, 4, 8 .. 2048 name Operation, Register, Digit .. Special in that order.
  int category = static_cast<int>(ColorCategory::Operation);
  for (std::uint32_t bit = FlagOperation; bit <= FlagSpecial; bit <<= 1, ++category) {
    if (flags & bit) return static_cast<ColorCategory>(category);
  }
  return ColorCategory::Button;
}
static_assert(static_cast<int>(ColorCategory::Special) - static_cast<int>(ColorCategory::Operation) == 10,
              "one category per flag bit from Operation (2) to Special (2048)");

ColorCategory FieldCategory(std::uint16_t id) {
  switch (id) {
    case EntryField:
    case ParenField: return ColorCategory::Entry;
    case StatusField: return ColorCategory::Status;
    default: return ColorCategory::ModeText;
  }
}

plat::Hwnd CreateEntryField(plat::Hwnd parent, std::uint16_t id, int x, int y, int width, int height,
                            std::uint32_t cells, std::uint32_t capacity, std::uint32_t flags) {
  plat::Hwnd field = plat::CreateControl(parent, plat::WindowClass::Field, id, flags);
  if (!field) ReportError("CreateEntryField", __LINE__, "Unable to create field");
  plat::SubclassWindow(field, FieldWindowProc);
  TextBuffer* buffer = AllocateTextBuffer(capacity);
  buffer->Cells = static_cast<std::int32_t>(cells);
  plat::SetWindowPtr(field, buffer);
  const std::uint32_t border = FieldBorderColor;
  plat::SetPresParam(field, plat::PP_BORDERCOLOR, &border, sizeof border);
  plat::PlaceWindow(field, x, y, width, height);
  return field;
}

plat::Hwnd CreateButton(plat::Hwnd parent, CommandId id, int x, int y, int width, int height,
                        const char* label, std::uint32_t category) {
  plat::Hwnd button = plat::CreateControl(parent, plat::WindowClass::Button, id, 0);
  if (!button) ReportError("CreateButton", __LINE__, "Unable to create button");
  plat::SubclassWindow(button, ButtonWindowProc);
  const auto length = static_cast<std::uint32_t>(std::strlen(label));
  TextBuffer* buffer = AllocateTextBuffer(length);
  std::memcpy(buffer->Text, label, length);
  plat::SetWindowPtr(button, buffer);
  plat::PlaceWindow(button, x, y, width, height);
  SetControlFlags(button, category);
  return button;
}

void SetWindowTitle() { plat::SetWindowTitle(FrameWindow, "Zentally v1.03"); }

void CreateFrameWindow() {
  FrameWindow = plat::CreateFrame(ClientWindowProc);
  if (!FrameWindow) ReportError("CreateFrameWindow", __LINE__, "Unable to create main window");
  if (!plat::FrameClient(FrameWindow)) ReportError("CreateFrameWindow", __LINE__, "Unable to create client window");
  plat::SubclassWindow(FrameWindow, FrameWindowProc);
  InstallKeyboard(FrameWindow);

  for (const FieldDef& f : FieldTable) {
    CreateEntryField(FrameWindow, f.id, 0, 0, 0, 0, f.cells, f.capacity, f.options);
  }
  ShowModeNames();

  for (const ButtonDef& b : ButtonTable) {
    CreateButton(FrameWindow, b.command, 0, 0, 0, 0, b.label, b.category);
  }
  SetWindowTitle();
  InstallAccessibleNames();
}
