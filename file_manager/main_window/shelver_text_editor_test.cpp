// VH_Shelver's internal editors from the file list: a plain text in the text
// editor window, and the fields of a rich text in the secondary text window
// with the field editor, the field list and the field contents window.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "file_manager/core/test_settings_lines.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/testing/environment_override.h"
#include "common/file_dialogs/file_information_window.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/settings_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverTextEditorTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/notes.txt", "caf\xE9 notes\r\n");
    writeFile("texts/harbour.rtf", "{\\rtf1\\ansi Harbour notes\\par}");
    writeFile("texts/other.txt", "other text\r\n");
    writeFile("texts/Untitled notes.txt", "first line\r\n");
  }
  void SetUp() override {
    ShelverFixture::SetUp();
    setSaveNoticePause(0);
    setClosingBoxRunner([this](QWidget *) {
      ++questions;
      Host::current().setValue(QStringLiteral("CloseFileDecision"), decision);
    });
  }
  void TearDown() override {
    setClosingBoxRunner({});
    setSaveNoticePause(500);
    frmViewEditField::setRunner({});
    frmListFields::setRunner({});
    frmShowFieldContents::setRunner({});
    ShelverFixture::TearDown();
  }
  void selectName(const QString &name) {
    window->dirListView->setFocus();
    window->selectNames({name});
  }
  // The list's file opened with Enter, the editor left open beside the list.
  text_editor::frm_RTF_ASC *openFromList(const QString &name) {
    text_editor::frm_RTF_ASC::setOpenedHook({});
    selectName(name);
    QTest::keyClick(window->dirListView, Qt::Key_Return);
    QApplication::processEvents();
    return text_editor::frm_RTF_ASC::loaded();
  }
  // Closes the editor without saving its text.
  void closeUnsaved(text_editor::frm_RTF_ASC &editor) {
    decision = closedecision::NoSave;
    editor.cmdExitProg->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static QAction *actionNamed(QWidget &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // notes.txt opened from the list with Enter, the editor left open.
  text_editor::frm_RTF_ASC *openNotesFromTheList(const QByteArray &settingsFile = QByteArray()) {
    start({root}, settingsFile);
    text_editor::frm_RTF_ASC::setOpenedHook({});
    selectName("notes.txt");
    QTest::keyClick(window->dirListView, Qt::Key_Return);
    QApplication::processEvents();
    return text_editor::frm_RTF_ASC::loaded();
  }
  // "notes" made a link through the editor's Create new field; its place.
  static int linkNotes(TextControl &t, QAction &insert) {
    const int notesAt = int(t.text().indexOf("notes"));
    t.setSelStart(notesAt);
    t.setSelLength(5);
    frmViewEditField::setRunner([](frmViewEditField &e) {
      e.optHyperlink->setChecked(true);
      e.txtFieldURL->setText("https://example.org/harbour");
      e.cmdNewField->click();
    });
    insert.trigger();
    return notesAt;
  }
  int questions = 0;
  int decision = closedecision::NoSave;
};

TEST_F(ShelverTextEditorTest, APlainTextFromTheListIsEditedSavedAndClosedWithTheQuestion) {
  start({root});
  // The editor stays open beside the list, as the program shows it.
  text_editor::frm_RTF_ASC::setOpenedHook({});
  selectName("notes.txt");
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->isModal()) << "the list stays usable beside it";
  EXPECT_EQ(editor->FilePath, root + "/notes.txt");
  EXPECT_EQ(editor->ThisTextCtrl->text(), QString::fromUtf8("caf\xC3\xA9 notes\r\n"));
  EXPECT_TRUE(viewed.isEmpty()) << "not the secondary text window";

  QTextEdit *box = editor->ThisTextCtrl->editor();
  box->setFocus();
  editor->ThisTextCtrl->setSelStart(0);
  QTest::keyClicks(box, "My ");
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  // Saved as it came: Windows-1252, CR LF.
  EXPECT_EQ(readFile("texts/notes.txt"), QByteArray("My caf\xE9 notes\r\n"));
  EXPECT_FALSE(editor->hasChanges());
  EXPECT_EQ(questions, 0);

  // Altered again: the question first; Cancel keeps the window and the text.
  QTest::keyClicks(box, "x");
  decision = closedecision::Cancel;
  editor->cmdExitProg->click();
  QApplication::processEvents();
  EXPECT_EQ(questions, 1);
  ASSERT_EQ(text_editor::frm_RTF_ASC::loaded(), editor);
  // "&No save" closes it and leaves the file as saved.
  decision = closedecision::NoSave;
  QPointer<text_editor::frm_RTF_ASC> gone = editor;
  editor->cmdExitProg->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(questions, 2);
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(readFile("texts/notes.txt"), QByteArray("My caf\xE9 notes\r\n"));
  // The file went into the program's recent files.
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/notes.txt"));
}

