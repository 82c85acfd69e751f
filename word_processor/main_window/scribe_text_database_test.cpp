#include <QApplication>
#include <QPushButton>
#include <QClipboard>
#include <QFileInfo>
#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QMap>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/text_windows/parameters_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/table_files/table_file.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/text_windows/cell_viewer.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/format_table_window.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/core/window_placement.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/tables/text_database_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

// A table as the text database program writes it: the tick line carries
// the italic, bold and strikethrough letters, "§" is Windows-1252 0xA7.
const QByteArray kCabinetTable =
    ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n"
    "!16777215\r\n!Cambria\r\n!12\r\n!372\r\n"
    ";\r\n; Column names\r\n;\r\n!Word\r\n!800\r\n!Note\r\n!1600\r\n"
    ";\r\n; File data\r\n;\r\n"
    "@row_1\r\n?1I0X\r\n\xA7" "255\r\n\xA7-999\r\n@col_1\r\nalpha\r\n@col_2\r\nline one\r\nline two\r\n"
    "@row_2\r\n?00B0\r\n\xA7-999\r\n\xA7-999\r\n@col_1\r\nbeta\r\n@col_2\r\n\r\n"
    "@row_3\r\n?0000\r\n\xA7-999\r\n\xA7-999\r\n@col_1\r\ngamma\r\n@col_2\r\nplain\r\n"
    ";\r\n; End of File: C:\\tables\\cabinet.tbx\r\n;\r\n";

QByteArray threeColumnTable() {
  return ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n!B\r\n!800\r\n!C\r\n!800\r\n"
         "@row_1\r\n?0\r\n@col_1\r\nx\r\n@col_2\r\ny\r\n@col_3\r\nz\r\n";
}

class ScribeTextDatabaseTest : public ScribeTest {
 protected:
  void TearDown() override {
    if (frmTxtDb *w = frmTxtDb::instance()) {
      for (TableSlot &s : w->Slots) s.altered = 0;
      delete w;
    }
    setFileDialogHook(nullptr);
    frmGetFileFromTree::setRunner({});
    frmShowText::setRunner({});
    text_viewer::frmShowText::setRunner({});
    ScribeTest::TearDown();
  }
  // A text open, the window opened from the View menu; the system's file
  // dialog answers with the next queued path.
  frmTxtDb *openWindow() {
    if (!active()) start(writeFile(QStringLiteral("text.txt"), "abc"));
    G().settings.set(line::StandardFileDialog, 1);
    setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> {
      if (answers.isEmpty()) return std::nullopt;
      return answers.takeFirst();
    });
    EXPECT_TRUE(main->runCommand(QStringLiteral("mnuView_TextDb")));
    return frmTxtDb::instance();
  }
  void answerPickerWith(const QString &file) {
    frmGetFileFromTree::setRunner([file](frmGetFileFromTree &p) {
      p.SetTreePath(QFileInfo(file).absolutePath());
      p.txtFileName->setText(QFileInfo(file).fileName());
      p.Accept();
    });
  }
  // Ctrl+F1 and the paste of the clipboard window it shows.
  static bool importThroughClipboardWindow(frmTxtDb *w) {
    ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) { v.Retrieve(); });
    const bool ran = w->runCommand(QStringLiteral("mnuImport_Clipboard"));
    ClipboardViewerWindow::setRunner({});
    return ran;
  }
  TableFile fileTable(const QString &name) const { return readTableFile(readFile(name)).table; }
  QStringList answers;
};

TEST_F(ScribeTextDatabaseTest, ATableOfTheTextDatabaseProgramKeepsItsLettersThroughOpenAndSave) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("cabinet.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));  // Ctrl+O
  Grid *g = w->grid();
  ASSERT_EQ(g->RowCount(), 3);
  ASSERT_EQ(g->ColCount(), 2);
  EXPECT_EQ(w->TxtDbTabs->tabText(0), QStringLiteral("cabinet.tbx"));
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("line one\r\nline two"));
  EXPECT_TRUE(g->CellFont(1, 1).italic());
  EXPECT_TRUE(g->CellFont(1, 1).strikeOut());
  EXPECT_TRUE(g->CellFont(2, 2).bold());
  EXPECT_EQ(g->CellCheckState(1, 1), 1);
  const TableFile before = fileTable(QStringLiteral("cabinet.tbx"));

  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));  // Ctrl+S: no report
  EXPECT_TRUE(prompts().messages.isEmpty());
  const QByteArray saved = readFile(QStringLiteral("cabinet.tbx"));
  EXPECT_TRUE(saved.contains("@row_1\r\n?1I0X\r\n"));
  EXPECT_TRUE(saved.contains("@row_2\r\n?00B0\r\n"));
  const TableFile after = readTableFile(saved).table;
  ASSERT_EQ(after.rows.size(), before.rows.size());
  for (size_t r = 0; r < after.rows.size(); ++r) {
    EXPECT_EQ(after.rows[r].cells, before.rows[r].cells) << r;
    EXPECT_EQ(after.rows[r].italic, before.rows[r].italic) << r;
    EXPECT_EQ(after.rows[r].bold, before.rows[r].bold) << r;
    EXPECT_EQ(after.rows[r].strikeout, before.rows[r].strikeout) << r;
    EXPECT_EQ(after.rows[r].check, before.rows[r].check) << r;
  }
  EXPECT_EQ(after.header, before.header);
  EXPECT_EQ(after.columns, before.columns);

  // The side bar's Save reports the file.
  w->RunListBarCommand(4);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Database saved to this file: \r\n\r\n") + path(QStringLiteral("cabinet.tbx")));
}

// Files that are no table, or one the window cannot hold: a message, and
// the slot keeps the table it had; no file is written.
TEST_F(ScribeTextDatabaseTest, BadTableFilesAreRefusedAndTheSlotKeepsItsTable) {
  QByteArray wide = ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n";
  for (int c = 1; c <= 25; ++c) wide += "!C" + QByteArray::number(c) + "\r\n!800\r\n";
  wide += "@row_1\r\n?0\r\n@col_1\r\nx\r\n";
  struct Case {
    const char *name;
    QByteArray bytes;
    QString message;
  };
  const Case cases[] = {
      {"wide.tbx", wide, QStringLiteral("Numbers of columns in this table exceeds the maximum of  24")},
      {"plain.tbx", "just some words\r\nand more\r\n",
       QStringLiteral("The following file is not a text database table:\r\n\r\n")},
      {"empty.tbx", "", QStringLiteral("The following file is not a text database table:\r\n\r\n")},
      {"table.dbf", kCabinetTable, QStringLiteral("Only text database tables (.tbx) can be opened here:\r\n\r\n")},
  };
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("kept.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  ASSERT_EQ(w->grid()->ColCount(), 3);
  for (const Case &c : cases) {
    const QString file = writeFile(QLatin1String(c.name), c.bytes);
    answers << file;
    prompts().clear();
    w->runCommand(QStringLiteral("mnuFile_Open"));
    ASSERT_EQ(prompts().messages.size(), 1) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith(c.message)) << c.name << prompts().messages[0].text.toStdString();
    EXPECT_EQ(w->slot().path, path(QStringLiteral("kept.tbx"))) << c.name;
    EXPECT_EQ(w->grid()->ColCount(), 3) << c.name;
    EXPECT_EQ(w->grid()->CellText(1, 3), QStringLiteral("z")) << c.name;
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes) << c.name;
  }
}

// Lines the format reads in its own way open without harm: a colour line
// of letters leaves the row's colour unset, an "@row" line in a cell's
// place starts a row, a file without rows keeps its columns.
TEST_F(ScribeTextDatabaseTest, OddButReadableTablesOpen) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("odd.tbx"),
                       ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n"
                       "@row_1\r\n?1\r\n\xA7red\r\n\xA7green\r\n@col_1\r\n@rowdy\r\n@row_2\r\n?0\r\n@col_1\r\nlast\r\n");
  w->runCommand(QStringLiteral("mnuFile_Open"));
  ASSERT_EQ(w->grid()->ColCount(), 1);
  EXPECT_EQ(w->grid()->RowCount(), 3);
  EXPECT_EQ(w->grid()->CellText(3, 1), QStringLiteral("last"));

  answers << writeFile(QStringLiteral("norows.tbx"), ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n!B\r\n!800\r\n");
  w->runCommand(QStringLiteral("mnuFile_Open"));
  EXPECT_EQ(w->grid()->ColCount(), 2);
  EXPECT_EQ(w->grid()->RowCount(), 0);
}

