#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/templates.h"
#include "common/file_dialogs/templates_window.h"
#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>
#include <cerrno>
#include <functional>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QHeaderView>
#include <QScreen>
#include <QUrl>
#include "common/platform/system/units.h"
#include "common/testing/temporary_dir.h"

#include "common/core/test_host_settings.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/core/folder_tree.h"
#include "common/platform/system/drives.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::PromptRecorder;

const QStringList kRoles = {"FileDialogLastFolder", "FileDialogLastPattern", "DefaultFolder", "ShowPdfFiles",
                            "ShowTextFiles", "ShowHtmlFiles", "ShowOfficeFiles", "ShowImageFiles",
                            "CustomPatternText", "CustomPatternIndex", "FileDialog.Left", "FileDialog.Top",
                            "FileDialog.Width", "FileDialog.Height", "FileListColumnWidths.1",
                            "FileDialogSplitterLeft", "FileDialogViewMode", "ButtonSizeStep", "ButtonBackColour",
                            "UseButtonColours", "Windows10Style", "FileListCheckBoxes", "FileListFontName",
                            "FileListFontSize", "FileListFontBold", "ControlFont.Use", "ControlFont.Name",
                            "ControlFont.Size", "ControlFont.Bold", "MenuFont.Name", "MenuFont.Size",
                            "MenuFont.Bold", "CheckUnicodeNames", "AltBProgramPath", "IndividualFileIcons"};

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedCurrent_ = QDir::currentPath();
    Drive c;
    c.letter = 'C';
    c.root = root_.path();
    c.label = "no label";
    setDriveTableOverride({c});
    folder_ = root_.path() + "/docs";
    QDir().mkpath(folder_ + "/sub");
    for (auto [name, size] : {std::pair{"a.txt", 300}, {"b.rtf", 20}, {"c.pdf", 1}, {"d.txt", 0}}) write(name, size);
    Host &h = host_.host();
    h.setSetting("FileDialogLastFolder", folder_);
    h.FileDialogPattern = "*.*";
  }
  void TearDown() override {
    QDir::setCurrent(savedCurrent_);
    clearDriveTableOverride();
    setForeignFileOpener({});
    setOverwritePrompt({});
    setFileNameEntry({});
    setColourDialog(nullptr);
    setQuickFontChooser({});
    setProgramStarter({});
    setUrlOpener({});
    setFileDialogForm(std::nullopt);
  }
  void write(const QString &name, int size) {
    QFile f(folder_ + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
  }
  std::unique_ptr<frmMyGetFile> open(int mode, int saveMode) {
    Host &h = host_.host();
    h.FileDialogMode = mode;
    h.FileDialogSaveMode = saveMode;
    h.DialogResult = 0;
    auto dlg = std::make_unique<frmMyGetFile>();
    dlg->show();
    return dlg;
  }
  QStringList listedNames(frmMyGetFile &d) {
    QStringList names;
    for (const FileRow &r : d.listModel->rows()) names.append(r.name);
    return names;
  }
  test::RecordingHost &host() { return host_.host(); }

  test::TemporaryDir root_;
  QString folder_;
  QString savedCurrent_;
  test::ScopedRecordingHost host_{kRoles};
};

// Where the node of a folder can be clicked, in the tree's viewport; empty
// when the tree holds no such node.  The row reaches as far as the widest
// name (the drive's, which carries its root's path), past the tree's right
// edge when that path is long; a click on the row's middle would land in the
// file list.
QRect clickableNode(FolderTree &tree, const QString &folder) {
  QTreeWidgetItem *node = tree.itemForKey(folder);
  if (!node) return {};
  tree.scrollToItem(node);
  return tree.visualItemRect(node) & tree.viewport()->rect();
}

TEST_F(FileDialogTest, LoadTakesSelectedFilesInListOrder) {
  auto d = open(0, 0);
  EXPECT_EQ(d->windowTitle(), "Select a file to load  ( 4 files, size: 321 )");
  EXPECT_EQ(d->cmdRetrieve->text(), "&Load file(s)");
  EXPECT_EQ(d->txtFullPath->text(), folder_);
  EXPECT_EQ(d->dirTree->currentKey(), folder_);
  d->selectNames({"d.txt", "a.txt"});
  d->cmdRetrieve->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().ChosenFiles, (QStringList{folder_ + "/a.txt", folder_ + "/d.txt"}));
  EXPECT_EQ(host().MarkedFileCount, 2);
  EXPECT_EQ(host().ChosenFile, folder_ + "/d.txt");
  EXPECT_EQ(host().ChosenFolder, folder_ + "/");
  EXPECT_EQ(QDir::currentPath(), folder_);
}

TEST_F(FileDialogTest, CloseBoxAndEmptyAcceptReportNothingAndStillWriteSettings) {
  for (bool byCloseBox : {true, false}) {
    SCOPED_TRACE(byCloseBox);
    host().setSetting("FileDialogLastFolder", folder_);
    auto d = open(0, 0);
    d->GoToFolder(folder_ + "/sub");
    d->txtSearchSpec->setCurrentText("*.txt");
    if (byCloseBox) {
      d->close();
    } else {
      d->selectNames({});
      d->AcceptChoice();
    }
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(host().DialogResult, 0);
    EXPECT_EQ(host().ChosenFile, "");
    EXPECT_EQ(host().MarkedFileCount, 0);
    EXPECT_EQ(host().setting("FileDialogLastFolder").toString(), folder_ + "/sub");
    EXPECT_EQ(host().setting("FileDialogLastPattern").toString(), "*.txt");
    EXPECT_GT(host().setting("FileDialog.Width").toInt(), 0);
  }
}

TEST_F(FileDialogTest, SaveAsksBeforeOverwriting) {
  host().setValue("FileDialogSaveName", "C:\\old\\a.txt");
  auto d = open(0, 1);
  EXPECT_EQ(d->windowTitle().section("  (", 0, 0), "Specify a name for the file to save");
  EXPECT_EQ(d->cmdRetrieve->text(), "&Save file");
  EXPECT_EQ(d->cmdRetrieve->toolTip(), "Save file to disk");
  EXPECT_EQ(d->txtFileName->text(), "a.txt");
  int asked = 0;
  int answer = 7;
  setOverwritePrompt([&](const QString &) { ++asked; return answer; });
  d->AcceptChoice();  // No: stays with the name unchanged
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->txtFileName->text(), "a.txt");
  answer = 6;
  d->AcceptChoice();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().ChosenFile, folder_ + "/a.txt");
  EXPECT_EQ(host().value("FileDialogSaveName").toString(), folder_ + "/a.txt");
}

