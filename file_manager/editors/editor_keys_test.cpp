// The internal editor's keys in the running editor: every row of the key
// table reaches its command, the commands that exist only as keys, the
// quick find, the spell check and the companion windows from their menu
// items and keys.

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "common/core/click_options.h"
#include "common/core/host.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/make_table_window.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/editors/editor_keys.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

using namespace vh::shift;

// The key the user presses for a row's virtual-key code.
std::pair<int, Qt::KeyboardModifiers> qtKeyOf(int vkCode, int shiftSum) {
  Qt::KeyboardModifiers mods;
  if (shiftSum & Shift) mods |= Qt::ShiftModifier;
  if (shiftSum & Ctrl) mods |= Qt::ControlModifier;
  if (shiftSum & Alt) mods |= Qt::AltModifier;
  if (vkCode >= 'A' && vkCode <= 'Z') return {Qt::Key_A + (vkCode - 'A'), mods};
  if (vkCode >= '0' && vkCode <= '9') return {Qt::Key_0 + (vkCode - '0'), mods};
  if (vkCode >= vk::F1 && vkCode <= vk::F1 + 11) return {Qt::Key_F1 + (vkCode - vk::F1), mods};
  switch (vkCode) {
    case vk::Escape: return {Qt::Key_Escape, mods};
    case vk::Tab: return {Qt::Key_Tab, mods};
    case vk::Delete: return {Qt::Key_Delete, mods};
    case vk::Backspace: return {Qt::Key_Backspace, mods};
    case vk::Enter: return {Qt::Key_Return, mods};
    case vk::PageUp: return {Qt::Key_PageUp, mods};
    case vk::PageDown: return {Qt::Key_PageDown, mods};
    case vk::Home: return {Qt::Key_Home, mods};
    case vk::Up: return {Qt::Key_Up, mods};
    case vk::Down: return {Qt::Key_Down, mods};
    case vk::Insert: return {Qt::Key_Insert, mods};
    case vk::Add: return {Qt::Key_Plus, mods | Qt::KeypadModifier};
    case vk::Subtract: return {Qt::Key_Minus, mods | Qt::KeypadModifier};
    default: return {0, mods};
  }
}

// The shift sums a row's rule stands for.
QList<int> shiftsOf(int rule) {
  switch (rule) {
    case kAnyModifiers: return {0, Shift, Ctrl | Alt};
    case kSomeModifier: return {Shift, Ctrl, Alt};
    case kAnyButAlt: return {0, Shift, Ctrl};
    default: return {rule};
  }
}

// The editor's menu item or key action that Qt gives the key to first.
QAction *shortcutTaking(frm_RTF_HTM &w, const QKeySequence &key) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->isEnabled() && a->shortcuts().contains(key)) return a;
  return nullptr;
}

// The commands other libraries provide; until they do the key says the
// option is not available.
const QStringList kProvidedElsewhere = {"RestoreOpeningZoom", "CentreTextInWindow", "EnterToCMarker2",
                                        "RemoveVerticalTabs"};

class EditorKeysTest : public EditorFixture {
 protected:
  void TearDown() override {
    setEditorCommandObserver({});
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    frmCalcOptions::setRunner({});
    frmElements::setRunner({});
    FindReplaceDialog::setRunner({});
    EditorFixture::TearDown();
  }
  static void press(frm_RTF_HTM &w, int vkCode, int shiftSum) {
    const auto [key, mods] = qtKeyOf(vkCode, shiftSum);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key(key), mods);
    QApplication::processEvents();
  }
  static void activate(frm_RTF_HTM &w) {
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->editor()->setFocus();
    QApplication::processEvents();
  }
};

