#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/list_file_chooser.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/file_dialogs/templates.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

TEST(CustomTemplateGroups, TheTemplateIsRebuiltFromTheTickedGroups) {
  // Groups: 0 HTML, 1 PDF, 2 text, 3 Office, 4 images, 5 audio, 6 video.
  const auto only = [](std::initializer_list<int> groups) {
    QList<bool> ticked(7, false);
    for (int g : groups) ticked[g] = true;
    return ticked;
  };
  const struct {
    const char *box;
    QList<bool> ticked;
    const char *rebuilt;
  } cases[] = {
      {"*.*", only({1}), "*.pdf"},
      {"*.pdf", only({}), "*.*"},
      {"*.doc", only({3}), "*.doc"},
      {"*.doc", only({2}), "*.doc;*.rtf;*.txt;*.lst;*.asc"},
      // Ticked groups go to the end in the table's order; a typed pattern stays in front.
      {"*.mp3;*.wav;*.abc;*.pdf", only({1, 5}), "*.abc;*.pdf;*.mp3;*.wav"},
      {"", only({}), "*.*"},
      {";;*.abc;;", only({}), "*.abc"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(rebuildCustomTemplate(QString::fromLatin1(c.box), c.ticked), QString::fromLatin1(c.rebuilt)) << c.box;
}

TEST(TemplateListRules, PairsSkipCommentsAndEmptyLinesAndALastDescriptionHasNoPath) {
  const QStringList lines{";", "Letter", "; a comment inside the pair", "", "/t/letter.rtf", ";", "Memo"};
  const QList<TemplateEntry> e = templateEntriesFromLines(lines);
  ASSERT_EQ(e.size(), 2);
  EXPECT_EQ(e[0].description, "Letter");
  EXPECT_EQ(e[0].path, "/t/letter.rtf");
  EXPECT_EQ(e[1].description, "Memo");
  EXPECT_EQ(e[1].path, "");
}

TEST(TemplateListRules, WrittenFormReadsBackWithItsDivider) {
  const QList<TemplateEntry> entries{{"Letter", "/t/letter.rtf"}, {templateDivider(), templateDivider()}, {"Memo", "/t/m.txt"}};
  const QStringList lines = templateListLines(entries, "/p/Templates.lst");
  EXPECT_EQ(lines.first(), ";");
  EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{";", "; End of File: /p/Templates.lst", ";"}));
  const QList<TemplateEntry> back = templateEntriesFromLines(lines);
  ASSERT_EQ(back.size(), 3);
  EXPECT_TRUE(back[1].isDivider());
  EXPECT_EQ(templateDivider().size(), 23);
}

TEST(TemplateListRules, AnAddedFileAlwaysGetsADescriptionThatReadsBack) {
  struct Case {
    const char *path, *description;
  };
  const Case cases[] = {{"/t/letter.rtf", "letter"}, {"/t/.profile", ".profile"}, {"/t/README", "README"},
                        {"/t/a.b.txt", "a.b"}, {"/t/;draft.rtf", "draft"}, {"/t/;.rtf", ".rtf"},
                        {"/t/;;", "(;;)"}, {"/t/two\nlines.htm", "two lines"}, {"/my.folder/readme", "readme"}};
  for (const Case &c : cases) {
    const QString d = templateDescriptionOf(QString::fromLatin1(c.path));
    EXPECT_EQ(d, QString::fromLatin1(c.description)) << c.path;
    EXPECT_TRUE(templateDescriptionProblem(d).isEmpty()) << c.path;
    // Written and read back, the pair stays a pair.
    const QList<TemplateEntry> back =
        templateEntriesFromLines(templateListLines({{d, QString::fromLatin1(c.path)}, {"Next", "/t/n"}}, "x"));
    ASSERT_EQ(back.size(), 2) << c.path;
    EXPECT_EQ(back[1].description, "Next") << c.path;
  }
  EXPECT_FALSE(templateDescriptionProblem(";x").isEmpty());
  EXPECT_FALSE(templateDescriptionProblem("").isEmpty());
}

