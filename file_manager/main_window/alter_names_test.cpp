// "Alter &file names" from the Edit menu, and the renaming rules beneath it.

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/directory_lister.h"
#include "file_manager/main_window/alter_names_command.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/two_drive/alter_names.h"
#include "file_manager/two_drive/alter_names_window.h"

namespace vh::shelver {
namespace {

TEST(AlterNamesRules, NewNamesOfEachCommand) {
  EXPECT_EQ(sectionReplacedName("report_v1_v1.txt", "v1", "v2", false), "report_v2_v1.txt");
  EXPECT_TRUE(sectionReplacedName("Report_V1.txt", "v1", "v2", false).isNull());
  EXPECT_EQ(sectionReplacedName("a.txt", "", "_old", true), "a.txt_old");
  EXPECT_EQ(sectionReplacedName("a_draft.txt", "_draft", "", false), "a.txt");
  EXPECT_EQ(numberedName(3, 2, "a.txt"), "03_a.txt");
  EXPECT_EQ(numberedName(120, 2, "a.txt"), "120_a.txt");
  EXPECT_EQ(numberedName(7, 4, "a.txt"), "0007_a.txt");
  EXPECT_EQ(numberingRemovedName("007_report.txt"), "report.txt");
  EXPECT_EQ(numberingRemovedName("2019__x.doc"), "x.doc");
  EXPECT_TRUE(numberingRemovedName("report.txt").isNull());
  EXPECT_TRUE(numberingRemovedName("12_3").isEmpty());
  EXPECT_FALSE(numberingRemovedName("12_3").isNull());
  EXPECT_EQ(numberDigitsFor(12), 2);
  EXPECT_EQ(numberDigitsFor(100), 3);
  EXPECT_EQ(numberDigitsFor(1000), 4);
  const struct {
    const char *typed;
    int length;
  } lengths[] = {{"0", 0}, {"256", 0}, {"abc", 0}, {"", 0}, {"1", 1}, {"255", 255}, {" 12 ", 12}, {"8.4", 8}};
  for (const auto &c : lengths) EXPECT_EQ(targetNameLength(c.typed), c.length) << c.typed;
  for (const char *bad : {"", "  ", "a/b", "..", "."}) EXPECT_FALSE(newNameProblem(bad).isEmpty()) << bad;
  EXPECT_TRUE(newNameProblem("..a").isEmpty());
  EXPECT_FALSE(newSectionProblem("/x").isEmpty());
  EXPECT_FALSE(newSectionProblem("..").isEmpty());
  EXPECT_TRUE(newSectionProblem("_v2").isEmpty());
}

class AlterNamesTest : public ShelverFixture {
 protected:
  void openOn(const QStringList &selected) {
    start({root});
    installAlterNamesCommand(*window);
    window->selectNames(selected);
  }
  QByteArray contents(const QString &name) {
    QFile f(root + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
};

TEST(AlterNamesRename, NeverReplacesAnExistingFileNorLeavesTheFolder) {
  QTemporaryDir dir;
  const auto make = [&](const char *name, const QByteArray &bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  make("a.txt", "A");
  make("b.txt", "B");
  EXPECT_FALSE(renameInFolder(dir.path(), "a.txt", "b.txt"));
  QFile b(dir.filePath("b.txt"));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_EQ(b.readAll(), "B");
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("a.txt")));
  EXPECT_FALSE(renameInFolder(dir.path(), "a.txt", "../a.txt"));
  EXPECT_FALSE(renameInFolder(dir.path(), "a.txt", "sub/a.txt"));
  EXPECT_FALSE(renameInFolder(dir.path(), "missing.txt", "c.txt"));
  EXPECT_TRUE(renameInFolder(dir.path(), "a.txt", "c.txt"));
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("c.txt")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.txt")));
}

TEST_F(AlterNamesTest, AltF6InTheListOpensTheWindowOnTheSelectedFiles) {
  openOn({"Jan1.txt", "Jan3.rtf"});
  window->dirListView->setFocus();
  QString selected;
  frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
    selected = w.lblSelected->text();
    w.cmdCancel->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F6, Qt::AltModifier);
  frmAlterFileNames::setRunner({});
  EXPECT_EQ(selected, "2");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(AlterNamesTest, NumbersThenRemovesNumberingOnTheNamesTheFirstCommandGave) {
  openOn({"Jan1.txt", "Jan3.rtf"});
  const QStringList listed = names();
  const int first = listed.indexOf("Jan1.txt") + 1, second = listed.indexOf("Jan3.rtf") + 1;
  int shown = 0;
  frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
    ++shown;
    EXPECT_EQ(w.lblSelected->text(), "2");
    EXPECT_TRUE(w.optDigits[0]->isChecked());
    prompts().queueAnswer(mb::Yes);
    w.cmdNumberFiles->click();
    EXPECT_EQ(prompts().messages.first().text,
              "Renumber [ 2 ] selected files?\r\n\r\n(remove any numbering present before this operation)");
    EXPECT_EQ(prompts().messages.last().text, "[ 2 ] files renumbered.");
    EXPECT_TRUE(w.txtFilesAltered->toPlainText().contains(QStringLiteral("Jan1.txt   =>   %1_Jan1.txt").arg(first, 2, 10, QLatin1Char('0'))));
    // The second command finds the files under their new names.
    prompts().queueAnswer(mb::Yes);
    w.cmdRemoveNumbering->click();
    EXPECT_EQ(prompts().messages.last().text, "Numbering removed for [ 2 ] files.");
    w.cmdCancel->click();
  });
  run(kAlterFileNames);
  frmAlterFileNames::setRunner({});
  EXPECT_EQ(shown, 1);
  (void)second;
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan3.rtf"));
  // A run ended: the folder is among today's and listed again.
  EXPECT_TRUE(window->TodaysFolders.contains(window->txtFullPath->text()));
  EXPECT_EQ(names(), listed);
}

TEST_F(AlterNamesTest, ReplacingASectionRefusesATakenNameAndAnEscapingSection) {
  openOn({"Jan1.txt", "Jan4.txt"});
  frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
    w.txtOldExtension->setText("1");
    w.txtNewExtension->setText("4");
    prompts().queueAnswer(mb::Yes);  // go on after the refused file
    w.cmdProceed->click();
    // Jan1.txt onto the existing Jan4.txt: refused, never replaced.
    ASSERT_GE(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages.at(0).text,
              "Error renaming file: \r\n\r\nJan1.txt\r\n\r\nTo: \r\n\r\nJan4.txt\r\n\r\nContinue to next file?");
    // Jan4.txt holds no "1" and is not taken.
    EXPECT_EQ(prompts().messages.last().text, "0 files renamed.");
    prompts().messages.clear();
    w.txtOldExtension->setText("Jan");
    w.txtNewExtension->setText("../Jan");
    w.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages.at(0).text.contains("NEW section cannot hold"));
    w.cmdCancel->click();
  });
  run(kAlterFileNames);
  frmAlterFileNames::setRunner({});
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_EQ(contents("Jan4.txt").size(), 500);
  EXPECT_FALSE(QFileInfo::exists(path("Jan1.txt")));
  // The sections typed are kept in the settings.
  EXPECT_EQ(window->settings.text(118), "Jan");
  EXPECT_EQ(window->settings.text(119), "../Jan");
}