// F5 loads a file chosen in the program's recent files, F11 inserts the
// calculator's result after the selection, and the small explorer goes to
// the main window's folder: none of them says it is not available.
TEST_F(ShelverTextEditorTest, RecentFilesCalculatorAndSmallExplorerReachTheProgramsWindows) {
  start({root});
  test::EnvironmentOverride env;
  installSmallExplorer(env);
  window->recentFiles.add(root + "/other.txt");
  text_editor::frm_RTF_ASC *editor = openFromList("notes.txt");
  ASSERT_NE(editor, nullptr);
  QTextEdit *box = editor->ThisTextCtrl->editor();
  prompts().clear();

  int listed = -1;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    EXPECT_EQ(w.recentMode(), 2);
    listed = w.ListView1->topLevelItemCount();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == "other.txt") w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
    w.mnuInternalEdit->trigger();  // "&View current file" (F5)
  });
  box->setFocus();
  QTest::keyClick(box, Qt::Key_F5);
  frmTopicalList::setRunner({});
  EXPECT_GE(listed, 1);
  EXPECT_EQ(editor->FilePath, root + "/other.txt");
  EXPECT_EQ(editor->ThisTextCtrl->text(), QString("other text\r\n"));
  EXPECT_FALSE(editor->hasChanges());

  // The numbers "12" and "30" selected; the calculator's result goes after them.
  editor->ThisTextCtrl->setText("12\n30\nend");
  editor->ThisTextCtrl->setSelStart(0);
  editor->ThisTextCtrl->setSelLength(5);
  QString handed;
  frmCalcOptions::setRunner([&](frmCalcOptions &w) {
    handed = w.txtSource->toPlainText();
    w.txtResult->setText("42");
    w.cmdTransferResult->click();
  });
  QTest::keyClick(box, Qt::Key_F11);
  frmCalcOptions::setRunner({});
  EXPECT_TRUE(handed.contains("12") && handed.contains("30")) << qPrintable(handed);
  EXPECT_TRUE(editor->ThisTextCtrl->text().contains("42")) << qPrintable(editor->ThisTextCtrl->text());
  EXPECT_TRUE(editor->ThisTextCtrl->text().startsWith("12\n30")) << qPrintable(editor->ThisTextCtrl->text());
  EXPECT_TRUE(editor->hasChanges());

  // "Just exit": nothing goes in, the selection is collapsed to its end.
  const QString before = editor->ThisTextCtrl->text();
  editor->ThisTextCtrl->setSelStart(0);
  editor->ThisTextCtrl->setSelLength(2);
  frmCalcOptions::setRunner([](frmCalcOptions &w) { w.cmdCancel->click(); });
  QTest::keyClick(box, Qt::Key_F11);
  frmCalcOptions::setRunner({});
  EXPECT_EQ(editor->ThisTextCtrl->text(), before);
  EXPECT_EQ(editor->ThisTextCtrl->selStart(), 2);
  EXPECT_EQ(editor->ThisTextCtrl->selLength(), 0);

  actionNamed(*editor, "&Small Explorer")->trigger();
  editor->cmdSmallExplorer->click();
  QString said;
  for (const auto &m : prompts().messages) said += m.text;
  EXPECT_FALSE(said.contains("not available")) << qPrintable(said);
  EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(said);
  expectSmallExplorerOnFullPath();

  closeUnsaved(*editor);
}

// Ctrl+Alt+L opens the program's user and system folders, and a save shows
// the file's information while the settings window's "Show info after file
// save" (line 697) is ticked; none of them says it is not available.
TEST_F(ShelverTextEditorTest, UserFoldersAndTheInformationAfterASaveAreThePrograms) {
  start({root});
  text_editor::frm_RTF_ASC *editor = openFromList("notes.txt");
  ASSERT_NE(editor, nullptr);
  QTextEdit *box = editor->ThisTextCtrl->editor();
  prompts().clear();
  int folders = 0;
  QStringList informed;
  frmUserFolders::setRunner([&](frmUserFolders &) { ++folders; });
  frmTxtInfo::setRunner([&](frmTxtInfo &) {
    informed << Host::current().value(QStringLiteral("FileInfoTexts")).toStringList().value(0);
  });
  box->setFocus();
  QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  // Unticked: a save says nothing.
  QTest::keyClicks(box, "My ");
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  window->settings.set(697, 1);
  QTest::keyClicks(box, "new ");
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  frmUserFolders::setRunner({});
  frmTxtInfo::setRunner({});
  EXPECT_EQ(folders, 1);
  EXPECT_EQ(informed, QStringList{"notes.txt"});
  EXPECT_EQ(readFile("texts/notes.txt"), QByteArray("My new caf\xE9 notes\r\n"));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  closeUnsaved(*editor);
}

