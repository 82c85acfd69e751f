// The text database window from the Tools menu and its key: a table made,
// edited, saved and copied into the text; files it must not take; and
// quick copy (Shift+F10) of the open texts to a removable drive, a drive
// pulled half-way leaving the old copy as it was.

#include <QAbstractItemView>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <tuple>

#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/quick_copy_window.h"
#include <QPlainTextEdit>
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/cell_viewer.h"
#include "text_tool/analysis/text_database_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchTextDatabaseTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTxtDb::setRunner(nullptr);
    frmDesignTable::setRunner(nullptr);
    frmViewCell::setRunner(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    frmCopyOntheFly::setRunner(nullptr);
    if (frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting()) delete w;
    quickCopyForm().copy = nullptr;
    clearDriveTableOverride();
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(box()->editor(), k, mods);
    QApplication::processEvents();
  }
  // The tree picker answers with `answer` ("" cancels).
  void pickerAnswers(const QString &answer) {
    frmGetFileFromTree::setRunner([answer](frmGetFileFromTree &) {
      Host &h = Host::current();
      h.setValue(QStringLiteral("PickerPath"), answer);
      h.DialogResult = answer.isEmpty() ? 0 : 1;
    });
  }
  QByteArray read(const QString &file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A fixed drive and the removable "E: [STICK]" in the folder "stick".
  void useStick() {
    QDir().mkpath(path("stick"));
    Drive fixed, stick;
    fixed.letter = QLatin1Char('C');
    fixed.root = QStringLiteral("/");
    fixed.type = DriveType::Fixed;
    stick.letter = QLatin1Char('E');
    stick.root = path("stick");
    stick.type = DriveType::Removable;
    stick.name = QStringLiteral("STICK");
    setDriveTableOverride({fixed, stick});
  }
  static QByteArray tableOf(int columns) {
    QByteArray out =
        ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n!16777215\r\n!Arial\r\n!10\r\n"
        "!240\r\n!1200\r\n;\r\n; Column names\r\n;\r\n";
    for (int c = 1; c <= columns; ++c) out += "!T" + QByteArray::number(c) + "\r\n";
    out += ";\r\n; File data\r\n;\r\n@row_1\r\n";
    for (int c = 1; c <= columns; ++c) out += "@col_" + QByteArray::number(c) + "\r\nv" + QByteArray::number(c) + "\r\n";
    return out + ";\r\n; End of File: x\r\n;\r\n";
  }
};

TEST_F(WorkbenchTextDatabaseTest, ATableMadeEditedSavedAndCopiedIntoTheText) {
  const QString a = writeFile("a.txt", "before|after");
  start({a});
  box()->setSelStart(6);
  box()->setSelLength(1);
  const QString saved = path("words.tbx");
  pickerAnswers(QString());  // no table kept yet: the question is cancelled
  frmDesignTable::setRunner([](frmDesignTable &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Devise columns for new table"));
    EXPECT_EQ(d.lstColumns->topLevelItemCount(), 16);
    d.txtColumnName->setText(QStringLiteral("Word"));
    d.AssignLabel();
    d.txtColumnName->setText(QStringLiteral("Note"));
    d.AssignLabel();
    d.MakeTable();
  });
  frmViewCell::setRunner([](frmViewCell &v) {
    v.txtCurrentCell->setPlainText(QStringLiteral("alpha"));
    v.cmdWriteBack_Click();
  });
  bool shown = false;
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    shown = true;
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuNewTable")));
    EXPECT_EQ(w.table.titles, (QStringList{QStringLiteral("Word"), QStringLiteral("Note")}));
    EXPECT_EQ(w.TxtDbTablePath, QStringLiteral("NewTextDatabase.tbx"));
    ASSERT_EQ(w.TxtDbGrid->RowCount(), 1);
    w.TxtDbGrid->setCurCell(1, 1);
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuEditCell")));
    // A second cell typed into the grid.
    w.TxtDbGrid->setCellValue(1, 2, QStringLiteral("beta"));
    Q_EMIT w.TxtDbGrid->AfterCommitEdit(1, 2);
    EXPECT_TRUE(w.altered);
    pickerAnswers(saved);
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuSave")));
    EXPECT_FALSE(w.altered);
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuCopyToText")));
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  ASSERT_TRUE(shown);
  const TextToolTableReadResult r = readTextToolTableFile(read(saved));
  ASSERT_TRUE(r.looksLikeTable);
  ASSERT_EQ(r.table.rows.size(), 1u);
  EXPECT_EQ(r.table.rows[0], (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
  EXPECT_EQ(frame->GLOBAL.settings.text(61), saved);
  // The table replaced the selection of the text, which is now altered.
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("beforealphabeta")));
  EXPECT_TRUE(box()->text().endsWith(QStringLiteral("after")));
  EXPECT_NE(frame->GLOBAL.DocSlots[1].Altered, 0);

  // Next time the kept table opens at once; its key reaches it from the text.
  bool reopened = false;
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    reopened = true;
    EXPECT_EQ(w.TxtDbTablePath, saved);
    EXPECT_EQ(w.TxtDbGrid->CellValue(1, 1).toString(), QStringLiteral("alpha"));
    w.close();
  });
  key(Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(reopened);
}