TEST_F(FileDialogTest, SaveRefusesNamesOutsideTheFolderAndCancelOfOverwriteEnds) {
  auto d = open(0, 1);
  for (const char *bad : {"", ".", "..", "../escape.txt"}) {
    PromptRecorder::current().clear();
    d->txtFileName->setText(bad);
    d->AcceptChoice();
    EXPECT_TRUE(d->isVisible()) << bad;
    EXPECT_EQ(PromptRecorder::current().messages.size(), 1) << bad;
  }
  EXPECT_FALSE(QFile::exists(root_.path() + "/escape.txt"));
  d->txtFileName->setText("new.txt");
  d->AcceptChoice();
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().ChosenFile, folder_ + "/new.txt");

  auto again = open(0, 1);
  setOverwritePrompt([](const QString &) { return 2; });
  again->txtFileName->setText("b.rtf");
  again->AcceptChoice();
  EXPECT_FALSE(again->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_EQ(host().ChosenFile, "");
}

TEST_F(FileDialogTest, AFoldersNameIsNoFileToSaveOrAppendTo) {
  QDir().mkpath(folder_ + "/Ordner ü");
  int asked = 0;
  setOverwritePrompt([&](const QString &) { ++asked; return 6; });
  for (const int saveMode : {1, 2}) {
    PromptRecorder::current().clear();
    auto d = open(0, saveMode);
    d->txtFileName->setText("Ordner ü");
    if (saveMode == 1) {
      d->txtFileName->setFocus();
      QTest::keyClick(d->txtFileName, Qt::Key_Return);
    } else {
      d->cmdRetrieve->click();
    }
    EXPECT_TRUE(d->isVisible()) << saveMode;
    ASSERT_EQ(PromptRecorder::current().messages.size(), 1) << saveMode;
    EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith("A folder of this name exists:")) << saveMode;
    EXPECT_EQ(host().DialogResult, 0) << saveMode;
    EXPECT_EQ(host().ChosenFile, "") << saveMode;
    // Another name is taken as before.
    d->txtFileName->setText("new.txt");
    d->cmdRetrieve->click();
    EXPECT_FALSE(d->isVisible()) << saveMode;
    EXPECT_EQ(host().ChosenFile, folder_ + "/new.txt") << saveMode;
  }
  EXPECT_EQ(asked, 0);
}

TEST_F(FileDialogTest, AppendNeedsAName) {
  auto d = open(0, 2);
  EXPECT_EQ(d->cmdRetrieve->text(), "&Append");
  d->txtFileName->setText("  ");
  d->AcceptChoice();
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text,
            "You must choose a file to append data to.\r\n\r\nCheck input line on bottom of screen.");
  EXPECT_TRUE(d->isVisible());
  d->txtFileName->setText("b.rtf");
  d->AcceptChoice();
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().ChosenFile, folder_ + "/b.rtf");
}

TEST_F(FileDialogTest, ReturnSetFolderViewOnlyAndListerModes) {
  auto r = open(0, 3);
  EXPECT_EQ(r->cmdRetrieve->text(), "&Return");
  auto f = open(11, 0);
  EXPECT_EQ(f->windowTitle().section("  (", 0, 0), "Set folder for backup files");
  EXPECT_EQ(f->cmdRetrieve->text(), "&Set folder");
  f->GoToFolder(folder_ + "/sub");
  f->AcceptChoice();
  EXPECT_EQ(host().ChosenFolder, folder_ + "/sub");
  EXPECT_EQ(host().MarkedFileCount, 0);
  EXPECT_EQ(host().DialogResult, 1);
  auto v = open(8, 0);
  v->selectNames({"a.txt"});
  v->AcceptChoice();
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
  auto l = open(99, 3);
  EXPECT_EQ(l->windowTitle().section("  (", 0, 0), "Directory lister");
  EXPECT_TRUE(l->cmdRetrieve->isHidden());
}

TEST_F(FileDialogTest, ForeignFileStaysOutOfTheResultsAfterCancel) {
  QStringList opened;
  setForeignFileOpener([&](const QString &p) { opened.append(p); });
  auto d = open(0, 0);
  d->selectNames({"a.txt", "c.pdf"});
  d->AcceptChoice();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(opened, QStringList{folder_ + "/c.pdf"});
  d->cmdNoLoad->click();
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_EQ(host().ChosenFile, "");
  EXPECT_EQ(host().MarkedFileCount, 0);
}

TEST_F(FileDialogTest, TypeFiltersShowAllAndTemplates) {
  host().setSetting("ShowPdfFiles", 1);
  auto d = open(0, 0);
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.pdf");
  EXPECT_EQ(listedNames(*d), QStringList{"c.pdf"});
  d->chkShowTextFiles->click();
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.pdf;*.rtf;*.txt;*.lst;*.asc");
  EXPECT_EQ(listedNames(*d), (QStringList{"a.txt", "b.rtf", "c.pdf", "d.txt"}));
  EXPECT_EQ(host().setting("ShowTextFiles").toInt(), 1);
  d->chkShowHTMLfiles->setChecked(true);
  d->cmdShowAllFiles->click();
  for (QCheckBox *b : {d->chkShowHTMLfiles, d->chkShowPDFs, d->chkShowTextFiles}) EXPECT_FALSE(b->isChecked());
  EXPECT_EQ(host().setting("ShowPdfFiles").toInt(), 0);
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.*");
  EXPECT_EQ(listedNames(*d).size(), 4);

  setTemplatePatternChooser([](const QString &current) -> std::optional<QString> {
    EXPECT_EQ(current, "*.*");
    return QString("*.rtf");
  });
  d->cmdTemplate->click();
  EXPECT_EQ(listedNames(*d), QStringList{"b.rtf"});
  setTemplatePatternChooser([](const QString &) { return std::nullopt; });
  d->cmdTemplate->click();
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.rtf");
  setTemplatePatternChooser({});
}

TEST_F(FileDialogTest, TheTemplateButtonOffersTheProgramsPatternList) {
  host().setValue("CustomTemplateListName", "VH_SB");
  const QString list = customPatternListPath("VH_SB");
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("*.txt\r\n*.rtf\r\n");
  f.close();
  auto d = open(0, 0);
  QString caption;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &w) {
    caption = w.windowTitle();
    w.lstTemplates->setCurrentRow(1);
    w.cmdGetTemplate->click();
    w.Proceed();
  });
  d->cmdTemplate->click();
  frmCustomTemplate::setRunner(nullptr);
  EXPECT_EQ(caption, "VH_SB-CustomTemplates.lst   [ 2 items ]");
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.rtf");
  EXPECT_EQ(listedNames(*d), QStringList{"b.rtf"});
  QFile::remove(list);
}

TEST_F(FileDialogTest, CustomPatternModeAddsTheRememberedPattern) {
  host().setSetting("CustomPatternText", "*.zz");
  auto d = open(999, 0);
  EXPECT_EQ(d->txtSearchSpec->currentIndex(), d->txtSearchSpec->count() - 1);
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.zz");
  host().setSetting("CustomPatternText", "");
  host().setSetting("CustomPatternIndex", 1);
  auto e = open(999, 0);
  EXPECT_EQ(e->txtSearchSpec->currentText(), "*.rtf");
}

