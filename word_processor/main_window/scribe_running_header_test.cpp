// The running header (File menu, Ctrl+Alt+N): a header with page-number
// and page-total fields put into the text, kept in its rich text and shown
// on each page of the PDF; the header list read and written whole, never
// over a list that could not be read; the alignment chooser's exit leaves
// the alignment as it was.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/text_windows/page_dialog.h"
#include "common/text_windows/text_window_print.h"
#include "common/core/host.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/printing.h"
#include "word_processor/editing_aids/running_header_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

TEST(RunningHeaderText, TheLastHashAndDollarBecomeFieldsAndTheItalicPartLosesItsTags) {
  RunningHeaderChoice c;
  c.text = QStringLiteral("A # B <I>Title</I> page # of $");
  c.alignment = 2;
  const QByteArray rtf = runningHeaderRtf(c);
  EXPECT_TRUE(rtf.contains("{\\header")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\qc"));
  EXPECT_TRUE(rtf.contains("A # B {\\i Title} page {\\field{\\*\\fldinst PAGE}")) << rtf.constData();
  EXPECT_TRUE(rtf.contains(" of {\\field{\\*\\fldinst NUMPAGES}")) << rtf.constData();
  EXPECT_FALSE(rtf.contains("<I>"));
  c.footer = true;
  c.text = QStringLiteral("<I>x</I>");
  EXPECT_TRUE(runningHeaderRtf(c).contains("{\\footer"));
  EXPECT_TRUE(runningHeaderRtf(c).contains("<I>x</I>"));  // a footer has no italic part
  EXPECT_EQ(fillPageMarks(QString(QChar(kPageNumberMark)) + "/" + QChar(kPageTotalMark), 2, 7), QStringLiteral("2/7"));
}

TEST(RunningHeaderText, TheHeaderListSkipsCommentsAndEmptyLinesAndRefusesAnEntryThatWouldShift) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("VH_HeaderList.txt"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(";comment\r\n\r\nfirst\r\nsecond\r\n");
  f.close();
  const HeaderListRead read = readHeaderList(file);
  EXPECT_EQ(read.entries, (QStringList{"first", "second"}));
  QString error;
  ASSERT_TRUE(writeHeaderList(file, read.entries, &error));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("first\r\nsecond\r\n"));
  f.close();
  for (const QString &bad : {QStringLiteral(";x"), QStringLiteral("a\r\nb"), QString()}) {
    EXPECT_FALSE(writeHeaderList(file, {QStringLiteral("ok"), bad}, &error));
    EXPECT_EQ(readHeaderList(file).entries, read.entries);
  }
}

class ScribeRunningHeaderTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmRunningHeader::setRunner({});
    frmIndent::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeRunningHeaderTest, FromTheFileMenuAHeaderWithPageNumbersGoesIntoTheTextItsRtfAndEachPdfPage) {
  QString body;
  for (int i = 1; i <= 150; ++i) body += QStringLiteral("Line %1 of the text\r\n").arg(i);
  const QString file = writeFile(QStringLiteral("long.txt"), body.toLatin1());
  start(file);
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  writeFile(QStringLiteral("VH_HeaderList.txt"), ";kept list\r\n\r\nChapter one\r\n");
  QStringList listed;
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.show();
    for (int i = 0; i < w.lstHeaderList->count(); ++i) listed << w.lstHeaderList->item(i)->text();
    w.txtHeaderText->setText(QStringLiteral("Report, page # of $"));
    w.cmdHeader->click();
    w.cmdPutInList1->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  EXPECT_EQ(listed, QStringList{"Chapter one"});
  EXPECT_EQ(t->viewMode(), TextControl::PageView);
  EXPECT_EQ(t->headerFooter() & 1, 1);
  // The header stands before the body; no page break or other text is added.
  EXPECT_TRUE(t->text().endsWith(before));
  EXPECT_FALSE(t->text().contains(QChar(0x0C)));
  EXPECT_EQ(G().settings.text(23), QStringLiteral("Report, page # of $"));
  QFile list(path(QStringLiteral("VH_HeaderList.txt")));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  EXPECT_EQ(list.readAll(), QByteArray("Chapter one\r\nReport, page # of $\r\n"));

  // Kept in the rich text as fields and read back.
  const QString rtfPath = path(QStringLiteral("long.rtf"));
  ASSERT_TRUE(t->save(rtfPath, 5));
  QFile rtf(rtfPath);
  ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
  const QByteArray bytes = rtf.readAll();
  EXPECT_TRUE(bytes.contains("\\header")) << bytes.left(400).constData();
  EXPECT_TRUE(bytes.contains("PAGE"));
  EXPECT_TRUE(bytes.contains("NUMPAGES"));
  TextControl back;
  ASSERT_TRUE(back.load(rtfPath, 5));
  EXPECT_EQ(back.headerFooter() & 1, 1);
  EXPECT_TRUE(runningHeaderText(back, false, false).contains(QChar(kPageNumberMark)));

  // Each page of the PDF shows its own number and the total.
  const int pages = t->currentPages();
  ASSERT_GE(pages, 2);
  const QString pdf = path(QStringLiteral("long.pdf"));
  ASSERT_TRUE(WritePdf(active(), pdf));
  QPdfDocument doc;
  ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
  ASSERT_EQ(doc.pageCount(), pages);
  for (int p = 0; p < pages; ++p)
    EXPECT_TRUE(doc.getAllText(p).text().contains(QStringLiteral("Report, page %1 of %2").arg(p + 1).arg(pages)))
        << p << doc.getAllText(p).text().left(80).toStdString();
}

// "Page setup" of the running header is the text's own page dialog: its
// left-edge buttons move the text in its window as they do from the menu.
TEST_F(ScribeRunningHeaderTest, ItsPageSetupMovesTheTextsLeftEdgeAndKeepsTheDialogResult) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  G().settings.set(line::TextLeftOffset, 300);
  int dialogs = 0;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    ++dialogs;
    d.cmdLeftMarginWiden_Click();
    d.btnOK_Click();
    d.btnCancel_Click();
  });
  int result = -5;
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    Host::current().DialogResult = 7;
    w.cmdPageSetup->click();
    result = Host::current().DialogResult;
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  frmPageDlg::setRunner({});
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(G().settings.number(line::TextLeftOffset), 600);
  EXPECT_EQ(result, 7);
}

