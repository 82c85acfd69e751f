// The comment file window's editing side: its file, format, insertion and
// program commands and the keys of its box.  The marker commands are in
// comment_file_window.cpp.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/documents/text_format.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comment_box_tools.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/smart_quotes.h"

namespace vh::scribe {

namespace {
constexpr int kCommentFileCode = 44;
constexpr int kCommentFileZoomLine = 961, kFileBackColourLine = 962, kFileAutosaveLine = 971, kFilePathLine = 972;
constexpr int kPresetFontName = 97, kPresetFontSize = 325, kResetFontName = 100, kResetFontSize = 297,
              kResetFormatting = 775, kHighlightFore = 457, kHighlightBack = 458, kHighlightStrike = 459,
              kBaseLineOffset = 46, kFileBrowserLine = 638;
constexpr int kKeyStringColour[3] = {881, 883, 885}, kKeyStringFont[3] = {887, 889, 891},
              kKeyStringSize[3] = {888, 890, 892};

int baselineOffset() {
  const int offset = int(G().settings.number(kBaseLineOffset));
  return offset != 0 ? offset : 60;
}
}  // namespace

void frmCommentFile::addEditingCommands() {
  tools_ = std::make_unique<CommentBoxTools>(TXTextControl1, kCommentFileCode, this);
  tools_->registerTargets();
  CommentBoxTools &t = *tools_;
  TextControl *box = TXTextControl1;
  auto item = [this](QMenu *menu, const char *name, const char *caption, const char *key, std::function<void()> f) {
    QAction *a = windowMenuCommand(this, menu, name, QString::fromUtf8(caption), QLatin1String(key), [this, f] {
      f();
      if (isVisible()) TXTextControl1->setFocus();
    });
    return a;
  };
  QMenu *file = findChild<QMenu *>(QStringLiteral("mnuFile"));
  QAction *first = file->actions().value(0);
  auto *open = new QAction(QStringLiteral("&Open file"), this);
  open->setObjectName(QStringLiteral("mnuOpen"));
  open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  open->setShortcutContext(Qt::WindowShortcut);
  connect(open, &QAction::triggered, this, [this] { OpenFile(); });
  file->insertAction(first, open);
  item(file, "mnuFileInfo", "&Information on file", "Ctrl+I", [this] {
    const QString set = G().settings.text(kFilePathLine).trimmed();
    ShowFileInfo(set.isEmpty() ? windowTitle() : set, TXTextControl1);
  });
  item(file, "mnuTextEditor", "Text &editor", "Ctrl+E", [] { RunTextEditor(); });
  item(file, "mnuClock", "&Clock", "Shift+F11", [this] { frmShowTimer::showModal(this); });
  item(file, "mnuExplorer", "Windows Explorer", "Shift+F9", [] {
    if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
  });
  QMenu *edit = findChild<QMenu *>(QStringLiteral("mnuEdit"));
  item(edit, "mnuFind", "&Find", "Ctrl+F", [&t] { t.find(false); });
  item(edit, "mnuReplace", "&Replace", "Ctrl+R", [&t] { t.find(true); });
  item(edit, "mnuCopy", "&Copy", "Ctrl+C", [box] { box->copy(); });
  item(edit, "mnuCut", "C&ut", "Ctrl+X", [box] { box->cut(); });
  item(edit, "mnuPaste", "&Paste", "Ctrl+V", [box] { box->paste(); });
  // The clipboard viewer with no code of this window: it pastes where the
  // viewer's own target is.
  item(edit, "mnuViewPaste", "&View/paste    ( Ctrl-Alt-V )", "", [] { showClipboardViewerFor(0); });
  item(edit, "mnuSelectAll", "Select &all", "Ctrl+A", [box] { box->selectAll(); });
  QMenu *insert = menuBar->addMenu(QStringLiteral("&Insert"));
  item(insert, "mnuAscii", "&ASCII symbol", "Shift+F6", [&t] { t.asciiTable(); });
  item(insert, "mnuUnicode", "&Unicode symbol", "Ctrl+U", [&t] { t.symbolTables(); });
  item(insert, "mnuSmallStrings", "&Small strings    ( Ctrl-9 )", "", [&t] { t.smallStrings(); });
  item(insert, "mnuDate", "&Date string", "Ctrl+D", [&t] { t.dateString(); });
  item(insert, "mnuWordList", "&Word list", "Ctrl+K", [&t] { t.wordList(); });
  item(insert, "mnuTable", "&Table", "Ctrl+T", [this, box] { InsertTableDialog::run(*box, this); });
  QMenu *format = menuBar->addMenu(QStringLiteral("F&ormat"));
  item(format, "mnuAllFonts", "All &fonts    ( Ctrl-0 )", "", [this, box] { FontDialog::run(*box, this); });
  item(format, "mnuQuickFont", "&Quick font    ( Ctrl-1 )", "", [this] { QuickFont(); });
  item(format, "mnuViewMode", "&View mode    ( Alt-F3 )", "", [this] { ToggleViewMode(); });
  item(format, "mnuAlign", "&Align/indent    ( Ctrl-4 )", "", [this, box] { ParagraphDialog::run(*box, this); });
  item(format, "mnuPageSetup", "&Page setup    ( Ctrl-7 )", "", [this, box] { PageSetupDialog::run(*box, this); });
  item(format, "mnuBackColour", "&Background colour", "", [this] { BackgroundColour(); });
  item(format, "mnuCentre", "Centre scree&n", "Ctrl+Shift+F2", [this] { CentreFormOnMain(this, 1); });

  // The picture buttons run the menu's commands.
  auto *strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("Picture1"));
  auto *row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  static const struct {
    const char *name, *caption, *action;
  } kButtons[] = {
      {"cmdOpen", "Open", "mnuOpen"},           {"cmdFileSave", "Save", "mnuSaveText"},
      {"cmdDirectSave", "Direct", "mnuDirectSave"}, {"cmdFileInfo", "Info", "mnuFileInfo"},
      {"cmdFind", "Find", "mnuFind"},           {"cmdReplace", "Replace", "mnuReplace"},
      {"cmdFonts", "Font", "mnuQuickFont"},     {"cmdAlign", "Align", "mnuAlign"},
      {"cmdDate", "Date", "mnuDate"},           {"cmdWordList", "Words", "mnuWordList"},
      {"cmdSymbol", "ASCII", "mnuAscii"},       {"cmdUnicode", "Unicode", "mnuUnicode"},
      {"cmdCentreOnScreen", "Centre", "mnuCentre"}, {"cmdGoto", "Goto", "mnuGoto"},
      {"cmdGotoDelete", "Delete", "mnuGotoDelete"}, {"cmdExitProg", "Exit", "mnuExit"},
  };
  for (const auto &b : kButtons) {
    auto *button = new QToolButton(strip);
    button->setObjectName(QLatin1String(b.name));
    button->setText(QLatin1String(b.caption));
    QAction *a = action(QLatin1String(b.action));
    if (a) button->setToolTip(QString(a->text()).remove(QLatin1Char('&')));
    connect(button, &QToolButton::clicked, this, [this, name = QLatin1String(b.action)] {
      if (QAction *a = action(name)) a->trigger();
    });
    row->addWidget(button);
  }
  row->addStretch();
  if (auto *outer = qobject_cast<QVBoxLayout *>(layout())) outer->insertWidget(0, strip);

