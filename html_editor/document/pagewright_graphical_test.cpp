// VH_Pagewright's graphical editor (F12) and its settings (Shift+F12),
// opened from the program's own keys: the page as the source read at
// opening, the tool bar and element path following the page, the clipboard
// viewer's text into the page and never into the document.

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include "common/core/control_helpers.h"
#include "common/testing/event_wait.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/web_view/editing_view.h"
#include "html_editor/document/graphical_editor.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/frame/graphical_settings.h"
#include "html_editor/frame/pagewright_settings.h"

namespace vh::pagewright::test {
namespace {

class PagewrightGraphicalTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    prompts().clear();
  }
  void TearDown() override {
    frmGraphicalEdit::setRunner({});
    frmGraphicEditSettings::setRunner({});
    ClipboardViewerWindow::setRunner({});
    setFontDialog(nullptr);
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  static bool ready(frmGraphicalEdit &w) {
    return vh::test::waitUntil([&] { return w.zoopleHTML5Editor1->ready(); }, 20000);
  }
  static QString html(frmGraphicalEdit &w) {
    QString text;
    bool done = false;
    w.zoopleHTML5Editor1->readHtml([&](const QString &t) {
      text = t;
      done = true;
    });
    if (!vh::test::waitUntil([&] { return done; }, 10000)) ADD_FAILURE() << "the page gave no text";
    return text;
  }
};

TEST_F(PagewrightGraphicalTest, F12ShowsTheSourceReadAtOpeningWhateverTheClipboardHoldsThen) {
  type(QStringLiteral("<p>Hello <b>world</b></p>"));
  QString page, onClipboard;
  bool open = false;
  frmGraphicalEdit::setRunner([&](frmGraphicalEdit &w) {
    onClipboard = QApplication::clipboard()->text();
    open = G().GraphicalEditOpen == 1;
    // Another program takes the clipboard before the page is shown.
    QApplication::clipboard()->setText(QStringLiteral("<p>intruder</p>"));
    w.show();
    ASSERT_TRUE(ready(w));
    page = html(w);
    w.mnuFile_Exit->trigger();
  });
  key(Qt::Key_F12);
  EXPECT_TRUE(open);
  EXPECT_EQ(onClipboard, QStringLiteral("<p>Hello <b>world</b></p>"));
  EXPECT_TRUE(page.contains(QStringLiteral("Hello <b>world</b>"))) << qPrintable(page);
  EXPECT_FALSE(page.contains(QStringLiteral("intruder")));
  EXPECT_EQ(G().GraphicalEditOpen, 0);
  EXPECT_EQ(box()->text(), QStringLiteral("<p>Hello <b>world</b></p>"));
  // The caret, at the end after typing, is left at the start, nothing selected.
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_EQ(box()->selLength(), 0);
}

TEST_F(PagewrightGraphicalTest, ALargePageShowsWholeWithItsBaseAndItsOwnScriptsDoNotRun) {
  // Over 2 MB, past what a page handed over as data may hold; its own
  // script would rewrite it, and it names another charset than it is in.
  QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"windows-1252\"><title>big</title></head><body>"
                    "<p id=\"first\">as written \xC3\xBC</p>"
                    "<script>document.getElementById('first').textContent = 'rewritten';</script>";
  const QByteArray filler = "<p>" + QByteArray(1000, 'w') + "</p>\n";
  while (page.size() < 2 * 1024 * 1024 + 4096) page += filler;
  page += "<p id=\"last\">the last line</p></body></html>";
  G().FileToOpen = writeFile(QStringLiteral("big site/index.htm"), page);
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  QString first, last, base;
  frmGraphicalEdit::setRunner([&](frmGraphicalEdit &w) {
    w.show();
    ASSERT_TRUE(ready(w));
    bool done = false;
    w.zoopleHTML5Editor1->page()->runJavaScript(
        QStringLiteral("[document.getElementById('first').textContent, document.getElementById('last') ? "
                       "document.getElementById('last').textContent : '', document.baseURI]"),
        QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
          const QStringList got = v.toStringList();
          first = got.value(0);
          last = got.value(1);
          base = got.value(2);
          done = true;
        });
    ASSERT_TRUE(vh::test::waitUntil([&] { return done; }, 20000));
    w.cmdExit->click();
  });
  key(Qt::Key_F12);
  // What the source box holds there, whatever the page's own charset says.
  const QString source = box()->text();
  const qsizetype from = source.indexOf(QStringLiteral("<p id=\"first\">")) + 14;
  const QString shown = source.mid(from, source.indexOf(QStringLiteral("</p>"), from) - from);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("as written ")) && shown.size() > 11) << qPrintable(shown);
  EXPECT_EQ(first, shown);
  EXPECT_EQ(last, QStringLiteral("the last line"));
  EXPECT_EQ(QUrl(base), QUrl::fromLocalFile(QFileInfo(path(QStringLiteral("big site"))).absoluteFilePath() + QLatin1Char('/')));
}