// Ctrl+I after a save shows the size the file had before it beside the new
// one; before any save there is no previous size to show.
TEST_F(ShelverTextEditorTest, InfoShowsThePreviousSizeOfTheFileBesideTheNewOne) {
  text_editor::frm_RTF_ASC *editor = openNotesFromTheList();
  ASSERT_NE(editor, nullptr);
  QTextEdit *box = editor->ThisTextCtrl->editor();
  QStringList lines;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) { lines << w.Label22->text(); });
  box->setFocus();
  QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
  QTest::keyClicks(box, "My ");
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
  frmTxtInfo::setRunner({});
  ASSERT_EQ(readFile("texts/notes.txt"), QByteArray("My caf\xE9 notes\r\n"));
  EXPECT_EQ(lines, (QStringList{QString(), "Previous size:  12   |  New size:  15   |  Difference:  3"}));
  closeUnsaved(*editor);
}

// A new text (Ctrl+N) saved into the listed folder is in the list once the
// editor has closed.
TEST_F(ShelverTextEditorTest, ANewTextSavedIntoTheListedFolderIsListedWhenTheEditorCloses) {
  text_editor::frm_RTF_ASC *editor = openNotesFromTheList();
  ASSERT_NE(editor, nullptr);
  QTextEdit *box = editor->ThisTextCtrl->editor();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClicks(box, "fresh text");
  setTextWindowPicker([this](const TextWindowPick &) { return std::optional<QString>(path("texts/fresh.txt")); });
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  setTextWindowPicker({});
  ASSERT_EQ(readFile("texts/fresh.txt"), QByteArray("fresh text"));
  editor->cmdExitProg->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(text_editor::frm_RTF_ASC::loaded(), nullptr);
  EXPECT_TRUE(names().contains("fresh.txt")) << names().join('|').toStdString();
}

// Tab on a selection indents it by the step of settings line 626 (inches),
// Shift+Tab hangs its first line by it.
TEST_F(ShelverTextEditorTest, TabIndentsASelectionByTheSettingsIndentStep) {
  ShelverSettings s;
  s.set(626, QStringLiteral(".25"));
  text_editor::frm_RTF_ASC *editor = openNotesFromTheList(s.serialize());
  ASSERT_NE(editor, nullptr);
  TextControl &t = *editor->ThisTextCtrl;
  t.editor()->setFocus();
  t.setSelStart(0);
  t.setSelLength(4);
  QTest::keyClick(t.editor(), Qt::Key_Tab);
  EXPECT_EQ(t.indentL(), 360);
  QTest::keyClick(t.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(t.indentFL(), -360);
  EXPECT_EQ(t.text(), QStringLiteral("caf\u00e9 notes\r\n"));
  closeUnsaved(*editor);
}

// The calculator's "Comma as decimal separator" (F11) and the quick font
// window's "Use this colour:" and "No change" (Ctrl+1) open as settings
// lines 174, 648 and 649 have them, and the boxes are kept there.
TEST_F(ShelverTextEditorTest, TheCalculatorAndQuickFontBoxesAreKeptOnTheirSettingsLines) {
  ShelverSettings s;
  s.set(174, 1);
  s.set(648, 1);
  text_editor::frm_RTF_ASC *editor = openNotesFromTheList(s.serialize());
  ASSERT_NE(editor, nullptr);
  QTextEdit *box = editor->ThisTextCtrl->editor();
  box->setFocus();
  QList<bool> shown;
  frmCalcOptions::setRunner([&](frmCalcOptions &w) {
    shown << w.chkDecimalSeparator->isChecked();
    w.chkDecimalSeparator->setChecked(false);
    w.cmdCancel->click();
  });
  frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
    shown << d.chkUseThisColour->isChecked() << d.chkNoChange->isChecked();
    d.chkUseThisColour->setChecked(false);
    d.chkNoChange->setChecked(true);
    d.cmdCancel->click();
  });
  QTest::keyClick(box, Qt::Key_F11);
  QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
  frmCalcOptions::setRunner({});
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(shown, (QList<bool>{true, true, false}));
  EXPECT_EQ(window->settings.number(174), 0);
  EXPECT_EQ(window->settings.number(648), 0);
  EXPECT_EQ(window->settings.number(649), 1);
  closeUnsaved(*editor);
}

