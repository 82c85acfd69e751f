#include "common/testing/clipboard_rtf.h"
#include "common/database_windows/table_viewer.h"
#include "common/database_windows/grid_symbols.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QCheckBox>
#include "common/format_dialogs/quick_font_window.h"
#include <gtest/gtest.h>

#include "common/database_windows/cell_size_dialog.h"
#include "common/database_windows/database_info.h"
#include "common/database_windows/select_window.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/test_database_windows.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"

namespace vh {
namespace {

using namespace test::viewerline;

class ViewerTest : public test::DatabaseWindowsTest {
 protected:
  void SetUp() override {
    DatabaseWindowsTest::SetUp();
    exportChoices() = ExportChoices{};
    exportChoices().program = DatabaseProgram::Tabulist;
    loadedReportForm() = LoadedReportForm{};
    viewerSession() = ViewerSession{};
    QApplication::clipboard()->clear();
  }
  void TearDown() override {
    frmExpType::setRunner(nullptr);
    frmDBInfo::setRunner(nullptr);
    viewer.reset();
    DatabaseWindowsTest::TearDown();
  }
  frmDatabase &open(const QString &name = QStringLiteral("Birds.dbf")) {
    viewer = std::make_unique<frmDatabase>(path("Sample"), name);
    return *viewer;
  }
  static QString clipboardRtfText() { return vh::test::clipboardRtfText(); }
  void pressInGrid(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(viewer->grdDataGrid->view(), Qt::Key(key), mods);
  }

