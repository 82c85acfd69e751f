// The shared format windows as VH_Scribe opens them from its keys and
// menus: the quick font window, the tab width and align-and-indent
// windows, the shapes and symbols, the character table, the appearance
// window with its schemes and the calculation of a selection.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "common/core/launcher.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/appearance_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/parameters_window.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeSharedWindowsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmQuickNameSize::setRunner({});
    frmIndent::setRunner({});
    frmTabWidth::setRunner({});
    frmElements::setRunner({});
    frmWallpaper::setRunner({});
    frmASCIIBox::setRunner({});
    frmAppearance::setRunner({});
    frmCalcOptions::setRunner({});
    setFontDialog({});
    setColourDialog({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    prompts.messages.clear();
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(t->editor(), k, m);
  }
  void select(TextControl *t, int start, int length) {
    t->setSelStart(start);
    t->setSelLength(length);
  }
  bool altered() const { return active() && SlotOf(active())->Altered != 0; }
  void clearAltered() {
    SlotOf(active())->Altered = 0;
    active()->TXTextControl1->setDataChanged(false);
  }
  vh::test::PromptRecorder &prompts = vh::test::PromptRecorder::current();
};

// The shared file windows and the show-text window keep these of their
// settings by name; each name reaches the line that holds it in the
// settings file, so that what the window leaves is written at exit and read
// back at the next start.
TEST_F(ScribeSharedWindowsTest, TheFileAndTextWindowsKeepTheirSplittersListsAndPlacesInTheSettingsLines) {
  start();
  const struct {
    const char *role;
    int line;
    QVariant value;
  } cases[] = {
      {"Favourites.Splitter", 1227, 310},
      {"CopyMove.Splitter", 1239, 420},
      {"FoldersListPath", 1237, QStringLiteral("/home/u/folders.lst")},
      {"LoadList.Left", 392, 1200},
      {"LoadList.Top", 393, 1300},
      {"LoadList.Width", 394, 5400},
      {"LoadList.Height", 395, 4300},
      {"LoadList.Long", 598, 1},
      {"ShowTextPlace.Left", 238, 900},
      {"ShowTextPlace.Top", 239, 800},
      {"ShowTextPlace.Width", 240, 9000},
      {"ShowTextPlace.Height", 241, 7000},
      {"ShowTextZoom", 903, 140},
  };
  Host &h = Host::current();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.role);
    h.setSetting(QLatin1String(c.role), c.value);
    EXPECT_EQ(G().settings.lines().value(c.line).toString(), c.value.toString());
    G().settings.set(c.line, QVariant());
    EXPECT_FALSE(h.setting(QLatin1String(c.role)).toString() == c.value.toString());
  }
}

TEST_F(ScribeSharedWindowsTest, QuickFontTakesTheFontDialogsStylesAsStylesAndBlackAsAColour) {
  TextControl *t = startWith("some words here");
  ASSERT_TRUE(t);
  // "&All fonts" with bold and italic: the text gets them, and no case
  // conversion (the old attribute positions 2 to 4) happens.
  setFontDialog([](QWidget *, const QFont &) {
    QFont f(QStringLiteral("DejaVu Sans"), 15);
    f.setBold(true);
    f.setItalic(true);
    return std::optional<QFont>(f);
  });
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ctrl-Shift+1 = Set colours directly; Ctrl-Alt+C = HTML codes"));
    EXPECT_EQ(w.lstSize->findItems(QStringLiteral("40"), Qt::MatchExactly).size(), 1) << "the word processor's list";
    EXPECT_EQ(w.lstAttr->item(4)->text(), QStringLiteral("Smart Case"));
    w.findChild<QAction *>(QStringLiteral("mnuAllFonts"))->trigger();
  });
  select(t, 0, 4);
  clearAltered();
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("some words here"));
  select(t, 1, 0);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_EQ(t->fontItalic(), 1);
  EXPECT_EQ(t->fontSize(), 15);
  EXPECT_TRUE(altered());

  // Black chosen in the colour dialog is a colour; the subscript takes the
  // window's offset; a cancel leaves the style flags as they came.
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 0)); });
  t->setForeColor(0x0000FF);
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.Picture2_Click();
    w.chkUseThisColour->setChecked(true);
    w.chkStyle[4]->setChecked(true);
    w.chkStyle[5]->setChecked(true);
    EXPECT_FALSE(w.chkStyle[4]->isChecked()) << "subscript unticks superscript";
    w.cboSubSuper->setEditText(QStringLiteral("50"));
    w.ApplyQuickFontChoice();
  });
  select(t, 5, 5);
  key(t, Qt::Key_1, Qt::ControlModifier);
  select(t, 6, 0);
  EXPECT_EQ(t->foreColor(), 0);
  EXPECT_EQ(t->baseLine(), -50);

  // An offset past 16 bits is refused with a message and the window stays.
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.cboSubSuper->setEditText(QStringLiteral("70000"));
    w.ApplyQuickFontChoice();
    EXPECT_EQ(Host::current().value(QStringLiteral("QuickFontApplied")).toInt(), 0);
    w.chkStyle[0]->setChecked(!w.chkStyle[0]->isChecked());
    w.cmdCancel_Click();
  });
  select(t, 11, 4);
  const int boldBefore = t->fontBold();
  key(t, Qt::Key_1, Qt::ControlModifier);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("70000")));
  EXPECT_EQ(t->fontBold(), boldBefore);
}

