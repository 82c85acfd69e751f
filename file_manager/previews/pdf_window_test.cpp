// The internal PDF window as the file manager opens it (a PDF opened from
// the main list with settings line 572 on): its note named after the PDF,
// written as the window closes, and its find window.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QSplitter>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QtTest/QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/brief_help.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/core/date_stamp_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/help_editor_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/topical_notes_window.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/settings_window.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "common/file_dialogs/get_password_window.h"
#include "common/core/pdf_pages.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_module.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/viewer_dialogs/folio_lens.h"
#include "file_manager/core/file_dispatch.h"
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

// A one-page PDF ("locked harbour") that opens only with the password
// "s3cret" (AES-128).
QByteArray lockedPdf() {
  return QByteArray::fromBase64(
    "JVBERi0xLjYKJb/3ov4KMSAwIG9iago8PCAvUGFnZXMgMiAwIFIgL1R5cGUgL0NhdGFsb2cgPj4KZW5kb2JqCjIgMCBvYmoK"
    "PDwgL0NvdW50IDEgL0tpZHMgWyAzIDAgUiBdIC9UeXBlIC9QYWdlcyA+PgplbmRvYmoKMyAwIG9iago8PCAvQ29udGVudHMg"
    "NCAwIFIgL01lZGlhQm94IFsgMCAwIDIwMCAxMDAgXSAvUGFyZW50IDIgMCBSIC9SZXNvdXJjZXMgPDwgL0ZvbnQgPDwgL0Yx"
    "IDUgMCBSID4+ID4+IC9UeXBlIC9QYWdlID4+CmVuZG9iago0IDAgb2JqCjw8IC9MZW5ndGggODAgL0ZpbHRlciAvRmxhdGVE"
    "ZWNvZGUgPj4Kc3RyZWFtCjPJSQOg7ABT2CTNMFb/OS4ZPX7vw06uWcb17acxu1e98sBeWTGk44CQQeDqXRBnaN4nS0T/13pu"
    "TZh+Z4yDRFBfXh4rxruhU9YG5KRUNReyZW5kc3RyZWFtCmVuZG9iago1IDAgb2JqCjw8IC9CYXNlRm9udCAvSGVsdmV0aWNh"
    "IC9TdWJ0eXBlIC9UeXBlMSAvVHlwZSAvRm9udCA+PgplbmRvYmoKNiAwIG9iago8PCAvQ0YgPDwgL1N0ZENGIDw8IC9BdXRo"
    "RXZlbnQgL0RvY09wZW4gL0NGTSAvQUVTVjIgL0xlbmd0aCAxNiA+PiA+PiAvRmlsdGVyIC9TdGFuZGFyZCAvTGVuZ3RoIDEy"
    "OCAvTyA8MGRlMzg1NWZjNTMyNjU2OWU3NjU5MDZjYWY2NGU0NDI5YTRjMjBkNmU5OTZmZGVmOTYzZTliNTA4MGY5ZTA4Mz4g"
    "L1AgLTQgL1IgNCAvU3RtRiAvU3RkQ0YgL1N0ckYgL1N0ZENGIC9VIDxlNmEzNDIwMWM1ZWY0ZWVhZGIyYmE4YjZiNmUzNGNm"
    "YzAxMjI0NTZhOTFiYWU1MTM0MjczYTZkYjEzNGM4N2M0PiAvViA0ID4+CmVuZG9iagp4cmVmCjAgNwowMDAwMDAwMDAwIDY1"
    "NTM1IGYgCjAwMDAwMDAwMTUgMDAwMDAgbiAKMDAwMDAwMDA2NCAwMDAwMCBuIAowMDAwMDAwMTIzIDAwMDAwIG4gCjAwMDAw"
    "MDAyNTEgMDAwMDAgbiAKMDAwMDAwMDQwMSAwMDAwMCBuIAowMDAwMDAwNDcxIDAwMDAwIG4gCnRyYWlsZXIgPDwgL1Jvb3Qg"
    "MSAwIFIgL0lEIFs8MzE0MTU5MjY1MzU4OTc5MzIzODQ2MjY0MzM4MzI3OTU+PDMxNDE1OTI2NTM1ODk3OTMyMzg0NjI2NDMz"
    "ODMyNzk1Pl0gL0VuY3J5cHQgNiAwIFIgPj4Kc3RhcnR4cmVmCjc3MAolJUVPRgo=");
}

class PdfWindowTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    QDir().mkpath(root);
    writePdf(root + "/study.final.pdf", {"alpha harbour", "harbour and harbour again", "Harbour beta"});
    QFile locked(root + "/locked.pdf");
    if (locked.open(QIODevice::WriteOnly)) locked.write(lockedPdf());
  }
  void TearDown() override {
    frm_Folio_Lens::setRunner({});
    frmPDFFindString::setRunner({});
    frmPDFTextNoteSettings::setRunner({});
    frmTxtInfo::setRunner({});
    frmGetPassword::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmAskOverwrite::setRunner({});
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

// Opens `name` from the main list with Enter, as the user does, with the
// internal PDF viewer chosen; `look` sees the window once it has opened.
int openFromList(frmFileManager &window, const QString &name, const std::function<void(frm_Folio_Lens &)> &look) {
  window.settings.set(line::InternalPdfViewer, 1);
  window.settings.set(797, 0);
  int shown = 0;
  frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    look(w);
    w.close();
  });
  window.selectNames({name});
  QTest::keyClick(window.dirListView, Qt::Key_Return);
  QApplication::processEvents();
  return shown;
}

// Shows the note pane through "Text &note" and gives the note the focus, as
// a click into it does.
bool showNoteWithFocus(frm_Folio_Lens &w) {
  w.findChild<QAction *>("mnuTextNote")->trigger();
  if (!w.noteShown()) return false;
  w.activateWindow();
  w.TextNote->setFocus();
  QApplication::processEvents();
  return true;
}

// Without its PDF module the window says why, with the module's file, shows
// no pages and its properties none; with the module back the PDF opens.
TEST_F(PdfWindowTest, WithoutItsPdfModuleTheWindowSaysWhyAndOpensNothing) {
  start({root});
  installPreviewCommands(*window);
  const QString module = root + "/study.final.pdf/vh_pdf_document.so";
  const QString name = QString::fromLatin1(pdf_document_module::kModule);
  setSuiteModuleForTests(name, module);
  bool opened = true;
  int pages = -1;
  QString properties;
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    opened = w.opened;
    pages = w.pageCount();
    if (QAction *info = w.findChild<QAction *>("mnuProperties")) {
      info->trigger();
      properties = prompts().messages.last().text;
    }
  }), 1);
  setSuiteModuleForTests(name, QString());
  EXPECT_FALSE(opened);
  EXPECT_EQ(pages, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text,
            "Couldn't open this file: \r\n\r\n" + QDir::toNativeSeparators(root + "/study.final.pdf") +
                "\r\n\r\nThe PDF viewer cannot be loaded: The module vh_pdf_document.so is missing: " + module);
  EXPECT_EQ(properties, "Title: \r\nAuthor: \r\nPages: 0");
  prompts().clear();
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    opened = w.opened;
    pages = w.pageCount();
  }), 1);
  EXPECT_TRUE(opened);
  EXPECT_EQ(pages, 3);
}

TEST_F(PdfWindowTest, APdfThatNeedsAPasswordIsAskedAboutAndOpensWithTheRightOne) {
  start({root});
  installPreviewCommands(*window);
  struct Case {
    int answer;           // to "Does it require a password?"
    const char *typed;    // into the password window; nullptr: not shown
    bool opens;
    const char *lastBox;  // the start of the last box shown
  } cases[] = {
      {mb::Yes, "s3cret", true, "Error opening this file:"},
      {mb::Yes, "quayside7", false, "Couldn't open this file: "},
      {mb::Yes, "", false, "Couldn't open this file: "},  // the window cancelled
      {mb::No, nullptr, false, "Error opening this file:"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "(no)");
    prompts().clear();
    prompts().queueAnswer(c.answer);
    int asked = 0;
    frmGetPassword::setRunner([&](frmGetPassword &p) {
      ++asked;
      p.txtGetPassword->setText(QString::fromLatin1(c.typed));
      if (*c.typed) p.cmdProceed->click();
      else p.cmdExit->click();
    });
    bool opened = false;
    int pages = 0;
    EXPECT_EQ(openFromList(*window, "locked.pdf", [&](frm_Folio_Lens &w) {
      opened = w.opened;
      pages = w.pageCount();
    }), 1);
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(pages, c.opens ? 1 : 0);
    EXPECT_EQ(asked, c.typed ? 1 : 0);
    ASSERT_FALSE(prompts().messages.isEmpty());
    const QString question = prompts().messages[0].text;
    EXPECT_TRUE(question.startsWith("Error opening this file:\r\n\r\n\"")) << question.toStdString();
    EXPECT_TRUE(question.endsWith("Does it require a password?"));
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QString::fromLatin1(c.lastBox)));
    if (c.typed && *c.typed) {
      for (const auto &m : prompts().messages)
        EXPECT_FALSE(m.text.contains(QString::fromLatin1(c.typed))) << "the password is never repeated";
    }
  }
}

