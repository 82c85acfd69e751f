#include "dataset_maker/grower_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QWindow>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QMenu>
#include "common/platform/system/units.h"
#include <deque>
#include <fcntl.h>
#include <unistd.h>
#include <functional>

#include "common/file_dialogs/edit_node_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/datasets/dataset.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/directory_lister.h"
#include "common/core/folder_tree.h"
#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/event_wait.h"
#include "common/core/saving_notice.h"
#include <QApplication>
#include <QTextEdit>
#include <QPlainTextEdit>
#include "common/viewer_dialogs/open_with.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_question.h"
#include "common/core/find_string_in_list.h"
#include "dataset_maker/grower_dialogs.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_settings.h"
#include "dataset_maker/grower_picker.h"
#include "dataset_maker/item_windows.h"
#include "dataset_maker/viewer_windows.h"

namespace vh::grower {
namespace {

using PickerStep = std::function<void(frmMyGetFile &)>;

class GrowerWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    globals() = GrowerGlobals{};
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogTitles << r.title;
      if (saveAnswers.empty()) return std::nullopt;
      const QString a = saveAnswers.front();
      saveAnswers.pop_front();
      return a.isEmpty() ? std::nullopt : std::optional<QString>(a);
    });
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
    frmMyGetFile::setRunner([this](frmMyGetFile &w) {
      ++pickerRuns;
      pickerModes << globals().GetFileMode;
      w.show();
      ASSERT_FALSE(pickerSteps.empty()) << "an unexpected file picker";
      PickerStep step = pickerSteps.front();
      pickerSteps.pop_front();
      step(w);
      w.close();
    });
    frmWarn::setRunner([this](frmWarn &w) {
      ++warnRuns;
      warnLabels << w.lblWarn->text();
      if (warnAnswer == 1) w.cmdYesSave->click();
      else if (warnAnswer == 0) w.cmdNoSave->click();
      else if (warnAnswer == -1) w.cmdCancel->click();
      else w.close();  // the title bar
    });
    frmDoExit::setRunner([this](frmDoExit &w) { (exitYes ? w.cmdYes : w.cmdNo)->click(); });
    frmChooseOption::setRunner([](frmChooseOption &w) { w.cmdVHXFromTree->click(); });
    frmEditNode::setRunner([this](frmEditNode &w) {
      if (editTexts.empty()) {
        w.cmdReject->click();
        return;
      }
      w.txtEditNode->setText(editTexts.front());
      editTexts.pop_front();
      w.cmdAccept->click();
    });
    // The file check window takes the label the test gives, as the label
    // editor did, and accepts.
    frmCheckFiles::setRunner([this](frmCheckFiles &w) {
      w.show();
      if (!editTexts.empty()) {
        w.txtEditNode->setText(editTexts.front());
        editTexts.pop_front();
      }
      w.cmdOK->click();
    });
    frmViewImage::setRunner([this](frmViewImage &w) {
      w.show();
      imageCaptions << w.windowTitle();
      w.close();
    });
    makeTexts();
  }
  void TearDown() override {
    frmCheckFiles::setRunner({});
    frmViewImage::setRunner({});
    setFileDialogHook({});
    setProgramStarter({});
    frmMyGetFile::setRunner({});
    frmWarn::setRunner({});
    frmDoExit::setRunner({});
    frmChooseOption::setRunner({});
    frmEditNode::setRunner({});
    frmAskToMakeDataset::setRunner({});
    frmFindStingInList::setRunner({});
    ProgramFolderTest::TearDown();
  }

  void makeTexts() {
    for (const char *f : {"corpus/a.txt", "corpus/b.txt", "corpus/skip.rtf", "corpus/sub/c.txt",
                          "corpus/sub/deeper/d.txt", "corpus/sub-x/e.txt", "corpus/old.vhx"}) {
      QDir().mkpath(QFileInfo(path(f)).absolutePath());
      writeFile(f, "text\r\n");
    }
    QDir().mkpath(path("out"));
  }

  // Makes a dataset in the picker of the directory lister.
  void makeDataset(frmGrower &w, const QString &folder, const QStringList &selected, int way,
                   const QString &pattern = QStringLiteral("*.txt")) {
    frmAskToMakeDataset::setRunner([way, pattern](frmAskToMakeDataset &d) {
      d.txtSearchSpec->setCurrentText(pattern);
      (way == 1 ? d.cmdFlat : way == 2 ? d.cmdBranch : d.cmdCancel)->click();
    });
    pickerSteps.push_back([folder, selected](frmMyGetFile &p) {
      p.GoToFolder(folder);
      showAll(p);
      if (!selected.isEmpty()) p.selectNames(selected);
      p.mnuMakeDataset->trigger();
    });
    w.action("Directory &lister")->trigger();
  }

  static void showAll(frmMyGetFile &p) {
    p.txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
    p.Reread();
  }

  static QList<std::pair<int, QString>> tree(const QByteArray &bytes) {
    QList<std::pair<int, QString>> out;
    for (const NodeRecord &n : parseDataset(bytes, ";", QString()).nodes) out.append({n.Level, n.Label});
    return out;
  }

  void openDataset(frmGrower &w, const QString &file) {
    pickerSteps.push_back([file](frmMyGetFile &p) {
      p.GoToFolder(QFileInfo(file).absolutePath());
      p.selectNames({QFileInfo(file).fileName()});
      p.mnuProceed->trigger();
    });
    w.action("&Open dataset")->trigger();
  }

  std::deque<QString> saveAnswers;
  QStringList dialogTitles;
  QList<ProgramStart> started;
  std::deque<PickerStep> pickerSteps;
  QList<int> pickerModes;
  int pickerRuns = 0;
  int warnRuns = 0;
  int warnAnswer = 0;
  QStringList warnLabels;
  bool exitYes = true;
  std::deque<QString> editTexts;
  QStringList imageCaptions;
};

TEST_F(GrowerWindowTest, BranchDatasetFromTheListerOpensEditsAndSavesAsTheCorpusProgramReadsIt) {
  frmGrower w;
  w.startUp(QString());
  saveAnswers.push_back(path("out/branch.vhx"));
  makeDataset(w, path("corpus"), {}, 2);
  ASSERT_TRUE(QFileInfo::exists(path("out/branch.vhx")));
  EXPECT_EQ(dialogTitles.value(0), "Save dataset file to disk (contains 5 files)");
  const QByteArray bytes = readFile("out/branch.vhx");
  // Each folder is followed by its own subtree; "sub-x" comes after all of "sub".
  const QList<std::pair<int, QString>> expected = {{1, "corpus"}, {2, "a.txt"},   {2, "b.txt"},
                                                   {2, "sub"},    {3, "c.txt"},   {3, "deeper"},
                                                   {4, "d.txt"},  {2, "sub-x"},   {3, "e.txt"}};
  EXPECT_EQ(tree(bytes), expected);
  // Saved outside the start folder: the home folder is the start folder and
  // every name resolves there.
  const DatasetContent c = parseDataset(bytes, ";", QString());
  EXPECT_EQ(c.header.value(0), path("corpus"));
  for (const NodeRecord &n : c.nodes) {
    if (n.FileName == "DUMMY.RTF") continue;
    EXPECT_TRUE(QFileInfo::exists(resolveListedPath(c.header[0], n.FileName))) << n.FileName.toStdString();
  }

  openDataset(w, path("out/branch.vhx"));
  ASSERT_EQ(w.items().size(), 9);
  EXPECT_EQ(w.DatasetPath, path("out/branch.vhx"));
  EXPECT_EQ(w.frameMain->title(), " " + path("out/branch.vhx") + " ");
  EXPECT_EQ(w.findChild<QLabel *>("lblRunningCount")->text(), "Nodes: 9  |  Terminal: 5");
  w.selectRow(8);  // e.txt
  w.action("Shift item to &left")->trigger();
  EXPECT_EQ(w.items()[8].label, "    e.txt");
  EXPECT_EQ(w.DatasetChanged, 1);
  w.action("&Save dataset")->trigger();
  EXPECT_EQ(w.DatasetChanged, 0);
  QList<std::pair<int, QString>> edited = expected;
  edited[8] = {2, "e.txt"};
  EXPECT_EQ(tree(readFile("out/branch.vhx")), edited);
}