// Ctrl+1 shows the quick font window on the selection's styles; its styles
// and attribute conversion come back onto the selection, and Cancel
// changes nothing.
TEST_F(ShelverTextEditorTest, TheQuickFontWindowsChoiceGoesOntoTheSelection) {
  start({root});
  text_editor::frm_RTF_ASC *editor = openFromList("other.txt");
  ASSERT_NE(editor, nullptr);
  TextControl &t = *editor->ThisTextCtrl;
  QTextEdit *box = t.editor();
  box->setFocus();
  t.setSelStart(0);
  t.setSelLength(5);
  t.setFontItalic(1);
  QList<int> handedIn;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    for (QCheckBox *b : w.chkStyle) handedIn << (b->isChecked() ? 1 : 0);
    w.chkStyle[0]->setChecked(true);   // bold
    w.chkStyle[1]->setChecked(false);  // not italic
    w.lstAttr->setCurrentRow(2);       // "Uppercase"
    w.cmdApply->click();
  });
  QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(handedIn, (QList<int>{0, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(t.text().startsWith("OTHER text")) << qPrintable(t.text());
  t.setSelStart(0);
  t.setSelLength(5);
  EXPECT_EQ(t.fontBold(), 1);
  EXPECT_EQ(t.fontItalic(), 0);
  EXPECT_TRUE(editor->hasChanges());

  const QString before = t.text();
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.chkStyle[0]->setChecked(false);
    w.cmdCancel->click();
  });
  QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
  frmQuickNameSize::setRunner({});
  t.setSelStart(0);
  t.setSelLength(5);
  EXPECT_EQ(t.text(), before);
  EXPECT_EQ(t.fontBold(), 1);

  // "All s&ymbols" (Ctrl+Y): the text's own symbol dialog, whose character
  // goes into the text.
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    QAction *allSymbols = w.findChild<QAction *>(QStringLiteral("mnuAllSymbols"));
    ASSERT_NE(allSymbols, nullptr);
    allSymbols->trigger();
  });
  SymbolDialog::setRunner([](SymbolDialog &d) {
    EXPECT_TRUE(d.choose(U'\u00B6'));
    d.insertChosen();
    d.accept();
  });
  t.setSelStart(0);
  t.setSelLength(0);
  QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
  SymbolDialog::setRunner({});
  frmQuickNameSize::setRunner({});
  EXPECT_TRUE(t.text().startsWith(QStringLiteral("\u00B6OTHER"))) << qPrintable(t.text());
  closeUnsaved(*editor);
}

// Ctrl+F shows the text windows' find dialog on the editor's text with the
// first line of the selection as its string; its find is selected in the
// text.
TEST_F(ShelverTextEditorTest, FindSearchesTheEditorsTextForTheSelectionsFirstLine) {
  start({root});
  text_editor::frm_RTF_ASC *editor = openFromList("other.txt");
  ASSERT_NE(editor, nullptr);
  TextControl &t = *editor->ThisTextCtrl;
  t.setText("text one\nmore\ntext two text");
  t.setDataChanged(false);
  editor->TextChanged = false;
  t.setSelStart(0);
  t.setSelLength(9);  // "text one" and its line end
  QString proposed;
  frmFindString::setRunner([&](frmFindString &w) {
    proposed = w.cboFindString->currentText();
    w.cboFindString->setEditText("text");
    w.cmdFind->click();
  });
  QTest::keyClick(t.editor(), Qt::Key_F, Qt::ControlModifier);
  frmFindString::setRunner({});
  EXPECT_EQ(proposed, "text one");
  EXPECT_EQ(t.selStart(), int(t.text().indexOf("text two")));
  EXPECT_EQ(t.selLength(), 4);
  EXPECT_FALSE(editor->hasChanges()) << "a find alters nothing";

  // Ctrl+R with nothing selected proposes the last search text, and keeps
  // the one typed there for the next time.
  t.setSelStart(0);
  t.setSelLength(0);
  QStringList replaceProposals;
  QStringList labels;
  frmFindReplace::setRunner([&](frmFindReplace &w) {
    replaceProposals << w.Text1->text();
    for (const char *name : {"lblFind", "lblReplace"})
      if (auto *l = w.findChild<QLabel *>(QLatin1String(name))) labels << l->text();
    w.Text1->setText("more");
    w.cmdCancel->click();
  });
  QTest::keyClick(t.editor(), Qt::Key_R, Qt::ControlModifier);
  t.setSelStart(0);
  t.setSelLength(0);
  QTest::keyClick(t.editor(), Qt::Key_R, Qt::ControlModifier);
  frmFindReplace::setRunner({});
  EXPECT_EQ(replaceProposals, (QStringList{"text", "more"}));
  EXPECT_EQ(labels, (QStringList{"Find string", "Replace with", "Find string", "Replace with"}));
  closeUnsaved(*editor);
}

