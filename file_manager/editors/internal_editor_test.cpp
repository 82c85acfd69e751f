// VH_Shelver's editor from the main window: its menus, the save and its
// failure, the stepping through the folder, the read-only documents.

#include <sys/stat.h>

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>

#include <QTreeWidget>

#include "common/core/brief_help.h"
#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/positional_settings.h"
#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/system/units.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/held_word_list.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/core/window_placement.h"
#include "common/text_windows/document_structure_window.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/text_windows/make_table_window.h"
#include "common/text_windows/page_dialog.h"
#include "file_manager/editors/footnote_window.h"
#include "file_manager/editors/smart_quotes_window.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/core/test_settings_lines.h"
#include "file_manager/editors/test_editor_fixture.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/toc_marker_window.h"
#include "file_manager/main_window/settings_window.h"

namespace vh::shelver {
namespace {

class InternalEditorTest : public EditorFixture {
 protected:
  // "&New file via edit" (Ctrl+N) of the main window: the editor it opened.
  frm_RTF_HTM *newTextEditor() {
    run("&New file via edit");
    frm_RTF_HTM *editor = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *e = qobject_cast<frm_RTF_HTM *>(w); e && e->isVisible()) editor = e;
    QApplication::processEvents();
    return editor;
  }
};

TEST_F(InternalEditorTest, OpensEditsAndSavesATextThroughItsOwnMenu) {
  startShelver();
  bool shownAsEditor = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    shownAsEditor = actionNamed(w, "Sa&ve    ( Ctrl-F12 )") != nullptr;
    ASSERT_TRUE(shownAsEditor);
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith("First text"));
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClicks(w.ThisTextCtrl->editor(), "New ");
    EXPECT_TRUE(w.isAltered());
    // Ctrl+S is the menu item's key.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(w.isAltered());
  });
  EXPECT_TRUE(shownAsEditor);
  QTextDocument saved;
  ASSERT_TRUE(loadTextDocument(root + "/a.rtf", textformat::Rtf, &saved).ok);
  EXPECT_TRUE(documentPlainText(saved).startsWith("New First text")) << qPrintable(documentPlainText(saved));
}

TEST_F(InternalEditorTest, CtrlF7ShowsTheStructureAndTheChosenHeadingIsSelected) {
  startShelver();
  const QString S = QStringLiteral("\u00A7");
  QStringList tree;
  QString chosen, afterEsc, caption;
  int caretAfterEsc = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(S + "1Harbour\r\nquay side\r\n" + S + "2Boats\r\nmore\r\n" + S + "1Town");
    t.setSelStart(12);
    QApplication::setActiveWindow(&w);
    t.editor()->setFocus();
    frmDocStruct::setRunner([&](frmDocStruct &d) {
      d.show();
      QApplication::processEvents();
      caption = d.windowTitle();
      for (int n = 1; n <= d.outline.size(); ++n) tree << d.outline.text(n);
      d.outline.select(2);
      QTest::keyClick(d.treeEntries, Qt::Key_Return);
    });
    // The menu item's key.
    QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
    chosen = t.selText();
    // The tool strip's button; Esc puts the caret back.
    frmDocStruct::setRunner([](frmDocStruct &d) { QTest::keyClick(d.treeEntries, Qt::Key_Escape); });
    t.setSelStart(3);
    w.findChild<QPushButton *>(QStringLiteral("cmdTree"))->click();
    afterEsc = t.selText();
    caretAfterEsc = t.selStart();
    frmDocStruct::setRunner({});
  });
  EXPECT_EQ(tree, QStringList({"Harbour", "Boats", "Town"}));
  EXPECT_EQ(caption, "Text tree, nodes: 3 (terminal: 2)");
  EXPECT_EQ(chosen, "Boats");
  EXPECT_EQ(afterEsc, "");
  EXPECT_EQ(caretAfterEsc, 3);
  // The window's settings are the file manager's lines.
  EXPECT_GE(window->settings.number(422), 1);
}

// A title holding tabs (shown with four blanks each), one ended by a
// second marker and one beyond the basic plane: going to each selects
// that title in the text, and what is typed then replaces the title alone.
TEST_F(InternalEditorTest, GoingToAHeadingSelectsItsTitleAloneThoughTheTreeShowsItsTabsWider) {
  startShelver();
  const QString S = QStringLiteral("\u00A7");
  const QString text = S + "1Kai\tOst\t1\r\nquay side\r\n" + S + "2Boote " + S + "rest\r\n" + S +
                       "1\U0001F600 \u0416\t\u00fc\r\nend";
  const struct {
    int node;
    QString shown, selected;
  } cases[] = {{1, "Kai    Ost    1", "Kai\tOst\t1"},
               {2, "Boote ", "Boote "},
               {3, "\U0001F600 \u0416    \u00fc", "\U0001F600 \u0416\t\u00fc"}};
  for (const auto &c : cases) {
    QString shown, selected, after;
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      t.setText(text);
      t.setSelStart(0);
      t.editor()->setFocus();
      frmDocStruct::setRunner([&](frmDocStruct &d) {
        d.show();
        QApplication::processEvents();
        d.outline.select(c.node);
        shown = d.outline.text(c.node);
        QTest::keyClick(d.treeEntries, Qt::Key_Return);
      });
      QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
      frmDocStruct::setRunner({});
      selected = t.selText();
      QTest::keyClicks(t.editor(), QStringLiteral("X"));
      after = t.text();
    });
    EXPECT_EQ(shown, c.shown) << c.node;
    EXPECT_EQ(selected, c.selected) << c.node;
    QString expected = text;
    expected.replace(text.indexOf(c.selected, 0), c.selected.size(), QStringLiteral("X"));
    EXPECT_EQ(after, expected) << c.node;
  }
}

// A marker beyond the basic plane, as the marker dialog takes it: its
// headings, and no other character of its block, are the tree's, the
// caret's heading is chosen at opening and going to one selects its title.
TEST_F(InternalEditorTest, AMarkerBeyondTheBasicPlaneGivesItsHeadingsToTheTree) {
  startShelver();
  const QString M = QStringLiteral("\U0001F4D6");
  Host::current().keepValue(QStringLiteral("TocMarkerText"), M);
  QStringList tree;
  QString preselected, chosen;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(M + "1Hafen \u00c4\r\n\U0001F600 1 no heading\r\n" + M + "2Boote\r\ntext\r\n" + M + "1Stadt \u0416");
    // In "Boote" (the marker and the emoji one position each, a line end two).
    t.setSelStart(29);
    t.editor()->setFocus();
    frmDocStruct::setRunner([&](frmDocStruct &d) {
      d.show();
      QApplication::processEvents();
      for (int n = 1; n <= d.outline.size(); ++n) tree << d.outline.text(n);
      preselected = t.selText();
      d.outline.select(3);
      QTest::keyClick(d.treeEntries, Qt::Key_Return);
    });
    QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
    frmDocStruct::setRunner({});
    chosen = t.selText();
  });
  Host::current().keepValue(QStringLiteral("TocMarkerText"), QVariant());
  EXPECT_EQ(tree, QStringList({"Hafen \u00c4", "Boote", "Stadt \u0416"}));
  EXPECT_EQ(preselected, QStringLiteral("Boote"));
  EXPECT_EQ(chosen, QStringLiteral("Stadt \u0416"));
}

