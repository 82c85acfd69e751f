#include "common/file_dialogs/drafts_window.h"

#include <QCoreApplication>
#include <functional>
#include <QDir>
#include <QTest>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QMenuBar>
#include <QListWidget>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/backup_window.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include <QLineEdit>
#include <QPushButton>
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

TEST(DraftRules, TheNextDraftTakesTheFirstFreeNumberOfTheDay) {
  QTemporaryDir dir;
  const QDate day(2026, 12, 18);
  EXPECT_EQ(QFileInfo(nextDraftPath(dir.path(), day)).fileName(), "Draft_(2026-12-18)_01.rtf");
  for (const char *name : {"Draft_(2026-12-18)_01.rtf", "Draft_(2026-12-18)_02.rtf", "Draft_(2026-12-17)_03.rtf"}) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(QFileInfo(nextDraftPath(dir.path(), day)).fileName(), "Draft_(2026-12-18)_03.rtf");
}

TEST(DraftRules, TheHundredthIsTheDaysLastDraftAndNoDraftIsWrittenOver) {
  QTemporaryDir dir;
  const QDate day(2026, 12, 18);
  for (int n = 1; n <= 99; ++n) {
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Draft_(2026-12-18)_%1.rtf").arg(n, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(QFileInfo(nextDraftPath(dir.path(), day)).fileName(), "Draft_(2026-12-18)_100.rtf");
  QFile last(QDir(dir.path()).filePath("Draft_(2026-12-18)_100.rtf"));
  ASSERT_TRUE(last.open(QIODevice::WriteOnly));
  last.close();
  // Every number taken: the day is full, no name to write over.
  EXPECT_EQ(nextDraftPath(dir.path(), day), QString());
  EXPECT_EQ(QFileInfo(nextDraftPath(dir.path(), day.addDays(1))).fileName(), "Draft_(2026-12-19)_01.rtf");
}

// A host whose open texts are the paths given.
class OpenTextsHost : public Host {
 public:
  QStringList paths;
  QList<LoadedDocumentInfo> loadedDocuments() const override {
    QList<LoadedDocumentInfo> out;
    for (const QString &p : paths) out.append({int(out.size()) + 1, p, true, false, 1});
    return out;
  }
};

// A name stands taken by a link, even one leading nowhere (the draft would
// be written outside the folder, through it), and by an open text whose
// file is gone (its next save would write over the draft).
TEST(DraftRules, LinksAndTheNamesOfOpenTextsAreTakenNamesToo) {
  QTemporaryDir dir;
  const QDate day(2026, 12, 18);
  const QDir d(dir.path());
  const QString outside = d.filePath("outside.txt");
  OpenTextsHost host;
  Host::install(&host);
  struct Case {
    const char *what;
    std::function<void()> make;
    const char *expected;
  };
  const QList<Case> cases = {
      {"a link that leads nowhere",
       [&] { ASSERT_TRUE(QFile::link(outside, d.filePath("Draft_(2026-12-18)_01.rtf"))); }, "Draft_(2026-12-18)_02.rtf"},
      {"an open text whose file is gone", [&] { host.paths << d.filePath("Draft_(2026-12-18)_02.rtf"); },
       "Draft_(2026-12-18)_03.rtf"},
      {"a link to the folder itself", [&] { ASSERT_TRUE(QFile::link(dir.path(), d.filePath("Draft_(2026-12-18)_03.rtf"))); },
       "Draft_(2026-12-18)_04.rtf"},
  };
  for (const Case &c : cases) {
    c.make();
    EXPECT_EQ(QFileInfo(nextDraftPath(dir.path(), day)).fileName(), QString::fromLatin1(c.expected)) << c.what;
  }
  EXPECT_FALSE(QFileInfo::exists(outside));
  Host::install(nullptr);
}

// Opens files as the program does: noted.
class DraftsHost : public Host {
 public:
  QStringList opened;
  bool openFile(const QString &path) override {
    opened << path;
    return true;
  }
};

class DraftsWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
    QDir(folder()).mkdir("backup");
    host.setValue("BackupFolder", path("backup"));
  }
  void TearDown() override {
    frmDrafts::setRunner(nullptr);
    frmBackup::setRunner(nullptr);
    unregisterTextReceiver(0);
    setProgramStarter(nullptr);
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  DraftsHost host;
};

