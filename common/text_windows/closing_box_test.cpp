#include "common/text_windows/closing_box.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/units.h"
#include "common/text_windows/test_hosted_fixture.h"
#include "common/text_windows/text_windows_host.h"
#include "common/core/text_receivers.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

class DraftsHost : public Host {
 public:
  int draftAnswer = 0;  // what the drafts window leaves in DialogResult
  int draftsShown = 0, clipboardShown = 0;
  void showDraftsWindow() override {
    ++draftsShown;
    EXPECT_EQ(DialogResult, 1);
    DialogResult = draftAnswer;
  }
  void showClipboardViewer() override { ++clipboardShown; }
};

class ClosingBoxTest : public test::HostedTest<DraftsHost> {
 protected:
  // Opens the box as a document window does and returns the decision.
  int run(const std::function<void(frmMyMsgBox &)> &act, const QString &caption = "Untitled1") {
    host_.setValue("CloseFileDecision", -1);
    host_.setValue("CloseFilePath", caption);
    frmMyMsgBox box;
    box.show();
    act(box);
    EXPECT_FALSE(box.isVisible());
    return host_.value("CloseFileDecision").toInt();
  }
};

TEST_F(ClosingBoxTest, EveryWayOutGivesItsDecision) {
  struct Case {
    const char *name;
    std::function<void(frmMyMsgBox &)> act;
    int decision;
  };
  const QList<Case> cases = {
      {"Save", [](frmMyMsgBox &b) { QTest::mouseClick(b.cmdYes, Qt::LeftButton); }, 1},
      {"No save", [](frmMyMsgBox &b) { QTest::mouseClick(b.cmdNo, Qt::LeftButton); }, 0},
      {"Cancel", [](frmMyMsgBox &b) { QTest::mouseClick(b.cmdCancel, Qt::LeftButton); }, -1},
      {"Direct save", [](frmMyMsgBox &b) { QTest::mouseClick(b.cmdAutosave, Qt::LeftButton); }, 100},
      {"Menu direct save", [](frmMyMsgBox &b) { b.mnuSave->trigger(); }, 100},
      {"Esc on Save", [](frmMyMsgBox &b) {
         b.cmdYes->setFocus();
         QTest::keyClick(b.cmdYes, Qt::Key_Escape);
       }, -1},
      {"Esc on No save", [](frmMyMsgBox &b) { QTest::keyClick(b.cmdNo, Qt::Key_Escape); }, -1},
      {"Close box", [](frmMyMsgBox &b) { b.close(); }, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.act), c.decision);
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ClosingBoxTest, ConfirmNoSaveAsksFirstAndSurvives) {
  host_.setValue("ConfirmNoSave", 0);
  {
    frmMyMsgBox box;
    box.show();
    QTest::mouseClick(box.chkDecisionConfirmNoSave, Qt::LeftButton);
    EXPECT_EQ(host_.value("ConfirmNoSave").toInt(), 1);
    box.close();
  }
  // No to the question: the box stays open with nothing decided.
  host_.setValue("CloseFileDecision", -1);
  frmMyMsgBox box;
  EXPECT_TRUE(box.chkDecisionConfirmNoSave->isChecked());
  box.show();
  prompts().queueAnswer(mb::No);
  QTest::mouseClick(box.cmdNo, Qt::LeftButton);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Unload file without saving?");
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(host_.value("CloseFileDecision").toInt(), -1);

  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(box.cmdNo, Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(host_.value("CloseFileDecision").toInt(), 0);
}

TEST_F(ClosingBoxTest, DraftDecidesOnlyWhenSaved) {
  host_.draftAnswer = 1;
  EXPECT_EQ(run([](frmMyMsgBox &b) { QTest::mouseClick(b.cmdDrafts, Qt::LeftButton); }), -1);
  host_.draftAnswer = 55;
  EXPECT_EQ(run([](frmMyMsgBox &b) { QTest::mouseClick(b.cmdDrafts, Qt::LeftButton); }), 55);
  EXPECT_EQ(host_.draftsShown, 2);
}

// "Save d&raft" of the box opens the programs' drafts window in its exit
// mode: a saved draft answers 55, which becomes the box's decision.
class ClosingBoxDraftsTest : public test::HostedTest<TextWindowsHost> {
 protected:
  void TearDown() override {
    frmDrafts::setRunner(nullptr);
    unregisterTextReceiver(0);
    test::HostedTest<TextWindowsHost>::TearDown();
  }
};

TEST_F(ClosingBoxDraftsTest, SaveDraftOpensTheDraftsWindowInExitMode) {
  QDir(folder()).mkdir("backup");
  host_.keepValue("BackupFolder", path("backup"));
  TextControl active;
  active.setText("altered words");
  registerTextReceiver(0, [&] { return TextReceiver{&active, {}}; });
  QString caption;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    caption = w.cmdCancel->text();
    w.cmdSaveDraft->click();
    w.cmdCancel->click();
  });
  host_.setValue("CloseFileDecision", -1);
  host_.setValue("CloseFilePath", "Untitled1");
  frmMyMsgBox box;
  box.show();
  QTest::mouseClick(box.cmdDrafts, Qt::LeftButton);
  EXPECT_EQ(caption, "Exit program");
  EXPECT_EQ(host_.value("CloseFileDecision").toInt(), 55);
  EXPECT_EQ(QDir(path("backup")).entryList({"Draft*"}, QDir::Files).size(), 1);
}