TEST_F(AlterNamesTest, ALengthRunWaitsForEachDecisionWithTheOtherCommandsOff) {
  openOn({"Jan1.txt", "jan2.txt", "old.txt"});
  frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
    for (const char *bad : {"0", "256", "x"}) {
      prompts().messages.clear();
      w.txtTargetFileNameLength->setText(bad);
      w.cmdAlterSize->click();
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages.at(0).text, "Invalid target file name length!");
      EXPECT_FALSE(w.lengthRunActive());
    }
    prompts().messages.clear();
    w.txtTargetFileNameLength->setText("6");
    w.cmdAlterSize->click();
    ASSERT_TRUE(w.lengthRunActive());
    EXPECT_FALSE(w.cmdNumberFiles->isEnabled());
    EXPECT_FALSE(w.cmdProceed->isEnabled());
    const QString firstShown = w.lblOldName->text();
    EXPECT_EQ(w.lblOldLength->text().toInt(), firstShown.size());
    EXPECT_GT(firstShown.size(), 6);
    // A longer name is asked about; No keeps the run waiting.
    w.txtNewName->setText("longer_than_six.txt");
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.txtNewName, Qt::Key_Return);
    EXPECT_TRUE(w.lengthRunActive());
    EXPECT_EQ(prompts().messages.last().text,
              "New file length name greater than target of 6 characters.\r\n\r\nUse new file name nonetheless ?\r\n");
    // A name leaving the folder is refused and the run waits.
    w.txtNewName->setText("../a");
    QTest::keyClick(w.txtNewName, Qt::Key_Return);
    EXPECT_TRUE(w.lengthRunActive());
    EXPECT_EQ(w.lblOldName->text(), firstShown);
    w.txtNewName->setText("a1.txt");
    QTest::keyClick(w.txtNewName, Qt::Key_Return);
    EXPECT_TRUE(w.lengthRunActive());
    EXPECT_NE(w.lblOldName->text(), firstShown);
    w.cmdJustContinue->click();
    // Escape ends the run and empties the fields, no summary.
    prompts().messages.clear();
    if (w.lengthRunActive()) QTest::keyClick(w.txtNewName, Qt::Key_Escape);
    EXPECT_FALSE(w.lengthRunActive());
    EXPECT_TRUE(w.lblOldName->text().isEmpty());
    EXPECT_TRUE(w.txtNewName->text().isEmpty());
    EXPECT_TRUE(w.cmdNumberFiles->isEnabled());
    EXPECT_TRUE(prompts().messages.isEmpty());
    // Closing during a run ends it and touches nothing more.
    w.cmdAlterSize->click();
    EXPECT_TRUE(w.lengthRunActive());
    w.cmdCancel->click();
    EXPECT_FALSE(w.lengthRunActive());
  });
  run(kAlterFileNames);
  frmAlterFileNames::setRunner({});
  EXPECT_TRUE(QFileInfo::exists(root + "/a1.txt"));
  EXPECT_TRUE(names().contains("a1.txt"));
  EXPECT_EQ(window->settings.text(120), "6");
}

