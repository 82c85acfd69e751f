#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QFontDatabase>
#include <QTextEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QStatusBar>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

#include "common/core/ask_to_leave.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/core/name_dialogs.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/core/saving_notice.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/testing/program_folder_fixture.h"
#include "find_text/branch_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/cumulative_clipboard_finder.h"
#include "common/text_windows/finder_paragraph_windows.h"
#include "common/text_windows/word_list_finder.h"
#include "common/text_windows/special_codes_dialog.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "common/format_dialogs/alt_macro_window.h"
#include "common/format_dialogs/plain_text_window.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/positional_settings.h"
#include "find_text/favourite_locations_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/drives.h"
#include "find_text/finds_window.h"
#include "find_text/seeker_host.h"
#include "find_text/seeker_main_window.h"
#include "find_text/seeker_routines.h"
#include "find_text/show_text_window.h"
#include "find_text/image_viewer_window.h"
#include "common/browser_window/browser_window.h"
#include "common/platform/system/program_start.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_module.h"

namespace vh::seeker {
namespace {

const QString kNotAvailable = QStringLiteral("This minor option in not available in the Varnholt suite.");

class SeekerToolsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("corpus/letters/1901.txt", "Dear Ada, the harbour is full.");
    writeFile("corpus/letters/1902.txt", "Nothing new at the harbour.");
    writeFile("corpus/notes/travel.txt", "We saw the HARBOUR at dawn.");
    writeFile("corpus/notes/old.log", "harbour log, eighteen bytes");
    writeFile("corpus/readme.txt", "A corpus about a harbour town.");
    frmAskToLeave::setRunner([](frmAskToLeave &w) { w.cmdYes->click(); });
    setTextWindowRunner([](const QString &, qint64, qint64) {});
    altMacros() = {};
    finderClipboard() = {};
  }
  void TearDown() override {
    frmAskToLeave::setRunner({});
    frmShowFinds::setRunner({});
    frmBranch::setRunner({});
    frmCopyList::setRunner({});
    frmCopyMove::setRunner({});
    frmShowText::setRunner({});
    frmProgramLocations::setRunner({});
    frmSetYourProg::setRunner({});
    frm_RTF_HTM::setRunner({});
    frmBlockBuffsFinder::setRunner({});
    frmNotifyTmpClipFinder::setRunner({});
    frmClipTmpFinder::setRunner({});
    frmWordListFinder::setRunner({});
    frmSpecial::setRunner({});
    frmProgramPath::setRunner({});
    frm_RTF_ASC::setRunner({});
    frmAltMacro::setRunner({});
    frmListBox::setRunner({});
    frmFavouriteLocations::setRunner({});
    frmBrowser::setRunner({});
    setListFileChooser({});
    clearDriveTableOverride();
    setTextWindowRunner({});
    setFileDialogHook({});
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  void writeSettings(const QMap<int, QString> &values) {
    QByteArray bytes;
    for (int n = 1; n <= kSettingsLines; ++n) bytes += values.value(n).toUtf8() + "\r\n";
    writeFile("VH_Seeker.INI", bytes);
  }
  void start(frmSeeker &w, const QString &folder) {
    host = std::make_unique<SeekerHost>(w);
    Host::install(host.get());
    w.startUp({folder});
  }
  // The main window on the two letters (the text files of the template)
  // and an empty folder "target" to copy into.
  void startOnTheLettersWithATarget(frmSeeker &w) {
    writeSettings({{line::FileTemplates, "*.txt"}});
    QDir().mkpath(path("target"));
    start(w, path("corpus/letters"));
    w.selectFolder(path("corpus/letters"));
  }
  // The set symbol of the first favourite from the program's menu, the
  // picker's runner as the test set it; the messages of the run only.
  void setFirstFavouriteInThePicker(frmSeeker &w) {
    frmFavouriteLocations::setRunner([](frmFavouriteLocations &f) {
      f.imgSet[0]->click();
      f.cmdExit->click();
    });
    prompts().clear();
    w.mnuFavouriteLocations->trigger();
    frmGetFileFromTree::setRunner({});
  }
  // The window shown and active, so that its keys reach their commands.
  static void press(frmSeeker &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!w.isVisible()) w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.txtSearchString, key, modifiers);
  }
  // A text window shown and active, so that its keys reach it; false when
  // it could not be made active.
  static bool shownActive(QWidget &window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
  // The main window on the letters, 1901.txt current, its text windows real.
  void startOnFirstLetter(frmSeeker &w) {
    start(w, path("corpus/letters"));
    w.selectFolder(path("corpus/letters"));
    w.filList->setCurrentRow(0);  // 1901.txt
    setTextWindowRunner({});
  }
  // A text window modal and active, its text focused, as the program runs
  // it; false when it could not be made active.
  template <typename TextWindow>
  static bool modalAndActive(TextWindow &t) {
    t.hide();
    t.setWindowModality(Qt::ApplicationModal);
    if (!shownActive(t)) return false;
    t.ThisTextCtrl->setFocus();
    QApplication::processEvents();
    return true;
  }
  std::unique_ptr<SeekerHost> host;
};

TEST_F(SeekerToolsTest, BranchCountTakesEveryFolderAndOnlyTheFilesOfTheTemplate) {
  const struct {
    QString templates;
    qint64 files, bytes;
  } cases[] = {
      {"*.txt", 4, 30 + 27 + 27 + 30},
      {"*.*", 5, 30 + 27 + 27 + 30 + 27},
      {"*.log", 1, 27},
      {"*.rtf", 0, 0},
  };
  for (const auto &c : cases) {
    const BranchCount count = countBranch(path("corpus"), c.templates);
    EXPECT_EQ(count.folders, 3) << qPrintable(c.templates) << ": the template never changes the folders";
    EXPECT_EQ(count.files, c.files) << qPrintable(c.templates);
    EXPECT_EQ(count.bytes, c.bytes) << qPrintable(c.templates);
    EXPECT_TRUE(count.unreadable.isEmpty());
  }
}

TEST_F(SeekerToolsTest, BranchCountEntersALinkedLoopOnceAndCanBeAbandoned) {
  ASSERT_TRUE(QFile::link(path("corpus"), path("corpus/notes/back")));
  const BranchCount count = countBranch(path("corpus"), "*.*");
  EXPECT_EQ(count.folders, 3);
  EXPECT_EQ(count.files, 5);
  int seen = 0;
  const BranchCount stopped = countBranch(path("corpus"), "*.*", [&](const QString &) { return ++seen < 2; });
  EXPECT_TRUE(stopped.abandoned);
  EXPECT_EQ(stopped.folders, 1);
}

// A stretch of folders that give no count (here folders met before through
// links; unreadable ones below /proc are the same) still lets the count
// stop: it asks before every folder it enters.
TEST_F(SeekerToolsTest, BranchCountAsksToGoOnBeforeEachFolderAlsoOnesThatGiveNoCount) {
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(QFile::link(path("corpus"), path("corpus/notes/back%1").arg(i)));
  int asked = 0, visited = 0;
  const BranchCount whole = countBranch(
      path("corpus"), "*.*", [&](const QString &) { return ++visited > 0; }, [&] { return ++asked > 0; });
  EXPECT_FALSE(whole.abandoned);
  EXPECT_EQ(whole.folders, 3);
  EXPECT_EQ(visited, 3);
  EXPECT_EQ(asked, 2 + 20) << "letters, notes and the twenty links";
  asked = visited = 0;
  const BranchCount stopped = countBranch(
      path("corpus"), "*.*", [&](const QString &) { return ++visited > 0; }, [&] { return ++asked < 4; });
  EXPECT_TRUE(stopped.abandoned);
  EXPECT_EQ(asked, 4) << "the count ends at the first no";
  EXPECT_LT(stopped.folders, 3);
}

TEST_F(SeekerToolsTest, BranchReportListsPathVolumeAndCountsInOrder) {
  BranchVolume v{"data", "Fixed", 2000000, 500000};
  BranchCount c;
  c.folders = 4;
  c.files = 1234;
  c.bytes = 0;
  const QString text = branchReportText("/corpus", v, c, "*.txt");
  EXPECT_EQ(text,
            "\r\nPath: /corpus\r\n\r\nDisk label:  data\r\nDisk type:  Fixed\r\nTotal space:  2,000,000\r\n"
            "Used by files:  1,500,000\r\nRemaining:  500,000\r\n\r\nNo. of folders:  4\r\nNo. of files:  1,234\r\n"
            "Total size:  \r\nFile template:  *.txt\r\n");
}

TEST_F(SeekerToolsTest, BranchOfTreeFromTheMenuAndTheButtonCountsTheFolderBoxsBranch) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, path("corpus"));
  const QString before = QDir::currentPath();
  int shown = 0;
  QString reportShown;
  frmShowText::setRunner([&](frmShowText &t) { reportShown = t.rtfText->toPlainText(); });
  frmBranch::setRunner([&](frmBranch &b) {
    ++shown;
    EXPECT_EQ(b.windowTitle(), path("corpus"));
    EXPECT_EQ(QDir::currentPath(), path("corpus")) << "the branch is the current folder while the window is open";
    EXPECT_EQ(b.lblFolders->text(), "No. of folders:  3");
    EXPECT_EQ(b.lblFiles->text(), "No. of files:  4");
    EXPECT_EQ(b.lblTemplate->text(), "File template:  *.txt");
    EXPECT_TRUE(b.frameDisk->title().startsWith(" Drive: "));
    b.cmdViewAsText->click();
    b.cmdClose->click();
  });
  w.findChild<QAction *>("mnuBranch")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(reportShown.contains("No. of files:  4")) << qPrintable(reportShown);
  EXPECT_EQ(QDir::currentPath(), before);
  press(w, Qt::Key_F12, Qt::ControlModifier);
  w.cmdBranch->click();
  EXPECT_EQ(shown, 3);
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, kNotAvailable);
}

// While the branch is counted the main window takes no command: keys and
// clicks are thrown away, and Esc abandons the count.
TEST_F(SeekerToolsTest, BranchCountTakesNoOtherCommandMeanwhileAndEscAbandonsIt) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  start(w, path("corpus"));
  press(w, Qt::Key_Home);
  int favourites = 0, shown = 0;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &) { ++favourites; });
  bool abandoning = false;
  frmBranch::setRunner([&](frmBranch &b) {
    ++shown;
    EXPECT_EQ(b.count().abandoned, abandoning);
    if (!abandoning) EXPECT_EQ(b.lblFolders->text(), "No. of folders:  3");
  });
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool abandons;
  } cases[] = {{Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, false},  // favourite locations
               {Qt::Key_F12, Qt::ControlModifier, false},                     // a second count
               {Qt::Key_Escape, Qt::NoModifier, true}};
  for (const auto &c : cases) {
    prompts().messages.clear();
    const int before = shown;
    abandoning = c.abandons;
    // Comes with the count's first folder.
    QTimer::singleShot(0, &w, [&] {
      QTest::keyClick(w.txtSearchString, c.key, c.modifiers);
      QTest::mouseClick(w.cmdBranch, Qt::LeftButton);
    });
    w.findChild<QAction *>("mnuBranch")->trigger();
    EXPECT_EQ(favourites, 0);
    EXPECT_EQ(shown, before + 1) << "one window, no count inside the count";
    if (c.abandons) {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, "Abandoning operation...");
    } else {
      EXPECT_TRUE(prompts().messages.isEmpty());
    }
  }
}

TEST_F(SeekerToolsTest, BranchWindowHasAFixedBorder) {
  frmSeeker w;
  start(w, path("corpus"));
  bool shown = false;
  frmBranch::setRunner([&](frmBranch &b) {
    shown = true;
    EXPECT_EQ(b.minimumSize(), b.maximumSize());
    EXPECT_GE(b.width(), twipsToPixels(7200));
  });
  w.findChild<QAction *>("mnuBranch")->trigger();
  EXPECT_TRUE(shown);
}

TEST_F(SeekerToolsTest, ABranchWithoutMatchingFilesShowsEmptyCountsAndOneFolder) {
  writeSettings({{line::FileTemplates, "*.rtf"}});
  frmSeeker w;
  start(w, path("corpus/notes"));
  bool ran = false;
  frmBranch::setRunner([&](frmBranch &b) {
    ran = true;
    EXPECT_EQ(b.lblFolders->text(), "No. of folders:  1");
    EXPECT_EQ(b.lblFiles->text(), "No. of files:  ");
    EXPECT_EQ(b.lblSize->text(), "Total size:  ");
  });
  w.cmdBranch->click();
  EXPECT_TRUE(ran);
}

TEST_F(SeekerToolsTest, CopyListHoldsOnlyTickedRowsWithThreeTabsEach) {
  EXPECT_EQ(copyListText({}), "\r\n");
  const QString text = copyListText({{"a.txt", "/x", "1 Jan 2020, 10:00", "7"}, {"b.txt", "/y", "2 Feb 2021, 11:00", ""}});
  EXPECT_EQ(text, "a.txt\t/x\t1 Jan 2020, 10:00\t7\r\nb.txt\t/y\t2 Feb 2021, 11:00\t\r\n\r\n");
  // A name holding a tab or a line break keeps its row to one line of
  // three tabs, and reads back whole as a list line.
  const FindsRow odd{"tab\tand\nline.txt", "/x", "1 Jan 2020, 10:00", "7"};
  const QString oddText = copyListText({odd});
  EXPECT_EQ(oddText.count(QLatin1Char('\t')), 3);
  EXPECT_EQ(oddText.count(QLatin1Char('\n')), 2);
  EXPECT_EQ(parseFindsListLine(oddText.section(QStringLiteral("\r\n"), 0, 0)).name, odd.name);
}