TEST_F(WorkbenchTextDatabaseTest, TheGridsDockingKeysPutTheWindowBesideTheMainWindow) {
  writeFile("good.tbx", tableOf(2));
  frame->GLOBAL.settings.set(61, path("good.tbx"));
  const QString a = writeFile("a.txt", "text");
  start({a});
  frame->setGeometry(10, 10, 240, 300);
  QApplication::processEvents();
  const int mainRight = frame->geometry().x() + frame->geometry().width();
  bool shown = false;
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    shown = true;
    w.resize(400, 300);
    // Ctrl+Shift+R: right of the main window, its width kept.
    int key = 'R', shifts = shift::Ctrl | shift::Shift;
    Q_EMIT w.TxtDbGrid->KeyDown(key, shifts);
    EXPECT_EQ(key, 0);
    EXPECT_NEAR(w.geometry().x(), mainRight, 2);
    EXPECT_NEAR(w.width(), 400, 2);
    // Ctrl+R fills the room beside it.
    key = 'R';
    shifts = shift::Ctrl;
    Q_EMIT w.TxtDbGrid->KeyDown(key, shifts);
    EXPECT_EQ(key, 0);
    EXPECT_NEAR(w.geometry().x(), mainRight, 2);
    EXPECT_GT(w.width(), 400);
    w.close();
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  EXPECT_TRUE(shown);
}

