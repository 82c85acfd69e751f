// VH_Pagewright's macros, code database, case conversion, file calls and
// auxiliary files, each opened from the program's own menu command or key
// and answered through its own controls.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>

#include "common/file_dialogs/file_calls_window.h"
#include "common/text_windows/macros_window.h"
#include "html_editor/document/aid_windows.h"
#include "html_editor/document/pad_tables.h"
#include "common/platform/documents/rtf_tables.h"
#include <QCheckBox>
#include <QComboBox>
#include "common/testing/layout_check.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

const QString kAidViewWarning = QStringLiteral("This option is not available in the TxtPad or Preview mode !");

class PagewrightAidsTest : public PagewrightTest {
 protected:
  // No settings file: the lists and the code database are the files beside
  // the program, the test's folder.
  void SetUp() override { PagewrightTest::SetUp(); }
  void TearDown() override {
    frmMacros::setRunner({});
    frmDictionary::setRunner({});
    frmDictInfo::setRunner({});
    frmCaseConvert::setRunner({});
    frmFileCalls::setRunner({});
    frmAuxFiles::setRunner({});
    frmTableDlg::setRunner({});
    frmTablePosition::setRunner({});
    frmQuickCommands::setRunner({});
    PagewrightTest::TearDown();
  }
  void startHere() {
    start();
    prompts().clear();
  }
  TextControl *box() { return active()->rtfText; }
  void setSource(const QString &text, int start, int length) {
    box()->setText(text);
    box()->setSelStart(start);
    box()->setSelLength(length);
  }
  void menu(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    if (QMenu *m = qobject_cast<QMenu *>(a->parent())) Q_EMIT m->aboutToShow();
    a->trigger();
  }
  void writeFile(const QString &name, const QByteArray &bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray readFile(const QString &name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
};

// --- Macros ---

TEST_F(PagewrightAidsTest, MacroFileIsReadAtStartAndAMacroReplacesTheSelection) {
  writeFile(QStringLiteral("VH_Pagewright.mac"), "first\r\nsecond\r\n<B>third</B>\r\n");
  startHere();
  EXPECT_EQ(G().Macros[3], QStringLiteral("<B>third</B>"));
  setSource(QStringLiteral("one word two"), 4, 4);
  bool shown = false;
  frmMacros::setRunner([&](frmMacros &w) {
    shown = true;
    EXPECT_EQ(w.cmdSaveFile->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(w.cmdNewFile->isHidden());
    EXPECT_EQ(w.cmdInsert->text(), QStringLiteral("&Insert into text"));
    EXPECT_EQ(w.lvMacros->topLevelItemCount(), 256);
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(2));
    w.cmdInsert->click();
  });
  menu("mnuMacro_Macros");
  ASSERT_TRUE(shown);
  EXPECT_EQ(box()->text(), QStringLiteral("one <B>third</B> two"));
  EXPECT_TRUE(box()->dataChanged());
}

TEST_F(PagewrightAidsTest, TheCloseBoxKeepsTheListsEdits) {
  startHere();
  frmMacros::setRunner([](frmMacros &w) {
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(4));
    w.txtMacro->setText(QStringLiteral("edited five"));
    w.cmdPutIntoMacro->click();
    w.reject();  // the title bar's close box
  });
  menu("mnuMacro_Macros");
  EXPECT_EQ(G().Macros[5], QStringLiteral("edited five"));
  EXPECT_EQ(box()->text(), QString());
}

TEST_F(PagewrightAidsTest, TheMacroWindowInsertsIntoTheTextPadInItsViewAndRefusesTheWebPageView) {
  startHere();
  G().Macros[1] = QStringLiteral("pad macro");
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("abc"));
  active()->TxtPad->setSelStart(1);
  active()->TxtPad->setSelLength(1);
  frmMacros::setRunner([](frmMacros &w) {
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(0));
    w.cmdInsert->click();
  });
  menu("mnuMacro_Macros");
  EXPECT_EQ(active()->TxtPad->text(), QStringLiteral("apad macroc"));
  active()->selectTab(view::Source);
  box()->setText(QStringLiteral("<p>page</p>"));
  active()->selectTab(view::WebPage);
  ASSERT_EQ(G().ViewMode, view::WebPage);
  bool shown = false;
  frmMacros::setRunner([&](frmMacros &) { shown = true; });
  prompts().clear();
  menu("mnuMacro_Macros");
  EXPECT_FALSE(shown);
  EXPECT_EQ(lastMessage(), kAidViewWarning);
}

TEST_F(PagewrightAidsTest, BadMacroFilesAreTakenSafely) {
  struct Case {
    QByteArray bytes;
    QString slot1, slot256;
    bool refused;  // a message names the file
  };
  QByteArray many;
  for (int i = 1; i <= 300; ++i) many += "m" + QByteArray::number(i) + "\r\n";
  const QList<Case> cases = {
      // The first 256 are read, and the file is named: the rest would be lost by a save over it.
      {many, QStringLiteral("m1"), QStringLiteral("m256"), true},
      {"a\rb\rc", QStringLiteral("a"), QString(), false},  // lone CRs end lines
      {QByteArray("x\0y\r\n", 5), QStringLiteral("old"), QStringLiteral("old"), true},
  };
  startHere();
  for (const Case &c : cases) {
    writeFile(QStringLiteral("VH_Pagewright.mac"), c.bytes);
    for (int i = 1; i <= 256; ++i) G().Macros[i] = QStringLiteral("old");
    prompts().clear();
    G().ReadMacroFile();
    EXPECT_EQ(G().Macros[1], c.slot1);
    if (!c.refused && c.slot256.isEmpty()) {
      EXPECT_EQ(G().Macros[2], QStringLiteral("b"));
      EXPECT_EQ(G().Macros[4], QStringLiteral("old"));
    } else {
      EXPECT_EQ(G().Macros[256], c.slot256);
    }
    EXPECT_EQ(!prompts().messages.isEmpty(), c.refused);
  }
}