  std::unique_ptr<frmDatabase> viewer;
};

TEST_F(ViewerTest, OpensTheTableWithItsStructureAndRestoresTheFolder) {
  const QString before = QDir::currentPath();
  frmDatabase &v = open();
  EXPECT_TRUE(v.tableOpen());
  EXPECT_EQ(v.ViewerFieldCount, 6);
  EXPECT_EQ(v.ViewerRecordCount, 9u);
  EXPECT_EQ(v.windowTitle(), sample());
  EXPECT_EQ(QDir::currentPath(), path("Sample"));
  EXPECT_EQ(v.SelectFieldFlags.size(), 7);
  ASSERT_EQ(v.ListView1->topLevelItemCount(), 6);
  EXPECT_EQ(v.ListView1->topLevelItem(2)->text(0), "WINGSPAN");
  EXPECT_EQ(v.ListView1->topLevelItem(2)->text(1), "N");
  EXPECT_EQ(v.ListView1->topLevelItem(2)->text(2), "6");
  EXPECT_EQ(v.ListView1->topLevelItem(2)->text(3), "1");
  EXPECT_EQ(v.grdDataGrid->ColumnCellValue(0, 0), "Common Eider");
  EXPECT_TRUE(prompts().messages.isEmpty());
  v.close();
  EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(ViewerTest, ATableThatCannotBeOpenedIsSaid) {
  writeFile("Sample/Broken.dbf", "this is no table at all, only a line of text");
  frmDatabase &v = open("Broken.dbf");
  EXPECT_FALSE(v.tableOpen());
  const QStringList texts = messageTexts();
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_TRUE(texts.last().contains("not a dBASE table") || texts.last().startsWith("Error reading structure of"))
      << texts.last().toStdString();
  // The commands go on without a table.
  prompts().clear();
  v.runCommand("mnuExport");
  EXPECT_TRUE(messageTexts().contains("No database loaded yet !"));
  // The one column-widths file of every table keeps the widths stored
  // before: without a table there are none to store over them.
  writeFile("widths.clw", "1200\r\n900\r\n");
  prompts().clear();
  ASSERT_TRUE(v.runCommand("mnuDisplay_StoreWidths"));
  EXPECT_EQ(messageTexts(), QStringList{"No database loaded yet !"});
  EXPECT_EQ(readFile("widths.clw"), "1200\r\n900\r\n");
}

// A pipe chosen as the table (or standing in its place when "&Goto loaded
// database" opens it again) is refused without being opened: opened, it
// held the program until some other program wrote to it.
TEST_F(ViewerTest, APipeInThePlaceOfTheTableIsRefusedNotWaitedOn) {
  const QString pipe = path("Sample/Pipe.dbf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  std::atomic<bool> done{false}, readerWaited{false};
  // Lets a reader that waits on the pipe go, so the test ends either way.
  std::thread writer([&] {
    while (!done) {
      const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        readerWaited = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  frmDatabase &v = open("Pipe.dbf");
  done = true;
  writer.join();
  EXPECT_FALSE(readerWaited);
  EXPECT_FALSE(v.tableOpen());
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], "Error reading structure of: Pipe.dbf");
  EXPECT_TRUE(texts[1].contains(notAFileReason())) << texts[1].toStdString();
}

// Both table programs say so after an export that left memo texts out; the
// paste hint only when the export went to the clipboard.
TEST_F(ViewerTest, MemoTextsAnExportCouldNotReadAreSaid) {
  EXPECT_FALSE(WarnUnreadMemos(0, path("Sample/Birds.dbt"), true));
  EXPECT_TRUE(prompts().messages.isEmpty());
  const QString paste = "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.";
  EXPECT_TRUE(WarnUnreadMemos(2, path("Sample/Birds.dbt"), true));
  EXPECT_TRUE(WarnUnreadMemos(1, path("Sample/Birds.dbt"), false));
  ASSERT_EQ(prompts().messages.size(), 2);
  const QString said = joinLines(unreadMemoLines(2, path("Sample/Birds.dbt")));
  EXPECT_EQ(prompts().messages[0].text, said + "\r\n\r\n" + paste);
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(prompts().messages[1].text, joinLines(unreadMemoLines(1, path("Sample/Birds.dbt"))));
  EXPECT_TRUE(prompts().messages[0].text.startsWith("2 memo text(s) of the exported records could not be read"));
}

TEST_F(ViewerTest, CellSizesAndFontFromTheSettingsAtOpening) {
  settings.setValue(HeightStep, 2);
  settings.setValue(WidthStep, 1);
  settings.setValue(FontName, "Liberation Serif");
  settings.setValue(FontSize, 13);
  settings.setValue(FontStyle, 2);
  frmDatabase &v = open();
  EXPECT_EQ(v.grdDataGrid->RowHeightAll(), twipsToPixels(400));
  EXPECT_EQ(v.grdDataGrid->ColumnWidth(3), twipsToPixels(1544));
  EXPECT_EQ(v.grdDataGrid->font().family(), "Liberation Serif");
  EXPECT_EQ(v.grdDataGrid->font().pointSize(), 13);
  EXPECT_TRUE(v.grdDataGrid->font().bold());

  // "Font for cell": the choice of the quick font chooser goes into the
  // settings and onto the grid.
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstName->setCurrentRow(4);  // "Courier New"
    w.lstSize->setCurrentRow(4);  // "11"
    w.lstAttr->setCurrentRow(3);  // "Italic"
    w.cmdApply->click();
  });
  v.runCommand("mnuDisplay_Font");
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(settings.text(FontName), "Courier New");
  EXPECT_EQ(settings.number(FontSize), 11);
  EXPECT_EQ(settings.number(FontStyle), 3);
  EXPECT_EQ(v.grdDataGrid->font().family(), "Courier New");
  EXPECT_EQ(v.grdDataGrid->font().pointSize(), 11);
  EXPECT_TRUE(v.grdDataGrid->font().italic());
  EXPECT_FALSE(v.grdDataGrid->font().bold());
}

// "Fon&t for cell" opens the report-form program's quick font
// chooser: its twelve names, its sizes and attributes, its offsets from 36
// to 120, "Only this attribute" unticked; the lists open where the last
// choice left them; "-----" and "0" keep the cells' font and size; Cancel
// and Esc change nothing.
TEST_F(ViewerTest, FontForCellOpensTheQuickFontChooserInThisProgramsForm) {
  frmDatabase &v = open();
  const auto texts = [](QListWidget *l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  };
  QStringList names, sizes, attributes, offsets;
  QString caption;
  bool onlyThisTicked = true;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    caption = w.windowTitle();
    names = texts(w.lstName);
    sizes = texts(w.lstSize);
    attributes = texts(w.lstAttr);
    for (int i = 0; w.cboSubSuper && i < w.cboSubSuper->count(); ++i) offsets << w.cboSubSuper->itemText(i);
    onlyThisTicked = !w.chkOnlyThis || w.chkOnlyThis->isChecked();
    w.lstName->setCurrentRow(1);  // "Arial"
    w.lstSize->setCurrentRow(6);  // "14"
    w.lstAttr->setCurrentRow(2);  // "Boldface"
    w.chkOnlyThis->setChecked(true);
    QTest::keyClick(w.lstAttr, Qt::Key_Return);
  });
  v.runCommand("mnuDisplay_Font");
  EXPECT_EQ(caption, "Set font name and size");
  EXPECT_EQ(names, (QStringList{"-----", "Arial", "XPhon_Arial", "Calibri", "Courier New", "Fixedsys", "Garamond",
                                "Symbol", "Tahoma", "Terminal", "Cambria", "XPhon_Times"}));
  EXPECT_EQ(sizes, (QStringList{"0", "8", "9", "10", "11", "12", "14", "18", "20", "24", "28", "36"}));
  EXPECT_EQ(attributes, (QStringList{"--------", "Normal", "Boldface", "Italic", "Underline", "Superscript",
                                     "Subscript", "Uppercase", "Lowercase", "SmallCaps", "StrikeThru"}));
  EXPECT_EQ(offsets, (QStringList{"36", "48", "64", "72", "84", "96", "108", "120"}));
  EXPECT_FALSE(onlyThisTicked);
  EXPECT_EQ(settings.text(FontName), "Arial");
  EXPECT_EQ(settings.number(FontSize), 14);
  EXPECT_EQ(settings.number(FontStyle), 2);
  EXPECT_EQ(v.grdDataGrid->font().pointSize(), 14);
  EXPECT_TRUE(v.grdDataGrid->font().bold());