  lblLeftMargin = new QLabel(this);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setAutoFillBackground(true);
  lblLeftMargin->setFixedWidth(8);
  applyBackColour();
  if (const int zoom = int(G().settings.number(kCommentFileZoomLine)); zoom >= 30) box->setZoomFactor(zoom);
  box->setViewMode(TextControl::NormalView);
  AttachSmartQuotes(box);
  // Opened for browsing it stands beside the text: the box's keys come
  // before the main window's, the window's own menu keys after them.
  tools_->keepKeysFirst(this, [this](int &key, int &shift) {
    if (boxKey(key, shift)) key = 0;
  });
}

void frmCommentFile::applyBackColour() {
  const long colour = long(G().settings.number(kFileBackColourLine));
  if (colour <= 0) return;
  QPalette p = TXTextControl1->editor()->palette();
  p.setColor(QPalette::Base, colourFromValue(colour));
  TXTextControl1->editor()->setPalette(p);
  QPalette l = lblLeftMargin->palette();
  l.setColor(QPalette::Window, colourFromValue(colour));
  lblLeftMargin->setPalette(l);
}

void frmCommentFile::BackgroundColour() {
  long colour = long(G().settings.number(kFileBackColourLine));
  if (!ChooseColourSetting(this, true, colour)) return;
  G().settings.set(kFileBackColourLine, qint64(colour));
  applyBackColour();
}

void frmCommentFile::ToggleViewMode() {
  TextControl *box = TXTextControl1;
  const bool page = box->viewMode() != TextControl::PageView;
  box->setViewMode(page ? TextControl::PageView : TextControl::NormalView);
  lblLeftMargin->setVisible(!page);
}

