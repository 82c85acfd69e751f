#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

struct FakeColourDialog {
  FakeColourDialog(std::optional<QColor> answer) {
    setColourDialog([this, answer](QWidget *, const QColor &initial, bool) {
      shownWith = initial;
      return answer;
    });
  }
  ~FakeColourDialog() { setColourDialog(nullptr); }
  QColor shownWith;
};

TEST(PickColour, WindowsColourValuesInAndOutAndMinusOneOnCancel) {
  {
    FakeColourDialog dialog(std::nullopt);
    EXPECT_EQ(PickColour(nullptr, false, 0x00FF8040), -1);
    EXPECT_EQ(dialog.shownWith, QColor(0x40, 0x80, 0xFF));
  }
  {
    FakeColourDialog dialog(QColor(1, 2, 3));
    EXPECT_EQ(PickColour(nullptr, true, 0), 0x030201);
    EXPECT_EQ(dialog.shownWith, QColor(Qt::black));  // none given
  }
  {
    FakeColourDialog dialog(QColor(Qt::white));
    PickColour(nullptr, false, long(0x8000000F));  // button face
    EXPECT_EQ(dialog.shownWith, QApplication::palette().color(QPalette::Button));
    PickColour(nullptr, false, long(0x800000FF));  // no such system colour
    EXPECT_EQ(dialog.shownWith, QColor(Qt::black));
  }
}

TEST(ChooseColourSetting, ACancelLeavesTheColourAsItWas) {
  long colour = 0x00FF8040;
  {
    FakeColourDialog dialog(std::nullopt);
    EXPECT_FALSE(ChooseColourSetting(nullptr, true, colour));
    EXPECT_EQ(colour, 0x00FF8040);
  }
  {
    FakeColourDialog dialog(QColor(1, 2, 3));
    EXPECT_TRUE(ChooseColourSetting(nullptr, true, colour));
    EXPECT_EQ(colour, 0x030201);
  }
  colour = -1;  // no colour yet: the dialog opens on black
  FakeColourDialog dialog(QColor(Qt::white));
  EXPECT_TRUE(ChooseColourSetting(nullptr, false, colour));
  EXPECT_EQ(dialog.shownWith, QColor(Qt::black));
  EXPECT_EQ(colour, 0xFFFFFF);
}

TEST(ApplyButtonColour, TextReadsOnEveryFaceAndAColourOfItsOwnStaysWhereItReads) {
  // Face, the text colour shown on it (the desktop's black where it reads);
  // black (0) is what an empty settings line gives.
  const struct {
    long face;
    QColor ink;
  } cases[] = {{0x000000, Qt::white}, {0x800000, Qt::white}, {0xFFFFFF, Qt::black}, {0x00FFFF, Qt::black},
               {0x0000FF, Qt::black}};
  for (const auto &c : cases) {
    QWidget main;
    auto *button = new QPushButton(QStringLiteral("Go"), &main);
    auto *label = new QLabel(QStringLiteral("Folder"), &main);
    label->setObjectName(QStringLiteral("lblKept"));
    auto *red = new QLabel(QStringLiteral("Warning"), &main);
    QPalette p = red->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    red->setPalette(p);
    ApplyButtonColour(&main, c.face, {QStringLiteral("lblKept")}, QString());
    const QColor face = colourFromValue(c.face);
    EXPECT_EQ(button->palette().color(QPalette::Button), face) << c.face;
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), c.ink) << c.face;
    EXPECT_EQ(main.palette().color(QPalette::ButtonText), c.ink) << "a menu bar's captions, " << c.face;
    // A kept label that paints no background shows its text on the face.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), c.ink) << c.face;
    // Red reads on black, dark blue, white and yellow, not on red.
    EXPECT_EQ(red->palette().color(QPalette::WindowText), c.face == 0x0000FF ? QColor(Qt::white) : QColor(Qt::red))
        << c.face;
  }
}