  // Opened again: the lists stand at the last choice, the box unticked;
  // "-----" and "0" keep the name and size.
  QList<int> rows;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    rows = {w.lstName->currentRow(), w.lstSize->currentRow(), w.lstAttr->currentRow()};
    onlyThisTicked = w.chkOnlyThis->isChecked();
    w.lstName->setCurrentRow(0);
    w.lstSize->setCurrentRow(0);
    w.lstAttr->setCurrentRow(3);  // "Italic"
    w.cmdApply->click();
  });
  v.runCommand("mnuDisplay_Font");
  EXPECT_EQ(rows, (QList<int>{1, 6, 2}));
  EXPECT_FALSE(onlyThisTicked);
  EXPECT_EQ(settings.text(FontName), "Arial");
  EXPECT_EQ(settings.number(FontSize), 14);
  EXPECT_EQ(settings.number(FontStyle), 3);
  EXPECT_EQ(v.grdDataGrid->font().pointSize(), 14);
  EXPECT_TRUE(v.grdDataGrid->font().italic());

  // Cancel and Esc leave settings and grid as they are.
  for (int k = 0; k < 2; ++k) {
    frmQuickNameSize::setRunner([k](frmQuickNameSize &w) {
      w.lstName->setCurrentRow(4);
      w.lstSize->setCurrentRow(11);
      if (k == 0) w.cmdCancel->click();
      else QTest::keyClick(w.lstName, Qt::Key_Escape);
    });
    v.runCommand("mnuDisplay_Font");
  }
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(settings.text(FontName), "Arial");
  EXPECT_EQ(settings.number(FontSize), 14);
  EXPECT_EQ(v.grdDataGrid->font().pointSize(), 14);
}

TEST_F(ViewerTest, TheRecordCard) {
  frmDatabase &v = open();
  v.runCommand("mnuIndexCard");
  EXPECT_FALSE(v.frameRecord->isHidden());
  EXPECT_FALSE(v.grdDataGrid->isEnabled());
  EXPECT_TRUE(v.txtRecord->toPlainText().startsWith("NAME    \tCommon Eider\n"));
  v.cmdLast->click();
  const QString last = v.txtRecord->toPlainText();
  v.cmdNext->click();  // past the last record: the text stays
  EXPECT_EQ(v.txtRecord->toPlainText(), last);
  v.cmdFirst->click();
  v.cmdNames->click();
  EXPECT_TRUE(v.txtRecord->toPlainText().startsWith("Common Eider\nAnatidae\n"));
  EXPECT_EQ(viewerSession().RecordTextNamesHidden, 1);
  v.cmdEnd->click();
  EXPECT_TRUE(v.frameRecord->isHidden());
  EXPECT_TRUE(v.grdDataGrid->isEnabled());
}

