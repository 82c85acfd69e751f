#include "common/testing/program_folder_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/suite_paths.h"

namespace vh::test {

void ProgramFolderTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  savedCurrent_ = QDir::currentPath();
  setProgramFolderOverride(dir_.path());
  setSuiteRootOverride(dir_.path());
  PromptRecorder::current().clear();
}

void ProgramFolderTest::TearDown() {
  clearDriveTableOverride();
  QDir::setCurrent(savedCurrent_);
  setProgramFolderOverride(QString());
  setSuiteRootOverride(QString());
}

void ProgramFolderTest::temporaryFolderInProgramFolder() {
  const QString folder = path(QStringLiteral("tmp"));
  ASSERT_TRUE(QDir().mkpath(folder));
  environment_.set("TMPDIR", QFile::encodeName(folder));
}

QString ProgramFolderTest::writeFile(const QString &name, const QByteArray &bytes) const {
  const QString p = path(name);
  QDir().mkpath(QFileInfo(p).path());
  QFile f(p);
  if (!f.open(QIODevice::WriteOnly)) return QString();
  f.write(bytes);
  return p;
}

QByteArray ProgramFolderTest::readFile(const QString &name) const {
  QFile f(QFileInfo(name).isAbsolute() ? name : path(name));
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

void ProgramFolderTest::copyFolder(const QString &from, const QString &name) const {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    const QString to = path(name + QLatin1Char('/') + QDir(from).relativeFilePath(f));
    QDir().mkpath(QFileInfo(to).path());
    QFile::copy(f, to);
  }
}

QList<Drive> ProgramFolderTest::fakeDrives(const QString &letters, const QString &rootPrefix) const {
  QList<Drive> drives;
  for (QChar letter : letters) {
    Drive d;
    d.letter = letter;
    d.root = path(rootPrefix.isEmpty() ? QString(letter.toLower()) : rootPrefix + letter);
    QDir().mkpath(d.root);
    drives.append(d);
  }
  return drives;
}

}  // namespace vh::test