// The cell window opens again at the size it closed with.
TEST_F(WorkbenchTextDatabaseTest, TheCellWindowKeepsItsSizeBetweenShowings) {
  writeFile("good.tbx", tableOf(2));
  frame->GLOBAL.settings.set(61, path("good.tbx"));
  start({writeFile("a.txt", "text")});
  QList<QSize> sizes;
  frmViewCell::setRunner([&sizes](frmViewCell &v) {
    if (sizes.isEmpty()) v.resize(v.width() + 41, v.height() + 29);
    sizes << v.size();
    v.cmdOk_Click();
  });
  frmTxtDb::setRunner([](frmTxtDb &w) {
    w.TxtDbGrid->setCurCell(1, 1);
    EXPECT_TRUE(w.runCommand(QStringLiteral("mnuEditCell")));
    EXPECT_TRUE(w.runCommand(QStringLiteral("mnuEditCell")));
    w.close();
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  ASSERT_EQ(sizes.size(), 2);
  EXPECT_EQ(sizes[1], sizes[0]);
}

TEST_F(WorkbenchTextDatabaseTest, SeventeenColumnsADbaseFileAndAFailedSaveLeaveTableAndFileAsTheyWere) {
  const QString good = path("good.tbx");
  writeFile("good.tbx", tableOf(2));
  writeFile("wide.tbx", tableOf(17));
  writeFile("old.dbf", QByteArray("\x03\x7c\x0c\x14\x01\x00\x00\x00", 8));
  writeFile("plain file", "x");
  frame->GLOBAL.settings.set(61, good);
  const QString a = writeFile("a.txt", "text");
  start({a});
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    ASSERT_EQ(w.table.titles.size(), 2);
    struct Case {
      const char *name;
      QString message;
    };
    for (const Case &c : {Case{"wide.tbx", textToolTableColumnLimitText()},
                          Case{"old.dbf", QStringLiteral("This window reads only text-database tables (*.tbx):\r\n\r\n") +
                                              path("old.dbf")}}) {
      prompts().clear();
      answers.push_back(DialogAnswer{{path(QLatin1String(c.name))}});
      ASSERT_TRUE(w.runCommand(QStringLiteral("mnuLoadTable")));
      EXPECT_EQ(Host::current().FileDialogPattern, QStringLiteral("*.dbf;*.tbx;*.mdb;*.accdb"));
      ASSERT_EQ(prompts().messages.size(), 1) << c.name;
      EXPECT_EQ(prompts().messages[0].text, c.message);
      EXPECT_EQ(w.TxtDbTablePath, good) << c.name;
      EXPECT_EQ(w.table.titles.size(), 2) << c.name;
      EXPECT_EQ(w.TxtDbGrid->ColCount(), 2) << c.name;
    }
    // A save into a folder that cannot be (its parent is a file) fails,
    // says so and keeps the altered mark.
    w.TxtDbGrid->setCellValue(1, 1, QStringLiteral("changed"));
    Q_EMIT w.TxtDbGrid->AfterCommitEdit(1, 1);
    prompts().clear();
    pickerAnswers(path("plain file/t.tbx"));
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuSave")));
    EXPECT_TRUE(w.altered);
    ASSERT_FALSE(prompts().messages.isEmpty());
    // Closing asks; Yes and a cancelled save keep the window open.
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    pickerAnswers(QString());
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
    prompts().queueAnswer(mb::No);
    EXPECT_TRUE(w.close());
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  EXPECT_EQ(read(good), tableOf(2));
}

// A grid colour of 0 kept in the settings (as a fresh settings file holds
// it) or written in a table's header is no colour: the grid stays white,
// so that its black text can be read, and a new table is made white.
TEST_F(WorkbenchTextDatabaseTest, AColourOfNoughtLeavesTheGridWhite) {
  QByteArray black = tableOf(2);
  black.replace("!16777215", "!0");
  struct Case {
    const char *name;
    QByteArray file;
  };
  for (const Case &c : {Case{"white.tbx", tableOf(2)}, Case{"black.tbx", black}}) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QLatin1String(c.name), c.file);
    frame->GLOBAL.settings.set(61, file);
    frame->GLOBAL.settings.set(64, 0);
    if (!active()) start({writeFile("a.txt", "text")});
    bool shown = false;
    frmTxtDb::setRunner([&](frmTxtDb &w) {
      shown = true;
      EXPECT_EQ(w.TxtDbGrid->BackColor(), 16777215L);
      frmDesignTable::setRunner([](frmDesignTable &d) {
        d.txtColumnName->setText(QStringLiteral("Word"));
        d.AssignLabel();
        d.MakeTable();
      });
      ASSERT_TRUE(w.runCommand(QStringLiteral("mnuNewTable")));
      EXPECT_EQ(w.table.header.backColour, 16777215);
      EXPECT_EQ(w.TxtDbGrid->BackColor(), 16777215L);
      w.close();
    });
    ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
    EXPECT_TRUE(shown);
  }
}