TEST_F(ViewerTest, FieldsForViewHidesTheOthersAndArrangesTheKeptOnes) {
  frmDatabase &v = open();
  v.resize(600, 400);
  // "Database structure" alone: hiding the frame changes nothing.
  v.runCommand("mnuFile_Structure");
  v.cmdHideStructure->click();
  for (int c = 0; c < 6; ++c) EXPECT_TRUE(v.grdDataGrid->ColumnVisible(c));

  v.runCommand("mnuDisplay_FieldsForView");
  EXPECT_EQ(v.lblFieldToView->text(), "Click fields to view");
  v.ListView1->topLevelItem(0)->setSelected(true);
  v.ListView1->topLevelItem(2)->setSelected(true);
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  v.cmdHideStructure->click();
  EXPECT_TRUE(v.grdDataGrid->ColumnVisible(0));
  EXPECT_FALSE(v.grdDataGrid->ColumnVisible(1));
  EXPECT_TRUE(v.grdDataGrid->ColumnVisible(2));
  const int unit = int(std::lround(pixelsToTwips(600) / 36.0));
  EXPECT_EQ(v.grdDataGrid->ColumnWidth(0), twipsToPixels(31 * unit));
  EXPECT_EQ(messageTexts(), QStringList{"Arrange fields on line proportionately to their lengths ?"});

  // Nothing kept: every column hidden, nothing to arrange, no question.
  prompts().clear();
  v.runCommand("mnuDisplay_FieldsForView");  // shows them all again
  for (int c = 0; c < 6; ++c) EXPECT_TRUE(v.grdDataGrid->ColumnVisible(c));
  v.runCommand("mnuDisplay_FieldsForView");
  v.ListView1->clearSelection();
  v.cmdHideStructure->click();
  for (int c = 0; c < 6; ++c) EXPECT_FALSE(v.grdDataGrid->ColumnVisible(c));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ViewerTest, TheColumnWidthsFile) {
  frmDatabase &v = open();
  v.grdDataGrid->setColumnWidth(0, 150);
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  v.runCommand("mnuDisplay_StoreWidths");
  EXPECT_EQ(readFile("widths.clw").count("\r\n"), 6);
  EXPECT_TRUE(readFile("widths.clw").startsWith(QByteArray(QByteArray::number(pixelsToTwips(150)) + "\r\n")));
  EXPECT_EQ(settings.number(UseWidths), 1);
  EXPECT_EQ(messageTexts().last(),
            "Column widths for this database stored to disk.\r\n\r\nTo retrieve choose \"Get column widths\"\r\n\r\n"
            "Do you wish to use these widths automatically\r\n\r\nin future when a database is loaded ?\r\n");

  // A line that holds no width leaves its column; lines past the last
  // column are ignored.
  writeFile("widths.clw", "3000\r\nwide\r\n1500\r\n0\r\n1\r\n2\r\n3\r\n4\r\n");
  const int before = v.grdDataGrid->ColumnWidth(1);
  v.runCommand("mnuDisplay_GetWidths");
  EXPECT_EQ(v.grdDataGrid->ColumnWidth(0), twipsToPixels(3000));
  EXPECT_EQ(v.grdDataGrid->ColumnWidth(1), before);
  EXPECT_EQ(v.grdDataGrid->ColumnWidth(2), twipsToPixels(1500));
  EXPECT_EQ(viewerSession().StoredColumnWidths.size(), 6);

  // Opened again with the stored widths in use.
  viewer.reset();
  frmDatabase &again = open();
  EXPECT_EQ(again.grdDataGrid->ColumnWidth(0), twipsToPixels(3000));

  // The file gone: said only when asked through the menu.
  QFile::remove(path("widths.clw"));
  prompts().clear();
  again.GetColumnWidths(0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  again.runCommand("mnuDisplay_GetWidths");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load the following file:\r\n\r\n" + path("widths.clw")));

  // A file that cannot be written: the save-error box.
  settings.setValue(WidthsPath, path("no/such/folder/w.clw"));
  prompts().clear();
  again.runCommand("mnuDisplay_StoreWidths");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :\r\n\r\n" + path("no/such/folder/w.clw")));
}

TEST_F(ViewerTest, TheHelpText) {
  frmDatabase &v = open();
  pressInGrid(Qt::Key_F1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("VH_Tests_Database.tip")) ||
              prompts().messages[0].text.contains("_Database.tip"));
  writeFile(QFileInfo(v.ViewerHelpPath).fileName(), "Keys\r\nF6 exports \xe9");
  prompts().clear();
  v.runCommand("mnuHelp");
  EXPECT_FALSE(v.FrameHelp->isHidden());
  EXPECT_EQ(v.txtHelp->toPlainText(), QString::fromUtf8("Keys\nF6 exports \u00e9"));
  v.cmdHideHelp->click();
  EXPECT_TRUE(v.FrameHelp->isHidden());

  QFile huge(v.ViewerHelpPath);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.resize(5 * 1024 * 1024);
  huge.close();
  v.runCommand("mnuHelp");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("too large to be a help text"));
}