TEST_F(ScribeRunningHeaderTest, TheChoosersExitKeepsTheAlignmentRemoveAsksAndAnUnreadListIsNotWrittenOver) {
  start(writeFile(QStringLiteral("a.txt"), "short text"));
  TextControl *t = active()->TXTextControl1;
  // A folder where the list file should be: it cannot be read, and is not
  // written over at closing.
  QDir().mkpath(path(QStringLiteral("VH_HeaderList.txt")));
  G().settings.set(24, 2);
  QString alignmentAfterExit, alignmentAfterChoice;
  int chooserRows = 0;
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.show();
    EXPECT_FALSE(w.listRead);
    frmIndent::setRunner([&](frmIndent &d) {
      chooserRows = d.lstClient->count();
      d.cmdCancel->click();
    });
    w.cmdAlign->click();
    alignmentAfterExit = w.lblAlignment->text();
    frmIndent::setRunner([&](frmIndent &d) {
      d.lstClient->setCurrentRow(1);
      d.cmdAccept->click();
    });
    w.cmdAlign->click();
    alignmentAfterChoice = w.lblAlignment->text();
    w.txtHeaderText->setText(QStringLiteral("Head"));
    w.cmdHeader->click();
    EXPECT_EQ(t->headerFooter() & 1, 1);
    prompts().queueAnswer(mb::No);
    w.cmdRemove->click();
    EXPECT_EQ(t->headerFooter() & 1, 1);
    prompts().queueAnswer(mb::Yes);
    w.cmdRemove->click();
    EXPECT_EQ(t->headerFooter() & 1, 0);
    EXPECT_EQ(w.txtHeaderText->text(), QStringLiteral("Head"));  // the box keeps its text
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  EXPECT_EQ(chooserRows, 3);
  EXPECT_EQ(alignmentAfterExit, QStringLiteral("Center"));
  EXPECT_EQ(alignmentAfterChoice, QStringLiteral("Right"));
  EXPECT_EQ(G().settings.number(24), 1);
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("VH_HeaderList.txt"))).isDir());
  // The body is as it was, but for the page break the one-page text got
  // with its header.
  EXPECT_EQ(t->text().trimmed(), QStringLiteral("short text"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Can't open file: ")));
}

TEST_F(ScribeRunningHeaderTest, AOnePageTextGetsAPageBreakWithTheHeaderOfAllPagesButNotWithTheFirstPagesOne) {
  start(writeFile(QStringLiteral("one.txt"), "one page only"));
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->currentPages(), 1);
  int pagesAfterFirstPageHeader = 0;
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.show();
    w.txtHeaderText->setText(QStringLiteral("Title"));
    w.cmdFirstHeader->click();
    pagesAfterFirstPageHeader = t->currentPages();
    w.txtHeaderText->setText(QStringLiteral("Page # of $"));
    w.cmdHeader->click();
    // A second header on what now has two pages adds no further page.
    w.cmdHeader->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  EXPECT_EQ(pagesAfterFirstPageHeader, 1);
  EXPECT_EQ(t->currentPages(), 2);
  const QTextBlock last = t->document()->lastBlock();
  EXPECT_TRUE(last.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_TRUE(last.text().isEmpty());
  EXPECT_TRUE(t->text().trimmed().endsWith(QStringLiteral("one page only")));
  EXPECT_EQ(t->headerFooter() & 3, 3);
}

TEST_F(ScribeRunningHeaderTest, AClosingItalicTagBeforeTheFirstOpeningOneLeavesBothTagsAsTypedAndNothingItalic) {
  start(writeFile(QStringLiteral("tags.txt"), "body"));
  TextControl *t = active()->TXTextControl1;
  G().settings.set(28, 0);  // the header's own font is not italic
  frmRunningHeader::setRunner([](frmRunningHeader &w) {
    w.txtHeaderText->setText(QStringLiteral("</I>a <I>b</I> #"));
    w.cmdHeader->click();
    w.close();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("\"<I>\" needs")));
  EXPECT_TRUE(runningHeaderText(*t, false, false).startsWith(QStringLiteral("</I>a <I>b</I> ")));
  bool italic = false;
  for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().hasProperty(rtf::kNoteKindProperty) && it.fragment().charFormat().fontItalic())
        italic = true;
  EXPECT_FALSE(italic);
}

