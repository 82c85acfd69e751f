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
