// The faces the controls are drawn in, resolved from face names once per name through
// fontconfig and kept for the rest of the run, with the glyphs drawn in each face loaded
// once from its file. Only platform/qt/ includes this header.
#pragma once

#include <QHash>
#include <QPainterPath>
#include <QString>

#include "platform/qt/font_file.h"

#include <memory>
#include <string>
#include <string_view>

namespace plat::qt {

// A glyph ready to draw: its index, design advance and outline in font units, and the
// face's units per em to scale them with.
struct FaceGlyph {
  bool valid = false;  // false when no face could be loaded
  quint32 index = 0;
  qreal advanceUnits = 0;
  qreal unitsPerEm = 1;
  std::shared_ptr<const GlyphOutline> outline;  // null for a glyph with no outline
  // The outline as a path, y down from the baseline as Qt draws; empty without an outline.
  QPainterPath Path() const { return outline ? outline->Path() : QPainterPath(); }
};

// One face and the glyphs of it that have been measured or drawn, each loaded from the file
// once. An outline and an advance in font units never change, so repaints reuse them; every
// face has its own store, as glyph indexes mean nothing across fonts.
class GlyphStore {
 public:
  GlyphStore(QString family, std::string path, std::unique_ptr<FontFile> file);
  const QString& Family() const { return family_; }
  const std::string& Path() const { return path_; }  // the font file
  int UnitsPerEm() const { return file_->UnitsPerEm(); }
  // The glyph index the face maps the character to (0, the missing glyph, when it has none).
  quint32 IndexOf(char32_t ch);
  bool HasCharacter(char32_t ch) { return IndexOf(ch) != 0; }
  FaceGlyph Glyph(char32_t ch);

 private:
  struct Loaded {
    qreal advanceUnits = 0;
    std::shared_ptr<const GlyphOutline> outline;
  };

  QString family_;
  std::string path_;
  std::unique_ptr<FontFile> file_;
  QHash<char32_t, quint32> indexes_;
  QHash<quint32, Loaded> glyphs_;
};

struct ResolvedFace {
  // The face to draw in; null only when not even a serif face can be opened.
  std::shared_ptr<GlyphStore> primary;
  // A serif face for the glyphs the primary face lacks (it may be the primary face itself).
  std::shared_ptr<GlyphStore> fallback;
};

// The face for a name: the installed family of that name, or the face the font configuration
// substitutes for it ("Times New Roman" gives Liberation Serif), or, for a name the machine
// knows nothing of, a serif face. A few old names are mapped first ("Tms Rmn", "Helv").
// The result is cached by name; copying it is cheap.
ResolvedFace ResolveFace(std::string_view faceName);

// Faces are resolved from the memo of the last runs when it has them (see face_memo.h),
// and checked with fontconfig in the font thread once the window has been drawn: a face
// that changed since is resolved again and the windows drawn again. Without the memo,
// the thread that loads the configuration at start resolves the serif face every face
// needs, and the first face waits for it.

// Whether an earlier run left the memo: then start-up need not load fontconfig.
bool FacesRemembered();

// Runs in the thread that loads the font configuration at start, before any ResolveFace.
void PrepareFaces();

// Drops every resolved face and the memo as read; the next ResolveFace starts again.
void ForgetFaces();

// The store of the two that has the character, primary first; null when there is no face.
GlyphStore* FaceForCharacter(const ResolvedFace& face, char32_t ch);

// The glyph of the character from the face of the two that has it, primary first; a
// character neither has gets the primary face's missing glyph.
FaceGlyph GlyphForCharacter(const ResolvedFace& face, char32_t ch);

}  // namespace plat::qt
