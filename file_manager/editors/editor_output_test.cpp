// VH_Shelver's editor from the main window: "Print" and its output options
// (export to PDF with a password, print, preview, page setup), "Page si&ze",
// "Save text to draft" and "Export text to &Word", Alt+Z back to the
// opening zoom, Shift+Alt+F9 and "&Centre on screen" centring the text,
// the page dialog's "Left edge" buttons and a full day of drafts, each
// reached through the editor's own menu or key.

#include <array>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/core/backup_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_module.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/page_dialog.h"
#include "common/text_windows/pdf_encryption_module.h"
#include "common/text_windows/text_window_print.h"
#include "common/text_windows/word_export.h"
#include "file_manager/editors/editor_output.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class EditorOutputTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmPrintExport::setRunner({});
    frmPDFOptions::setRunner({});
    frmPrintPreview::setRunner({});
    frmPageDlg::setRunner({});
    frmDrafts::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmBackup::setRunner({});
    frmExportToWord::setRunner({});
    setPrintDialogRunner({});
    setWordProcessorRunner({});
    setProgramStarter({});
    EditorFixture::TearDown();
  }
  void pickReturns(const QString &chosen) {
    setTextWindowPicker([chosen](const TextWindowPick &pick) -> std::optional<QString> {
      if (chosen.isEmpty()) return std::nullopt;
      EXPECT_EQ(pick.title, QStringLiteral("Export document"));
      EXPECT_EQ(pick.pattern, QStringLiteral("*.pdf"));
      return chosen;
    });
  }
  static void press(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(w, key, mods);
    QApplication::processEvents();
  }
};

TEST_F(EditorOutputTest, CtrlPExportsAPdfThatDemandsItsPasswordAndLeavesPageView) {
  startShelver();
  const QString pdf = path("out/a.pdf");
  QDir().mkpath(path("out"));
  pickReturns(pdf);
  int optionsShown = 0;
  frmPrintExport::setRunner([&](frmPrintExport &o) {
    ++optionsShown;
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Output options"));
    EXPECT_EQ(o.txtFileName->text(), QStringLiteral("a.rtf"));
    o.cmdExportToPDF->click();
  });
  frmPDFOptions::setRunner([](frmPDFOptions &p) {
    p.chkUserPassword->click();
    p.txtUserPassword->setText(QStringLiteral("s3cret"));
    p.cmdOK->click();
  });
  int result = -5;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->editor()->setFocus();
    ASSERT_EQ(w.ThisTextCtrl->viewMode(), TextControl::NormalView);
    press(w.ThisTextCtrl->editor(), Qt::Key_P, Qt::ControlModifier);
    result = Host::current().DialogResult;
    EXPECT_EQ(w.ThisTextCtrl->viewMode(), TextControl::PageView);
  });
  EXPECT_EQ(optionsShown, 1);
  EXPECT_EQ(result, 77);
  const QByteArray bytes = readFrom(pdf);
  ASSERT_TRUE(bytes.startsWith("%PDF")) << bytes.left(20).toStdString();
  // Encrypted: the text is not in the file in the clear.
  EXPECT_TRUE(bytes.contains("/Encrypt"));
  EXPECT_FALSE(bytes.contains("First text"));
}

// Without the module that protects a PDF, Ctrl+P's export says which file
// is missing inside the editor's own "could not be exported" box and leaves
// a file already at the target as it was: never the PDF without its
// password.  With the module back the same export replaces it.
TEST_F(EditorOutputTest, WithoutItsEncryptionModuleAProtectedExportLeavesTheTargetAndNamesTheMissingFile) {
  startShelver();
  const QString pdf = path("out/a.pdf");
  QDir().mkpath(path("out"));
  const QByteArray earlier = "%PDF-1.4 an earlier export";
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(earlier);
  }
  // The suite's PDF viewer, which a successful export opens the PDF in.
  const QString viewer = programFolder() + "/Folio_Lens";
  {
    QFile f(viewer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QStringList opened;
  setProgramStarter([&opened](const ProgramStart &start) {
    opened << start.arguments;
    return true;
  });
  pickReturns(pdf);
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdExportToPDF->click(); });
  frmPDFOptions::setRunner([](frmPDFOptions &p) {
    if (!p.chkUserPassword->isChecked()) p.chkUserPassword->click();
    p.txtUserPassword->setText(QStringLiteral("s3cret"));
    p.cmdOK->click();
  });
  const QString name = QString::fromLatin1(pdf_encryption_module::kModule);
  const QString module = path("missing/vh_pdf_encryption.so");
  setSuiteModuleForTests(name, module);
  prompts().clear();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->editor()->setFocus();
    press(w.ThisTextCtrl->editor(), Qt::Key_P, Qt::ControlModifier);
  });
  setSuiteModuleForTests(name, QString());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("The text could not be exported to\r\n\r\n") + pdf +
                QStringLiteral("\r\n\r\nThe PDF protection cannot be loaded: The module vh_pdf_encryption.so is missing: ") +
                module);
  EXPECT_EQ(readFrom(pdf), earlier);
  EXPECT_TRUE(opened.isEmpty());

  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->editor()->setFocus();
    press(w.ThisTextCtrl->editor(), Qt::Key_P, Qt::ControlModifier);
  });
  setProgramStarter({});
  EXPECT_EQ(prompts().messages.size(), 1) << qPrintable(prompts().messages.last().text);
  EXPECT_EQ(opened, QStringList{pdf});
  const QByteArray bytes = readFrom(pdf);
  ASSERT_TRUE(bytes.startsWith("%PDF")) << bytes.left(20).toStdString();
  EXPECT_TRUE(bytes.contains("/Encrypt"));
  EXPECT_FALSE(bytes.contains("First text"));
}

