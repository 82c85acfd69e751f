#pragma once
// A file dialog on a folder of a few files, in a program folder of its own
// with one fake drive, a trash of its own and a host that records the
// program's windows it is asked for.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTreeView>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common/core/test_host_settings.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::test {

inline const QStringList kFileDialogTestRoles = {
    "FileDialogLastFolder", "DefaultFolder",     "FileDialog.Left",    "FileDialog.Top",     "FileDialog.Width",
    "FileDialog.Height",    "TextPaneShown",     "TextPaneWidthFactor", "ShortTermFolder",   "Favourites.ListFile",
    "FoldersListPath",      "CopyMove.LastTarget", "FileListCheckBoxes", "UseCustomViewer", "CustomViewerPath",
    "PdfProgram"};

class FileDialogFixture : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    savedData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", path("home-data").toUtf8());
    QDir().mkpath(path("home-data"));
    QList<Drive> drives = fakeDrives("C");
    setDriveTableOverride(drives);
    root_ = drives.front().root;
    docs_ = root_ + "/docs";
    QDir().mkpath(docs_ + "/sub");
    for (const char *name : {"a.txt", "b.rtf", "c.pdf"}) put(docs_ + "/" + name, QByteArray("text of ") + name);
    host_ = std::make_unique<ScopedRecordingHost>(kFileDialogTestRoles);
    host().setSetting("FileDialogLastFolder", docs_);
    host().FileDialogPattern = "*.*";
  }
  void TearDown() override {
    frmMyGetFile::setRunner({});
    dialog_.reset();
    host_.reset();
    qputenv("XDG_DATA_HOME", savedData_);
    ProgramFolderTest::TearDown();
  }
  static void put(const QString &file, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  frmMyGetFile &open(int mode = 0, int saveMode = 0) {
    host().FileDialogMode = mode;
    host().FileDialogSaveMode = saveMode;
    host().DialogResult = 0;
    dialog_ = std::make_unique<frmMyGetFile>();
    dialog_->show();
    // Menu shortcuts answer in the active window.
    dialog_->activateWindow();
    QApplication::setActiveWindow(dialog_.get());
    return *dialog_;
  }
  RecordingHost &host() { return host_->host(); }
  // A key pressed in the file list, the way the user presses it.
  static void listKey(frmMyGetFile &d, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, key, mods);
  }
  static QAction *action(frmMyGetFile &d, const char *name) {
    return d.findChild<QAction *>(QLatin1String(name));
  }

  QString root_, docs_;
  std::unique_ptr<ScopedRecordingHost> host_;
  std::unique_ptr<frmMyGetFile> dialog_;
  QByteArray savedData_;
};

}  // namespace vh::test
