#include "file_manager/editors/editor_keys.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "common/core/click_options.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control.h"
#include "common/quick_view/quick_view_box.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/core/text_reset.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {
namespace {

using namespace vh::shift;

inline constexpr int kDefaultFontNameLine = 182, kDefaultFontSizeLine = 183;

// The shift sum of the key being handled, for the commands that read it.
int currentShift = 0;

QHash<QString, EditorCommand> &providedCommands() {
  static QHash<QString, EditorCommand> commands;
  return commands;
}

std::function<bool(const QString &)> &commandObserver() {
  static std::function<bool(const QString &)> observer;
  return observer;
}

bool shiftMatches(int rule, int shift) {
  switch (rule) {
    case kAnyModifiers: return true;
    case kSomeModifier: return shift != 0;
    case kAnyButAlt: return (shift & Alt) == 0;
    default: return rule == shift;
  }
}

QAction *menuItemNamed(frm_RTF_HTM &w, const QString &caption) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->objectName() == caption) return a;
  return nullptr;
}

// One editor's own commands of the table and its quick-find state.
class EditorKeys : public QObject {
 public:
  EditorKeys(frm_RTF_HTM &w, frmFileManager &main) : QObject(&w), w_(w), main_(main) {
    setObjectName(QStringLiteral("EditorKeys"));
    build();
  }
  QHash<QString, std::function<void()>> own;
  // Set by a command that leaves the key to the text control.
  bool passOn = false;

  void keyDown(int &vkCode, int &shift) {
    const EditorKey *row = editorKeyRow(vkCode, shift);
    if (!row) return;
    // F1 opens the topical notes only where the user asked for it.
    if (vkCode == vk::F1 && shift == 0 && main_.settings.number(line::F1TopicalNotes) != 1) return;
    passOn = row->passOn;
    runEditorCommand(w_, QString::fromLatin1(row->command));
    if (!passOn) vkCode = 0;
  }

  // Quick find from the caret with the kept search text.
  void blitzFind(bool forward) {
    TextControl &t = *w_.ThisTextCtrl;
    const QString what = main_.settings.text(line::QuickViewFind);
    if (forward != quickFindForward_) quickFindResult_ = 0;
    t.editor()->setFocus();
    if (what.isEmpty()) return;
    int from = 0;
    if (quickFindResult_ < 0) {
      // Nothing was found last time: the search starts at the last find.
      t.setSelStart(quickFindPos_);
      t.setSelLength(int(what.size()));
      from = forward ? quickFindPos_ + int(what.size()) : quickFindPos_;
    } else {
      // As the arrow key would: a selection collapses to its end (its
      // start going back), else the caret moves one character.
      const int start = t.selStart(), length = t.selLength();
      if (forward)
        from = length > 0 ? start + length : start + 1;
      else
        from = length > 0 ? start : std::max(0, start - 1);
    }
    quickFindResult_ = t.find(what, from,
                              forward ? TextControl::FindNoMessageBox
                                      : TextControl::FindNoMessageBox | TextControl::FindBackwards);
    quickFindForward_ = forward;
    if (quickFindResult_ >= 0) quickFindPos_ = t.selStart();
  }
  void blitzClack() {
    main_.setQuickViewFind(box->text());
    TextControl &t = *w_.ThisTextCtrl;
    t.editor()->setFocus();
    if (!box->text().isEmpty()) t.find(box->text(), t.selStart() + t.selLength(), 0);
  }
  QLineEdit *box = nullptr;

 private:
  void build();
  void explore() { ExploreFolder(main_.pathBoxFolder(), &w_); }
  frm_RTF_HTM &w_;
  frmFileManager &main_;
  int quickFindResult_ = 0, quickFindPos_ = 0;
  bool quickFindForward_ = true;
};

EditorKeys *keysOf(frm_RTF_HTM &w) { return w.findChild<EditorKeys *>(QStringLiteral("EditorKeys")); }

