#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/drives.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/search/stop_words_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/word_lists/test_word_lists.h"
#include "corpus/search/quick_search_window.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/text_statistics_window.h"
#include "corpus/word_lists/word_list_dialogs.h"
#include "corpus/word_lists/word_list_extract.h"
#include "corpus/word_lists/word_list_window.h"

namespace vh::corpus {
namespace {

class WordListOutputsTest : public WordListsTest {
 protected:
  void SetUp() override {
    WordListsTest::SetUp();
    installWordListWiring(*window);
    window->settings.set(wl_line::Scope, 2);
    window->settings.set(wl_line::CombineFinds, 1);
    prompts().messages.clear();
  }
  void TearDown() override {
    frmWordList::setRunner({});
    frmWordListSave::setRunner({});
    frmNdivider::setRunner({});
    frmFindStingInList::setRunner({});
    frmAskExcel::setRunner({});
    frmWordlistForSearch::setRunner({});
    frmQuickFind::setRunner({});
    frmShowClipboard::setRunner({});
    frmWordsLines::setRunner({});
    WordListsTest::TearDown();
  }
  static QStringList titles(const frmWordList &w) {
    QStringList t;
    for (int c = 0; c < w.WordListView->columnCount(); ++c) t << w.WordListView->horizontalHeaderItem(c)->text();
    return t;
  }
  static QString cell(const frmWordList &w, int r, int c) { return w.WordListView->item(r, c)->text(); }
  // The output options with the given columns ticked (the others not).
  void answerOutputOptions(QList<int> kinds, bool html = false) {
    frmWordListSave::setRunner([kinds, html](frmWordListSave &d) {
      for (int k = 1; k <= 8; ++k)
        if (d.chkColumn[k]->isChecked() != kinds.contains(k)) d.chkColumn[k]->click();
      d.chkHTMLoutput->setChecked(html);
      d.cmdAccept->click();
    });
  }
};

// No output of the word list is written over the open dataset reached
// through a link, whose name the question showed.
TEST_F(WordListOutputsTest, NoOutputReplacesTheOpenDatasetThroughALink) {
  const QString dataset = path("Sample/ZRN.VHX");
  QFile d(dataset);
  ASSERT_TRUE(d.open(QIODevice::ReadOnly));
  const QByteArray datasetBytes = d.readAll();
  d.close();
  ASSERT_TRUE(QFile::link(dataset, path("link.lst")));
  ASSERT_TRUE(QFile::link(dataset, path("link.dbf")));
  ASSERT_TRUE(QFile::link(dataset, path("link.xlsx")));
  const auto refused = [this] {
    for (const auto &m : prompts().messages)
      if (m.text.contains(QStringLiteral("It is the open dataset"))) return true;
    return false;
  };
  bool ran = false;
  frmWordList::setRunner([&](frmWordList &w) {
    ran = true;
    w.show();
    prompts().queueAnswer(mb::Yes);  // no input forms: every word
    w.cmdAccept->click();
    ASSERT_GT(w.WordListView->rowCount(), 0);
    answerOutputOptions({});
    dialogAnswer = {path("link.lst")};
    prompts().messages.clear();
    for (int i = 0; i < 3; ++i) prompts().queueAnswer(mb::Yes);
    w.menuAction("&Save word list as text/HTML")->trigger();
    EXPECT_TRUE(refused()) << "text list";
    answerOutputOptions({});
    dialogAnswer = {path("link")};
    prompts().messages.clear();
    for (int i = 0; i < 3; ++i) prompts().queueAnswer(mb::Yes);
    w.menuAction("Save as &database")->trigger();
    EXPECT_TRUE(refused()) << "dBASE table";
    answerOutputOptions({});
    frmAskExcel::setRunner([&](frmAskExcel &a) {
      a.txtFileName->setText("link.xlsx");
      a.lblFolder->setText(path(""));
      a.cmdProceed->click();
    });
    prompts().messages.clear();
    for (int i = 0; i < 3; ++i) prompts().queueAnswer(mb::Yes);
    w.menuAction("Export &returns to Excel")->trigger();
    EXPECT_TRUE(refused()) << "workbook";
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(ran);
  QFile after(dataset);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), datasetBytes);
}

TEST_F(WordListOutputsTest, EveryFieldSortDividerDeleteFindSaveReloadAndExports) {
  bool ran = false;
  frmWordList::setRunner([&](frmWordList &w) {
    ran = true;
    w.show();  // the parameter frame comes up at once
    ASSERT_TRUE(w.frameParameters->isVisible());
    for (QCheckBox *b : {w.chkRelativeFrequency, w.chkPercentage, w.chkFile, w.chkNodeLabel, w.chkWordLocation,
                         w.chkReverseList})
      if (!b->isChecked()) b->click();
    EXPECT_TRUE(w.chkFrequency->isChecked());  // relative frequency ticks it
    prompts().queueAnswer(mb::Yes);             // no input forms: every word
    w.cmdAccept->click();
    ASSERT_GE(w.WordListView->rowCount(), 50);
    EXPECT_EQ(titles(w), (QStringList{"Word", "Frequency", "n/1000", "Percentage", "File", "Label", "Location",
                                      "Reverse", "Word_Total"}));

    // Frequency twice: descending on the second click; row 1 checked alone.
    w.WordListView->horizontalHeader()->sectionClicked(1);
    w.WordListView->horizontalHeader()->sectionClicked(1);
    EXPECT_GE(cell(w, 0, 1).toInt(), cell(w, 1, 1).toInt());
    EXPECT_GE(cell(w, 1, 1).toInt(), cell(w, w.WordListView->rowCount() - 1, 1).toInt());
    EXPECT_EQ(w.WordListView->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(w.WordListView->item(1, 0)->checkState(), Qt::Unchecked);

    // The divider from n/1000 to n/10000 multiplies the column by ten.
    const double before = cell(w, 0, 2).toDouble();
    frmNdivider::setRunner([](frmNdivider &d) {
      d.lstDividerValue->setCurrentRow(3);
      d.cmdAccept->click();
    });
    w.menuAction("Divider value")->trigger();
    EXPECT_EQ(titles(w)[2], "n/10000");
    EXPECT_NEAR(cell(w, 0, 2).toDouble(), before * 10, 0.001);

    // Deleting the two top rows lowers the token total by their counts.
    const qint64 tokens = w.outcome().tokenTotal;
    const qint64 removed = cell(w, 0, 1).toLongLong() + cell(w, 1, 1).toLongLong();
    const int rows = w.WordListView->rowCount();
    w.WordListView->item(1, 0)->setCheckState(Qt::Checked);
    w.menuAction("&Delete rows")->trigger();
    EXPECT_EQ(w.WordListView->rowCount(), rows - 2);
    EXPECT_EQ(w.outcome().tokenTotal, tokens - removed);

    // Find takes the first row whose word holds the text, the selected
    // first row too; a text of a later row only finds that row.
    QString sought = cell(w, 0, 0);
    frmFindStingInList::setRunner([&](frmFindStingInList &f) {
      f.txtStrToFind->setText(sought);
      f.cmdSearch->click();
    });
    w.WordListView->setCurrentCell(0, 0);
    w.menuAction("&Find string in grid")->trigger();
    EXPECT_EQ(w.WordListView->currentRow(), 0);
    const int later = w.WordListView->rowCount() / 2;
    sought = cell(w, later, 0);
    w.menuAction("&Find string in grid")->trigger();
    EXPECT_TRUE(cell(w, w.WordListView->currentRow(), 0).contains(sought, Qt::CaseInsensitive));
    EXPECT_LE(w.WordListView->currentRow(), later);

    // A list file with every column, read back into the same cells.
    answerOutputOptions({1, 2, 3, 4, 5, 6, 7, 8});
    dialogAnswer = {path("list.lst")};
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save word list as text/HTML")->trigger();
    ASSERT_TRUE(QFile::exists(path("list.lst")));
    QList<QStringList> shown;
    for (int r = 0; r < w.WordListView->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < w.WordListView->columnCount(); ++c) cells << cell(w, r, c).trimmed();
      shown << cells;
    }
    const QStringList shownTitles = titles(w);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    EXPECT_EQ(titles(w), shownTitles);
    ASSERT_EQ(w.WordListView->rowCount(), shown.size());
    for (int r = 0; r < shown.size(); r += 7)
      for (int c = 0; c < shown[r].size(); ++c) EXPECT_EQ(cell(w, r, c), shown[r][c]) << r << "," << c;
    EXPECT_TRUE(w.windowTitle().startsWith(path("list.lst")));

    // HTML with the words escaped.
    answerOutputOptions({1}, true);
    dialogAnswer = {path("list.htm")};
    prompts().queueAnswer(mb::No);
    w.menuAction("&Save word list as text/HTML")->trigger();
    QFile html(path("list.htm"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray page = html.readAll();
    EXPECT_TRUE(page.contains("<TD>Frequency</TD>"));
    EXPECT_FALSE(page.contains("<TD>Location</TD>"));

    // dBASE of the word alone: header 66, records 65.
    answerOutputOptions({});
    dialogAnswer = {path("words")};
    prompts().queueAnswer(mb::No);
    w.menuAction("Save as &database")->trigger();
    QFile dbf(path("words.dbf"));
    ASSERT_TRUE(dbf.open(QIODevice::ReadOnly));
    const QByteArray bytes = dbf.readAll();
    EXPECT_EQ(quint8(bytes[8]) | quint8(bytes[9]) << 8, 66);
    EXPECT_EQ(quint8(bytes[10]) | quint8(bytes[11]) << 8, 65);
    auto table = dbase::Table::fromBytes(bytes, {});
    ASSERT_TRUE(table);
    EXPECT_EQ(int(table->recordCount()), w.WordListView->rowCount());
    EXPECT_EQ(table->value(0, 0), cell(w, 0, 0));

    // The spreadsheet, read back.
    answerOutputOptions({1, 8});
    frmAskExcel::setRunner([&](frmAskExcel &a) {
      a.txtFileName->setText("words.xls");
      a.lblFolder->setText(path(""));
      a.cmdProceed->click();
    });
    w.menuAction("Export &returns to Excel")->trigger();
    const test::XlsxSheet sheet = test::readXlsx(path("words.xlsx"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells.value("A1").text, "Word");
    EXPECT_EQ(sheet.cells.value("B1").text, "Frequency");
    EXPECT_EQ(sheet.cells.value("C1").text, "Word total");
    EXPECT_TRUE(sheet.cells.value("A1").bold);
    EXPECT_EQ(sheet.cells.value("A2").text, cell(w, 0, 0));
    EXPECT_EQ(sheet.cells.value("B2").text, cell(w, 0, 1));
    EXPECT_EQ(sheet.lastRow, w.WordListView->rowCount() + 1);
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(ran);
}

// The file dialog asks about the name as typed; ".dbf" put after it names
// another file, which is never replaced without its own question.
TEST_F(WordListOutputsTest, ATableNameGivenItsExtensionIsNotReplacedUnasked) {
  writeFile("words.dbf", "the old table");
  bool ran = false;
  frmWordList::setRunner([&](frmWordList &w) {
    ran = true;
    w.show();
    prompts().queueAnswer(mb::Yes);  // no input forms: every word
    w.cmdAccept->click();
    ASSERT_GT(w.WordListView->rowCount(), 0);
    answerOutputOptions({});
    dialogAnswer = {path("words")};
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // do not overwrite
    w.menuAction("Save as &database")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "This file already exists. Overwrite it?\r\n\r\n" + path("words.dbf"));
    QFile old(path("words.dbf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old table");
    old.close();
    // Yes writes the table over it.
    answerOutputOptions({});
    dialogAnswer = {path("words")};
    prompts().queueAnswer(mb::Yes);  // overwrite
    prompts().queueAnswer(mb::No);   // not in the database window
    w.menuAction("Save as &database")->trigger();
    QFile table(path("words.dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    auto read = dbase::Table::fromBytes(table.readAll(), {});
    ASSERT_TRUE(read);
    EXPECT_EQ(int(read->recordCount()), w.WordListView->rowCount());
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(ran);
}

TEST_F(WordListOutputsTest, ParameterFrameOptionsAndTheInputListFromTheClipboard) {
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    w.cmdCancelOp->click();
    EXPECT_FALSE(w.frameParameters->isVisible());
    EXPECT_EQ(w.cmdAccept->text(), "Close");
    w.menuAction("&Build word list")->trigger();
    EXPECT_EQ(w.cmdAccept->text(), "&Proceed");
    if (w.chkRawSearch->isChecked()) w.chkRawSearch->click();
    if (w.chkUseInput->isChecked()) w.chkUseInput->click();
    w.chkRawSearch->click();
    EXPECT_TRUE(w.chkUseInput->isChecked());
    EXPECT_EQ(window->settings.text(wl_line::RawSearch), "1");
    w.chkRawSearch->click();
    if (!w.chkRelativeFrequency->isChecked()) w.chkRelativeFrequency->click();
    w.chkFrequency->click();
    EXPECT_TRUE(w.chkFrequency->isChecked());
    EXPECT_EQ(prompts().messages.last().text,
              "The frequency field is obligatory if you also choose relative frequency.");
    frmShowClipboard::setRunner([](frmShowClipboard &c) {
      c.ClipboardPlainText = "a\r\n\r\nb";
      c.DialogResult = 1;
    });
    w.cmdCopyFromClipboard->click();
    QStringList forms;
    for (int i = 0; i < w.InputWordList->count(); ++i) forms << w.InputWordList->item(i)->text();
    EXPECT_EQ(forms, (QStringList{"a", "", "b"}));
    // A list file: no comment line, no blank line, 80 characters cut to 63.
    QFile list(path("forms.lst"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("; note\r\nalpha\r\n   \r\n" + QByteArray(80, 'x') + "\r\n");
    list.close();
    dialogAnswer = {path("forms.lst")};
    w.cmdLoadWordList->click();
    forms.clear();
    for (int i = 0; i < w.InputWordList->count(); ++i) forms << w.InputWordList->item(i)->text();
    EXPECT_EQ(forms, (QStringList{"alpha", QString(63, 'x')}));
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
}

// The input word list is the user's file in whatever form an editor saved
// it: each form reads as its characters, and a file that is no list of
// lines leaves the forms as they were, with the reason, and is never
// written.
TEST_F(WordListOutputsTest, TheInputWordListReadsEveryEncodingAndRefusesWhatIsNoList) {
  const QByteArray umlautUtf8 = QStringLiteral("\u00c4rger").toUtf8();
  const QByteArray umlautAnsi("\xc4rger");
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList forms;  // empty: refused, the earlier forms stay
  };
  const QList<Case> cases = {
      {"bom8.lst", "\xef\xbb\xbf; a comment\r\n" + umlautUtf8 + "\r\nApfel\r\n", {QStringLiteral("\u00c4rger"), "Apfel"}},
      {"bom8first.lst", "\xef\xbb\xbf" + umlautUtf8 + "\r\nApfel", {QStringLiteral("\u00c4rger"), "Apfel"}},
      {"ansi.lst", umlautAnsi + "\nstra\xdf" "e\n\x8cuvre\n",
       {QStringLiteral("\u00c4rger"), QStringLiteral("stra\u00dfe"), QStringLiteral("\u0152uvre")}},
      {"cr.lst", "alpha\rbeta\r\rgamma", {"alpha", "beta", "gamma"}},
      {"utf16.lst", QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(u"\u00c4rger\r\nApfel\r\n"), 28),
       {QStringLiteral("\u00c4rger"), "Apfel"}},
      {"utf16cut.lst", QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(u"Apfel\r\n"), 13), {}},
      {"binary.lst", QByteArray("abc\0\x01\x02" "def\r\n", 11), {}},
  };
  QString pipe = path("pipe.lst");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    const auto forms = [&w] {
      QStringList f;
      for (int i = 0; i < w.InputWordList->count(); ++i) f << w.InputWordList->item(i)->text();
      return f;
    };
    const QStringList before{"kept"};
    for (const Case &c : cases) {
      w.InputWordList->clear();
      w.InputWordList->addItems(before);
      const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
      prompts().messages.clear();
      dialogAnswer = {file};
      w.cmdLoadWordList->click();
      if (c.forms.isEmpty()) {
        EXPECT_EQ(forms(), before) << c.name;
        EXPECT_EQ(prompts().messages.size(), 1) << c.name;
        EXPECT_TRUE(!prompts().messages.isEmpty() && prompts().messages.first().text.contains(file)) << c.name;
      } else {
        EXPECT_EQ(forms(), c.forms) << c.name;
        EXPECT_TRUE(prompts().messages.isEmpty()) << c.name;
      }
      EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes) << c.name;
    }
    // A pipe chosen as the list would hold the window until something
    // wrote into it.
    w.InputWordList->clear();
    w.InputWordList->addItems(before);
    prompts().messages.clear();
    dialogAnswer = {pipe};
    w.cmdLoadWordList->click();
    EXPECT_EQ(forms(), before);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages.first().text.contains("pipe"));
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
}

TEST_F(WordListOutputsTest, PlainListDeletesLinesSavesThemAndRefusesTheTable) {
  window->settings.set(wl_line::PlainList, 1);
  window->settings.set(wl_line::FieldFrequency, 1);
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    ASSERT_GT(w.WordListFindsList->count(), 10);
    EXPECT_FALSE(w.WordListView->isVisibleTo(&w));
    const int lines = w.WordListFindsList->count();
    const qint64 types = w.outcome().typeCount;
    w.WordListFindsList->item(2)->setSelected(true);
    w.menuAction("&Delete rows")->trigger();
    EXPECT_EQ(w.WordListFindsList->count(), lines - 1);
    EXPECT_EQ(w.outcome().typeCount, types - 1);
    EXPECT_EQ(w.WordListFindsList->currentRow(), 1);
    answerOutputOptions({});
    dialogAnswer = {path("plain.lst")};
    prompts().queueAnswer(mb::No);
    w.menuAction("&Save word list as text/HTML")->trigger();
    QFile f(path("plain.lst"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    const QByteArray expected = "; Word Frequency\r\n;\r\n" + w.WordListFindsList->item(0)->text().trimmed().toLatin1();
    EXPECT_TRUE(text.startsWith(expected));
    prompts().messages.clear();
    w.menuAction("Save as &database")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Only possible with returns in grid form.");
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
}

// A plain list's file names the fields of its lines, so that it loads
// back into the grid with each field under its title.
TEST_F(WordListOutputsTest, APlainListSavedToAFileLoadsBackWithItsFields) {
  window->settings.set(wl_line::PlainList, 1);
  for (int line : {wl_line::FieldFrequency, wl_line::FieldPercentage, wl_line::FieldReverse})
    window->settings.set(line, 1);
  // Not on the plain lines: no column for them.
  window->settings.set(wl_line::FieldRelative, 1);
  QStringList line, loadedTitles, loadedRow;
  int loadedRows = 0, lines = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    lines = w.WordListFindsList->count();
    ASSERT_GT(lines, 10);
    line = w.WordListFindsList->item(0)->text().split(u'\t');
    answerOutputOptions({});
    dialogAnswer = {path("plain.lst")};
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save word list as text/HTML")->trigger();
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    loadedTitles = titles(w);
    loadedRows = w.WordListView->rowCount();
    for (int c = 0; loadedRows > 0 && c < w.WordListView->columnCount(); ++c) loadedRow << cell(w, 0, c);
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(loadedTitles, (QStringList{"Word", "Frequency", "Percentage", "Reverse"}));
  EXPECT_EQ(loadedRows, lines);
  ASSERT_EQ(line.size(), 4);
  EXPECT_EQ(loadedRow, line);
}

// A list opened from disk while the plain list is in view takes the grid's
// place, so that the rows shown, counted and saved are the loaded ones.
TEST_F(WordListOutputsTest, AListOpenedOverThePlainListIsTheOneShownAndSaved) {
  window->settings.set(wl_line::PlainList, 1);
  window->settings.set(wl_line::FieldFrequency, 1);
  writeFile("loaded.lst", "; Word Frequency\r\n;\r\nalpha\t3\r\nbeta\t2\r\n");
  bool gridShown = false, plainHidden = false, boxUnticked = false;
  QString caption;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    ASSERT_GT(w.WordListFindsList->count(), 10);
    dialogAnswer = {path("loaded.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    gridShown = w.WordListView->isVisibleTo(&w);
    plainHidden = !w.WordListFindsList->isVisibleTo(&w);
    boxUnticked = !w.chkPlainList->isChecked();
    caption = w.windowTitle();
    answerOutputOptions({});
    dialogAnswer = {path("again.lst")};
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save word list as text/HTML")->trigger();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(gridShown);
  EXPECT_TRUE(plainHidden);
  EXPECT_TRUE(boxUnticked);
  EXPECT_EQ(caption, path("loaded.lst") + " [ grid rows: 2 ]");
  QFile saved(path("again.lst"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("; Word\r\n;\r\nalpha\r\nbeta\r\n\r\n"));
}

// A list opened from disk is saved with its own totals, not with those of
// the list built before it.
TEST_F(WordListOutputsTest, AListOpenedFromDiskIsSavedWithItsOwnTotals) {
  window->settings.set(wl_line::FieldFrequency, 1);
  writeFile("loaded.lst", "; Word Frequency\r\n;\r\nalpha\t3\r\nbeta\t2\r\n");
  QString statistics;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    ASSERT_GT(w.WordListView->rowCount(), 10);
    dialogAnswer = {path("loaded.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    w.btnShowStats->click();
    statistics = w.txtStats->toPlainText();
    answerOutputOptions({1});
    dialogAnswer = {path("again.lst")};
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save word list as text/HTML")->trigger();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(statistics.contains(" Unique words (types)     2\n")) << statistics.toStdString();
  EXPECT_TRUE(statistics.contains(" All words (tokens)       5\n"));
  QFile saved(path("again.lst"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("; Word Frequency\r\n;\r\nalpha\t3\r\nbeta\t2\r\n\r\n"
                                        "; Unique words  2\r\n\r\n; All words  5\r\n\r\n"));
}

// The table holds every word as it stands or nothing is written: a word
// longer than its field or with a letter Windows-1252 lacks is refused
// (before a file is asked for), and a table another program holds open is
// not replaced under it.
TEST_F(WordListOutputsTest, TheDatabaseExportWritesEveryWordWholeOrNothing) {
  const QByteArray tail = "\r\n; Unique words  2\r\n\r\n; All words  4\r\n\r\n";
  writeFile("long.lst", "; Word Frequency\r\n;\r\nalpha\t3\r\n" + QByteArray(65, 'w') + "\t1\r\n" + tail);
  writeFile("cyrillic.lst", "; Word Frequency\r\n;\r\nalpha\t3\r\n" + QStringLiteral("\u0436\u0443\u043a").toUtf8() +
                                "\t1\r\n" + tail);
  writeFile("fits.lst", "; Word Frequency\r\n;\r\nalpha\t3\r\n" + QByteArray(64, 'w') + "\t1\r\n" + tail);
  ASSERT_TRUE(dbase::writeCharacterTable(path("held.dbf"), {"OLD"}, {8}, {{"kept"}}));
  const QByteArray heldBytes = readFile("held.dbf");
  struct Case {
    const char *list, *reason;
  };
  const Case refused[] = {
      {"long.lst", "It has 65 characters; the field holds 64."},
      {"cyrillic.lst", "It holds the character \"\u0436\", which a dBASE table (Windows-1252) cannot hold."},
  };
  bool ran = false;
  frmWordList::setRunner([&](frmWordList &w) {
    ran = true;
    w.show();
    for (const Case &c : refused) {
      SCOPED_TRACE(c.list);
      dialogAnswer = {path(c.list)};
      prompts().queueAnswer(mb::Yes);  // load a list now
      w.menuAction("&Open word list from disk")->trigger();
      ASSERT_EQ(w.WordListView->rowCount(), 2);
      answerOutputOptions({wl_kind::Frequency});
      dialogAnswer = {path("words.dbf")};
      prompts().messages.clear();
      w.menuAction("Save as &database")->trigger();
      ASSERT_EQ(prompts().messages.size(), 1);
      const QString text = prompts().messages[0].text;
      EXPECT_TRUE(text.startsWith("The word list cannot be saved as a dBASE table without altering it:\r\n\r\nWord:  "))
          << text.toStdString();
      EXPECT_TRUE(text.contains("\r\nField:  WORD\r\n\r\n" + QString::fromUtf8(c.reason))) << text.toStdString();
      EXPECT_FALSE(QFileInfo::exists(path("words.dbf")));
    }
    dialogAnswer = {path("fits.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    {
      auto holder = dbase::Table::open(path("held.dbf"), dbase::Table::Mode::Exclusive);
      ASSERT_TRUE(holder);
      answerOutputOptions({wl_kind::Frequency});
      dialogAnswer = {path("held.dbf")};
      prompts().messages.clear();
      w.menuAction("Save as &database")->trigger();
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :\r\n\r\n" + path("held.dbf")))
          << prompts().messages[0].text.toStdString();
      EXPECT_EQ(readFile("held.dbf"), heldBytes);
    }
    answerOutputOptions({wl_kind::Frequency});
    dialogAnswer = {path("held.dbf")};
    prompts().queueAnswer(mb::No);  // not in the database window
    w.menuAction("Save as &database")->trigger();
    auto table = dbase::Table::open(path("held.dbf"), dbase::Table::Mode::ReadOnly);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->recordCount(), 2u);
    EXPECT_EQ(table->value(1, 0), QString(64, 'w'));
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(ran);
}

// A picture chosen under "All files" is no word list: the rows of the
// list shown stay, rather than giving way to lines of garbage.
TEST_F(WordListOutputsTest, AFileHoldingAZeroByteIsNoWordListAndLeavesTheRows) {
  window->settings.set(wl_line::FieldFrequency, 1);
  writeFile("loaded.lst", "; Word Frequency\r\n;\r\nalpha\t3\r\nbeta\t2\r\n");
  writeFile("picture.lst", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  QStringList shown;
  int rowsAfter = -1;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    dialogAnswer = {path("loaded.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    ASSERT_EQ(w.WordListView->rowCount(), 2);
    prompts().messages.clear();
    dialogAnswer = {path("picture.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    rowsAfter = w.WordListView->rowCount();
    for (const auto &m : prompts().messages) shown << m.text;
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(rowsAfter, 2);
  ASSERT_EQ(shown.size(), 2);  // the load question, then the refusal
  EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Can't open file : ") + path("picture.lst")));
  EXPECT_TRUE(shown[1].contains(QStringLiteral("it is not a list of lines")));
}

// "&Open word list from disk" takes only a list the window saved: a
// returns file or a text chosen by mistake, a list cut short inside a row
// and one saved as UTF-16 cut inside a character are refused with their
// reasons, and the grid keeps the rows it showed; a whole UTF-16 list is
// read.
TEST_F(WordListOutputsTest, OpeningAFileThatIsNoWholeWordListKeepsTheRows) {
  window->settings.set(wl_line::FieldFrequency, 1);
  const QByteArray list = "; Word Frequency\r\n;\r\nalpha\t3\r\nbeta\t2\r\n\r\n; Unique words  2\r\n";
  writeFile("loaded.lst", list);
  writeFile("returns.lst", "1)  a [ferry] b   (letters\\harbour_letter.txt [3:1] :  38) - A letter\r\n");
  writeFile("cut.lst", list.left(36));
  QByteArray wide("\xff\xfe", 2);
  for (const char c : list) wide += QByteArray(1, c) + QByteArray(1, '\0');
  writeFile("whole-wide.lst", wide);
  wide.chop(1);  // cut inside its last character
  writeFile("wide.lst", wide);
  struct Case {
    const char *file, *reason;
  };
  const Case cases[] = {{"returns.lst", "Its first line is not the header of a word list"},
                        {"cut.lst", "The file ends inside a row"},
                        {"wide.lst", "The list is saved as UTF-16 or UTF-32"}};
  QStringList shown;
  QList<int> rowsAfter;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    dialogAnswer = {path("loaded.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    ASSERT_EQ(w.WordListView->rowCount(), 2);
    for (const Case &c : cases) {
      prompts().messages.clear();
      dialogAnswer = {path(c.file)};
      prompts().queueAnswer(mb::Yes);
      w.menuAction("&Open word list from disk")->trigger();
      rowsAfter << w.WordListView->rowCount();
      shown << (prompts().messages.size() == 2 ? prompts().messages[1].text : QStringLiteral("(no refusal)"));
    }
    // The same list saved whole as UTF-16 is read by its characters.
    w.WordListView->setRowCount(0);
    prompts().messages.clear();
    dialogAnswer = {path("whole-wide.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    EXPECT_EQ(w.WordListView->rowCount(), 2);
    EXPECT_LE(prompts().messages.size(), 1) << "no refusal";
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  ASSERT_EQ(shown.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].file);
    EXPECT_EQ(rowsAfter[i], 2);
    EXPECT_TRUE(shown[i].startsWith(QStringLiteral("Can't open file : ") + path(cases[i].file))) << shown[i].toStdString();
    EXPECT_TRUE(shown[i].contains(QString::fromLatin1(cases[i].reason))) << shown[i].toStdString();
  }
}

// A list an old editor ended with lone CRs still reads line by line: a
// Windows-1252 line does not turn the UTF-8 one after it to garbage.
TEST_F(WordListOutputsTest, ALoneCrEndsALineAndEachLineKeepsItsOwnEncoding) {
  window->settings.set(wl_line::FieldFrequency, 1);
  writeFile("cr.lst", "; Word Frequency\r;\rStra\xdf" "e\t3\rcaf\xc3\xa9\t2\r");
  QStringList words;
  frmWordList::setRunner([&](frmWordList &w) {
    dialogAnswer = {path("cr.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    for (int r = 0; r < w.WordListView->rowCount(); ++r) words << cell(w, r, 0);
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(words, (QStringList{QStringLiteral("Stra\u00dfe"), QStringLiteral("caf\u00e9")}));
}

// A cell longer than a spreadsheet cell holds is cut where the sheet is
// written; the user is told so rather than handed a sheet that looks whole.
TEST_F(WordListOutputsTest, ASpreadsheetExportSaysWhichCellsWereCutToTheSheetsLimit) {
  QByteArray locations;
  for (int i = 0; locations.size() <= kXlsxMaxCellText; ++i) locations += "12:" + QByteArray::number(i * 7) + ", ";
  locations.chop(2);
  writeFile("long.lst", "; Word Frequency Location\r\n;\r\nthe\t" + QByteArray::number(4000) + "\t" + locations +
                            "\r\nshort\t1\t12:4\r\n");
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    dialogAnswer = {path("long.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    ASSERT_EQ(w.WordListView->rowCount(), 2);
    answerOutputOptions({1, 6});
    frmAskExcel::setRunner([&](frmAskExcel &a) {
      a.txtFileName->setText("long.xls");
      a.lblFolder->setText(path(""));
      a.cmdProceed->click();
    });
    prompts().messages.clear();
    w.menuAction("Export &returns to Excel")->trigger();
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  const test::XlsxSheet sheet = test::readXlsx(path("long.xlsx"));
  ASSERT_TRUE(sheet.ok);
  EXPECT_EQ(sheet.cells.value("C1").text, "Location");
  EXPECT_EQ(sheet.cells.value("C2").text.size(), kXlsxMaxCellText);
  EXPECT_EQ(sheet.cells.value("C3").text, "12:4");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text,
            "A spreadsheet cell holds at most 32,767 characters.\r\n\r\n1 cell was cut to that length in:\r\n\r\n" +
                QDir::toNativeSeparators(path("long.xlsx")));
}

// Rows whose word begins with the comment indicator are written, but a
// list read back takes them for comments: the save says so.
TEST_F(WordListOutputsTest, SavingRowsThatBeginWithTheCommentIndicatorSaysTheyReadBackAsComments) {
  window->settings.set(wl_line::FieldFrequency, 1);
  window->settings.set(wl_line::CommentIndicator, QStringLiteral("th"));
  int commentRows = 0, rows = 0, reloaded = -1;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);  // no input forms: every word
    w.cmdAccept->click();
    rows = w.WordListView->rowCount();
    for (int r = 0; r < rows; ++r) commentRows += cell(w, r, 0).startsWith("th") ? 1 : 0;
    ASSERT_GT(commentRows, 1);
    answerOutputOptions({1});
    dialogAnswer = {path("th.lst")};
    prompts().messages.clear();
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save word list as text/HTML")->trigger();
    dialogAnswer = {path("th.lst")};
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Open word list from disk")->trigger();
    reloaded = w.WordListView->rowCount();
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(reloaded, rows - commentRows);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QString::number(commentRows) +
                                            " rows of the list begin with the comment indicator \"th\".\r\n\r\n"
                                            "When the list is read back from the file, such rows are taken for comments "
                                            "and left out.");
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Text file " + path("th.lst") + " created."));
}

TEST_F(WordListOutputsTest, ClosingDuringABuildWarnsAndKeepsTheWindow) {
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    bool stillOpen = false;
    qint64 keptWidth = 0;
    QTimer::singleShot(0, &w, [&] {
      // The window's place is kept however the close ends.
      window->settings.set(wl_line::WindowWidth, 1);
      w.close();
      stillOpen = w.isVisible() && w.running();
      keptWidth = window->settings.number(wl_line::WindowWidth);
      w.cmdStop->click();
    });
    w.cmdAccept->click();
    EXPECT_TRUE(stillOpen);
    EXPECT_GT(keptWidth, 1);
    bool warned = false;
    for (const MessageRequest &m : prompts().messages)
      warned |= m.text.startsWith("List generation is still in progress.");
    EXPECT_TRUE(warned);
  });
  frmInterrupt::setRunner([](frmInterrupt &) {});
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  frmInterrupt::setRunner({});
}

TEST_F(WordListOutputsTest, TokenLocationsNamingNoTextShowNothing) {
  frmWordList::setRunner([&](frmWordList &w) {
    WordListTable t;
    t.titles = {"Word", "Frequency", "Location", "Word_Total"};
    t.rows = {{"march", "2", "9999:0, 1:999999999", "10"}};
    t.checked = {false};
    w.showGridTable(t);
    w.WordListView->setCurrentCell(0, 0);
    w.menuAction("View locations by to&ken")->trigger();
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_TRUE(w.List2->item(0)->text().isEmpty());
    EXPECT_TRUE(w.SectionText->textCursor().selectedText().isEmpty());
    w.List1->setCurrentRow(1);
    EXPECT_TRUE(w.SectionText->textCursor().selectedText().isEmpty());
    // The tool bar's button runs the same command.
    w.frameTokens->hide();
    auto *button = w.findChild<QToolButton *>("btnViewByToken");
    ASSERT_TRUE(button);
    button->click();
    EXPECT_TRUE(w.frameTokens->isVisibleTo(&w));
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
}

// The token frame stands over the list, 1,140 twips narrower and 1,280
// lower than the window and centred, and the list keeps its height.
TEST_F(WordListOutputsTest, TokenFrameStandsOverTheList) {
  QRect frame;
  int listHighBefore = 0, listHighAfter = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    w.resize(900, 640);
    w.show();
    w.cmdCancelOp->click();
    WordListTable t;
    t.titles = {"Word", "Frequency", "Location", "Word_Total"};
    t.rows = {{"ab", "2", "3:0, 3:17", "10"}};
    t.checked = {false};
    w.showGridTable(t);
    w.layout()->activate();
    listHighBefore = w.Frame1->height();
    w.WordListView->setCurrentCell(0, 0);
    w.menuAction("View locations by to&ken")->trigger();
    w.layout()->activate();
    listHighAfter = w.Frame1->height();
    frame = w.frameTokens->geometry();
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(listHighAfter, listHighBefore);
  EXPECT_NEAR(frame.width(), 900 - 76, 1);
  EXPECT_NEAR(frame.height(), 640 - 85, 1);
  EXPECT_NEAR(frame.left(), 38, 1);
  EXPECT_NEAR(frame.top(), 43 + 9, 1);
}

TEST_F(WordListOutputsTest, TokenViewListsEachOccurrenceWithItsTextsPathAndPosition) {
  ASSERT_TRUE(window->NodeTable_.valid(3));
  const QString fileName = QFileInfo(QString(window->NodeTable_.at(3).FileName).replace(u'\\', u'/')).fileName();
  QStringList paths, positions;
  QString caption, count;
  int selectionStart = -1;
  frmWordList::setRunner([&](frmWordList &w) {
    WordListTable t;
    t.titles = {"Word", "Frequency", "Location", "Word_Total"};
    t.rows = {{"ab", "2", "3:0, 3:17", "10"}};
    t.checked = {false};
    w.showGridTable(t);
    w.WordListView->setCurrentCell(0, 0);
    w.menuAction("View locations by to&ken")->trigger();
    for (int i = 0; i < w.List1->count(); ++i) {
      paths << w.List2->item(i)->text();
      positions << w.List3->item(i)->text();
    }
    caption = w.lblTokenCaption->text();
    count = w.lblTokens->text();
    selectionStart = w.SectionText->textCursor().selectionStart();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  ASSERT_EQ(paths.size(), 2);
  EXPECT_EQ(paths[0], paths[1]);
  EXPECT_TRUE(paths[0].endsWith("/" + fileName)) << paths[0].toStdString();
  EXPECT_EQ(positions, (QStringList{"0", "17"}));
  EXPECT_EQ(caption, " " + paths[0] + " ");
  EXPECT_EQ(count, "2");
  EXPECT_EQ(selectionStart, 0);
}

TEST_F(WordListOutputsTest, AListSavedThroughTheProgramsOwnFileWindowIsWritten) {
  installOwnFileInterface();
  QDir().mkpath(path("lists"));
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    f.goToFolder(path("lists"));
    f.txtInputLine->setText("Saved.lst");
    f.cmdOk->click();
  });
  answerOutputOptions({wl_kind::Frequency});
  QString question;
  frmWordList::setRunner([&](frmWordList &w) {
    w.cmdCancelOp->click();
    WordListTable t;
    t.titles = {"Word", "Frequency", "Word_Total"};
    t.rows = {{"alpha", "2", "3"}, {"beta", "1", "3"}};
    t.checked = {false, false};
    w.showGridTable(t);
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save word list as text/HTML")->trigger();
    if (!prompts().messages.isEmpty()) question = prompts().messages.last().text;
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  setFileInterfaceDriver({});
  setOwnFileInterface({});
  const QString saved = path("lists/Saved.lst");
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "nothing written";
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("alpha\t2\r\nbeta\t1\r\n")) << bytes.toStdString();
  EXPECT_TRUE(question.startsWith("Text file " + saved + " created.")) << question.toStdString();
}

// The word list of files chosen in the file window asks for the output's
// name with the save dialog, while that window waits beneath it.
TEST_F(WordListOutputsTest, AListOfChosenFilesIsSavedUnderTheNameTheSaveDialogGives) {
  installOwnFileInterface();
  const QString letters = path("Sample/letters");
  int fileWindows = 0;
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    if (++fileWindows > 1) {  // asked again from inside the list
      f.cmdCancel->click();
      return;
    }
    f.goToFolder(letters);
    f.selectNames({"garden_note.txt"});
    f.cmdWordList->click();
    f.cmdCancel->click();
  });
  answerOutputOptions({wl_kind::Frequency});
  const QString saved = path("chosen.lst");
  bool fileMode = false;
  frmWordList::setRunner([&](frmWordList &w) {
    fileMode = w.fileWordListMode();
    w.cmdCancelOp->click();
    WordListTable t;
    t.titles = {"Word", "Frequency", "Word_Total"};
    t.rows = {{"beans", "2", "3"}};
    t.checked = {false};
    w.showGridTable(t);
    asked.clear();
    dialogAnswer = {saved};
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save word list as text/HTML")->trigger();
    // Cancelled, nothing is written.
    dialogAnswer.clear();
    w.menuAction("&Save word list as text/HTML")->trigger();
  });
  window->menuAction("&Directory lister")->trigger();
  setFileInterfaceDriver({});
  setOwnFileInterface({});
  EXPECT_TRUE(fileMode);
  EXPECT_EQ(fileWindows, 1);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, "Specify name for file to save");
  EXPECT_TRUE(asked[0].saving);
  EXPECT_EQ(asked[0].proposedName, "WordList.lst");
  EXPECT_EQ(asked[1].proposedName, "chosen.lst");
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "nothing written";
  EXPECT_TRUE(f.readAll().contains("beans\t2\r\n"));
  EXPECT_EQ(window->settings.text(wl_line::OutputFile_), saved);
}

// A list text being made shows " Saving word list " with the row reached
// and the rows in all, for a file and for the clipboard alike.
TEST_F(WordListOutputsTest, SavingShowsTheRowsReachedAndTheRowsInAll) {
  answerOutputOptions({wl_kind::Frequency});
  struct Seen {
    bool shown = false;
    QString current, total;
  };
  QList<Seen> during, after;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    w.cmdCancelOp->click();
    WordListTable t;
    t.titles = {"Word", "Frequency", "Word_Total"};
    for (int i = 0; i < 250; ++i) t.rows << QStringList{QStringLiteral("w%1").arg(i), "1", "250"};
    t.checked = QList<bool>(250, false);
    w.showGridTable(t);
    const auto look = [&w] { return Seen{w.frameRunningCount->isVisible(), w.lblCurrentCount->text(), w.lblTotalCount->text()}; };
    for (const bool clipboard : {false, true}) {
      // First heard of when the text has reached its 100th row.
      QTimer::singleShot(0, &w, [&] { during << look(); });
      dialogAnswer = {path("counted.lst")};
      prompts().queueAnswer(mb::No);  // not in the editor
      w.menuAction(clipboard ? "Copy list to clip&board" : "&Save word list as text/HTML")->trigger();
      after << look();
      QCoreApplication::processEvents();
    }
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  ASSERT_EQ(during.size(), 2);
  ASSERT_EQ(after.size(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "file" : "clipboard");
    EXPECT_TRUE(during[i].shown);
    EXPECT_EQ(during[i].current, "100");
    EXPECT_EQ(during[i].total, "250");
    EXPECT_FALSE(after[i].shown);
    EXPECT_EQ(after[i].current, "250");
  }
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("w0\t1\r\nw1\t1\r\n"));
  QFile f(path("counted.lst"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("w249\t1\r\n"));
}

TEST_F(WordListOutputsTest, TokenViewSelectsTheWordBelowLinesEndingInCrLf) {
  // The sample letter of node 3 ends its lines in CR LF, which the build
  // counts as two bytes each.
  QFile text(QString(window->NodeTable_.at(3).FileName).replace(u'\\', u'/').prepend(path("Sample/")));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << text.fileName().toStdString();
  const QByteArray bytes = text.readAll();
  ASSERT_TRUE(bytes.contains("\r\n"));
  const qsizetype the = bytes.indexOf("the harbour");
  const qsizetype dear = bytes.indexOf("Dear");
  const qsizetype pilot = bytes.indexOf("pilot");
  ASSERT_GT(the, 0);
  ASSERT_GT(dear, the);
  QStringList selected;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.cmdCancelOp->click();
    WordListTable t;
    t.titles = {"Word", "Frequency", "Location", "Word_Total"};
    t.rows = {{"the", "1", QStringLiteral("3:%1").arg(the), "93"},
              {"dear", "1", QStringLiteral("3:%1").arg(dear), "93"},
              {"pilot", "1", QStringLiteral("3:%1").arg(pilot), "93"}};
    t.checked = {false, false, false};
    w.showGridTable(t);
    w.WordListView->setFocus();
    for (int r = 0; r < 3; ++r) {
      w.WordListView->setCurrentCell(r, 0);
      QTest::keyClick(w.WordListView, Qt::Key_F6);
      selected << w.SectionText->textCursor().selectedText();
    }
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(selected, (QStringList{"the", "Dear", "pilot"}));
}

// After F6 the keys walk the occurrences: each one is shown in its text.
TEST_F(WordListOutputsTest, TokenViewTakesTheFocusSoTheArrowKeysWalkTheOccurrences) {
  QFile text(QString(window->NodeTable_.at(3).FileName).replace(u'\\', u'/').prepend(path("Sample/")));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << text.fileName().toStdString();
  const QByteArray bytes = text.readAll();
  const qsizetype first = bytes.indexOf("the harbour"), second = bytes.indexOf("the ice");
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  QStringList shown;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.cmdCancelOp->click();
    WordListTable t;
    t.titles = {"Word", "Frequency", "Location", "Word_Total"};
    t.rows = {{"the", "2", QStringLiteral("3:%1, 3:%2").arg(first).arg(second), "93"}, {"ice", "1", "3:0", "93"}};
    t.checked = {false, false};
    w.showGridTable(t);
    w.WordListView->setFocus();
    w.WordListView->setCurrentCell(0, 0);
    QTest::keyClick(w.WordListView, Qt::Key_F6);
    const QTextCursor c = w.SectionText->textCursor();
    shown << w.SectionText->toPlainText().mid(c.selectionStart(), 7);
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const QTextCursor d = w.SectionText->textCursor();
    shown << w.SectionText->toPlainText().mid(d.selectionStart(), 7);
    EXPECT_EQ(w.List1->currentRow(), 1);
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(shown, (QStringList{"the har", "the ice"}));
}

// The two lists share the window's height and stand either side of ">>"
// and "X" in its middle; the buttons keep to the two rows at the bottom.
TEST_F(WordListOutputsTest, ExtractListsFillTheWindowEitherSideOfItsMiddle) {
  QRect all, custom, add, remove, loadFull, proceed, saveList, cancel;
  QSize inner;
  frmWordlistForSearch::setRunner([&](frmWordlistForSearch &x) {
    x.resize(900, 600);
    x.show();
    inner = x.size();
    all = x.lstAllWords->geometry();
    custom = x.lstCustomList->geometry();
    add = x.cmdAddToCustomList->geometry();
    remove = x.cmdDeleteFromCustomList->geometry();
    loadFull = x.cmdLoadFullList->geometry();
    proceed = x.cmdProceed->geometry();
    saveList = x.cmdSaveCustomList->geometry();
    cancel = x.cmdCancel->geometry();
    x.cmdCancel->click();
  });
  window->menuAction(QStringLiteral("Search via word list &extract"))->trigger();
  ASSERT_EQ(inner, QSize(900, 600));
  EXPECT_NEAR(all.height(), 600 - 104, 1);
  EXPECT_NEAR(custom.height(), 600 - 104, 1);
  EXPECT_EQ(all.top(), custom.top());
  EXPECT_LT(all.top(), 40);
  EXPECT_NEAR(add.left(), 450 - 17, 1);
  EXPECT_EQ(remove.left(), add.left());
  EXPECT_GT(remove.top(), add.bottom());
  EXPECT_NEAR(all.right() + 1, add.left() - 8, 1);
  EXPECT_NEAR(custom.left(), add.right() + 1 + 7, 1);
  EXPECT_NEAR(custom.right() + 1, 900 - 9, 1);
  EXPECT_NEAR(loadFull.top(), 600 - 69, 1);
  EXPECT_EQ(saveList.top(), loadFull.top());
  EXPECT_EQ(saveList.left(), custom.left());
  EXPECT_NEAR(proceed.top(), 600 - 29, 1);
  EXPECT_EQ(cancel.top(), proceed.top());
}

TEST_F(WordListOutputsTest, ExtractHandsItsFormsToTheQuickSearch) {
  QFile full(path("full.lst"));
  ASSERT_TRUE(full.open(QIODevice::WriteOnly));
  full.write("; comment\r\nalpha\r\n\r\nbeta\r\n   \r\ngamma\r\n");
  full.close();
  QStringList listed, searchedForms;
  frmWordlistForSearch::setRunner([&](frmWordlistForSearch &x) {
    dialogAnswer = {path("full.lst")};
    x.cmdLoadFullList->click();
    for (int i = 0; i < x.lstAllWords->count(); ++i) listed << x.lstAllWords->item(i)->text();
    x.lstAllWords->item(0)->setSelected(true);
    x.lstAllWords->item(1)->setSelected(true);
    x.lstAllWords->item(2)->setSelected(true);
    x.cmdAddToCustomList->click();
    x.cmdAddToCustomList->click();  // no second copy
    EXPECT_EQ(x.lstCustomList->count(), 3);
    // An empty extract keeps the clipboard; this one is not empty.
    x.cmdProceed->click();
  });
  frmQuickFind::setRunner([&](frmQuickFind &q) { searchedForms = q.inputForms; });
  window->menuAction(QStringLiteral("Search via word list &extract"))->trigger();
  EXPECT_EQ(listed, (QStringList{"alpha", "beta", "   ", "gamma"}));
  EXPECT_EQ(searchedForms, (QStringList{"alpha", "beta", "   "}));
}

TEST_F(WordListOutputsTest, ExtractForTheWordListBecomesItsInputList) {
  QFile custom(path("custom.lst"));
  ASSERT_TRUE(custom.open(QIODevice::WriteOnly));
  custom.write("river\r\nharbour\r\n");
  custom.close();
  frmWordlistForSearch::setRunner([&](frmWordlistForSearch &x) {
    EXPECT_FALSE(x.cmdProceed->isEnabled());
    dialogAnswer = {path("custom.lst")};
    x.cmdLoadCustomList->click();
    EXPECT_EQ(x.lblCustomList->text(), "custom.lst [ 2 items ]");
    x.cmdExtractToClip->click();
  });
  frmShowClipboard::setRunner([](frmShowClipboard &c) { c.cmdProceed->click(); });
  QStringList forms;
  frmWordList::setRunner([&](frmWordList &w) {
    w.menuAction("Word list via e&xtract")->trigger();
    EXPECT_TRUE(w.frameParameters->isVisibleTo(&w));
    EXPECT_TRUE(w.chkUseInput->isChecked());
    for (int i = 0; i < w.InputWordList->count(); ++i) forms << w.InputWordList->item(i)->text();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(forms, (QStringList{"river", "harbour"}));
  EXPECT_EQ(QApplication::clipboard()->text(), "river\r\nharbour\r\n");
}

TEST_F(WordListOutputsTest, EmptyExtractLeavesTheClipboardAlone) {
  QApplication::clipboard()->setText("mine");
  frmWordlistForSearch::setRunner([&](frmWordlistForSearch &x) {
    x.cmdExtractToClip->click();
    EXPECT_EQ(x.DialogAccepted, 0);
  });
  window->menuAction(QStringLiteral("Search via word list &extract"))->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "mine");
  EXPECT_TRUE(prompts().messages.last().text.startsWith("The extract is empty"));
}

TEST_F(WordListOutputsTest, TheGridShowsTheTitlesOfTheOptionsFromTheStartAndAfterClose) {
  for (int line : {wl_line::FieldPercentage, wl_line::FieldFiles, wl_line::FieldNodeLabel, wl_line::FieldLocation,
                   wl_line::FieldReverse})
    window->settings.set(line, 0);
  window->settings.set(wl_line::FieldFrequency, 1);
  window->settings.set(wl_line::FieldRelative, 1);
  window->settings.set(wl_line::WordDividerIndex, 3);
  QStringList opened, afterClose;
  int wordWidth = 0, gridWidth = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    QApplication::processEvents();
    opened = titles(w);
    wordWidth = w.WordListView->columnWidth(0);
    gridWidth = w.WordListView->viewport()->width();
    // "Cance&l" leaves "Close", which still sets the titles anew.
    w.cmdCancelOp->click();
    w.cmdBuild->click();
    w.chkWordLocation->click();
    w.cmdCancelOp->click();
    EXPECT_EQ(w.cmdAccept->text(), "Close");
    w.cmdAccept->click();
    afterClose = titles(w);
    EXPECT_EQ(w.WordListView->rowCount(), 0);
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(opened, (QStringList{"Word", "Frequency", "n/10000", "Word_Total"}));
  // "Word" takes an eighth of the grid's width.
  EXPECT_GT(gridWidth, 400);
  EXPECT_NEAR(wordWidth, gridWidth / 8, 2);
  EXPECT_EQ(afterClose, (QStringList{"Word", "Frequency", "n/10000", "Location", "Word_Total"}));
}

TEST_F(WordListOutputsTest, KeepPunctuationKeepsMarksInWordsForTheRunOfTheProgramOnly) {
  window->settings.set(wl_line::UseInputWordList, 0);
  const QString settingsBefore = window->settings.text(wl_line::CommentIndicator);
  const auto wordsWithMarks = [](const frmWordList &w) {
    int n = 0;
    for (int r = 0; r < w.WordListView->rowCount(); ++r) {
      const QString word = w.WordListView->item(r, 0)->text();
      if (word.endsWith(u',') || word.endsWith(u'.')) ++n;
    }
    return n;
  };
  int kept = -1, dropped = -1;
  bool shownOnReopening = false;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    EXPECT_FALSE(w.chkKeepPunctuation->isChecked());
    w.chkKeepPunctuation->click();
    prompts().queueAnswer(mb::Yes);  // no input forms: every word
    w.cmdAccept->click();
    kept = wordsWithMarks(w);
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    shownOnReopening = w.chkKeepPunctuation->isChecked();
    w.chkKeepPunctuation->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();
    dropped = wordsWithMarks(w);
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_GT(kept, 0);
  EXPECT_EQ(dropped, 0);
  EXPECT_TRUE(shownOnReopening);
  EXPECT_FALSE(wordListKeepsPunctuation());
  EXPECT_EQ(window->settings.text(wl_line::CommentIndicator), settingsBefore);
}

TEST_F(WordListOutputsTest, FindInTheGridAsksUnderItsOwnCaption) {
  QString caption;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) { caption = f.windowTitle(); });
  frmWordList::setRunner([&](frmWordList &w) {
    WordListTable t;
    t.titles = {"Word", "Word_Total"};
    t.rows = {{"alpha", "3"}, {"beta", "3"}};
    t.checked = {false, false};
    w.showGridTable(t);
    w.WordListView->setCurrentCell(0, 0);
    w.menuAction("&Find string in grid")->trigger();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(caption, "Find file in list");
}

// The row selected after a build is the first: a search for its word
// selects it rather than telling there is no find.
TEST_F(WordListOutputsTest, FindStringInGridFindsTheSelectedFirstRow) {
  QStringList messages;
  int foundRow = -2;
  frmWordList::setRunner([&](frmWordList &w) {
    WordListTable t;
    t.titles = {"Word", "Word_Total"};
    t.rows = {{"the", "5"}, {"walk", "5"}, {"other", "5"}};
    t.checked = {false, false, false};
    w.showGridTable(t);
    w.WordListView->setCurrentCell(0, 0);
    frmFindStingInList::setRunner([](frmFindStingInList &f) {
      f.txtStrToFind->setText(QStringLiteral("THE"));
      f.cmdSearch->click();
    });
    prompts().messages.clear();
    w.menuAction("&Find string in grid")->trigger();
    foundRow = w.WordListView->currentRow();
    for (const auto &m : prompts().messages) messages << m.text;
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(foundRow, 0);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

// "&Context-sensitive help" opens the help page at the word list's part,
// which the page holds and names in its index.
TEST_F(WordListOutputsTest, ContextHelpOpensThePagesWordListPart) {
  const PageShower before = pageShower();
  QStringList shown;
  pageShower() = [&](const QString &page, int anchor) {
    shown << QFileInfo(page).fileName() + "#P_" + QString::number(anchor);
  };
  frmWordList::setRunner([](frmWordList &w) { w.menuAction("&Context-sensitive help")->trigger(); });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  pageShower() = before;
  ASSERT_EQ(shown, QStringList{"ContextHelp.htm#P_13"});
  QFile page(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("id=\"P_13\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("href=\"#P_13\"")));
}

TEST_F(WordListOutputsTest, AnExtractListOnACdRomIsNotRead) {
  QFile full(path("disc.lst"));
  ASSERT_TRUE(full.open(QIODevice::WriteOnly));
  full.write("alpha\r\nbeta\r\n");
  full.close();
  Drive disc;
  disc.letter = u'E';
  disc.root = QFileInfo(path("disc.lst")).absolutePath();
  disc.type = DriveType::CdRom;
  setDriveTableOverride({disc});
  int listed = -1;
  frmWordlistForSearch::setRunner([&](frmWordlistForSearch &x) {
    dialogAnswer = {path("disc.lst")};
    x.cmdLoadFullList->click();
    listed = x.lstAllWords->count();
  });
  window->menuAction(QStringLiteral("Search via word list &extract"))->trigger();
  clearDriveTableOverride();
  EXPECT_EQ(listed, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file appears to be on a CD-ROM ( Drive: E: )"));
}

TEST_F(WordListOutputsTest, KeysTypedInTheGridReachTheirCommands) {
  int rowsAfterDelete = -1, checkedAfterCtrlA = 0;
  QString count;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.cmdCancelOp->click();
    WordListTable t;
    t.titles = {"Word", "Word_Total"};
    t.rows = {{"alpha", "3"}, {"beta", "3"}, {"gamma", "3"}};
    t.checked = {false, false, false};
    w.showGridTable(t);
    w.WordListView->setFocus();
    QTest::keyClick(w.WordListView, Qt::Key_A, Qt::ControlModifier);
    for (int r = 0; r < w.WordListView->rowCount(); ++r)
      if (w.WordListView->item(r, 0)->checkState() == Qt::Checked) ++checkedAfterCtrlA;
    QTest::keyClick(w.WordListView, Qt::Key_R, Qt::ControlModifier);
    if (!prompts().messages.isEmpty()) count = prompts().messages.last().text;
    w.WordListView->item(0, 0)->setCheckState(Qt::Unchecked);
    QTest::keyClick(w.WordListView, Qt::Key_Delete);
    rowsAfterDelete = w.WordListView->rowCount();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(checkedAfterCtrlA, 3);
  EXPECT_EQ(count, "No. of rows in grid: 3\t\r\n\r\nSelected rows: 3\r\n");
  EXPECT_EQ(rowsAfterDelete, 1);
}

TEST_F(WordListOutputsTest, OpeningTheWindowReadsTheStopListAfresh) {
  QFile stop(path("stop.lst"));
  ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
  stop.write("zzzz\r\n");
  stop.close();
  window->settings.set(line::StopWordListPath, path("stop.lst"));
  window->settings.set(line::UseStopWordList, 1);
  window->settings.set(wl_line::UseInputWordList, 0);
  ASSERT_NE(searchState(*window), nullptr);  // the program has read the list
  // Edited on disk after that.
  ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
  stop.write("; stop words\r\nthe\r\n");
  stop.close();
  bool listed = true;
  int rows = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();
    rows = w.WordListView->rowCount();
    listed = !w.WordListView->findItems("the", Qt::MatchExactly).isEmpty();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_GT(rows, 10);
  EXPECT_FALSE(listed);
}

TEST_F(WordListOutputsTest, ACaseSensitiveStopListKeptInTheSettingsHoldsFromTheFirstList) {
  QFile stop(path("stop.lst"));
  ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
  stop.write("the\r\n");
  stop.close();
  window->settings.set(line::StopWordListPath, path("stop.lst"));
  window->settings.set(line::UseStopWordList, 1);
  window->settings.set(wl_line::UseInputWordList, 0);
  // Ticked in an earlier session; the stop-word window is not opened now.
  window->settings.set(line::StopWordCaseSensitive, 1);
  bool capitalListed = false;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();
    // Only "the" is a stop word: the sample's "The" stays in the list.
    capitalListed = !w.WordListView->findItems("the", Qt::MatchFixedString).isEmpty();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(capitalListed);
  // Without the case rule both spellings go.
  window->settings.set(line::StopWordCaseSensitive, 0);
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();
    capitalListed = !w.WordListView->findItems("the", Qt::MatchFixedString).isEmpty();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_FALSE(capitalListed);
}

TEST_F(WordListOutputsTest, TheStopWordWindowsHelpOpensTheHelpPageAtItsPart) {
  QList<std::pair<QString, int>> pages;
  pageShower() = [&pages](const QString &page, int anchor) { pages.append({page, anchor}); };
  int stopWordWindows = 0;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *stopWords = qobject_cast<frmStopWords *>(&d)) {
      ++stopWordWindows;
      stopWords->cmdHelp->click();
    }
    return int(QDialog::Rejected);
  });
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    auto *button = w.findChild<QPushButton *>(QStringLiteral("cmdGetStopList"));
    ASSERT_NE(button, nullptr);
    button->click();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  setSearchDialogRunner({});
  pageShower() = {};
  EXPECT_EQ(stopWordWindows, 1);
  EXPECT_EQ(pages, (QList<std::pair<QString, int>>{{contextHelpPage(), 14}}));
}

TEST_F(WordListOutputsTest, SortingListsOpensTheHelpPageOnSorting) {
  QList<std::pair<QString, int>> pages;
  pageShower() = [&pages](const QString &page, int anchor) { pages.append({page, anchor}); };
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    QAction *item = w.menuAction(QStringLiteral("&Sorting lists"));
    ASSERT_NE(item, nullptr);
    item->trigger();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  pageShower() = {};
  EXPECT_EQ(pages, (QList<std::pair<QString, int>>{{contextHelpPage(), 70}}));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

TEST_F(WordListOutputsTest, TextStatisticsCountWordsAndLinesAndMarkWhatCannotLoad) {
  QFile f(path("three.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("one two three\r\n");
  f.close();
  EXPECT_EQ(countWordsAndLines("one two three\r\n").words, 3);
  EXPECT_EQ(countWordsAndLines("one two three\r\n").lines, 1);
  EXPECT_EQ(countWordsAndLines("a\vb").words, 1);
  QString report;
  frmWordsLines::setRunner([&](frmWordsLines &s) {
    s.cmdProceed->click();
    EXPECT_EQ(s.ListView1->topLevelItem(0)->text(3), "3");
    EXPECT_EQ(s.ListView1->topLevelItem(0)->text(4), "1");
    EXPECT_EQ(s.ListView1->topLevelItem(1)->text(1), "(cannot be loaded)");
    EXPECT_EQ(s.lblWordCount->text(), "  3");
    report = s.reportText();
  });
  window->fileDialog.ChosenFiles = {path("three.txt"), path("missing.txt")};
  CorpusCommands::shared().run(QStringLiteral("TextStatisticsForChosenFiles"));
  EXPECT_TRUE(report.startsWith("\r\nWord counts for 2 files  (total:  3 words)\r\n\r\n")) << report.toStdString();
  EXPECT_TRUE(report.contains("Word count   \t3\r\n"));
}

// The five columns keep their shares of the list's width as the window
// opens and whenever it is resized, so the figures are not cut short.
TEST_F(WordListOutputsTest, TextStatisticsColumnsTakeTheirSharesOfTheListsWidth) {
  const auto expectShares = [](QTreeWidget *list) {
    const int w = list->viewport()->width();
    ASSERT_GT(w, 300);
    const int shares[5] = {w * 16 / 64, w * 12 / 80, w * 11 / 80, w * 10 / 80, w * 10 / 86};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(list->columnWidth(c), shares[c]) << c;
  };
  int shown = 0;
  frmWordsLines::setRunner([&](frmWordsLines &s) {
    ++shown;
    s.show();
    QApplication::processEvents();
    expectShares(s.ListView1);
    s.resize(s.width() + 240, s.height() + 40);
    QApplication::processEvents();
    expectShares(s.ListView1);
  });
  window->fileDialog.ChosenFiles = {path("a.txt")};
  CorpusCommands::shared().run(QStringLiteral("TextStatisticsForChosenFiles"));
  EXPECT_EQ(shown, 1);
}

// A file counted once and gone at the next count keeps no figures of the
// first: its row says it cannot be loaded and the total leaves it out.
TEST_F(WordListOutputsTest, AFileGoneSinceTheLastCountKeepsNoOldFigures) {
  QFile f(path("gone.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("one two three\r\n");
  f.close();
  QString report;
  frmWordsLines::setRunner([&](frmWordsLines &s) {
    s.cmdProceed->click();
    ASSERT_EQ(s.ListView1->topLevelItem(0)->text(3), "3");
    ASSERT_TRUE(QFile::remove(path("gone.txt")));
    s.cmdProceed->click();
    const QTreeWidgetItem *row = s.ListView1->topLevelItem(0);
    EXPECT_EQ(row->text(1), "(cannot be loaded)");
    for (int c = 2; c < 5; ++c) EXPECT_TRUE(row->text(c).isEmpty()) << c << " " << row->text(c).toStdString();
    EXPECT_EQ(s.lblWordCount->text(), "  ");
    report = s.reportText();
  });
  window->fileDialog.ChosenFiles = {path("gone.txt")};
  CorpusCommands::shared().run(QStringLiteral("TextStatisticsForChosenFiles"));
  EXPECT_TRUE(report.contains("Word count   \t\r\n")) << report.toStdString();
}

// A character beyond the Basic Multilingual Plane is one character, as the
// text control counts it, though the text holds it as two units.
TEST_F(WordListOutputsTest, TextStatisticsCountACharacterBeyondTheBasicPlaneOnce) {
  QFile f(path("emoji.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QStringLiteral("\U0001F600 a\r\n").toUtf8());
  f.close();
  QString characters, words;
  frmWordsLines::setRunner([&](frmWordsLines &s) {
    s.cmdProceed->click();
    characters = s.ListView1->topLevelItem(0)->text(2);
    words = s.ListView1->topLevelItem(0)->text(3);
  });
  window->fileDialog.ChosenFiles = {path("emoji.txt")};
  CorpusCommands::shared().run(QStringLiteral("TextStatisticsForChosenFiles"));
  EXPECT_EQ(characters, "5");  // the character, a blank, "a" and CR LF
  EXPECT_EQ(words, "2");
}

TEST_F(WordListOutputsTest, EscDuringTheCountStopsItBeforeTheWindowCloses) {
  QFile f(path("one.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("a b\r\n");
  f.close();
  bool counting = false, closedDuringCount = true;
  frmWordsLines::setRunner([&](frmWordsLines &s) {
    s.show();
    QTimer::singleShot(0, &s, [&] {
      counting = s.counting();
      QTest::keyClick(&s, Qt::Key_Escape);
      closedDuringCount = !s.isVisible() && s.counting();
    });
    s.cmdProceed->click();
    EXPECT_FALSE(s.counting());
    EXPECT_FALSE(s.isVisible());
    // The row being counted keeps its old (empty) figures.
    EXPECT_TRUE(s.ListView1->topLevelItem(0)->text(3).isEmpty());
  });
  window->fileDialog.ChosenFiles = {path("one.txt")};
  CorpusCommands::shared().run(QStringLiteral("TextStatisticsForChosenFiles"));
  EXPECT_TRUE(counting);
  EXPECT_FALSE(closedDuringCount);
}


// With a default text extension the walk begins at the first text below a
// heading whose own file is no text, but "only current branch" still means
// the heading's branch: every text below it and none of the next branch.
TEST_F(WordListOutputsTest, TheCurrentBranchFromAHeadingWithoutATextTakesTheWholeBranch) {
  startOnBranchUnderAPicture();
  installWordListWiring(*window);
  ASSERT_EQ(window->NodeCount, 6);
  ASSERT_EQ(window->TextExtension, QStringLiteral("txt"));
  selectNodeInViews(*window, 2);
  int examined = -1;
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    w.optScope[1]->click();
    prompts().queueAnswer(mb::Yes);  // no input forms: every word
    w.cmdAccept->click();
    examined = w.outcome().textsExamined;
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(examined, 2);
}

}  // namespace
}  // namespace vh::corpus