TEST_F(SeekerToolsTest, FindsWindowsCopyListPutsTheTickedRowsOnTheClipboardAndTheMainMenuShowsThemAgain) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::SearchString, "harbour"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.setGeometry(400, 300, 900, 700);
  QString listed;
  QPoint placed, centred;
  frmCopyList::setRunner([&](frmCopyList &c) {
    listed = c.txtList->toPlainText();
    // Over the main window, not over the finds window that asked.
    placed = c.pos();
    const QRect main = w.frameGeometry();
    centred = QPoint(main.left() + (main.width() - c.width()) / 2, main.top() + (main.height() - c.height()) / 2);
    c.cmdCopy->click();
  });
  frmShowFinds::setRunner([&](frmShowFinds &f) {
    ASSERT_GE(f.rowCount(), 3);
    f.setTicked(0, true);
    f.setTicked(2, true);
    f.findChild<QPushButton *>("cmdCopyList")->click();
  });
  w.txtSearchString->setText("harbour");
  w.cmdStart->click();
  ASSERT_FALSE(listed.isEmpty());
  EXPECT_EQ(placed, centred);
  EXPECT_EQ(listed.count('\n'), 3) << "two rows and the closing line break";
  EXPECT_EQ(listed.count('\t'), 6);
  const QString clip = QApplication::clipboard()->text();
  EXPECT_EQ(clip.count("\r\n"), 3);
  bool hinted = false;
  for (const auto &m : prompts().messages) hinted |= m.text.startsWith("You can retrieve this text");
  EXPECT_TRUE(hinted);
  // The main window's menu item lists what the finds window left ticked.
  listed.clear();
  frmCopyList::setRunner([&](frmCopyList &c) { listed = c.txtList->toPlainText(); });
  w.findChild<QAction *>("mnuEdit_CopyList")->trigger();
  EXPECT_EQ(listed.count('\t'), 6);
}

TEST_F(SeekerToolsTest, CopyFromTheFileListCopiesTheSelectedFilesIntoTheChosenFolder) {
  frmSeeker w;
  startOnTheLettersWithATarget(w);
  ASSERT_EQ(w.filList->count(), 2);
  w.filList->selectAll();
  QString caption, deleteCaption;
  QSize smallest;
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    caption = c.windowTitle();
    deleteCaption = c.cmdDelDir->text();
    smallest = c.minimumSize();
    c.txtFullPath->setText(path("target"));
    c.CopyOrMoveMarkedFiles();
  });
  prompts().queueAnswer(mb::No);  // no explorer on the target
  w.cmdCopyFiles->click();
  EXPECT_EQ(caption, " Choose target for :  2 file(s)");
  EXPECT_EQ(deleteCaption, "&Delete folder");
  EXPECT_EQ(smallest, QSize(twipsToPixels(6600), twipsToPixels(8200)));
  EXPECT_TRUE(QFile::exists(path("target/1901.txt")));
  EXPECT_TRUE(QFile::exists(path("target/1902.txt")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith("2 file(s) copied to this folder:"));
  // Into the source folder itself: refused, nothing counted.
  prompts().clear();
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.txtFullPath->setText(path("corpus/letters"));
    EXPECT_FALSE(c.CopyOrMoveMarkedFiles());
  });
  press(w, Qt::Key_F2, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Source and Target directories must be different!");
}

TEST_F(SeekerToolsTest, CtrlVInTheCopyWindowsTreeCopiesIntoItsFolder) {
  frmSeeker w;
  startOnTheLettersWithATarget(w);
  ASSERT_EQ(w.filList->count(), 2);
  w.filList->setCurrentRow(0);
  w.filList->item(0)->setSelected(true);
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.SetTreePath(path("target"));
    c.txtFullPath->setText(path("target"));
    ASSERT_TRUE(shownActive(c));
    c.TreeView1->setFocus();
    QTest::keyClick(c.TreeView1, Qt::Key_V, Qt::ControlModifier);
  });
  prompts().queueAnswer(mb::No);  // no explorer on the target
  w.cmdCopyFiles->click();
  frmCopyMove::setRunner({});
  EXPECT_TRUE(QFile::exists(path("target/1901.txt")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith("1 file(s) copied to this folder:"));
}

// "&New folder" of the copy window: its width and font from the settings,
// an existing name warned about, a new one made and gone to.
TEST_F(SeekerToolsTest, CopyWindowsNewFolderKeepsItsWidthAndWarnsOfAnExistingFolder) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::TextBoxFontName, "DejaVu Sans Mono"},
                 {line::TextBoxFontSize, "13"}, {177, "9000"}});
  QDir().mkpath(path("target/old"));
  frmSeeker w;
  start(w, path("corpus/letters"));
  w.selectFolder(path("corpus/letters"));
  w.filList->setCurrentRow(0);
  struct Step {
    QString name;
    QString message;  // what the window says, if anything
    bool made;
  };
  const Step steps[] = {
      {"old", "This directory already exists!\r\n\r\nold", false},
      {"fresh", "", true},
  };
  for (const Step &step : steps) {
    prompts().clear();
    QString frame, font;
    int width = 0, height = 0;
    QString treeAfter;
    frmCopyMove::setRunner([&](frmCopyMove &c) {
      c.SetTreePath(path("target"));
      frmNewDir::setRunner([&](frmNewDir &n) {
        frame = n.Text2->parentWidget()->property("title").toString();
        font = n.Text2->font().family() + " " + QString::number(n.Text2->font().pointSize());
        width = n.width();
        height = n.height();
        n.Text2->setText(step.name);
        n.cmdAccept->click();
      });
      c.cmdNewDir->click();
      treeAfter = c.treeFolder();
      frmNewDir::setRunner({});
    });
    w.cmdCopyFiles->click();
    EXPECT_EQ(frame, " Current Dir. :  " + QDir::toNativeSeparators(path("target")) + " ") << qPrintable(step.name);
    EXPECT_EQ(font, "DejaVu Sans Mono 13") << qPrintable(step.name);
    EXPECT_EQ(width, twipsToPixels(9000)) << qPrintable(step.name);
    EXPECT_EQ(height, twipsToPixels(3300)) << qPrintable(step.name);
    if (step.message.isEmpty()) {
      EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(step.name);
    } else {
      ASSERT_EQ(prompts().messages.size(), 1) << qPrintable(step.name);
      EXPECT_EQ(prompts().messages[0].text, step.message);
    }
    EXPECT_EQ(QFileInfo(path("target/") + step.name).isDir(), true) << qPrintable(step.name);
    if (step.made) {
      EXPECT_EQ(QDir::cleanPath(treeAfter), path("target/fresh"));
    }
  }
}

TEST_F(SeekerToolsTest, OfficeLocationsLocateEveryProgramTheDatabaseRowIncluded) {
  const QString access = writeFile("office/msaccess", "#!/bin/sh\n");
  frmSeeker w;
  start(w, path("corpus"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Locate MS Access");
    return access;
  });
  QString caption;
  frmProgramLocations::setRunner([&](frmProgramLocations &p) {
    caption = p.windowTitle();
    p.locate[4]->click();
    EXPECT_EQ(p.prgText[4]->text(), access);
    // The path lines are to read: typed text changes nothing.
    EXPECT_TRUE(p.prgText[4]->isReadOnly());
    EXPECT_EQ(p.prgText[4]->palette().color(QPalette::Base), QColor(255, 255, 225));
  });
  w.findChild<QAction *>("mnuMisc_OfficeLocations")->trigger();
  EXPECT_EQ(caption, "Locations of MS Office programs");
  EXPECT_EQ(w.settings().text(line::OfficeAccess), access);
}

TEST_F(SeekerToolsTest, YourProgramFromF9ShowsAndKeepsTheProgramOfLineTwelve) {
  const QString family = QFontDatabase::families().value(1);
  writeSettings({{line::MyProgram, "/opt/tool"}, {line::TextBoxFontName, family}, {line::TextBoxFontSize, "13"}});
  frmSeeker w;
  start(w, path("corpus"));
  QString shown;
  QFont pathFont;
  frmSetYourProg::setRunner([&](frmSetYourProg &y) {
    shown = y.prgText1->text();
    pathFont = y.prgText1->font();
  });
  press(w, Qt::Key_F9);
  EXPECT_EQ(shown, "/opt/tool");
  // The path line in the text-box font of lines 144 and 145, not bold.
  EXPECT_EQ(pathFont.family(), family);
  EXPECT_EQ(pathFont.pointSize(), 13);
  EXPECT_FALSE(pathFont.bold());
  // "&Load" starts the program (here one that is missing, which is said);
  // "&Ok" only closes.
  bool closedByOk = false;
  frmSetYourProg::setRunner([&](frmSetYourProg &y) {
    ASSERT_TRUE(y.cmdLoad);
    EXPECT_EQ(y.cmdLoad->text(), "&Load");
    EXPECT_EQ(y.cmdOk->text(), "&Ok");
    y.show();
    y.cmdLoad->click();
    EXPECT_TRUE(y.isVisible()) << "Load leaves the window open";
    const qsizetype said = prompts().messages.size();
    y.cmdOk->click();
    closedByOk = !y.isVisible() && prompts().messages.size() == said;
  });
  press(w, Qt::Key_F9);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.front().text.contains("/opt/tool")) << qPrintable(prompts().messages.front().text);
  EXPECT_TRUE(closedByOk);
}


// A program typed into the box is the one "&Load" starts: a shorter path
// met on the way while typing ("/usr/bin/pr" on the way to "/usr/bin/pro")
// is never kept in its place, and a command line keeps its arguments.
TEST_F(SeekerToolsTest, YourProgramTypedIsTheOneLoadStartsNeverAShorterPathMetWhileTyping) {
  const QString tool = writeFile("bin/tool", "");
  writeSettings({{line::MyProgram, ""}});
  frmSeeker w;
  start(w, path("corpus"));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program + "|" + s.arguments.join("|");
    return true;
  });
  frmSetYourProg::setRunner([&](frmSetYourProg &y) {
    y.show();
    y.prgText1->setFocus();
    QTest::keyClicks(y.prgText1, tool + "-gone");
    y.cmdLoad->click();
    y.prgText1->clear();
    QTest::keyClicks(y.prgText1, tool + " -n 3");
    y.cmdLoad->click();
    y.cmdOk->click();
  });
  prompts().clear();
  press(w, Qt::Key_F9);
  setProgramStarter({});
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(tool + "-gone")) << qPrintable(prompts().messages[0].text);
  EXPECT_EQ(started, QStringList{tool + "|-n|3"});
  EXPECT_EQ(w.settings().text(line::MyProgram), tool + " -n 3");
}

// The copy window's favourite locations reach the program's own "Set your
// program" through their "&Your program" (F9), not the suite's
// not-available text.
TEST_F(SeekerToolsTest, TheCopyWindowsFavouritesYourProgramShowsTheProgramOfLineTwelve) {
  writeSettings({{line::FileTemplates, "*.txt"}, {line::MyProgram, "/opt/tool"}});
  frmSeeker w;
  start(w, path("corpus/letters"));
  w.selectFolder(path("corpus/letters"));
  w.filList->setCurrentRow(0);
  QStringList shown;
  frmSetYourProg::setRunner([&](frmSetYourProg &y) { shown << y.prgText1->text(); });
  int favourites = 0;
  vh::frmFavouriteLocations::setRunner([&](vh::frmFavouriteLocations &f) {
    ++favourites;
    QAction *yours = f.findChild<QAction *>("mnuYourProgram");
    ASSERT_TRUE(yours);
    yours->trigger();
  });
  frmCopyMove::setRunner([](frmCopyMove &c) { c.cmdFavLocs->click(); });
  prompts().clear();
  w.cmdCopyFiles->click();
  vh::frmFavouriteLocations::setRunner({});
  EXPECT_EQ(favourites, 1);
  EXPECT_EQ(shown, QStringList{"/opt/tool"});
  EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.value(0).text);
}

TEST_F(SeekerToolsTest, FavouriteTypedAndEnteredGoesThereAndIsKeptInItsLine) {
  frmSeeker w;
  start(w, path("corpus"));
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
    EXPECT_EQ(f.windowTitle(), "Favourite locations (press Return or click on flash symbol)");
    EXPECT_EQ(f.imgLoad[2]->toolTip(), "Goto location 3");
    EXPECT_EQ(f.imgSet[9]->toolTip(), "Set location 10");
    f.txtProg[2]->setFocus();
    QTest::keyClicks(f.txtProg[2], path("corpus/notes"));
    QTest::keyClick(f.txtProg[2], Qt::Key_Return);
  });
  press(w, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.txtTreeDirectory->text(), path("corpus/notes"));
  EXPECT_EQ(w.listedFolder(), path("corpus/notes"));
  EXPECT_EQ(w.settings().text(line::FirstFavourite + 2), path("corpus/notes"));
}