// Replace all in the text window asks first, replaces every find from the
// top and counts them; a string it holds nowhere is named on the message's
// first line.
TEST_F(ShelverTextEditorTest, CtrlRReplacesAllAfterTheQuestionAndNamesAStringNotThere) {
  start({root});
  text_editor::frm_RTF_ASC *editor = openFromList("other.txt");
  ASSERT_NE(editor, nullptr);
  TextControl &t = *editor->ThisTextCtrl;
  t.setText("ab ab x ab");
  t.setSelStart(4);
  t.setSelLength(0);
  for (int answer : {int(mb::Yes), int(mb::Ok), int(mb::Ok), int(mb::No)}) prompts().queueAnswer(answer);
  frmFindReplace::setRunner([](frmFindReplace &w) {
    w.Text1->setText("ab");
    w.Text2->setText("abab");
    w.cmdFindButton->click();
    w.cmdReplaceAllButton->click();
    w.Text1->setText("zz");
    w.cmdFindButton->click();
    w.cmdCancel->click();
  });
  QTest::keyClick(t.editor(), Qt::Key_R, Qt::ControlModifier);
  frmFindReplace::setRunner({});
  EXPECT_EQ(t.text(), "abab abab x abab");
  const QStringList shown = messages();
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown[0], "Replace all:  \"ab\"\r\n\r\nWith this:  \"abab\"");
  EXPECT_EQ(shown[1], "3 replacements made.");
  EXPECT_EQ(shown[2], "No (further) find for string: \"zz\"");
  EXPECT_TRUE(editor->hasChanges());
  closeUnsaved(*editor);
}

// The find windows open on the string, direction, case, whole-word choice
// and replacement the settings file keeps, and the program's end writes
// back what the user chose last.
TEST_F(ShelverTextEditorTest, TheFindWindowsChoicesComeFromTheSettingsAndGoBackAtTheEnd) {
  start({root}, settingsFileWith({{line::FindText, "gr\xfc\xdf" "e"},
                                  {line::FindUpward, "1"},
                                  {line::FindCaseSensitive, "1"},
                                  {line::FindWholeWord, "1"},
                                  {line::ReplaceText, "Welt"}}));
  text_editor::frm_RTF_ASC *editor = openFromList("other.txt");
  ASSERT_NE(editor, nullptr);
  TextControl &t = *editor->ThisTextCtrl;
  t.setSelStart(0);
  t.setSelLength(0);
  QString findText;
  bool up = false, caseSensitive = false;
  frmFindString::setRunner([&](frmFindString &d) {
    findText = d.cboFindString->currentText();
    up = d.optUp->isChecked();
    caseSensitive = d.chkCase->isChecked();
    d.optDown->setChecked(true);
    d.close();
  });
  QTest::keyClick(t.editor(), Qt::Key_F, Qt::ControlModifier);
  frmFindString::setRunner({});
  QString replaceFind, replaceWith;
  bool replaceCase = false, wholeWord = false;
  frmFindReplace::setRunner([&](frmFindReplace &w) {
    replaceFind = w.Text1->text();
    replaceWith = w.Text2->text();
    replaceCase = w.Check1->isChecked();
    wholeWord = w.Check2->isChecked();
    w.Text2->setText(QString::fromUtf8("Grüße"));
    w.Check2->setChecked(false);
    w.cmdCancel->click();
  });
  prompts().queueAnswer(mb::No);
  QTest::keyClick(t.editor(), Qt::Key_R, Qt::ControlModifier);
  frmFindReplace::setRunner({});
  EXPECT_EQ(findText, QString::fromUtf8("grüße"));
  EXPECT_TRUE(up);
  EXPECT_TRUE(caseSensitive);
  EXPECT_EQ(replaceFind, QString::fromUtf8("grüße"));
  EXPECT_EQ(replaceWith, "Welt");
  EXPECT_TRUE(replaceCase);
  EXPECT_TRUE(wholeWord);
  closeUnsaved(*editor);
  window->close();
  QApplication::processEvents();
  const QList<QByteArray> lines = readFile("VH_Shelver.ini").split('\n');
  ASSERT_GT(lines.size(), line::ReplaceText);
  EXPECT_EQ(lines[line::FindText - 1], "gr\xfc\xdf" "e\r");
  EXPECT_EQ(lines[line::FindUpward - 1], "0\r");
  EXPECT_EQ(lines[line::FindCaseSensitive - 1], "1\r");
  EXPECT_EQ(lines[line::FindWholeWord - 1], "0\r");
  EXPECT_EQ(lines[line::ReplaceText - 1], "Gr\xfc\xdf" "e\r");
}

