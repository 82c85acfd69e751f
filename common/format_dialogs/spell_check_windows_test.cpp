#include "common/format_dialogs/spell_check_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

class SpellCheckWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { Host::install(&host_); }
  void TearDown() override {
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    Host::install(nullptr);
  }
  test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }
  Host host_;
};

TEST_F(SpellCheckWindowsTest, CountsAreGroupedAndZeroShowsAsZero) {
  const std::pair<qint64, const char *> cases[] = {{0, "0"}, {7, "7"}, {1234, "1,234"}, {1234567, "1,234,567"}};
  for (const auto &[n, text] : cases) EXPECT_EQ(spellCount(n), QString::fromLatin1(text)) << n;
}

TEST_F(SpellCheckWindowsTest, TheStatisticsNameTheFileAndFolderAndCopyTheirReport) {
  struct Case {
    const char *caption, *name;
    QString folder;
  };
  const Case cases[] = {{"C:\\Texts\\letter.rtf", "letter.rtf", "C:\\Texts"},
                        {"/home/u/letter.txt", "letter.txt", "/home/u"},
                        {"Untitled", "Untitled", QDir::toNativeSeparators(QDir::currentPath())}};
  for (const Case &c : cases) {
    frmSpellCheckStats w({QString::fromLatin1(c.caption), 12345, 2100, 0, 0}, SpellCheckForm::Shared);
    EXPECT_EQ(w.lblCaption->text(), QString::fromLatin1(c.name));
    EXPECT_EQ(w.lblFolder->text(), c.folder) << c.caption;
    EXPECT_EQ(w.lblCharacters->text(), "12,345");
    EXPECT_EQ(w.lblMisspellings->text(), "0") << "none is shown as 0, not as nothing";
    w.cmdClip->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "\r\nFile: " + QString::fromLatin1(c.name) + "\r\nFolder: " + c.folder +
                                                     "\r\n\r\nWords: 2,100\r\nChars.: 12,345\r\n\r\nMispellings: 0\r\n"
                                                     "Replacements: 0\r\n");
  }
  frmSpellCheckStats scribe({"x", 1, 1, 1, 1}, SpellCheckForm::WordProcessor);
  EXPECT_EQ(scribe.cmdClip, nullptr) << "the word processor's form is its own";
}

TEST_F(SpellCheckWindowsTest, AMissingDictionaryNamesItsPackageAndNothingIsChecked) {
  QTemporaryDir empty;
  TextControl control;
  control.setText("We recieve teh letters.");
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) {
    s.optBritish->setChecked(true);
    s.cmdStart->click();
  });
  int checks = 0, shown = 0;
  frmSpellCheck::setRunner([&](frmSpellCheck &) { ++checks; });
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &) { ++shown; });
  int american = 1;
  prompts().clear();
  EXPECT_FALSE(RunSpellCheck(control, "t", american, nullptr, empty.path()));
  EXPECT_EQ(american, 0) << "the choice is kept all the same";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("hunspell-en-gb")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(checks + shown, 0);
  EXPECT_EQ(control.text(), "We recieve teh letters.");
}

TEST_F(SpellCheckWindowsTest, TheParametersDialogTakesTheUsersControlFont) {
  test::ScopedSettingsHost settings({"ControlFont.Use", "ControlFont.Name", "ControlFont.Size", "ControlFont.Bold"});
  settings.host().setSetting("ControlFont.Use", 1);
  settings.host().setSetting("ControlFont.Name", "DejaVu Serif");
  settings.host().setSetting("ControlFont.Size", 14);
  TextControl control;
  control.setText("teh text");
  QFont proceed, entire;
  frmStartSpellCheck::setRunner([&](frmStartSpellCheck &s) {
    proceed = s.cmdStart->font();
    entire = s.optEntireText->font();
    s.cmdCancel->click();
  });
  int american = 0;
  EXPECT_FALSE(RunSpellCheck(control, "t", american, nullptr));
  EXPECT_EQ(proceed.family(), "DejaVu Serif");
  EXPECT_EQ(proceed.pointSize(), 14);
  EXPECT_EQ(entire.family(), "DejaVu Serif");
}

