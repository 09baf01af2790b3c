/*
 * Loads every setting in three steps: defaults sized to the screen, then each table item read from
 * the profile over its default, then the extra items the same way. Both results are then copied
 * into the live State.
 */
#include <cstring>

#include "core/state.h"
#include "settings/profile.h"
#include "settings/settings.h"
#include "settings/settings_table.h"

std::string INIFileName;

void LoadSettings(int screenWidth, int screenHeight) {
  PersistedSettings& snapshot = State.Snapshot;
  snapshot = DefaultSettings(screenWidth, screenHeight);
  // Table items name their field by byte offset into the snapshot; memcpy moves each value in and
  // out without relying on the field's type or alignment.
  auto* bytes = reinterpret_cast<unsigned char*>(&snapshot);

  OpenINIFile(INIFileName.c_str());
  for (const SettingItem& item : SettingItems) {
    unsigned char* field = bytes + item.offset;
    switch (item.kind) {
      case ItemKind::Color:
      case ItemKind::Signed:
      case ItemKind::Unsigned: {
        // Seeded with the default, because the read leaves it unchanged when the key is missing or
        // unparsable.
        std::uint32_t value;
        std::memcpy(&value, field, sizeof value);
        ReadINIULong(item.application, item.key, &value);
        std::memcpy(field, &value, sizeof value);
        break;
      }
      case ItemKind::Face: ReadINIFont(item.key, FontFaceSize, snapshot.FontFace); break;
      case ItemKind::Register: {
        double value;
        std::memcpy(&value, field, sizeof value);
        ReadINIDouble(item.application, item.key, &value);
        std::memcpy(field, &value, sizeof value);
        break;
      }
    }
  }
  ExtraSettings& extras = State.ExtrasSnapshot;
  extras = ExtraSettings{};
  auto* extraBytes = reinterpret_cast<unsigned char*>(&extras);
  for (const ExtraItem& item : ExtraItems) {
    std::uint32_t value;
    std::memcpy(&value, extraBytes + item.offset, sizeof value);
    ReadINIULong(item.application, item.key, &value);
    std::memcpy(extraBytes + item.offset, &value, sizeof value);
  }
  // Only reads happened, so the profile's writeCount stays 0 and CloseINIFile returns before using
  // the writer.
  CloseINIFile(nullptr);  // only read

  State.Settings = snapshot;
  State.Extras = extras;
}
