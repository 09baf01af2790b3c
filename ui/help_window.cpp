// The help window: a small top-level window of our own with a QTextBrowser on the help
// library's HTML pages. It is built on the first ShowHelpWindow, so start-up only checks
// that the contents page exists. Links between the pages are followed inside the window;
// links that leave the library (web addresses, mail) are never handed to a browser or shell.
#include "ui/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

struct HelpWindow {
  QString title;
  QUrl contents;         // file URL of the contents page
  QString libraryFolder; // canonical folder of the contents page; links stay inside it
  QPointer<QWidget> window;
  QPointer<QTextBrowser> browser;
};

namespace {

constexpr int DefaultWidth = 560;
constexpr int DefaultHeight = 480;

// A link is followed when it names a page of the library itself.
bool InsideLibrary(const HelpWindow& help, const QUrl& url) {
  if (!url.isLocalFile()) return false;
  const QFileInfo target(url.toLocalFile());
  if (!target.exists()) return false;
  QString folder = help.libraryFolder;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return target.canonicalFilePath().startsWith(folder);
}

void FollowLink(HelpWindow& help, const QUrl& link) {
  if (!help.browser) return;
  // Anchors within the page ("#registers") and relative page names resolve against the page shown.
  const QUrl url = help.browser->source().resolved(link);
  if (InsideLibrary(help, url)) help.browser->setSource(url);
}

void BuildWindow(HelpWindow& help) {
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->setWindowTitle(help.title);
  auto* browser = new QTextBrowser(window);
  browser->setObjectName(QStringLiteral("HelpBrowser"));
  browser->setOpenExternalLinks(false);
  browser->setOpenLinks(false);  // every link goes through FollowLink
  HelpWindow* target = &help;
  QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                   [target](const QUrl& link) { FollowLink(*target, link); });
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  window->resize(DefaultWidth, DefaultHeight);
  help.window = window;
  help.browser = browser;
}

}  // namespace

HelpWindow* CreateHelpWindow(const std::string& titleUtf8, const std::string& path) {
  const QFileInfo page(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  if (path.empty() || !page.isFile() || !page.isReadable()) return nullptr;
  auto* help = new HelpWindow;
  help->title = QString::fromUtf8(titleUtf8.data(), static_cast<qsizetype>(titleUtf8.size()));
  help->contents = QUrl::fromLocalFile(page.canonicalFilePath());
  help->libraryFolder = page.canonicalPath();
  return help;
}

void ShowHelpWindow(HelpWindow* help) {
  if (!help) return;
  if (!help->window) BuildWindow(*help);
  help->browser->setSource(help->contents);
  help->window->show();
  help->window->raise();
  help->window->activateWindow();
}
