// Nothing the build lays into the suite names a folder of the machine that
// built it: a copied suite must find its files where it then lies.
//
// Files the build copies in from the sources are read where they lie in
// the suite.  The settings files the programs ship are laid afresh into a
// temporary folder and read there: once a program run from the build tree
// saves its settings, the file under the suite is that user's own.  Files
// neither copied nor laid are the programs' own files, written when they
// ran from the build tree, and never shipped.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char kLayerSuffix[] = "_default_settings";

QStringList filesBelow(const QString &folder) {
  QStringList files;
  const QFileInfoList entries =
      QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  for (const QFileInfo &entry : entries) {
    if (entry.isSymLink()) continue;
    if (entry.isDir())
      files << filesBelow(entry.filePath());
    else
      files << entry.filePath();
  }
  return files;
}

// The names of the files in the source tree, less the build trees (a
// folder holding a CMakeCache.txt) and the repository's own records.
void collectSourceNames(const QString &folder, QSet<QString> &names) {
  if (QFileInfo::exists(folder + QStringLiteral("/CMakeCache.txt"))) return;
  const QFileInfoList entries =
      QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo &entry : entries) {
    if (entry.isSymLink() || entry.fileName() == QLatin1String(".git")) continue;
    if (entry.isDir())
      collectSourceNames(entry.filePath(), names);
    else
      names.insert(entry.fileName());
  }
}

// Each folder as written and as the file system resolves it.
QList<QByteArray> spellings(const QStringList &folders) {
  QList<QByteArray> out;
  for (const QString &folder : folders) {
    for (const QString &form : {QDir::cleanPath(folder), QFileInfo(folder).canonicalFilePath()}) {
      const QByteArray bytes = QFile::encodeName(form);
      if (bytes.size() > 1 && !out.contains(bytes)) out << bytes;
    }
  }
  return out;
}

// Adds a failure naming the file and the folder it holds.
void expectNoFolderIn(const QString &file, const QList<QByteArray> &folders) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
  const QByteArray bytes = f.readAll();
  if (bytes.startsWith("\x7f" "ELF")) return;  // a program
  for (const QByteArray &folder : folders)
    EXPECT_FALSE(bytes.contains(folder)) << file.toStdString() << " names " << folder.constData();
}

TEST(ShippedFiles, NoFileTheBuildLaysNamesTheFoldersItWasBuiltIn) {
  const QString suite = QStringLiteral(VH_SUITE_DIR);
  const QString bin = QStringLiteral(VH_BIN_DIR);
  const QStringList buildFolders{QStringLiteral(VH_PROJECT_DIR), QFileInfo(suite).path()};

  const QStringList layers =
      QDir(bin).entryList({QStringLiteral("*") + QLatin1String(kLayerSuffix)}, QDir::Files | QDir::Executable);
  ASSERT_FALSE(layers.isEmpty()) << "no settings are laid by " << bin.toStdString() << ": build the whole suite first";
  QTemporaryDir fresh;
  ASSERT_TRUE(fresh.isValid());
  QSet<QString> laidNames;
  for (const QString &layer : layers) {
    SCOPED_TRACE(layer.toStdString());
    const QString programFolder = fresh.filePath(layer.chopped(int(sizeof kLayerSuffix) - 1));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    QProcess lay;
    lay.setProcessChannelMode(QProcess::MergedChannels);
    lay.start(QDir(bin).filePath(layer), {programFolder});
    ASSERT_TRUE(lay.waitForFinished(60000));
    ASSERT_EQ(lay.exitCode(), 0) << lay.readAll().constData();
    const QStringList laid = filesBelow(programFolder);
    EXPECT_FALSE(laid.isEmpty());
    for (const QString &file : laid) {
      laidNames.insert(QFileInfo(file).fileName());
      // A path of the folder it was laid into would be as wrong in a copy.
      expectNoFolderIn(file, spellings(buildFolders + QStringList{programFolder}));
    }
  }

  QSet<QString> sourceNames;
  collectSourceNames(QStringLiteral(VH_PROJECT_DIR), sourceNames);
  const QList<QByteArray> folders = spellings(buildFolders);
  int copies = 0;
  for (const QString &file : filesBelow(suite)) {
    const QString name = QFileInfo(file).fileName();
    if (laidNames.contains(name) || !sourceNames.contains(name)) continue;
    ++copies;
    expectNoFolderIn(file, folders);
  }
  EXPECT_GT(copies, 0) << "nothing is copied into " << suite.toStdString() << ": build the whole suite first";
}

}  // namespace
