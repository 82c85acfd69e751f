#include "list_processor/roster_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/shipped_settings_layer.h"
#include "common/testing/xlsx_reader.h"
#include "list_processor/help_window.h"
#include "list_processor/parameters_dialog.h"
#include "list_processor/roster_layout.h"
#include "list_processor/roster_list.h"
#include "list_processor/roster_messages.h"

namespace vh::roster {
namespace {

class RosterWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      requests << r;
      if (answers.empty()) return std::nullopt;
      const QString a = answers.front();
      answers.pop_front();
      if (a.isEmpty()) return std::nullopt;
      return a;
    });
    setOfficeSuiteLookup([this] { return office; });
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    setFileDialogHook({});
    setOfficeSuiteLookup({});
    setProgramStarter({});
    setFontChooser({});
    setColourChooser({});
    frmParameters::setRunner({});
    frmShowHelp::setRunner({});
    ProgramFolderTest::TearDown();
  }

  // Settings: every line as given, the rest as a first start writes them.
  void writeSettings(const QMap<int, QByteArray> &lines) {
    RosterSettings defaults;
    QList<QByteArray> all = defaults.serialize().split('\n');
    QByteArray bytes;
    for (int i = 1; i <= kSettingsLines; ++i) {
      QByteArray l = lines.contains(i) ? lines[i] : all[i - 1].chopped(1);
      bytes += l + "\r\n";
    }
    writeFile("VH_Roster.ini", bytes);
  }
  void start(frmRoster &w) {
    w.startUp();
    w.show();
  }
  void load(frmRoster &w, QToolButton *getFile, const char *name, const QByteArray &bytes) {
    answers.push_back(writeFile(QString::fromLatin1(name), bytes));
    getFile->click();
  }
  void proceed(frmRoster &w, QRadioButton *option, bool number, bool source, bool lower) {
    w.cmdAction->click();
    option->setChecked(true);
    w.chkNumberList->setChecked(number);
    w.chkAddOutputSource->setChecked(source);
    w.chkOutputToLowercase->setChecked(lower);
    w.cmdHide->click();
    w.cmdProceed->click();
  }
  static QStringList shown(const RosterListView *view) { return view->listModel()->items().toStringList(); }
  // Esc in input 1 at the first pause of the run once its progress shows.
  void escAtTheRunsFirstPause(frmRoster &w) {
    escAtPause_ = [this, &w] {
      if (!w.frameProgress->isVisible()) {
        QTimer::singleShot(0, &w, escAtPause_);
        return;
      }
      QTest::keyClick(w.lstInput1, Qt::Key_Escape);
    };
    QTimer::singleShot(0, &w, escAtPause_);
  }
  // Enough distinct items for a run that reports its progress several times.
  static void fillInput1ForALongRun(frmRoster &w) {
    QStringList many;
    for (int i = 0; i < 5000; ++i) many << QStringLiteral("item %1").arg(i);
    w.lstInput1->listModel()->setItems(many);
  }
  QStringList messageTexts() const {
    QStringList t;
    for (const MessageRequest &m : prompts().messages) t << m.text;
    return t;
  }

  QList<FileDialogRequest> requests;
  std::deque<QString> answers;  // "" cancels
  QString office;
  QList<ProgramStart> started;
  std::function<void()> escAtPause_;
};