// "Set &button colour" paints the window and its command buttons at once
// while the program's "Display buttons in colour" is on, but not the lower
// bar's buttons or Exit; with "Windows 10/11 style" on it paints nothing.
TEST_F(ShelverTextEditorTest, TheButtonColourFollowsTheProgramsButtonOptions) {
  start({root});
  Host::current().setSetting("UseButtonColours", 1);
  Host::current().setSetting("Windows10Style", 0);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(200, 30, 40)); });
  text_editor::frm_RTF_ASC *editor = openFromList("other.txt");
  ASSERT_NE(editor, nullptr);
  const QColor before = editor->btnBold->palette().color(QPalette::Button);
  actionNamed(*editor, "Set &button colour")->trigger();
  EXPECT_EQ(editor->cmdFileNewButton->palette().color(QPalette::Button), QColor(200, 30, 40));
  EXPECT_EQ(editor->picUpperBar->palette().color(QPalette::Window), QColor(200, 30, 40));
  EXPECT_EQ(editor->btnBold->palette().color(QPalette::Button), before);
  EXPECT_NE(editor->cmdExitProg->palette().color(QPalette::Button), QColor(200, 30, 40));
  closeUnsaved(*editor);

  // The Windows 10/11 style: the colour is kept, nothing painted.
  Host::current().setSetting("Windows10Style", 1);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(20, 130, 40)); });
  selectName("other.txt");
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  editor = text_editor::frm_RTF_ASC::loaded();
  ASSERT_NE(editor, nullptr);
  actionNamed(*editor, "Set &button colour")->trigger();
  EXPECT_NE(editor->cmdFileNewButton->palette().color(QPalette::Button), QColor(20, 130, 40));
  setColourDialog({});
  editor->cmdExitProg->click();
  QApplication::processEvents();
}

// The bullets button indents a paragraph to its first tab stop, the
// half-inch one where it has none of its own, and takes the bullets off
// again.
TEST_F(ShelverTextEditorTest, BulletsIndentToTheFirstTabStop) {
  start({root});
  text_editor::frm_RTF_ASC *editor = openFromList("other.txt");
  ASSERT_NE(editor, nullptr);
  TextControl &t = *editor->ThisTextCtrl;
  t.setSelStart(0);
  editor->btnBullets->click();
  EXPECT_EQ(t.listStyle(), TextControl::ListBullet);
  EXPECT_EQ(t.indentL(), 720);
  EXPECT_EQ(t.indentFL(), -720);
  EXPECT_EQ(editor->FirstTabStop, 720);
  editor->btnBullets->click();
  EXPECT_EQ(t.listStyle(), TextControl::ListNone);
  EXPECT_EQ(t.indentL(), 0);
  closeUnsaved(*editor);
}

// Only a new text is untitled: a file whose name holds "Untitled" is saved
// by Ctrl+S like any other, and the closing box's direct save goes by the
// caption.
TEST_F(ShelverTextEditorTest, AFileNamedUntitledIsSavedOverByCtrlS) {
  start({root});
  int picked = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &) { ++picked; });
  text_editor::frm_RTF_ASC *editor = openFromList("Untitled notes.txt");
  ASSERT_NE(editor, nullptr);
  QTextEdit *box = editor->ThisTextCtrl->editor();
  box->setFocus();
  editor->ThisTextCtrl->setSelStart(0);
  QTest::keyClicks(box, "A ");
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(picked, 0);
  EXPECT_EQ(readFile("texts/Untitled notes.txt"), QByteArray("A first line\r\n"));
  EXPECT_FALSE(editor->hasChanges());

  // The direct save of the closing box: the caption holds "Untitled", so
  // the picker comes first; cancelled there, the window stays with its text.
  QTest::keyClicks(box, "B");
  decision = closedecision::DirectSave;
  editor->cmdExitProg->click();
  QApplication::processEvents();
  EXPECT_EQ(picked, 1);
  ASSERT_EQ(text_editor::frm_RTF_ASC::loaded(), editor);
  EXPECT_TRUE(editor->hasChanges());
  EXPECT_EQ(readFile("texts/Untitled notes.txt"), QByteArray("A first line\r\n"));
  frmMyGetFile::setRunner({});
  closeUnsaved(*editor);
}

TEST_F(ShelverTextEditorTest, LeavingTheProgramAsksAboutTheEditorsAlteredText) {
  start({root});
  text_editor::frm_RTF_ASC::setOpenedHook({});
  selectName("notes.txt");
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->ThisTextCtrl->editor(), "changed ");
  decision = closedecision::Cancel;
  EXPECT_FALSE(window->close()) << "the text kept, the program too";
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(text_editor::frm_RTF_ASC::loaded(), editor);
  decision = closedecision::NoSave;
  EXPECT_TRUE(window->close());
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(readFile("texts/notes.txt"), QByteArray("caf\xE9 notes\r\n"));
}

