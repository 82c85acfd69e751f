#include "common/text_windows/appearance_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/core/appearance_scheme.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/text_windows_host.h"

namespace vh {
namespace {

TEST(AppearanceScheme, WrittenAndReadBack) {
  AppearanceScheme s;
  s.toolBar = false;
  s.buttonSize = 4;
  s.menuFontName = QStringLiteral("DejaVu Sans");
  s.menuFontSize = 11;
  s.menuFontBold = true;
  const QString text = appearanceSchemeText(s);
  EXPECT_EQ(text, QStringLiteral("Show Toolbar:\tNo\r\nShow Dockstrip:\tYes\r\nButton Size:\t4 | Very large\r\n"
                                 "Menu font name:\tDejaVu Sans\r\nMenu font size:\t11\r\nMenu font bold:\tYes\r\n"));
  EXPECT_EQ(readAppearanceScheme(text, false), s);
  s.treeFont = true;
  s.treeFontName = QStringLiteral("Liberation Mono");
  s.treeFontSize = 9;
  EXPECT_EQ(readAppearanceScheme(appearanceSchemeText(s), true), s);
}

TEST(AppearanceScheme, BadSchemesAreRefusedWithTheirReason) {
  const QString whole = QStringLiteral("Show Toolbar:\tYes\r\nShow Dockstrip:\tYes\r\nButton Size:\t2 | Medium\r\n"
                                       "Menu font name:\tArial\r\nMenu font size:\t10\r\nMenu font bold:\tyes\r\n");
  const std::optional<AppearanceScheme> lower = readAppearanceScheme(whole, false);
  ASSERT_TRUE(lower);
  EXPECT_FALSE(lower->menuFontBold) << "\"yes\" in lower case is not bold";
  const struct {
    QString text;
    const char *reason;
  } cases[] = {
      {QString(), "lines"},
      {QStringLiteral("Show Toolbar:\tYes\r\nShow Dockstrip:\tYes\r\n"), "2 of the 6 lines"},
      {QString(whole).replace(QStringLiteral("Dockstrip:\t"), QStringLiteral("Dockstrip: ")), "no TAB"},
      {QString(whole).replace(QStringLiteral("\t2 | Medium"), QStringLiteral("\t7 | Huge")), "button size"},
      {QString(whole).replace(QStringLiteral("size:\t10"), QStringLiteral("size:\tten")), "menu font size"},
      {QString(whole).replace(QStringLiteral("size:\t10"), QStringLiteral("size:\t99999999")), "menu font size"},
      {QString(whole).replace(QStringLiteral("name:\tArial"), QStringLiteral("name:\t")), "no name"},
      {whole, "lines"},  // the file manager's nine lines
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    QString why;
    EXPECT_FALSE(readAppearanceScheme(cases[i].text, i + 1 == std::size(cases), &why)) << i;
    EXPECT_TRUE(why.contains(QLatin1String(cases[i].reason))) << i << ": " << why.toStdString();
  }
}

class AppearanceWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host::install(&host);
    host.setValue(QStringLiteral("ShowToolBar"), QVariant());
  }
  void TearDown() override { Host::install(nullptr); }
  // A host that keeps every setting by role.
  class KeepingHost : public Host {};
  KeepingHost host;
  QTemporaryDir dir;
  test::PromptRecorder &prompts = test::PromptRecorder::current();
};

TEST_F(AppearanceWindowTest, ThereIsNoSchemeUntilOneIsSavedAndAFailedWriteSaysSo) {
  AppearanceOptions o;
  o.folder = dir.path();
  frmAppearance w(o);
  EXPECT_EQ(w.windowTitle(), QDir::toNativeSeparators(dir.path()));
  EXPECT_EQ(w.fraSchemeOne->title(), QStringLiteral(" ]  (no file for scheme)  [ "));
  w.optSize[1]->setChecked(true);
  w.UseScheme(1);  // an empty box does nothing
  EXPECT_TRUE(w.optSize[1]->isChecked());
  prompts.messages.clear();
  EXPECT_TRUE(w.SaveScheme(2));
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("VH_Workbench_Scheme-2.txt"))));
  EXPECT_TRUE(w.txtSchemeTwo->toPlainText().contains(QStringLiteral("Button Size:\t1 | Small")));
  // The folder is a file: the write fails, and it is said whatever the
  // error-message setting, with the path.
  QFile blocker(dir.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  AppearanceOptions under = o;
  under.folder = dir.filePath(QStringLiteral("blocked"));
  frmAppearance failing(under);
  EXPECT_FALSE(failing.SaveScheme(1));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("VH_Workbench_Scheme-1.txt")));
  EXPECT_FALSE(failing.txtSchemeOne->toPlainText().isEmpty()) << "the box keeps the new text";
}

TEST_F(AppearanceWindowTest, TheFileManagersSchemeCarriesTheTreeFont) {
  const AppearanceOptions o = shelverAppearanceOptions(dir.path());
  frmAppearance w(o);
  EXPECT_FALSE(w.cmdTreeFont->isHidden());
  w.SaveScheme(1);
  QFile file(dir.filePath(QStringLiteral("VH_Shelver_Scheme-1.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("Tree/list font name:\t"));
}

TEST(CharacterTable, AltKeySequencesAndThePickIntoTheText) {
  EXPECT_EQ(altKeySequence(65), QStringLiteral(" Alt+65 "));
  EXPECT_EQ(altKeySequence(127), QStringLiteral(" Alt+0127 "));
  EXPECT_EQ(altKeySequence(174), QStringLiteral(" Alt+0174 "));
  TextControl text;
  text.setText(QStringLiteral("xy"));
  text.setSelStart(1);
  Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(&text));
  Host::current().setValue(QStringLiteral("ChosenSymbol"), QString());
  frmASCIIBox::setRunner([](frmASCIIBox &w) {
    EXPECT_EQ(w.Grid1->rowCount(), 23);
    EXPECT_EQ(w.Grid1->columnCount(), 10);
    w.Grid1->setCurrentCell(14, 2);  // 32 + 142 = 174
    w.pick();
    EXPECT_EQ(w.lblKeyStroke->text(), QStringLiteral(" Alt+0174 "));
    w.Grid1->setCurrentCell(9, 6);  // 128: the euro sign of the code page
    w.pick();
  });
  showSharedCharacterTable(nullptr);
  frmASCIIBox::setRunner({});
  Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  EXPECT_EQ(text.text(), QString::fromUtf8("x\u00AE\u20ACy"));
  EXPECT_EQ(Host::current().value(QStringLiteral("ChosenSymbol")).toString(), QString::fromUtf8("\u00AE\u20AC"));
}

}  // namespace
}  // namespace vh