TEST(ChooseFontSetting, PresetFromTheSettingAndSizeRounded) {
  QFont shown;
  std::optional<QFont> answer;
  setFontDialog([&](QWidget *, const QFont &initial) {
    shown = initial;
    return answer;
  });
  EXPECT_EQ(ChooseFontSetting(nullptr, {"Liberation Serif", 14, true}), std::nullopt);
  EXPECT_EQ(shown.family(), "Liberation Serif");
  EXPECT_EQ(shown.pointSize(), 14);
  EXPECT_TRUE(shown.bold());
  QFont chosen("Liberation Sans");
  chosen.setPointSizeF(10.5);
  answer = chosen;
  const std::optional<FontSetting> got = ChooseFontSetting(nullptr, {"", 0, false});
  setFontDialog(nullptr);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name, "Liberation Sans");
  EXPECT_EQ(got->size, 11);
  EXPECT_FALSE(got->bold);
  EXPECT_GT(shown.pointSizeF(), 0);  // an empty setting opens on the usual font
}

TEST(Messages, PasteHintAndOptionNotAvailable) {
  auto &prompts = test::PromptRecorder::current();
  TellPasteFromClipboard();
  ShowOptionNotAvailable();
  ASSERT_EQ(prompts.messages.size(), 2);
  EXPECT_EQ(prompts.messages[0].text, "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  EXPECT_EQ(prompts.messages[0].icon, mb::Information);
  EXPECT_EQ(prompts.messages[1].text, "This option is not available in the Varnholt suite.");
  EXPECT_EQ(prompts.messages[1].icon, mb::Information);
}

class ControlFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.declare(1, SettingType::Int16, 0);
    settings.declare(2, SettingType::Text, "");
    settings.declare(3, SettingType::Int16, 0);
    settings.declare(4, SettingType::Text, "False");
    host.setSettingsStore(&settings);
    host.bindSetting("ControlFont.Use", 1);
    host.bindSetting("ControlFont.Name", 2);
    host.bindSetting("ControlFont.Size", 3);
    host.bindSetting("ControlFont.Bold", 4);
    Host::install(&host);

    auto *layout = new QVBoxLayout(&form);
    button8 = add<QPushButton>(layout, 8);
    button10 = add<QPushButton>(layout, 10);
    label9 = add<QLabel>(layout, 9);
    check8 = add<QCheckBox>(layout, 8);
    group = add<QGroupBox>(layout, 8);
    inGroup = new QLabel(group);
    inGroup->setFont(sized(9));
    edit = add<QLineEdit>(layout, 12);
    list = add<QListWidget>(layout, 8);
    spin = add<QSpinBox>(layout, 11);
  }
  void TearDown() override { Host::install(nullptr); }

  QFont sized(double points) {
    QFont f("Liberation Sans");
    f.setPointSizeF(points);
    return f;
  }
  template <typename W>
  W *add(QVBoxLayout *layout, double points) {
    auto *w = new W;
    w->setFont(sized(points));
    layout->addWidget(w);
    return w;
  }
  void useFont(int use, const QString &name, int size, const QString &bold) {
    settings.setValue(1, use);
    settings.setValue(2, name);
    settings.setValue(3, size);
    settings.setValue(4, bold);
  }

  PositionalSettings settings{8};
  Host host;
  QWidget form;
  QPushButton *button8, *button10;
  QLabel *label9, *inGroup;
  QCheckBox *check8;
  QGroupBox *group;
  QLineEdit *edit;
  QListWidget *list;
  QSpinBox *spin;
};

TEST_F(ControlFontTest, ModeMinusOneChangesOnlyTheSmallestButAllTakeBold) {
  useFont(1, "Liberation Serif", 14, "True");
  ApplyUserFontToControls(&form, -1);
  for (QWidget *w : QList<QWidget *>{button8, check8, group, list}) {
    EXPECT_EQ(w->font().family(), "Liberation Serif") << w->metaObject()->className();
    EXPECT_EQ(w->font().pointSizeF(), 14) << w->metaObject()->className();
  }
  const struct {
    QWidget *w;
    double size;
  } kept[] = {{button10, 10}, {label9, 9}, {inGroup, 9}, {edit, 12}};
  for (const auto &k : kept) {
    EXPECT_EQ(k.w->font().family(), "Liberation Sans") << k.w->metaObject()->className();
    EXPECT_EQ(k.w->font().pointSizeF(), k.size) << k.w->metaObject()->className();
  }
  for (QWidget *w : QList<QWidget *>{button8, button10, label9, inGroup, check8, group, edit, list})
    EXPECT_TRUE(w->font().bold()) << w->metaObject()->className();
}