TEST_F(PdfWindowTest, TheZoomIsKeptAtCloseAndPreviousZoomReturnsToIt) {
  start({root});
  installPreviewCommands(*window);
  window->settings.set(588, 0);
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    EXPECT_EQ(w.zoom, kZoomFitPage) << "nothing kept yet";
    for (int i = 0; i < 4; ++i) w.View_ZoomIn();
    window->recentFiles = RecentFiles();  // whatever the opening noted
  }), 1);
  EXPECT_EQ(window->settings.number(588), kZoomFitPage + 4);
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/study.final.pdf")) << "the PDF is noted at close";
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [](frm_Folio_Lens &w) {
    EXPECT_EQ(w.zoom, kZoomFitPage + 4) << "the kept zoom is applied at opening";
    w.View_ZoomOut();
    auto *previous = w.findChild<QAction *>("mnuPreviousZoom");
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->text(), "Pre&vious zoom");
    previous->trigger();
    EXPECT_EQ(w.zoom, kZoomFitPage + 4);
  }), 1);
}

// The file manager's form: its page layouts (kept in line 728), the side
// panel of Ctrl+Shift+F12 (line 729, the kept value flipped), its own
// captions and keys, and the split bar's place (line 796).
TEST_F(PdfWindowTest, TheFileManagersFormLaysOutPagesShowsTheSidePanelAndKeepsTheSplit) {
  start({root});
  installPreviewCommands(*window);
  window->settings.set(728, 2);
  window->settings.set(729, 0);
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    EXPECT_EQ(w.pageLayout(), 2) << "the kept layout is applied at opening";
    auto *layouts = w.findChild<QMenu *>("mnuView_DisplayType");
    ASSERT_NE(layouts, nullptr);
    EXPECT_EQ(layouts->title(), "Page &layout");
    QStringList items;
    for (QAction *a : layouts->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Single page", "&Continuous page", "Sin&gle facing", "Conti&nuous facing"}));
    layouts->actions()[0]->trigger();
    const QSize single = w.pagePicture->pixmap().size();
    // The page paints no background of its own: it shows as white paper.
    EXPECT_EQ(w.pagePicture->pixmap().toImage().pixelColor(2, 2), QColor(Qt::white));
    layouts->actions()[2]->trigger();
    EXPECT_GT(w.pagePicture->pixmap().width(), single.width() * 19 / 10) << "two pages side by side";
    EXPECT_EQ(w.pagePicture->pixmap().height(), single.height());
    layouts->actions()[1]->trigger();
    EXPECT_GT(w.pagePicture->pixmap().height(), single.height() * 29 / 10) << "the page and the two after it";
    EXPECT_EQ(window->settings.number(728), 1);
    w.SwitchContinuousLayout();
    EXPECT_EQ(w.pageLayout(), 3);
    w.SwitchContinuousLayout();
    EXPECT_EQ(w.pageLayout(), 1);

    auto *side = w.findChild<QAction *>("mnuSidePanel");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->text(), "Si&de panel");
    EXPECT_EQ(side->shortcut(), QKeySequence("Ctrl+Shift+F12"));
    ASSERT_NE(w.lstSidePanel, nullptr);
    EXPECT_FALSE(w.lstSidePanel->isVisible());
    side->trigger();
    EXPECT_TRUE(w.lstSidePanel->isVisible());
    EXPECT_EQ(window->settings.number(729), 1);
    EXPECT_EQ(w.lstSidePanel->count(), 3);
    w.lstSidePanel->setCurrentRow(2);
    EXPECT_EQ(w.currentPage(), 2) << "a page chosen in the panel is shown";
    side->trigger();
    EXPECT_FALSE(w.lstSidePanel->isVisible());
    EXPECT_EQ(window->settings.number(729), 0);

    struct Caption {
      const char *name, *text, *key;
    };
    for (const Caption &c : {Caption{"mnuExit", "&Close", ""}, Caption{"mnuSettings", "Se&ttings", "F3"},
                             Caption{"mnuEditor", "&Edit text", "Ctrl+E"}, Caption{"mnuTextEditor", "Text &editor", "Ctrl+J"},
                             Caption{"mnuClipboard", "&Windows clipboard", ""}, Caption{"mnuMyWeblist", "&Weblist", "Ctrl+W"},
                             Caption{"mnuResizeLeft", "Move to &left", "Ctrl+L"},
                             Caption{"mnuResizeRight", "Move to &right", "Ctrl+R"},
                             Caption{"mnuCentre", "&Centre on screen", "Ctrl+F2"},
                             Caption{"mnuSmallExplorer", "&Small Explorer", "Ctrl+F1"},
                             Caption{"mnuDesktop", "&Desktop", "Shift+F12"},
                             Caption{"mnuHelp", "&Help / Topical notes", "F1"}}) {
      auto *a = w.findChild<QAction *>(c.name);
      ASSERT_NE(a, nullptr) << c.name;
      EXPECT_EQ(a->text(), c.text) << c.name;
      EXPECT_EQ(a->shortcut(), QKeySequence(c.key)) << c.name;
    }
    // No key is taken twice.
    QList<QKeySequence> keys;
    for (QAction *a : w.findChildren<QAction *>())
      if (!a->shortcut().isEmpty()) {
        EXPECT_FALSE(keys.contains(a->shortcut())) << a->shortcut().toString().toStdString();
        keys << a->shortcut();
      }
  }), 1);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(window->settings.number(728), 1);

  // The split bar stands where it was left, 40 pixels inside the window at
  // least, and its place is kept at close.
  window->settings.set(line::InternalPdfViewer, 1);
  for (const int kept : {260, 5}) {
    window->settings.set(797, 1);
    window->settings.set(796, kept);
    int shown = 0, left = 0;
    frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
      ++shown;
      w.resize(1200, 700);
      w.show();
      QApplication::processEvents();
      ASSERT_NE(w.splitPanes, nullptr);
      if (kept == 260)
        EXPECT_EQ(w.splitPanes->sizes().value(0), 260);
      else
        EXPECT_GE(w.splitPanes->sizes().value(0), 40) << "never closer than 40 pixels to the edge";
      w.splitPanes->setSizes({500, 600});
      QApplication::processEvents();
      left = w.splitPanes->sizes().value(0);
      EXPECT_NE(left, kept);
      w.close();
    });
    window->selectNames({"study.final.pdf"});
    QTest::keyClick(window->dirListView, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window->settings.number(796), left);
  }
}