// A folder made after the tree read its parent is gone to in the tree too,
// not only in the folder box while the tree stays on the parent.
TEST_F(SeekerToolsTest, FavouriteMadeSinceTheTreeReadItsFolderOpensTheTreeThere) {
  frmSeeker w;
  start(w, path("corpus"));
  w.TreeView1->SetTreePath(path("corpus/notes"));
  ASSERT_EQ(w.TreeView1->currentKey(), path("corpus/notes"));
  for (const char *made : {"corpus/Папка с пробелом", "corpus/notes/new"}) {
    ASSERT_TRUE(QDir().mkpath(path(made)));
    frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
      f.txtProg[0]->setFocus();
      f.txtProg[0]->selectAll();
      // Typed as the keyboard gives it, letters beyond ASCII included.
      for (const QChar ch : path(made)) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(f.txtProg[0], &typed);
      }
      QTest::keyClick(f.txtProg[0], Qt::Key_Return);
    });
    press(w, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.txtTreeDirectory->text(), path(made));
    EXPECT_EQ(w.TreeView1->currentKey(), path(made));
  }
}

TEST_F(SeekerToolsTest, FavouriteEmptyRowExitAndMissingFolderLeaveTheMainWindowWhereItWas) {
  writeSettings({{line::FirstFavourite + 4, path("gone/away")}});
  frmSeeker w;
  start(w, path("corpus"));
  const struct {
    const char *what;
    std::function<void(frmFavouriteLocations &)> act;
    int result;  // how the window closed
    QString said;
  } cases[] = {
      {"an empty row", [](frmFavouriteLocations &f) { QTest::keyClick(f.txtProg[0], Qt::Key_Return); }, QDialog::Accepted, {}},
      {"exit", [](frmFavouriteLocations &f) { f.cmdExit->click(); }, QDialog::Rejected, {}},
      {"a missing folder", [](frmFavouriteLocations &f) { f.imgLoad[4]->click(); }, QDialog::Accepted,
       "Cannot locate this directory:\r\n\r\n" + path("gone/away")},
  };
  for (const auto &c : cases) {
    prompts().clear();
    int result = -1;
    frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
      f.setResult(-1);
      c.act(f);
      result = f.result();
    });
    w.mnuFavouriteLocations->trigger();
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(w.txtTreeDirectory->text(), path("corpus")) << c.what;
    if (c.said.isEmpty()) {
      EXPECT_TRUE(prompts().messages.isEmpty()) << c.what;
    } else {
      ASSERT_EQ(prompts().messages.size(), 1) << c.what;
      EXPECT_EQ(prompts().messages[0].text, c.said);
    }
  }
}

TEST_F(SeekerToolsTest, SettingAFavouriteOpensThePickerAboveItAndKeepsTheAcceptedFilesFolder) {
  writeSettings({{line::FirstFavourite + 1, path("corpus/notes")}});
  frmSeeker w;
  start(w, path("corpus"));
  const QString before = QDir::currentPath();
  QString title, startedIn;
  setListFileChooser([&](QWidget *, const QString &t, const QString &pattern, const QString &, bool save) {
    title = t;
    startedIn = QDir::currentPath();
    EXPECT_EQ(pattern, "*.*");
    EXPECT_FALSE(save);
    return path("corpus/letters/1901.txt");
  });
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
    f.imgSet[1]->click();
    EXPECT_EQ(f.txtProg[1]->text(), path("corpus/letters"));
    f.cmdExit->click();
  });
  w.mnuFavouriteLocations->trigger();
  EXPECT_EQ(title, "Set location no. 2 (select any file to conclude)");
  EXPECT_EQ(startedIn, path("corpus"));
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_EQ(w.settings().text(line::FirstFavourite + 1), path("corpus/letters"));
  // A cancelled pick leaves the row.
  setListFileChooser([](QWidget *, const QString &, const QString &, const QString &, bool) { return QString(); });
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) { f.imgSet[1]->click(); });
  w.mnuFavouriteLocations->trigger();
  EXPECT_EQ(w.settings().text(line::FirstFavourite + 1), path("corpus/letters"));
}

// The favourite's set symbol opens the program's own picker: its caption,
// its five buttons below the lists, its templates, its keys and views, and
// a place that it reads from lines 215 to 218 and never writes.
TEST_F(SeekerToolsTest, FavouritesSetSymbolOpensTheProgramsTreePickerForm) {
  writeFile("corpus/letters/1901.txt", "dear sir\r\n");
  writeFile("corpus/letters/harbour.png", "not a picture");
  writeFile("corpus/letters/page.htm", "<p>quay</p>\r\n");
  writeSettings({{line::HtmlAsHtml, "0"}, {215, "600"}, {216, "450"}, {217, "5400"}, {218, "10500"}});
  frmSeeker w;
  start(w, path("corpus"));
  QStringList viewedRich, viewedPlain, buttons, focus;
  setTextWindowRunner([&](const QString &p, qint64 position, qint64) { (position < 0 ? viewedPlain : viewedRich) << p; });
  QString caption, templates, chosenIn;
  QSize least;
  bool menuShown = true;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    caption = p.windowTitle();
    least = p.minimumSize();
    menuShown = p.menuBar && p.menuBar->isVisibleTo(&p);
    // In the bar's order.
    for (int i = 0; i < p.Picture1->layout()->count(); ++i)
      if (auto *b = qobject_cast<QPushButton *>(p.Picture1->layout()->itemAt(i)->widget()))
        if (b->isVisibleTo(&p)) buttons << b->text();
    QStringList items;
    for (int i = 0; i < p.txtSearchSpec->count(); ++i) items << p.txtSearchSpec->itemText(i);
    templates = items.join('|');
    p.SetTreePath(path("corpus/letters"));
    ASSERT_TRUE(shownActive(p));
    // Space views a text, refuses a picture; a page read as text goes to the
    // plain window.
    for (const char *name : {"1901.txt", "harbour.png", "page.htm"}) {
      ASSERT_TRUE(p.selectName(QString::fromLatin1(name))) << name;
      p.ListView1->setFocus();
      QTest::keyClick(p.ListView1, Qt::Key_Space);
    }
    // Alt+X: the files, then the tree; Shift+Alt+X the template box.
    p.TreeView1->setFocus();
    QTest::keyClick(p.TreeView1, Qt::Key_X, Qt::AltModifier);
    focus << (p.ListView1->hasFocus() ? "files" : "?");
    QTest::keyClick(p.ListView1, Qt::Key_X, Qt::AltModifier);
    focus << (p.TreeView1->hasFocus() ? "tree" : "?");
    QTest::keyClick(p.TreeView1, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    focus << (p.txtSearchSpec->hasFocus() || p.txtSearchSpec->lineEdit()->hasFocus() ? "template" : "?");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    focus << (p.ListView1->hasFocus() ? "files" : "?");
    // Delete is no command here: the file stays.
    ASSERT_TRUE(p.selectName("1901.txt"));
    p.ListView1->setFocus();
    QTest::keyClick(p.ListView1, Qt::Key_Delete);
    p.move(p.x() + 40, p.y() + 40);
    chosenIn = p.currentFolder();
    p.ListView1->setFocus();
    QTest::keyClick(p.ListView1, Qt::Key_Return);
  });
  setFirstFavouriteInThePicker(w);
  EXPECT_EQ(caption, "Set location no. 1 (select any file to conclude)");
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(buttons, QStringList({"&Accept", "&View file", "&File info", "&Explorer", "&Cancel"}));
  EXPECT_EQ(templates, "*.*|*.rtf|*.doc;*.docx|*.rtf;*.doc;*.docx|*.lst;*.txt;*.asc|*.pdf|*.htm;*.html;*.xhtml|*.exe|"
                       "*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico|*.xls;*.xlsx|*.ppt;*.pptx");
  EXPECT_GE(least.width(), twipsToPixels(9324));
  EXPECT_GE(least.height(), twipsToPixels(3000));
  EXPECT_EQ(viewedRich, QStringList({path("corpus/letters/1901.txt")}));
  EXPECT_EQ(viewedPlain, QStringList({path("corpus/letters/page.htm")}));
  QStringList said;
  for (const auto &m : prompts().messages) said << m.text;
  EXPECT_EQ(said, QStringList({"View mode not possible (file not a text). "}));
  EXPECT_EQ(focus, QStringList({"files", "tree", "template", "files"}));
  EXPECT_TRUE(QFile::exists(path("corpus/letters/1901.txt")));
  EXPECT_EQ(chosenIn, path("corpus/letters"));
  EXPECT_EQ(w.settings().text(line::FirstFavourite), path("corpus/letters"));
  EXPECT_EQ(w.settings().text(215), "600");
  EXPECT_EQ(w.settings().text(218), "10500");
}

// The picker's "&File info" shows the program's file information window on
// the chosen file (its six facts, "&Survey", "&View" and "&Clip"), not the
// window of the open texts.
TEST_F(SeekerToolsTest, TheTreePickersFileInfoShowsTheProgramsFileInformation) {
  frmSeeker w;
  start(w, path("corpus"));
  QStringList viewed;
  setTextWindowRunner([&](const QString &p, qint64, qint64) { viewed << p; });
  QString caption, name, folder, surveyCaption, today, shownToday;
  bool shortForm = false, clip = false;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    today = formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy"));
    shownToday = info.Label6->text();
    caption = info.windowTitle();
    shortForm = info.form() == frmTxtInfo::ShortForm;
    name = info.Text1->text();
    folder = info.Text2->text();
    if (info.cmdScan) surveyCaption = info.cmdScan->text();
    clip = info.cmdClip != nullptr;
    if (info.cmdView) info.cmdView->click();
    info.reject();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(path("corpus/letters"));
    ASSERT_TRUE(p.selectName("1902.txt"));
    p.cmdFileInfo->click();
    p.cmdCancel->click();
  });
  setFirstFavouriteInThePicker(w);
  frmTxtInfo::setRunner({});
  for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(caption, "File information");
  EXPECT_TRUE(shortForm) << "the six facts of the file, not the list of open texts";
  EXPECT_EQ(name, "1902.txt");
  EXPECT_EQ(shownToday, today);
  EXPECT_EQ(folder, path("corpus/letters"));
  EXPECT_EQ(surveyCaption, "&Survey");
  EXPECT_TRUE(clip);
  EXPECT_EQ(viewed, QStringList{path("corpus/letters/1902.txt")});
  EXPECT_TRUE(w.settings().text(line::FirstFavourite).isEmpty()) << "a cancelled pick sets nothing";
}

TEST_F(SeekerToolsTest, FavouriteInWindowsFormGoesThroughTheDriveTable) {
  QDir().mkpath(path("c/Drive_E/Texts"));
  QDir().mkpath(path("e/Present"));
  Drive c, e;
  c.letter = 'C';
  c.root = path("c");
  e.letter = 'E';
  e.root = path("e");
  setDriveTableOverride({c, e});
  const struct {
    QString location, folder;
  } cases[] = {
      {"", ""},
      {path("e/Present"), path("e/Present")},
      {"E:\\Present", path("e/Present")},
      {"E:\\Texts", path("c/Drive_E/Texts")},         // kept on drive C
      {"C:\\Drive_E\\Present", path("e/Present")},    // the drive itself
      {"E:\\Nowhere", path("e/Nowhere")},             // tried, not there
  };
  for (const auto &k : cases) EXPECT_EQ(QDir::cleanPath(favouriteFolder(k.location)), QDir::cleanPath(k.folder)) << qPrintable(k.location);
}

// The plain text window on an HTML page viewed as its source, from the
// main window's "&View file".
class PlainWindowTools : public SeekerToolsTest {
 protected:
  void SetUp() override {
    SeekerToolsTest::SetUp();
    setTextWindowRunner({});
    writeFile("corpus/page.htm", "<p>harbour</p>\r\n");
    writeFile("ALTMACRO.LST", "zero\r\none\r\ntwo\r\nthree ^p\r\n");
    writeFile("VH_Seeker.TAR", "; phrases\r\n\r\nbeta\r\nalpha\r\n");
    writeSettings({{line::FileTemplates, "*.htm"}, {line::HtmlAsHtml, "0"},
                   {line::AltMacroFile, path("ALTMACRO.LST")}, {line::TextArrayFile, path("VH_Seeker.TAR")}});
  }
  // Runs `act` in the plain window the main window opens on the page.
  void inPlainWindow(const std::function<void(frm_RTF_ASC &)> &act) {
    frmSeeker w;
    start(w, path("corpus"));
    w.selectFolder(path("corpus"));
    ASSERT_EQ(w.filList->count(), 1);
    w.filList->setCurrentRow(0);
    bool ran = false;
    frm_RTF_ASC::setRunner([&](frm_RTF_ASC &t) {
      ran = true;
      ASSERT_TRUE(shownActive(t));
      act(t);
      t.ThisTextCtrl->document()->setModified(false);
    });
    press(w, Qt::Key_F6);
    EXPECT_TRUE(ran);
  }
};

