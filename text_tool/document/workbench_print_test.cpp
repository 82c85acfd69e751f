// The text tool's "&Print text" (Ctrl+P): the suite's print preview of the
// whole text, printed from there; the caret of the text stays where it was.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/format_dialogs/print_preview_window.h"
#include "common/text_windows/text_window_print.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchPrintTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmPrintPreview::setRunner({});
    vh::setPrintDialogRunner({});
    setPrinterPresence({});
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchPrintTest, CtrlPPreviewsTheWholeTextAndItsPrintWritesAPdf) {
  QByteArray text;
  for (int i = 0; i < 300; ++i) text += "A line of the long text to print.\r\n";
  start();
  openEach({writeFile("long.txt", text)});
  ASSERT_NE(active(), nullptr);
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(40);
  box->setSelLength(5);
  const QString pdf = path("printed.pdf");
  int shown = 0, pages = 0;
  QString caption, label;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    ++shown;
    caption = p.windowTitle();
    pages = p.pageCount();
    p.btnNext->click();
    label = p.lblPage->text();
    vh::setPrintDialogRunner([&](QPrinter &printer, int, PrintRange &range) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      range = {1, 2, 1};
      return true;
    });
    p.btnPrint->click();
    p.close();
  });
  setPrinterPresence([] { return false; });
  QTest::keyClick(box->editor(), Qt::Key_P, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(caption, QStringLiteral("Print Preview"));
  ASSERT_GE(pages, 2);
  EXPECT_EQ(label, QStringLiteral("Page 2 of %1").arg(pages));
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
  // A system without printers is told so before the print dialog.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, noPrinterText());
  // Paging the preview never moved the text's own selection.
  EXPECT_EQ(box->selStart(), 40);
  EXPECT_EQ(box->selLength(), 5);
}

TEST_F(WorkbenchPrintTest, TheMenuItemOpensThePreviewAndItsPlaceLastsOnItsSettingsLines) {
  start();
  openEach({writeFile("a.txt", "One short line.\r\n")});
  QSize closedAt, reopenedAt;
  int pages = 0;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    pages = p.pageCount();
    p.show();
    p.resize(p.minimumSize() + QSize(40, 30));
    closedAt = p.size();
    p.close();
  });
  ASSERT_TRUE(trigger("mnuPrint"));
  EXPECT_EQ(pages, 1);
  EXPECT_GT(frame->GLOBAL.settings.number(line::PrintPreviewWidth), 0);
  EXPECT_GT(frame->GLOBAL.settings.number(line::PrintPreviewHeight), 0);
  frmPrintPreview::setRunner([&](frmPrintPreview &p) { reopenedAt = p.size(); });
  ASSERT_TRUE(trigger("mnuPrint"));
  EXPECT_EQ(reopenedAt, closedAt);
  // With a printer: no word about printers; a cancelled print dialog
  // prints nothing and says nothing.
  setPrinterPresence([] { return true; });
  prompts().clear();
  bool asked = false;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    vh::setPrintDialogRunner([&](QPrinter &, int, PrintRange &) {
      asked = true;
      return false;
    });
    p.btnPrint->click();
  });
  ASSERT_TRUE(trigger("mnuPrint"));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The preview's menu takes the program's menu font (settings lines 404 to
// 406).
TEST_F(WorkbenchPrintTest, ThePreviewsMenuTakesTheMenuFont) {
  frame->GLOBAL.settings.set(line::MenuFontName, QStringLiteral("Liberation Mono"));
  frame->GLOBAL.settings.set(line::MenuFontSize, 15);
  frame->GLOBAL.settings.set(line::MenuFontBold, 1);
  start();
  openEach({writeFile("a.txt", "One short line.\r\n")});
  QFont menuFont;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    if (auto *bar = p.findChild<QMenuBar *>()) menuFont = bar->font();
  });
  ASSERT_TRUE(trigger("mnuPrint"));
  EXPECT_EQ(menuFont.family(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(menuFont.pointSize(), 15);
  EXPECT_TRUE(menuFont.bold());
}

// A print to a file never takes the place of an open text, also reached
// through a link: the file and its window keep the text.
TEST_F(WorkbenchPrintTest, APrintToAFileRefusesAnOpenTextAlsoThroughALink) {
  QByteArray text;
  for (int i = 0; i < 100; ++i) text += "A line of the text kept on disk.\r\n";
  start();
  const QString open = writeFile("open.txt", text);
  const QString link = path("link.pdf");
  ASSERT_TRUE(QFile::link(open, link));
  openEach({open});
  ASSERT_NE(active(), nullptr);
  for (const QString &target : {open, link}) {
    prompts().clear();
    frmPrintPreview::setRunner([&](frmPrintPreview &p) {
      vh::setPrintDialogRunner([&](QPrinter &printer, int, PrintRange &range) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        range = {1, 1, 1};
        return true;
      });
      p.btnPrint->click();
      p.close();
    });
    setPrinterPresence([] { return true; });
    QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_P, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(prompts().messages.size(), 1) << target.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file is open in another window:")));
    QFile disk(open);
    ASSERT_TRUE(disk.open(QIODevice::ReadOnly));
    EXPECT_EQ(disk.readAll(), text) << target.toStdString();
  }
}

}  // namespace
}  // namespace vh::workbench::test