// The file manager's commands of the window reach the program's windows
// that are there: each from its menu item and key, over the PDF.
TEST_F(PdfWindowTest, TheFileManagersCommandsOpenTheProgramsOwnWindows) {
  start({root});
  installPreviewCommands(*window);
  installToolWindowCommands(*window);
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1 help}");
  window->settings.set(line::HelpFile, path("VH_Shelver_Help.rtf"));
  QStringList opened;
  QString notesTook;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { opened << "clipboard"; });
  frmBriefHelp::setRunner([&](frmBriefHelp &b) {
    opened << "brief help";
    b.Exit();
  });
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &n) {
    opened << "topical notes";
    notesTook = n.RichTextBox1->text();
  });
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &) { opened << "help"; });
  frmProgramGroups::setRunner([&](frmProgramGroups &) { opened << "your program"; });
  int storageTarget = 0;
  QString deposit = "unset";
  frmClipTmp::setRunner([&](frmClipTmp &) {
    opened << "cumulative clipboard";
    storageTarget = Host::current().value(QString::fromLatin1(clipvalue::InsertTarget)).toInt();
    deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
  });
  frmSettings::setRunner([&](frmSettings &) { opened << "settings"; });
  struct Command {
    const char *name, *key, *opens;
    int f1TopicalNotes;
  };
  const Command commands[] = {{"mnuClipboard", "", "clipboard", 0},
                              {"mnuBriefHelp", "", "brief help", 0},
                              {"mnuHelp", "F1", "help", 0},
                              {"mnuHelp", "F1", "topical notes", 1},
                              {"mnuYourProgram", "F9", "your program", 0},
                              {"mnuCumulativeClipboard", "Ctrl+Y", "cumulative clipboard", 0},
                              {"mnuSettings", "F3", "settings", 0}};
  QStringList unavailable;
  for (const Command &c : commands) {
    opened.clear();
    prompts().messages.clear();
    window->settings.set(line::F1TopicalNotes, c.f1TopicalNotes);
    EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
      // Modal, as the program shows it.
      w.hide();
      w.setModal(true);
      w.show();
      QApplication::processEvents();
      QAction *a = w.findChild<QAction *>(c.name);
      ASSERT_NE(a, nullptr) << c.name;
      EXPECT_EQ(a->shortcut(), QKeySequence(c.key)) << c.name;
      // What the pointer dragged over on the page goes to the notes.
      w.selectedPdfText = "alpha harbour";
      if (QKeySequence(c.key).isEmpty()) {
        a->trigger();
      } else {
        w.activateWindow();
        QTest::keySequence(&w, QKeySequence(c.key));
        QApplication::processEvents();
        if (opened.isEmpty()) a->trigger();  // no key focus without a window manager
      }
    }), 1) << c.name;
    EXPECT_EQ(opened, QStringList{c.opens}) << c.name << " " << messages().join("|").toStdString();
    for (const QString &m : messages())
      if (m.contains("not available")) unavailable << QString::fromLatin1(c.name);
  }
  EXPECT_TRUE(notesTook.contains("alpha harbour")) << notesTook.toStdString();
  EXPECT_EQ(storageTarget, 1);
  EXPECT_EQ(deposit, "") << "nothing of the PDF is handed to the cumulative clipboard";
  EXPECT_TRUE(unavailable.isEmpty()) << unavailable.join("|").toStdString();
  ClipboardViewerWindow::setRunner({});
  frmBriefHelp::setRunner({});
  frmStoreSelectedText::setRunner({});
  help_editor::frmTreeHelp::setRunner({});
  frmProgramGroups::setRunner({});
  frmClipTmp::setRunner({});
  frmSettings::setRunner({});
}