TEST_F(EditorKeysTest, EveryKeyOfTheTableReachesItsCommandInTheRunningEditor) {
  startShelver();
  // F1 opens the notes only with the setting on.
  window->settings.set(line::F1TopicalNotes, 1);
  QStringList failures;
  int sent = 0, byMenuKey = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    activate(w);
    QString reached;
    setEditorCommandObserver([&](const QString &name) {
      reached = name;
      return true;
    });
    for (const EditorKey &row : editorKeyTable()) {
      const QString command = QString::fromLatin1(row.command);
      if (!editorCommandResolves(w, command) && !kProvidedElsewhere.contains(command))
        failures << command + " has no handler";
      for (const int s : shiftsOf(row.shift)) {
        if (editorKeyRow(row.key, s) != &row) continue;  // an earlier row takes it
        const auto [key, mods] = qtKeyOf(row.key, s);
        ASSERT_NE(key, 0) << row.command;
        const QKeySequence sequence(QKeyCombination(mods & ~Qt::KeypadModifier, Qt::Key(key)));
        // The text takes the key before any shortcut when it asks to.
        QKeyEvent asks(QEvent::ShortcutOverride, key, mods);
        asks.ignore();
        QApplication::sendEvent(w.ThisTextCtrl->editor(), &asks);
        QAction *item = asks.isAccepted() ? nullptr : shortcutTaking(w, sequence);
        if (item && !(mods & Qt::KeypadModifier)) {
          // The menu item's key: it runs the row's command itself.
          ++byMenuKey;
          if (item->objectName() != command)
            failures << sequence.toString() + " runs " + item->objectName() + ", not " + command;
          continue;
        }
        reached.clear();
        w.ThisTextCtrl->setSelLength(0);
        activate(w);
        press(w, row.key, s);
        ++sent;
        if (reached != command) failures << sequence.toString() + " reached \"" + reached + "\", not " + command;
      }
    }
    setEditorCommandObserver({});
  });
  EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
  // Most keys reach the table through the text; the rest are menu items'
  // own keys, more of them as more items have their windows.
  EXPECT_GT(sent, 70);
  EXPECT_GT(byMenuKey, 15);
  EXPECT_GT(sent + byMenuKey, 100);
}

TEST_F(EditorKeysTest, TheRightButtonsTextMenuRunsTheChosenItemAndNothingWhenDismissed) {
  startShelver();
  QString afterChoice, afterDismiss;
  int shown = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText("one two");
    t.setSelStart(2);
    activate(w);
    QWidget *viewport = t.editor()->viewport();
    frmClickOptions::setRunner([&](QMenu &menu) {
      ++shown;
      return frmClickOptions::findItem(menu, QStringLiteral("Select all   ( Ctrl-A )"));
    });
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(5, 5));
    afterChoice = t.selText();
    t.setSelStart(2);
    frmClickOptions::setRunner([&](QMenu &) -> QAction * {
      ++shown;
      return nullptr;
    });
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(5, 5));
    afterDismiss = t.selText();
    frmClickOptions::setRunner({});
  });
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(afterChoice, "one two");
  EXPECT_EQ(afterDismiss, "");
}

TEST_F(EditorKeysTest, TheMakeTableKeyOpensTheTableWindowAndNotTheNotAvailableText) {
  startShelver();
  int opened = 0;
  frmMakeTable::setRunner([&](frmMakeTable &m) {
    ++opened;
    m.cmdCancel->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    activate(w);
    prompts().clear();
    press(w, '3', Ctrl | Shift);  // "&Make table"
    EXPECT_TRUE(prompts().messages.isEmpty());
  });
  frmMakeTable::setRunner({});
  EXPECT_EQ(opened, 1);
}

