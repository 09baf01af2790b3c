// Face names resolved to outline fonts, once per name, and the glyphs drawn in them.
#include "platform/qt/face_cache.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
// The labels and the display use at most the 256 characters of one code page; a store that
// somehow grows past this starts again rather than grow without end.
constexpr qsizetype MaxStoredGlyphs = 512;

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

// The family the configuration gives a name it does not know. Asked of fontconfig directly:
// a best match is all it takes, where asking Qt would sort every face and load the winner.
QString CatchAllFamily() {
  QString family;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return family;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(UnknownFaceProbe));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
      family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return family;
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
    if (!serif_) {
      QRawFont serif;
      if (const auto known = KnownFont(QString::fromLatin1(DefaultFace))) serif = RawAtUnitsPerEm(*known);
      if (!serif.isValid()) {
        QFont font = FontFor(QStringLiteral("serif"));
        font.setStyleHint(QFont::Serif);
        serif = RawAtUnitsPerEm(font);
      }
      if (!freeType_) freeType_ = OpenFreeTypeLibrary();
      serif_ = std::make_shared<GlyphStore>(serif, freeType_);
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
    face.fallback = serif_->Font();
    face.fallbackGlyphs = serif_;
    // The serif face is the default face whenever that is known: the same font, the same glyphs.
    if (name.compare(QLatin1String(DefaultFace), Qt::CaseInsensitive) != 0) {
      if (const auto known = KnownFont(name)) face.primary = RawAtUnitsPerEm(*known);
    }
    if (face.primary.isValid()) {
      face.primaryGlyphs = std::make_shared<GlyphStore>(face.primary, freeType_);
    } else {
      face.primary = serif_->Font();
      face.primaryGlyphs = serif_;
    }
    return face;
  }

  // The font for a family that is installed or that the configuration substitutes on
  // purpose; none when the name would only reach the catch-all face.
  std::optional<QFont> KnownFont(const QString& family) {
    const QFont font = FontFor(family);
    if (QFontDatabase::hasFamily(family)) return font;
    if (!catchAllFamily_) catchAllFamily_ = CatchAllFamily();
    if (QFontInfo(font).family() != *catchAllFamily_) return font;
    return std::nullopt;
  }

  std::map<std::string, ResolvedFace> faces_;
  std::optional<QString> catchAllFamily_;  // asked for once, when a name is not installed
  std::shared_ptr<FreeTypeLibrary> freeType_;  // the faces' files are read through it
  std::shared_ptr<GlyphStore> serif_;
};

// Platform-wide, created on first use and emptied when the application object goes, so no
// font outlives the font database.
std::unique_ptr<FaceCache> g_faceCache;

void DropFaceCache() { g_faceCache.reset(); }

}  // namespace

GlyphStore::GlyphStore(QRawFont font, std::shared_ptr<FreeTypeLibrary> freeType)
    : font_(std::move(font)), freeType_(std::move(freeType)) {}

QPainterPath GlyphStore::LoadOutline(quint32 index) {
  // The file is looked for once, with the first outline: faces never drawn cost nothing.
  if (freeType_) {
    outlines_ = FontOutlines::Open(std::move(freeType_), font_.familyName(), font_.styleName(),
                                   static_cast<int>(font_.unitsPerEm()));
    freeType_.reset();
  }
  if (outlines_) {
    if (std::optional<QPainterPath> outline = outlines_->Outline(index)) return *std::move(outline);
  }
  return font_.pathForGlyph(index);
}

quint32 GlyphStore::IndexOf(char32_t ch) {
  if (!font_.isValid()) return 0;
  const auto known = indexes_.constFind(ch);
  if (known != indexes_.constEnd()) return *known;
  if (indexes_.size() >= MaxStoredGlyphs) indexes_.clear();
  const QList<quint32> found = font_.glyphIndexesForString(QString::fromUcs4(&ch, 1));
  const quint32 index = found.isEmpty() ? 0 : found.front();
  indexes_.insert(ch, index);
  return index;
}

FaceGlyph GlyphStore::Glyph(char32_t ch) {
  FaceGlyph g;
  if (!font_.isValid()) return g;
  g.valid = true;
  g.index = IndexOf(ch);
  g.unitsPerEm = font_.unitsPerEm();
  auto it = glyphs_.constFind(g.index);
  if (it == glyphs_.constEnd()) {
    if (glyphs_.size() >= MaxStoredGlyphs) glyphs_.clear();
    Loaded loaded;
    QPointF advance;
    font_.advancesForGlyphIndexes(&g.index, &advance, 1, QRawFont::UseDesignMetrics);
    loaded.advanceUnits = advance.x();
    loaded.outline = LoadOutline(g.index);
    it = glyphs_.insert(g.index, std::move(loaded));
  }
  g.advanceUnits = it->advanceUnits;
  g.outline = it->outline;
  return g;
}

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

FaceGlyph GlyphForCharacter(const ResolvedFace& face, char32_t ch) {
  GlyphStore* primary = face.primaryGlyphs.get();
  GlyphStore* fallback = face.fallbackGlyphs.get();
  if (primary && (primary->IndexOf(ch) != 0 || !fallback || !fallback->Font().isValid())) return primary->Glyph(ch);
  if (fallback && fallback->Font().isValid()) return fallback->Glyph(ch);
  return {};
}

}  // namespace plat::qt