TEST_F(EditorOutputTest, CancelledPdfSettingsWriteNothingAndTheNameQuestionGivenUpToo) {
  startShelver();
  const QString pdf = path("b.pdf");
  pickReturns(pdf);
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdExportToPDF->click(); });
  frmPDFOptions::setRunner([](frmPDFOptions &p) { p.cmdCancel->click(); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { w.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click(); });
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_EQ(Host::current().DialogResult, 77);
  pickReturns(QString());
  bool asked = false;
  frmPDFOptions::setRunner([&asked](frmPDFOptions &) { asked = true; });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Print"))->trigger(); });
  EXPECT_FALSE(asked);
  EXPECT_EQ(Host::current().DialogResult, 77);
}

// The export is a copy: chosen over the edited file itself (answered yes
// to the dialog's overwrite question), it is refused with the reason and
// the file stays as it was, in whichever format the name asks for.
TEST_F(EditorOutputTest, AnExportOverTheEditedFileIsRefusedAndTheFileKept) {
  startShelver();
  const QString edited = root + "/a.rtf";
  const QByteArray before = readFrom(edited);
  for (const QString &target : QStringList{edited, root + "/./a.rtf"}) {
    SCOPED_TRACE(qPrintable(target));
    setTextWindowPicker([target](const TextWindowPick &) -> std::optional<QString> { return target; });
    frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdExportToPDF->click(); });
    bool asked = false;
    frmPDFOptions::setRunner([&asked](frmPDFOptions &p) {
      asked = true;
      p.cmdCancel->click();
    });
    prompts().messages.clear();
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setText(QStringLiteral("Changed in the editor"));
      actionNamed(w, QStringLiteral("Print"))->trigger();
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(readFrom(edited), before);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().at(0).startsWith("The text cannot be exported over the file it was opened from:"))
        << qPrintable(messages().at(0));
    EXPECT_EQ(Host::current().DialogResult, 77);
  }
}

TEST_F(EditorOutputTest, AnEmptyPasswordIsRefusedWithTheWarning) {
  startShelver();
  pickReturns(path("c.pdf"));
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdExportToPDF->click(); });
  frmPDFOptions::setRunner([](frmPDFOptions &p) {
    p.chkUserPassword->click();
    p.cmdOK->click();
    EXPECT_FALSE(p.isHidden() && p.result() == QDialog::Accepted);
    p.cmdCancel->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Print"))->trigger(); });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.first().text,
            QStringLiteral("Password field is empty. Please enter something or deselect the password option."));
  EXPECT_FALSE(QFileInfo::exists(path("c.pdf")));
}

TEST_F(EditorOutputTest, PrintInTheOutputOptionsPrintsThroughThePrintDialog) {
  startShelver();
  const QString file = path("printed.pdf");
  int pagesOffered = 0;
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintRange &range) {
    pagesOffered = pages;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    range = {1, pages, 1};
    return true;
  });
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdPrint->click(); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Print"))->trigger(); });
  EXPECT_EQ(pagesOffered, 1);
  EXPECT_TRUE(readFrom(file).startsWith("%PDF"));
  // A cancel in the print dialog prints nothing.
  QFile::remove(file);
  setPrintDialogRunner([](QPrinter &, int, PrintRange &) { return false; });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Print"))->trigger(); });
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The pages printed to a file must not take the place of the text the
// editor shows: its next save would write over them, or its text be gone.
TEST_F(EditorOutputTest, APrintToTheFileOfTheTextOnShowIsRefusedAlsoThroughALink) {
  startShelver();
  const QByteArray before = readFrom(root + "/a.rtf");
  ASSERT_FALSE(before.isEmpty());
  ASSERT_TRUE(QFile::link(root + "/a.rtf", root + "/link.pdf"));
  for (const QString &target : QStringList{root + "/a.rtf", root + "/link.pdf"}) {
    prompts().clear();
    setPrintDialogRunner([&](QPrinter &printer, int pages, PrintRange &range) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(target);
      range = {1, pages, 1};
      return true;
    });
    frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdPrint->click(); });
    inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Print"))->trigger(); });
    EXPECT_EQ(readFrom(root + "/a.rtf"), before) << qPrintable(target);
    ASSERT_EQ(prompts().messages.size(), 1) << qPrintable(target);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file is a text open in the program:")))
        << qPrintable(prompts().messages[0].text);
  }
}