TEST_F(ControlFontTest, ModeZeroChangesEveryControlAndNotUsingItNothing) {
  useFont(0, "Liberation Serif", 14, "-1");
  ApplyUserFontToControls(&form, 0);
  EXPECT_EQ(button10->font().pointSizeF(), 10);
  EXPECT_FALSE(button10->font().bold());

  useFont(1, "Liberation Serif", 14, "0");
  ApplyUserFontToControls(&form, 0);
  for (QWidget *w : QList<QWidget *>{button8, button10, label9, inGroup, check8, group, edit, list}) {
    EXPECT_EQ(w->font().pointSizeF(), 14) << w->metaObject()->className();
    EXPECT_FALSE(w->font().bold());
  }
  // The edit field inside a spin box is part of that control, not one of its own.
  EXPECT_EQ(spin->findChild<QLineEdit *>()->font().pointSizeF(), 11);

  // An empty name or no size leaves those as they are.
  useFont(1, "", 0, "-1");
  ApplyUserFontToControls(&form, 0);
  EXPECT_EQ(label9->font().family(), "Liberation Serif");
  EXPECT_EQ(label9->font().pointSizeF(), 14);
  EXPECT_TRUE(label9->font().bold());
}

TEST_F(ControlFontTest, KeepingTextBoxesLeavesTextAndComboBoxesAndRoundsTheSmallestSize) {
  auto *combo = add<QComboBox>(static_cast<QVBoxLayout *>(form.layout()), 9);
  useFont(1, "Liberation Serif", 14, "-1");
  ApplyUserFontToControls(&form, 0, UserFontReach::KeepTextBoxes);
  EXPECT_EQ(button10->font().pointSizeF(), 14);
  EXPECT_EQ(edit->font().pointSizeF(), 12);
  EXPECT_FALSE(edit->font().bold());
  EXPECT_EQ(combo->font().pointSizeF(), 9);
  // A smallest font of 8.25 points rounds to 8, which no control carries:
  // only the boldness changes.
  for (QWidget *w : QList<QWidget *>{button8, button10, label9, inGroup, check8, group, list}) w->setFont(sized(9));
  button8->setFont(sized(8.25));
  useFont(1, "Liberation Serif", 14, "0");
  ApplyUserFontToControls(&form, -1, UserFontReach::KeepTextBoxes);
  EXPECT_EQ(button8->font().pointSizeF(), 8.25);
  EXPECT_EQ(label9->font().pointSizeF(), 9);
  EXPECT_FALSE(button8->font().bold());
}

TEST_F(ControlFontTest, MultiLineBoxesAndListViewsTakeItTreesAndRichTextKeepTheirOwn) {
  auto *notes = add<QPlainTextEdit>(static_cast<QVBoxLayout *>(form.layout()), 9);
  auto *tree = add<QTreeWidget>(static_cast<QVBoxLayout *>(form.layout()), 9);
  auto *rich = new TextControl(&form);
  const QFont richFont = rich->editor()->font();
  useFont(1, "Liberation Serif", 14, "0");
  ApplyUserFontToControls(&form, 0);
  EXPECT_EQ(notes->font().pointSizeF(), 14);
  EXPECT_EQ(list->font().pointSizeF(), 14);
  EXPECT_EQ(tree->font().pointSizeF(), 9);
  EXPECT_EQ(rich->editor()->font(), richFont);
}