TEST_F(PlainWindowTools, AltDigitPutsItsMacroOverTheSelectionAsTyped) {
  inPlainWindow([](frm_RTF_ASC &t) {
    t.ThisTextCtrl->selectAll();
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(t.ThisTextCtrl->toPlainText(), "three ^p");
    EXPECT_TRUE(t.altered());
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_9, Qt::AltModifier);
    EXPECT_EQ(t.ThisTextCtrl->toPlainText(), "three ^p") << "an empty macro adds nothing";
  });
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(PlainWindowTools, MacrosWindowAsksBeforeClosingAlteredAndASaveWritesTheListWhole) {
  const QString saved = path("saved.lst");
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Save Alt macro list to disk");
    return saved;
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmAltMacro::setRunner([&](frmAltMacro &m) {
      EXPECT_EQ(m.windowTitle(), "File: " + path("ALTMACRO.LST"));
      EXPECT_EQ(m.Text[3]->text(), "three ^p");
      EXPECT_FALSE(m.changed());
      m.Text[0]->setText("Yours sincerely");
      prompts().queueAnswer(mb::Yes);
      m.cmdOk->click();
      EXPECT_FALSE(m.changed()) << "a save clears the altered mark";
      EXPECT_EQ(m.windowTitle(), "File: " + saved);
    });
    t.mnuMacros->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "The Alt macro set has been altered.\r\n\r\nDo you want to save it to disk ?\r\n");
    // The new macro plays at once.
    t.ThisTextCtrl->selectAll();
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(t.ThisTextCtrl->toPlainText(), "Yours sincerely");
  });
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_EQ(bytes.count("\r\n"), 10);
  EXPECT_TRUE(bytes.startsWith("Yours sincerely\r\none\r\n"));
}

TEST_F(PlainWindowTools, MacrosWindowNewFileAsksAboutChangesAndShowsTheNewPath) {
  writeFile("other.lst", "first\r\n");
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Get Alt macro list from disk");
    return path("other.lst");
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmAltMacro::setRunner([&](frmAltMacro &m) {
      m.Text[1]->setText("changed");
      prompts().queueAnswer(mb::Cancel);
      m.cmdNewFile->click();
      EXPECT_EQ(m.Text[1]->text(), "changed") << "Cancel keeps the changes and the file";
      prompts().queueAnswer(mb::No);
      m.cmdNewFile->click();
      EXPECT_EQ(m.windowTitle(), "File: " + path("other.lst"));
      EXPECT_EQ(m.Text[0]->text(), "first");
      EXPECT_EQ(m.Text[1]->text(), "changed") << "a line the new list lacks keeps its box";
      EXPECT_FALSE(m.changed());
    });
    t.mnuMacros->trigger();
  });
  EXPECT_EQ(prompts().messages.size(), 2);
}

TEST_F(PlainWindowTools, TextArrayListsSortedFindsByBeginningRefusesACommentAndInsertsTheChoice) {
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmListBox::setRunner([&](frmListBox &l) {
      EXPECT_EQ(l.windowTitle(), "File " + path("VH_Seeker.TAR"));
      EXPECT_EQ(l.entries(), QStringList({"alpha", "beta"}));
      EXPECT_EQ(l.lblDisplay->text(), "2");
      l.lstItems->setCurrentRow(1);
      QTest::keyClicks(l.txtFindInList, "Al");
      EXPECT_EQ(l.lstItems->currentRow(), 1) << "the beginning is compared with its case";
      l.txtFindInList->clear();
      QTest::keyClicks(l.txtFindInList, "al");
      EXPECT_EQ(l.lstItems->currentRow(), 0);
      l.txtAddToList->setText(";gamma");
      l.cmdAdd->click();
      EXPECT_EQ(l.lblDisplay->text(), "2");
      l.txtAddToList->setText("gamma");
      l.cmdAdd->click();
      EXPECT_EQ(l.entries(), QStringList({"alpha", "beta", "gamma"}));
      l.lstItems->setCurrentRow(1);
      QTest::keyClick(l.lstItems, Qt::Key_Return);
    });
    t.ThisTextCtrl->selectAll();
    t.mnuArray->trigger();
    EXPECT_EQ(t.ThisTextCtrl->toPlainText(), "beta");
    // The position chosen last is offered again (gamma was never saved).
    frmListBox::setRunner([&](frmListBox &l) {
      EXPECT_EQ(l.entries(), QStringList({"alpha", "beta"}));
      EXPECT_EQ(l.lstItems->currentRow(), 1);
      EXPECT_EQ(l.txtFindInList->text(), "beta");
      l.cmdCancel->click();
    });
    t.mnuArray->trigger();
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "An entry cannot begin with \";\": it would be read back as a comment.");
}

TEST_F(PlainWindowTools, TextArrayWindowHasAFixedSize) {
  bool shown = false;
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmListBox::setRunner([&](frmListBox &l) {
      shown = true;
      l.adjustSize();
      EXPECT_EQ(l.minimumSize(), l.maximumSize());
      l.cmdCancel->click();
    });
    t.mnuArray->trigger();
  });
  EXPECT_TRUE(shown);
}

TEST_F(PlainWindowTools, TextArraySaveIsWholeOrNotAtAllAndAMissingFileIsNamed) {
  writeFile("blocker", "a file where a folder should be");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("blocker/list.tar"); });
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmListBox::setRunner([&](frmListBox &l) {
      l.txtAddToList->setText("gamma");
      l.cmdAdd->click();
      EXPECT_FALSE(l.SaveToDisk());
    });
    t.mnuArray->trigger();
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith("Cannot save this file :"));
  EXPECT_FALSE(QFile::exists(path("blocker/list.tar")));
  EXPECT_EQ(QFile(path("VH_Seeker.TAR")).size(), qint64(strlen("; phrases\r\n\r\nbeta\r\nalpha\r\n")));
  // The saving notice went with the write.
  for (QWidget *top : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<frmSaving *>(top), nullptr);
}

TEST_F(PlainWindowTools, WordListTakesTheFirst128CharactersOfTheSelection) {
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setPlainText("  " + QString(200, 'w'));
    t.ThisTextCtrl->selectAll();
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_K, Qt::ControlModifier);
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This string put in word list :\r\n\r\n\"" + QString(126, 'w') + "\"");
  EXPECT_EQ(host->value("HeldWordListText").toString(), QString(126, 'w') + "\r");
}

TEST_F(SeekerToolsTest, FindsWindowsCopyFilesCopiesTheTickedFindsOfEveryFolder) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  QDir().mkpath(path("target"));
  frmSeeker w;
  start(w, path("corpus"));
  QString caption;
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    caption = c.windowTitle();
    c.txtFullPath->setText(path("target"));
    c.CopyOrMoveMarkedFiles();
  });
  frmShowFinds::setRunner([&](frmShowFinds &f) {
    for (int i = 0; i < f.rowCount(); ++i) f.setTicked(i, true);
    f.findChild<QPushButton *>("cmdCopyFiles")->click();
  });
  prompts().queueAnswer(mb::No);
  w.txtSearchString->setText("harbour");
  w.cmdStart->click();
  EXPECT_EQ(caption, " Choose target for :  4 file(s)");
  for (const char *name : {"1901.txt", "1902.txt", "travel.txt", "readme.txt"})
    EXPECT_TRUE(QFile::exists(path("target/") + name)) << name;
  bool summary = false;
  for (const auto &m : prompts().messages) summary |= m.text.startsWith("4 file(s) copied to this folder:");
  EXPECT_TRUE(summary);
  EXPECT_TRUE(host->value("MarkedFilePaths").toStringList().isEmpty()) << "the next copy is of one folder again";
}

TEST_F(SeekerToolsTest, InternetBrowserSetsTheBrowserProgramAndWarnsWhenItIsMissing) {
  writeSettings({{line::BrowserProgram, path("gone/browser")}});
  frmSeeker w;
  start(w, path("corpus"));
  const QString chosen = writeFile("tools/mybrowser", "#!/bin/sh\n");
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Get custom browser");
    return chosen;
  });
  QString caption, shown;
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    caption = p.windowTitle();
    shown = p.prgText1->text();
    p.cmdOk->click();  // the program is missing: said, and the window closes
  });
  press(w, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(caption, "Set your browser");
  EXPECT_EQ(shown, path("gone/browser"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Custom browser")) << qPrintable(prompts().messages[0].text);
  frmProgramPath::setRunner([&](frmProgramPath &p) {
    p.cmdBrowse->click();
    p.cmdCancel->click();
  });
  w.findChild<QAction *>("mnuFile_Browser")->trigger();
  EXPECT_EQ(w.settings().text(line::BrowserProgram), chosen);
}

TEST_F(SeekerToolsTest, TextWindowStoresSelectionsInTurnInTheFourBuffersAndPutsOneBack) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  blockBuffers() = {};
  frmSeeker w;
  start(w, path("corpus/letters"));
  w.selectFolder(path("corpus/letters"));
  w.filList->setCurrentRow(0);  // 1901.txt
  setTextWindowRunner({});
  QStringList captions;
  int stores = 0;
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &b) {
    captions << b.windowTitle();
    if (b.windowTitle() == "Block buffers") {
      ++stores;
      b.cmdBlock[0]->click();  // a store only shows them
      EXPECT_EQ(b.chosen, 0);
      b.cmdExit->click();
    } else {
      EXPECT_EQ(b.cmdTextBox[1]->editor()->toPlainText(), "Ada");
      b.cmdBlock[1]->click();
    }
  });
  bool ran = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    ran = true;
    ASSERT_TRUE(shownActive(t));
    TextControl &text = *t.ThisTextCtrl;
    auto command = [&](const QString &caption) {
      for (QAction *menu : t.menuBar->actions())
        if (menu->menu())
          for (QAction *a : menu->menu()->actions())
            if (a->text() == caption) return a;
      return static_cast<QAction *>(nullptr);
    };
    QAction *toBuffers = command("To &buffers"), *fromBuffers = command("From b&uffers");
    ASSERT_NE(toBuffers, nullptr);
    ASSERT_NE(fromBuffers, nullptr);
    // "Dear Ada, the harbour is full.": five stores, the fifth into buffer 1.
    const struct { int start, length; } picks[] = {{0, 4}, {5, 3}, {10, 3}, {14, 7}, {25, 5}};
    for (const auto &p : picks) {
      text.setSelStart(p.start);
      text.setSelLength(p.length);
      toBuffers->trigger();
    }
    text.setSelStart(0);
    text.setSelLength(0);
    toBuffers->trigger();  // nothing selected: nothing stored
    text.setSelStart(0);
    text.setSelLength(4);
    fromBuffers->trigger();
    EXPECT_TRUE(text.text().startsWith("Ada Ada,")) << qPrintable(text.text());
    EXPECT_TRUE(t.TextAltered);
    t.TextAltered = false;
  });
  press(w, Qt::Key_F6);
  EXPECT_TRUE(ran);
  EXPECT_EQ(stores, 5);
  EXPECT_EQ(captions.back(), "Block buffers, click on button to retrieve");
  EXPECT_TRUE(blockBuffers().text[0].contains("full")) << "the fifth store overwrote buffer 1";
  EXPECT_EQ(blockBuffers().next, 1);
}

}  // namespace
}  // namespace vh::seeker

namespace vh::seeker {
namespace {

// One page for every request, over HTTP on 127.0.0.1.
class PageServer {
 public:
  explicit PageServer(QByteArray page) : page_(std::move(page)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket *s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          s->readAll();
          s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                   QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
          s->disconnectFromHost();
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1/page.htm").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
  QByteArray page_;
};

// Waits for the view's next load to end; true when it succeeded.
bool nextLoad(frmBrowser &b, const std::function<void()> &start) {
  QSignalSpy spy(b.WebBrowser1, SIGNAL(loadFinished(bool)));
  start();
  if (spy.isEmpty() && !spy.wait(15000)) return false;
  return spy.first().first().toBool();
}

TEST_F(SeekerToolsTest, HtmlShownAsHtmlOpensTheInternalBrowserWhichGoesHomeAndKeepsItsStatusBar) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepareForWebPages();
  writeFile("corpus/page.htm", "<html><head><title>Harbour page</title></head><body>harbour</body></html>");
  writeFile("corpus/more/other.htm", "<html><head><title>Other page</title></head></html>");
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HtmlAsHtml, "1"}});
  PageServer server("<html><head><title>Served page</title></head><body>quay</body></html>");
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus"));
  ASSERT_EQ(w.filList->count(), 1);
  w.filList->setCurrentRow(0);
  QStringList textWindow;
  setTextWindowRunner([&](const QString &p, qint64, qint64) { textWindow << p; });
  int opened = 0;
  QStringList titles, statuses, boxes;
  bool statusAtFirst = true, statusAtSecond = false;
  QString failedStatus;
  frmBrowser::setRunner([&](frmBrowser &b) {
    ++opened;
    b.show();
    if (opened == 2) {
      statusAtSecond = b.StatusBar1->isVisibleTo(&b);
      b.close();
      return;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    EXPECT_TRUE(nextLoad(b, [] {}));
    titles << b.WebBrowser1->property("title").toString();
    statusAtFirst = b.StatusBar1->isVisibleTo(&b);
    ASSERT_NE(b.btnStatusBar, nullptr);
    EXPECT_EQ(b.btnStatusBar->toolTip(), "Toggle status bar");
    // Left to right: ... refresh, status bar, stop, go, then the address.
    auto *bar = qobject_cast<QHBoxLayout *>(b.layout()->itemAt(0)->layout());
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->indexOf(b.btnRefresh), bar->indexOf(b.btnStatusBar));
    EXPECT_LT(bar->indexOf(b.btnStatusBar), bar->indexOf(b.btnStop));
    EXPECT_LT(bar->indexOf(b.btnStop), bar->indexOf(b.btnGo));
    EXPECT_EQ(bar->indexOf(b.btnGo) + 1, bar->indexOf(b.txtAddress));
    b.btnStatusBar->click();
    // "&Load" goes to the address typed.
    b.txtAddress->setEditText(server.address());
    QAction *load = b.menuBar->findChild<QAction *>("mnuLoad");
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(nextLoad(b, [load] { load->trigger(); }));
    titles << b.WebBrowser1->property("title").toString();
    statuses << b.StatusBar1->currentMessage();
    // Home is the page the window opened with.
    EXPECT_TRUE(nextLoad(b, [&b] { b.btnHome->click(); }));
    titles << b.WebBrowser1->property("title").toString();
    boxes << b.txtAddress->currentText();
    // "&Open" loads a file chosen on disk.
    setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
      boxes << r.title;
      return path("corpus/more/other.htm");
    });
    QAction *open = b.menuBar->findChild<QAction *>("mnuOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(nextLoad(b, [open] { open->trigger(); }));
    setFileDialogHook({});
    titles << b.WebBrowser1->property("title").toString();
    boxes << b.txtAddress->currentText();
    // A page that cannot be had is never reported done.
    b.txtAddress->setEditText(QStringLiteral("http://127.0.0.1:1/nothing.htm"));
    EXPECT_FALSE(nextLoad(b, [&b] { b.btnGo->click(); }));
    failedStatus = b.StatusBar1->currentMessage();
    b.close();
  });
  press(w, Qt::Key_F6);
  ASSERT_EQ(opened, 1);
  EXPECT_EQ(titles, QStringList({"Harbour page", "Served page", "Harbour page", "Other page"}));
  EXPECT_EQ(statuses, QStringList({" Done."}));
  EXPECT_TRUE(failedStatus.startsWith(" The page could not be shown: http://127.0.0.1:1/nothing.htm")) << qPrintable(failedStatus);
  EXPECT_EQ(boxes, QStringList({path("corpus/page.htm"), "Load an internet file from disk", path("corpus/more/other.htm")}));
  EXPECT_FALSE(statusAtFirst);
  // The rich text window follows, as for every page shown as HTML.
  EXPECT_EQ(textWindow, QStringList({path("corpus/page.htm")}));
  // The status bar stays on for the next opening.
  press(w, Qt::Key_F6);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(statusAtSecond);
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, kNotAvailable);
}

