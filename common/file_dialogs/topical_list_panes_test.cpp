// The topical list's entry editor, pop-up menu, preview, note keys,
// command bar, colours and splitters.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

const QStringList kPaneRoles{"TopicalList.Path",       "TopicalList.Preview",        "TopicalList.BarStep",
                         "TopicalList.GridColour", "TopicalList.ButtonColour",   "UseButtonColours",
                         "TopicalList.SplitH",     "TopicalList.SplitV",         "DefaultZoom",
                         "BrowserProgram",         "Dockstrip.UsesButtonColour", "TopicalList.Maximised"};

class TopicalPanesTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    settings_ = std::make_unique<test::ScopedRecordingHost>(kPaneRoles);
    rtf_ = writeFile("texts/a.rtf", "{\\rtf1 alpha text}");
    txt_ = writeFile("texts/b.txt", "beta text");
    pdf_ = writeFile("texts/c.pdf", "%PDF-1.4");
    list_ = writeFile("lists/work.lst", "Drafts\r\n\r\na.rtf\r\n" + path("texts").toUtf8() + "\r\nb.txt\r\n" +
                                            path("texts").toUtf8() + "\r\nc.pdf\r\n" + path("texts").toUtf8() +
                                            "\r\ngone.txt\r\n" + path("texts").toUtf8() + "\r\n");
    host().setSetting("TopicalList.Path", list_);
    setListFileChooser([this](QWidget *, const QString &title, const QString &, const QString &, bool) {
      asked_ << title;
      return chosen_;
    });
    setProgramStarter([this](const ProgramStart &s) {
      started_ << s.program + " " + s.arguments.join(' ');
      return true;
    });
  }
  void TearDown() override {
    setListFileChooser({});
    setProgramStarter({});
    frmEditNode::setRunner({});
    frmDateType::setRunner({});
    setColourDialog(nullptr);
    settings_.reset();
    test::ProgramFolderTest::TearDown();
  }
  test::RecordingHost &host() { return settings_->host(); }
  // Shown and active, so that the menus' keys reach their commands.
  static void showActive(frmTopicalList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
  }
  QAction *action(frmTopicalList &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  std::unique_ptr<test::ScopedRecordingHost> settings_;
  QString rtf_, txt_, pdf_, list_, chosen_;
  QStringList asked_, started_;
};

TEST_F(TopicalPanesTest, TheEntryEditorTakesFileAndFolderAndItsGetFileFillsBoth) {
  frmEditNode editor(EditNodeEntry{QStringLiteral("a.rtf"), path("texts") + "/"}, nullptr);
  EXPECT_EQ(editor.windowTitle(), "Edit item content");
  EXPECT_EQ(editor.txtEditFile->text(), "a.rtf");
  chosen_ = txt_;
  editor.GetProgram_Button->click();
  EXPECT_EQ(asked_, QStringList{"Get file name"});
  EXPECT_EQ(editor.txtEditFile->text(), "b.txt");
  EXPECT_EQ(QDir::fromNativeSeparators(editor.txtEditFolder->text()), path("texts") + "/");
  // A chosen path naming no file changes nothing.
  chosen_ = path("texts/none.txt");
  editor.GetProgram_Button->click();
  EXPECT_EQ(editor.txtEditFile->text(), "b.txt");
  // Both boxes emptied and accepted: accepted, both empty.
  frmEditNode::setRunner([](frmEditNode &e) {
    e.txtEditFile->clear();
    e.txtEditFolder->clear();
    QTest::keyClick(e.txtEditFolder, Qt::Key_Return);
  });
  const std::optional<EditNodeEntry> cleared = frmEditNode::editEntry({"x", "/y/"});
  ASSERT_TRUE(cleared.has_value());
  EXPECT_TRUE(cleared->file.isEmpty());
  EXPECT_TRUE(cleared->folder.isEmpty());
  // The close box rejects.
  frmEditNode::setRunner([](frmEditNode &e) { e.close(); });
  EXPECT_FALSE(frmEditNode::editEntry({"x", "/y/"}).has_value());
}