// A heading whose word carries a comment: the comment's hidden parts stand
// in the text as object marks, which the tree, the caret's heading and the
// saved outline leave out; going to it selects the title with them.
TEST_F(InternalEditorTest, ACommentedHeadingShowsAndSavesItsTitleWithoutTheCommentsMarks) {
  startShelver();
  const QString S = QStringLiteral("\u00A7");
  const QString file = root + "/outline.txt";
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return file; });
  QStringList tree;
  QString preselected, chosen;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(S + "1Kapitel \u00dcber\r\nText\r\n" + S + "2Teil");
    t.setSelStart(2);
    t.setSelLength(7);
    ASSERT_TRUE(t.commentInsert(QStringLiteral("Anmerkung"), "me", "ME", {}));
    t.setSelStart(4);
    t.setSelLength(0);
    t.editor()->setFocus();
    frmDocStruct::setRunner([&](frmDocStruct &d) {
      d.show();
      QApplication::processEvents();
      for (int n = 1; n <= d.outline.size(); ++n) tree << d.outline.text(n);
      preselected = t.selText();
      QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
      d.outline.select(1);
      QTest::keyClick(d.treeEntries, Qt::Key_Return);
    });
    QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
    frmDocStruct::setRunner({});
    chosen = t.selText().remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(t.commentCount(), 1);
  });
  EXPECT_EQ(tree, QStringList({"Kapitel \u00dcber", "Teil"}));
  EXPECT_EQ(preselected.remove(QChar::ObjectReplacementCharacter), QStringLiteral("Kapitel \u00dcber"));
  EXPECT_EQ(chosen, QStringLiteral("Kapitel \u00dcber"));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // Windows-1252, as every title fits it.
  EXPECT_EQ(saved.readAll(), QByteArray("Kapitel \xdc" "ber\r\n        Teil\r\n"));
}

// A footnote on a heading, of two paragraphs and holding a marker of its
// own and a character beyond the basic plane: the tree lists the heading
// with its own title, no heading from the note, and going to the heading
// after it selects that one.
TEST_F(InternalEditorTest, AFootnoteOnAHeadingIsNoPartOfItsTitleNorAHeadingOfItsOwn) {
  startShelver();
  const QString S = QStringLiteral("\u00A7");
  QStringList tree;
  QString chosen;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(S + "1Kapitel\r\nText\r\n" + S + "2Teil \u0416");
    t.setSelStart(9);
    ASSERT_TRUE(t.footnoteInsert("{\\rtf1\\ansi Quelle \\u-10179?\\u-8704?\\par \\'a71Kein Kopf}"));
    t.setSelStart(0);
    t.editor()->setFocus();
    frmDocStruct::setRunner([&](frmDocStruct &d) {
      d.show();
      QApplication::processEvents();
      for (int n = 1; n <= d.outline.size(); ++n) tree << d.outline.text(n);
      d.outline.select(2);
      QTest::keyClick(d.treeEntries, Qt::Key_Return);
    });
    QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
    frmDocStruct::setRunner({});
    chosen = t.selText();
    EXPECT_EQ(t.footnoteText(1), QStringLiteral("Quelle \U0001F600\r\n\u00A71Kein Kopf"));
  });
  EXPECT_EQ(tree, QStringList({"Kapitel", "Teil \u0416"}));
  EXPECT_EQ(chosen, QStringLiteral("Teil \u0416"));
}

// A subheading joins the latest heading one level above it anywhere before
// it: a new chapter does not take the next chapter's deeper subheadings.
TEST_F(InternalEditorTest, TheStructureKeepsEachLevelsLatestHeadingAcrossChapters) {
  startShelver();
  const QString S = QStringLiteral("\u00A7");
  QStringList parents;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(S + "1One\r\n" + S + "2Part\r\n" + S + "1Two\r\n" + S + "3Deep\r\n" + S + "2Next\r\n" + S + "3Low");
    t.editor()->setFocus();
    frmDocStruct::setRunner([&](frmDocStruct &d) {
      for (int n = 1; n <= d.outline.size(); ++n) {
        const QTreeWidgetItem *up = d.outline.node(n)->parent();
        parents << d.outline.text(n) + QLatin1Char('<') + (up ? up->text(0) : QString());
      }
      QTest::keyClick(d.treeEntries, Qt::Key_Escape);
    });
    QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
    frmDocStruct::setRunner({});
  });
  EXPECT_EQ(parents.join(QLatin1Char('|')), QStringLiteral("One<|Part<One|Two<|Deep<Part|Next<Two|Low<Next"));
}

TEST_F(InternalEditorTest, TheStructuresCtrlGShowsTheMarkerDialogWhoseMarkersTheTreeReadsOnRefresh) {
  startShelver();
  const QString S = QStringLiteral("\u00A7");
  QStringList before, after;
  QString caption, shownMarker2;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(S + "1Harbour\r\n@1Quay\r\n" + S + "1Town");
    QApplication::setActiveWindow(&w);
    t.editor()->setFocus();
    frmDocStruct::setRunner([&](frmDocStruct &d) {
      d.show();
      QApplication::setActiveWindow(&d);
      QApplication::processEvents();
      for (int n = 1; n <= d.outline.size(); ++n) before << d.outline.text(n);
      frmEnterToC::setRunner([&](frmEnterToC &m) {
        caption = m.windowTitle();
        shownMarker2 = m.txtMarker_2->text();
        m.txtMarker_2->setText(QStringLiteral(" @ "));
        m.optBoth->click();
        m.cmdCancel->click();
      });
      // "Toggle markers for tree", the Display menu's key.
      QTest::keyClick(d.treeEntries, Qt::Key_G, Qt::ControlModifier);
      frmEnterToC::setRunner({});
      QTest::keyClick(d.treeEntries, Qt::Key_F5);
      for (int n = 1; n <= d.outline.size(); ++n) after << d.outline.text(n);
      QTest::keyClick(d.treeEntries, Qt::Key_Escape);
    });
    QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
    frmDocStruct::setRunner({});
  });
  EXPECT_EQ(caption, "Table of Contents marker");
  EXPECT_EQ(shownMarker2, "#");
  EXPECT_EQ(before, QStringList({"Harbour", "Town"}));
  EXPECT_EQ(after, QStringList({"Harbour", "Quay", "Town"}));
  // The choice "Both" is the file manager's line 224.
  EXPECT_EQ(window->settings.number(224), 3);
}

TEST_F(InternalEditorTest, AFailedSaveIsSaidAndTheTextStaysAltered) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelText("changed ");
    w.TextAltered = true;
    // A folder that is a regular file: no one can write below it.
    setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(root + "/b.txt/a.rtf"); });
    prompts().messages.clear();
    actionNamed(w, "Save &as    ( Ctrl-Shift-S; F10 )")->trigger();
    EXPECT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(w.isAltered());
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
  });
  EXPECT_EQ(readFrom(root + "/a.rtf"), "{\\rtf1\\ansi First text\\par}");
}