TEST_F(DraftsWindowTest, ListsOnlyDraftsAndShowsTheFirst) {
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi first draft\\par}");
  writeFile("backup/Draft_(2026-03-03)_01.rtf", "{\\rtf1\\ansi second draft\\par}");
  writeFile("backup/notes.txt", "not a draft");
  // "Draft*.*" takes a name without a dot as well, as Windows does.
  writeFile("backup/Draft_kept", "{\\rtf1\\ansi kept\\par}");
  QStringList names;
  QString shown;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    for (int i = 0; i < w.File1->count(); ++i) names << w.File1->item(i)->text();
    shown = w.TXTextControl1->text();
  });
  frmDrafts::showModal();
  EXPECT_EQ(names, (QStringList{"Draft_(2026-03-02)_01.rtf", "Draft_(2026-03-03)_01.rtf", "Draft_kept"}));
  EXPECT_TRUE(shown.startsWith("first draft"));
}

TEST_F(DraftsWindowTest, WithNothingSelectedNothingIsTouched) {
  // An empty backup folder: no command may act on the folder itself.
  int starts = 0;
  setProgramStarter([&](const ProgramStart &) { return ++starts, true; });
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    EXPECT_EQ(w.SelectedDraftPath(), QString());
    w.DeleteDraft();
    w.OpenDraftWith();
    w.ViewDraft();
    w.InfoOnDraft();
  });
  frmDrafts::showModal();
  EXPECT_TRUE(QDir(path("backup")).exists());
  EXPECT_EQ(starts, 0);
  ASSERT_EQ(prompts().messages.size(), 4);
  for (const MessageRequest &m : prompts().messages) EXPECT_EQ(m.text, "No items selected!");
}

TEST_F(DraftsWindowTest, WithoutABackupFolderSaveAndExplorerSaySoAndStartNothing) {
  host.setValue("BackupFolder", QString());
  int starts = 0;
  setProgramStarter([&](const ProgramStart &) { return ++starts, true; });
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    w.SaveDraft();
    w.Explorer();
  });
  frmDrafts::showModal();
  EXPECT_EQ(starts, 0);
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const MessageRequest &m : prompts().messages) {
    EXPECT_TRUE(m.text.startsWith("No folder for drafts is set")) << m.text.toStdString();
  }
}

TEST_F(DraftsWindowTest, DeleteAsksAndNoKeepsTheDraft) {
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi a\\par}");
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    prompts().queueAnswer(mb::No);
    w.DeleteDraft();
    EXPECT_EQ(w.File1->count(), 1);
  });
  frmDrafts::showModal();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Send this file to Recycle Bin?"));
  EXPECT_TRUE(QFile::exists(path("backup/Draft_(2026-03-02)_01.rtf")));
}