TEST_F(RosterWindowTest, LoadsTwoListsRunsEachActionAndSavesTheOutput) {
  writeSettings({});
  frmRoster w;
  start(w);
  ASSERT_TRUE(prompts().messages.isEmpty());

  load(w, w.GetFile_1, "one.lst", "apple\r\nPear\r\n\r\nplum\r\napple\r\ncherry\r\n");
  load(w, w.GetFile_2, "two.lst", "PEAR\nkiwi\nkiwi\ncherry \n");  // LF alone ends a line
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].title, "Get input file 1");
  EXPECT_EQ(requests[1].title, "Get input file 2");
  EXPECT_EQ(requests[0].filters, (QStringList{"List files (*.lst)", "All files (*)"}));
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"apple", "Pear", "", "plum", "apple", "cherry"}));
  EXPECT_EQ(shown(w.lstInput2), (QStringList{"PEAR", "kiwi", "kiwi", "cherry "}));
  EXPECT_EQ(w.lblInput1->text(), path("one.lst"));
  EXPECT_EQ(w.lblInput1->toolTip(), "Folder: " + QDir::toNativeSeparators(folder()));

  struct Run {
    const char *name;
    QRadioButton *option;
    bool number, source, lower;
    QStringList output;
    const char *caption;
  };
  const QList<Run> runs = {
      {"unique, numbered", w.optUniqueList, true, false, false, {"1:  apple", "2:  Pear", "3:  plum", "4:  cherry"},
       "Unique list (types) from input 1"},
      {"unique, sorted", w.optUniqueList, false, false, true, {"apple", "cherry", "pear", "plum"},
       "Unique list (types) from input 1"},
      {"difference", w.optListDIfference, true, true, false,
       {"1:  apple (1)", "2:  plum (1)", "3:  apple (1)", "4:  cherry (1)", "5:  kiwi (2)", "6:  kiwi (2)",
        "7:  cherry  (2)"},
       "Differences between inputs 1 & 2"},
      {"merge", w.optMergeLists, true, true, false,
       {"1:  apple (1)", "2:  plum (1)", "3:  apple (1)", "4:  cherry (1)", "5:  PEAR (2)", "6:  kiwi (2)",
        "7:  cherry  (2)"},
       "Merge inputs 1 & 2 to output list"},
  };
  for (const Run &r : runs) {
    proceed(w, r.option, r.number, r.source, r.lower);
    EXPECT_EQ(shown(w.lstOutput), r.output) << r.name;
    EXPECT_EQ(w.lblWhatAction->text(), r.caption) << r.name;
    EXPECT_EQ(w.lblTotal->text(), "6") << r.name;
    EXPECT_FALSE(w.frameProgress->isVisible()) << r.name;
    EXPECT_TRUE(w.lstOutput->isVisible()) << r.name;
    EXPECT_TRUE(w.cmdProceed->isEnabled()) << r.name;
  }

  // Save the output as a list file: all rows.
  prompts().queueAnswer(mb::No);
  answers.push_back(path("out.lst"));
  w.cmdSaveOutput->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, saveSelectedQuestion(true, 7, 0));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(requests.last().title, "Save output file");
  EXPECT_EQ(requests.last().defaultSuffix, "lst");
  EXPECT_EQ(readFile("out.lst"), "1:  apple (1)\r\n2:  plum (1)\r\n3:  apple (1)\r\n4:  cherry (1)\r\n5:  PEAR (2)\r\n"
                                 "6:  kiwi (2)\r\n7:  cherry  (2)\r\n");
  EXPECT_EQ(w.lblOutput->text(), path("out.lst"));

  // Only the selected rows, as a workbook; the dialog proposes the list's name.
  prompts().clear();
  w.lstOutput->selectionModel()->select(w.lstOutput->listModel()->index(4),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  w.lstOutput->selectionModel()->select(w.lstOutput->listModel()->index(6),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  prompts().queueAnswer(mb::Yes);
  answers.push_back(path("table.xls"));
  office = path("office/soffice");
  w.cmdMkExcelTable->click();
  EXPECT_EQ(prompts().messages[0].text, saveSelectedQuestion(false, 7, 2));
  EXPECT_EQ(requests.last().title, "Save list as Excel table");
  EXPECT_EQ(requests.last().fileName, path("out.lst"));
  EXPECT_EQ(requests.last().filters, QStringList{"Excel tables (*.xlsx)"});
  EXPECT_EQ(w.lblOutput->text(), "table.xlsx");
  EXPECT_EQ(w.OutputFilePath, path("table.xlsx"));
  const test::XlsxSheet sheet = test::readXlsx(path("table.xlsx"));
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells.value("A1").text, "Item");
  EXPECT_TRUE(sheet.cells.value("A1").bold);
  EXPECT_EQ(sheet.cells.value("A1").fillRgb, "FFCCFFCC");
  EXPECT_EQ(sheet.columnA(2), (QStringList{"5:  PEAR (2)", "7:  cherry  (2)"}));
  ASSERT_EQ(started.size(), 1);  // opened in the spreadsheet program
  EXPECT_EQ(started[0].arguments, (QStringList{"--calc", path("table.xlsx")}));

  // Without a spreadsheet program the file is written and its path said;
  // the list save now proposes the workbook's name.
  prompts().clear();
  office.clear();
  prompts().queueAnswer(mb::No);
  answers.push_back(path("all.xlsx"));
  w.cmdMkExcelTable->click();
  EXPECT_EQ(messageTexts().last(), spreadsheetWithoutProgramText(path("all.xlsx")));
  EXPECT_EQ(test::readXlsx(path("all.xlsx")).columnA(2).size(), 7);
  prompts().queueAnswer(mb::Cancel);
  w.cmdSaveOutput->click();
  prompts().queueAnswer(mb::Yes);
  answers.push_back(QString());
  w.cmdSaveOutput->click();
  EXPECT_EQ(requests.last().fileName, path("all.xlsx"));
}

// The dialog asks about the name as chosen; the workbook's ending put on
// after it names another file, which is never replaced without its own
// question.
TEST_F(RosterWindowTest, AWorkbookNamedOnlyByItsEndingIsNotReplacedUnasked) {
  frmRoster w;
  start(w);
  load(w, w.GetFile_1, "one.lst", "apple\r\nplum\r\n");
  proceed(w, w.optUniqueList, false, false, false);
  ASSERT_EQ(shown(w.lstOutput).size(), 2);
  writeFile("table.xlsx", "the old workbook");
  prompts().clear();
  prompts().queueAnswer(mb::No);  // all rows
  prompts().queueAnswer(mb::No);  // do not overwrite
  answers.push_back(path("table.xls"));
  w.cmdMkExcelTable->click();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "This file already exists. Overwrite it?\r\n\r\n" + path("table.xlsx"));
  EXPECT_EQ(readFile("table.xlsx"), "the old workbook");
  EXPECT_TRUE(started.isEmpty());
  // Yes writes the workbook over it.
  prompts().queueAnswer(mb::No);   // all rows
  prompts().queueAnswer(mb::Yes);  // overwrite
  answers.push_back(path("table.xls"));
  w.cmdMkExcelTable->click();
  EXPECT_EQ(test::readXlsx(path("table.xlsx")).columnA(2), (QStringList{"apple", "plum"}));
}

TEST_F(RosterWindowTest, FirstStartSaysTheSettingsAreMissingAndOpensAtAUsableSize) {
  frmRoster w;
  start(w);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(path("VH_Roster.ini"), CannotLocateForm::Brief));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(w.lstInput1->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(w.lstOutput->font().family(), "Calibri");
  EXPECT_EQ(w.lstOutput->font().pointSizeF(), 11.25);  // 11 points in whole pixels
  EXPECT_TRUE(w.optUniqueList->isChecked());
  EXPECT_EQ(w.lblWhatAction->text(), "Unique list (types) from input 1");
  const TwipsRect area = *workAreaOf(&w);
  const TwipsRect place = firstStartPlace(area);
  // The whole window, frame included, stands at the place; it is as wide
  // as asked unless its own least width (of its inside) needs more.
  const QRect asked = twipsToPixels(QRect(place.left, place.top, place.width, place.height));
  const QRect frame = w.frameGeometry();
  EXPECT_EQ(frame.topLeft(), asked.topLeft());
  EXPECT_EQ(frame.height(), asked.height());
  EXPECT_EQ(frame.width(), std::max(asked.width(), w.minimumWidth() + frame.width() - w.width()));
}