// The viewer's help opens the help text at its part on PDF files, "3.1".
TEST_F(PdfWindowTest, TheHelpOpensTheHelpTextAtItsPartOnPdfFiles) {
  start({root});
  installPreviewCommands(*window);
  window->settings.set(line::HelpFile,
                       writeFile("VH_Shelver_Help.rtf", "{\\rtf1\\ansi \\'a71PDF\\par 2.9 other.\\par 3.1 PDF files.\\par}"));
  window->settings.set(line::F1TopicalNotes, 0);
  QStringList searched, found;
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &h) {
    h.show();
    QApplication::processEvents();
    searched << h.FindString->text();
    found << h.TXTextControl1->selText();
  });
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    QAction *a = w.findChild<QAction *>("mnuHelp");
    ASSERT_NE(a, nullptr);
    a->trigger();
  }), 1);
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_EQ(searched, QStringList{"3.1"});
  EXPECT_EQ(found, QStringList{"3.1"});
  EXPECT_TRUE(Host::current().value(QStringLiteral("HelpSearchText")).toString().isEmpty());
}

TEST_F(PdfWindowTest, CtrlEStartsANewTextInTheInternalEditorAboveTheViewer) {
  start({root});
  installPreviewCommands(*window);
  const auto openEditors = [] {
    QList<frm_RTF_HTM *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *e = dynamic_cast<frm_RTF_HTM *>(w); e && e->isVisible()) found << e;
    return found;
  };
  QPointer<frm_RTF_HTM> editor;
  Qt::WindowModality modality = Qt::NonModal;
  QStringList second;
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    // Modal, as the program shows it.
    w.hide();
    w.setModal(true);
    w.show();
    QApplication::processEvents();
    QAction *edit = w.findChild<QAction *>("mnuEditor");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "&Edit text");
    EXPECT_EQ(edit->shortcut(), QKeySequence("Ctrl+E"));
    w.activateWindow();
    QTest::keySequence(&w, QKeySequence("Ctrl+E"));
    QApplication::processEvents();
    if (openEditors().isEmpty()) edit->trigger();  // no key focus without a window manager
    const QList<frm_RTF_HTM *> editors = openEditors();
    ASSERT_EQ(editors.size(), 1);
    editor = editors.first();
    modality = editor->windowModality();
    // A second new text while the editor is open is refused.
    edit->trigger();
    second = messages();
  }), 1);
  ASSERT_FALSE(editor.isNull());
  EXPECT_EQ(editor->FilePath, "Untitled.rtf");
  EXPECT_TRUE(editor->ThisTextCtrl->text().isEmpty());
  EXPECT_EQ(modality, Qt::ApplicationModal) << "a modeless window would be blocked behind the modal viewer";
  EXPECT_EQ(second, QStringList{"Close the internal editor to start a new file."});
  editor->ThisTextCtrl->document()->setModified(false);
  editor->close();
}

// In the note, Ctrl+D puts the date chosen in the date window at the caret,
// and F1 with any modifier is the window's help, also where the window has
// a key of its own with that modifier (Ctrl+F1, "&Small Explorer").
TEST_F(PdfWindowTest, TheNotesDateAndHelpKeysActInTheNote) {
  start({root});
  installPreviewCommands(*window);
  window->settings.set(line::HelpFile, writeFile("VH_Shelver_Help.rtf", "{\\rtf1\\ansi 3.1 PDF files.\\par}"));
  window->settings.set(line::F1TopicalNotes, 0);
  int dates = 0, helps = 0;
  frmDateType::setRunner([&](frmDateType &d) {
    ++dates;
    d.show();
    d.lstDate->setCurrentRow(0);
    d.cmdDate->click();
    d.cmdAccept->click();
  });
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &) { ++helps; });
  QString noteText, expected;
  bool altered = false;
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    ASSERT_TRUE(showNoteWithFocus(w));
    w.TextNote->setText("Read on ");
    w.TextNote->setSelStart(8);
    w.TextNote->document()->setModified(false);
    QTest::keyClick(w.TextNote->editor(), Qt::Key_D, Qt::ControlModifier);
    noteText = w.TextNote->text();
    expected = "Read on " + Host::current().value(QStringLiteral("DateStampText")).toString();
    altered = w.TextNote->document()->isModified();
    for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                          Qt::KeyboardModifiers(Qt::ControlModifier)})
      QTest::keyClick(w.TextNote->editor(), Qt::Key_F1, m);
    w.TextNote->document()->setModified(false);
  }), 1);
  frmDateType::setRunner({});
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_EQ(dates, 1);
  EXPECT_GT(expected.size(), QString("Read on ").size());
  EXPECT_EQ(noteText, expected);
  EXPECT_TRUE(altered);
  EXPECT_EQ(helps, 3);
}

