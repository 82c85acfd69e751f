// The item's files chosen, checked and shown, and the header edited,
// through the dataset maker's own commands and windows.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <deque>
#include <sys/stat.h>
#include <functional>

#include "common/core/file_helpers.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/units.h"
#include "common/platform/documents/test_png_header.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/web_view/page_view.h"
#include "common/web_view/web_engine_start.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "dataset_maker/grower_dialogs.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_picker.h"
#include "dataset_maker/grower_window.h"
#include "dataset_maker/item_windows.h"
#include "dataset_maker/viewer_windows.h"

namespace vh::grower {
namespace {

class GrowerViewersTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    globals() = GrowerGlobals{};
    QDir().mkpath(path("corpus/sub"));
    writeFile("corpus/a.txt", "alpha text\r\n");
    writeFile("corpus/sub/c.txt", "gamma text\r\n");
    writeFile("outside.txt", "not in the corpus\r\n");
    writeFile("corpus/s.wav", "RIFF");
    for (const char *name : {"corpus/b.png", "corpus/c.png", "corpus/d.png"}) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(Qt::red);
      ASSERT_TRUE(image.save(path(name)));
    }
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogTitles << r.title;
      if (saveAnswers.empty()) return std::nullopt;
      const QString a = saveAnswers.front();
      saveAnswers.pop_front();
      return a;
    });
    frmMyGetFile::setRunner([this](frmMyGetFile &w) {
      pickerModes << globals().GetFileMode;
      w.show();
      ASSERT_FALSE(pickerSteps.empty()) << "an unexpected file picker";
      auto step = pickerSteps.front();
      pickerSteps.pop_front();
      step(w);
      w.close();
    });
    frm_RTF_ASC::setRunner([this](frm_RTF_ASC &w) {
      w.show();
      ASSERT_FALSE(textSteps.empty()) << "an unexpected text window";
      auto step = textSteps.front();
      textSteps.pop_front();
      step(w);
    });
    frmViewImage::setRunner([this](frmViewImage &w) {
      w.show();
      ASSERT_FALSE(imageSteps.empty()) << "an unexpected image window";
      auto step = imageSteps.front();
      imageSteps.pop_front();
      step(w);
      w.close();
    });
    test::FakeSoundBackend::install();
  }
  void TearDown() override {
    setFileDialogHook({});
    frmMyGetFile::setRunner({});
    frm_RTF_ASC::setRunner({});
    frmViewImage::setRunner({});
    frmCheckFiles::setRunner({});
    frmEditHeader::setRunner({});
    frmTxtInfo::setRunner({});
    frmPreview::setRunner({});
    frmBrowser::setRunner({});
    frmQuickNameSize::setRunner({});
    setSoundBackendFactory(nullptr);
    ProgramFolderTest::TearDown();
  }

  // A dataset beside its texts, loaded.
  void load(frmGrower &w, const QList<DatasetItem> &items) {
    DatasetValues v;
    v.HomeFolder = "$";
    writeFile("corpus/set.vhx", DatasetFileBytes(v, items, path("corpus/set.vhx")));
    w.startUp(QString());
    ASSERT_TRUE(w.LoadDatasetFile(path("corpus/set.vhx")));
  }

  void pick(const QString &folder, const QString &name) {
    pickerSteps.push_back([folder, name](frmMyGetFile &p) {
      p.GoToFolder(folder);
      p.txtSearchSpec->setCurrentText("*.*");
      p.Reread();
      p.selectNames({name});
      p.mnuProceed->trigger();
    });
  }

  // A dataset of the corpus folder opened as the user opens it.
  void openThroughPicker(frmGrower &w, const QString &name) {
    w.startUp(QString());
    pick(path("corpus"), name);
    w.action("&Open dataset")->trigger();
    ASSERT_FALSE(w.items().isEmpty());
  }

  // What the file check window of an item shows once `inWindow` has acted
  // in it: the base folder, the first file and whether it is on disk.
  struct CheckedFiles {
    QString base, first, present;
  };
  CheckedFiles checkFiles(frmGrower &w, int row, const std::function<void(frmCheckFiles &)> &inWindow = {}) {
    w.selectRow(row);
    CheckedFiles seen;
    frmCheckFiles::setRunner([&](frmCheckFiles &c) {
      c.show();
      if (inWindow) inWindow(c);
      seen = {c.lblVHXHomeDirectory->text(), c.Text1->text(), c.lblTextPresent->text()};
      c.cmdOK->click();
    });
    w.action("&File(s) for item")->trigger();
    frmCheckFiles::setRunner({});
    return seen;
  }

  bool said(const QString &start) const {
    for (const MessageRequest &m : prompts().messages)
      if (m.text.startsWith(start)) return true;
    return false;
  }

  std::deque<QString> saveAnswers;
  QStringList dialogTitles;
  std::deque<std::function<void(frmMyGetFile &)>> pickerSteps;
  std::deque<std::function<void(frm_RTF_ASC &)>> textSteps;
  std::deque<std::function<void(frmViewImage &)>> imageSteps;
  QList<int> pickerModes;
};

TEST_F(GrowerViewersTest, TheFileCheckWindowKeepsItsHeightAndItsLeastWidth) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text"}});
  w.selectRow(1);
  QSize opened, resized;
  frmCheckFiles::setRunner([&](frmCheckFiles &c) {
    c.show();
    opened = c.size();
    c.resize(200, 700);
    resized = c.size();
    c.cmdCancel->click();
  });
  w.action("&File(s) for item")->trigger();
  EXPECT_EQ(opened.height(), twipsToPixels(7260));
  EXPECT_EQ(resized.height(), twipsToPixels(7260));
  EXPECT_EQ(resized.width(), twipsToPixels(8400));
}

TEST_F(GrowerViewersTest, ADatasetWithAnEmptyHomeLineHasItsFilesBesideIt) {
  writeFile("corpus/blank.vhx", "\r\n---\r\n---\r\n---\r\n---\r\nArial\r\n10\r\n100\r\n---\r\n1\r\n1\r\n"
                                "Corpus\r\nDUMMY.RTF\r\n***\r\n    Text\r\nDUMMY.RTF\r\n***\r\n");
  frmGrower w;
  QDir::setCurrent(folder());
  openThroughPicker(w, "blank.vhx");
  const CheckedFiles seen = checkFiles(w, 1, [this](frmCheckFiles &c) {
    pick(path("corpus"), "a.txt");
    c.cmdGetText->click();
  });
  EXPECT_EQ(seen.base, path("corpus"));
  EXPECT_EQ(seen.first, "a.txt");
  EXPECT_EQ(seen.present, "YES");
  EXPECT_FALSE(said("This file lies outside the directory of the dataset:"));
}

TEST_F(GrowerViewersTest, AHomeFolderEmptiedInTheHeaderEditorPutsTheFilesBesideTheDataset) {
  QDir().mkpath(path("other"));
  writeFile("corpus/away.vhx", (path("other") + "\r\n---\r\n---\r\n---\r\n---\r\nArial\r\n10\r\n100\r\n---\r\n1\r\n1\r\n"
                                "Corpus\r\nDUMMY.RTF\r\n***\r\n    Text\r\na.txt\r\n***\r\n").toUtf8());
  frmGrower w;
  openThroughPicker(w, "away.vhx");
  frmEditHeader::setRunner([](frmEditHeader &h) {
    h.txtHomeDir->clear();
    h.cmdOk->click();
  });
  w.action("Edit &header")->trigger();
  frmEditHeader::setRunner({});
  const CheckedFiles seen = checkFiles(w, 1);
  EXPECT_EQ(seen.base, path("corpus"));
  EXPECT_EQ(seen.present, "YES");
}

