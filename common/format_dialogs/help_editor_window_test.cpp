#include "common/format_dialogs/help_editor_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::help_editor {
namespace {

class HelpEditorTest : public test::ProgramFolderTest {
 protected:
  void TearDown() override {
    Host::current().setValue("HelpFile", QVariant());
    Host::current().setValue("TocMarkerText", QVariant());
    Host::current().setValue("HelpSearchText", QVariant());
    setTextWindowPicker({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(HelpEditorTest, TheTreeFollowsTheMarkersAndAClickGoesToItsHeading) {
  const QString file = writeFile("help.rtf", "{\\rtf1\\ansi \\'a71Intro\\par words\\par \\'a72Setup\\par more "
                                             "words\\par \\'a71Next\\par}");
  Host::current().setValue("HelpFile", file);
  Host::current().setValue("HelpSearchText", "more");
  frmTreeHelp w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.treeEntries->topLevelItemCount(), 2);
  EXPECT_EQ(w.treeEntries->topLevelItem(0)->text(0), "Intro");
  ASSERT_EQ(w.treeEntries->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(w.treeEntries->topLevelItem(0)->child(0)->text(0), "Setup");
  // The search text of the caller was looked for at the first activation.
  EXPECT_EQ(w.TXTextControl1->selText(), "more");
  w.treeEntries->setCurrentItem(w.treeEntries->topLevelItem(1));
  w.GoToEntry();
  EXPECT_EQ(w.TXTextControl1->selStart(), w.TXTextControl1->text().indexOf(QChar(0xA7) + QString("1Next")));
  // A find that fails says so.
  w.FindString->setText("absent");
  prompts().clear();
  w.Find();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No (further) find for :  "));
  w.close();
}

TEST_F(HelpEditorTest, TheMarkerInUseIsLookedForAndAnAlteredTextIsAskedAbout) {
  const QString file = writeFile("help.rtf", "{\\rtf1\\ansi ##1Top\\par \\'a71Not\\par ##2Under\\par}");
  Host::current().setValue("HelpFile", file);
  Host::current().setValue("TocMarkerText", "##");
  frmTreeHelp w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.treeEntries->topLevelItemCount(), 1);
  EXPECT_EQ(w.treeEntries->topLevelItem(0)->text(0), "Top");
  EXPECT_EQ(w.treeEntries->topLevelItem(0)->child(0)->text(0), "Under");
  w.TXTextControl1->setSelStart(0);
  w.TXTextControl1->setSelText("x");
  prompts().queueAnswer(mb::Yes);
  EXPECT_FALSE(w.close()) << "Yes keeps the window so that the text can be saved";
  // The user's next command comes after the event loop has had its turn.
  QApplication::processEvents();
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("saved.rtf"); });
  w.SaveCommand();
  EXPECT_TRUE(readFile("saved.rtf").startsWith("{\\rtf1"));
  EXPECT_EQ(Host::current().keptValue("HelpFile").toString(), path("saved.rtf"));
  EXPECT_TRUE(w.close());
}

TEST_F(HelpEditorTest, AHelpFileNotReadWholeIsNeverSavedOverButMaySaveUnderAnotherName) {
  struct Case {
    const char *name;
    const char *file;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"plain text under a rich-text name", "plain.rtf", "just words\r\n"},
      {"a Word file that does not convert", "broken.doc", QByteArray("\xD0\xCF\x11\xE0garbage", 12)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(c.file, c.bytes);
    Host::current().setValue("HelpFile", file);
    frmTreeHelp w;
    w.show();
    QApplication::processEvents();
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelText("x");
    setTextWindowPicker([&](const TextWindowPick &p) -> std::optional<QString> { return p.proposed; });
    prompts().clear();
    w.cmdSave->click();
    ASSERT_FALSE(prompts().messages.empty());
    EXPECT_TRUE(prompts().messages.back().text.startsWith("This text is not saved over its file, which was not read whole"));
    EXPECT_EQ(readFile(c.file), c.bytes) << "the help file is left as it was";
    EXPECT_TRUE(w.altered || w.TXTextControl1->dataChanged()) << "the text stays altered";
    setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("copy.rtf"); });
    w.cmdSave->click();
    EXPECT_TRUE(readFile("copy.rtf").startsWith("{\\rtf1"));
    EXPECT_TRUE(w.close()) << "saved under the new name: nothing left to ask";
  }
}