// The preview's own "Print" goes to a file as the editor's does: never in
// place of the text on show.
TEST_F(EditorOutputTest, APrintFromThePreviewToTheFileOfTheTextOnShowIsRefused) {
  startShelver();
  const QByteArray before = readFrom(root + "/a.rtf");
  ASSERT_FALSE(before.isEmpty());
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintRange &range) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(root + "/a.rtf");
    range = {1, pages, 1};
    return true;
  });
  frmPrintPreview::setRunner([](frmPrintPreview &p) {
    p.btnPrint->click();
    p.btnClose->click();
  });
  frmPrintExport::setRunner([](frmPrintExport &o) {
    o.cmdPrintPreview->click();
    o.cmdCancel->click();
  });
  prompts().clear();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Print"))->trigger(); });
  EXPECT_EQ(readFrom(root + "/a.rtf"), before);
  QStringList said;
  for (const auto &m : prompts().messages) said << m.text;
  ASSERT_FALSE(said.isEmpty());
  EXPECT_TRUE(said.last().startsWith(QStringLiteral("This file is a text open in the program:"))) << qPrintable(said.join("|"));
}

TEST_F(EditorOutputTest, PreviewAndPageSetupOfTheOutputOptionsWorkOnTheEditorsText) {
  startShelver();
  int previewPages = 0;
  QString previewTitle;
  frmPrintPreview::setRunner([&](frmPrintPreview &p) {
    previewPages = p.pageCount();
    previewTitle = p.windowTitle();
  });
  int widthBefore = 0, widthAfter = 0;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    for (int i = 0; i < 3; ++i) d.cmdWider->click();
    d.btnCancel->click();
  });
  frmPrintExport::setRunner([](frmPrintExport &o) {
    o.cmdPrintPreview->click();
    o.cmdPageSetup->click();
    o.cmdCancel->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    widthBefore = w.ThisTextCtrl->pageWidth();
    actionNamed(w, QStringLiteral("Print"))->trigger();
    widthAfter = w.ThisTextCtrl->pageWidth();
  });
  EXPECT_EQ(previewPages, 1);
  EXPECT_EQ(previewTitle, QStringLiteral("Print Preview"));
  EXPECT_EQ(widthAfter - widthBefore, 1701);
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(EditorOutputTest, CtrlFiveShowsThePageDialogOnTheEditorsPage) {
  startShelver();
  QString shownWidth;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    shownWidth = d.txtPaperWidth->text();
    d.txtLeftMargin->setText(QStringLiteral("2.00"));
    d.btnOK->click();
  });
  int margin = 0;
  bool altered = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setPageWidth(11906);
    w.ThisTextCtrl->editor()->setFocus();
    press(w.ThisTextCtrl->editor(), Qt::Key_5, Qt::ControlModifier);
    margin = w.ThisTextCtrl->pageMarginL();
    altered = w.TextAltered;
  });
  EXPECT_FALSE(shownWidth.isEmpty());
  EXPECT_TRUE(margin == 2880 || margin == 1134) << margin;
  EXPECT_TRUE(altered);
}