TEST_F(PagewrightAidsTest, AFailedMacroSaveIsSaidAndWritesNothing) {
  startHere();
  writeFile(QStringLiteral("plain"), "a regular file");
  const QString target = path(QStringLiteral("plain/VH_Pagewright.mac"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, QStringLiteral("Save macro list to disk"));
    return target;
  });
  frmMacros::setRunner([](frmMacros &w) {
    w.cmdSaveFile->click();
    w.cmdCancel->click();
  });
  menu("mnuMacro_Macros");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("Possible reason :  ")));
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_NE(G().settings.text(line::MacroFile), target);
}

TEST_F(PagewrightAidsTest, SavedMacrosReadBackTheSame) {
  startHere();
  G().Macros[2] = QStringLiteral("two");
  G().Macros[256] = QStringLiteral("last");
  const QString target = path(QStringLiteral("saved.mac"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
  frmMacros::setRunner([](frmMacros &w) {
    w.cmdSaveFile->click();
    w.cmdCancel->click();
  });
  menu("mnuMacro_Macros");
  EXPECT_EQ(readFile(QStringLiteral("saved.mac")).count("\r\n"), 256);
  EXPECT_EQ(G().settings.text(line::MacroFile), target);
  for (int i = 1; i <= 256; ++i) G().Macros[i].clear();
  G().ReadMacroFile();
  EXPECT_EQ(G().Macros[2], QStringLiteral("two"));
  EXPECT_EQ(G().Macros[256], QStringLiteral("last"));
}

TEST_F(PagewrightAidsTest, AMacroCanHoldADashTypedIntoItsLine) {
  startHere();
  QString line;
  frmMacros::setRunner([&](frmMacros &w) {
    w.show();
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(0));
    w.cmdEdit->click();
    QTest::keyClicks(w.txtMacro, QStringLiteral("<!-- x -->"));
    line = w.txtMacro->text();
    // Each "-" stored the line as it stood before the key.
    EXPECT_EQ(w.lvMacros->topLevelItem(0)->text(1), QStringLiteral("<!-- x -"));
    QTest::keyClick(w.txtMacro, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());  // Enter stores the line, it does not close the window
    w.cmdCancel->click();
  });
  menu("mnuMacro_Macros");
  EXPECT_EQ(line, QStringLiteral("<!-- x -->"));
  EXPECT_EQ(G().Macros[1], QStringLiteral("<!-- x -->"));
}

TEST_F(PagewrightAidsTest, TheSelectedRowsOfTheMacroAndFileCallListsAreReadable) {
  startHere();
  G().Macros[1] = QStringLiteral("first macro");
  bool macrosShown = false, callsShown = false;
  frmMacros::setRunner([&](frmMacros &w) {
    macrosShown = true;
    w.show();
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(0));
    EXPECT_TRUE(vh::test::currentRowReadable(w.lvMacros));
    w.cmdCancel->click();
  });
  menu("mnuMacro_Macros");
  setSource(QStringLiteral("<img src=\"a.gif\"><img src=\"b.png\">"), 0, 0);
  frmFileCalls::setRunner([&](frmFileCalls &w) {
    callsShown = true;
    w.show();
    EXPECT_TRUE(vh::test::currentRowReadable(w.lvFileCalls));
    // Widened, the columns keep their shares of the list.
    w.resize(w.width() + 300, w.height());
    QApplication::processEvents();
    EXPECT_EQ(w.lvFileCalls->columnWidth(0), w.lvFileCalls->width() * 22 / 48);
    // The last column takes the rest, at least its share.
    EXPECT_GE(w.lvFileCalls->columnWidth(1), w.lvFileCalls->width() * 20 / 48);
    w.cmdSelectAll->click();
    EXPECT_TRUE(vh::test::currentRowReadable(w.lvFileCalls));
    w.cmdCancel->click();
  });
  key(Qt::Key_F3, Qt::ControlModifier);
  EXPECT_TRUE(macrosShown);
  EXPECT_TRUE(callsShown);
}

TEST_F(PagewrightAidsTest, MacroFilesTheWindowCannotTakeWholeAreNamedAndNotWrittenOver) {
  QByteArray many;
  for (int i = 1; i <= 300; ++i) many += "m" + QByteArray::number(i) + "\r\n";
  writeFile(QStringLiteral("long.mac"), many);
  writeFile(QStringLiteral("zero.mac"), QByteArray("x\0y\r\n", 5));
  writeFile(QStringLiteral("big.mac"), "a\r\n");
  {
    QFile big(path(QStringLiteral("big.mac")));
    ASSERT_TRUE(big.resize(17LL * 1024 * 1024));  // larger than any macro file, and not read
  }
  startHere();
  G().Macros[1] = QStringLiteral("kept");
  for (const char *name : {"long.mac", "zero.mac", "big.mac"}) {
    const QString chosen = path(QLatin1String(name));
    const QByteArray before = readFile(QLatin1String(name));
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
    QStringList said;
    QString first;
    frmMacros::setRunner([&](frmMacros &w) {
      w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(0));
      w.cmdNewFile->click();
      for (const auto &m : prompts().messages) said << m.text;
      first = w.lvMacros->topLevelItem(0)->text(1);
      prompts().clear();
      w.cmdSaveFile->click();
      for (const auto &m : prompts().messages) said << m.text;
      w.cmdCancel->click();
    });
    prompts().clear();
    menu("mnuMacro_Macros");
    ASSERT_EQ(said.size(), 2) << name;
    EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(chosen))) << name;
    EXPECT_TRUE(said[1].startsWith(QStringLiteral("Cannot save this file :"))) << name;
    EXPECT_EQ(readFile(QLatin1String(name)), before) << name;
    // The long file's first 256 lines are read; the other leaves the list as it was.
    EXPECT_EQ(first, QStringLiteral("m1")) << name;
  }
}

// --- Code database ---

QByteArray codeRtf(const QByteArray &body) { return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + body + "}"; }