TEST_F(FileDialogTest, HeaderClicksSortSizesAsNumbersAndKeepTheSelection) {
  write("e.txt", 1000);
  auto d = open(0, 0);
  d->selectNames({"b.rtf"});
  d->ColumnClick(ColSize);
  EXPECT_EQ(listedNames(*d), (QStringList{"d.txt", "c.pdf", "b.rtf", "a.txt", "e.txt"}));
  d->ColumnClick(ColSize);
  EXPECT_EQ(listedNames(*d), (QStringList{"e.txt", "a.txt", "b.rtf", "c.pdf", "d.txt"}));
  EXPECT_EQ(d->selectedNames(), QStringList{"b.rtf"});
  host().setValue("FileDialogSortColumn", 0);
  host().setValue("FileDialogSortDescending", false);
}

TEST_F(FileDialogTest, ListingTheSameFolderTwiceReadsItOnce) {
  auto d = open(0, 0);
  d->ListFiles();  // the first activation leaves the next listing free
  write("z.txt", 1);
  d->ListFiles();
  EXPECT_EQ(listedNames(*d).size(), 4);
  d->clearLastListedPath();
  d->ListFiles();
  EXPECT_EQ(listedNames(*d).size(), 5);
}

TEST_F(FileDialogTest, LongListingShowsStopAndIgnoresOtherCommandsMeanwhile) {
  const QString big = root_.path() + "/big";
  QDir().mkpath(big);
  for (int i = 0; i < kYieldingListSize; ++i) QFile(big + QString("/f%1.txt").arg(i, 4, 10, QChar('0'))).open(QIODevice::WriteOnly);
  auto d = open(0, 0);
  bool stopShown = false, treeDisabled = false, hourglass = false;
  QTimer::singleShot(0, d.get(), [&] {
    stopShown = d->cmdEscape->isVisible();
    treeDisabled = !d->dirTree->isEnabled();
    hourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    d->GoToFolder(folder_);  // ignored while listing
    d->close();              // waits for the listing to stop
    EXPECT_TRUE(d->isVisible());
  });
  d->GoToFolder(big);
  EXPECT_TRUE(stopShown);
  EXPECT_TRUE(treeDisabled);
  EXPECT_TRUE(hourglass);
  EXPECT_FALSE(QApplication::overrideCursor());
  EXPECT_FALSE(d->isVisible());
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.endsWith(" of the 1,001 files in this directory were read."));
  EXPECT_EQ(host().setting("FileDialogLastFolder").toString(), big);
  EXPECT_EQ(host().DialogResult, 0);
}

TEST_F(FileDialogTest, AThousandFilesListWithoutStop) {
  const QString big = root_.path() + "/k";
  QDir().mkpath(big);
  for (int i = 0; i < kYieldingListSize - 1; ++i) QFile(big + QString("/f%1.txt").arg(i, 4, 10, QChar('0'))).open(QIODevice::WriteOnly);
  auto d = open(0, 0);
  bool stopSeen = false;
  QTimer::singleShot(0, d.get(), [&] { stopSeen = true; });
  d->GoToFolder(big);
  EXPECT_FALSE(stopSeen);  // no yielding at all
  EXPECT_EQ(d->listModel->rowCount(), kYieldingListSize - 1);
  EXPECT_TRUE(d->cmdEscape->isHidden());
}

TEST_F(FileDialogTest, DoubleClickInSaveModeOnlyCopiesTheName) {
  auto d = open(0, 1);
  d->ListView1->setCurrentIndex(d->listModel->index(1, 0));
  Q_EMIT d->ListView1->doubleClicked(d->listModel->index(1, 0));
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->txtFileName->text(), "b.rtf");
}

TEST_F(FileDialogTest, ToolButtonsInTheirOrderWithTooltipsAndSizeStep) {
  host().setSetting("ButtonSizeStep", 2);
  auto d = open(0, 2);
  const QStringList tips = {"Exit this level", "Centre window on screen", "View file", "Show favourite locations",
                            "Font for display", "Toggle full/split screen", "Make new folder", "Delete empty folder",
                            "Rename folder", "Delete file", "Rename file", "Duplicate file", "Show time and date",
                            "Windows Explorer", "Set of custom programs", "Preview files", "Tile view files",
                            "\"Quick View\" text box", "Append text to file"};
  ASSERT_EQ(d->toolButtons.size(), tips.size());
  for (int i = 0; i < tips.size(); ++i) EXPECT_EQ(d->toolButtons[i]->toolTip(), tips[i]) << i;
  EXPECT_EQ(d->toolButtons[1]->x(), twipsToPixels(680));
  EXPECT_EQ(d->toolButtons[0]->x(), twipsToPixels(120));
  EXPECT_EQ(d->toolButtons[0]->width(), twipsToPixels(500));
  EXPECT_EQ(d->cmdProceed->width(), twipsToPixels(620));
  EXPECT_EQ(d->Picture1->height(), twipsToPixels(600));
  // "View file" shows the selected text in the program's text window.
  host().calls.clear();
  d->ListView1->setCurrentIndex(d->listModel->index(0, 0));
  d->toolButtons[2]->click();
  EXPECT_EQ(host().calls, QStringList{"text window " + folder_ + "/a.txt"});
  d->cmdExit->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
}

TEST_F(FileDialogTest, SplitterIsKeptFromTheEdgesAndStoredWhateverCloses) {
  const auto closers = std::vector<std::pair<const char *, std::function<void(frmMyGetFile &)>>>{
      {"cancel", [](frmMyGetFile &d) { d.cmdNoLoad->click(); }},
      {"close box", [](frmMyGetFile &d) { d.close(); }},
      {"esc", [](frmMyGetFile &d) { QTest::keyClick(d.txtFileName, Qt::Key_Escape); }},
      {"accept", [](frmMyGetFile &d) { d.selectNames({"a.txt"}); d.AcceptChoice(); }},
  };
  for (const auto &[what, closeIt] : closers) {
    SCOPED_TRACE(what);
    host().setSetting("FileDialogSplitterLeft", 10);
    auto d = open(0, 0);
    d->resize(900, 600);
    // The margin on the left is kept from the command bar's edge.
    const int barRight = d->iGridListBar->geometry().right() + 1;
    ASSERT_GT(barRight, 0);
    EXPECT_EQ(d->splitterLeft(), barRight + 40);
    EXPECT_EQ(d->imgSplitV->x(), barRight + 40);
    EXPECT_FALSE(d->imgSplitV_MouseMove(barRight + 30));
    EXPECT_FALSE(d->imgSplitV_MouseMove(d->width() - 39));
    EXPECT_EQ(d->splitterLeft(), barRight + 40);
    EXPECT_TRUE(d->imgSplitV_MouseMove(300));
    EXPECT_EQ(d->dirTree->width(), 300 - d->dirTree->x() - 4);
    EXPECT_GT(d->ListView1->x(), 300);
    closeIt(*d);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(host().setting("FileDialogSplitterLeft").toInt(), 300);
    EXPECT_GT(host().setting("FileDialog.Width").toInt(), 0);
    EXPECT_EQ(host().setting("FileDialogLastFolder").toString(), folder_);
  }
}

