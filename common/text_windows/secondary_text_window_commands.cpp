// The menus, toolbar, keys and editing commands of the secondary text window.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/core/click_options.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/system/units.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {
namespace {

inline constexpr int kWhite = 0xFFFFFF, kBlack = 0, kYellow = 0x00FFFF;
inline constexpr int kLeftSingle = 145, kRightSingle = 146;

QChar ansiChar(int code) { return QChar(ansiToUnicode(static_cast<unsigned char>(code))); }

QVariant kept(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(QLatin1String(name), fallback);
}

// The folder of the window's file ("" for a name without one).
QString folderOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(std::max<qsizetype>(slash, 1));
}

// The right button over the text: the program's "Text" menu in place of
// the text's own.
class RightClickMenu : public QObject {
 public:
  RightClickMenu(frm_RTF_HTM &window, QObject *parent) : QObject(parent), window_(window) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::ContextMenu) return true;
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
      runTextWindowTool(QStringLiteral("ClickMenu"), window_);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  frm_RTF_HTM &window_;
};

}  // namespace

void installTextWindowClickMenu() {
  setTextWindowTool(QStringLiteral("ClickMenu"), [](frm_RTF_HTM &window) {
    window.RunClickChoice(frmClickOptions::popup(editorClickMenu(), &window));
  });
}

void frm_RTF_HTM::RunClickChoice(int choice) {
  TextControl &t = *ThisTextCtrl;
  switch (choice) {
    case 1: return OpenTextFile();
    case 2: return NewText();
    case 3: Save(); return;
    case 4: SaveAs(); return;
    case 5: t.undo(); break;
    case 6: return FindString();
    case 7: return FindAndReplace();
    case 8: t.selectAll(); break;
    case 9: t.copy(); break;
    case 10: t.cut(); break;
    case 11: t.paste(); break;
    case 12: return CopyPaste();
    case 13: return CumulativeClipboard();
    case 14: return FontsCommand();
    case 15: close(); return;
    default: return;
  }
  focusText();
}

bool IsDelimiterCode(QChar c, const QString &punctuation) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f') ||
         c == QLatin1Char('\r') || punctuation.contains(c);
}

std::optional<AutoCorrection> findAutoCorrection(const QString &text, int caret, const QStringList &words,
                                                 const QStringList &replacements, const QString &punctuation) {
  if (text.size() < 2 || caret <= 0 || caret > text.size()) return std::nullopt;
  // The character just before the caret belongs to the word whatever it is.
  int i = caret - 2;
  while (i >= 0 && !IsDelimiterCode(text.at(i), punctuation)) --i;
  if (i < 0) return std::nullopt;  // a word at the text's start stays
  const int start = i + 1;
  const QString word = text.mid(start, caret - start) + QLatin1Char(' ');
  if (word.trimmed().isEmpty()) return std::nullopt;
  // A word listed without its correction stays as typed: correcting it
  // to nothing would delete what the user wrote.
  for (int n = 0; n < words.size() && n < replacements.size(); ++n)
    if (!replacements[n].isEmpty() && words[n] + QLatin1Char(' ') == word)
      return AutoCorrection{start, int(words[n].size()), replacements[n]};
  return std::nullopt;
}

std::optional<QString> autoCorrectAtCaret(TextControl &t, const QString &text, const QStringList &words,
                                          const QStringList &replacements, const QString &punctuation) {
  // The word is looked for in the text's string, where a character beyond
  // the basic plane is two units; the control counts it once.
  const StringPositions positions(text);
  const auto fix = findAutoCorrection(text, int(positions.index(t.selStart())), words, replacements, punctuation);
  if (!fix) return std::nullopt;
  // The character typed still takes the place of what was selected
  // behind the word.
  const int selected = t.selLength();
  const int start = positions.position(fix->start);
  t.setSelStart(start);
  t.setSelLength(StringPositions::length(QStringView(text).mid(fix->start, fix->length)));
  t.setSelText(fix->replacement);
  t.setSelStart(start + controlLength(fix->replacement));
  if (selected > 0) t.setSelLength(selected);
  return text.mid(fix->start, fix->length);
}

