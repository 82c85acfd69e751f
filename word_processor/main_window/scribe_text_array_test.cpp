// VH_Scribe's text array from the program's own keys and menu: Alt+F5 and
// Insert "Te&xt array" open the list beside the text; the picked entries go
// in at the caret and the window stays; the list is summed, edited, opened
// and saved without losing what the user changed.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/core/file_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeTextArrayTest : public ScribeTest {
 protected:
  void TearDown() override {
    if (frmListBox *w = frmListBox::modelessWindow()) {
      G().settings.set(line::TextArrayAutoSave, 0);
      prompts().queueAnswer(mb::No);
      w->close();
    }
    frmListBox::setRunner({});
    frmGetFileFromTree::setRunner({});
    setFileDialogHook({});
    ScribeTest::TearDown();
  }
  // A text "abc", the caret after "a"; the array file in the settings.
  void startWithArray(const QByteArray &array, const QString &name = QStringLiteral("phrases.tar")) {
    G().settings.set(line::TextArrayFile, writeFile(name, array));
    start(writeFile(QStringLiteral("text.txt"), "abc"));
    G().settings.set(line::TextArrayFile, path(name));
    main->show();
    active()->TXTextControl1->setSelStart(1);
    active()->TXTextControl1->setSelLength(0);
  }
  // Alt+F5 in the text: the window beside it.
  frmListBox *openByKey() {
    QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F5, Qt::AltModifier);
    QApplication::processEvents();
    return frmListBox::modelessWindow();
  }
  static void select(frmListBox &w, std::initializer_list<int> rows) {
    w.lstItems->clearSelection();
    for (int r : rows) w.lstItems->item(r)->setSelected(true);
  }
  QString text() const { return active()->TXTextControl1->text(); }
  // The text `t`, selected whole.
  void selectWholeText(const QString &t) {
    active()->TXTextControl1->setText(t);
    active()->TXTextControl1->setSelStart(0);
    active()->TXTextControl1->setSelLength(int(active()->TXTextControl1->text().size()));
  }
};

// A file that is no list of lines is named with the reason when Alt+F5
// opens the window, nothing of it is listed, and Save never goes over it.
TEST_F(ScribeTextArrayTest, AFileThatIsNoListIsNamedWithItsReasonAndNeverSavedOver) {
  const struct {
    const char *name;
    QByteArray file;
    const char *reason;
  } cases[] = {
      {"too large", QByteArray(qsizetype(kTextArrayFileLimit) + 1, 'x'), "too large"},
      {"zero bytes", QByteArray("one\r\ntw\0o\r\n", 11), "NUL bytes"},
      {"UTF-16 cut inside a character", QByteArray("\xff\xfeo\0n\0e", 7), "cannot be read"},
  };
  startWithArray("one\r\n");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(QStringLiteral("phrases.tar"), c.file);
    prompts().clear();
    frmListBox *w = openByKey();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lstItems->count(), 0);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Can't open file: ") + path(QStringLiteral("phrases.tar"))));
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.reason))) << prompts().messages[0].text.toStdString();
    EXPECT_FALSE(w->WriteListFile(path(QStringLiteral("phrases.tar"))));
    // Nor through a link to it.
    QFile::remove(path(QStringLiteral("link.tar")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("phrases.tar")), path(QStringLiteral("link.tar"))));
    EXPECT_FALSE(w->WriteListFile(path(QStringLiteral("link.tar"))));
    EXPECT_EQ(readFile(QStringLiteral("phrases.tar")), c.file);
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(frmListBox::modelessWindow());
  }
}

TEST_F(ScribeTextArrayTest, AltF5ListsTheFileAndCopyToTextPutsThePickedEntriesAtTheCaretAndStays) {
  startWithArray("; my phrases\r\none\r\n\r\ntwo\r\nthree\r\n");
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("File phrases.tar"));
  // One entry: no line break after it.
  select(*w, {1});
  w->mnuCopy->trigger();  // F12
  EXPECT_EQ(text(), QStringLiteral("atwobc"));
  // Three entries: each followed by a line break.
  active()->TXTextControl1->setSelStart(0);
  active()->TXTextControl1->setSelLength(1);
  select(*w, {0, 1, 2});
  w->mnuCopy->trigger();
  EXPECT_EQ(text(), QStringLiteral("one\r\ntwo\r\nthree\r\natwobc")) << "the text's selection is kept";
  EXPECT_TRUE(active()->TXTextControl1->dataChanged());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(ScribeTextArrayTest, TheInsertMenuOpensTheSameWindowAndTheSumShowsAnyTotal) {
  startWithArray("1.5\r\nabc\r\n-3\r\n");
  vh::test::runCommand(main.get(), QStringLiteral("mnuMacro_TxtArr"));
  frmListBox *w = frmListBox::modelessWindow();
  ASSERT_TRUE(w);
  struct Case {
    std::initializer_list<int> rows;
    QString total;  // "" the warning
  };
  const Case cases[] = {
      {{0, 1}, QStringLiteral("1.5")},
      {{2}, QStringLiteral("-3")},
      {{0, 2}, QStringLiteral("-1.5")},
      {{1}, QString()},
  };
  for (const Case &c : cases) {
    w->txtAddToList->clear();
    prompts().clear();
    select(*w, c.rows);
    w->mnuCalc->trigger();  // Ctrl+U
    EXPECT_EQ(w->txtAddToList->text(), c.total);
    if (c.total.isEmpty()) {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Could not calculate total of selected items."));
    } else {
      EXPECT_TRUE(prompts().messages.isEmpty());
    }
  }
}

