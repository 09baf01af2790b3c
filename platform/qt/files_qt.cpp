// Atomic file writes through QSaveFile: temporary file, flush to disk, rename.
#include <QSaveFile>
#include <QString>

#include "platform/files.h"

namespace plat {
namespace {

WriteStepHook g_writeStepHook = nullptr;

bool StepAllowed(WriteStep step) { return !g_writeStepHook || g_writeStepHook(step); }

}  // namespace

void SetWriteStepHook(WriteStepHook hook) { g_writeStepHook = hook; }

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  // Unless committed, the destructor removes the temporary file.
  QSaveFile file(QString::fromStdString(path));
  // Never fall back to writing the file in place: that would expose a half-written profile.
  file.setDirectWriteFallback(false);
  if (!StepAllowed(WriteStep::Open) || !file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  if (!StepAllowed(WriteStep::Write) || file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  if (!StepAllowed(WriteStep::Commit)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace plat