// Text typed into a cell whose editor is still open belongs to the table:
// "&Copy to text" takes it along, and closing asks about it.
TEST_F(WorkbenchTextDatabaseTest, TextStillInACellsEditorIsCopiedAndAskedAbout) {
  writeFile("good.tbx", tableOf(2));
  frame->GLOBAL.settings.set(61, path("good.tbx"));
  start({writeFile("a.txt", "text")});
  auto typeIntoOpenEditor = [](frmTxtDb &w, const QString &typed) {
    w.show();
    QApplication::processEvents();
    auto *view = w.TxtDbGrid->findChild<QAbstractItemView *>();
    ASSERT_NE(view, nullptr);
    w.TxtDbGrid->setCurCell(1, 1);
    view->edit(view->currentIndex());
    QApplication::processEvents();
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(typed);
  };
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    typeIntoOpenEditor(w, QStringLiteral("typed"));
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
    EXPECT_EQ(w.table.rows[0][0], QStringLiteral("typed"));
    prompts().queueAnswer(mb::No);
    EXPECT_TRUE(w.close());
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    typeIntoOpenEditor(w, QStringLiteral("copied"));
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuCopyToText")));
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("copiedv2")));
}

// "&Info" shows the table's whole path as the frame's caption.
TEST_F(WorkbenchTextDatabaseTest, TheInformationFrameIsWideEnoughForThePath) {
  const QString file = writeFile("a_table_with_a_rather_long_name_for_its_frame.tbx", tableOf(2));
  frame->GLOBAL.settings.set(61, file);
  start({writeFile("a.txt", "text")});
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    w.resize(1200, 500);
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuInfo")));
    EXPECT_EQ(w.Frame3->title(), file);
    EXPECT_GE(w.Frame3->width(), w.Frame3->fontMetrics().horizontalAdvance(file));
    w.close();
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
}

// An altered table is asked about before "&Load table" or "&New table"
// replaces it: Cancel keeps it with its changes, No lets it go.
TEST_F(WorkbenchTextDatabaseTest, LoadingOrMakingATableAsksAboutTheAlteredOne) {
  const QString good = path("good.tbx");
  writeFile("good.tbx", tableOf(2));
  const QString other = writeFile("other.tbx", tableOf(3));
  frame->GLOBAL.settings.set(61, good);
  start({writeFile("a.txt", "text")});
  frmDesignTable::setRunner([](frmDesignTable &d) {
    d.txtColumnName->setText(QStringLiteral("Word"));
    d.AssignLabel();
    d.MakeTable();
  });
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    w.TxtDbGrid->setCellValue(1, 1, QStringLiteral("changed"));
    Q_EMIT w.TxtDbGrid->AfterCommitEdit(1, 1);
    struct Case {
      const char *command;
      int answer;
      int titlesAfter;
    };
    for (const Case &c : {Case{"mnuLoadTable", mb::Cancel, 2}, Case{"mnuNewTable", mb::Cancel, 2},
                          Case{"mnuLoadTable", mb::No, 3}}) {
      SCOPED_TRACE(c.command);
      prompts().clear();
      prompts().queueAnswer(c.answer);
      if (QLatin1String(c.command) == QLatin1String("mnuLoadTable")) answers.push_back(DialogAnswer{{other}});
      ASSERT_TRUE(w.runCommand(QLatin1String(c.command)));
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
      EXPECT_EQ(w.table.titles.size(), c.titlesAfter);
      EXPECT_EQ(w.altered, c.answer == mb::Cancel);
      if (c.answer == mb::Cancel) {
        EXPECT_EQ(w.table.rows[0][0], QStringLiteral("changed"));
      }
    }
    EXPECT_EQ(w.TxtDbTablePath, other);
    w.close();
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  EXPECT_EQ(read(good), tableOf(2));
}