TEST_F(TopicalPanesTest, NewEntryStandsBelowTheSelectedOneAndIsEditedAtOnce) {
  frmTopicalList w;
  showActive(w);
  ASSERT_EQ(w.entries().size(), 5);
  w.selectRow(2);
  QString editedName = QStringLiteral("(not opened)");
  frmEditNode::setRunner([&](frmEditNode &e) {
    editedName = e.txtEditFile->text();
    e.cmdReject->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(editedName.isEmpty());
  ASSERT_EQ(w.entries().size(), 6);
  EXPECT_EQ(w.selectedRow(), 3);
  EXPECT_TRUE(w.entries()[3].name.isEmpty());
  EXPECT_EQ(w.rowPicture(3), 3);
  // Edited through F2 it takes its name, folder and picture.
  frmEditNode::setRunner([this](frmEditNode &e) {
    e.txtEditFile->setText("b.txt");
    e.txtEditFolder->setText(QDir::toNativeSeparators(path("texts")));
    e.cmdAccept->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F2);
  EXPECT_EQ(w.entries()[3].path(), txt_);
  EXPECT_EQ(w.rowPicture(3), 10);
}

TEST_F(TopicalPanesTest, ASeparatorGoesToTheEndWithoutAPictureAndTheSelectionStays) {
  frmTopicalList w;
  w.selectRow(0);
  w.mnuSeparator->trigger();
  ASSERT_EQ(w.entries().size(), 6);
  EXPECT_TRUE(w.entries().last().isSeparator());
  EXPECT_EQ(w.rowPicture(5), 0);
  EXPECT_EQ(w.selectedRow(), 0);
  // A missing file has the missing picture; the PDF its own.
  EXPECT_EQ(w.rowPicture(4), 12);
  EXPECT_EQ(w.rowPicture(3), 11);
}

TEST_F(TopicalPanesTest, ARightButtonReleaseOverTheListOpensItsPopUpMenu) {
  frmTopicalList w;
  w.show();
  w.selectRow(1);
  const QPoint at = w.ListView1->viewport()->rect().center();
  QTest::mouseRelease(w.ListView1->viewport(), Qt::RightButton, Qt::NoModifier, at);
  ASSERT_TRUE(w.mnuPopupMenu->isVisible());
  QStringList captions;
  for (QAction *a : w.mnuPopupMenu->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"Internal edit", "External edit", "View file", "Get list", "Save list",
                                   "Remove item", "Remove all", "Word", "Excel", "Powerpoint", "Exit this level"}));
  w.mnuPopupMenu->hide();
  // Its entries run the commands of their names.
  prompts().queueAnswer(mb::Yes);
  for (QAction *a : w.mnuPopupMenu->actions())
    if (a->text() == "Remove item") a->trigger();
  EXPECT_EQ(w.entries().size(), 4);
  EXPECT_EQ(prompts().messages.last().text, "Delete current item from list ? \r\n\r\na.rtf\r\n");
}

TEST_F(TopicalPanesTest, InternalEditRefusesAHeadingAndAMissingFile) {
  frmTopicalList w;
  w.selectRow(0);
  host().DialogResult = 0;
  w.mnuInternalEdit->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This item is not a valid file:"));
  EXPECT_TRUE(prompts().messages[0].text.endsWith("Is it perhaps a folder or just a heading?"));
  EXPECT_EQ(host().DialogResult, 0);
  w.selectRow(4);
  w.mnuExternalEdit->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("This item is not a valid file:"));
  EXPECT_TRUE(started_.isEmpty());
}

TEST_F(TopicalPanesTest, ViewFileHandsEachKindToItsViewer) {
  frmTopicalList w;
  w.selectRow(2);  // b.txt: the text window
  w.mnuViewFile->trigger();
  EXPECT_EQ(host().calls, QStringList{"text window " + txt_});
  w.selectRow(3);  // c.pdf: the PDF viewer, named where it is missing
  w.mnuViewFile->trigger();
  EXPECT_TRUE(started_.isEmpty() == false || prompts().messages.isEmpty() == false);
  // A separator shows nothing.
  w.mnuSeparator->trigger();
  w.selectRow(5);
  host().calls.clear();
  const qsizetype before = prompts().messages.size() + started_.size();
  w.mnuViewFile->trigger();
  EXPECT_TRUE(host().calls.isEmpty());
  EXPECT_EQ(prompts().messages.size() + started_.size(), before);
}