void frm_RTF_HTM::buildMenus() {
  auto *bar = new QMenuBar(this);
  menuBar = bar;
  static_cast<QVBoxLayout *>(layout())->setMenuBar(bar);
  auto item = [this](QMenu *menu, const QString &caption, const QKeySequence &key, auto &&run) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  auto hostCall = [this](void (Host::*show)()) {
    return [this, show] {
      (Host::current().*show)();
      focusText();
    };
  };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  mnuOpen = item(file, QStringLiteral("&Open text file"), QKeySequence(QStringLiteral("Ctrl+O")), [this] { OpenTextFile(); });
  mnuEditFile = item(file, QStringLiteral("&Edit file"), QKeySequence(QStringLiteral("Ctrl+E")), [this] { EditFile(); });
  mnuNew = item(file, QStringLiteral("&New text"), QKeySequence(QStringLiteral("Ctrl+N")), [this] { NewText(); });
  mnuSave = item(file, QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")), [this] { Save(); });
  mnuSaveAs = item(file, QStringLiteral("Sa&ve as... "), QKeySequence(QStringLiteral("Ctrl+F12")), [this] { SaveAs(); });
  mnuInfo = item(file, QStringLiteral("&Info on file"), QKeySequence(QStringLiteral("Ctrl+I")), [this] { InfoOnFile(); });
  // Only the programs that preview and print the window's text here have
  // the command.
  if (hasTextWindowTool(QStringLiteral("PrintPreview")))
    item(file, QStringLiteral("&Print text"), QKeySequence(QStringLiteral("Ctrl+P")), [this] {
      runTextWindowTool(QStringLiteral("PrintPreview"), *this);
      focusText();
    });
  mnuExit = item(file, QStringLiteral("E&xit    ( Alt--F4 )"), QKeySequence(), [this] { close(); });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  QAction *find = item(edit, QStringLiteral("&Find string"), QKeySequence(QStringLiteral("Ctrl+F")), [this] { FindString(); });
  QAction *replace =
      item(edit, QStringLiteral("Find and &replace"), QKeySequence(QStringLiteral("Ctrl+R")), [this] { FindAndReplace(); });
  item(edit, QStringLiteral("&Topical notes"), QKeySequence(QStringLiteral("F1")), hostCall(&Host::showTopicalNotes));
  QAction *copyPaste = item(edit, QStringLiteral("Copy-&Paste"), QKeySequence(QStringLiteral("F12")), [this] { CopyPaste(); });
  QAction *clip = item(edit, QStringLiteral("Cumulative &clipboard"), QKeySequence(QStringLiteral("Ctrl+Y")),
                       [this] { CumulativeClipboard(); });
  QAction *wordList = item(edit, QStringLiteral("&Word list"), QKeySequence(QStringLiteral("Ctrl+K")), [this] { WordListCommand(); });
  QAction *align = item(edit, QStringLiteral("&Align and indent"), QKeySequence(QStringLiteral("Ctrl+F2")), [this] { AlignAndIndent(); });
  item(edit, QStringLiteral("Sym&bols"), QKeySequence(QStringLiteral("F3")), [this] {
    Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
    Host::current().showSymbolsWindow();
    Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    focusText();
  });
  QAction *fonts = item(edit, QStringLiteral("F&onts"), QKeySequence(QStringLiteral("F4")), [this] { FontsCommand(); });
  item(edit, QStringLiteral("C&haracters"), QKeySequence(QStringLiteral("Shift+F6")), [this] {
    Host::current().setValue(QStringLiteral("SymbolTarget"), 3);
    Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
    Host::current().showCharacterTable();
    Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    TextAltered = true;
    focusText();
  });
  item(edit, QStringLiteral("&Unicode table"), QKeySequence(QStringLiteral("Ctrl+U")), [this] {
    Host::current().setValue(QStringLiteral("TargetFontSize"), ThisTextCtrl->fontSize());
    Host::current().setValue(QStringLiteral("CallerCode"), 1);
    Host::current().setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
    Host::current().showUnicodeTable();
    Host::current().setValue(QStringLiteral("SymbolTableTarget"), QVariant());
    focusText();
  });
  item(edit, QStringLiteral("S&mall strings    ( Ctrl-9 )"), QKeySequence(), [this] {
    Host::current().setValue(QStringLiteral("TargetFontSize"), ThisTextCtrl->fontSize());
    Host::current().setValue(QStringLiteral("CallerCode"), 1);
    showSmallStringsForThisText();
    focusText();
  });
  QAction *paragraph =
      item(edit, QStringLiteral("Paragraph formatting"), QKeySequence(QStringLiteral("F5")), [this] { ParagraphFormatting(); });
  QAction *bullets = item(edit, QStringLiteral("Bullets and numbering"), QKeySequence(QStringLiteral("Ctrl+F5")),
                          [this] { BulletsAndNumbering(); });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  QAction *zoomIn = item(view, QStringLiteral("Zoom &in    ( Ctrl+NumPlus )"), QKeySequence(), [this] { DoThisZoomIn(); });
  QAction *zoomOut = item(view, QStringLiteral("Zoom &out    ( Ctrl+NumMinus )"), QKeySequence(), [this] { DoThisZoomOut(); });
  QAction *pageSetup = item(view, QStringLiteral("Page set&up"), QKeySequence(QStringLiteral("F6")), [this] { PageSetup(); });
  QAction *viewMode = item(view, QStringLiteral("&View mode    ( Alt-F3 )"), QKeySequence(), [this] { ToggleViewMode(); });
  QAction *controlChars = item(view, QStringLiteral("&Control characters"), QKeySequence(QStringLiteral("Ctrl+F3")),
                               [this] { ThisTextCtrl->setControlChars(!ThisTextCtrl->controlChars()); });
  item(view, QStringLiteral("Set text  co&lours"), QKeySequence(QStringLiteral("Ctrl+L")), [this] { ColoursCommand(); });
  item(view, QStringLiteral("&Wallpaper"), QKeySequence(QStringLiteral("F7")), hostCall(&Host::showWallpaper));

  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  QAction *structure = item(misc, QStringLiteral("Tree &structure"), QKeySequence(QStringLiteral("Ctrl+F7")),
                            [this] { DoGenerateStructureHere(); });
  item(misc, QStringLiteral("&Get HTML code"), QKeySequence(QStringLiteral("Shift+F5")), [this] { GetHtmlCode(); });
  item(misc, QStringLiteral("Convert &HTML code"), QKeySequence(QStringLiteral("Ctrl+Shift+F5")),
       [this] { DoConvertHTML(); });
  item(misc, QStringLiteral("&Insert field"), QKeySequence(), [this] { InsertField(); });
  item(misc, QStringLiteral("&Edit current field"), QKeySequence(), [this] { EditThisField(); });
  item(misc, QStringLiteral("List &all fields    ( Ctrl-Insert )"), QKeySequence(QStringLiteral("Ctrl+Insert")),
       [this] { ListAllFields(); });
  // Only the programs that carry the spell checker have the command.
  if (hasTextWindowTool(QStringLiteral("SpellCheck")))
    item(misc, QStringLiteral("Spell chec&ker"), QKeySequence(), [this] {
      runTextWindowTool(QStringLiteral("SpellCheck"), *this);
      focusText();
    });
  misc->addSeparator();
  item(misc, QStringLiteral("Insert &date"), QKeySequence(QStringLiteral("Ctrl+D")), [this] { InsertDate(); });
  item(misc, QStringLiteral("Show time and date"), QKeySequence(QStringLiteral("F11")), hostCall(&Host::showClock));

  const std::pair<QPushButton *, QAction *> buttons[] = {
      {cmdOpen, mnuOpen},       {cmdEditFile, mnuEditFile}, {cmdNew, mnuNew},           {cmdSave, mnuSave},
      {cmdSaveAs, mnuSaveAs},   {cmdInfo, mnuInfo},         {cmdExit, mnuExit},         {cmdFind, find},
      {cmdReplace, replace},    {cmdViewAndPaste, copyPaste}, {cmdClipTmp, clip},     {cmdWordList, wordList},
      {cmdAlign, align},        {cmdFonts, fonts},          {cmdParagraph, paragraph},  {cmdBulletsNumbering, bullets},
      {cmdZoomIn, zoomIn},      {cmdZoomOut, zoomOut},      {cmdPageSetup, pageSetup},  {cmdViewMode, viewMode},
      {cmdFormatting, controlChars}, {cmdStructure, structure}};
  for (const auto &[button, action] : buttons) connect(button, &QPushButton::clicked, action, &QAction::trigger);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreOnScreen(); });
  // A link, which holds no data, names its target in the tip.
  installFieldTips(*ThisTextCtrl, this, true);
  installFieldClicks(*ThisTextCtrl, this, [this] { EditThisField(); });
  // A program with the click options pops their "Text" menu on a right
  // click; the others keep the text's own menu.
  if (hasTextWindowTool(QStringLiteral("ClickMenu"))) {
    QWidget *viewport = ThisTextCtrl->editor()->viewport();
    viewport->installEventFilter(new RightClickMenu(*this, viewport));
  }
}