TEST_F(ViewerTest, EditedRecordsAreWrittenWhenTheViewerCloses) {
  frmDatabase &v = open();
  QAbstractItemModel *m = v.grdDataGrid->view()->model();
  v.grdDataGrid->view()->setCurrentIndex(m->index(1, 1));
  m->setData(m->index(1, 1), "Sternidae", Qt::EditRole);
  v.close();
  viewer.reset();
  auto table = dbase::Table::open(sample(), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->value(1, 1), "Sternidae");
}

// Esc and reject() end the viewer through QDialog::done(), which sends no
// close event; the edited row and the folder must be seen to all the same.
TEST_F(ViewerTest, EscAndRejectStillWriteTheEditedRecordAndRestoreTheFolder) {
  const QList<std::pair<const char *, std::function<void(frmDatabase &)>>> ways = {
      {"Esc on the window", [](frmDatabase &v) { QTest::keyClick(&v, Qt::Key_Escape); }},
      {"reject", [](frmDatabase &v) { v.reject(); }},
  };
  int n = 0;
  for (const auto &[name, leave] : ways) {
    SCOPED_TRACE(name);
    const QString before = QDir::currentPath();
    const QString family = QStringLiteral("Family%1").arg(++n);
    frmDatabase &v = open();
    v.show();
    QAbstractItemModel *m = v.grdDataGrid->view()->model();
    v.grdDataGrid->view()->setCurrentIndex(m->index(1, 1));
    m->setData(m->index(1, 1), family, Qt::EditRole);
    leave(v);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(QDir::currentPath(), before);
    viewer.reset();
    auto table = dbase::Table::open(sample(), dbase::Table::Mode::ReadOnly);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->value(1, 1), family);
  }
}

// A row in edit the table takes no write for (another program wrote to
// the table meanwhile) keeps the viewer open only while the user wants it
// kept: the question lets it close without the typed row, where "&Quit"
// could never close it.  Nothing is written over the other program's file.
TEST_F(ViewerTest, ARowTheTableTakesNoWriteForLetsTheViewerCloseWhenAskedTo) {
  frmDatabase &v = open();
  v.show();
  QAbstractItemModel *m = v.grdDataGrid->view()->model();
  v.grdDataGrid->view()->setCurrentIndex(m->index(1, 1));
  m->setData(m->index(1, 1), QStringLiteral("Typed"), Qt::EditRole);
  {
    QFile other(sample());
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    other.seek(other.size());
    other.write(QByteArray(40, ' '));
    other.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
  }
  const QByteArray theirs = readFile(sample());
  prompts().clear();
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(v.runCommand("mnuFile_Quit"));
  EXPECT_TRUE(v.isVisible());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains("changed by another program")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.startsWith("The row in edit could not be written to the database."));
  // The user's next try, once the event loop has had its turn.
  QCoreApplication::processEvents();
  prompts().clear();
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(v.runCommand("mnuFile_Quit"));
  EXPECT_FALSE(v.isVisible());
  viewer.reset();
  EXPECT_EQ(readFile(sample()), theirs);
}

