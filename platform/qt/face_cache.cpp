// Face names resolved to outline fonts through fontconfig, once per name, and the glyphs
// drawn in them read from the font files.
#include "platform/qt/face_cache.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/face_memo.h"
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

// Resolves names through fontconfig, on whichever thread holds it; the configuration's
// catch-all family is asked for once.
class FontconfigResolver {
 public:
  // The face of a family that is installed or that the configuration substitutes on
  // purpose; none when the name would only reach the catch-all face. For SerifMemoKey, the
  // default face when that is known, else the configuration's serif face.
  Resolution Resolve(const QString& key) {
    if (key == SerifMemoKey) {
      if (Resolution known = Known(QString::fromLatin1(DefaultFace))) return known;
      return MatchFamily(QStringLiteral("serif"));
    }
    return Known(key);
  }

 private:
  Resolution Known(const QString& family) {
    std::optional<FontMatch> match = MatchFamily(family);
    if (!match) return std::nullopt;
    if (!match->installed) {
      if (!catchAllFamily_) {
        const auto catchAll = MatchFamily(QString::fromLatin1(UnknownFaceProbe));
        catchAllFamily_ = catchAll ? catchAll->family : QString();
      }
      if (match->family == *catchAllFamily_) return std::nullopt;
    }
    return match;
  }

  std::optional<QString> catchAllFamily_;
};

// What the thread that loads the configuration at start resolves for the first face: the
// serif face, and the resolver that knows the catch-all. Read only after that thread is joined.
struct PreparedFaces {
  std::optional<FontconfigResolver> resolver;
  Resolution serif;
};
PreparedFaces g_prepared;

// The name as faces are known by: trimmed, empty as the default face, old names mapped.
QString FaceKey(std::string_view faceName) {
  QString name = QString::fromUtf8(faceName.data(), static_cast<qsizetype>(faceName.size())).trimmed();
  if (name.isEmpty()) name = QString::fromLatin1(DefaultFace);
  for (const FaceAlias& alias : FaceAliases) {
    if (name.compare(QLatin1String(alias.oldName), Qt::CaseInsensitive) == 0) return QString::fromLatin1(alias.newName);
  }
  return name;
}

void ScheduleFaceCheck();

class FaceCache {
 public:
  bool dropRegistered = false;

  FaceCache() : memo_(FaceMemo::DefaultPath()) {}

  ResolvedFace Resolve(std::string_view faceName) {
    std::string key(faceName);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    if (faces_.size() >= MaxCachedFaces) faces_.clear();
    return faces_.emplace(std::move(key), Build(FaceKey(faceName))).first->second;
  }

  // The names this run took from the memo and has not yet asked fontconfig about.
  std::vector<QString> TakeUnchecked() { return std::exchange(unchecked_, {}); }

  // fontconfig's answers for names taken from the memo. Where one differs, the memo learns
  // it and every face is resolved again; true when anything must be drawn again.
  bool ApplyChecked(const std::vector<std::pair<QString, Resolution>>& answers) {
    bool changed = false;
    for (const auto& [key, answer] : answers) {
      const auto it = resolutions_.find(key);
      if (it != resolutions_.end() && !SameResolution(it->second, answer)) changed = true;
      resolutions_[key] = answer;
      memo_.Remember(key, answer);
    }
    memo_.Save();
    if (changed) {
      faces_.clear();
      stores_.clear();
    }
    return changed;
  }

 private:
  ResolvedFace Build(const QString& key) {
    ResolvedFace face;
    face.fallback = StoreFor(ResolutionOf(SerifMemoKey));
    // The serif face is the default face whenever that is known: the same font, the same glyphs.
    if (key.compare(QLatin1String(DefaultFace), Qt::CaseInsensitive) != 0) face.primary = StoreFor(ResolutionOf(key));
    if (!face.primary) face.primary = face.fallback;
    memo_.Save();  // what fontconfig answered for this face, in one write
    return face;
  }