TEST_F(ScribeTextArrayTest, AnEntryBeginningWithASemicolonIsRefusedWhenAddedOrEdited) {
  startWithArray("one\r\n");
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  w->txtAddToList->setText(QStringLiteral(";not a comment"));
  prompts().clear();
  w->mnuAddItem->trigger();  // Ctrl+F5
  EXPECT_EQ(w->entries(), QStringList{QStringLiteral("one")});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("\";\"")));
  // Enter in the entry field adds a good one, which becomes current.
  w->txtAddToList->setText(QStringLiteral("two"));
  QTest::keyClick(w->txtAddToList, Qt::Key_Return);
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
  EXPECT_TRUE(w->txtAddToList->text().isEmpty());
  w->lstItems->setCurrentRow(0);
  prompts().clear();
  prompts().queueInput(QStringLiteral(";edited"));
  w->mnuEditItem->trigger();  // F5
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
  prompts().queueInput(QStringLiteral("uno"));
  w->mnuEditItem->trigger();
  ASSERT_FALSE(prompts().inputs.isEmpty());
  EXPECT_EQ(prompts().inputs.last().prompt, QStringLiteral("Edit text line as required."));
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("uno"), QStringLiteral("two")}));
}

TEST_F(ScribeTextArrayTest, OpeningAnotherFileAsksBeforeTheAlteredListGoes) {
  startWithArray("one\r\n");
  writeFile(QStringLiteral("other.lst"), "alpha\r\nbeta\r\n");
  G().settings.set(line::StandardFileDialog, 1);
  int asked = 0;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    ++asked;
    return path(QStringLiteral("other.lst"));
  });
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  w->txtAddToList->setText(QStringLiteral("added"));
  w->mnuAddItem->trigger();
  ASSERT_TRUE(w->altered());
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w->mnuOpen->trigger();  // Ctrl+O
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Save altered list before opening another file?")));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("one"), QStringLiteral("added")}));
  prompts().queueAnswer(mb::No);
  w->mnuOpen->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
  EXPECT_FALSE(w->altered());
  EXPECT_EQ(G().settings.text(line::TextArrayFile), path(QStringLiteral("other.lst")));
  EXPECT_EQ(readFile(QStringLiteral("phrases.tar")), QByteArray("one\r\n")) << "No saved nothing";
}

TEST_F(ScribeTextArrayTest, AFailedAutomaticSaveKeepsTheWindowOpenAndSaysWhy) {
  writeFile(QStringLiteral("plain.txt"), "a file, not a folder");
  startWithArray("one\r\n");
  // The list's file lies under a regular file: it cannot be written.
  G().settings.set(line::TextArrayFile, path(QStringLiteral("plain.txt/phrases.tar")));
  G().settings.set(line::TextArrayAutoSave, 1);
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  w->txtAddToList->setText(QStringLiteral("kept"));
  w->mnuAddItem->trigger();
  prompts().clear();
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(QLatin1String("plain.txt/phrases.tar")));
  EXPECT_TRUE(w->altered());
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("kept")}));
  // To a file that can be written the automatic save goes through, whole.
  G().settings.set(line::TextArrayFile, path(QStringLiteral("saved.tar")));
  EXPECT_TRUE(w->close());
  QApplication::processEvents();
  EXPECT_EQ(readFile(QStringLiteral("saved.tar")), QByteArray("kept\r\n"));
}

TEST_F(ScribeTextArrayTest, ClosingAnAlteredListAsksAndSaveThroughThePickerWritesIt) {
  startWithArray("one\r\ntwo\r\n");
  frmGetFileFromTree::setRunner([this](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("new.lst"));
    p.Accept();
  });
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  w->lstItems->setCurrentRow(1);
  w->mnuMoveUp->trigger();  // Alt+U
  EXPECT_EQ(w->lstItems->currentRow(), 0) << "the selection moves with it";
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("two"), QStringLiteral("one")}));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(w->close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Save altered list before exiting?\r\n\r\n") + path(QStringLiteral("phrases.tar")) + QStringLiteral("\r\n"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(readFile(QStringLiteral("new.lst")), QByteArray("two\r\none\r\n"));
  EXPECT_EQ(G().settings.text(line::TextArrayFile), path(QStringLiteral("new.lst")));
  EXPECT_FALSE(frmListBox::modelessWindow());
}

