// The frame's small windows as its menu reaches them: "Abo&ut Cabinet",
// "&Your program" (F9) and "&List of websites" (Ctrl+F7).

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <functional>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/about_box.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/core/file_helpers.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class SmallWindowsTest : public CabinetTest {
 protected:
  void TearDown() override {
    frmAbout::setRunner(nullptr);
    frmSetYourProg::setRunner(nullptr);
    CabinetTest::TearDown();
  }
  void trigger(const char *item) {
    QAction *action = frame->findChild<QAction *>(item);
    ASSERT_TRUE(action) << item;
    action->trigger();
  }
};

TEST_F(SmallWindowsTest, AboutShowsTheProgramsThreeLines) {
  start();
  QStringList lines;
  frmAbout::setRunner([&lines](frmAbout &w) {
    for (QLabel *l : w.lineLabels) lines << l->text();
  });
  trigger("mnuMisc_About");
  EXPECT_EQ(lines, (QStringList{"VH Cabinet is a utility which allows you to process",
                                "several text databases at once and reload these", "as you wish."}));
  EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(SmallWindowsTest, YourProgramIsChosenInTheListerKeptAndStarted) {
  writeFile("tools/notes.txt", "not a program");
  start();
  QAction *item = frame->findChild<QAction *>("mnuMisc_YourProgram");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->shortcut(), QKeySequence("F9"));
  QString shownAtOpen;
  chooseAnswer(path("tools/notes.txt"));
  QString pattern;
  chooser = [this, &pattern, answer = chooser](frmGetFileFromTree &w) {
    pattern = Host::current().value("PickerPattern").toString();
    answer(w);
  };
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    shownAtOpen = w.prgText1->text();
    // Nothing named yet: nothing starts.
    prompts().clear();
    w.cmdOk->click();
    EXPECT_EQ(messageTexts(), QStringList{"Cannot find this program:\r\n\r\n"});
    w.cmdBrowse1->click();
    EXPECT_EQ(w.prgText1->text(), path("tools/notes.txt"));
    // A file that is no program does not start, and that is said.
    prompts().clear();
    w.cmdOk->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith("The program could not be started:")) << messageTexts()[0].toStdString();
  });
  trigger("mnuMisc_YourProgram");
  EXPECT_TRUE(shownAtOpen.isEmpty());
  EXPECT_EQ(chooserTitles, QStringList{"Specify your program"});
  EXPECT_EQ(frame->settings.text(line::YourProgram), path("tools/notes.txt"));
  EXPECT_EQ(pattern, "*.exe");
}

}  // namespace
}  // namespace vh::cabinet::test