// Esc closes the window the way the close box does: an altered table is
// asked about first, and Cancel keeps it open with its changes.
TEST_F(WorkbenchTextDatabaseTest, EscapeOnAnAlteredTableAsksBeforeTheChangesAreGivenUp) {
  const QString good = path("good.tbx");
  writeFile("good.tbx", tableOf(2));
  frame->GLOBAL.settings.set(61, good);
  start({writeFile("a.txt", "text")});
  bool shown = false;
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    shown = true;
    w.show();
    QApplication::processEvents();
    w.TxtDbGrid->setCellValue(1, 1, QStringLiteral("changed"));
    Q_EMIT w.TxtDbGrid->AfterCommitEdit(1, 1);
    ASSERT_TRUE(w.altered);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    QTest::keyClick(w.TxtDbGrid, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The text database has been changed.")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.table.rows[0][0], QStringLiteral("changed"));
    // Yes saves under the name the save question gives, then the window goes.
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    pickerAnswers(good);
    QTest::keyClick(w.TxtDbGrid, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(prompts().messages.size(), 1);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  ASSERT_TRUE(shown);
  const TextToolTableReadResult r = readTextToolTableFile(read(good));
  ASSERT_EQ(r.table.rows.size(), 1u);
  EXPECT_EQ(r.table.rows[0][0], QStringLiteral("changed"));
}

// A file with text outside the cells of its table is never written over:
// the table goes only under another name, and the altered mark stays.
TEST_F(WorkbenchTextDatabaseTest, FindSelectsTheFoundWordInACellOfSeveralLines) {
  QByteArray table = tableOf(2);
  table.replace("v2\r\n", "first line\r\nsecond line\r\nthird second\r\n");
  frame->GLOBAL.settings.set(61, writeFile("lines.tbx", table));
  start({writeFile("a.txt", "text")});
  // Each find string with the text the viewer shows selected.
  const struct {
    const char *find, *selected;
  } cases[] = {{"first", "first"}, {"second", "second"}, {"third", "third"}, {"LINE", "line"}};
  for (const auto &c : cases) {
    QString selected;
    frmViewCell::setRunner([&selected](frmViewCell &v) {
      selected = v.txtCurrentCell->textCursor().selectedText();
      v.close();
    });
    frmTxtDb::setRunner([&](frmTxtDb &w) {
      w.TxtDbGrid->setCurCell(1, 1);
      prompts().queueInput(QString::fromLatin1(c.find));
      ASSERT_TRUE(w.runCommand(QStringLiteral("mnuFind")));
      w.close();
    });
    ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
    EXPECT_EQ(selected, QLatin1String(c.selected)) << c.find;
  }
}

TEST_F(WorkbenchTextDatabaseTest, AFileWithTextOutsideItsCellsIsNotSavedOver) {
  QByteArray stray = tableOf(2);
  stray.insert(stray.indexOf("@row_1"), "a note between the titles and the rows\r\n");
  const QString file = writeFile("stray.tbx", stray);
  frame->GLOBAL.settings.set(61, file);
  start({writeFile("a.txt", "text")});
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    ASSERT_EQ(w.TxtDbTablePath, file);
    w.TxtDbGrid->setCellValue(1, 1, QStringLiteral("changed"));
    Q_EMIT w.TxtDbGrid->AfterCommitEdit(1, 1);
    prompts().clear();
    pickerAnswers(file);
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuSave")));
    EXPECT_TRUE(w.altered);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("another name")));
    pickerAnswers(path("copy.tbx"));
    ASSERT_TRUE(w.runCommand(QStringLiteral("mnuSave")));
    EXPECT_FALSE(w.altered);
    w.close();
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
  EXPECT_EQ(read(file), stray);
  const TextToolTableReadResult r = readTextToolTableFile(read(path("copy.tbx")));
  ASSERT_EQ(r.table.rows.size(), 1u);
  EXPECT_EQ(r.table.rows[0][0], QStringLiteral("changed"));
}