TEST_F(RosterWindowTest, TheShippedSettingsStartWithoutAWordAsAFirstStart) {
  ASSERT_TRUE(test::layShippedSettings(QStringLiteral("VH_Roster"), folder()));
  frmRoster w;
  start(w);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(w.lstInput1->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(w.lstOutput->font().family(), "Calibri");
  EXPECT_TRUE(w.optUniqueList->isChecked());
  const TwipsRect place = firstStartPlace(*workAreaOf(&w));
  // The place is that of the frame, title bar included, as wide as asked
  // unless the window's own least width needs more.
  const QRect asked = twipsToPixels(QRect(place.left, place.top, place.width, place.height));
  const QRect frame = w.frameGeometry();
  EXPECT_EQ(frame.topLeft(), asked.topLeft());
  EXPECT_EQ(frame.height(), asked.height());
  EXPECT_EQ(frame.width(), std::max(asked.width(), w.minimumWidth() + frame.width() - w.width()));
}

TEST_F(RosterWindowTest, StartUpTakesTheSettings) {
  writeSettings({{line::SelectedAction, "2"},
                 {line::NumberOutput, "1"},
                 {line::GiveInputSource, "1"},
                 {line::Input2FontName, "Liberation Mono"},
                 {line::Input2FontName + 1, "14"},
                 {line::Input2FontName + 2, "-1"},
                 {line::Input2FontName + 4, "255"},
                 {line::OutputToLowercase, "1"},
                 {line::WindowLeft, "900"},
                 {line::WindowTop, "750"},
                 {line::WindowWidth, "10500"},
                 {line::WindowHeight, "6000"},
                 {line::ListsStacked, "1"}});
  frmRoster w;
  start(w);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.optMergeLists->isChecked());
  EXPECT_TRUE(w.chkNumberList->isChecked());
  EXPECT_TRUE(w.chkAddOutputSource->isChecked());
  EXPECT_TRUE(w.chkOutputToLowercase->isChecked());
  EXPECT_EQ(w.lblWhatAction->text(), "Merge inputs 1 & 2 to output list");
  EXPECT_EQ(w.lstInput2->font().family(), "Liberation Mono");
  EXPECT_EQ(w.lstInput2->font().pointSize(), 14);
  EXPECT_TRUE(w.lstInput2->font().bold());
  EXPECT_EQ(w.lstInput2->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(placementOf(&w), (TwipsRect{900, 750, 10500, 6000}));
  EXPECT_GT(w.lstInput2->y(), w.lstInput1->y());  // stacked

  // A selected action of 3 selects none and leaves the caption empty.
  writeSettings({{line::SelectedAction, "3"}, {line::WindowWidth, "100"}, {line::WindowHeight, "100"}});
  frmRoster other;
  start(other);
  EXPECT_FALSE(other.optUniqueList->isChecked() || other.optListDIfference->isChecked() ||
               other.optMergeLists->isChecked());
  EXPECT_TRUE(other.lblWhatAction->text().isEmpty());
  // Too small a saved size is raised to the minimum.
  EXPECT_GE(pixelsToTwips(other.width()), kMinimumWidth - 15);
  EXPECT_GE(pixelsToTwips(other.height()), kMinimumHeight - 15);
}

TEST_F(RosterWindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("VH_Roster.ini")));
  frmRoster w;
  start(w);
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w.cmdExit->click();
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("could not be read when the program started"))
      << prompts().messages[1].text.toStdString();
  EXPECT_EQ(QFileInfo(path("VH_Roster.ini")).symLinkTarget(), "/proc/self/mem");
}

TEST_F(RosterWindowTest, ExitAsksThenWritesTheSettings) {
  writeSettings({{line::CaseSensitive, "7"}, {line::SpareValue1 + 2, "-9"}});
  frmRoster w;
  start(w);
  w.optListDIfference->setChecked(true);
  w.chkAddOutputSource->setChecked(true);
  w.cmdListSizes->click();
  prompts().queueAnswer(mb::No);
  w.cmdExit->click();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Exit List Processor ?");
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  EXPECT_EQ(prompts().messages[0].defaultButton, 1);

  prompts().queueAnswer(mb::Yes);
  w.cmdExit->click();
  EXPECT_FALSE(w.isVisible());
  RosterSettings saved;
  ASSERT_TRUE(saved.read(path("VH_Roster.ini")));
  EXPECT_EQ(saved.number(line::SelectedAction), 1);
  EXPECT_EQ(saved.number(line::GiveInputSource), 1);
  EXPECT_EQ(saved.number(line::ListsStacked), 1);
  EXPECT_EQ(saved.number(line::CaseSensitive), 7);  // read and written back
  EXPECT_EQ(saved.number(line::SpareValue1 + 2), -9);
  const TwipsRect place = placementOf(&w);
  EXPECT_EQ(saved.number(line::WindowWidth), place.width);
  EXPECT_EQ(readFile("VH_Roster.ini").count("\r\n"), kSettingsLines);
}

TEST_F(RosterWindowTest, AFailedSettingsSaveKeepsTheOldFileAndSaysWhy) {
  writeSettings({});
  const QByteArray before = readFile("VH_Roster.ini");
  frmRoster w;
  start(w);
  // The settings path is now a folder: nothing can be written there.
  QFile::remove(path("VH_Roster.ini"));
  QDir().mkpath(path("VH_Roster.ini"));
  prompts().queueAnswer(mb::Yes);
  w.close();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :\r\n\r\n" + path("VH_Roster.ini")));
  EXPECT_TRUE(prompts().messages[1].text.contains("The error was probably triggered for the following reason : "));
  EXPECT_EQ(prompts().messages[1].icon, mb::Critical);
}

