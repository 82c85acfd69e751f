// The output options that File "&Print" shows first: print,
// export to PDF instead (with the password question), colours, the name
// stem on the clipboard; and the password-protected PDF that results.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPdfDocument>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/system/suite_module.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/page_dialog.h"
#include "common/text_windows/pdf_encryption_module.h"
#include "word_processor/core/printing.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/lists_and_settings/output_options.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeOutputOptionsTest : public test::ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    setPrintDialogRunner([this](QPrinter &printer, int pages, PrintChoice &choice) {
      ++printed;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path(QStringLiteral("printout.pdf")));
      choice.to = pages;
      return true;
    });
    setPdfNameChooser([this](const QString &, const QString &, const QString &) { return pdfTarget; });
    frm_Folio_Lens::setRunner([](frm_Folio_Lens &w) { w.close(); });
  }
  void TearDown() override {
    frmPrintExport::setRunner({});
    frmPDFOptions::setRunner({});
    frm_Folio_Lens::setRunner({});
    setPrintDialogRunner({});
    setPdfNameChooser({});
    ScribeTest::TearDown();
  }
  int printed = 0;
  QString pdfTarget;
};

TEST(OutputOptionsNames, TheStemIsTheNameBeforeItsLastDotOrTheWholeName) {
  EXPECT_EQ(nameStem("notes.2024.rtf"), "notes.2024");
  EXPECT_EQ(nameStem("README"), "README");
  EXPECT_EQ(nameStem(".profile"), "");
}