// --- Commands -------------------------------------------------------------

void frm_RTF_HTM::showSmallStringsForThisText() {
  const ScopedTextReceiver thisText(1, [this] { return TextReceiver{ThisTextCtrl, [this] { TextAltered = true; }}; });
  Host::current().showSmallStrings();
}

namespace {
// A program that keeps the zoom in its settings may share it with its
// documents, whose zoom commands write the setting alone: a value of the run
// left beside it would hide their later zooms from this window.
void keepLastZoom(int zoom) {
  Host &host = Host::current();
  host.keepValue(QStringLiteral("LastZoom"), zoom);
  if (host.hasSetting(QStringLiteral("LastZoom"))) host.setValue(QStringLiteral("LastZoom"), QVariant());
}
}  // namespace

void frm_RTF_HTM::DoThisZoomIn() {
  const int zoom = zoomStepIn(ThisTextCtrl->zoomFactor());
  ThisTextCtrl->setZoomFactor(zoom);
  keepLastZoom(zoom);
  focusText();
}

void frm_RTF_HTM::DoThisZoomOut() {
  const int zoom = zoomStepOut(ThisTextCtrl->zoomFactor());
  ThisTextCtrl->setZoomFactor(zoom);
  keepLastZoom(zoom);
  focusText();
}

void frm_RTF_HTM::DoSuperScript() { ThisTextCtrl->setBaseLine(kept("SubSuperOffset", 60).toInt()); }
void frm_RTF_HTM::DoSubScript() { ThisTextCtrl->setBaseLine(-kept("SubSuperOffset", 60).toInt()); }
// Each character keeps its own format: the selection replaced whole would
// take the format of its last character (over paragraphs, the empty last
// one's).
void frm_RTF_HTM::DoUppercase() {
  ReplaceSelectionCharacters(*ThisTextCtrl, [](const QString &s) { return s.toUpper(); });
}
void frm_RTF_HTM::DoLowercase() {
  ReplaceSelectionCharacters(*ThisTextCtrl, [](const QString &s) { return s.toLower(); });
}