class WindowStyleTest : public ::testing::Test {
 protected:
  WindowStyleTest() : settings({"UseButtonColours", "Windows10Style"}) {
    auto *layout = new QVBoxLayout(&form);
    for (const char *name : {"cmdOk", "cmdRetrieve", "cmdExit", "cmdHelp"}) {
      auto *b = new QPushButton(QString::fromLatin1(name));
      b->setObjectName(QString::fromLatin1(name));
      layout->addWidget(b);
    }
    label = new QLabel(QStringLiteral("x"));
    listBar = new QLabel(QStringLiteral("bar"));
    listBar->setObjectName(QStringLiteral("lblListBar"));
    sample = new QLabel(QStringLiteral("Text"));
    QPalette own = sample->palette();
    own.setColor(QPalette::Window, Qt::yellow);
    sample->setPalette(own);
    edit = new QLineEdit;
    for (QWidget *w : std::initializer_list<QWidget *>{label, listBar, sample, edit}) layout->addWidget(w);
  }
  QPushButton *button(const char *name) { return form.findChild<QPushButton *>(QString::fromLatin1(name)); }
  QColor face(const char *name) { return button(name)->palette().color(QPalette::Button); }
  void style(int useButtonColours, int windows10) {
    settings.host().setSetting("UseButtonColours", useButtonColours);
    settings.host().setSetting("Windows10Style", windows10);
    ApplyWindowStyle(&form);
  }

  test::ScopedSettingsHost settings;
  QWidget form;
  QLabel *label, *listBar, *sample;
  QLineEdit *edit;
};

TEST_F(WindowStyleTest, WindowsTenStyleMakesTheWindowWhiteAndTheAcceptButtonsGreenGrey) {
  const QColor barBefore = listBar->palette().color(QPalette::Window);
  style(0, 1);
  const QColor accept = colourFromValue(kAcceptTypeButtonColour);
  EXPECT_EQ(accept, QColor(0xED, 0xF8, 0xF3));
  for (const char *name : {"cmdOk", "cmdRetrieve", "cmdExit"}) EXPECT_EQ(face(name), accept) << name;
  EXPECT_EQ(face("cmdHelp"), QColor(Qt::white));
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(listBar->palette().color(QPalette::Window), barBefore);
  EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(Qt::yellow));
}

TEST_F(WindowStyleTest, TheTextToolsEditionLeavesItsExitButtonWhite) {
  settings.host().setSetting("UseButtonColours", 0);
  settings.host().setSetting("Windows10Style", 1);
  SetWindowsColours(&form);
  const QColor accept = colourFromValue(kAcceptTypeButtonColour);
  for (const char *name : {"cmdOk", "cmdRetrieve"}) EXPECT_EQ(face(name), accept) << name;
  for (const char *name : {"cmdExit", "cmdHelp"}) EXPECT_EQ(face(name), QColor(Qt::white)) << name;
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
  settings.host().setSetting("Windows10Style", 0);
  SetWindowsColours(&form);
  EXPECT_EQ(face("cmdOk"), QApplication::palette().color(QPalette::Button));
}

TEST_F(WindowStyleTest, AProgramsOwnAcceptButtonsServeBothEditions) {
  settings.host().setValue(QString::fromLatin1(kWindowStyleAcceptButtons),
                           QStringList{QStringLiteral("cmdOk"), QStringLiteral("cmdHelp")});
  const QColor accept = colourFromValue(kAcceptTypeButtonColour);
  for (const bool textTool : {false, true}) {
    if (textTool)
      SetWindowsColours(&form);
    else
      style(0, 1);
    for (const char *name : {"cmdOk", "cmdHelp"}) EXPECT_EQ(face(name), accept) << name << textTool;
    for (const char *name : {"cmdRetrieve", "cmdExit"}) EXPECT_EQ(face(name), QColor(Qt::white)) << name << textTool;
  }
  settings.host().setValue(QString::fromLatin1(kWindowStyleAcceptButtons), QVariant());
}