TEST_F(GrowerWindowTest, FlatDatasetMustLieBesideItsFiles) {
  frmGrower w;
  w.startUp(QString());
  prompts().queueAnswer(mb::Yes);  // "Make a dataset with 2 files ?"
  saveAnswers.push_back(path("out/flat.vhx"));
  saveAnswers.push_back(path("corpus/flat.vhx"));
  makeDataset(w, path("corpus"), {"a.txt", "b.txt"}, 1);
  bool refused = false, made = false;
  for (const MessageRequest &m : prompts().messages) {
    refused |= m.text.startsWith("You must save the dataset file to the same folder as the text files it refers to!");
    made |= m.text.startsWith("flat\r\n\r\nsuccessfuly created.");
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(made);
  EXPECT_FALSE(QFileInfo::exists(path("out/flat.vhx")));
  const QList<std::pair<int, QString>> expected = {{1, "flat"}, {2, "a.txt"}, {2, "b.txt"}};
  EXPECT_EQ(tree(readFile("corpus/flat.vhx")), expected);
}

// The reader takes a file line ending in "DUMMY.RTF" (any case) or holding
// "DUMMY.RTF" or "***" for a heading: a file named so, or lying below a
// folder named so, would vanish from the dataset made of it.  Flat or from
// a branch, nothing is written and the file is named; other names are
// taken.
TEST_F(GrowerWindowTest, AFileTheDatasetWouldReadAsAHeadingStopsTheMake) {
  const struct {
    const char *file;  // below the start folder
    bool refused;
  } cases[] = {{"Crash_test_dummy.rtf", true}, {"DUMMY.RTF.txt", true}, {"a***b.txt", true},
               {"x***y/a.txt", true},          {"dummy.rtf.txt", false}, {"a**b.txt", false}};
  frmGrower w;
  w.startUp(QString());
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    const QString top = QStringLiteral("h%1").arg(++n);
    const QString file = writeFile(top + "/" + QString::fromLatin1(c.file), "text\r\n");
    writeFile(top + "/good.txt", "text\r\n");
    const QString folder = QFileInfo(file).absolutePath();
    for (int way : {1, 2}) {
      if (way == 1 && folder != path(top)) continue;  // a flat dataset holds one folder's files
      SCOPED_TRACE(way);
      prompts().clear();
      dialogTitles.clear();
      const QString set = path(top + (way == 1 ? "/flat.vhx" : "/branch.vhx"));
      saveAnswers.push_back(set);
      if (way == 1 && !c.refused) prompts().queueAnswer(mb::Yes);  // "Make a dataset with 2 files ?"
      makeDataset(w, path(top), {"good.txt", QFileInfo(file).fileName()}, way, QStringLiteral("*.*"));
      EXPECT_EQ(QFileInfo::exists(set), !c.refused);
      if (c.refused) {
        saveAnswers.clear();
        EXPECT_TRUE(dialogTitles.isEmpty()) << "refused before the save dialog";
        bool named = false;
        for (const MessageRequest &m : prompts().messages)
          named |= m.text.startsWith("The file \"") && m.text.contains(QFileInfo(file).fileName()) &&
                   m.text.contains("as a heading");
        EXPECT_TRUE(named);
        continue;
      }
      const DatasetContent d = parseDataset(readFile(set), ";", "/p/DUMMY.RTF");
      bool listed = false;
      for (const NodeRecord &r : d.nodes)
        listed |= !r.Heading && QFileInfo(r.FileName).fileName() == QFileInfo(file).fileName();
      EXPECT_TRUE(listed);
    }
  }
}

// A file whose name is not valid UTF-8 shows under replacement characters
// and leads to no file: a flat dataset of it would name one that is not
// there, so nothing is written and the reason is given, not that the file
// is gone.
TEST_F(GrowerWindowTest, AFileWhoseNameIsNotValidUtf8StopsTheFlatMakeWithItsReason) {
  writeFile("odd/good.txt", "text\r\n");
  const QByteArray raw = QFile::encodeName(path("odd")) + "/bad\xffname.txt";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  frmGrower w;
  w.startUp(QString());
  saveAnswers.push_back(path("odd/flat.vhx"));
  prompts().queueAnswer(mb::No);  // the listing's offer to look at the names
  makeDataset(w, path("odd"), {"good.txt", QFile::decodeName(raw).section(QLatin1Char('/'), -1)}, 1,
              QStringLiteral("*.*"));
  saveAnswers.clear();
  EXPECT_FALSE(QFileInfo::exists(path("odd/flat.vhx")));
  bool told = false;
  for (const MessageRequest &m : prompts().messages) told |= m.text.startsWith("This file name is not valid in the system's encoding");
  EXPECT_TRUE(told);
}

TEST_F(GrowerWindowTest, FlatWithoutSelectionOrCancelledSaveWritesNothing) {
  frmGrower w;
  w.startUp(QString());
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    showAll(p);
    p.DeselectAll();
    frmAskToMakeDataset::setRunner([](frmAskToMakeDataset &d) { d.cmdFlat->click(); });
    p.MakeDataset();
    EXPECT_EQ(prompts().messages.last().text, "You must select at least one file to make a dataset");
    p.selectNames({"a.txt"});
    prompts().queueAnswer(mb::Yes);
    p.MakeDataset();  // the save dialog is cancelled
    EXPECT_EQ(globals().DialogState, -1);
  });
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(QDir(path("corpus")).entryList({"*.vhx"}, QDir::Files), QStringList({"old.vhx"}));
}

TEST_F(GrowerWindowTest, ANewDatasetNamedLikeAnotherInOtherCaseAsksBeforeReplacingIt) {
  makeTexts();
  const QByteArray old = readFile("corpus/old.vhx");
  frmGrower w;
  w.startUp(QString());
  // "OLD.vhx" is the folder's old.vhx: No asks for another name, Cancel
  // ends; nothing is written either way.
  saveAnswers = {path("corpus/OLD.vhx"), path("corpus/OLD.vhx")};
  prompts().queueAnswer(mb::Yes);  // make a dataset with one file
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Cancel);
  makeDataset(w, path("corpus"), {"a.txt"}, 1);
  EXPECT_EQ(dialogTitles.size(), 2);
  QStringList asked;
  for (const auto &m : prompts().messages)
    if (m.text.startsWith("The following file already exists on disk.")) asked << m.text;
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].contains(path("corpus/old.vhx")));
  EXPECT_EQ(QDir(path("corpus")).entryList({"*.vhx"}, QDir::Files), QStringList({"old.vhx"}));
  EXPECT_EQ(readFile("corpus/old.vhx"), old);
  // Yes replaces that file, under its own name.
  prompts().messages.clear();
  dialogTitles.clear();
  saveAnswers = {path("corpus/OLD.vhx")};
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  makeDataset(w, path("corpus"), {"a.txt"}, 1);
  EXPECT_EQ(QDir(path("corpus")).entryList({"*.vhx"}, QDir::Files), QStringList({"old.vhx"}));
  EXPECT_NE(readFile("corpus/old.vhx"), old);
}

TEST_F(GrowerWindowTest, NewThenSaveAsksForANameInsteadOfOverwritingTheLoadedFile) {
  writeFile("out/c.vhx", "$\r\n-\r\n-\r\n-\r\n-\r\nArial\r\n10\r\n100\r\n***\r\n3\r\n1\r\nRoot\r\nDUMMY.RTF\r\n***\r\n");
  const QByteArray before = readFile("out/c.vhx");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  ASSERT_EQ(w.items().size(), 1);
  warnAnswer = 0;
  w.action("&New dataset")->trigger();
  EXPECT_EQ(w.items()[0].label, "New Zovuzo");
  pickerSteps.push_back([](frmMyGetFile &p) { p.Exit(); });
  w.action("&Save dataset")->trigger();
  EXPECT_EQ(pickerModes, QList<int>({1}));
  EXPECT_EQ(readFile("out/c.vhx"), before);
}

