// VH_Scribe's "Print previe&w" (Ctrl+Alt+P): the suite's print preview on
// the active text, paged and printed to a PDF file.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "common/format_dialogs/print_preview_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_window_print.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"
#include "common/text_windows/output_options.h"
#include "common/platform/system/test_write_limit.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribePrintPreviewTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmPrintPreview::setRunner({});
    vh::setPrintDialogRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribePrintPreviewTest, TheMenuAndTheKeyPreviewTheTextAndItsPrintWritesTheChosenPages) {
  QByteArray text;
  for (int i = 0; i < 300; ++i) text += "A line of the long text to preview.\r\n";
  start(writeFile(QStringLiteral("long.txt"), text));
  const QString pdf = path(QStringLiteral("preview.pdf"));
  int shown = 0, pages = 0;
  QString label;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    ++shown;
    pages = p.pageCount();
    p.btnNext->click();
    label = p.lblPage->text();
    vh::setPrintDialogRunner([&](QPrinter &printer, int, PrintRange &range) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      range = {1, 1, 1};
      return true;
    });
    p.btnPrint->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_PrintPreview")));
  EXPECT_EQ(shown, 1);
  ASSERT_GE(pages, 2);
  EXPECT_EQ(label, QStringLiteral("Page 2 of %1").arg(pages));
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
  // Ctrl+Alt+P in the text; the place the window had at its closing is
  // written with the settings and the next window takes it.
  QSize closedAt, reopenedAt;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    ++shown;
    p.show();
    p.resize(p.minimumSize() + QSize(40, 30));
    closedAt = p.size();
    p.close();
  });
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, 2);
  EXPECT_GT(G().settings.number(557), 0) << "width";
  EXPECT_GT(G().settings.number(558), 0) << "height";
  frmPrintPreview::setRunner([&](frmPrintPreview &p) { reopenedAt = p.size(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_PrintPreview")));
  EXPECT_EQ(reopenedAt, closedAt);
}

// A text of many pages opens the preview, the first time at its smallest
// size, with the page line "Page 1 of N" whole, not cut at its end.
TEST_F(ScribePrintPreviewTest, TheFirstPreviewOfALongTextShowsItsWholePageLine) {
  QByteArray text;
  for (int i = 0; i < 1200; ++i) text += "A line of the long text to preview.\r\n";
  start(writeFile(QStringLiteral("long.txt"), text));
  int pages = 0;
  QString label;
  int shownWidth = 0, neededWidth = 0;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    p.show();
    QApplication::processEvents();
    pages = p.pageCount();
    label = p.lblPage->text();
    shownWidth = p.lblPage->contentsRect().width();
    neededWidth = p.lblPage->fontMetrics().horizontalAdvance(label);
    p.close();
  });
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_GE(pages, 10);
  EXPECT_EQ(label, QStringLiteral("Page 1 of %1").arg(pages));
  EXPECT_GE(shownWidth, neededWidth);
}

TEST_F(ScribePrintPreviewTest, TheFileMenuItemAndTheOutputOptionsPreviewShowTheUsersMenuFont) {
  start(writeFile(QStringLiteral("short.txt"), "A short text.\r\n"));
  G().settings.set(line::MenuFontName, QStringLiteral("DejaVu Serif"));
  G().settings.set(line::MenuFontSize, 15);
  G().settings.set(line::MenuFontBold, 1);
  QList<QFont> fonts;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    if (auto *bar = p.findChild<QMenuBar *>()) fonts << bar->font();
  });
  QAction *item = main->findChild<QAction *>(QStringLiteral("mnuFile_PrintPreview"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("Print previe&w    ( Ctrl-Alt-P )"));
  item->trigger();
  // The print command's output options, and their preview button.
  frmPrintExport::setRunner([](frmPrintExport &w) {
    w.cmdPrintPreview->click();
    w.reject();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  frmPrintExport::setRunner({});
  ASSERT_EQ(fonts.size(), 2);
  for (const QFont &f : fonts) {
    EXPECT_EQ(f.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f.pointSize(), 15);
    EXPECT_TRUE(f.bold());
  }
}

// The preview's print to a file from "Print previe&w": never in place of a
// text open in the program (also through a link), and a file that cannot
// be written whole is left as it was and said.
TEST_F(ScribePrintPreviewTest, APrintToAFileRefusesAnOpenTextAndLeavesAFileItCannotWriteWhole) {
  QByteArray text;
  for (int i = 0; i < 300; ++i) text += "A line of the long text to preview.\r\n";
  const QString open = writeFile(QStringLiteral("long.txt"), text);
  start(open);
  const QString link = path(QStringLiteral("link.pdf"));
  ASSERT_TRUE(QFile::link(open, link));
  const QByteArray old = "An older PDF, kept.";
  const QString kept = writeFile(QStringLiteral("kept.pdf"), old);
  const struct {
    QString target;
    bool limited;
    QString said;
  } cases[] = {
      {open, false, QStringLiteral("This file is a text open in the program:")},
      {link, false, QStringLiteral("This file is a text open in the program:")},
      {kept, true, QStringLiteral("The file \"") + kept + QStringLiteral("\" could not be written")},
  };
  for (const auto &c : cases) {
    prompts().clear();
    frmPrintPreview::setRunner([&](frmPrintPreview &p) {
      vh::setPrintDialogRunner([&](QPrinter &printer, int, PrintRange &range) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.target);
        range = {1, 2, 1};
        return true;
      });
      std::optional<vh::test::WriteLimit> limit;
      if (c.limited) limit.emplace(1000);
      p.btnPrint->click();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_PrintPreview")));
    ASSERT_EQ(prompts().messages.size(), 1) << c.target.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(c.said)) << prompts().messages[0].text.toStdString();
  }
  EXPECT_EQ(readFile(QStringLiteral("long.txt")), text);
  EXPECT_EQ(readFile(QStringLiteral("kept.pdf")), old);
  EXPECT_FALSE(active()->TXTextControl1->dataChanged());
}

}  // namespace
}  // namespace vh::scribe