TEST_F(EditorKeysTest, BracketsTabsAndKeyStringsTypedByKey) {
  startShelver();
  window->settings.set(662, QStringLiteral("-- Note --"));
  window->settings.set(650, 255);     // red text
  window->settings.set(651, 65535);   // on yellow
  window->settings.set(657, 20);
  struct Case {
    const char *name;
    int selStart, selLength;
    int key, shift;
    QString expected;
    int caret;
  };
  const QString text = QStringLiteral("abc def");
  const Case cases[] = {
      {"brackets with the caret", 3, 0, '8', Ctrl | Shift, "abc[] def", 4},
      {"brackets over a selection type nothing", 0, 3, '8', Ctrl | Shift, "abc def", 0},
      {"slashes", 0, 0, '7', Ctrl | Shift, "//abc def", 1},
      {"braces", 7, 0, '9', Ctrl | Shift, "abc def{}", 8},
      {"a tab over one character", 3, 1, vk::Tab, 0, "abc\tdef", 4},
      {"Shift+Tab with nothing selected", 3, 0, vk::Tab, Shift, "abc def", 3},
      {"key string 1 over the selection", 4, 3, vk::Enter, Ctrl | Shift, "abc -- Note --\r\n", 16},
  };
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    for (const Case &c : cases) {
      t.setText(text);
      t.setSelStart(c.selStart);
      t.setSelLength(c.selLength);
      activate(w);
      press(w, c.key, c.shift);
      EXPECT_EQ(t.text(), c.expected) << c.name;
      EXPECT_EQ(t.selStart(), c.caret) << c.name;
    }
    // The key string in its own look; what follows in the look before.
    t.setText(text);
    t.setSelStart(4);
    t.setSelLength(0);
    const long foreBefore = t.foreColor();
    activate(w);
    press(w, vk::Enter, Ctrl | Shift);
    t.setSelStart(5);
    t.setSelLength(3);
    EXPECT_EQ(t.foreColor(), 255);
    EXPECT_EQ(t.textBkColor(), 65535);
    EXPECT_EQ(t.fontSize(), 20);
    t.setSelStart(int(t.text().indexOf("def")));
    t.setSelLength(1);
    EXPECT_EQ(t.foreColor(), foreBefore);
    EXPECT_TRUE(w.isAltered());
    // Two or more characters selected: Tab indents the paragraphs.
    t.setText("one\r\ntwo");
    t.selectAll();
    const int indentBefore = t.indentL();
    activate(w);
    press(w, vk::Tab, 0);
    EXPECT_GT(t.indentL(), indentBefore);
    EXPECT_EQ(t.text(), "one\r\ntwo");
  });
}

TEST_F(EditorKeysTest, CtrlAltLPutsTheChosenTagPairAroundTheSelectionOrTheCaret) {
  startShelver();
  struct Case {
    int selStart, selLength, code;
    QString expected;
    int caret;
  };
  const Case cases[] = {
      {4, 4, 1, "one <B>word</B> two", 7},  // the caret behind "<B>"
      {4, 0, 0, "one <I></I>word two", 7},  // between the tags
      {0, 3, 3, "<SUP>one</SUP> word two", 5},  // nine pairs, no strike-through: 3 is Superscript
      {0, 3, 8, "<H4>one</H4> word two", 4},    // the last of the nine
  };
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    for (const Case &c : cases) {
      t.setText("one word two");
      t.setSelStart(c.selStart);
      t.setSelLength(c.selLength);
      frmHTMLCodes::setRunner([&](frmHTMLCodes &h) {
        h.lstClient->setCurrentRow(c.code);
        h.cmdInsert->click();
      });
      activate(w);
      press(w, 'L', Ctrl | Alt);
      EXPECT_EQ(t.text(), c.expected);
      EXPECT_EQ(t.selStart(), c.caret) << c.expected.toStdString();
    }
    // Cancel types nothing.
    t.setText("one word two");
    frmHTMLCodes::setRunner([](frmHTMLCodes &h) { h.cmdCancel->click(); });
    press(w, 'L', Ctrl | Alt);
    EXPECT_EQ(t.text(), "one word two");
    frmHTMLCodes::setRunner({});
  });
}