TEST_F(HelpEditorTest, OpeningAnotherFileAsksAboutAnAlteredTextFirst) {
  const QString first = writeFile("first.rtf", "{\\rtf1\\ansi first\\par}");
  const QString second = writeFile("second.rtf", "{\\rtf1\\ansi second\\par}");
  Host::current().setValue("HelpFile", first);
  frmTreeHelp w;
  w.show();
  QApplication::processEvents();
  w.TXTextControl1->setSelStart(0);
  w.TXTextControl1->setSelText("edited ");
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return second; });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.cmdOpen->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text has been altered. Save it to disk?"));
  EXPECT_TRUE(w.TXTextControl1->text().startsWith("edited first")) << "Yes keeps the text to save it";
  // A save that fails is said, and the text stays altered.
  writeFile("blocker", "x");
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("blocker/help.rtf"); });
  prompts().clear();
  w.cmdSave->click();
  EXPECT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.altered || w.TXTextControl1->dataChanged());
  EXPECT_EQ(Host::current().keptValue("HelpFile").toString(), first);
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return second; });
  prompts().queueAnswer(mb::No);
  w.cmdOpen->click();
  EXPECT_TRUE(w.TXTextControl1->text().startsWith("second"));
  EXPECT_TRUE(w.close()) << "the file just opened is not altered";
}

TEST_F(HelpEditorTest, EnterMarkerBracketsASelectionWithTheLevelChosen) {
  const QString file = writeFile("help.rtf", "{\\rtf1\\ansi \\'a71Top\\par Setup words\\par}");
  Host &host = Host::current();
  host.setValue("HelpFile", file);
  frmTreeHelp w;
  w.show();
  QApplication::processEvents();
  // Without the marker dialog: not available, and the text stays.
  const QString before = w.TXTextControl1->text();
  w.TXTextControl1->setSelStart(int(before.indexOf("Setup")));
  w.EnterMarker();
  EXPECT_EQ(w.TXTextControl1->text(), before);
  host.setSharedWindow("EnterTocMarker", [&host] { host.setValue("TocMarkerLevel", "2"); });
  const int at = int(before.indexOf("Setup"));
  w.TXTextControl1->setSelStart(at);
  w.TXTextControl1->setSelLength(5);
  w.EnterMarker();
  EXPECT_TRUE(w.TXTextControl1->text().contains(QChar(0xA7) + QString("2Setup") + QChar(0xA7) + " words"))
      << w.TXTextControl1->text().toStdString();
  EXPECT_EQ(w.TXTextControl1->selStart(), at + 2);
  w.BuildTree();
  ASSERT_EQ(w.treeEntries->topLevelItemCount(), 1);
  ASSERT_EQ(w.treeEntries->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(w.treeEntries->topLevelItem(0)->child(0)->text(0), "Setup");
  host.setSharedWindow("EnterTocMarker", {});
  w.altered = false;
  w.TXTextControl1->setDataChanged(false);
  w.close();
}

}  // namespace
}  // namespace vh::help_editor

namespace vh::help_editor {
namespace {

// The splitter comes back where it was left, and never closer than 40
// pixels to either edge; the text's button bar, ruler and status bar sit
// beside the text at its width.
TEST_F(HelpEditorTest, TheSplitterKeepsItsPlaceWithinTheWindowAndTheBarsFollowTheText) {
  const QString file = writeFile("help.rtf", "{\\rtf1\\ansi \\'a71Intro\\par words\\par}");
  Host::current().setValue("HelpFile", file);
  {
    frmTreeHelp w;
    w.resize(800, 500);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.TXRuler1->width(), w.TXTextControl1->width());
    EXPECT_EQ(w.TXButtonBar1->x(), w.TXTextControl1->x());
    EXPECT_EQ(w.TXStatusBar1->width(), w.TXTextControl1->width());
    EXPECT_GT(w.TXStatusBar1->y(), w.TXTextControl1->y());
    w.imgSplitV->setSizes({300, w.imgSplitV->width() - 300});
    QApplication::processEvents();
    w.close();
  }
  {
    frmTreeHelp w;
    w.resize(800, 500);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.imgSplitV->sizes().first(), 300);
    w.close();
  }
  for (const int kept : {5, 100000}) {
    Host::current().keepValue("HelpWindow.Splitter", kept);
    frmTreeHelp w;
    w.resize(800, 500);
    w.show();
    QApplication::processEvents();
    EXPECT_GE(w.imgSplitV->sizes().first(), 40) << kept;
    EXPECT_LE(w.imgSplitV->sizes().first(), w.imgSplitV->width() - 40) << kept;
    w.close();
  }
  Host::current().keepValue("HelpWindow.Splitter", QVariant());
}

}  // namespace
}  // namespace vh::help_editor