TEST_F(FileDialogTest, TheSplitterIsNotDraggedOverTheCommandBar) {
  auto d = open(0, 0);
  d->resize(900, 600);
  ASSERT_TRUE(d->iGridListBar->isVisible());
  const int barRight = d->iGridListBar->geometry().right() + 1;
  const int y = d->imgSplitV->height() / 2;
  QTest::mousePress(d->imgSplitV, Qt::LeftButton, {}, QPoint(2, y));
  // Far to the left, over the bar's commands: the splitter stops short of it.
  QTest::mouseMove(d->imgSplitV, QPoint(barRight + 20 - d->imgSplitV->x(), y));
  QTest::mouseMove(d->imgSplitV, QPoint(50 - d->imgSplitV->x(), y));
  QTest::mouseRelease(d->imgSplitV, Qt::LeftButton, {}, QPoint(50 - d->imgSplitV->x(), y));
  EXPECT_GE(d->imgSplitV->x(), barRight + 40);
  EXPECT_GT(d->dirTree->width(), 0);
  EXPECT_GE(d->ListView1->x(), barRight);
  // A place stored over the bar opens beside it.
  d->close();
  host().setSetting("FileDialogSplitterLeft", 60);
  auto again = open(0, 0);
  again->resize(900, 600);
  EXPECT_EQ(again->imgSplitV->x(), barRight + 40);
  EXPECT_GE(again->ListView1->x(), barRight);
}

TEST_F(FileDialogTest, FullListToggleHidesTheTreeAndIsStored) {
  auto d = open(0, 0);
  d->resize(900, 600);
  d->ToggleScreen();
  EXPECT_EQ(host().setting("FileDialogViewMode").toInt(), 1);
  EXPECT_FALSE(d->dirTree->isVisible());
  EXPECT_FALSE(d->imgSplitV->isVisible());
  // The list follows the command bar at the left edge.
  EXPECT_EQ(d->ListView1->x(), d->iGridListBar->geometry().right() + 1 + 6);
  EXPECT_EQ(d->ListView1->geometry().right(), d->width() - 2);  // ends inside the window
  d->close();
  auto again = open(0, 0);
  EXPECT_FALSE(again->dirTree->isVisible());
  again->ToggleScreen();
  EXPECT_TRUE(again->dirTree->isVisible());
  EXPECT_EQ(host().setting("FileDialogViewMode").toInt(), 0);
}

TEST_F(FileDialogTest, ButtonColoursOnlyWhenSwitchedOn) {
  const long green = 0x00C000;
  host().setSetting("ButtonBackColour", qlonglong(green));
  host().setSetting("UseButtonColours", 1);
  host().setSetting("Windows10Style", 0);
  auto d = open(0, 0);
  auto colour = [](QWidget *w) { return colourValue(w->palette().color(QPalette::Button)); };
  auto background = [](QWidget *w) { return colourValue(w->palette().color(QPalette::Window)); };
  EXPECT_EQ(colour(d->cmdFonts), green);
  EXPECT_EQ(background(d->chkShowPDFs), green);
  EXPECT_EQ(background(d->lblleftMargin), kWhiteColour);
  EXPECT_NE(colour(d->cmdExit), green);
  EXPECT_NE(colour(d->cmdShowAllFiles), green);
  EXPECT_EQ(colour(d->cmdRetrieve), kAcceptButtonColour);
  EXPECT_EQ(colour(d->cmdNoLoad), kWhiteColour);
  // The text pane's margin label is a margin label too, also after a colour
  // is chosen through the menu.
  EXPECT_EQ(background(d->lblLeftMargin2), kWhiteColour);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0x80, 0); });
  d->findChild<QAction *>("mnuButtonColour")->trigger();
  EXPECT_EQ(colour(d->cmdFonts), 0x008000);
  EXPECT_EQ(background(d->lblLeftMargin2), kWhiteColour);
  EXPECT_EQ(background(d->lblleftMargin), kWhiteColour);
  d->close();

  host().setSetting("Windows10Style", 1);
  auto off = open(0, 0);
  const long before = colour(off->cmdFonts);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 255); });
  off->ButtonColour();
  EXPECT_EQ(host().setting("ButtonBackColour").toLongLong(), 0xFF0000);
  EXPECT_EQ(colour(off->cmdFonts), before);
  // Cancelling the colour dialog keeps the stored colour.
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return std::nullopt; });
  off->ButtonColour();
  EXPECT_EQ(host().setting("ButtonBackColour").toLongLong(), 0xFF0000);
}

TEST_F(FileDialogTest, FontCommandStoresAndAppliesTheChoice) {
  auto d = open(0, 0);
  setQuickFontChooser([](const QuickFont &) -> std::optional<QuickFont> { return QuickFont{"Liberation Serif", 14, true}; });
  d->cmdFonts->click();
  EXPECT_EQ(host().setting("FileListFontName").toString(), "Liberation Serif");
  EXPECT_EQ(host().setting("FileListFontSize").toInt(), 14);
  EXPECT_EQ(host().setting("FileListFontBold").toInt(), 1);
  EXPECT_EQ(d->ListView1->font().pointSize(), 14);
  EXPECT_TRUE(d->txtFullPath->font().bold());
  setQuickFontChooser([](const QuickFont &) { return std::nullopt; });
  d->FontNameAndSize();
  EXPECT_EQ(host().setting("FileListFontSize").toInt(), 14);
}

TEST_F(FileDialogTest, F1OnlyWhenSavingAndItsNameIsSaved) {
  auto load = open(0, 0);
  load->cmdFileNames->click();
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, "Only active when saving files");
  load->close();

  auto save = open(0, 1);
  setFileNameEntry([](const QString &current) -> std::optional<QString> {
    EXPECT_EQ(current, "");
    return std::nullopt;
  });
  QTest::keyClick(save->txtFileName, Qt::Key_F1);
  EXPECT_TRUE(save->isVisible());
  setFileNameEntry([](const QString &) -> std::optional<QString> { return QString("entered.txt"); });
  save->cmdFileNames->click();
  EXPECT_FALSE(save->isVisible());
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().ChosenFile, folder_ + "/entered.txt");
}

TEST_F(FileDialogTest, PlainOverwriteQuestionDefaultsToNo) {
  auto d = open(0, 1);
  d->txtFileName->setText("a.txt");
  d->AcceptChoice();  // the recorder answers the default button
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text,
            "Overwrite disk version of this file ?\r\n\r\n\"" + folder_ + "/a.txt\"");
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_EQ(host().value("OverwriteFilePath").toString(), folder_ + "/a.txt");
}