// A table goes into an emptied slot: the altered table is asked about
// first, and the columns of two tables never mix.
TEST_F(ScribeTextDatabaseTest, OpenIntoAnAlteredSlotAsksFirstAndReplacesTheTable) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("cabinet.tbx"), kCabinetTable);
  w->runCommand(QStringLiteral("mnuFile_Open"));
  w->slot().altered = 1;
  const QString three = writeFile(QStringLiteral("three.tbx"), threeColumnTable());
  answers << three;
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w->runCommand(QStringLiteral("mnuFile_Open"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
  EXPECT_EQ(w->grid()->ColCount(), 2);
  EXPECT_EQ(answers.size(), 1);  // no file was asked for

  prompts().queueAnswer(mb::No);
  w->runCommand(QStringLiteral("mnuFile_Open"));
  EXPECT_EQ(w->grid()->ColCount(), 3);
  EXPECT_EQ(w->grid()->RowCount(), 1);
  EXPECT_EQ(w->grid()->ColHeaderText(1), QStringLiteral("A"));
  EXPECT_EQ(w->slot().altered, 0);
}

// Rows marked with three em dashes stay in the grid and are left out of
// the file; the following rows keep their order.  Text Windows-1252
// cannot hold comes back as it was.
TEST_F(ScribeTextDatabaseTest, MarkedRowsAreLeftOutAndUnicodeTextIsKept) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("cabinet.tbx"), kCabinetTable);
  w->runCommand(QStringLiteral("mnuFile_Open"));
  w->grid()->setCellValue(1, 1, kTxtDbDeletedRow);
  w->grid()->setCellValue(3, 2, QStringLiteral("\u014b\u0283 \u4e2d"));
  w->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_EQ(w->grid()->RowCount(), 3);
  const TableFile t = fileTable(QStringLiteral("cabinet.tbx"));
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0].cells.front(), QStringLiteral("beta"));
  EXPECT_EQ(t.rows[1].cells, (QList<QString>{QStringLiteral("gamma"), QStringLiteral("\u014b\u0283 \u4e2d")}));
}

// A cell line that the file would take for a record (a row marker, a
// colour line, a comment) is saved with a blank before it, so the cell
// keeps its lines and the next row is not cut short; the window names
// the cell, and the grid shows what was saved.
TEST_F(ScribeTextDatabaseTest, ACellLineThatLooksLikeARecordIsKeptWithABlank) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("cabinet.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  w->grid()->setCellValue(1, 2, QStringLiteral("@row_9\r\n\u00a7255\r\n; not a comment"));
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));  // Ctrl+S
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Row 1, column 2")));
  const QString kept = QStringLiteral(" @row_9\r\n \u00a7255\r\n ; not a comment");
  EXPECT_EQ(w->grid()->CellText(1, 2), kept);
  const TableFile t = fileTable(QStringLiteral("cabinet.tbx"));
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0].cells, (QList<QString>{QStringLiteral("alpha"), kept}));
  EXPECT_EQ(t.rows[1].cells.front(), QStringLiteral("beta"));
}

// A save that cannot be written says why and leaves the table's file and
// the slot as they were.
TEST_F(ScribeTextDatabaseTest, AFailedSaveAsKeepsTheSlotAndItsFile) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("cabinet.tbx"), kCabinetTable);
  w->runCommand(QStringLiteral("mnuFile_Open"));
  w->slot().altered = 1;
  answerPickerWith(path(QStringLiteral("no such folder/out.tbx")));
  prompts().clear();
  w->runCommand(QStringLiteral("mnuFile_SaveAs"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(w->slot().path, path(QStringLiteral("cabinet.tbx")));
  EXPECT_EQ(w->slot().altered, 1);
  EXPECT_EQ(readFile(QStringLiteral("cabinet.tbx")), kCabinetTable);
}

// Save as over another table that fails (the disk full) writes neither
// file and leaves the slot on its own: a later Ctrl+S saves the table it
// came from, not the other file under the first one's tab.
TEST_F(ScribeTextDatabaseTest, AFailedSaveAsOverAnotherFileKeepsTheSlotOnItsOwnFile) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("mine.tbx"), threeColumnTable());
  const QString other = writeFile(QStringLiteral("other.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  w->grid()->setCellValue(1, 1, QStringLiteral("changed"));
  answerPickerWith(other);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // overwrite the disk version
  {
    vh::test::WriteLimit full(64);
    ASSERT_TRUE(full.active());
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_SaveAs")));
  }
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].icon, mb::Critical);
  EXPECT_EQ(readFile(QStringLiteral("other.tbx")), kCabinetTable);
  EXPECT_EQ(readFile(QStringLiteral("mine.tbx")), threeColumnTable());
  EXPECT_EQ(w->slot().path, path(QStringLiteral("mine.tbx")));
  EXPECT_EQ(w->slot().altered, 1);
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(readFile(QStringLiteral("other.tbx")), kCabinetTable);
  EXPECT_EQ(fileTable(QStringLiteral("mine.tbx")).rows.front().cells.value(0), QStringLiteral("changed"));
}

// A file with text outside its table's cells (a cell beyond the last
// column) is never written over: Ctrl+S and the side bar's Save refuse,
// the table stays altered, and Save as under another name keeps both.
TEST_F(ScribeTextDatabaseTest, ATableFileWithTextOutsideItsCellsIsNotWrittenOver) {
  const QByteArray extra = ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n"
                           "@row_1\r\n?0\r\n@col_1\r\nshown\r\n@col_2\r\nkept only in the file\r\n";
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("extra.tbx"), extra);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(w->grid()->ColCount(), 1);
  w->grid()->setCellValue(1, 1, QStringLiteral("edited"));
  ASSERT_EQ(w->slot().altered, 1);

  for (int way = 0; way < 2; ++way) {
    prompts().clear();
    if (way == 0) ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
    else w->RunListBarCommand(4);
    ASSERT_EQ(prompts().messages.size(), 1) << way;
    EXPECT_EQ(prompts().messages[0].text, tableFileNotHeldWholeText(path(QStringLiteral("extra.tbx")))) << way;
    EXPECT_EQ(readFile(QStringLiteral("extra.tbx")), extra) << way;
    EXPECT_EQ(w->slot().altered, 1) << way;
  }

  answerPickerWith(path(QStringLiteral("copy.tbx")));
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_SaveAs")));
  EXPECT_EQ(fileTable(QStringLiteral("copy.tbx")).rows.front().cells, QList<QString>{QStringLiteral("edited")});
  EXPECT_EQ(readFile(QStringLiteral("extra.tbx")), extra);
  EXPECT_EQ(w->slot().altered, 0);
  // The copy holds all the window shows, so it saves over itself.
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A cell's text with a line end of another kind than the file's other
// lines would come back with the writer's CR LF: such a file is not written
// over, while a file of one kind of line end throughout saves as before.
TEST_F(ScribeTextDatabaseTest, ATableFileWithLineEndsOfTwoKindsIsNotWrittenOver) {
  const QByteArray crlf = ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n"
                          "@row_1\r\n?0\r\n@col_1\r\nfirst line\r\nsecond line\r\n";
  struct Case {
    const char *name;
    QByteArray bytes;
    bool refused;
  };
  const Case cases[] = {
      {"mixed.tbx", QByteArray(crlf).replace("first line\r\n", "first line\n"), true},
      {"lonecr.tbx", QByteArray(crlf).replace("first line\r\n", "first line\r"), true},
      {"lf.tbx", QByteArray(crlf).replace("\r\n", "\n"), false},
      {"crlf.tbx", crlf, false},
  };
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  for (const Case &c : cases) {
    answers << writeFile(QLatin1String(c.name), c.bytes);
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open"))) << c.name;
    ASSERT_EQ(w->slot().path, path(QLatin1String(c.name))) << c.name;
    ASSERT_EQ(w->grid()->CellText(1, 1), QStringLiteral("first line\r\nsecond line")) << c.name;
    w->grid()->setCellValue(1, 1, QStringLiteral("edited"));
    prompts().clear();
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save"))) << c.name;
    if (c.refused) {
      ASSERT_EQ(prompts().messages.size(), 1) << c.name;
      EXPECT_EQ(prompts().messages[0].text, tableFileNotHeldWholeText(path(QLatin1String(c.name)))) << c.name;
      EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes) << c.name;
      EXPECT_EQ(w->slot().altered, 1) << c.name;
      w->slot().altered = 0;
    } else {
      EXPECT_TRUE(prompts().messages.isEmpty()) << c.name;
      EXPECT_EQ(fileTable(QLatin1String(c.name)).rows.front().cells.value(0), QStringLiteral("edited")) << c.name;
      EXPECT_EQ(w->slot().altered, 0) << c.name;
    }
  }
}

