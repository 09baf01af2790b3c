// Face names resolved through fontconfig, once per name, and loaded by Qt from the font file
// fontconfig names. Asking fontconfig directly takes one match; asking Qt for a family
// would have it list every installed face first.
#include "platform/qt/face_cache.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QString>

#include <locale.h>

#include <future>
#include <map>
#include <optional>
#include <string>
#include <system_error>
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
// Most outline fonts have 2048 units per em (TrueType) or 1000 (CFF); loading at the usual
// one spares resizing the font once loaded.
constexpr qreal UsualUnitsPerEm = 2048;

// The face fontconfig gives a family name: the upright face of regular weight, outlines only.
struct FontMatch {
  QString family;      // the face's own family name
  bool named = false;  // the face carries the name asked for, rather than standing in for it
  QString file;
  int index = 0;  // of the face within its file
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
      m.file = QFile::decodeName(reinterpret_cast<const char*>(file));
      m.index = index;
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (name && family.compare(QString::fromUtf8(reinterpret_cast<const char*>(name)), Qt::CaseInsensitive) == 0)
          m.named = true;
      }
      found = std::move(m);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

// The face at a pixel size of its units per em. QRawFont reads the first face of a file; a
// later face of a collection is found through Qt's font database instead.
QRawFont Load(const FontMatch& match) {
  QRawFont font;
  if (match.index == 0) {
    font.loadFromFile(match.file, UsualUnitsPerEm, QFont::PreferNoHinting);
  } else {
    QFont named(match.family);
    named.setHintingPreference(QFont::PreferNoHinting);
    font = QRawFont::fromFont(named);
  }
  if (font.isValid() && font.pixelSize() != font.unitsPerEm()) font.setPixelSize(font.unitsPerEm());
  return font;
}

// The name as faces are known by: trimmed, empty as the default face, old names mapped.
QString FaceKey(std::string_view faceName) {
  QString name = QString::fromUtf8(faceName.data(), static_cast<qsizetype>(faceName.size())).trimmed();
  if (name.isEmpty()) name = QString::fromLatin1(DefaultFace);
  for (const FaceAlias& alias : FaceAliases) {
    if (name.compare(QLatin1String(alias.oldName), Qt::CaseInsensitive) == 0) return QString::fromLatin1(alias.newName);
  }
  return name;
}

// Matches names through fontconfig; the configuration's catch-all family is asked for once.
class Matcher {
 public:
  // The face of a family that is installed or that the configuration substitutes on purpose;
  // none when the name would only reach the catch-all face.
  std::optional<FontMatch> Known(const QString& family) {
    std::optional<FontMatch> match = MatchFamily(family);
    if (!match || match->named) return match;
    if (!catchAllFamily_) {
      const std::optional<FontMatch> catchAll = MatchFamily(QString::fromLatin1(UnknownFaceProbe));
      catchAllFamily_ = catchAll ? catchAll->family : QString();
    }
    if (match->family == *catchAllFamily_) return std::nullopt;
    return match;
  }

  // The face behind every face: the default face when that is known, else whatever the
  // configuration calls serif.
  std::optional<FontMatch> Serif() {
    std::optional<FontMatch> serif = Known(QString::fromLatin1(DefaultFace));
    return serif ? serif : MatchFamily(QStringLiteral("serif"));
  }

 private:
  std::optional<QString> catchAllFamily_;
};

// fontconfig reads its configuration files on first use, most of what a first face costs,
// and the serif face takes two matches more. None of it needs the window system, so a thread
// does it while the application object connects to the display, and the first face takes its
// answers (bench/NOTES.md has the numbers). The font itself is loaded by the first face: a
// QRawFont needs the application object. Qt's own text may use fontconfig at the same time:
// fontconfig loads one configuration, safely, for all threads. The thread reads the numbers in
// the configuration in a C locale of its own, untouched by the application object setting the
// process's locale meanwhile.
struct EarlyMatch {
  Matcher matcher;
  std::optional<FontMatch> serif;
};
// Waited for by the first face, or at exit when no face was asked for.
std::future<EarlyMatch> g_early;

EarlyMatch MatchSerifEarly() {
  const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  const locale_t previous = c ? uselocale(c) : locale_t{};
  EarlyMatch early;
  early.serif = early.matcher.Serif();
  if (c) {
    uselocale(previous);
    freelocale(c);
  }
  return early;
}

class FaceCache {
 public:
  FaceCache() {
    if (!g_early.valid()) return;
    EarlyMatch early = g_early.get();
    matcher_ = std::move(early.matcher);
    serif_ = early.serif ? Load(*early.serif) : QRawFont();
  }

  ResolvedFace Resolve(std::string_view faceName) {
    std::string key(faceName);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    if (faces_.size() >= MaxCachedFaces) {
      faces_.clear();
      advances_.clear();
    }
    return faces_.emplace(std::move(key), Build(FaceKey(faceName))).first->second;
  }

  qreal DesignAdvance(const QRawFont& font, quint32 glyph) {
    QHash<quint32, qreal>& known = advances_[font];
    const auto it = known.constFind(glyph);
    if (it != known.constEnd()) return *it;
    QPointF advance;
    font.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
    known.insert(glyph, advance.x());
    return advance.x();
  }

 private:
  ResolvedFace Build(const QString& name) {
    if (!serif_) {
      const std::optional<FontMatch> serif = matcher_.Serif();
      serif_ = serif ? Load(*serif) : QRawFont();
    }
    ResolvedFace face;
    face.fallback = *serif_;
    // The serif face is the default face whenever that is known: the same font, the same glyphs.
    if (name.compare(QLatin1String(DefaultFace), Qt::CaseInsensitive) != 0) {
      if (const std::optional<FontMatch> known = matcher_.Known(name)) face.primary = Load(*known);
    }
    if (!face.primary.isValid()) face.primary = face.fallback;
    return face;
  }

  Matcher matcher_;
  std::map<std::string, ResolvedFace> faces_;
  std::optional<QRawFont> serif_;
  // Qt loads a glyph again for every advance asked of a QRawFont; the labels ask for the
  // same few dozen again at every paint.
  QHash<QRawFont, QHash<quint32, qreal>> advances_;
};

// Platform-wide, created on first use and deleted when the application object goes: no font
// outlives Qt's font engines. A program that ends with the application object still there
// leaves the cache to the end of the process, as Qt's fonts cannot be released once Qt's
// per-thread data is gone.
FaceCache* g_faceCache = nullptr;

void DropFaceCache() {
  delete g_faceCache;
  g_faceCache = nullptr;
}

FaceCache& Cache() {
  if (!g_faceCache) {
    g_faceCache = new FaceCache;
    qAddPostRoutine(DropFaceCache);
  }
  return *g_faceCache;
}

}  // namespace

void StartMatchingFaces() {
  if (g_faceCache || g_early.valid()) return;
  try {
    g_early = std::async(std::launch::async, MatchSerifEarly);
  } catch (const std::system_error&) {
    // No thread to spare: the first face matches the serif face itself.
  }
}

ResolvedFace ResolveFace(std::string_view faceName) { return Cache().Resolve(faceName); }

qreal DesignAdvance(const QRawFont& font, quint32 glyph) { return Cache().DesignAdvance(font, glyph); }

const QRawFont& FontForCharacter(const ResolvedFace& face, char32_t ch) {
  const auto code = static_cast<uint>(ch);
  if (face.primary.supportsCharacter(code) || !face.fallback.supportsCharacter(code)) return face.primary;
  return face.fallback;
}

}  // namespace plat::qt