// A plain text stepped to and saved keeps its line ends and its encoding:
// only the line typed is new.
TEST_F(InternalEditorTest, APlainTextSavedKeepsItsLineEndsAndEncoding) {
  const struct {
    QByteArray file, saved;
  } cases[] = {
      {"Gr\xFC\xDF" "e\nzwei\n", "Gr\xFC\xDF" "e\nzwei\ndrei"},
      {"Gr\xC3\xBC\xC3\x9F" "e\r\nzwei\r\n", "Gr\xC3\xBC\xC3\x9F" "e\r\nzwei\r\ndrei"},
      {"eins\nzwei", "eins\nzweidrei"},
      {"eins\rzwei\r", "eins\rzwei\rdrei"},
  };
  startShelver();
  for (const auto &c : cases) {
    ASSERT_TRUE(writeTo(root + "/b.txt", c.file));
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      QTest::keyClick(&w, Qt::Key_F4);
      ASSERT_EQ(w.FilePath, root + "/b.txt");
      w.ThisTextCtrl->editor()->setFocus();
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClicks(w.ThisTextCtrl->editor(), "drei");
      QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
      QApplication::processEvents();
      EXPECT_FALSE(w.isAltered());
    });
    EXPECT_EQ(readFrom(root + "/b.txt"), c.saved);
  }
}

// A plain text that would not come back as it is on disk (lines ended in
// more than one way, a broken UTF-16 pair, a character cut off at the end)
// is never saved over: Ctrl+S says why and asks for another name, and a
// cancelled name leaves the file as it was and the text altered.
TEST_F(InternalEditorTest, APlainTextThatWouldNotComeBackAsItIsIsNeverSavedOver) {
  const QByteArray cases[] = {
      "mixed\r\nends\nhere\r",
      QByteArray("\xFF\xFEH\0i\0\0\xD8", 8),
      QByteArray("\xFF\xFEH\0i\0!", 7),
  };
  startShelver();
  for (const QByteArray &file : cases) {
    ASSERT_TRUE(writeTo(root + "/b.txt", file));
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      QTest::keyClick(&w, Qt::Key_F4);
      ASSERT_EQ(w.FilePath, root + "/b.txt");
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClicks(w.ThisTextCtrl->editor(), "X");
      bool asked = false;
      setTextWindowPicker([&](const TextWindowPick &) {
        asked = true;
        return std::optional<QString>();
      });
      prompts().messages.clear();
      QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
      QApplication::processEvents();
      EXPECT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(asked);
      EXPECT_TRUE(w.isAltered());
      setTextWindowPicker({});
    });
    EXPECT_EQ(readFrom(root + "/b.txt"), file);
  }
}

TEST_F(InternalEditorTest, SaveAsAndOpenShowThePathAloneAndOpenListsEveryFile) {
  startShelver();
  ASSERT_TRUE(writeTo(root + "/page.htm", "<html><body><p>A page</p></body></html>"));
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(root + "/renamed.rtf"); });
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_EQ(w.FilePath, root + "/renamed.rtf");
    EXPECT_EQ(w.windowTitle(), root + "/renamed.rtf");
    QString listed;
    setTextWindowPicker([&](const TextWindowPick &pick) {
      listed = pick.pattern;
      return std::optional<QString>(root + "/page.htm");
    });
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    // A page is edited here as well as a text: the chooser lists it.
    EXPECT_EQ(listed, "*.*");
    EXPECT_EQ(w.FilePath, root + "/page.htm");
    EXPECT_EQ(w.windowTitle(), root + "/page.htm");
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith("A page"));
  });
  EXPECT_TRUE(QFileInfo::exists(root + "/renamed.rtf"));
}

// A named pipe among the folder's texts is passed over by the steps: F4
// goes on to the next text, and the place counts the texts alone.
TEST_F(InternalEditorTest, TheStepsPassOverANamedPipeInTheFolder) {
  ASSERT_EQ(mkfifo(QFile::encodeName(root + "/bb.txt").constData(), 0600), 0);
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    QTest::keyClick(&w, Qt::Key_F4);
    ASSERT_EQ(w.FilePath, root + "/b.txt");
    prompts().messages.clear();
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(w.FilePath, root + "/c.rtf");
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(w.findChild<QLabel *>("lblWhichFile")->text(), "  File 3 of 3");
  });
}

// A file over 1 MB chosen in the editor itself (Open, a step) is loaded
// only after the large-file question the main window asks too: No keeps
// the text there is, Yes loads the file.
TEST_F(InternalEditorTest, ALargeFileChosenInTheEditorIsLoadedOnlyAfterTheQuestion) {
  const QByteArray big = QByteArray("a line of text\r\n").repeated(70000);
  ASSERT_GT(big.size(), 1000000);
  ASSERT_TRUE(writeTo(root + "/bz.txt", big));
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(root + "/bz.txt"); });
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    setTextWindowPicker({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, largeFileQuestionText(root + "/bz.txt", big.size()));
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith("First text"));

    QTest::keyClick(&w, Qt::Key_F4);
    ASSERT_EQ(w.FilePath, root + "/b.txt");
    EXPECT_EQ(prompts().messages.size(), 1);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(w.FilePath, root + "/bz.txt");
  });
}

// A named pipe chosen in the editor's Open is said to be no file (not a
// file that cannot be found), and the text stays as it was.
TEST_F(InternalEditorTest, APipeChosenInOpenIsSaidToBeNoFileAndTheTextStays) {
  ASSERT_EQ(mkfifo(QFile::encodeName(root + "/pipe.txt").constData(), 0600), 0);
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(root + "/pipe.txt"); });
    prompts().clear();
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    setTextWindowPicker({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(notAFileReason())) << qPrintable(prompts().messages[0].text);
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith("First text"));
  });
}

TEST_F(InternalEditorTest, ADraftSavedFromTheClosingQuestionLeavesTheTextOpenAndAltered) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelText("changed ");
    w.TextAltered = true;
    int asked = 0;
    setClosingBoxRunner([&](QWidget *) {
      ++asked;
      host->setValue("CloseFileDecision", closedecision::DraftSaved);
    });
    // The window's own Exit, then the step to the next file: both stay.
    actionNamed(w, "E&xit    ( Alt-F4; Alt-X )")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    EXPECT_TRUE(w.isAltered());
    setClosingBoxRunner({});
  });
  EXPECT_EQ(readFrom(root + "/a.rtf"), "{\\rtf1\\ansi First text\\par}");
}

TEST_F(InternalEditorTest, StepsThroughTheFolderByFullPathsWhateverTheCurrentFolder) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    auto *label = w.findChild<QLabel *>("lblWhichFile");
    ASSERT_NE(label, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(label->text(), "  File 1 of 3");
    // The current folder elsewhere changes nothing.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder());
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(w.FilePath, root + "/b.txt");
    EXPECT_EQ(label->text(), "  File 2 of 3");
    w.findChild<QPushButton *>("cmdLastFile")->click();
    EXPECT_EQ(w.FilePath, root + "/c.rtf");
    // Next on the last file does nothing.
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(w.FilePath, root + "/c.rtf");
    QTest::keyClick(&w, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(w.FilePath, root + "/b.txt");
    w.findChild<QPushButton *>("cmdFirstFile")->click();
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    QDir::setCurrent(before);
  });
}