TEST_F(GrowerWindowTest, EscWhileTheFolderIsReadStopsTheReadingAndKeepsThePicker) {
  QDir().mkpath(path("many"));
  for (int i = 0; i < 15000; ++i) {
    QFile f(path(QStringLiteral("many/f%1.txt").arg(i)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  frmGrower w;
  w.startUp(QString());
  bool reading = false, stayed = false;
  pickerSteps.push_back([&](frmMyGetFile &p) {
    QTimer::singleShot(0, &p, [&p, &reading] {
      reading = p.cmdEscape->isEnabled();
      QTest::keyClick(&p, Qt::Key_Escape);
    });
    p.GoToFolder(path("many"));
    showAll(p);
    stayed = p.isVisible();
  });
  w.action("Directory &lister")->trigger();
  ASSERT_TRUE(reading) << "the Esc came after the reading";
  EXPECT_TRUE(stayed);
}

TEST_F(GrowerWindowTest, AFailedReadKeepsTheDatasetAndItsName) {
  writeFile("out/good.vhx", QByteArray("h\r\n").repeated(11) + "Root\r\nDUMMY.RTF\r\n***\r\n");
  writeFile("out/binary.vhx", QByteArray("h\r\n\0\0\x01garbage", 14));
  frmGrower w;
  w.startUp(path("out/good.vhx"));
  ASSERT_EQ(w.items().size(), 1);
  EXPECT_FALSE(w.LoadDatasetFile(path("out/binary.vhx")));
  EXPECT_TRUE(prompts().messages.last().text.contains("binary"));
  EXPECT_FALSE(w.LoadDatasetFile(path("out/missing.vhx")));
  EXPECT_TRUE(prompts().messages.last().text.contains("Cannot locate the following program/file:"));
  EXPECT_EQ(w.DatasetPath, path("out/good.vhx"));
  EXPECT_EQ(w.items().size(), 1);
}

TEST_F(GrowerWindowTest, ADatasetNamedOnTheCommandLineThatIsNotThereYetIsTheNameToSaveTo) {
  ASSERT_TRUE(QDir().mkpath(path("out")));
  frmGrower w;
  w.startUp(path("out/new.vhx"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(path("out/new.vhx")));
  EXPECT_EQ(w.DatasetPath, path("out/new.vhx"));
  EXPECT_EQ(w.frameMain->title(), " " + path("out/new.vhx") + " ");
  EXPECT_TRUE(w.BaseFolder == path("out") || QFileInfo(w.BaseFolder) == QFileInfo(path("out")));
  // Nothing is written to it without a name chosen in the picker, which
  // proposes it.
  editTexts = {"Root"};
  w.action("&Add new item")->trigger();
  QString proposed;
  pickerSteps.push_back([&](frmMyGetFile &p) {
    proposed = p.txtInputLine->text();
    p.Exit();
  });
  w.action("&Save dataset")->trigger();
  EXPECT_EQ(pickerModes, QList<int>({1}));
  EXPECT_EQ(proposed, "new.vhx");
  EXPECT_FALSE(QFileInfo::exists(path("out/new.vhx")));
}

TEST_F(GrowerWindowTest, ACancelledOrFailedYesSaveStopsTheCommand) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "Root\r\nDUMMY.RTF\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  warnAnswer = 1;  // "&Yes Save", then the picker is left
  pickerSteps.push_back([](frmMyGetFile &p) { p.Exit(); });
  w.action("&Open dataset")->trigger();
  EXPECT_EQ(pickerRuns, 1);  // the open picker never came
  // Closing the prompt by its title bar is Cancel: the window stays.
  warnAnswer = 99;
  EXPECT_FALSE(w.close());
  EXPECT_EQ(warnLabels.last(), "Data Set structure altered?    NO");
  warnAnswer = 0;
  exitYes = false;
  EXPECT_FALSE(w.close());
  exitYes = true;
  EXPECT_TRUE(w.close());
}

TEST_F(GrowerWindowTest, TheExitQuestionStandsLargeOnAWhiteWindow) {
  frmGrower w;
  w.startUp(QString());
  w.show();
  warnAnswer = 0;
  QString question;
  double size = 0;
  QColor ground;
  frmDoExit::setRunner([&](frmDoExit &box) {
    question = box.lblQuestion->text();
    size = box.lblQuestion->font().pointSizeF();
    ground = box.palette().color(QPalette::Window);
    box.cmdNo->click();
  });
  w.action("&Quit program")->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(question, "Exit  Grower ?");
  EXPECT_DOUBLE_EQ(size, 15.75);
  EXPECT_EQ(ground, QColor(Qt::white));
}

TEST_F(GrowerWindowTest, WindowsShowTheirTextsInTheirOwnFontsAndTheMakeDatasetWindowKeepsItsSize) {
  writeFile("corpus/k.vhx", "$\r\n-\r\n-\r\n-\r\n-\r\nArial\r\n10\r\n100\r\n***\r\n3\r\n1\r\nRoot\r\na.txt\r\n***\r\n");
  frmGrower w;
  w.startUp(path("corpus/k.vhx"));
  w.show();
  const auto font = [](const QWidget *widget) { return std::pair(widget->font().family(), widget->font().pointSizeF()); };
  EXPECT_EQ(font(w.frameMain), std::pair(QString("Segoe UI"), 8.25));
  EXPECT_EQ(font(w.lblRunningCount), std::pair(QString("Calibri"), 11.25));
  std::pair<QString, double> header, label;
  frmEditHeader::setRunner([&](frmEditHeader &h) {
    header = font(&h);
    h.cmdOk->click();
  });
  w.action("Edit &header")->trigger();
  frmEditHeader::setRunner({});
  frmCheckFiles::setRunner([&](frmCheckFiles &c) {
    label = font(c.txtEditNode);
    c.cmdOK->click();
  });
  w.action("&File(s) for item")->trigger();
  EXPECT_EQ(header, std::pair(QString("Segoe UI"), 9.75));
  EXPECT_EQ(label, std::pair(QString("Calibri"), 11.25));
  bool fixed = false;
  frmAskToMakeDataset::setRunner([&](frmAskToMakeDataset &d) {
    fixed = d.minimumSize() == d.maximumSize();
    d.cmdCancel->click();
  });
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    showAll(p);
    p.selectNames({"a.txt"});
    p.mnuMakeDataset->trigger();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_TRUE(fixed);
}

TEST_F(GrowerWindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  QFile::remove(GrowerSettingsPath());
  ASSERT_TRUE(QFile::link("/proc/self/mem", GrowerSettingsPath()));
  frmGrower w;
  // As the program's main starts it.
  w.ReadParameterFile();
  w.startUp(QString());
  prompts().clear();
  exitYes = true;
  EXPECT_TRUE(w.close());
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains("could not be read when the program started")) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(GrowerSettingsPath()).symLinkTarget(), "/proc/self/mem");
}

TEST_F(GrowerWindowTest, OpenFileWithHandsTheItemsFileToTheChosenProgramOrNotesThePlaceholder) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  // The base folder "$" is the dataset's own folder.
  writeFile("out/a.txt", "text\r\n");
  writeFile("out/c.vhx", "$\r\n" + QByteArray("h\r\n").repeated(10) +
                             "Root\r\nDUMMY.RTF\r\n***\r\n Text\r\na.txt\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.selectRow(0);
  w.action("&Open file with ...")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("The first file of the current node is DUMMY.RTF"));
  QString shown;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    shown = o.lblFiletoLoad->text();
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  w.selectRow(1);
  w.action("&Open file with ...")->trigger();
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(shown, "a.txt");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(QFileInfo(started[0].program).fileName(), "viewer");
  EXPECT_EQ(started[0].arguments.join("|").toStdString(), path("out/a.txt").toStdString());
}

// A dataset whose last item is cut short loads without it; its file is
// never written over with that item gone, only saved under another name.
TEST_F(GrowerWindowTest, ADatasetReadInPartIsNeverWrittenOverOnlySavedUnderAnotherName) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "Root\r\nDUMMY.RTF\r\n***\r\n    Cut\r\na.txt\r\n");
  const QByteArray before = readFile("out/c.vhx");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  ASSERT_EQ(w.items().size(), 1);
  EXPECT_TRUE(prompts().messages.last().text.contains("cut short"));
  // Save asks for a name; leaving the picker writes nothing.
  pickerSteps.push_back([](frmMyGetFile &p) { p.Exit(); });
  w.action("&Save dataset")->trigger();
  EXPECT_EQ(pickerModes, QList<int>({1}));
  EXPECT_EQ(readFile("out/c.vhx"), before);
  // Its own name chosen in the picker, its replacing confirmed, is refused,
  // and the name stays.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("out"));
    p.txtInputLine->setText("c.vhx");
    p.mnuProceed->trigger();
  });
  w.action("Save dataset &as ...    ( F10 )")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This dataset was not read whole"));
  EXPECT_EQ(readFile("out/c.vhx"), before);
  EXPECT_EQ(w.DatasetPath, path("out/c.vhx"));
  // Another name takes it.
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("out"));
    p.txtInputLine->setText("d.vhx");
    p.mnuProceed->trigger();
  });
  w.action("Save dataset &as ...    ( F10 )")->trigger();
  EXPECT_EQ(w.DatasetPath, path("out/d.vhx"));
  EXPECT_EQ(tree(readFile("out/d.vhx")), (QList<std::pair<int, QString>>{{1, "Root"}}));
  EXPECT_EQ(readFile("out/c.vhx"), before);
}

TEST_F(GrowerWindowTest, ADatasetReadInPartIsNotWrittenOverThroughALinkToItEither) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "Root\r\nDUMMY.RTF\r\n***\r\n    Cut\r\na.txt\r\n");
  const QByteArray before = readFile("out/c.vhx");
  ASSERT_TRUE(QFile::link(path("out/c.vhx"), path("out/link.vhx")));
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // replace the file the link names
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("out"));
    p.txtInputLine->setText("link.vhx");
    p.mnuProceed->trigger();
  });
  w.action("Save dataset &as ...    ( F10 )")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This dataset was not read whole"));
  EXPECT_EQ(readFile("out/c.vhx"), before);
  EXPECT_EQ(w.DatasetPath, path("out/c.vhx"));
}

TEST_F(GrowerWindowTest, ASaveThatMeetsAFullDiskKeepsTheOldFileAndTheAlteredMark) {
  // Larger than a write buffer, so the bytes go to the disk in one write
  // that the disk cuts short.
  QByteArray bytes = QByteArray("h\r\n").repeated(11) + "Root\r\nDUMMY.RTF\r\n***\r\n";
  for (int i = 0; i < 2000; ++i) bytes += "    Text " + QByteArray::number(i) + "\r\ntexts/a.txt\r\n***\r\n";
  writeFile("out/c.vhx", bytes);
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  ASSERT_EQ(w.items().size(), 2001);
  w.selectRow(1);
  QTest::keyClick(w.ListView1, Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(w.DatasetChanged, 1);
  prompts().clear();
  {
    test::WriteLimit full(4096);
    ASSERT_TRUE(full.active());
    w.action("&Save dataset")->trigger();
  }
  EXPECT_EQ(readFile("out/c.vhx"), bytes);
  EXPECT_EQ(w.DatasetChanged, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file"))
      << prompts().messages.last().text.toStdString();
}

TEST_F(GrowerWindowTest, SaveRefusesALabelThatWouldReadAsAComment) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "Root\r\nDUMMY.RTF\r\n***\r\n");
  const QByteArray before = readFile("out/c.vhx");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.selectRow(0);
  editTexts = {";Root", "Top"};
  w.action("&Edit item label")->trigger();
  EXPECT_TRUE(prompts().messages.last().text.contains("marks a comment"));
  EXPECT_EQ(w.items()[0].label, "Top");
  // An item added and left without a label is not written.
  w.action("&Add new item")->trigger();  // the editor is rejected: "(node text)" stays
  EXPECT_EQ(w.items()[0].label, "(node text)");
  EXPECT_EQ(w.findChild<QLabel *>("lblRunningCount")->text(), "Nodes: 2  |  Terminal: 0");
  w.action("&Save dataset")->trigger();
  const QByteArray after = readFile("out/c.vhx");
  EXPECT_NE(after, before);
  EXPECT_EQ(tree(after), (QList<std::pair<int, QString>>{{1, "Top"}}));
}