TEST(EditablePage, TheBaseGoesWhereTheHeadStartsAndAByteOrderMarkLeads) {
  const QUrl base(QStringLiteral("file:///web/my%20site/"));
  const QByteArray bom("\xEF\xBB\xBF");
  const QString element = QStringLiteral("<base href=\"file:///web/my%20site/\">");
  struct Case {
    QString html, expected;
  } cases[] = {
      {QStringLiteral("<!DOCTYPE html><HTML><Head lang=x><title>t</title></head>"),
       QStringLiteral("<!DOCTYPE html><HTML><Head lang=x>") + element + QStringLiteral("<title>t</title></head>")},
      {QStringLiteral("<html><header>h</header></html>"), QStringLiteral("<html>") + element + QStringLiteral("<header>h</header></html>")},
      {QStringLiteral("<!doctype html><p>x"), QStringLiteral("<!doctype html>") + element + QStringLiteral("<p>x")},
      {QStringLiteral("<p>x"), element + QStringLiteral("<p>x")},
  };
  for (const Case &c : cases) EXPECT_EQ(editablePageBytes(c.html, base), bom + c.expected.toUtf8()) << qPrintable(c.html);
  // Without a base the page is left as it is.
  EXPECT_EQ(editablePageBytes(QStringLiteral("<p>x"), QUrl()), bom + "<p>x");
}