// A table is saved in the encoding and line ends it was read in: UTF-8
// with LF stays so, and one an editor saved as UTF-16 opens and stays UTF-16.
TEST_F(ScribeTextDatabaseTest, ATableIsSavedInTheEncodingAndLineEndsItWasReadIn) {
  const QString text = QStringLiteral(";\n!16777215\n!Calibri\n!12\n!372\n!Wort\n!800\n@row_1\n?0\n@col_1\nGröße Жизнь\n");
  QByteArray utf16("\xff\xfe", 2);
  const QString crlfText = QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  for (const QChar c : crlfText) utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  for (const auto &[name, bytes] : {std::pair<QString, QByteArray>{"lf.tbx", text.toUtf8()}, {"wide.tbx", utf16}}) {
    SCOPED_TRACE(name.toStdString());
    answers << writeFile(name, bytes);
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
    ASSERT_EQ(w->slot().path, path(name));
    ASSERT_EQ(w->grid()->CellText(1, 1), QStringLiteral("Größe Жизнь"));
    w->grid()->setCellValue(1, 1, QStringLiteral("Straße Мир"));
    prompts().clear();
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
    EXPECT_TRUE(prompts().messages.isEmpty());
    const QByteArray saved = readFile(name);
    const TableFileReadResult back = readTableFile(saved, true);
    EXPECT_EQ(back.table.rows.front().cells.value(0), QStringLiteral("Straße Мир"));
    EXPECT_EQ(back.form, (w->slot().form));
    if (name == QLatin1String("lf.tbx")) {
      EXPECT_FALSE(saved.contains('\r'));
      EXPECT_TRUE(saved.contains(QStringLiteral("Straße Мир").toUtf8()));
    } else {
      EXPECT_TRUE(saved.startsWith("\xff\xfe"));
      EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t *>(saved.constData() + 2), (saved.size() - 2) / 2)
                      .contains(QStringLiteral("@col_1\r\nStraße Мир\r\n")));
    }
  }
}

// A pipe or a device chosen as a table is not read (a pipe would wait for
// a writer, /dev/zero never end): a message says why, and the slot keeps
// the table it had.
TEST_F(ScribeTextDatabaseTest, APipeOrADeviceChosenAsATableSaysSoAndTheSlotKeepsItsTable) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("kept.tbx"), threeColumnTable());
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(w->grid()->ColCount(), 3);
  const QString pipe = path(QStringLiteral("pipe.tbx"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString &chosen : {pipe, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null")}) {
    answers << chosen;
    prompts().clear();
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open"))) << chosen.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << chosen.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(chosen)) << chosen.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.endsWith(notAFileReason())) << chosen.toStdString();
    EXPECT_EQ(w->slot().path, path(QStringLiteral("kept.tbx"))) << chosen.toStdString();
    EXPECT_EQ(w->grid()->CellText(1, 3), QStringLiteral("z")) << chosen.toStdString();
  }
}

// A table already open on one tab, chosen again on another (by its name or
// through a link), is shown on its tab: two copies of one file would each
// be saved over the other's changes.
TEST_F(ScribeTextDatabaseTest, ATableOpenOnOneTabIsShownThereWhenOpenedOnAnother) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  const QString file = writeFile(QStringLiteral("one.tbx"), threeColumnTable());
  const QString link = path(QStringLiteral("link.tbx"));
  ASSERT_TRUE(QFile::link(file, link));
  answers << file;
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  w->grid()->setCellValue(1, 1, QStringLiteral("first tab"));
  for (const QString &again : {file, link}) {
    w->SelectSlot(2);
    answers << again;
    prompts().clear();
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open"))) << again.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << again.toStdString();
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This database is already open on tab 1:\r\n\r\n") + file);
    EXPECT_EQ(w->CurrentSlot, 1);
    EXPECT_TRUE(w->Slots[1].path.isEmpty());
    EXPECT_EQ(w->TxtDbGrid[1]->ColCount(), 0);
    EXPECT_EQ(w->grid()->CellText(1, 1), QStringLiteral("first tab"));
  }
  // Saved as the file of the other tab, it is refused: that tab's table
  // would be left behind its file.
  w->SelectSlot(2);
  answers << writeFile(QStringLiteral("two.tbx"), threeColumnTable());
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  w->grid()->setCellValue(1, 1, QStringLiteral("second tab"));
  answerPickerWith(file);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // overwrite the disk version
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_SaveAs")));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("This file is open on tab 1:\r\n\r\n")));
  EXPECT_EQ(readFile(QStringLiteral("one.tbx")), threeColumnTable());
  EXPECT_EQ(w->slot().path, path(QStringLiteral("two.tbx")));
  EXPECT_EQ(w->slot().altered, 1);
  w->slot().altered = 0;
  w->SelectSlot(1);
  // Opened again on its own tab, it is read again there.
  answers << file;
  prompts().queueAnswer(mb::No);  // its changes given up
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(w->grid()->CellText(1, 1), QStringLiteral("x"));
}

// Ctrl+S pressed while a cell is being typed into saves the typed text
// too, where the file went without it and the table was taken for saved.
TEST_F(ScribeTextDatabaseTest, CtrlSInACellBeingTypedIntoSavesTheTypedText) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  main->show();
  w->show();
  w->activateWindow();
  answers << writeFile(QStringLiteral("typed.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  QAbstractItemView *view = g->view();
  const QModelIndex cell = view->model()->index(0, 1);
  view->setCurrentIndex(cell);
  view->edit(cell);
  auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->setText(QStringLiteral("typed, not yet entered"));
  QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(fileTable(QStringLiteral("typed.tbx")).rows.front().cells.value(1), QStringLiteral("typed, not yet entered"));
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("typed, not yet entered"));
  EXPECT_EQ(w->slot().altered, 0);
}

// The main window's menu keys hold in every window of the program; Ctrl+O,
// Ctrl+S and F12 of the text database are its own while it is in front.
TEST_F(ScribeTextDatabaseTest, ItsMenuKeysWinOverTheMainWindowsBesideIt) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  main->show();
  w->show();
  w->activateWindow();
  answers << writeFile(QStringLiteral("keys.tbx"), threeColumnTable());
  QTest::keyClick(w->grid(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(w->grid()->ColCount(), 3);
  w->grid()->setCellValue(1, 1, QStringLiteral("changed"));
  ASSERT_EQ(w->slot().altered, 1);
  QTest::keyClick(w->grid(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(fileTable(QStringLiteral("keys.tbx")).rows.front().cells.value(0), QStringLiteral("changed"));
  EXPECT_EQ(w->slot().altered, 0);
  QTest::keyClick(w->grid(), Qt::Key_F12);
  EXPECT_EQ(w->CurrentSlot, 2);
  EXPECT_EQ(w->TxtDbTabs->currentIndex(), 1);
}

// F4 is also a key of the main window for the whole program; in a grid of
// the text database it edits the current cell.
TEST_F(ScribeTextDatabaseTest, F4InTheGridEditsTheCellWhileTheMainWindowHasF4Too) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  main->show();
  w->show();
  w->activateWindow();
  answers << writeFile(QStringLiteral("f4.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 3);
  g->view()->setFocus();
  int shown = 0;
  frmViewCell::setRunner([&shown](frmViewCell &c) {
    ++shown;
    c.txtCurrentCell->setPlainText(QStringLiteral("by F4"));
    c.cmdWriteBack_Click();
  });
  bool mainCommands = false;
  frmMainCommands::setRunner([&mainCommands](frmMainCommands &m) {
    mainCommands = true;
    m.reject();
  });
  QTest::keyClick(g->view(), Qt::Key_F4);
  frmViewCell::setRunner({});
  frmMainCommands::setRunner({});
  EXPECT_FALSE(mainCommands);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("by F4"));
  EXPECT_EQ(w->slot().altered, 1);
}

// F4 typed into a cell's editor shows the text being typed, and the
// write-back keeps it: the viewer once showed the cell's old text and its
// write-back dropped what had been typed.
TEST_F(ScribeTextDatabaseTest, F4InACellBeingTypedIntoShowsAndKeepsTheTypedText) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  main->show();
  w->show();
  w->activateWindow();
  answers << writeFile(QStringLiteral("typed.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  QAbstractItemView *view = g->view();
  const QModelIndex cell = view->model()->index(0, 2);
  view->setCurrentIndex(cell);
  view->edit(cell);
  auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->setText(QStringLiteral("typed, not yet entered"));
  QString shown;
  frmViewCell::setRunner([&shown](frmViewCell &c) {
    shown = c.txtCurrentCell->toPlainText();
    c.txtCurrentCell->setPlainText(shown + QStringLiteral(" and more"));
    c.cmdWriteBack_Click();
  });
  QTest::keyPress(editor, Qt::Key_F4);
  frmViewCell::setRunner({});
  QApplication::processEvents();
  EXPECT_EQ(shown, QStringLiteral("typed, not yet entered"));
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("typed, not yet entered and more"));
  EXPECT_EQ(w->slot().altered, 1);
}

// "Save all" gives a table whose file is not on disk its name through
// Save as, so the report lists only tables that are saved.
TEST_F(ScribeTextDatabaseTest, SaveAllSavesATableWithoutAFileThroughSaveAs) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("gone.tbx"), kCabinetTable);
  w->runCommand(QStringLiteral("mnuFile_Open"));
  QFile::remove(path(QStringLiteral("gone.tbx")));
  answerPickerWith(path(QStringLiteral("renamed.tbx")));
  QString report;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &t) {
    t.show();
    QApplication::processEvents();
    report = t.TXTextControl1->editor()->toPlainText();
    t.close();
  });
  w->runCommand(QStringLiteral("mnuFile_SaveAll"));  // Ctrl+F11
  EXPECT_EQ(w->slot().path, path(QStringLiteral("renamed.tbx")));
  EXPECT_EQ(fileTable(QStringLiteral("renamed.tbx")).rows.size(), 3u);
  EXPECT_TRUE(report.startsWith(QStringLiteral("\nFollowing databases saved to disk:")) ||
              report.startsWith(QStringLiteral("Following databases saved to disk:")))
      << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Name: renamed.tbx")));
  EXPECT_TRUE(report.contains(QStringLiteral("Database 4:")));
}