// A key of the table that only a menu's access key would take (Alt+S of
// "&Structure") goes to the text; a menu item's own key still comes first.
class TableKeysFirst : public QObject {
 public:
  TableKeysFirst(frm_RTF_HTM &w) : QObject(&w), w_(w) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      auto *k = static_cast<QKeyEvent *>(event);
      const KeyCode code = keyCodeOf(*k);
      if (code.key != 0 && (code.shift & Alt) && editorKeyRow(code.key, code.shift) && !isMenuKey(*k)) {
        k->accept();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool isMenuKey(const QKeyEvent &k) const {
    const QKeySequence pressed(k.keyCombination());
    for (QAction *a : w_.findChildren<QAction *>())
      if (a->isEnabled() && a->shortcuts().contains(pressed)) return true;
    return false;
  }
  frm_RTF_HTM &w_;
};

// The right button over the text pops the "Text" menu; its number runs the
// editor's menu item for it.  A press with Ctrl alone edits a field (the
// editor's field clicks).
class TextMenuOnRightButton : public QObject {
 public:
  TextMenuOnRightButton(frm_RTF_HTM &w) : QObject(&w), w_(w) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::ContextMenu) return true;
    if (event->type() == QEvent::MouseButtonPress) {
      auto *m = static_cast<QMouseEvent *>(event);
      if (m->button() == Qt::RightButton && m->modifiers() != Qt::ControlModifier) {
        const int choice = frmClickOptions::popup(editorClickMenu(), &w_);
        if (const QString command = editorClickCommand(choice); !command.isEmpty()) runEditorCommand(w_, command);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  frm_RTF_HTM &w_;
};

// The quick-find box's own keys.
class BlitzBoxKeys : public QObject {
 public:
  BlitzBoxKeys(EditorKeys &keys, frmFileManager &main, frm_RTF_HTM &w) : QObject(&keys), keys_(keys), main_(main), w_(w) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    const KeyCode code = keyCodeOf(*k);
    if (code.key == vk::Enter && code.shift == 0) {
      keys_.blitzClack();
    } else if (code.shift == (Ctrl | Alt) && code.key == 'L') {
      frmUserFolders::showModal(main_, &w_);
    } else if (code.shift == (Ctrl | Alt) && code.key == 'D') {
      ToggleDesktop();
    } else if (code.shift == (Ctrl | Alt) && code.key == 'X') {
      ExploreFolder(main_.pathBoxFolder(), &w_);
    } else {
      return QObject::eventFilter(watched, event);
    }
    return true;
  }

 private:
  EditorKeys &keys_;
  frmFileManager &main_;
  frm_RTF_HTM &w_;
};

void EditorKeys::build() {
  frm_RTF_HTM &w = w_;
  TextControl &t = *w.ThisTextCtrl;
  auto focus = [&t] { t.editor()->setFocus(); };
  auto toggle = [](int value) { return value == 1 ? 0 : 1; };
  Host &host = Host::current();
  own[QStringLiteral("Escape")] = focus;
  own[QStringLiteral("Wallpaper")] = [&host, focus] {
    host.showWallpaper();
    focus();
  };
  own[QStringLiteral("Tab")] = [this, &w, &t] {
    // The shift sum of the key is the indent's direction.
    const int s = currentShift;
    if (t.selLength() >= 2)
      w.ShiftParagraphIndent(s);
    else if (s == 0)
      t.setSelText(QStringLiteral("\t"));
  };
  own[QStringLiteral("Delete")] = [&w] { w.TextAltered = true; };
  own[QStringLiteral("Cut")] = [&w] { w.TextAltered = true; };
  own[QStringLiteral("F1")] = [this] { runEditorCommand(w_, QStringLiteral("&Topical notes    ( Ctrl-Backspace )")); };
  own[QStringLiteral("NotesWithSelection")] = [this, &host] {
    host.setValue(QStringLiteral("TopicalNotesMove"), 1);
    runEditorCommand(w_, QStringLiteral("&Topical notes    ( Ctrl-Backspace )"));
    host.setValue(QStringLiteral("TopicalNotesMove"), 0);
  };
  own[QStringLiteral("Clock")] = [&host, focus] {
    host.showClock();
    focus();
  };
  own[QStringLiteral("CustomPrograms")] = [&host] { host.showCustomPrograms(); };
  own[QStringLiteral("Websites")] = [&host, focus] {
    host.showWebsiteList();
    focus();
  };
  own[QStringLiteral("QuickFindForward")] = [this] { blitzFind(true); };
  own[QStringLiteral("QuickFindBackward")] = [this] { blitzFind(false); };
  for (int n = 1; n <= 3; ++n)
    own[QStringLiteral("KeyString%1").arg(n)] = [this, &w, &t, n] {
      TypeKeyString(t, keyStringFromSettings(n));
      w.TextAltered = true;
    };
  for (int n = 0; n <= 2; ++n)
    own[QStringLiteral("Brackets%1").arg(n)] = [&w, &t, n, focus] {
      if (EnterBrackets(t, n)) w.TextAltered = true;
      focus();
    };
  own[QStringLiteral("Bold")] = [&t, toggle] { t.setFontBold(toggle(t.fontBold())); };
  own[QStringLiteral("Italic")] = [&t, toggle] { t.setFontItalic(toggle(t.fontItalic())); };
  own[QStringLiteral("Underline")] = [&t, toggle] { t.setFontUnderline(toggle(t.fontUnderline())); };
  own[QStringLiteral("StrikeThrough")] = [&t, toggle] { t.setFontStrikethru(toggle(t.fontStrikethru())); };
  own[QStringLiteral("SmallCaps")] = [&w] { w.ToggleSmallCaps(); };
  own[QStringLiteral("PlainFormatting")] = [&w] { w.PlainCharacterFormatting(); };
  own[QStringLiteral("SelectSection")] = [&t] {
    // Marker 1 as the structure window and the marker commands keep it.
    const auto [start, length] = sectionAtCaret(t.text(), t.selStart(), structureMarker1());
    t.setSelStart(start);
    t.setSelLength(length);
  };
  own[QStringLiteral("DockRight0")] = [this, &w] { DockFormRightOfMain(&main_, &w, 0); };
  own[QStringLiteral("AltA")] = [&w] { w.AssignAltAKey(); };
  own[QStringLiteral("Transpose")] = [&w] { w.TransposeCharacters(); };
  own[QStringLiteral("ResetFormatting")] = [this, &w, &t] {
    ResetTextFormatting(t, main_.settings.text(kDefaultFontNameLine), double(main_.settings.number(kDefaultFontSizeLine)));
    if (t.dataChanged()) w.TextAltered = true;
  };
  own[QStringLiteral("Highlight")] = [&w] { w.HighlightSelection(); };
  own[QStringLiteral("Browser")] = [] { OpenInternetBrowser(); };
  own[QStringLiteral("RestoreWindowSize")] = [&w] { w.RestoreThisWindowSize(); };
  own[QStringLiteral("HtmlCode")] = [&w, &t, focus] {
    Host &h = Host::current();
    h.DialogResult = 0;
    h.setValue(QStringLiteral("HtmlCodeIndex"), -1);
    frmHTMLCodes::showModal(&w);
    const auto [open, close] = chosenHtmlTagPair();
    if (h.DialogResult == 1 && !open.isEmpty()) {
      TypeTagPair(t, open, close);
      w.TextAltered = true;
    }
    h.DialogResult = 0;
    focus();
  };
  own[QStringLiteral("CoverMainWindow")] = [this, &w, focus] {
    if (main_.isMaximized())
      main_.showNormal();
    else
      main_.showMaximized();
    QApplication::processEvents();
    w.setGeometry(main_.geometry());
    focus();
  };
  own[QStringLiteral("ToggleDesktop")] = [] { ToggleDesktop(); };
  own[QStringLiteral("ExploreMainPath")] = [this] { explore(); };
  own[QStringLiteral("Webmail")] = [] { OpenWebmail(); };
}

}  // namespace