TEST_F(DraftsWindowTest, SaveDraftKeepsTheActiveTextOnceAnOpeningAndEditDraftOpensIt) {
  TextControl active;
  active.setText("the text so far");
  active.document()->setModified(false);
  registerTextReceiver(0, [&] { return TextReceiver{&active, {}}; });
  const QString expected = nextDraftPath(path("backup"), QDate::currentDate());
  QString proposed, selected;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    proposed = w.txtDraftFile->text();
    w.cmdSaveDraft->click();
    selected = w.SelectedDraftPath();
    w.cmdSaveDraft->click();  // one draft an opening
    w.cmdEditDraft->click();
  });
  frmDrafts::showModal();
  EXPECT_EQ(proposed, QFileInfo(expected).fileName());
  ASSERT_TRUE(QFile::exists(expected));
  EXPECT_EQ(selected, expected);
  EXPECT_EQ(QDir(path("backup")).entryList({"Draft*"}, QDir::Files).size(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Draft has already been saved.");
  EXPECT_FALSE(active.document()->isModified());  // the text itself is not touched
  EXPECT_EQ(host.opened, QStringList{expected});

  TextControl reread;
  ASSERT_TRUE(reread.load(expected, 5));
  EXPECT_TRUE(reread.text().startsWith("the text so far"));
}

// A draft that could not be written (its folder is a file) is said so and
// does not count: in exit mode closing still asks, the result stays 1.
TEST_F(DraftsWindowTest, AFailedDraftSaveSaysWhyAndDoesNotCountAsSaved) {
  writeFile("notafolder", "a file where the backup folder should be");
  host.setValue("BackupFolder", path("notafolder"));
  TextControl active;
  active.setText("unsaved words");
  registerTextReceiver(0, [&] { return TextReceiver{&active, {}}; });
  bool savedFlag = true;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    w.cmdSaveDraft->click();
    savedFlag = w.DraftSaved;
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
  });
  host.DialogResult = 1;
  frmDrafts::showModal();
  EXPECT_FALSE(savedFlag);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains("The backup folder does not exist")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(prompts().messages[1].text, "Draft not yet saved. Ok to exit?");
  EXPECT_EQ(host.DialogResult, 1);
}

// In exit mode the draft is of the text that is closing, where its window
// names one; a window whose text is no TextControl gets no draft of the
// active text in its place.  From the menu it is the active text's.
TEST_F(DraftsWindowTest, InExitModeTheDraftIsOfTheClosingText) {
  TextControl active, closing;
  active.setText("the active document");
  closing.setText("the closing window");
  registerTextReceiver(0, [&] { return TextReceiver{&active, {}}; });
  struct Case {
    const char *what;
    int mode;
    QVariant source;
    const char *kept;  // "" for no draft
  };
  const QList<Case> cases = {
      {"closing window's text", 1, QVariant::fromValue<QObject *>(&closing), "the closing window"},
      {"closing window without a text control", 1, QVariant::fromValue<QObject *>(nullptr), ""},
      {"no closing window named", 1, QVariant(), "the active document"},
      {"from the menu", 0, QVariant::fromValue<QObject *>(&closing), "the active document"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString &name : QDir(path("backup")).entryList(QDir::Files)) QFile::remove(QDir(path("backup")).filePath(name));
    prompts().clear();
    host.setValue("DraftSourceText", c.source);
    bool saved = false;
    frmDrafts::setRunner([&](frmDrafts &w) {
      w.FirstActivation();
      w.SaveDraft();
      saved = w.DraftSaved;
      prompts().queueAnswer(mb::Yes);
      w.CloseWindow();
    });
    host.DialogResult = c.mode;
    frmDrafts::showModal();
    const QStringList drafts = QDir(path("backup")).entryList({"Draft*"}, QDir::Files);
    if (QByteArray(c.kept).isEmpty()) {
      EXPECT_FALSE(saved);
      EXPECT_TRUE(drafts.isEmpty());
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages[0].text.startsWith("This text cannot be kept as a draft"));
      continue;
    }
    EXPECT_TRUE(saved);
    ASSERT_EQ(drafts.size(), 1);
    QFile f(QDir(path("backup")).filePath(drafts.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(c.kept));
  }
  host.setValue("DraftSourceText", QVariant());
}

