// The storage area, its notice and the Windows-clipboard viewer reached
// from VH_Scribe's own Edit menu and keys.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/window_placement.h"

#include "common/core/date_stamp_window.h"
#include "common/core/mini_texts.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeStorageAreaTest : public test::ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    setSaveNoticePause(0);
    setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return pick; });
    frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) {
      n.chkAddToCMarker->setChecked(true);
      n.chkUseSeparator->setChecked(true);
      n.UseSuggestion();
      n.Accept();
    });
  }
  void TearDown() override {
    frmClipTmp::setRunner(nullptr);
    frmNotifyTmpClip::setRunner(nullptr);
    ClipboardViewerWindow::setRunner(nullptr);
    frmDateType::setRunner(nullptr);
    frmFormattedStrings::setRunner(nullptr);
    frmQuickNameSize::setRunner({});
    FindReplaceDialog::setRunner({});
    FontDialog::setRunner({});
    text_viewer::frmShowText::setRunner({});
    setTextWindowPicker(nullptr);
    ScribeTest::TearDown();
  }
  // "Cumulative cl&ipboard" (Ctrl+Y) of the Edit menu, the window driven by act.
  void openStorage(const std::function<void(frmClipTmp &)> &act) {
    bool shown = false;
    frmClipTmp::setRunner([&](frmClipTmp &w) {
      shown = true;
      w.FirstActivation();
      if (act) act(w);
      w.close();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
    EXPECT_TRUE(shown);
  }
  std::optional<QString> pick;
  // With auto-save on: "kept" typed, `file` opened over it with Ctrl+O (not
  // saved first), " more" added so that closing saves; the text at closing.
  QString openAlterAndClose(const QString &file) {
    host->keepValue("ClipAutoSave", 1);
    pick = file;
    QString text;
    openStorage([&](frmClipTmp &w) {
      w.TXTempClip->setText("kept");
      prompts().queueAnswer(mb::No);  // not saved before another file is loaded
      w.action("Open file from disk")->trigger();  // Ctrl+O
      w.TXTempClip->setSelStart(w.TXTempClip->textLength());
      w.TXTempClip->setSelText(" more");  // altered: closing auto-saves
      text = w.TXTempClip->text();
    });
    return text;
  }
  bool said(const char *words) const {
    for (const MessageRequest &m : prompts().messages)
      if (m.text.contains(QLatin1String(words))) return true;
    return false;
  }
};

TEST_F(ScribeStorageAreaTest, SelectionsAreCollectedSavedReloadedAndInsertedBack) {
  start(writeFile("text.txt", "alpha beta"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(6);
  t->setSelLength(4);
  pick = path("kept.rtf");
  QString stored;
  int nodes = 0;
  openStorage([&](frmClipTmp &w) {
    stored = w.TXTempClip->text();
    nodes = w.tvClipboard->topLevelItemCount();
    w.action("Save to disk")->trigger();  // Ctrl+S
  });
  EXPECT_TRUE(stored.contains(QString(tocMarkerChar()) + "1Text section 1"));
  EXPECT_TRUE(stored.contains("beta"));
  EXPECT_TRUE(stored.contains(storageSeparatorLine()));
  EXPECT_EQ(nodes, 1);
  ASSERT_TRUE(QFile::exists(path("kept.rtf")));
  EXPECT_EQ(host->value("ClipFilePath").toString(), path("kept.rtf"));

  // A later run: the first opening reads the file; Insert entire contents
  // puts it at the document's caret and marks the document altered.
  host->setValue("ClipLoadPending", 1);
  host->setValue("ClipKeptRtf", QByteArray());
  t->setSelStart(0);
  t->setSelLength(0);
  SlotOf(active())->Altered = 0;
  openStorage([&](frmClipTmp &w) {
    prompts().queueAnswer(mb::Yes);
    w.action("Insert entire contents")->trigger();  // Ctrl+E
  });
  EXPECT_TRUE(t->text().startsWith("\r\n" + QString(tocMarkerChar()) + "1Text section 1")) << t->text().toStdString();
  EXPECT_TRUE(t->text().endsWith("alpha beta"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
}

TEST_F(ScribeStorageAreaTest, ADateStampGoesIntoTheStorageText) {
  start(writeFile("text.txt", "x"));
  frmDateType::setRunner([](frmDateType &w) {
    w.lstDate->setCurrentRow(4);
    w.cmdAccept->click();
  });
  QString text;
  openStorage([&](frmClipTmp &w) {
    w.action("Date and time")->trigger();  // Ctrl+D
    text = w.TXTempClip->text();
  });
  EXPECT_TRUE(text.contains(dateForms(QDate::currentDate()).at(4))) << text.toStdString();
}

TEST_F(ScribeStorageAreaTest, TheClipboardViewerRetrievesIntoTheDocument) {
  start(writeFile("text.txt", "end"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  QApplication::clipboard()->setText("clip ");
  bool shown = false;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    shown = true;
    w.FirstActivation();
    w.Retrieve();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_TRUE(shown);
  EXPECT_EQ(t->text(), "clip end");
  EXPECT_EQ(SlotOf(active())->Altered, -1);
}

// The clipboard viewer's view and place are kept in the settings file
// (lines 454, 64, 65, 295, 296): it opens on the view and at the place it
// was left in by an earlier run.
TEST_F(ScribeStorageAreaTest, TheClipboardViewersViewAndPlaceAreKeptInTheSettingsFile) {
  start(writeFile("text.txt", "end"));
  G().settings.set(454, 2);
  G().settings.set(64, 900);
  G().settings.set(65, 1200);
  G().settings.set(295, 9000);
  G().settings.set(296, 6000);
  QApplication::clipboard()->setText("clip");
  int opened = -1;
  TwipsRect place;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    w.FirstActivation();
    opened = w.viewerMode();
    place = placementOf(&w);
    w.TextStyles();  // plain text -> full view
    w.resize(w.width() + 30, w.height());
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(place.width, 9000);
  EXPECT_EQ(place.height, 6000);
  EXPECT_EQ(G().settings.number(454), 0);
  EXPECT_GT(G().settings.number(295), 9000);
  EXPECT_EQ(G().settings.number(296), 6000);
}

TEST_F(ScribeStorageAreaTest, AMiniTextTakesTheClipboardAndGoesIntoTheText) {
  start(writeFile("text.txt", "end"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  QApplication::clipboard()->setText("from the clipboard ");
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) {
    w.FirstActivation();
    w.Retrieve();
  });
  QString box;
  // Alt+Backspace: the window comes beside the text.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  w->PasteIntoBox(4);  // Ctrl+click on box 4
  box = w->boxes[3]->text();
  w->InsertBoxIntoText(4);  // its flash button
  prompts().queueAnswer(mb::No);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(box, "from the clipboard ");
  EXPECT_TRUE(t->text().startsWith("from the clipboard end")) << t->text().toStdString();
}

// The forms chosen last in the date window and the mini texts' folder are
// kept in the settings file for the next start (lines 8, 9 and 423).
TEST_F(ScribeStorageAreaTest, TheDateFormsAndTheMiniTextsFolderAreKeptInTheSettingsFile) {
  start(writeFile("text.txt", "x"));
  frmDateType::setRunner([](frmDateType &w) {
    w.lstDate->setCurrentRow(3);
    w.lstTime->setCurrentRow(1);
    w.cmdTime->click();
    w.cmdAccept->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Date")));  // Ctrl+D
  EXPECT_EQ(G().settings.number(8), 3);
  EXPECT_EQ(G().settings.number(9), 1);

  ASSERT_TRUE(QDir(folder()).mkdir("boxes"));
  setMiniTextsPicker([this](const MiniTextsPick &p) -> std::optional<QString> {
    return p.folder ? std::optional<QString>(path("boxes")) : std::nullopt;
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FormattedString")));  // Alt+Backspace
  frmFormattedStrings *w = frmFormattedStrings::openModeless();
  ASSERT_NE(w, nullptr);
  w->ChooseFolder();  // "&Folder"
  w->close();
  QApplication::processEvents();
  setMiniTextsPicker(nullptr);
  EXPECT_EQ(G().settings.text(423), path("boxes"));
}

TEST_F(ScribeStorageAreaTest, TextFontOfTheStorageAreaIsTheQuickFontWindow) {
  start(writeFile(QStringLiteral("doc.txt"), "x"));
  int quickShown = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    ++quickShown;
    q.chkStyle[0]->setChecked(true);  // bold
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
    q.lstAttr->setCurrentRow(2);  // upper case
    q.cmdApply_Click();
  });
  int fontDialogShown = 0;
  FontDialog::setRunner([&](FontDialog &) { ++fontDialogShown; });
  TextControl *clip = nullptr;
  QString text;
  int bold = -1;
  double size = 0;
  frmClipTmp::setRunner([&](frmClipTmp &w) {
    w.FirstActivation();
    clip = w.TXTempClip;
    w.TXTempClip->setText(QStringLiteral("stored words"));
    w.TXTempClip->setSelStart(7);
    w.TXTempClip->setSelLength(5);
    QTest::keyClick(w.TXTempClip->editor(), Qt::Key_1, Qt::ControlModifier);
    w.TXTempClip->setSelStart(7);
    w.TXTempClip->setSelLength(5);
    text = w.TXTempClip->text();
    bold = w.TXTempClip->fontBold();
    size = w.TXTempClip->fontSize();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
  ASSERT_TRUE(clip != nullptr);
  EXPECT_EQ(quickShown, 1);
  EXPECT_EQ(fontDialogShown, 0);
  EXPECT_EQ(text, QStringLiteral("stored WORDS"));
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(size, 20);
}

TEST_F(ScribeStorageAreaTest, UpperCaseFromTheQuickFontWindowKeepsEachCharactersColour) {
  start(writeFile(QStringLiteral("doc.txt"), "x"));
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(2);  // upper case
    q.cmdApply_Click();
  });
  QString text;
  long red = -1, black = -1;
  frmClipTmp::setRunner([&](frmClipTmp &w) {
    w.FirstActivation();
    TextControl &t = *w.TXTempClip;
    t.setText(QStringLiteral("red blue"));
    t.setSelStart(0);
    t.setSelLength(3);
    t.setForeColor(0x0000FF);
    t.setSelLength(8);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);  // Text font
    text = t.text();
    t.setSelStart(1);
    t.setSelLength(1);
    red = t.foreColor();
    t.setSelStart(6);
    t.setSelLength(1);
    black = t.foreColor();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
  EXPECT_EQ(text, QStringLiteral("RED BLUE"));
  EXPECT_EQ(red, 0x0000FF);
  EXPECT_EQ(black, 0);
}

TEST_F(ScribeStorageAreaTest, TheStorageAreasFindStringFindsAndItsReplaceStringsReplaces) {
  start(writeFile(QStringLiteral("doc.txt"), "x"));
  QStringList titles;
  QList<bool> replacing;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    titles << d.windowTitle();
    replacing << !d.txtReplace->isHidden();
  });
  frmClipTmp::setRunner([](frmClipTmp &w) {
    w.FirstActivation();
    w.action(QStringLiteral("Find string"))->trigger();      // Ctrl+F
    w.cmdFind->click();                                       // "Find string in text"
    w.action(QStringLiteral("Replace strings"))->trigger();  // Ctrl+R
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
  EXPECT_EQ(titles.size(), 3);
  EXPECT_EQ(replacing, (QList<bool>{false, false, true}));
  EXPECT_EQ(titles.value(0), QStringLiteral("Find"));
}

TEST_F(ScribeStorageAreaTest, TheStorageAreaInsertsBackIntoTheTextViewerItWasOpenedFrom) {
  start(writeFile(QStringLiteral("doc.txt"), "document"));
  frmClipTmp::setRunner([](frmClipTmp &w) {
    w.FirstActivation();
    w.TXTempClip->setText(QStringLiteral("kept piece"));
    w.TXTempClip->setSelStart(0);
    w.TXTempClip->setSelLength(4);
    w.action(QStringLiteral("Insert selection"))->trigger();  // Ctrl+L
    w.close();
  });
  QString viewed;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &v) {
    v.TXTextControl1->setText(QStringLiteral("viewer text"));
    v.TXTextControl1->setSelStart(6);
    QAction *toClip = nullptr;
    for (QAction *a : v.menuBar->findChildren<QAction *>())
      if (a->text() == QStringLiteral("Text to temp clipboard")) toClip = a;
    ASSERT_TRUE(toClip);
    toClip->trigger();  // Ctrl+Y
    viewed = v.TXTextControl1->text();
  });
  text_viewer::frmShowText::showPlainText(QStringLiteral("viewer text"), main.get());
  EXPECT_TRUE(viewed.startsWith(QStringLiteral("viewerkept"))) << viewed.toStdString();
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("document"));
}

TEST_F(ScribeStorageAreaTest, AFileHoldingNoTextIsNotLoadedAndAutoSaveNeverWritesOverIt) {
  start(writeFile("text.txt", "x"));
  const QByteArray data("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\x81", 18);
  const QString bin = writeFile("data.bin", data);
  EXPECT_EQ(openAlterAndClose(bin), QStringLiteral("kept more"));
  EXPECT_NE(host->keptValue("ClipFilePath").toString(), bin);
  QFile file(bin);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), data);
  EXPECT_TRUE(said("holds no text"));
}

// A page loaded as the storage file is shown as rich text; written back on
// closing it would lose its script, so auto-save leaves it and says so.
TEST_F(ScribeStorageAreaTest, APageWhoseScriptTheTextDropsIsNeverWrittenBackByAutoSave) {
  start(writeFile("text.txt", "x"));
  const QByteArray page("<html><head><script>var kept = 1;</script></head><body><p>page words</p></body></html>");
  const QString htm = writeFile("page.htm", page);
  const QString text = openAlterAndClose(htm);
  EXPECT_TRUE(text.contains(QStringLiteral("page words"))) << text.toStdString();
  EXPECT_EQ(host->keptValue("ClipFilePath").toString(), htm);
  QFile file(htm);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), page);
  EXPECT_TRUE(said("was not saved on closing"));
}

}  // namespace
}  // namespace vh::scribe