TEST_F(ViewerTest, TheSymbolCommandInsertsAnAccentedLetterAndItsListOpensAtTheFirstEntry) {
  frmDatabase &v = open();
  int opened = -1, openings = 0;
  frmGridSymbols::setRunner([&](frmGridSymbols &w) {
    ++openings;
    opened = w.lstSymbols->currentRow();
    w.lstSymbols->setCurrentRow(5);  // "ü"
    w.cmdInsert->click();
  });
  QTableView *view = v.grdDataGrid->view();
  v.grdDataGrid->setBookmark(0);
  v.grdDataGrid->setCol(0);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  v.activateWindow();
  view->setFocus();
  view->edit(view->currentIndex());
  auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_TRUE(editor) << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
  editor->setCursorPosition(0);
  ASSERT_TRUE(v.runCommand("mnuEdit_Symbol"));
  ASSERT_TRUE(v.runCommand("mnuEdit_Symbol"));
  frmGridSymbols::setRunner(nullptr);
  EXPECT_EQ(openings, 2);
  EXPECT_EQ(opened, 0) << "the viewer keeps no position";
  EXPECT_TRUE(editor->text().startsWith(QStringLiteral("üü"))) << editor->text().toStdString();
}

TEST_F(ViewerTest, SizeOfCellKeepsAndAppliesTheChosenSteps) {
  settings.setValue(HeightStep, 4);
  settings.setValue(WidthStep, 1);
  frmDatabase &v = open();
  int openings = 0;
  frmResize::setRunner([&](frmResize &d) {
    ++openings;
    // VH_Tabulist's dialog opens in the middle of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(d.geometry().center().x(), screen.center().x(), 24);
    EXPECT_NEAR(d.geometry().center().y(), screen.center().y(), 24);
    // A step outside its range shows no option of its frame.
    for (QRadioButton *o : d.optHeight) EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(d.optWidth[1]->isChecked());
    d.optWidth[5]->setChecked(true);
    d.cmdOk->click();
  });
  ASSERT_TRUE(v.runCommand("mnuDisplay_Cell"));
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(settings.number(HeightStep), 4) << "no height option set keeps the step";
  EXPECT_EQ(settings.number(WidthStep), 5);
  EXPECT_EQ(v.grdDataGrid->ColumnWidth(2), twipsToPixels(5000));

  // Cancel leaves the steps and the grid alone.
  frmResize::setRunner([&](frmResize &d) {
    d.optHeight[3]->setChecked(true);
    d.optWidth[0]->setChecked(true);
    d.cmdCancel->click();
  });
  v.runCommand("mnuDisplay_Cell");
  frmResize::setRunner(nullptr);
  EXPECT_EQ(settings.number(HeightStep), 4);
  EXPECT_EQ(settings.number(WidthStep), 5);
  EXPECT_EQ(v.grdDataGrid->ColumnWidth(2), twipsToPixels(5000));
}