TEST_F(WindowStyleTest, WithoutItButtonsTakeTheSystemFaceAndTheUsersColoursChangeNothing) {
  QPalette red = button("cmdHelp")->palette();
  red.setColor(QPalette::Button, Qt::red);
  button("cmdHelp")->setPalette(red);
  style(1, 1);  // the user's own button colours: nothing here
  EXPECT_EQ(face("cmdHelp"), QColor(Qt::red));
  EXPECT_NE(form.palette().color(QPalette::Window), QColor(Qt::white));
  style(0, 0);
  EXPECT_EQ(face("cmdHelp"), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(face("cmdOk"), QApplication::palette().color(QPalette::Button));
}

TEST(ClearFontStyleFlags, SetsAllSixToZero) {
  Host host;
  Host::install(&host);
  host.setValue("FontStyleFlags", QVariantList{1, 1, 0, 1, 1, 0});
  ClearFontStyleFlags();
  EXPECT_EQ(host.value("FontStyleFlags").toList(), QVariantList(6, 0));
  Host::install(nullptr);
}

TEST(SetItemCheckState, TicksAndUnticksByOneBasedIndex) {
  QTreeWidget list;
  for (const char *name : {"a", "b", "c"}) new QTreeWidgetItem(&list, QStringList{QLatin1String(name)});
  const auto states = [&] {
    QList<int> out;
    for (int i = 0; i < list.topLevelItemCount(); ++i) out << int(list.topLevelItem(i)->checkState(0));
    return out;
  };
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(SetItemCheckState(&list, i, true));
  EXPECT_EQ(states(), (QList<int>{Qt::Checked, Qt::Checked, Qt::Checked}));
  EXPECT_TRUE(SetItemCheckState(&list, 2, false));
  EXPECT_EQ(states(), (QList<int>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
  for (int bad : {0, 4, -1}) EXPECT_FALSE(SetItemCheckState(&list, bad, true)) << bad;
  EXPECT_FALSE(SetItemCheckState(nullptr, 1, true));
  EXPECT_EQ(states(), (QList<int>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
}

TEST(SetItemState, SelectsAndFocusesOneOrEveryItem) {
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  list.addItems({"a", "b", "c", "d"});
  auto selectedRows = [&] {
    QList<int> rows;
    for (int i = 0; i < list.count(); ++i)
      if (list.item(i)->isSelected()) rows << i;
    return rows;
  };

  EXPECT_TRUE(SetItemState(&list, -1, kItemSelected, kItemSelected));
  EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2, 3}));
  EXPECT_TRUE(SetItemState(&list, 2, 0, kItemSelected));
  EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 3}));
  EXPECT_TRUE(SetItemState(&list, 1, kItemFocused, kItemFocused));
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 3}));  // focus alone changes no selection
  EXPECT_TRUE(SetItemState(&list, 1, 0, kItemFocused | kItemSelected));
  EXPECT_EQ(list.currentRow(), -1);
  EXPECT_EQ(selectedRows(), (QList<int>{0, 3}));
  EXPECT_TRUE(SetItemState(&list, -1, 0, kItemSelected));
  EXPECT_TRUE(selectedRows().isEmpty());

  for (int bad : {4, -2}) EXPECT_FALSE(SetItemState(&list, bad, kItemSelected, kItemSelected)) << bad;
  EXPECT_FALSE(SetItemState(nullptr, 0, kItemSelected, kItemSelected));
  QListWidget empty;
  EXPECT_TRUE(SetItemState(&empty, -1, kItemSelected, kItemSelected));
}

TEST(SetComboDropWidth, TheListTakesTheWidth) {
  QComboBox combo;
  combo.addItems({"one", "two"});
  EXPECT_TRUE(SetComboDropWidth(&combo, 420));
  EXPECT_EQ(combo.view()->minimumWidth(), 420);
  EXPECT_FALSE(SetComboDropWidth(&combo, -5));
  EXPECT_FALSE(SetComboDropWidth(nullptr, 100));
}

TEST(ToggleDesktop, MinimisesTheProgramsWindowsAndRestoresThem) {
  QWidget main, other, hidden;
  main.show();
  other.showMaximized();
  ToggleDesktop();
  EXPECT_TRUE(main.isMinimized());
  EXPECT_TRUE(other.isMinimized());
  EXPECT_FALSE(hidden.isVisible());

  ToggleDesktop();
  EXPECT_FALSE(main.isMinimized());
  EXPECT_FALSE(other.isMinimized());
  EXPECT_TRUE(other.isMaximized());
  EXPECT_FALSE(hidden.isVisible());
}