TEST_F(PagewrightGraphicalTest, TheToolBarFormatsThePageAndThePathFollowsTheSelection) {
  type(QStringLiteral("<p>plain words</p>"));
  QString page, path;
  frmGraphicalEdit::setRunner([&](frmGraphicalEdit &w) {
    w.show();
    ASSERT_TRUE(ready(w));
    w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("selectAll"));
    ASSERT_TRUE(vh::test::waitUntil([&] { return w.lblDomBar->text().contains(QStringLiteral("body")); }, 10000))
        << qPrintable(w.lblDomBar->text());
    path = w.lblDomBar->text();
    QAction *bold = w.toolBar->findChild<QAction *>(QStringLiteral("bold"));
    ASSERT_TRUE(bold);
    bold->trigger();
    ASSERT_TRUE(vh::test::waitUntil([&] { return bold->isChecked(); }, 10000));
    page = html(w);
    w.cmdExit->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_GraphicEdit")));
  EXPECT_TRUE(path.startsWith(QStringLiteral("html > body"))) << qPrintable(path);
  EXPECT_TRUE(page.contains(QStringLiteral("<b>plain words</b>"))) << qPrintable(page);
  EXPECT_EQ(box()->text(), QStringLiteral("<p>plain words</p>"));
}

TEST_F(PagewrightGraphicalTest, RetrievingTheOriginalAsksAndTheClipboardViewersTextGoesIntoThePageOnly) {
  QDir(folder()).mkpath(QStringLiteral("site"));
  const QString file = writeFile(QStringLiteral("site/index.htm"), "<p>first</p>");
  G().FileToOpen = file;
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  QString base, afterNo, afterYes, afterPaste;
  frmGraphicalEdit::setRunner([&](frmGraphicalEdit &w) {
    w.show();
    ASSERT_TRUE(ready(w));
    base = w.lblElementPath->text();
    w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("selectAll"));
    w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("insertText"), QStringLiteral("changed"));
    prompts().queueAnswer(mb::No);
    w.mnuEdit_Retrieve->trigger();
    afterNo = html(w);
    prompts().queueAnswer(mb::Yes);
    w.cmdRetrieve->click();
    afterYes = html(w);
    QApplication::clipboard()->setText(QStringLiteral("from the viewer"));
    ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) { v.cmdRetrieve->click(); });
    w.mnuEdit_ViewClip->trigger();
    afterPaste = html(w);
    w.cmdExit->click();
  });
  key(Qt::Key_F12);
  EXPECT_EQ(base, QUrl::fromLocalFile(QFileInfo(path(QStringLiteral("site"))).absoluteFilePath() + QLatin1Char('/')).toString());
  EXPECT_TRUE(afterNo.contains(QStringLiteral("changed"))) << qPrintable(afterNo);
  EXPECT_TRUE(afterYes.contains(QStringLiteral("first"))) << qPrintable(afterYes);
  EXPECT_FALSE(afterYes.contains(QStringLiteral("changed"))) << qPrintable(afterYes);
  EXPECT_TRUE(afterPaste.contains(QStringLiteral("from the viewer"))) << qPrintable(afterPaste);
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Retrieve original form of file?")));
  EXPECT_EQ(box()->text(), QStringLiteral("<p>first</p>"));
  EXPECT_FALSE(box()->dataChanged());
}

TEST_F(PagewrightGraphicalTest, ClosingAfterEditsAsksAndOnlyYesPutsTheEditedPageOnTheClipboard) {
  type(QStringLiteral("<p>draft</p>"));
  const QString source = QStringLiteral("<p>draft</p>");
  struct Case {
    const char *name;
    bool edit;
    QList<int> answers;  // to the questions in order, the last one closing
    int questions;
    bool onClipboard;  // the edited page, else the source as handed over
  } cases[] = {
      {"unchanged", false, {}, 0, false},
      {"no", true, {mb::No}, 1, false},
      {"cancel then yes", true, {mb::Cancel, mb::Yes}, 2, true},
  };
  for (const Case &c : cases) {
    prompts().clear();
    bool opened = false, stayedOpen = false;
    frmGraphicalEdit::setRunner([&](frmGraphicalEdit &w) {
      opened = true;
      w.show();
      ASSERT_TRUE(ready(w));
      if (c.edit) {
        w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("selectAll"));
        w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("insertText"), QStringLiteral("edited words"));
      }
      ASSERT_TRUE(html(w).contains(c.edit ? QStringLiteral("edited words") : QStringLiteral("draft")));
      for (int a : c.answers) prompts().queueAnswer(a);
      w.mnuFile_Exit->trigger();
      if (c.answers.size() > 1) {
        stayedOpen = w.isVisible() && G().GraphicalEditOpen == 1;
        w.close();  // the window's close box
      }
    });
    // The key once, the menu command after: the key goes where the focus
    // was left by the window just closed.
    if (&c == cases)
      key(Qt::Key_F12);
    else
      ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_GraphicEdit")));
    ASSERT_TRUE(opened) << c.name;
    EXPECT_EQ(prompts().messages.size(), c.questions) << c.name;
    for (const auto &m : prompts().messages)
      EXPECT_TRUE(m.text.startsWith(QStringLiteral("The page was changed in this window."))) << c.name;
    EXPECT_EQ(stayedOpen, c.answers.size() > 1) << c.name;
    EXPECT_EQ(G().GraphicalEditOpen, 0) << c.name;
    const QString clip = QApplication::clipboard()->text();
    if (c.onClipboard)
      EXPECT_TRUE(clip.contains(QStringLiteral("edited words")) && !clip.contains(QStringLiteral("draft"))) << c.name;
    else
      EXPECT_EQ(clip, source) << c.name;
    EXPECT_EQ(box()->text(), source) << c.name;
  }
}