// A control character in a written line makes the readers take the whole
// file for binary: no save may write one, so every saved dataset reads back.
TEST_F(GrowerWindowTest, NothingWithAControlCharacterIsWrittenSoTheSavedDatasetReadsBack) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "Root\r\nDUMMY.RTF\r\n***\r\n");
  writeFile(QStringLiteral("corpus/a\x01" "b.txt"), "text\r\n");
  const QByteArray before = readFile("out/c.vhx");
  {
    // A file so named, loaded into the list, is refused at the save, by name.
    frmGrower w;
    w.startUp(path("out/c.vhx"));
    w.selectRow(0);
    pickerSteps.push_back([this](frmMyGetFile &p) {
      p.GoToFolder(path("corpus"));
      p.selectNames({QStringLiteral("a\x01" "b.txt")});
      p.mnuProceed->trigger();
    });
    w.action("&Direct load files into grid")->trigger();
    ASSERT_EQ(w.items().size(), 2);
    prompts().clear();
    w.action("&Save dataset")->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("The dataset cannot be saved."));
    EXPECT_TRUE(prompts().messages.last().text.contains("holds a control character"))
        << prompts().messages.last().text.toStdString();
    EXPECT_EQ(readFile("out/c.vhx"), before);
    EXPECT_EQ(w.DatasetChanged, 1);
    // A label typed with one is refused by the label editor.
    editTexts = {QStringLiteral("To\x02p"), "Top"};
    w.action("&Edit item label")->trigger();
    EXPECT_EQ(w.items()[0].label, "Top");
  }
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  // A comment with one is kept, but the save refuses it and writes nothing.
  frmComment::setRunner([](frmComment &c) {
    c.txtComment->setPlainText(QStringLiteral("note\x1b[0m"));
    c.cmdAccept->click();
  });
  w.action("&Comment")->trigger();
  prompts().clear();
  w.action("&Save dataset")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains("comment holds a control character"))
      << prompts().messages.last().text.toStdString();
  EXPECT_EQ(readFile("out/c.vhx"), before);
  EXPECT_EQ(w.DatasetChanged, 1);
  // Mended, it is written and reads back.
  frmComment::setRunner([](frmComment &c) {
    c.txtComment->setPlainText(QStringLiteral("note\tand more"));
    c.cmdAccept->click();
  });
  w.action("&Comment")->trigger();
  frmComment::setRunner({});
  w.action("&Save dataset")->trigger();
  EXPECT_EQ(w.DatasetChanged, 0);
  EXPECT_TRUE(w.LoadDatasetFile(path("out/c.vhx")));
  ASSERT_EQ(w.items().size(), 1);
  EXPECT_EQ(w.values.DatasetComment, "note\tand more\r\n");
  // A file name with one, named in the trailer, leaves the file readable.
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("out"));
    p.txtInputLine->setText(QStringLiteral("c\x01" "d.vhx"));
    p.mnuProceed->trigger();
  });
  w.action("Save dataset &as ...    ( F10 )")->trigger();
  ASSERT_EQ(w.DatasetPath, path(QStringLiteral("out/c\x01" "d.vhx")));
  EXPECT_TRUE(w.LoadDatasetFile(w.DatasetPath));
}

// An empty home folder is written as the current folder: one whose name
// holds a line break would split the header's first line and shift every
// node of the file.
TEST_F(GrowerWindowTest, AHomeFolderThatCannotStandOnOneLineIsRefusedAtTheSave) {
  const QString folder = QStringLiteral("out/a\nb");
  ASSERT_TRUE(QDir().mkpath(path(folder)));
  writeFile(folder + "/c.vhx", "\r\n" + QByteArray("h\r\n").repeated(10) + "Root\r\nDUMMY.RTF\r\n***\r\n");
  const QByteArray before = readFile(folder + "/c.vhx");
  frmGrower w;
  w.startUp(path(folder + "/c.vhx"));
  ASSERT_EQ(w.items().size(), 1);
  prompts().clear();
  w.action("&Save dataset")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains("Its home folder"));
  EXPECT_TRUE(prompts().messages.last().text.contains("holds a line break"))
      << prompts().messages.last().text.toStdString();
  EXPECT_EQ(readFile(folder + "/c.vhx"), before);
  // "$" in the header editor names the dataset's own folder on one line.
  w.values.HomeFolder = QStringLiteral("$");
  w.action("&Save dataset")->trigger();
  EXPECT_EQ(w.DatasetChanged, 0);
  EXPECT_EQ(parseDataset(readFile(folder + "/c.vhx"), ";", QString()).nodes.size(), 1);
}

TEST_F(GrowerWindowTest, ListKeysAndEmptyListCommands) {
  frmGrower w;
  w.startUp(QString());
  // Nothing loaded: no command fails.
  for (const char *c : {"Shift item &up", "Shift item do&wn", "Shift item to &right", "Shift item to &left",
                        "&Duplicate item", "&Delete item", "&Edit item label", "&Copy entry / entries",
                        "&Move entry / entries"})
    w.action(QString::fromLatin1(c))->trigger();
  EXPECT_TRUE(w.items().isEmpty());
  editTexts = {"First"};
  w.action("&Add new item")->trigger();
  ASSERT_EQ(w.items().size(), 1);
  EXPECT_EQ(w.items()[0].label, "First");
  editTexts = {"Second"};
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Insert);
  ASSERT_EQ(w.items().size(), 2);
  EXPECT_EQ(w.items()[0].label, "Second");
  w.selectRow(1);
  QTest::keyClick(w.ListView1, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(w.items()[1].label, "    First");
  QTest::keyClick(w.ListView1, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(w.items()[0].label, "First");  // the first item is always at the top level
  w.ConfirmDelete = 0;
  w.action("&Delete item")->trigger();
  EXPECT_EQ(w.items().size(), 1);
}

TEST_F(GrowerWindowTest, StorageMovesItemsBackInTheirOrder) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) +
                             "R\r\nDUMMY.RTF\r\n***\r\n    a\r\na\r\n***\r\n    b\r\nb\r\n***\r\n    c\r\nc\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  prompts().queueAnswer(mb::Ok);
  w.action("Toggle single/&multi select")->trigger();
  EXPECT_EQ(w.MultiSelectOn, 1);
  w.selectRow(1);
  w.ListView1->selectionModel()->select(w.model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  w.action("&Move entry / entries")->trigger();
  ASSERT_EQ(w.items().size(), 2);
  EXPECT_TRUE(w.frameTempStuff->isVisibleTo(&w));
  w.selectRow(1);  // c
  w.cmdInsert->click();
  QStringList labels;
  for (const DatasetItem &i : w.items()) labels << i.label.trimmed();
  EXPECT_EQ(labels, QStringList({"R", "c", "a", "b"}));
}

TEST_F(GrowerWindowTest, AMoveOrCopyAsksBeforeTheStorageDropsItemsMovedThereAndNotInsertedAgain) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) +
                             "R\r\nDUMMY.RTF\r\n***\r\n    a\r\na\r\n***\r\n    b\r\nb\r\n***\r\n    c\r\nc\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  const auto labels = [](const QList<DatasetItem> &list) {
    QStringList out;
    for (const DatasetItem &i : list) out << i.label.trimmed();
    return out;
  };
  w.selectRow(2);  // b
  w.action("&Move entry / entries")->trigger();
  ASSERT_EQ(labels(w.items()), QStringList({"R", "a", "c"}));
  // Kept: neither a copy nor a move empties the storage.
  w.selectRow(1);  // a
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);
  w.action("&Copy entry / entries")->trigger();
  prompts().queueAnswer(mb::No);
  w.action("&Move entry / entries")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages.last().text.startsWith(
      "The storage holds 1 item(s) moved out of the list and not inserted again, the first of them:\r\n\r\n\"b\""));
  EXPECT_EQ(labels(w.items()), QStringList({"R", "a", "c"}));
  EXPECT_EQ(labels(w.storage), QStringList({"b"}));
  // Given up on purpose.
  prompts().queueAnswer(mb::Yes);
  w.action("&Move entry / entries")->trigger();
  EXPECT_EQ(labels(w.items()), QStringList({"R", "c"}));
  EXPECT_EQ(labels(w.storage), QStringList({"a"}));
  // Once inserted, the entries are in the list again: a copy asks nothing.
  w.selectRow(1);
  w.cmdInsert->click();
  prompts().messages.clear();
  w.action("&Copy entry / entries")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(labels(w.items()), QStringList({"R", "c", "a"}));
}

TEST_F(GrowerWindowTest, DirectLoadAppendsOrInsertsAfterTheCurrentItem) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\nz\r\nz\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.selectRow(0);
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.selectNames({"a.txt", "b.txt"});
    p.mnuProceed->trigger();
  });
  w.action("&Direct load files into grid")->trigger();
  EXPECT_EQ(pickerModes, QList<int>({9}));
  QStringList labels;
  for (const DatasetItem &i : w.items()) labels << i.label;
  EXPECT_EQ(labels, QStringList({"R", "a", "b", "z"}));
  // Nothing chosen adds nothing.
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.DeselectAll();
    p.mnuProceed->trigger();
  });
  w.action("&Direct load files into grid")->trigger();
  EXPECT_EQ(w.items().size(), 4);
  // No item chosen: the files go to the top of the list, and into the storage.
  w.ListView1->clearSelection();
  w.storage.clear();
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.selectNames({"b.txt"});
    p.mnuProceed->trigger();
  });
  w.action("&Direct load files into grid")->trigger();
  labels.clear();
  for (const DatasetItem &i : w.items()) labels << i.label;
  EXPECT_EQ(labels, QStringList({"b", "R", "a", "b", "z"}));
  ASSERT_EQ(w.storage.size(), 1);
  EXPECT_EQ(w.storage[0].file1, "b.txt");
}

TEST_F(GrowerWindowTest, TheOpenStorageShowsTheFilesADirectLoadPutsIntoIt) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\nz\r\nz\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.show();
  w.selectRow(1);
  w.action("&Copy entry / entries")->trigger();
  ASSERT_TRUE(w.frameTempStuff->isVisible());
  ASSERT_EQ(w.ListView2->topLevelItemCount(), 1);
  w.selectRow(0);
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.selectNames({"a.txt"});
    p.mnuProceed->trigger();
  });
  w.action("&Direct load files into grid")->trigger();
  // What "&Insert" would put back is what the storage shows.
  ASSERT_EQ(w.storage.size(), 2);
  ASSERT_EQ(w.ListView2->topLevelItemCount(), 2);
  EXPECT_EQ(w.ListView2->topLevelItem(1)->text(1), "a.txt");
}