TEST_F(PagewrightAidsTest, CodeDatabaseEntriesAreIndexed) {
  const QString longTitle(48, QLatin1Char('t'));
  const QString text = QStringLiteral("intro\n\u00a7One\n<b>\n\u00a7") + longTitle + QStringLiteral("\nx\n\u00a7Last");
  const CodeDatabaseIndex index = indexCodeDatabase(text);
  EXPECT_EQ(index.markers, 3);
  ASSERT_EQ(index.listed.size(), 2);
  EXPECT_EQ(index.listed[0].title, QStringLiteral("One"));
  EXPECT_EQ(text.mid(index.listed[0].marker, index.listed[0].end - index.listed[0].marker),
            QStringLiteral("\u00a7One\n<b>\n"));
  EXPECT_EQ(index.listed[1].title, QStringLiteral("Last"));  // the last line without a line end
  EXPECT_EQ(indexCodeDatabase(QStringLiteral("no markers")).markers, 0);
}

TEST_F(PagewrightAidsTest, CodeDatabaseShowsEachTitleAtItsOwnMarkerAndRetrievesIntoTheSource) {
  writeFile(QStringLiteral("HTM_DB.RTF"),
            codeRtf("\\'a7Alpha\\par <p>one</p>\\par \\'a7ALPHA\\par <p>two</p>\\par "));
  startHere();
  setSource(QStringLiteral("[X]"), 1, 1);
  bool shown = false;
  frmDictionary::setRunner([&](frmDictionary &w) {
    shown = true;
    ASSERT_EQ(w.lstDictionary->count(), 2);
    EXPECT_TRUE(w.rtfLexWindow->toPlainText().contains(QStringLiteral("<COMMENT>Alpha</COMMENT>")));
    w.lstDictionary->setCurrentRow(1);
    w.ShowEntry(1);
    EXPECT_EQ(w.rtfLexWindow->toPlainText(), QStringLiteral("\n\n<COMMENT>ALPHA</COMMENT>\n<p>two</p>"));
    w.cmdRetrieve->click();
  });
  menu("mnuMacro_Dictionary");
  ASSERT_TRUE(shown);
  EXPECT_EQ(box()->text(), QStringLiteral("[\r\n\r\n<COMMENT>ALPHA</COMMENT>\r\n<p>two</p>]"));
  EXPECT_TRUE(box()->dataChanged());
}

TEST_F(PagewrightAidsTest, CodeDatabaseOpensFromItsKeyAndShowsItsFacts) {
  writeFile(QStringLiteral("HTM_DB.RTF"), codeRtf("\\'a7One\\par a\\par \\'a7Two\\par b\\par "));
  startHere();
  QStringList facts;
  frmDictInfo::setRunner([&](frmDictInfo &w) {
    for (QLabel *l : w.labels) facts << l->text();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("database"));
  });
  frmDictionary::setRunner([](frmDictionary &w) {
    w.cmdInfo->click();
    w.cmdCancel->click();
  });
  key(Qt::Key_F7, Qt::ControlModifier);
  ASSERT_EQ(facts.size(), 7);
  EXPECT_EQ(facts[3], QStringLiteral("No of terms   2"));
  EXPECT_TRUE(facts[0].startsWith(QStringLiteral("File  ")));
  EXPECT_FALSE(box()->dataChanged());
}

TEST_F(PagewrightAidsTest, BadCodeDatabasesAreSaidAndTheWindowStaysEmpty) {
  struct Case {
    QByteArray bytes;  // empty: no file
    QString message;
  };
  const QList<Case> cases = {
      {QByteArray(), QStringLiteral("Cannot locate")},
      {codeRtf("no markers here\\par "), QStringLiteral("File does not contain any list markers and")},
      {QByteArray("\x00\x01\x02\x03 binary", 11), QStringLiteral("This file cannot be read as a code database:")},
  };
  startHere();
  for (const Case &c : cases) {
    QFile::remove(path(QStringLiteral("HTM_DB.RTF")));
    if (!c.bytes.isEmpty()) writeFile(QStringLiteral("HTM_DB.RTF"), c.bytes);
    prompts().clear();
    int listed = -1;
    frmDictionary::setRunner([&](frmDictionary &w) {
      listed = w.lstDictionary->count();
      w.cmdRetrieve->click();
    });
    setSource(QStringLiteral("keep"), 0, 4);
    menu("mnuMacro_Dictionary");
    EXPECT_EQ(listed, 0);
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.message.toStdString();
    EXPECT_TRUE(prompts().messages.first().text.contains(c.message)) << prompts().messages.first().text.toStdString();
    // Nothing shown, nothing retrieved: the selection stays.
    EXPECT_EQ(box()->text(), QStringLiteral("keep"));
  }
}

TEST_F(PagewrightAidsTest, TheShippedCodeDatabaseHasEntries) {
  QTextDocument doc;
  QString reason;
  const QString shipped = QStringLiteral(VH_PROJECT_DIR "/html_editor/HTM_DB.RTF");
  ASSERT_TRUE(readCodeDatabase(shipped, &doc, &reason)) << reason.toStdString();
  const CodeDatabaseIndex index = indexCodeDatabase(doc.toPlainText());
  EXPECT_GE(index.listed.size(), 10);
  EXPECT_EQ(index.listed.first().title, QStringLiteral("Basic page"));
}

// --- Case conversion ---

TEST_F(PagewrightAidsTest, CaseConversionAsksAndConvertsTheSelection) {
  startHere();
  setSource(QStringLiteral("one Word two"), 4, 4);
  frmCaseConvert::setRunner([](frmCaseConvert &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Case conversion"));
    w.Option1->setChecked(true);
    w.cmdOk->click();
  });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(box()->text(), QStringLiteral("one WORD two"));
  box()->setSelStart(4);
  box()->setSelLength(4);
  // With neither option chosen, Ok lower-cases.
  frmCaseConvert::setRunner([](frmCaseConvert &w) { w.cmdOk->click(); });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(box()->text(), QStringLiteral("one word two"));
  // Cancel leaves the text.
  box()->setSelStart(0);
  box()->setSelLength(3);
  frmCaseConvert::setRunner([](frmCaseConvert &w) {
    w.Option1->setChecked(true);
    w.cmdCancel->click();
  });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(box()->text(), QStringLiteral("one word two"));
}