bool frmCommentFile::OpenFile() {
  if (G().settings.number(kFileAutosaveLine) == 1) {
    if (TXTextControl1->dataChanged() && !SaveCommentFileDirect()) return false;
  } else if (TXTextControl1->dataChanged()) {
    if (msgBox(QStringLiteral("Save current text before loading new one."), mb::YesNo | mb::Question, QString(), this) ==
            mb::Yes &&
        !SaveText())
      return false;
  }
  const QString chosen = chooseFile(false, G().settings.text(kFilePathLine));
  if (chosen.isEmpty()) return false;
  // A file that cannot be read is not taken: the text in the window stays.
  // One read only in part is shown, and a direct save asks for a name
  // rather than write over it.
  bool whole = false;
  if (!loadCommentText(*TXTextControl1, chosen, &whole)) return false;
  G().settings.set(kFilePathLine, chosen);
  setWindowTitle(chosen);
  readWhole_ = whole;
  TXTextControl1->setDataChanged(false);
  return true;
}

void frmCommentFile::QuickFont() {
  Host &h = Host::current();
  TextControl &t = *TXTextControl1;
  const int base = t.baseLine();
  h.setValue(QStringLiteral("QuickFontApplied"), 0);
  h.setValue(QStringLiteral("FontStyleFlags"),
             QVariantList{t.fontBold() == 1 ? 1 : 0, t.fontItalic() == 1 ? 1 : 0, t.fontUnderline() == 1 ? 1 : 0,
                          t.fontStrikethru() == 1 ? 1 : 0, base > 0 ? 1 : 0, base < 0 ? 1 : 0});
  h.setValue(QStringLiteral("CurrentFontInfo"), QStringList{t.fontName(), QString::number(qRound(t.fontSize()))});
  h.setValue(QStringLiteral("SubSuperOffset"), baselineOffset());
  h.DialogResult = 0;
  h.showQuickFontDialog();
  if (h.value(QStringLiteral("QuickFontApplied")).toInt() == 1) {
    text_editor::ApplyQuickFontChoice(t);
    t.setDataChanged(true);
  }
  ClearFontStyleFlags();
  t.setFocus();
}

void frmCommentFile::EnterBrackets(int pair) {
  static const char16_t *const kPairs[] = {u"//", u"[]", u"{}", u"\u201C\u201D"};
  TextControl *box = TXTextControl1;
  if (pair >= 0 && pair < 4 && box->selLength() == 0) {
    box->setFontItalic(0);
    box->setFontUnderline(0);
    box->setFontBold(0);
    const int at = box->selStart();
    box->setSelText(QString::fromUtf16(kPairs[pair]));
    box->setSelStart(at + 1);
  }
  box->setFocus();
}

void frmCommentFile::DoSmallCaps() {
  TextControl *box = TXTextControl1;
  if (box->selLength() == 0) return;
  box->setSmallCaps(1);
  ReplaceSelectionCharacters(*box, [](const QString &s) { return s.toLower(); });
}

void frmCommentFile::PlainCharacterFormat() {
  TextControl *box = TXTextControl1;
  box->setFontItalic(0);
  box->setFontUnderline(0);
  box->setFontStrikethru(0);
  box->setSmallCaps(0);
  box->setFontBold(0);
  box->setBaseLine(0);
  box->setTextBkColor(0xFFFFFF);
  box->setForeColor(0x000000);
}

void frmCommentFile::KeyPressString(int which) {
  TextControl *box = TXTextControl1;
  const ScribeSettings &s = G().settings;
  const QString text = s.text(267 + which);
  const long back = box->textBkColor(), fore = box->foreColor();
  const QString font = box->fontName();
  const double size = box->fontSize();
  const int at = box->selStart();
  box->setSelText(text);
  box->setSelStart(at);
  box->setSelLength(int(text.size()));
  box->setForeColor(long(s.number(kKeyStringColour[which])));
  if (const QString f = s.text(kKeyStringFont[which]); !f.isEmpty()) box->setFontName(f);
  if (const double z = s.text(kKeyStringSize[which]).toDouble(); z > 0) box->setFontSize(z);
  box->setSelStart(at + int(text.size()));
  box->setSelLength(0);
  box->setTextBkColor(back);
  box->setForeColor(fore);
  box->setFontName(font);
  if (size > 0) box->setFontSize(size);
  box->setSelText(QStringLiteral("\r\n"));
}