TEST_F(GrowerViewersTest, F5ChoosesChecksAndShowsTheItemsFilesAndTheCloseBoxKeepsTheLabel) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text"}});
  w.selectRow(1);
  QString shownText, shownName, caption;
  frmCheckFiles::setRunner([&](frmCheckFiles &c) {
    c.show();
    caption = c.windowTitle();
    EXPECT_EQ(c.lblVHXHomeDirectory->text(), path("corpus"));
    EXPECT_EQ(c.lblTextPresent->text(), "NO");
    // A file inside the base folder is named below it.
    pick(path("corpus/sub"), "c.txt");
    c.cmdGetText->click();
    EXPECT_EQ(c.Text1->text(), "sub/c.txt");
    EXPECT_EQ(c.lblTextPresent->text(), "YES");
    // One outside is refused, naming the base folder; nothing changes.
    pick(folder(), "outside.txt");
    c.cmdGetText->click();
    EXPECT_EQ(c.Text1->text(), "sub/c.txt");
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("This file lies outside the directory of the dataset:"));
    EXPECT_TRUE(prompts().messages.last().text.endsWith(path("corpus")));
    // The first file in the text window.
    textSteps.push_back([&](frm_RTF_ASC &t) {
      shownText = t.ThisTextCtrl->text();
      shownName = globals().ViewFileName;
      t.close();
    });
    c.cmdEditFile->click();
    c.txtEditNode->setText("    Text one");
    c.close();  // the title bar's close box
    EXPECT_FALSE(c.isVisible());
  });
  w.action("&File(s) for item")->trigger();
  EXPECT_EQ(caption, "Current Node:  \"Text\"");
  EXPECT_EQ(shownText.trimmed(), "gamma text");
  EXPECT_EQ(shownName, path("corpus/sub/c.txt"));
  ASSERT_EQ(w.items().size(), 2);
  EXPECT_EQ(w.items()[1], (DatasetItem{"    Text one", "sub/c.txt", "***"}));
  EXPECT_EQ(w.DatasetChanged, 1);
  EXPECT_EQ(pickerModes, QList<int>({2, 2}));
  // Saved and read again, the item's file is found where the corpus program looks.
  w.action("&Save dataset")->trigger();
  frmGrower again;
  again.startUp(QString());
  ASSERT_TRUE(again.LoadDatasetFile(path("corpus/set.vhx")));
  EXPECT_EQ(ItemPresence(again.BaseFolder, again.items()[1].file1, false), "YES");
}

TEST_F(GrowerViewersTest, CtrlSpaceRefusesAnEmptyOrCommentLabelAndCancelRevertsAChosenFile) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.selectRow(0);
  int runs = 0;
  frmCheckFiles::setRunner([&](frmCheckFiles &c) {
    c.show();
    ++runs;
    c.txtEditNode->setText("");
    c.cmdOK->click();
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("This label cannot be used: it is empty"));
    c.txtEditNode->setText(";Corpus");
    c.close();
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("This label cannot be used: it begins with \";\""));
    c.cmdDummy->click();
    prompts().queueAnswer(mb::Yes);  // revert
    c.cmdCancel->click();
    EXPECT_FALSE(c.isVisible());
  });
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(w.items()[0], (DatasetItem{"Corpus", "DUMMY.RTF", "***"}));
  // The second item's first file is cleared to the placeholder and kept.
  w.selectRow(1);
  frmCheckFiles::setRunner([this](frmCheckFiles &c) {
    c.show();
    c.cmdDummy->click();
    prompts().queueAnswer(mb::No);  // keep the changes
    c.cmdCancel->click();
  });
  w.action("&File(s) for item")->trigger();
  EXPECT_EQ(w.items()[1].file1, "DUMMY.RTF");
}

TEST_F(GrowerViewersTest, F6RefusesAnExtensionThatWouldShiftTheHeaderAndSavesTheOthers) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.DatasetChanged = 0;
  frmEditHeader::setRunner([&](frmEditHeader &h) {
    h.show();
    EXPECT_EQ(h.windowTitle(), "Editing header for " + path("corpus/set.vhx"));
    // A fixed dialog.
    EXPECT_EQ(h.minimumSize(), h.maximumSize());
    EXPECT_FALSE(h.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    for (const char *bad : {";txt", ";"}) {
      h.txtFileExtension->setText(bad);
      h.cmdChange[8]->click();
      EXPECT_TRUE(prompts().messages.last().text.startsWith("This file extension cannot be taken"));
    }
    EXPECT_FALSE(h.changed);
    h.txtFileExtension->setText("txt");
    h.cmdChange[8]->click();
    EXPECT_TRUE(prompts().messages.last().text.startsWith("The file extension \r\n\r\n\"txt\""));
    h.cmdChange[7]->click();  // zoom
    EXPECT_EQ(h.Frame1->currentIndex(), 3);
    EXPECT_TRUE(h.cmdOk->isHidden());
    {
      // The panel stands in the middle of the frame.
      QCoreApplication::processEvents();
      const QWidget *box = h.lstZoomValue->parentWidget();
      const QRect inFrame(box->mapTo(h.Frame1, QPoint(0, 0)), box->size());
      EXPECT_LT(inFrame.width(), h.Frame1->width() * 3 / 4);
      EXPECT_LE(std::abs(inFrame.left() - (h.Frame1->width() - inFrame.right() - 1)), 2);
      EXPECT_LE(std::abs(inFrame.top() - (h.Frame1->height() - inFrame.bottom() - 1)), 2);
    }
    h.lstZoomValue->setCurrentRow(5);
    h.cmdPanelAccept[2]->click();
    EXPECT_EQ(h.txtZoomFactor->text(), "100");
    EXPECT_FALSE(h.cmdOk->isHidden());
    h.cmdChange[10]->click();  // icons
    h.IconOption1->setChecked(true);
    h.cmdIconOk->click();
    EXPECT_EQ(h.txtNodeIcons->text(), "Folder");
    h.txtHomeDir->setText(";x");
    h.cmdOk->click();
    EXPECT_TRUE(prompts().messages.last().text.startsWith("This home directory cannot be taken"));
    h.txtHomeDir->setText(path("corpus/sub"));
    h.cmdOk->click();
  });
  w.action("Edit &header")->trigger();
  EXPECT_EQ(w.DatasetChanged, 1);
  EXPECT_EQ(w.values.FileExtension, "txt");
  EXPECT_EQ(w.BaseFolder, path("corpus/sub"));
  w.action("&Save dataset")->trigger();
  const LoadedDataset d = ReadDatasetBytes(readFile("corpus/set.vhx"));
  ASSERT_EQ(d.header.size(), 11);
  EXPECT_EQ(d.header[0], path("corpus/sub"));
  EXPECT_EQ(d.header[7], "100");
  EXPECT_EQ(d.header[8], "txt");
  EXPECT_EQ(d.header[10], "1");
  ASSERT_EQ(d.items.size(), 2);
  EXPECT_EQ(d.items[1].file1, "a.txt");
}

TEST_F(GrowerViewersTest, F6KeepsHeaderValuesLongerThanABoxHoldsWhole) {
  // A one-line box cuts a text at 32,767 characters by itself; the values
  // taken back from the boxes must not come back cut.
  const QString home = path("corpus") + "/" + QString(40000, 'h');
  const QString extension = QString(40000, 'e') + "!";
  DatasetValues v;
  v.HomeFolder = home;
  v.FileExtension = extension;
  writeFile("corpus/set.vhx", DatasetFileBytes(v, {{"Corpus"}, {"    Text", "a.txt"}}, path("corpus/set.vhx")));
  frmGrower w;
  w.startUp(QString());
  ASSERT_TRUE(w.LoadDatasetFile(path("corpus/set.vhx")));
  ASSERT_TRUE(w.values.HomeFolder == home);
  w.DatasetChanged = 0;
  frmEditHeader::setRunner([&](frmEditHeader &h) {
    h.show();
    EXPECT_TRUE(h.txtHomeDir->text() == home);
    EXPECT_TRUE(h.txtFileExtension->text() == extension);
    h.cmdChange[8]->click();  // the extension's "&Accept"
    h.cmdOk->click();
  });
  w.action("Edit &header")->trigger();
  EXPECT_TRUE(w.values.HomeFolder == home);
  EXPECT_TRUE(w.values.FileExtension == extension);
  w.action("&Save dataset")->trigger();
  const LoadedDataset d = ReadDatasetBytes(readFile("corpus/set.vhx"));
  ASSERT_EQ(d.header.size(), 11);
  EXPECT_TRUE(d.header[0] == home);
  EXPECT_TRUE(d.header[8] == extension);
}

TEST_F(GrowerViewersTest, F6KeepsWhatIsTypedInTheHomeAndExtensionBoxesWhileOtherRowsAreChanged) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  frmEditHeader::setRunner([&](frmEditHeader &h) {
    h.show();
    h.txtHomeDir->setText(path("corpus/sub"));
    h.txtFileExtension->setText("txt");
    // Each kind of row: a pick panel accepted and rejected, the icons.
    h.cmdChange[6]->click();  // size
    h.lstFontSize->setCurrentRow(4);
    h.cmdPanelAccept[1]->click();
    h.cmdChange[9]->click();  // levels
    h.cmdPanelReject[3]->click();
    h.cmdChange[10]->click();  // icons
    h.IconOption2->setChecked(true);
    h.cmdIconOk->click();
    EXPECT_EQ(h.txtHomeDir->text(), path("corpus/sub"));
    EXPECT_EQ(h.txtFileExtension->text(), "txt");
    EXPECT_EQ(h.txtBasicFontSize->text(), "12");
    EXPECT_EQ(h.txtNodeIcons->text(), "Book");
    h.cmdChange[8]->click();  // the extension's "&Accept"
    h.cmdOk->click();
  });
  w.action("Edit &header")->trigger();
  EXPECT_EQ(w.values.FileExtension, "txt");
  EXPECT_EQ(w.values.HomeFolder, path("corpus/sub"));
  EXPECT_EQ(w.BaseFolder, path("corpus/sub"));
  EXPECT_EQ(w.values.BaseFontSize, 12);
  EXPECT_EQ(w.values.NodeIcons, 0);
}