const std::vector<EditorKey> &editorKeyTable() {
  static const std::vector<EditorKey> table = {
      // Without modifier, with Shift, or with any.
      {vk::Escape, kAnyModifiers, "Escape", true},
      {vk::F7, 0, "Wallpaper"},
      {vk::F9, Alt, "Insert &date"},
      {vk::F1, Alt, "NotesWithSelection"},
      {vk::Tab, kAnyModifiers, "Tab"},
      {vk::Delete, 0, "Delete", true},
      {vk::F1, 0, "F1"},
      {vk::F11, kSomeModifier, "Clock"},
      {vk::F10, Alt, "CustomPrograms"},
      {vk::F10, kAnyButAlt, "Save &as    ( Ctrl-Shift-S; F10 )"},
      {vk::F8, 0, "&Open file on disk"},
      {vk::F12, 0, "&Open file on disk"},
      {vk::F9, Shift, "File &info"},
      {vk::F5, Ctrl, "&Bullets and numbering"},
      // The menu's directory lister keeps F2.
      {vk::F2, 0, "&Directory lister"},
      // Ctrl.
      {'W', Ctrl, "Websites"},
      {vk::Backspace, Ctrl, "&Topical notes    ( Ctrl-Backspace )"},
      {vk::Subtract, Ctrl, "Zoom &out    ( Ctrl+NumMinus )"},
      {vk::Add, Ctrl, "Zoom &in    ( Ctrl+NumPlus )"},
      {vk::F12, Ctrl, "SaveWithBackup"},
      // Ctrl+F1 is the exit marker's; the small explorer keeps its menu item.
      {vk::F1, Ctrl, "Insert \"Point of Exit\" &marker"},
      {vk::F3, Ctrl, "&Formatting"},
      {vk::F7, Ctrl, "&Structure"},
      {'D', Ctrl, "Insert &date"},
      {'R', Ctrl, "&Replace"},
      {'0', Ctrl, "A&ll fonts    ( Ctrl-0 )"},
      {'1', Ctrl, "Cer&tain fonts    ( Ctrl-1 )"},
      {'2', Ctrl, "Ali&gn    ( Ctrl-2 )"},
      {'3', Ctrl, "&Style elements    ( Ctrl-3 )"},
      {'4', Ctrl, "Paragrap&h    ( Ctrl-4 )"},
      {'6', Ctrl, "&Enter ToC marker    ( Ctrl-6 )"},
      {'7', Ctrl, "&Page settings    ( Ctrl-7 )"},
      {'5', Ctrl, "Page si&ze   ( Ctrl-5 )"},
      {'8', Ctrl, "&Format table    ( Ctrl-8 )"},
      {'9', Ctrl, "Sma&ll strings    ( Ctrl-9 )"},
      {'K', Ctrl, "&Word list"},
      {'N', Ctrl, "Ne&w"},
      {'T', Ctrl, "&Set tabs"},
      {vk::F6, Ctrl, "C&haracter from table"},
      {'V', Ctrl, "&Paste"},
      {'X', Ctrl, "Cut", true},
      {'A', Ctrl, "Select &all"},
      {vk::PageUp, Ctrl, "&Previous file"},
      {vk::PageDown, Ctrl, "&Next file"},
      {vk::Insert, Ctrl, "List &all fields    ( Ctrl-Insert )"},
      {vk::Down, Ctrl, "QuickFindForward", true},
      {vk::Up, Ctrl, "QuickFindBackward", true},
      // Ctrl+Shift.
      {vk::Enter, Ctrl | Shift, "KeyString1"},
      {'E', Ctrl | Shift, "Track / Revi&ew changes    ( Ctrl-Shift-E )"},
      {'F', Ctrl | Shift, "Custo&m find    ( Ctrl-Shift-F )"},
      {'D', Ctrl | Shift, "Save text to draft    ( Ctrl-Shift-D )"},
      {'7', Ctrl | Shift, "Brackets0"},
      {'8', Ctrl | Shift, "Brackets1"},
      {'9', Ctrl | Shift, "Brackets2"},
      {'S', Ctrl | Shift, "Save &as    ( Ctrl-Shift-S; F10 )"},
      {vk::F1, Ctrl | Shift, "Find \"&Point of Exit\" marker"},
      {'1', Ctrl | Shift, "&Text colours    ( Ctrl-Shift-1 )"},
      {'2', Ctrl | Shift, "&Indent    ( Ctrl-Shift-2 )"},
      {'3', Ctrl | Shift, "&Make table    ( Ctrl-Shift-3 )"},
      {'4', Ctrl | Shift, "Spaci&ng    ( Ctrl-Shift-4 )"},
      {'5', Ctrl | Shift, "&Calculator    ( Ctrl-Shift-5 )"},
      {'T', Ctrl | Shift, "C&haracter from table"},
      {'W', Ctrl | Shift, "Count &words in text    ( Ctrl-Shift-W )"},
      {vk::F5, Ctrl | Shift, "Left &offset"},
      {'Q', Ctrl | Shift, "&Quotation marks    ( Ctrl-Shift-Q )"},
      {'B', Ctrl | Shift, "Bold"},
      {'U', Ctrl | Shift, "Underline"},
      {'I', Ctrl | Shift, "Italic"},
      {'X', Ctrl | Shift, "StrikeThrough"},
      {'L', Ctrl | Shift, "SmallCaps"},
      {vk::Home, Ctrl | Shift, "PlainFormatting"},
      {vk::PageUp, Ctrl | Shift, "FirstFile"},
      {vk::PageDown, Ctrl | Shift, "LastFile"},
      // The menu's explorer keeps its key: it opens on the edited file's folder.
      {vk::F9, Ctrl | Shift, "Windows E&xplorer"},
      {'6', Ctrl | Shift, "SelectSection"},
      {'R', Ctrl | Shift, "DockRight0"},
      // Alt.
      {vk::Enter, Alt, "KeyString2"},
      {'A', Alt, "AltA"},
      {'Z', Alt, "RestoreOpeningZoom"},
      {vk::F3, Alt, "View &mode    ( Alt-F3 )"},
      {'S', Alt, "Transpose"},
      {'Q', Alt, "ResetFormatting"},
      {vk::Backspace, Alt, "Text &buffers"},
      {'Y', Alt, "Highlight"},
      {'B', Alt, "Browser"},
      {'U', Alt, "Load URL in text selection    ( Alt-U )"},
      // Shift+Alt.
      {vk::Enter, Shift | Alt, "KeyString3"},
      {'G', Shift | Alt, "RestoreWindowSize"},
      {vk::F9, Shift | Alt, "CentreTextInWindow"},
      {vk::F1, Shift | Alt, "Ente&r field    ( Alt-Shift-F1 )"},
      {vk::F2, Shift | Alt, "View/&edit field    ( Alt-Shift-F2 )"},
      // Ctrl+Alt.
      {'F', Ctrl | Alt, "Insert foot&note    ( Ctrl-Alt-F )"},
      {'C', Ctrl | Alt, "Insert c&omment    ( Ctrl-Alt-C )"},
      {'L', Ctrl | Alt, "HtmlCode"},
      {'6', Ctrl | Alt, "EnterToCMarker2"},
      {'V', Ctrl | Alt, "&View Windows clipboard    ( Ctrl-Alt-V )"},
      {'B', Ctrl | Alt, "Insert te&xt box    ( Ctrl-Shift-B )"},
      {vk::F12, Ctrl | Alt, "CoverMainWindow"},
      {'I', Ctrl | Alt, "Insert &image    ( Ctrl-Alt-I )"},
      {vk::F4, Ctrl | Alt, "&Find text    ( Ctrl-Alt-F4 )"},
      {'U', Ctrl | Alt, "&Quick strip line ends    ( Ctrl-Alt-U )"},
      {'J', Ctrl | Alt, "RemoveVerticalTabs"},
      {'D', Ctrl | Alt, "ToggleDesktop"},
      {'X', Ctrl | Alt, "ExploreMainPath"},
      {'W', Ctrl | Alt, "Export text to &Word    ( Ctrl-Alt-W )"},
      {'R', Ctrl | Alt, "Move to &right    ( Ctrl-Alt-R )"},
      {vk::F5, Ctrl | Alt, "Webmail"},
  };
  return table;
}