namespace vh::cabinet::test {
namespace {

// "&List of websites" (Ctrl+F7): an entry whose name or address would be
// read back as a comment or the group mark is refused, and the list saved
// reads back as it was shown.
TEST_F(SmallWindowsTest, TheWebsiteListRefusesEntriesThatWouldShiftTheFile) {
  writeFile("sites.lst", "Home\r\nhttps://example.org\r\n0\r\n***\r\n");
  startWith({{line::WebListFile, path("sites.lst").toUtf8()}});
  QStringList refused;
  WebList saved;
  frmWebList::setRunner([&](frmWebList &w) {
    ASSERT_EQ(w.entryCount(), 1);
    w.selectEntry(0);
    // Name and address as typed (or pasted).
    const struct {
      const char *name, *address;
    } cases[] = {{";comment", "https://example.org"},
                 {"***", "https://example.org"},
                 {"two\nlines", "https://example.org"},
                 {"Home", "https://example.org/\r\nnext"},
                 {"Home", ";https://example.org"}};
    for (const auto &c : cases) {
      prompts().clear();
      w.EditItem();
      w.txtName->setText(QLatin1String(c.name));
      w.txtSite->setText(QLatin1String(c.address));
      w.cmdAccept->click();
      if (!messageTexts().isEmpty()) refused << QLatin1String(c.name) + QLatin1Char('|') + QLatin1String(c.address);
      w.RejectEdit();
    }
    w.EditItem();
    w.txtName->setText("Start page");
    w.txtSite->setText("https://example.org");
    w.cmdAccept->click();
    saved = w.currentList();
    w.ListChanged = 0;
  });
  trigger("mnuMisc_Websites");
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(refused, (QStringList{";comment|https://example.org", "***|https://example.org",
                                  "two\nlines|https://example.org", "Home|https://example.org/\r\nnext",
                                  "Home|;https://example.org"}));
  ASSERT_EQ(saved.entries.size(), 1);
  EXPECT_EQ(saved.entries[0].name, "Start page");
  const WebList back = parseWebList(serializeWebList(saved));
  ASSERT_EQ(back.entries.size(), 1);
  EXPECT_EQ(back.entries[0].name, "Start page");
  EXPECT_EQ(back.entries[0].address, "https://example.org");
}

// "&List of websites" keeps its place on its own lines: top, left,
// height and width, each on its line.
TEST_F(SmallWindowsTest, TheWebsiteListKeepsItsPlaceOnItsOwnLines) {
  writeFile("sites.lst", "Home\r\nhttps://example.org\r\n0\r\n***\r\n");
  startWith({{line::WebListFile, path("sites.lst").toUtf8()}});
  TwipsRect place;
  frmWebList::setRunner([&](frmWebList &w) {
    w.setGeometry(70, 60, 520, 380);
    place = placementOf(&w);
    w.reject();
  });
  trigger("mnuMisc_Websites");
  frmWebList::setRunner(nullptr);
  ASSERT_GT(place.height, 0);
  EXPECT_EQ(frame->settings.number(line::WebListTop), place.top);
  EXPECT_EQ(frame->settings.number(line::WebListLeft), place.left);
  EXPECT_EQ(frame->settings.number(line::WebListHeight), place.height);
  EXPECT_EQ(frame->settings.number(line::WebListWidth), place.width);
  // The next opening takes the same place back.
  TwipsRect again;
  frmWebList::setRunner([&](frmWebList &w) {
    again = placementOf(&w);
    w.reject();
  });
  trigger("mnuMisc_Websites");
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(again.height, place.height);
  EXPECT_EQ(again.width, place.width);
}

// "Sa&ve list" of "&List of websites" saves a name typed without an ending
// as a list file, and asks before it replaces the list file of that name.
TEST_F(SmallWindowsTest, TheWebsiteListSavesANameWithoutEndingAsAListFile) {
  writeFile("sites.lst", "Home\r\nhttps://example.org\r\n1\r\n***\r\n");
  writeFile("mine.lst", "Old\r\nhttps://old.example\r\n0\r\n***\r\n");
  startWith({{line::WebListFile, path("sites.lst").toUtf8()}});
  chooser = [this](frmGetFileFromTree &w) {
    w.SetTreePath(path(""));
    w.ListView1->clearSelection();
    w.txtFileName->setText("mine");
    w.Accept();
  };
  frmWebList::setRunner([this](frmWebList &w) {
    w.ListChanged = 1;
    // The question about the list of that name: No keeps it.
    prompts().queueAnswer(mb::No);
    w.SaveWebListFile();
    EXPECT_EQ(w.ListChanged, 1);
    prompts().queueAnswer(mb::Yes);  // Yes replaces it
    w.SaveWebListFile();
    EXPECT_EQ(w.ListChanged, 0);
    w.reject();
  });
  trigger("mnuMisc_Websites");
  frmWebList::setRunner(nullptr);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("mine.lst")));
  EXPECT_FALSE(QFileInfo::exists(path("mine")));
  EXPECT_EQ(frame->settings.text(line::WebListFile), path("mine.lst"));
  QFile saved(path("mine.lst"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("Home\r\nhttps://example.org\r\n1\r\n***\r\n\r\n"));
}

// A website list that cannot be written says so in the program's own
// failed-save box (its reason, then an empty line) and stays changed.
TEST_F(SmallWindowsTest, AWebsiteListThatCannotBeWrittenSaysSoInTheProgramsBox) {
  writeFile("sites.lst", "Home\r\nhttps://example.org\r\n1\r\n***\r\n");
  QDir().mkpath(path("taken.lst"));
  startWith({{line::WebListFile, path("sites.lst").toUtf8()}});
  chooseAnswer(path("taken.lst"), true);
  int changed = -1;
  frmWebList::setRunner([&](frmWebList &w) {
    w.ListChanged = 1;
    w.SaveWebListFile();
    changed = w.ListChanged;
    w.ListChanged = 0;
    w.reject();
  });
  trigger("mnuMisc_Websites");
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(changed, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  const MessageRequest &said = prompts().messages.last();
  EXPECT_TRUE(said.text.startsWith("Cannot save this file :\r\n\r\n" + path("taken.lst"))) << said.text.toStdString();
  EXPECT_TRUE(said.text.endsWith("\"\r\n\r\n")) << said.text.toStdString();
  EXPECT_EQ(said.icon, mb::Critical);
}

// The wallpaper's "&Image" (F7, then its menu) chooses the picture in the
// program's file dialog; a name that is no file changes nothing.
TEST_F(SmallWindowsTest, TheWallpapersImageIsChosenInTheFileDialog) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(path("first.png")));
  ASSERT_TRUE(picture.save(path("second.png")));
  startWith({{line::WallpaperFile, path("first.png").toUtf8()}});
  QList<FileDialogRequest> asked;
  QStringList answers{path("missing.png"), path("second.png")};
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked << r;
    return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
  });
  QStringList shown;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    for (QAction *a : w.menuBar->actions())
      if (a->text() == "&Image") {
        a->trigger();
        shown << frame->settings.text(line::WallpaperFile);
        a->trigger();
        shown << frame->settings.text(line::WallpaperFile);
      }
  });
  trigger("mnuMisc_Wallpaper");
  frmWallpaper::setRunner(nullptr);
  setFileDialogHook({});
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, "Select wallpaper image");
  EXPECT_EQ(asked[0].fileName, path("first.png"));
  EXPECT_EQ(asked[0].filters, QStringList{"Image files (*.jpg *.png *.bmp *.gif)"});
  EXPECT_EQ(shown, (QStringList{path("first.png"), path("second.png")}));
}

}  // namespace
}  // namespace vh::cabinet::test