TEST(InternalBrowserAddress, ALocalPathBecomesAFileAddress) {
  QTemporaryDir dir;
  const QString page = dir.filePath("p.htm");
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(browserAddressOf(page), QUrl::fromLocalFile(page).toString());
  EXPECT_EQ(browserAddressOf("http://127.0.0.1/a.htm"), "http://127.0.0.1/a.htm");
  EXPECT_EQ(browserAddressOf("  "), "");
}

}  // namespace
}  // namespace vh::seeker

namespace vh::seeker {
namespace {

TEST(ImageFit, PicturesLandWhereTheViewerPutsThem) {
  const struct {
    const char *what;
    QSize picture, area;
    bool enlarge;
    QRect expected;
  } cases[] = {
      {"small, own size, centred", {100, 50}, {1000, 500}, false, {450, 10 + 225, 100, 50}},
      {"small, grown to the area's height", {100, 100}, {1000, 500}, true, {250, 10, 500, 500}},
      {"small, grown to the width and capped", {400, 40}, {1000, 500}, true, {0, 10, 1000, 500}},
      {"wide picture shrunk to the width", {2000, 500}, {1000, 500}, false, {0, 140, 1000, 240}},
      {"tall picture shrunk to the height", {500, 1000}, {1000, 500}, false, {375, 10, 250, 500}},
      {"no picture: the whole area", {0, 0}, {1000, 500}, false, {0, 10, 1000, 500}},
      // The larger excess is the width, but the height binds: shown whole.
      {"photo shrunk until its height fits too", {4000, 3000}, {1000, 500}, false, {162, 10, 675, 500}},
  };
  for (const auto &c : cases) EXPECT_EQ(fitImageRect(c.picture, c.area, 10, c.enlarge), c.expected) << c.what;
  // In and out again leaves 99 per cent.
  EXPECT_EQ(zoomedSize(zoomedSize(QSize(1000, 500), true), false), QSize(990, 495));
  EXPECT_EQ(zoomedSize(QSize(9, 9), false), QSize(9, 9));
}

TEST(ImageList, OnlyNamesThatLeadToAFileAreSteppedThrough) {
  QTemporaryDir dir;
  ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(dir.filePath("a.png")));
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("z.png")));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("sub.png")));
  EXPECT_EQ(imageListOf(dir.path()), QStringList({"a.png"}));
  // The picker's folder list holds folders only.
  QString folder = dir.path();
  frmQuickImageList list(folder);
  QStringList folders;
  for (int i = 0; i < list.dirList->count(); ++i) folders << list.dirList->item(i)->text();
  EXPECT_EQ(folders, QStringList({"[..]", "sub.png"}));
  EXPECT_EQ(list.List1->count(), 1);
}

TEST(ImageInfo, TheSheetHoldsThirteenLines) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.png");
  ASSERT_TRUE(QImage(12, 7, QImage::Format_RGB32).save(file));
  const QStringList lines = imageInfoLines(file, {12, 7}, dir.path(), QDateTime(QDate(2026, 12, 19), QTime(9, 5, 3)));
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[1], " File: " + file);
  EXPECT_EQ(lines[3], " Width: 12");
  EXPECT_EQ(lines[4], " Height: 7");
  EXPECT_TRUE(lines[7].startsWith(" File size: ") && lines[7].endsWith(" bytes")) << lines[7].toStdString();
  EXPECT_EQ(lines[9], " Folder: " + dir.path());
  EXPECT_EQ(lines[11], " Date: Sat, Dec 19 2026");
  EXPECT_EQ(lines[12], " Time: 09:05:03");
}

TEST_F(SeekerToolsTest, ViewingAPictureOpensTheImageViewerOnItsFolderToStepCopyAndClip) {
  QDir().mkpath(path("corpus/pics"));
  ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(path("corpus/pics/a.png")));
  ASSERT_TRUE(QImage(3000, 2000, QImage::Format_RGB32).save(path("corpus/pics/b.png")));
  ASSERT_TRUE(QImage(20, 20, QImage::Format_RGB32).save(path("corpus/pics/c.png")));
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  ASSERT_EQ(w.filList->count(), 3);
  w.filList->setCurrentRow(1);
  const QString before = QDir::currentPath();
  QStringList captions, copied;
  QStringList info;
  QSize clipped, own, toggled, toggledBack;
  int colourAtSecond = -1;
  int opened = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) { copied = host->value("MarkedFilePaths").toStringList(); });
  frmQuickImageInfo::setRunner([&](frmQuickImageInfo &i) { info = i.Text1->toPlainText().split('\n'); });
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    ++opened;
    if (opened == 2) {
      colourAtSecond = imageViewerState().backColour;
      return;
    }
    captions << v.windowTitle();
    QTest::keyClick(&v, Qt::Key_Space);  // next
    captions << v.windowTitle();
    v.cmdNext->click();  // already the last
    captions << v.windowTitle();
    QTest::keyClick(&v, Qt::Key_Home);
    captions << v.windowTitle();
    v.cmdPrevious->click();  // already the first
    captions << v.windowTitle();
    // A small picture: its own size, F12 fills the area, F12 again back.
    own = v.pictureAreaSize();
    v.ToggleStretch();
    toggled = v.pictureAreaSize();
    v.cmdStretch->click();
    toggledBack = v.pictureAreaSize();
    v.cmdCopy->click();
    clipped = QApplication::clipboard()->image().size();
    v.cmdCopyImage->click();
    v.cmdInfo->click();
    v.cmdBackColour->click();
    v.cmdExit->click();
  });
  prompts().clear();
  press(w, Qt::Key_F6);
  EXPECT_EQ(captions, QStringList({"File:   " + path("corpus/pics/b.png") + "  [ 2 of 3 ]",
                                   "File:   " + path("corpus/pics/c.png") + "  [ 3 of 3 ]",
                                   "File:   " + path("corpus/pics/c.png") + "  [ 3 of 3 ]",
                                   "File:   " + path("corpus/pics/a.png") + "  [ 1 of 3 ]",
                                   "File:   " + path("corpus/pics/a.png") + "  [ 1 of 3 ]"}));
  EXPECT_EQ(own, QSize(40, 30));
  EXPECT_TRUE(toggled.width() > 40 && toggled.height() > 30) << toggled.width() << "x" << toggled.height();
  EXPECT_EQ(toggledBack, QSize(40, 30));
  EXPECT_EQ(clipped, QSize(40, 30));
  EXPECT_EQ(copied, QStringList({path("corpus/pics/a.png")})) << "the picture shown is the one copied";
  ASSERT_EQ(info.size(), 14);
  EXPECT_EQ(info[1], " File: " + path("corpus/pics/a.png"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("You can retrieve this text")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QDir::currentPath(), before);
  // The background stays as it was left for the run.
  const int colour = imageViewerState().backColour;
  press(w, Qt::Key_F6);
  EXPECT_EQ(colourAtSecond, colour);
  frmQuickImageViewer::setRunner({});
  frmQuickImageInfo::setRunner({});
  imageViewerState() = {};
}

// Zoom has no upper limit: a picture zoomed far beyond the screen is drawn
// where it shows, not scaled whole into memory first (which failed, or
// took the program down, long before this size).
TEST_F(SeekerToolsTest, APictureZoomedFarBeyondTheScreenIsStillDrawn) {
  QDir().mkpath(path("corpus/pics"));
  QImage red(200, 150, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(path("corpus/pics/red.png")));
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  ASSERT_EQ(w.filList->count(), 1);
  w.filList->setCurrentRow(0);
  QSize zoomed;
  QColor middle;
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    QAction *zoomIn = v.findChild<QAction *>("mnuZoomIn");
    ASSERT_NE(zoomIn, nullptr);
    for (int i = 0; i < 110; ++i) zoomIn->trigger();
    zoomed = v.pictureAreaSize();
    const QImage shot = v.grab().toImage();
    middle = shot.pixelColor(v.width() / 2, v.areaTop() + v.areaSize().height() / 2);
    v.cmdExit->click();
  });
  press(w, Qt::Key_F6);
  frmQuickImageViewer::setRunner({});
  imageViewerState() = {};
  EXPECT_GT(zoomed.width(), 1000000) << zoomed.width();
  EXPECT_EQ(middle, QColor(Qt::red)) << middle.name().toStdString();
}

// "Copy file" on a picture removed since it was shown says so.
TEST_F(SeekerToolsTest, CopyingAPictureRemovedMeanwhileSaysItIsGone) {
  QDir().mkpath(path("corpus/pics"));
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(path("corpus/pics/a.png")));
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  w.filList->setCurrentRow(0);
  int copyWindows = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) { ++copyWindows; });
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    QFile::remove(path("corpus/pics/a.png"));
    prompts().clear();
    v.findChild<QAction *>("mnuCopyFile")->trigger();
    v.cmdExit->click();
  });
  press(w, Qt::Key_F6);
  frmQuickImageViewer::setRunner({});
  imageViewerState() = {};
  EXPECT_EQ(copyWindows, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains("a.png"));
}

// A pipe or a device chosen with "&Open" is refused by its kind, never read:
// a pipe would hold the viewer until someone wrote to it.
TEST_F(SeekerToolsTest, APipeOrDeviceOpenedInTheImageViewerIsRefusedWithoutWaiting) {
  QDir().mkpath(path("corpus/pics"));
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(path("corpus/pics/a.png")));
  const QString fifo = path("corpus/pics/pipe.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  w.filList->setCurrentRow(0);
  QStringList chosen{fifo, QStringLiteral("/dev/zero")};
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) {
    return chosen.isEmpty() ? QString() : chosen.takeFirst();
  });
  QStringList captions;
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    prompts().clear();
    for (int i = 0; i < 2; ++i) {
      v.findChild<QAction *>("mnuOpen")->trigger();
      captions << v.windowTitle();
    }
    v.cmdExit->click();
  });
  press(w, Qt::Key_F6);
  frmQuickImageViewer::setRunner({});
  setListFileChooser({});
  imageViewerState() = {};
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const MessageRequest &m : prompts().messages)
    EXPECT_TRUE(m.text.contains("It is a device or a pipe, not a file.")) << m.text.toStdString();
  ASSERT_EQ(captions.size(), 2);
  EXPECT_TRUE(captions[0].startsWith("File:   " + fifo));
}

// A picture shrunk to fit is averaged down: fine stripes become an even
// grey, not a pattern of the stripes the sampling happened to hit.
TEST_F(SeekerToolsTest, AShrunkPictureIsAveragedNotSampled) {
  QDir().mkpath(path("corpus/pics"));
  QImage stripes(3001, 200, QImage::Format_RGB32);
  for (int x = 0; x < stripes.width(); ++x)
    for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, x % 2 ? 0xffffffff : 0xff000000);
  ASSERT_TRUE(stripes.save(path("corpus/pics/stripes.png")));
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  w.filList->setCurrentRow(0);
  QList<int> greys;
  QSize shown;
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    shown = v.pictureAreaSize();
    const QImage shot = v.grab().toImage();
    const QRect inside(v.Image1->mapTo(&v, v.Image1->contentsRect().topLeft()), v.Image1->contentsRect().size());
    for (int x = inside.left() + 10; x < inside.right() - 10; x += 37)
      greys << qGray(shot.pixel(x, inside.center().y()));
    v.cmdExit->click();
  });
  press(w, Qt::Key_F6);
  frmQuickImageViewer::setRunner({});
  imageViewerState() = {};
  ASSERT_LT(shown.width(), 3001);
  ASSERT_FALSE(greys.isEmpty());
  for (int g : greys) EXPECT_TRUE(g > 80 && g < 175) << g;
}