TEST_F(PagewrightGraphicalTest, AnEditedWholePageGoesToTheClipboardWithItsHeadAndNothingTheWindowAdded) {
  // A page on disk, so the window sets a base address as well.
  const QString source = QStringLiteral(
      "<!DOCTYPE html>\r\n<html lang=\"de\"><head><title>Kept title</title><meta name=\"k\" content=\"v\">"
      "</head><body><p>draft</p></body></html>");
  G().FileToOpen = writeFile(QStringLiteral("site/page.htm"), source.toUtf8());
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  ASSERT_EQ(box()->text(), source);
  prompts().clear();
  QString base;
  frmGraphicalEdit::setRunner([&](frmGraphicalEdit &w) {
    w.show();
    ASSERT_TRUE(ready(w));
    base = w.lblElementPath->text();
    w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("selectAll"));
    w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("insertText"), QStringLiteral("edited words"));
    ASSERT_TRUE(html(w).contains(QStringLiteral("edited words")));
    prompts().queueAnswer(mb::Yes);
    w.mnuFile_Exit->trigger();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_GraphicEdit")));
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString clip = QApplication::clipboard()->text();
  for (const char *kept : {"<!DOCTYPE html>", "<html lang=\"de\">", "<title>Kept title</title>",
                           "<meta name=\"k\" content=\"v\">", "edited words", "</body></html>"})
    EXPECT_TRUE(clip.contains(QLatin1String(kept))) << kept << "\n" << clip.toStdString();
  for (const char *added : {"vh-default-style", "<base", "calibri", "draft"})
    EXPECT_FALSE(clip.contains(QLatin1String(added))) << added << "\n" << clip.toStdString();
  EXPECT_FALSE(base.isEmpty());
  EXPECT_EQ(box()->text(), source);
}

TEST_F(PagewrightGraphicalTest, TheSettingsFromShiftF12KeepTheFontTheBarsAndTheZoomTheEditorOpensWith) {
  G().settings.setValue(line::GraphicalZoom, 9);  // out of range in a hand-edited file
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return QFont(QStringLiteral("Liberation Serif"), 15); });
  int selectedAtOpening = -1;
  frmGraphicEditSettings::setRunner([&](frmGraphicEditSettings &w) {
    selectedAtOpening = w.lstZoom->currentRow();
    w.cmdGetFontNameSize->click();
    w.chkGraphicalEditFontBold->setChecked(true);
    w.chkGraphicalEditHideToolbar->setChecked(true);
    w.lstZoom->setCurrentRow(3);
    w.cmdClose->click();
  });
  key(Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_EQ(selectedAtOpening, 5);
  EXPECT_EQ(G().settings.text(line::GraphicalFontName), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(G().settings.number(line::GraphicalFontSize), 15);
  EXPECT_EQ(G().settings.number(line::GraphicalFontBold), 1);
  EXPECT_EQ(G().settings.number(line::GraphicalHideToolbar), 1);
  EXPECT_EQ(G().settings.number(line::GraphicalHideDomBar), 0);
  EXPECT_EQ(G().settings.number(line::GraphicalZoom), 4);
  bool toolBarShown = true, domBarShown = false;
  frmGraphicalEdit::setRunner([&](frmGraphicalEdit &w) {
    w.show();
    toolBarShown = w.toolBar->isVisible();
    domBarShown = w.lblDomBar->isVisible();
  });
  key(Qt::Key_F12);
  EXPECT_FALSE(toolBarShown);
  EXPECT_TRUE(domBarShown);
  EXPECT_EQ(G().GraphicalEditOpen, 0);
}

}  // namespace
}  // namespace vh::pagewright::test
