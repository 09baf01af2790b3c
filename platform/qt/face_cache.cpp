// Face names resolved to outline fonts through fontconfig, once per name, and the glyphs
// drawn in them read from the font files.
#include "platform/qt/face_cache.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/font_configuration.h"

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

// The face fontconfig gives a family name: the upright face of regular weight, outlines only.
struct FontMatch {
  QString family;     // the face's own family name
  bool installed = false;  // the face carries the name asked for, rather than standing in for it
  std::string file;
  int index = 0;
};

std::optional<FontMatch> MatchFamily(const QString& family) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  const QByteArray familyUtf8 = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyUtf8.constData()));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  std::optional<FontMatch> found;
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file &&
        FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name) {
      FontMatch m;
      m.family = QString::fromUtf8(reinterpret_cast<const char*>(name));
      m.file = reinterpret_cast<const char*>(file);
      m.index = index;
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (name && family.compare(QString::fromUtf8(reinterpret_cast<const char*>(name)), Qt::CaseInsensitive) == 0)
          m.installed = true;
      }
      found = std::move(m);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

class FaceCache {
 public:
  bool dropRegistered = false;

  // What every face needs: FreeType, the catch-all family and the serif face.
  void Prepare() {
    if (prepared_) return;
    prepared_ = true;
    freeType_ = OpenFreeTypeLibrary();
    if (const auto catchAll = MatchFamily(QString::fromLatin1(UnknownFaceProbe))) catchAllFamily_ = catchAll->family;
    serif_ = OpenKnown(QString::fromLatin1(DefaultFace));
    if (!serif_) {
      if (const auto serif = MatchFamily(QStringLiteral("serif"))) serif_ = Open(*serif);
    }
  }

  ResolvedFace Resolve(std::string_view faceName) {
    std::string key(faceName);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    if (faces_.size() >= MaxCachedFaces) faces_.clear();
    return faces_.emplace(std::move(key), Build(faceName)).first->second;
  }

 private:
  ResolvedFace Build(std::string_view faceName) {
    Prepare();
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
    // The serif face is the default face whenever that is known: the same font, the same glyphs.
    if (name.compare(QLatin1String(DefaultFace), Qt::CaseInsensitive) != 0) face.primary = OpenKnown(name);
    if (!face.primary) face.primary = serif_;
    return face;
  }

  std::shared_ptr<GlyphStore> Open(const FontMatch& match) {
    std::unique_ptr<FontFile> file = FontFile::Open(freeType_, match.file, match.index);
    if (!file) return nullptr;
    return std::make_shared<GlyphStore>(match.family, std::move(file));
  }

  // The face of a family that is installed or that the configuration substitutes on
  // purpose; none when the name would only reach the catch-all face.
  std::shared_ptr<GlyphStore> OpenKnown(const QString& family) {
    const std::optional<FontMatch> match = MatchFamily(family);
    if (!match || (!match->installed && match->family == catchAllFamily_)) return nullptr;
    return Open(*match);
  }

  bool prepared_ = false;
  std::map<std::string, ResolvedFace> faces_;
  QString catchAllFamily_;
  std::shared_ptr<FreeTypeLibrary> freeType_;  // the faces' files are read through it
  std::shared_ptr<GlyphStore> serif_;
};

// Platform-wide, created on first use and emptied when the application object goes.
std::unique_ptr<FaceCache> g_faceCache;

void DropFaceCache() { g_faceCache.reset(); }

FaceCache& Cache() {
  if (!g_faceCache) g_faceCache = std::make_unique<FaceCache>();
  return *g_faceCache;
}

}  // namespace

GlyphStore::GlyphStore(QString family, std::unique_ptr<FontFile> file)
    : family_(std::move(family)), file_(std::move(file)) {}

quint32 GlyphStore::IndexOf(char32_t ch) {
  const auto known = indexes_.constFind(ch);
  if (known != indexes_.constEnd()) return *known;
  if (indexes_.size() >= MaxStoredGlyphs) indexes_.clear();
  const quint32 index = file_->IndexOf(ch);
  indexes_.insert(ch, index);
  return index;
}

FaceGlyph GlyphStore::Glyph(char32_t ch) {
  FaceGlyph g;
  g.valid = true;
  g.index = IndexOf(ch);
  g.unitsPerEm = file_->UnitsPerEm();
  auto it = glyphs_.constFind(g.index);
  if (it == glyphs_.constEnd()) {
    if (glyphs_.size() >= MaxStoredGlyphs) glyphs_.clear();
    Loaded loaded;
    // A glyph that does not load is drawn as nothing, and measured as nothing.
    if (!file_->Load(g.index, loaded.advanceUnits, loaded.outline, loaded.raster)) loaded = Loaded{};
    it = glyphs_.insert(g.index, std::move(loaded));
  }
  g.advanceUnits = it->advanceUnits;
  g.outline = it->outline;
  g.raster = it->raster;
  return g;
}

void PrepareFaces() { Cache().Prepare(); }

ResolvedFace ResolveFace(std::string_view faceName) {
  WaitForFontConfiguration();
  FaceCache& cache = Cache();
  if (!cache.dropRegistered) {
    // No face outlives the application object.
    cache.dropRegistered = true;
    qAddPostRoutine(DropFaceCache);
  }
  return cache.Resolve(faceName);
}

GlyphStore* FaceForCharacter(const ResolvedFace& face, char32_t ch) {
  GlyphStore* primary = face.primary.get();
  GlyphStore* fallback = face.fallback.get();
  if (!primary) return fallback;
  if (primary->HasCharacter(ch) || !fallback || !fallback->HasCharacter(ch)) return primary;
  return fallback;
}

FaceGlyph GlyphForCharacter(const ResolvedFace& face, char32_t ch) {
  GlyphStore* store = FaceForCharacter(face, ch);
  return store ? store->Glyph(ch) : FaceGlyph{};
}

}  // namespace plat::qt