TEST_F(ClosingBoxTest, FileFactsOfSavedAndUnsavedTexts) {
  const QDateTime now(QDate(2024, 3, 9), QTime(7, 5, 2));
  const ClosingFileFacts unsaved = closingFileFacts("Untitled2", now);
  EXPECT_EQ(unsaved.fileName, "Untitled2");
  EXPECT_EQ(unsaved.folder, "");
  EXPECT_EQ(unsaved.sizeText, "0");
  EXPECT_EQ(unsaved.dateText, "(not yet saved!)");
  EXPECT_EQ(unsaved.dateLine, "(not yet saved!)     [ now: 09/03/2024, 07:05:02 ]");

  const QString big = writeFile("big.txt", QByteArray(1234567, 'x'));
  const ClosingFileFacts saved = closingFileFacts(big, now);
  EXPECT_EQ(saved.fileName, "big.txt");
  EXPECT_EQ(saved.folder, folder());
  EXPECT_EQ(saved.sizeText, "1,234,567");
  EXPECT_NE(saved.dateText, "(not yet saved!)");
  EXPECT_EQ(closingFileFacts(writeFile("empty.txt", ""), now).sizeText, "");

  EXPECT_EQ(closingClipText(unsaved),
            "\r\nCurrent File: Untitled2\r\nPath: \r\nSize: 0\r\nSaved: (not yet saved!)\r\n\r\n"
            "Time: 07:05:02\r\nDate: 09/03/2024\r\n");
}

TEST_F(ClosingBoxTest, OpeningFillsFieldsAndClipInfoCopies) {
  const QString file = writeFile("a.txt", "12345");
  host_.setValue("CloseFilePath", file);
  frmMyMsgBox box;
  EXPECT_EQ(box.windowTitle(), "Closing altered file...");
  EXPECT_EQ(box.txtFileName->text(), "a.txt");
  EXPECT_EQ(box.txtFilePath->text(), folder());
  EXPECT_EQ(box.lblFileSize->text(), "5");
  const QStringList info = host_.value("FileInfoTexts").toStringList();
  ASSERT_EQ(info.size(), 6);
  EXPECT_EQ(info[0], "a.txt");
  EXPECT_EQ(info[2], "5");
  EXPECT_EQ(info[3], folder());
  EXPECT_EQ(box.cmdNo->toolTip(), "Do NOT save file");
  box.mnuClip->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("\r\nCurrent File: a.txt\r\nPath: " + folder()));
  EXPECT_EQ(host_.clipboardShown, 1);
}

TEST_F(ClosingBoxTest, WidthIsKeptNeverBelowMinimumAndHeightFixed) {
  host_.setValue("CloseBoxWidth", 3000);
  {
    frmMyMsgBox box;
    EXPECT_EQ(box.width(), twipsToPixels(kClosingBoxMinWidthTwips));
    EXPECT_EQ(box.minimumHeight(), box.maximumHeight());
    box.show();
    box.resize(800, box.height());
    box.close();
  }
  EXPECT_EQ(host_.value("CloseBoxWidth").toInt(), pixelsToTwips(800));
  frmMyMsgBox again;
  EXPECT_EQ(again.width(), 800);
}

// A width kept on a wider screen opens the box no wider than this screen's
// work area, still never narrower than its least width.
TEST_F(ClosingBoxTest, AKeptWidthWiderThanTheScreenStaysOnIt) {
  QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const int area = screen->availableGeometry().width();
  for (const int kept : {pixelsToTwips(area) * 3, pixelsToTwips(area) + 15}) {
    host_.setValue("CloseBoxWidth", kept);
    frmMyMsgBox box;
    box.show();
    EXPECT_LE(box.width(), std::max(area, twipsToPixels(kClosingBoxMinWidthTwips))) << kept;
    EXPECT_GE(box.width(), twipsToPixels(kClosingBoxMinWidthTwips)) << kept;
    box.close();
  }
}

TEST_F(ClosingBoxTest, TheSmallButtonsNameTheirCommandsAndShowWhole) {
  frmMyMsgBox box;
  box.show();
  const struct {
    QPushButton *button;
    const char *caption, *tip;
    QAction *runs;
  } rows[] = {{box.cmdInfo, "File info", "More info on current file", box.mnuFileInfo},
              {box.cmdClip, "Clip info", "Deposit info in clipboard", box.mnuClip},
              {box.cmdExplorer, "Explorer", "Windows Explorer", box.mnuExplorer},
              {box.cmdSmallExplorer, "Small Explorer", "Small Explorer", box.mnuSmallExplorer}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.caption);
    EXPECT_EQ(r.button->text(), QString::fromLatin1(r.caption));
    EXPECT_EQ(r.button->toolTip(), QString::fromLatin1(r.tip));
    // The menu item it runs has the same words, with the access letter.
    EXPECT_EQ(r.runs->text().remove(QLatin1Char('&')), QString::fromLatin1(r.caption));
    EXPECT_GE(r.button->width(), r.button->sizeHint().width());
  }
  for (QPushButton *b : box.findChildren<QPushButton *>()) {
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    EXPECT_TRUE(box.rect().contains(b->geometry().translated(b->parentWidget()->mapTo(&box, QPoint()))))
        << b->text().toStdString();
  }
  box.close();
}

TEST(CloseDecision, DirectSaveOfUntitledIsSave) {
  EXPECT_EQ(effectiveCloseDecision(100, "Untitled3"), 1);
  EXPECT_EQ(effectiveCloseDecision(100, "/t/a.rtf"), 100);
  EXPECT_EQ(effectiveCloseDecision(0, "Untitled3"), 0);
}

}  // namespace
}  // namespace vh