TEST_F(ScribeTextArrayTest, DeleteAsksAndTheSelectionOfTheTextJoinsTheList) {
  startWithArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  select(*w, {2, 5});
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->mnuDelete->trigger();  // Shift+Del
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete 2 from text array?"));
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("e")}));
  EXPECT_EQ(w->lstItems->currentRow(), 1);
  // Two lines of the text with an empty one between: two pieces asked for.
  selectWholeText(QStringLiteral("first\r\n\r\nsecond"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->TakeDocumentSelection();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Text selection contains 2 lines.\r\n\r\nInsert these into array?"));
  EXPECT_EQ(w->entries().mid(4), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
  EXPECT_EQ(w->lstItems->currentRow(), 5);
  // Lines the file could not keep stay out, each with its own reason.
  selectWholeText(QStringLiteral("; note\r\n\u0416uk\r\nkept"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->TakeDocumentSelection();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text,
            QStringLiteral("These lines cannot stand in the text array and were left out:\r\n\r\n; note\r\n    ") +
                textArrayEntryProblem(QStringLiteral("; note")) + QStringLiteral("\r\n\u0416uk\r\n    ") +
                textArrayEntryProblem(QStringLiteral("\u0416uk")));
  EXPECT_TRUE(textArrayEntryProblem(QStringLiteral("\u0416uk")).contains(QLatin1String("character")));
  EXPECT_EQ(w->entries().last(), QStringLiteral("kept"));
}

TEST_F(ScribeTextArrayTest, LeavingTheProgramAsksForTheAlteredListOrSavesItAutomatically) {
  startWithArray("one\r\n");
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  w->txtAddToList->setText(QStringLiteral("two"));
  w->mnuAddItem->trigger();
  // Yes, then no name chosen: the list stays, and so does the program.
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) { p.Cancel(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  EXPECT_FALSE(main->close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Save altered list before exiting?\r\n\r\n") + path(QStringLiteral("phrases.tar")) + QStringLiteral("\r\n"));
  ASSERT_EQ(frmListBox::modelessWindow(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(readFile(QStringLiteral("phrases.tar")), QByteArray("one\r\n"));
  // Saved on closing without a question, the program goes, the window's
  // place kept.
  G().settings.set(line::TextArrayAutoSave, 1);
  G().settings.set(line::TextArrayWidth, 0);
  prompts().clear();
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile(QStringLiteral("phrases.tar")), QByteArray("one\r\ntwo\r\n"));
  EXPECT_GT(G().settings.number(line::TextArrayWidth), 0);
}

TEST_F(ScribeTextArrayTest, TheWindowsKeysGoBeforeTheLineEditsAndTheMainWindows) {
  // The main window's keys for the whole program include Ctrl+U, Ctrl+L,
  // F12 and F5: in the list and its entry field they are the window's own.
  startWithArray("a\r\nb\r\n7\r\n");
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  w->txtAddToList->setFocus();
  w->lstItems->clearSelection();
  QTest::keyClick(w->txtAddToList, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w->lstItems->selectedItems().size(), 3) << "Ctrl+A selects the list, not the field";
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->txtAddToList, Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete 3 from text array?"));
  QTest::keyClick(w->txtAddToList, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(w->txtAddToList->text(), QStringLiteral("7")) << "Ctrl+U is the sum";
  EXPECT_EQ(w->entries().size(), 3);
  w->lstItems->setFocus();
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->lstItems, Qt::Key_L, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Auto save text array on exit?")));
  EXPECT_EQ(G().settings.number(line::TextArrayAutoSave), 1);
  w->lstItems->clearSelection();
  w->lstItems->setCurrentRow(1);
  QTest::keyClick(w->lstItems, Qt::Key_F12);
  EXPECT_EQ(text(), QStringLiteral("abbc")) << "F12 copies to the text";
  EXPECT_TRUE(w->isVisible());
}

TEST_F(ScribeTextArrayTest, EachActivationFromTheTextTakesItsSelectionIn) {
  startWithArray("a\r\n");
  auto *text = active()->TXTextControl1;
  text->setText(QStringLiteral("first\r\nsecond"));
  text->setSelStart(0);
  text->setSelLength(int(text->text().size()));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  frmListBox *w = openByKey();
  ASSERT_TRUE(w);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Text selection contains 2 lines.\r\n\r\nInsert these into array?"));
  EXPECT_EQ(w->entries(), (QStringList{QStringLiteral("a"), QStringLiteral("first"), QStringLiteral("second")}));
  // Back in the text one word is chosen; going to the list takes it in.
  main->activateWindow();
  QApplication::processEvents();
  text->setSelStart(0);
  text->setSelLength(5);
  w->activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(w->txtAddToList->text(), QStringLiteral("first"));
  EXPECT_EQ(w->entries().size(), 3);
}

}  // namespace
}  // namespace vh::scribe::test