// "Confirm no save of file" of the closing box is the settings file's: a
// tick kept there is shown, and the one the user leaves goes back to it.
TEST_F(InternalEditorTest, TheClosingBoxsConfirmNoSaveComesFromAndGoesToTheSettingsFile) {
  writeFile("VH_Shelver.ini", settingsFileWith({{line::ConfirmNoSave, "1"}}));
  startShelver();
  bool ticked = false;
  int shown = 0;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &b) {
    ++shown;
    ticked = b.chkDecisionConfirmNoSave->isChecked();
    b.chkDecisionConfirmNoSave->click();
    b.cmdCancel->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelText("changed ");
    w.TextAltered = true;
    actionNamed(w, "E&xit    ( Alt-F4; Alt-X )")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
  });
  frmMyMsgBox::setRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(window->settings.number(line::ConfirmNoSave), 0);
  EXPECT_EQ(readFrom(root + "/a.rtf"), "{\\rtf1\\ansi First text\\par}");
}

TEST_F(InternalEditorTest, StepsAskAboutAnAlteredTextAndCancelStays) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.TextAltered = true;
    setClosingBoxRunner([](QWidget *) {});  // the question's default: cancel
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    EXPECT_TRUE(w.isAltered());
  });
}

TEST_F(InternalEditorTest, APathInQuotesOpensTheFileAndANewTextIsUntitled) {
  startShelver();
  QString opened, text;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    opened = w.FilePath;
    text = w.ThisTextCtrl->text();
  });
  host->setValue("TextWindowFile", QString("\"" + root + "/c.rtf\""));
  host->setValue("TextWindowMode", 0);
  host->showTextWindow();
  EXPECT_EQ(opened, root + "/c.rtf");
  EXPECT_TRUE(text.startsWith("Third"));
  // A new text of the main window: a text never saved.
  frm_RTF_HTM *editor = newTextEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), "Untitled.rtf");
  EXPECT_NE(actionNamed(*editor, "Ne&w"), nullptr);
  editor->close();
}

TEST_F(InternalEditorTest, ANewTextSavedAsADocumentAsksForItsPageOnceAndALoadedFileNever) {
  startShelver();
  int asked = 0;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    ++asked;
    d.txtPaperWidth->setText(QStringLiteral("8.27"));
    d.btnOK->click();
  });
  QString chosen;
  setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(chosen); });
  struct Case {
    QString name;
    int asks;
  };
  // The page belongs to the formats that carry one; a plain text has none.
  for (const Case &c : {Case{"new.rtf", 1}, Case{"new.txt", 0}}) {
    asked = 0;
    chosen = root + "/" + c.name;
    frm_RTF_HTM *editor = newTextEditor();
    ASSERT_NE(editor, nullptr);
    editor->ThisTextCtrl->editor()->setFocus();
    QTest::keyClicks(editor->ThisTextCtrl->editor(), "Begun here");
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(editor->FilePath, chosen) << qPrintable(c.name);
    EXPECT_FALSE(editor->isAltered()) << qPrintable(c.name);
    // Saved again: the page was chosen already.
    QTest::keyClicks(editor->ThisTextCtrl->editor(), " more");
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, c.asks) << qPrintable(c.name);
    if (c.asks == 1) {
      EXPECT_NEAR(editor->ThisTextCtrl->pageWidth(), 11909, 5) << qPrintable(c.name);
    }
    editor->close();
    QApplication::processEvents();
  }
  asked = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClicks(w.ThisTextCtrl->editor(), "Kept ");
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.isAltered());
  });
  EXPECT_EQ(asked, 0);
  frmPageDlg::setRunner({});
}

TEST_F(InternalEditorTest, TheTableAndQuoteItemsOpenTheirWindowsInEveryEditor) {
  startShelver();
  frm_RTF_HTM w;  // built as every editor of the program
  ASSERT_NE(actionNamed(w, "Sa&ve    ( Ctrl-F12 )"), nullptr);
  QStringList opened;
  frmMakeTable::setRunner([&](frmMakeTable &m) {
    opened << m.objectName();
    m.cmdCancel->click();
  });
  frmParameters::setRunner([&](frmParameters &p) {
    opened << p.objectName();
    p.cmdOk->click();
  });
  prompts().messages.clear();
  actionNamed(w, "&Make table    ( Ctrl-Shift-3 )")->trigger();
  actionNamed(w, "&Quotation marks    ( Ctrl-Shift-Q )")->trigger();
  frmMakeTable::setRunner({});
  frmParameters::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(opened, QStringList({"frmMakeTable", "frmParameters"}));
}

TEST_F(InternalEditorTest, SaveAsOffersTheSelectedWordsAsTheName) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setText("my note's text and more");
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(14);
    QString offered;
    setTextWindowPicker([&](const TextWindowPick &pick) {
      offered = pick.proposed;
      return std::optional<QString>();
    });
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_EQ(offered, "my_note-s_text.rtf");
    // Nothing chosen: the text keeps its name.
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    // Without a selection the text's own name is offered.
    w.ThisTextCtrl->setSelLength(0);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(offered, root + "/a.rtf");
  });
}

TEST_F(InternalEditorTest, SaveAsOverAFileShowsItsDiskVersionAndAppendAddsTheWholeText) {
  startShelver();
  {
    TextControl old;
    old.setText(QStringLiteral("Old words"));
    ASSERT_TRUE(old.save(root + "/old.rtf", textformat::Rtf));
  }
  const QByteArray oldBytes = readFrom(root + "/old.rtf");
  auto diskText = [&] {
    QTextDocument d;
    return loadTextDocument(root + "/old.rtf", textformat::Rtf, &d).ok ? documentPlainText(d) : QString("<unread>");
  };
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setText(QStringLiteral("New words"));
    w.ThisTextCtrl->setSelStart(3);
    w.ThisTextCtrl->setSelLength(0);
    // F10 names the existing file in the suite's file dialog; the dialog
    // is given up when the answer leaves it open for another name.
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.txtFileName->setText(QStringLiteral("old.rtf"));
      d.cmdRetrieve->click();
      if (d.isVisible()) d.Cancel();
    });
    int asked = 0;
    QString shown;
    bool appendOffered = false;
    auto answerWith = [&](const std::function<void(frmAskOverwrite &)> &answer) {
      frmAskOverwrite::setRunner([&, answer](frmAskOverwrite &p) {
        ++asked;
        shown = p.TXTextControl1->text();
        appendOffered = p.cmdAppend->isEnabled();
        answer(p);
      });
      QTest::keyClick(&w, Qt::Key_F10);
      frmAskOverwrite::setRunner({});
    };
    // CANCEL and NO write nothing and keep the text's own name.
    for (const auto &answer : {std::function<void(frmAskOverwrite &)>([](frmAskOverwrite &p) { p.cmdCancel->click(); }),
                               std::function<void(frmAskOverwrite &)>([](frmAskOverwrite &p) { p.cmdNo->click(); })}) {
      asked = 0;
      answerWith(answer);
      EXPECT_EQ(asked, 1);
      EXPECT_TRUE(shown.startsWith("Old words")) << qPrintable(shown);
      EXPECT_TRUE(appendOffered);
      EXPECT_EQ(readFrom(root + "/old.rtf"), oldBytes);
      EXPECT_EQ(w.FilePath, root + "/a.rtf");
    }
    EXPECT_TRUE(messages().filter("Overwrite disk version of this file ?").isEmpty()) << qPrintable(messages().join("|"));
    // Append, to the beginning: the editor's whole text before the disk
    // version, stored in the file; the editor keeps its name and caret.
    asked = 0;
    answerWith([this](frmAskOverwrite &p) {
      prompts().queueAnswer(mb::Yes);
      p.findChild<QAction *>(QStringLiteral("mnuAppend"))->trigger();
    });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(diskText().startsWith("New wordsOld words")) << qPrintable(diskText());
    EXPECT_EQ(w.FilePath, root + "/a.rtf");
    EXPECT_EQ(w.ThisTextCtrl->selStart(), 3);
    // Append to the end.
    answerWith([this](frmAskOverwrite &p) {
      prompts().queueAnswer(mb::No);
      p.findChild<QAction *>(QStringLiteral("mnuAppend"))->trigger();
    });
    EXPECT_TRUE(diskText().startsWith("New wordsOld wordsNew words")) << qPrintable(diskText());
    // YES writes the editor's text over the file, which the editor then edits.
    answerWith([](frmAskOverwrite &p) { p.cmdYes->click(); });
    EXPECT_TRUE(diskText().startsWith("New words")) << qPrintable(diskText());
    EXPECT_FALSE(diskText().contains("Old")) << qPrintable(diskText());
    EXPECT_EQ(w.FilePath, root + "/old.rtf");
    frmMyGetFile::setRunner({});
  });
}