TEST_F(TopicalPanesTest, ThePreviewFollowsTheSelectionAndKeepsUnsavedChangesWhenAsked) {
  host().setSetting("TopicalList.Preview", 1);
  frmTopicalList w;
  w.show();
  ASSERT_TRUE(w.PreviewFrame->isVisible());
  w.selectRow(1);
  w.ListView1_Click();
  EXPECT_EQ(w.previewFile(), rtf_);
  EXPECT_TRUE(w.TXTextControl1->text().contains("alpha text"));
  // A heading empties the preview.
  w.selectRow(0);
  w.ListView1_Click();
  EXPECT_TRUE(w.TXTextControl1->text().trimmed().isEmpty());
  // A PDF is named, with the hint.
  w.selectRow(3);
  w.ListView1_Click();
  EXPECT_TRUE(w.TXTextControl1->text().contains("Not a displayable text file:"));
  EXPECT_TRUE(w.TXTextControl1->text().contains("(try <Alt-Backspace> to choose a suitable program)"));
  // A missing file too.
  w.selectRow(4);
  w.ListView1_Click();
  EXPECT_TRUE(w.TXTextControl1->text().contains("File not found:"));
  // Typed into, the text is not dropped unasked: Yes keeps it shown.
  w.selectRow(2);
  w.ListView1_Click();
  w.TXTextControl1->setSelStart(0);
  w.TXTextControl1->setSelText("changed ");
  ASSERT_TRUE(w.TXTextControl1->dataChanged());
  prompts().queueAnswer(mb::Yes);
  w.selectRow(1);
  w.ListView1_Click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("File contents altered. Return to editing to save text?"));
  EXPECT_EQ(w.selectedRow(), 2);
  EXPECT_TRUE(w.TXTextControl1->text().startsWith("changed beta"));
  // No drops it.
  prompts().queueAnswer(mb::No);
  w.selectRow(1);
  w.ListView1_Click();
  EXPECT_EQ(w.previewFile(), rtf_);
  // The find box searches the preview.
  w.txtFind->setText("text");
  QTest::keyClick(w.txtFind, Qt::Key_Return);
  EXPECT_EQ(w.TXTextControl1->selText(), "text");
}

TEST_F(TopicalPanesTest, AnAlteredPreviewAsksWhateverTakesItsPlaceAndTheClose) {
  host().setSetting("TopicalList.Preview", 1);
  frmTopicalList w;
  w.show();
  auto typeIntoB = [&] {
    w.selectRow(2);
    w.ListView1_Click();
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelText("changed ");
    ASSERT_TRUE(w.TXTextControl1->dataChanged());
  };
  typeIntoB();
  // A heading, a missing file and a file that cannot be shown ask too.
  for (const int row : {0, 4, 3}) {
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    w.selectRow(row);
    w.ListView1_Click();
    ASSERT_EQ(prompts().messages.size(), 1) << row;
    EXPECT_TRUE(prompts().messages[0].text.startsWith("File contents altered. Return to editing to save text?"));
    EXPECT_TRUE(prompts().messages[0].text.contains("\"b.txt\""));
    EXPECT_EQ(w.selectedRow(), 2);
    EXPECT_TRUE(w.TXTextControl1->text().startsWith("changed beta"));
  }
  // No lets the message take the place.
  prompts().queueAnswer(mb::No);
  w.selectRow(4);
  w.ListView1_Click();
  EXPECT_TRUE(w.TXTextControl1->text().contains("File not found:"));
  // Closing asks as well: Yes goes back to the text, the window stays.
  typeIntoB();
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w.mnuExit->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("File contents altered."));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.TXTextControl1->text().startsWith("changed beta"));
  prompts().queueAnswer(mb::No);
  w.mnuExit->trigger();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TopicalPanesTest, AFileTheReaderRefusesIsNamedAndNeverTakesTheTextShownBefore) {
  // No office program: a .docx cannot be read here.
  setOfficeProgramLookup([] { return QString(); });
  writeFile("texts/d.docx", "PK not really");
  writeFile("lists/work.lst", "b.txt\r\n" + path("texts").toUtf8() + "\r\nd.docx\r\n" + path("texts").toUtf8() + "\r\n");
  host().setSetting("TopicalList.Preview", 1);
  frmTopicalList w;
  w.show();
  w.selectRow(0);
  w.ListView1_Click();
  ASSERT_TRUE(w.TXTextControl1->text().contains("beta text"));
  w.selectRow(1);
  w.ListView1_Click();
  // Said in the pane, not in a box; the text of b.txt is gone with it.
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.TXTextControl1->text().contains("Not a displayable text file:"));
  EXPECT_TRUE(w.TXTextControl1->text().contains("d.docx"));
  EXPECT_FALSE(w.TXTextControl1->text().contains("beta text"));
  EXPECT_TRUE(w.previewFile().isEmpty());
  EXPECT_FALSE(w.TXTextControl1->dataChanged());
  setOfficeProgramLookup(nullptr);
  EXPECT_EQ(readFile("texts/d.docx"), QByteArray("PK not really"));
}

