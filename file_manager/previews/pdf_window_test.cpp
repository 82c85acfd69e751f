// The internal PDF window as the file manager opens it (a PDF opened from
// the main list with settings line 572 on): its note named after the PDF,
// written as the window closes, and its find window.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/folio_lens.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"

namespace vh::shelver {
namespace {

// A PDF of one page a text: "harbour" once on the first page, twice on
// the second, "Harbour" on the third.
void writePdf(const QString &path, const QStringList &pages) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A5));
  QPainter painter(&writer);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
  for (int i = 0; i < pages.size(); ++i) {
    if (i > 0) writer.newPage();
    painter.drawText(QRect(200, 200, 4000, 2000), Qt::AlignLeft | Qt::TextWordWrap, pages[i]);
  }
}

class PdfWindowTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    QDir().mkpath(root);
    writePdf(root + "/study.final.pdf", {"alpha harbour", "harbour and harbour again", "Harbour beta"});
  }
  void TearDown() override {
    frm_Folio_Lens::setRunner({});
    frmPDFFindString::setRunner({});
    frmPDFTextNoteSettings::setRunner({});
    frmTxtInfo::setRunner({});
    ShelverFixture::TearDown();
  }
};

TEST_F(PdfWindowTest, APdfOpensWithItsOwnNoteAndTheFindWindowListsEachOccurrence) {
  start({root});
  installPreviewCommands(*window);
  ShelverSettings &s = window->settings;
  s.set(line::InternalPdfViewer, 1);
  s.set(797, 1);                          // the note pane shown
  s.set(798, path("other_(PDF_Notes).rtf"));  // another PDF's note: not this one's
  s.set(801, 0);
  s.set(800, 1);  // written without a question as the window closes
  s.set(836, 0);
  const QString note = root + "/study.final_(PDF_Notes).rtf";
  int shown = 0, found = 0;
  frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.opened);
    EXPECT_EQ(w.pageCount(), 3);
    EXPECT_TRUE(w.noteShown());
    EXPECT_EQ(QDir::fromNativeSeparators(s.text(798)), note);
    EXPECT_EQ(w.txtFileName->text(), "study.final_(PDF_Notes).rtf");
    EXPECT_EQ(w.findChild<QAction *>("mnuGotoPage"), nullptr);  // no text behind this PDF

    frmPDFFindString::setRunner([&](frmPDFFindString &box) {
      ++found;
      box.show();
      QApplication::processEvents();
      EXPECT_EQ(box.txtFileName->text(), "study.final.pdf");
      EXPECT_EQ(box.focusWidget(), box.txtSeeker);
      // Blanks only.
      box.txtSeeker->setText("   ");
      Q_EMIT box.txtSeeker->textEdited(box.txtSeeker->text());
      prompts().clear();
      box.cmdFind->click();
      EXPECT_EQ(messages(), QStringList{"You must enter a string to find!"});
      // One press, one occurrence; then every one left, and the count.
      box.txtSeeker->setText("harbour");
      Q_EMIT box.txtSeeker->textEdited(box.txtSeeker->text());
      prompts().clear();
      QTest::keyClick(box.txtSeeker, Qt::Key_Return);
      EXPECT_EQ(box.lblFinds->text(), "1");
      box.chkJustCollectFinds->click();
      EXPECT_EQ(s.text(836), "1");
      box.findChild<QAction *>("&Find")->trigger();
      QStringList entries;
      for (int i = 0; i < box.lstStringFinds->count(); ++i) entries << box.lstStringFinds->item(i)->text();
      EXPECT_EQ(entries, (QStringList{"001 | Page no.: 1", "002 | Page no.: 2", "003 | Page no.: 2", "004 | Page no.: 3"}));
      EXPECT_EQ(messages(), QStringList{"4 find(s) for this string: \r\n\r\n\"harbour\""});
      // Case sensitive: "Harbour" of the third page is none.
      box.cmdEmpty->click();
      EXPECT_EQ(box.lstStringFinds->count(), 0);
      box.chkMatchCase->click();
      box.cmdTop->click();
      EXPECT_EQ(w.currentPage(), 0);
      prompts().clear();
      box.cmdFind->click();
      EXPECT_EQ(box.lstStringFinds->count(), 3);
      EXPECT_EQ(box.lstStringFinds->item(0)->text(), "001 | Page no.: 1");
      // Back to the find of the second page.
      box.lstStringFinds->setCurrentRow(1);
      box.cmdGotoPage->click();
      EXPECT_EQ(w.currentPage(), 1);
      box.cmdCopy->click();
      EXPECT_EQ(QApplication::clipboard()->text(), "001 | Page no.: 1\r\n002 | Page no.: 2\r\n003 | Page no.: 2\r\n");
      // With no entry to read a page from: the find on the first page.
      box.findChild<QAction *>("&Empty")->trigger();
      box.findChild<QAction *>("&Page")->trigger();
      EXPECT_EQ(w.currentPage(), 0);
      prompts().clear();
      box.cmdScanner->click();
      EXPECT_EQ(messages(), QStringList{"This option in not available in the Varnholt suite."});
      box.findChild<QAction *>("&Close")->trigger();
    });
    w.findChild<QAction *>("mnuFindString")->trigger();
    EXPECT_EQ(s.text(730), "harbour");
    EXPECT_EQ(s.text(731), "1");

    // F3 in the note: the note settings, their width kept in line 857.
    s.set(857, 0);
    int settingsShown = 0;
    frmPDFTextNoteSettings::setRunner([&](frmPDFTextNoteSettings &d) {
      ++settingsShown;
      d.show();
      EXPECT_EQ(d.txtPDFTextNoteFile->text(), s.text(798));
      EXPECT_TRUE(d.chkPDFTextNotesAutoSave->isChecked());
      prompts().clear();
      d.cmdClose->click();
      EXPECT_EQ(messages().size(), 1);  // the auto-save warning
    });
    w.activateWindow();
    QApplication::processEvents();
    w.TextNote->setFocus();
    QTest::keyClick(w.TextNote->editor(), Qt::Key_F3);
    frmPDFTextNoteSettings::setRunner({});
    EXPECT_EQ(settingsShown, 1);
    EXPECT_GT(s.number(857), 0);

    // Hidden and shown again with an altered note: asked first; Cancel
    // keeps the note as it is.
    s.set(800, 0);
    w.TextNote->setText("kept words");
    w.TextNote->document()->setModified(true);
    auto *toggle = w.findChild<QAction *>("mnuTextNote");
    toggle->trigger();
    EXPECT_FALSE(w.noteShown());
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    toggle->trigger();
    EXPECT_EQ(messages(), QStringList{"Save altered notes text to disk?"});
    EXPECT_TRUE(w.noteShown());
    EXPECT_EQ(w.TextNote->text(), "kept words");
    EXPECT_TRUE(w.TextNote->document()->isModified());
    w.TextNote->setText(QString());
    s.set(800, 1);

    // A page reference typed into the note; the note is written as the
    // window closes (auto-save on).
    w.activateWindow();
    QApplication::processEvents();
    w.TextNote->setFocus();
    w.goToPage(2);
    QTest::keyClick(w.TextNote->editor(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(w.TextNote->text().startsWith("Page no.: 3\nParagraph: ?\nLine: ?")) << w.TextNote->text().toStdString();
    EXPECT_TRUE(w.TextNote->document()->isModified());
    prompts().clear();
    w.close();
  });
  // Every save ends with the note file's information.
  QStringList informed;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    informed << info.Text1->text();
    info.close();
  });
  window->selectNames({"study.final.pdf"});
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1) << messages().join("|").toStdString() << " started: " << started.join("|").toStdString();
  EXPECT_EQ(found, 1);
  ASSERT_TRUE(QFileInfo::exists(note));
  EXPECT_TRUE(readFile("texts/study.final_(PDF_Notes).rtf").contains("Page no.: 3"));
  EXPECT_FALSE(QFileInfo::exists(path("other_(PDF_Notes).rtf")));
  EXPECT_EQ(informed, QStringList{"study.final_(PDF_Notes).rtf"});
  frmTxtInfo::setRunner({});
}

TEST_F(PdfWindowTest, ANoteNameFixedForAllPdfsStaysBeforeItsFileIsWritten) {
  start({root});
  installPreviewCommands(*window);
  ShelverSettings &s = window->settings;
  s.set(line::InternalPdfViewer, 1);
  s.set(797, 1);
  const QString fixed = path("all_notes.rtf");  // not on disk yet
  s.set(798, fixed);
  s.set(801, 1);
  s.set(800, 0);
  int shown = 0;
  frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(QDir::fromNativeSeparators(s.text(798)), QDir::fromNativeSeparators(fixed));
    EXPECT_EQ(w.txtFileName->text(), "all_notes.rtf");
    EXPECT_FALSE(w.TextNote->document()->isModified());
    auto *copy = w.findChild<QAction *>("mnuCopyToNote");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "Cop&y to note");
    EXPECT_TRUE(copy->isEnabled());
    w.close();
  });
  window->selectNames({"study.final.pdf"});
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1) << messages().join("|").toStdString();
  EXPECT_FALSE(QFileInfo::exists(fixed));
  EXPECT_FALSE(QFileInfo::exists(root + "/study.final_(PDF_Notes).rtf"));
}

}  // namespace
}  // namespace vh::shelver