TEST_F(InternalEditorTest, SaveAsStartsInTheTextsFolderOrTheMainWindowsForANewText) {
  startShelver();
  QString startedIn = "<not asked>";
  setTextWindowPicker([&](const TextWindowPick &pick) {
    startedIn = pick.startFolder;
    return std::optional<QString>();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    // A name from the selection has no folder of its own.
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(5);
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_EQ(startedIn, root);
  });
  startedIn = "<not asked>";
  frm_RTF_HTM *editor = newTextEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(startedIn, root);
  editor->close();
  QApplication::processEvents();
}

TEST_F(InternalEditorTest, TheToolStripButtonsTakeTheProgramsButtonSize) {
  startShelver();
  struct Case {
    int step;
    int widthTwips, heightTwips;
  };
  // Out of range is the smallest size.
  for (const Case &c : {Case{4, 640, 480}, Case{0, 320, 320}, Case{2, 480, 400}, Case{9, 320, 320}}) {
    window->settings.set(line::ButtonSize, c.step);
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      for (const char *name : {"cmdExitProg", "cmdFileNewButton", "cmdLastFile"}) {
        auto *b = w.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->minimumSize(), QSize(twipsToPixels(c.widthTwips), twipsToPixels(c.heightTwips)))
            << name << " at step " << c.step;
      }
    });
  }
}

TEST_F(InternalEditorTest, CtrlF12SavesTheTextAndItsBackupCopyAndBothGoIntoTheRecentFiles) {
  startShelver();
  inEditor("c.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClicks(w.ThisTextCtrl->editor(), "Kept ");
    QTest::keyClick(&w, Qt::Key_F12, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(w.isAltered());
  });
  for (const QString &path : QStringList{root + "/c.rtf", root + "/c_(backup).rtf"}) {
    QTextDocument saved;
    ASSERT_TRUE(loadTextDocument(path, textformat::Rtf, &saved).ok) << qPrintable(path);
    EXPECT_TRUE(documentPlainText(saved).startsWith("Kept Third")) << qPrintable(path);
  }
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/c.rtf"));
}

TEST_F(InternalEditorTest, TheDirectoryListerOpensTheFileManagersTopicalList) {
  startShelver();
  QList<QStringList> shown;
  frmTopicalList::setRunner([&shown](frmTopicalList &) {
    shown << Host::current().value(QStringLiteral("TopicalAddPaths")).toStringList();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.GoToFolder(root);
    d.selectNames({"b.txt"});
    EXPECT_EQ(d.selectedNames(), QStringList{"b.txt"});
    d.findChild<QAction *>(QStringLiteral("mnuFile_TopicalList"))->trigger();
    d.findChild<QAction *>(QStringLiteral("mnuFile_AddToTopicalList"))->trigger();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    prompts().messages.clear();
    QTest::keyClick(&w, Qt::Key_F2);
    for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("not available")) << qPrintable(m.text);
  });
  frmMyGetFile::setRunner({});
  frmTopicalList::setRunner({});
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].isEmpty());
  EXPECT_EQ(shown[1], QStringList{root + "/b.txt"});
}

TEST_F(InternalEditorTest, TheCalendarOpensInTheMiddleOfTheMainWindowAtItsOwnSize) {
  startShelver();
  window->setGeometry(40, 30, 1100, 640);
  QPoint centre;
  QSize size, natural;
  frmDateType::setRunner([&](frmDateType &d) {
    centre = d.geometry().center();
    size = d.size();
    natural = d.sizeHint();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, "Ca&lendar    ( Alt-F9 )")->trigger(); });
  frmDateType::setRunner({});
  const QPoint mainCentre = window->geometry().center();
  EXPECT_LE(std::abs(centre.x() - mainCentre.x()), 2) << centre.x() << " " << mainCentre.x();
  EXPECT_LE(std::abs(centre.y() - mainCentre.y()), 2) << centre.y() << " " << mainCentre.y();
  EXPECT_EQ(size, natural);
}

// F9 in the editor opens the load-programs window without its "load
// following file" box: the program starts alone, whatever the box's
// setting says.
TEST_F(InternalEditorTest, F9OpensTheLoadProgramsWindowWithoutItsFileBox) {
  startShelver();
  writeFile("tools/run", "#!/bin/sh\n");
  window->settings.set(line::YourProgram, path("tools/run"));
  window->settings.set(line::YourFileToLoad, QString(root + "/b.txt"));
  window->settings.set(line::LoadFileWithProgram, 1);
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  int shown = 0;
  bool boxHidden = false;
  frmProgramGroups::setRunner([&](frmProgramGroups &g) {
    ++shown;
    boxHidden = g.chkLoadCurrentFile->isHidden();
    g.cmdOk->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { QTest::keyClick(&w, Qt::Key_F9); });
  frmProgramGroups::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(boxHidden);
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].program, path("tools/run"));
  EXPECT_TRUE(starts[0].arguments.isEmpty());
  EXPECT_EQ(window->settings.number(line::LoadFileWithProgram), 1);
}