// The border goes round the picture: a one-pixel picture shows its pixel.
TEST_F(SeekerToolsTest, AOnePixelPictureShowsItsOnePixel) {
  QDir().mkpath(path("corpus/pics"));
  QImage dot(1, 1, QImage::Format_RGB32);
  dot.fill(Qt::red);
  ASSERT_TRUE(dot.save(path("corpus/pics/dot.png")));
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  w.filList->setCurrentRow(0);
  QSize shown;
  QColor pixel;
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    shown = v.pictureAreaSize();
    const QPoint at = v.Image1->mapTo(&v, v.Image1->contentsRect().topLeft());
    pixel = v.grab().toImage().pixelColor(at);
    v.cmdExit->click();
  });
  press(w, Qt::Key_F6);
  frmQuickImageViewer::setRunner({});
  imageViewerState() = {};
  EXPECT_EQ(shown, QSize(1, 1));
  EXPECT_EQ(pixel, QColor(Qt::red)) << pixel.name().toStdString();
}

// The image list may visit other folders; cancelled, the viewer steps on
// among the neighbours of the picture it shows.
TEST_F(SeekerToolsTest, ACancelledImageListLeavesTheStepsInThePicturesFolder) {
  QDir().mkpath(path("corpus/pics"));
  QDir().mkpath(path("corpus/other"));
  for (const char *name : {"corpus/pics/a.png", "corpus/pics/b.png", "corpus/other/x.png", "corpus/other/y.png",
                           "corpus/other/z.png"})
    ASSERT_TRUE(QImage(20, 20, QImage::Format_RGB32).save(path(name)));
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  w.filList->setCurrentRow(0);
  QString caption;
  frmQuickImageList::setRunner([&](frmQuickImageList &l) {
    l.EnterFolder(path("corpus/other"));
    l.cmdCancel->click();
  });
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    v.findChild<QAction *>("mnuGetFromList")->trigger();
    v.findChild<QAction *>("mnuNext")->trigger();
    caption = v.windowTitle();
    v.cmdExit->click();
  });
  press(w, Qt::Key_F6);
  frmQuickImageViewer::setRunner({});
  frmQuickImageList::setRunner({});
  imageViewerState() = {};
  EXPECT_EQ(caption, "File:   " + path("corpus/pics/b.png") + "  [ 2 of 2 ]");
}

// A picture that cannot be shown is said while the caption names it.
TEST_F(SeekerToolsTest, TheCaptionNamesThePictureItsMessageIsAbout) {
  QDir().mkpath(path("corpus/pics"));
  ASSERT_TRUE(QImage(20, 20, QImage::Format_RGB32).save(path("corpus/pics/a.png")));
  writeFile("corpus/pics/b.png", "not a picture");
  writeSettings({{line::FileTemplates, "*.png"}});
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus/pics"));
  ASSERT_EQ(w.filList->count(), 2);
  w.filList->setCurrentRow(0);
  struct CaptionAtMessage : PromptInterceptor {
    QWidget *viewer = nullptr;
    QStringList captions;
    int message(const MessageRequest &) override {
      if (viewer) captions << viewer->windowTitle();
      return mb::Ok;
    }
    std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  } seen;
  frmQuickImageViewer::setRunner([&](frmQuickImageViewer &v) {
    v.show();
    seen.viewer = &v;
    setPromptInterceptor(&seen);
    v.findChild<QAction *>("mnuNext")->trigger();
    setPromptInterceptor(&prompts());
    v.cmdExit->click();
  });
  press(w, Qt::Key_F6);
  frmQuickImageViewer::setRunner({});
  imageViewerState() = {};
  EXPECT_EQ(seen.captions, QStringList({"File:   " + path("corpus/pics/b.png") + "  [ 2 of 2 ]"}));
}

}  // namespace
}  // namespace vh::seeker


namespace vh::seeker {
namespace {

// F4 and F5 typed in the rich text window, modal over the main window as
// the program runs it, reach its buffers rather than the main window's
// commands of the same keys.
TEST_F(SeekerToolsTest, F4AndF5InTheTextWindowStoreAndRetrieveABuffer) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  blockBuffers() = {};
  frmSeeker w;
  start(w, path("corpus/letters"));
  w.selectFolder(path("corpus/letters"));
  w.filList->setCurrentRow(0);  // 1901.txt
  setTextWindowRunner({});
  QStringList captions;
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &b) {
    captions << b.windowTitle();
    if (b.windowTitle() == "Block buffers")
      b.cmdExit->click();
    else
      b.cmdBlock[0]->click();
  });
  QString after;
  bool focused = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.setWindowModality(Qt::ApplicationModal);
    ASSERT_TRUE(shownActive(t));
    TextControl &text = *t.ThisTextCtrl;
    text.setFocus();
    QApplication::processEvents();
    // The keys go where the user's typing goes: the text box with the focus.
    QWidget *editor = QApplication::focusWidget();
    focused = editor && editor->window() == &t;
    if (!focused) return;
    text.setSelStart(5);
    text.setSelLength(3);  // "Ada"
    QTest::keyClick(editor, Qt::Key_F4);
    text.setSelStart(0);
    text.setSelLength(4);
    QTest::keyClick(editor, Qt::Key_F5);
    after = text.text();
    t.ThisTextCtrl->document()->setModified(false);
  });
  press(w, Qt::Key_F6);
  EXPECT_TRUE(focused);
  ASSERT_EQ(captions.size(), 2) << qPrintable(captions.join('|'));
  EXPECT_EQ(captions[0], "Block buffers");
  EXPECT_TRUE(after.startsWith("Ada Ada,")) << qPrintable(after);
}

}  // namespace
}  // namespace vh::seeker

namespace vh::seeker {
namespace {

// Ctrl+Y in the plain window stores each selection as a section under its
// heading line; without a selection it opens the clipboard's window, which
// inserts into the plain window, its opener.
TEST_F(PlainWindowTools, ClipboardKeyStoresSectionsAndItsWindowInsertsIntoThePlainWindow) {
  QStringList notices;
  frmNotifyTmpClipFinder::setRunner([&](frmNotifyTmpClipFinder &n) {
    notices << n.Text1->text();
    EXPECT_EQ(n.lblNotice->text(), "Selected text deposited in cumulative clipboard !");
    n.chkAddToCMarker->setChecked(true);
    n.chkUseSeparator->setChecked(true);
    if (notices.size() == 2) n.Text1->setText("Second find");
    n.cmdOk->click();
  });
  QStringList nodes;
  QString clipText;
  frmClipTmpFinder::setRunner([&](frmClipTmpFinder &c) {
    EXPECT_EQ(c.windowTitle(), "Contents of cumulative clipboard");
    for (int i = 0; i < c.tvClipboard->topLevelItemCount(); ++i) nodes << c.tvClipboard->topLevelItem(i)->text(0);
    clipText = c.rtfClipboard->text();
    prompts().queueAnswer(mb::Yes);
    c.cmdInsert->click();
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setPlainText("harbour and quay");
    QTextCursor cursor = t.ThisTextCtrl->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(7, QTextCursor::KeepAnchor);  // "harbour"
    t.ThisTextCtrl->setTextCursor(cursor);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_Y, Qt::ControlModifier);
    cursor.setPosition(12);
    cursor.setPosition(16, QTextCursor::KeepAnchor);  // "quay"
    t.ThisTextCtrl->setTextCursor(cursor);
    t.mnuClipboard->trigger();
    cursor.setPosition(16);
    t.ThisTextCtrl->setTextCursor(cursor);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(t.ThisTextCtrl->toPlainText().startsWith("harbour and quay\n")) << qPrintable(t.ThisTextCtrl->toPlainText());
    EXPECT_TRUE(t.ThisTextCtrl->toPlainText().contains(QString(64, '-')));
    EXPECT_TRUE(t.altered());
  });
  EXPECT_EQ(notices, QStringList({"Text section 1", "Text section 2"}));
  EXPECT_EQ(nodes, QStringList({"Text section 1", "Second find"}));
  EXPECT_TRUE(clipText.contains(QString(u'\u00a7') + "1Text section 1")) << qPrintable(clipText);
  EXPECT_TRUE(clipText.contains("harbour"));
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Insert entire contents into current text ?");
  // The switches went to their settings lines.
  EXPECT_EQ(host->keptValue(QString::fromLatin1(finderclip::AddTreeMarker)).toInt(), 1);
  EXPECT_EQ(host->keptValue(QString::fromLatin1(finderclip::UseSeparator)).toInt(), 1);
}

// The clipboard's window: "E&mpty" asks (No keeps) and starts the section
// count again; the divider steps the tree's width and rests while the tree
// is hidden; a failed save keeps the file it knew; a file that cannot be
// read leaves the text as it was; "Insert &selection" inserts only what is
// selected, into the opener.
TEST_F(PlainWindowTools, ClipboardWindowEmptiesStepsItsDividerAndKeepsItsTextOnFailedFiles) {
  writeFile("not_a_folder", "x");
  writeFile("damaged.rtf", "{\\rtf1 {\\b unclosed");
  finderClipboard().sections = 4;
  frmNotifyTmpClipFinder::setRunner([](frmNotifyTmpClipFinder &n) { n.cmdOk->click(); });
  QString afterEmpty;
  frmClipTmpFinder::setRunner([&](frmClipTmpFinder &c) {
    const int narrow = c.treeWidth();
    c.StepDivider();
    EXPECT_EQ(c.dividerStep(), 1);
    EXPECT_GT(c.treeWidth(), narrow);
    for (int i = 0; i < 3; ++i) c.StepDivider();
    EXPECT_EQ(c.dividerStep(), 0) << "0, 1, 2, 3, 0";
    c.ToggleTree();
    c.StepDivider();
    EXPECT_EQ(c.dividerStep(), 0) << "nothing while the tree is hidden";
    c.ToggleTree();

    const QString before = c.rtfClipboard->text();
    setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
      EXPECT_EQ(r.title, "Save text to disk");
      return path("not_a_folder/clip.rtf");
    });
    c.cmdSave->click();
    EXPECT_EQ(finderClipboard().file, path("TmpClip.rtf")) << "a failed save names no new file";
    EXPECT_NE(c.windowTitle(), "File: " + path("not_a_folder/clip.rtf"));

    setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) {
      return path("damaged.rtf");
    });
    c.cmdLoad->click();
    EXPECT_EQ(c.rtfClipboard->text(), before) << "an unreadable file leaves the text";
    setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) {
      return path("not_there.rtf");
    });
    c.cmdLoad->click();
    EXPECT_EQ(c.rtfClipboard->text(), before);

    prompts().queueAnswer(mb::No);
    c.cmdEmpty->click();
    EXPECT_EQ(c.rtfClipboard->text(), before);
    prompts().queueAnswer(mb::Yes);
    c.cmdEmpty->click();
    afterEmpty = c.rtfClipboard->text();
    c.close();
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setPlainText("quay");
    t.ThisTextCtrl->selectAll();
    t.mnuClipboard->trigger();  // stored
    QTextCursor cursor = t.ThisTextCtrl->textCursor();
    cursor.setPosition(4);
    t.ThisTextCtrl->setTextCursor(cursor);
    t.mnuClipboard->trigger();  // the window
  });
  EXPECT_TRUE(afterEmpty.isEmpty());
  EXPECT_EQ(finderClipboard().sections, 0);
  EXPECT_TRUE(finderClipboard().rtf.isEmpty());
  QStringList texts;
  for (const auto &m : prompts().messages) texts << m.text;
  ASSERT_EQ(texts.size(), 5) << qPrintable(texts.join('|'));
  EXPECT_TRUE(texts[0].startsWith("The file could not be saved:")) << qPrintable(texts[0]);
  EXPECT_TRUE(texts[1].startsWith("Can't open file: " + path("damaged.rtf"))) << qPrintable(texts[1]);
  EXPECT_EQ(texts[2], "Can't open file: " + path("not_there.rtf"));
  EXPECT_EQ(texts[3], "Clear entire text ?");

  // The next section after "E&mpty" is number 1 again.
  QString label;
  frmNotifyTmpClipFinder::setRunner([&](frmNotifyTmpClipFinder &n) {
    label = n.Text1->text();
    n.cmdOk->click();
  });
  QString inserted;
  frmClipTmpFinder::setRunner([&](frmClipTmpFinder &c) {
    const int at = c.rtfClipboard->text().indexOf("pier");
    ASSERT_GE(at, 0);
    c.rtfClipboard->setSelStart(at);
    c.rtfClipboard->setSelLength(4);
    prompts().queueAnswer(mb::Yes);
    c.cmdInsertSelection->click();
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setPlainText("pier");
    t.ThisTextCtrl->selectAll();
    t.mnuClipboard->trigger();
    t.ThisTextCtrl->setPlainText("at the ");
    t.ThisTextCtrl->moveCursor(QTextCursor::End);
    t.mnuClipboard->trigger();
    inserted = t.ThisTextCtrl->toPlainText();
  });
  EXPECT_EQ(label, "Text section 1");
  EXPECT_EQ(inserted, "at the pier");
  EXPECT_EQ(prompts().messages.back().text, "Insert selected contents into current text ?");
}

