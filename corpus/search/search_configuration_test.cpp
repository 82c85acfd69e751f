#include "corpus/search/search_configuration.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <sys/stat.h>

#include "common/platform/system/drives.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/search_parameters_window.h"

namespace vh::corpus {
namespace {

TEST(SearchConfiguration, TheLineAfterALabelIsItsValueWhateverItBeginsWith) {
  QStringList values;
  for (int i = 0; i < kConfigurationEntries; ++i) values << QStringLiteral("v%1").arg(i);
  values[1] = QStringLiteral("=>x");
  values[3] = QString();
  values[7] = QStringLiteral(";");
  values[8] = QStringLiteral(";;");
  const QByteArray bytes = writeConfiguration(values);
  EXPECT_TRUE(bytes.startsWith("=> Search range:\r\nv0\r\n=> Search string 1:\r\n=>x\r\n"));
  EXPECT_EQ(readConfigurationValues(bytes), values);
}

TEST(SearchConfiguration, CommentsBetweenEntriesAreSkippedAndExtraValuesIgnored) {
  QByteArray bytes = "; my configuration\r\n=> Search range:\r\nFrom first file\r\n\r\n; note\r\n"
                     "=> Search string 1:\r\n\r\nloose value\r\n";
  for (int i = 0; i < 30; ++i) bytes += "more\r\n";
  const QStringList values = readConfigurationValues(bytes);
  ASSERT_EQ(values.size(), kConfigurationEntries);
  EXPECT_EQ(values[0], "From first file");
  EXPECT_EQ(values[1], "");  // an empty string right after its label
  EXPECT_EQ(values[2], "loose value");
}

// Search strings and list paths in any script survive a save; a file an
// editor saved with its own line ends or a UTF-8 mark reads every entry in
// its place.
TEST(SearchConfiguration, EveryCharacterAndLineEndReadsBack) {
  QStringList values;
  for (int i = 0; i < kConfigurationEntries; ++i) values << QStringLiteral("v%1").arg(i);
  values[1] = QStringLiteral("\u0441\u043b\u043e\u0432\u043e");  // Cyrillic
  values[3] = QStringLiteral("\u00c4rger");
  values[17] = QStringLiteral("/home/u/\u0421\u043f\u0438\u0441\u043a\u0438/\u00e4 b.lst");
  values[19] = QStringLiteral("/home/u/caf\u00e9 lists/x.lst");
  EXPECT_EQ(readConfigurationValues(writeConfiguration(values)), values);

  const QByteArray crlf = "=> Search range:\r\nFrom first file\r\n=> Search string 1:\r\n\xc4rger\r\n"
                          "=> Position in word:\r\nEntire word\r\n";
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  QByteArray lf = crlf, cr = crlf;
  lf.replace("\r\n", "\n");
  cr.replace("\r\n", "\r");
  const QByteArray utf8 = "\xef\xbb\xbf" + QByteArray(crlf).replace("\xc4", "\xc3\x84");
  for (const Case &c : {Case{"CR LF", crlf}, Case{"LF", lf}, Case{"CR", cr}, Case{"UTF-8 with mark", utf8}}) {
    const QStringList read = readConfigurationValues(c.bytes);
    ASSERT_EQ(read.size(), 3) << c.name;
    EXPECT_EQ(read[0], "From first file") << c.name;
    EXPECT_EQ(read[1], QStringLiteral("\u00c4rger")) << c.name;
    EXPECT_EQ(read[2], "Entire word") << c.name;
  }
}

TEST(SearchConfiguration, NamesAndWords) {
  EXPECT_EQ(withConfigurationExtension("a"), "a.cfg");
  EXPECT_EQ(withConfigurationExtension("A.CFG"), "A.CFG");
  EXPECT_EQ(configurationRange("Only checked files"), 4);
  EXPECT_EQ(configurationRange("everything"), -1);
  EXPECT_EQ(configurationPositionText(3), "Entire word");
  EXPECT_EQ(configurationPosition("At end of word"), 2);
}

class ConfigurationWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    frmConfigGetFile::setRunner({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(ConfigurationWindowTest, SavedFromTheButtonAndLoadedThroughTheChooserWithASemicolonDelimiter) {
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  ParamsWindowServices services;
  QString saveAnswer = path("configs/mine");
  QDir().mkpath(path("configs"));
  services.chooseSaveFile = [&](int mode, const QString &) {
    EXPECT_EQ(mode, 21);
    return saveAnswer;
  };
  QString explored;
  services.exploreFolder = [&](const QString &folder) { explored = folder; };
  frmParams w(store, settings, services);
  w.LocString1->setText(QStringLiteral("alpha"));
  w.LocString2->clear();
  w.txtFindDelimiterLeft->setText(QStringLiteral(";"));
  w.txtFindDelimiterRight->setText(QStringLiteral("=>"));
  w.txtFlankingWords->setText(QStringLiteral("7"));
  w.rangeButtons[4]->setChecked(true);
  w.cboSearchPos_1->setCurrentIndex(3);
  w.chkCaseSensitive->setChecked(true);
  prompts().queueAnswer(mb::Yes);
  w.findChild<QPushButton *>(QStringLiteral("cmdSaveConfig"))->click();
  const QString file = path("configs/mine.cfg");
  ASSERT_TRUE(QFile::exists(file));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text,
            "Configuration file saved:\r\n\r\n\"" + file + "\"\r\n\r\nExplore this folder now?");
  EXPECT_EQ(explored, path("configs"));

  // Another state, then the configuration chosen in the chooser.
  w.LocString1->setText(QStringLiteral("beta"));
  w.txtFindDelimiterLeft->setText(QStringLiteral("["));
  w.txtFlankingWords->setText(QStringLiteral("2"));
  w.rangeButtons[0]->setChecked(true);
  w.chkCaseSensitive->setChecked(false);
  settings.set(config_line::ConfigurationFolder, path("configs"));
  int shown = 0;
  frmConfigGetFile::setRunner([&](frmConfigGetFile &chooser) {
    ++shown;
    ASSERT_EQ(chooser.File1->count(), 1);
    EXPECT_TRUE(chooser.txtConfigFile->toPlainText().contains("=> Left delimiter for finds:\n;\n"));
    chooser.cmdLoadPreset->click();
  });
  w.findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w.LocString1->text(), "alpha");
  EXPECT_EQ(w.LocString2->text(), "");
  EXPECT_EQ(w.txtFindDelimiterLeft->text(), ";");
  EXPECT_EQ(w.txtFindDelimiterRight->text(), "=>");
  EXPECT_EQ(w.txtFlankingWords->text(), "7");
  EXPECT_TRUE(w.rangeButtons[4]->isChecked());
  EXPECT_EQ(w.cboSearchPos_1->currentIndex(), 3);
  EXPECT_TRUE(w.chkCaseSensitive->isChecked());
  // "NO" for the COCOA filter leaves the box grey, which counts as off.
  EXPECT_EQ(w.chkCocoa->checkState(), Qt::PartiallyChecked);
  w.storeParameters();
  EXPECT_EQ(store.useCocoa, 0);
}

// A configuration written by hand with comments between labels and their
// values loads every value into its own control; a ";" that is a value
// stays one.
TEST_F(ConfigurationWindowTest, CommentsBetweenALabelAndItsValueAreSkippedOnLoading) {
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  writeFile("configs/hand.cfg",
            "; my settings\r\n=> Search range:\r\n; which texts\r\nOnly checked files\r\n"
            "=> Search string 1:\r\n; the word\r\n;; first of all\r\nrain\r\n"
            "=> Position in word:\r\nEntire word\r\n=> Search string 2:\r\n\r\n"
            "=> Position in word:\r\n; as in\r\n\r\nAt end of word\r\n=> Search for two strings:\r\nNO\r\n"
            "=> Use delimiters for finds:\r\nYES\r\n=> Left delimiter for finds:\r\n;\r\n"
            "=> Right delimiter for finds:\r\n; closing\r\n]\r\n=> Case-sensitive search:\r\nNO\r\n"
            "=> Return sentence context:\r\nNO\r\n=> Allow finds across sentences:\r\nNO\r\n"
            "=> No. of flanking items:\r\n; words of context\r\n7\r\n");
  settings.set(config_line::ConfigurationFolder, path("configs"));
  frmConfigGetFile::setRunner([](frmConfigGetFile &chooser) { chooser.cmdLoadPreset->click(); });
  frmParams w(store, settings, ParamsWindowServices{});
  w.findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
  EXPECT_TRUE(w.rangeButtons[CheckedFiles]->isChecked());
  EXPECT_EQ(w.LocString1->text(), "rain");
  EXPECT_EQ(w.cboSearchPos_1->currentIndex(), 3);
  EXPECT_EQ(w.LocString2->text(), "");
  EXPECT_EQ(w.cboSearchPos_2->currentIndex(), 2);
  EXPECT_TRUE(w.chkUseDelimiters->isChecked());
  EXPECT_EQ(w.txtFindDelimiterLeft->text(), ";");
  EXPECT_EQ(w.txtFindDelimiterRight->text(), "]");
  EXPECT_EQ(w.txtFlankingWords->text(), "7");
}

// The switches that a click stores at once keep the loaded configuration's
// values when the window is then left by "&Exit", as the strings and the
// find delimiters do, so that no half of a configuration is in force.
TEST_F(ConfigurationWindowTest, SwitchesStoredAtOnceKeepTheLoadedConfigurationWithoutConcluding) {
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  QStringList values;
  for (int i = 0; i < kConfigurationEntries; ++i) values << QStringLiteral("YES");
  values[0] = QStringLiteral("From first file");
  values[1] = QStringLiteral("rain");
  values[2] = QStringLiteral("Anywhere in word");
  values[3] = QStringLiteral("town");
  values[4] = QStringLiteral("Anywhere in word");
  values[7] = QStringLiteral("<");
  values[8] = QStringLiteral(">");
  values[12] = QStringLiteral("4");
  values[14] = QStringLiteral("Words");
  values[15] = QStringLiteral("3");
  values[16] = values[18] = QStringLiteral("NO");
  values[17] = values[19] = QString();
  values[21] = QStringLiteral("NO");
  values[25] = QStringLiteral("NO");
  writeFile("configs/all.cfg", writeConfiguration(values));
  settings.set(config_line::ConfigurationFolder, path("configs"));
  frmConfigGetFile::setRunner([](frmConfigGetFile &chooser) { chooser.cmdLoadPreset->click(); });
  frmParams w(store, settings, ParamsWindowServices{});
  w.show();
  w.findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
  QAction *exit = nullptr;
  for (QAction *a : w.findChild<QMenuBar *>()->actions())
    if (a->text() == QLatin1String("&Exit")) exit = a;
  ASSERT_TRUE(exit);
  exit->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(store.searchString2, "town");
  EXPECT_EQ(store.findDelimiterLeft, "<");
  const std::pair<const char *, int> switches[] = {
      {"frame search", store.frameSearch},         {"line breaks", store.keepLineBreaks},
      {"across sentences", store.sentenceBoundary}, {"no finds", store.listNoFinds},
      {"sentences", store.returnSentences},          {"heed case", 1 - store.ignoreCase},
  };
  for (const auto &[name, value] : switches) EXPECT_EQ(value, 1) << name;
  EXPECT_EQ(store.useCocoa, 0);
}

TEST_F(ConfigurationWindowTest, AFailedWriteIsReportedNotCalledSaved) {
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  ParamsWindowServices services;
  services.chooseSaveFile = [&](int, const QString &) { return path("missing/folder/x.cfg"); };
  frmParams w(store, settings, services);
  w.findChild<QPushButton *>(QStringLiteral("cmdSaveConfig"))->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_FALSE(prompts().messages.last().text.contains("Configuration file saved"));
  EXPECT_FALSE(QFile::exists(path("missing/folder/x.cfg")));
}

// A configuration an editor saved in its "Unicode" form loads by its
// characters; one that is no configuration file (a pipe, a device, a
// folder, a picture, one far too large) is said and leaves the window as
// it was, and a pipe never hangs it.
TEST_F(ConfigurationWindowTest, WideFilesLoadAndFilesThatAreNoConfigurationAreSaid) {
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  ParamsWindowServices services;
  QString answer;
  services.chooseFile = [&](int, const QString &) { return answer; };
  frmParams w(store, settings, services);
  frmConfigGetFile::setRunner([](frmConfigGetFile &chooser) { chooser.cmdGetFromDir->click(); });
  QPushButton *load = w.findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"));

  const QString text = QStringLiteral("=> Search range:\r\nFrom first file\r\n=> Search string 1:\r\n"
                                      "\u0441\u043b\u043e\u0432\u043e \u00e4\r\n");
  QByteArray wide("\xff\xfe");
  for (QChar c : text) wide.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
  answer = writeFile("wide.cfg", wide);
  load->click();
  EXPECT_EQ(w.LocString1->text(), QStringLiteral("\u0441\u043b\u043e\u0432\u043e \u00e4"));
  EXPECT_TRUE(w.rangeButtons[2]->isChecked());

  const QString pipe = path("pipe.cfg");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir().mkpath(path("folder.cfg"));
  QByteArray large(int(kLargestConfigurationBytes) + 10, 'a');
  const QStringList refused = {pipe, QStringLiteral("/dev/zero"), path("folder.cfg"),
                               writeFile("picture.cfg", QByteArray("=> Search string 1:\r\nzz\0\x01\x02\r\n", 26)),
                               writeFile("large.cfg", "=> Search string 1:\r\nzz\r\n" + large)};
  for (const QString &file : refused) {
    prompts().messages.clear();
    answer = file;
    load->click();
    EXPECT_EQ(w.LocString1->text(), QStringLiteral("\u0441\u043b\u043e\u0432\u043e \u00e4")) << file.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << file.toStdString();
    EXPECT_TRUE(prompts().messages.last().text.contains(file)) << file.toStdString();
    EXPECT_TRUE(prompts().messages.last().text.contains("Cannot load the following file:")) << file.toStdString();
  }
}

// A configuration saved on Windows names its input lists "C:\\..."; they
// load from where the drive table puts that drive, whatever their case.
TEST_F(ConfigurationWindowTest, InputListsInWindowsFormLoadThroughTheDriveTable) {
  Drive c;
  c.letter = QChar(u'C');
  c.root = path("c");
  setDriveTableOverride({c});
  writeFile(QStringLiteral("c/Lists/W\u00f6rter.lst"), "eins\r\nzwei\r\n");
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  ParamsWindowServices services;
  frmParams w(store, settings, services);
  QStringList values;
  for (int i = 0; i < kConfigurationEntries; ++i) values << QString();
  values[0] = QStringLiteral("From first file");
  values[16] = QStringLiteral("YES");
  values[17] = QStringLiteral("C:\\LISTS\\w\u00f6rter.lst");
  const QString file = writeFile("win.cfg", writeConfiguration(values));
  settings.set(config_line::ConfigurationFolder, QFileInfo(file).absolutePath());
  frmConfigGetFile::setRunner([](frmConfigGetFile &chooser) {
    for (int i = 0; i < chooser.File1->count(); ++i)
      if (chooser.File1->item(i)->text() == "win.cfg") chooser.File1->setCurrentRow(i);
    chooser.cmdLoadPreset->click();
  });
  w.findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
  clearDriveTableOverride();
  EXPECT_EQ(w.filWordList[0]->text(), path(QStringLiteral("c/Lists/W\u00f6rter.lst")));
  EXPECT_TRUE(w.chkUseInputList[0]->isChecked());
  EXPECT_EQ(w.InputWordList[0]->count(), 2);
}

// A save that cannot be written whole (a full disk, a pipe, a folder by
// the name) keeps the old file as it was and is never called saved.
TEST_F(ConfigurationWindowTest, ASaveThatCannotBeWrittenWholeKeepsTheOldFile) {
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  ParamsWindowServices services;
  QString answer;
  services.chooseSaveFile = [&](int, const QString &) { return answer; };
  frmParams w(store, settings, services);
  w.LocString1->setText(QStringLiteral("new string"));
  const QByteArray old = "=> Search range:\r\nFrom first file\r\n=> Search string 1:\r\nold\r\n";
  const QString kept = writeFile("kept.cfg", old);
  const QString pipe = path("pipe.cfg");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir().mkpath(path("folder.cfg"));
  struct Case {
    const char *name;
    QString target;
    bool limited;
  };
  for (const Case &c : {Case{"full disk", kept, true}, Case{"pipe", pipe, false}, Case{"folder", path("folder.cfg"), false}}) {
    prompts().messages.clear();
    answer = c.target;
    prompts().queueAnswer(mb::Yes);  // replace
    {
      std::optional<vh::test::WriteLimit> limit;
      if (c.limited) limit.emplace(40);
      w.findChild<QPushButton *>(QStringLiteral("cmdSaveConfig"))->click();
    }
    bool calledSaved = false, saidFailed = false;
    for (const auto &m : prompts().messages) {
      calledSaved = calledSaved || m.text.startsWith(QStringLiteral("Configuration file saved:"));
      saidFailed = saidFailed || m.text.startsWith(QStringLiteral("Cannot save this file :"));
    }
    EXPECT_FALSE(calledSaved) << c.name;
    EXPECT_TRUE(saidFailed) << c.name;
  }
  QFile f(kept);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), old);
  EXPECT_TRUE(QFileInfo(path("folder.cfg")).isDir());
}

TEST_F(ConfigurationWindowTest, GetFileFromDirectoryCancelledKeepsTheChooserOpen) {
  CorpusSettings settings;
  QString answer;
  frmConfigGetFile chooser(settings, [&](int, const QString &) { return answer; });
  chooser.cmdGetFromDir->click();
  EXPECT_FALSE(chooser.accepted());
  answer = writeFile("x.cfg", "=> Search range:\r\nFrom first file\r\n");
  chooser.cmdGetFromDir->click();
  EXPECT_TRUE(chooser.accepted());
  EXPECT_EQ(settings.text(config_line::ConfigurationFile), answer);
}

}  // namespace
}  // namespace vh::corpus