TEST_F(TopicalPanesTest, AnEmptyFileIsAFileForInternalAndExternalEdit) {
  const QString empty = writeFile("texts/empty.txt", "");
  writeFile("lists/work.lst", "empty.txt\r\n" + path("texts").toUtf8() + "\r\n");
  frmTopicalList w;
  ASSERT_EQ(w.entries().size(), 1);
  w.selectRow(0);
  w.mnuExternalEdit->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(host().value("OpenWithFile").toString(), empty);
  host().DialogResult = 0;
  w.mnuInternalEdit->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(host().DialogResult, 99);
  EXPECT_EQ(host().value("SharedFileName").toString(), empty);
}

TEST_F(TopicalPanesTest, ThePreviewIsSwitchedByItsQuestionAndSavedUnderANewName) {
  frmTopicalList w;
  showActive(w);
  EXPECT_FALSE(w.PreviewFrame->isVisible());
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Show file preview in pane on right ?\t\r\n\r\nCurrent value: NO\r\n");
  EXPECT_EQ(host().setting("TopicalList.Preview").toInt(), 1);
  EXPECT_TRUE(w.PreviewFrame->isVisible());
  w.selectRow(2);
  w.ListView1_Click();
  chosen_ = path("saved.rtf");
  w.cmdTXSaveAs->click();
  EXPECT_EQ(asked_.last(), "Save text to disk");
  EXPECT_TRUE(QFileInfo::exists(chosen_));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Text saved to this file:"));
  // The bar's third row asks again.
  prompts().queueAnswer(mb::No);
  w.RunListBarCommand(2);
  EXPECT_TRUE(prompts().messages.last().text.contains("Current value: YES"));
  EXPECT_FALSE(w.PreviewFrame->isVisible());
}

TEST_F(TopicalPanesTest, APreviewSaveThatFailsIsSaidAndTheTextStaysChanged) {
  host().setSetting("TopicalList.Preview", 1);
  frmTopicalList w;
  showActive(w);
  ASSERT_TRUE(w.PreviewFrame->isVisible());
  w.selectRow(2);
  w.ListView1_Click();
  ASSERT_EQ(w.TXTextControl1->text(), "beta text");
  w.TXTextControl1->setSelStart(0);
  w.TXTextControl1->setSelText("edited ");
  ASSERT_TRUE(w.TXTextControl1->dataChanged());
  // The chosen folder is a file: the text cannot be written there.
  writeFile("blocker", "a file");
  chosen_ = path("blocker/saved.rtf");
  prompts().messages.clear();
  w.cmdTXSaveAs->click();
  ASSERT_FALSE(prompts().messages.isEmpty()) << "the failure is said";
  for (const MessageRequest &m : prompts().messages)
    EXPECT_FALSE(m.text.startsWith("Text saved to this file:")) << qPrintable(m.text);
  EXPECT_TRUE(w.TXTextControl1->dataChanged());
  EXPECT_EQ(w.TXTextControl1->text(), "edited beta text");
}