// A file whose reading fails (here at its first byte, as it may part-way)
// is said not to load, where the bytes read so far were taken as the table
// a save would then write over the whole file.
TEST_F(WorkbenchTextDatabaseTest, AFileThatFailsToReadIsSaidNotToLoad) {
  const QString kept = writeFile("kept.tbx", tableOf(2));
  frame->GLOBAL.settings.set(61, kept);
  start({writeFile("a.txt", "text")});
  const QString unreadable = QStringLiteral("/proc/self/mem");
  ASSERT_TRUE(QFileInfo(unreadable).isFile());
  frmTxtDb::setRunner([&](frmTxtDb &w) {
    ASSERT_EQ(w.TxtDbTablePath, kept);
    prompts().clear();
    EXPECT_FALSE(w.ReadTable(unreadable));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:")))
        << prompts().messages[0].text.toStdString();
    // The table and its path stay as they were.
    EXPECT_EQ(w.TxtDbTablePath, kept);
    EXPECT_EQ(w.TxtDbGrid->CellValue(1, 1).toString(), QStringLiteral("v1"));
    w.close();
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
}

TEST_F(WorkbenchTextDatabaseTest, AFileInTwoEncodingsOrLineEndFormsIsNotSavedOver) {
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  QByteArray twoEncodings = tableOf(2);
  twoEncodings.replace("v1\r\n", "M\xC3\xBCller\r\n").replace("v2\r\n", "M\xFCller\r\n");
  QByteArray lineEnds = tableOf(2);
  lineEnds.replace("v2\r\n", "first\rsecond\r\n");
  QByteArray lfAmongCrLf = tableOf(2);
  lfAmongCrLf.replace("v1\r\n", "one\ntwo\r\n");
  const Case cases[] = {{"two encodings", twoEncodings}, {"a lone CR in a cell", lineEnds},
                        {"a lone LF in a cell", lfAmongCrLf}};
  start({writeFile("a.txt", "text")});
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QStringLiteral("mixed%1.tbx").arg(++n), c.bytes);
    frame->GLOBAL.settings.set(61, file);
    bool ran = false;
    frmTxtDb::setRunner([&](frmTxtDb &w) {
      ran = true;
      ASSERT_EQ(w.TxtDbTablePath, file);
      w.TxtDbGrid->setCellValue(1, 1, QStringLiteral("changed"));
      Q_EMIT w.TxtDbGrid->AfterCommitEdit(1, 1);
      prompts().clear();
      pickerAnswers(file);
      ASSERT_TRUE(w.runCommand(QStringLiteral("mnuSave")));
      EXPECT_TRUE(w.altered);
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("another name")));
      const QString copy = path(QStringLiteral("copy%1.tbx").arg(n));
      pickerAnswers(copy);
      ASSERT_TRUE(w.runCommand(QStringLiteral("mnuSave")));
      EXPECT_FALSE(w.altered);
      EXPECT_TRUE(QFileInfo(copy).isFile());
      w.close();
    });
    ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(read(file), c.bytes);
  }
}

