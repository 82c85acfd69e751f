#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "common/core/host.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class ViewAndPasteTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    frm_RTF_HTM::setPreparer({});
    frmViewAndPaste::setRunner({});
    Host::install(nullptr);
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  // Rich text on the clipboard: "Bold" in bold, then " words".
  static void putRichText() {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText("Bold", bold);
    c.insertText(" words", QTextCharFormat());
    auto *data = new QMimeData;
    data->setData("text/rtf", rtf::write(doc));
    data->setText("Bold words");
    QApplication::clipboard()->setMimeData(data);
  }
  static QAction *viewClipboardItem(frm_RTF_HTM &e) {
    for (QAction *m : e.OfficeMenu1->actions())
      for (QAction *a : m->menu()->actions())
        if (a->text().startsWith("View clip&board / paste text")) return a;
    return nullptr;
  }
  // The internal editor from the main window's menu, with "alpha beta" and
  // "beta" selected; `inEditor` runs in it.
  void inEditor(const std::function<void(frm_RTF_HTM &)> &inEditor) {
    CorpusMainWindow w;
    CorpusHost host(w);
    Host::install(&host);
    installInternalEditor(w);
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
      e.ThisTextCtrl->setText("alpha beta");
      e.ThisTextCtrl->setSelStart(6);
      e.ThisTextCtrl->setSelLength(4);
      e.clearAltered();
      inEditor(e);
      e.clearAltered();
    });
    w.menuAction("Open internal text &editor")->trigger();
  }
};

// The window opens on the basic view, steps basic -> plain -> full and
// pastes the view on show in place of the editor's selection.
TEST_F(ViewAndPasteTest, OpensOnTheBasicViewCyclesAndPastesTheViewShown) {
  putRichText();
  QStringList labels;
  QString plain, caption;
  bool basicShownFirst = false;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    caption = v.windowTitle();
    basicShownFirst = v.RichTextBox1->isVisibleTo(&v) && !v.TXTextControl1->isVisibleTo(&v) && !v.Text1->isVisibleTo(&v);
    labels << v.Label1->text();
    for (int i = 0; i < 3; ++i) {
      v.cmdBasicRTF->click();
      labels << v.Label1->text();
    }
    plain = v.Text1->toPlainText();
    v.cmdBasicRTF->click();  // the plain-text view
    v.cmdRetrieve->click();
  });
  QString after;
  bool altered = false;
  inEditor([&](frm_RTF_HTM &e) {
    QAction *item = viewClipboardItem(e);
    ASSERT_TRUE(item);
    item->trigger();
    after = e.ThisTextCtrl->text();
    altered = e.TextAltered;
  });
  EXPECT_EQ(caption, "Current contents of Windows clipboard");
  EXPECT_TRUE(basicShownFirst);
  EXPECT_EQ(labels, QStringList({" basic RTF", " plain text", " full RTF", " basic RTF"}));
  EXPECT_EQ(plain, "Bold words");
  EXPECT_EQ(after, "alpha Bold words");
  EXPECT_TRUE(altered);
}

TEST_F(ViewAndPasteTest, TheFullViewKeepsTheFormattingAndF12OnTheToggleRetrieves) {
  putRichText();
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    v.cmdBasicRTF->click();
    v.cmdBasicRTF->click();  // full rich text
    ASSERT_EQ(v.Label1->text(), " full RTF");
    QTest::keyClick(v.cmdBasicRTF, Qt::Key_F12);
  });
  bool boldPasted = false;
  QString after;
  inEditor([&](frm_RTF_HTM &e) {
    viewClipboardItem(e)->trigger();
    after = e.ThisTextCtrl->text();
    e.ThisTextCtrl->setSelStart(7);
    boldPasted = e.ThisTextCtrl->fontBold() == 1;
  });
  EXPECT_TRUE(after.startsWith("alpha Bold words")) << after.toStdString();
  EXPECT_TRUE(boldPasted);
}

TEST_F(ViewAndPasteTest, WithoutTextTheFullViewSaysSoAndExitPastesNothing) {
  auto *data = new QMimeData;
  data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QApplication::clipboard()->setMimeData(data);
  QString full;
  bool basicEmpty = false;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    full = v.TXTextControl1->text();
    basicEmpty = v.RichTextBox1->toPlainText().isEmpty();
    QTest::keyClick(v.cmdRetrieve, Qt::Key_Escape);
  });
  QString after;
  bool altered = true;
  inEditor([&](frm_RTF_HTM &e) {
    viewClipboardItem(e)->trigger();
    after = e.ThisTextCtrl->text();
    altered = e.TextAltered;
  });
  EXPECT_TRUE(full.contains("( Windows clipboard does not contain text )")) << full.toStdString();
  EXPECT_TRUE(basicEmpty);
  EXPECT_EQ(after, "alpha beta");
  EXPECT_FALSE(altered);
}

// Retrieve from a clipboard without text says so and pastes nothing.
TEST_F(ViewAndPasteTest, RetrieveWithoutTextSaysSoAndPastesNothing) {
  auto *data = new QMimeData;
  data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QApplication::clipboard()->setMimeData(data);
  QStringList said;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    prompts().messages.clear();
    v.cmdRetrieve->click();
    for (const auto &m : prompts().messages) said << m.text;
  });
  QString after;
  inEditor([&](frm_RTF_HTM &e) {
    viewClipboardItem(e)->trigger();
    after = e.ThisTextCtrl->text();
  });
  EXPECT_EQ(said, QStringList{"The Windows clipboard does not contain text: nothing was pasted."});
  EXPECT_EQ(after, "alpha beta");
}

TEST_F(ViewAndPasteTest, TheMenuItemsRunTheirButtons) {
  putRichText();
  QStringList labels;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    labels << v.Label1->text();
    v.mnuToggle->trigger();
    labels << v.Label1->text();
    v.mnuRetrieve->trigger();
  });
  QString after;
  inEditor([&](frm_RTF_HTM &e) {
    viewClipboardItem(e)->trigger();
    after = e.ThisTextCtrl->text();
  });
  EXPECT_EQ(labels, QStringList({" basic RTF", " plain text"}));
  EXPECT_EQ(after, "alpha Bold words");
  // Exit from the menu pastes nothing.
  frmViewAndPaste::setRunner([](frmViewAndPaste &v) { v.mnuExit->trigger(); });
  inEditor([&](frm_RTF_HTM &e) {
    viewClipboardItem(e)->trigger();
    after = e.ThisTextCtrl->text();
  });
  EXPECT_EQ(after, "alpha beta");
}

}  // namespace
}  // namespace vh::corpus
