#include "common/file_dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "common/core/test_host_settings.h"
#include "common/file_dialogs/folder_tree.h"
#include "common/platform/drives.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::PromptRecorder;

const QStringList kRoles = {"FileDialogLastFolder", "FileDialogLastPattern", "DefaultFolder", "ShowPdfFiles",
                            "ShowTextFiles", "ShowHtmlFiles", "ShowOfficeFiles", "ShowImageFiles",
                            "CustomPatternText", "CustomPatternIndex", "FileDialog.Left", "FileDialog.Top",
                            "FileDialog.Width", "FileDialog.Height", "FileListColumnWidths.1"};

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
  Host &host() { return host_.host(); }

  QTemporaryDir root_;
  QString folder_;
  QString savedCurrent_;
  test::ScopedSettingsHost host_{kRoles};
};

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
  bool stopShown = false, treeDisabled = false;
  QTimer::singleShot(0, d.get(), [&] {
    stopShown = d->cmdEscape->isVisible();
    treeDisabled = !d->dirTree->isEnabled();
    d->GoToFolder(folder_);  // ignored while listing
    d->close();              // waits for the listing to stop
    EXPECT_TRUE(d->isVisible());
  });
  d->GoToFolder(big);
  EXPECT_TRUE(stopShown);
  EXPECT_TRUE(treeDisabled);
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

}  // namespace
}  // namespace vh
