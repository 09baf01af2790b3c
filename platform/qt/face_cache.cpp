// Face names resolved to outline fonts, once per name.
#include "platform/qt/face_cache.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace plat::qt {
namespace {

// The font configuration knows these old names only as unknown faces; they mean the same
// shapes as the names they map to.
struct FaceAlias {
  const char* oldName;
  const char* newName;
};
constexpr FaceAlias FaceAliases[] = {
    {"Tms Rmn", "Times New Roman"},
    {"Helv", "Helvetica"},
    {"System Proportional", "Helvetica"},
    {"System Monospaced", "Courier"},
};

constexpr const char* DefaultFace = "Times New Roman";
// A name no installed face can have: what it resolves to is the configuration's catch-all.
constexpr const char* UnknownFaceProbe = "\x01 no face of this name \x01";
// Faces are changed only by drops; a handful of names is all a run sees.
constexpr std::size_t MaxCachedFaces = 16;

QFont FontFor(const QString& family) {
  QFont font(family);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QRawFont RawAtUnitsPerEm(const QFont& font) {
  QRawFont raw = QRawFont::fromFont(font);
  if (raw.isValid()) raw.setPixelSize(raw.unitsPerEm());
  return raw;
}

class FaceCache {
 public:
  ResolvedFace Resolve(std::string_view faceName) {
    std::string key(faceName);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    if (faces_.size() >= MaxCachedFaces) faces_.clear();
    return faces_.emplace(std::move(key), Build(faceName)).first->second;
  }

 private:
  ResolvedFace Build(std::string_view faceName) {
    if (!serifReady_) {
      catchAllFamily_ = QFontInfo(FontFor(QString::fromLatin1(UnknownFaceProbe))).family();
      if (const auto known = KnownFont(QString::fromLatin1(DefaultFace))) serif_ = RawAtUnitsPerEm(*known);
      if (!serif_.isValid()) {
        QFont font = FontFor(QStringLiteral("serif"));
        font.setStyleHint(QFont::Serif);
        serif_ = RawAtUnitsPerEm(font);
      }
      serifReady_ = true;
    }
    QString name = QString::fromUtf8(faceName.data(), static_cast<qsizetype>(faceName.size())).trimmed();
    if (name.isEmpty()) name = QString::fromLatin1(DefaultFace);
    for (const FaceAlias& alias : FaceAliases) {
      if (name.compare(QLatin1String(alias.oldName), Qt::CaseInsensitive) == 0) {
        name = QString::fromLatin1(alias.newName);
        break;
      }
    }
    ResolvedFace face;
    face.fallback = serif_;
    if (const auto known = KnownFont(name)) face.primary = RawAtUnitsPerEm(*known);
    if (!face.primary.isValid()) face.primary = serif_;
    return face;
  }

  // The font for a family that is installed or that the configuration substitutes on
  // purpose; none when the name would only reach the catch-all face.
  std::optional<QFont> KnownFont(const QString& family) const {
    const QFont font = FontFor(family);
    if (QFontDatabase::hasFamily(family)) return font;
    if (QFontInfo(font).family() != catchAllFamily_) return font;
    return std::nullopt;
  }

  std::map<std::string, ResolvedFace> faces_;
  bool serifReady_ = false;
  QString catchAllFamily_;
  QRawFont serif_;
};

// Platform-wide, created on first use and emptied when the application object goes, so no
// font outlives the font database.
std::unique_ptr<FaceCache> g_faceCache;

void DropFaceCache() { g_faceCache.reset(); }

}  // namespace

ResolvedFace ResolveFace(std::string_view faceName) {
  if (!g_faceCache) {
    g_faceCache = std::make_unique<FaceCache>();
    qAddPostRoutine(DropFaceCache);
  }
  return g_faceCache->Resolve(faceName);
}

const QRawFont& FaceForCharacter(const ResolvedFace& face, char32_t ch) {
  if (face.primary.supportsCharacter(static_cast<uint>(ch)) || !face.fallback.isValid()) return face.primary;
  return face.fallback;
}

}  // namespace plat::qt