TEST(WaitSeconds, WaitsWithoutLettingEventsRun) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  QElapsedTimer clock;
  clock.start();
  WaitSeconds(0.08f);
  EXPECT_GE(clock.elapsed(), 80);
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_FALSE(ran);
  QApplication::processEvents();
  EXPECT_TRUE(ran);

  clock.restart();
  for (float s : {0.0f, -3.0f, std::nanf("")}) WaitSeconds(s);
  EXPECT_LT(clock.elapsed(), 50);
}

// A hook takes each wait instead of the sleep (what the tests of programs
// that pause install); without it the sleep is back.
TEST(WaitSeconds, AHookTakesTheWaitInsteadOfTheSleep) {
  QList<float> taken;
  setWaitSecondsHook([&](float seconds) { taken << seconds; });
  QElapsedTimer clock;
  clock.start();
  WaitSeconds(5.0f);
  WaitSeconds(0.0f);  // no wait at all, so nothing to take
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(taken, QList<float>({5.0f}));
  setWaitSecondsHook({});
  clock.restart();
  WaitSeconds(0.05f);
  EXPECT_GE(clock.elapsed(), 50);
  EXPECT_EQ(taken.size(), 1);
}

TEST(TrimTrailingBlanks, RemovesBlanksAndTabsAtTheEndOnly) {
  const struct {
    QString in, out;
  } cases[] = {
      {"", ""},
      {" \t \t", ""},
      {"  a b \t ", "  a b"},
      {"a\t\n", "a\t\n"},
      {"a\u00A0", "a\u00A0"},
  };
  for (const auto &c : cases) EXPECT_EQ(TrimTrailingBlanks(c.in), c.out) << c.in.toStdString();
}

TEST(OneLineMessages, ShowTheirTextsAndIcons) {
  auto &recorder = test::PromptRecorder::current();
  WarnNoItemsSelected();
  WarnNotInTableCell();
  ShowMinorOptionUnavailable();
  ASSERT_EQ(recorder.messages.size(), 3);
  const struct {
    QString text;
    int icon;
  } expected[] = {
      {"No items selected!", mb::Exclamation},
      {"Cursor not within a table or more than one cell is selected.", mb::Exclamation},
      {"This minor option in not available in the Varnholt suite.", mb::Information},
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(recorder.messages[i].text, expected[i].text);
    EXPECT_EQ(recorder.messages[i].icon, expected[i].icon);
    EXPECT_EQ(recorder.messages[i].buttons, mb::OkOnly);
  }
}

TEST(OneLineMessages, AProgramMaySayItsOwn) {
  struct OwnHost : Host {
    void showOptionUnavailable() override { ++said; }
    int said = 0;
  } host;
  Host::install(&host);
  ShowMinorOptionUnavailable();
  Host::install(nullptr);
  EXPECT_EQ(host.said, 1);
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// The switches of a save must never land on the page values that share
// their low numbers: a DOCX save keeps the page the document came with.
TEST(PrepareTextControlSave, SetsSwitchesPerFormatAndKeepsThePage) {
  struct Case { int format; bool htmlSwitches; bool commentField; };
  const Case cases[] = {{1, false, false}, {4, true, false}, {5, false, false}, {9, false, true}, {13, true, true}};
  for (const Case &c : cases) {
    TextControl control;
    control.setLoadSaveAttribute(TextControl::PageHeightAttr, 16838);
    PrepareTextControlSave(control, c.format);
    EXPECT_EQ(control.loadSaveAttribute(TextControl::PageHeightAttr), 16838) << c.format;
    EXPECT_TRUE(control.saveSwitch(38).toBool()) << c.format;
    EXPECT_TRUE(control.saveSwitch(1).toBool()) << c.format;
    EXPECT_EQ(control.saveSwitch(37).toBool(), c.htmlSwitches) << c.format;
    EXPECT_EQ(control.imageSaveMode(), c.htmlSwitches ? 1 : 0) << c.format;
    EXPECT_EQ(control.saveSwitch(15).toBool(), c.commentField) << c.format;
    EXPECT_EQ(control.saveSwitch(17).toString(), c.commentField ? QStringLiteral("COMMENT") : QString()) << c.format;
  }
}

}  // namespace
}  // namespace vh