TEST_F(RosterWindowTest, ClosingAMinimisedWindowMaximisesItFirst) {
  writeSettings({});
  frmRoster w;
  start(w);
  w.showMinimized();
  prompts().queueAnswer(mb::No);
  w.close();
  EXPECT_TRUE(w.isMaximized());
  EXPECT_TRUE(w.isVisible());
}

TEST_F(RosterWindowTest, ASecondCopyIsRefusedWithTheWarning) {
  const QString title = programTitle(), relative = programRelativeFolder();
  setProgramIdentity(QStringLiteral("VH_Roster_test_%1").arg(QCoreApplication::applicationPid()), QString());
  SingleInstanceServer running(programTitle());
  ASSERT_TRUE(running.listen());
  EXPECT_FALSE(startAsOnlyCopy());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Varnholt List Processor is already running.\r\n\r\nUse Alt-Tab to switch to the loaded version.\r\n"
            "If this does not work, press Ctrl-Alt-Delete\r\nand close the program with \"End Task\".\r\n");
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  Host::current().HandOverFlag = 0;
  setProgramIdentity(title, relative);
}

TEST_F(RosterWindowTest, CountsEmptyingAndSelectingAll) {
  writeSettings({});
  frmRoster w;
  start(w);
  w.InfoAboutLists->click();
  EXPECT_EQ(messageTexts().last(),
            "Items in Input List 1 :   \r\n\r\nItems in Input List 2 :   \r\n\r\nItems in Output List 3 :   \t\r\n");
  QStringList many;
  for (int i = 0; i < 40000; ++i) many << QString::number(i);
  w.lstInput1->listModel()->setItems(many);
  w.lstOutput->listModel()->setItems({"x", "y"});
  w.InfoAboutLists->click();
  EXPECT_EQ(messageTexts().last(),
            "Items in Input List 1 :   40,000\r\n\r\nItems in Input List 2 :   \r\n\r\nItems in Output List 3 :   2\t\r\n");

  // Select all beyond a 16-bit count, by button and by Ctrl+A in that list only.
  w.MarkAll_1->click();
  EXPECT_EQ(w.lstInput1->selectedCount(), 40000);
  w.lstOutput->setFocus();
  QTest::keyClick(w.lstOutput, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w.lstOutput->selectedCount(), 2);
  EXPECT_EQ(w.lstInput2->selectedCount(), 0);

  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.Empty_Output->click();
  EXPECT_EQ(prompts().messages[0].text, "Empty output list ?\r\n\r\nItems in list: 2");
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(w.lstOutput->listModel()->count(), 2);
  w.lblOutput->setText("kept.lst");
  prompts().queueAnswer(mb::Yes);
  w.Empty_Output->click();
  EXPECT_EQ(w.lstOutput->listModel()->count(), 0);
  EXPECT_EQ(w.lblOutput->text(), "kept.lst");
  prompts().queueAnswer(mb::Yes);
  w.Empty_Output->click();  // an empty list still asks
  EXPECT_EQ(prompts().messages.last().text, "Empty output list ?\r\n\r\nItems in list: ");
}

TEST_F(RosterWindowTest, ClipboardInAndOut) {
  writeSettings({});
  frmRoster w;
  start(w);
  QGuiApplication::clipboard()->setText("a\r\n\r\nb");
  prompts().queueAnswer(mb::Yes);
  w.cmdFromCLipboard->click();
  EXPECT_EQ(prompts().messages[0].text, clipboardQuestion());
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"a", "b"}));
  QGuiApplication::clipboard()->setText(" c\rd\n");
  prompts().queueAnswer(mb::No);
  w.cmdFromCLipboard->click();
  EXPECT_EQ(shown(w.lstInput2), (QStringList{" c", "d"}));
  prompts().queueAnswer(mb::Cancel);
  QGuiApplication::clipboard()->setText("changed");
  w.cmdFromCLipboard->click();
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"a", "b"}));
  EXPECT_EQ(shown(w.lstInput2), (QStringList{" c", "d"}));

  // Out: the selected rows, each with CR LF; nothing selected is said.
  prompts().clear();
  w.ToClip_2->click();
  EXPECT_EQ(prompts().messages[0].text, "No items selected in list 2 !");
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "changed");
  w.MarkAll_2->click();
  w.ToClip_2->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), " c\r\nd\r\n");
  EXPECT_EQ(prompts().messages.last().text, pasteHintText());
  EXPECT_EQ(prompts().messages.last().icon, mb::Information);
  w.ToClip_3->click();
  EXPECT_EQ(prompts().messages.last().text, "No items selected in output list !");
}

TEST_F(RosterWindowTest, AnUnreadableListFileChangesNothingAndIsReported) {
  writeSettings({});
  frmRoster w;
  start(w);
  load(w, w.GetFile_1, "one.lst", "a\r\nb\r\n");
  QDir().mkpath(path("folder.lst"));
  answers.push_back(path("folder.lst"));
  w.GetFile_1->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this file :"));
  EXPECT_EQ(w.lblInput1->text(), path("one.lst"));
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"a", "b"}));
  answers.push_back(QString());  // cancelled: nothing at all
  w.GetFile_1->click();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"a", "b"}));
}