// Ctrl+R in the note is the note's find, as Ctrl+F is; outside the note it
// is still "Move to &right" (which here, beside a main window as wide as the
// screen, says that there is no room).
TEST_F(PdfWindowTest, CtrlRInTheNoteFindsInTheNoteAndElsewhereIsMoveToRight) {
  start({root});
  installPreviewCommands(*window);
  int finds = 0;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &) { ++finds; });
  int findsFromNote = -1, findsFromPdf = -1;
  QPoint beforeNote, afterNote;
  QStringList saidFromNote, saidFromPdf;
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    ASSERT_TRUE(showNoteWithFocus(w));
    beforeNote = w.pos();
    QTest::keyClick(w.TextNote->editor(), Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();
    afterNote = w.pos();
    findsFromNote = finds;
    saidFromNote = messages();
    w.PDFViewer1->setFocus();
    QApplication::processEvents();
    QTest::keyClick(w.PDFViewer1, Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();
    findsFromPdf = finds;
    saidFromPdf = messages();
  }), 1);
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(findsFromNote, 1);
  EXPECT_EQ(afterNote, beforeNote);
  EXPECT_EQ(findsFromPdf, 1);
  EXPECT_TRUE(saidFromNote.isEmpty()) << saidFromNote.join("|").toStdString();
  ASSERT_EQ(saidFromPdf.size(), 1);
  EXPECT_TRUE(saidFromPdf[0].startsWith("Not enough space to move window as requested.")) << saidFromPdf[0].toStdString();
}

// "New" starts an empty note named PDF_Notes.rtf in the current folder,
// shown with its folder; nothing is written before it is saved.
TEST_F(PdfWindowTest, ANewNoteIsNamedInTheCurrentFolder) {
  start({root});
  installPreviewCommands(*window);
  const QString kept = QDir::currentPath();
  QString folderBox, nameBox, noteSetting, text;
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    w.findChild<QAction *>("mnuTextNote")->trigger();
    QDir::setCurrent(root);
    w.cmdNew->click();
    folderBox = w.txtFullPath->text();
    nameBox = w.txtFileName->text();
    noteSetting = window->settings.text(798);
    text = w.TextNote->text();
  }), 1);
  QDir::setCurrent(kept);
  EXPECT_EQ(folderBox, QDir::toNativeSeparators(root) + QDir::separator());
  EXPECT_EQ(nameBox, "PDF_Notes.rtf");
  EXPECT_EQ(noteSetting, root + "/PDF_Notes.rtf");
  EXPECT_EQ(text, "");
  EXPECT_FALSE(QFileInfo::exists(root + "/PDF_Notes.rtf"));
}

// The note is never written in the place of the PDF on show, chosen by its
// name or through a link to it, even when the user says Yes to writing over
// it; the note stays altered and keeps every character for a save under
// another name.
TEST_F(PdfWindowTest, TheNoteIsNeverSavedOverThePdfShown) {
  start({root});
  installPreviewCommands(*window);
  const QString pdf = root + "/study.final.pdf";
  QFile::link(pdf, root + "/link.pdf");
  const QByteArray before = readFile("texts/study.final.pdf");
  const QString typed = QStringLiteral("Größe ÄÖÜ ß € \U0001F600 Привет");
  QString target;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText(target);
    p.cmdProceed->click();
  });
  int asked = 0;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &p) {
    ++asked;
    p.cmdYes->click();
  });
  QStringList refused;
  bool stillAltered = false;
  frmTxtInfo::setRunner([](frmTxtInfo &info) { info.close(); });
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    w.findChild<QAction *>("mnuTextNote")->trigger();
    ASSERT_TRUE(w.noteShown());
    w.TextNote->setText(typed);
    w.TextNote->document()->setModified(true);
    for (const QString name : {"study.final.pdf", "link.pdf"}) {
      target = name;
      prompts().clear();
      w.cmdSaveAs->click();
      refused << messages();
    }
    stillAltered = w.TextNote->document()->isModified();
    target = "kept.rtf";
    prompts().clear();
    w.cmdSaveAs->click();
  }), 1);
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(refused.size(), 2);
  for (const QString &m : refused) EXPECT_TRUE(m.startsWith("This file is the PDF shown, so the note is not written over it:")) << m.toStdString();
  EXPECT_TRUE(stillAltered);
  EXPECT_EQ(readFile("texts/study.final.pdf"), before);
  TextControl back;
  ASSERT_TRUE(back.load(root + "/kept.rtf", 5));
  EXPECT_EQ(back.text().trimmed(), typed);
}