TEST_F(GrowerViewersTest, F6TakesAnExtensionTypedAndLeftWithOkAndRefusesOneThatWouldShiftTheHeader) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.DatasetChanged = 0;
  bool stayedOpen = false;
  frmEditHeader::setRunner([&](frmEditHeader &h) {
    h.show();
    h.txtFileExtension->setText(";rtf");
    h.cmdOk->click();
    stayedOpen = h.isVisible();
    EXPECT_TRUE(!prompts().messages.isEmpty() &&
                prompts().messages.last().text.startsWith("This file extension cannot be taken"));
    h.txtFileExtension->setText("rtf");
    h.cmdOk->click();
  });
  w.action("Edit &header")->trigger();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(w.values.FileExtension, "rtf");
  EXPECT_EQ(w.DatasetChanged, 1);
}

TEST_F(GrowerViewersTest, TheFileListAsksForANameToSaveAndAFileThatDidNotLoadIsNeverWrittenOver) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "bin.txt"}});
  QByteArray binary("ab\0\0cd", 6);
  writeFile("corpus/bin.txt", binary);
  saveAnswers = {path("out-list.txt")};
  textSteps.push_back([&](frm_RTF_ASC &t) {
    EXPECT_TRUE(t.ThisTextCtrl->text().contains("List of files needed for tree: " + path("corpus/set.vhx")));
    EXPECT_TRUE(globals().ViewFileName.isEmpty());
    for (QAction *a : t.actions())
      if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) a->trigger();
    EXPECT_EQ(dialogTitles, QStringList({"Save file to disk"}));
    EXPECT_EQ(t.windowTitle(), "File: " + path("out-list.txt"));
    t.close();
  });
  w.action("File &list")->trigger();
  EXPECT_TRUE(readFile("out-list.txt").contains("bin.txt"));
  EXPECT_EQ(globals().TextWindowMode, 0);

  // A binary first file is refused, and Ctrl+S then asks a name: the same
  // name again is refused, another one is written.
  w.selectRow(1);
  saveAnswers = {path("corpus/bin.txt"), path("copy.txt")};
  dialogTitles.clear();
  textSteps.push_back([&](frm_RTF_ASC &t) {
    EXPECT_TRUE(t.loadFailed());
    EXPECT_TRUE(said("Cannot load"));
    t.ThisTextCtrl->setText("typed");
    EXPECT_TRUE(t.SaveToViewFile());
    EXPECT_EQ(dialogTitles.size(), 2);
    EXPECT_TRUE(said(path("corpus/bin.txt") + "\r\n\r\nThis file could not be read whole"));
    t.close();
  });
  w.action("View &first file for item")->trigger();
  EXPECT_EQ(readFile("corpus/bin.txt"), binary);
  EXPECT_EQ(readFile("copy.txt").trimmed(), "typed");
}

TEST_F(GrowerViewersTest, ThePictureShowsItsPlaceInTheFolderAndZoomStopsAtItsBounds) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt", "c.png"}});
  w.selectRow(1);
  const int files = int(QDir(path("corpus")).entryList(QDir::Files).size());
  imageSteps.push_back([&](frmViewImage &v) {
    EXPECT_EQ(v.windowTitle(),
              "File:   " + path("corpus/c.png") + QStringLiteral("  [ %1 of %2 ]").arg(3).arg(files));
    EXPECT_TRUE(v.ImageKit1->hasImage());
    for (int i = 0; i < 200; ++i) v.mnuZoomIn->trigger();
    EXPECT_LE(v.ImageKit1->zoomX(), frmViewImage::kLargestZoom + 1e-9);
    EXPECT_GT(v.ImageKit1->zoomX(), frmViewImage::kLargestZoom - 0.11);
    v.mnuActualSize->trigger();
    for (int i = 0; i < 9; ++i) v.mnuZoomOut->trigger();
    EXPECT_NEAR(v.ImageKit1->zoomX(), 0.1, 1e-9);
    v.mnuZoomOut->trigger();
    EXPECT_NEAR(v.ImageKit1->zoomX(), 0.1, 1e-9);
    v.mnuToggleStretch->trigger();
    v.mnuToggleStretch->trigger();
    EXPECT_EQ(v.ZoomSlider->value(), 256);
    EXPECT_NEAR(v.ImageKit1->zoomX(), 1.0, 1e-9);
    // Fitting to the width or height is a tool-strip button, not a menu entry.
    QStringList entries;
    for (QAction *top : v.menuBar->actions())
      for (QAction *a : top->menu()->actions()) entries << a->text();
    EXPECT_FALSE(entries.contains("Fit image to width of window"));
    EXPECT_FALSE(entries.contains("Fit image to height of window"));
    QAction *fitWidth = nullptr;
    for (QToolBar *bar : v.findChildren<QToolBar *>())
      for (QAction *a : bar->actions())
        if (a->toolTip() == "Fit image to width of window") fitWidth = a;
    ASSERT_NE(fitWidth, nullptr);
    fitWidth->trigger();
    EXPECT_EQ(v.ImageKit1->mode(), ImageView::FitWidth);
  });
  w.action("View &second file for item")->trigger();
  EXPECT_TRUE(imageSteps.empty());
  // A truncated picture is named, not shown.
  const QByteArray whole = readFile("corpus/c.png");
  writeFile("corpus/c.png", whole.left(20));
  imageSteps.push_back([](frmViewImage &v) { EXPECT_FALSE(v.ImageKit1->hasImage()); });
  w.action("View &second file for item")->trigger();
  EXPECT_TRUE(said("Cannot load"));
}

// Each opening of a viewer window finds it where it was closed, its frame
// included, and that place is what the settings keep: the inside kept and
// restored as the place of the frame moves the window down by a title bar
// at every opening under a window manager.
TEST_F(GrowerViewersTest, TheViewerWindowsOpenWhereTheyWereClosed) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt", "c.png"}});
  w.selectRow(1);
  QList<QRect> frames;
  for (int opening = 0; opening < 3; ++opening)
    imageSteps.push_back([&](frmViewImage &v) {
      QApplication::processEvents();
      EXPECT_NE(v.frameGeometry(), v.geometry()) << "the platform draws no frame round a window";
      frames << v.frameGeometry();
    });
  for (int opening = 0; opening < 3; ++opening) {
    w.action("View &second file for item")->trigger();
    // What the settings file will keep: the frame's place.
    ASSERT_EQ(frames.size(), opening + 1);
    EXPECT_EQ(globals().ImageWindowGeometry, frames.last());
  }
  ASSERT_EQ(frames.size(), 3);
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_EQ(frames[2], frames[0]);
}

// A photo well larger than the window, fitted (F12): decoded in two
// parts side by side where the processors allow, it shows what one gives.
TEST_F(GrowerViewersTest, ALargePhotoFittedToTheWindowShowsThePictureDecodedInOneGo) {
  QImage busy(2403, 1601, QImage::Format_RGB32);
  for (int y = 0; y < busy.height(); ++y)
    for (int x = 0; x < busy.width(); ++x) busy.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x ^ y) % 256));
  ASSERT_TRUE(busy.save(path("corpus/photo.jpg"), "JPEG", 90));
  frmGrower w;
  load(w, {{"Corpus"}, {"    Photo", "a.txt", "photo.jpg"}});
  w.selectRow(1);
  QImage shown;
  QSize drawn;
  imageSteps.push_back([&](frmViewImage &v) {
    // Fitted before its first paint, which shows it at its own size.
    v.resize(1000, 700);
    v.mnuToggleStretch->trigger();
    drawn = v.ImageKit1->drawnSize();
    shown = v.ImageKit1->shownPicture();
  });
  w.action("View &second file for item")->trigger();
  ASSERT_TRUE(imageSteps.empty());
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), drawn);
  EXPECT_LT(drawn.height(), 1601);
  const std::optional<QImage> one = decodeJpegReduced(path("corpus/photo.jpg"), drawn);
  ASSERT_TRUE(one);
  EXPECT_TRUE(shown == *one);
}

TEST_F(GrowerViewersTest, ASoundItemPlaysInTheSoundWindowAndThePlaceholderIsNoted) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Sound", "s.wav"}});
  w.selectRow(1);
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Space);
  frmToneCue *tone = nullptr;
  for (QWidget *top : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<frmToneCue *>(top); t && t->isVisible()) tone = t;
  ASSERT_NE(tone, nullptr);
  ASSERT_NE(test::FakeSoundBackend::last(), nullptr);
  EXPECT_EQ(test::FakeSoundBackend::last()->url, path("corpus/s.wav"));
  tone->close();
  w.selectRow(0);
  w.action("View &first file for item")->trigger();
  EXPECT_TRUE(said("The first file of the current node is DUMMY.RTF"));
}

