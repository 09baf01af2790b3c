/*
 * Builds the calculator's background menu: the palettes, the tape toggle, colour schemes, colours
 * per group, the font, a reset and always-on-top. Each action writes State.Settings or
 * State.Extras directly and then calls a hook from BackgroundMenuHooks, such as repaint, so the
 * menu touches no window itself. Colours and faces come from the hooks' chooseColour and
 * chooseFace when they are set, and otherwise from the Qt dialogs. The menu deletes itself when it
 * closes, so callers keep no pointer to it.
 */
#include "ui/background_menu.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QMenu>
#include <QWidget>
#include <cstring>

#include "core/state.h"
#include "settings/colour_schemes.h"
#include "ui/tape.h"

namespace {

// A colour category and its menu label, in which '&' marks the mnemonic letter.
struct GroupName {
  ColorCategory category;
  const char* name;
};

// In the order the menu lists them: keys first, then the fields, then the background.
constexpr GroupName GroupNames[] = {
    {ColorCategory::Digit, "&Digits"},
    {ColorCategory::HexDigit, "&Hex digits"},
    {ColorCategory::Operator, "&Operators"},
    {ColorCategory::Logical, "&Logical"},
    {ColorCategory::Trig, "&Trigonometry"},
    {ColorCategory::Power, "&Powers"},
    {ColorCategory::Misc, "&Misc functions"},
    {ColorCategory::Mode, "Mod&e keys"},
    {ColorCategory::Special, "&Special keys"},
    {ColorCategory::Button, "Other &buttons"},
    {ColorCategory::Operation, "&Waiting operator"},
    {ColorCategory::Register, "&Register marks"},
    {ColorCategory::Entry, "Displa&y"},
    {ColorCategory::Status, "Stat&us line"},
    {ColorCategory::ModeText, "Mode &fields"},
    {ColorCategory::Client, "Bac&kground"},
};
// The row count must equal ColorCategoryCount, so adding a category without a row here fails the
// build.
static_assert(std::size(GroupNames) == ColorCategoryCount, "every colour group once");

// Used for dialog titles: "Displa&y" becomes "Display", and the title then reads "Display text".
QString WithoutMnemonic(const char* name) { return QString::fromUtf8(name).remove(QLatin1Char('&')); }

std::uint32_t& ColourSlot(ColorCategory category, ColourLayer layer) {
  // Background has a single slot, ClientColor, for either layer; every other group keeps
  // Foreground for Text and Background otherwise.
  if (category == ColorCategory::Client) return State.Settings.ClientColor;
  CategoryColors& colours = CategoryColorsOf(State.Settings, category);
  return layer == ColourLayer::Text ? colours.Foreground : colours.Background;
}

// Only the low 24 bits are used; for example 0xFF123456 becomes the colour 0x123456.
QColor ColourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu)); }

std::optional<QColor> DialogColour(QWidget* parent, const QColor& initial, const QString& title) {
  const QColor chosen = QColorDialog::getColor(initial, parent, title);
  // An invalid colour means the dialog was cancelled, so nothing is changed.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

std::optional<QString> DialogFace(QWidget* parent, const QString& initialFace) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, QFont(initialFace), parent, QStringLiteral("Select Font"));
  if (!ok) return std::nullopt;
  return font.family();
}

// An unset hook is skipped rather than called.
void Call(const std::function<void()>& f) {
  if (f) f();
}

void AddGroupMenu(QMenu* colours, QWidget* parent, const GroupName& group, const BackgroundMenuHooks& hooks) {
  QMenu* sub = colours->addMenu(QString::fromUtf8(group.name));
  // The lambda copies group and hooks, because the actions run after AddGroupMenu has returned.
  const auto choose = [parent, group, hooks](ColourLayer layer) {
    const QString title = WithoutMnemonic(group.name) + (layer == ColourLayer::Text ? " text" : " background");
    const QColor initial = ColourOf(ColourSlot(group.category, layer));
    const std::optional<QColor> chosen =
        hooks.chooseColour ? hooks.chooseColour(initial, title) : DialogColour(parent, initial, title);
    if (!chosen) return;
    // Repaints only when the stored value actually changed.
    if (SetGroupColour(group.category, layer, chosen->rgb() & 0xFFFFFFu)) Call(hooks.repaint);
  };
  sub->addAction(QStringLiteral("&Background..."), sub, [choose] { choose(ColourLayer::Background); });
  // Background offers only a Background item, because both of its layers share one slot.
  if (group.category != ColorCategory::Client) {
    sub->addAction(QStringLiteral("&Text..."), sub, [choose] { choose(ColourLayer::Text); });
  }
}

}  // namespace

