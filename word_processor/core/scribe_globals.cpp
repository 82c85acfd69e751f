#include "word_processor/core/scribe_globals.h"

#include <QDir>
#include <memory>

#include "common/core/host.h"

namespace vh::scribe {

namespace {
std::unique_ptr<Global> &instance() {
  static std::unique_ptr<Global> g;
  return g;
}
}  // namespace

Global &G() {
  if (!instance()) ResetGlobal(QString());
  return *instance();
}

void ResetGlobal(const QString &programFolder) {
  auto g = std::make_unique<Global>();
  g->settings = ScribeSettings(programFolder);
  g->programFolder = programFolder;
  g->settingsPath = QDir(programFolder).filePath(kSettingsFileName);
  g->recentPath = QDir(programFolder).filePath(kRecentFileName);
  g->helpPath = QDir(programFolder).filePath(QStringLiteral("VH_Scribe_Help.rtf"));
  // A host bound to the settings being replaced is bound to the new ones,
  // so no shared window reads settings that are gone.
  Host &host = Host::current();
  const bool bound = instance() && host.settingsStore() == &instance()->settings.lines();
  instance() = std::move(g);
  if (bound) host.setSettingsStore(&instance()->settings.lines());
}

int DialogStatus() { return Host::current().DialogResult; }
void SetDialogStatus(int value) { Host::current().DialogResult = value; }

QString GeneralBackupFolder() {
  const QString folder = G().settings.text(line::BackupFolder);
  // An empty setting means the program folder: joining "" with a name would
  // put the untitled texts and the timed copies at the root.
  return folder.isEmpty() ? G().programFolder : folder;
}

}  // namespace vh::scribe