// The list after Save all does not give a table whose save was refused,
// or an untitled one Save all passes over, for saved.
TEST_F(ScribeTextDatabaseTest, TheListAfterSaveAllNamesTheTablesThatWereNotSaved) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  const QByteArray mixed = ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n"
                           "@row_1\r\n?0\r\n@col_1\r\none\ntwo\r\n";
  answers << writeFile(QStringLiteral("mixed.tbx"), mixed);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  w->grid()->setCellValue(1, 1, QStringLiteral("edited"));
  w->SelectSlot(2);
  answers << writeFile(QStringLiteral("good.tbx"), threeColumnTable());
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  w->grid()->setCellValue(1, 1, QStringLiteral("edited"));
  w->SelectSlot(3);
  QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\n"));
  ASSERT_EQ(w->TabbedTextIntoSlot(QGuiApplication::clipboard()->text()), QString());
  QString report;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &t) {
    t.show();
    QApplication::processEvents();
    report = t.TXTextControl1->editor()->toPlainText();
    t.close();
  });
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_SaveAll")));  // Ctrl+F11
  EXPECT_EQ(readFile(QStringLiteral("mixed.tbx")), mixed);
  EXPECT_EQ(fileTable(QStringLiteral("good.tbx")).rows.front().cells.value(0), QStringLiteral("edited"));
  const auto block = [&report](int n) {
    const qsizetype from = report.indexOf(QStringLiteral("Database ") + QString::number(n) + QLatin1Char(':'));
    const qsizetype to = report.indexOf(QStringLiteral("Database ") + QString::number(n + 1) + QLatin1Char(':'));
    return report.mid(from, to < 0 ? -1 : to - from);
  };
  EXPECT_TRUE(block(1).contains(QStringLiteral("Not saved to disk."))) << report.toStdString();
  EXPECT_FALSE(block(2).contains(QStringLiteral("Not saved to disk."))) << report.toStdString();
  EXPECT_TRUE(block(3).contains(QStringLiteral("Not saved to disk."))) << report.toStdString();
  EXPECT_FALSE(block(4).contains(QStringLiteral("Not saved to disk."))) << report.toStdString();
}

// Closing asks about every altered table in turn; Cancel stops there.
// The paths stay in the settings, and the next opening reads them again.
TEST_F(ScribeTextDatabaseTest, ClosingAsksPerAlteredTableAndTheTablesComeBack) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  for (int slot = 1; slot <= 3; ++slot) {
    w->SelectSlot(slot);
    answers << writeFile(QStringLiteral("t%1.tbx").arg(slot), threeColumnTable());
    w->runCommand(QStringLiteral("mnuFile_Open"));
    w->slot().altered = 1;
  }
  prompts().clear();
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(prompts().messages.size(), 2);
  ASSERT_TRUE(frmTxtDb::instance());

  prompts().clear();
  for (TableSlot &s : w->Slots) s.altered = 0;
  EXPECT_TRUE(w->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmTxtDb::instance());
  EXPECT_EQ(G().settings.text(line::TextDbFile1 + 1), path(QStringLiteral("t2.tbx")));
  QFile::remove(path(QStringLiteral("t3.tbx")));  // a kept path whose file went: skipped quietly

  w = openWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->TxtDbGrid[0]->ColCount(), 3);
  EXPECT_EQ(w->TxtDbGrid[1]->ColCount(), 3);
  EXPECT_EQ(w->TxtDbGrid[2]->ColCount(), 0);
  EXPECT_EQ(w->CurrentSlot, 1);
}

// A tick set in the grid (as a click on the box sets it) alters the
// table: closing asks, and Yes saves the tick through Save as.
TEST_F(ScribeTextDatabaseTest, ATickSetInTheGridIsAskedAboutAndSaved) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("ticks.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(w->slot().altered, 0);
  QAbstractItemModel *m = w->grid()->view()->model();
  ASSERT_TRUE(m->setData(m->index(2, 0), int(Qt::Checked), Qt::CheckStateRole));
  EXPECT_EQ(w->slot().altered, 1);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);  // and to writing over ticks.tbx
  answerPickerWith(path(QStringLiteral("ticks.tbx")));
  EXPECT_TRUE(w->runCommand(QStringLiteral("mnuFile_Exit")));  // Ctrl+Q
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("Overwrite disk version of this file ?")));
  EXPECT_EQ(fileTable(QStringLiteral("ticks.tbx")).rows[2].check, 1);
}

// Leaving the program asks about the window's altered tables first;
// Cancel keeps the program running.
TEST_F(ScribeTextDatabaseTest, LeavingTheProgramAsksAboutAnAlteredTable) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("kept.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  w->slot().altered = 1;
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
  EXPECT_TRUE(frmTxtDb::instance());
  EXPECT_EQ(openWindows(), 1);
}

// "&Your program" (F9) opens the shared "Set your program" window, as the
// main window's does.
TEST_F(ScribeTextDatabaseTest, YourProgramAndSettingsOpenTheirWindows) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  int opened = 0;
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    ++opened;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Set your program"));
    d.reject();
  });
  prompts().clear();
  QAction *item = w->findChild<QAction *>(QStringLiteral("mnuMisc_YourProgram"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F9));
  item->trigger();
  frmSetYourProg::setRunner({});
  EXPECT_EQ(opened, 1);
  // The panel's "Settings" is the program's parameters window.
  int settings = 0;
  frmParameters::setRunner([&](frmParameters &d) {
    ++settings;
    d.reject();
  });
  QPushButton *button = w->findChild<QPushButton *>(QStringLiteral("cmdSettings"));
  ASSERT_TRUE(button);
  button->click();
  frmParameters::setRunner({});
  EXPECT_EQ(settings, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A spreadsheet copies a cell holding a tab, a line break or a quote in
// quotes: through Ctrl+F1 it stays one cell, as in the text database.
TEST_F(ScribeTextDatabaseTest, CellsASpreadsheetQuotedArriveWhole) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  QApplication::clipboard()->setText(QStringLiteral("Name\tNote\r\n\"M\u00fcller\"\t\"a\tb\nc \"\"q\"\"\"\r\nlast\tz\r\n"));
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) { v.Retrieve(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuImport_Clipboard")));
  ClipboardViewerWindow::setRunner({});
  Grid *g = w->grid();
  ASSERT_EQ(g->ColCount(), 2);
  ASSERT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->CellText(2, 1), QStringLiteral("\"M\u00fcller\""));
  EXPECT_EQ(g->CellText(2, 2), QStringLiteral("a\tb\nc \"q\""));
  EXPECT_EQ(g->CellText(3, 2), QStringLiteral("z"));
}

// Ctrl+F1: CR LF ends a line (no CR is left in a row's last cell), the
// table stays untitled and Save asks for its name before anything is
// written.
TEST_F(ScribeTextDatabaseTest, TabbedTextFromTheClipboardIsAnUntitledTableUntilSaveAs) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
  const QString text = active()->TXTextControl1->text();
  // The clipboard is shown first; closed without its paste, nothing is made.
  int shown = 0;
  ClipboardViewerWindow::setRunner([&shown](ClipboardViewerWindow &) { ++shown; });
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuImport_Clipboard")));  // Ctrl+F1
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->grid()->RowCount(), 0);
  // Its paste makes the table; the text under the window gets nothing.
  ClipboardViewerWindow::setRunner([&shown](ClipboardViewerWindow &v) {
    ++shown;
    v.Retrieve();
  });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuImport_Clipboard")));
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(active()->TXTextControl1->text(), text);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("A new database with the clipboard contents will be made. Continue?"));
  Grid *g = w->grid();
  ASSERT_EQ(g->ColCount(), 2);
  ASSERT_EQ(g->RowCount(), 2);
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("b"));
  EXPECT_EQ(g->CellText(2, 2), QStringLiteral("d"));
  EXPECT_EQ(g->ColHeaderText(1), QStringLiteral("Col. 1"));
  EXPECT_EQ(w->TxtDbTabs->tabText(0), QStringLiteral("NewTextDatabase.tbx"));
  EXPECT_TRUE(w->slot().path.isEmpty());
  EXPECT_EQ(w->slot().altered, 1);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("NewTextDatabase.tbx"))));

  const QString target = path(QStringLiteral("clip.tbx"));
  answerPickerWith(target);
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(w->slot().path, target);
  EXPECT_EQ(w->slot().altered, 0);
  const TableFile t = fileTable(QStringLiteral("clip.tbx"));
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[1].cells, (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
}