TEST_F(ScribeRunningHeaderTest, AltIEnclosesTheSelectionAndEnterAsksHeaderOrFooter) {
  start(writeFile(QStringLiteral("a.txt"), "short text"));
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.show();
    w.txtHeaderText->setText(QStringLiteral("Title rest"));
    w.txtHeaderText->setSelection(0, 5);
    QTest::keyClick(w.txtHeaderText, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(w.txtHeaderText->text(), QStringLiteral("<I>Title</I> rest"));
    EXPECT_EQ(w.txtHeaderText->cursorPosition(), 8);
    w.txtHeaderText->setText(QStringLiteral("x"));
    w.txtHeaderText->setCursorPosition(1);
    QTest::keyClick(w.txtHeaderText, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(w.txtHeaderText->text(), QStringLiteral("x<I></I>"));
    EXPECT_EQ(w.txtHeaderText->cursorPosition(), 4);
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.txtHeaderText, Qt::Key_Return);
    EXPECT_EQ(active()->TXTextControl1->headerFooter() & 4, 0);  // the footer box is empty: nothing to put
    QTest::keyClick(w.txtHeaderText, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
}

// The header stands in the text as the rich-text reader gives it, at the
// start of the body; it must not show there, take typing, or go into a
// plain text file.
TEST_F(ScribeRunningHeaderTest, TheHeaderTakesNoRoomOnScreenNoTypingAndNoPlaceInAPlainFile) {
  const QString file = writeFile(QStringLiteral("a.txt"), "Line one\r\nLine two");
  start(file);
  TextControl *t = active()->TXTextControl1;
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.show();
    w.txtHeaderText->setText(QStringLiteral("Page # of $"));
    w.cmdHeader->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  const int header = int(runningHeaderText(*t, false, false).size());
  ASSERT_EQ(header, 11);
  // Drawn with no ink over the header's whole length.
  const QTextBlock first = t->document()->begin();
  int shaded = 0;
  for (const QTextLayout::FormatRange &r : first.layout()->formats())
    if (r.start + r.length <= header && r.format.foreground().color().alpha() == 0) shaded += r.length;
  EXPECT_EQ(shaded, header);
  QTextCursor at(t->document());
  const int left = t->editor()->cursorRect(at).left();
  at.setPosition(header);
  EXPECT_LE(t->editor()->cursorRect(at).left() - left, 1);
  // The start of the text is the start of the body, and typing there stays
  // body text.
  QTextEdit *editor = t->editor();
  editor->moveCursor(QTextCursor::Start);
  EXPECT_EQ(editor->textCursor().position(), header);
  QTest::keyClicks(editor, QStringLiteral("New "));
  EXPECT_EQ(runningHeaderText(*t, false, false).size(), header);
  EXPECT_TRUE(t->text().mid(header).startsWith(QStringLiteral("New Line one")));
  QTest::keyClick(editor, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Left);
  QTest::keyClick(editor, Qt::Key_Left);
  EXPECT_EQ(editor->textCursor().position(), header);
  // Saved as the plain text it is: the body only, with the line of the
  // page break the one-page text got with its header.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("New Line one\r\nLine two\r\n"));
  saved.close();
  EXPECT_EQ(t->headerFooter() & 1, 1);  // the text keeps its header
  // Read back from rich text, the header is kept out of sight again.
  const QString rtf = path(QStringLiteral("a.rtf"));
  ASSERT_TRUE(t->save(rtf, 5));
  LoadTextFiles(rtf);
  QTextEdit *again = active()->TXTextControl1->editor();
  ASSERT_NE(again, editor);
  // Keeping the header out of sight is no change of the text.
  QCoreApplication::processEvents();
  EXPECT_FALSE(active()->TXTextControl1->dataChanged());
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0);
  again->moveCursor(QTextCursor::Start);
  EXPECT_EQ(again->textCursor().position(), header);
}

TEST_F(ScribeRunningHeaderTest, TheHeadersAlignmentAndSeparatorAreKeptInTheRtfAndTheHeaderIsDrawnCentredOnThePdfPage) {
  start(writeFile(QStringLiteral("a.txt"), "Body text"));
  G().settings.set(24, 2);  // centre
  G().settings.set(25, QStringLiteral("Courier New"));
  G().settings.set(26, 14);
  G().settings.set(27, 1);
  G().MeasureUnit = 2;
  Host::current().setSetting(QStringLiteral("Page.HeaderDistance"), QStringLiteral("0.5"));
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.show();
    w.chkSeparator->setChecked(true);
    w.txtHeaderText->setText(QStringLiteral("Centred page # of $"));
    w.cmdHeader->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  TextControl *t = active()->TXTextControl1;
  EXPECT_EQ(t->headerFooterPosition(1), t->pageMarginT() - 284);  // half a centimetre above the text
  const QString rtfPath = path(QStringLiteral("a.rtf"));
  ASSERT_TRUE(t->save(rtfPath, 5));
  QFile rtf(rtfPath);
  ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
  const QByteArray bytes = rtf.readAll();
  EXPECT_TRUE(bytes.contains("{\\header\\pard\\plain\\qc\\brdrb")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("Courier New"));
  TextControl back;
  ASSERT_TRUE(back.load(rtfPath, 5));
  bool centred = false, separated = false;
  for (auto it = back.document()->begin().begin(); !it.atEnd(); ++it) {
    const QTextCharFormat f = it.fragment().charFormat();
    if (f.intProperty(rtf::kNoteKindProperty) != int(rtf::NoteKind::Header)) continue;
    centred = f.intProperty(rtf::kNoteAlignmentProperty) == int(Qt::AlignHCenter);
    separated = (f.intProperty(rtf::kNoteFrameProperty) & rtf::kFrameBottom) != 0;
  }
  EXPECT_TRUE(centred);
  EXPECT_TRUE(separated);

  const QString pdf = path(QStringLiteral("a.pdf"));
  ASSERT_TRUE(WritePdf(active(), pdf));
  QPdfDocument doc;
  ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
  const QString all = doc.getAllText(0).text();
  // The one-page text got a second page with its header.
  const QString header = QStringLiteral("Centred page 1 of 2");
  const int at = int(all.indexOf(header));
  ASSERT_GE(at, 0) << all.toStdString();
  const QRectF box = doc.getSelectionAtIndex(0, at, int(header.size())).boundingRectangle();
  EXPECT_NEAR(box.center().x(), doc.pagePointSize(0).width() / 2, doc.pagePointSize(0).width() / 20);
}

TEST_F(ScribeRunningHeaderTest, ThePrintPreviewShowsEachPagesNumberAndTheTotalAsThePrintoutDoes) {
  start(writeFile(QStringLiteral("a.txt"), "Body text"));
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.txtHeaderText->setText(QStringLiteral("Page # of $"));
    w.cmdHeader->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  QString shown;
  frmPrintPreview::setRunner([&](frmPrintPreview &w) {
    ASSERT_TRUE(bool(w.pageFill));
    shown = w.pageFill(1, 1, QStringLiteral("Page ") + QChar(kPageNumberMark) + QStringLiteral(" of ") + QChar(kPageTotalMark));
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_PrintPreview")));
  frmPrintPreview::setRunner({});
  // Two pages: the body's and the one its page break began.
  EXPECT_EQ(shown, QStringLiteral("Page 1 of 2"));
  EXPECT_TRUE(active()->TXTextControl1->pagePartsFormatted());
}

// "&Print" of the preview prints the pages as the preview shows them: the
// running header's page number and total are on the printed page.
TEST_F(ScribeRunningHeaderTest, PrintingFromThePreviewKeepsTheRunningHeadersText) {
  start(writeFile(QStringLiteral("a.txt"), "Body text"));
  frmRunningHeader::setRunner([&](frmRunningHeader &w) {
    w.txtHeaderText->setText(QStringLiteral("Page # of $"));
    w.cmdHeader->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  const QString pdf = path(QStringLiteral("printed.pdf"));
  vh::setPrintDialogRunner([&](QPrinter &printer, int, vh::PrintRange &range) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    range = {1, 1, 1};
    return true;
  });
  frmPrintPreview::setRunner([&](frmPrintPreview &w) {
    w.btnPrint->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_PrintPreview")));
  frmPrintPreview::setRunner({});
  vh::setPrintDialogRunner({});
  QPdfDocument doc;
  ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
  ASSERT_EQ(doc.pageCount(), 1);
  const QString printed = doc.getAllText(0).text();
  EXPECT_TRUE(printed.contains(QStringLiteral("Page 1 of 2"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Body text"))) << printed.toStdString();
}

}  // namespace
}  // namespace vh::scribe