QString editorClickCommand(int choice) {
  static const char *const items[] = {"&Open file on disk",
                                      "Ne&w",
                                      "Sa&ve    ( Ctrl-F12 )",
                                      "Save &as    ( Ctrl-Shift-S; F10 )",
                                      "Un&do last steps",
                                      "&Find",
                                      "&Replace",
                                      "Select &all",
                                      "&Copy",
                                      "C&ut",
                                      "&Paste",
                                      "&View Windows clipboard    ( Ctrl-Alt-V )",
                                      "C&umulative clipboard",
                                      "A&ll fonts    ( Ctrl-0 )",
                                      "E&xit    ( Alt-F4; Alt-X )"};
  return choice >= 1 && choice <= 15 ? QString::fromLatin1(items[choice - 1]) : QString();
}

const EditorKey *editorKeyRow(int key, int shift) {
  for (const EditorKey &row : editorKeyTable())
    if (row.key == key && shiftMatches(row.shift, shift)) return &row;
  return nullptr;
}

void setEditorCommand(const QString &name, EditorCommand handler) {
  if (handler)
    providedCommands()[name] = std::move(handler);
  else
    providedCommands().remove(name);
}

void setEditorCommandObserver(std::function<bool(const QString &)> observer) { commandObserver() = std::move(observer); }