TEST_F(ShelverTextEditorTest, TheEditorsSettingsKeyOpensTheProgramsSettingsDialog) {
  text_editor::frm_RTF_ASC *editor = openNotesFromTheList();
  ASSERT_NE(editor, nullptr);
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ++shown;
    // The dialog works on the program's settings: a click is kept there.
    const int before = int(window->settings.number(101));
    w.checkBox("chkConfirmExit")->click();
    EXPECT_NE(window->settings.number(101), before);
    w.cmdCloseSettings->click();
  });
  editor->activateWindow();
  editor->ThisTextCtrl->editor()->setFocus();
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_F3);
  QApplication::processEvents();
  // The menu entry takes the same way.
  QAction *entry = actionNamed(*editor, "Se&ttings");
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  QApplication::processEvents();
  frmSettings::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(messages().filter("not available").isEmpty()) << messages().join("|").toStdString();
  decision = closedecision::NoSave;
  editor->cmdExitProg->click();
  QApplication::processEvents();
}

TEST_F(ShelverTextEditorTest, AFieldIsInsertedListedEditedAndFollowedThroughTheTextWindow) {
  start({root});
  QList<QUrl> followed;
  setUrlOpener([&](const QUrl &u) {
    followed << u;
    return true;
  });
  QString listedText, listedContents, shownLink, dataAfterEdit, dataAfterUndo, clipped;
  int listedRows = -1, caretAfterGoto = -1, fieldsAfter = 0, insertedId = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    viewed << w.FilePath;
    w.show();
    QApplication::processEvents();
    TextControl &t = *w.ThisTextCtrl;
    // Insert: "Harbour" becomes a text field with contents.
    t.setSelStart(0);
    t.setSelLength(8);  // "Harbour " with its blank: the blank stays outside
    frmViewEditField::setRunner([](frmViewEditField &e) {
      EXPECT_EQ(e.txtFieldLabel->text(), "Harbour");
      EXPECT_FALSE(e.cmdNewField->isHidden());
      EXPECT_TRUE(e.cmdWriteBack->isHidden());
      e.optTextField->setChecked(true);
      e.txtFieldEntry->setText("boats and quays");
      e.cmdNewField->click();
    });
    QAction *insert = actionNamed(w, "&Insert field");
    ASSERT_NE(insert, nullptr);
    insert->trigger();
    const int id = t.fieldNext(0);
    ASSERT_NE(id, 0);
    insertedId = id;  // fields are numbered across the program's run
    t.setFieldCurrent(id);
    EXPECT_EQ(t.fieldText(), "Harbour");
    EXPECT_EQ(t.fieldData(), "boats and quays");

    // List: Ctrl+Insert in the text, one row; the clip and Enter's go-to.
    frmListFields::setRunner([&](frmListFields &l) {
      l.show();
      QApplication::processEvents();
      listedRows = l.igFields->rowCount();
      if (listedRows > 0) {
        listedText = l.igFields->item(0, 1)->text();
        listedContents = l.igFields->item(0, 2)->text();
      }
      // The key that opened the list is still held: the row is chosen as
      // a click without it would choose it.
      l.igFields->selectionModel()->select(l.igFields->model()->index(0, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      l.cmdClip_Click();
      clipped = QApplication::clipboard()->text();

      QTest::keyClick(l.igFields, Qt::Key_Return);
    });
    t.setSelStart(t.textLength());
    QTest::keyClick(t.editor(), Qt::Key_Insert, Qt::ControlModifier);
    caretAfterGoto = t.selStart();

    // Edit: the field at the caret, written back.
    t.setSelStart(3);
    frmViewEditField::setRunner([](frmViewEditField &e) {
      EXPECT_EQ(e.txtFieldEntry->text(), "boats and quays");
      EXPECT_FALSE(e.cmdWriteBack->isHidden());
      e.txtFieldEntry->setText("ships");
      e.cmdWriteBack->click();
    });
    actionNamed(w, "&Edit current field")->trigger();
    const int edited = t.fieldNext(0);
    t.setFieldCurrent(edited);
    dataAfterEdit = t.fieldData();
    // The write-back is one step to undo.
    t.undo();
    t.setFieldCurrent(t.fieldNext(0));
    dataAfterUndo = t.fieldData();

    // Follow: "notes" as a link, opened from the contents window.
    const int notesAt = linkNotes(t, *insert);
    for (int f = t.fieldNext(0); f != 0; f = t.fieldNext(f)) ++fieldsAfter;
    frmShowFieldContents::setRunner([&](frmShowFieldContents &c) {
      shownLink = c.txtHyperLink->text();
      EXPECT_FALSE(c.cmdGotoLink->isHidden());
      c.cmdGotoLink->click();
    });
    // The caret elsewhere: the Shift+click follows the link clicked.
    t.setSelStart(0);
    QTextCursor inLink(t.document());
    inLink.setPosition(notesAt + 2);
    const QRect r = t.editor()->cursorRect(inLink);
    QTest::mouseClick(t.editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier, r.center());
    QApplication::processEvents();

    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    w.close();
  });
  selectName("harbour.rtf");
  window->action("&View file    ( SpaceBar )")->trigger();
  ASSERT_EQ(viewed, QStringList{root + "/harbour.rtf"});
  EXPECT_EQ(listedRows, 1);
  EXPECT_EQ(listedText, "Harbour");
  EXPECT_EQ(listedContents, "boats and quays");
  EXPECT_EQ(clipped, QStringLiteral("Field No.: %1\r\nText: Harbour\r\nContents: \r\nboats and quays\r\n\r\n").arg(insertedId));
  EXPECT_EQ(caretAfterGoto, 0) << "Go to field puts the caret at the field";
  EXPECT_EQ(dataAfterEdit, "ships");
  EXPECT_EQ(dataAfterUndo, "boats and quays");
  EXPECT_EQ(fieldsAfter, 2);
  EXPECT_EQ(shownLink, "https://example.org/harbour");
  ASSERT_EQ(followed.size(), 1);
  EXPECT_EQ(followed[0].toString(), "https://example.org/harbour");
  setUrlOpener({});
}