// A pipe or a device named as the PDF is refused at once, never opened
// (a pipe would hold the program in its open for good), and "&Save as..."
// copies nothing from it.
TEST_F(PdfWindowTest, APipeOrADeviceAsThePdfIsRefusedWithoutWaiting) {
  start({root});
  installPreviewCommands(*window);
  window->settings.set(line::InternalPdfViewer, 1);
  window->settings.set(797, 0);
  const QString fifo = root + "/waiting.pdf";
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString device = root + "/zero.pdf";
  ASSERT_TRUE(QFile::link("/dev/zero", device));
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) {
    p.txtFileName->setText("copy.pdf");
    p.cmdProceed->click();
  });
  for (const QString &source : {fifo, device}) {
    prompts().clear();
    int shown = 0;
    bool opened = true;
    QStringList said;
    frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
      ++shown;
      w.show();
      QApplication::processEvents();
      opened = w.opened;
      said = messages();
      QDir::setCurrent(root);
      w.findChild<QAction *>("mnuSaveAs")->trigger();
      w.close();
    });
    EXPECT_TRUE(OpenFileOfGroup(source));
    QApplication::processEvents();
    EXPECT_EQ(shown, 1) << source.toStdString();
    EXPECT_FALSE(opened) << source.toStdString();
    ASSERT_FALSE(said.isEmpty()) << source.toStdString();
    EXPECT_TRUE(said.first().startsWith("Couldn't open this file: ")) << said.first().toStdString();
    EXPECT_TRUE(said.first().endsWith("It is a device or a pipe, not a file.")) << said.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(root + "/copy.pdf")) << source.toStdString();
  }
}

// "&Save as..." onto the PDF shown, by its name or through a hard link,
// leaves the file as it is: not written anew, the link kept.
TEST_F(PdfWindowTest, SaveAsOntoThePdfShownLeavesItAsItIs) {
  start({root});
  installPreviewCommands(*window);
  const QString pdf = root + "/study.final.pdf";
  ASSERT_EQ(::link(QFile::encodeName(pdf).constData(), QFile::encodeName(root + "/same.pdf").constData()), 0);
  const auto inode = [](const QString &file) {
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  const ino_t before = inode(pdf);
  QString answer;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText(answer);
    p.cmdProceed->click();
  });
  frmAskOverwrite::setRunner([](frmAskOverwrite &p) { p.cmdYes->click(); });
  QStringList titles;
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    for (const QString name : {"study.final.pdf", "same.pdf"}) {
      answer = name;
      w.findChild<QAction *>("mnuSaveAs")->trigger();
      titles << QFileInfo(w.windowTitle()).fileName();
    }
  }), 1);
  EXPECT_EQ(titles, (QStringList{"study.final.pdf", "same.pdf"}));
  EXPECT_EQ(inode(pdf), before);
  EXPECT_EQ(inode(root + "/same.pdf"), before);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A note file holding what the note does not keep (an embedded object of
// a rich text) is shown, said so, and never written back over: not by the
// automatic save as the viewer closes, and no other file takes it in by
// "Append".
TEST_F(PdfWindowTest, ANoteFileTheNoteCannotHoldWholeIsNeverWrittenBack) {
  start({root});
  installPreviewCommands(*window);
  const QByteArray rich =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 before {\\object\\objemb{\\*\\objdata 0102}{\\result kept part}} after\\par}";
  writeFile("texts/study.final_(PDF_Notes).rtf", rich);
  writeFile("texts/target.rtf", rich);
  window->settings.set(801, 0);
  window->settings.set(800, 1);  // auto-save as the viewer closes
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) {
    p.txtFileName->setText("target.rtf");
    p.cmdProceed->click();
  });
  QStringList said, appendSaid;
  bool shownText = false;
  frmTxtInfo::setRunner([](frmTxtInfo &info) { info.close(); });
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    prompts().clear();
    w.findChild<QAction *>("mnuTextNote")->trigger();
    said = messages();
    shownText = w.TextNote->text().contains("before");
    prompts().clear();
    w.TextNote->setText("a new text");
    w.TextNote->document()->setModified(true);
    w.TextNote->selectAll();
    w.cmdAppend->click();
    appendSaid = messages();
    // The closing question: No goes without writing.
    prompts().clear();
    prompts().queueAnswer(mb::No);
  }), 1);
  EXPECT_TRUE(shownText);
  EXPECT_TRUE(!said.isEmpty() && said.last().startsWith("The note cannot hold all of this file:"))
      << said.join("|").toStdString();
  EXPECT_TRUE(!appendSaid.isEmpty() && appendSaid.first().endsWith("Nothing was appended."))
      << appendSaid.join("|").toStdString();
  EXPECT_EQ(readFile("texts/study.final_(PDF_Notes).rtf"), rich);
  EXPECT_EQ(readFile("texts/target.rtf"), rich);
}