bool SetGroupColour(ColorCategory category, ColourLayer layer, std::uint32_t rgb) {
  std::uint32_t& slot = ColourSlot(category, layer);
  // Returns false when the value is unchanged, so callers skip the repaint.
  if (slot == rgb) return false;
  slot = rgb;
  return true;
}

bool SetFace(const QString& face) {
  // Cut to FontFaceSize - 1 bytes, which leaves room for the terminating zero; an empty face is
  // refused.
  const QByteArray bytes = face.toUtf8().left(static_cast<qsizetype>(FontFaceSize - 1));
  if (bytes.isEmpty()) return false;
  char* current = State.Settings.FontFace;
  // The current face is compared only when its last byte is zero; otherwise it counts as different
  // and is rewritten.
  if (current[FontFaceSize - 1] == '\0' && bytes == QByteArray(current)) return false;
  // Zeroing the whole buffer first terminates the new name and leaves none of the old bytes
  // behind.
  std::memset(current, 0, FontFaceSize);
  std::memcpy(current, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

void SetAlwaysOnTop(bool on, const BackgroundMenuHooks& hooks) {
  // Stored before the hook runs, so the setting holds even without a hook.
  State.Extras.OnTop = on ? 1 : 0;
  if (hooks.setOnTop) hooks.setOnTop(on);
}

QMenu* BuildBackgroundMenu(QWidget* parent, const BackgroundMenuHooks& hooks) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setAccessibleName(QStringLiteral("Calculator menu"));
  menu->addAction(QStringLiteral("Color palette..."), menu, [hooks] { Call(hooks.showColorPalette); });
  menu->addAction(QStringLiteral("Font palette..."), menu, [hooks] { Call(hooks.showFontPalette); });
  menu->addSeparator();

  QAction* tape = menu->addAction(QStringLiteral("&Tape"), menu, [] { ToggleTapeWindow(); });
  tape->setCheckable(true);
  // The check mark reflects the tape at build time; a new menu is built for every popup.
  tape->setChecked(TapeWindowShown());
  tape->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));  // shown only: the frame handles the key
  tape->setShortcutContext(Qt::WidgetShortcut);
  menu->addSeparator();

  for (const ColourScheme scheme : AllColourSchemes) {
    const QString name = QString::fromUtf8(ColourSchemeName(scheme));
    // Any scheme other than Classic or Dark is labelled high contrast; the scheme's own name goes
    // to the tooltip.
    const QString text = scheme == ColourScheme::Classic  ? QStringLiteral("&Classic colours")
                         : scheme == ColourScheme::Dark   ? QStringLiteral("&Dark colours")
                                                          : QStringLiteral("&High contrast colours");
    QAction* item = menu->addAction(text, menu, [hooks, scheme] {
      ApplyColourScheme(State.Settings, scheme);
      Call(hooks.repaint);
    });
    item->setToolTip(name);
  }
  QMenu* groups = menu->addMenu(QStringLiteral("Colour of a &group"));
  for (const GroupName& group : GroupNames) AddGroupMenu(groups, parent, group, hooks);
  menu->addAction(QStringLiteral("&Font..."), menu, [parent, hooks] {
    // FontFace need not be terminated, so strnlen caps the length at FontFaceSize.
    const QString current = QString::fromUtf8(State.Settings.FontFace, static_cast<qsizetype>(strnlen(State.Settings.FontFace, FontFaceSize)));
    const std::optional<QString> face = hooks.chooseFace ? hooks.chooseFace(current) : DialogFace(parent, current);
    // Repaints only if SetFace stored a different face.
    if (face && SetFace(*face)) Call(hooks.repaint);
  });
  menu->addAction(QStringLiteral("&Reset colours and font"), menu, [hooks] {
    ResetColoursAndFont(State.Settings);
    Call(hooks.repaint);
  });
  menu->addSeparator();

  QAction* onTop = menu->addAction(QStringLiteral("Al&ways on top"));
  onTop->setCheckable(true);
  onTop->setChecked(State.Extras.OnTop != 0);
  // toggled carries the new check state, which SetAlwaysOnTop stores before calling the hook.
  QObject::connect(onTop, &QAction::toggled, menu, [hooks](bool on) { SetAlwaysOnTop(on, hooks); });
  return menu;
}

void ShowBackgroundMenu(QWidget* parent, const QPoint& at, const BackgroundMenuHooks& hooks) {
  // popup shows the menu at the global point and returns at once, without waiting for a choice.
  BuildBackgroundMenu(parent, hooks)->popup(at);
}