TEST_F(GrowerWindowTest, TestWithVarnholtStartsTheCorpusProgramWithThePathAsOneArgument) {
  writeFile("out/my corpus.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n");
  QFile program(suiteRoot() + "/Varnholt");
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
  frmGrower w;
  w.startUp(path("out/my corpus.vhx"));
  prompts().queueAnswer(mb::No);
  w.action("&Test with Varnholt")->trigger();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList({path("out/my corpus.vhx")}));
}

TEST_F(GrowerWindowTest, FindInTheListSearchesAfterTheSelectedEntry) {
  frmGrower w;
  w.startUp(QString());
  frmFindStingInList::setRunner([](frmFindStingInList &f) {
    f.txtStrToFind->setText(".TXT");
    f.Search();
  });
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    showAll(p);
    p.selectNames({"a.txt"});
    QTest::keyClick(p.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(p.selectedNames(), QStringList({"b.txt"}));
    QTest::keyClick(p.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(prompts().messages.last().text, "No find for this string: \".TXT\"");
  });
  w.action("Directory &lister")->trigger();
}

TEST_F(GrowerWindowTest, PickerFocusCycleSortAndTreeClick) {
  frmGrower w;
  w.startUp(QString());
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    showAll(p);
    // List -> input line -> folder tree -> list, wherever the cycle starts.
    p.ListView1->setFocus();
    QTest::keyClick(p.ListView1, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(p.focusWidget(), p.txtInputLine);
    QTest::keyClick(p.txtInputLine, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(p.focusWidget(), static_cast<QWidget *>(p.dirTree));
    QTest::keyClick(p.dirTree, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(p.focusWidget(), p.ListView1);
    p.ListView1->setFocus();
    p.txtInputLine->setEnabled(false);
    QTest::keyClick(p.ListView1, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(p.focusWidget(), static_cast<QWidget *>(p.dirTree));
    p.txtInputLine->setEnabled(true);
    // Shift+Alt+X: to the pattern box with its text selected, and back.
    QTest::keyClick(p.dirTree, Qt::Key_X, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(p.focusWidget() == p.txtSearchSpec || p.focusWidget() == p.txtSearchSpec->lineEdit());
    EXPECT_EQ(p.txtSearchSpec->lineEdit()->selectedText(), p.txtSearchSpec->currentText());
    // A click in the tree lists the folder and leaves the focus in the tree.
    Q_EMIT p.dirTree->folderChosen(path("corpus/sub"));
    EXPECT_EQ(p.listedFolder(), path("corpus/sub"));
    EXPECT_EQ(p.focusWidget(), static_cast<QWidget *>(p.dirTree));
    // Sorted by size, descending on the second click.
    p.GoToFolder(path("corpus"));
    Q_EMIT p.ListView1->header()->sectionClicked(1);
    Q_EMIT p.ListView1->header()->sectionClicked(1);
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  // The next picker of the run opens sorted the same way.
  pickerSteps.push_back([](frmMyGetFile &p) {
    EXPECT_EQ(p.listModel->sortState().column, 1);
    EXPECT_TRUE(p.listModel->sortState().descending);
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(pickerRuns, 2);
}

TEST_F(GrowerWindowTest, MissingProgramsAndFilesGetThisProgramsCannotLocateBox) {
  frmGrower w;
  w.startUp(QString());
  const QString help = QDir(programFolder()).filePath("VH_Grower_Help.rtf");
  ASSERT_FALSE(QFileInfo::exists(help));
  w.action("&Help file")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  MessageRequest m = prompts().messages.last();
  EXPECT_EQ(m.text, "Cannot locate the following program/file:\r\n\r\n" + help + "\r\n");
  EXPECT_EQ(m.icon, mb::Exclamation);
  EXPECT_EQ(m.title, QDir::toNativeSeparators(QDir::currentPath()));
  // The corpus program is missing: nothing starts, the box names where it was looked for.
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.mnuTest->trigger();
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_TRUE(started.isEmpty());
  m = prompts().messages.last();
  EXPECT_TRUE(m.text.startsWith("Cannot locate the following program/file:\r\n\r\n")) << m.text.toStdString();
  EXPECT_EQ(m.icon, mb::Exclamation);
}

TEST_F(GrowerWindowTest, SaveAsWritesTheMakersLayoutUnderTheChosenName) {
  writeFile("out/c.vhx", "; my comment\r\n" + QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  pickerSteps.push_back([this](frmMyGetFile &p) {
    EXPECT_EQ(p.txtInputLine->text(), "c.vhx");
    p.GoToFolder(path("out"));
    p.txtInputLine->setText("d.vhx");
    p.mnuProceed->trigger();
  });
  w.action("Save dataset &as ...    ( F10 )")->trigger();
  EXPECT_EQ(w.DatasetPath, path("out/d.vhx"));
  const QByteArray d = readFile("out/d.vhx");
  EXPECT_TRUE(d.startsWith("; my comment\r\nh\r\n"));
  EXPECT_TRUE(d.endsWith(QByteArray("; " + path("out/d.vhx").toUtf8() + "\r\n;\r\n")));
}

TEST_F(GrowerWindowTest, ASaveAsThatCannotBeWrittenKeepsTheNameTheMarkAndThePickersFolder) {
  const QByteArray bytes = QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n";
  writeFile("out/c.vhx", bytes);
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.DatasetChanged = 1;
  // A name below a file, which no folder can be.
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("out"));
    p.txtInputLine->setText(path("out/c.vhx/d.vhx"));
    p.mnuProceed->trigger();
  });
  w.show();
  QApplication::setActiveWindow(&w);
  w.ListView1->setFocus();
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_F10);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file"))
      << prompts().messages.last().text.toStdString();
  EXPECT_EQ(w.DatasetPath, path("out/c.vhx"));
  EXPECT_EQ(w.DatasetChanged, 1);
  EXPECT_EQ(readFile("out/c.vhx"), bytes);
  EXPECT_EQ(globals().DatasetFolder, path("out"));
  EXPECT_TRUE(w.frameMain->title().contains(path("out/c.vhx") + " "));
}

TEST_F(GrowerWindowTest, TheCommentWindowStandsOverTheMainWindowAndItsLinesAreWrittenAsComments) {
  writeFile("out/Corpus.vhx", "; old note\r\n" + QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/Corpus.vhx"));
  w.setGeometry(20, 40, 760, 560);
  w.show();
  QString caption, shownText;
  QRect place;
  frmComment::setRunner([&](frmComment &c) {
    c.show();
    caption = c.windowTitle();
    shownText = c.txtComment->toPlainText();
    place = c.frameGeometry();
    c.txtComment->setPlainText("First line\nSecond line");
    c.cmdAccept->click();
  });
  w.action("&Comment")->trigger();
  frmComment::setRunner({});
  EXPECT_EQ(caption, "Comments for " + path("out/Corpus.vhx").toLower());
  EXPECT_EQ(shownText, "old note\n");
  EXPECT_EQ(w.DatasetChanged, 1);
  EXPECT_NEAR(place.center().x(), w.frameGeometry().center().x(), 2);
  EXPECT_NEAR(place.center().y(), w.frameGeometry().center().y(), 2);
  w.action("&Save dataset")->trigger();
  EXPECT_TRUE(readFile("out/Corpus.vhx").startsWith("; First line\r\n; Second line\r\nh\r\n"));
}

TEST_F(GrowerWindowTest, TheLabelEditorStandsOverTheMainWindowAndKeepsTheLevel) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n    Old\r\na.txt\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.setGeometry(20, 40, 760, 560);
  w.show();
  w.selectRow(1);
  QString caption, shown, selected;
  QRect place;
  frmEditNode::setRunner([&](frmEditNode &e) {
    e.show();
    caption = e.windowTitle();
    shown = e.txtEditNode->text();
    selected = e.txtEditNode->selectedText();
    place = e.frameGeometry();
    e.txtEditNode->setText("New");
    e.cmdAccept->click();
  });
  w.action("&Edit item label")->trigger();
  EXPECT_EQ(caption, "Edit current node");
  EXPECT_EQ(shown, "Old");
  EXPECT_EQ(selected, "Old");
  EXPECT_EQ(w.items()[1].label, "    New");
  EXPECT_EQ(w.DatasetChanged, 1);
  EXPECT_NEAR(place.center().x(), w.frameGeometry().center().x(), 2);
  EXPECT_NEAR(place.center().y(), w.frameGeometry().center().y(), 2);
}

TEST_F(GrowerWindowTest, ALabelLongerThanABoxHoldsIsKeptWholeByTheLabelEditorAndTheFileCheckWindow) {
  // A one-line box cuts a text at 32,767 characters by itself.
  const QByteArray longText = QByteArray("Chapter ") + QByteArray(40000, 'x') + " end";
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n    " + longText +
                             "\r\na.txt\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.selectRow(1);
  const QString label = "    " + QString::fromLatin1(longText);
  ASSERT_TRUE(w.items()[1].label == label);
  QString shown;
  frmEditNode::setRunner([&](frmEditNode &e) {
    shown = e.txtEditNode->text();
    e.txtEditNode->setText(e.txtEditNode->text() + "!");
    e.cmdAccept->click();
  });
  w.action("&Edit item label")->trigger();
  EXPECT_TRUE(shown == QString::fromLatin1(longText));
  EXPECT_TRUE(w.items()[1].label == label + "!");
  frmCheckFiles::setRunner([&](frmCheckFiles &c) {
    c.show();
    shown = c.txtEditNode->text();
    c.cmdOK->click();
  });
  w.action("&File(s) for item")->trigger();
  EXPECT_TRUE(shown == label + "!");
  EXPECT_TRUE(w.items()[1].label == label + "!");
}

TEST_F(GrowerWindowTest, TheSavingNoticeSaysWhatItDoes) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  QStringList shown;
  setEventWaitHook([&](int) {
    for (QWidget *t : QApplication::topLevelWidgets())
      if (auto *notice = dynamic_cast<frmSaving *>(t); notice && notice->isVisible())
        shown << notice->windowTitle() + "|" + notice->txtWhichFile->toPlainText() + "|" +
                     notice->txtWhichFile->font().family() + " " +
                     QString::number(notice->txtWhichFile->font().pointSize()) + "|" +
                     notice->txtWhichFile->palette().color(QPalette::Base).name();
  });
  w.action("&Save dataset")->trigger();
  setEventWaitHook({});
  EXPECT_EQ(shown, QStringList({"Saving current text file to disk ...|Saving current text file to disk ...|Segoe UI "
                                 "12|#eef9f3"}));
}

}  // namespace
}  // namespace vh::grower

namespace vh::grower {
namespace {

TEST_F(GrowerWindowTest, ExplorerOpensTheDatasetFolderOrNamesIt) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n");
  QList<QUrl> opened;
  bool opens = true;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return opens;
  });
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.action("E&xplorer")->trigger();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), path("out"));
  opens = false;
  w.action("E&xplorer")->trigger();
  EXPECT_TRUE(prompts().messages.last().text.startsWith("No file manager could be started for this folder:"));
  EXPECT_TRUE(prompts().messages.last().text.contains(path("out")));
  setUrlOpener({});
}

}  // namespace
}  // namespace vh::grower

