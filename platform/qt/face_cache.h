// The faces the controls are drawn in, resolved from face names once per name and kept for
// the rest of the run. Only platform/qt/ includes this header.
#pragma once

#include <QRawFont>

#include <string_view>

namespace plat::qt {

struct ResolvedFace {
  // The face to draw in, at a pixel size of its units per em, so that advances and outlines
  // come in font units and scale exactly linearly with any glyph box.
  QRawFont primary;
  // A serif face for the glyphs the primary face lacks (it may be the primary face itself).
  QRawFont fallback;
};

// The face for a name: the installed family of that name, or the face the font configuration
// substitutes for it ("Times New Roman" gives Liberation Serif), or, for a name the machine
// knows nothing of, a serif face. A few old names are mapped first ("Tms Rmn", "Helv").
// The result is cached by name; copying it is cheap.
ResolvedFace ResolveFace(std::string_view faceName);

// The face of the two that has the character, primary first.
const QRawFont& FaceForCharacter(const ResolvedFace& face, char32_t ch);

}  // namespace plat::qt
