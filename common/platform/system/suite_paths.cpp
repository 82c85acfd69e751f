#include "common/platform/system/suite_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include "common/platform/system/drives.h"

namespace vh {
namespace {

struct Identity {
  QString title;
  QString relative;
  QString folderOverride;
  QString rootOverride;
};

Identity &identity() {
  static Identity id;
  return id;
}

const QHash<QString, QString> &programFolders() {
  static const QHash<QString, QString> table = {
      {QStringLiteral("Varnholt"), QString()},
      {QStringLiteral("VH_Grower"), QStringLiteral("VH_Grower")},
      {QStringLiteral("VH_Workbench"), QStringLiteral("VH_Workbench")},
      {QStringLiteral("VH_Cabinet"), QStringLiteral("VH_Cabinet")},
      {QStringLiteral("VH_Scribe"), QStringLiteral("VH_Scribe")},
      {QStringLiteral("VH_Vault"), QStringLiteral("VH_Vault")},
      {QStringLiteral("VH_Tabulist"), QStringLiteral("VH_Vault/VH_Tabulist")},
      {QStringLiteral("VH_Foundry"), QStringLiteral("VH_Vault/VH_Foundry")},
      {QStringLiteral("VH_Seeker"), QStringLiteral("VH_Seeker")},
      {QStringLiteral("VH_Hunter"), QStringLiteral("VH_Hunter")},
      {QStringLiteral("VH_Shelver"), QStringLiteral("VH_Shelver")},
      {QStringLiteral("VH_Pagewright"), QStringLiteral("VH_Pagewright")},
      {QStringLiteral("VH_Roamer"), QStringLiteral("VH_Roamer")},
      {QStringLiteral("VH_Tagscope"), QStringLiteral("VH_Tagscope")},
      {QStringLiteral("VH_Snipwatch"), QStringLiteral("VH_Snipwatch")},
      {QStringLiteral("VH_Roster"), QStringLiteral("VH_Roster")},
      {QStringLiteral("Chore_Board"), QStringLiteral("Chore_Board")},
      {QStringLiteral("Dockstrip"), QStringLiteral("Dockstrip")},
      {QStringLiteral("VH_Abacus"), QStringLiteral("VH_Abacus")},
      {QStringLiteral("PixelGlance"), QStringLiteral("VH_Shelver/PixelGlance")},
      {QStringLiteral("ToneCue"), QStringLiteral("VH_Shelver/ToneCue")},
      {QStringLiteral("Disk_Probe"), QStringLiteral("VH_Shelver/Disk_Probe")},
      {QStringLiteral("VH_Eraser"), QStringLiteral("VH_Shelver/VH_Eraser")},
      {QStringLiteral("GlyphAtlas"), QStringLiteral("GlyphAtlas")},
      {QStringLiteral("Magnifier"), QStringLiteral("Magnifier")},
  };
  return table;
}

QString clean(const QString &p) { return QDir::cleanPath(p); }

}  // namespace

void setProgramIdentity(const QString &title, const QString &relativeFolder) {
  identity().title = title;
  identity().relative = relativeFolder;
}

QString programTitle() { return identity().title; }
QString programRelativeFolder() { return identity().relative; }

QString programFolder() {
  if (!identity().folderOverride.isEmpty()) return identity().folderOverride;
  const QString env = qEnvironmentVariable("VARNHOLT_PROGRAM_FOLDER");
  if (!env.isEmpty()) return clean(env);
  return clean(QCoreApplication::applicationDirPath());
}

void setProgramFolderOverride(const QString &folder) {
  identity().folderOverride = folder.isEmpty() ? QString() : clean(folder);
}

QString suiteRoot() {
  if (!identity().rootOverride.isEmpty()) return identity().rootOverride;
  const QString env = qEnvironmentVariable("VARNHOLT_SUITE_ROOT");
  if (!env.isEmpty()) return clean(env);
  QString folder = programFolder();
  const QString rel = identity().relative;
  if (!rel.isEmpty()) {
    const int depth = rel.count(QLatin1Char('/')) + 1;
    for (int i = 0; i < depth; ++i) folder = QFileInfo(folder).path();
  }
  return clean(folder);
}

void setSuiteRootOverride(const QString &folder) {
  identity().rootOverride = folder.isEmpty() ? QString() : clean(folder);
}

QString flatInstallFolder() {
  const QString env = qEnvironmentVariable("VARNHOLT_HOME");
  return env.isEmpty() ? QString() : clean(env);
}

QString defaultProgramPath(const QString &windowsDefault) {
  static const QString prefix = QStringLiteral("C:\\Drive_G\\Varnholt\\");
  if (!windowsDefault.startsWith(prefix, Qt::CaseInsensitive)) return windowsDefault;
  QString rest = windowsDefault.mid(prefix.size());
  rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (rest.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) rest.chop(4);
  return clean(suiteRoot() + QLatin1Char('/') + rest);
}

QString suiteProgramFolder(const QString &title, bool *ok) {
  const auto it = programFolders().constFind(title);
  if (ok) *ok = it != programFolders().constEnd();
  return it != programFolders().constEnd() ? *it : QString();
}

QString suiteProgramPath(const QString &title) {
  const QString rel = suiteProgramFolder(title);
  return clean(suiteRoot() + (rel.isEmpty() ? QString() : QLatin1Char('/') + rel) + QLatin1Char('/') + title);
}

QString pathInProgramFolder(const QString &stored) {
  if (stored.isEmpty() || isAbsoluteListPath(stored)) return stored;
  return QDir::cleanPath(QDir(programFolder()).filePath(stored));
}

}  // namespace vh