TEST_F(PagewrightAidsTest, CaseConversionOfTheSourceKeepsItsCharacterReferences) {
  startHere();
  // The selection runs to the very end of the text.
  const QString text = QStringLiteral("<p>Gr&uuml;&szlig;e&nbsp;\u00f6</p>");
  setSource(text, 3, int(text.size()) - 3);
  frmCaseConvert::setRunner([](frmCaseConvert &w) {
    w.Option1->setChecked(true);
    w.cmdOk->click();
  });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(box()->text(), QStringLiteral("<p>GR&Uuml;&szlig;E&nbsp;\u00d6</P>"));
  EXPECT_TRUE(box()->dataChanged());
  box()->setSelStart(0);
  box()->setSelLength(box()->textLength());
  frmCaseConvert::setRunner([](frmCaseConvert &w) { w.cmdOk->click(); });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(box()->text(), QStringLiteral("<p>gr&uuml;&szlig;e&nbsp;\u00f6</p>"));
}

// A selection already in the case chosen is no change of the page.
TEST_F(PagewrightAidsTest, CaseConversionThatChangesNothingLeavesThePageUnaltered) {
  startHere();
  setSource(QStringLiteral("<P>ONE &Auml;</P>"), 0, 16);
  box()->setDataChanged(false);
  frmCaseConvert::setRunner([](frmCaseConvert &w) {
    w.Option1->setChecked(true);
    w.cmdOk->click();
  });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(box()->text(), QStringLiteral("<P>ONE &Auml;</P>"));
  EXPECT_FALSE(box()->dataChanged());
  frmCaseConvert::setRunner([](frmCaseConvert &w) { w.cmdOk->click(); });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(box()->text(), QStringLiteral("<p>one &auml;</p>"));
  EXPECT_TRUE(box()->dataChanged());
  EXPECT_EQ(G().DocumentSlots[1].Altered, -1);
}

TEST_F(PagewrightAidsTest, CaseConversionKeepsEachPiecesFormatInTheTextPad) {
  startHere();
  active()->selectTab(view::TextPad);
  TextControl *pad = active()->TxtPad;
  pad->setText(QStringLiteral("bold stra\u00dfe plain"));  // "\u00df" grows into "SS"
  {
    QTextCursor c(pad->editor()->document());
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
  }
  pad->setSelStart(0);
  pad->setSelLength(int(pad->text().size()));
  frmCaseConvert::setRunner([](frmCaseConvert &w) {
    w.Option1->setChecked(true);
    w.cmdOk->click();
  });
  menu("mnuEdit_CaseConvert");
  EXPECT_EQ(pad->text(), QStringLiteral("BOLD STRASSE PLAIN"));
  const auto boldAt = [pad](int at) {
    QTextCursor c(pad->editor()->document());
    c.setPosition(at + 1);
    return c.charFormat().fontWeight() == QFont::Bold;
  };
  EXPECT_TRUE(boldAt(0));
  EXPECT_TRUE(boldAt(3));
  EXPECT_FALSE(boldAt(6));
  EXPECT_FALSE(boldAt(15));
  // The whole converted text stays selected.
  EXPECT_EQ(pad->selText(), QStringLiteral("BOLD STRASSE PLAIN"));
  EXPECT_TRUE(pad->dataChanged());
}

TEST_F(PagewrightAidsTest, CaseConversionWithoutASelectionWarnsAndOpensNothing) {
  startHere();
  setSource(QStringLiteral("text"), 1, 0);
  bool shown = false;
  frmCaseConvert::setRunner([&](frmCaseConvert &) { shown = true; });
  menu("mnuEdit_CaseConvert");
  EXPECT_FALSE(shown);
  ASSERT_FALSE(prompts().messages.isEmpty());
}

TEST_F(PagewrightAidsTest, SpecialCharactersAreHandedBackAsTheCharactersThemselves) {
  struct Case {
    int row;
    bool replace, cancel;
    QString text;
    int target;
  };
  const QList<Case> cases = {
      {0, false, false, QStringLiteral("\r\n"), 0},
      {4, true, false, QStringLiteral("\t"), 1},
      {1, false, true, QString(), -1},
  };
  for (const Case &c : cases) {
    frmSpecial::setRunner([&](frmSpecial &w) {
      ASSERT_EQ(w.lstSpecial->count(), 5);
      EXPECT_EQ(w.lstSpecial->currentRow(), 0);
      EXPECT_EQ(w.lstSpecial->item(3)->text(), QStringLiteral(" Hard page break (FF)"));
      EXPECT_EQ(w.cmdFind->text(), QStringLiteral("Enter into &Find string"));
      w.lstSpecial->setCurrentRow(c.row);
      (c.cancel ? w.cmdCancel : c.replace ? w.cmdReplace : w.cmdFind)->click();
    });
    const SpecialCodeChoice chosen = PickSpecialCharacter();
    EXPECT_EQ(chosen.text, c.text);
    EXPECT_EQ(chosen.target, c.target);
  }
  frmSpecial::setRunner({});
}

// --- File calls ---

TEST_F(PagewrightAidsTest, FileCallsAreFoundByTheirEndings) {
  struct Case {
    QString text;
    QStringList calls;
  };
  const QList<Case> cases = {
      {QStringLiteral("<img src=\"pictures/pic.jpg\"><img src=\"pictures/pic.jpg\">"), {QStringLiteral("pic.jpg")}},
      {QStringLiteral("<a href='page.html#top'>"), {QStringLiteral("page.html")}},
      {QStringLiteral("<IMG SRC=\"PIC.JPG\">"), {QStringLiteral("PIC.JPG")}},
      {QStringLiteral("\"C:\\dir\\pic.gif\""), {QStringLiteral("C:\\dir\\pic.gif")}},
      // A call at a line start does not take the line before.
      {QStringLiteral("first line\r\nnext.htm\ttab.png\r\n"), {QStringLiteral("next.htm"), QStringLiteral("tab.png")}},
      {QStringLiteral("a.pdf b.docx c.txt d.rtf e.bmp"),
       {QStringLiteral("a.pdf"), QStringLiteral("d.rtf"), QStringLiteral("c.txt"), QStringLiteral("b.docx"),
        QStringLiteral("e.bmp")}},
      {QStringLiteral("no calls at all"), {}},
  };
  for (const Case &c : cases) {
    QList<FileCall> calls;
    EXPECT_EQ(CollectFileCalls(c.text, QString(), calls), !c.calls.isEmpty()) << c.text.toStdString();
    QStringList found;
    for (const FileCall &f : calls) found << f.call;
    QStringList expected = c.calls;
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << c.text.toStdString();
  }
}

