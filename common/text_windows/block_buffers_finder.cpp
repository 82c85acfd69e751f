#include "common/text_windows/block_buffers_finder.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/block_buffers_window.h"

namespace vh {

bool StoreSelectionInNextBuffer(const TextControl &text) { return StoreSelectionInNextBuffer(text, blockBuffers()); }

bool StoreSelectionInNextBuffer(const TextControl &text, BlockBufferState &s) {
  if (text.selLength() <= 0) return false;
  // A count read back from the settings may stand outside the four.
  s.next = std::clamp(s.next, 0, 3);
  s.text[size_t(s.next)] = text.rtfSelText();
  s.next = (s.next + 1) % 4;
  return true;
}

frmBlockBuffsFinder::frmBlockBuffsFinder(bool retrieve, QWidget *parent)
    : frmBlockBuffsFinder(retrieve, BlockBuffersFinderForm{}, parent) {}

frmBlockBuffsFinder::frmBlockBuffsFinder(bool retrieve, BlockBuffersFinderForm form, QWidget *parent)
    : QDialog(parent), retrieve_(retrieve), form_(form) {
  setObjectName(form_.undo ? QStringLiteral("frmUndoBuffs") : QStringLiteral("frmBlockBuffs"));
  if (form_.undo)
    setWindowTitle(QStringLiteral("Undo buffers, click on button to retrieve"));
  else
    setWindowTitle(retrieve ? QStringLiteral("Block buffers, click on button to retrieve") : QStringLiteral("Block buffers"));
  setSizeGripEnabled(true);
  for (int i = 0; i < 4; ++i) {
    cmdTextBox[size_t(i)] = new TextControl(this);
    cmdTextBox[size_t(i)]->setObjectName(QStringLiteral("cmdTextBox%1").arg(i + 1));
    const QByteArray &rtf = buffers().text[size_t(i)];
    if (!rtf.isEmpty()) cmdTextBox[size_t(i)]->setRtfSelText(rtf);
    cmdTextBox[size_t(i)]->editor()->setReadOnly(!form_.editableBoxes);
    cmdTextBox[size_t(i)]->editor()->viewport()->installEventFilter(this);
    if (form_.undo || form_.offMainCorner) cmdTextBox[size_t(i)]->editor()->installEventFilter(this);
    cmdBlock[size_t(i)] = new QPushButton(QStringLiteral("Block &%1").arg(i + 1), this);
    cmdBlock[size_t(i)]->setObjectName(QStringLiteral("cmdBlock%1").arg(i + 1));
    cmdBlock[size_t(i)]->setAutoDefault(false);
    connect(cmdBlock[size_t(i)], &QPushButton::clicked, this, [this, i] { Choose(i + 1); });
  }
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  if (form_.clearButton) {
    cmdClear = new QPushButton(QStringLiteral("&Clear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setAutoDefault(false);
    connect(cmdClear, &QPushButton::clicked, this, [this] { Clear(); });
  }
  resize(twipsToPixels(10000), twipsToPixels(7000));
  if (parent && form_.offMainCorner) {
    const QRect main = parent->frameGeometry();
    const int offset = twipsToPixels(800), smaller = twipsToPixels(1800);
    layoutBoxes();
    move(main.left() + offset, main.top() + offset);
    resize(std::max(minimumWidth(), main.width() - smaller), std::max(minimumHeight(), main.height() - smaller));
    FitFormIntoWorkArea(parent, this);
  } else if (parent) {
    const QRect over = parent->frameGeometry();
    move(over.left() + (over.width() - width()) / 2, over.top() + (over.height() - height()) / 2);
  }
  layoutBoxes();
}

BlockBufferState &frmBlockBuffsFinder::buffers() const { return form_.buffers ? *form_.buffers : blockBuffers(); }

void frmBlockBuffsFinder::Clear() {
  if (msgBox(QStringLiteral("Empty text boxes?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  BlockBufferState &s = buffers();
  for (int i = 0; i < 4; ++i) {
    cmdTextBox[size_t(i)]->setText(QString());
    s.text[size_t(i)].clear();
  }
  s.next = 0;
  // The block window picks nothing after it was emptied.
  if (!form_.undo) retrieve_ = false;
}

void frmBlockBuffsFinder::Choose(int buffer) {
  // A store only shows the buffers.
  if (!retrieve_ || buffer < 1 || buffer > 4) return;
  chosen = buffer;
  accept();
}

void frmBlockBuffsFinder::layoutBoxes() {
  const int buttonHeight = cmdExit->sizeHint().height();
  const int gap = 4;
  const int innerWidth = width() - 2 * gap;
  const int innerHeight = height() - 2 * gap;
  const int boxWidth = innerWidth / 2;
  const int boxHeight = std::max(20, innerHeight / 2 - (buttonHeight / 2 + gap));
  for (int i = 0; i < 4; ++i)
    cmdTextBox[size_t(i)]->setGeometry(gap + (i % 2) * boxWidth, gap + (i / 2) * boxHeight, boxWidth - gap, boxHeight - gap);
  const int top = gap + 2 * boxHeight;
  const int buttonWidth = std::max(cmdBlock[0]->sizeHint().width(), innerWidth / 6);
  const int buttons = cmdClear ? 6 : 5;
  const int step = cmdClear ? std::max(cmdBlock[0]->sizeHint().width(), innerWidth / 7) + gap : buttonWidth + gap;
  for (int i = 0; i < 4; ++i) cmdBlock[size_t(i)]->setGeometry(gap + i * step, top, step - gap, buttonHeight);
  if (cmdClear) cmdClear->setGeometry(gap + 4 * step, top, step - gap, buttonHeight);
  cmdExit->setGeometry(gap + (buttons - 1) * step, top, step - gap, buttonHeight);
  setMinimumSize(buttons * step + 2 * gap, 3 * buttonHeight + 120);
}

void frmBlockBuffsFinder::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutBoxes();
}

bool frmBlockBuffsFinder::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    if (form_.undo) {
      reject();
      return true;
    }
    // A block box takes the key as a box does: nothing happens.
    if (form_.offMainCorner) return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < 4; ++i)
      if (watched == cmdTextBox[size_t(i)]->editor()->viewport()) {
        Choose(i + 1);
        return true;
      }
  return QDialog::eventFilter(watched, event);
}

int frmBlockBuffsFinder::show(bool retrieve, QWidget *parent) { return show(retrieve, BlockBuffersFinderForm{}, parent); }

int frmBlockBuffsFinder::show(bool retrieve, const BlockBuffersFinderForm &form, QWidget *parent) {
  frmBlockBuffsFinder window(retrieve, form, parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.chosen;
}

}  // namespace vh

#include "moc_block_buffers_finder.cpp"