// Replacing the text would drop its formatting, so the selection is kept
// and only the letters change, as the component's own case change does.
void frm_RTF_HTM::DoSmallCaps() {
  // The style and the lowered letters are one step to undo: undone letter
  // by letter, the word would come back changed.
  QTextCursor step(ThisTextCtrl->document());
  step.beginEditBlock();
  const auto done = qScopeGuard([&step] { step.endEditBlock(); });
  ThisTextCtrl->setSmallCaps(1);
  // A program whose small capitals are a style alone keeps the letters.
  if (Host::current().value(QStringLiteral("SmallCapsKeepCase")).toInt() == 1) return;
  const int start = ThisTextCtrl->selStart(), length = ThisTextCtrl->selLength();
  DoLowercase();
  ThisTextCtrl->setSelStart(start);
  ThisTextCtrl->setSelLength(length);
  ThisTextCtrl->setSmallCaps(1);
}

// Only a selection wholly in the normal style becomes small capitals; one
// partly in small capitals goes back to normal, its letters as they are.
void frm_RTF_HTM::ToggleSmallCaps() {
  if (ThisTextCtrl->smallCaps() == 0)
    DoSmallCaps();
  else
    ThisTextCtrl->setSmallCaps(0);
}

void frm_RTF_HTM::PlainCharacterFormatting() {
  TextControl &t = *ThisTextCtrl;
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontStrikethru(0);
  t.setFontBold(0);
  t.setBaseLine(0);
  if (plainTypeOnly) return;
  t.setSmallCaps(0);
  t.setTextBkColor(kWhite);
  t.setForeColor(kBlack);
}

void frm_RTF_HTM::AssignAltAKey() {
  if (ThisTextCtrl->selLength() == 0) {
    ThisTextCtrl->setFontItalic(0);
    ThisTextCtrl->setFontUnderline(0);
    ThisTextCtrl->setFontBold(0);
    ThisTextCtrl->setSelText(QString(ansiChar(kLeftSingle)) + ansiChar(kRightSingle));
    ThisTextCtrl->setSelStart(ThisTextCtrl->selStart() - 1);
  }
  focusText();
}