TEST_F(EditorKeysTest, CtrlFLeavesTheAlteredMark) {
  startShelver();
  bool findShown = false, alteredAfter = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    activate(w);
    QTest::keyClicks(w.ThisTextCtrl->editor(), "x");
    ASSERT_TRUE(w.isAltered());
    FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
      findShown = true;
      d.reject();
    });
    press(w, 'F', Ctrl);
    alteredAfter = w.isAltered() && w.TextAltered;
  });
  EXPECT_TRUE(findShown);
  EXPECT_TRUE(alteredAfter) << "closing must still ask about the edit";
}

TEST_F(EditorKeysTest, QuickFindRunsBothWaysAndANothingFoundStartsAgainAtTheLastFind) {
  startShelver();
  window->settings.set(line::QuickViewFind, QStringLiteral("ab"));
  QList<int> found;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText("ab cd ab\r\nxx ab");
    t.setSelStart(0);
    activate(w);
    // The key goes on to the control after the find, which moves the
    // caret: the find is read as it selects.
    int at = -1;
    QObject::connect(t.editor(), &QTextEdit::selectionChanged, &w, [&] {
      if (at < 0 && t.selLength() == 2 && t.selText() == "ab") at = t.selStart();
    });
    const std::pair<int, int> presses[] = {{vk::Down, Ctrl}, {vk::Down, Ctrl}, {vk::Down, Ctrl}, {vk::Down, Ctrl}};
    for (const auto &[key, shift] : presses) {
      at = -1;
      press(w, key, shift);
      found << at;
    }
    QObject::disconnect(t.editor(), &QTextEdit::selectionChanged, &w, nullptr);
  });
  ASSERT_EQ(found.size(), 4);
  // "ab" at 0 is under the caret: the first find forward is the next one.
  EXPECT_EQ(found[0], 6);
  EXPECT_EQ(found[1], 13);
  EXPECT_EQ(found[2], -1) << "nothing further forward";
  EXPECT_EQ(found[3], 13) << "the next one starts again at the last find";
}

TEST_F(EditorKeysTest, TheQuickFindTextIsKeptInTheSettingsFileAtTheProgramsEnd) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    auto *box = w.findChild<QLineEdit *>("txtBlitzFind");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->setText("Harbour");
    QTest::keyClick(box, Qt::Key_Return);
  });
  window->close();
  QApplication::processEvents();
  ShelverSettings kept;
  ASSERT_TRUE(kept.read(path("VH_Shelver.ini")));
  EXPECT_EQ(kept.text(line::QuickViewFind), "Harbour");
}

TEST(EditorKeySection, TheSectionBetweenTwoMarkers) {
  const QString S = QStringLiteral("\u00A7");
  struct Case {
    QString text;
    int caret, start, length;
  };
  const Case cases[] = {
      {"intro " + S + "1A text " + S + "1B more", 10, 6, 9},    // in the first section
      {"intro " + S + "1A text " + S + "1B more", 2, 0, 6},     // before any marker
      {"no marker here", 5, 0, 14},                              // everything
      {"intro " + S + "1A text " + S + "1B more", 16, 15, 8},   // the last section to the end
  };
  for (const Case &c : cases) {
    const auto [start, length] = sectionAtCaret(c.text, c.caret, S);
    EXPECT_EQ(start, c.start) << c.text.toStdString() << " at " << c.caret;
    EXPECT_EQ(length, c.length) << c.text.toStdString() << " at " << c.caret;
  }
}

TEST_F(EditorKeysTest, CtrlShift6SelectsTheSectionAtTheCaret) {
  startShelver();
  QString selected;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("intro\r\n\u00A71Harbour\r\nquay\r\n\u00A71Town"));
    t.setSelStart(12);
    activate(w);
    press(w, '6', Ctrl | Shift);
    selected = t.selText();
  });
  EXPECT_EQ(selected, QStringLiteral("\u00A71Harbour\r\nquay\r\n"));
}