TEST_F(GrowerViewersTest, ThePickersViewFileShowsTheCurrentFile) {
  frmGrower w;
  w.startUp(QString());
  QString shown;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    shown = t.ThisTextCtrl->text();
    t.close();
  });
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.txtSearchSpec->setCurrentText("*.*");
    p.Reread();
    p.selectNames({"a.txt"});
    p.mnuViewFile->trigger();
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(shown.trimmed(), "alpha text");
  // A server page goes to the browser.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  writeFile("corpus/form.asp", "<html><body>form</body></html>");
  QString browsed;
  frmBrowser::setRunner([&](frmBrowser &b) {
    browsed = b.txtAddress->text();
    b.close();
  });
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.txtSearchSpec->setCurrentText("*.*");
    p.Reread();
    p.selectNames({"form.asp"});
    p.mnuViewFile->trigger();
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(browsed, path("corpus/form.asp"));
}

TEST_F(GrowerViewersTest, TheTextWindowsFontWindowIsTheProgramsOwnFormAndItsUppercaseRewritesTheSelection) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.selectRow(1);
  QString caption, onlyThis;
  QStringList names, sizes, attributes;
  bool suiteControls = true;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setText(QStringLiteral("some words"));
    t.ThisTextCtrl->setSelStart(5);
    t.ThisTextCtrl->setSelLength(5);
    frmQuickNameSize::setRunner([&](frmQuickNameSize &f) {
      caption = f.windowTitle();
      for (int r = 0; r < f.lstName->count(); ++r) names << f.lstName->item(r)->text();
      for (int r = 0; r < f.lstSize->count(); ++r) sizes << f.lstSize->item(r)->text();
      for (int r = 0; r < f.lstAttr->count(); ++r) attributes << f.lstAttr->item(r)->text();
      onlyThis = f.chkOnlyThis->text();
      suiteControls = f.menuBar || f.cboSubSuper || f.Picture2 || f.cmdAllFonts || f.chkStyle[0];
      f.lstName->setCurrentRow(0);
      f.lstSize->setCurrentRow(0);
      f.lstAttr->setCurrentRow(5);  // Uppercase
      f.show();
      f.lstAttr->setFocus();
      QTest::keyClick(f.lstAttr, Qt::Key_Minus);
    });
    t.mnuFonts->trigger();
    frmQuickNameSize::setRunner({});
    EXPECT_EQ(t.ThisTextCtrl->text(), QStringLiteral("some WORDS"));
  });
  w.action("View &first file for item")->trigger();
  EXPECT_EQ(caption, QStringLiteral("Set font name and size"));
  EXPECT_EQ(names, (QStringList{"-----", "Arial", "XPhon_Arial", "Cambria", "Courier", "Courier New", "Fixedsys",
                                "Garamond", "Segoe UI", "Symbol", "Tahoma", "Terminal", "Times New Roman",
                                "XPhon_Times"}));
  EXPECT_EQ(sizes, (QStringList{"0", "8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "28", "32"}));
  EXPECT_EQ(attributes, (QStringList{"--------", "Normal", "Boldface", "Italic", "Underline", "Uppercase",
                                     "Lowercase", "Strikthru"}));
  EXPECT_EQ(onlyThis, QStringLiteral("&Only this attribute"));
  EXPECT_FALSE(suiteControls) << "no menu, offset, colour, font dialog or style boxes in this form";
}

TEST_F(GrowerViewersTest, TheTextWindowsFontsSetTheSelectionsFontSizeAndAttribute) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.selectRow(1);
  int fontRuns = 0;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setSelStart(0);
    t.ThisTextCtrl->setSelLength(5);
    frmQuickNameSize::setRunner([&](frmQuickNameSize &f) {
      ++fontRuns;
      f.lstSize->setCurrentRow(6);   // 14
      f.lstAttr->setCurrentRow(2);  // Boldface
      f.cmdApply->click();
    });
    t.mnuFonts->trigger();
    EXPECT_EQ(t.ThisTextCtrl->fontBold(), 1);
    EXPECT_EQ(t.ThisTextCtrl->fontSize(), 14);
    // Strike-through alone clears the bold first; the dialog opens where it was left.
    frmQuickNameSize::setRunner([&](frmQuickNameSize &f) {
      ++fontRuns;
      EXPECT_EQ(f.lstAttr->currentRow(), 2);
      f.lstAttr->setCurrentRow(7);
      f.chkOnlyThis->setChecked(true);
      f.cmdApply->click();
    });
    t.mnuFonts->trigger();
    EXPECT_EQ(t.ThisTextCtrl->fontBold(), 0);
    EXPECT_EQ(t.ThisTextCtrl->fontStrikethru(), 1);
    frmQuickNameSize::setRunner([&](frmQuickNameSize &f) { f.cmdCancel->click(); });
    t.mnuFonts->trigger();
    EXPECT_EQ(t.ThisTextCtrl->fontStrikethru(), 1);
    // "&More symbols": the symbol window (its insertion has its own test).
    bool symbols = false;
    frmASCIIBox::setRunner([&](frmASCIIBox &b) {
      symbols = true;
      b.cmdCancel->click();
    });
    t.mnuMoreSymbols->trigger();
    frmASCIIBox::setRunner({});
    EXPECT_TRUE(symbols);
    // "Sy&mbols": the chosen symbol replaces the selection, in its size.
    t.ThisTextCtrl->setSelStart(0);
    t.ThisTextCtrl->setSelLength(1);
    frmElements::setRunner([](frmElements &e) {
      e.lstSymbols->setCurrentRow(0);    // the section sign
      e.lstSymbolSize->setCurrentRow(9);  // 24
      e.cmdInsertSymbol->click();
    });
    t.mnuSymbols->trigger();
    frmElements::setRunner({});
    EXPECT_TRUE(t.ThisTextCtrl->text().startsWith(QString(QChar(0x00A7)) + "lpha"));
    prompts().queueAnswer(mb::No);  // altered: not saved
    t.close();
  });
  w.action("View &first file for item")->trigger();
  EXPECT_EQ(fontRuns, 2);
  EXPECT_EQ(readFile("corpus/a.txt"), "alpha text\r\n");
}

TEST_F(GrowerViewersTest, CtrlShiftHomeInTheTextClearsTheSelectionsAttributesAndKeepsTheSelection) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.selectRow(1);
  bool ran = false;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    ran = true;
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.ThisTextCtrl->setFocus();
    // The key goes where the user's key goes: the text box inside the control.
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(editor == t.ThisTextCtrl || t.ThisTextCtrl->isAncestorOf(editor));
    t.ThisTextCtrl->setSelStart(0);
    t.ThisTextCtrl->setSelLength(5);
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(t.ThisTextCtrl->fontBold(), 1);
    ASSERT_EQ(t.ThisTextCtrl->fontItalic(), 1);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.ThisTextCtrl->fontBold(), 0);
    EXPECT_EQ(t.ThisTextCtrl->fontItalic(), 0);
    // The key is the window's: the text box does not select to the start.
    EXPECT_EQ(t.ThisTextCtrl->selStart(), 0);
    EXPECT_EQ(t.ThisTextCtrl->selLength(), 5);
    prompts().queueAnswer(mb::No);  // altered: not saved
    t.close();
  });
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Space);
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("corpus/a.txt"), "alpha text\r\n");
}

TEST_F(GrowerViewersTest, TheClipboardIsAppendedAfterTheTextsLastWordAndBeforeItsClosingLineEnd) {
  const struct {
    const char *file, *separator, *after;
  } cases[] = {
      {"alpha text\r\n", "--", "alpha text\r\n\r\n--\r\n\r\nclip\r\n"},
      {"alpha text", "--", "alpha text\r\n\r\n--\r\n\r\nclip"},
      {"alpha text", "", "alpha text\r\n\r\nclip"},
      {"a", "--", "\r\n\r\n--\r\n\r\nclipa"},  // too short: at the caret
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    writeFile("corpus/a.txt", c.file);
    frmGrower w;
    load(w, {{"Corpus"}, {"    Text", "a.txt"}});
    w.selectRow(1);
    QString text;
    textSteps.push_back([&](frm_RTF_ASC &t) {
      QApplication::clipboard()->setText(QStringLiteral("clip"));
      t.ThisTextCtrl->setSelStart(0);
      t.mnuView->trigger();
      EXPECT_TRUE(t.Frame1->isVisible());
      t.txtSeparator->setText(QString::fromLatin1(c.separator));
      t.cmdAppend->click();
      EXPECT_FALSE(t.Frame1->isVisible());
      text = t.ThisTextCtrl->text();
      prompts().queueAnswer(mb::No);  // altered: not saved
      t.close();
    });
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_Space);
    EXPECT_EQ(text, QString::fromLatin1(c.after));
  }
}