#if defined(Q_OS_UNIX)
TEST_F(RosterWindowTest, ADeviceOrAPipeIsNeitherReadNorSavedOver) {
  writeSettings({});
  frmRoster w;
  start(w);
  load(w, w.GetFile_1, "one.lst", "a\r\nb\r\n");
  load(w, w.GetFile_3, "out.lst", "c\r\n");
  // A pipe without a writer would block a read for good; a save would put
  // a file in its place.
  const QString pipe = path("pipe.lst");
  const QString workbook = path("pipe.xlsx");
  for (const QString &p : {pipe, workbook}) ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
  prompts().clear();
  for (const QString &special : {QStringLiteral("/dev/null"), pipe}) {
    answers.push_back(special);
    w.GetFile_1->click();
  }
  prompts().queueAnswer(mb::No);  // all rows
  answers.push_back(pipe);
  w.cmdSaveOutput->click();
  prompts().queueAnswer(mb::No);
  answers.push_back(workbook);
  w.cmdMkExcelTable->click();
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 6);
  for (const QString &failure : {texts[0], texts[1]})
    EXPECT_TRUE(failure.startsWith("Cannot read this file :")) << failure.toStdString();
  for (const QString &failure : {texts[3], texts[5]})
    EXPECT_TRUE(failure.startsWith("Cannot save this file :")) << failure.toStdString();
  for (const QString &failure : {texts[0], texts[1], texts[3], texts[5]})
    EXPECT_TRUE(failure.contains("not a file")) << failure.toStdString();
  EXPECT_EQ(w.lblInput1->text(), path("one.lst"));
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"a", "b"}));
  for (const QString &p : {pipe, workbook}) {
    EXPECT_FALSE(QFileInfo(p).isFile()) << p.toStdString();
    EXPECT_TRUE(QFileInfo(p).exists()) << p.toStdString();
  }
  EXPECT_TRUE(started.isEmpty());
}
#endif

TEST_F(RosterWindowTest, ABinaryFileIsNoListAndLoadsNothing) {
  writeSettings({});
  frmRoster w;
  start(w);
  load(w, w.GetFile_3, "out.lst", "a\r\nb\r\n");
  QByteArray binary("\x7f" "ELF\x02\x01\x01");
  for (int i = 0; i < 4096; ++i) binary.append(char(i % 256));
  prompts().clear();
  for (QToolButton *getFile : {w.GetFile_1, w.GetFile_3}) load(w, getFile, "program", binary);
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const MessageRequest &m : prompts().messages) {
    EXPECT_TRUE(m.text.startsWith("This file is not a list file :\r\n\r\n" + path("program"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("Nothing was loaded"));
  }
  EXPECT_TRUE(shown(w.lstInput1).isEmpty());
  EXPECT_EQ(shown(w.lstOutput), (QStringList{"a", "b"}));
  EXPECT_EQ(w.lblOutput->text(), path("out.lst"));
}

TEST_F(RosterWindowTest, AUnicodeListLoadsByItsCharactersAndADiskImageIsRefusedAtOnce) {
  writeSettings({});
  frmRoster w;
  start(w);
  // As Notepad saves "Unicode": UTF-16 after its byte-order mark.
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  const QByteArray wide = utf16.encode(QStringLiteral("K\u00e4se\r\npear\r\nk\u00e4se\r\n"));
  prompts().clear();
  load(w, w.GetFile_1, "unicode.lst", wide);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"K\u00e4se", "pear", "k\u00e4se"}));
  EXPECT_EQ(w.lblInput1->text(), path("unicode.lst"));
  proceed(w, w.optUniqueList, true, false, false);
  EXPECT_EQ(shown(w.lstOutput), (QStringList{"1:  K\u00e4se", "2:  pear"}));

  // Far larger than the memory left: refused at its first part, and the
  // program keeps running with its lists.
  {
    QFile image(path("disk.img"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.resize(qint64(1) << 30));
  }
  prompts().clear();
  answers.push_back(path("disk.img"));
  {
    test::AddressSpaceLimit limit(256 << 20);
    ASSERT_TRUE(limit.active());
    w.GetFile_2->click();
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list file :\r\n\r\n" + path("disk.img")));
  EXPECT_TRUE(shown(w.lstInput2).isEmpty());
  EXPECT_EQ(w.lblInput2->text(), QString());
  EXPECT_EQ(shown(w.lstInput1), (QStringList{"K\u00e4se", "pear", "k\u00e4se"}));
}

TEST_F(RosterWindowTest, MemoryRunningOutEndsTheCommandNotTheProgram) {
  writeSettings({});
  frmRoster w;
  // Not shown: the painter's threads could not start within the limit.
  w.startUp();
  // The output and the clipboard text each need one block beyond the
  // largest that the allocator takes from memory it already holds (32 MB).
  QByteArray bytes;
  for (int i = 0; i < 1000000; ++i) bytes += "an item of the list " + QByteArray::number(i) + "\r\n";
  load(w, w.GetFile_1, "in1.lst", bytes);
  ASSERT_EQ(w.lstInput1->listModel()->count(), 1000000);
  load(w, w.GetFile_3, "out.lst", "kept\r\n");
  QFile::remove(path("out.lst"));
  w.lstInput1->selectAllRows();
  // The views lay out their rows now, not within the limit.
  QCoreApplication::processEvents();
  prompts().clear();
  {
    test::AddressSpaceLimit limit(4 << 20);
    ASSERT_TRUE(limit.active());
    proceed(w, w.optListDIfference, true, true, false);
    w.ToClip_1->click();
  }
  EXPECT_EQ(messageTexts(),
            (QStringList{"There is not enough memory to make this output list.\r\n\r\nThe lists keep their items.",
                         "There is not enough memory to copy these rows to the clipboard."}));
  EXPECT_EQ(shown(w.lstOutput), QStringList{"kept"});
  EXPECT_EQ(w.lstInput1->listModel()->count(), 1000000);
  EXPECT_FALSE(w.running());
  EXPECT_FALSE(w.lstOutput->isHidden());
  EXPECT_TRUE(w.frameProgress->isHidden());
  // With memory enough the same run is made.
  prompts().clear();
  w.cmdProceed->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.lstOutput->listModel()->count(), 1000000);
}