TEST_F(ShelverTextEditorTest, ATextFieldEditedAfterALinkWasMadeKeepsItsContents) {
  start({root});
  QString entryShown, dataAfter;
  bool textOptionShown = false;
  int kindAfter = -1;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.show();
    QApplication::processEvents();
    TextControl &t = *w.ThisTextCtrl;
    QAction *insert = actionNamed(w, "&Insert field");
    ASSERT_NE(insert, nullptr);
    // A text field on "Harbour", then a link on "notes": the editor closes
    // with its link option chosen last.
    t.setSelStart(0);
    t.setSelLength(7);
    frmViewEditField::setRunner([](frmViewEditField &e) {
      e.optTextField->setChecked(true);
      e.txtFieldEntry->setText("boats and quays");
      e.cmdNewField->click();
    });
    insert->trigger();
    linkNotes(t, *insert);
    ASSERT_EQ(Host::current().value("FieldEditorKind").toInt(), 1);

    // Editing the text field opens it as a text field, with its contents.
    t.setSelStart(3);
    frmViewEditField::setRunner([&](frmViewEditField &e) {
      textOptionShown = e.optTextField->isChecked();
      entryShown = e.txtFieldEntry->text();
      e.cmdWriteBack->click();
    });
    QTest::keyClick(t.editor(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
    const int id = t.fieldAtInputPos() ? t.fieldAtInputPos() : t.fieldNext(0);
    t.setFieldCurrent(id);
    dataAfter = t.fieldData();
    kindAfter = t.fieldType();
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    w.close();
  });
  selectName("harbour.rtf");
  window->action("&View file    ( SpaceBar )")->trigger();
  EXPECT_TRUE(textOptionShown);
  EXPECT_EQ(entryShown, "boats and quays");
  EXPECT_EQ(kindAfter, 0);
  EXPECT_EQ(dataAfter, "boats and quays") << "the write-back keeps the field's hidden contents";
}

// The field window's Save to disk, reached from the text window's field
// command, never writes a field's text over the file the window shows.
TEST_F(ShelverTextEditorTest, TheFieldWindowSavesNoFieldOverTheTextWindowsFile) {
  start({root});
  const QByteArray before = readFile("texts/harbour.rtf");
  const QString document = path("texts/harbour.rtf");
  bool refused = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.show();
    QApplication::processEvents();
    TextControl &t = *w.ThisTextCtrl;
    QAction *insert = actionNamed(w, "&Insert field");
    ASSERT_NE(insert, nullptr);
    t.setSelStart(0);
    t.setSelLength(7);
    frmViewEditField::setRunner([](frmViewEditField &e) {
      e.optTextField->setChecked(true);
      e.txtFieldEntry->setText("boats");
      e.cmdNewField->click();
    });
    insert->trigger();
    t.setSelStart(3);
    setTextWindowPicker([document](const TextWindowPick &) -> std::optional<QString> { return document; });
    frmViewEditField::setRunner([&](frmViewEditField &e) {
      refused = !e.AskSaveFile();
      e.altered = false;
      e.close();
    });
    QTest::keyClick(t.editor(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
    setTextWindowPicker({});
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    w.close();
  });
  selectName("harbour.rtf");
  window->action("&View file    ( SpaceBar )")->trigger();
  EXPECT_TRUE(refused);
  EXPECT_EQ(readFile("texts/harbour.rtf"), before);
}

}  // namespace
}  // namespace vh::shelver