void frm_RTF_HTM::ToggleViewMode() {
  Host &host = Host::current();
  if (ThisTextCtrl->viewMode() == TextControl::NormalView) {
    ThisTextCtrl->setDarkPageBackground(kept("DarkPageViewBackground", 0).toInt() == 1);
    ThisTextCtrl->setViewMode(TextControl::PageView);
    host.keepValue(QStringLiteral("TextWindowViewMode"), int(TextControl::PageView));
    textMargin_->hide();  // the text from the window's left edge
  } else {
    ThisTextCtrl->setViewMode(TextControl::NormalView);
    host.keepValue(QStringLiteral("TextWindowViewMode"), int(TextControl::NormalView));
    textMargin_->show();
  }
}

int frm_RTF_HTM::textLeftOffset() const { return pixelsToTwips(textMargin_->minimumWidth()); }

void frm_RTF_HTM::setTextLeftOffset(int twips) { textMargin_->setFixedWidth(twipsToPixels(std::max(0, twips))); }

void frm_RTF_HTM::ShiftParagraphIndent(int shift) {
  const double tabPixels = ThisTextCtrl->document()->defaultTextOption().tabStopDistance();
  int step = pixelsToTwips(int(tabPixels));
  if (step <= 0) step = kept("TabWidth", 720).toInt();
  if (shift == 0) {
    ThisTextCtrl->setIndentL(ThisTextCtrl->indentL() + step);
  } else if (shift == vh::shift::Shift) {
    ThisTextCtrl->setIndentL(std::max(0, ThisTextCtrl->indentL() - step));
  } else if (shift == (vh::shift::Ctrl | vh::shift::Alt)) {
    ThisTextCtrl->setIndentL(0);
    ThisTextCtrl->setIndentR(0);
    ThisTextCtrl->setIndentFL(0);
  }
  TextAltered = true;
}

void frm_RTF_HTM::InsertReturnText(int which) {
  TextControl &t = *ThisTextCtrl;
  const long fore = t.foreColor(), back = t.textBkColor();
  const QString font = t.fontName();
  const double size = t.fontSize();
  // One key, one step to undo: the text and its line end go together.
  UndoStepRun step(t);
  step.edit([&] {
    t.setSelText(kept(QString(QStringLiteral("ReturnText%1")).arg(which).toLatin1().constData()).toString());
  });
  step.edit([&] {
    // The line break carries the formatting in force before the return text.
    if (fore >= 0) t.setForeColor(fore);
    t.setTextBkColor(back);
    if (!font.isEmpty()) t.setFontName(font);
    if (size > 0) t.setFontSize(size);
    t.setSelText(QStringLiteral("\r\n"));
  });
  TextAltered = true;
}

void frm_RTF_HTM::TransposeCharacters() {
  SwapCharactersAtCaret(*ThisTextCtrl);
  focusText();
}

void frm_RTF_HTM::AlignAndIndent(int indentMode) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("IndentMode"), indentMode);
  host.setValue(QStringLiteral("AlignIndentTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.showAlignIndentDialog();
  host.setValue(QStringLiteral("AlignIndentTarget"), QVariant());
  host.setValue(QStringLiteral("IndentMode"), 0);
  SetRulerUnits();
  TextAltered = TextAltered || ThisTextCtrl->dataChanged();
  focusText();
}

void frm_RTF_HTM::FontsCommand() {
  Host &host = Host::current();
  TextControl &t = *ThisTextCtrl;
  const long fore = t.foreColor(), back = t.textBkColor();
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  host.setValue(QStringLiteral("ColourApplyMode"), 0);
  const int base = t.baseLine();
  host.setValue(QStringLiteral("FontStyleFlags"),
                QVariantList{t.fontBold() == 1 ? 1 : 0, t.fontItalic() == 1 ? 1 : 0, t.fontUnderline() == 1 ? 1 : 0,
                             t.fontStrikethru() == 1 ? 1 : 0, base > 0 ? 1 : 0, base < 0 ? 1 : 0});
  host.setValue(QStringLiteral("CurrentFontInfo"), QStringList{t.fontName(), QString::number(qRound(t.fontSize()))});
  // The paragraph lines and "Set to zero" of the window act on this text.
  host.setValue(QStringLiteral("CallerCode"), 1);
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.DialogResult = 0;
  host.showQuickFontDialog();
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant());
  host.setValue(QStringLiteral("CallerCode"), 0);
  if (host.DialogResult == 66) {
    // "All symbols": the text's own symbol dialog instead, except where the
    // program sets host value "QuickFontAllSymbolsCloses" 1: there it only
    // closes the window, with nothing chosen.
    host.DialogResult = 0;
    if (host.value(QStringLiteral("QuickFontAllSymbolsCloses"), 0).toInt() != 1) SymbolDialog();
    focusText();
    ClearFontStyleFlags();
    return;
  }
  bool colourTaken = false;
  if (host.value(QStringLiteral("QuickFontApplied")).toInt() == 1) {
    focusText();
    QuickFontTaking taking;
    taking.plain = [this] { PlainCharacterFormatting(); };
    // The window's own raise or lower when the quick font window gave no
    // offset.
    const int offset = host.value(QStringLiteral("SubSuperOffset")).toInt();
    taking.offset = offset > 0 ? offset : kept("SubSuperOffset", 60).toInt();
    taking.takesColour = true;
    taking.smallCapsLowerTheLetters = host.value(QStringLiteral("SmallCapsKeepCase")).toInt() != 1;
    // What the window asked for is one step to undo.
    QTextCursor step(t.document());
    step.beginEditBlock();
    colourTaken = ApplyQuickFontAnswer(t, ReadQuickFontAnswer(), taking);
    step.endEditBlock();
    TextAltered = true;
  }
  // Colours the window's own colour choice put on the text are taken back.
  // A selection of several colours reads as none (-1): written back it
  // would flatten them all, so it is left as it is.
  if (host.value(QStringLiteral("ColourApplyMode")).toInt() == 0) {
    if (!colourTaken && fore >= 0 && t.foreColor() != fore) t.setForeColor(fore);
    if (back >= 0 && t.textBkColor() != back) t.setTextBkColor(back);
  }
  focusText();
  ClearFontStyleFlags();
}

