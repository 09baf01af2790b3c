// The faces the controls are drawn in: a face name resolved to a font file by one fontconfig
// match, the file loaded by Qt as a QRawFont, once per name for the rest of the run.
// Only platform/qt/ includes this header.
#pragma once

#include <QRawFont>

#include <string_view>

namespace plat::qt {

// Both fonts are at a pixel size of their units per em, so their design advances and
// outlines come in font units, exact, for any glyph box to scale.
struct ResolvedFace {
  // The face to draw in; invalid only when not even a serif face can be loaded.
  QRawFont primary;
  // A serif face for the glyphs the primary face lacks (often the primary face itself).
  QRawFont fallback;
};

// The face for a name: the installed family of that name, or the face the font configuration
// substitutes for it ("Times New Roman" gives Liberation Serif), or, for a name the machine
// knows nothing of, a serif face. A few old names are mapped first ("Tms Rmn", "Helv"). An
// empty name is the default face, Times New Roman. The result is kept by name; copying it is
// cheap.
ResolvedFace ResolveFace(std::string_view faceName);

// Starts matching the serif face, which every face falls back on, in a thread of its own
// while the window system comes up; the first ResolveFace takes its answers. Only a head
// start: without it, the first ResolveFace matches the face itself.
void StartMatchingFaces();

// The glyph's design advance in font units, in a font of a resolved face.
qreal DesignAdvance(const QRawFont& font, quint32 glyph);

// The font of the two that has the character, primary first; the primary font when neither
// has it (its missing glyph is drawn).
const QRawFont& FontForCharacter(const ResolvedFace& face, char32_t ch);

}  // namespace plat::qt