TEST_F(GrowerViewersTest, OpenWithEditsItsListAndShowsTheFileInTheTextWindow) {
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  GrowerHost host;
  Host::install(&host);
  frmGrower w;
  host.setMainWindow(&w);
  load(w, {{"Corpus"}, {"    Text", "sub/c.txt"}});
  w.selectRow(1);
  QStringList shown;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    shown << globals().ViewFileName;
    t.close();
  });
  textSteps.push_back([&](frm_RTF_ASC &t) {
    shown << t.ThisTextCtrl->text().trimmed();
    t.close();
  });
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    prompts().queueAnswer(mb::No);  // no reload
    o.mnuEditList->trigger();
    o.mnuInternalViewer->trigger();
    o.reject();
  });
  w.action("&Open file with ...")->trigger();
  frmOpenFileWith::setRunner({});
  Host::install(nullptr);
  EXPECT_EQ(shown, QStringList({path("OpenFilePrograms.lst"), "gamma text"}));
  EXPECT_TRUE(said("Reload list of programs from file?"));
}

TEST_F(GrowerViewersTest, BadFilesAreNamedAndLeftAsTheyAre) {
  // A text far too large, a picture that promises 30,000 x 30,000 pixels,
  // a picture under the wrong ending, a broken sound, a path of 300
  // characters and one in Windows form.
  QFile big(path("corpus/huge.txt"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(200LL * 1024 * 1024));
  big.close();
  writeFile("corpus/bomb.png", test::pngHeaderOnly(30000, 30000));
  writeFile("corpus/photo.txt", readFile("corpus/b.png"));
  writeFile("corpus/broken.mp3", "not a sound");
  const QString longName = QString(296, 'n') + ".txt";
  frmGrower w;
  load(w, {{"Corpus"},
           {"    Huge", "huge.txt", "bomb.png"},
           {"    Photo", "photo.txt"},
           {"    Sound", "broken.mp3"},
           {"    Long", longName},
           {"    Windows", "C:\\Data\\a.txt"}});
  const QByteArray dataset = readFile("corpus/set.vhx");
  w.selectRow(1);
  bool refusedText = false, bombShown = false;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    refusedText = t.loadFailed() && t.ThisTextCtrl->text().isEmpty();
    t.close();
  });
  w.action("View &first file for item")->trigger();
  EXPECT_TRUE(refusedText);
  EXPECT_TRUE(said("Cannot load the following file:\r\n\r\n" + path("corpus/huge.txt") + "\r\n\r\nIt is too large"));
  imageSteps.push_back([&](frmViewImage &v) { bombShown = v.ImageKit1->hasImage(); });
  w.action("View &second file for item")->trigger();
  EXPECT_FALSE(bombShown);
  EXPECT_TRUE(said("Cannot load the following file:\r\n\r\n" + path("corpus/bomb.png")));
  w.selectRow(2);
  textSteps.push_back([&](frm_RTF_ASC &t) {
    EXPECT_TRUE(t.loadFailed());
    t.close();
  });
  w.action("View &first file for item")->trigger();
  w.selectRow(3);
  w.action("View &first file for item")->trigger();
  ASSERT_NE(test::FakeSoundBackend::last(), nullptr);
  test::FakeSoundBackend::last()->fail("The file is not a sound.");
  for (QWidget *top : QApplication::topLevelWidgets())
    if (auto *tone = qobject_cast<frmToneCue *>(top)) tone->close();
  for (int row : {4, 5}) {
    w.selectRow(row);
    frmCheckFiles::setRunner([](frmCheckFiles &c) {
      EXPECT_EQ(c.lblTextPresent->text(), "NO");
      c.cmdOK->click();
    });
    w.action("&File(s) for item")->trigger();
  }
  EXPECT_EQ(w.items().size(), 6);
  EXPECT_EQ(readFile("corpus/set.vhx"), dataset);
  EXPECT_EQ(QFileInfo(path("corpus/huge.txt")).size(), 200LL * 1024 * 1024);
}

TEST_F(GrowerViewersTest, QuickViewsTakeTheFileFromTheCurrentFolder) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "sub/c.txt", "c.png"}, {"    Gone", "gone.txt", "a.txt"}});
  QDir::setCurrent(path("corpus"));
  w.selectRow(1);
  QString shown;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    shown = t.ThisTextCtrl->text().trimmed();
    t.close();
  });
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(shown, "gamma text");
  bool picture = false;
  imageSteps.push_back([&](frmViewImage &v) { picture = v.ImageKit1->hasImage(); });
  QTest::keyClick(w.ListView1, Qt::Key_2, Qt::ControlModifier);
  EXPECT_TRUE(picture);
  w.selectRow(2);
  QTest::keyClick(w.ListView1, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(prompts().messages.last().text, "File not found on disk !\r\n\r\n" + path("corpus/gone.txt"));
  // A second file that is a text shows nothing.
  QTest::keyClick(w.ListView1, Qt::Key_2, Qt::ControlModifier);
  EXPECT_TRUE(textSteps.empty());
}

TEST_F(GrowerViewersTest, AnHtmlItemShowsInTheBrowserWindow) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepareWebEngine();
  writeFile("corpus/page.htm", "<html><head><title>Harbour page</title></head><body><p>quay</p></body></html>");
  frmGrower w;
  load(w, {{"Corpus"}, {"    Page", "page.htm"}});
  w.selectRow(1);
  QString title, address, status;
  int runs = 0;
  frmBrowser::setRunner([&](frmBrowser &b) {
    ++runs;
    b.show();
    QSignalSpy finished(b.WebBrowser1, &QWebEngineView::loadFinished);
    EXPECT_TRUE(finished.wait(10000));
    title = b.WebBrowser1->title();
    address = b.txtAddress->text();
    status = b.StatusBar1->text();
    b.close();
  });
  w.action("View &first file for item")->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(title, "Harbour page");
  EXPECT_EQ(address, path("corpus/page.htm"));
  EXPECT_EQ(status, " Done.");
}

TEST_F(GrowerViewersTest, InfoAndPreviewOpenFromTheirKeys) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt", "c.png"}});
  int infoRuns = 0, previewRuns = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &i) {
    i.show();
    ++infoRuns;
    EXPECT_EQ(i.values[0]->text(), "set.vhx");
    EXPECT_NE(i.values[1]->text(), "(not yet saved!)");
    EXPECT_EQ(i.values[3]->text(), "2");
    EXPECT_EQ(i.values[4]->text(), "1");
    EXPECT_EQ(i.values[5]->text(), path("corpus"));
    i.cmdClip->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("\r\nName of VHX file: set.vhx\r\n"));
    i.cmdOk->click();
  });
  w.action("&Info on dataset")->trigger();
  EXPECT_GE(infoRuns, 1);
  frmPreview::setRunner([&](frmPreview &p) {
    p.show();
    ++previewRuns;
    ASSERT_EQ(p.TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem *root = p.TreeView1->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Corpus");
    ASSERT_EQ(root->childCount(), 1);
    p.NodeClick(root->child(0));
    EXPECT_EQ(prompts().messages.last().text, "\r\nFile 1:     a.txt\t\r\n\r\nFile 2:     c.png\r\n");
    p.close();
  });
  w.action("&Preview tree")->trigger();
  EXPECT_EQ(previewRuns, 1);
  // A dataset never saved.
  frmGrower fresh;
  fresh.startUp(QString());
  frmTxtInfo::setRunner([&](frmTxtInfo &i) {
    i.show();
    EXPECT_EQ(i.values[1]->text(), "(not yet saved!)");
    EXPECT_EQ(i.values[2]->text(), "- - -");
    i.close();
  });
  fresh.action("&Info on dataset")->trigger();
}

TEST_F(GrowerViewersTest, F5MovesToTheNextItemWhileCtrlSpaceAndDoubleClickStay) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    One", "a.txt"}, {"    Two", "a.txt"}});
  int runs = 0;
  frmCheckFiles::setRunner([&](frmCheckFiles &c) {
    ++runs;
    c.cmdOK->click();
  });
  w.selectRow(0);
  QAction *f5 = w.action("&File(s) for item");
  EXPECT_EQ(f5->shortcut(), QKeySequence(Qt::Key_F5));
  f5->trigger();
  EXPECT_EQ(w.currentRow(), 1);
  w.action("&File(s) for item")->trigger();
  EXPECT_EQ(w.currentRow(), 2);
  // The last item stays the current one.
  w.action("&File(s) for item")->trigger();
  EXPECT_EQ(w.currentRow(), 2);
  w.selectRow(1);
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(w.currentRow(), 1);
  Q_EMIT w.ListView1->doubleClicked(w.ListView1->currentIndex());
  EXPECT_EQ(w.currentRow(), 1);
  EXPECT_EQ(runs, 5);
  EXPECT_EQ(w.items().size(), 3);
}