TEST_F(InternalEditorTest, TheFileManagersWindowsOpenFromTheEditorsMenusAndKeys) {
  startShelver();
  window->recentFiles.add(root + "/c.rtf");
  int settingsShown = 0, listerShown = 0, calendarShown = 0, helpShown = 0;
  frmSettings::setRunner([&](frmSettings &) { ++settingsShown; });
  frmBriefHelp::setRunner([&](frmBriefHelp &) { ++helpShown; });
  frmMyGetFile::setRunner([&](frmMyGetFile &) { ++listerShown; });
  frmDateType::setRunner([&](frmDateType &) { ++calendarShown; });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    EXPECT_EQ(w.recentMode(), 2);
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == "c.rtf") w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
    w.mnuInternalEdit->trigger();  // "&View current file" (F5)
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    prompts().messages.clear();
    QTest::keyClick(&w, Qt::Key_F3);
    QTest::keyClick(&w, Qt::Key_F2);
    // Alt+F9 is the text's key (the date from the date window).
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F9, Qt::AltModifier);
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(listerShown, 1);
    EXPECT_EQ(calendarShown, 1);
    actionNamed(w, "&Help")->trigger();
    EXPECT_EQ(helpShown, 1);
    // F5: the recent file chosen is loaded by its full path.
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(w.FilePath, root + "/c.rtf");
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith("Third"));
    for (const auto &m : prompts().messages) EXPECT_NE(m.text, optionNotAvailableText());
  });
  frmSettings::setRunner({});
  frmMyGetFile::setRunner({});
  frmDateType::setRunner({});
  frmBriefHelp::setRunner({});
  frmTopicalList::setRunner({});
  // The file left for the recent one is among the recent files.
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/a.rtf"));
}

TEST_F(InternalEditorTest, TheBackgroundColourAndThePlaceAreKeptInTheSettings) {
  startShelver();
  int asked = 0;
  setColourDialog([&](QWidget *, const QColor &, bool) {
    ++asked;
    return asked == 1 ? std::optional<QColor>(QColor(0, 0, 0)) : std::optional<QColor>(QColor(255, 255, 224));
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    QAction *back = actionNamed(w, "Bac&kground colour");
    ASSERT_NE(back, nullptr);
    // A line never written gives no colour: the text is not black on black.
    EXPECT_NE(w.ThisTextCtrl->editor()->palette().color(QPalette::Base), QColor(Qt::black))
        << qPrintable(window->settings.text(199));
    // Black changes nothing.
    const QString before = window->settings.text(199);
    back->trigger();
    EXPECT_EQ(window->settings.text(199), before);
    back->trigger();
    EXPECT_EQ(window->settings.number(199), colourValue(255, 255, 224));
    EXPECT_EQ(w.ThisTextCtrl->editor()->palette().color(QPalette::Base), QColor(255, 255, 224));
    w.resize(900, 600);
  });
  setColourDialog(nullptr);
  EXPECT_EQ(asked, 2);
  // Closing keeps the window's place in its lines (twips).
  EXPECT_GT(window->settings.number(312), 0);
  EXPECT_GT(window->settings.number(313), 0);
}

TEST(EditorNames, TheSelectionGivesTheNameAndTheBackupGoesBeforeTheExtension) {
  const std::pair<QString, QString> names[] = {{"my note's text", "my_note-s_text.rtf"},
                                               {QString::fromUtf8("it\u2019s\tdone"), "it-s_done.rtf"},
                                               {"a/b", "a_b.rtf"},
                                               {"", ""},
                                               {QString(64, 'x'), ""},
                                               {QString(63, 'x'), QString(63, 'x') + ".rtf"}};
  for (const auto &[selected, name] : names) EXPECT_EQ(fileNameFromSelection(selected), name) << qPrintable(selected);
  EXPECT_EQ(backupPathOf("/t/report.doc"), "/t/report_(backup).doc");
  EXPECT_EQ(backupPathOf("/t/notes.rtf"), "/t/notes_(backup).rtf");
  EXPECT_EQ(backupPathOf("/t.d/README"), "/t.d/README_(backup)");
}

TEST(SteppingFiles, TakeTheEditorsTextsForAllFilesAndTheMainPatternOtherwise) {
  QTemporaryDir dir;
  for (const char *name : {"B.rtf", "a.txt", "c.doc", "d.bin", "e.LST"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString d = dir.path();
  EXPECT_EQ(steppingFiles(d, "*.*"), (QStringList{d + "/a.txt", d + "/B.rtf", d + "/c.doc", d + "/e.LST"}));
  EXPECT_EQ(steppingFiles(d, "*.bin"), QStringList{d + "/d.bin"});
  const QStringList files{d + "/a.txt", d + "/B.rtf", d + "/c.doc"};
  struct Case {
    QString current;
    int which;
    QString expected;
  };
  const Case cases[] = {{d + "/a.txt", 1, d + "/B.rtf"}, {d + "/a.txt", -1, QString()}, {d + "/c.doc", 1, QString()},
                        {d + "/B.rtf", -1, d + "/a.txt"}, {"Untitled.rtf", 1, QString()}, {"x", 2, d + "/c.doc"},
                        {"x", -2, d + "/a.txt"}};
  for (const Case &c : cases) EXPECT_EQ(steppedFile(files, c.current, c.which), c.expected) << qPrintable(c.current);
  EXPECT_EQ(filePositionText(files, d + "/B.rtf"), "  File 2 of 3");
  EXPECT_EQ(filePositionText(files, "Untitled.rtf"), "  File 4 of 3");
}

// Ctrl+R's "Replace all" changes every find as the text counts it: a
// replacement beyond the basic plane moves no later find, and the whole
// run is one step to undo that leaves the text altered.
TEST_F(InternalEditorTest, CtrlRReplaceAllReplacesEveryFindCountsThemAndUndoesInOneStep) {
  startShelver();
  struct Case {
    const char *text, *find, *with;
    bool matchCase, wholeWord;
    const char *expected;
    int count;
  };
  const Case cases[] = {
      {"aa a", "a", "\U0001F600", false, false, "\U0001F600\U0001F600 \U0001F600", 3},
      {"\U0001F600 Привет, привет!", "ПРИВЕТ", "мир", false, false, "\U0001F600 мир, мир!", 2},
      {"Grüße grüße Grüßen", "Grüße", "Gruß", true, true, "Gruß grüße Grüßen", 1},
      {"\U0001F600\U0001F600 x ab", "ab", "cd", false, true, "\U0001F600\U0001F600 x cd", 1},
  };
  for (const Case &c : cases) {
    const QString original = QString::fromUtf8(c.text);
    QString replaced, undone, said;
    bool altered = false;
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      t.setText(original);
      t.setSelStart(0);
      t.setDataChanged(false);
      w.TextAltered = false;
      FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
        d.txtFind->setText(QString::fromUtf8(c.find));
        d.txtReplace->setText(QString::fromUtf8(c.with));
        d.chkMatchCase->setChecked(c.matchCase);
        d.chkWholeWord->setChecked(c.wholeWord);
        prompts().clear();
        d.cmdReplaceAll->click();
        if (!prompts().messages.isEmpty()) said = prompts().messages.last().text;
        d.cmdClose->click();
      });
      t.editor()->setFocus();
      QTest::keyClick(t.editor(), Qt::Key_R, Qt::ControlModifier);
      QApplication::processEvents();
      FindReplaceDialog::setRunner({});
      replaced = t.text();
      altered = w.isAltered();
      actionNamed(w, QStringLiteral("Un&do last steps"))->trigger();
      undone = t.text();
      t.setDataChanged(false);
      w.TextAltered = false;
    });
    EXPECT_EQ(replaced, QString::fromUtf8(c.expected)) << c.text;
    EXPECT_EQ(said, QString::number(c.count) + QStringLiteral(" replacements made.")) << c.text;
    EXPECT_TRUE(altered) << c.text;
    EXPECT_EQ(undone, original) << c.text;
  }
}