// Thirty fields, a NUL and ragged lines: the table takes what a table file
// holds, and the message names every line whose fields were left out and
// the NULs; the short lines keep all their fields.
TEST_F(ScribeTextDatabaseTest, TabbedTextTooWideForATableNamesWhatWasLeftOut) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  QStringList wide;
  for (int k = 1; k <= 30; ++k) wide << QString::number(k);
  QApplication::clipboard()->setText(QStringLiteral("one\n") + wide.join(QLatin1Char('\t')) + QStringLiteral("\nx") +
                                     QChar(0) + QStringLiteral("y\tz\n"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(importThroughClipboardWindow(w));
  ASSERT_EQ(prompts().messages.size(), 2);
  const QString said = prompts().messages[1].text;
  EXPECT_TRUE(said.contains(QStringLiteral("at most 24 columns"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("\r\n\r\n2"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("[ 1 ] NUL"))) << said.toStdString();
  Grid *g = w->grid();
  ASSERT_EQ(g->ColCount(), 24);
  ASSERT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->CellText(1, 1), QStringLiteral("one"));
  EXPECT_EQ(g->CellText(2, 24), QStringLiteral("24"));
  EXPECT_EQ(g->CellText(3, 1), QStringLiteral("xy"));
  EXPECT_EQ(g->CellText(3, 2), QStringLiteral("z"));
}

// Imported rows have no tick box; a tick set on one by Ctrl+G or by
// "Select &rows with colour" brings its box, so the rows the commands on
// ticked rows take are the rows the user sees ticked.
TEST_F(ScribeTextDatabaseTest, ATickOnAnImportedRowIsShownWithItsBox) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  QApplication::clipboard()->setText(QStringLiteral("a\tb\nc\td\ne\tf\n"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(importThroughClipboardWindow(w));
  Grid *g = w->grid();
  ASSERT_EQ(g->RowCount(), 3);
  for (int r = 1; r <= 3; ++r) EXPECT_FALSE(g->CellCheckVisible(r, 1)) << r;
  g->setCurCell(2, 1);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_ToggleTick")));  // Ctrl+G
  EXPECT_TRUE(g->CellCheckVisible(2, 1));
  EXPECT_EQ(g->CellCheckState(2, 1), 1);
  EXPECT_FALSE(g->CellCheckVisible(1, 1));
  // Row 3 coloured red, then the red rows selected.
  g->setCurCell(3, 1);
  frmRowColour::setRunner([](frmRowColour &d) {
    d.lstColourOptions->setCurrentRow(3);
    d.cmdAccept_Click();
  });
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_RowColour")));  // Ctrl+Shift+F8
  frmRowColour::setRunner([](frmRowColour &d) {
    d.lstColourOptions->setCurrentRow(3);
    d.cmdSelect_Click();
  });
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_RowColour")));
  frmRowColour::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral(" 1 items selected."));
  EXPECT_TRUE(g->CellCheckVisible(3, 1));
  EXPECT_EQ(g->CellCheckState(3, 1), 1);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_MarkChecked")));  // Ctrl+F3
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Mark [ 2 ] selected rows for deletion ?\r\n"));
  EXPECT_EQ(g->CellText(1, 1), QStringLiteral("a"));
  EXPECT_EQ(g->CellText(2, 1), kTxtDbDeletedRow);
  EXPECT_EQ(g->CellText(3, 1), kTxtDbDeletedRow);
}

// Insert column grows the table to 24 columns and refuses beyond with a
// message, the last column's texts kept.
TEST_F(ScribeTextDatabaseTest, InsertColumnGrowsToTheFileLimitAndRefusesBeyond) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("three.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 2);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_InsertColumn")));  // Ctrl+I
  ASSERT_EQ(g->ColCount(), 4);
  EXPECT_EQ(g->ColHeaderText(2), QStringLiteral("NEW"));
  EXPECT_EQ(g->CellText(1, 2), QString());
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("y"));
  EXPECT_EQ(g->CellText(1, 4), QStringLiteral("z"));
  EXPECT_EQ(w->slot().altered, 1);
  while (g->ColCount() < 24) w->runCommand(QStringLiteral("mnuEdit_InsertColumn"));
  EXPECT_EQ(g->CellText(1, 24), QStringLiteral("z"));
  prompts().clear();
  w->runCommand(QStringLiteral("mnuEdit_InsertColumn"));
  EXPECT_EQ(g->ColCount(), 24);
  EXPECT_EQ(g->CellText(1, 24), QStringLiteral("z"));
  ASSERT_EQ(prompts().messages.size(), 1);
}

// Rows added, ticked, marked for deletion and left out of the file;
// mark checked rows without ticks only says so.
TEST_F(ScribeTextDatabaseTest, RowsAddedTickedAndMarkedForDeletionThroughTheMenus) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("rows.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_MarkChecked")));  // Ctrl+F3
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No rows contain checks."));
  frmTxtDbAddRows::setRunner([](frmTxtDbAddRows &d) { d.cmdProceed_Click(); });
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_AddRows")));  // Ctrl+A: "  2" chosen
  frmTxtDbAddRows::setRunner({});
  ASSERT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->CurRow(), 3);
  g->setCellValue(2, 1, QStringLiteral("kept"));
  g->setCellValue(3, 1, QStringLiteral("gone"));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_ToggleTick")));  // Ctrl+G on row 3
  EXPECT_EQ(g->CellCheckState(3, 1), 1);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_MarkChecked")));
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Mark [ 1 ] selected rows for deletion ?\r\n"));
  EXPECT_EQ(g->CellText(3, 1), kTxtDbDeletedRow);
  // Row 1 moved down takes its texts; the tick stays on its place.
  g->setCurCell(1, 1);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_MoveRowDown")));  // Ctrl+D
  EXPECT_EQ(g->CurRow(), 2);
  EXPECT_EQ(g->CellText(2, 1), QStringLiteral("x"));
  EXPECT_EQ(g->CellText(1, 1), QStringLiteral("kept"));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  const TableFile t = fileTable(QStringLiteral("rows.tbx"));
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0].cells.front(), QStringLiteral("kept"));
  EXPECT_EQ(t.rows[1].cells.front(), QStringLiteral("x"));
}

// The quick find compares exactly; the find-and-replace window honours
// "&Case sensitive search" unticked.
TEST_F(ScribeTextDatabaseTest, FindAndReplaceHonourTheCaseBox) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("find.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 1);
  w->txtFindString->setText(QStringLiteral("Z"));
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_Find")));  // Ctrl+F
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) find for :")));
  frmTableFindReplace::setRunner([](frmTableFindReplace &f) {
    f.Check1->setChecked(false);
    f.Text1->setText(QStringLiteral("Z"));
    f.Text2->setText(QStringLiteral("zed"));
    f.FindReplaceStep(1);
    f.cmdCancel->click();  // "E&xit" keeps the box for the next opening
  });
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_Replace")));  // Ctrl+R
  frmTableFindReplace::setRunner({});
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("zed"));
  EXPECT_EQ(w->slot().altered, 1);
  EXPECT_EQ(w->findValues.ignoreCase, 1);
}

// Enter in the find box runs the quick find from the current cell on.
TEST_F(ScribeTextDatabaseTest, EnterInTheFindBoxFindsTheNextCell) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("enter.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 1);
  w->txtFindString->setText(QStringLiteral("z"));
  prompts().clear();
  QTest::keyClick(w->txtFindString, Qt::Key_Return);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(g->CurRow(), 1);
  EXPECT_EQ(g->CurCol(), 3);
  // Only in the current cell: not found again there.
  QTest::keyClick(w->txtFindString, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) find for :")));
}

// The slider takes heights from 13 to 360 and gives every row the new
// height; Ctrl+Shift+Enter in the box takes the typed one.
TEST_F(ScribeTextDatabaseTest, TheRowHeightComesFromTheSliderAndTheBox) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("height.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  w->runCommand(QStringLiteral("mnuEdit_AddOneRow"));
  const int kept = w->slot().rowHeight;
  for (const int outside : {12, 361}) {
    w->ZoomSlider->setValue(outside);
    EXPECT_EQ(w->slot().rowHeight, kept) << outside;
  }
  w->ZoomSlider->setValue(30);
  EXPECT_EQ(w->slot().rowHeight, 30);
  EXPECT_EQ(w->grid()->RowHeight(1), 30);
  EXPECT_EQ(w->grid()->RowHeight(2), 30);
  w->txtRowHeight->setText(QStringLiteral("40.4"));
  QTest::keyClick(w->txtRowHeight, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->txtRowHeight->text(), QStringLiteral("40"));
  EXPECT_EQ(w->ZoomSlider->value(), 40);
  EXPECT_EQ(w->grid()->RowHeight(2), 40);
}

// The grid's own keys: F4 edits the current cell, Ctrl+Alt+3 colours the
// row yellow by the key's value.
TEST_F(ScribeTextDatabaseTest, TheGridKeysEditACellAndColourARow) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("keys.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 2);
  frmViewCell::setRunner([](frmViewCell &c) {
    c.txtCurrentCell->setPlainText(QStringLiteral("edited"));
    c.cmdWriteBack_Click();
  });
  QTest::keyClick(g->view(), Qt::Key_F4);
  frmViewCell::setRunner({});
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("edited"));
  EXPECT_EQ(w->slot().altered, 1);
  QTest::keyClick(g->view(), Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(g->CellBackColor(1, 1), 0x00FFFF);
  EXPECT_EQ(g->CellBackColor(1, 3), 0x00FFFF);
  EXPECT_EQ(g->CellForeColor(1, 2), 0);
}

