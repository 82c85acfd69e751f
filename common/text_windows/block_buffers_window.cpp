#include "common/text_windows/block_buffers_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {

namespace {
const QString kBuffersPlace = QStringLiteral("BlockBuffers");

std::function<TextControl *()> &documentSlot() {
  static std::function<TextControl *()> document;
  return document;
}

QPointer<frmBlockBuffs> &openBuffers() {
  static QPointer<frmBlockBuffs> window;
  return window;
}

BlockBuffersForm &formSlot() {
  static BlockBuffersForm form;
  return form;
}

// The keys a buffer box acts on (boxKeyDown), which the program's own
// shortcuts must not take while the window stands beside the main window.
bool isBufferBoxKey(int key, int s) {
  using namespace vh::shift;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  return is(vk::Tab, 0) || is(vk::Tab, Ctrl) || is(vk::F12, 0) || is(vk::F12, Ctrl | Alt) || is(vk::F1, 0) ||
         key == vk::F10 || is(vk::F3, Ctrl) || is(vk::F5, Ctrl) || is('L', Ctrl) || is('L', Ctrl | Alt) ||
         is('L', Ctrl | Shift) || is('R', Ctrl) || is('R', Ctrl | Alt) || is('R', Ctrl | Shift) || is('F', Ctrl) ||
         is('S', Ctrl) || is('A', Ctrl) || is('0', Ctrl) || is('1', Ctrl) || is('4', Ctrl) || is('I', Ctrl | Shift) ||
         is('B', Ctrl | Shift) || is('U', Ctrl | Shift) || is('X', Ctrl | Shift);
}
}  // namespace

void setBlockBuffersForm(const BlockBuffersForm &form) { formSlot() = form; }
const BlockBuffersForm &blockBuffersForm() { return formSlot(); }

QString textToolBlockBufferKeysText() {
  return joinLines({QStringLiteral("Ctrl-1 = Font dialog"), QStringLiteral("Ctrl-F = Find string"),
                    QStringLiteral("Ctrl-S = Save buffer to disk"), QStringLiteral("Ctrl-Shift-I,B,U,X = Attributes"),
                    QStringLiteral("F12 = Expand/reduce window")}) +
         QLatin1Char('\t');
}

BlockBufferState &blockBuffers() {
  static BlockBufferState state;
  return state;
}

void setBlockBufferDocument(std::function<TextControl *()> document) { documentSlot() = std::move(document); }

TwipsRect keptBlockBuffersPlace() { return keptWindowPlacement(kBuffersPlace); }

void keepBlockBuffersPlace(const TwipsRect &place) { keepWindowPlacement(place, kBuffersPlace); }

QString blockBufferKeysText() {
  return joinLines({QStringLiteral("Ctrl-1 = Font dialog"), QStringLiteral("Ctrl-4 = Paragraph dialog"),
                    QStringLiteral("Ctrl-F = Find string"), QStringLiteral("Ctrl-R = Find + replace"),
                    QStringLiteral("Ctrl-S = Save buffer to disk"), QStringLiteral("Ctrl-F3 = Control characters"),
                    QStringLiteral("Ctrl-F5 = Bullets + numbering"), QStringLiteral("Ctrl-Shift-I,B,U,X = Attributes"),
                    QStringLiteral("F12 = Expand/reduce window")}) +
         QLatin1Char('\t');
}

void StoreInBlockBuffer(TextControl &document) {
  StoreInBlockBuffer(document, [] { frmBlockBuffs::showModeless(Host::current().mainWindow()); });
}

void StoreInBlockBuffer(TextControl &document, const std::function<void()> &openWindow) {
  if (document.selLength() == 0) return;
  BlockBufferState &s = blockBuffers();
  const QByteArray rtf = document.rtfSelText();
  const int n = s.next;
  s.text[size_t(n)] = rtf;
  // The counter moves on first: a window opened modal holds the call.
  s.next = (n + 1) % 4;
  if (frmBlockBuffs *w = frmBlockBuffs::loaded()) {
    // The new text joins what the box holds: a selection there (the one
    // "Block n" copied, say) stays and is not written over.
    TextControl &box = *w->cmdTextBox[n];
    box.setSelLength(0);
    box.setRtfSelText(rtf);
  } else if (openWindow) {
    openWindow();
  }
}

