#include "common/core/directory_lister.h"
#include "common/core/tree_file_picker.h"

#include <cstdio>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"
#include "common/core/rename_window.h"
#include "common/core/text_helpers.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class TreePickerTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings = std::make_unique<test::ScopedSettingsHost>(
        QStringList{"Picker.Left", "Picker.Top", "Picker.Width", "Picker.Height", "Picker.SplitterLeft",
                    "Picker.BackColour", "Picker.PatternBox", "PickerFolder"});
    QDir(folder()).mkpath("tables");
    for (const char *name : {"tables/b.tbx", "tables/a.tbx", "tables/c.TBX", "tables/notes.txt"})
      writeFile(name, "x");
    frmGetFileFromTree::setRunner([this](frmGetFileFromTree &w) {
      ++shown;
      title = w.windowTitle();
      if (drive) drive(w);
    });
  }
  void TearDown() override {
    frmGetFileFromTree::setRunner(nullptr);
    settings.reset();
    ProgramFolderTest::TearDown();
  }
  Host &host() { return Host::current(); }
  void request(const QString &pattern, const QString &title, const QString &path, int saveMode) {
    host().setValue("PickerPattern", pattern);
    host().setValue("PickerTitle", title);
    host().setValue("PickerPath", path);
    host().setValue("PickerSaveMode", saveMode);
    host().DialogResult = 0;
  }
  static QStringList listed(const frmGetFileFromTree &w) {
    QStringList names;
    for (int i = 0; i < w.ListItems->topLevelItemCount(); ++i) names << w.ListItems->topLevelItem(i)->text(0);
    return names;
  }
  std::unique_ptr<test::ScopedSettingsHost> settings;
  std::function<void(frmGetFileFromTree &)> drive;
  int shown = 0;
  QString title;
};