// The word processor's rows carry no styles: the row-colour window it
// opens with its key shows only what acts here, and sets the colour.
TEST_F(ScribeTextDatabaseTest, TheRowColourWindowShowsNoDeadStyleButtons) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("colours.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 2);
  QStringList shown;
  frmRowColour::setRunner([&shown](frmRowColour &d) {
    for (QWidget *b : std::initializer_list<QWidget *>{d.cmdItalic, d.cmdBold, d.cmdStrikethrough, d.cmdFilter,
                                                       d.cmdRemoveFilter, d.optItalic})
      if (b->isVisibleTo(&d)) shown << b->objectName();
    EXPECT_TRUE(d.cmdAccept->isVisibleTo(&d));
    d.lstColourOptions->setCurrentRow(3);
    d.cmdAccept_Click();
  });
  QTest::keyClick(g->view(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  frmRowColour::setRunner({});
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(g->CellBackColor(1, 1), 0x0000FF);
  EXPECT_EQ(w->slot().altered, 1);
}

// Ctrl+N designs a table: the named columns in order over eight empty
// rows with their tick boxes, untitled and altered.
TEST_F(ScribeTextDatabaseTest, DesignNewDatabaseMakesEightRowsOfTheNamedColumns) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  w->show();
  w->activateWindow();
  frmDesignTable::setRunner([](frmDesignTable &d) {
    d.ListView1->topLevelItem(4)->setText(1, QStringLiteral("Fifth"));
    d.ListView1->topLevelItem(8)->setText(1, QStringLiteral("Ninth"));
    d.cmdMake_Click();
  });
  QTest::keyClick(w->grid()->view(), Qt::Key_N, Qt::ControlModifier);
  frmDesignTable::setRunner({});
  Grid *g = w->grid();
  ASSERT_EQ(g->ColCount(), 2);
  EXPECT_EQ(g->ColHeaderText(1), QStringLiteral("Fifth"));
  EXPECT_EQ(g->ColHeaderText(2), QStringLiteral("Ninth"));
  ASSERT_EQ(g->RowCount(), 8);
  EXPECT_TRUE(g->CellCheckVisible(8, 1));
  EXPECT_EQ(g->RowHeight(8), 24);
  EXPECT_EQ(w->slot().altered, 1);
}

// Ctrl+S on a designed table without a file says so and names the table
// through Save as, which proposes NewTextDatabase.tbx in the current folder.
TEST_F(ScribeTextDatabaseTest, SaveOfADesignedTableSaysItCannotAndSavesAs) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  frmDesignTable::setRunner([](frmDesignTable &d) {
    d.cmdAutoLabel_Click();
    d.cmdMake_Click();
  });
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_Design")));
  frmDesignTable::setRunner({});
  ASSERT_EQ(w->grid()->ColCount(), 24);
  QString proposed;
  const QString target = path(QStringLiteral("designed.tbx"));
  frmGetFileFromTree::setRunner([&proposed, target](frmGetFileFromTree &p) {
    proposed = p.txtFileName->text();
    p.SetTreePath(QFileInfo(target).absolutePath());
    p.txtFileName->setText(QFileInfo(target).fileName());
    p.Accept();
  });
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file: \r\n\r\n")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("NewTextDatabase.tbx")));
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("NewTextDatabase.tbx"))) << proposed.toStdString();
  EXPECT_EQ(w->slot().path, target);
  EXPECT_EQ(w->slot().altered, 0);
  EXPECT_EQ(fileTable(QStringLiteral("designed.tbx")).columns.size(), 24u);
}

// Save as keeps a name typed without an extension; that table opens again.
TEST_F(ScribeTextDatabaseTest, ATableSavedWithoutAnExtensionOpensAgain) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("first.tbx"), threeColumnTable());
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  const QString bare = path(QStringLiteral("no_extension"));
  answerPickerWith(bare);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_SaveAs")));
  ASSERT_TRUE(QFileInfo(bare).isFile());
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Close")));
  ASSERT_EQ(w->grid()->ColCount(), 0);
  prompts().clear();
  answers << bare;
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->grid()->ColCount(), 3);
  EXPECT_EQ(w->slot().path, bare);
  // Another kind of file is still refused.
  answers << writeFile(QStringLiteral("other.dbf"), threeColumnTable());
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Only text database tables (.tbx)")));
  EXPECT_EQ(w->slot().path, bare);
}

// The slider on a tab without a table changes no table: closing asks
// nothing; on a table it alters it.
TEST_F(ScribeTextDatabaseTest, TheSliderOnAnEmptyTabLeavesNothingToAskAbout) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  w->ZoomSlider->setValue(40);
  EXPECT_EQ(w->slot().rowHeight, 40);
  EXPECT_EQ(w->slot().altered, 0);
  answers << writeFile(QStringLiteral("slider.tbx"), threeColumnTable());
  prompts().queueAnswer(mb::No);  // had the empty tab been altered
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  w->ZoomSlider->setValue(50);
  EXPECT_EQ(w->grid()->RowHeight(1), 50);
  EXPECT_EQ(w->slot().altered, 1);
  w->slot().altered = 0;
  prompts().clear();
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The cell window opens again where it closed, with the font "Set fon&t"
// gave its box.
TEST_F(ScribeTextDatabaseTest, TheCellWindowKeepsItsPlaceAndFontBetweenShowings) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("keep.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 2);
  frmQuickNameSize::setRunner([](frmQuickNameSize &) {
    Host &h = Host::current();
    h.setValue("QuickFontApplied", 1);
    h.setValue("QuickFontName", "DejaVu Serif");
    h.setValue("QuickFontSize", 15);
  });
  QSize firstSize;
  frmViewCell::setRunner([&](frmViewCell &c) {
    c.resize(c.width() + 37, c.height() + 23);
    firstSize = c.size();
    c.cmdFonts->click();
    c.cmdOk_Click();
  });
  QTest::keyClick(g->view(), Qt::Key_F4);
  frmQuickNameSize::setRunner({});
  QSize secondSize;
  QFont secondFont;
  frmViewCell::setRunner([&](frmViewCell &c) {
    secondSize = c.size();
    secondFont = c.txtCurrentCell->font();
    c.cmdOk_Click();
  });
  QTest::keyClick(g->view(), Qt::Key_F4);
  frmViewCell::setRunner({});
  EXPECT_EQ(secondSize, firstSize);
  EXPECT_EQ(secondFont.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(secondFont.pointSize(), 15);
}

// Black is a background like any other.
TEST_F(ScribeTextDatabaseTest, BlackIsAllowedAsTheBackground) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("black.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 0); });
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_BackColour")));  // Shift+F3
  setColourDialog(nullptr);
  EXPECT_EQ(w->slot().backColour, 0);
  EXPECT_EQ(w->slot().altered, 1);
}

// Copies go into the active document at its caret; the spreadsheet export
// writes ".xls" as ".xlsx" and, without a spreadsheet program, says where.
TEST_F(ScribeTextDatabaseTest, CopiesGoIntoTheTextAndTheExportIsAWorkbook) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("out.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  w->grid()->setCurCell(1, 2);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuExport_Row")));  // Shift+F6
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("x\ty\tz"))) << t->text().toStdString();
  EXPECT_TRUE(t->dataChanged());

  frmChooseRange::setRunner([](frmChooseRange &d) { d.cmdProceed_Click(); });
  setOfficeSuiteLookup([] { return QString(); });
  answerPickerWith(path(QStringLiteral("sheet.xls")));
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuExport_Excel")));  // Ctrl+F12
  frmChooseRange::setRunner({});
  setOfficeSuiteLookup({});
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("sheet.xlsx"))).size() > 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.contains(QStringLiteral("sheet.xlsx")));
}

// The workbook is written under its ".xlsx" name: a chosen ".xls" name, or
// one without an ending, must not replace a workbook of that name unasked.
TEST_F(ScribeTextDatabaseTest, TheExportAsksBeforeItReplacesTheWorkbookItRenamesTo) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("out.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  frmChooseRange::setRunner([](frmChooseRange &d) { d.cmdProceed_Click(); });
  setOfficeSuiteLookup([] { return QString(); });
  const struct {
    const char *chosen;
    int answer;
    bool replaced;
  } cases[] = {{"kept.xls", mb::No, false}, {"kept", mb::No, false}, {"kept.xls", mb::Yes, true}};
  for (const auto &c : cases) {
    const QString workbook = writeFile(QStringLiteral("kept.xlsx"), "precious");
    answerPickerWith(path(QLatin1String(c.chosen)));
    prompts().clear();
    prompts().queueAnswer(c.answer);
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuExport_Excel")));  // Ctrl+F12
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.chosen;
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + workbook)
        << c.chosen;
    EXPECT_EQ(readFile(QStringLiteral("kept.xlsx")) == "precious", !c.replaced) << c.chosen;
  }
  frmChooseRange::setRunner({});
  setOfficeSuiteLookup({});
}