TEST_F(ScribeSharedWindowsTest, TabsAndIndentsFromTheKeysAndTheMenu) {
  TextControl *t = startWith("a\tb\r\nsecond line");
  ASSERT_TRUE(t);
  G().IndentStep = 567;
  // Ctrl+Shift+2: the indent window in indent mode; six tabs hanging.
  frmIndent::setRunner([](frmIndent &w) {
    EXPECT_FALSE(w.cmdAccept->isEnabled());
    EXPECT_TRUE(w.cmdIndent->isEnabled());
    w.optLeft[6]->setChecked(true);
    w.chkHangingIndent->setChecked(true);
    w.cmdIndent->click();
  });
  select(t, 0, 0);
  clearAltered();
  key(t, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->indentL(), 3402);
  EXPECT_EQ(t->indentFL(), -3402);
  EXPECT_TRUE(altered());
  // Its next showing selects six tabs again; Ctrl+2 opens the alignment
  // mode, where " One and a half" sets 150 and closes.
  bool closedAfterChoice = false;
  frmIndent::setRunner([&](frmIndent &w) {
    EXPECT_TRUE(w.optLeft[6]->isChecked());
    EXPECT_TRUE(w.cmdAccept->isEnabled());
    w.show();
    w.lstClient->setCurrentRow(5);
    w.cmdAccept->click();
    closedAfterChoice = !w.isVisible();
  });
  key(t, Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(t->lineSpacing(), 150);
  EXPECT_TRUE(closedAfterChoice);

  // "Set &tabs": the tab width; a width of 0 is refused, 720 sets the stops.
  frmTabWidth::setRunner([](frmTabWidth &w) {
    EXPECT_EQ(w.lstTabType->count(), 5) << "the word processor's fifth type";
    w.txtTabWidth->setText(QStringLiteral("0"));
    EXPECT_FALSE(w.ApplyTabs());
    w.txtTabWidth->setText(QStringLiteral("-300"));
    EXPECT_FALSE(w.ApplyTabs());
    w.txtTabWidth->setText(QStringLiteral("720"));
    w.cmdApply->click();
  });
  select(t, 0, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_SetTab")));
  EXPECT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(t->tabPos().value(0), 720);
  EXPECT_EQ(t->tabPos().size(), 14);
  EXPECT_EQ(G().IndentStep, 720);
}

TEST_F(ScribeSharedWindowsTest, ASymbolAndACharacterGoIntoTheText) {
  TextControl *t = startWith("ab");
  ASSERT_TRUE(t);
  select(t, 1, 0);
  const QString textFont = t->fontName();
  // Ctrl+3: a symbol (the e with acute) at the caret in its own font; the
  // text typed after it is in the text's font again.
  frmElements::setRunner([](frmElements &w) {
    const int row = int(frmElements::symbolCodes().indexOf(233));
    w.lstSymbols->setCurrentRow(row);
    w.lstSymbolSize->setCurrentRow(8);  // "16"
    w.cmdAccept2->click();
  });
  select(t, 1, 0);
  clearAltered();
  key(t, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QString::fromUtf8("a\u00E9b"));
  EXPECT_TRUE(altered());
  select(t, 1, 1);
  EXPECT_EQ(t->fontName(), frmElements::symbolFontName());
  EXPECT_EQ(t->fontSize(), 16);
  select(t, 2, 1);
  EXPECT_EQ(t->fontName(), textFont);

  // Shift+F6 from the menu: the character table puts 'A' and shows its
  // Alt-key sequence.
  QString keystroke;
  frmASCIIBox::setRunner([&keystroke](frmASCIIBox &w) {
    w.Grid1->setCurrentCell(3, 3);  // code 65
    w.pick();
    keystroke = w.lblKeyStroke->text();
  });
  select(t, 0, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Symbol")));
  EXPECT_EQ(keystroke, QStringLiteral(" Alt+65 "));
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("Aa"))) << t->text().toStdString();

  // The character takes the font the table shows it in; the text after it
  // keeps its own.
  QString tableFont;
  frmASCIIBox::setRunner([&](frmASCIIBox &w) {
    for (int i = 0; i < w.cboFont->count() && tableFont.isEmpty(); ++i)
      if (w.cboFont->itemText(i) != textFont) {
        w.cboFont->setCurrentIndex(i);
        tableFont = w.cboFont->currentText();
      }
    w.Grid1->setCurrentCell(3, 4);  // code 66
    w.pick();
  });
  select(t, 0, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Symbol")));
  ASSERT_FALSE(tableFont.isEmpty());
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("BAa"))) << t->text().toStdString();
  select(t, 0, 1);
  EXPECT_EQ(t->fontName(), tableFont);
  select(t, 2, 1);
  EXPECT_EQ(t->fontName(), textFont);
}