TEST_F(WorkbenchTextDatabaseTest, QuickCopyPutsTheOpenTextsOnTheDriveAndAPulledDriveLeavesTheOldCopy) {
  QDir().mkpath(path("Docs"));
  const QString a = writeFile("Docs/a.txt", "new text");
  useStick();
  start({a});
  const QString onStick = path("stick") + QFileInfo(a).absoluteFilePath();
  // Shift+F10 shows the window without waiting: the program goes on while
  // it is open.
  key(Qt::Key_F10, Qt::ShiftModifier);
  frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Quick copy"));
  EXPECT_EQ(w->lstLoadedFiles->headerItem()->text(0), QStringLiteral("Currently loaded files"));
  ASSERT_EQ(w->lstLoadedFiles->topLevelItemCount(), 1);
  EXPECT_EQ(w->lstLoadedFiles->topLevelItem(0)->text(0), QFileInfo(a).absoluteFilePath());
  ASSERT_EQ(w->lstDrives->topLevelItemCount(), 1);
  EXPECT_EQ(w->lstDrives->topLevelItem(0)->text(0), QStringLiteral("E: [STICK]"));
  w->lstDrives->topLevelItem(0)->setSelected(true);
  w->cmdDoCopy->click();
  EXPECT_EQ(read(onStick), QByteArray("new text"));
  // The text tool's results: the plain report, each source with its
  // targets, and the files started with their copies per file.
  EXPECT_TRUE(w->FrameResults->isVisible());
  EXPECT_TRUE(w->resultsText.startsWith(QStringLiteral("\r\nDate: "))) << w->resultsText.toStdString();
  EXPECT_TRUE(w->resultsText.endsWith(QStringLiteral("\r\nSource: \r\n      ") + QFileInfo(a).absoluteFilePath() +
                                      QStringLiteral("\r\n\r\nTarget: \r\n      ") + onStick +
                                      QStringLiteral("\r\n\r\n1 file(s) copied to 1 drive(s)\r\n")))
      << w->resultsText.toStdString();
  EXPECT_EQ(w->Text1->toPlainText(), QString(w->resultsText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // A second Shift+F10 brings the same window to the front.
  key(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(frmCopyOntheFly::shownWithoutWaiting(), w);
  w->close();
  QApplication::processEvents();

  // The stick is pulled while the next copy runs: the copy fails, the
  // report names it, and the copy made before stays whole.
  writeFile("Docs/a.txt", "newer text, longer");
  const QString absolute = QFileInfo(a).absoluteFilePath();
  quickCopyForm().copy = [&](const QString &source, const QString &target) {
    QDir(path("stick")).rename(absolute.section(QLatin1Char('/'), 1, 1), QStringLiteral("pulled"));
    return copyWholeFile(source, target);
  };
  ASSERT_TRUE(trigger("mnuFile_QuickCopy"));
  w = frmCopyOntheFly::shownWithoutWaiting();
  ASSERT_NE(w, nullptr);
  w->lstDrives->topLevelItem(0)->setSelected(true);
  w->cmdDoCopy->click();
  EXPECT_TRUE(w->resultsText.contains(QStringLiteral("      ") + onStick + QStringLiteral("  ( not copied: ")))
      << w->resultsText.toStdString();
  EXPECT_TRUE(w->resultsText.endsWith(QStringLiteral("\r\n1 file(s) copied to 0 drive(s)\r\n"))) << w->resultsText.toStdString();
  w->close();
  const QString pulled = path("stick") + QStringLiteral("/pulled/") + absolute.section(QLatin1Char('/'), 2);
  EXPECT_EQ(read(pulled), QByteArray("new text"));
}

TEST_F(WorkbenchTextDatabaseTest, QuickCopyInItsFixedFolderModeCopiesIntoTheKeptFolderAndKeepsIt) {
  const QString a = writeFile("a.txt", "one");
  QDir().mkpath(path("carry"));
  const QString folder = path("carry/day");
  frame->GLOBAL.settings.set(270, 1);
  frame->GLOBAL.settings.set(112, folder);
  frame->GLOBAL.settings.set(271, 1);
  writeFile("carry/day/a.txt", "old");
  useStick();
  start({a});
  ASSERT_TRUE(trigger("mnuFile_QuickCopy"));
  frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting();
  ASSERT_NE(w, nullptr);
  // No drive chosen: the file goes once into the folder; the existing copy
  // is asked about, and "No" keeps it.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w->cmdDoCopy->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages.last().text,
            folder + QStringLiteral("/a.txt\r\n\r\nThis file exists at the destination.  Overwrite it now ?"));
  EXPECT_EQ(read(folder + QStringLiteral("/a.txt")), QByteArray("old"));
  EXPECT_TRUE(w->resultsText.endsWith(QStringLiteral("\r\n1 file(s) copied to 0 drive(s)\r\n"))) << w->resultsText.toStdString();
  // Without the question it is copied, and again for each chosen drive;
  // the user's folder is never replaced by the folder of a source.
  w->chkConfirmQuickCopy->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(271), 0);
  w->lstDrives->topLevelItem(0)->setSelected(true);
  w->cmdDoCopy->click();
  EXPECT_EQ(read(folder + QStringLiteral("/a.txt")), QByteArray("one"));
  EXPECT_FALSE(QFileInfo::exists(path("stick") + QFileInfo(a).absoluteFilePath()));
  EXPECT_TRUE(w->resultsText.endsWith(QStringLiteral("\r\n1 file(s) copied to 1 drive(s)\r\n"))) << w->resultsText.toStdString();
  EXPECT_EQ(frame->GLOBAL.settings.text(112), folder);
  w->close();
  QApplication::processEvents();

  // A Windows-form folder on a drive the table lacks makes nothing in the
  // current folder; the report says why.
  frame->GLOBAL.settings.set(112, QStringLiteral("Q:\\Carry"));
  ASSERT_TRUE(trigger("mnuFile_QuickCopy"));
  w = frmCopyOntheFly::shownWithoutWaiting();
  ASSERT_NE(w, nullptr);
  w->cmdDoCopy->click();
  EXPECT_TRUE(w->resultsText.contains(QStringLiteral("Q:\\Carry  ( not copied: no drive holds the target folder )")))
      << w->resultsText.toStdString();
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("Q:"))));
  w->close();
}