TEST_F(PagewrightAidsTest, FileCallsOfThePageAreListedAndCopiedFromTheirKey) {
  startHere();
  setSource(QStringLiteral("<img src=\"a.gif\">\r\n<a href=\"b.htm\">"), 0, 0);
  QStringList rows;
  QString caption;
  frmFileCalls::setRunner([&](frmFileCalls &w) {
    for (int i = 0; i < w.lvFileCalls->topLevelItemCount(); ++i) rows << w.lvFileCalls->topLevelItem(i)->text(0);
    caption = w.Frame1->title();
    w.cmdSelectAll->click();
    w.chkSecondField->setChecked(true);
    w.cmdCopy->click();
    w.cmdCancel->click();
  });
  key(Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(rows, (QStringList{QStringLiteral("b.htm"), QStringLiteral("a.gif")}));
  EXPECT_EQ(caption, QStringLiteral("  2 file calls in current text  "));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b.htm\t\r\na.gif\t\r\n"));
}

TEST_F(PagewrightAidsTest, APageWithoutFileCallsSaysSo) {
  startHere();
  setSource(QStringLiteral("<p>nothing</p>"), 0, 0);
  int rows = -1;
  frmFileCalls::setRunner([&](frmFileCalls &w) { rows = w.lvFileCalls->topLevelItemCount(); });
  menu("mnuFile_Filecalls");
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(lastMessage(), QStringLiteral("No file calls in the current text / files."));
}

TEST_F(PagewrightAidsTest, FileCallsOfSeveralFilesNameTheFirstContainingFile) {
  startHere();
  writeFile(QStringLiteral("one.htm"), "<img src=\"x.jpg\">");
  writeFile(QStringLiteral("two.htm"), "<img src=\"x.jpg\"><img src=\"y.png\">");
  writeFile(QStringLiteral("bin.dat"), QByteArray("\x00\x01\xff\xfe", 4));
  frmFileCalls w(frmFileCalls::Form::PageCalls);
  w.FillFromFiles({{path(QStringLiteral("one.htm")), QStringLiteral("one.htm")},
                   {path(QStringLiteral("two.htm")), QStringLiteral("two.htm")},
                   {path(QStringLiteral("bin.dat")), QStringLiteral("bin.dat")},
                   {path(QStringLiteral("missing.htm")), QStringLiteral("missing.htm")}});
  ASSERT_EQ(w.calls.size(), 2);
  EXPECT_EQ(w.calls[0].call, QStringLiteral("x.jpg"));
  EXPECT_EQ(w.calls[0].containingFile, QStringLiteral("one.htm"));
  EXPECT_EQ(w.calls[1].containingFile, QStringLiteral("two.htm"));
  EXPECT_EQ(w.Frame1->title(), QStringLiteral("  2 file calls in 2 files  "));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("missing.htm")));
}

// Several pages scanned into one list with one set of the calls held: a
// call a later page repeats is not added again, as when each page starts
// from the list alone.
TEST_F(PagewrightAidsTest, PagesScannedWithOneHeldSetListEachCallOnce) {
  const QStringList pages{QStringLiteral("<img src=\"a.gif\"> <a href=\"b.htm\">"),
                          QStringLiteral("<a href=\"b.htm\"> c.png"), QStringLiteral("a.gif b.htm")};
  QList<FileCall> alone, held;
  QSet<QString> known;
  QList<bool> addedAlone, addedHeld;
  for (const QString &page : pages) {
    addedAlone << CollectFileCalls(page, page.left(3), alone);
    addedHeld << CollectFileCalls(page, page.left(3), held, known);
  }
  EXPECT_EQ(addedHeld, (QList<bool>{true, true, false}));
  EXPECT_EQ(addedAlone, addedHeld);
  ASSERT_EQ(held.size(), 3);
  ASSERT_EQ(alone.size(), held.size());
  for (qsizetype i = 0; i < held.size(); ++i) {
    EXPECT_EQ(alone[i].call, held[i].call);
    EXPECT_EQ(alone[i].containingFile, held[i].containingFile);
  }
  EXPECT_EQ(known.size(), 3);
}

TEST_F(PagewrightAidsTest, LargePagesAreScannedInOnePassAndTheListIsBounded) {
  // No head ends anywhere: a "name" as long as the page is no call, and the
  // scan does not walk back to the page's start for every find.
  QString noBlanks;
  for (int i = 0; i < 400000; ++i) noBlanks += QStringLiteral("x.htm");
  QList<FileCall> calls;
  EXPECT_TRUE(CollectFileCalls(noBlanks, QString(), calls));
  // Only the finds whose call from the page's start is short enough: "x.htmx.h" and so on.
  EXPECT_EQ(calls.size(), (kLongestFileCall - 8) / 5 + 1);
  for (const FileCall &c : calls) EXPECT_LE(c.call.size(), kLongestFileCall);
  calls.clear();
  EXPECT_FALSE(CollectFileCalls(QString(kLongestFileCall, QLatin1Char('a')) + QStringLiteral(".gif"), QString(), calls));
  EXPECT_TRUE(CollectFileCalls(QString(kLongestFileCall - 4, QLatin1Char('a')) + QStringLiteral(".gif"), QString(), calls));
  // More calls than a list holds: the first ones, and the window says so.
  QString many;
  for (int i = 0; i < kMostFileCalls + 100; ++i) many += QStringLiteral("n%1.gif ").arg(i);
  startHere();
  setSource(many, 0, 0);
  int rows = 0;
  frmFileCalls::setRunner([&](frmFileCalls &w) {
    rows = w.lvFileCalls->topLevelItemCount();
    w.cmdCancel->click();
  });
  menu("mnuFile_Filecalls");
  EXPECT_EQ(rows, kMostFileCalls);
  EXPECT_EQ(lastMessage(), QStringLiteral("Only the first %1 file calls are listed.").arg(kMostFileCalls));
}