TEST_F(FileDialogTest, NameBoxKeys) {
  auto d = open(0, 1);
  d->activateWindow();
  QApplication::setActiveWindow(d.get());
  d->txtFileName->setText("Report.DOCX");
  // F3 and Ctrl+U are menu shortcuts of this window ("&User settings",
  // "Check for &Unicode files"): the menu takes them before the name box.
  QTest::keyClick(d->txtFileName, Qt::Key_F3);
  EXPECT_EQ(d->txtFileName->text(), "Report.DOCX");
  EXPECT_TRUE(host().calls.contains("user settings"));
  int unicodeWindows = 0;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &) { ++unicodeWindows; });
  QTest::keyClick(d->txtFileName, Qt::Key_U, Qt::ControlModifier);
  frmUnicodeFiles::setRunner({});
  EXPECT_EQ(unicodeWindows, 1);
  // The name box's own F3 and Ctrl+U where the menu leaves them.
  d->runCommand(FdCommand::CycleNameExtension);
  EXPECT_EQ(d->txtFileName->text(), "Report.txt");
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.txt");
  EXPECT_EQ(d->listModel->rowCount(), 4);  // the pattern changed without listing
  d->txtFileName->setText("my old.file.txt");
  d->runCommand(FdCommand::UnderscoreName);
  EXPECT_EQ(d->txtFileName->text(), "my_old_file.txt");
  d->txtFileName->setText("notes");
  d->txtFileName->setCursorPosition(2);
  QTest::keyClick(d->txtFileName, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(d->txtFileName->text(), "no_(" + QLocale::c().toString(QDate::currentDate(), "dd-MMM-yyyy") + ")tes");
  d->txtFileName->setText("new one");
  QTest::keyClick(d->txtFileName, Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(d->txtFileName->text(), "New_One.docx");
  EXPECT_EQ(d->lblNoOfChars->text(), "12 chars.");
  QTest::keyClick(d->txtFileName, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().ChosenFile, folder_ + "/New_One.docx");
}

// Showing or hiding the tick boxes keeps the rows the user selected.
TEST_F(FileDialogTest, TickBoxesComeAndGoWithoutLosingTheSelection) {
  auto d = open(0, 0);
  QAction *ticks = d->findChild<QAction *>("mnuView_ListViewChecking");
  ASSERT_NE(ticks, nullptr);
  d->selectNames({"a.txt", "c.pdf"});
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    ticks->trigger();
    EXPECT_EQ(d->listModel->index(0, 0).data(Qt::CheckStateRole).isValid(), shown);
    EXPECT_EQ(d->selectedNames(), QStringList({"a.txt", "c.pdf"}));
  }
}