namespace vh::cabinet::test {
namespace {

// "Program window si&ze" closed by its title bar is a cancel: the frame
// stays where it was.
TEST_F(SmallWindowsTest, TheWindowSizeChooserClosedIsACancel) {
  start();
  frame->setGeometry(40, 50, 500, 400);
  const QRect before = frame->geometry();
  int shown = 0;
  frmWindowSize::setRunner([&shown](frmWindowSize &w) {
    ++shown;
    w.close();
  });
  trigger("mnuWindowSize");
  frmWindowSize::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(frame->geometry(), before);
  EXPECT_TRUE(messageTexts().isEmpty());
}

// After "Program window si&ze" the open table's grid has the keyboard,
// whether a size was chosen or the chooser cancelled, so the table's keys
// work at once.
TEST_F(SmallWindowsTest, TheWindowSizeCommandGivesTheGridTheFocus) {
  start();
  frame->openTextDatabases(sample(), 1);
  ASSERT_EQ(openWindows(), 1);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  const struct {
    const char *name;
    std::function<void(frmWindowSize &)> answer;
  } cases[] = {
      {"85%", [](frmWindowSize &d) {
         d.lstSize->setCurrentRow(6);
         d.cmdSize->click();
       }},
      {"cancel", [](frmWindowSize &d) { d.cmdCancel->click(); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    frame->menuBar()->setFocus();
    frmWindowSize::setRunner(c.answer);
    trigger("mnuWindowSize");
    frmWindowSize::setRunner({});
    QApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(focus == active()->iGrid1 || active()->iGrid1->isAncestorOf(focus))
        << focus->metaObject()->className() << " " << focus->objectName().toStdString();
  }
  EXPECT_TRUE(messageTexts().isEmpty());
}

}  // namespace
}  // namespace vh::cabinet::test