void frm_RTF_HTM::ColoursCommand() {
  Host &host = Host::current();
  host.DialogResult = -1;
  host.showTextColoursDialog();
  const int mode = host.value(QStringLiteral("ColourApplyMode")).toInt();
  const int target = host.value(QStringLiteral("ColourTarget")).toInt();
  if (host.DialogResult >= 0 && mode == 1) {
    if (target == 0 || target == 1) ThisTextCtrl->setForeColor(host.value(QStringLiteral("LastForeColour")).toLongLong());
    if (target == 0 || target == 2) ThisTextCtrl->setTextBkColor(host.value(QStringLiteral("LastBackColour")).toLongLong());
  }
  if (mode > 1) {
    if (target == 0 || target == 2)
      host.keepValue(QStringLiteral("TextWindowBackColour"), host.value(QStringLiteral("DefaultBackColour")));
    if (mode == 3 && (target == 0 || target == 1))
      host.keepValue(QStringLiteral("TextWindowForeColour"), host.value(QStringLiteral("DefaultForeColour")));
    applyTextColours();
  }
  focusText();
}

void frm_RTF_HTM::BackgroundColour() {
  Host &host = Host::current();
  bool kept = false;
  const long start = host.keptValue(QStringLiteral("TextWindowBackColour")).toString().toLong(&kept);
  const long chosen = PickColour(this, false, kept && start > 0 ? start : colourValue(255, 255, 255));
  // Black is the value of a dialog that gave nothing back: it is never taken.
  if (chosen > 0) {
    host.keepValue(QStringLiteral("TextWindowBackColour"), qint64(chosen));
    applyTextColours();
  }
  focusText();
}

void frm_RTF_HTM::InsertDate() {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.showDateFormatChooser();
  if (host.DialogResult == 1) {
    ThisTextCtrl->setSelText(host.value(QStringLiteral("DateText")).toString());
    TextAltered = true;
  }
  focusText();
}

void frm_RTF_HTM::FindString() {
  if (finderForm_) return FinderFindString();
  Host &host = Host::current();
  ThisTextCtrl->setSelLength(0);
  host.setValue(QStringLiteral("FindStartPosition"), ThisTextCtrl->selStart());
  host.setValue(QStringLiteral("FindTargetIsTextWindow"), 1);
  host.showFindString();
  focusText();
  host.setValue(QStringLiteral("FindTargetIsTextWindow"), 0);
}

void frm_RTF_HTM::CopyPaste() {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.showClipboardViewer();
  focusText();
  if (host.DialogResult != 0) TextAltered = true;
}

void frm_RTF_HTM::CumulativeClipboard() {
  showStorageAreaFor(1, *ThisTextCtrl);
  focusText();
}

void frm_RTF_HTM::FindAndReplace() {
  // The search starts after the selection, which collapses to its end.
  QCoreApplication::processEvents();
  FindReplaceDialog::run(*ThisTextCtrl, this);
  focusText();
}