// Ctrl+5 in centimetres on a page set in inches: the margin typed is
// taken, every value only shown in the other unit stays as it was, and
// the page, its header's distance too, is the same after a save and a
// new opening.
TEST_F(EditorOutputTest, CtrlFiveAppliesWhatWasTypedAndKeepsTheRestThroughASave) {
  startShelver();
  Host::current().keepValue(QStringLiteral("MeasureUnit"), 1);
  frmPageDlg::setRunner([](frmPageDlg &d) {
    d.optCentimeters->click();
    d.txtLeftMargin->setText(QStringLiteral("2.5"));
    d.txtHeaderGap->setText(QStringLiteral("0.50"));
    d.btnOK->click();
    d.btnCancel->click();
  });
  std::array<int, 6> applied{}, reopened{};
  int headerApplied = 0, headerReopened = 0;
  const auto page = [](const TextControl &t) {
    return std::array<int, 6>{t.pageMarginL(), t.pageMarginT(), t.pageMarginR(), t.pageMarginB(), t.pageWidth(),
                              t.pageHeight()};
  };
  QString text;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setPageWidth(12240);
    t.setPageHeight(15840);
    t.setPageMarginL(1440);
    t.setPageMarginT(1440);
    t.setPageMarginR(1800);
    t.setPageMarginB(1440);
    text = t.text();
    t.editor()->setFocus();
    press(t.editor(), Qt::Key_5, Qt::ControlModifier);
    applied = page(t);
    headerApplied = t.headerFooterPosition(1);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
  });
  frmPageDlg::setRunner({});
  EXPECT_EQ(applied, (std::array<int, 6>{1418, 1440, 1800, 1440, 12240, 15840}));
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    reopened = page(*w.ThisTextCtrl);
    headerReopened = w.ThisTextCtrl->headerFooterPosition(1);
    EXPECT_EQ(w.ThisTextCtrl->text(), text);
  });
  EXPECT_EQ(reopened, applied);
  EXPECT_EQ(headerApplied, 284);
  EXPECT_EQ(headerReopened, headerApplied) << "the header's distance is kept in the file";
}

// The editor's page dialog names inches in full; three steps wider add
// three centimetres to the page at once.
TEST_F(EditorOutputTest, CtrlFivesUnitLabelsReadInchAndPageWiderAddsACentimetreEachTime) {
  startShelver();
  Host::current().keepValue(QStringLiteral("MeasureUnit"), 1);
  QStringList inches, centimetres;
  int widthAfterThreeSteps = 0;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    for (QLabel *l : d.lblMeasurement) inches << l->text();
    for (int i = 0; i < 3; ++i) d.cmdWider->click();
    d.optCentimeters->click();
    for (QLabel *l : d.lblMeasurement) centimetres << l->text();
    d.btnCancel->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setPageWidth(11906);
    w.ThisTextCtrl->editor()->setFocus();
    press(w.ThisTextCtrl->editor(), Qt::Key_5, Qt::ControlModifier);
    widthAfterThreeSteps = w.ThisTextCtrl->pageWidth();
  });
  EXPECT_EQ(inches, QStringList(5, QStringLiteral("inch")));
  EXPECT_EQ(centimetres, QStringList(5, QStringLiteral("cm")));
  EXPECT_EQ(widthAfterThreeSteps, 11906 + 1701);
}