TEST_F(GrowerViewersTest, EnterInTheInformationWindowClosesItWhereverTheFocusStands) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  bool closed = false;
  int result = -1;
  frmTxtInfo::setRunner([&](frmTxtInfo &i) {
    i.show();
    i.cmdClip->click();
    EXPECT_EQ(prompts().messages.last().text,
              "You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option.");
    prompts().messages.clear();
    QTest::keyClick(i.cmdExplorer, Qt::Key_Return);
    closed = !i.isVisible();
    result = i.result();
    if (!closed) i.close();
  });
  w.action("&Info on dataset")->trigger();
  EXPECT_TRUE(closed);
  EXPECT_EQ(result, int(QDialog::Accepted));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.first().text.toStdString();
}

TEST_F(GrowerViewersTest, EditListMakesAMissingListFileAndAPartlyReadFileIsNeverWrittenOver) {
  // A fresh install: no program list yet.  "&Edit list" names it missing,
  // and Ctrl+S then writes it there without asking.
  GrowerHost host;
  Host::install(&host);
  frmGrower w;
  host.setMainWindow(&w);
  const QByteArray cut = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n\\pard First paragraph.\\par\n"
                         "\\pard {\\b Second paragraph that is cut";
  writeFile("corpus/cut.rtf", cut);
  load(w, {{"Corpus"}, {"    Text", "sub/c.txt"}, {"    Cut", "cut.rtf"}});
  w.selectRow(1);
  bool failed = true;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    failed = t.loadFailed();
    EXPECT_TRUE(said("Cannot locate"));
    t.ThisTextCtrl->setText("viewer\n/usr/bin/\n;");
    EXPECT_TRUE(t.SaveToViewFile());
    t.close();
  });
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    prompts().queueAnswer(mb::No);  // no reload
    o.mnuEditList->trigger();
    o.reject();
  });
  w.action("&Open file with ...")->trigger();
  frmOpenFileWith::setRunner({});
  Host::install(nullptr);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(dialogTitles.isEmpty());
  EXPECT_TRUE(readFile("OpenFilePrograms.lst").startsWith("viewer"));

  // An RTF file read only in part counts as not loaded: Ctrl+S asks a
  // name, refuses the file's own and writes another.
  w.selectRow(2);
  saveAnswers = {path("corpus/cut.rtf"), path("whole.rtf")};
  textSteps.push_back([&](frm_RTF_ASC &t) {
    EXPECT_TRUE(t.loadFailed());
    EXPECT_TRUE(t.ThisTextCtrl->text().contains("First paragraph."));
    EXPECT_TRUE(t.SaveToViewFile());
    EXPECT_EQ(dialogTitles.size(), 2);
    EXPECT_TRUE(said(path("corpus/cut.rtf") + "\r\n\r\nThis file could not be read whole"));
    t.close();
  });
  w.action("View &first file for item")->trigger();
  bool toldIncomplete = false;
  for (const MessageRequest &m : prompts().messages) toldIncomplete = toldIncomplete || m.text.contains("incomplete");
  EXPECT_TRUE(toldIncomplete);
  EXPECT_EQ(readFile("corpus/cut.rtf"), cut);
  EXPECT_TRUE(readFile("whole.rtf").contains("First paragraph."));
}

TEST_F(GrowerViewersTest, ATextShownButNotHeldWholeIsNeverSavedOverItsFileNorThroughALinkToIt) {
  // Each is shown, but written back it would come out otherwise than it is.
  const struct {
    const char *name;
    QByteArray bytes;
    const char *loss;
  } cases[] = {
      {"mixed.txt", "line one\r\nline two\nline three\r\n", "The lines of the file end in more than one way"},
      {"object.rtf",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Before {\\object\\objemb{\\*\\objdata 0102}"
       "{\\result shown}} after.\\par}",
       "The file holds pictures, embedded objects"},
      {"metafile.rtf",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Before {\\pict\\wmetafile8\\picw10\\pich10 0100090000}"
       " after.\\par}",
       "The file holds pictures, embedded objects"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    prompts().messages.clear();
    writeFile(QStringLiteral("corpus/") + c.name, c.bytes);
    const QString link = path(QStringLiteral("link-") + c.name);
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(path(QStringLiteral("corpus/") + c.name), link));
    const QString other = path(QStringLiteral("other-") + c.name);
    frmGrower w;
    load(w, {{"Corpus"}, {"    Text", c.name}});
    w.selectRow(1);
    saveAnswers = {path(QStringLiteral("corpus/") + c.name), link, other};
    dialogTitles.clear();
    bool saved = false, markKept = false;
    textSteps.push_back([&](frm_RTF_ASC &t) {
      EXPECT_TRUE(t.loadFailed());
      EXPECT_TRUE(t.ThisTextCtrl->text().contains("Before") || t.ThisTextCtrl->text().contains("line one"));
      t.ThisTextCtrl->setSelStart(t.ThisTextCtrl->textLength());
      t.ThisTextCtrl->setSelText("typed");
      // Ctrl+S as the window's own key.
      for (QAction *a : t.actions())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) a->trigger();
      saved = t.windowTitle() == "File: " + other;
      markKept = t.ThisTextCtrl->dataChanged();
      t.close();
    });
    w.action("View &first file for item")->trigger();
    EXPECT_TRUE(saved);
    EXPECT_FALSE(markKept);
    EXPECT_EQ(dialogTitles.size(), 3);
    EXPECT_TRUE(said("This text is not saved over its file"));
    bool namedLoss = false;
    for (const MessageRequest &m : prompts().messages)
      namedLoss = namedLoss || (m.text.startsWith(link + "\r\n\r\nThis file could not be read whole") &&
                                m.text.contains(QString::fromLatin1(c.loss)));
    EXPECT_TRUE(namedLoss);
    EXPECT_EQ(readFile(QStringLiteral("corpus/") + c.name), c.bytes);
    EXPECT_TRUE(readFile(QStringLiteral("other-") + c.name).contains("typed"));
  }
}

TEST_F(GrowerViewersTest, APipeNamedAsTheItemsFileIsNamedForWhatItIsAndNeverWrittenTo) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("corpus/pipe.txt")).constData(), 0600), 0);
  frmGrower w;
  load(w, {{"Corpus"}, {"    Pipe", "pipe.txt"}});
  w.selectRow(1);
  saveAnswers = {path("corpus/pipe.txt"), path("typed.txt")};
  textSteps.push_back([&](frm_RTF_ASC &t) {
    EXPECT_TRUE(t.loadFailed());
    t.ThisTextCtrl->setText("typed");
    for (QAction *a : t.actions())
      if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) a->trigger();
    t.close();
  });
  w.action("View &first file for item")->trigger();
  EXPECT_FALSE(said("Cannot locate"));
  EXPECT_TRUE(said("Cannot load the following file:\r\n\r\n" + path("corpus/pipe.txt") + "\r\n\r\nIt is a device or a pipe"));
  EXPECT_TRUE(said(path("corpus/pipe.txt") + "\r\n\r\nThis file could not be read whole"));
  EXPECT_TRUE(QFileInfo(path("corpus/pipe.txt")).exists());
  EXPECT_FALSE(QFileInfo(path("corpus/pipe.txt")).isFile());
  EXPECT_EQ(readFile("typed.txt").trimmed(), "typed");
}

// A pipe named as an item's picture opens no read that would wait for a
// writer: the image window stays empty and names it for what it is.
TEST_F(GrowerViewersTest, APipeNamedAsThePictureIsNamedForWhatItIs) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("corpus/pipe.png")).constData(), 0600), 0);
  frmGrower w;
  load(w, {{"Corpus"}, {"    Pipe", "pipe.png"}});
  w.selectRow(1);
  bool shown = true;
  imageSteps.push_back([&](frmViewImage &v) { shown = v.ImageKit1->hasImage(); });
  w.action("View &first file for item")->trigger();
  EXPECT_TRUE(imageSteps.empty());
  EXPECT_FALSE(shown);
  EXPECT_FALSE(said("Cannot locate"));
  EXPECT_TRUE(said("Cannot load the following file:\r\n\r\n" + path("corpus/pipe.png") + "\r\n\r\nIt is a device or a pipe"));
}