// Ctrl+Insert is "D&uplicate file" here, though the text boxes take it
// for copying their text: the menu item runs, from the name box as from
// the pattern box, and neither box's text changes.
TEST_F(FileDialogTest, MenuKeysRunTheirItemsFromTheNameAndPatternBoxes) {
  auto d = open(0, 0);
  d->activateWindow();
  QApplication::setActiveWindow(d.get());
  ASSERT_GT(d->listModel->rowCount(), 0);
  int duplicates = 0;
  frmDupFile::setRunner([&](frmDupFile &) { ++duplicates; });
  d->txtFileName->setText("typed name");
  d->txtFileName->setFocus();
  // A box claims the copy key only while it has text selected.
  d->txtFileName->selectAll();
  QTest::keyClick(d->txtFileName, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(duplicates, 1);
  EXPECT_EQ(d->txtFileName->text(), "typed name");
  QLineEdit *pattern = d->txtSearchSpec->lineEdit();
  pattern->setFocus();
  QTest::keyClick(pattern, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(duplicates, 2);
  // Editing keys without Ctrl or Alt stay with the text.
  d->txtFileName->setFocus();
  d->txtFileName->setCursorPosition(5);
  QTest::keyClick(d->txtFileName, Qt::Key_Delete);
  EXPECT_EQ(d->txtFileName->text(), "typedname");
  frmDupFile::setRunner(nullptr);
  EXPECT_TRUE(d->isVisible());
}

#if defined(Q_OS_UNIX)
// A name whose bytes are not valid UTF-8 decodes to the same text as a real
// file whose name holds U+FFFD: no command may act on that other file.
TEST_F(FileDialogTest, NoCommandTakesANameThatIsNotValidInTheSystemsEncoding) {
  const QByteArray raw = QFile::encodeName(folder_) + "/bad\xffname.txt";
  {
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "raw", 3), 3);
    ::close(fd);
  }
  const QString twin = folder_ + QStringLiteral("/bad\uFFFDname.txt");
  {
    QFile f(twin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("twin");
  }
  struct Case {
    const char *name;
    std::function<void(frmMyGetFile &)> run;
  };
  const Case cases[] = {
      {"delete", [](frmMyGetFile &d) { d.DeleteSelectedFiles(); }},
      {"copy", [](frmMyGetFile &d) { d.CopyOrMoveSelectedFiles(1); }},
      {"move", [](frmMyGetFile &d) { d.CopyOrMoveSelectedFiles(2); }},
      {"rename", [](frmMyGetFile &d) { d.RenameSelectedFile(); }},
      {"duplicate", [](frmMyGetFile &d) { d.DuplicateSelectedFile(); }},
      {"view", [](frmMyGetFile &d) { d.ViewSelectedFile(); }},
      {"date stamp", [](frmMyGetFile &d) { d.DateStampFiles(); }},
      {"load", [](frmMyGetFile &d) { d.cmdRetrieve->click(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto d = open(0, 0);
    int inexact = -1;
    for (int r = 0; r < d->listModel->rowCount(); ++r) {
      if (!d->listModel->row(r).nameReachable()) inexact = r;
    }
    ASSERT_GE(inexact, 0);
    EXPECT_EQ(d->listModel->row(inexact).rawName, QByteArray("bad\xffname.txt"));
    const QModelIndex shown = d->listModel->index(inexact, 0);
    EXPECT_EQ(d->listModel->data(shown, Qt::ToolTipRole).toString(), unreachableNameText(d->listModel->row(inexact).name));
    d->ListView1->setCurrentIndex(shown);
    d->ListView1->selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::Yes);
    c.run(*d);
    bool named = false;
    for (const MessageRequest &m : PromptRecorder::current().messages)
      named = named || m.text.contains(d->listModel->row(inexact).name);
    EXPECT_TRUE(named);
    EXPECT_EQ(host().DialogResult, 0);
    QFile f(twin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("twin"));
    struct stat st;
    EXPECT_EQ(::stat(raw.constData(), &st), 0);
  }
}
#endif

TEST_F(FileDialogTest, AFolderThatCannotBeReadIsSaidAndTheListKeepsItsFolder) {
  const QString refused = folder_ + "/sub";
  setFolderOpenAnswer([&](const QString &f) { return QDir::cleanPath(f) == refused ? EACCES : 0; });
  auto d = open(0, 0);
  const QStringList before = listedNames(*d);
  ASSERT_FALSE(before.isEmpty());
  PromptRecorder::current().clear();
  d->GoToFolder(refused);
  setFolderOpenAnswer({});
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith("This folder cannot be read:"));
  EXPECT_EQ(d->listedFolder(), folder_);
  EXPECT_EQ(d->txtFullPath->text(), folder_);
  EXPECT_EQ(listedNames(*d), before);
  d->selectNames({"a.txt"});
  d->cmdRetrieve->click();
  EXPECT_EQ(host().ChosenFiles, QStringList{folder_ + "/a.txt"});
}

TEST_F(FileDialogTest, TickBoxCommands) {
  auto d = open(0, 0);
  PromptRecorder::current().clear();
  d->RemoveChecking();  // no tick boxes shown: nothing
  d->SelectCheckedItems();
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
  d->ToggleListChecking();
  EXPECT_EQ(host().setting("FileListCheckBoxes").toInt(), 1);
  d->listModel->setChecked(0, true);
  d->listModel->setChecked(2, true);
  d->SelectCheckedItems();
  EXPECT_EQ(d->selectedNames(), (QStringList{"a.txt", "c.pdf"}));
  PromptRecorder::current().queueAnswer(mb::No);
  d->RemoveChecking();
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, "Remove  [  2  ]  ticks from check boxes?");
  EXPECT_TRUE(d->listModel->isChecked(0));
  PromptRecorder::current().queueAnswer(mb::Yes);
  d->RemoveChecking();
  EXPECT_FALSE(d->listModel->isChecked(0));
  EXPECT_FALSE(d->listModel->isChecked(2));
  d->ToggleListChecking();
  EXPECT_EQ(host().setting("FileListCheckBoxes").toInt(), 0);
}

TEST_F(FileDialogTest, TitlesCaptionsAndTooltipsOfTheModes) {
  struct Case {
    int mode, saveMode;
    const char *title, *caption, *tooltip;
  };
  const Case cases[] = {
      {0, 0, "Select a file to load", "&Load file(s)", "Proceed with operation"},
      {0, 3, "Select a file to load", "&Return", "Return to text"},
      {1, 0, "Select a list file", "&Load file(s)", "Proceed with operation"},
      {4, 1, "Select a file to insert into the current one", "&Save file", "Save file to disk"},
      {22, 1, "Save PDF to disk", "&Save file", "Save file to disk"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.saveMode);
    auto d = open(c.mode, c.saveMode);
    EXPECT_EQ(d->windowTitle().section("  (", 0, 0), c.title);
    EXPECT_EQ(d->cmdRetrieve->text(), c.caption);
    EXPECT_EQ(d->mnuLoad->text(), c.caption);
    EXPECT_EQ(d->cmdProceed->toolTip(), c.tooltip);
  }
  auto viewOnly = open(8, 0);
  EXPECT_FALSE(viewOnly->mnuLoad->isEnabled());
  auto lister = open(99, 3);
  EXPECT_FALSE(lister->mnuLoad->isVisible());
}

TEST_F(FileDialogTest, KeysForOtherWindowsGoThroughTheHost) {
  QList<QUrl> explored;
  setUrlOpener([&](const QUrl &u) {
    explored.append(u);
    return true;
  });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started.append(s);
    return true;
  });
  const QString altB = root_.path() + "/tools/editor";
  QDir().mkpath(root_.path() + "/tools");
  QFile(altB).open(QIODevice::WriteOnly);
  host().setSetting("AltBProgramPath", altB);
  host().setValue("TopicalNotesModal", 0);
  auto d = open(0, 0);
  QLineEdit *pattern = d->txtSearchSpec->lineEdit();
  const struct {
    QWidget *target;
    int key;
    Qt::KeyboardModifiers mods;
    QString call;
  } cases[] = {
      {d->dirTree, Qt::Key_F11, Qt::NoModifier, "clock"},
      {d->dirTree, Qt::Key_F11, Qt::AltModifier, "clock"},
      {d->dirTree, Qt::Key_W, Qt::ControlModifier, "website list"},
      {d->dirTree, Qt::Key_F1, Qt::AltModifier, "topical notes modal=0"},  // left as the caller set it
      {pattern, Qt::Key_W, Qt::ControlModifier, "website list"},
      {pattern, Qt::Key_F1, Qt::AltModifier, "topical notes modal=1"},
      {d->txtFileName, Qt::Key_W, Qt::ControlModifier, "website list"},
  };
  for (const auto &c : cases) {
    host().calls.clear();
    host().setValue("TopicalNotesModal", 0);
    QTest::keyClick(c.target, Qt::Key(c.key), c.mods);
    EXPECT_EQ(host().calls, QStringList{c.call}) << c.call.toStdString();
  }
  // Ctrl+Alt+U in the name box opens the Unicode-name window.
  int unicodeWindows = 0;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &) { ++unicodeWindows; });
  QTest::keyClick(d->txtFileName, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  frmUnicodeFiles::setRunner({});
  EXPECT_EQ(unicodeWindows, 1);
  host().calls.clear();
  d->toolButtons[12]->click();  // "Show time and date"
  EXPECT_EQ(host().calls, QStringList{"clock"});

  QTest::keyClick(d->dirTree, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(d->dirTree, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(explored, (QList<QUrl>{QUrl::fromLocalFile(folder_), QUrl::fromLocalFile(folder_)}));
  QTest::keyClick(d->dirTree, Qt::Key_B, Qt::AltModifier);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, altB);
  EXPECT_TRUE(started[0].arguments.isEmpty());

  PromptRecorder &prompts = PromptRecorder::current();
  prompts.clear();
  QTest::keyClick(d->dirTree, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text, "This option is not available in the Varnholt suite.");
}

TEST_F(FileDialogTest, TreeKeysOtherThanUpAndDownListAtOnceAndTheListedFolderIsKept) {
  host().setSetting("FileDialogLastFolder", QString(folder_ + "/sub"));
  auto d = open(0, 0);
  EXPECT_EQ(d->listedFolder(), folder_ + "/sub");
  EXPECT_EQ(d->listModel->rowCount(), 0);
  // Left on a folder without children goes to its parent and lists it.
  QTest::keyPress(d->dirTree, Qt::Key_Left);
  EXPECT_EQ(d->listedFolder(), folder_);
  EXPECT_EQ(d->listModel->rowCount(), 4);
  QTest::keyRelease(d->dirTree, Qt::Key_Left);
  // Down held: the path box follows, the listed folder stays.
  QTest::keyPress(d->dirTree, Qt::Key_Down);
  EXPECT_NE(d->txtFullPath->text(), folder_);
  EXPECT_EQ(d->listedFolder(), folder_);
  d->close();
  EXPECT_EQ(host().setting("FileDialogLastFolder").toString(), folder_);
}

TEST_F(FileDialogTest, TheTreeKeepsTheFocusWhileItsKeysListFolders) {
  host().setSetting("FileDialogLastFolder", QString(folder_ + "/sub"));
  auto d = open(0, 0);
  QApplication::setActiveWindow(d.get());
  d->dirTree->setFocus();
  ASSERT_TRUE(d->dirTree->hasFocus());
  QTest::keyClick(d->dirTree, Qt::Key_Left);  // up to the parent, listed at once
  EXPECT_EQ(d->listedFolder(), folder_);
  EXPECT_TRUE(d->dirTree->hasFocus());
  // So the next key walks on in the tree.
  const QString before = d->txtFullPath->text();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_NE(d->txtFullPath->text(), before);
  // A folder clicked in the tree keeps the focus there too.
  const QRect shown = clickableNode(*d->dirTree, folder_ + "/sub");
  ASSERT_FALSE(shown.isEmpty());
  QTest::mouseClick(d->dirTree->viewport(), Qt::LeftButton, {}, shown.center());
  EXPECT_EQ(d->listedFolder(), folder_ + "/sub");
  EXPECT_TRUE(d->dirTree->hasFocus());
}

TEST_F(FileDialogTest, ARightClickInTheTreeOpensThePopupAndLeavesTheListedFolderShown) {
  auto d = open(0, 0);
  QApplication::setActiveWindow(d.get());
  QTreeWidgetItem *docs = d->dirTree->itemForKey(folder_);
  ASSERT_TRUE(docs);
  docs->setExpanded(true);
  const QRect shown = clickableNode(*d->dirTree, folder_ + "/sub");
  ASSERT_FALSE(shown.isEmpty());
  QTest::mouseClick(d->dirTree->viewport(), Qt::RightButton, {}, shown.center());
  // The system's menu request that goes with the press.
  QContextMenuEvent request(QContextMenuEvent::Mouse, shown.center(), d->dirTree->viewport()->mapToGlobal(shown.center()));
  QApplication::sendEvent(d->dirTree->viewport(), &request);
  EXPECT_TRUE(d->mnuPopupMenu->isVisible());
  d->mnuPopupMenu->close();
  // The popup's commands and the text pane build their paths from the path
  // box: it keeps naming the folder whose files are listed.
  EXPECT_EQ(d->txtFullPath->text(), folder_);
  EXPECT_EQ(d->dirTree->currentKey(), folder_);
  EXPECT_EQ(d->listedFolder(), folder_);
  d->close();
  EXPECT_EQ(host().setting("FileDialogLastFolder").toString(), folder_);
}

TEST_F(FileDialogTest, ControlAndMenuFontsAndTheWindowStyleAtOpening) {
  host().setSetting("ControlFont.Use", 1);
  host().setSetting("ControlFont.Name", "Liberation Serif");
  host().setSetting("ControlFont.Size", 13);
  host().setSetting("MenuFont.Name", "Liberation Mono");
  host().setSetting("MenuFont.Size", 11);
  host().setSetting("MenuFont.Bold", 1);
  host().setSetting("Windows10Style", 1);
  auto d = open(0, 0);
  EXPECT_EQ(d->cmdNoLoad->font().family(), "Liberation Serif");
  EXPECT_EQ(d->cmdNoLoad->font().pointSizeF(), 13);
  EXPECT_EQ(d->menuBar->font().family(), "Liberation Mono");
  EXPECT_TRUE(d->menuBar->font().bold());
  EXPECT_EQ(d->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(d->cmdRetrieve->palette().color(QPalette::Button), colourFromValue(kAcceptTypeButtonColour));
}

TEST_F(FileDialogTest, OpeningClosesTheFindStringWindow) {
  QWidget find;
  find.setObjectName("frmFindString");
  find.show();
  auto d = open(0, 0);
  EXPECT_FALSE(find.isVisible());
  EXPECT_TRUE(d->isVisible());
}

TEST_F(FileDialogTest, AnActivationWhileTheScreenLockIsUpClosesTheWindow) {
  auto d = open(0, 0);
  QWidget wallpaper;
  wallpaper.setObjectName("frmWallpaper");
  d->Activate();
  EXPECT_TRUE(d->isVisible());  // the lock is not on show
  wallpaper.show();
  QApplication::setActiveWindow(&wallpaper);
  QApplication::setActiveWindow(d.get());
  QCoreApplication::processEvents();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
}

TEST_F(FileDialogTest, PatternBoxSelectsItsTextOnFocus) {
  auto d = open(0, 0);
  QLineEdit *pattern = d->txtSearchSpec->lineEdit();
  pattern->deselect();
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(pattern, &in);
  QTest::qWait(1);
  EXPECT_EQ(pattern->selectedText(), d->txtSearchSpec->currentText());
}

TEST_F(FileDialogTest, PatternBoxClickedIntoSelectsItsText) {
  auto d = open(0, 0);
  QApplication::setActiveWindow(d.get());
  QLineEdit *pattern = d->txtSearchSpec->lineEdit();
  d->dirTree->setFocus();
  pattern->deselect();
  QTest::mouseClick(pattern, Qt::LeftButton, {}, QPoint(4, pattern->height() / 2));
  QTest::qWait(1);
  ASSERT_TRUE(d->txtSearchSpec->hasFocus());
  EXPECT_EQ(pattern->selectedText(), d->txtSearchSpec->currentText());
}

TEST_F(FileDialogTest, UnicodeNamesShowAndAreCheckedWhenAsked) {
  const QString name = QString::fromUtf8("Korpus \u03a9mega.VHX");
  write(name, 5);
  for (int check : {0, 1}) {
    SCOPED_TRACE(check);
    host().setSetting("CheckUnicodeNames", check);
    host().calls.clear();
    QStringList unicodeNames;
    frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
      w.show();
      unicodeNames = w.unicodeNames();
    });
    auto d = open(0, 0);
    frmUnicodeFiles::setRunner({});
    QStringList shown;
    for (int i = 0; i < d->listModel->rowCount(); ++i)
      shown << d->listModel->data(d->listModel->index(i, ColName), Qt::DisplayRole).toString();
    EXPECT_TRUE(shown.contains(name));
    EXPECT_EQ(unicodeNames, check == 1 ? QStringList{name} : QStringList{});
  }
}