TEST(TemplateListRules, AListThatWouldNotReadBackAsItsPairsIsRefusedBeforeWriting) {
  const struct {
    QList<TemplateEntry> entries;
    bool writable;
  } cases[] = {
      {{{"Letter", "/t/l.rtf"}, {templateDivider(), templateDivider()}}, true},
      {{{"Letter", "/t/l.rtf"}, {"Memo", ""}}, true},  // a last description without a path
      {{{"Letter", ""}, {"Memo", "/t/m.rtf"}}, false},
      {{{";Letter", "/t/l.rtf"}}, false},
      {{{"Letter", ";/t/l.rtf"}}, false},
      {{{"Letter", "/t/a\nb.rtf"}}, false},
      {{{"", "/t/l.rtf"}}, false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(templateListProblem(c.entries).isEmpty(), c.writable) << c.entries.first().description.toStdString();
    if (!c.writable) continue;
    const QList<TemplateEntry> back = templateEntriesFromLines(templateListLines(c.entries, "x"));
    ASSERT_EQ(back.size(), c.entries.size());
    for (qsizetype i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].path, c.entries[i].path);
  }
}

class TemplatesWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
    setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return pick; });
    setListFileChooser([this](QWidget *, const QString &, const QString &, const QString &, bool) {
      return pick.value_or(QString());
    });
  }
  void TearDown() override {
    setTextWindowPicker(nullptr);
    setListFileChooser({});
    frmTemplates::setRunner(nullptr);
    frmCustomTemplate::setRunner(nullptr);
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  Host host;
  std::optional<QString> pick;
};

TEST_F(TemplatesWindowTest, ChoosingHandsThePathAndADividerNothing) {
  writeFile("Templates.lst", ";\r\nLetter\r\n/t/letter.rtf\r\n;\r\n" + templateDivider().toUtf8() + "\r\n" +
                                 templateDivider().toUtf8() + "\r\n;\r\n");
  frmTemplates::setRunner([](frmTemplates &w) {
    w.lstDescription->setCurrentRow(1);
    w.Choose(0);  // a divider: nothing, the window stays
    w.lstDescription->setCurrentRow(0);
    w.action("Insert file into text")->trigger();
  });
  frmTemplates::showModal();
  EXPECT_EQ(host.value("ChosenTemplatePath").toString(), "/t/letter.rtf");
  EXPECT_EQ(host.value("TemplateInsertFlag").toInt(), 1);
  EXPECT_EQ(host.value("TemplateListIndex").toInt(), 0);
}

TEST_F(TemplatesWindowTest, OpeningAnotherListAsksAboutEdits) {
  writeFile("Templates.lst", "Letter\r\n/t/letter.rtf\r\n");
  const QString other = writeFile("other.lst", "Memo\r\n/t/memo.rtf\r\n");
  frmTemplates::setRunner([&](frmTemplates &w) {
    w.AddDivider();
    pick = other;
    prompts().queueAnswer(mb::Cancel);
    w.OpenTemplateList();
    EXPECT_EQ(w.entries.size(), 2);  // kept
    prompts().queueAnswer(mb::No);
    w.OpenTemplateList();
    EXPECT_EQ(w.entries.size(), 1);
    EXPECT_EQ(w.entries[0].description, "Memo");
  });
  frmTemplates::showModal();
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Save altered template list before another is opened?"));
}