TEST_F(WorkbenchTextDatabaseTest, QuickCopyAsksBeforeItWritesOverANewerCopyEvenWithoutTheConfirmation) {
  QDir().mkpath(path("Docs"));
  const QString a = writeFile("Docs/a.txt", "text of monday");
  useStick();
  frame->GLOBAL.settings.set(271, 0);
  const QString onStick = path("stick") + QFileInfo(a).absoluteFilePath();
  QDir().mkpath(QFileInfo(onStick).absolutePath());
  // The copy on the stick was worked on later than the text at home.
  const QDateTime monday = QDateTime::currentDateTime().addDays(-2);
  for (const auto &[file, text, when] : {std::tuple{a, QByteArray("text of monday"), monday},
                                         std::tuple{onStick, QByteArray("edited on the stick"), monday.addDays(1)}}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    // Written out first: a flush at the close would set the time again.
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
  }
  start({a});
  struct Case {
    int answer;
    QByteArray onStickAfter;
  };
  for (const Case &c : {Case{mb::No, "edited on the stick"}, Case{mb::Yes, "text of monday"}}) {
    key(Qt::Key_F10, Qt::ShiftModifier);
    frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->chkConfirmQuickCopy->isChecked());
    w->lstDrives->topLevelItem(0)->setSelected(true);
    prompts().clear();
    prompts().queueAnswer(c.answer);
    w->cmdDoCopy->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages.last().text,
              onStick + QStringLiteral("\r\n\r\nThis file exists at the destination.  Overwrite it now ?"));
    EXPECT_EQ(read(onStick), c.onStickAfter);
    w->close();
    QApplication::processEvents();
  }
  // The copy just made carries its source's time: the next run copies
  // without a question.
  writeFile("Docs/a.txt", "text of wednesday");
  key(Qt::Key_F10, Qt::ShiftModifier);
  frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting();
  ASSERT_NE(w, nullptr);
  w->lstDrives->topLevelItem(0)->setSelected(true);
  prompts().clear();
  w->cmdDoCopy->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(read(onStick), QByteArray("text of wednesday"));
}

TEST_F(WorkbenchTextDatabaseTest, QuickCopyFromTheFileInformationOpensModally) {
  const QString a = writeFile("a.txt", "one");
  useStick();
  start({a});
  frmTxtInfo::setRunner([](frmTxtInfo &w) { w.cmdSaveFile->click(); });
  bool modal = false;
  frmCopyOntheFly::setRunner([&](frmCopyOntheFly &) { modal = true; });
  ASSERT_TRUE(trigger("MenuFile_Info"));
  frmTxtInfo::setRunner(nullptr);
  EXPECT_TRUE(modal);
  EXPECT_EQ(frmCopyOntheFly::shownWithoutWaiting(), nullptr);
}

}  // namespace
}  // namespace vh::workbench::test