// --- Auxiliary files ---

TEST_F(PagewrightAidsTest, AuxiliaryFilesTakeAChosenFileAtOnce) {
  startHere();
  const QString chosen = path(QStringLiteral("other.mac"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, QStringLiteral("Open"));
    return chosen;
  });
  QStringList boxes;
  frmAuxFiles::setRunner([&](frmAuxFiles &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Names of auxiliary files"));
    ASSERT_EQ(w.rows.size(), 6);
    w.rows[2].browse->click();
    for (const auto &r : w.rows) boxes << r.box->text();
    w.cmdOk->click();
  });
  menu("mnuFormat_AuxFiles");
  EXPECT_EQ(G().settings.text(line::MacroFile), chosen);
  ASSERT_EQ(boxes.size(), 6);
  EXPECT_EQ(boxes[2], QDir::toNativeSeparators(chosen));
  EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("HTM_DB.RTF")));
}

// --- The quick command menu ---

TEST_F(PagewrightAidsTest, TheQuickMenuOpensTheCodeDatabase) {
  writeFile(QStringLiteral("HTM_DB.RTF"), codeRtf("\\'a7One\\par a\\par "));
  startHere();
  bool shown = false;
  frmDictionary::setRunner([&](frmDictionary &w) {
    shown = true;
    w.cmdCancel->click();
  });
  frmQuickCommands::setRunner([](frmQuickCommands &m) {
    QAction *a = m.findChild<QAction *>(QStringLiteral("mnuQuick19"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), QStringLiteral("C&ode database"));
    a->trigger();
  });
  QTest::mouseClick(box()->editor()->viewport(), Qt::RightButton);
  EXPECT_TRUE(shown);
}

TEST_F(PagewrightAidsTest, TheQuickMenuTakesTheMenuFontOfTheMainWindow) {
  startHere();
  QFont font(QStringLiteral("Serif"));
  font.setPointSize(15);
  font.setBold(true);
  frame->menuBar()->setFont(font);
  QFont shown;
  frmQuickCommands::setRunner([&](frmQuickCommands &m) { shown = m.font(); });
  QTest::mouseClick(box()->editor()->viewport(), Qt::RightButton);
  EXPECT_EQ(shown.pointSize(), 15);
  EXPECT_TRUE(shown.bold());
  EXPECT_EQ(shown.family(), font.family());
}

// --- Text pad tables ---

class PagewrightPadTablesTest : public PagewrightAidsTest {
 protected:
  void SetUp() override {
    PagewrightAidsTest::SetUp();
    startHere();
    active()->selectTab(view::TextPad);
  }
  TextControl *pad() { return active()->TxtPad; }
  // A table made through the create window with the given boxes.
  void makeTable(const QString &rows, const QString &columns, const QString &width) {
    frmTableDlg::setRunner([=](frmTableDlg &w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Create a table"));
      w.cboRows->setCurrentText(rows);
      w.cboColumns->setCurrentText(columns);
      w.cboCellWidth->setCurrentText(width);
      w.btnOk->click();
    });
    menu("mnuTextPad_EnterTable");
  }
};

TEST_F(PagewrightPadTablesTest, ATableIsMadeAtTheCaretByItsMenuCommand) {
  pad()->setText(QString());
  makeTable(QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("1800"));
  const int id = pad()->tableAtInputPos();
  ASSERT_NE(id, 0);
  EXPECT_EQ(pad()->tableRows(id), 3);
  EXPECT_EQ(pad()->tableColumns(id), 3);
  EXPECT_EQ(pad()->tableCellAttribute(id, 2, 3, rtf::CellPosition), 200 + 2 * 1800);
  EXPECT_EQ(readPadTable(*pad(), id).columnList, QStringLiteral("1: 1800; 2: 1800; 3: 1800; "));
  // Inside the table a new one is refused and the window closes.
  prompts().clear();
  bool closed = false;
  frmTableDlg::setRunner([&](frmTableDlg &w) {
    w.btnOk->click();
    closed = w.result() == QDialog::Rejected && !w.isVisible();
  });
  menu("mnuTextPad_EnterTable");
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The text cursor is currently inside a table.")));
}

// A selection that begins the pad's text stays in it: the two lines a
// table at the start takes go in before it, also when no table can be made.
TEST_F(PagewrightPadTablesTest, ASelectionAtTheStartOfThePadStaysWhenATableIsMadeThere) {
  const QString text = QString::fromUtf8("Erste Zeile \u00E4\u00F6\u00FC & <b> \U0001F600\r\nZweite");
  struct Case {
    const char *columns;
    bool made;
  };
  for (const Case &c : {Case{"2", true}, Case{"64", false}}) {
    pad()->setText(text);
    pad()->setSelStart(0);
    pad()->setSelLength(18);
    prompts().clear();
    makeTable(QStringLiteral("2"), QString::fromLatin1(c.columns), QStringLiteral("600"));
    if (c.made) {
      ASSERT_NE(pad()->tableAtInputPos(), 0);
      EXPECT_TRUE(pad()->text().startsWith(QStringLiteral("\r\n\r\n"))) << pad()->text().toStdString();
      EXPECT_TRUE(pad()->text().endsWith(text)) << pad()->text().toStdString();
    } else {
      EXPECT_EQ(pad()->text(), text);
      EXPECT_TRUE(lastMessage().contains(QStringLiteral("cannot be made"))) << lastMessage().toStdString();
    }
  }
}

