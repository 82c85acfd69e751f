#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "xml_viewer/companion_windows/test_tagscope.h"
#include "common/core/window_placement.h"
#include "xml_viewer/viewer/tagscope_settings.h"
#include "common/text_windows/locate_window.h"
#include <QLineEdit>

namespace vh::xml::test {
namespace {

class TagscopeSettings : public TagscopeTest {
 protected:
  QList<QByteArray> lines() const {
    QList<QByteArray> l = readFile(QStringLiteral("VH_Tagscope.ini")).split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }
};

TEST_F(TagscopeSettings, AFirstStartSaysTheFileIsMissingAndWritesSixtyEightLinesAtExit) {
  w().startUp({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("VH_Tagscope.ini")));
  w().close();
  const QList<QByteArray> l = lines();
  ASSERT_EQ(l.size(), 68);
  for (const QByteArray &one : l) EXPECT_TRUE(one.endsWith('\r'));
  EXPECT_EQ(l[5], "9\r");
  EXPECT_EQ(l[6], "Courier New\r");
  EXPECT_EQ(l[26], "1\r");
  EXPECT_EQ(l[45], "567\r");
  EXPECT_EQ(l[7], "0\r");
  EXPECT_EQ(l[67], "\r");
}

// A window still open at exit keeps its choices in the settings file:
// they are taken before the file is written, not after.
TEST_F(TagscopeSettings, AWindowOpenAtExitHasItsChoicesInTheFile) {
  w().startUp({});
  w().show();
  trigger("mnuEdit_Locate");  // F9
  LocateWindow *locate = w().locateWindow();
  ASSERT_NE(locate, nullptr);
  locate->LocString->setText(QStringLiteral("Wörter"));
  w().close();
  const QList<QByteArray> l = lines();
  ASSERT_EQ(l.size(), 68);
  EXPECT_EQ(l[line::LocateString - 1], "W\xF6rter\r");
}

TEST_F(TagscopeSettings, TheMissingFileBoxIsTitledWithTheCurrentFolder) {
  w().startUp({});
  ASSERT_EQ(prompts().messages.size(), 1);
  const MessageRequest &m = prompts().messages[0];
  EXPECT_EQ(m.text, QStringLiteral("Cannot locate the following program/file:\r\n\r\n") +
                        QDir::toNativeSeparators(settingsPath()) + QStringLiteral("\r\n"));
  EXPECT_EQ(m.icon, mb::Exclamation);
  EXPECT_EQ(m.title, QDir::toNativeSeparators(QDir::currentPath()));
}

TEST_F(TagscopeSettings, TheShippedFileIsReadWithoutAWordAndHoldsTheFirstStartValues) {
  const QByteArray shipped = tagscopeShippedSettings();
  EXPECT_FALSE(shipped.contains(folder().toUtf8())) << "the file of one machine names none of its folders";
  writeFile(QStringLiteral("VH_Tagscope.ini"), shipped);
  const QString before = QDir::currentPath();
  w().startUp({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QDir::currentPath(), before);
  w().close();
  const QList<QByteArray> l = lines();
  ASSERT_EQ(l.size(), 68);
  EXPECT_EQ(l[0], "\r");
  EXPECT_EQ(l[5], "9\r");
  EXPECT_EQ(l[6], "Courier New\r");
  EXPECT_EQ(l[26], "1\r");
  EXPECT_EQ(l[45], "567\r");
}

TEST_F(TagscopeSettings, EveryLineIsReadBackAndWrittenInItsPlace) {
  QByteArray file;
  for (int i = 1; i <= 80; ++i) {
    if (i == line::CurrentFolder) file += "/no/such/folder";
    else if (i == line::IconStyle) file += "2";
    else if (i == line::SplitterPosition) file += "260";
    else if (i == line::MainWidth) file += "40000";  // wider than 16 bits hold
    else if (i == line::Reserved07 || i == line::SectionFontName || i == line::LocateString) file += "text " + QByteArray::number(i);
    else if (i == line::MainLeft) file += "&H10";
    else if (i == line::TreeBackColour) file += "&H9D9493";
    else if (i == line::XmlBackColour) file += "&hFFFF";
    else file += QByteArray::number(i);
    file += "\r\n";
  }
  writeFile(QStringLiteral("VH_Tagscope.ini"), file);
  const QString before = QDir::currentPath();
  w().startUp({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QDir::currentPath(), before);  // the saved folder does not exist
  EXPECT_EQ(w().settings.number(line::IconStyle), 2);
  EXPECT_EQ(w().SplitterPosition, 260);
  EXPECT_EQ(w().settings.number(line::MainWidth), 40000);
  EXPECT_EQ(w().settings.text(line::LocateString), u"text 68");
  EXPECT_EQ(w().settings.number(line::LocateHighlightText), 67);
  EXPECT_EQ(w().settings.number(line::MainLeft), 16);
  EXPECT_EQ(w().settings.number(line::TreeBackColour), 0x9D9493);
  EXPECT_EQ(w().settings.number(line::XmlBackColour), -1);
  w().close();
  const QList<QByteArray> l = lines();
  ASSERT_EQ(l.size(), 68);  // lines past 68 are dropped
  for (int i = 1; i <= 68; ++i) {
    if (i <= line::MainHeight || i == line::SplitterPosition || i == line::TreeBackColour || i == line::XmlBackColour) continue;
    EXPECT_EQ(l[i - 1], file.split('\n')[i - 1]) << "line " << i;
  }
  EXPECT_EQ(l[0], QByteArray("/no/such/folder\r"));
  EXPECT_EQ(l[line::TreeBackColour - 1], QByteArray("10327187\r"));
}

TEST_F(TagscopeSettings, ALineFeedInsideALineKeepsEveryLaterLineInItsPlace) {
  QList<QByteArray> given = tagscopeShippedSettings().split('\n');
  given.removeLast();
  for (QByteArray &l : given) l.chop(1);  // the CR
  ASSERT_EQ(given.size(), 68);
  given[line::LocateDelimiters - 1] = ",;\n";
  given[line::LocateDelimiters2 - 1] = ",;\n";
  given[line::LocateHighlightBack - 1] = "&H80";
  given[line::LocateHighlightText - 1] = "255";
  given[line::LocateString - 1] = "needle";
  const QByteArray file = given.join("\r\n") + "\r\n";
  writeFile(QStringLiteral("VH_Tagscope.ini"), file);
  w().startUp({});
  EXPECT_EQ(w().settings.text(line::LocateDelimiters), QStringLiteral(",;\n"));
  EXPECT_EQ(w().settings.text(line::LocateDelimiters2), QStringLiteral(",;\n"));
  EXPECT_EQ(w().settings.number(line::LocateHighlightBack), 128);
  EXPECT_EQ(w().settings.number(line::LocateHighlightText), 255);
  EXPECT_EQ(w().settings.text(line::LocateString), QStringLiteral("needle"));
  w().close();
  const QByteArray written = readFile(QStringLiteral("VH_Tagscope.ini"));
  EXPECT_TRUE(written.endsWith(",;\n\r\n,;\n\r\n128\r\n255\r\nneedle\r\n")) << written.right(40).toStdString();
  EXPECT_EQ(written.count("\r\n"), 68);
}

TEST_F(TagscopeSettings, ASavedFolderBecomesCurrentUnlessAFileIsNamed) {
  QDir().mkpath(path(QStringLiteral("saved")));
  QByteArray file = path(QStringLiteral("saved")).toUtf8() + "\r\n";
  writeFile(QStringLiteral("VH_Tagscope.ini"), file);
  const QString before = QDir::currentPath();
  w().startUp({data(QStringLiteral("none.xml"))});
  EXPECT_EQ(QDir::currentPath(), before);
  frmXML second;
  second.startUp({});
  EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(path(QStringLiteral("saved"))).canonicalPath());
  QDir::setCurrent(before);
}

TEST_F(TagscopeSettings, AWindowWiderThanSixteenBitsIsStored) {
  w().startUp({});
  w().resize(2300, 700);  // 34,500 twips, and the frame
  const int whole = placementOf(&w()).width;
  ASSERT_GE(whole, 2300 * 15);
  w().close();
  EXPECT_EQ(lines()[3].trimmed().toInt(), whole);
}

TEST_F(TagscopeSettings, ASettingsFileThatCannotBeWrittenAtExitGivesTheReason) {
  writeFile(QStringLiteral("VH_Tagscope.ini"), tagscopeShippedSettings());
  w().startUp({});
  // A folder in the file's place: the file cannot be written.
  QFile::remove(path(QStringLiteral("VH_Tagscope.ini")));
  QDir().mkpath(path(QStringLiteral("VH_Tagscope.ini")));
  prompts().messages.clear();
  w().close();
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith(QLatin1String("Cannot save this file :\r\n\r\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("VH_Tagscope.ini\r\n\r\nThe error was probably triggered for the following "
                                          "reason : \r\n\r\n\"")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("Error: "))) << text.toStdString();
}

TEST_F(TagscopeSettings, ASettingsFileThatCannotBeReadIsLeftAsItIsAtExit) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path(QStringLiteral("VH_Tagscope.ini"))));
  w().startUp({});
  prompts().messages.clear();
  w().close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("could not be read when the program started")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QFileInfo(path(QStringLiteral("VH_Tagscope.ini"))).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

TEST_F(TagscopeSettings, AnXmlFileThatCannotBeSavedGivesTheReason) {
  writeFile(QStringLiteral("VH_Tagscope.ini"), tagscopeShippedSettings());
  w().startUp({});
  w().XML_contents->setSelText(QStringLiteral("<r/>"));
  QDir().mkpath(path(QStringLiteral("data/blocked.xml")));
  w().CurrentFile = data(QStringLiteral("blocked.xml"));
  prompts().messages.clear();
  trigger("mnuFile_Save");
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith(QLatin1String("Cannot save this file :"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("The error was probably triggered for the following reason : \r\n\r\n")))
      << text.toStdString();
  EXPECT_TRUE(w().XML_contents->dataChanged());
}

}  // namespace
}  // namespace vh::xml::test