frmBlockBuffs::frmBlockBuffs(QWidget *parent, BlockBuffersMode mode) : QDialog(parent), mode(mode) {
  setObjectName(QStringLiteral("frmBlockBuffs"));
  setWindowTitle(QStringLiteral("Text buffers"));
  setSizeGripEnabled(true);
  ApplyWindowStyle(this);
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  auto command = [this](const QString &caption, std::function<void()> run) {
    connect(menuBar->addAction(caption), &QAction::triggered, this, std::move(run));
  };
  command(QStringLiteral("E&xit"), [this] { close(); });
  for (int n = 1; n <= 4; ++n) command(QStringLiteral("Block &%1").arg(n), [this, n] { CopyBufferToDocument(n); });
  command(QStringLiteral("&Clear"), [this] { ClearBuffers(); });
  if (!blockBuffersForm().textTool) command(QStringLiteral("Centre scree&n"), [this] { CentreOnMain(); });
  command(QStringLiteral("&Help"), [this] { ShowBufferKeys(); });
  ApplyMenuFont(menuBar);
  const bool dark = Host::current().keptValue(QStringLiteral("DarkSelectionHighlight"), 0).toInt() == 1;
  for (int i = 0; i < 4; ++i) {
    cmdTextBox[i] = new TextControl(this);
    cmdTextBox[i]->setObjectName(QStringLiteral("cmdTextBox%1").arg(i + 1));
    cmdTextBox[i]->editor()->document()->setDefaultFont(QFont(QStringLiteral("Cambria")));
    cmdTextBox[i]->setDarkSelection(dark);
    lblTextBox[i] = new QLabel(this);
    lblTextBox[i]->setObjectName(QStringLiteral("lblTextBox%1").arg(i + 1));
    if (blockBuffersForm().textTool) {
      // The text tool's boxes carry their numbers, as "Block &1" .. "&4" name them.
      lblTextBox[i]->setText(QString::number(i + 1));
      lblTextBox[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    if (!blockBuffers().text[size_t(i)].isEmpty()) cmdTextBox[i]->setRtfSelText(blockBuffers().text[size_t(i)]);
    cmdTextBox[i]->setDataChanged(false);
    const int box = i + 1;
    connect(cmdTextBox[i], &TextControl::KeyDown, this, [this, box](int &k, int &s) { boxKeyDown(box, k, s); });
    TextControl *t = cmdTextBox[i];
    connect(t, &TextControl::KeyPress, this, [t](int &code) {
      // The text tool's boxes never replace a selection by a line break.
      if (code == 13 && t->selLength() > 0 && blockBuffersForm().textTool) {
        code = 0;
        return;
      }
      if (code == 9 && t->selLength() > 0) {
        code = 0;
        return;
      }
      if (Host::current().keptValue(QStringLiteral("SmartQuotesWhenTyping"), 0).toInt() == 1)
        code = SmartQuoteAtCaret(*t, code);
    });
    // The text tool's boxes give their key help when the right button is
    // let go over them, the others when it goes down.
    connect(t, blockBuffersForm().textTool ? &TextControl::MouseUp : &TextControl::MouseDown, this,
            [this](int button, int, int, int) {
              if (button == 2) ShowBufferKeys();
            });
    saveName_[i] = QStringLiteral("TextBuffer_%1.rtf").arg(box);
  }
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    for (TextControl *box : cmdTextBox)
      if (watched == box->editor()) {
        const KeyCode k = keyCodeOf(int(key.key()), key.keyboardModifiers());
        return isBufferBoxKey(k.key, k.shift);
      }
    return false;
  });
  setMinimumSize(320, 320);
  const TwipsRect place = keptBlockBuffersPlace();
  if (place.width > 0 && place.height > 0) {
    TwipsRect p = place;
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect(0, 0, 1600, 1000);
    if (p.top >= pixelsToTwips(screen.height()) - 240) p.top = 360;
    if (p.left >= pixelsToTwips(screen.width()) - 240) p.left = 360;
    restoreWindowPlacement(this, p, Host::current().mainWindow());
  } else {
    // The first time 640 by 720 pixels, never more than the work area
    // holds with its frame.
    QSize size(640, 720);
    if (const QScreen *screen = QApplication::primaryScreen())
      size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
  }
  expanded = false;
  layoutBoxes();
}