bool frmCommentFile::boxKey(int key, int shift) {
  TextControl *box = TXTextControl1;
  CommentBoxTools &t = *tools_;
  const ScribeSettings &s = G().settings;
  constexpr int Shift = shift::Shift, Ctrl = shift::Ctrl, Alt = shift::Alt;
  if (key == vk::Tab) return box->setSelText(QStringLiteral("\t")), true;
  if (key == vk::Enter) {
    if (shift == (Ctrl | Shift)) return KeyPressString(0), true;
    if (shift == Alt) return KeyPressString(1), true;
    if (shift == (Alt | Shift)) return KeyPressString(2), true;
  }
  if (key == vk::F11 && shift != 0) return frmShowTimer::showModal(this), true;
  if (shift == 0) {
    if (key == vk::F2) return ActiveDocument() ? ListFolderInTree(FolderOfActiveText()) : void(), true;
    if (key == vk::F10) return SaveText(), true;
    return false;
  }
  const auto changed = [box] {
    box->setDataChanged(true);
    return true;
  };
  if (shift == Ctrl) {
    switch (key) {
      case 'L': return DockFormLeftOfMain(Host::current().mainWindow(), this, 1), true;
      case '4': case '2': return ParagraphDialog::run(*box, this), true;
      case '7': return PageSetupDialog::run(*box, this), true;
      case '0': return FontDialog::run(*box, this), true;
      case '1': return QuickFont(), true;
      case '8': return InsertTableDialog::run(*box, this), true;
      case '9': return t.smallStrings(), true;
      case '3': return t.moreSymbols(), true;
      case vk::F3: return box->setControlChars(!box->controlChars()), true;
      default: return false;
    }
  }
  if (shift == (Ctrl | Alt)) {
    switch (key) {
      case 'L': return DockFormLeftOfMain(Host::current().mainWindow(), this, 1), true;
      case 'R': return DockFormRightOfMain(Host::current().mainWindow(), this, 1), true;
      case 'V': return showClipboardViewerFor(0), true;
      case 'O':
        if (const QString f = s.text(kPresetFontName); !f.isEmpty()) box->setFontName(f);
        if (const double z = s.text(kPresetFontSize).toDouble(); z > 0) box->setFontSize(z);
        return changed();
      case 'Y': return t.moreSymbols(), true;
      case vk::F5: return OpenWebmail(), true;
      case 'D': return ToggleDesktop(), true;
      case 'X': return ActiveDocument() ? void(ExploreFolder(FolderOfActiveText())) : void(), true;
      default: return false;
    }
  }
  if (shift == (Ctrl | Shift)) {
    switch (key) {
      case 'L': return DockFormLeftOfMain(Host::current().mainWindow(), this, 0), true;
      case 'R': return DockFormRightOfMain(Host::current().mainWindow(), this, 0), true;
      case '7': return EnterBrackets(0), true;
      case '8': return EnterBrackets(1), true;
      case '9': return EnterBrackets(2), true;
      case 'X': return box->setFontStrikethru(box->fontStrikethru() == 1 ? 0 : 1), changed();
      case 'B': return box->setFontBold(box->fontBold() == 1 ? 0 : 1), changed();
      case 'I': return box->setFontItalic(box->fontItalic() == 1 ? 0 : 1), changed();
      case 'U': return box->setFontUnderline(box->fontUnderline() == 1 ? 0 : 1), changed();
      case 'S': return SaveCommentFileDirect(), true;
      case vk::Home: return PlainCharacterFormat(), changed();
      case vk::F9: return ActiveDocument() ? void(ExploreFolder(FolderOfActiveText())) : void(), true;
      case vk::F1: return ActiveDocument() ? Host::current().runSmallExplorer(FolderOfActiveText()) : void(), true;
      default: return false;
    }
  }
  if (shift == Alt) {
    switch (key) {
      case vk::F3: return ToggleViewMode(), true;
      case 'A': return EnterBrackets(3), true;
      case 'Q':
        if (const QString f = s.text(kResetFontName); !f.isEmpty()) box->setFontName(f);
        if (const double z = s.text(kResetFontSize).toDouble(); z > 0) box->setFontSize(z);
        if (s.number(kResetFormatting) == 1) {
          box->setForeColor(0x000000);
          box->setTextBkColor(0xFFFFFF);
          box->setFontBold(0);
          box->setFontItalic(0);
          box->setFontStrikethru(0);
          box->setFontUnderline(0);
          box->setBaseLine(0);
        }
        return changed();
      case 'S': return t.swap(), true;
      case vk::Up: return box->setBaseLine(baselineOffset()), changed();
      case vk::Down: return box->setBaseLine(-baselineOffset()), changed();
      // Each character keeps its own format through the change of case.
      case vk::Right: return ReplaceSelectionCharacters(*box, [](const QString &x) { return x.toUpper(); }), true;
      case vk::Left: return ReplaceSelectionCharacters(*box, [](const QString &x) { return x.toLower(); }), true;
      case 'Y':
        box->setForeColor(long(s.number(kHighlightFore)));
        box->setTextBkColor(long(s.number(kHighlightBack)));
        box->setFontStrikethru(s.number(kHighlightStrike) == 1 ? 1 : 0);
        return changed();
      case 'B': return RunSuiteProgram(s.text(kFileBrowserLine)), true;
      case 'U': return FollowLinkInText(*box, 0), true;
      default: return false;
    }
  }
  return false;
}

}  // namespace vh::scribe
