#include <cstring>

#include "core/state.h"
#include "settings/profile.h"
#include "settings/settings.h"
#include "settings/settings_table.h"

bool SettingsChanged() {
  return !SameSettings(State.Settings, State.Snapshot) || !SameExtras(State.Extras, State.ExtrasSnapshot);
}

namespace {

// The sections of the additions, after every other: only once they hold something, so a
// profile of a program that never used them stays as it was.
void WriteExtras() {
  const ExtraSettings& extras = State.Extras;
  if (SameExtras(extras, ExtraSettings{}) && SameExtras(State.ExtrasSnapshot, ExtraSettings{})) return;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&extras);
  for (const ExtraItem& item : ExtraItems) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes + item.offset, sizeof value);
    WriteINIULong(item.application, item.key, value, IntegerText::Signed);
  }
}

}  // namespace

void SaveSettings(ProfileWriter write) {
  if (!SettingsChanged()) return;
  const PersistedSettings& settings = State.Settings;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&settings);

  OpenINIFile(INIFileName.c_str());
  for (const SettingItem& item : SettingItems) {
    const unsigned char* field = bytes + item.offset;
    std::uint32_t value = 0;
    double number = 0;
    switch (item.kind) {
      case ItemKind::Color:
        std::memcpy(&value, field, sizeof value);
        WriteINIColor(item.key, value);
        break;
      case ItemKind::Signed:
      case ItemKind::Unsigned:
        std::memcpy(&value, field, sizeof value);
        WriteINIULong(item.application, item.key, value,
                      item.kind == ItemKind::Signed ? IntegerText::Signed : IntegerText::Unsigned);
        break;
      case ItemKind::Face: {
        // A face from anywhere but LoadSettings may lack its terminator: write at most 127 bytes.
        char face[FontFaceSize] = {};
        std::memcpy(face, settings.FontFace, FontFaceSize - 1);
        WriteINIFont(item.key, face);
        break;
      }
      case ItemKind::Register:
        std::memcpy(&number, field, sizeof number);
        WriteINIDouble(item.application, item.key, number);
        break;
    }
  }
  WriteExtras();
  CloseINIFile(write);
}