frmBlockBuffs::~frmBlockBuffs() = default;

frmBlockBuffs *frmBlockBuffs::loaded() {
  frmBlockBuffs *w = openBuffers();
  return w && w->isVisible() ? w : nullptr;
}

void frmBlockBuffs::showModal(QWidget *parent) { showModal(parent, BlockBuffersMode::Normal); }

int frmBlockBuffs::showModal(QWidget *parent, BlockBuffersMode mode) {
  if (frmBlockBuffs *open = loaded()) {
    open->close();
    QApplication::processEvents();
  }
  frmBlockBuffs w(parent, mode);
  openBuffers() = &w;
  runModal(w);
  return w.chosenBuffer;
}

frmBlockBuffs *frmBlockBuffs::showModeless(QWidget *parent, bool activate) {
  if (frmBlockBuffs *w = loaded()) {
    w->raise();
    if (activate) w->activateWindow();
    return w;
  }
  auto *w = new frmBlockBuffs(parent);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  openBuffers() = w;
  w->show();
  return w;
}

void frmBlockBuffs::layoutBoxes() {
  const int top = menuBar->sizeHint().height() + twipsToPixels(60);
  const int innerW = width(), innerH = height() - top;
  const int boxW = std::max(40, innerW - twipsToPixels(380));
  const int left = twipsToPixels(300);
  if (!expanded) {
    const int boxH = std::max(20, (innerH - twipsToPixels(320)) / 4);
    int y = top;
    for (int i = 0; i < 4; ++i) {
      cmdTextBox[i]->setGeometry(left, y, boxW, boxH);
      cmdTextBox[i]->show();
      lblTextBox[i]->setGeometry(twipsToPixels(60), y, left - twipsToPixels(120), boxH);
      y += boxH + twipsToPixels(60);
    }
  } else {
    for (int i = 0; i < 4; ++i) cmdTextBox[i]->hide();
    const int i = currentBox - 1;
    cmdTextBox[i]->setGeometry(left, top, boxW, std::max(20, innerH - twipsToPixels(140)));
    cmdTextBox[i]->show();
    lblTextBox[i]->setGeometry(twipsToPixels(60), top, left - twipsToPixels(120), cmdTextBox[i]->height());
  }
}

void frmBlockBuffs::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (!isMinimized()) layoutBoxes();
}

void frmBlockBuffs::ToggleSingleBufferView(int box) {
  currentBox = std::clamp(box, 1, 4);
  expanded = !expanded;
  layoutBoxes();
  cmdTextBox[currentBox - 1]->editor()->setFocus();
}

void frmBlockBuffs::CopyBufferToDocument(int buffer) {
  if (buffer < 1 || buffer > 4) return;
  if (mode == BlockBuffersMode::Choose) {
    chosenBuffer = buffer;
    close();
    return;
  }
  // The caller has just filled a buffer: only the first goes back.
  if (mode == BlockBuffersMode::Store && buffer != 1) return;
  TextControl *doc = documentSlot() ? documentSlot()() : nullptr;
  if (!doc) return;
  TextControl &box = *cmdTextBox[buffer - 1];
  if (box.selLength() != 0) {
    doc->setRtfSelText(box.rtfSelText());
  } else {
    // An empty box has nothing to give.
    if (box.textLength() == 0) return;
    box.setSelStart(0);
    box.setSelLength(box.textLength());
    doc->setRtfSelText(box.rtfSelText());
    box.setSelLength(0);
  }
  // The document's window comes to the front as well: typing goes on in
  // the document, not in the box just copied.
  doc->window()->activateWindow();
  doc->editor()->setFocus();
}

