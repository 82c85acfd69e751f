// Opens the windows of VH_Scribe's file dialog one after another on a few
// sample files and saves a picture of each: the pictures in docs/.
// Usage: file_windows_screenshot_probe OUT_FOLDER (under Xvfb).  Every
// message is answered with its default button.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>
#include <QThread>

#include "common/core/host.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/lists_and_settings/viewer_programs.h"
#include "word_processor/main_window/scribe_host.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace {
class DefaultAnswers : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &request) override { return request.defaultCode(); }
  std::optional<QString> input(const vh::InputRequest &request) override { return request.defaultText; }
};

void put(const QString &file, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(file).path());
  QFile f(file);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Shows the window, lets it lay itself out and saves its picture.
void shoot(QWidget &w, const QString &file) {
  w.show();
  w.raise();
  w.activateWindow();
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
  const QRect frame = w.frameGeometry();
  QPixmap picture = QApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  if (picture.isNull()) picture = w.grab();
  picture.save(file);
  w.hide();
}
}  // namespace

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString out = QString::fromLocal8Bit(argv[1]);
  DefaultAnswers answers;
  vh::setPromptInterceptor(&answers);
  QTemporaryDir folder;
  vh::setProgramFolderOverride(folder.path());
  put(folder.filePath("VH_Scribe.ini"), QByteArray("\r\n").repeated(1245));
  const QString texts = folder.filePath("Texts");
  put(texts + "/Report_2024.rtf", "{\\rtf1 A report}");
  put(texts + "/Notes on the corpus.txt", "Notes on the corpus.\r\nSecond line.\r\n");
  put(texts + "/Letters.txt", "Dear reader,\r\n");
  put(texts + "/\u03b1\u03b2\u03b3 Greek notes.txt", "Greek");
  put(texts + "/Caf\u00e9 menu.txt", "menu");
  put(folder.filePath("Archive/Notes on the corpus.txt"), "Older notes.\r\n");
  QDir().mkpath(folder.filePath("Archive/2023"));
  put(folder.filePath("FavouriteLocations.lst"),
      ("; My folders\r\n" + texts + "\r\n" + folder.filePath("Archive") + "\r\n-----\r\n" + QDir::homePath() + "\r\n").toUtf8());

  vh::scribe::ResetGlobal(folder.path());
  vh::scribe::ScribeMainWindow main;
  vh::scribe::ScribeHost host(&main);
  vh::Host::install(&host);
  vh::scribe::G().frame = &main;
  vh::scribe::bindScribeSettings(host);
  host.setSetting("FileDialogLastFolder", texts);
  host.setSetting("TextPaneShown", 1);

  {
    vh::frmMyGetFile dialog;
    dialog.resize(1200, 720);
    dialog.move(20, 20);
    dialog.show();
    dialog.ListView1->setCurrentIndex(dialog.listModel->index(1, 0));
    dialog.ShowCurrentTextFile();
    shoot(dialog, out + "/frmMyGetFile.png");
    dialog.Cancel();
  }
  QDir::setCurrent(texts);
  {
    vh::FavouritesOptions o;
    o.pathBox = texts;
    vh::frmFavouriteLocations w(o);
    w.resize(760, 420);
    w.move(40, 40);
    shoot(w, out + "/frmFavouriteLocations.png");
    w.done(QDialog::Rejected);
  }
  {
    vh::TodaysFoldersOptions o;
    o.visited = {texts, folder.filePath("Archive"), folder.filePath("Archive/2023")};
    o.pathBox = texts;
    vh::frmFoldersToday w(o);
    w.resize(640, 560);
    w.move(40, 40);
    shoot(w, out + "/frmFoldersToday.png");
  }
  {
    host.setValue("MarkedFileNames", QStringList{"Notes on the corpus.txt", "Letters.txt"});
    host.MarkedFileCount = 2;
    host.setValue("CopyMoveMode", 1);
    host.setValue("CopyMoveSourceFolder", texts);
    host.setSetting("CopyMove.LastTarget", folder.filePath("Archive"));
    vh::frmCopyMove w;
    w.resize(760, 560);
    w.move(40, 40);
    shoot(w, out + "/frmCopyMove.png");
  }
  {
    host.setValue("OverwriteSourcePath", QString(texts + "/Notes on the corpus.txt"));
    host.setValue("OverwriteTargetPath", folder.filePath("Archive/Notes on the corpus.txt"));
    vh::frmAskCopyMove w;
    w.move(60, 60);
    shoot(w, out + "/frmAskCopyMove.png");
  }
  {
    host.setValue("FileStampCount", 2);
    vh::frmFileDate w;
    w.move(60, 60);
    shoot(w, out + "/frmFileDate.png");
  }
  {
    QLineEdit name(QStringLiteral("Report on the corpus.docx"));
    vh::frmEnterFileName w(&name, nullptr);
    w.move(60, 60);
    shoot(w, out + "/frmEnterFileName.png");
    w.Reject();
  }
  {
    host.setValue("CreatedFileName", QStringLiteral("New notes"));
    vh::frmCreateNewFile w(texts);
    w.move(60, 60);
    shoot(w, out + "/frmCreateNewFile.png");
  }
  {
    vh::frmDefaultFolder w(texts, folder.path());
    w.move(60, 60);
    shoot(w, out + "/frmDefaultFolder.png");
  }
  {
    vh::frmUnicodeFiles w(texts);
    w.move(40, 40);
    shoot(w, out + "/frmUnicodeFiles.png");
  }
  {
    host.setSetting("CustomViewerPath", QStringLiteral("/usr/bin/less"));
    vh::scribe::frmSetCustomViewer w;
    w.move(60, 60);
    shoot(w, out + "/frmSetCustomViewer.png");
  }
  {
    host.setValue("CustomLoadFile", QString(texts + "/Letters.txt"));
    host.setSetting("CustomLoad.Program1", QStringLiteral("/usr/bin/gedit"));
    vh::scribe::frmCustomLoad w;
    w.move(60, 60);
    shoot(w, out + "/frmCustomLoad.png");
  }
  vh::Host::install(nullptr);
  vh::setProgramFolderOverride(QString());
  return 0;
}
