#include "common/format_dialogs/print_preview_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/text_window_print.h"

namespace vh {
namespace {

class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override { Host::install(&host_); }
  void TearDown() override {
    frmPrintPreview::setRunner({});
    setPrintDialogRunner({});
    Host::install(nullptr);
  }
  static void fill(TextControl &t, int lines) {
    QString text;
    for (int i = 0; i < lines; ++i) text += QStringLiteral("Line %1 of the text\r\n").arg(i);
    t.setText(text);
  }
  static int pdfPages(const QString &file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.readAll();
    return int(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page "));
  }
  test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }
  Host host_;
};

TEST_F(PrintPreviewTest, AOnePageTextShowsPageOneOfOneWithBothButtonsOff) {
  TextControl t;
  t.setText("A short text.");
  bool ran = false;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    ran = true;
    EXPECT_EQ(p.windowTitle(), "Print Preview");
    EXPECT_EQ(p.lblPage->text(), "Page 1 of 1");
    EXPECT_FALSE(p.btnNext->isEnabled());
    EXPECT_FALSE(p.btnPrevious->isEnabled());
    p.btnNext->click();
    EXPECT_EQ(p.page(), 1);
  });
  frmPrintPreview::ShowPreview(t);
  EXPECT_TRUE(ran);
}

// The text's caret moves to a page's start when the page changes, never
// because the page was painted again.
TEST_F(PrintPreviewTest, RepaintingLeavesTheCaretWhereItIsAndTurningThePageMovesIt) {
  TextControl t;
  fill(t, 200);
  int afterRepaint = -1, afterNext = -1, pageTwoStart = -1;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    EXPECT_NE(p.lblPage->text(), QStringLiteral("Page 1 of 1"));
    p.resize(800, 700);
    p.show();
    QApplication::processEvents();
    t.setSelStart(7);
    p.picPage1->repaint();
    QApplication::processEvents();
    afterRepaint = t.selStart();
    pageTwoStart = t.pageStartPosition(2);
    p.btnNext->click();
    afterNext = t.selStart();
    t.setSelStart(3);
    p.picPage1->repaint();
    EXPECT_EQ(t.selStart(), 3);
  });
  frmPrintPreview::ShowPreview(t);
  EXPECT_EQ(afterRepaint, 7);
  EXPECT_GT(pageTwoStart, 0);
  EXPECT_EQ(afterNext, pageTwoStart);
}

TEST_F(PrintPreviewTest, APageSizeThatCannotBeDrawnIsSaidAndNoWindowOpens) {
  const std::pair<int, int> sizes[] = {{100, 16838}, {11906, 400 * 1440}, {300000, 300000}};
  for (const auto &[w, h] : sizes) {
    TextControl t;
    t.setText("x");
    t.setPageWidth(w);
    t.setPageHeight(h);
    bool ran = false;
    frmPrintPreview::setRunner([&](frmPrintPreview &) { ran = true; });
    prompts().clear();
    frmPrintPreview::ShowPreview(t);
    EXPECT_FALSE(ran) << w << "x" << h;
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("cannot be previewed"));
  }
}

TEST_F(PrintPreviewTest, TheZoomFitsTheBoxAndATinyBoxDrawsNothing) {
  TextControl t;
  fill(t, 5);
  frmPrintPreview p;
  p.LoadTextControl(t);
  p.resize(800, 700);
  p.show();
  QApplication::processEvents();
  const int zoom = p.FitPreviewZoom();
  EXPECT_GT(zoom, 10);
  p.picPage1->repaint();
  EXPECT_TRUE(p.picPage1->drewPage);
  // A landscape page in a tall window takes the area's width less 300
  // twips, centred from top to bottom.
  t.setPageWidth(16838);
  t.setPageHeight(11906);
  p.resize(420, 900);
  QApplication::processEvents();
  p.GoToPreviewPage();
  p.LayoutPreview();
  EXPECT_NEAR(p.picPage1->width(), p.picMain->width() - 20, 2);
  EXPECT_NEAR(p.picPage1->y() * 2 + p.picPage1->height(), p.picMain->height(), 3);
  // Below a tenth of the page's width nothing is drawn.
  p.picPage1->setFixedSize(5, 5);
  EXPECT_EQ(p.FitPreviewZoom(), 0);
  p.picPage1->repaint();
  EXPECT_FALSE(p.picPage1->drewPage);
}

TEST_F(PrintPreviewTest, PrintingPagesTwoToThreePrintsOnlyThoseAndCancelPrintsNothing) {
  QTemporaryDir dir;
  TextControl t;
  fill(t, 250);
  const QString pdf = dir.filePath("out.pdf");
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    ASSERT_GE(p.pageCount(), 5);
    setPrintDialogRunner([](QPrinter &, int, PrintRange &) { return false; });
    p.btnPrint->click();
    EXPECT_FALSE(QFile::exists(pdf));
    setPrintDialogRunner([&](QPrinter &printer, int, PrintRange &range) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      range = {2, 3, 1};
      return true;
    });
    p.btnNext->click();
    p.btnPrint->click();
    EXPECT_EQ(p.page(), 2) << "the preview stays on its page";
  });
  frmPrintPreview::ShowPreview(t);
  EXPECT_EQ(pdfPages(pdf), 2);
  // The same painter as a PDF save of those pages.
  const QString direct = dir.filePath("direct.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(direct);
  ASSERT_TRUE(t.printPages(printer, 2, 3));
  EXPECT_EQ(pdfPages(direct), 2);
}

// A print to a file puts the whole PDF in place or leaves what was there:
// a disk that fills part way, a pipe or a name under a file never leave a
// cut or lost file, and the failure is said rather than passed over.
TEST_F(PrintPreviewTest, APrintToAFileIsWrittenWholeOrNotAtAllAndAFailureIsSaid) {
  QTemporaryDir dir;
  TextControl t;
  fill(t, 250);
  const QByteArray old = "The user's own text, not to be lost.";
  const auto oldFile = [&](const char *name) {
    const QString file = dir.filePath(QLatin1String(name));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(old);
    return file;
  };
  const QString pipe = dir.filePath("pipe.pdf");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    const char *what;
    QString target;
    bool limited;
    bool written;
  } cases[] = {
      {"a disk that fills", oldFile("full.pdf"), true, false},
      {"a pipe", pipe, false, false},
      {"a name under a file", oldFile("plain.txt") + "/under.pdf", false, false},
      {"an old file replaced as asked", oldFile("old.pdf"), false, true},
  };
  for (const auto &c : cases) {
    prompts().clear();
    frmPrintPreview::setRunner([&](frmPrintPreview &p) {
      setPrintDialogRunner([&](QPrinter &printer, int, PrintRange &range) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.target);
        range = {1, 5, 1};
        return true;
      });
      std::optional<test::WriteLimit> limit;
      if (c.limited) limit.emplace(2000);
      p.btnPrint->click();
    });
    frmPrintPreview::ShowPreview(t);
    if (c.written) {
      EXPECT_TRUE(prompts().messages.isEmpty()) << c.what;
      EXPECT_EQ(pdfPages(c.target), 5) << c.what;
      QFile f(c.target);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_TRUE(f.readAll().trimmed().endsWith("%%EOF")) << c.what;
      continue;
    }
    ASSERT_EQ(prompts().messages.size(), 1) << c.what;
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("could not be written"))) << c.what;
    if (QFileInfo(c.target).isFile()) {
      QFile f(c.target);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), old) << c.what;
    }
  }
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no leftovers of the failed writes";
}

}  // namespace
}  // namespace vh