TEST_F(ViewerTest, SelectThroughTheListMarksTheTickedRecords) {
  frmDatabase &v = open();
  v.grdDataGrid->SelBookmarksAdd({5});
  QStringList rows;
  QString help;
  frmSelect::setRunner([&](frmSelect &d) {
    ASSERT_EQ(d.lstFieldsofDatabase->count(), 6);
    d.lstFieldsofDatabase->item(0)->setCheckState(Qt::Checked);
    d.FillList();
    for (int i = 0; i < d.lstFieldSelection->count(); ++i) rows << d.lstFieldSelection->item(i)->text();
    // The row already selected in the grid starts ticked.
    EXPECT_EQ(d.lstFieldSelection->item(5)->checkState(), Qt::Checked);
    d.lstFieldSelection->item(5)->setCheckState(Qt::Unchecked);
    d.lstFieldSelection->item(1)->setCheckState(Qt::Checked);
    d.lstFieldSelection->item(4)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.lblSelected->text(), "2");
    prompts().clear();
    d.cmdHelp->click();
    if (!prompts().messages.isEmpty()) help = prompts().messages[0].text;
    d.cmdProceed->click();
  });
  // Ctrl+F5 in the grid, as "Se&lect ( Ctrl-F5 )".
  pressInGrid(Qt::Key_F5, Qt::ControlModifier);
  frmSelect::setRunner(nullptr);
  ASSERT_EQ(rows.size(), 9);
  EXPECT_EQ(rows[0], "Common Eider      ");
  EXPECT_EQ(v.grdDataGrid->SelBookmarks(), (QList<qint64>{1, 4}));
  EXPECT_EQ(v.SelectFieldFlags.value(0), 1);
  EXPECT_EQ(v.SelectFieldFlags.value(1), 0);
  EXPECT_TRUE(help.startsWith("This function will mark files you select in the underlying database grid.\r\n"))
      << help.toStdString();

  // The next opening of the viewer starts with no field ticked.
  viewer.reset();
  frmDatabase &again = open();
  bool anyTicked = true;
  frmSelect::setRunner([&](frmSelect &d) {
    anyTicked = false;
    for (int i = 0; i < d.lstFieldsofDatabase->count(); ++i)
      if (d.lstFieldsofDatabase->item(i)->checkState() == Qt::Checked) anyTicked = true;
    d.cmdCancel->click();
  });
  again.runCommand("mnuSelect");
  frmSelect::setRunner(nullptr);
  EXPECT_FALSE(anyTicked);
}

