#include "file_manager/editors/comment_manager.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "file_manager/core/file_dispatch.h"

namespace vh::shelver {
namespace {

// The code under which the tool windows opened here write into the box.
constexpr int kCommentCallerCode = 78;

// The small strings know the comment box by its code while they are open.
void showSmallStringsForComment() {
  Host &h = Host::current();
  h.DialogResult = kCommentCallerCode;
  h.showSmallStrings();
  h.DialogResult = 0;
}

void bindCommentSettings() {
  Host &host = Host::current();
  const std::pair<const char *, int> lines[] = {{"CommentWindow.Top", 759},
                                                {"CommentWindow.Left", 760},
                                                {"SmartQuotesWhenTyping", 186},
                                                {"ReturnString1", 662}};
  for (const auto &[role, line] : lines)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
}

QString mainFolder() { return Host::current().value(QStringLiteral("MainFullPath")).toString(); }

}  // namespace

std::pair<QString, QString> commentTagPair(int code) {
  static const char *const tags[] = {"I", "B", "U", "S", "SUP", "SUB", "H1", "H2", "H3", "H4"};
  if (code < 0 || code > 9) return {};
  const QString tag = QLatin1String(tags[code]);
  return {QLatin1Char('<') + tag + QLatin1Char('>'), QStringLiteral("</") + tag + QLatin1Char('>')};
}

QString withoutCommentFormatTags(const QString &text) {
  QString out = text;
  for (const char *tag : {"<I>", "<B>", "<U>", "<S>", "</I>", "</B>", "</U>", "</S>"})
    out.remove(QLatin1String(tag), Qt::CaseSensitive);
  return out;
}

frmCommentManage::frmCommentManage(TextControl *editor, QWidget *parent) : QDialog(parent), editor_(editor) {
  setObjectName(QStringLiteral("frmCommentManage"));
  setWindowTitle(QStringLiteral("MS Word compatible comment"));
  bindCommentSettings();
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto *frame = new QVBoxLayout(Frame1);
  // Two rows of tools, so that each keeps its caption whole.
  auto *bar = new QHBoxLayout, *bar2 = new QHBoxLayout;
  frame->addLayout(bar);
  frame->addLayout(bar2);
  txtComment = new TextControl(Frame1);
  txtComment->setObjectName(QStringLiteral("txtComment"));
  frame->addWidget(txtComment, 1);
  auto *bottom = new QHBoxLayout;
  frame->addLayout(bottom);
  layout->addWidget(Frame1, 1);

  auto command = [this](QMenu *menu, const QString &caption, const QString &key, std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(caption);
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  auto box = [this] { txtComment->setFocus(); };
  auto browser = [box] {
    OpenInternetBrowser();
    box();
  };
  auto explorer = [box] {
    ExploreFolder(mainFolder());
    box();
  };
  auto desktop = [] { ToggleDesktop(); };
  auto copy = [this] {
    txtComment->editor()->copy();
    txtComment->setFocus();
  };
  auto unicode = [this] {
    Host &h = Host::current();
    // The tables serve the box: a result an earlier window left above 9
    // (77 after the editor's output options) would send their symbols
    // nowhere.
    h.DialogResult = 0;
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(txtComment));
    h.showUnicodeTable();
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
    txtComment->setFocus();
  };
  auto symbols = [this] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(txtComment));
    h.showCharacterTable();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    txtComment->setFocus();
  };
  auto clip = [this] {
    showStorageAreaFor(kCommentCallerCode, *txtComment);
    txtComment->setFocus();
  };
  auto viewAndPaste = [this] {
    showClipboardViewerFor(kCommentCallerCode);
    txtComment->setFocus();
  };
  auto smallStrings = [this] {
    showSmallStringsForComment();
    txtComment->setFocus();
  };
  auto tag = [this](int code) { return [this, code] { AssignHTMLCode(code, txtComment); }; };

  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  command(file, QStringLiteral("&Proceed"), QStringLiteral("F12"), [this] { Proceed(); });
  command(file, QStringLiteral("&Explorer"), QStringLiteral("Ctrl+Shift+F9"), explorer);
  command(file, QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"), browser);
  command(file, QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [] { RunTextEditor(); });
  command(file, QStringLiteral("&Desktop    ( Ctrl-Alt-D )"), QString(), desktop);
  command(file, QStringLiteral("E&xit this level"), QStringLiteral("Ctrl+Q"), [this] { ExitThisLevel(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  command(edit, QStringLiteral("&Write text back"), QStringLiteral("F5"), [this] { WriteTextBack(); });
  command(edit, QStringLiteral("&Find string"), QStringLiteral("Ctrl+F"), [this] {
    FindReplaceDialog::runFind(*txtComment, this);
    txtComment->setFocus();
  });
  command(edit, QStringLiteral("&Replace strings"), QStringLiteral("Ctrl+R"), [this] {
    FindReplaceDialog::run(*txtComment, this);
    txtComment->setFocus();
  });
  command(edit, QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [this] { txtComment->selectAll(); });
  command(edit, QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), copy);
  command(edit, QStringLiteral("C&ut"), QStringLiteral("Ctrl+X"), [this] { txtComment->editor()->cut(); });
  command(edit, QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), [this] { txtComment->editor()->paste(); });
  command(edit, QStringLiteral("Cumulative c&lip"), QStringLiteral("Ctrl+Y"), clip);
  command(edit, QStringLiteral("View and paste    ( Ctrl-Alt-V )"), QString(), viewAndPaste);
  command(edit, QStringLiteral("Enter &date"), QStringLiteral("Ctrl+D"), [this] { EnterDate(); });
  command(edit, QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [this] { WordList(); });
  command(edit, QStringLiteral("&Small strings    ( Ctrl-9 )"), QString(), smallStrings);
  command(edit, QStringLiteral("ASCII s&ymbols"), QStringLiteral("Shift+F6"), symbols);
  command(edit, QStringLiteral("U&nicode"), QStringLiteral("Ctrl+U"), unicode);
  QMenu *format = menuBar->addMenu(QStringLiteral("F&ormat"));
  command(format, QStringLiteral("&Bold    ( Ctrl-Shift-B )"), QString(), tag(1));
  command(format, QStringLiteral("&Italic    ( Ctrl-Shift-I )"), QString(), tag(0));
  command(format, QStringLiteral("&Underline    ( Ctrl-Shift-U )"), QString(), tag(2));
  command(format, QStringLiteral("&Strikethru    ( Ctrl-Shift-X )"), QString(), tag(3));
  command(format, QStringLiteral("&Clear formatting    ( Ctrl-0 )"), QString(), [this] { ClearFormatting(); });

  auto button = [this](QBoxLayout *row, const char *name, const QString &caption, const QString &tip,
                       std::function<void()> run) {
    auto *b = new QPushButton(caption, Frame1);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    // Each keeps its caption whole; the window grows to hold the row.
    b->setMinimumWidth(b->sizeHint().width());
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  cmdWriteBack = button(bar, "cmdWriteBack", QStringLiteral("Write back"), QStringLiteral("Write text back  (F5)"),
                        [this] { WriteTextBack(); });
  cmdWordList = button(bar, "cmdWordList", QStringLiteral("Words"), QStringLiteral("Word list  (Ctrl-K)"),
                       [this] { WordList(); });
  cmdSelectAll = button(bar, "cmdSelectAll", QStringLiteral("All"), QStringLiteral("Select all  (Ctrl-A)"),
                        [this] { txtComment->selectAll(); });
  cmdCopyToClip = button(bar, "cmdCopyToClip", QStringLiteral("Copy"), QStringLiteral("Copy  (Ctrl-C)"), copy);
  cmdClip = button(bar, "cmdClip", QStringLiteral("Clip"), QStringLiteral("Cumulative clipboard  (Ctrl-Y)"), clip);
  cmdBold = button(bar2, "cmdBold", QStringLiteral("B"), QStringLiteral("Bold  (Ctrl-Shift-B)"), tag(1));
  cmdItalic = button(bar2, "cmdItalic", QStringLiteral("I"), QStringLiteral("Italic  (Ctrl-Shift-I)"), tag(0));
  cmdUnderline = button(bar2, "cmdUnderline", QStringLiteral("U"), QStringLiteral("Underline  (Ctrl-Shift-U)"), tag(2));
  cmdStrikethru = button(bar2, "cmdStrikethru", QStringLiteral("S"), QStringLiteral("Strikethru  (Ctrl-Shift-X)"), tag(3));
  cmdSymbols = button(bar2, "cmdSymbols", QStringLiteral("ASCII"), QStringLiteral("ASCII symbols  (Shift-F6)"), symbols);
  cmdUnicode = button(bar2, "cmdUnicode", QStringLiteral("Unicode"), QStringLiteral("Unicode  (Ctrl-U)"), unicode);
  cmdBrowser = button(bar, "cmdBrowser", QStringLiteral("Browser"), QStringLiteral("Browser  (Ctrl-B)"), browser);
  cmdExplorer = button(bar, "cmdExplorer", QStringLiteral("Explorer"), QStringLiteral("Explorer  (Ctrl-Shift-F9)"), explorer);
  cmdDesktop = button(bar2, "cmdDesktop", QStringLiteral("Desktop"), QStringLiteral("Desktop  (Ctrl-Alt-D)"), desktop);
  cmdClose = button(bar, "cmdClose", QStringLiteral("Exit"), QStringLiteral("Exit this level  (Esc)"),
                    [this] { ExitThisLevel(); });
  bar->addStretch(1);
  bar2->addStretch(1);
  cmdProceed = button(bottom, "cmdProceed",
                      QStringLiteral("Copy text to clipboard and retrieve in new comment with <Ctrl-&V>"),
                      QStringLiteral("Proceed  (F12)"), [this] { Proceed(); });
  bottom->addStretch(1);
  cmdExit = button(bottom, "cmdExit", QStringLiteral("&Close"), QStringLiteral("Close  (Esc)"), [this] { ExitThisLevel(); });

  connect(txtComment, &TextControl::KeyDown, this, [this](int &key, int &shift) { keyDown(key, shift); });
  connect(txtComment, &TextControl::KeyPress, this, [this](int &code) { boxKeyPress(*txtComment, code); });
  connect(txtComment, &TextControl::Change, this, [this] {
    if (!firstActivation_) DataChanged = true;
  });
  registerTextReceiver(kCommentCallerCode, [this] { return TextReceiver{txtComment, {}}; });
  connect(this, &QObject::destroyed, [] { unregisterTextReceiver(kCommentCallerCode); });

  // Never narrower than its row of buttons, each with its caption whole.
  setMinimumWidth(std::max(twipsToPixels(7335), minimumSizeHint().width()));
  resize(std::max(twipsToPixels(9600), minimumWidth()), twipsToPixels(5200));
  Host &h = Host::current();
  const int top = h.setting(QStringLiteral("CommentWindow.Top"), 0).toInt();
  const int left = h.setting(QStringLiteral("CommentWindow.Left"), 0).toInt();
  if (top > 0 || left > 0) move(twipsToPixels(left), twipsToPixels(top));
  ApplyWindowStyle(this);
}

int frmCommentManage::showModal(TextControl *editor, const QString &commentText, QWidget *parent, QString *proceeded) {
  frmCommentManage w(editor, parent);
  if (!commentText.isEmpty()) w.txtComment->setText(commentText);
  runModal(w);
  if (proceeded) *proceeded = w.proceededText();
  Host::current().DialogResult = w.DialogResult;
  return w.DialogResult;
}

void frmCommentManage::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  FitFormIntoWorkArea(parentWidget(), this);
  if (firstActivation_) {
    QPalette p = txtComment->editor()->palette();
    // The comment box's own pale rose, whatever the style.
    p.setColor(QPalette::Base, QColor(251, 242, 243));
    txtComment->editor()->setPalette(p);
    firstActivation_ = false;
    DataChanged = false;
  }
  txtComment->setFocus();
}

void frmCommentManage::copyAllToClipboard() {
  txtComment->selectAll();
  // The editor's copy puts the text up as rich text and as plain text.
  txtComment->editor()->copy();
}

void frmCommentManage::Proceed() {
  if (msgBox(QStringLiteral("Put entered text in Windows clipboard to retrieve into new comment?"),
             mb::YesNoCancel | mb::Question) != mb::Yes)
    return;
  copyAllToClipboard();
  proceeded_ = txtComment->text();
  DataChanged = false;
  DialogResult = 1;
  mayClose_ = true;
  close();
}

void frmCommentManage::WriteTextBack() {
  const int number = currentCommentNumber();
  if (number > 0 && editor_) {
    editor_->setCommentText(number, txtComment->text());
    if (auto *w = qobject_cast<frm_RTF_HTM *>(editor_->window())) w->TextAltered = true;
    editor_->setDataChanged(true);
    QApplication::processEvents();
    txtComment->setSelLength(0);
    msgBox(QStringLiteral("Text copied to current comment."), mb::OkOnly | mb::Information);
    return;
  }
  msgBox(QStringLiteral("You are not editing an existing comment. Please create one first."), mb::OkOnly | mb::Information);
  Proceed();
}

void frmCommentManage::AssignHTMLCode(int code, TextControl *target) {
  const auto [open, close] = commentTagPair(code);
  if (open.isEmpty() || !target) return;
  const int start = target->selStart(), length = target->selLength();
  if (length == 0) {
    target->setSelText(open + close);
    target->setSelStart(start + int(open.size()));
  } else {
    target->setSelStart(start + length);
    target->setSelText(close);
    target->setSelStart(start);
    target->setSelText(open);
  }
  target->setFocus();
}

void frmCommentManage::ClearFormatting() {
  if (txtComment->selLength() == 0) {
    msgBox(QStringLiteral("No text selected!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (msgBox(QStringLiteral("Remove formatting from text?"), mb::YesNo | mb::Question) != mb::Yes) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtComment->setText(withoutCommentFormatTags(txtComment->text()));
  QApplication::restoreOverrideCursor();
}

void boxKeyPress(TextControl &box, int &code) {
  // The key-down handler has put the tab in already.
  if (code == vk::Tab) {
    code = 0;
    return;
  }
  if ((code == '"' || code == '\'') && Host::current().setting(QStringLiteral("SmartQuotesWhenTyping"), 0).toInt() == 1) {
    const int curly = SmartQuoteAtCaret(box, code);
    box.setSelText(QString(QChar(curly == 145 ? 0x2018 : curly == 146 ? 0x2019 : curly == 147 ? 0x201C : 0x201D)));
    code = 0;
  }
}

void swapCharactersAtCaret(TextControl &box) {
  const int at = box.selStart();
  const QString text = box.text();
  // The caret is a position of the control, where a character beyond the
  // basic plane is one: taken by string index, half of one would change
  // places and leave both broken.
  const StringPositions units(text);
  if (at <= 0 || at >= StringPositions::length(text)) return;
  const qsizetype before = units.index(at - 1), after = units.index(at), end = units.index(at + 1);
  box.setSelStart(at - 1);
  box.setSelLength(2);
  box.setSelText(text.mid(after, end - after) + text.mid(before, after - before));
  box.setSelStart(at);
}

void frmCommentManage::SwapCharacters() {
  swapCharactersAtCaret(*txtComment);
  txtComment->setFocus();
}

void frmCommentManage::WordList() {
  WordListIntoText(*txtComment, 128);
  txtComment->setFocus();
}

void frmCommentManage::EnterDate() {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.showDateFormatChooser();
  if (host.DialogResult == 1) txtComment->setSelText(host.value(QStringLiteral("DateText")).toString());
  host.DialogResult = 0;
  txtComment->setFocus();
}

void frmCommentManage::ExitThisLevel() {
  DialogResult = 0;
  close();
}

void frmCommentManage::keyDown(int &key, int &shift) {
  using namespace shift;
  const auto is = [&](int k, int s) { return key == k && shift == s; };
  bool taken = true;
  if (is(vk::Tab, 0)) txtComment->setSelText(QStringLiteral("\t"));
  else if (is(vk::Escape, 0)) ExitThisLevel();
  else if (is(vk::Enter, Ctrl | Shift))
    txtComment->setSelText(Host::current().setting(QStringLiteral("ReturnString1")).toString() + QStringLiteral("\r\n"));
  else if (is('S', Alt)) SwapCharacters();
  else if (is('I', Ctrl | Shift)) AssignHTMLCode(0, txtComment);
  else if (is('B', Ctrl | Shift)) AssignHTMLCode(1, txtComment);
  else if (is('U', Ctrl | Shift)) AssignHTMLCode(2, txtComment);
  else if (is('X', Ctrl | Shift)) AssignHTMLCode(3, txtComment);
  else if (is('0', Ctrl)) ClearFormatting();
  else if (is('B', Alt)) OpenInternetBrowser();
  else if (is(vk::F3, Ctrl)) txtComment->setControlChars(!txtComment->controlChars());
  else if (is(vk::F5, Ctrl | Alt)) OpenWebmail();
  else if (is('D', Ctrl | Alt)) ToggleDesktop();
  else if (is('X', Ctrl | Alt)) ExploreFolder(mainFolder());
  else if (is('9', Ctrl)) showSmallStringsForComment();
  else if (is('V', Ctrl | Alt)) showClipboardViewerFor(kCommentCallerCode);
  else if (is('Y', Ctrl | Alt)) SymbolDialog::run(*txtComment, this);
  else if (is(vk::F6, Shift)) {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(txtComment));
    h.showCharacterTable();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  } else if (key == vk::F12) Proceed();
  else taken = false;
  if (taken) key = 0;
}

void frmCommentManage::closeEvent(QCloseEvent *event) {
  if (!mayClose_ && DataChanged) {
    const int answer = msgBox(QStringLiteral("Copy text to clipboard to access later?"), mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) {
      event->ignore();
      return;
    }
    if (answer == mb::Yes) {
      copyAllToClipboard();
      TellPasteFromClipboard();
    }
  }
  Host &h = Host::current();
  h.setSetting(QStringLiteral("CommentWindow.Top"), pixelsToTwips(y()));
  h.setSetting(QStringLiteral("CommentWindow.Left"), pixelsToTwips(x()));
  QDialog::closeEvent(event);
}

int &currentCommentNumber() {
  static int number = -1;
  return number;
}

}  // namespace vh::shelver
