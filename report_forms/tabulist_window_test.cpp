#include "report_forms/tabulist_window.h"

#include <QLabel>

#include "report_forms/tabulist_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QProcess>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <gtest/gtest.h>
#include <deque>
#include <memory>
#include <optional>

#include "common/testing/clipboard_rtf.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/database_windows/export_dialogs.h"
#include "common/format_dialogs/all_fonts_table.h"
#include "common/database_windows/table_viewer.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/model_header.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_question.h"
#include "report_forms/tabulist_host.h"
#include "report_forms/test_tabulist.h"

namespace vh::tabulist {
namespace {

using test::modelHeader;

TEST_F(TabulistTest, FirstStartWithoutSettingsSaysSoAndOpensOnTheResetForm) {
  frmTabulist &w = start();
  ASSERT_EQ(prompts().messages.size(), 1);
  // The program's own words: the path and the advice to check it, nothing more.
  EXPECT_EQ(prompts().messages[0].text, "Cannot locate the following program/file:\r\n\r\n" + path("VH_Tabulist.ini") +
                                            "\r\n\r\nCheck the path before the name and see whether\r\n"
                                            "the program/file exists on your hard disk.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(prompts().messages[0].title, QDir::toNativeSeparators(QDir::currentPath()));
  EXPECT_EQ(w.windowTitle(), "VH Report Form Generator");
  ASSERT_EQ(w.lstFieldValues->count(), 81);
  EXPECT_EQ(w.lstFieldValues->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(rowText(0).mid(20, 17).trimmed(), "None");
  EXPECT_EQ(rowText(0).mid(71), "Nothing");
  EXPECT_EQ(w.cmdSmartQuotes->text(), "&Use smart quotes ?   YES");
  w.cmdSmartQuotes->click();
  EXPECT_EQ(w.cmdSmartQuotes->text(), "&Use smart quotes ?   NO");
  EXPECT_EQ(exportChoices().UseSmartQuotes, 0);
  // The window opens no smaller than its minimum.
  EXPECT_GE(w.width(), w.minimumWidth());
  EXPECT_GT(w.minimumWidth(), 0);
}

TEST_F(TabulistTest, ModelTableFormEditedSavedAndLoadedBackByteForByte) {
  writeSettings(QString(), path("Default.dbr"));
  frmTabulist &w = start();
  prompts().clear();
  // "Model database" (F12) on the sample table.
  answers.push_back(sample());
  ASSERT_TRUE(w.runCommand("mnuFile_ModelDatabase"));
  EXPECT_EQ(dialogs.last().title, "Get model database");
  ASSERT_EQ(w.lstFieldNames.size(), 6);
  EXPECT_EQ(rowText(0).left(14), "NAME          ");
  EXPECT_EQ(rowText(1).left(14), "FAMILY        ");
  EXPECT_EQ(rowText(6).left(14).trimmed(), "");

  // Row 0: bold, right flank ": ", a new line.
  w.lstFieldValues->setCurrentRow(0);
  w.cmdSet1->click();
  EXPECT_TRUE(w.lstRTFCodes->isEnabled());
  doubleClick(w.lstRTFCodes, 1);
  EXPECT_FALSE(w.lstRTFCodes->isEnabled());
  w.cmdSet3->click();
  w.lstRightFlank->setEditText(": ");
  w.cmdAcceptRight->click();
  w.cmdSet4->click();
  doubleClick(w.lstEndOfLine, 2);
  // Row 1: a left flank of 20 characters, shown cut to 16, kept whole.
  w.lstFieldValues->setCurrentRow(1);
  w.cmdSet2->click();
  w.lstLeftFlank->setEditText("abcdefghijklmnopqrst");
  w.cmdAcceptLeft->click();
  EXPECT_EQ(rowText(1).mid(37, 16), "abcdefghijklmnop");
  // A flank that would end the group in the file is refused; the entry keeps its own.
  prompts().clear();
  w.cmdSet3->click();
  w.lstRightFlank->setEditText("~~~");
  w.cmdAcceptRight->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("A flank cannot be \"~~~\""));
  EXPECT_EQ(w.ReportFields()[1].RightFlank, "");
  // Row 2 is left out; row 3 gets a flank in curly quotes.
  w.lstFieldValues->item(2)->setCheckState(Qt::Unchecked);
  w.lstFieldValues->setCurrentRow(3);
  w.cmdSet2->click();
  w.lstLeftFlank->setEditText(QString::fromUtf8("\u201c"));
  w.cmdAcceptLeft->click();
  EXPECT_EQ(rowText(0).mid(20, 17).trimmed(), "Bold Type");
  EXPECT_EQ(rowText(0).mid(54, 16), ":               ");
  EXPECT_EQ(rowText(0).mid(71), "New Line");
  EXPECT_EQ(w.ReportFormChanged(), 1);

  // "Save to disk" proposes the form's name and writes six groups.
  answers.push_back(path("Birds.dbr"));
  ASSERT_TRUE(w.runCommand("mnuFile_Save"));
  EXPECT_EQ(dialogs.last().title, "Save report form");
  EXPECT_EQ(dialogs.last().fileName, path("Default.dbr"));
  EXPECT_EQ(w.ReportFormChanged(), 0);
  EXPECT_EQ(w.frameSettings->title(), " " + QDir::toNativeSeparators(path("Birds.dbr")) + " ");
  const QByteArray saved = readFile("Birds.dbr");
  EXPECT_EQ(saved,
            "yes\r\n1\r\n\r\n: \r\n2\r\n~~~\r\n"
            "yes\r\n0\r\nabcdefghijklmnopqrst\r\n\r\n0\r\n~~~\r\n"
            "no\r\n0\r\n\r\n\r\n0\r\n~~~\r\n"
            "yes\r\n0\r\n\x93\r\n\r\n0\r\n~~~\r\n"
            "yes\r\n0\r\n\r\n\r\n0\r\n~~~\r\n"
            "yes\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");

  // A different form in between, then "Get report form" (F5) brings the
  // saved one back; saving it again writes the same bytes.
  const QList<ReportField> edited = w.ReportFields();
  writeFile("Other.dbr", "no\r\n6\r\nx\r\ny\r\n7\r\n~~~\r\n");
  int warned = 0;
  frmWarn::setRunner([&warned](frmWarn &d) {
    ++warned;
    d.cmdNoSave->click();
  });
  answers.push_back(path("Other.dbr"));
  w.runCommand("mnuFile_GetReportForm");
  EXPECT_EQ(dialogs.last().title, "Get report form");
  EXPECT_EQ(w.ReportFields()[0], (ReportField{0, 6, "x", "y", 7}));
  EXPECT_EQ(w.lstFieldValues->item(0)->checkState(), Qt::Unchecked);
  // Entries beyond the file start afresh instead of keeping the last form's.
  EXPECT_EQ(w.ReportFields()[1], resetReportField());
  answers.push_back(path("Birds.dbr"));
  w.runCommand("mnuFile_GetReportForm");
  EXPECT_EQ(warned, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.ReportFields()[i], edited[i]) << i;
  EXPECT_EQ(w.lstFieldValues->item(2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(rowText(0).mid(71), "New Line");
  answers.push_back(path("Again.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_EQ(readFile("Again.dbr"), saved);

  // Cancelling the choice after "No Save" keeps the form and its path.
  w.runCommand("mnuFile_GetReportForm");
  EXPECT_EQ(w.ReportFormPath(), path("Again.dbr"));
  // A chosen form that is not there is said.
  prompts().clear();
  answers.push_back(path("Gone.dbr"));
  w.runCommand("mnuFile_GetReportForm");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

TEST_F(TabulistTest, AFormFileNotTakenWholeIsNotSavedOverIt) {
  // A note on a seventh line of the first field's group.
  const QByteArray noted = "yes\r\n1\r\n<\r\n>\r\n2\r\nnote\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n";
  writeFile("Noted.dbr", noted);
  writeSettings(QString(), path("Noted.dbr"));
  frmTabulist &w = start();
  EXPECT_EQ(w.ReportFields()[0], (ReportField{1, 1, "<", ">", 2}));
  w.lstFieldValues->item(1)->setCheckState(Qt::Checked);
  prompts().clear();
  answers.push_back(path("Noted.dbr"));
  w.runCommand("mnuFile_Save");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This report form is not written over:\r\n\r\n" +
                                                    QDir::toNativeSeparators(path("Noted.dbr"))))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("Noted.dbr"), noted);
  EXPECT_EQ(w.ReportFormChanged(), 1);

  // Under another name it is written, and that file is saved over as any other.
  const QByteArray written = "yes\r\n1\r\n<\r\n>\r\n2\r\n~~~\r\nyes\r\n0\r\n\r\n\r\n0\r\n~~~\r\n";
  answers.push_back(path("Kept.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_EQ(readFile("Kept.dbr"), written);
  EXPECT_EQ(w.ReportFormChanged(), 0);
  prompts().clear();
  answers.push_back(path("Kept.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_TRUE(prompts().messages.isEmpty());
  answers.push_back(path("Noted.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(readFile("Noted.dbr"), noted);

  // A form whose lines end in line feeds alone loses nothing by a save.
  writeFile("Plain.dbr", "yes\n1\n<\n>\n2\n~~~\n");
  frmWarn::setRunner([](frmWarn &d) { d.cmdNoSave->click(); });
  answers.push_back(path("Plain.dbr"));
  w.runCommand("mnuFile_GetReportForm");
  prompts().clear();
  answers.push_back(path("Plain.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile("Plain.dbr"), "yes\r\n1\r\n<\r\n>\r\n2\r\n~~~\r\n");
}

TEST_F(TabulistTest, AFormFileNotReadOrNotTakenWholeIsNotSavedOverByAnyName) {
  // A form with a note on a seventh line, named also through a link.
  const QByteArray noted = "yes\r\n1\r\n<\r\n>\r\n2\r\nnote\r\n~~~\r\n";
  writeFile("Noted.dbr", noted);
  ASSERT_TRUE(QFile::link(path("Noted.dbr"), path("Link.dbr")));
  writeSettings(sample(), path("Noted.dbr"));
  frmTabulist &w = start();
  prompts().clear();
  answers.push_back(path("Link.dbr"));
  w.runCommand("mnuFile_Save");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This report form is not written over:"));
  EXPECT_EQ(readFile("Noted.dbr"), noted);

  // A file far too large to be a form is chosen through "Get report form":
  // the rows keep the form before, and the save proposes the large file.
  {
    QFile big(path("Big.dbr"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kMaxReportFileBytes + 1));
  }
  frmWarn::setRunner([](frmWarn &d) { d.cmdNoSave->click(); });
  prompts().clear();
  answers.push_back(path("Big.dbr"));
  w.runCommand("mnuFile_GetReportForm");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load the following file:"));
  EXPECT_EQ(w.ReportFields()[0], (ReportField{1, 1, "<", ">", 2}));
  prompts().clear();
  answers.push_back(path("Big.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_EQ(dialogs.last().fileName, path("Big.dbr"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This report form is not written over:"));
  EXPECT_TRUE(prompts().messages[0].text.contains("It could not be read"));
  EXPECT_EQ(QFileInfo(path("Big.dbr")).size(), kMaxReportFileBytes + 1);
  // Nor is the form it came from, and under another name it is written.
  answers.push_back(path("Noted.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_EQ(readFile("Noted.dbr"), noted);
  answers.push_back(path("Other.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_TRUE(readFile("Other.dbr").startsWith("yes\r\n1\r\n<\r\n>\r\n2\r\n~~~\r\n"));
  EXPECT_EQ(w.ReportFormChanged(), 0);
}

TEST_F(TabulistTest, TickingAFieldInOrOutIsAnEditThatTheExitAsksToSave) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  ASSERT_EQ(w.ReportFormChanged(), 0);
  w.lstFieldValues->item(2)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(w.ReportFields()[2].Include, 0);
  EXPECT_EQ(w.ReportFormChanged(), 1);
  int asked = 0;
  frmWarn::setRunner([&asked](frmWarn &d) {
    ++asked;
    d.cmdCancel->click();
  });
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdNo->click(); });
  w.runCommand("mnuFile_Exit");
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(TabulistTest, AYesSaveThatWritesNothingKeepsTheFormAndTheProgramOpen) {
  frmTabulist &w = startOnAlteredForm();
  ASSERT_EQ(w.ReportFormChanged(), 1);
  frmWarn::setRunner([](frmWarn &d) { d.cmdYesSave->click(); });
  int exitAsked = 0;
  frmDoExit::setRunner([&exitAsked](frmDoExit &d) {
    ++exitAsked;
    d.cmdYes->click();
  });

  // The save dialog cancelled: no other form is asked for.
  const auto before = dialogs.size();
  w.runCommand("mnuFile_GetReportForm");
  ASSERT_EQ(dialogs.size(), before + 1);
  EXPECT_EQ(dialogs.last().title, "Save report form");
  EXPECT_EQ(w.ReportFields()[0].RtfCode, 2);
  EXPECT_EQ(w.ReportFormChanged(), 1);

  // A save that fails (its folder is a file) or is cancelled: the program stays.
  writeFile("plain", "x");
  answers.push_back(path("plain/Form.dbr"));
  prompts().clear();
  w.runCommand("mnuFile_Exit");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(exitAsked, 0);
  w.runCommand("mnuFile_Exit");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(exitAsked, 0);
  EXPECT_EQ(w.ReportFormChanged(), 1);

  // A save that is written lets the exit go on.
  answers.push_back(path("Form.dbr"));
  w.runCommand("mnuFile_Exit");
  EXPECT_EQ(exitAsked, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(readFile("Form.dbr").startsWith("yes\r\n2\r\n"));
}

TEST_F(TabulistTest, TheFontChartsAddTheirCharactersToTheFlankBoxes) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  allfonts::frmASCIIBox::setRunner([](allfonts::frmASCIIBox &d) {
    EXPECT_EQ(d.windowTitle(), "All available fonts");
    for (int i : {0, 2}) d.WhichChar->item(i)->setSelected(true);  // "!" and "#"
    d.cmdInsert->click();
  });
  w.lstFieldValues->setCurrentRow(1);
  w.cmdSet2->click();
  w.lstLeftFlank->setEditText("<");
  w.cmdLeftFont->click();
  EXPECT_EQ(w.lstLeftFlank->currentText(), "<!#");
  EXPECT_EQ(w.ReportFields()[1].LeftFlank, "");  // nothing stored before "Accept"
  w.cmdAcceptLeft->click();
  EXPECT_EQ(w.ReportFields()[1].LeftFlank, "<!#");
  EXPECT_EQ(rowText(1).mid(37, 3), "<!#");
  // "Cancel" in the chart adds nothing.
  allfonts::frmASCIIBox::setRunner([](allfonts::frmASCIIBox &d) { d.cmdCancel->click(); });
  w.cmdSet3->click();
  w.lstRightFlank->setEditText(">");
  w.cmdRightFont->click();
  EXPECT_EQ(w.lstRightFlank->currentText(), ">");
  allfonts::frmASCIIBox::setRunner({});
}

// The chart opens at its first font in 12 points every time, whatever font
// and size it was left at, in the middle of the screen.
TEST_F(TabulistTest, TheFontChartOpensAtItsFirstFontInTwelvePointsEveryTime) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  QList<int> rows, sizes;
  QList<QPoint> offCentre;
  w.move(0, 0);
  allfonts::frmASCIIBox::setRunner([&](allfonts::frmASCIIBox &d) {
    rows << d.WhichFont->currentRow();
    sizes << d.characterSize();
    const QRect area = d.screen()->availableGeometry();
    if (d.frameGeometry().width() <= area.width() && d.frameGeometry().height() <= area.height())
      offCentre << d.frameGeometry().center() - area.center();
    d.WhichFont->setCurrentRow(std::min(3, d.WhichFont->count() - 1));
    d.FillCharacterList();
    d.ZoomIn();
    d.WhichChar->item(0)->setSelected(true);
    d.cmdInsert->click();
  });
  w.lstFieldValues->setCurrentRow(1);
  w.cmdSet2->click();
  w.cmdLeftFont->click();
  w.cmdLeftFont->click();
  allfonts::frmASCIIBox::setRunner({});
  EXPECT_EQ(rows, (QList<int>{0, 0}));
  EXPECT_EQ(sizes, (QList<int>{12, 12}));
  ASSERT_EQ(offCentre.size(), 2) << "the chart fits the screen";
  for (const QPoint &p : offCentre) EXPECT_LE(p.manhattanLength(), 4) << p.x() << "," << p.y();
}

TEST_F(TabulistTest, AltAndTheUnderlinedLetterPressTheEditorsButtonsBeforeTheMenuBar) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.lstFieldValues->setCurrentRow(0);
  w.lstFieldValues->setFocus();
  alt(Qt::Key_2);
  ASSERT_TRUE(w.lstLeftFlank->isEnabled());
  w.lstLeftFlank->setEditText("<");
  // F is also the "&File" menu's letter.
  int charts = 0;
  allfonts::frmASCIIBox::setRunner([&charts](allfonts::frmASCIIBox &d) {
    ++charts;
    d.WhichChar->item(0)->setSelected(true);  // "!"
    d.cmdInsert->click();
  });
  alt(Qt::Key_F);
  EXPECT_EQ(charts, 1);
  EXPECT_EQ(w.lstLeftFlank->currentText(), "<!");
  alt(Qt::Key_L);
  EXPECT_EQ(w.ReportFields()[0].LeftFlank, "<!");
  allfonts::frmASCIIBox::setRunner({});
  // The menu's keys run from the rows as before.
  int asked = 0;
  frmWarn::setRunner([&asked](frmWarn &d) {
    ++asked;
    d.cmdCancel->click();
  });
  w.lstFieldValues->setFocus();
  QTest::keyClick(w.lstFieldValues, Qt::Key_F5);
  EXPECT_EQ(asked, 1);
}

TEST_F(TabulistTest, TheMenuKeysRunFromTheFlankBoxesToo) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.lstFieldValues->setCurrentRow(0);
  w.cmdSet2->click();
  QWidget *box = w.lstLeftFlank;
  ASSERT_EQ(QApplication::focusWidget(), box);
  // Where the desktop binds keys as X11 does, Ctrl+E is also a line box's
  // key to its end: the box claims it, and the menu's export comes first.
  struct ClaimsCtrlE : QObject {
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_E && k->modifiers() == Qt::ControlModifier) e->accept();
      }
      return false;
    }
  } claims;
  w.lstLeftFlank->installEventFilter(&claims);
  prompts().clear();
  QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No database loaded yet !");
  // The box's own editing keys stay its own.
  w.cmdSet3->click();
  box = w.lstRightFlank;
  ASSERT_EQ(QApplication::focusWidget(), box);
  QTest::keyClicks(box, "ab");
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_C);
  EXPECT_EQ(w.lstRightFlank->currentText(), "c");
}

TEST_F(TabulistTest, TheViewersRecordTextAnswersAltAndItsButtonsLetters) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  bool ran = false;
  frmDatabase::setRunner([&ran](frmDatabase &v) {
    ran = true;
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    ASSERT_TRUE(v.runCommand("mnuIndexCard"));
    ASSERT_TRUE(v.frameRecord->isVisible());
    const QString first = v.txtRecord->toPlainText();
    EXPECT_TRUE(first.startsWith("NAME")) << first.toStdString();
    // N, F and E are also the letters of "&Navigate", "&File" and "&Edit".
    alt(Qt::Key_N);
    EXPECT_NE(v.txtRecord->toPlainText(), first);
    alt(Qt::Key_F);
    EXPECT_EQ(v.txtRecord->toPlainText(), first);
    alt(Qt::Key_E);
    EXPECT_FALSE(v.frameRecord->isVisible());
    EXPECT_TRUE(v.grdDataGrid->isEnabled());
    v.close();
  });
  answers.push_back(sample());
  w.runCommand("mnuEdit_SelectDatabase");
  EXPECT_TRUE(ran);
}

TEST_F(TabulistTest, LeavingAnEditingControlStoresNothing) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.lstFieldValues->setCurrentRow(0);
  w.ReportFields()[0].LeftFlank = "old";
  // "Set 2", something typed, then the focus elsewhere without "Accept, left".
  w.cmdSet2->click();
  EXPECT_TRUE(w.lstLeftFlank->isEnabled());
  EXPECT_EQ(w.lstLeftFlank->currentText(), "old");
  w.lstLeftFlank->setEditText("new");
  w.lstFieldValues->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(w.lstLeftFlank->isEnabled());
  EXPECT_EQ(w.ReportFields()[0].LeftFlank, "old");
  EXPECT_EQ(w.ReportFormChanged(), 0);
  // The code list likewise; leaving the right box counts as a change.
  w.cmdSet1->click();
  EXPECT_TRUE(w.lstRTFCodes->isEnabled());
  w.lstRTFCodes->setCurrentRow(3);
  w.lstFieldValues->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(w.lstRTFCodes->isEnabled());
  EXPECT_EQ(w.ReportFields()[0].RtfCode, 0);
  EXPECT_EQ(w.ReportFormChanged(), 0);
  w.cmdSet3->click();
  w.lstFieldValues->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(w.lstRightFlank->isEnabled());
  EXPECT_EQ(w.ReportFields()[0].RightFlank, "");
  EXPECT_EQ(w.ReportFormChanged(), 1);
  // A double-click on the disabled list stores nothing.
  doubleClick(w.lstEndOfLine, 3);
  EXPECT_EQ(w.ReportFields()[0].EndOfLine, 0);
}

TEST_F(TabulistTest, SavingWithoutAModelTableKeepsTheLoadedGroupsAndAnEmptyFormIsRefused) {
  writeSettings(QString(), path("Two.dbr"));
  writeFile("Two.dbr", "yes\r\n1\r\n<\r\n>\r\n2\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");
  frmTabulist &w = start();
  EXPECT_EQ(w.ReportFields()[0], (ReportField{1, 1, "<", ">", 2}));
  answers.push_back(path("Two.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_EQ(readFile("Two.dbr"), "yes\r\n1\r\n<\r\n>\r\n2\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");

  // No model and no form: nothing to write, and the user is told.
  writeSettings(QString(), path("None.dbr"));
  window.reset();
  frmTabulist &fresh = start();
  prompts().clear();
  fresh.runCommand("mnuFile_Save");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The report form has no fields to save."));
  EXPECT_FALSE(QFile::exists(path("None.dbr")));
}

TEST_F(TabulistTest, ModelTablesThatCannotServe) {
  writeSettings(QString(), QString());
  frmTabulist &w = start();
  // Eighty fields are taken; eighty-one are refused with the count.
  writeFile("Eighty.dbf", modelHeader(80));
  answers.push_back(path("Eighty.dbf"));
  w.runCommand("mnuFile_ModelDatabase");
  EXPECT_EQ(w.lstFieldNames.size(), 80);
  EXPECT_EQ(rowText(79).left(14), "FIELD80       ");
  prompts().clear();
  writeFile("Many.dbf", modelHeader(81));
  answers.push_back(path("Many.dbf"));
  w.runCommand("mnuFile_ModelDatabase");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text.split("\r\n").value(2), "Fields here :   81     Permissble total :   80");
  EXPECT_TRUE(w.lstFieldNames.isEmpty());
  // The rows keep their names.
  EXPECT_EQ(rowText(0).left(14), "FIELD1        ");
  // A header whose length names more fields than the file holds.
  prompts().clear();
  writeFile("Lying.dbf", modelHeader(3, 32 * 60 + 33));
  answers.push_back(path("Lying.dbf"));
  w.runCommand("mnuFile_ModelDatabase");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Error reading structure of: " + path("Lying.dbf"));
  // A model of five fields after one of twelve: rows from five keep the old names.
  writeFile("Twelve.dbf", modelHeader(12));
  writeFile("Five.dbf", modelHeader(5));
  answers.push_back(path("Twelve.dbf"));
  w.runCommand("mnuFile_ModelDatabase");
  answers.push_back(path("Five.dbf"));
  w.runCommand("mnuFile_ModelDatabase");
  EXPECT_EQ(w.lstFieldNames.size(), 5);
  EXPECT_EQ(rowText(11).left(14), "FIELD12       ");
  answers.push_back(path("Five.dbr"));
  w.runCommand("mnuFile_Save");
  EXPECT_EQ(readFile("Five.dbr").count("~~~"), 5);
  // A chosen model that is not there.
  prompts().clear();
  answers.push_back(path("Gone.dbf"));
  w.runCommand("mnuFile_ModelDatabase");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

TEST_F(TabulistTest, TheViewersTransferToADatabaseSaysItIsNotAvailable) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  QStringList said;
  frmDatabase::setRunner([this, &said](frmDatabase &v) {
    prompts().clear();
    ASSERT_TRUE(v.runCommand("mnuCopy_TransferText"));
    for (const auto &m : prompts().messages) said << m.text;
    v.close();
  });
  answers.push_back(sample());
  w.runCommand("mnuEdit_SelectDatabase");
  frmDatabase::setRunner({});
  EXPECT_EQ(said, QStringList{"This option is not available in the Varnholt suite."});
}

TEST_F(TabulistTest, ViewerEditAndExportFromTheMainWindow) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  // No table yet.
  prompts().clear();
  w.runCommand("mnuEdit_Export");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No database loaded yet !");

  // "Select database to view": the viewer on the chosen table; a record edited.
  int shown = 0;
  frmDatabase::setRunner([&shown](frmDatabase &v) {
    ++shown;
    ASSERT_TRUE(v.tableOpen());
    QAbstractItemModel *m = v.grdDataGrid->view()->model();
    m->setData(m->index(0, 1), "Anatidae (ducks)", Qt::EditRole);
    v.close();
  });
  answers.push_back(sample());
  w.runCommand("mnuEdit_SelectDatabase");
  EXPECT_EQ(dialogs.last().title, "Load database to view");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w.ViewFileName, "Birds.dbf");
  EXPECT_EQ(w.statusDrive->text(), QDir::toNativeSeparators(sample()));
  // "Goto loaded database" shows it again without asking for a table.
  const auto asked = dialogs.size();
  frmDatabase::setRunner([&shown](frmDatabase &v) {
    ++shown;
    v.close();
  });
  w.runCommand("mnuEdit_GotoDatabase");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(dialogs.size(), asked);

  // The form of the editor: the name in bold, the family in brackets with
  // braces and a backslash in the flank's neighbourhood of values.
  w.ReportFields()[0] = {1, 1, "", ": ", 0};
  w.ReportFields()[1] = {1, 0, "\"", "\"", 2};
  for (int i = 2; i < 6; ++i) w.ReportFields()[i].Include = 0;
  prompts().clear();
  // The export button of the tool bar reaches the same command.
  QAction *button = w.toolBar->findChild<QAction *>("cmdExportDb");
  ASSERT_NE(button, nullptr);
  button->trigger();
  // No question from the main window; the paste hint at the end.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  const QStringList paragraphs = clipboardRtfText().split('\n');
  ASSERT_GE(paragraphs.size(), 3);
  // The edited record, with smart quotes around the family.
  EXPECT_EQ(paragraphs[1], QString::fromUtf8("Common Eider: \u201cAnatidae (ducks)\u201d"));
  EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/rtf").left(20), "{\\rtf1\\ansi\\ansicpg1");
}

TEST_F(TabulistTest, TheEditorsFormWritesNoFieldFromPosition81On) {
  // A table of 83 fields, each value its position.
  QList<dbase::Field> fields;
  QStringList values;
  for (int i = 0; i < 83; ++i) {
    fields.push_back({QStringLiteral("F%1").arg(i), 'C', 4, 0, 0});
    values << QStringLiteral("v%1").arg(i);
  }
  ASSERT_TRUE(dbase::Table::create(path("Wide.dbf"), fields));
  {
    auto t = dbase::Table::open(path("Wide.dbf"), dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRecord(values));
  }
  // A form of two groups: the rows after it are in their reset state.
  writeFile("Two.dbr", "yes\r\n0\r\n<\r\n>\r\n0\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");
  writeSettings(QString(), path("Two.dbr"));
  frmTabulist &w = start();
  frmDatabase::setRunner([](frmDatabase &v) { v.close(); });
  answers.push_back(path("Wide.dbf"));
  w.runCommand("mnuEdit_SelectDatabase");
  prompts().clear();
  w.runCommand("mnuEdit_Export");
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = clipboardRtfText();
  // The 81 rows of the editor reach the field at position 80; no file and
  // no row fill the entries beyond it.
  EXPECT_TRUE(text.contains("<v0>v2v3")) << text.toStdString();
  EXPECT_TRUE(text.contains("v79v80")) << text.toStdString();
  EXPECT_FALSE(text.contains("v81")) << text.toStdString();
  EXPECT_FALSE(text.contains("v82")) << text.toStdString();
}

TEST_F(TabulistTest, ExitAsksToSaveAChangedFormAndWritesTheSettingsWhole) {
  frmTabulist &w = startOnAlteredForm();
  ASSERT_EQ(w.ReportFormChanged(), 1);
  const QByteArray before = readFile("VH_Tabulist.ini");

  // "Cancel" in the save question: the program stays, nothing written.
  int exitAsked = 0;
  frmWarn::setRunner([](frmWarn &d) { d.cmdCancel->click(); });
  frmDoExit::setRunner([&exitAsked](frmDoExit &d) {
    ++exitAsked;
    d.cmdYes->click();
  });
  w.runCommand("mnuFile_Exit");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(exitAsked, 0);
  EXPECT_EQ(readFile("VH_Tabulist.ini"), before);

  // Closing the question by its close box decides nothing either.
  frmWarn::setRunner([](frmWarn &d) { d.close(); });
  w.runCommand("mnuFile_Exit");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(exitAsked, 0);
  const auto chosen = dialogs.size();
  w.runCommand("mnuFile_GetReportForm");
  EXPECT_EQ(dialogs.size(), chosen);  // no form was asked for
  EXPECT_EQ(w.ReportFormChanged(), 1);

  // "No Save", then the exit confirmation: 22 lines, the form path kept.
  frmWarn::setRunner([](frmWarn &d) { d.cmdNoSave->click(); });
  w.runCommand("mnuFile_Exit");
  EXPECT_EQ(exitAsked, 1);
  EXPECT_FALSE(w.isVisible());
  const QList<QByteArray> lines = readFile("VH_Tabulist.ini").split('\n');
  ASSERT_EQ(lines.size(), 23);
  EXPECT_EQ(lines[2], sample().toUtf8() + "\r");
  EXPECT_EQ(lines[3], "\r");
  // The window's place is stored.
  EXPECT_NE(lines[20], "0\r");
}

TEST_F(TabulistTest, AStoredPlaceOffTheScreenIsFittedIntoTheWorkArea) {
  // Ten lines: the rest keep their defaults; the place lies far off screen.
  writeFile("VH_Tabulist.ini", "\r\n\r\n\r\n" + path("Default.dbr").toUtf8() + "\r\n0\r\n\r\n\r\n0\r\n0\r\n\r\n");
  frmTabulist &w = start();
  EXPECT_EQ(w.settings.text(line::ColumnWidthsPath), path("VH_Tabulist.clw"));
  w.settings.set(line::WindowLeft, 300000);
  w.settings.set(line::WindowTop, 300000);
  w.settings.set(line::WindowWidth, 9000000);
  w.settings.set(line::WindowHeight, 9000000);
  w.settings.write(path("VH_Tabulist.ini"));
  window.reset();
  frmTabulist &again = start();
  const QRect area = again.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(again.frameGeometry().topLeft())) << again.frameGeometry().x() << "," << again.frameGeometry().y();
  EXPECT_LE(again.width(), area.width());
  // All 22 lines are written back.
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
  again.close();
  EXPECT_EQ(readFile("VH_Tabulist.ini").count("\r\n"), 22);
}

TEST_F(TabulistTest, ASettingsFileFarTooLargeIsReadInPartSaidAndLeftAsItIsAtExit) {
  // The model's line, then a line longer than any settings file.
  QFile ini(path("VH_Tabulist.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("\r\n\r\n" + sample().toUtf8() + "\r\n");
  ini.write(QByteArray(PositionalSettings::kMaxFileBytes, 'x'));
  ini.close();
  frmTabulist &w = start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The settings file could not be read completely:\r\n\r\n" +
                                                     path("VH_Tabulist.ini")));
  EXPECT_TRUE(prompts().messages[0].text.contains("The file is left as it is when you leave the program."));
  EXPECT_EQ(w.lstFieldNames.size(), 6);  // the model of line 3 was read
  const qint64 size = QFileInfo(path("VH_Tabulist.ini")).size();
  prompts().clear();
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
  w.runCommand("mnuFile_Exit");
  frmDoExit::setRunner({});
  EXPECT_FALSE(w.isVisible());
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains("could not be read when the program started")) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(path("VH_Tabulist.ini")).size(), size);
  EXPECT_TRUE(readFile("VH_Tabulist.ini").endsWith(QByteArray(64, 'x')));
}

TEST_F(TabulistTest, ASettingsFileThatCannotBeReadIsLeftAsItIsAtExit) {
  ASSERT_TRUE(QFile::link("/proc/self/mem", path("VH_Tabulist.ini")));
  frmTabulist &w = start();
  prompts().clear();
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
  w.runCommand("mnuFile_Exit");
  frmDoExit::setRunner({});
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(QFileInfo(path("VH_Tabulist.ini")).symLinkTarget(), "/proc/self/mem");
}

TEST_F(TabulistTest, ReportFormInfoAndTheAboutWindowOpenFromTheirMenuItems) {
  writeSettings(QString(), QString());
  frmTabulist &w = start();
  // A saved form: its path, its size in groups of three, the folder now.
  QFile form(path("Big.dbr"));
  ASSERT_TRUE(form.open(QIODevice::WriteOnly));
  form.write(QByteArray(1234, 'x'));
  form.close();
  w.ReportFormPath() = path("Big.dbr");
  QStringList shown;
  int opened = 0;
  frmFileInfo::setRunner([&](frmFileInfo &info) {
    ++opened;
    EXPECT_EQ(info.windowTitle(), "File information");
    for (QLabel *l : info.lblInfo) shown << l->text();
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_EQ(info.result(), QDialog::Rejected);
  });
  QAction *info = w.action("mnuFile_ReportFormInfo");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->shortcut(), QKeySequence("Ctrl+I"));
  info->trigger();
  ASSERT_EQ(opened, 1);
  ASSERT_EQ(shown.size(), 6);
  EXPECT_EQ(shown[0], QDir::toNativeSeparators(path("Big.dbr")));
  EXPECT_TRUE(shown[1].startsWith("Archived   ")) << shown[1].toStdString();
  EXPECT_NE(shown[1], "Archived   ");
  EXPECT_EQ(shown[2], "File size   1,234");
  EXPECT_EQ(shown[3], "Folder   " + QDir::toNativeSeparators(QDir::currentPath()));
  EXPECT_TRUE(shown[4].startsWith("Time   "));
  EXPECT_TRUE(shown[5].startsWith("Date   "));
  // A form not yet saved.
  w.ReportFormPath() = path("Untitled.dbr");
  shown.clear();
  w.runCommand("mnuFile_ReportFormInfo");
  ASSERT_EQ(shown.size(), 6);
  EXPECT_EQ(shown[1], "Archived   (not yet saved!)");
  EXPECT_EQ(shown[2], "File size   0");
  frmFileInfo::setRunner(nullptr);

  QStringList about;
  frmAboutDlg::setRunner([&](frmAboutDlg &a) {
    about << a.windowTitle();
    for (QLabel *l : a.lblLines) about << l->text();
    EXPECT_TRUE(a.cmdOk->isDefault());
    a.cmdOk->click();
    EXPECT_EQ(a.result(), QDialog::Accepted);
  });
  w.runCommand("mnuHelp_About");
  frmAboutDlg::setRunner(nullptr);
  ASSERT_GE(about.size(), 4);
  EXPECT_EQ(about[0], "Running under Windows NT/2000/XP");
  EXPECT_EQ(about.mid(1, 3), (QStringList{"This program allows you to maintain report forms",
                                          "which you can use to transfer information from",
                                          "databases to formatted text files"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(TabulistTest, YourProgramLoadsTheProgramWithItsArgumentsAndKeepsThePath) {
  writeSettings(QString(), QString());
  frmTabulist &w = start();
  writeFile("tool", "#!/bin/sh\n");
  QDir().mkpath(path("with blank"));
  writeFile("with blank/tool", "#!/bin/sh\n");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  struct Case {
    QString program, arguments;
    QString startedProgram;  // empty: the cannot-locate box
    QStringList startedArguments;
  };
  const QList<Case> cases{
      {path("tool"), "-a b", path("tool"), {"-a", "b"}},
      {path("tool") + " extra words", "-a", path("tool"), {"extra", "words", "-a"}},
      {path("with blank/tool"), QString(), path("with blank/tool"), {}},
      {path("missing") + " x", QString(), QString(), {}},
      {QString(), QString(), QString(), {}},
  };
  for (const Case &c : cases) {
    started.clear();
    prompts().clear();
    int shown = 0;
    frmSetYourProg::setRunner([&](frmSetYourProg &d) {
      ++shown;
      EXPECT_EQ(d.windowTitle(), "Set your program");
      d.prgText1->setText(c.program);
      d.cmdText1->setText(c.arguments);
      d.cmdLoad->click();
      EXPECT_FALSE(d.isVisible() && d.result() == QDialog::Accepted);
      d.cmdExit->click();
    });
    ASSERT_TRUE(w.runCommand("mnuMisc_YourProgram"));
    EXPECT_EQ(shown, 1);
    if (c.startedProgram.isEmpty()) {
      EXPECT_TRUE(started.isEmpty()) << c.program.toStdString();
      ASSERT_EQ(prompts().messages.size(), 1) << c.program.toStdString();
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
    } else {
      ASSERT_EQ(started.size(), 1) << c.program.toStdString();
      EXPECT_EQ(started[0].program, c.startedProgram);
      EXPECT_EQ(started[0].arguments, c.startedArguments);
      EXPECT_TRUE(prompts().messages.isEmpty());
    }
    // The path goes to the settings, the arguments are kept for the run.
    EXPECT_EQ(w.settings.text(line::YourProgramPath), c.program);
    EXPECT_EQ(w.YourProgramArgs, c.arguments);
  }
  // The boxes open on what was kept; "&Browse" takes the chosen program.
  w.settings.set(line::YourProgramPath, path("tool"));
  w.YourProgramArgs = "-q";
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    EXPECT_EQ(d.prgText1->text(), path("tool"));
    EXPECT_EQ(d.cmdText1->text(), "-q");
    answers.push_back(path("with blank/tool"));
    d.cmdBrowse->click();
    EXPECT_EQ(dialogs.last().title, "Get your program");
    EXPECT_EQ(dialogs.last().fileName, path("tool"));
    answers.push_back(std::nullopt);
    d.cmdBrowse->click();  // a cancel leaves the path
    d.cmdExit->click();
  });
  w.runCommand("mnuMisc_YourProgram");
  frmSetYourProg::setRunner(nullptr);
  setProgramStarter(nullptr);
  EXPECT_EQ(w.settings.text(line::YourProgramPath), path("with blank/tool"));
}

TEST_F(TabulistTest, CommandsOfWindowsNotInThisInstallationSaySo) {
  writeSettings(QString(), QString());
  frmTabulist &w = start();
  // The help file is not there.
  prompts().clear();
  w.runCommand("mnuHelp_Load");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  // Every tool-bar button is wired to a menu command.
  EXPECT_EQ(w.toolBar->actions().size(), 11);
}

}  // namespace
}  // namespace vh::tabulist

namespace vh::tabulist {
namespace {

TEST_F(TabulistTest, TheShippedSettingsNameNoBuildFolderAndOpenOnTheSample) {
  // The program's folder below the suite's, the sample table beside it.
  QDir(folder()).mkpath("VH_Tabulist");
  QFile::copy(QStringLiteral(VH_SOURCE_DIR "/sample/Birds.dbr"), path("VH_Tabulist/Birds.dbr"));
  QProcess p;
  p.start(QStringLiteral(VH_BIN_DIR "/VH_Tabulist_default_settings"), {path("VH_Tabulist")});
  ASSERT_TRUE(p.waitForFinished(10000));
  ASSERT_EQ(p.exitCode(), 0);
  const QByteArray shipped = readFile("VH_Tabulist/VH_Tabulist.ini");
  ASSERT_EQ(shipped.count("\r\n"), 22);
  for (const QByteArray &l : shipped.split('\n')) EXPECT_FALSE(l.startsWith('/')) << l.toStdString();
  EXPECT_FALSE(shipped.contains(QFile::encodeName(folder())));
  setProgramFolderOverride(path("VH_Tabulist"));
  frmTabulist &w = start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.settings.text(line::ModelDatabasePath), path("Sample/Birds.dbf"));
  EXPECT_EQ(w.settings.text(line::ReportFormPath), path("VH_Tabulist/Birds.dbr"));
  EXPECT_EQ(w.settings.text(line::ColumnWidthsPath), path("VH_Tabulist/VH_Tabulist.clw"));
  setProgramFolderOverride(folder());
}

}  // namespace
}  // namespace vh::tabulist
