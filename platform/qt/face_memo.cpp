// The remembered faces: one line a name, "name<TAB>family<TAB>index<TAB>size<TAB>time<TAB>file",
// with an index of -1 and no file for a name that falls to the serif face.
#include "platform/qt/face_memo.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include "platform/files.h"

namespace plat::qt {
namespace {

// A handful of names is all a run sees; a file beyond these bounds is not this program's.
constexpr qint64 MaxMemoBytes = 64 * 1024;
constexpr std::size_t MaxEntries = 64;

struct FileStamp {
  qint64 size = 0;
  qint64 modified = 0;
};

std::optional<FileStamp> StampOf(const std::string& file) {
  struct stat info {};
  if (file.empty() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileStamp{static_cast<qint64>(info.st_size),
                   static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool Storable(const QString& text) {
  return !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

}  // namespace

bool SameResolution(const Resolution& a, const Resolution& b) {
  if (!a || !b) return !a && !b;
  return a->family == b->family && a->file == b->file && a->index == b->index;
}

QString FaceMemo::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zentally/faces");
}

void FaceMemo::Load() {
  entries_.clear();
  QFile file(path_);
  if (file.size() > MaxMemoBytes || !file.open(QIODevice::ReadOnly)) return;
  const QStringList lines = QString::fromUtf8(file.read(MaxMemoBytes)).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    if (entries_.size() >= MaxEntries) break;
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 6) continue;
    bool indexOk = false, sizeOk = false, timeOk = false;
    const int index = fields[2].toInt(&indexOk);
    Entry entry;
    entry.size = fields[3].toLongLong(&sizeOk);
    entry.modified = fields[4].toLongLong(&timeOk);
    // The file name is the rest of the line, tabs and all.
    const QString path = fields.mid(5).join(QLatin1Char('\t'));
    if (!indexOk || !sizeOk || !timeOk) continue;
    if (index == -1 && path.isEmpty()) {
      entries_[fields[0]] = entry;  // falls to the serif face
    } else if (index >= 0 && QDir::isAbsolutePath(path) && !fields[1].isEmpty()) {
      FontMatch match;
      match.family = fields[1];
      match.index = index;
      match.file = path.toStdString();
      entry.resolution = match;
      entries_[fields[0]] = entry;
    }
  }
  changed_ = false;
}

std::optional<Resolution> FaceMemo::Find(const QString& name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  const Entry& entry = it->second;
  if (!entry.resolution) return entry.resolution;
  const std::optional<FileStamp> stamp = StampOf(entry.resolution->file);
  if (!stamp || stamp->size != entry.size || stamp->modified != entry.modified) return std::nullopt;
  return entry.resolution;
}

void FaceMemo::Remember(const QString& name, const Resolution& resolution) {
  if (!Storable(name) || (resolution && !Storable(resolution->family))) return;
  const auto it = entries_.find(name);
  if (it != entries_.end() && SameResolution(it->second.resolution, resolution) &&
      (!resolution || Find(name))) {
    return;  // already remembered, with the file as it is
  }
  if (it == entries_.end() && entries_.size() >= MaxEntries) return;
  Entry entry;
  entry.resolution = resolution;
  if (resolution) {
    const std::optional<FileStamp> stamp = StampOf(resolution->file);
    if (!stamp) return;
    entry.size = stamp->size;
    entry.modified = stamp->modified;
  }
  entries_[name] = entry;
  changed_ = true;
}

void FaceMemo::Save() {
  if (!changed_) return;
  changed_ = false;
  QByteArray text;
  for (const auto& [name, entry] : entries_) {
    const Resolution& r = entry.resolution;
    text += name.toUtf8() + '\t' + (r ? r->family.toUtf8() : QByteArray()) + '\t' +
            QByteArray::number(r ? r->index : -1) + '\t' + QByteArray::number(entry.size) + '\t' +
            QByteArray::number(entry.modified) + '\t' + (r ? QByteArray::fromStdString(r->file) : QByteArray()) + '\n';
  }
  // Only a cache: a folder or file that cannot be written leaves the next start to fontconfig.
  plat::WriteFileAtomically(QFile::encodeName(path_).toStdString(), std::string_view(text.constData(), text.size()),
                            {plat::LinkAtPath::Follow, plat::MissingFolders::Make, std::nullopt});
}

}  // namespace plat::qt