TEST_F(GrowerViewersTest, TheTextWindowNeverSavesOverTheDatasetBeingEditedNorThroughALinkToIt) {
  GrowerHost host;
  Host::install(&host);
  frmGrower w;
  host.setMainWindow(&w);
  // The dataset names its own file as an item's text.
  load(w, {{"Corpus"}, {"    Itself", "set.vhx"}});
  const QByteArray dataset = readFile("corpus/set.vhx");
  ASSERT_TRUE(QFile::link(path("corpus/set.vhx"), path("link.vhx")));
  saveAnswers = {path("corpus/set.vhx"), path("link.vhx"), path("tree.txt")};
  textSteps.push_back([&](frm_RTF_ASC &t) {
    for (QAction *a : t.actions())
      if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) a->trigger();
    EXPECT_EQ(t.windowTitle(), "File: " + path("tree.txt"));
    t.close();
  });
  w.action("&Copy tree to text")->trigger();
  EXPECT_TRUE(said(path("corpus/set.vhx") + "\r\n\r\nThis is the dataset being edited"));
  EXPECT_TRUE(said(path("link.vhx") + "\r\n\r\nThis is the dataset being edited"));
  EXPECT_TRUE(readFile("tree.txt").contains("Itself"));

  // Shown as the item's text, edited and saved with Ctrl+S.
  prompts().messages.clear();
  w.selectRow(1);
  saveAnswers = {path("copy.txt")};
  textSteps.push_back([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setSelStart(0);
    t.ThisTextCtrl->setSelText("typed");
    for (QAction *a : t.actions())
      if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) a->trigger();
    EXPECT_FALSE(t.ThisTextCtrl->dataChanged());
    t.close();
  });
  w.action("View &first file for item")->trigger();
  Host::install(nullptr);
  EXPECT_TRUE(said(path("corpus/set.vhx") + "\r\n\r\nThis is the dataset being edited"));
  EXPECT_EQ(readFile("corpus/set.vhx"), dataset);
  EXPECT_TRUE(readFile("copy.txt").startsWith("typed"));
}

TEST_F(GrowerViewersTest, TheTextWindowsStatusBarShowsTheFolderKeysTimeAndDate) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  QStringList names, texts;
  bool inside = true;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    t.resize(900, 600);
    QCoreApplication::processEvents();
    for (QLabel *l : t.staStatusBar1->findChildren<QLabel *>()) {
      names << l->objectName();
      texts << l->text();
      const QRect r(l->mapTo(&t, QPoint(0, 0)), l->size());
      inside = inside && t.rect().contains(r) && l->width() >= l->sizeHint().width() - 8;
    }
    t.close();
  });
  w.action("File &list")->trigger();
  EXPECT_EQ(names, QStringList({"staDrive", "CAPS", "NUM", "INS", "time", "date"}));
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts.mid(1, 3), QStringList({"CAPS", "NUM", "INS"}));
  EXPECT_EQ(texts[4].size(), 5);
  EXPECT_TRUE(texts[5].contains(QString::number(QDate::currentDate().day()))) << texts[5].toStdString();
  EXPECT_TRUE(inside);
}

TEST_F(GrowerViewersTest, TheOpenWithWindowNamesTheFileAndFolderAndShowsItsProgramsWhenOpenedAgain) {
  writeFile("OpenFilePrograms.lst", "VH_Workbench.exe\r\n" + path("bin").toUtf8() + "/\r\nToneCue.exe\r\n" +
                                        path("bin").toUtf8() + "/\r\n");
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "sub/c.txt"}});
  w.selectRow(1);
  QList<int> programColumn;
  QStringList captions;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.show();
    QCoreApplication::processEvents();
    for (QLabel *l : o.findChildren<QLabel *>()) captions << l->text();
    programColumn << o.ListView1->columnWidth(0) * 100 / o.ListView1->viewport()->width();
    o.reject();
  });
  w.action("&Open file with ...")->trigger();
  w.action("&Open file with ...")->trigger();
  frmOpenFileWith::setRunner({});
  EXPECT_TRUE(captions.contains("File to load"));
  EXPECT_TRUE(captions.contains("Directory"));
  EXPECT_TRUE(captions.contains("c.txt"));
  EXPECT_TRUE(captions.contains(path("corpus/sub")));
  ASSERT_EQ(programColumn.size(), 2);
  for (int share : programColumn) {
    EXPECT_GE(share, 25);
    EXPECT_LE(share, 40);
  }
}

TEST_F(GrowerViewersTest, TheFocusReturnsToTheItemListAfterOpenWithQuickViewAndTest) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.selectRow(1);
  frmChooseOption::setRunner([](frmChooseOption &c) { c.reject(); });  // the start question
  w.show();
  QCoreApplication::processEvents();
  frmChooseOption::setRunner({});
  QWidget *elsewhere = nullptr;
  for (QWidget *c : w.findChildren<QWidget *>())
    if (c != w.ListView1 && c->focusPolicy() != Qt::NoFocus && c->isVisible() && !w.ListView1->isAncestorOf(c)) {
      elsewhere = c;
      break;
    }
  ASSERT_NE(elsewhere, nullptr);
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) { o.reject(); });
  textSteps.push_back([](frm_RTF_ASC &t) { t.close(); });
  const QList<std::function<void()>> commands = {
      [&] { w.action("&Open file with ...")->trigger(); },
      [&] {
        QDir::setCurrent(path("corpus"));
        QTest::keyClick(w.ListView1, Qt::Key_1, Qt::ControlModifier);
      },
      [&] {
        prompts().queueAnswer(mb::Cancel);
        w.action("&Test with Varnholt")->trigger();
      },
  };
  for (int i = 0; i < commands.size(); ++i) {
    elsewhere->setFocus();
    ASSERT_EQ(w.focusWidget(), elsewhere);
    commands[i]();
    EXPECT_EQ(w.focusWidget(), w.ListView1) << "command " << i;
  }
  frmOpenFileWith::setRunner({});
  EXPECT_TRUE(said("This function will load the current dataset with Varnholt"));
}

TEST_F(GrowerViewersTest, AFileNameTheDatasetCannotWriteIsRefusedInTheFileCheckWindow) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.selectRow(1);
  frmCheckFiles::setRunner([&](frmCheckFiles &c) {
    c.show();
    c.Text1->selectAll();
    QTest::keyClicks(c.Text1, ";oops.txt");
    c.cmdOK->click();
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(prompts().messages.last().text, "This file name cannot be used: it begins with \";\", which marks a comment.");
    c.Text1->selectAll();
    QTest::keyClicks(c.Text1, "sub/c.txt");
    c.cmdOK->click();
    EXPECT_FALSE(c.isVisible());
  });
  w.action("&File(s) for item")->trigger();
  EXPECT_EQ(w.items()[1].file1, "sub/c.txt");
}

TEST_F(GrowerViewersTest, TheBrowserGoesHomeBackForwardAndLoadsTheTypedAddressFromALocalServer) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepareWebEngine();
  // Two pages served from this machine, each titled by its path.
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
    while (QTcpSocket *socket = server.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
        const QByteArray request = socket->readAll();
        const QByteArray page = request.mid(4, request.indexOf(' ', 4) - 4);
        const QByteArray body = "<html><head><title>" + page + "</title></head><body>" + page + "</body></html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
      });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  const QString root = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
  globals().BrowserAddress = root + "/quay";
  QStringList titles;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    QSignalSpy finished(b.WebBrowser1, &QWebEngineView::loadFinished);
    const auto step = [&](const std::function<void()> &run) {
      if (run) run();
      if (!finished.wait(10000)) titles << "(no page)";
      else titles << b.WebBrowser1->title();
    };
    step({});
    step([&] {
      b.txtAddress->setText(root + "/harbour");
      b.mnuLoad->trigger();
    });
    step([&] { b.mnuBack->trigger(); });
    step([&] { b.mnuForward->trigger(); });
    step([&] { b.mnuHome->trigger(); });
    EXPECT_EQ(b.txtAddress->text(), root + "/quay");
    // An empty address box loads nothing.
    b.txtAddress->clear();
    const int loads = int(finished.count());
    b.mnuLoad->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(b.WebBrowser1->url().toString(), root + "/quay");
    EXPECT_EQ(finished.count(), loads);
    b.close();
  });
  frmBrowser::showModal();
  EXPECT_EQ(titles, QStringList({"/quay", "/harbour", "/quay", "/harbour", "/quay"}));
}