TEST_F(TopicalPanesTest, TheNoteTypesCurlyQuotesSwapsAndZooms) {
  frmTopicalList w;
  showActive(w);
  QTextEdit *note = w.rtfTextNote->editor();
  note->setFocus();
  QTest::keyClicks(note, "\"word");
  QTest::keyClicks(note, "\"");
  const QChar open = QChar(ansiToUnicode(147)), close = QChar(ansiToUnicode(148));
  EXPECT_EQ(w.rtfTextNote->text(), QString(open) + "word" + close);
  QTest::keyClicks(note, " it");
  QTest::keyClick(note, Qt::Key_Apostrophe);
  EXPECT_TRUE(w.rtfTextNote->text().endsWith(QString("it") + QChar(ansiToUnicode(146))));
  // The note types them whether the program's typing setting is on or not.
  host().setValue("SmartQuotesWhenTyping", 0);
  w.rtfTextNote->setText(QString());
  QTest::keyClicks(note, "(\"a\"");
  EXPECT_EQ(w.rtfTextNote->text(), QString("(") + open + "a" + close);
  host().setValue("SmartQuotesWhenTyping", QVariant());
  // Alt+S: the two characters round the caret change places.
  w.rtfTextNote->setText("ab");
  w.rtfTextNote->setSelStart(1);
  QTest::keyClick(note, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(w.rtfTextNote->text(), "ba");
  // Ctrl+Enter: the separator line, but not over a selection.
  w.rtfTextNote->setText("x");
  w.rtfTextNote->setSelStart(0);
  w.rtfTextNote->setSelLength(1);
  QTest::keyClick(note, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(w.rtfTextNote->text(), "x");
  w.rtfTextNote->setSelStart(1);
  QTest::keyClick(note, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(w.rtfTextNote->text().startsWith("x+-+-"));
  // A tab replaces the selection; the text tool's note never replaces one.
  w.rtfTextNote->setSelStart(0);
  w.rtfTextNote->setSelLength(1);
  QTest::keyClick(note, Qt::Key_Tab);
  EXPECT_TRUE(w.rtfTextNote->text().startsWith("\t+-"));
  w.rtfTextNote->setSelStart(0);
  w.rtfTextNote->setSelLength(1);
  host().setValue("TopicalTextToolForm", 1);
  QTest::keyClick(note, Qt::Key_Tab);
  host().setValue("TopicalTextToolForm", 0);
  EXPECT_TRUE(w.rtfTextNote->text().startsWith("\t+-"));
  EXPECT_EQ(w.rtfTextNote->selLength(), 1);
  // Zoom by the steps, kept for the program.
  ASSERT_EQ(w.rtfTextNote->zoomFactor(), 120);
  QTest::keyClick(note, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w.rtfTextNote->zoomFactor(), 125);
  QTest::keyClick(note, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  QTest::keyClick(note, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w.rtfTextNote->zoomFactor(), 115);
  EXPECT_EQ(host().setting("DefaultZoom").toInt(), 115);
  // Alt+Y: black on yellow; Ctrl+Shift+Home: plain again.
  w.rtfTextNote->selectAll();
  QTest::keyClick(note, Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(w.rtfTextNote->textBkColor(), 0x00FFFF);
  QTest::keyClick(note, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(w.rtfTextNote->fontBold(), 0);
  QTest::keyClick(note, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.rtfTextNote->fontBold(), 0);
  EXPECT_EQ(w.rtfTextNote->textBkColor(), 0xFFFFFF);
  // Ctrl+D: the date picker's stamp at the caret.
  frmDateType::setRunner([](frmDateType &) {
    Host::current().setValue("DateStampText", "1 May 2026");
    Host::current().DialogResult = 1;
  });
  w.rtfTextNote->setText(QString());
  QTest::keyClick(note, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(w.rtfTextNote->text(), "1 May 2026");
  // A menu's key wins in the note: Ctrl+L is "List to clipboard".
  prompts().queueAnswer(mb::No);
  QTest::keyClick(note, Qt::Key_L, Qt::ControlModifier);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Copy file reference(s) as"));
}

TEST_F(TopicalPanesTest, TheCommandBarStepsItsWidthAndTheSplittersReset) {
  frmTopicalList w;
  w.resize(1000, 700);
  showActive(w);
  EXPECT_EQ(w.iGridListBar->count(), 12);
  EXPECT_EQ(w.iGridListBar->item(9)->text(), "Folio Lens");
  for (int i = 0; i < 7; ++i) QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(host().setting("TopicalList.BarStep").toInt(), 0);
  EXPECT_EQ(w.iGridListBar->width(), twipsToPixels(2000));
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(w.iGridListBar->width(), twipsToPixels(2200));
  // The note's divider back to the middle.
  w.imgSplitH->setSizes({100, w.imgSplitH->height() - 100});
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  const QList<int> sizes = w.imgSplitH->sizes();
  EXPECT_NEAR(sizes[0], w.imgSplitH->height() / 2, 8);
  EXPECT_EQ(host().setting("TopicalList.SplitH").toInt(), sizes[0]);
  // The bar's last row closes the window.
  w.RunListBarCommand(11);
  EXPECT_FALSE(w.isVisible());
}

// At the bar's narrowest width every command's caption is shown whole,
// wrapped onto a second line of its row where it is too long for one.
TEST_F(TopicalPanesTest, TheCommandBarShowsEveryCaptionWholeAtItsNarrowestWidth) {
  frmTopicalList w;
  w.resize(1000, 700);
  showActive(w);
  for (int i = 0; i < 7; ++i) QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(w.iGridListBar->width(), twipsToPixels(2000));
  QCoreApplication::processEvents();
  const int room = w.iGridListBar->viewport()->width() - w.iGridListBar->iconSize().width() - 16;
  const QFontMetrics metrics(w.iGridListBar->font());
  const int flags = w.iGridListBar->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  EXPECT_EQ(w.iGridListBar->textElideMode(), Qt::ElideNone);
  for (int i = 0; i < w.iGridListBar->count(); ++i) {
    const QString caption = w.iGridListBar->item(i)->text();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), flags, caption);
    EXPECT_LE(needed.width(), room) << caption.toStdString();
    EXPECT_LE(needed.height(), w.iGridListBar->visualItemRect(w.iGridListBar->item(i)).height()) << caption.toStdString();
  }
}

TEST_F(TopicalPanesTest, TheListAndButtonColoursAreChosenAndKept) {
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x10, 0x20, 0x30)); });
  frmTopicalList w;
  w.mnuGridColour->trigger();
  EXPECT_EQ(host().setting("TopicalList.GridColour").toLongLong(), 0x302010);
  EXPECT_EQ(w.ListView1->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
  // Black is no list colour.
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(Qt::black)); });
  w.mnuGridColour->trigger();
  EXPECT_EQ(host().setting("TopicalList.GridColour").toLongLong(), 0x302010);
  // The button colour paints the buttons only with buttons in colour.
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x40, 0x50, 0x60)); });
  w.mnuButtonColour->trigger();
  EXPECT_EQ(host().setting("TopicalList.ButtonColour").toLongLong(), 0x605040);
  EXPECT_NE(w.cmdLoad->palette().color(QPalette::Button), QColor(0x40, 0x50, 0x60));
  host().setSetting("UseButtonColours", 1);
  w.ApplyButtonColour();
  EXPECT_EQ(w.cmdLoad->palette().color(QPalette::Button), QColor(0x40, 0x50, 0x60));
  EXPECT_EQ(w.cmdExit->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0xF7));
}