TEST_F(PagewrightPadTablesTest, TheCreateWindowOffersTheRememberedBorderAndOffset) {
  pad()->setText(QString());
  QString border, offset;
  frmTableDlg::setRunner([&](frmTableDlg &w) {
    border = w.cboCellBorderWidth->currentText();
    offset = w.cboCellTextGap->currentText();
    w.cboCellBorderWidth->setCurrentText(QStringLiteral("3"));
    w.cboCellTextGap->setCurrentText(QStringLiteral("40"));
    w.btnOk->click();
  });
  menu("mnuTextPad_EnterTable");
  // Nothing remembered yet: the start values.
  EXPECT_EQ(border, QStringLiteral("0"));
  EXPECT_EQ(offset, QStringLiteral("0"));
  const int id = pad()->tableAtInputPos();
  ASSERT_NE(id, 0);
  EXPECT_EQ(pad()->tableCellAttribute(id, 2, 2, rtf::CellBorder), 3);
  EXPECT_EQ(pad()->tableCellAttribute(id, 2, 2, rtf::CellGapLeft), 40);
  EXPECT_EQ(G().settings.number(55), 3);
  EXPECT_EQ(G().settings.number(56), 40);
  pad()->setSelStart(pad()->text().size());
  frmTableDlg::setRunner([&](frmTableDlg &w) {
    border = w.cboCellBorderWidth->currentText();
    offset = w.cboCellTextGap->currentText();
    w.btnCancel->click();
  });
  menu("mnuTextPad_EnterTable");
  EXPECT_EQ(border, QStringLiteral("3"));
  EXPECT_EQ(offset, QStringLiteral("40"));
}