TEST_F(GrowerViewersTest, MoreSymbolsInsertsTheChosenCharactersInTheirFontAndRemembersFontAndSize) {
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}});
  w.selectRow(1);
  QString fontChosen, text, insertedFont;
  textSteps.push_back([&](frm_RTF_ASC &t) {
    t.ThisTextCtrl->setSelStart(0);
    frmASCIIBox::setRunner([&](frmASCIIBox &b) {
      EXPECT_EQ(b.windowTitle(), "All available fonts");
      EXPECT_EQ(b.cmdChoose->text(), QStringLiteral("Click &font to use  ( %1 )").arg(b.WhichFont->count()));
      ASSERT_GE(b.WhichFont->count(), 2);
      for (const QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow})
        EXPECT_EQ(test::layoutProblemsAt(&b, size), QStringList()) << size.width();
      // Codes 33 to 255 less the five the code page leaves undefined.
      EXPECT_EQ(b.WhichChar->count(), 223 - 5);
      EXPECT_EQ(b.WhichChar->item(0)->text(), "!");
      EXPECT_EQ(b.WhichChar->item(0x80 - 33)->text(), QString(QChar(0x20AC)));
      b.WhichFont->setCurrentRow(1);
      b.cmdChoose->click();
      fontChosen = b.WhichFont->currentItem()->text();
      EXPECT_EQ(b.WhichChar->font().family(), fontChosen);
      b.WhichChar->clearSelection();
      b.WhichChar->item(0)->setSelected(true);   // "!"
      b.WhichChar->item(2)->setSelected(true);   // "#"
      b.WhichChar->setCurrentRow(2, QItemSelectionModel::NoUpdate);
      b.cmdValue->click();
      EXPECT_EQ(prompts().messages.last().text, "Number & Symbol :  35  #");
      for (int i = 0; i < 3; ++i) b.cmdZoomIn->click();  // 12, 14, 18, 24
      EXPECT_EQ(b.characterSize(), 24);
      b.cmdZoomOut->click();
      EXPECT_EQ(b.characterSize(), 18);
      b.cmdInsert->click();
    });
    t.mnuMoreSymbols->trigger();
    text = t.ThisTextCtrl->text();
    t.ThisTextCtrl->setSelStart(0);
    t.ThisTextCtrl->setSelLength(2);
    insertedFont = t.ThisTextCtrl->fontName();
    // The next opening comes back to the font and size; Esc forgets a change.
    frmASCIIBox::setRunner([&](frmASCIIBox &b) {
      EXPECT_EQ(b.WhichFont->currentRow(), 1);
      EXPECT_EQ(b.characterSize(), 18);
      b.cmdZoomIn->click();
      QTest::keyClick(b.WhichChar, Qt::Key_Escape);
    });
    t.mnuMoreSymbols->trigger();
    frmASCIIBox::setRunner([&](frmASCIIBox &b) {
      EXPECT_EQ(b.characterSize(), 18);
      b.cmdCancel->click();
    });
    t.mnuMoreSymbols->trigger();
    EXPECT_EQ(t.ThisTextCtrl->text(), text);
    t.ThisTextCtrl->setDataChanged(false);
    t.close();
  });
  w.action("View &first file for item")->trigger();
  frmASCIIBox::setRunner({});
  EXPECT_TRUE(text.startsWith("!#alpha text")) << text.toStdString();
  EXPECT_EQ(insertedFont, fontChosen);
}

TEST_F(GrowerViewersTest, ThePreviewShowsTheProgramFoldersPicturesClosedAndOpenWhenSelected) {
  const auto picture = [this](const char *name, QColor colour) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path(name)));
  };
  picture("BK_CLOSE.BMP", Qt::green);
  picture("BK_OPEN.BMP", Qt::blue);
  picture("FolderClosed.ico", Qt::red);
  picture("FolderOpen.ico", Qt::yellow);
  frmGrower w;
  load(w, {{"Corpus"}, {"    Text", "a.txt"}, {"    Group", "DUMMY.RTF"}});
  const auto colour = [](const QIcon &icon, QIcon::Mode mode) {
    return QColor(icon.pixmap(QSize(16, 16), mode).toImage().pixel(8, 8));
  };
  int runs = 0;
  frmPreview::setRunner([&](frmPreview &p) {
    p.show();
    ++runs;
    ASSERT_EQ(p.TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem *root = p.TreeView1->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    for (QTreeWidgetItem *folder : {root, root->child(1)}) {
      EXPECT_EQ(colour(folder->icon(0), QIcon::Normal), QColor(Qt::red));
      EXPECT_EQ(colour(folder->icon(0), QIcon::Selected), QColor(Qt::yellow));
    }
    EXPECT_EQ(colour(root->child(0)->icon(0), QIcon::Normal), QColor(Qt::green));
    EXPECT_EQ(colour(root->child(0)->icon(0), QIcon::Selected), QColor(Qt::blue));
    p.close();
  });
  w.action("&Preview tree")->trigger();
  EXPECT_EQ(runs, 1);
}

TEST_F(GrowerViewersTest, OpenWithPreselectsTheTextToolForTypesTheMakersTableNamesNoProgramFor) {
  writeFile("corpus/film.mp4", "x");
  writeFile("corpus/talk.odp", "x");
  writeFile("corpus/logo.ico", "x");
  writeFile("corpus/old.zip", "x");
  writeFile("corpus/post.ibx", "x");
  QByteArray list;
  for (const char *program : {"GOM.EXE", "soffice.exe", "IconEditor.exe", "ArchiveManager.exe", "MailReader.exe",
                              "VH_Workbench.exe", "ToneCue.exe"})
    list += QByteArray(program) + "\r\n" + path("bin").toUtf8() + "/\r\n";
  writeFile("OpenFilePrograms.lst", list);
  frmGrower w;
  load(w, {{"Corpus"},
           {"    Film", "film.mp4"},
           {"    Talk", "talk.odp"},
           {"    Horn", "s.wav"},
           {"    Logo", "logo.ico"},
           {"    Old", "old.zip"},
           {"    Post", "post.ibx"}});
  QStringList chosen;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.show();
    chosen << (o.ListView1->currentItem() ? o.ListView1->currentItem()->text(0) : QString());
    o.reject();
  });
  for (int row : {1, 2, 3, 4, 5, 6}) {
    w.selectRow(row);
    w.action("&Open file with ...")->trigger();
  }
  frmOpenFileWith::setRunner({});
  ASSERT_EQ(chosen.size(), 6);
  for (int i : {0, 1, 3, 4, 5}) EXPECT_TRUE(chosen[i].startsWith("VH_Workbench")) << i << chosen[i].toStdString();
  EXPECT_TRUE(chosen[2].startsWith("ToneCue")) << chosen[2].toStdString();
}

TEST_F(GrowerViewersTest, ThePreviewKeepsAnItemWhoseLabelIsBlanksAtItsLevel) {
  frmGrower w;
  // The blank label stands at level 2; "Под" (level 3) hangs below it, not
  // below "Ä" before it.
  load(w, {{"Corpus"}, {"    Ä", "a.txt"}, {"    ", "b.txt"}, {"        Под", "c.txt"}});
  int runs = 0;
  frmPreview::setRunner([&](frmPreview &p) {
    p.show();
    ++runs;
    ASSERT_EQ(p.TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem *root = p.TreeView1->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QString::fromUtf8("Ä"));
    EXPECT_EQ(root->child(0)->childCount(), 0);
    EXPECT_EQ(root->child(1)->text(0), QString());
    ASSERT_EQ(root->child(1)->childCount(), 1);
    EXPECT_EQ(root->child(1)->child(0)->text(0), QString::fromUtf8("Под"));
    p.close();
  });
  w.action("&Preview tree")->trigger();
  frmPreview::setRunner({});
  EXPECT_EQ(runs, 1);
}

TEST_F(GrowerViewersTest, OpenWithPreselectsOnlyTheEntriesNamedExactlyAsTheTypesProgram) {
  writeFile("corpus/letter.doc", "x");
  writeFile("corpus/horn.wav", "x");
  QByteArray list;
  for (const char *program : {"WINWORD.EXE", "ToneCue.exe", "VH_Workbench.exe", "winword.exe", "tonecue.exe"})
    list += QByteArray(program) + "\r\n" + path("bin").toUtf8() + "/\r\n";
  writeFile("OpenFilePrograms.lst", list);
  frmGrower w;
  load(w, {{"Corpus"}, {"    Letter", "letter.doc"}, {"    Horn", "horn.wav"}});
  QList<QStringList> chosen;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.show();
    QStringList names;
    if (o.ListView1->currentItem()) names << o.ListView1->currentItem()->text(0);
    for (QTreeWidgetItem *item : o.ListView1->selectedItems()) names << item->text(0);
    chosen << names;
    o.reject();
  });
  for (int row : {1, 2}) {
    w.selectRow(row);
    w.action("&Open file with ...")->trigger();
  }
  frmOpenFileWith::setRunner({});
  ASSERT_EQ(chosen.size(), 2);
  EXPECT_EQ(chosen[0], QStringList({"WINWORD.EXE", "WINWORD.EXE"}));
  EXPECT_EQ(chosen[1], QStringList({"ToneCue.exe", "ToneCue.exe"}));
}

}  // namespace
}  // namespace vh::grower