TEST_F(FileDialogTest, AChosenFileOfAForeignTypeGoesToTheWordProcessorsDispatcher) {
  write("notes.dox", 3);
  auto d = open(0, 0);
  d->selectNames({"notes.dox"});
  d->AcceptChoice();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(host().calls, QStringList{"text window " + folder_ + "/notes.dox"});
  EXPECT_EQ(host().SelectedFileName, folder_ + "/notes.dox");
  EXPECT_EQ(host().MarkedFileCount, 0);
}

TEST_F(FileDialogTest, NeverPlacedItOpensLargeWithTheTreeReadable) {
  const QString longName = "a folder with a rather long name that used to be cut short";
  QDir().mkpath(folder_ + "/" + longName);
  auto d = open(0, 0);
  const QRect area = d->screen()->availableGeometry();
  EXPECT_NEAR(d->frameGeometry().width(), area.width() * 3 / 4, 2);
  EXPECT_NEAR(d->frameGeometry().height(), area.height() * 3 / 4, 2);
  EXPECT_GE(d->splitterLeft(), std::max(220, d->width() / 4) - 1);
  // The folder's name is laid out whole: the column is as wide as it.
  d->dirTree->itemForKey(folder_)->setExpanded(true);
  const QTreeWidgetItem *node = d->dirTree->itemForKey(folder_ + "/" + longName);
  ASSERT_TRUE(node);
  EXPECT_GE(d->dirTree->header()->sectionSize(0), d->dirTree->fontMetrics().horizontalAdvance(longName));
  // A right click opens the popup menu of the list.
  host().calls.clear();
  Q_EMIT d->ListView1->customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(d->mnuPopupMenu->isVisible());
  d->mnuPopupMenu->hide();
  EXPECT_TRUE(host().calls.isEmpty());
}