TEST_F(EditorOutputTest, CtrlShiftDSavesTheEditorsTextAsADraftOnceAnOpening) {
  startShelver();
  const QString drafts = path("drafts");
  QDir().mkpath(drafts);
  frmDrafts::setRunner([](frmDrafts &d) {
    d.cmdSaveDraft->click();
    d.cmdSaveDraft->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    // The drafts folder is the file manager's setting line, bound by now.
    Host::current().keepValue(QStringLiteral("BackupFolder"), drafts);
    w.ThisTextCtrl->editor()->setFocus();
    press(w.ThisTextCtrl->editor(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  });
  const QStringList saved = QDir(drafts).entryList(QDir::Files);
  ASSERT_EQ(saved.size(), 1) << saved.join(' ').toStdString();
  EXPECT_TRUE(readFrom(drafts + QLatin1Char('/') + saved.first()).contains("First text"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Draft has already been saved."));
}

// Ctrl+Shift+D opens the drafts window to close, not to exit the program,
// also after an earlier drafts window has closed in the same run.
TEST_F(EditorOutputTest, TheDraftsWindowOpenedAgainFromTheEditorOnlyCloses) {
  startShelver();
  QStringList captions;
  QList<bool> exitModes;
  frmDrafts::setRunner([&](frmDrafts &d) {
    captions << d.cmdCancel->text();
    exitModes << d.exitMode();
    d.cmdCancel->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->editor()->setFocus();
    for (int i = 0; i < 2; ++i) press(w.ThisTextCtrl->editor(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_EQ(captions, (QStringList{QStringLiteral("Close window"), QStringLiteral("Close window")}));
  EXPECT_EQ(exitModes, (QList<bool>{false, false}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The Alt keys of "Output options", opened by the editor's Ctrl+P, run the
// commands of its menu.
TEST_F(EditorOutputTest, TheOutputOptionsAltKeysRunTheirCommands) {
  startShelver();
  struct Case {
    Qt::Key key;
    const char *command;
    int result;  // the window's result once closed; -1 while it stays open
  };
  const Case cases[] = {{Qt::Key_X, "E&xit", 0}, {Qt::Key_V, "Print pre&view", -1}, {Qt::Key_U, "Page set&up", -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    int previews = 0, pageDialogs = 0;
    bool stillOpen = false;
    frmPrintPreview::setRunner([&](frmPrintPreview &) { ++previews; });
    frmPageDlg::setRunner([&](frmPageDlg &) { ++pageDialogs; });
    frmPrintExport::setRunner([&](frmPrintExport &o) {
      o.setWindowModality(Qt::ApplicationModal);
      o.show();
      o.activateWindow();
      QApplication::processEvents();
      QTest::keyClick(&o, c.key, Qt::AltModifier);
      QApplication::processEvents();
      stillOpen = o.isVisible();
      if (stillOpen) o.reject();
    });
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->editor()->setFocus();
      press(w.ThisTextCtrl->editor(), Qt::Key_P, Qt::ControlModifier);
    });
    EXPECT_EQ(stillOpen, c.result < 0);
    EXPECT_EQ(previews, c.key == Qt::Key_V ? 1 : 0);
    EXPECT_EQ(pageDialogs, c.key == Qt::Key_U ? 1 : 0);
  }
}

// "&Backup directory" asks for the drafts' folder in the program's picker,
// from the editor's Ctrl+Shift+D and from the shared drafts window that the
// plain/rich text window and the message box open; the timed-backup
// parameters have no place here.
TEST_F(EditorOutputTest, TheDraftsBackupDirectoryIsChosenInTheProgramsPicker) {
  startShelver();
  const QString before = path("drafts"), chosen = path("other drafts");
  QDir().mkpath(before);
  QDir().mkpath(chosen);
  ASSERT_TRUE(writeTo(chosen + "/Draft_(2026-12-01)_01.rtf", "{\\rtf1 kept\\par}"));
  int backupParameters = 0;
  frmBackup::setRunner([&](frmBackup &b) {
    ++backupParameters;
    b.reject();
  });
  struct Way {
    const char *name;
    bool fromEditor;
  };
  for (const Way &way : {Way{"editor", true}, Way{"shared window", false}}) {
    SCOPED_TRACE(way.name);
    Host::current().keepValue(QStringLiteral("BackupFolder"), before);
    QStringList captions, listed;
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      captions << p.windowTitle();
      p.SetTreePath(chosen);
      p.Accept();
    });
    frmDrafts::setRunner([&](frmDrafts &d) {
      QAction *backup = nullptr;
      for (QAction *a : d.findChildren<QAction *>())
        if (a->text() == QStringLiteral("&Backup directory")) backup = a;
      ASSERT_NE(backup, nullptr);
      backup->trigger();
      for (int i = 0; i < d.File1->count(); ++i) listed << d.File1->item(i)->text();
      d.close();
    });
    if (way.fromEditor) {
      inEditor("a.rtf", [&](frm_RTF_HTM &w) {
        w.ThisTextCtrl->editor()->setFocus();
        press(w.ThisTextCtrl->editor(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
      });
    } else {
      Host::current().showDraftsWindow();
    }
    EXPECT_EQ(captions, QStringList{QStringLiteral("Specify backup folder for drafts")});
    EXPECT_EQ(Host::current().keptValue(QStringLiteral("BackupFolder")).toString(), chosen);
    EXPECT_EQ(listed, QStringList{QStringLiteral("Draft_(2026-12-01)_01.rtf")});
  }
  EXPECT_EQ(backupParameters, 0);
}

TEST_F(EditorOutputTest, CtrlAltWExportsToTheWordProcessorAndLeavesTextAndClipboardAlone) {
  ASSERT_TRUE(writeTo(root + "/m.rtf", "{\\rtf1\\ansi Body \\'ab a <I>note</I>\\'bb <B>bold</B>\\par}"));
  startShelver();
  temporaryFolderInProgramFolder();  // the export's folder goes below it
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QStringList calls;
  WordProcessorRunner fake;
  fake.locate = [] { return QStringLiteral("/usr/bin/soffice"); };
  QByteArray rtf;
  QString rtfPath;
  fake.open = [&](const QString &program, const QStringList &arguments) {
    calls << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    if (arguments.size() == 2) {
      rtfPath = arguments[1];
      rtf = readFrom(rtfPath);
    }
    return true;
  };
  setWordProcessorRunner(fake);
  QString shownName;
  frmExportToWord::setRunner([&](frmExportToWord &d) {
    shownName = d.txtFileName->text();
    d.cmdProceed->click();
  });
  QString textAfter;
  int caretAfter = -1;
  inEditor("m.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(2);
    w.ThisTextCtrl->setSelLength(0);
    w.ThisTextCtrl->editor()->setFocus();
    press(w.ThisTextCtrl->editor(), Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    textAfter = w.ThisTextCtrl->text();
    caretAfter = w.ThisTextCtrl->selStart();
  });
  EXPECT_EQ(shownName, QStringLiteral("m.rtf"));
  // Writer once, on the RTF as the template of a new document: nothing
  // converted, no document saved beside it.
  ASSERT_EQ(calls.size(), 1) << calls.join('\n').toStdString();
  EXPECT_EQ(QFileInfo(rtfPath).fileName(), QStringLiteral("m.rtf"));
  EXPECT_EQ(calls[0], QStringLiteral("/usr/bin/soffice -n ") + rtfPath);
  EXPECT_EQ(QDir(QFileInfo(rtfPath).absolutePath()).entryList(QDir::Files), QStringList({"m.rtf"}));
  EXPECT_TRUE(rtf.contains("\\footnote")) << rtf.toStdString();
  EXPECT_FALSE(rtf.contains("<B>"));
  EXPECT_TRUE(textAfter.contains(QStringLiteral("<I>note</I>")));
  EXPECT_EQ(caretAfter, 2);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(EditorOutputTest, WithoutAWordProcessorTheExportSaysWhereTheRtfIs) {
  startShelver();
  temporaryFolderInProgramFolder();  // the export's folder goes below it
  WordProcessorRunner fake;
  fake.locate = [] { return QString(); };
  bool started = false;
  fake.open = [&started](const QString &, const QStringList &) { return started = true; };
  setWordProcessorRunner(fake);
  frmExportToWord::setRunner([](frmExportToWord &d) { d.cmdProceed->click(); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Export text to &Word    ( Ctrl-Alt-W )"))->trigger(); });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("No word processor was found")));
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("a.rtf")));
  EXPECT_FALSE(started);
  // Cancel in the confirmation exports nothing and says nothing.
  prompts().clear();
  frmExportToWord::setRunner([](frmExportToWord &d) { d.cmdCancel->click(); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("Export text to &Word    ( Ctrl-Alt-W )"))->trigger(); });
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST(CentredTextOffset, CentresTheTextColumnAndFollowsTheZoom) {
  struct Case {
    int page, left, right, inner, zoom, unit, offset;
  } cases[] = {
      {12240, 1440, 1440, 15000, 100, 1, 2820},   // (15000 - 9360) / 2
      {12240, 1440, 1440, 15000, 125, 1, 2256},   // 2820 - 28.2 * 25 / 1.25
      {12240, 1440, 1440, 15000, 75, 1, 3384},    // 2820 + 28.2 * 25 / 1.25
      {12240, 1440, 1440, 9360, 100, 1, 0},       // the column fills the window
      {12240, 1440, 1440, 6000, 100, 1, -1680},   // wider than the window
      {11906, 1134, 1134, 15000, 100, 2, 2681},   // 21.00 - 2.00 - 2.00 cm = 9639 twips
      {11907, 1133, 1135, 15000, 100, 2, 2681},   // each rounded to a hundredth of a cm
  };
  for (const Case &c : cases)
    EXPECT_EQ(centredTextOffset(c.page, c.left, c.right, c.inner, c.zoom, c.unit), c.offset)
        << c.page << " " << c.inner << " " << c.zoom;
}

class EditorViewTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmPageDlg::setRunner({});
    frmDrafts::setRunner({});
    EditorFixture::TearDown();
  }
  static void press(frm_RTF_HTM &w, Qt::Key key, Qt::KeyboardModifiers mods) {
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClick(w.ThisTextCtrl->editor(), key, mods);
    QApplication::processEvents();
  }
  static int keptOffset() { return Host::current().setting(QStringLiteral("EditorLeftOffset"), -1).toInt(); }
  // A Letter page with inch margins: the text column is 9360 twips wide.
  static void letterPage(frm_RTF_HTM &w) {
    w.ThisTextCtrl->setPageWidth(12240);
    w.ThisTextCtrl->setPageMarginL(1440);
    w.ThisTextCtrl->setPageMarginR(1440);
  }
};

TEST_F(EditorViewTest, AltZReturnsToTheZoomTheEditorOpenedWith) {
  startShelver();
  Host::current().keepValue(QStringLiteral("LastZoom"), 75);
  int opened = 0, zoomed = 0, back = 0, again = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    opened = w.ThisTextCtrl->zoomFactor();
    actionNamed(w, QStringLiteral("Zoom &in    ( Ctrl+NumPlus )"))->trigger();
    actionNamed(w, QStringLiteral("Zoom &in    ( Ctrl+NumPlus )"))->trigger();
    zoomed = w.ThisTextCtrl->zoomFactor();
    press(w, Qt::Key_Z, Qt::AltModifier);
    back = w.ThisTextCtrl->zoomFactor();
    press(w, Qt::Key_Z, Qt::AltModifier);  // already there: stays
    again = w.ThisTextCtrl->zoomFactor();
  });
  EXPECT_EQ(opened, 75);
  EXPECT_EQ(zoomed, 90);
  EXPECT_EQ(back, 75);
  EXPECT_EQ(again, 75);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(EditorViewTest, ShiftAltF9CentresTheTextInNormalViewOnlyAndTheOffsetIsKept) {
  startShelver();
  int centred = -1, zoomedOffset = -1, inPageView = -1, shown = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    ASSERT_EQ(w.ThisTextCtrl->viewMode(), TextControl::NormalView);
    letterPage(w);
    // 1000 pixels are 15000 twips.
    const int inner = pixelsToTwips(w.contentsRect().width());
    press(w, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
    centred = keptOffset();
    shown = w.textLeftOffset();
    EXPECT_EQ(centred, centredTextOffset(12240, 1440, 1440, inner, 100, 1));
    w.ThisTextCtrl->setZoomFactor(125);
    press(w, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
    zoomedOffset = keptOffset();
    EXPECT_EQ(zoomedOffset, centredTextOffset(12240, 1440, 1440, inner, 125, 1));
    w.ToggleViewMode();
    Host::current().setSetting(QStringLiteral("EditorLeftOffset"), 77);
    press(w, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
    inPageView = keptOffset();
  });
  EXPECT_GT(centred, 0);
  EXPECT_NEAR(shown, centred, kTwipsPerPixel);
  EXPECT_LT(zoomedOffset, centred);
  EXPECT_EQ(inPageView, 77);  // page view: nothing happens
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(EditorViewTest, CentreOnScreenCentresTheTextColumnToo) {
  startShelver();
  int offset = -1, expected = -2;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    letterPage(w);
    w.setTextLeftOffset(0);
    actionNamed(w, QStringLiteral("&Centre on screen"))->trigger();
    QApplication::processEvents();
    expected = std::clamp(centredTextOffset(12240, 1440, 1440, pixelsToTwips(w.contentsRect().width()), 100, 1), 0,
                          pixelsToTwips(w.contentsRect().width()));
    offset = keptOffset();
  });
  EXPECT_EQ(offset, expected);
}

TEST_F(EditorViewTest, LeftEdgeButtonsOfThePageDialogMoveTheTextWithinTheWindow) {
  startShelver();
  QList<int> offsets;
  int largest = 0;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    auto *w = static_cast<frm_RTF_HTM *>(d.parentWidget());
    w->setTextLeftOffset(600);
    d.cmdLeftMarginWiden->click();
    offsets << w->textLeftOffset() << keptOffset();
    d.cmdLeftMarginNarrow->click();
    d.cmdLeftMarginNarrow->click();
    d.cmdLeftMarginNarrow->click();  // 600 - 900: stops at the window's edge
    offsets << w->textLeftOffset() << keptOffset();
    for (int i = 0; i < 100; ++i) d.cmdLeftMarginWiden->click();  // never past where the text shows
    offsets << keptOffset();
    largest = pixelsToTwips(w->contentsRect().width());
    d.btnCancel->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { press(w, Qt::Key_5, Qt::ControlModifier); });
  ASSERT_EQ(offsets.size(), 5);
  EXPECT_EQ(offsets[0], 900);
  EXPECT_EQ(offsets[1], 900);
  EXPECT_EQ(offsets[2], 0);
  EXPECT_EQ(offsets[3], 0);
  EXPECT_GT(offsets[4], 900);
  EXPECT_LT(offsets[4], largest);
  EXPECT_TRUE(prompts().messages.isEmpty());  // no "not available"
}

TEST_F(EditorViewTest, ADayFullOfDraftsSaysSoAndWritesOverNone) {
  startShelver();
  const QString drafts = path("drafts");
  QDir().mkpath(drafts);
  const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  for (int n = 1; n <= kDraftsADay; ++n)
    ASSERT_TRUE(writeTo(QStringLiteral("%1/Draft_(%2)_%3.rtf").arg(drafts, day).arg(n, 2, 10, QLatin1Char('0')),
                        "kept draft"));
  bool saved = true;
  frmDrafts::setRunner([&](frmDrafts &d) {
    d.cmdSaveDraft->click();
    saved = d.DraftSaved;
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    Host::current().keepValue(QStringLiteral("BackupFolder"), drafts);
    press(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_FALSE(saved);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, draftDayFullMessage());
  const QStringList names = QDir(drafts).entryList(QDir::Files);
  EXPECT_EQ(names.size(), kDraftsADay);
  for (const QString &name : names) EXPECT_EQ(readFrom(drafts + QLatin1Char('/') + name), "kept draft") << name.toStdString();
}

TEST_F(EditorViewTest, ExplorerKeysOfTheDraftListOpenTheMainWindowsFolder) {
  startShelver();
  const QString drafts = path("drafts");
  ASSERT_TRUE(writeTo(drafts + "/Draft_(2026-12-01)_01.rtf", "{\\rtf1 old\\par}"));
  int keysSent = 0;
  frmDrafts::setRunner([&](frmDrafts &d) {
    d.show();
    QApplication::processEvents();
    d.File1->setFocus();
    QTest::keyClick(d.File1, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(d.File1, Qt::Key_F9, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(d.File1, Qt::Key_F9, Qt::ControlModifier);  // Ctrl alone: no explorer
    keysSent = 3;
    d.close();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    Host::current().keepValue(QStringLiteral("BackupFolder"), drafts);
    press(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_EQ(keysSent, 3);
  ASSERT_EQ(opened.size(), 2) << opened.size();
  for (const QUrl &u : opened) EXPECT_EQ(QDir(u.toLocalFile()).canonicalPath(), QDir(root).canonicalPath());
}

// "&View file" and Space in the list show the selected draft in the suite's
// text editor, never in a second internal editor beside the one it was
// saved from; "&Edit draft", which opened it nowhere, is not offered.
TEST_F(EditorViewTest, ViewFileShowsTheDraftInTheTextEditorProgram) {
  startShelver();
  writeFile("VH_Workbench/VH_Workbench", "");
  const QString drafts = path("drafts");
  const QString draft = drafts + "/Draft_(2026-12-01)_01.rtf";
  ASSERT_TRUE(writeTo(draft, "{\\rtf1 old\\par}"));
  QStringList nested;
  bool editOffered = true;
  frmDrafts::setRunner([&](frmDrafts &d) {
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) { nested << e.FilePath; });
    d.show();
    QApplication::processEvents();
    editOffered = d.cmdEditDraft->isVisible();
    d.File1->setCurrentRow(0);
    d.cmdView->click();
    d.File1->setFocus();
    QTest::keyClick(d.File1, Qt::Key_Space);
    d.close();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    Host::current().keepValue(QStringLiteral("BackupFolder"), drafts);
    started.clear();
    press(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_TRUE(nested.isEmpty()) << nested.join(' ').toStdString();
  // The draft opens nowhere else, so "&Edit draft" is not offered.
  EXPECT_FALSE(editOffered);
  ASSERT_EQ(started.size(), 2) << started.join('|').toStdString();
  for (const QString &run : started) EXPECT_EQ(run, "VH_Workbench " + draft) << run.toStdString();
  EXPECT_EQ(Host::current().value(QStringLiteral("CurrentFilePath")).toString(), draft);
}

// Enter, F12 and a double click in the list run "&Edit draft", which the
// file manager does not offer: they leave the window open and start nothing.
TEST_F(EditorViewTest, TheDraftListsEditKeysLeaveTheWindowOpenWhereEditingIsNotOffered) {
  startShelver();
  const QString drafts = path("drafts");
  ASSERT_TRUE(writeTo(drafts + "/Draft_(2026-12-01)_01.rtf", "{\\rtf1 old\\par}"));
  QStringList stillOpen;
  qsizetype told = -1;
  frmDrafts::setRunner([&](frmDrafts &d) {
    d.show();
    QApplication::processEvents();
    d.File1->setCurrentRow(0);
    prompts().messages.clear();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F12}) {
      QTest::keyClick(d.File1, key);
      QApplication::processEvents();
      if (d.isVisible()) stillOpen << QKeySequence(key).toString();
    }
    Q_EMIT d.File1->itemDoubleClicked(d.File1->item(0));
    QApplication::processEvents();
    if (d.isVisible()) stillOpen << QStringLiteral("double click");
    told = prompts().messages.size();
    d.close();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    Host::current().keepValue(QStringLiteral("BackupFolder"), drafts);
    started.clear();
    press(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_EQ(stillOpen, (QStringList{"Return", "Enter", "F12", "double click"}));
  EXPECT_TRUE(started.isEmpty()) << started.join('|').toStdString();
  EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace vh::shelver
