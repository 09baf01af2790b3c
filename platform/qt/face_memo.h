// The faces the last runs resolved names to, kept in the user's cache folder, so that a start
// can open its font files without loading fontconfig's configuration first. Only
// platform/qt/ includes this header.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace plat::qt {

// The face fontconfig gives a family name: the upright face of regular weight, outlines only.
struct FontMatch {
  QString family;          // the face's own family name
  bool installed = false;  // the face carries the name asked for, rather than standing in for it
  std::string file;
  int index = 0;
};

// What a face name resolves to: a face in a font file, or none for a name that falls to the
// serif face.
using Resolution = std::optional<FontMatch>;

bool SameResolution(const Resolution& a, const Resolution& b);

// The memo's name for the serif face that stands behind every face.
inline const QString SerifMemoKey = QStringLiteral("\x01serif");

class FaceMemo {
 public:
  // $XDG_CACHE_HOME/zentally/faces, else ~/.cache/zentally/faces.
  static QString DefaultPath();

  explicit FaceMemo(QString path) : path_(std::move(path)) {}
  const QString& Path() const { return path_; }

  // Reads the file once; a missing, unreadable or damaged file, or a damaged line, counts as
  // nothing remembered.
  void Load();
  // The remembered resolution of the name, while its font file still has the size and time
  // it had when remembered.
  std::optional<Resolution> Find(const QString& name) const;
  void Remember(const QString& name, const Resolution& resolution);
  // Writes the file (a whole new file in its place) when anything was remembered since.
  void Save();

 private:
  struct Entry {
    Resolution resolution;
    qint64 size = 0;
    qint64 modified = 0;  // nanoseconds
  };

  QString path_;
  std::map<QString, Entry> entries_;
  bool changed_ = false;
};

}  // namespace plat::qt