TEST_F(FileDialogTest, WithACommandBarTheTreeStillOpensReadableBesideIt) {
  FileDialogForm form;
  form.commandBar = {{"Favourite Locations", {}}, {"Recent files", {}}, {"Exit this level", {}}};
  setFileDialogForm(form);
  auto d = open(0, 0);
  ASSERT_TRUE(d->iGridListBar->isVisible());
  EXPECT_GE(d->iGridListBar->width(), 150);
  EXPECT_GE(d->dirTree->width(), 200);
  EXPECT_GE(d->dirTree->x(), d->iGridListBar->geometry().right());
}

// A program's own form of the dialog: its patterns, titles and captions,
// Enter in the list, and its own types handed back rather than sent on.
class FileDialogFormTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    FileDialogForm form;
    form.patterns = [](int mode) { return mode == fdmode::Lister ? QStringList() : QStringList{"*.pdf", "*.*"}; };
    form.listingTitle = [](int mode, int, int count, double) { return QString("%1 listed %2").arg(mode).arg(count); };
    form.acceptCaption = [](int mode, int save) { return mode == fdmode::Lister ? "Exit" : save == 1 ? "&Save" : "&Take"; };
    setFileDialogForm(form);
  }
  void press(frmMyGetFile &d, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(d.ListView1, &e);
  }
};

TEST_F(FileDialogFormTest, ListsTheFormsPatternsAndTakesItsOwnTypes) {
  bool sentOn = false;
  setForeignFileOpener([&](const QString &) { sentOn = true; });
  auto d = open(0, 0);
  EXPECT_EQ(d->txtSearchSpec->count(), 2);
  EXPECT_EQ(d->txtSearchSpec->currentText(), "*.pdf");
  EXPECT_EQ(d->windowTitle(), "0 listed 1");
  EXPECT_EQ(d->cmdRetrieve->text(), "&Take");
  EXPECT_TRUE(d->ListView1->isColumnHidden(ColType));
  EXPECT_FALSE(d->chkShowPDFs->isVisible());
  d->selectNames({"c.pdf"});
  press(*d, Qt::Key_Return);
  EXPECT_FALSE(sentOn);
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().ChosenFile, folder_ + "/c.pdf");
}

TEST_F(FileDialogFormTest, EnterAndShiftF12InTheListOnlyCopyTheNameWhenSaving) {
  auto d = open(0, 1);
  d->txtSearchSpec->setCurrentText("*.*");
  d->clearLastListedPath();
  d->ListFiles();
  d->selectNames({"b.rtf"});
  d->ListView1->setCurrentIndex(d->listModel->index(1, 0));
  d->txtFileName->clear();
  press(*d, Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_EQ(d->txtFileName->text(), "b.rtf");
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
}

TEST_F(FileDialogFormTest, TheListersExitButtonAndEnterCloseIt) {
  auto d = open(fdmode::Lister, 0);
  EXPECT_EQ(d->txtSearchSpec->count(), 0);
  EXPECT_EQ(listedNames(*d).size(), 4);  // an empty pattern lists every file
  EXPECT_EQ(d->cmdRetrieve->text(), "Exit");
  EXPECT_TRUE(d->cmdRetrieve->isVisible());
  d->selectNames({"a.txt"});
  press(*d, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
  auto again = open(fdmode::Lister, 0);
  again->cmdRetrieve->click();
  EXPECT_FALSE(again->isVisible());
}

// A program's own tool bar and a lister whose double click only shows.
TEST_F(FileDialogTest, AProgramsToolBarRunsTheMenuItemsItNamesAndItsDoubleClickRuleHolds) {
  FileDialogForm form;
  form.toolBar = {{"cmdOwnReread", "Reread", int(QStyle::SP_BrowserReload), "MenuFile_RereadDrive"},
                  {"cmdOwnLater", "Later", int(QStyle::SP_DialogHelpButton), ""},
                  {"cmdOwnExit", "Leave", int(QStyle::SP_DialogCloseButton), "mnuCancel"}};
  bool takes = false;
  form.doubleClickTakes = [&] { return takes; };
  setFileDialogForm(form);
  auto d = open(0, 0);
  QStringList tips;
  for (QPushButton *b : d->toolButtons) tips << b->toolTip();
  EXPECT_EQ(tips, QStringList({"Reread", "Later", "Leave"}));
  EXPECT_EQ(d->cmdProceed, nullptr);

  host().calls.clear();
  d->findChild<QPushButton *>("cmdOwnLater")->click();
  EXPECT_EQ(host().calls, QStringList({"unavailable"}));

  d->selectNames({"a.txt"});
  d->ListView1->setCurrentIndex(d->listModel->index(0, 0));
  const QRect cell = d->ListView1->visualRect(d->listModel->index(0, 0));
  QTest::mouseDClick(d->ListView1->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
  takes = true;
  QTest::mouseDClick(d->ListView1->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 1);

  d = open(0, 0);
  d->findChild<QPushButton *>("cmdOwnExit")->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(host().DialogResult, 0);
}

TEST(BufferFileNameLines, FullInformationOrNamesAlone) {
  const QList<QStringList> rows = {{"a.txt", "2,000", "Text file"}, {"b.rtf", "24", "Rich Text"}};
  EXPECT_EQ(bufferFileNameLines(rows, true),
            QStringList({"a.txt\t2,000\tText file\t\r\n", "b.rtf\t24\tRich Text\t\r\n"}));
  EXPECT_EQ(bufferFileNameLines(rows, false), QStringList({"a.txt\r\n", "b.rtf\r\n"}));
  EXPECT_TRUE(bufferFileNameLines({}, true).isEmpty());
}

}  // namespace
}  // namespace vh