TEST_F(SpellCheckWindowsTest, OnlyTheSelectionIsCheckedAndCancelChecksNothing) {
  TextControl control;
  control.setText(QString::fromUtf8("teh start, then recieve \xD0\x96\xD0\xB8 and a NUL ") + QChar(0) + " here");
  control.setSelStart(11);
  control.setSelLength(int(control.text().size()) - 11);
  bool proposed = false;
  frmStartSpellCheck::setRunner([&](frmStartSpellCheck &s) {
    proposed = s.optOnlySelection->isChecked();
    s.optAmerican->setChecked(true);
    s.cmdStart->click();
  });
  QStringList words;
  frmSpellCheck::setRunner([&](frmSpellCheck &c) {
    for (int i = 0; i < 50 && !c.currentWord().isEmpty(); ++i) {
      words << c.currentWord();
      c.cmdIgnore->click();
    }
  });
  SpellCheckStatistics seen;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) {
    seen.characters = st.lblCharacters->text().remove(',').toInt();
    seen.misspellings = st.lblMisspellings->text().toInt();
  });
  int american = 0;
  ASSERT_TRUE(RunSpellCheck(control, "t", american, nullptr));
  EXPECT_TRUE(proposed);
  ASSERT_FALSE(words.isEmpty());
  EXPECT_EQ(words.first(), "recieve") << "\"teh\" lies before the selection";
  EXPECT_FALSE(words.contains("teh"));
  EXPECT_EQ(seen.characters, int(control.text().size()) - 11);
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) { s.cmdCancel->click(); });
  words.clear();
  EXPECT_FALSE(RunSpellCheck(control, "t", american, nullptr));
  EXPECT_TRUE(words.isEmpty());
  EXPECT_EQ(american, 1) << "cancel keeps the last choice";
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Replacements land on the word shown, on every line of a text of several
// paragraphs, and mark the text changed.
TEST_F(SpellCheckWindowsTest, ReplacementsOnLaterLinesLandOnTheWordShown) {
  TextControl control;
  control.setText(QStringLiteral("First line is fine.\r\nWe recieve teh letters.\r\n\r\nAnd teh last."));
  control.setDataChanged(false);
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) {
    s.optAmerican->setChecked(true);
    s.cmdStart->click();
  });
  QStringList selected;
  frmSpellCheck::setRunner([&](frmSpellCheck &c) {
    for (int i = 0; i < 10 && !c.currentWord().isEmpty(); ++i) {
      selected << control.selText();
      c.txtReplacement->setText(c.currentWord() == "recieve" ? QStringLiteral("receive") : QStringLiteral("the"));
      c.cmdReplace->click();
    }
  });
  int replacements = -1;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) { replacements = st.lblReplacements->text().toInt(); });
  int american = 1;
  ASSERT_TRUE(RunSpellCheck(control, "t", american, nullptr));
  EXPECT_EQ(selected, QStringList({"recieve", "teh", "teh"}));
  EXPECT_EQ(control.text(), QStringLiteral("First line is fine.\r\nWe receive the letters.\r\n\r\nAnd the last."));
  EXPECT_EQ(replacements, 3);
  EXPECT_TRUE(control.dataChanged());
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// A long text shows the search's progress between two unknown words, and
// Esc there stops the check as "&Close" would, the text unchanged.
TEST_F(SpellCheckWindowsTest, ALongSearchShowsItsProgressAndEscStopsIt) {
  QString text;
  for (int i = 0; i < 300000; ++i) text += QStringLiteral("word ");
  text += QStringLiteral("zzkq");
  for (bool pressEsc : {false, true}) {
    TextControl control;
    control.setText(text);
    frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) {
      s.optAmerican->setChecked(true);
      s.cmdStart->click();
    });
    int steps = 0;
    QString progressText;
    frmSpellCheck::setProgressObserver([&](QProgressDialog &p) {
      ++steps;
      progressText = p.labelText();
      if (pressEsc) QTest::keyClick(&p, Qt::Key_Escape);
    });
    QStringList shown;
    frmSpellCheck::setRunner([&](frmSpellCheck &c) {
      shown << c.currentWord();
      c.cmdClose->click();
    });
    bool statistics = false;
    frmSpellCheckStats::setRunner([&](frmSpellCheckStats &) { statistics = true; });
    int american = 1;
    ASSERT_TRUE(RunSpellCheck(control, "t", american, nullptr));
    frmSpellCheck::setProgressObserver({});
    EXPECT_TRUE(progressText.contains(QStringLiteral("Esc"))) << progressText.toStdString();
    EXPECT_TRUE(statistics);
    EXPECT_EQ(control.text(), text);
    if (pressEsc) {
      EXPECT_EQ(steps, 1) << "the first Esc stops it";
      EXPECT_TRUE(shown.isEmpty()) << "stopped before the unknown word";
    } else {
      EXPECT_GT(steps, 1);
      EXPECT_EQ(shown, QStringList({"zzkq"}));
    }
  }
}

}  // namespace
}  // namespace vh