  // From this run's answers, else from the memo (checked with fontconfig after the paint),
  // else from fontconfig, whose answer the memo then keeps for the next start (Build saves it).
  Resolution ResolutionOf(const QString& key) {
    const auto known = resolutions_.find(key);
    if (known != resolutions_.end()) return known->second;
    if (!memoLoaded_) {
      memo_.Load();
      memoLoaded_ = true;
    }
    if (std::optional<Resolution> remembered = memo_.Find(key)) {
      unchecked_.push_back(key);
      ScheduleFaceCheck();
      return resolutions_[key] = *remembered;
    }
    WaitForFontConfiguration();
    if (!resolver_) {
      resolver_ = g_prepared.resolver ? std::move(g_prepared.resolver) : std::optional<FontconfigResolver>(std::in_place);
      g_prepared.resolver.reset();
    }
    Resolution answer;
    if (key == SerifMemoKey && g_prepared.serif) {
      answer = std::exchange(g_prepared.serif, std::nullopt);
    } else {
      answer = resolver_->Resolve(key);
    }
    memo_.Remember(key, answer);
    return resolutions_[key] = answer;
  }

  // One store for each face of a file, opened once.
  std::shared_ptr<GlyphStore> StoreFor(const Resolution& resolution) {
    if (!resolution) return nullptr;
    const std::string key = resolution->file + '\n' + std::to_string(resolution->index);
    const auto it = stores_.find(key);
    if (it != stores_.end()) return it->second;
    if (!freeType_) freeType_ = OpenFreeTypeLibrary();
    std::unique_ptr<FontFile> file = FontFile::Open(freeType_, resolution->file, resolution->index);
    std::shared_ptr<GlyphStore> store = file ? std::make_shared<GlyphStore>(resolution->family, resolution->file, std::move(file)) : nullptr;
    if (stores_.size() < MaxCachedFaces * 2) stores_.emplace(key, store);
    return store;
  }

  FaceMemo memo_;
  bool memoLoaded_ = false;
  std::optional<FontconfigResolver> resolver_;
  std::map<QString, Resolution> resolutions_;
  std::vector<QString> unchecked_;
  std::map<std::string, ResolvedFace> faces_;
  std::map<std::string, std::shared_ptr<GlyphStore>> stores_;
  std::shared_ptr<FreeTypeLibrary> freeType_;  // the faces' files are read through it
};

// Platform-wide, created on first use and emptied when the application object goes.
std::unique_ptr<FaceCache> g_faceCache;

void DropFaceCache() { g_faceCache.reset(); }

FaceCache& Cache() {
  if (!g_faceCache) g_faceCache = std::make_unique<FaceCache>();
  return *g_faceCache;
}

// Once the window has been drawn from the memo, fontconfig is asked the same questions in
// the font thread; a different answer is taken in and the windows are drawn again.
void CheckFaces() {
  if (!g_faceCache) return;
  std::vector<QString> keys = g_faceCache->TakeUnchecked();
  if (keys.empty()) return;
  RunFontJob([keys = std::move(keys)] {
    FontconfigResolver resolver;
    std::vector<std::pair<QString, Resolution>> answers;
    for (const QString& key : keys) answers.emplace_back(key, resolver.Resolve(key));
    QMetaObject::invokeMethod(
        qApp,
        [answers = std::move(answers)] {
          if (!g_faceCache || !g_faceCache->ApplyChecked(answers)) return;
          for (QWidget* window : QApplication::topLevelWidgets()) window->update();
        },
        Qt::QueuedConnection);
  });
}

void ScheduleFaceCheck() {
  static bool scheduled = false;
  if (scheduled || !qApp) return;
  scheduled = true;
  QTimer::singleShot(0, qApp, [] {
    scheduled = false;
    CheckFaces();
  });
}

}  // namespace

GlyphStore::GlyphStore(QString family, std::string path, std::unique_ptr<FontFile> file)
    : family_(std::move(family)), path_(std::move(path)), file_(std::move(file)) {}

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
    if (!file_->Load(g.index, loaded.advanceUnits, loaded.outline)) loaded = Loaded{};
    it = glyphs_.insert(g.index, std::move(loaded));
  }
  g.advanceUnits = it->advanceUnits;
  g.outline = it->outline;
  return g;
}

void PrepareFaces() {
  g_prepared.resolver.emplace();
  g_prepared.serif = g_prepared.resolver->Resolve(SerifMemoKey);
}

bool FacesRemembered() { return QFileInfo::exists(FaceMemo::DefaultPath()); }

void ForgetFaces() {
  WaitForFontConfiguration();
  g_faceCache.reset();
}

ResolvedFace ResolveFace(std::string_view faceName) {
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