TEST_F(EditorKeysTest, CtrlShift6TakesTheMarkerTheUserSet) {
  startShelver();
  Host::current().keepValue(QStringLiteral("TocMarkerText"), QStringLiteral("%"));
  QString selected;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("intro\r\n%1Harbour \u00A7 quay\r\n%1Town"));
    t.setSelStart(20);
    activate(w);
    press(w, '6', Ctrl | Shift);
    selected = t.selText();
  });
  Host::current().keepValue(QStringLiteral("TocMarkerText"), QVariant());
  EXPECT_EQ(selected, QStringLiteral("%1Harbour \u00A7 quay\r\n"));
}

TEST_F(EditorKeysTest, AKeyStringWithoutABackgroundOfItsOwnGetsNone) {
  startShelver();
  // The text set, its colour and background lines never written.
  window->settings.set(663, QStringLiteral("Seen"));
  // A size with a fraction, as a settings file edited by hand may hold.
  window->settings.set(659, QStringLiteral("10.5"));
  long back = 0;
  double size = 0;
  QString typed;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText("abc");
    t.setSelStart(3);
    activate(w);
    press(w, vk::Enter, Alt);
    typed = t.text();
    t.setSelStart(3);
    t.setSelLength(4);
    back = t.textBkColor();
    size = t.fontSize();
  });
  EXPECT_EQ(typed, "abcSeen\r\n");
  EXPECT_EQ(back, -1) << "a black background would hide the black string";
  EXPECT_DOUBLE_EQ(size, 10.5);
}

TEST_F(EditorKeysTest, TheCharacterTableGoesIntoTheEditorsTextFromItsKeys) {
  startShelver();
  QStringList after;
  QList<bool> altered;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    frmASCIIBox::setRunner([](frmASCIIBox &box) {
      box.Grid1->setCurrentCell(14, 2);  // 32 + 142: the registered sign
      box.pick();
      box.cmdClose->click();
    });
    for (const auto &[key, shift] : {std::pair{vk::F6, Ctrl}, std::pair{int('T'), Ctrl | Shift}, std::pair{vk::F6, Shift}}) {
      t.setText("ab");
      t.setSelStart(1);
      w.clearAltered();
      activate(w);
      press(w, key, shift);
      after << t.text();
      altered << w.isAltered();
    }
    // Closed without a pick: nothing typed, nothing altered.
    frmASCIIBox::setRunner([](frmASCIIBox &box) { box.cmdClose->click(); });
    t.setText("ab");
    w.clearAltered();
    press(w, vk::F6, Ctrl);
    after << t.text();
    altered << w.isAltered();
    frmASCIIBox::setRunner({});
  });
  const QString registered = QString::fromUtf8("a\u00AEb");
  EXPECT_EQ(after, QStringList({registered, registered, registered, "ab"}));
  EXPECT_EQ(altered, QList<bool>({true, true, true, false}));
}

// A dictionary of a few words in the program folder, which the checker
// takes before the system's.
class EditorSpellCheckTest : public EditorKeysTest {
 protected:
  void writeDictionary() {
    writeFile("en_US.aff", "SET UTF-8\n");
    writeFile("en_US.dic", "6\nthe\nharbour\nboats\nsail\nat\ndawn\n");
  }
};