// Ctrl+F9 puts the rows in range at the caret of the active document as a
// table: with the titles asked for, the headers head it and the grid's
// first row comes even unticked; a row marked for deletion stays an empty
// row; each cell is six times its column wide, 1800 twips for a column of
// no width.  Inside a table of the text nothing is made.
TEST_F(ScribeTextDatabaseTest, ConvertToTextTablePutsTheRowsInRangeIntoTheText) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("cabinet.tbx"), kCabinetTable);
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  ASSERT_EQ(g->RowCount(), 3);
  ASSERT_EQ(g->ColCount(), 2);
  g->setCellCheckState(1, 1, 0);
  g->setCellCheckState(2, 1, 1);
  g->setCellCheckState(3, 1, 1);
  g->setCellValue(3, 1, kTxtDbDeletedRow);
  g->setColWidth(2, 0);
  const struct {
    bool tickedOnly, titles;
    QStringList firstColumn;
  } cases[] = {
      {false, false, {QStringLiteral("alpha"), QStringLiteral("beta"), QString()}},
      {true, true, {g->ColHeaderText(1), QStringLiteral("alpha"), QStringLiteral("beta"), QString()}},
  };
  for (const auto &c : cases) {
    TextControl *t = active()->TXTextControl1;
    t->setText(QString());
    t->setDataChanged(false);
    frmChooseRange::setRunner([&c](frmChooseRange &d) {
      (c.tickedOnly ? d.Option2 : d.Option1)->setChecked(true);
      d.cmdProceed_Click();
    });
    frmFormatTable::setRunner([&c](frmFormatTable &f) {
      f.chkColumnToFirstRow->setChecked(c.titles);
      f.cmdProceed->click();
    });
    prompts().clear();
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuExport_TextTable")));  // Ctrl+F9
    EXPECT_TRUE(prompts().messages.isEmpty());
    int table = 0;
    for (int at = 0; at <= t->text().size() && table == 0; ++at) {
      t->setSelStart(at);
      table = t->tableAtInputPos();
    }
    ASSERT_NE(table, 0) << c.titles;
    ASSERT_EQ(t->tableRows(table), c.firstColumn.size());
    ASSERT_EQ(t->tableColumns(table), 2);
    for (int r = 1; r <= c.firstColumn.size(); ++r)
      EXPECT_EQ(t->tableCellText(table, r, 1), c.firstColumn[r - 1]) << r;
    EXPECT_EQ(t->tableCellAttribute(table, 1, 1, 1), g->ColWidth(1) * 6);
    EXPECT_EQ(t->tableCellAttribute(table, 1, 2, 1), 1800);
    EXPECT_TRUE(t->dataChanged());
  }
  // The caret in the table just made: a warning, and nothing more.
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  int chosen = 0;
  frmChooseRange::setRunner([&chosen](frmChooseRange &d) {
    ++chosen;
    d.cmdProceed_Click();
  });
  prompts().clear();
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuExport_TextTable")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("The text cursor is currently inside a table.\r\nMove it outside and try again."));
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(t->text(), before);
  frmChooseRange::setRunner({});
  frmFormatTable::setRunner({});
}

// The cell viewer (F4 in the grid) opens in the font and place of the last
// run, and the exit keeps those it closed with.
TEST_F(ScribeTextDatabaseTest, TheCellViewersFontAndPlaceAreKeptFromRunToRun) {
  const QMap<int, QByteArray> kept = {{line::CellViewFontName, "DejaVu Sans Mono"}, {line::CellViewFontSize, "13"},
                                      {line::CellViewTop, "1500"},  {line::CellViewLeft, "1800"},
                                      {line::CellViewWidth, "7200"}, {line::CellViewHeight, "4800"}};
  QByteArray ini;
  for (int i = 1; i <= kSettingsLines; ++i) ini += kept.value(i) + "\r\n";
  writeFile(kSettingsFileName, ini);
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("cells.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  g->setCurCell(1, 2);
  QFont font;
  TwipsRect opened, moved;
  frmViewCell::setRunner([&](frmViewCell &c) {
    font = c.txtCurrentCell->font();
    opened = placementOf(&c);
    c.move(c.x() + 30, c.y() + 15);
    moved = placementOf(&c);
    c.cmdExit_Click();
  });
  QTest::keyClick(g->view(), Qt::Key_F4);
  frmViewCell::setRunner({});
  EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(font.pointSize(), 13);
  EXPECT_EQ(opened.width, 7200);
  EXPECT_EQ(opened.height, 4800);
  ASSERT_NE(moved.left, opened.left);
  ASSERT_TRUE(w->close());
  ASSERT_TRUE(main->close());
  const QList<QByteArray> lines = readFile(kSettingsFileName).split('\n');
  ASSERT_GE(lines.size(), kSettingsLines);
  EXPECT_EQ(lines[line::CellViewFontName - 1], QByteArray("DejaVu Sans Mono\r"));
  EXPECT_EQ(lines[line::CellViewFontSize - 1], QByteArray("13\r"));
  EXPECT_EQ(lines[line::CellViewLeft - 1].trimmed().toInt(), moved.left);
  EXPECT_EQ(lines[line::CellViewTop - 1].trimmed().toInt(), moved.top);
  EXPECT_EQ(lines[line::CellViewWidth - 1], QByteArray("7200\r"));
}

// Column and row commands change what they name and nothing else: the
// file after each keeps every other cell, tick, style and width.
TEST_F(ScribeTextDatabaseTest, RemovingTheFirstColumnKeepsTheRowsTicks) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("ticks.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  Grid *g = w->grid();
  g->setCurCell(1, 1);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_RemoveColumn")));  // Ctrl+M
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Remove this column: \r\n\"Word\"\t"));
  ASSERT_EQ(g->ColCount(), 1);
  EXPECT_EQ(g->CellCheckState(1, 1), 1);
  EXPECT_TRUE(g->CellCheckVisible(2, 1));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  const TableFile t = fileTable(QStringLiteral("ticks.tbx"));
  ASSERT_EQ(t.columns.size(), 1);
  EXPECT_EQ(t.columns[0].name, QStringLiteral("Note"));
  ASSERT_EQ(t.rows.size(), 3u);
  const int ticks[] = {1, 0, 0};
  const QString notes[] = {QStringLiteral("line one\r\nline two"), QString(), QStringLiteral("plain")};
  for (size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(t.rows[r].check, ticks[r]) << r;
    EXPECT_EQ(t.rows[r].cells, QStringList{notes[r]}) << r;
  }
}

TEST_F(ScribeTextDatabaseTest, InsertColumnMovesTheWidthsWithTheirColumns) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("widths.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  const TableFile before = fileTable(QStringLiteral("widths.tbx"));
  Grid *g = w->grid();
  g->setCurCell(2, 1);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_InsertColumn")));  // Ctrl+I
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  const TableFile t = fileTable(QStringLiteral("widths.tbx"));
  ASSERT_EQ(t.columns.size(), 3);
  EXPECT_EQ(t.columns[0].name, QStringLiteral("NEW"));
  EXPECT_EQ(t.columns[1], before.columns[0]);
  EXPECT_EQ(t.columns[2], before.columns[1]);
  ASSERT_EQ(t.rows.size(), before.rows.size());
  for (size_t r = 0; r < t.rows.size(); ++r) {
    EXPECT_EQ(t.rows[r].cells, QStringList{QString()} + before.rows[r].cells) << r;
    EXPECT_EQ(t.rows[r].check, before.rows[r].check) << r;
  }
}

// A row moved takes its styles (italic, bold, strikethrough of the text
// database program's files) with its texts and colours; the ticks stay.
TEST_F(ScribeTextDatabaseTest, AMovedRowTakesItsStylesAlong) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("moved.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  const TableFile before = fileTable(QStringLiteral("moved.tbx"));
  Grid *g = w->grid();
  g->setCurCell(1, 2);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_MoveRowDown")));  // Ctrl+D
  EXPECT_EQ(g->CurRow(), 2);
  ASSERT_TRUE(w->runCommand(QStringLiteral("imgDown")));
  EXPECT_EQ(g->CurRow(), 3);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_MoveRowUp")));  // Ctrl+U
  EXPECT_EQ(g->CurRow(), 2);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  const TableFile t = fileTable(QStringLiteral("moved.tbx"));
  // alpha, beta, gamma became beta, alpha, gamma.
  const size_t from[] = {1, 0, 2};
  ASSERT_EQ(t.rows.size(), 3u);
  for (size_t r = 0; r < 3; ++r) {
    const TableFileRow &was = before.rows[from[r]];
    EXPECT_EQ(t.rows[r].cells, was.cells) << r;
    EXPECT_EQ(t.rows[r].italic, was.italic) << r;
    EXPECT_EQ(t.rows[r].bold, was.bold) << r;
    EXPECT_EQ(t.rows[r].strikeout, was.strikeout) << r;
    EXPECT_EQ(t.rows[r].backColour.value_or(-1) == 255, was.backColour.value_or(-1) == 255) << r;
    EXPECT_EQ(t.rows[r].check, before.rows[r].check) << r;
  }
}