void frmBlockBuffs::ClearBuffers() {
  if (msgBox(QStringLiteral("Empty text buffers?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  for (int i = 0; i < 4; ++i) {
    cmdTextBox[i]->setText(QString());
    blockBuffers().text[size_t(i)].clear();
  }
  blockBuffers().next = 0;
}

void frmBlockBuffs::ShowBufferKeys() {
  msgBox(blockBuffersForm().textTool ? textToolBlockBufferKeysText() : blockBufferKeysText(),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmBlockBuffs::FindInBuffer(int box) {
  if (box < 1 || box > 4) return;
  TextControl &t = *cmdTextBox[box - 1];
  t.setSelLength(0);
  // The caret at the start begins again from the top, unless it stands
  // there because the last find was at the start (which would otherwise
  // be found again and again).
  if ((t.selStart() == 0 && lastFindAt_ != 0) || nextSearchStart <= 0) nextSearchStart = 1;
  lastFindAt_ = -1;
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter string to find in text."), QString(), searchText);
  searchText = answer ? *answer : QString();
  const QString text = t.text();
  const qsizetype at = searchText.isEmpty() ? -1 : text.indexOf(searchText, nextSearchStart - 1, Qt::CaseInsensitive);
  if (at >= 0) {
    // The box counts a character beyond the basic plane once, the string twice.
    t.setSelStart(StringPositions(text).position(at));
    t.setSelLength(StringPositions::length(searchText));
    nextSearchStart = int(at) + 1 + int(searchText.size());
    lastFindAt_ = int(at);
  } else {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for \r\n\r\n\"") + searchText + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Information, QString(), this);
  }
  t.editor()->setFocus();
}

void frmBlockBuffs::CentreOnMain() { CentreFormOnMain(this, 1); }

bool frmBlockBuffs::SaveBufferAs(int box) {
  const QString before = QDir::currentPath();
  // The overwrite question's "Append" adds this box, the text being saved.
  const TextBeingSaved saving(cmdTextBox[box - 1]);
  const std::optional<QString> chosen =
      pickTextWindowFile({true, QStringLiteral("*.*"), QStringLiteral("Save file to disk"), saveName_[box - 1], QString()});
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return false;
  saveName_[box - 1] = *chosen;
  return WriteBufferFile(box, *chosen);
}

bool frmBlockBuffs::WriteBufferFile(int box, const QString &path) {
  TextControl &t = *cmdTextBox[box - 1];
  // The file of an open text is that window's: its next save would write
  // over the buffer, and its text would no longer be the file's.
  if (SayIfDocumentWindowHolds(QFileInfo(path).absoluteFilePath(), this)) return false;
  QString why;
  auto error = connect(&t, &TextControl::Error, this, [&why](int, const QString &d) { why = d; });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The text tool's buffers are rich text under ".rtf" and plain text
  // under any other name.
  const int format = blockBuffersForm().textTool
                         ? (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) ? textformat::Rtf
                                                                                      : textformat::Plain)
                         : TextFormatFromExtension(path, 0);
  const bool saved = saveTextWithPage(t, path, format);
  QApplication::restoreOverrideCursor();
  disconnect(error);
  if (!saved) {
    // A buffer that was not written is said, with the reason.
    msgBox(joinLines({QStringLiteral("The buffer was not saved to this file:"), QString(), path, QString(), why}),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  QElapsedTimer shown;
  shown.start();
  holdSaveNotice(shown);
  return true;
}

void frmBlockBuffs::boxKeyDown(int box, int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *cmdTextBox[box - 1];
  QWidget *main = Host::current().mainWindow();
  auto toggle = [](int v) { return v == 1 ? 0 : 1; };
  bool swallow = true;
  if (is(vk::Tab, 0)) {
    t.setSelText(QStringLiteral("\t"));
  } else if (is(vk::Tab, Ctrl)) {
    cmdTextBox[box % 4]->editor()->setFocus();
  } else if (key == vk::F12 && s == 0) {
    ToggleSingleBufferView(box);
  } else if (is('L', Ctrl) || is('L', Ctrl | Alt)) {
    if (main) DockFormLeftOfMain(main, this, 1);
  } else if (is('R', Ctrl | Alt) || (is('R', Ctrl) && blockBuffersForm().textTool)) {
    if (main) DockFormRightOfMain(main, this, 1);
  } else if (is('F', Ctrl) && blockBuffersForm().textTool) {
    FindInBuffer(box);
  } else if (is('L', Ctrl | Shift)) {
    if (main) DockFormLeftOfMain(main, this, 0);
  } else if (is('R', Ctrl | Shift)) {
    if (main) DockFormRightOfMain(main, this, 0);
  } else if (is(vk::F12, Ctrl | Alt)) {
    if (isMaximized())
      showNormal();
    else
      showMaximized();
  } else if (is(vk::F1, 0)) {
    ShowBufferKeys();
    t.editor()->setFocus();
  } else if (is('0', Ctrl) || is('1', Ctrl)) {
    FontDialog::run(t, this);
  } else if (is('4', Ctrl)) {
    ParagraphDialog::run(t, this);
  } else if (is('F', Ctrl)) {
    FindReplaceDialog::runFind(t, this);
  } else if (is('R', Ctrl)) {
    // Ctrl+R is "Find + replace", as the key help says.
    FindReplaceDialog::run(t, this);
  } else if (is(vk::F3, Ctrl)) {
    t.setControlChars(!t.controlChars());
  } else if (is(vk::F5, Ctrl)) {
    BulletsNumberingDialog::run(t, this);
  } else if (is('S', Ctrl) || key == vk::F10) {
    SaveBufferAs(box);
    t.editor()->setFocus();
  } else if (is('I', Ctrl | Shift) || is('B', Ctrl | Shift) || is('U', Ctrl | Shift) || is('X', Ctrl | Shift)) {
    // The attribute switched over, and nothing else; in the text tool's
    // form a selection that has it only in part keeps it as it is.
    const int now = key == 'I' ? t.fontItalic() : key == 'B' ? t.fontBold() : key == 'U' ? t.fontUnderline()
                                                                                       : t.fontStrikethru();
    if (now == 0 || now == 1 || !blockBuffersForm().textTool) {
      const int to = toggle(now);
      if (key == 'I') t.setFontItalic(to);
      else if (key == 'B') t.setFontBold(to);
      else if (key == 'U') t.setFontUnderline(to);
      else t.setFontStrikethru(to);
    }
  } else if (is('A', Ctrl)) {
    t.selectAll();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

void frmBlockBuffs::closeEvent(QCloseEvent *event) {
  writeBack();
  QDialog::closeEvent(event);
}

void frmBlockBuffs::done(int result) {
  writeBack();
  QDialog::done(result);
  // Esc hides a window beside the main window: it is gone as a close is.
  if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

void frmBlockBuffs::writeBack() {
  keepBlockBuffersPlace(placementOf(this));
  for (int i = 0; i < 4; ++i) {
    TextControl &t = *cmdTextBox[i];
    if (t.textLength() == 0) {
      blockBuffers().text[size_t(i)].clear();
      continue;
    }
    t.setSelStart(0);
    t.setSelLength(t.textLength());
    blockBuffers().text[size_t(i)] = t.rtfSelText();
    t.setSelLength(0);
  }
}

}  // namespace vh