TEST_F(PagewrightPadTablesTest, BadTableBoxesAreSaidAndEscapeMakesNoTable) {
  for (const QString &width :
       {QStringLiteral("0"), QStringLiteral("wide"), QStringLiteral("-3"), QStringLiteral("999999999")}) {
    pad()->setText(QStringLiteral("text"));
    prompts().clear();
    makeTable(QStringLiteral("2"), QStringLiteral("2"), width);
    EXPECT_EQ(pad()->text(), QStringLiteral("text")) << width.toStdString();
    ASSERT_FALSE(prompts().messages.isEmpty()) << width.toStdString();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Column width must be")));
  }
  frmTableDlg::setRunner([](frmTableDlg &w) {
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  menu("mnuTextPad_EnterTable");
  EXPECT_EQ(pad()->text(), QStringLiteral("text"));
}

TEST_F(PagewrightPadTablesTest, AlteringAppliesTheTickedChangesAndCentringNeverGoesNegative) {
  pad()->setText(QString());
  makeTable(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1800"));
  const int id = pad()->tableAtInputPos();
  ASSERT_NE(id, 0);
  frmTablePosition::setRunner([](frmTablePosition &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Alter table parameters"));
    EXPECT_EQ(w.lblAllColumns->text(), QStringLiteral("1: 1800; 2: 1800; 3: 1800; "));
    w.Option1->setChecked(true);
    w.Option5->setChecked(true);  // unticks "Alter all column widths"
    EXPECT_FALSE(w.Option1->isChecked());
    w.chkForEntireRow->setChecked(true);
    EXPECT_TRUE(w.chkAlterColour->isChecked());
    w.chkAlterColour->setChecked(false);
    w.chkForEntireRow->setChecked(false);
    w.Option1->setChecked(true);
    w.cboCellWidth->setCurrentText(QStringLiteral("1000"));
    w.Option2->setChecked(true);
    w.TableLeftMarginText->setText(QStringLiteral("0"));
    w.btnOk->click();
  });
  menu("mnuTextPad_AlterTable");
  EXPECT_EQ(pad()->tableCellAttribute(id, 1, 1, rtf::CellWidth), 1000);
  EXPECT_EQ(pad()->tableCellAttribute(id, 2, 1, rtf::CellPosition), 0);
  EXPECT_EQ(pad()->tableCellAttribute(id, 2, 3, rtf::CellPosition), 2000);
  EXPECT_TRUE(pad()->dataChanged());
  // Escape changes nothing.
  frmTablePosition::setRunner([](frmTablePosition &w) {
    w.Option1->setChecked(true);
    w.cboCellWidth->setCurrentText(QStringLiteral("3000"));
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  menu("mnuTextPad_AlterTable");
  EXPECT_EQ(pad()->tableCellAttribute(id, 1, 1, rtf::CellWidth), 1000);
  // Centred: half of what the page's text width leaves.
  frmTablePosition::setRunner([](frmTablePosition &w) { w.cmdCentre->click(); });
  menu("mnuTextPad_AlterTable");
  const int room = pad()->pageWidth() - pad()->pageMarginL() - pad()->pageMarginR();
  EXPECT_EQ(pad()->tableCellAttribute(id, 1, 1, rtf::CellPosition), std::max(0, (room - 3000) / 2));
  EXPECT_EQ(centredTableOffset(12240, 1800, 1800, 20000), 0);
  EXPECT_EQ(centredTableOffset(12240, 1800, 1800, 3000), 2820);
}

// A table whose first row has a merged cell (an HTML table with a heading
// across two columns, pasted into the pad) takes the new margin and widths
// as the others do, its text untouched.
TEST_F(PagewrightPadTablesTest, AlteringATableWithAMergedCellLinesItsCellsUp) {
  pad()->setText(QString());
  makeTable(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1800"));
  const int id = pad()->tableAtInputPos();
  ASSERT_NE(id, 0);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) pad()->setTableCellText(id, r, c, QString::fromUtf8("Z%1%2 \u00E4&<b>").arg(r).arg(c));
  QTextTable *table = pad()->editor()->textCursor().currentTable();
  ASSERT_TRUE(table);
  table->mergeCells(0, 0, 1, 2);
  const QString text = pad()->text();
  for (const char *button : {"btnOk", "cmdCentre"}) {
    frmTablePosition::setRunner([button](frmTablePosition &w) {
      w.Option1->setChecked(true);
      w.cboCellWidth->setCurrentText(QStringLiteral("2000"));
      w.Option2->setChecked(true);
      w.TableLeftMarginText->setText(QStringLiteral("0"));
      w.findChild<QPushButton *>(QLatin1String(button))->click();
    });
    menu("mnuTextPad_AlterTable");
    const int left = pad()->tableCellAttribute(id, 2, 1, rtf::CellPosition);
    if (QLatin1String(button) == QLatin1String("btnOk")) EXPECT_EQ(left, 0);
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(pad()->tableCellAttribute(id, r, 1, rtf::CellPosition), left) << button << " row " << r;
      EXPECT_EQ(pad()->tableCellAttribute(id, r, 3, rtf::CellPosition), left + 4000) << button << " row " << r;
    }
    EXPECT_EQ(pad()->text(), text) << button;
  }
}

TEST_F(PagewrightPadTablesTest, AlteringOutsideATableOrTheTextPadChangesNothing) {
  pad()->setText(QStringLiteral("no table"));
  frmTablePosition::setRunner([](frmTablePosition &w) {
    EXPECT_TRUE(w.lblAllColumns->text().isEmpty());
    w.Option1->setChecked(true);
    w.btnOk->click();
  });
  menu("mnuTextPad_AlterTable");
  EXPECT_EQ(pad()->text(), QStringLiteral("no table"));
  active()->selectTab(view::Source);
  bool shown = false;
  frmTablePosition::setRunner([&](frmTablePosition &) { shown = true; });
  prompts().clear();
  // The pad's menu is the pad view's; the command itself refuses elsewhere.
  ASSERT_TRUE(active()->runClack(QStringLiteral("mnuTextPad_AlterTable_Clack")));
  EXPECT_FALSE(shown);
  EXPECT_EQ(lastMessage(), kAidViewWarning);
}

TEST_F(PagewrightPadTablesTest, TheMarginShownIsTheFirstCellOfTheLastRowReachingFurtherRight) {
  pad()->setText(QString());
  makeTable(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1800"));
  const int id = pad()->tableAtInputPos();
  ASSERT_NE(id, 0);
  // Row 1 from 200, row 2 from 100 but reaching 1900: row 2 gives the margin.
  pad()->setTableCellAttribute(id, 2, 1, rtf::CellPosition, 100);
  pad()->setTableCellAttribute(id, 2, 2, rtf::CellPosition, 1900);
  EXPECT_EQ(readPadTable(*pad(), id).leftMargin, 100);
  QString shown;
  frmTablePosition::setRunner([&](frmTablePosition &w) {
    shown = w.TableLeftMarginText->text();
    w.btnCancel->click();
  });
  menu("mnuTextPad_AlterTable");
  EXPECT_EQ(shown, QStringLiteral("100"));
}

// Three pages, each given its aid through the program's own menus: a macro
// in the first, a code-database entry in the second, a pad table in the
// third; each page keeps only its own.
TEST_F(PagewrightAidsTest, ThreePagesTakeAMacroACodeEntryAndAPadTableFromTheirMenus) {
  writeFile(QStringLiteral("VH_Pagewright.mac"), "<HR>\r\n");
  writeFile(QStringLiteral("HTM_DB.RTF"), codeRtf("\\'a7Rule\\par <HR SIZE=2>\\par "));
  startHere();
  mdiDocForm *first = active();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  mdiDocForm *second = active();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  mdiDocForm *third = active();
  ASSERT_TRUE(first && second && third && first != second && second != third);
  const auto activate = [this](mdiDocForm *d) {
    for (QMdiSubWindow *sub : frame->mdiArea->subWindowList())
      if (sub->widget() == d) frame->mdiArea->setActiveSubWindow(sub);
    ASSERT_EQ(active(), d);
  };
  activate(first);
  frmMacros::setRunner([](frmMacros &w) {
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(0));
    w.cmdInsert->click();
  });
  menu("mnuMacro_Macros");
  activate(second);
  frmDictionary::setRunner([](frmDictionary &w) {
    ASSERT_EQ(w.lstDictionary->count(), 1);
    w.cmdRetrieve->click();
  });
  menu("mnuMacro_Dictionary");
  activate(third);
  third->selectTab(view::TextPad);
  frmTableDlg::setRunner([](frmTableDlg &w) { w.btnOk->click(); });
  menu("mnuTextPad_EnterTable");
  EXPECT_EQ(first->rtfText->text(), QStringLiteral("<HR>"));
  EXPECT_TRUE(second->rtfText->text().contains(QStringLiteral("<COMMENT>Rule</COMMENT>\r\n<HR SIZE=2>")));
  EXPECT_NE(third->TxtPad->tableAtInputPos(), 0);
  EXPECT_EQ(first->TxtPad->tableAtInputPos(), 0);
  EXPECT_TRUE(third->rtfText->text().isEmpty());
  for (mdiDocForm *d : {first, second}) EXPECT_TRUE(d->rtfText->dataChanged());
  EXPECT_TRUE(third->TxtPad->dataChanged());
}

// The alteration window opens where it was closed, inside the work area
// even when it was left beyond it.
TEST_F(PagewrightPadTablesTest, TheAlterationWindowKeepsItsPlaceInsideTheWorkArea) {
  pad()->setText(QString());
  makeTable(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1800"));
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  struct Case {
    QPoint left;
    bool kept;
  };
  for (const Case &c : {Case{area.topLeft() + QPoint(40, 30), true}, Case{area.bottomRight() + QPoint(900, 700), false}}) {
    frmTablePosition::setRunner([&](frmTablePosition &w) {
      w.move(c.left);
      w.btnCancel->click();
    });
    menu("mnuTextPad_AlterTable");
    QRect opened;
    frmTablePosition::setRunner([&](frmTablePosition &w) {
      opened = w.frameGeometry();
      w.btnCancel->click();
    });
    menu("mnuTextPad_AlterTable");
    EXPECT_TRUE(area.contains(opened)) << opened.x() << "," << opened.y();
    if (c.kept) EXPECT_EQ(opened.topLeft(), c.left);
  }
}

TEST_F(PagewrightPadTablesTest, DeletingRowsAsksFirst) {
  pad()->setText(QString());
  makeTable(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1800"));
  const int id = pad()->tableAtInputPos();
  ASSERT_NE(id, 0);
  prompts().queueAnswer(mb::No);
  frmTablePosition::setRunner([](frmTablePosition &w) { w.cmdTableDelLines->click(); });
  menu("mnuTextPad_AlterTable");
  EXPECT_EQ(pad()->tableRows(id), 3);
  EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to delete selected rows from the current table ?"));
  prompts().queueAnswer(mb::Yes);
  menu("mnuTextPad_AlterTable");
  EXPECT_EQ(pad()->tableRows(id), 2);
}

}  // namespace
}  // namespace vh::pagewright::test