TEST_F(EditorSpellCheckTest, TheMenuKeyChecksTheSelectionAtItsPlaceInTheText) {
  startShelver();
  writeDictionary();
  QStringList shownWords;
  QList<int> shownAt;
  QString statsName;
  int misspellings = -1;
  QString after;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    // A paragraph end counts two: "boatz" stands at 12 of the selection
    // and 12 past the selection's start in the text.  "harbour", which
    // the system's American dictionary lacks, is a word of the fixture's.
    t.setText("the harbour\r\nboats sail\r\nthe harbour boatz sail at dawwn");
    const int start = int(t.text().indexOf("the harbour boatz"));
    t.setSelStart(start);
    t.setSelLength(int(t.text().size()) - start);
    frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) {
      EXPECT_TRUE(s.optOnlySelection->isChecked());
      s.optAmerican->setChecked(true);
      s.cmdStart->click();
    });
    frmSpellCheck::setRunner([&](frmSpellCheck &c) {
      for (int i = 0; i < 5 && !c.currentWord().isEmpty(); ++i) {
        shownWords << t.selText();
        shownAt << t.selStart() - start;
        if (c.currentWord() == "boatz") {
          c.txtReplacement->setText("boats");
          c.cmdReplace->click();
        } else {
          c.cmdIgnore->click();
        }
      }
    });
    frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) {
      statsName = st.lblCaption->text();
      misspellings = st.lblMisspellings->text().toInt();
    });
    activate(w);
    QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    after = t.text();
  });
  EXPECT_EQ(shownWords, QStringList({"boatz", "dawwn"}));
  ASSERT_EQ(shownAt.size(), 2);
  EXPECT_EQ(shownAt[0], 12);
  EXPECT_EQ(after, "the harbour\r\nboats sail\r\nthe harbour boats sail at dawwn");
  EXPECT_EQ(misspellings, 2);
  EXPECT_TRUE(statsName.contains("a.rtf")) << statsName.toStdString();
}

TEST_F(EditorKeysTest, TheCalculatorTypesItsResultAfterTheSelectedSum) {
  startShelver();
  QString seenInput, afterTransfer, afterCancel;
  int caretAfterCancel = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText("2+3");
    t.selectAll();
    frmCalcOptions::setRunner([&](frmCalcOptions &c) {
      seenInput = c.txtSource ? c.txtSource->toPlainText() : QString();
      c.txtResult->setText("5");
      c.cmdTransferResult->click();
    });
    activate(w);
    press(w, '5', Ctrl | Shift);
    afterTransfer = t.text();
    t.setText("2+3");
    t.selectAll();
    frmCalcOptions::setRunner([](frmCalcOptions &c) { c.cmdCancel->click(); });
    activate(w);
    press(w, '5', Ctrl | Shift);
    afterCancel = t.text();
    caretAfterCancel = t.selStart();
  });
  EXPECT_EQ(afterTransfer, "2+3\r\n5\r\n");
  EXPECT_EQ(afterCancel, "2+3");
  EXPECT_EQ(caretAfterCancel, 3);
}

TEST_F(EditorKeysTest, ShapesAndSymbolsGoIntoTheEditorsText) {
  startShelver();
  QString after;
  bool altered = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText("ab");
    t.setSelStart(1);
    w.clearAltered();
    frmElements::setRunner([](frmElements &e) {
      e.lstSymbols->setCurrentRow(0);
      e.InsertChosenSymbol();
      e.cmdClose->click();
    });
    activate(w);
    press(w, '3', Ctrl);
    after = t.text();
    altered = w.isAltered();
  });
  EXPECT_EQ(after.size(), 3);
  EXPECT_EQ(after.mid(1, 1), frmElements::symbolCharacter(0));
  EXPECT_TRUE(altered);
}

TEST_F(EditorKeysTest, TheWordListTakesTheFirst128CharactersOfTheSelection) {
  startShelver();
  QStringList entries;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText("  two words\r\n" + QString(300, QLatin1Char('w')));
    t.selectAll();
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      for (int i = 0; i < l.lstWordList->count(); ++i) entries << l.lstWordList->item(i)->text();
      l.close();
    });
    activate(w);
    press(w, 'K', Ctrl);
    frmHoldWordList::setRunner({});
  });
  // The second line is cut where the 128 characters end.
  ASSERT_EQ(entries.size(), 2) << entries.join('|').toStdString();
  EXPECT_EQ(entries[0], "two words");
  EXPECT_EQ(entries[1], QString(128 - 13, QLatin1Char('w')));
}

}  // namespace
}  // namespace vh::shelver