TEST_F(ScribeSharedWindowsTest, TheShapeAndSymbolSizesAndThePlaceOutliveTheRun) {
  // A settings file from an earlier run: symbol size "11" (row 3), its
  // copy line saying the same, the window at 1500, 900 twips.
  {
    ScribeSettings s(folder());
    for (const auto &[line, value] : {std::pair{16, 3}, {45, 3}, {117, 11}, {284, 1500}, {285, 900}})
      s.set(line, value);
    ASSERT_TRUE(s.write(path(kSettingsFileName)));
  }
  TextControl *t = startWith("ab");
  ASSERT_TRUE(t);
  int symbolRowAtOpening = -1;
  QPoint placeAtOpening;
  frmElements::setRunner([&](frmElements &w) {
    symbolRowAtOpening = w.lstSymbolSize->currentRow();
    placeAtOpening = w.pos();
    // A click on "14" among the shape sizes.
    w.lstShapeSize->setCurrentRow(6);
    Q_EMIT w.lstShapeSize->itemClicked(w.lstShapeSize->item(6));
    w.move(twipsToPixels(2400), twipsToPixels(1200));
    w.reject();
  });
  key(t, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(symbolRowAtOpening, 3);
  EXPECT_EQ(placeAtOpening, QPoint(twipsToPixels(900), twipsToPixels(1500)));
  // What the settings file is written from at exit.
  const ScribeSettings &s = G().settings;
  EXPECT_EQ(s.number(15), 6);
  EXPECT_EQ(s.number(118), 14);
  EXPECT_EQ(s.number(16), 3);
  EXPECT_EQ(s.number(284), 1200);
  EXPECT_EQ(s.number(285), 2400);
}

TEST_F(ScribeSharedWindowsTest, TheCharacterTablesFontPlaceAndCellOutliveTheRun) {
  // An earlier run's lines: the font made default and the place (top,
  // left, height, width in twips).
  {
    ScribeSettings s(folder());
    s.set(600, QStringLiteral("DejaVu Serif"));
    for (const auto &[line, value] : {std::pair{553, 1200}, {554, 1500}, {555, 6000}, {556, 7600}})
      s.set(line, value);
    ASSERT_TRUE(s.write(path(kSettingsFileName)));
  }
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  QString fontAtOpening;
  QPoint placeAtOpening;
  frmASCIIBox::setRunner([&](frmASCIIBox &w) {
    fontAtOpening = w.Grid1->font().family();
    placeAtOpening = w.pos();
    const int at = w.cboFont->findText(QStringLiteral("DejaVu Sans Mono"));
    ASSERT_GE(at, 0);
    w.cboFont->setCurrentIndex(at);
    Q_EMIT w.cboFont->activated(at);
    w.cmdMakeDefault->click();
    w.Grid1->setCurrentCell(4, 2);  // code 74
    w.pick();
    w.move(twipsToPixels(900), twipsToPixels(600));
    w.cmdClose->click();
  });
  select(t, 0, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Symbol")));
  EXPECT_EQ(fontAtOpening, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(placeAtOpening, QPoint(twipsToPixels(1500), twipsToPixels(1200)));
  // What the settings file is written from at exit: the font made
  // default, the cell chosen last and the place.
  const ScribeSettings &s = G().settings;
  EXPECT_EQ(s.text(600), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(s.number(590), 4);
  EXPECT_EQ(s.number(591), 2);
  EXPECT_EQ(s.number(553), 600);
  EXPECT_EQ(s.number(554), 900);
}

TEST_F(ScribeSharedWindowsTest, TheMiscMenusWallpaperLocksTheScreenWithAndWithoutAText) {
  int shown = 0;
  frmWallpaper::setRunner([&shown](frmWallpaper &) { ++shown; });
  start();
  prompts.messages.clear();
  ASSERT_EQ(openWindows(), 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Wallpaper")));
  EXPECT_EQ(shown, 1);
  main->runCommand(QStringLiteral("mnuFile_New"));
  ASSERT_TRUE(active());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Wallpaper")));
  EXPECT_EQ(shown, 2);
  const QAction *item = main->action(QStringLiteral("mnuMisc_Wallpaper"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F7));
  for (const auto &m : prompts.messages) ADD_FAILURE() << m.text.toStdString();
}

TEST_F(ScribeSharedWindowsTest, TheScreenLockLeavesOnEscapeNotOnOtherKeys) {
  start();
  prompts.messages.clear();
  bool stayedOnA = false, leftOnEscape = false;
  int asked = -1;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    QTest::keyClick(&w, Qt::Key_A);
    QTest::keyClick(&w, Qt::Key_Alt, Qt::AltModifier);
    stayedOnA = w.result() != QDialog::Accepted;
    asked = int(prompts.inputs.size());
    prompts.queueInput(QString());
    QTest::keyClick(&w, Qt::Key_Escape);
    leftOnEscape = w.result() == QDialog::Accepted;
  });
  QTest::keyClick(main.get(), Qt::Key_F7);
  EXPECT_TRUE(stayedOnA);
  EXPECT_EQ(asked, 0) << "a letter or the Alt key asks for no password";
  EXPECT_TRUE(leftOnEscape);
}

// The screen lock has no minimise or maximise box, and a window manager
// that minimises or restores it anyway finds it covering the screen again
// at once: the program's texts stay hidden until the password is given.
TEST_F(ScribeSharedWindowsTest, TheScreenLockCannotBeMinimisedOrRestoredToUncoverTheTexts) {
  startWith("A private text.\r\n");
  Qt::WindowFlags flags;
  Qt::WindowStates afterRestore, afterMinimise;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    flags = w.windowFlags();
    w.show();
    QApplication::processEvents();
    w.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    afterRestore = w.windowState();
    w.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    afterMinimise = w.windowState();
    prompts.queueInput(QString());
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  QTest::keyClick(main.get(), Qt::Key_F7);
  // Only the buttons asked for: without the customised hint the window
  // manager adds its minimise and maximise boxes.
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(afterRestore & Qt::WindowMaximized);
  EXPECT_TRUE(afterMinimise & Qt::WindowMaximized);
  EXPECT_FALSE(afterMinimise & Qt::WindowMinimized);
}

// The settings window's own keys run its own commands, also those that
// the main window's menu holds for other commands (F7 the screen lock,
// Ctrl+W the website list).
TEST_F(ScribeSharedWindowsTest, TheSettingsWindowsKeysAreItsOwn) {
  start();
  prompts.messages.clear();
  int wallpapers = 0, pickers = 0, viewers = 0, webLists = 0;
  frmWallpaper::setRunner([&](frmWallpaper &) { ++wallpapers; });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++pickers;
    p.close();
  });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++viewers; });
  frmWebList::setRunner([&](frmWebList &w) {
    ++webLists;
    w.close();
  });
  frmParameters::setRunner([](frmParameters &w) {
    w.activateWindow();
    // Wherever the focus is: on the window, in the password field.
    QTest::keyClick(&w, Qt::Key_F7);
    w.txtReturnPassword->setFocus();
    QTest::keyClick(w.txtReturnPassword, Qt::Key_W, Qt::ControlModifier);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  frmParameters::setRunner({});
  frmGetFileFromTree::setRunner({});
  ClipboardViewerWindow::setRunner({});
  frmWebList::setRunner({});
  EXPECT_EQ(wallpapers, 0) << "F7 is the settings window's wallpaper file, not the screen lock";
  EXPECT_EQ(pickers, 1);
  EXPECT_EQ(webLists, 0) << "Ctrl+W is the settings window's Windows clipboard";
  EXPECT_EQ(viewers, 1);
}

// The clipboard viewer's command grid is in the side bar's font of the
// settings.
TEST_F(ScribeSharedWindowsTest, TheClipboardViewersGridTakesTheSideBarFont) {
  ASSERT_TRUE(startWith("x"));
  G().settings.set(line::SideBarFontName, QStringLiteral("Courier New"));
  G().settings.set(line::SideBarFontSize, 15);
  G().settings.set(line::SideBarFontBold, 1);
  QFont grid;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    grid = w.iGridListBar->font();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(grid.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(grid.pointSize(), 15);
  EXPECT_TRUE(grid.bold());
}

// A menu font whose name Windows-1252 cannot hold stays whole in its scheme
// file (its line goes as UTF-8), a scheme an editor saved as UTF-16 is read
// by its characters, and a pipe in a scheme's place is no scheme: the
// window opens at once and leaves that box empty.
TEST_F(ScribeSharedWindowsTest, AppearanceSchemesKeepEveryCharacterOfTheFontName) {
  ASSERT_TRUE(startWith("x"));
  const QString name = QStringLiteral("Шрифт Ωmega");
  G().settings.set(line::MenuFontName, name);
  G().settings.set(line::MenuFontSize, 11);
  frmAppearance::setRunner([](frmAppearance &w) {
    EXPECT_TRUE(w.SaveScheme(1));
    w.cmdClose->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuAppearance")));
  QFile file(path(QStringLiteral("VH_Workbench_Scheme-1.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  EXPECT_TRUE(bytes.contains(QByteArray(QByteArray("Menu font name:\t") + name.toUtf8() + QByteArray("\r\n")))) << bytes.toStdString();
  EXPECT_TRUE(bytes.startsWith("Show Toolbar:\t")) << "the other lines stay in Windows-1252";

  // Scheme 2 as a UTF-16 file with its byte-order mark.
  const QString wide = QStringLiteral("Show Toolbar:\tNo\r\nShow Dockstrip:\tNo\r\nButton Size:\t3 | Large\r\n"
                                      "Menu font name:\t") + name +
                       QStringLiteral("\r\nMenu font size:\t12\r\nMenu font bold:\tYes\r\n");
  QByteArray utf16("\xFF\xFE", 2);
  for (const QChar c : wide) {
    utf16 += char(c.unicode() & 0xFF);
    utf16 += char(c.unicode() >> 8);
  }
  writeFile(QStringLiteral("VH_Workbench_Scheme-2.txt"), utf16);
  frmAppearance::setRunner([&](frmAppearance &w) {
    EXPECT_TRUE(w.txtSchemeOne->toPlainText().contains(name)) << w.txtSchemeOne->toPlainText().toStdString();
    EXPECT_TRUE(w.txtSchemeTwo->toPlainText().contains(QStringLiteral("Menu font name:\t") + name))
        << w.txtSchemeTwo->toPlainText().toStdString();
    w.UseScheme(2);
    EXPECT_TRUE(w.optSize[3]->isChecked());
    w.cmdClose->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuAppearance")));
  EXPECT_EQ(G().settings.number(587), 3);

  ASSERT_TRUE(QFile::remove(path(QStringLiteral("VH_Workbench_Scheme-2.txt"))));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("VH_Workbench_Scheme-2.txt"))).constData(), 0600), 0);
  bool shown = false;
  frmAppearance::setRunner([&](frmAppearance &w) {
    shown = true;
    EXPECT_TRUE(w.txtSchemeTwo->toPlainText().isEmpty());
    w.cmdClose->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuAppearance")));
  EXPECT_TRUE(shown);
}

TEST_F(ScribeSharedWindowsTest, AppearanceSavesASchemeAndUsesIt) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(line::ShowToolBar, 1);
  G().settings.set(570, 1);
  G().settings.set(587, 2);
  G().settings.set(line::MenuFontName, QStringLiteral("DejaVu Sans"));
  G().settings.set(line::MenuFontSize, 10);
  G().settings.set(line::MenuFontBold, 0);
  const QString scheme = path(QStringLiteral("VH_Workbench_Scheme-1.txt"));
  frmAppearance::setRunner([](frmAppearance &w) {
    EXPECT_EQ(w.fraSchemeOne->title(), QStringLiteral(" ]  (no file for scheme)  [ "));
    w.SaveScheme(1);
    EXPECT_EQ(w.fraSchemeOne->title(), QStringLiteral(" ]  VH_Workbench_Scheme-1.txt  [ "));
    // Another look, then the scheme brings the saved one back.
    w.chkToolBar->setChecked(false);
    w.optSize[4]->setChecked(true);
    w.UseScheme(1);
    EXPECT_TRUE(w.chkToolBar->isChecked());
    EXPECT_TRUE(w.optSize[2]->isChecked());
    w.chkDockstrip->setChecked(false);
    w.cmdAccept->click();
  });
  key(t, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
  QFile file(scheme);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("Show Toolbar:\tYes\r\nShow Dockstrip:\tYes\r\nButton Size:\t2 | Medium\r\n"
                                       "Menu font name:\tDejaVu Sans\r\nMenu font size:\t10\r\nMenu font bold:\tNo\r\n"));
  EXPECT_EQ(G().settings.number(570), 0) << "the accepted side bar";
  EXPECT_EQ(G().settings.number(line::ShowToolBar), 1);
  EXPECT_EQ(Host::current().DialogResult, 1);

  // A scheme that is not whole is refused with its reason; nothing changes.
  QFile bad(scheme);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("Show Toolbar:\tNo\r\nShow Dockstrip:\tNo\r\nButton Size:\tbig\r\n");
  bad.close();
  frmAppearance::setRunner([](frmAppearance &w) {
    w.UseScheme(1);
    EXPECT_TRUE(w.chkToolBar->isChecked());
    w.cmdClose->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuAppearance")));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("Scheme 1 cannot be used"))) << prompts.messages[0].text.toStdString();
  EXPECT_EQ(G().settings.number(line::ShowToolBar), 1);
}

TEST_F(ScribeSharedWindowsTest, TheCalculationHandsTheTotalBackAfterTheSelection) {
  TextControl *t = startWith("apples 3\r\npears 1,500\r\nnone");
  ASSERT_TRUE(t);
  frmCalcOptions::setRunner([](frmCalcOptions &w) {
    EXPECT_EQ(w.lstInput->count(), 2);
    w.ListTotal();
    EXPECT_EQ(w.txtResult->text(), QStringLiteral("1,503.00"));
    w.cmdTransferResult->click();
  });
  t->selectAll();
  clearAltered();
  key(t, Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(t->text().contains(QStringLiteral("1,503.00"))) << t->text().toStdString();
  EXPECT_TRUE(altered());
}

TEST_F(ScribeSharedWindowsTest, TheContextMenusFollowANameButNeverStartAProgram) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  writeFile(QStringLiteral("tool.exe"), "MZ");
  writeFile(QStringLiteral("notes.txt"), "the notes");
  QStringList started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  setUrlOpener([&started](const QUrl &u) {
    started << u.toString();
    return true;
  });
  auto followFromMenu = [&](const QString &name, const char *item) {
    t->setText(name);
    t->selectAll();
    QTest::mouseClick(t->editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QMenu *menu = active()->findChild<QMenu *>(QStringLiteral("mnuSelOptions"));
    ASSERT_TRUE(menu);
    menu->hide();
    QAction *load = nullptr;
    for (QAction *a : menu->findChildren<QAction *>())
      if (a->text() == QLatin1String(item)) load = a;
    ASSERT_TRUE(load) << item;
    load->trigger();
  };
  followFromMenu(path(QStringLiteral("tool.exe")), "Load file");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("not started"))) << prompts.messages[0].text.toStdString();
  EXPECT_TRUE(started.isEmpty());
  prompts.messages.clear();
  followFromMenu(QStringLiteral("https://example.org/page"), "Load URL");
  EXPECT_EQ(started, QStringList{"https://example.org/page"});
  followFromMenu(QStringLiteral("no such thing"), "Load URL");
  EXPECT_EQ(prompts.messages.size(), 1u);
  const int before = openWindows();
  followFromMenu(path(QStringLiteral("notes.txt")), "Load file");
  EXPECT_EQ(openWindows(), before + 1) << "a text opens as a document";
  setProgramStarter({});
  setUrlOpener({});
}

}  // namespace
}  // namespace vh::scribe