bool editorCommandResolves(frm_RTF_HTM &w, const QString &name) {
  if (providedCommands().contains(name)) return true;
  if (EditorKeys *keys = keysOf(w); keys && keys->own.contains(name)) return true;
  return menuItemNamed(w, name) != nullptr;
}

void runEditorCommand(frm_RTF_HTM &w, const QString &name) {
  if (commandObserver() && commandObserver()(name)) return;
  if (const auto provided = providedCommands().find(name); provided != providedCommands().end()) {
    const EditorCommand run = provided.value();
    return run(w);
  }
  if (EditorKeys *keys = keysOf(w); keys && keys->own.contains(name)) {
    const auto run = keys->own.value(name);
    return run();
  }
  if (QAction *item = menuItemNamed(w, name)) return item->trigger();
  TellOptionNotAvailable();
}

bool EnterBrackets(TextControl &t, int which) {
  if (t.selLength() != 0) return false;
  static const char *const pairs[] = {"//", "[]", "{}"};
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontBold(0);
  t.setSelText(QLatin1String(pairs[std::clamp(which, 0, 2)]));
  t.setSelStart(t.selStart() - 1);
  return true;
}

void TypeTagPair(TextControl &t, const QString &open, const QString &close) {
  const int start = t.selStart(), length = t.selLength();
  if (length == 0) {
    t.setSelText(open + close);
    t.setSelStart(start + int(open.size()));
    return;
  }
  // The closing tag first, so the opening one does not move its place.
  t.setSelStart(start + length);
  t.setSelLength(0);
  t.setSelText(close);
  t.setSelStart(start);
  t.setSelLength(0);
  t.setSelText(open);
}