void frm_RTF_HTM::FindText() {
  QCoreApplication::processEvents();
  FindReplaceDialog::runFind(*ThisTextCtrl, this);
  focusText();
}

// The component's dialogs change the text where the user accepted them.
void frm_RTF_HTM::ParagraphFormatting() {
  if (ParagraphDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::BulletsAndNumbering() {
  if (BulletsNumberingDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::PageSetup() {
  if (PageSetupDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::SetRulerUnits() {
  const int units = Host::current().keptValue(QStringLiteral("MeasureUnits"), 0).toInt();
  TXRuler1->setMetric(units == 1 ? std::optional<bool>(true) : units == 2 ? std::optional<bool>(false) : std::nullopt);
}

void frm_RTF_HTM::TabsDialog() {
  if (vh::TabsDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::FontDialog() {
  if (vh::FontDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::SymbolDialog() {
  if (vh::SymbolDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::TableFormat() {
  if (ThisTextCtrl->tableAtInputPos() == 0) {
    WarnNotInTableCell();
    return;
  }
  if (TableFormatDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

// --- Keys -------------------------------------------------------------------

void frm_RTF_HTM::textKeyDown(int &vkCode, int &shiftSum) {
  if (formKeyTable) return formKeyTable(vkCode, shiftSum);
  if (notesForm_) return notesKeyDown(vkCode, shiftSum);
  if (browserForm_) return browserKeyDown(vkCode, shiftSum);
  // The find-text program's form takes its keys through its menus' actions.
  if (finderForm_) return;
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  Host &host = Host::current();
  bool swallow = true;
  TextControl &t = *ThisTextCtrl;
  auto toggle = [](int value) { return value == 1 ? 0 : 1; };

  if (key == vk::Escape && s == 0) {
    focusText();
    swallow = false;
  } else if (key == vk::Tab) {
    // With a modifier too: a tab never takes the focus out of the text.
    if (t.selLength() >= 2)
      ShiftParagraphIndent(s);
    else
      t.setSelText(QStringLiteral("\t"));
  } else if (is(vk::Subtract, Ctrl)) {
    DoThisZoomOut();
  } else if (is(vk::Add, Ctrl)) {
    DoThisZoomIn();
  } else if (is('1', Ctrl | Shift)) {
    ColoursCommand();
  } else if (is('2', Ctrl | Shift)) {
    AlignAndIndent();
  } else if (is('A', Alt)) {
    AssignAltAKey();
  } else if (is('G', Shift | Alt)) {
    RestoreThisWindowSize();
  } else if (key == vk::Enter && (s == (Ctrl | Shift) || s == Alt || s == (Shift | Alt))) {
    InsertReturnText(s == (Ctrl | Shift) ? 1 : s == Alt ? 2 : 3);
  } else if (is('S', Alt)) {
    TransposeCharacters();
  } else if (is(vk::F3, Alt)) {
    ToggleViewMode();
  } else if (is('8', Ctrl)) {
    TableFormat();
  } else if (is('7', Ctrl)) {
    PageSetup();
  } else if (is('T', Ctrl)) {
    TabsDialog();
  } else if (is('0', Ctrl)) {
    FontDialog();
  } else if (is('Y', Ctrl | Alt)) {
    SymbolDialog();
  } else if (is('2', Ctrl) || is('4', Ctrl)) {
    ParagraphFormatting();
  } else if (is(vk::F2, 0)) {
    ListFolderInTree(folderOf(FilePath));
    focusText();
  } else if (key == vk::Enter && s == (Ctrl | Alt)) {
    host.setValue(QStringLiteral("CaretLineText"), t.editor()->textCursor().block().text());
    host.openGraphicsFileAtLine();
  } else if (is('U', Alt)) {
    FollowLinkInText(t, 0);
  } else if (is(vk::F1, Ctrl | Shift)) {
    GoToStopMarker();
  } else if (is(vk::F2, Shift | Alt)) {
    EditThisField();
  } else if (is(vk::F10, Shift | Alt)) {
    GetHtmlCode();
  } else if (is(vk::F1, Shift | Alt)) {
    InsertField();
  } else if (is(vk::Insert, Ctrl)) {
    // The box would take the key as its copy before the menu sees it.
    ListAllFields();
  } else if (is('X', Ctrl) || is('V', Ctrl)) {
    TextAltered = true;
    swallow = false;
  } else if (is('A', Ctrl)) {
    t.selectAll();
  } else if (const SharedTextKey shared = HandleSharedTextKey(t, key, s); shared != SharedTextKey::None) {
    if (shared == SharedTextKey::Font) TextAltered = true;
    focusText();
  } else if (is('B', Ctrl | Shift)) {
    t.setFontBold(toggle(t.fontBold()));
  } else if (is('I', Ctrl | Shift)) {
    t.setFontItalic(toggle(t.fontItalic()));
  } else if (is('U', Ctrl | Shift)) {
    t.setFontUnderline(toggle(t.fontUnderline()));
  } else if (is('X', Ctrl | Shift)) {
    t.setFontStrikethru(toggle(t.fontStrikethru()));
  } else if (is('L', Ctrl | Shift)) {
    ToggleSmallCaps();
  } else if (is(vk::Home, Ctrl | Shift)) {
    PlainCharacterFormatting();
  } else if (is('V', Ctrl | Alt)) {
    CopyPaste();
  } else if (is('Y', Alt)) {
    t.setForeColor(kBlack);
    t.setTextBkColor(kYellow);
  } else if (is('R', Ctrl | Shift) || is('R', Ctrl | Alt)) {
    DockFormRightOfMain(host.mainWindow(), this, s == (Ctrl | Shift) ? 0 : 1);
  } else if (is('L', Ctrl | Alt)) {
    DockFormLeftOfMain(host.mainWindow(), this, 1);
  } else if (is(vk::F2, Ctrl | Shift)) {
    CentreFormOnMain(this, 1);
  } else if (is('D', Ctrl | Alt)) {
    ToggleDesktop();
  } else if (is('X', Ctrl | Alt) || is(vk::F9, Ctrl | Shift)) {
    ExploreFolder(folderOf(FilePath));
  } else if (is('B', Alt)) {
    RunSuiteProgram(kept("BrowserProgram").toString());
  } else if (key == vk::F11 && s != 0) {
    host.showClock();
  } else if (is('W', Ctrl)) {
    host.showWebsiteList();
    swallow = false;
  } else if (is(vk::F1, Alt)) {
    host.showTopicalNotesModally();
    swallow = false;
  } else if (is(vk::F10, Alt)) {
    host.showCustomPrograms();
  } else if (is('9', Ctrl)) {
    host.setValue(QStringLiteral("TargetFontSize"), t.fontSize());
    host.setValue(QStringLiteral("CallerCode"), 1);
    showSmallStringsForThisText();
    focusText();
  } else if (is('1', Ctrl)) {
    FontsCommand();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

void frm_RTF_HTM::textKeyPress(int &charCode) {
  TextControl &t = *ThisTextCtrl;
  if (charCode == '\t' && t.selLength() > 0) {
    charCode = 0;
    return;
  }
  if (blanksLeaveUnaltered && charCode == ' ' && t.selLength() == 0) {
    // A blank alone does not make the text one to save.
    const bool wasAltered = isAltered();
    t.setSelText(QStringLiteral(" "));
    charCode = 0;
    if (!wasAltered) clearAltered();
    return;
  }
  constexpr int kEsc = 27, kCtrlC = 3, kCtrlY = 25, kCtrlS = 19;
  if (charCode != ' ' && charCode != kEsc && charCode != kCtrlC && charCode != kCtrlY && charCode != kCtrlS)
    TextAltered = true;

  const QString text = t.text();
  const int caret = t.selStart();
  // The clipboard viewer's notes window always types the curly quotes; the
  // other programs let the user choose.
  if (notesForm_ || kept("SmartQuotesWhenTyping", 0).toInt() == 1) charCode = SmartQuoteAtCaret(t, charCode);

  const QString punctuation = kept("AutoCorrectPunctuation").toString();
  const QChar typed = charCode <= 255 ? ansiChar(charCode) : QChar(charCode);
  if (kept("AutoCorrectWhenTyping", 0).toInt() == 1 && text.size() >= 2 && caret > 0 &&
      IsDelimiterCode(typed, punctuation)) {
    const QStringList words = Host::current().value(QStringLiteral("AutoCorrectWords")).toStringList();
    const QStringList replacements = Host::current().value(QStringLiteral("AutoCorrectReplacements")).toStringList();
    if (const auto word = autoCorrectAtCaret(t, text, words, replacements, punctuation))
      Host::current().setValue(QStringLiteral("AutoCorrectWord"), *word);
  }
}

}  // namespace vh