// Ctrl+1 and Shift+F2 show the quick font window: its name and size go
// to the grid and into the file.
TEST_F(ScribeTextDatabaseTest, TheFontComesFromTheQuickFontWindow) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("font.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  Grid *g = w->grid();
  g->setCurCell(1, 1);
  int shown = 0;
  frmQuickNameSize::setRunner([&shown](frmQuickNameSize &) {
    ++shown;
    Host &h = Host::current();
    h.setValue("QuickFontApplied", 1);
    h.setValue("QuickFontName", "DejaVu Serif");
    h.setValue("QuickFontSize", 15);
  });
  QTest::keyClick(g->view(), Qt::Key_1, Qt::ControlModifier);
  frmQuickNameSize::setRunner({});
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(g->font().family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(w->slot().altered, 1);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  const TableFile t = fileTable(QStringLiteral("font.tbx"));
  EXPECT_EQ(t.header.fontName, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(t.header.fontSize, 15);
}

// Text typed into a cell and not yet entered is asked about before the
// table goes: by Close database (Ctrl+Shift+F5) and by closing the window.
TEST_F(ScribeTextDatabaseTest, TextBeingTypedIntoACellIsAskedAboutBeforeTheTableCloses) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  main->show();
  w->show();
  w->activateWindow();
  answers << writeFile(QStringLiteral("typing.tbx"), threeColumnTable());
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  QAbstractItemView *view = g->view();
  auto typeInto = [&](int column, const QString &text) -> bool {
    const QModelIndex cell = view->model()->index(0, column);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor) return false;
    editor->setText(text);
    return true;
  };
  ASSERT_TRUE(typeInto(1, QStringLiteral("typed, not yet entered")));
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Close")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
  EXPECT_EQ(w->slot().path, path(QStringLiteral("typing.tbx")));
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("typed, not yet entered"));

  // Saved, then typed into again: closing the window asks too.
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  ASSERT_TRUE(typeInto(2, QStringLiteral("more")));
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Exit")));  // Ctrl+Q
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
  EXPECT_TRUE(frmTxtDb::instance());
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("more"));
}

// A command that moves or marks cells while a cell is being typed into
// takes the typed text first: it stays with its cell and cannot overwrite
// what the command put there.
TEST_F(ScribeTextDatabaseTest, CommandsTakeTheTextBeingTypedBeforeTheyMoveCells) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  main->show();
  w->show();
  w->activateWindow();
  answers << writeFile(QStringLiteral("moving.tbx"),
                       ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n!B\r\n!800\r\n"
                       "@row_1\r\n?0\r\n@col_1\r\nx1\r\n@col_2\r\ny1\r\n"
                       "@row_2\r\n?0\r\n@col_1\r\nx2\r\n@col_2\r\ny2\r\n");
  w->runCommand(QStringLiteral("mnuFile_Open"));
  Grid *g = w->grid();
  QAbstractItemView *view = g->view();
  auto typeInto = [&](int row, int column, const QString &text) -> QLineEdit * {
    const QModelIndex cell = view->model()->index(row - 1, column - 1);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (editor) editor->setText(text);
    return editor;
  };
  auto settle = [&] {
    g->setFocus();
    QApplication::processEvents();
  };
  ASSERT_TRUE(typeInto(1, 2, QStringLiteral("typed")));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_InsertColumn")));  // Ctrl+I
  settle();
  ASSERT_EQ(g->ColCount(), 3);
  EXPECT_EQ(g->CellText(1, 2), QString());
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("typed"));

  ASSERT_TRUE(typeInto(1, 1, QStringLiteral("moved")));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuView_MoveRowDown")));  // Ctrl+D
  settle();
  EXPECT_EQ(g->CellText(2, 1), QStringLiteral("moved"));
  EXPECT_EQ(g->CellText(1, 1), QStringLiteral("x2"));

  ASSERT_TRUE(typeInto(1, 1, QStringLiteral("overwritten?")));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_MarkRow")));  // F3
  settle();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("overwritten?")));
  EXPECT_EQ(g->CellText(1, 1), kTxtDbDeletedRow);
}

// A row marked for deletion stays marked when a column is put in front of
// the first or the first is removed, and is left out of the file.
TEST_F(ScribeTextDatabaseTest, AColumnInsertedFirstKeepsTheRowsMarkedForDeletion) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("marked.tbx"), kCabinetTable);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  Grid *g = w->grid();
  g->setCurCell(2, 2);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_MarkRow")));  // F3
  ASSERT_EQ(g->CellText(2, 1), kTxtDbDeletedRow);
  g->setCurCell(1, 1);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_InsertColumn")));  // Ctrl+I
  EXPECT_EQ(g->CellText(1, 1), QString());
  EXPECT_EQ(g->CellText(2, 1), kTxtDbDeletedRow);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  const TableFile t = fileTable(QStringLiteral("marked.tbx"));
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0].cells, (QStringList{QString(), QStringLiteral("alpha"), QStringLiteral("line one\r\nline two")}));
  EXPECT_EQ(t.rows[1].cells, (QStringList{QString(), QStringLiteral("gamma"), QStringLiteral("plain")}));

  // Both first columns removed: the marked row stays marked and out of the
  // file.
  for (int i = 0; i < 2; ++i) {
    g->setCurCell(1, 1);
    prompts().queueAnswer(mb::Yes);
    ASSERT_TRUE(w->runCommand(QStringLiteral("mnuEdit_RemoveColumn")));  // Ctrl+M
  }
  ASSERT_EQ(g->ColCount(), 1);
  EXPECT_EQ(g->CellText(2, 1), kTxtDbDeletedRow);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Save")));
  const TableFile removed = fileTable(QStringLiteral("marked.tbx"));
  ASSERT_EQ(removed.rows.size(), 2u);
  EXPECT_EQ(removed.rows[0].cells, QStringList{QStringLiteral("line one\r\nline two")});
  EXPECT_EQ(removed.rows[1].cells, QStringList{QStringLiteral("plain")});
}

// The total of the ticked rows, not counting marked ones, goes into a new
// row beside "Total:"; a total past a number's range adds no row.
TEST_F(ScribeTextDatabaseTest, TheColumnTotalOfTheTickedRows) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("sum.tbx"),
                       ";\r\n!16777215\r\n!Calibri\r\n!12\r\n!372\r\n!A\r\n!800\r\n!B\r\n!800\r\n"
                       "@row_1\r\n?1\r\n@col_1\r\na\r\n@col_2\r\n2.5 kg\r\n"
                       "@row_2\r\n?0\r\n@col_1\r\nb\r\n@col_2\r\n100\r\n"
                       "@row_3\r\n?1\r\n@col_1\r\n\xe2\x80\x94\xe2\x80\x94\xe2\x80\x94\r\n@col_2\r\n7\r\n"
                       "@row_4\r\n?1\r\n@col_1\r\nd\r\n@col_2\r\n4\r\n");
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  Grid *g = w->grid();
  g->setCurCell(1, 2);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuCalculation_Sum")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Is this the column to use for calculating the total?\r\n\r\n\"B\""));
  ASSERT_EQ(g->RowCount(), 5);
  EXPECT_EQ(g->CellText(5, 2), QStringLiteral("6.5"));
  EXPECT_EQ(g->CellText(5, 1), QStringLiteral("Total:"));
  EXPECT_EQ(w->slot().altered, 0);

  g->setCellValue(1, 2, QStringLiteral("1e308"));
  g->setCellValue(4, 2, QStringLiteral("1e308"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuCalculation_Sum")));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("The total of this column lies beyond")));
  EXPECT_EQ(g->RowCount(), 5);
}

// Each tab shows its own table's row height in the box and the slider.
TEST_F(ScribeTextDatabaseTest, TheRowHeightBoxFollowsTheTab) {
  frmTxtDb *w = openWindow();
  ASSERT_TRUE(w);
  answers << writeFile(QStringLiteral("low.tbx"), threeColumnTable());  // 372 / 15.5 = 24
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_SwitchTabs")));  // F12
  QByteArray high = threeColumnTable();
  high.replace("!372", "!620");  // 40
  answers << writeFile(QStringLiteral("high.tbx"), high);
  ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(w->txtRowHeight->text(), QStringLiteral("40"));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(w->runCommand(QStringLiteral("mnuFile_SwitchTabs")));
  ASSERT_EQ(w->CurrentSlot, 1);
  EXPECT_EQ(w->txtRowHeight->text(), QStringLiteral("24"));
  EXPECT_EQ(w->ZoomSlider->value(), 24);
  EXPECT_EQ(w->slot().altered, 0);
  // A nudge of the slider starts from this table's height.
  w->ZoomSlider->setValue(w->ZoomSlider->value() + 1);
  EXPECT_EQ(w->slot().rowHeight, 25);
  EXPECT_EQ(w->Slots[1].rowHeight, 40);
}

}  // namespace
}  // namespace vh::scribe
