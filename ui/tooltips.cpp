/*
 * Builds the names of a command's keys and its tooltip text. KeyNamesOf gathers key names from
 * AcceleratorTable and, for the forward direction only, from LetterKeys and the hexadecimal
 * letters, dropping repeats and keeping the order in which names were first found. Join separates
 * the names with ", ". KeyTooltip puts the command's accessible name before its keys, then what
 * Shift gives on its letters, then the keys that step it backwards.
 */
#include "ui/tooltips.h"

#include <string>
#include <vector>

#include "ui/accessible_names.h"
#include "ui/keyboard.h"

namespace {

struct KeyLabel {
  KeyName key;
  const char* name;
};

constexpr KeyLabel KeyLabels[] = {
    {KeyName::Backspace, "Backspace"}, {KeyName::Enter, "Enter"},
    {KeyName::NumEnter, "Keypad Enter"}, {KeyName::Esc, "Esc"},
    {KeyName::PageUp, "Page Up"},      {KeyName::PageDown, "Page Down"},
    {KeyName::Insert, "Insert"},       {KeyName::Delete, "Delete"},
    {KeyName::F1, "F1"},   {KeyName::F2, "F2"},   {KeyName::F3, "F3"},
    {KeyName::F4, "F4"},   {KeyName::F5, "F5"},   {KeyName::F6, "F6"},
    {KeyName::F7, "F7"},   {KeyName::F8, "F8"},   {KeyName::F9, "F9"},
    {KeyName::F10, "F10"}, {KeyName::F11, "F11"}, {KeyName::F12, "F12"},
};

std::string LabelOf(std::uint32_t value) {
  const auto key = static_cast<KeyName>(value);
  // KeyName::A to Z are taken as consecutive, so A plus 2 gives "C"; a key that is neither a
  // letter nor in KeyLabels is "?".
  if (key >= KeyName::A && key <= KeyName::Z) {
    return std::string(1, static_cast<char>('A' + (value - static_cast<std::uint32_t>(KeyName::A))));
  }
  for (const KeyLabel& k : KeyLabels) {
    if (k.key == key) return k.name;
  }
  return "?";
}

std::string WithModifiers(std::uint8_t modifiers, const std::string& key) {
  std::string text;
  // Modifiers are always written Ctrl, Alt, Shift in that order: Ctrl and Shift on F5 give
  // "Ctrl+Shift+F5".
  if (modifiers & AccelCtrl) text += "Ctrl+";
  if (modifiers & AccelAlt) text += "Alt+";
  if (modifiers & AccelShift) text += "Shift+";
  return text + key;
}

// The keypad keys are named by the command they give: keypad 1 gives the digit 1.
std::string KeypadName(CommandId command) {
  // Digit commands are consecutive from CmdDigit0, so CmdDigit0 plus 7 gives "Keypad 7"; every
  // other keypad command is named "Keypad .".
  if (IsDigitCommand(command)) return "Keypad " + std::string(1, static_cast<char>('0' + (command - CmdDigit0)));
  return "Keypad .";
}

std::string AcceleratorName(const AccelEntry& entry) {
  switch (entry.kind) {
    case AccelKind::Char:
      // A character stands with and without Shift: the character names it.
      return std::string(1, static_cast<char>(entry.key));
    case AccelKind::Named: return WithModifiers(entry.modifiers, LabelOf(entry.key));
    case AccelKind::Keypad: return KeypadName(entry.command);
  }
  return "?";
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names) {
    if (n == name) return;
  }
  names.push_back(name);
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

// The command's keys; reversed: the keys that step the mode command backwards.
std::vector<std::string> KeyNamesOf(CommandId command, bool reversed) {
  const CommandId wanted = reversed ? Reversed(command) : command;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < AcceleratorCount; ++i) {
    if (AcceleratorTable[i].command == wanted) AddOnce(names, AcceleratorName(AcceleratorTable[i]));
  }
  // Backwards, only the accelerator table is searched: letter keys and hexadecimal digits name
  // forward commands only.
  if (reversed) return names;
  for (const LetterKey& k : LetterKeys()) {
    if (k.plain == command) AddOnce(names, std::string(1, k.character));
    // A letter that gives the command both plain and shifted is named once, as the plain letter.
    if (k.shifted == command && k.plain != command) AddOnce(names, "Shift+" + std::string(1, k.character));
  }
  // In hexadecimal entry, and while Store or Recall waits, the letters A to F are digits.
  if (command >= CmdDigitA && command <= CmdDigitF) {
    AddOnce(names, std::string(1, static_cast<char>('A' + (command - CmdDigitA))) + " (hexadecimal)");
  }
  return names;
}

std::string NameOf(CommandId command) {
  const char* name = AccessibleName(command);
  // A command with no accessible name is called "Command".
  return name ? name : "Command";
}

}  // namespace

std::string KeysOfCommand(CommandId command) { return Join(KeyNamesOf(command, false)); }

std::string KeyTooltip(CommandId command) {
  std::string text = NameOf(command);
  const std::string keys = KeysOfCommand(command);
  text += keys.empty() ? ": no key" : ": " + keys;
  // A letter whose Shift gives another command says so: sin tells of Shift+S, arc sine.
  for (const LetterKey& k : LetterKeys()) {
    if (k.plain == command && k.shifted != command) {
      text += "; " + NameOf(k.shifted) + ": Shift+" + std::string(1, k.character);
    }
  }
  const std::string back = Join(KeyNamesOf(command, true));
  // With keys for both directions, the text reads like "name: keys; backwards: keys, right click".
  if (!back.empty()) text += "; backwards: " + back + ", right click";
  return text;
}