namespace vh::grower {
namespace {

TEST_F(GrowerWindowTest, ThePickerOpensWhereItWasLeftAndThePicturesShowInTheImageWindow) {
  frmGrower w;
  w.startUp(QString());
  QRect left;
  pickerSteps.push_back([&left](frmMyGetFile &p) {
    p.setGeometry(40, 50, 700, 500);
    left = p.geometry();
    p.Exit();
  });
  QRect reopened;
  pickerSteps.push_back([&reopened](frmMyGetFile &p) {
    reopened = p.geometry();
    frmAskToMakeDataset::setRunner([](frmAskToMakeDataset &d) {
      d.Image2->click();
      d.cmdCancel->click();
    });
    p.MakeDataset();
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(reopened.size(), left.size());
  ASSERT_EQ(imageCaptions.size(), 1);
  EXPECT_TRUE(imageCaptions[0].startsWith("File:   " + programFolder() + "/Directory_Level.jpg  [ ")) << imageCaptions[0].toStdString();
  EXPECT_EQ(globals().MakeDatasetMode, 0);
}


TEST_F(GrowerWindowTest, SaveAsKeepsTheSuggestedNameUntilTheUserPicksAnEntry) {
  // "a.vhx" is listed before the dataset's own "c.vhx": Enter must not
  // offer to overwrite it.
  const QByteArray dataset = QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n";
  writeFile("out/a.vhx", dataset);
  writeFile("out/c.vhx", dataset);
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.DatasetChanged = 1;
  pickerSteps.push_back([this](frmMyGetFile &p) {
    EXPECT_EQ(p.listedFolder(), path("out"));
    EXPECT_EQ(p.listModel->row(0).name, "a.vhx");
    EXPECT_EQ(p.txtInputLine->text(), "c.vhx");
    // Enter in the list takes the name box: the question names the
    // dataset's own file, and No keeps the picker open.
    prompts().queueAnswer(mb::No);
    p.ListView1->setFocus();
    QTest::keyClick(p.ListView1, Qt::Key_Return);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(path("out/c.vhx")));
    EXPECT_FALSE(prompts().messages[0].text.contains(path("out/a.vhx")));
    // A click on an entry is the user's pick.
    const QRect first = p.ListView1->visualRect(p.listModel->index(0, 0));
    QTest::mouseClick(p.ListView1->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(p.txtInputLine->text(), "a.vhx");
    p.Exit();
  });
  w.action("Save dataset &as ...    ( F10 )")->trigger();
  EXPECT_EQ(pickerRuns, 1);
  EXPECT_EQ(pickerModes, QList<int>({1}));
  EXPECT_EQ(readFile("out/a.vhx"), dataset);
}

TEST_F(GrowerWindowTest, SaveAsOverADatasetNamedInOtherCaseAsksAndWritesThatFile) {
  // Dataset names ignore case: the suggested "Sample.vhx" is the file
  // "Sample.VHX" that was opened, not a second dataset beside it.
  const QByteArray dataset = QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n";
  writeFile("Sample/Sample.VHX", dataset);
  for (const int answer : {int(mb::No), int(mb::Yes)}) {
    prompts().messages.clear();
    frmGrower w;
    w.startUp(path("Sample/Sample.VHX"));
    w.DatasetChanged = 1;
    pickerSteps.push_back([&](frmMyGetFile &p) {
      EXPECT_EQ(p.txtInputLine->text(), "Sample.vhx");
      prompts().queueAnswer(answer);
      p.mnuProceed->trigger();
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The following file already exists on disk."));
      EXPECT_TRUE(prompts().messages[0].text.contains(path("Sample/Sample.VHX")));
      if (answer == mb::No) p.Exit();
    });
    w.action("Save dataset &as ...    ( F10 )")->trigger();
    EXPECT_EQ(QDir(path("Sample")).entryList(QDir::Files), QStringList({"Sample.VHX"}));
    if (answer == mb::Yes) {
      EXPECT_EQ(w.DatasetPath, path("Sample/Sample.VHX"));
      EXPECT_TRUE(readFile("Sample/Sample.VHX").endsWith(
          QByteArray("; " + path("Sample/Sample.VHX").toUtf8() + "\r\n;\r\n")));
    } else {
      EXPECT_EQ(readFile("Sample/Sample.VHX"), dataset);
    }
  }
}

TEST_F(GrowerWindowTest, ItemCommandsAreGreyedWhileThereIsNoItem) {
  frmGrower w;
  w.startUp(QString());
  const QStringList needItem = {"Shift item &up", "Shift item do&wn", "Shift item to &right", "Shift item to &left",
                                "&Edit item label", "&Duplicate item", "&Delete item", "&Copy entry / entries",
                                "&Move entry / entries", "&File(s) for item", "View &first file for item",
                                "View &second file for item"};
  for (const QString &c : needItem) EXPECT_FALSE(w.action(c)->isEnabled()) << c.toStdString();
  for (QToolButton *b : {w.Image1, w.Image2, w.Image3, w.Image4}) EXPECT_FALSE(b->isEnabled());
  // The pop-up menu's copies are greyed with them; what needs no item is not.
  for (QAction *a : w.popupMenu->actions()) {
    if (needItem.contains(a->text())) {
      EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
  }
  EXPECT_TRUE(w.action("&Add new item")->isEnabled());
  EXPECT_TRUE(w.action("Directory &lister")->isEnabled());
  editTexts = {"First"};
  w.action("&Add new item")->trigger();
  ASSERT_EQ(w.items().size(), 1);
  // The new item has no second file for its viewer to show.
  for (const QString &c : needItem)
    EXPECT_EQ(w.action(c)->isEnabled(), c != "View &second file for item") << c.toStdString();
  for (QToolButton *b : {w.Image1, w.Image2, w.Image3, w.Image4}) EXPECT_TRUE(b->isEnabled());
  w.ConfirmDelete = 0;
  w.action("&Delete item")->trigger();
  EXPECT_TRUE(w.items().isEmpty());
  EXPECT_FALSE(w.action("Shift item &up")->isEnabled());
}

// An item without a second file ("***") has nothing for "View second
// file" to show: the command and its button are greyed until the item
// gets one.
TEST_F(GrowerWindowTest, ViewSecondFileIsGreyedWhileTheItemHasNone) {
  writeFile("corpus/a.png", "png");
  frmGrower w;
  w.startUp(QString());
  w.show();
  saveAnswers.push_back(path("out/branch.vhx"));
  makeDataset(w, path("corpus"), {}, 2);
  openDataset(w, path("out/branch.vhx"));
  ASSERT_FALSE(w.items().isEmpty());
  ASSERT_EQ(w.items()[0].file2, QString::fromLatin1(kNoSecondFile));
  QAction *second = w.action(QStringLiteral("View &second file for item"));
  QAction *button = w.picToolbar->findChild<QAction *>(QStringLiteral("cmdFile2"));
  ASSERT_TRUE(second);
  ASSERT_TRUE(button);
  w.ListView1->setCurrentIndex(w.ListView1->model()->index(0, 0));
  EXPECT_FALSE(second->isEnabled());
  EXPECT_FALSE(button->isEnabled());

  // The item's files window gives it one: both come alive.
  frmCheckFiles::setRunner([this](frmCheckFiles &f) {
    f.show();
    f.Text2->clear();
    QTest::keyClicks(f.Text2, path("corpus/a.png"));
    f.cmdOK->click();
  });
  w.action(QStringLiteral("&File(s) for item"))->trigger();
  ASSERT_EQ(w.items()[0].file2, path("corpus/a.png"));
  // The window went on to the next item, which has none.
  EXPECT_FALSE(second->isEnabled());
  w.ListView1->setCurrentIndex(w.ListView1->model()->index(0, 0));
  EXPECT_TRUE(second->isEnabled());
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(GrowerWindowTest, TheStorageStandsBesideTheItemListNotOverItsFileColumns) {
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n    a\r\na.txt\r\n***\r\n");
  for (const QSize screen : {QSize(1600, 1000), QSize(1280, 720)}) {
    frmGrower w;
    w.startUp(path("out/c.vhx"));
    w.resize(screen * 3 / 4);
    w.show();
    w.selectRow(1);
    w.action("&Copy entry / entries")->trigger();
    ASSERT_TRUE(w.frameTempStuff->isVisible());
    const QRect list = w.ListView1->geometry();
    const QRect storage = w.frameTempStuff->geometry();
    EXPECT_FALSE(list.intersects(storage)) << screen.width();
    EXPECT_TRUE(w.frameMain->rect().contains(storage)) << screen.width();
    // Every column of the item list lies inside the list.
    const int columns = w.ListView1->columnWidth(0) + w.ListView1->columnWidth(1) + w.ListView1->columnWidth(2);
    EXPECT_LE(columns, w.ListView1->viewport()->width()) << screen.width();
    EXPECT_TRUE(w.cmdInsert->isVisible());
    EXPECT_GE(w.cmdInsert->width(), w.cmdInsert->sizeHint().width());
    w.cmdQuit->click();
    EXPECT_GT(w.ListView1->width(), list.width());
  }
}

TEST(StoragePlaceTest, TheListEndsWhereTheStorageBegins) {
  struct Case {
    int frame;
    bool shown;
  };
  for (const Case c : {Case{1000, false}, Case{1000, true}, Case{700, true}, Case{2000, true}}) {
    const StoragePlace p = storagePlace(c.frame, c.shown);
    if (!c.shown) {
      EXPECT_EQ(p.storageWidth, 0);
      EXPECT_GT(p.listWidth, c.frame * 9 / 10);
      continue;
    }
    EXPECT_EQ(p.storageWidth, c.frame * 2 / 5);
    EXPECT_LT(twipsToPixels(160) + p.listWidth, p.storageLeft) << c.frame;
    EXPECT_LE(p.storageLeft + p.storageWidth, c.frame) << c.frame;
  }
}

TEST(PickerTreeWidthTest, WideEnoughForItsNamesWithinTheSplittersLimits) {
  struct Case {
    int names, inner, expected;
  };
  for (const Case c : {Case{300, 1200, 300}, Case{900, 1200, 600}, Case{10, 1200, 40}, Case{300, 60, 40}})
    EXPECT_EQ(pickerTreeWidth(c.names, c.inner), c.expected) << c.names << " " << c.inner;
}

TEST_F(GrowerWindowTest, TheListersTreeOpensWideEnoughForTheNamesItShows) {
  const QString deep = QStringLiteral("corpus/a folder name longer than a narrow tree");
  QDir().mkpath(path(deep));
  writeFile(deep + "/x.txt", "x\r\n");
  globals().DatasetFolder = path(deep);
  frmGrower w;
  w.startUp(QString());
  w.resize(1200, 750);
  pickerSteps.push_back([](frmMyGetFile &p) {
    QTreeWidgetItem *shown = p.dirTree->currentItem();
    ASSERT_NE(shown, nullptr);
    const QRect name = p.dirTree->visualItemRect(shown);
    // The chosen folder's name ends inside the tree's pane, unless the pane
    // already takes the half of the window that the file list leaves it.
    const int half = p.findChild<QSplitter *>("imgSplitV")->width() / 2;
    if (name.right() > p.dirTree->viewport()->width()) {
      EXPECT_GE(p.dirTree->width(), half - 1);
    }
    EXPECT_GT(p.dirTree->width(), 250);
    EXPECT_LE(p.dirTree->width(), half + 1);
    EXPECT_GE(p.ListView1->width(), half - 20);
    // A name wider than the pane scrolls; it is never cut short.
    EXPECT_GE(p.dirTree->columnWidth(0), name.right() - p.dirTree->viewport()->x());
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(pickerRuns, 1);
}

TEST_F(GrowerWindowTest, TheListersTypeColumnShowsTheSystemsTypeNameInLowerCase) {
  writeFile("corpus/page.htm", "<html></html>");
  frmGrower w;
  w.startUp(QString());
  QStringList types;
  pickerSteps.push_back([&types](frmMyGetFile &p) {
    showAll(p);
    for (int r = 0; r < p.listModel->rowCount(); ++r)
      types << p.listModel->index(r, ColType).data().toString();
    p.Exit();
  });
  globals().DatasetFolder = path("corpus");
  w.action("Directory &lister")->trigger();
  ASSERT_FALSE(types.isEmpty());
  for (const QString &t : types) {
    EXPECT_FALSE(t.isEmpty());
    EXPECT_EQ(t, t.toLower());
  }
  // The names the system gives the types, not the suite's own few kinds.
  EXPECT_TRUE(types.contains(fileTypeName(QStringLiteral("a.txt"), true)));
  EXPECT_TRUE(types.contains(fileTypeName(QStringLiteral("page.htm"), true)));
  EXPECT_FALSE(types.contains(fileTypeName(QStringLiteral("page.htm"), false).toLower()));
}

TEST_F(GrowerWindowTest, TheListerListsHiddenFilesToo) {
  writeFile("corpus/.notes.txt", "hidden\r\n");
  frmGrower w;
  w.startUp(QString());
  QStringList names;
  pickerSteps.push_back([&names](frmMyGetFile &p) {
    showAll(p);
    for (int r = 0; r < p.listModel->rowCount(); ++r) names << p.listModel->row(r).name;
    p.Exit();
  });
  globals().DatasetFolder = path("corpus");
  w.action("Directory &lister")->trigger();
  EXPECT_TRUE(names.contains(".notes.txt")) << names.join(", ").toStdString();
  EXPECT_TRUE(names.contains("a.txt"));
}

TEST_F(GrowerWindowTest, ThePatternBoxSelectsItsWholeTextWhenItGetsTheFocus) {
  frmGrower w;
  w.startUp(QString());
  QString selected, text;
  pickerSteps.push_back([&](frmMyGetFile &p) {
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    p.ListView1->setFocus();
    p.txtSearchSpec->setCurrentText(QStringLiteral("*.txt"));
    p.txtSearchSpec->lineEdit()->deselect();
    // A click puts the caret, yet the whole pattern is selected to be typed over.
    QTest::mouseClick(p.txtSearchSpec->lineEdit(), Qt::LeftButton, {}, QPoint(4, 4));
    QCoreApplication::processEvents();
    selected = p.txtSearchSpec->lineEdit()->selectedText();
    text = p.txtSearchSpec->currentText();
    p.Exit();
  });
  globals().DatasetFolder = path("corpus");
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(text, "*.txt");
  EXPECT_EQ(selected, text);
}

TEST_F(GrowerWindowTest, APatternOrTemplateTypedIsTheOneUsedAndNotTheLongerEntryItBegins) {
  writeFile("pages/a.txt", "text\r\n");
  writeFile("pages/words.lst", "word\r\n");
  writeFile("pages/old.doc", "text\r\n");
  writeFile("pages/new.docx", "text\r\n");
  QDir().mkpath(path("out"));
  frmGrower w;
  w.startUp(QString());
  // Typed key by key, as a box that completes from its list would take a
  // longer entry ("*.txt;*.lst;*.asc", "*.doc;*.docx") in the typed one's place.
  const auto type = [](QComboBox *box, const QString &text, bool enter) {
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
    if (enter) QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  };
  QString pattern;
  QStringList listed;
  frmAskToMakeDataset::setRunner([&](frmAskToMakeDataset &d) {
    // Over the modal picker, as the program shows it.
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    type(d.txtSearchSpec, QStringLiteral("*.doc"), false);
    d.cmdBranch->click();
  });
  saveAnswers.push_back(path("out/docs.vhx"));
  pickerSteps.push_back([&](frmMyGetFile &p) {
    p.GoToFolder(path("pages"));
    type(p.txtSearchSpec, QStringLiteral("*.txt"), true);
    pattern = p.txtSearchSpec->currentText();
    for (int r = 0; r < p.listModel->rowCount(); ++r) listed << p.listModel->row(r).name;
    p.mnuMakeDataset->trigger();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_EQ(pattern, "*.txt");
  EXPECT_EQ(listed, QStringList{"a.txt"});
  QStringList labels;
  for (const auto &[level, label] : tree(readFile("out/docs.vhx"))) labels << label;
  EXPECT_EQ(labels, (QStringList{"pages", "old.doc"}));
}

TEST_F(GrowerWindowTest, ThePickerKeptOffTheScreenOpensWithinIt) {
  frmGrower w;
  w.startUp(QString());
  w.show();
  // A place kept from a larger screen than this one.
  globals().PickerGeometry = QRect(6000, 5000, 700, 500);
  QRect opened, area;
  pickerSteps.push_back([&](frmMyGetFile &p) {
    opened = p.frameGeometry();
    area = p.screen()->availableGeometry();
    p.Exit();
  });
  w.action("Directory &lister")->trigger();
  ASSERT_FALSE(area.isEmpty());
  EXPECT_TRUE(area.contains(opened.topLeft())) << opened.x() << "," << opened.y();
  EXPECT_TRUE(area.intersects(opened));
}

TEST_F(GrowerWindowTest, TheStartFolderHintShowsOnceOverThePickerStandingOnTheScreen) {
  // Tells whether the picker is on the screen when the hint is shown.
  struct Watch : PromptInterceptor {
    PromptInterceptor *next = promptInterceptor();
    int hints = 0;
    bool pickerOnScreen = false;
    int message(const MessageRequest &r) override {
      if (r.text.startsWith(QLatin1String("First move"))) {
        ++hints;
        for (QWidget *t : QApplication::topLevelWidgets())
          if (auto *p = qobject_cast<frmMyGetFile *>(t))
            pickerOnScreen = p->windowHandle() && p->windowHandle()->isVisible() && p->txtFullPath->text() != QString();
      }
      return next->message(r);
    }
    std::optional<QString> input(const InputRequest &r) override { return next->input(r); }
  } watch;
  setPromptInterceptor(&watch);
  frmGrower w;
  w.startUp(QString());
  w.show();
  globals().DatasetFolder = path("corpus");
  for (int i = 0; i < 2; ++i)
    pickerSteps.push_back([](frmMyGetFile &p) {
      QCoreApplication::processEvents();
      p.Exit();
    });
  w.action("Make dataset from files")->trigger();
  w.action("&Open dataset")->trigger();
  setPromptInterceptor(watch.next);
  EXPECT_EQ(watch.hints, 1);
  EXPECT_TRUE(watch.pickerOnScreen);
  bool found = false;
  for (const MessageRequest &m : prompts().messages)
    if (m.text.startsWith(QLatin1String("First move"))) {
      found = true;
      EXPECT_EQ(m.text, QStringLiteral("First move to your start directory which:\r\n\r\n"
                                       "1) Contains all the files you wish to include in a new dataset (flat)  OR\r\n"
                                       "2) Is the top directory in a tree branch with all the files you need "
                                       "(hierachical)\r\n\r\nThen press <F5> to make your new dataset."));
    }
  EXPECT_TRUE(found);
}

TEST_F(GrowerWindowTest, WhileAFolderIsReadNeitherMakeDatasetNorProceedActOnTheListOfTheFolderBefore) {
  QDir().mkpath(path("many"));
  for (int i = 0; i < 15000; ++i) {
    QFile f(path(QStringLiteral("many/f%1.txt").arg(i)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  int asked = 0;
  frmAskToMakeDataset::setRunner([&asked](frmAskToMakeDataset &d) {
    ++asked;
    d.cmdCancel->click();
  });
  frmGrower w;
  w.startUp(QString());
  globals().DatasetFolder = path("corpus");
  bool reading = false, accepted = false;
  QString result;
  pickerSteps.push_back([&](frmMyGetFile &p) {
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    showAll(p);
    p.selectNames({"a.txt"});
    QTimer::singleShot(0, &p, [&p, &reading] {
      reading = p.cmdEscape->isEnabled();
      QTest::keyClick(p.cmdEscape, Qt::Key_F5);
      p.btnDirectLoad->click();
    });
    p.GoToFolder(path("many"));
    accepted = p.result() == QDialog::Accepted;
    result = globals().GetFileResult;
    p.Exit();
  });
  w.action("&Open dataset")->trigger();
  ASSERT_TRUE(reading) << "the keys came after the reading";
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(result.endsWith("a.txt")) << result.toStdString();
}

// A file whose name's bytes are not valid in the system's encoding: the
// listing shows a stand-in character, and that name leads to no file.
static QString makeUnspellableFile(const QString &folder) {
  const QByteArray raw = QFile::encodeName(folder) + "/lat\xe9.txt";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  EXPECT_GE(fd, 0);
  if (fd >= 0) {
    EXPECT_EQ(::write(fd, "x\n", 2), 2);
    ::close(fd);
  }
  return QFile::decodeName(QByteArray("lat\xe9.txt"));
}

TEST_F(GrowerWindowTest, AFlatDatasetNeverNamesAFileByAStandInName) {
  const QString odd = makeUnspellableFile(path("corpus"));
  ASSERT_FALSE(QFileInfo::exists(path("corpus/") + odd));
  frmGrower w;
  w.startUp(QString());
  prompts().queueAnswer(mb::Yes);  // "Make a dataset with 2 files ?", were it asked
  saveAnswers.push_back(path("corpus/odd.vhx"));
  makeDataset(w, path("corpus"), {"a.txt", odd}, 1);
  EXPECT_FALSE(QFileInfo::exists(path("corpus/odd.vhx")));
  EXPECT_TRUE(dialogTitles.isEmpty());
  bool told = false;
  for (const MessageRequest &m : prompts().messages)
    told |= m.text.startsWith("This file name is not valid in the system's encoding") && m.text.contains(odd);
  EXPECT_TRUE(told);
}

TEST_F(GrowerWindowTest, ABranchDatasetNamesTheFilesItLeavesOutForTheirNames) {
  const QString odd = makeUnspellableFile(path("corpus/sub"));
  frmGrower w;
  w.startUp(QString());
  saveAnswers.push_back(path("out/branch.vhx"));
  makeDataset(w, path("corpus"), {}, 2);
  ASSERT_TRUE(QFileInfo::exists(path("out/branch.vhx")));
  for (const NodeRecord &n : parseDataset(readFile("out/branch.vhx"), ";", QString()).nodes)
    EXPECT_FALSE(n.Label.contains(QChar::ReplacementCharacter)) << n.Label.toStdString();
  bool told = false;
  for (const MessageRequest &m : prompts().messages)
    told |= m.text.contains("left out") && m.text.contains(path("corpus/sub/") + odd);
  EXPECT_TRUE(told);
}

TEST_F(GrowerWindowTest, ANameTheSystemCannotSpellIsNeverHandedToTheMainWindow) {
  const QString odd = makeUnspellableFile(path("corpus"));
  writeFile("out/c.vhx", QByteArray("h\r\n").repeated(11) + "R\r\nDUMMY.RTF\r\n***\r\n");
  frmGrower w;
  w.startUp(path("out/c.vhx"));
  w.selectRow(0);
  bool stayed = false;
  pickerSteps.push_back([&](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    p.selectNames({"a.txt", odd});
    p.mnuProceed->trigger();
    stayed = p.isVisible();
    p.Exit();
  });
  w.action("&Direct load files into grid")->trigger();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(w.items().size(), 1);
  // Opening a dataset takes no such name either.
  pickerSteps.push_back([&](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    showAll(p);
    p.selectNames({odd});
    p.mnuProceed->trigger();
    stayed = p.isVisible();
    p.Exit();
  });
  w.action("&Open dataset")->trigger();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(w.DatasetPath, path("out/c.vhx"));
}

TEST_F(GrowerWindowTest, ABranchWhoseFolderNamesWouldReadAsCommentsOrBreakLinesIsRefused) {
  // ";notes" would begin the file lines of its files, "two\nlines" would
  // split its label: either shifts every node after it.
  for (const char *folder : {";notes", "two\nlines"}) {
    SCOPED_TRACE(folder);
    QDir(path("odd")).removeRecursively();
    QDir().mkpath(path("odd/") + QString::fromUtf8(folder));
    writeFile("odd/top.txt", "t\r\n");
    writeFile(QStringLiteral("odd/") + QString::fromUtf8(folder) + "/in.txt", "i\r\n");
    QFile::remove(path("out/odd.vhx"));
    prompts().messages.clear();
    frmGrower w;
    w.startUp(QString());
    saveAnswers = {path("out/odd.vhx")};
    makeDataset(w, path("odd"), {}, 2);
    if (QFileInfo::exists(path("out/odd.vhx"))) {
      // Written: then it must read back as the branch it was made from.
      const QList<std::pair<int, QString>> expected = {
          {1, "odd"}, {2, "top.txt"}, {2, QString::fromUtf8(folder)}, {3, "in.txt"}};
      EXPECT_EQ(tree(readFile("out/odd.vhx")), expected);
    } else {
      bool told = false;
      for (const MessageRequest &m : prompts().messages) told |= m.text.contains("cannot be an item of a dataset");
      EXPECT_TRUE(told);
    }
  }
}

TEST_F(GrowerWindowTest, ABranchWhoseStartFolderCannotBeReadMakesNoDataset) {
  // The listed folder is gone by the time the branch is walked.
  QDir().mkpath(path("gone/inner"));
  writeFile("gone/inner/x.txt", "x\r\n");
  frmGrower w;
  w.startUp(QString());
  saveAnswers = {path("out/empty.vhx")};
  frmAskToMakeDataset::setRunner([](frmAskToMakeDataset &d) { d.cmdBranch->click(); });
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("gone"));
    QDir(path("gone")).removeRecursively();
    p.mnuMakeDataset->trigger();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_FALSE(QFileInfo::exists(path("out/empty.vhx")));
  EXPECT_TRUE(dialogTitles.isEmpty());
  bool made = false, told = false;
  for (const MessageRequest &m : prompts().messages) {
    made |= m.text.contains("successfuly created");
    told |= m.text.contains(path("gone")) && m.text.contains("no dataset was made");
  }
  EXPECT_FALSE(made);
  EXPECT_TRUE(told);
}

TEST_F(GrowerWindowTest, AFlatDatasetNamesNoFileThatLeftTheFolderSinceItWasListed) {
  frmGrower w;
  w.startUp(QString());
  prompts().queueAnswer(mb::Yes);  // "Make a dataset with 2 files ?", were it asked
  saveAnswers = {path("corpus/flat.vhx")};
  frmAskToMakeDataset::setRunner([](frmAskToMakeDataset &d) { d.cmdFlat->click(); });
  pickerSteps.push_back([this](frmMyGetFile &p) {
    p.GoToFolder(path("corpus"));
    showAll(p);
    p.selectNames({"a.txt", "b.txt"});
    QFile::remove(path("corpus/b.txt"));
    p.mnuMakeDataset->trigger();
  });
  w.action("Directory &lister")->trigger();
  EXPECT_FALSE(QFileInfo::exists(path("corpus/flat.vhx")));
  bool told = false;
  for (const MessageRequest &m : prompts().messages) told |= m.text.contains("b.txt") && !m.text.contains("a.txt");
  EXPECT_TRUE(told);
}

TEST_F(GrowerWindowTest, AFlatDatasetsTopItemIsItsFileNameWithoutTheEndingOnly) {
  frmGrower w;
  w.startUp(QString());
  prompts().queueAnswer(mb::Yes);  // "Make a dataset with 1 files ?"
  saveAnswers.push_back(path("corpus/Goethe.Faust.vhx"));
  makeDataset(w, path("corpus"), {"a.txt"}, 1);
  const QList<std::pair<int, QString>> expected = {{1, "Goethe.Faust"}, {2, "a.txt"}};
  EXPECT_EQ(tree(readFile("corpus/Goethe.Faust.vhx")), expected);
  bool made = false;
  for (const MessageRequest &m : prompts().messages) made |= m.text.startsWith("Goethe.Faust\r\n\r\nsuccessfuly created.");
  EXPECT_TRUE(made);
}

}  // namespace
}  // namespace vh::grower