TEST_F(ViewerTest, KeysAndCommandsOfTheGrid) {
  frmDatabase &v = open();
  // Alt+S adds the current record to the selection.
  v.grdDataGrid->setBookmark(3);
  pressInGrid(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(v.grdDataGrid->SelBookmarks(), QList<qint64>{3});
  // Move down 20 stops at the last record.
  v.runCommand("mnuNavigate_Down20");
  EXPECT_EQ(v.grdDataGrid->Bookmark(), 8);
  v.runCommand("mnuNavigate_Up20");
  EXPECT_EQ(v.grdDataGrid->Bookmark(), 0);
  v.runCommand("mnuNavigate_LastCol");
  EXPECT_EQ(v.grdDataGrid->Col(), 5);
  v.runCommand("mnuNavigate_FirstCol");
  EXPECT_EQ(v.grdDataGrid->Col(), 0);
  // The information on the table.
  QStringList info;
  QString caption, button;
  frmDBInfo::setRunner([&](frmDBInfo &w) {
    info = w.lblInfo->text().split('\n');
    caption = w.windowTitle();
    button = w.Command1->text();
  });
  v.runCommand("mnuFile_Info");
  frmDBInfo::setRunner(nullptr);
  EXPECT_EQ(caption, "Database information");
  EXPECT_EQ(button, "&Ok");
  ASSERT_EQ(info.size(), 8) << info.join('|').toStdString();
  EXPECT_EQ(info[0], "Database  Birds.dbf");
  EXPECT_TRUE(info[1].startsWith("Archived   "));
  EXPECT_EQ(info[2], "File size   " + QLocale(QLocale::English).toString(QFileInfo(sample()).size()));
  EXPECT_EQ(info[3], "Records   9");
  EXPECT_EQ(info[4], "Fields   6");
  EXPECT_EQ(info[5], "Folder   " + QDir::toNativeSeparators(path("Sample")));
  EXPECT_TRUE(info[6].startsWith("Time   "));
  EXPECT_TRUE(info[7].startsWith("Date   "));
}

TEST_F(ViewerTest, InformationOnAnEmptyTableCountsNoRecords) {
  ASSERT_TRUE(dbase::Table::create(path("Sample/Empty.dbf"), {{"NAME", 'C', 10, 0}}, 0));
  frmDatabase &v = open("Empty.dbf");
  QStringList info;
  frmDBInfo::setRunner([&](frmDBInfo &w) { info = w.lblInfo->text().split('\n'); });
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  v.activateWindow();
  v.grdDataGrid->view()->setFocus();
  QTest::keyClick(v.grdDataGrid->view(), Qt::Key_I, Qt::ControlModifier);
  frmDBInfo::setRunner(nullptr);
  ASSERT_EQ(info.size(), 8);
  EXPECT_EQ(info[3], "Records   0");
  EXPECT_EQ(info[4], "Fields   1");
}

TEST_F(ViewerTest, ExportThroughTheLoadedFormToTheClipboard) {
  loadedReportForm().ReportFormPath = path("Birds.dbr");
  QList<ReportField> &form = loadedReportForm().ReportFields;
  form = emptyReportForm();
  form[0] = {1, 1, "", ": ", 0};
  form[1] = {1, 2, "(", ")", 0};
  exportChoices().UseSmartQuotes = 1;
  frmDatabase &v = open();
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  pressInGrid(Qt::Key_F6);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Use the following loaded report form ?\r\n\r\n" + path("Birds.dbr") +
                                            "\r\n\r\nAll fields of all records will be exported.\r\n");
  EXPECT_EQ(prompts().messages[1].text, "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  const QStringList paragraphs = clipboardRtfText().split('\n');
  ASSERT_EQ(paragraphs.size(), 18);
  EXPECT_EQ(paragraphs[1], "Common Eider: (Anatidae)");
  EXPECT_EQ(paragraphs[17], QString::fromUtf8("Caf\u00e9 Sparrow: (Passeridae)"));
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("\r\nCommon Eider: (Anatidae)\r\n"));

  // "No": the export choices; a cancel leaves the clipboard alone.
  QApplication::clipboard()->setText("kept");
  test::PromptRecorder::current().queueAnswer(mb::No);
  frmExpType::setRunner([](frmExpType &d) { d.cmdCancel->click(); });
  v.runCommand("mnuExport");
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");

  // The selected rows, all fields on one line.
  v.grdDataGrid->SelBookmarksAdd(2);
  v.grdDataGrid->SelBookmarksAdd(0);
  test::PromptRecorder::current().queueAnswer(mb::No);
  frmExpType::setRunner([](frmExpType &d) {
    d.lstClient->setCurrentRow(2);
    d.optSelection->click();
    d.cmdExport->click();
  });
  v.runCommand("mnuExport");
  const QStringList lines = clipboardRtfText().split('\n');
  // The memo's line break stays a line break.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[1].startsWith("Barn Owl Tytonidae 90.5 2023-11-20 T Hunts")) << lines[1].toStdString();
  EXPECT_EQ(lines[3], "Common Eider Anatidae 95.0 2024-04-12 T Large sea duck of northern coasts.");
  EXPECT_EQ(lines[4], "The down of its nest is gathered by hand. ");
  // The editor's form is not replaced by the one the export chose.
  EXPECT_EQ(loadedReportForm().ReportFields[0], (ReportField{1, 1, "", ": ", 0}));
}

TEST_F(ViewerTest, AnExportWithMemoTextsThatCannotBeReadSaysSo) {
  // The sample table beside a memo file cut short: the later records'
  // notes are gone from it.
  ASSERT_TRUE(QFile::copy(path("Sample/Birds.dbf"), path("Sample/Cut.dbf")));
  writeFile("Sample/Cut.dbt", readFile("Sample/Birds.dbt").left(1100));
  loadedReportForm().ReportFormPath = path("Birds.dbr");
  QList<ReportField> &form = loadedReportForm().ReportFields;
  form = emptyReportForm();
  form[0] = {1, 0, "", ": ", 0};
  form[5] = {1, 0, "", "", 0};
  frmDatabase &v = open("Cut.dbf");
  ASSERT_TRUE(v.tableOpen());
  prompts().clear();
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  pressInGrid(Qt::Key_F6);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("could not be read")) << prompts().messages[1].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.contains(path("Sample/Cut.dbt"))) << prompts().messages[1].text.toStdString();
  // What could be read is on the clipboard.
  EXPECT_TRUE(clipboardRtfText().contains("Common Eider: Large sea duck")) << clipboardRtfText().toStdString();
  // A whole memo file: the usual hint alone.
  frmDatabase &whole = open();
  prompts().clear();
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  pressInGrid(Qt::Key_F6);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  whole.close();
}

}  // namespace
}  // namespace vh