TEST_F(TreePickerTest, OpenModeHandsBackEverySelectedFileInListOrder) {
  request("*.tbx", "Select a text database to edit", path("tables/x.tbx"), 0);
  drive = [this](frmGetFileFromTree &w) {
    EXPECT_EQ(w.currentFolder(), path("tables"));  // the proposed path's folder
    EXPECT_EQ(listed(w), (QStringList{"a.tbx", "b.tbx", "c.TBX"}));  // the pattern ignores case
    EXPECT_EQ(w.lblFileCount->text(), "3");
    EXPECT_TRUE(w.txtFileName->text().isEmpty() || w.txtFileName->text() == "a.tbx");
    w.ListItems->setCurrentItem(w.ListItems->topLevelItem(2), 0, QItemSelectionModel::Select);
    w.ListItems->setCurrentItem(w.ListItems->topLevelItem(0), 0, QItemSelectionModel::Select);
    w.cmdOk->click();
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(title, "Select a text database to edit");
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().value("PickerPath").toString(), path("tables/a.tbx"));
  EXPECT_EQ(host().value("PickerChosenPaths").toStringList(), (QStringList{path("tables/a.tbx"), path("tables/c.TBX")}));
  // Reset at closing; the last folder kept for the next opening.
  EXPECT_EQ(host().value("PickerPattern").toString(), "*.*");
  EXPECT_EQ(host().value("PickerTitle").toString(), "");
  EXPECT_EQ(host().setting("PickerFolder").toString(), path("tables"));
  EXPECT_EQ(host().setting("Picker.PatternBox").toString(), "*.tbx");
  EXPECT_GT(host().setting("Picker.Width").toInt(), 0);
  EXPECT_GE(host().setting("Picker.SplitterLeft").toInt(), 40);

  // The next opening starts in the kept folder.
  request("*.txt", "", QString(), 0);
  drive = [this](frmGetFileFromTree &w) {
    EXPECT_EQ(w.currentFolder(), path("tables"));
    EXPECT_EQ(listed(w), QStringList{"notes.txt"});
    w.Cancel();
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(title, "Save data to disk");
}

// A name whose bytes are no text of the system's encoding shows stand-in
// characters that spell another file: picked, to open or to save over, it
// is refused, and that other file is never handed back.
TEST_F(TreePickerTest, ANameTheEncodingCannotGiveBackIsRefused) {
  const QByteArray folderBytes = QFile::encodeName(path("tables"));
  for (const QByteArray &name : {QByteArray("bad\xff name.txt"), QByteArray("bad\xef\xbf\xbd name.txt")}) {
    const QByteArray full = folderBytes + "/" + name;
    FILE *out = std::fopen(full.constData(), "w");
    ASSERT_TRUE(out);
    std::fputs("x", out);
    std::fclose(out);
  }
  const QString shown = QStringLiteral("bad\uFFFD name.txt");
  for (const int saveMode : {0, 1}) {
    request("*.txt", "t", path("tables/notes.txt"), saveMode);
    prompts().clear();
    int rows = 0;
    drive = [&](frmGetFileFromTree &w) {
      for (int i = 0; i < w.ListItems->topLevelItemCount(); ++i)
        if (w.ListItems->topLevelItem(i)->text(0) == shown) {
          ++rows;
          w.ListItems->setCurrentItem(w.ListItems->topLevelItem(i));
        }
      w.txtFileName->setText(shown);
      w.Accept();
      if (w.isVisible()) w.Cancel();
    };
    frmGetFileFromTree::showModal();
    EXPECT_EQ(rows, 2) << saveMode;
    EXPECT_NE(host().DialogResult, 1) << saveMode;
    ASSERT_FALSE(prompts().messages.isEmpty()) << saveMode;
    EXPECT_EQ(prompts().messages.first().text, unreachableNameText(shown)) << saveMode;
  }
}

TEST_F(TreePickerTest, OneFileAndATypedPath) {
  request("*.*", "t", QString(), 0);
  host().keepValue("PickerFolder", path("tables"));
  drive = [this](frmGetFileFromTree &w) {
    w.txtFileName->setText("b.tbx");
    QTest::keyClick(w.txtFileName, Qt::Key_Return);
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(host().value("PickerChosenPaths").toStringList(), QStringList{path("tables/b.tbx")});
  drive = [this](frmGetFileFromTree &w) {
    w.txtFileName->setText(path("elsewhere.tbx"));  // a full path stands as typed
    w.Accept();
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(host().value("PickerPath").toString(), path("elsewhere.tbx"));
}

TEST_F(TreePickerTest, AnEmptyNameIsRefusedAndCancelHandsBackNothing) {
  request("*.tbx", "t", path("tables/a.tbx"), 0);
  drive = [this](frmGetFileFromTree &w) {
    w.txtFileName->clear();
    w.Accept();
    EXPECT_TRUE(w.isVisible() || w.result() != QDialog::Accepted);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No file selected yet.");
    EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
    w.close();
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_EQ(host().value("PickerPath").toString(), "");
  EXPECT_TRUE(host().value("PickerChosenPaths").toStringList().isEmpty());
}

TEST_F(TreePickerTest, SaveModeAsksBeforeOverwriting) {
  request("*.tbx", "Save database to disk", path("tables/b.tbx"), 1);
  drive = [this](frmGetFileFromTree &w) {
    EXPECT_TRUE(w.saveMode());
    EXPECT_EQ(w.txtFileName->text(), "b.tbx");
    EXPECT_EQ(w.cmdOk->toolTip(), "Save data under file name entered");
    prompts().queueAnswer(mb::No);
    w.Accept();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Overwrite disk version of this file ?\r\n\r\n\"" + path("tables/b.tbx") + "\"");
    EXPECT_EQ(prompts().messages[0].icon, mb::Question);
    EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
    EXPECT_EQ(prompts().messages[0].defaultCode(), mb::No);  // Enter alone keeps the file
    EXPECT_EQ(host().value("PickerPath").toString(), "");  // stays open for another name
    EXPECT_NE(w.result(), QDialog::Accepted);
    prompts().queueAnswer(mb::Yes);
    w.Accept();
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().value("PickerPath").toString(), path("tables/b.tbx"));
  EXPECT_EQ(host().value("PickerSaveMode").toInt(), 0);
  // A new name is taken without a question.
  prompts().clear();
  request("*.tbx", "Save database to disk", path("tables/new.tbx"), 1);
  drive = [](frmGetFileFromTree &w) { w.Accept(); };
  frmGetFileFromTree::showModal();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(host().value("PickerPath").toString(), path("tables/new.tbx"));
}

TEST_F(TreePickerTest, ASaveNameRuleIsAppliedBeforeTheOverwriteQuestion) {
  TreePickerOptions options;
  options.saveNameRule = [](const QString &p) { return p.endsWith(".tbx") ? p : p + ".tbx"; };
  request("*.tbx", "Save database to disk", path("tables/a.tbx"), 1);
  drive = [this](frmGetFileFromTree &w) {
    w.txtFileName->setText("b");
    prompts().queueAnswer(mb::Yes);
    w.Accept();
  };
  frmGetFileFromTree::showModal(nullptr, options);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Overwrite disk version of this file ?\r\n\r\n\"" + path("tables/b.tbx") + "\"");
  EXPECT_EQ(host().value("PickerPath").toString(), path("tables/b.tbx"));
  // An open takes the name as it stands.
  prompts().clear();
  request("*.*", "t", QString(), 0);
  drive = [](frmGetFileFromTree &w) {
    w.SetTreePath(w.currentFolder());
    w.txtFileName->setText("notes.txt");
    w.Accept();
  };
  host().setValue("PickerPath", path("tables/notes.txt"));
  frmGetFileFromTree::showModal(nullptr, options);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(host().value("PickerPath").toString().endsWith("notes.txt"));
}

TEST_F(TreePickerTest, ThePatternBoxRefillsTheList) {
  request("*.tbx", "t", path("tables/a.tbx"), 0);
  drive = [](frmGetFileFromTree &w) {
    EXPECT_EQ(w.txtSearchSpec->count(), 18);
    EXPECT_EQ(w.txtSearchSpec->itemText(12), "*.dbf;*.tbx;*.mdb;*.accdb");
    w.txtSearchSpec->setEditText("*.txt;*.tbx");
    EXPECT_EQ(listed(w).size(), 4);
    w.Cancel();
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(Host::current().setting("Picker.PatternBox").toString(), "*.txt;*.tbx");
}

// What the plain list and the image viewer's stepping take from a folder:
// files only (a link counts as what it points to), hidden names left out,
// case ignored in the patterns and in the order, names of one spelling but
// for case in a fixed order.
TEST_F(TreePickerTest, MatchingFilesAreTheFolderFilesInNameOrder) {
  QDir(folder()).mkpath("mixed/sub.txt");
  for (const char *name : {"mixed/b.txt", "mixed/A.TXT", "mixed/a.txt", "mixed/c.rtf", "mixed/.hidden.txt",
                           "mixed/Zeta.Txt", "mixed/noext"})
    writeFile(name, "x");
  ASSERT_TRUE(QFile::link(path("mixed/c.rtf"), path("mixed/link.txt")));
  ASSERT_TRUE(QFile::link(path("mixed/gone"), path("mixed/broken.txt")));
  ASSERT_TRUE(QFile::link(path("mixed/sub.txt"), path("mixed/folder-link.txt")));
  const struct {
    const char *patterns;
    QStringList names;
  } cases[] = {
      {"*.txt", {"A.TXT", "a.txt", "b.txt", "link.txt", "Zeta.Txt"}},
      {"*.*", {"A.TXT", "a.txt", "b.txt", "c.rtf", "link.txt", "noext", "Zeta.Txt"}},
      {"", {"A.TXT", "a.txt", "b.txt", "c.rtf", "link.txt", "noext", "Zeta.Txt"}},
      {"*.RTF; noext", {"c.rtf", "noext"}},
      {"*.doc", {}},
  };
  for (const auto &c : cases) EXPECT_EQ(listMatchingFiles(path("mixed"), c.patterns), c.names) << c.patterns;
  EXPECT_TRUE(listMatchingFiles(path("mixed/b.txt"), "*.*").isEmpty());
  EXPECT_TRUE(listMatchingFiles(path("mixed/none"), "*.*").isEmpty());
  EXPECT_TRUE(listMatchingFiles(QString(), "*.*").isEmpty());
}

TEST_F(TreePickerTest, TheNameBoxKeysStampTitleCaseAndClose) {
  request("*.tbx", "t", path("tables/a.tbx"), 1);
  drive = [](frmGetFileFromTree &w) {
    const QString stamp = insertDateStamp(QString(), QDate::currentDate());
    w.txtFileName->setText("photo.jpg");
    QTest::keyClick(w.txtFileName, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w.txtFileName->text(), "photo" + stamp + ".jpg");  // before the extension's dot
    w.txtFileName->setText("the cat in the hat");
    QTest::keyClick(w.txtFileName, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(w.txtFileName->text(), "the_cat_in_the_hat");  // blanks to "_" only
    w.txtFileName->setText("the cat in the hat");
    QTest::keyClick(w.txtFileName, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.txtFileName->text(), "The_Cat_in_the_Hat");
    QTest::keyClick(w.txtFileName, Qt::Key_Escape);
  };
  frmGetFileFromTree::showModal();
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_EQ(host().value("PickerPath").toString(), "");
  EXPECT_EQ(host().value("PickerSaveMode").toInt(), 0);
}

}  // namespace
}  // namespace vh