TEST_F(RosterWindowTest, AFailedSaveLeavesTheOutputsFileNamedAsItWas) {
  writeSettings({});
  frmRoster w;
  start(w);
  load(w, w.GetFile_3, "out.lst", "a\r\nb\r\n");
  const QString failed = path("out.lst/sub.lst");  // a path under a regular file
  const struct {
    const char *name;
    QPushButton *command;
  } saves[] = {{"list save", w.cmdSaveOutput}, {"workbook export", w.cmdMkExcelTable}};
  for (const auto &save : saves) {
    prompts().clear();
    prompts().queueAnswer(mb::No);
    answers.push_back(failed);
    save.command->click();
    ASSERT_EQ(prompts().messages.size(), 2) << save.name;
    EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :")) << save.name;
    EXPECT_EQ(w.lblOutput->text(), path("out.lst")) << save.name;
    EXPECT_EQ(w.lblOutput->toolTip(), folderTip(path("out.lst"))) << save.name;
  }
  EXPECT_EQ(readFile("out.lst"), "a\r\nb\r\n");
  // The next save proposes the name chosen last; once saved, it is the output's.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  answers.push_back(path("saved.lst"));
  w.cmdSaveOutput->click();
  EXPECT_EQ(requests.last().fileName, xlsxFileName(failed));
  EXPECT_EQ(readFile("saved.lst"), "a\r\nb\r\n");
  EXPECT_EQ(w.lblOutput->text(), path("saved.lst"));
}