// While changes are tracked a Replace all leaves the text it marked
// deleted alone: a second run finds nothing more to replace.
TEST_F(InternalEditorTest, CtrlRReplaceAllTwiceWhileTrackingReplacesEachFindOnce) {
  startShelver();
  QStringList said;
  QString once, twice;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("a b a"));
    t.setTrackChangesEnabled(true);
    FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
      d.txtFind->setText(QStringLiteral("a"));
      d.txtReplace->setText(QStringLiteral("c"));
      prompts().clear();
      d.cmdReplaceAll->click();
      if (!prompts().messages.isEmpty()) said << prompts().messages.last().text;
      d.cmdClose->click();
    });
    for (QString *after : {&once, &twice}) {
      t.setSelStart(0);
      t.editor()->setFocus();
      QTest::keyClick(t.editor(), Qt::Key_R, Qt::ControlModifier);
      QApplication::processEvents();
      *after = t.text();
    }
    FindReplaceDialog::setRunner({});
    t.setTrackChangesEnabled(false);
    t.setDataChanged(false);
    w.TextAltered = false;
  });
  EXPECT_EQ(said, (QStringList{"2 replacements made.", "0 replacements made."}));
  EXPECT_EQ(twice, once);
}

TEST_F(InternalEditorTest, CustomFindAndReplaceRunFromTheEditorsOwnKeys) {
  ASSERT_TRUE(writeTo(root + "/find.rtf", "{\\rtf1\\ansi one two oneone\\par}"));
  startShelver();
  findDialogState() = FindDialogState{};
  int finds = 0, replaces = 0;
  inEditor("find.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    // Ctrl+Shift+F: the find window on the editor's text, from the caret
    // on; a selection is collapsed, so it proposes nothing.
    t.setSelStart(4);
    t.setSelLength(3);
    frmFindString::setRunner([&](frmFindString &d) {
      ++finds;
      d.cboFindString->setEditText(QStringLiteral("one"));
      d.cmdFind->click();
      EXPECT_EQ(t.selStart(), 8) << "the next find from the caret";
      d.cmdFind->click();
      EXPECT_EQ(t.selStart(), 11) << "right behind the last find";
      prompts().queueAnswer(mb::No);
      d.cmdFind->click();
    });
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    frmFindString::setRunner({});
    EXPECT_EQ(t.selStart(), 11) << "the last find is selected when the window closes";
    EXPECT_EQ(t.selLength(), 3);
    // Ctrl+R: the replace dialog of the text control.
    t.setSelStart(0);
    t.setSelLength(0);
    FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
      ++replaces;
      d.txtFind->setText(QStringLiteral("one"));
      d.txtReplace->setText(QStringLiteral("none"));
      d.cmdReplaceAll->click();
      d.cmdClose->click();
    });
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();
    FindReplaceDialog::setRunner({});
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("none two nonenone"))) << qPrintable(t.text());
  });
  EXPECT_EQ(finds, 1);
  EXPECT_EQ(replaces, 1);
}

TEST_F(InternalEditorTest, TheClipboardViewPastesIntoTheEditorAndF12FollowsADisabledRetrieve) {
  startShelver();
  QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  int shown = 0;
  inEditor("c.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(0);
    t.setSelLength(0);
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      ++shown;
      EXPECT_EQ(v.objectName(), QStringLiteral("frmViewAndPaste"));
      EXPECT_EQ(v.Label1->text(), QStringLiteral(" full RTF"));
      // The three views in turn and back to the first.
      QStringList labels;
      for (int i = 0; i < 3; ++i) {
        v.cmdBasicRTF->click();
        labels << v.Label1->text();
      }
      EXPECT_EQ(labels, QStringList({" basic RTF", " plain text", " full RTF"}));
      ASSERT_TRUE(v.cmdRetrieve->isEnabled());
      v.cmdRetrieve->click();
    });
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("from the clipboardThird"))) << qPrintable(t.text());
    EXPECT_TRUE(w.isAltered());
    // Opened to look only: Retrieve is off, and F12 on the toggle button
    // pastes nothing either.
    const QString before = t.text();
    Host::current().setValue(QStringLiteral("CallerCode"), 99);
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      ++shown;
      EXPECT_FALSE(v.cmdRetrieve->isEnabled());
      // The editor's own F12 (open a file) does not take the key from the
      // view's button.
      QTest::keyClick(v.cmdBasicRTF, Qt::Key_F12);
      QApplication::processEvents();
      EXPECT_EQ(v.DialogResult, 0) << "nothing retrieved";
      v.cmdExit->click();
    });
    Host::current().showClipboardViewer();
    ClipboardViewerWindow::setRunner({});
    EXPECT_EQ(t.text(), before);
  });
  EXPECT_EQ(shown, 2);
}

TEST_F(InternalEditorTest, F12OnTheClipboardViewsToggleRetrievesThoughTheEditorHasItsOwnF12) {
  startShelver();
  QApplication::clipboard()->setText(QStringLiteral("by the key "));
  bool opened = false;
  setTextWindowPicker([&](const TextWindowPick &) {
    opened = true;
    return std::optional<QString>();
  });
  inEditor("c.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(0);
    t.setSelLength(0);
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      // The toggle button has the focus as the view opens.
      v.show();
      QApplication::processEvents();
      EXPECT_EQ(v.focusWidget(), v.cmdBasicRTF);
      QTest::keyClick(v.cmdBasicRTF, Qt::Key_F12);
      QApplication::processEvents();
    });
    QTest::keyClick(t.editor(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    ClipboardViewerWindow::setRunner({});
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("by the key Third"))) << qPrintable(t.text());
    EXPECT_TRUE(w.isAltered());
  });
  EXPECT_FALSE(opened) << "the editor's Open file did not run";
}

TEST_F(InternalEditorTest, TheFootnoteWindowsClipboardViewPastesIntoItsNewFootnoteBox) {
  startShelver();
  QApplication::clipboard()->setText(QStringLiteral("Port records"));
  QString box;
  int views = 0;
  inEditor("c.rtf", [&](frm_RTF_HTM &w) {
    frmFootnoteManage::setRunner([&](frmFootnoteManage &m) {
      // Active as its modal run leaves it, so the key is the window's own.
      m.setWindowModality(Qt::ApplicationModal);
      m.show();
      m.activateWindow();
      QApplication::processEvents();
      ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
        ++views;
        v.cmdRetrieve->click();
      });
      QTest::keyClick(m.TXNewFootnote->editor(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
      QApplication::processEvents();
      ClipboardViewerWindow::setRunner({});
      box = m.TXNewFootnote->text();
    });
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    frmFootnoteManage::setRunner({});
  });
  EXPECT_EQ(views, 1);
  EXPECT_TRUE(box.contains(QStringLiteral("Port records"))) << qPrintable(box);
  for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
}