TEST_F(TemplatesWindowTest, AFailedSaveKeepsTheOldListAndTheAlteredMark) {
  writeFile("Templates.lst", "Letter\r\n/t/letter.rtf\r\n");
  // A folder where the new list should be: the write fails.
  ASSERT_TRUE(QDir(folder()).mkdir("blocked.lst"));
  int altered = 0;
  frmTemplates::setRunner([&](frmTemplates &w) {
    w.AddDivider();
    pick = path("blocked.lst");
    EXPECT_FALSE(w.SaveTemplateList());
    altered = w.ListAltered;
    pick = std::nullopt;
    prompts().queueAnswer(mb::Yes);  // save on closing: the choice is cancelled
    prompts().queueAnswer(mb::No);   // asked again: leave it
  });
  frmTemplates::showModal();
  EXPECT_EQ(altered, 1);
  EXPECT_EQ(readFile("Templates.lst"), QByteArray("Letter\r\n/t/letter.rtf\r\n"));
  QStringList texts;
  for (const MessageRequest &m : prompts().messages) texts << m.text;
  EXPECT_TRUE(texts.join("|").contains("Cannot save this file :"));
  EXPECT_EQ(texts.filter("Save altered template list before exiting?").size(), 2);
}

TEST_F(TemplatesWindowTest, AListThatCannotBeReadIsNeverWrittenOver) {
  // A folder where the list should be: it cannot be read, whoever runs.
  const QString list = path("VH_SB-CustomTemplates.lst");
  ASSERT_TRUE(QDir().mkpath(list + "/inside"));
  frmCustomTemplate::setRunner([](frmCustomTemplate &w) {
    EXPECT_EQ(w.lstTemplates->count(), 0);
    w.txtCustomTemplate->setText("*.md");
    w.cmdStoreTemplate->click();
    w.Proceed();
  });
  prompts().clear();
  EXPECT_EQ(frmCustomTemplate::ask(list, "*.*"), std::optional<QString>("*.md"));
  QStringList texts;
  for (const MessageRequest &m : prompts().messages) texts << m.text;
  ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[0].startsWith("Cannot read this file :")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].contains("It is a folder.")) << texts[0].toStdString();
  EXPECT_TRUE(QFileInfo(list + "/inside").isDir()) << "the folder stays as it was";
}

TEST_F(TemplatesWindowTest, PatternsAreTakenAndWrittenOnlyWhenChanged) {
  const QString list = writeFile("VH_SB-CustomTemplates.lst", "*.rtf\r\n\r\n*.txt\r\n");
  const QDateTime before = QFileInfo(list).lastModified();
  frmCustomTemplate::setRunner([](frmCustomTemplate &w) {
    w.lstTemplates->setCurrentRow(2);
    w.cmdGetTemplate->click();
    w.Proceed();
  });
  EXPECT_EQ(frmCustomTemplate::ask(list, "*.*"), std::optional<QString>("*.txt"));
  EXPECT_EQ(QFileInfo(list).lastModified(), before);
  frmCustomTemplate::setRunner([](frmCustomTemplate &w) {
    w.txtCustomTemplate->setText("*.md");
    w.cmdStoreTemplate->click();
    w.txtCustomTemplate->setText("  ");
    w.Proceed();  // an empty box keeps the pattern that came in
  });
  EXPECT_EQ(frmCustomTemplate::ask(list, "*.doc"), std::optional<QString>("*.doc"));
  EXPECT_EQ(readFile("VH_SB-CustomTemplates.lst"), QByteArray("*.rtf\r\n\r\n*.txt\r\n*.md\r\n"));
  frmCustomTemplate::setRunner([](frmCustomTemplate &w) { w.Cancel(); });
  EXPECT_EQ(frmCustomTemplate::ask(list, "*.doc"), std::nullopt);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(TemplateListRules, APathWithoutAFolderLiesBesideItsList) {
  EXPECT_EQ(templateFilePath("Templates/page.htm", "/suite/VH_Pagewright/NET_TMPL.LST"),
            "/suite/VH_Pagewright/Templates/page.htm");
  EXPECT_EQ(templateFilePath("/t/page.htm", "/suite/NET_TMPL.LST"), "/t/page.htm");
  EXPECT_EQ(templateFilePath("C:\\Texts\\page.htm", "/suite/NET_TMPL.LST"), "C:\\Texts\\page.htm");
  EXPECT_EQ(templateFilePath("", "/suite/NET_TMPL.LST"), "");
}

}  // namespace
}  // namespace vh