TEST_F(TopicalPanesTest, AFileThatIsNoListIsNeitherShownNorWrittenOverUnasked) {
  const QByteArray binary("\x00\x01PK\x03\x04 not a list", 20);
  writeFile("lists/work.lst", binary);
  {
    frmTopicalList w;
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list of files"));
    EXPECT_TRUE(w.entries().isEmpty());
    w.mnuExit->trigger();
  }
  EXPECT_EQ(readFile("lists/work.lst"), binary);
  // Changed, the list is written over it only when the user says so.
  {
    frmTopicalList w;
    w.mnuSeparator->trigger();
    prompts().queueAnswer(mb::No);
    w.mnuExit->trigger();
  }
  EXPECT_EQ(readFile("lists/work.lst"), binary);
  EXPECT_TRUE(prompts().messages.last().text.endsWith("Write the list shown here over it?"));
}

TEST_F(TopicalPanesTest, AListFileThatCannotBeReadIsNeitherShownEmptyNorWrittenOverUnasked) {
  // The kernel refuses to read this file even to root, so the list below
  // cannot be read whoever runs the test.
  const QString unreadable = QStringLiteral("/proc/sys/vm/drop_caches");
  {
    QFile probe(unreadable);
    ASSERT_TRUE(QFileInfo(unreadable).isFile());
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
  }
  QFile::remove(list_);
  ASSERT_TRUE(QFile::link(unreadable, list_));
  {
    frmTopicalList w;
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file cannot be read and is left as it is:"));
    EXPECT_TRUE(w.entries().isEmpty());
    w.mnuSeparator->trigger();
    prompts().queueAnswer(mb::No);
    w.mnuExit->trigger();
  }
  EXPECT_TRUE(prompts().messages.last().text.endsWith("Write the list shown here over it?"));
  EXPECT_EQ(QFileInfo(list_).symLinkTarget(), unreadable);
}