TEST_F(InternalEditorTest, ARetrieveWithNoWindowToTakeTheTextSaysSo) {
  startShelver();
  QApplication::clipboard()->setText(QStringLiteral("nowhere to go"));
  int views = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    ++views;
    v.cmdRetrieve->click();
  });
  window->action("View Windows &clipboard    ( Ctrl-Alt-V )")->trigger();
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(views, 1);
  ASSERT_EQ(prompts().messages.size(), 1u);
  EXPECT_EQ(prompts().messages.front().text, QStringLiteral("No open window takes the text: nothing was pasted."));
}

TEST_F(InternalEditorTest, CtrlFAndTheFindButtonOpenTheFindDialogAndCtrlRTheReplaceDialog) {
  startShelver();
  QStringList titles;
  QList<bool> replaceShown;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    titles << d.windowTitle();
    replaceShown << !d.txtReplace->isHidden();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();
    // The tool strip's "Find" is the Edit menu's.
    QPushButton *button = w.findChild<QPushButton *>(QStringLiteral("cmdFind"));
    ASSERT_NE(button, nullptr);
    button->click();
  });
  FindReplaceDialog::setRunner({});
  ASSERT_EQ(titles.size(), 3);
  EXPECT_EQ(titles.front(), QStringLiteral("Find"));
  EXPECT_EQ(titles.back(), QStringLiteral("Find"));
  EXPECT_EQ(replaceShown, QList<bool>({false, true, false}));
}

TEST_F(InternalEditorTest, AWordListEntryGoesInPlainInsideBoldItalicUnderlinedText) {
  ASSERT_TRUE(writeTo(root + "/words.lst", "harbour\r\n"));
  ASSERT_TRUE(writeTo(root + "/bold.rtf", "{\\rtf1\\ansi \\b\\i\\ul Strong\\par}"));
  startShelver();
  Host::current().setSetting(QStringLiteral("WordList.Path"), QString(root + "/words.lst"));
  inEditor("bold.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(3);
    t.setSelLength(0);
    ASSERT_EQ(t.fontBold(), 1);
    EXPECT_TRUE(heldWordListInsertsPlain());
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      l.show();
      l.activateWindow();
      QApplication::processEvents();
      l.lstWordList->setCurrentRow(0);
      QTest::keyClick(l.lstWordList, Qt::Key_F12);
    });
    QTest::keyClick(t.editor(), Qt::Key_K, Qt::ControlModifier);
    QApplication::processEvents();
    frmHoldWordList::setRunner({});
    ASSERT_TRUE(t.text().startsWith(QStringLiteral("Strharbourong"))) << qPrintable(t.text());
    t.setSelStart(5);
    t.setSelLength(1);
    EXPECT_EQ(t.fontBold(), 0);
    EXPECT_EQ(t.fontItalic(), 0);
    EXPECT_EQ(t.fontUnderline(), 0);
    t.setSelStart(1);
    t.setSelLength(1);
    EXPECT_EQ(t.fontBold(), 1) << "the text around keeps its style";
  });
}

// The word list's "&Autosave" choice is line 111: the window opened with
// Ctrl+K asks with the value the settings file holds, and the answer is
// in the settings the program writes at its end.
TEST_F(InternalEditorTest, TheWordListsAutosaveChoiceIsReadFromAndKeptInTheSettings) {
  ASSERT_TRUE(writeTo(root + "/words.lst", "first\r\n"));
  const QByteArray words = QString(root + "/words.lst").toUtf8();
  writeFile("VH_Shelver.ini", settingsFileWith({{111, "1"}, {112, words}, {190, words}}));
  startShelver();
  QStringList asked;
  inEditor("c.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelLength(0);
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      l.show();
      QApplication::processEvents();
      prompts().messages.clear();
      prompts().queueAnswer(mb::No);
      l.cmdAutoSave->click();
      for (const auto &m : prompts().messages) asked << m.text;
      l.close();
    });
    QTest::keyClick(t.editor(), Qt::Key_K, Qt::ControlModifier);
    QApplication::processEvents();
    frmHoldWordList::setRunner({});
  });
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].contains(QStringLiteral("Current value: YES"))) << qPrintable(asked[0]);
  EXPECT_EQ(window->settings.number(111), 0) << "the answer No is kept";
}

// The field window of Shift+Alt+F1 keeps its place in lines 291 to 294
// (width, height, top, left) of the settings the program writes.
TEST_F(InternalEditorTest, TheFieldWindowKeepsItsPlaceInTheSettings) {
  startShelver();
  TwipsRect place;
  inEditor("c.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      f.show();
      f.resize(f.width() + 40, f.height() + 30);
      f.move(50, 60);
      QApplication::processEvents();
      place = placementOf(&f);
      f.close();
    });
    t.editor()->setFocus();
    QTest::keyClick(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    QApplication::processEvents();
    frmViewEditField::setRunner({});
  });
  ASSERT_GT(place.width, 0);
  EXPECT_EQ(window->settings.number(291), place.width);
  EXPECT_EQ(window->settings.number(292), place.height);
  EXPECT_EQ(window->settings.number(293), place.top);
  EXPECT_EQ(window->settings.number(294), place.left);
}

TEST_F(InternalEditorTest, TheWordListTakesTheSelectionsLinesAndInsertsAnEntryByItsKeys) {
  ASSERT_TRUE(writeTo(root + "/words.lst", "; a comment\r\nfirst\r\nsecond\r\n"));
  startShelver();
  Host::current().setSetting(QStringLiteral("WordList.Path"), QString(root + "/words.lst"));
  int shown = 0;
  inEditor("c.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      ++shown;
      l.show();
      l.activateWindow();
      QApplication::processEvents();
      QStringList entries;
      for (int i = 0; i < l.lstWordList->count(); ++i) entries << l.lstWordList->item(i)->text();
      if (shown == 1) {
        QStringList menus;
        for (QAction *a : l.menuBar->actions()) menus << a->text();
        EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Miscellaneous"}));
        // The file first, then the selected text's line.
        EXPECT_EQ(entries, QStringList({"first", "second", "Third"}));
        l.close();
        return;
      }
      EXPECT_EQ(entries, QStringList({"first", "second", "Third"})) << "the file is read once a run";
      prompts().queueInput(QStringLiteral("third entry"));
      QTest::keyClick(l.lstWordList, Qt::Key_F5, Qt::ControlModifier);
      ASSERT_EQ(l.lstWordList->count(), 4);
      l.lstWordList->clearSelection();
      l.lstWordList->setCurrentRow(3);
      QTest::keyClick(l.lstWordList, Qt::Key_F12);
    });
    // With "Third" selected its line joins the list.
    t.setSelStart(0);
    t.setSelLength(5);
    QTest::keyClick(t.editor(), Qt::Key_K, Qt::ControlModifier);
    QApplication::processEvents();
    t.setSelStart(0);
    t.setSelLength(0);
    // The editor is the active window again once the list has closed.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(t.editor(), Qt::Key_K, Qt::ControlModifier);
    QApplication::processEvents();
    frmHoldWordList::setRunner({});
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("third entryThird"))) << qPrintable(t.text());
  });
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(window->settings.lines().text(112), root + "/words.lst") << "the list file is kept in the settings";
}

}  // namespace
}  // namespace vh::shelver