// In exit mode the draft of this opening, once deleted, keeps the text no
// longer: leaving asks again, and No keeps the window; a new draft may be
// saved in its place.
TEST_F(DraftsWindowTest, DeletingThisOpeningsDraftMakesTheExitAskAgain) {
  TextControl active;
  active.setText("unsaved words");
  registerTextReceiver(0, [&] { return TextReceiver{&active, {}}; });
  bool stayed = false, savedAgain = false;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    w.show();
    w.SaveDraft();
    ASSERT_TRUE(w.DraftSaved);
    prompts().queueAnswer(mb::Yes);
    w.DeleteDraft();
    prompts().queueAnswer(mb::No);
    w.CloseWindow();
    stayed = w.isVisible();
    w.SaveDraft();
    savedAgain = w.DraftSaved;
    w.CloseWindow();
  });
  host.DialogResult = 1;
  frmDrafts::showModal();
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(savedAgain);
  EXPECT_TRUE(prompts().messages.size() >= 2);
  EXPECT_EQ(prompts().messages[1].text, "Draft not yet saved. Ok to exit?");
  EXPECT_EQ(host.DialogResult, 55);
  EXPECT_EQ(QDir(path("backup")).entryList({"Draft*"}, QDir::Files).size(), 1);
}

// Opened with DialogResult 1 (by the question about an altered text) the
// window closes as "Exit program": it asks while no draft was saved and
// answers 55 once one was; opened otherwise it is "Close window" and
// answers 1.
TEST_F(DraftsWindowTest, InExitModeClosingAsksUntilADraftIsSavedAndThenAnswers55) {
  TextControl active;
  active.setText("unsaved words");
  registerTextReceiver(0, [&] { return TextReceiver{&active, {}}; });
  QString caption, tip;
  bool exitItem = false, openAfterNo = false;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    w.show();
    caption = w.cmdCancel->text();
    tip = w.cmdCancel->toolTip();
    exitItem = w.mnuExitProgram->isEnabled();
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
    openAfterNo = w.isVisible();
    w.cmdSaveDraft->click();
    w.mnuExitProgram->trigger();
  });
  host.DialogResult = 1;
  frmDrafts::showModal();
  EXPECT_EQ(caption, "Exit program");
  EXPECT_EQ(tip, "Close window and exit program");
  EXPECT_TRUE(exitItem);
  EXPECT_TRUE(openAfterNo);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Draft not yet saved. Ok to exit?");
  EXPECT_EQ(host.DialogResult, 55);
  EXPECT_EQ(QDir(path("backup")).entryList({"Draft*"}, QDir::Files).size(), 1);

  // Yes leaves without a draft, the result still 1; Esc asks as well.
  prompts().messages.clear();
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  host.DialogResult = 1;
  frmDrafts::showModal();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(host.DialogResult, 1);

  // From a menu: "Close window", no question, result 1.
  prompts().messages.clear();
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.show();
    caption = w.cmdCancel->text();
    tip = w.cmdCancel->toolTip();
    exitItem = w.mnuExitProgram->isEnabled();
    w.cmdCancel->click();
  });
  host.DialogResult = 0;
  frmDrafts::showModal();
  EXPECT_EQ(caption, "Close window");
  EXPECT_EQ(tip, "No program exit");
  EXPECT_FALSE(exitItem);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(host.DialogResult, 1);
}

TEST_F(DraftsWindowTest, EnterInTheListEditsTheDraftAndBackupDirectoryChangesTheFolder) {
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi a\\par}");
  QDir(folder()).mkdir("other");
  writeFile("other/Draft_(2026-04-01)_01.rtf", "{\\rtf1\\ansi other draft\\par}");
  frmBackup::setRunner([&](frmBackup &b) {
    b.Text1->setText(path("other"));
    b.cmdAccept_Click();
  });
  QString shown;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    w.menuBar->actions().at(2)->trigger();  // "&Backup directory"
    shown = w.TXTextControl1->text();
    w.File1->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.File1, &enter);
  });
  frmDrafts::showModal();
  EXPECT_EQ(host.keptValue("BackupFolder").toString(), path("other"));
  EXPECT_TRUE(shown.startsWith("other draft")) << shown.toStdString();
  EXPECT_EQ(host.opened, QStringList{path("other/Draft_(2026-04-01)_01.rtf")});
}

}  // namespace
}  // namespace vh