// From the rich window the clipboard inserts into the rich window.
TEST_F(SeekerToolsTest, ClipboardOpenedFromTheRichWindowInsertsIntoIt) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  finderClipboard().rtf = QByteArray("{\\rtf1\\ansi {\\b Bold words}\\par}");
  frmSeeker w;
  start(w, path("corpus/letters"));
  w.selectFolder(path("corpus/letters"));
  w.filList->setCurrentRow(0);  // 1901.txt
  setTextWindowRunner({});
  int symbolTarget = -1;
  frmClipTmpFinder::setRunner([&](frmClipTmpFinder &c) {
    symbolTarget = Host::current().value("SymbolTarget").toInt();
    prompts().queueAnswer(mb::Yes);
    c.cmdInsert->click();
  });
  QString after;
  bool altered = false, bold = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.setWindowModality(Qt::ApplicationModal);
    ASSERT_TRUE(shownActive(t));
    TextControl &text = *t.ThisTextCtrl;
    text.setFocus();
    QApplication::processEvents();
    text.setSelStart(0);
    text.setSelLength(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    after = text.text();
    text.setSelStart(1);
    bold = text.fontBold() == 1;
    altered = t.TextAltered;
    t.TextAltered = false;
    t.ThisTextCtrl->document()->setModified(false);
  });
  press(w, Qt::Key_F6);
  EXPECT_EQ(symbolTarget, 1);
  EXPECT_EQ(Host::current().value("SymbolTarget").toInt(), 0);
  EXPECT_TRUE(after.startsWith("Bold words")) << qPrintable(after);
  EXPECT_TRUE(bold) << "inserted as rich text";
  EXPECT_TRUE(altered);
}

TEST_F(SeekerToolsTest, TheTextWindowsBarQuitsAndGoesToTheNextFileAlsoWithoutASearch) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  frmSeeker w;
  startOnFirstLetter(w);
  QStringList seen;
  for (const char *name : {"cmdExit", "cmdNextFile"}) {
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
      ASSERT_TRUE(modalAndActive(t));
      auto *b = t.findChild<QPushButton *>(QLatin1String(name));
      ASSERT_NE(b, nullptr) << name;
      if (!b->isVisible()) return;
      seen << b->toolTip();
      b->click();
      if (t.isVisible()) seen << QStringLiteral("still open");
    });
    press(w, Qt::Key_F6);
  }
  EXPECT_EQ(seen, QStringList({"Quit search and close this window", "Goto next file"}));
}

TEST_F(SeekerToolsTest, CtrlKInTheRichWindowPutsTheSelectionsFirst128CharactersInTheWordList) {
  writeSettings({{line::FileTemplates, "*.txt"}});
  writeFile("corpus/letters/1901.txt", "  " + QByteArray(200, 'w') + "\r\nsecond line\r\n");
  frmSeeker w;
  startOnFirstLetter(w);
  int listsShown = 0;
  frmWordListFinder::setRunner([&](frmWordListFinder &) { ++listsShown; });
  QString textAfter;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    ASSERT_TRUE(modalAndActive(t));
    TextControl &text = *t.ThisTextCtrl;
    text.setSelStart(0);
    text.setSelLength(text.textLength());
    prompts().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    textAfter = text.text();
    t.TextAltered = false;
    t.ThisTextCtrl->setDataChanged(false);
  });
  press(w, Qt::Key_F6);
  EXPECT_EQ(listsShown, 0) << "a selection is put in the list, which does not open";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This string put in word list :\r\n\r\n\"" + QString(126, 'w') + "\"");
  EXPECT_EQ(host->value("HeldWordListText").toString(), QString(126, 'w') + "\r");
  EXPECT_TRUE(textAfter.startsWith("  " + QString(200, 'w'))) << "the key leaves the text as it was";
}

// F4 and F5 typed in the plain window store its selection in the next
// buffer and put a chosen buffer over the selection.
TEST_F(PlainWindowTools, F4AndF5InThePlainWindowStoreAndRetrieveABuffer) {
  blockBuffers() = {};
  QStringList captions;
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &b) {
    captions << b.windowTitle();
    if (b.windowTitle() == "Block buffers")
      b.cmdExit->click();
    else
      b.cmdBlock[0]->click();
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    ASSERT_TRUE(modalAndActive(t));
    t.ThisTextCtrl->setPlainText("first line\nsecond");
    QTextCursor cursor = t.ThisTextCtrl->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(17, QTextCursor::KeepAnchor);  // "line\nsecond"
    t.ThisTextCtrl->setTextCursor(cursor);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_F4);
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);  // "first"
    t.ThisTextCtrl->setTextCursor(cursor);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_F5);
    EXPECT_EQ(t.ThisTextCtrl->toPlainText(), "line\nsecond line\nsecond");
    EXPECT_TRUE(t.altered());
  });
  EXPECT_EQ(captions, QStringList({"Block buffers", "Block buffers, click on button to retrieve"}));
  EXPECT_EQ(blockBuffers().next, 1);
}

// Ctrl+1, Ctrl+3 and F6 typed in the plain window open the quick font,
// shapes and symbols and character windows on its own text; the character
// keys format its selection.
TEST_F(PlainWindowTools, FontsSymbolsAndTableKeysActOnThePlainWindowsText) {
  QStringList captions;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    captions << q.windowTitle();
    EXPECT_EQ(q.lstName->item(0)->text(), "-----");
    ASSERT_EQ(q.lstAttr->count(), 14);
    EXPECT_EQ(q.lstAttr->item(10)->text(), "Strikthru");
    ASSERT_TRUE(q.cboSubSuper && q.chkOnlyThis);
    q.lstSize->setCurrentRow(int(quickFontSizes().indexOf("18")));
    q.lstAttr->setCurrentRow(2);  // "Boldface"
    q.cmdApply->click();
  });
  frmElements::setRunner([&](frmElements &e) {
    captions << "elements";
    e.lstSymbols->setCurrentRow(int(frmElements::symbolCodes().indexOf(233)));
    e.cmdAccept2->click();
  });
  QString keystroke;
  frmASCIIBox::setRunner([&](frmASCIIBox &b) {
    captions << b.windowTitle();
    b.Grid1->setCurrentCell(3, 3);  // code 65
    b.cmdInsert->click();
    keystroke = b.lblKeyStroke->text();
    b.cmdClose->click();
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.hide();
    t.setWindowModality(Qt::ApplicationModal);
    ASSERT_TRUE(shownActive(t));
    t.ThisTextCtrl->setFocus();
    QApplication::processEvents();
    t.ThisTextCtrl->setPlainText("one two");
    t.ThisTextCtrl->document()->setModified(false);
    QTextCursor cursor = t.ThisTextCtrl->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);  // "two"
    t.ThisTextCtrl->setTextCursor(cursor);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_1, Qt::ControlModifier);
    QTextCursor probe(t.ThisTextCtrl->document());
    probe.setPosition(5);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(probe.charFormat().fontPointSize(), 18);
    probe.setPosition(2);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(t.altered());
    // Ctrl+Shift+I adds italic, Ctrl+Shift+Home clears the look.
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    probe.setPosition(5);
    EXPECT_TRUE(probe.charFormat().fontItalic());
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    probe.setPosition(5);
    EXPECT_FALSE(probe.charFormat().fontItalic());
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(t.ThisTextCtrl->textCursor().selectedText(), "two") << "the keys keep the selection";

    cursor.setPosition(3);
    t.ThisTextCtrl->setTextCursor(cursor);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(t.ThisTextCtrl->toPlainText(), QString::fromUtf8("one\u00E9 two"));

    cursor.setPosition(0);
    t.ThisTextCtrl->setTextCursor(cursor);
    t.ThisTextCtrl->document()->setModified(false);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_F6);
    EXPECT_EQ(t.ThisTextCtrl->toPlainText(), QString::fromUtf8("Aone\u00E9 two"));
    EXPECT_TRUE(t.altered());
    EXPECT_EQ(Host::current().value("CharsCaller").toInt(), 4);
  });
  EXPECT_EQ(captions, QStringList({"Set font name and size", "elements", "Insert symbols / characters"}));
  EXPECT_EQ(keystroke, " Alt+65 ");
  EXPECT_TRUE(prompts().messages.isEmpty());
  frmQuickNameSize::setRunner({});
  frmElements::setRunner({});
  frmASCIIBox::setRunner({});
}

// F5 in a macro box opens the special codes to accept one into that box.
TEST_F(PlainWindowTools, F5InAMacroBoxAcceptsASpecialCodeIntoThatBox) {
  frmSpecial::setRunner([](frmSpecial &s) {
    EXPECT_EQ(s.cmdFind->text(), "&Accept");
    EXPECT_TRUE(s.cmdFind->isEnabled());
    EXPECT_TRUE(s.cmdReplace->text().isEmpty());
    EXPECT_FALSE(s.cmdReplace->isEnabled());
    ASSERT_EQ(s.lstSpecial->count(), 5);
    s.lstSpecial->setCurrentRow(2);  // " Paragraph end (CR)"
    s.cmdFind->click();
  });
  QString box;
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmAltMacro::setRunner([&](frmAltMacro &m) {
      m.Text[5]->setText("ab");
      m.Text[5]->setCursorPosition(1);
      m.Text[5]->setFocus();
      QTest::keyClick(m.Text[5], Qt::Key_F5);
      box = m.Text[5]->text();
      m.Text[5]->setText(QString());
      prompts().queueAnswer(mb::No);
      m.cmdOk->click();
    });
    t.mnuMacros->trigger();
  });
  EXPECT_EQ(box, "a^cb");
}

}  // namespace
}  // namespace vh::seeker

namespace vh::seeker {
namespace {

// Ctrl+K without a selection opens the program's word list: the entries
// collected, each once; "&Insert" hands the selected ones back, each with
// a line end; "&Delete" asks with the count; "&Load" asks whether to clear.
TEST_F(PlainWindowTools, WordListWithoutASelectionPicksFromTheProgramsWordList) {
  writeFile("more.lst", "; comment\r\n\r\ngamma\r\n");
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Load Word List");
    return path("more.lst");
  });
  QString caption;
  QStringList rows;
  frmWordListFinder::setRunner([&](frmWordListFinder &w) {
    caption = w.windowTitle();
    for (int i = 0; i < w.lstWordList->count(); ++i) rows << w.lstWordList->item(i)->text();
    prompts().queueAnswer(mb::No);
    w.cmdLoad->click();
    prompts().queueAnswer(mb::No);
    w.cmdClear->click();
    EXPECT_EQ(w.lstWordList->count(), 3);
    w.lstWordList->item(0)->setSelected(true);
    w.lstWordList->item(2)->setSelected(true);
    w.cmdOk->click();
  });
  QString text;
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setPlainText("quay");
    t.ThisTextCtrl->selectAll();
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_K, Qt::ControlModifier);
    t.ThisTextCtrl->setPlainText("quay");
    t.ThisTextCtrl->selectAll();
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_K, Qt::ControlModifier);  // the same again
    t.ThisTextCtrl->setPlainText("pier");
    t.ThisTextCtrl->selectAll();
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_K, Qt::ControlModifier);
    t.ThisTextCtrl->setPlainText("");
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_K, Qt::ControlModifier);
    text = t.ThisTextCtrl->toPlainText();
  });
  EXPECT_EQ(caption, "Word list file: (not yet saved!)");
  EXPECT_EQ(rows, QStringList({"quay", "pier"}));
  EXPECT_EQ(text, "quay\ngamma\n");
  QStringList texts;
  for (const auto &m : prompts().messages) texts << m.text;
  EXPECT_TRUE(texts.contains("Clear existing list of  2 items before loading new list from disk?")) << qPrintable(texts.join('|'));
  EXPECT_TRUE(texts.contains("Clear list of  3 items ?")) << qPrintable(texts.join('|'));
}