TEST_F(ScribeOutputOptionsTest, PrintShowsTheOptionsAndPrintsWithTheStemOnTheClipboard) {
  start(writeFile(QStringLiteral("notes.2024.rtf"), "{\\rtf1\\ansi Body\\par}"));
  QString name, folder, selected;
  frmPrintExport::setRunner([&](frmPrintExport &w) {
    EXPECT_EQ(w.windowTitle(), "Output options");
    name = w.txtFileName->text();
    folder = w.txtFileFolder->text();
    selected = w.txtFileName->selectedText();
    w.chkCopyNameBeforePrinting->click();
    w.cmdPrint->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_EQ(name, "notes.2024.rtf");
  EXPECT_EQ(QDir(folder), QDir(this->folder()));
  EXPECT_EQ(selected, "notes.2024");
  EXPECT_EQ(G().settings.number(1195), 1);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(QApplication::clipboard()->text(), "notes.2024");

  // Closing it prints nothing; Enter in the name box prints.
  frmPrintExport::setRunner([](frmPrintExport &w) { w.cmdCancel->click(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_EQ(printed, 1);
  frmPrintExport::setRunner([](frmPrintExport &w) { QTest::keyClick(w.txtFileName, Qt::Key_Return); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_EQ(printed, 2);
}

TEST_F(ScribeOutputOptionsTest, ItsMenuHasTheMenuFontAndPageSetupLeavesTheWindowOpen) {
  start(writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Body\\par}"));
  G().settings.set(584, QStringLiteral("DejaVu Serif"));
  G().settings.set(585, 15);
  G().settings.set(586, 1);
  TextControl *t = active()->TXTextControl1;
  const int left = t->pageMarginL(), top = t->pageMarginT();
  int pageDialogs = 0;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    ++pageDialogs;
    d.txtLeftMargin->setText(QStringLiteral("3.00"));
    d.btnCancel->click();
  });
  bool stillOpen = false;
  frmPrintExport::setRunner([&](frmPrintExport &w) {
    const QFont f = w.findChild<QMenuBar *>()->font();
    EXPECT_EQ(f.family(), "DejaVu Serif");
    EXPECT_EQ(f.pointSize(), 15);
    EXPECT_TRUE(f.bold());
    w.show();
    w.findChild<QAction *>(QStringLiteral("mnuPageSetup"))->trigger();
    stillOpen = w.isVisible();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  frmPageDlg::setRunner({});
  EXPECT_EQ(pageDialogs, 1);
  EXPECT_TRUE(stillOpen);
  // A cancelled page setup leaves the page as it was; nothing is printed.
  EXPECT_EQ(t->pageMarginL(), left);
  EXPECT_EQ(t->pageMarginT(), top);
  EXPECT_EQ(printed, 0);
}

TEST_F(ScribeOutputOptionsTest, ColoursAreAskedAndKept) {
  start(writeFile(QStringLiteral("plain"), "Body"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  frmPrintExport::setRunner([](frmPrintExport &w) {
    // A name without a dot is its own stem.
    EXPECT_EQ(w.stem, "plain");
    w.cmdPrintColours->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Print text using colours ?\r\n\r\nCurrent value  :   No\r\n");
  EXPECT_EQ(G().settings.number(20), 1);
  EXPECT_EQ(printed, 0);
}

TEST_F(ScribeOutputOptionsTest, ExportToPdfWithAPasswordWritesAnEncryptedPdfAndPrintsNothing) {
  start(writeFile(QStringLiteral("notes.2024.rtf"), "{\\rtf1\\ansi Secret body\\par}"));
  pdfTarget = path(QStringLiteral("out.pdf"));
  G().settings.set(1195, 1);
  int asked = 0;
  frmPDFOptions::setRunner([&](frmPDFOptions &p) {
    ++asked;
    EXPECT_EQ(p.windowTitle(), "PDF Settings");
    EXPECT_FALSE(p.chkUserPassword->isChecked());
    EXPECT_FALSE(p.txtUserPassword->isEnabled());
    p.chkUserPassword->click();
    EXPECT_TRUE(p.txtUserPassword->isEnabled());
    EXPECT_EQ(p.txtUserPassword->echoMode(), QLineEdit::Password);
    // An empty password is refused and the window stays.
    prompts().clear();
    p.cmdOK->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              "Password field is empty. Please enter something or deselect the password option.");
    p.txtUserPassword->setText("s3cret");
    p.cmdOK->click();
  });
  frmPrintExport::setRunner([](frmPrintExport &w) { w.cmdExportToPDF->click(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(printed, 0);
  EXPECT_EQ(QApplication::clipboard()->text(), "notes.2024.pdf");
  QPdfDocument locked;
  EXPECT_EQ(locked.load(pdfTarget), QPdfDocument::Error::IncorrectPassword);
  QPdfDocument opened;
  opened.setPassword("s3cret");
  ASSERT_EQ(opened.load(pdfTarget), QPdfDocument::Error::None);
  EXPECT_TRUE(opened.getAllText(0).text().contains("Secret body"));
  // Nothing of the password is in the file or the settings.
  EXPECT_FALSE(readFile(QStringLiteral("out.pdf")).contains("s3cret"));

  // The next export shows it ticked; untick it and the PDF opens freely.
  frmPDFOptions::setRunner([](frmPDFOptions &p) {
    EXPECT_TRUE(p.chkUserPassword->isChecked());
    EXPECT_EQ(p.txtUserPassword->text(), "s3cret");
    p.chkUserPassword->click();
    p.cmdOK->click();
  });
  pdfTarget = path(QStringLiteral("open.pdf"));
  main->forward(QStringLiteral("mnuExportToPDF_Clack"));
  QPdfDocument free;
  EXPECT_EQ(free.load(pdfTarget), QPdfDocument::Error::None);

  // Cancel stops the export.
  frmPDFOptions::setRunner([](frmPDFOptions &p) { p.cmdCancel->click(); });
  pdfTarget = path(QStringLiteral("never.pdf"));
  main->forward(QStringLiteral("mnuExportToPDF_Clack"));
  EXPECT_FALSE(QFile::exists(pdfTarget));
}

// libqpdf is loaded with the first PDF protected: without its module the
// export tells which file is missing and writes nothing, not even the PDF
// without its password, and a file already at the target keeps its bytes;
// with the module back the same export replaces it, with no further
// message.
TEST_F(ScribeOutputOptionsTest, AnExportNamedWithAnotherEndingIsWrittenAsAPdfBesideIt) {
  start(writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Body\\par}"));
  writeFile(QStringLiteral("letter.rtf"), "{\\rtf1 mine}");
  pdfTarget = path(QStringLiteral("letter.rtf"));
  frmPDFOptions::setRunner([](frmPDFOptions &p) { p.cmdOK->click(); });
  frmPrintExport::setRunner([](frmPrintExport &w) { w.cmdExportToPDF->click(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_EQ(readFile(QStringLiteral("letter.rtf")), QByteArray("{\\rtf1 mine}")) << "the text is not written over";
  EXPECT_TRUE(readFile(QStringLiteral("letter.rtf.pdf")).startsWith("%PDF"));
  // That PDF there already: the question, and No writes nothing.
  writeFile(QStringLiteral("letter.rtf.pdf"), "old");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file already exists. Overwrite it?"));
  EXPECT_EQ(readFile(QStringLiteral("letter.rtf.pdf")), QByteArray("old"));
  EXPECT_EQ(printed, 0);
}

TEST_F(ScribeOutputOptionsTest, WithoutItsEncryptionModuleAProtectedExportIsRefusedWithTheMissingFile) {
  start(writeFile(QStringLiteral("plan.rtf"), "{\\rtf1\\ansi Secret plan\\par}"));
  G().settings.set(1195, 1);
  frmPDFOptions::setRunner([](frmPDFOptions &p) {
    if (!p.chkUserPassword->isChecked()) p.chkUserPassword->click();
    p.txtUserPassword->setText("s3cret");
    p.cmdOK->click();
  });
  frmPrintExport::setRunner([](frmPrintExport &w) { w.cmdExportToPDF->click(); });
  const QString module = path(QStringLiteral("missing/vh_pdf_encryption.so"));
  setSuiteModuleForTests(QString::fromLatin1(pdf_encryption_module::kModule), module);
  const QByteArray earlier = "%PDF-1.4 an earlier export, kept while the new one cannot be protected";
  pdfTarget = writeFile(QStringLiteral("refused.pdf"), earlier);
  prompts().clear();
  const bool ran = main->runCommand(QStringLiteral("mnuFile_Print"));
  setSuiteModuleForTests(QString::fromLatin1(pdf_encryption_module::kModule), QString());
  ASSERT_TRUE(ran);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "The PDF protection cannot be loaded: The module vh_pdf_encryption.so is missing: " + module);
  EXPECT_EQ(readFile(QStringLiteral("refused.pdf")), earlier);

  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_NE(readFile(QStringLiteral("refused.pdf")), earlier);
  QPdfDocument locked;
  EXPECT_EQ(locked.load(pdfTarget), QPdfDocument::Error::IncorrectPassword);
  QPdfDocument opened;
  opened.setPassword("s3cret");
  ASSERT_EQ(opened.load(pdfTarget), QPdfDocument::Error::None);
  EXPECT_TRUE(opened.getAllText(0).text().contains("Secret plan"));
}

// A PDF is never put in place of a text the program holds, reached by its
// name or through a link, nor told made where the disk refused it: the
// target keeps its bytes, the reason is said and no viewer opens.
TEST_F(ScribeOutputOptionsTest, AnExportOverAnOpenTextOrAnUnwritableNameWritesNothingAndOpensNoViewer) {
  start(writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Body\\par}"));
  const QByteArray notesBytes = readFile(QStringLiteral("notes.rtf"));
  DocumentWindow *other = openWritten("other.rtf", "{\\rtf1\\ansi Other\\par}");
  ASSERT_NE(other, nullptr);
  const QByteArray otherBytes = readFile(QStringLiteral("other.rtf"));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("notes.rtf")), path(QStringLiteral("notes.pdf"))));
  ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("other.rtf"))).constData(),
                   QFile::encodeName(path(QStringLiteral("other.pdf"))).constData()),
            0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.pdf"))).constData(), 0600), 0);
  writeFile(QStringLiteral("plain.txt"), "plain");
  int viewed = 0;
  frm_Folio_Lens::setRunner([&viewed](frm_Folio_Lens &w) {
    ++viewed;
    w.close();
  });
  frmPDFOptions::setRunner([](frmPDFOptions &p) { p.cmdOK->click(); });
  frmPrintExport::setRunner([](frmPrintExport &w) { w.cmdExportToPDF->click(); });
  struct Case {
    const char *target, *says;
  };
  const Case cases[] = {
      {"notes.pdf", "This file is a text open in the program:"},  // another text's file through a link
      {"other.pdf", "This file is a text open in the program:"},  // the text's own, a hard link
      {"pipe.pdf", ""},                                           // a pipe: refused by the writer
      {"plain.txt/out.pdf", ""},                                  // under a regular file
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.target);
    pdfTarget = path(QLatin1String(c.target));
    prompts().clear();
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String(c.says)));
    EXPECT_FALSE(prompts().messages[0].text.isEmpty());
    EXPECT_EQ(viewed, 0);
  }
  EXPECT_EQ(readFile(QStringLiteral("notes.rtf")), notesBytes);
  EXPECT_EQ(readFile(QStringLiteral("other.rtf")), otherBytes);
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("notes.pdf"))).isSymLink());
  EXPECT_EQ(readFile(QStringLiteral("plain.txt")), QByteArray("plain"));
  // A good name still gets its PDF, and the viewer.
  pdfTarget = path(QStringLiteral("fine.pdf"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_TRUE(readFile(QStringLiteral("fine.pdf")).startsWith("%PDF"));
  EXPECT_EQ(viewed, 1);
}

// A long export shows its pages' progress; Esc there stops it: the file
// already at the name keeps its bytes, nothing is said made and no viewer
// opens.  Left alone, the same export writes every page.
TEST_F(ScribeOutputOptionsTest, EscInALongExportsProgressStopsItWithTheOldFileKept) {
  QByteArray body;
  for (int i = 0; i < 3000; ++i) body += "Line " + QByteArray::number(i) + " of a long text\r\n";
  start(writeFile(QStringLiteral("long.txt"), body));
  ASSERT_GE(active()->TXTextControl1->currentPages(), 40);
  pdfTarget = path(QStringLiteral("long.pdf"));
  writeFile(QStringLiteral("long.pdf"), "old");
  int viewed = 0;
  frm_Folio_Lens::setRunner([&viewed](frm_Folio_Lens &w) {
    ++viewed;
    w.close();
  });
  frmPDFOptions::setRunner([](frmPDFOptions &p) { p.cmdOK->click(); });
  frmPrintExport::setRunner([](frmPrintExport &w) { w.cmdExportToPDF->click(); });
  int progressSeen = 0;
  QTimer escape;
  escape.setInterval(0);
  QObject::connect(&escape, &QTimer::timeout, [&] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && progress->isVisible()) {
        ++progressSeen;
        EXPECT_TRUE(progress->labelText().startsWith("Writing the PDF: page "));
        QTest::keyClick(progress, Qt::Key_Escape);
        escape.stop();
      }
  });
  escape.start();
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  escape.stop();
  EXPECT_EQ(progressSeen, 1);
  EXPECT_EQ(readFile(QStringLiteral("long.pdf")), QByteArray("old"));
  EXPECT_EQ(viewed, 0);
  EXPECT_TRUE(prompts().messages.isEmpty());

  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  QPdfDocument written;
  ASSERT_EQ(written.load(pdfTarget), QPdfDocument::Error::None);
  EXPECT_EQ(written.pageCount(), active()->TXTextControl1->currentPages());
  EXPECT_EQ(viewed, 1);
}

}  // namespace
}  // namespace vh::scribe