std::pair<int, int> sectionAtCaret(const QString &text, int caret, const QString &marker) {
  if (marker.isEmpty()) return {0, int(text.size())};
  const qsizetype from = std::clamp<qsizetype>(caret, 0, text.size());
  qsizetype pos = text.lastIndexOf(marker, from);
  qsizetype next = text.indexOf(marker, pos < 0 ? 0 : pos + 1);
  if (pos < 0) pos = 0;
  if (next < 0) next = text.size();
  return {int(pos), int(next - pos)};
}

void installEditorKeys(frm_RTF_HTM &w, frmFileManager &main) {
  auto *keys = new EditorKeys(w, main);
  w.formKeyTable = [keys](int &vkCode, int &shift) {
    currentShift = shift;
    keys->keyDown(vkCode, shift);
  };
  w.ThisTextCtrl->editor()->installEventFilter(new TableKeysFirst(w));
  w.ThisTextCtrl->editor()->viewport()->installEventFilter(new TextMenuOnRightButton(w));
  // The quick-find box and its button beside the tool strip.
  auto *box = new QLineEdit(w.picToolbar);
  box->setObjectName(QStringLiteral("txtBlitzFind"));
  box->setToolTip(QStringLiteral("Quick find (Ctrl+Down, Ctrl+Up)"));
  box->setText(main.settings.text(line::QuickViewFind));
  box->setMaximumWidth(160);
  box->installEventFilter(new BlitzBoxKeys(*keys, main, w));
  auto *go = new QPushButton(QStringLiteral("Go"), w.picToolbar);
  go->setObjectName(QStringLiteral("imgBlitz"));
  go->setAutoDefault(false);
  go->setFocusPolicy(Qt::NoFocus);
  QObject::connect(go, &QPushButton::clicked, keys, [keys] { keys->blitzClack(); });
  keys->box = box;
  if (QLayout *bar = w.picToolbar->layout()) {
    bar->addWidget(box);
    bar->addWidget(go);
  }
}

}  // namespace vh::shelver