TEST_F(AlterNamesTest, UnderscoresAndTheClipboardList) {
  ASSERT_TRUE(makeDatedFile(root + "/my old notes.txt", 3, QDateTime::currentDateTime()));
  openOn({"my old notes.txt", "Jan1.txt"});
  frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
    w.cmdSpacesToUnderscoresAndCaps->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(w.txtFilesAltered->toPlainText(), "my old notes.txt   =>   My_Old_Notes.txt\n");
    w.cmdToClipboard->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "my old notes.txt   =>   My_Old_Notes.txt\r\n");
    w.cmdCancel->click();
  });
  run(kAlterFileNames);
  frmAlterFileNames::setRunner({});
  EXPECT_TRUE(QFileInfo::exists(root + "/My_Old_Notes.txt"));
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
}

TEST_F(AlterNamesTest, EnterInTheSectionAndLengthBoxesRenamesNothing) {
  openOn({"Jan1.txt"});
  frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
    w.show();
    w.txtOldExtension->setText("Jan");
    w.txtNewExtension->setText("Feb");
    for (QLineEdit *box : {w.txtOldExtension, w.txtNewExtension, w.txtTargetFileNameLength}) {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtFilesAltered->toPlainText().isEmpty());
    w.cmdCancel->click();
  });
  run(kAlterFileNames);
  frmAlterFileNames::setRunner({});
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_FALSE(QFileInfo::exists(root + "/Feb1.txt"));
}

// A name the system's encoding cannot give back is shown with a stand-in
// character, and a file of the stand-in name may lie beside it: a rename
// by the shown name would change that other file.
TEST_F(AlterNamesTest, AFileWhoseNameTheEncodingCannotGiveBackIsLeftOutAndNamed) {
  const QByteArray raw = QFile::encodeName(root) + "/caf\xe9 one.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const QString standIn = QStringLiteral("caf") + QChar(QChar::ReplacementCharacter) + QStringLiteral(" one.txt");
  ASSERT_TRUE(makeDatedFile(root + "/" + standIn, 4, QDateTime::currentDateTime()));
  openOn({"Jan1.txt"});
  int inexact = -1;
  for (int r = 0; r < window->listModel->rowCount(); ++r)
    if (!window->listModel->row(r).nameReachable()) inexact = r;
  ASSERT_GE(inexact, 0);
  const struct {
    const char *what;
    bool withJan1;
    int shown;  // openings of the window
  } cases[] = {{"alone", false, 0}, {"with a file of a valid name", true, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    window->dirListView->clearSelection();
    if (c.withJan1) window->selectNames({"Jan1.txt"});
    window->dirListView->selectionModel()->select(window->listModel->index(inexact, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts().messages.clear();
    int shown = 0;
    QString selected;
    frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
      ++shown;
      selected = w.lblSelected->text();
      w.cmdSpacesToUnderscores->click();
      w.cmdCancel->click();
    });
    run(kAlterFileNames);
    frmAlterFileNames::setRunner({});
    EXPECT_EQ(shown, c.shown);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().first(), unreachableNameText(standIn));
    if (c.shown) EXPECT_EQ(selected, "1");
    EXPECT_TRUE(QFileInfo::exists(root + "/" + standIn)) << "the file of the stand-in name keeps its name";
    struct stat st {};
    EXPECT_EQ(::stat(raw.constData(), &st), 0);
  }
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
}

TEST_F(AlterNamesTest, NothingSelectedSaysSo) {
  openOn({});
  window->dirListView->clearSelection();
  int shown = 0;
  frmAlterFileNames::setRunner([&](frmAlterFileNames &) { ++shown; });
  run(kAlterFileNames);
  frmAlterFileNames::setRunner({});
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(messages(), QStringList{"No files selected."});
}

}  // namespace
}  // namespace vh::shelver
