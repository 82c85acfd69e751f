#pragma once
// A PixelGlance test: a program folder of its own, a folder of five small
// pictures, the trash and the home folder in temporary folders, the
// viewer's host installed and its values fresh; every modal window and
// outside program replaced.

#include <QAction>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <QTemporaryDir>
#include <memory>

#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/wallpaper.h"
#include "common/testing/program_folder_fixture.h"
#include "media_viewers/image_viewer/viewer_globals.h"
#include "media_viewers/image_viewer/viewer_host.h"
#include "media_viewers/image_viewer/viewer_window.h"

namespace vh::pixelglance::test {

class ViewerTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    savedHome = qgetenv("HOME");
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    resetGlobals();
    host = std::make_unique<ViewerHost>();
    Host::install(host.get());
    images = path(QStringLiteral("images"));
    QDir().mkpath(images);
    // a.png is wide, the others differ by colour; one file of another type.
    for (const char *name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) picture(QString::fromLatin1(name));
    writeFile(QStringLiteral("images/notes.txt"), "no picture");
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return true;
    });
    setUrlOpener([this](const QUrl &url) {
      opened.append(url);
      return true;
    });
  }
  void TearDown() override {
    window.reset();
    Host::install(nullptr);
    setProgramStarter(nullptr);
    setUrlOpener(nullptr);
    setWallpaperSetter(nullptr);
    qputenv("HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    ProgramFolderTest::TearDown();
  }
  QString picture(const QString &name, int w = 60, int h = 40, QRgb colour = qRgb(90, 120, 150)) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    const QString file = QDir(images).filePath(name);
    image.save(file);
    return file;
  }
  QString imagePath(const QString &name) const { return QDir(images).filePath(name); }
  // The settings file before the start, line by line.
  void settingsFile(const QStringList &lines) {
    writeFile(QString::fromLatin1(kSettingsFileName), lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
  }
  void start(const QString &commandLine) {
    if (!QFile::exists(path(QString::fromLatin1(kSettingsFileName)))) settingsFile({});
    window = std::make_unique<frmViewImage>();
    host->setMainWindow(window.get());
    window->resize(800, 600);
    window->show();
    window->startUp(commandLine);
    prompts().clear();
  }
  bool trigger(const char *name) {
    QAction *a = window->action(QString::fromLatin1(name));
    if (!a) return false;
    a->trigger();
    return true;
  }
  // The temporary window on a name of the image list (Space in the list)
  // and the quick view on a name of the picker (its View file); the
  // window's runner set before does the rest.
  void previewFromImageList(const QString &name) {
    trigger("mnuImageList");
    const QList<QListWidgetItem *> found = window->filDirList->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    window->filDirList->setCurrentItem(found[0]);
    QTest::keyClick(window->filDirList, Qt::Key_Space);
  }
  void quickViewFromPicker(const QString &name) {
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      ASSERT_TRUE(p.selectName(name));
      QTest::keyClick(p.ListView1, Qt::Key_Space);
      p.cmdCancel->click();
    });
    trigger("mnuOpen");
    frmGetFileFromTree::setRunner(nullptr);
  }
  QString trashFolder() const { return home.path() + QStringLiteral("/.local/share/Trash/files"); }

  QTemporaryDir home;
  QByteArray savedHome, savedData;
  std::unique_ptr<ViewerHost> host;
  std::unique_ptr<frmViewImage> window;
  QString images;
  QList<ProgramStart> started;
  QList<QUrl> opened;
};

}  // namespace vh::pixelglance::test
