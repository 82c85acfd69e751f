#pragma once
// The main window started on a folder of dated files as the program starts
// it, with the program starts and opened addresses recorded instead of made;
// the tests of the windows the main window opens share it.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidgetItem>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/environment_override.h"
#include "common/testing/program_folder_fixture.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/shelver_host.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

// A file of `size` bytes (sparse beyond a few bytes) last changed at `when`.
inline bool makeDatedFile(const QString &path, qint64 size, const QDateTime &when) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (size > 0 && !f.resize(size)) return false;
  f.close();
  if (!f.open(QIODevice::ReadWrite)) return false;
  return f.setFileTime(when, QFileDevice::FileModificationTime);
}

class ShelverFixture : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("texts");
    makeFiles();
    if (HasFatalFailure()) return;
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([this](const ProgramStart &s) {
      started << QFileInfo(s.program).fileName() + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '));
      return true;
    });
    setUrlOpener([this](const QUrl &u) {
      opened << u;
      return true;
    });
    frm_RTF_HTM::setRunner([this](frm_RTF_HTM &w) { viewed << w.FilePath; });
    // The text editor window opens beside the main window; its tests drive
    // it themselves, the others only see which file it showed.
    text_editor::frm_RTF_ASC::setOpenedHook([this](text_editor::frm_RTF_ASC &w) {
      viewed << w.FilePath;
      w.close();
      // The main window is the active one again, as when the user closes it.
      if (window) window->activateWindow();
      QApplication::processEvents();
    });
  }
  void TearDown() override {
    window.reset();
    Host::install(nullptr);
    host.reset();
    setRunningCopyActivator({});
    setProgramStarter({});
    setUrlOpener({});
    frm_RTF_HTM::setRunner({});
    text_editor::frm_RTF_ASC::setOpenedHook({});
    ProgramFolderTest::TearDown();
  }
  // The small explorer program in the flat install folder, as the user
  // installs it: the starts are recorded in `started`.
  void installSmallExplorer(vh::test::EnvironmentOverride &env) {
    env.set("VARNHOLT_HOME", path("flat").toUtf8());
    writeFile("flat/SmallExplorer", "#!/bin/sh\n");
    writeFile("flat/SmallExplorer.exe", "#!/bin/sh\n");
    started.clear();
  }
  // Every start was the small explorer's, on the main window's full path.
  void expectSmallExplorerOnFullPath() {
    ASSERT_FALSE(started.isEmpty());
    for (const QString &run : started) {
      EXPECT_TRUE(run.startsWith("SmallExplorer")) << qPrintable(run);
      EXPECT_TRUE(run.contains(window->txtFullPath->text())) << qPrintable(run);
    }
  }
  // The folder's files; by default one a day from 31 December 2023 on
  // (old.txt, then Jan1.txt to Jan4.txt, jan2.txt of 2 January beside
  // Jan2.txt of the 3rd).
  virtual void makeFiles() {
    const QDateTime first(QDate(2023, 12, 31), QTime(12, 0));
    const char *const files[] = {"old.txt", "Jan1.txt", "jan2.txt", "Jan2.txt", "Jan3.rtf", "Jan4.txt"};
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(makeDatedFile(root + "/" + files[i], 100 * i, first.addDays(i)));
  }
  void start(const QStringList &arguments, const QByteArray &settingsFile = QByteArray()) {
    if (!settingsFile.isEmpty()) writeFile("VH_Shelver.ini", settingsFile);
    window = std::make_unique<frmFileManager>();
    host = std::make_unique<ShelverHost>(*window);
    Host::install(host.get());
    window->resize(1000, 600);
    window->startUp(arguments, {path("VH_Shelver.ini"), false});
    window->show();
    QApplication::processEvents();
    prompts().messages.clear();
  }
  // The arrow keys walk the drive tree from the listed folder to its first
  // subfolder: the path box shows that one, the list still the folder's files.
  void walkTreeToFirstSubfolder() {
    QTreeWidgetItem *node = window->treeAllDrives->itemForKey(root);
    ASSERT_NE(node, nullptr);
    node->setExpanded(true);
    window->treeAllDrives->setFocus();
    window->treeAllDrives->setCurrentItem(node);
    QTest::keyClick(window->treeAllDrives, Qt::Key_Down);
    ASSERT_NE(window->txtFullPath->text(), root);
    ASSERT_EQ(window->dirList, root);
  }
  QStringList names() const {
    QStringList n;
    for (int i = 0; i < window->listModel->rowCount(); ++i) n << window->listModel->row(i).name;
    return n;
  }
  QStringList messages() const {
    QStringList m;
    for (const auto &r : prompts().messages) m << r.text;
    return m;
  }
  void run(const char *caption) {
    QAction *a = window->action(QString::fromLatin1(caption));
    ASSERT_NE(a, nullptr) << caption;
    a->trigger();
    QApplication::processEvents();
  }

  QString root;
  std::unique_ptr<frmFileManager> window;
  std::unique_ptr<ShelverHost> host;
  QStringList started;
  QList<QUrl> opened;
  QStringList viewed;
};

}  // namespace vh::shelver