// "&Align" (Ctrl+2) and "&Indent" (F2) work on the paragraphs of the
// selection; the file is still saved as its text.
TEST_F(PlainWindowTools, AlignAndIndentKeysSetTheSelectedParagraphsAndCancelRestoresTheIndents) {
  QStringList captions, openedOn;
  frmParagraphFinder::setRunner([&](frmParagraphFinder &p) {
    captions << p.windowTitle();
    for (int i = 0; i < 4; ++i)
      if (p.optAlign[i]->isChecked()) openedOn << p.optAlign[i]->text();
    p.optAlign[2]->setChecked(true);
    p.cmdOk->click();
  });
  ParagraphIndents afterIndent, afterCancel, afterBullet;
  int indentRuns = 0;
  frmIndentFinder::setRunner([&](frmIndentFinder &d) {
    captions << d.windowTitle();
    QTextEdit *box = d.parentWidget()->findChild<QTextEdit *>("ThisTextCtrl");
    ASSERT_NE(box, nullptr);
    if (++indentRuns == 1) {
      d.optTabs[3]->setChecked(true);
      d.chkBullet->setChecked(false);
      d.chkHanging->setChecked(false);
      d.chkRight->setChecked(true);
      d.cmdIndent->click();
      afterIndent = selectionIndents(*box);
      d.optTabs[5]->setChecked(true);
      d.cmdIndent->click();
      QTest::keyClick(&d, Qt::Key_Escape);
      afterCancel = selectionIndents(*box);
      return;
    }
    EXPECT_TRUE(d.optTabs[5]->isChecked()) << "the level chosen last";
    d.optTabs[1]->setChecked(true);
    d.chkBullet->setChecked(true);
    d.chkRight->setChecked(false);
    d.chkAcceptIndent->setChecked(true);
    d.cmdIndent->click();
    afterBullet = selectionIndents(*box);
  });
  QList<int> alignments;
  QString saved;
  inPlainWindow([&](frm_RTF_ASC &t) {
    ASSERT_TRUE(modalAndActive(t));
    t.ThisTextCtrl->setPlainText("one\ntwo\nthree");
    QTextCursor c(t.ThisTextCtrl->document());
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    t.ThisTextCtrl->setTextCursor(c);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_2, Qt::ControlModifier);
    alignments << selectionAlignment(*t.ThisTextCtrl);
    t.ThisTextCtrl->selectAll();
    alignments << selectionAlignment(*t.ThisTextCtrl);
    t.ThisTextCtrl->setTextCursor(c);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_F2);
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_F2);
    Host &h = Host::current();
    EXPECT_EQ(h.setting("Indent.Level").toInt(), 2);
    EXPECT_EQ(h.setting("Indent.Bullet").toInt(), 1);
    EXPECT_EQ(h.setting("Indent.Right").toInt(), 0);
    EXPECT_EQ(h.setting("Indent.CloseOnIndent").toInt(), 1);
    EXPECT_TRUE(t.SaveText());
    QFile f(t.FilePath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    saved = QString::fromLatin1(f.readAll());
  });
  EXPECT_EQ(captions, QStringList({"Specify paragraph settings", "Type of indent", "Type of indent"}));
  EXPECT_EQ(openedOn, QStringList({"Left"}));
  EXPECT_EQ(alignments, QList<int>({2, 0}));
  EXPECT_EQ(afterIndent, (ParagraphIndents{2880, 5760, 0, false, 0}));
  EXPECT_EQ(afterCancel, ParagraphIndents{});
  EXPECT_EQ(afterBullet, (ParagraphIndents{0, 0, 1440, true, 0}));
  EXPECT_EQ(saved, "one\r\ntwo\r\nthree");
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, kNotAvailable);
}

TEST_F(PlainWindowTools, AlignIndentAndArrayCountAsChangingTheTextEvenWhenCancelled) {
  frmParagraphFinder::setRunner([](frmParagraphFinder &p) { p.cmdCancel->click(); });
  frmIndentFinder::setRunner([](frmIndentFinder &d) { d.cmdCancel->click(); });
  frmListBox::setRunner([](frmListBox &l) { l.cmdCancel->click(); });
  QStringList alteredAfter;
  inPlainWindow([&](frm_RTF_ASC &t) {
    ASSERT_TRUE(modalAndActive(t));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_2, Qt::ControlModifier}, {Qt::Key_F2, Qt::NoModifier}, {Qt::Key_F5, Qt::ControlModifier}};
    for (const auto &[key, modifiers] : keys) {
      t.ThisTextCtrl->document()->setModified(false);
      QTest::keyClick(t.ThisTextCtrl, key, modifiers);
      alteredAfter << QKeySequence(key | modifiers).toString() + (t.altered() ? " altered" : " unaltered");
    }
  });
  frmParagraphFinder::setRunner({});
  frmIndentFinder::setRunner({});
  EXPECT_EQ(alteredAfter, QStringList({"Ctrl+2 altered", "F2 altered", "Ctrl+F5 altered"}));
}

TEST_F(SeekerToolsTest, AnInternalBrowserWhosePageModuleCannotBeLoadedSaysWhyAndTheProgramGoesOn) {
  writeFile("corpus/page.htm", "<html><head><title>Harbour page</title></head><body>harbour</body></html>");
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HtmlAsHtml, "1"}});
  // A module path below a regular file: no module can be there.
  const QString module = path("corpus/page.htm") + "/vh_browser_page.so";
  setSuiteModuleForTests("vh_browser_page", module);
  frmSeeker w;
  start(w, path("corpus"));
  w.selectFolder(path("corpus"));
  ASSERT_EQ(w.filList->count(), 1);
  w.filList->setCurrentRow(0);
  QStringList textWindow;
  setTextWindowRunner([&](const QString &p, qint64, qint64) { textWindow << p; });
  int opened = 0;
  frmBrowser::setRunner([&](frmBrowser &b) {
    ++opened;
    b.close();
  });
  press(w, Qt::Key_F6);
  setSuiteModuleForTests("vh_browser_page", QString());
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "The internet browser cannot be opened:\r\n\r\nThe module vh_browser_page.so is missing: " + module);
  // The page's text still follows in the rich text window.
  EXPECT_EQ(textWindow, QStringList({path("corpus/page.htm")}));
  // With the module back the window opens on the page.
  press(w, Qt::Key_F6);
  EXPECT_EQ(opened, 1);
  frmBrowser::setRunner({});
}

// Comment lines of a loaded word list are said, not silently dropped, and a
// save over that file keeps them.
TEST_F(PlainWindowTools, WordListLoadNamesItsCommentLinesAndASaveOverTheFileKeepsThem) {
  writeFile("words.lst", "; harbour words\r\nalpha\r\n;second note\r\nbeta\r\n");
  QString chosen = path("words.lst");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  QStringList rows;
  frmWordListFinder::setRunner([&](frmWordListFinder &w) {
    prompts().clear();
    w.cmdLoad->click();
    for (int i = 0; i < w.lstWordList->count(); ++i) rows << w.lstWordList->item(i)->text();
    w.cmdSave->click();
    chosen = path("other.lst");
    w.cmdSave->click();
    w.cmdCancel->click();
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setPlainText("");
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_K, Qt::ControlModifier);
  });
  EXPECT_EQ(rows, QStringList({"alpha", "beta"}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("2 line(s) of this file begin with \";\"")) << qPrintable(prompts().messages[0].text);
  QFile same(path("words.lst")), other(path("other.lst"));
  ASSERT_TRUE(same.open(QIODevice::ReadOnly));
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(same.readAll(), QByteArray("; harbour words\r\n;second note\r\nalpha\r\nbeta\r\n"));
  EXPECT_EQ(other.readAll(), QByteArray("alpha\r\nbeta\r\n"));
}

// The text array's comments stay in the file it is saved back to.
TEST_F(PlainWindowTools, TextArraySavedOverItsFileKeepsTheFilesComments) {
  QString chosen = path("VH_Seeker.TAR");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmListBox::setRunner([&](frmListBox &l) {
      l.txtAddToList->setText("gamma");
      l.cmdAdd->click();
      EXPECT_TRUE(l.SaveToDisk());
      chosen = path("copy.tar");
      EXPECT_TRUE(l.SaveToDisk());
      l.cmdCancel->click();
    });
    ASSERT_TRUE(modalAndActive(t));
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_F5, Qt::ControlModifier);
  });
  QFile same(path("VH_Seeker.TAR")), other(path("copy.tar"));
  ASSERT_TRUE(same.open(QIODevice::ReadOnly));
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(same.readAll(), QByteArray("; phrases\r\nalpha\r\nbeta\r\ngamma\r\n"));
  EXPECT_EQ(other.readAll(), QByteArray("alpha\r\nbeta\r\ngamma\r\n"));
}

// A text array file too large to read is never saved over.
TEST_F(PlainWindowTools, TextArrayNeverSavesOverAFileItCouldNotRead) {
  const QByteArray big(int(kTextArrayFileLimit) + 1, 'x');
  writeFile("VH_Seeker.TAR", big);
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("VH_Seeker.TAR"); });
  bool saved = true;
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmListBox::setRunner([&](frmListBox &l) {
      l.txtAddToList->setText("gamma");
      l.cmdAdd->click();
      saved = l.SaveToDisk();
      l.cmdCancel->click();
    });
    t.mnuArray->trigger();
  });
  EXPECT_FALSE(saved);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: "));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("This file could not be read, so the list is not saved over it:"));
  EXPECT_EQ(QFile(path("VH_Seeker.TAR")).size(), big.size());
}

// A text array file that is a named pipe is named, not waited on, and
// never saved over.
TEST_F(PlainWindowTools, TextArrayThatIsAPipeIsNamedAndNeverWaitedOnOrSavedOver) {
  const QString fifo = path("pipe.tar");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  writeSettings({{line::FileTemplates, "*.htm"}, {line::HtmlAsHtml, "0"}, {line::TextArrayFile, fifo}});
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return fifo; });
  bool shown = false, saved = true;
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmListBox::setRunner([&](frmListBox &l) {
      shown = true;
      EXPECT_EQ(l.lstItems->count(), 0);
      l.txtAddToList->setText("gamma");
      l.cmdAdd->click();
      saved = l.SaveToDisk();
      l.cmdCancel->click();
    });
    t.mnuArray->trigger();
  });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(saved);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Can't open file: " + fifo + "\r\n\r\n" + notAFileReason());
  EXPECT_TRUE(prompts().messages[1].text.startsWith("This file could not be read, so the list is not saved over it:"));
  EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// A file marked as UTF-16 whose units make no characters (a lone half of
// a pair, and no zero byte that would refuse it) is named and shows no
// entry, nor is the list ever saved over it.
TEST_F(PlainWindowTools, TextArrayMarkedAsUnicodeWhoseUnitsMakeNoCharactersIsNamedAndNeverSavedOver) {
  const QByteArray broken("\xff\xfe\x2d\x4e\x34\xd8", 6);
  writeFile("VH_Seeker.TAR", broken);
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("VH_Seeker.TAR"); });
  bool shown = false, saved = true;
  inPlainWindow([&](frm_RTF_ASC &t) {
    frmListBox::setRunner([&](frmListBox &l) {
      shown = true;
      EXPECT_EQ(l.lstItems->count(), 0);
      l.txtAddToList->setText("gamma");
      l.cmdAdd->click();
      saved = l.SaveToDisk();
      l.cmdCancel->click();
    });
    t.mnuArray->trigger();
  });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(saved);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: "));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("This file could not be read, so the list is not saved over it:"));
  QFile kept(path("VH_Seeker.TAR"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), broken);
}

// Phrases kept in UTF-8 or as "Unicode" go into the text as the characters
// they are; a save over the file keeps the phrases the code page cannot hold.
TEST_F(PlainWindowTools, TextArrayInUtf8OrUnicodeInsertsItsCharactersAndASaveKeepsThem) {
  QByteArray wide("\xff\xfe");
  const QString text = QStringLiteral("; Gr\u00fc\u00dfe\r\nM\u00fcnchen\r\n\u041f\u0440\u0438\r\n");
  wide.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
  const struct {
    QByteArray bytes;
  } files[] = {{"\xef\xbb\xbf; Gr\xc3\xbc\xc3\x9f""e\r\nM\xc3\xbcnchen\r\n\xd0\x9f\xd1\x80\xd0\xb8\r\n"}, {wide}};
  for (const auto &f : files) {
    prompts().messages.clear();
    writeFile("VH_Seeker.TAR", f.bytes);
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("VH_Seeker.TAR"); });
    inPlainWindow([&](frm_RTF_ASC &t) {
      frmListBox::setRunner([&](frmListBox &l) {
        EXPECT_EQ(l.entries(), QStringList({"M\u00fcnchen", "\u041f\u0440\u0438"}));
        l.txtAddToList->setText("alpha");
        l.cmdAdd->click();
        EXPECT_TRUE(l.SaveToDisk());
        l.lstItems->setCurrentRow(1);
        QTest::keyClick(l.lstItems, Qt::Key_Return);
      });
      t.ThisTextCtrl->selectAll();
      t.mnuArray->trigger();
      EXPECT_EQ(t.ThisTextCtrl->toPlainText(), "M\u00fcnchen");
    });
    EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.value(0).text);
    QFile saved(path("VH_Seeker.TAR"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("; Gr\xfc\xdf""e\r\nalpha\r\nM\xfcnchen\r\n\xd0\x9f\xd1\x80\xd0\xb8\r\n"));
  }
}

// A file holding NUL bytes is no list of lines: "&Load" names it and leaves
// the list as it was, so it can never be saved back as a list.
TEST_F(PlainWindowTools, WordListLoadRefusesAFileThatIsNoListOfLines) {
  writeFile("binary.lst", QByteArray("alpha\0beta\r\n", 13));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("binary.lst"); });
  int rowsAfter = -1;
  frmWordListFinder::setRunner([&](frmWordListFinder &w) {
    prompts().clear();
    w.cmdLoad->click();
    rowsAfter = w.lstWordList->count();
    w.cmdCancel->click();
  });
  inPlainWindow([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setPlainText("");
    QTest::keyClick(t.ThisTextCtrl, Qt::Key_K, Qt::ControlModifier);
  });
  EXPECT_EQ(rowsAfter, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("The file holds NUL bytes: it is not a list of lines."));
}

}  // namespace
}  // namespace vh::seeker