TEST_F(RosterWindowTest, LoadingTurnsSortingOffAndHeadersSortByClicks) {
  writeSettings({});
  frmRoster w;
  start(w);
  load(w, w.GetFile_3, "out.lst", "b\r\nc\r\na\r\n");
  EXPECT_EQ(w.OutputFilePath, QString());  // loading the output does not change the name proposed
  QTest::mouseClick(w.lstOutput->header()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_EQ(shown(w.lstOutput), (QStringList{"a", "b", "c"}));
  QTest::mouseClick(w.lstOutput->header()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_EQ(shown(w.lstOutput), (QStringList{"c", "b", "a"}));
  load(w, w.GetFile_3, "out.lst", "b\r\nc\r\na\r\n");
  EXPECT_EQ(shown(w.lstOutput), (QStringList{"b", "c", "a"}));
}

TEST_F(RosterWindowTest, TooManyRowsForASheetAreRefused) {
  writeSettings({});
  frmRoster w;
  start(w);
  QStringList rows;
  rows.reserve(1048576);
  for (int i = 0; i < 1048576; ++i) rows << QStringLiteral("r");
  w.lstOutput->listModel()->setItems(rows);
  prompts().queueAnswer(mb::No);
  w.cmdMkExcelTable->click();
  EXPECT_EQ(messageTexts().last(), tooManyRowsText(1048576));
  EXPECT_TRUE(requests.isEmpty());
}

TEST_F(RosterWindowTest, ARunLocksTheListCommandsAndEscStopsIt) {
  writeSettings({});
  frmRoster w;
  start(w);
  fillInput1ForALongRun(w);
  w.lstOutput->listModel()->setItems({"before"});
  w.optUniqueList->setChecked(true);
  bool proceedEnabled = true, getFileEnabled = true, progressShown = false, outputShown = true;
  // Looks at the window at the run's first progress report.
  std::function<void()> look = [&] {
    if (!w.frameProgress->isVisible()) {
      QTimer::singleShot(0, &w, look);
      return;
    }
    proceedEnabled = w.cmdProceed->isEnabled();
    getFileEnabled = w.GetFile_1->isEnabled();
    progressShown = w.frameProgress->isVisible();
    outputShown = w.lstOutput->isVisible();
    QTest::keyClick(w.lstInput1, Qt::Key_Escape);
  };
  QTimer::singleShot(0, &w, look);
  w.cmdProceed->click();
  EXPECT_FALSE(proceedEnabled);
  EXPECT_FALSE(getFileEnabled);
  EXPECT_TRUE(progressShown);
  EXPECT_FALSE(outputShown);
  EXPECT_EQ(shown(w.lstOutput), QStringList{"before"});  // stopped: the output as it was
  EXPECT_TRUE(w.cmdProceed->isEnabled());
  EXPECT_FALSE(w.running());

  w.cmdProceed->click();  // uninterrupted
  EXPECT_EQ(w.lstOutput->listModel()->count(), 5000);
  EXPECT_EQ(w.lblTotal->text(), "5,000");
  EXPECT_EQ(w.lblProgress->text(), "5,000");  // the last position reported
}

TEST_F(RosterWindowTest, AStoppedRunLeavesALoadedOutputInItsFileOrder) {
  writeSettings({});
  frmRoster w;
  start(w);
  fillInput1ForALongRun(w);
  load(w, w.GetFile_3, "kept.lst", "pear\r\napple\r\nfig\r\n");
  ASSERT_EQ(shown(w.lstOutput), (QStringList{"pear", "apple", "fig"}));
  w.optUniqueList->setChecked(true);
  w.chkNumberList->setChecked(false);  // a finished run would sort the output
  escAtTheRunsFirstPause(w);
  w.cmdProceed->click();
  EXPECT_EQ(shown(w.lstOutput), (QStringList{"pear", "apple", "fig"}));
  EXPECT_FALSE(w.lstOutput->listModel()->sortingOn());

  prompts().queueAnswer(mb::No);  // every row
  answers.push_back(path("saved.lst"));
  w.cmdSaveOutput->click();
  EXPECT_EQ(readFile("saved.lst"), "pear\r\napple\r\nfig\r\n");
}

TEST_F(RosterWindowTest, EscWhileTheOutputIsSortedStopsTheRun) {
  writeSettings({});
  frmRoster w;
  start(w);
  // Too few items for a progress report: the first pause is the sort's.
  QStringList few;
  for (int i = 99; i > 0; --i) few << QStringLiteral("item %1").arg(i);
  w.lstInput1->listModel()->setItems(few);
  load(w, w.GetFile_3, "kept.lst", "pear\r\napple\r\nfig\r\n");
  w.optUniqueList->setChecked(true);
  w.chkNumberList->setChecked(false);
  escAtTheRunsFirstPause(w);
  w.cmdProceed->click();
  EXPECT_EQ(shown(w.lstOutput), (QStringList{"pear", "apple", "fig"}));
  EXPECT_FALSE(w.lstOutput->listModel()->sortingOn());
  EXPECT_FALSE(w.running());

  w.cmdProceed->click();  // uninterrupted: sorted
  EXPECT_EQ(w.lstOutput->listModel()->count(), 99);
  EXPECT_EQ(w.lstOutput->listModel()->items().at(0), "item 1");
  EXPECT_TRUE(w.lstOutput->listModel()->sortingOn());
}

TEST_F(RosterWindowTest, WithNoActionTheOutputStays) {
  writeSettings({{line::SelectedAction, "9"}});
  frmRoster w;
  start(w);
  w.lstInput1->listModel()->setItems({"a"});
  w.lstOutput->listModel()->setItems({"kept"});
  w.cmdProceed->click();
  EXPECT_EQ(shown(w.lstOutput), QStringList{"kept"});
  EXPECT_TRUE(w.lblTotal->text() == "1");
}

TEST_F(RosterWindowTest, ArrangementFrameAndCentring) {
  writeSettings({{line::WindowLeft, "600"}, {line::WindowTop, "600"}, {line::WindowWidth, "10500"},
                 {line::WindowHeight, "6000"}});
  frmRoster w;
  start(w);
  EXPECT_EQ(w.lstInput1->y(), w.lstInput2->y());  // side by side
  w.cmdListSizes->click();
  EXPECT_GT(w.lstInput2->y(), w.lstInput1->y());
  EXPECT_GT(w.lstOutput->y(), w.lstInput2->y());
  EXPECT_EQ(w.settings.number(line::ListsStacked), 1);
  // The tool buttons of the three lists stay apart.
  EXPECT_NE(w.MarkAll_1->x(), w.MarkAll_2->x());
  EXPECT_NE(w.GetFile_2->x(), w.GetFile_3->x());
  w.cmdListSizes->click();
  EXPECT_EQ(w.lstInput1->y(), w.lstInput2->y());

  w.cmdAction->click();
  EXPECT_TRUE(w.frameAction->isVisible());
  EXPECT_EQ(w.frameAction->x(), (w.width() - w.frameAction->width()) / 2);
  EXPECT_EQ(w.lblWhatAction->text(), "Unique list (types) from input 1");
  w.optListDIfference->setChecked(true);
  EXPECT_EQ(w.lblWhatAction->text(), "Unique list (types) from input 1");  // the caption follows on Hide
  w.cmdHide->click();
  EXPECT_FALSE(w.frameAction->isVisible());
  EXPECT_EQ(w.lblWhatAction->text(), "Differences between inputs 1 & 2");

  w.cmdCentreScreen->click();
  const TwipsRect area = *workAreaOf(&w);
  const TwipsRect place = placementOf(&w), centred = centredInWorkArea(place, area);
  EXPECT_NEAR(place.left, centred.left, 15);
  EXPECT_NEAR(place.top, centred.top, 15);
}

TEST_F(RosterWindowTest, DisplayParametersChangeTheLists) {
  writeSettings({});
  frmRoster w;
  start(w);
  std::deque<std::optional<QFont>> fonts;
  std::deque<std::optional<QColor>> colours;
  QList<QColor> presets;
  setFontChooser([&](QWidget *) {
    auto f = fonts.front();
    fonts.pop_front();
    return f;
  });
  setColourChooser([&](QWidget *, const QColor &initial) {
    presets << initial;
    auto c = colours.front();
    colours.pop_front();
    return c;
  });
  QFont chosen(QStringLiteral("Liberation Serif"));
  chosen.setPointSizeF(10.5);
  chosen.setItalic(true);
  chosen.setUnderline(true);  // the lists show no underline, nor does the preview
  fonts = {chosen, std::nullopt};
  colours = {QColor(Qt::black), std::nullopt, QColor(Qt::darkCyan)};
  frmParameters::setRunner([](frmParameters &d) {
    EXPECT_EQ(d.windowTitle(), "Display parameters");
    EXPECT_EQ(d.txtOutput->toPlainText(), "Output list");
    d.cmdInput1Font->click();
    EXPECT_EQ(d.txtInput1->font().family(), "Liberation Serif");
    EXPECT_EQ(d.txtInput1->font().pointSizeF(), 10.5);
    EXPECT_TRUE(d.txtInput1->font().italic());
    EXPECT_FALSE(d.txtInput1->font().underline());
    d.cmdInput1Font->click();  // cancelled: nothing changes
    EXPECT_EQ(d.txtInput1->font().family(), "Liberation Serif");
    d.cmdOutputColour->click();  // black: nothing changes
    EXPECT_EQ(d.txtOutput->palette().color(QPalette::Base), QColor(Qt::white));
    d.cmdOutputColour->click();  // cancelled
    d.cmdInput2Colour->click();
    EXPECT_EQ(d.txtInput2->palette().color(QPalette::Base), QColor(Qt::darkCyan));
    d.cmdOK->click();
  });
  w.cmdColours->click();
  const ListDisplay in1 = w.settings.display(ListId::Input1);
  EXPECT_EQ(in1.fontName, "Liberation Serif");
  EXPECT_EQ(in1.fontSize, 10);  // halves to even
  EXPECT_EQ(in1.italic, -1);
  EXPECT_EQ(in1.bold, 0);
  EXPECT_EQ(w.lstInput1->font().family(), "Liberation Serif");
  EXPECT_EQ(w.lstInput1->font().pointSize(), 10);
  EXPECT_EQ(presets[0], QColor(Qt::white));
  EXPECT_EQ(w.settings.display(ListId::Output).backColour, 0xFFFFFF);
  EXPECT_EQ(w.lstOutput->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(w.settings.display(ListId::Input2).backColour, colourValue(QColor(Qt::darkCyan)));
  EXPECT_EQ(w.lstInput2->palette().color(QPalette::Base), QColor(Qt::darkCyan));
}

TEST_F(RosterWindowTest, TheStripButtonsAreFlatOnTheirColour) {
  writeSettings({});
  frmRoster w;
  start(w);
  for (QPushButton *b : {w.cmdProceed, w.cmdAction, w.cmdSaveOutput, w.cmdMkExcelTable, w.cmdFromCLipboard,
                         w.cmdColours, w.cmdListSizes, w.cmdExit}) {
    EXPECT_TRUE(b->isFlat()) << b->objectName().toStdString();
    const QImage face = b->grab().toImage();
    EXPECT_EQ(face.pixelColor(3, 3), QColor(QLatin1String(kStripButtonColour)))
        << b->objectName().toStdString();
  }
}

TEST_F(RosterWindowTest, FileDialogsStartFromTheirLastUseCentredOnTheScreen) {
  writeSettings({});
  frmRoster w;
  start(w);
  answers.push_back(QString());
  w.GetFile_2->click();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_TRUE(requests[0].fileName.isEmpty());
  EXPECT_TRUE(requests[0].centredOnScreen);

  load(w, w.GetFile_1, "one.lst", "a\r\n");
  answers.push_back(QString());
  w.GetFile_3->click();
  EXPECT_EQ(requests.last().fileName, path("one.lst"));  // the last file opened

  // The first save has no name to propose and starts in the last folder.
  QDir().mkpath(path("saved"));
  prompts().queueAnswer(mb::No);
  answers.push_back(path("saved/out.lst"));
  w.cmdSaveOutput->click();
  EXPECT_TRUE(requests.last().fileName.isEmpty());
  EXPECT_EQ(requests.last().initialFolder, folder());
  EXPECT_TRUE(requests.last().centredOnScreen);
  answers.push_back(QString());
  w.GetFile_1->click();
  EXPECT_EQ(requests.last().fileName, path("saved/out.lst"));  // the last file saved

  prompts().queueAnswer(mb::No);
  answers.push_back(path("saved/table.xls"));
  w.cmdMkExcelTable->click();
  answers.push_back(QString());
  w.GetFile_1->click();
  EXPECT_EQ(requests.last().fileName, path("saved/table.xlsx"));
}

TEST_F(RosterWindowTest, FontAndColourDialogsOpenCentredOnTheScreen) {
  writeSettings({});
  frmRoster w;
  start(w);
  frmParameters dialog(w.settings, &w);
  dialog.show();
  const QRect screen = w.screen()->geometry();
  // Both windows in a corner, so that centring on them is not centring on
  // the screen.
  w.move(screen.topLeft());
  dialog.move(screen.topLeft());
  QList<QString> opened;
  QList<QPoint> centreOffsets;
  // Looks at the system dialog once it runs, then cancels it.
  std::function<void()> look = [&] {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == &dialog) {
      QTimer::singleShot(10, &w, look);
      return;
    }
    opened << QString::fromLatin1(modal->metaObject()->className());
    // Its place (the frame's corner) centres the size it opened with.
    centreOffsets << modal->pos() - QPoint(screen.x() + (screen.width() - modal->width()) / 2,
                                           screen.y() + (screen.height() - modal->height()) / 2);
    static_cast<QDialog *>(modal)->reject();
  };
  QTimer::singleShot(0, &w, look);
  dialog.cmdInput1Font->click();
  QTimer::singleShot(0, &w, look);
  dialog.cmdOutputColour->click();
  EXPECT_EQ(opened, (QList<QString>{"QFontDialog", "QColorDialog"}));
  for (const QPoint &off : centreOffsets) {
    EXPECT_LE(std::abs(off.x()), 1);
    EXPECT_LE(std::abs(off.y()), 1);
  }
  // Cancelled: nothing changed.
  EXPECT_EQ(w.settings.display(ListId::Input1).fontName, "Calibri");
  EXPECT_EQ(w.settings.display(ListId::Output).backColour, 0xFFFFFF);
}

TEST_F(RosterWindowTest, HelpWindow) {
  writeSettings({});
  frmRoster w;
  start(w);
  QString text;
  bool readOnly = false;
  frmShowHelp::setRunner([&](frmShowHelp &h) {
    EXPECT_EQ(h.windowTitle(), "Help text");
    text = h.hlpRTF_Text->toPlainText();
    readOnly = h.hlpRTF_Text->isReadOnly();
    h.cmdOK->click();
  });
  w.imgQuickHelp->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(path("VH_Roster_Help.txt"), CannotLocateForm::Brief));
  EXPECT_TRUE(text.isEmpty());
  writeFile("VH_Roster_Help.txt", "How to\r\nuse it\r\n");
  w.imgQuickHelp->click();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(text, "How to\nuse it\n");
  EXPECT_TRUE(readOnly);
}

}  // namespace
}  // namespace vh::roster