// "Load" (Ctrl+T in the note) asks about an altered note before it asks
// for the file: Cancel there asks for nothing more and keeps the note.
TEST_F(PdfWindowTest, LoadingAFileIntoTheNoteAsksAboutTheAlteredNoteFirst) {
  start({root});
  installPreviewCommands(*window);
  writeFile("texts/other.txt", "other words");
  int picked = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++picked;
    p.txtFileName->setText("other.txt");
    p.cmdProceed->click();
  });
  QStringList said;
  QString text;
  EXPECT_EQ(openFromList(*window, "study.final.pdf", [&](frm_Folio_Lens &w) {
    w.findChild<QAction *>("mnuTextNote")->trigger();
    w.TextNote->setText("altered words");
    w.TextNote->document()->setModified(true);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    w.cmdLoadFile->click();
    said = messages();
    text = w.TextNote->text();
    w.TextNote->document()->setModified(false);
  }), 1);
  EXPECT_EQ(said, QStringList{"Save altered notes text to disk?"});
  EXPECT_EQ(picked, 0);
  EXPECT_EQ(text, "altered words");
}

// With auto-save on, a note that cannot be written (its file would lie
// under a regular file) is said to have failed and then asked about, so the
// viewer can still be closed; the note is never reported saved.
TEST_F(PdfWindowTest, AFailedAutoSaveOfTheNoteIsSaidAndThenAskedAbout) {
  start({root});
  installPreviewCommands(*window);
  window->settings.set(801, 1);  // one note file for all PDFs
  window->settings.set(798, QString(root + "/study.final.pdf/note.rtf"));
  window->settings.set(800, 1);
  int informed = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    ++informed;
    info.close();
  });
  QStringList said;
  bool closed = false;
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) { p.reject(); });
  frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
    w.show();
    QApplication::processEvents();
    w.findChild<QAction *>("mnuTextNote")->trigger();
    w.TextNote->setText("words to keep");
    w.TextNote->document()->setModified(true);
    prompts().clear();
    prompts().queueAnswer(mb::Ok);  // the failed write
    prompts().queueAnswer(mb::No);
    closed = w.close();
    said = messages();
  });
  window->settings.set(line::InternalPdfViewer, 1);
  window->settings.set(797, 0);
  window->selectNames({"study.final.pdf"});
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(closed);
  ASSERT_EQ(said.size(), 2) << said.join("|").toStdString();
  EXPECT_EQ(said.last(), "Save altered notes text to disk?");
  EXPECT_EQ(informed, 0);
  EXPECT_TRUE(QFileInfo(root + "/study.final.pdf").isFile());
}

// A phrase that runs from the end of one line into the next is found, as
// a reader of the page sees it; a phrase that is not there is not.
TEST_F(PdfWindowTest, TheFindFindsAPhraseAcrossALineBreak) {
  const QString pdf = root + "/lines.pdf";
  writePdf(pdf, {QStringLiteral("the old harbour\nand the new"), QStringLiteral("harbour and harbour")});
  std::unique_ptr<PdfDocument> document = newPdfDocument(nullptr);
  ASSERT_TRUE(document);
  ASSERT_EQ(document->load(pdf, QString()), PdfOpened::Ok);
  EXPECT_EQ(pdfOccurrencePages(*document, "harbour and", false, false), (QList<int>{0, 1}))
      << document->pageText(0).toStdString();
  EXPECT_EQ(pdfOccurrencePages(*document, "new harbour", false, false), QList<int>{});
  EXPECT_EQ(pdfOccurrencePages(*document, "harbour", false, true), (QList<int>{0, 1, 1}));
}

// Every window that shows a PDF loads it through the one module: a pipe
// or a device named as the PDF (or reached through a .pdf link) is refused
// there at once, where Qt Pdf's open would wait for a writer or read
// without end.
TEST_F(PdfWindowTest, ThePdfModuleRefusesAPipeOrADeviceAtOnce) {
  const QString pipe = root + "/pipe.pdf";
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString device = root + "/zero.pdf";
  ASSERT_TRUE(QFile::link("/dev/zero", device));
  std::unique_ptr<PdfDocument> document = newPdfDocument(nullptr);
  ASSERT_TRUE(document);
  for (const QString &path : {pipe, device}) {
    EXPECT_EQ(document->load(path, QString()), PdfOpened::Failed) << path.toStdString();
    EXPECT_EQ(document->pageCount(), 0);
  }
}

}  // namespace
}  // namespace vh::shelver