TEST(TopicalListRules, BarWidthsSteps) {
  EXPECT_EQ(topicalBarWidthTwips(0), 2000);
  EXPECT_EQ(topicalBarWidthTwips(6), 3200);
  EXPECT_EQ(topicalBarWidthTwips(9), 2000);
  EXPECT_EQ(topicalNextBarStep(6), 0);
  EXPECT_EQ(topicalNextBarStep(-3), 0);
  EXPECT_EQ(topicalNextBarStep(2), 3);
  EXPECT_EQ(topicalMainBarWidthTwips(0, 2190), 2190);
  EXPECT_EQ(topicalMainBarWidthTwips(1, 2190), 2000);
  EXPECT_EQ(topicalMainBarWidthTwips(7, 2190), 2900);
}

TEST(TopicalListRules, ViewersByEnding) {
  const struct {
    const char *path;
    TopicalViewer viewer;
  } cases[] = {{"/a/b.rtf", TopicalViewer::TextWindow}, {"/a/b.MPEG", TopicalViewer::Video},
               {"/a/b.jpeg", TopicalViewer::Image},     {"/a/b.php", TopicalViewer::WebPage},
               {"/a/b.Mp3", TopicalViewer::Sound},      {"/a/b.docx", TopicalViewer::Word},
               {"/a/b.pptx", TopicalViewer::PowerPoint}, {"/a/b.pub", TopicalViewer::Publisher},
               {"/a/b.xls", TopicalViewer::Excel},      {"/a/b.dbf", TopicalViewer::Database},
               {"/a/b.pdf", TopicalViewer::Pdf},        {"/a/b.exe", TopicalViewer::Program},
               {"/a/b.log", TopicalViewer::TextWindow}, {"/a/b", TopicalViewer::TextWindow}};
  for (const auto &c : cases) {
    EXPECT_EQ(topicalViewerFor(QLatin1String(c.path)), c.viewer) << c.path;
  }
}

TEST(TopicalListRules, SeparatorLineAndDamage) {
  EXPECT_EQ(topicalNoteSeparatorLine().size(), 65);
  EXPECT_TRUE(topicalNoteSeparatorLine().endsWith(QLatin1Char('\n')));
  EXPECT_TRUE(topicalListDamage("a\r\nb\r\n").isEmpty());
  EXPECT_FALSE(topicalListDamage(QByteArray("a\0b", 3)).isEmpty());
}

}  // namespace
}  // namespace vh
