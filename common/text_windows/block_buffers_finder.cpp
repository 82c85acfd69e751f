#include "common/text_windows/block_buffers_finder.h"

#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "common/core/host.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/block_buffers_window.h"

namespace vh {

bool StoreSelectionInNextBuffer(TextControl &text) {
  if (text.selLength() <= 0) return false;
  BlockBufferState &s = blockBuffers();
  s.text[size_t(s.next)] = text.rtfSelText();
  s.next = (s.next + 1) % 4;
  return true;
}

frmBlockBuffsFinder::frmBlockBuffsFinder(bool retrieve, QWidget *parent) : QDialog(parent), retrieve_(retrieve) {
  setObjectName(QStringLiteral("frmBlockBuffs"));
  setWindowTitle(retrieve ? QStringLiteral("Block buffers, click on button to retrieve") : QStringLiteral("Block buffers"));
  setSizeGripEnabled(true);
  for (int i = 0; i < 4; ++i) {
    cmdTextBox[size_t(i)] = new TextControl(this);
    cmdTextBox[size_t(i)]->setObjectName(QStringLiteral("cmdTextBox%1").arg(i + 1));
    const QByteArray &rtf = blockBuffers().text[size_t(i)];
    if (!rtf.isEmpty()) cmdTextBox[size_t(i)]->setRtfSelText(rtf);
    cmdTextBox[size_t(i)]->editor()->setReadOnly(true);
    cmdTextBox[size_t(i)]->editor()->viewport()->installEventFilter(this);
    cmdBlock[size_t(i)] = new QPushButton(QStringLiteral("Block &%1").arg(i + 1), this);
    cmdBlock[size_t(i)]->setObjectName(QStringLiteral("cmdBlock%1").arg(i + 1));
    cmdBlock[size_t(i)]->setAutoDefault(false);
    connect(cmdBlock[size_t(i)], &QPushButton::clicked, this, [this, i] { Choose(i + 1); });
  }
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  resize(twipsToPixels(10000), twipsToPixels(7000));
  if (parent) {
    const QRect over = parent->frameGeometry();
    move(over.left() + (over.width() - width()) / 2, over.top() + (over.height() - height()) / 2);
  }
  layoutBoxes();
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
  for (int i = 0; i < 4; ++i) cmdBlock[size_t(i)]->setGeometry(gap + i * (buttonWidth + gap), top, buttonWidth, buttonHeight);
  cmdExit->setGeometry(gap + 4 * (buttonWidth + gap), top, buttonWidth, buttonHeight);
  setMinimumSize(5 * (buttonWidth + gap) + 2 * gap, 3 * buttonHeight + 120);
}

void frmBlockBuffsFinder::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutBoxes();
}

bool frmBlockBuffsFinder::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < 4; ++i)
      if (watched == cmdTextBox[size_t(i)]->editor()->viewport()) {
        Choose(i + 1);
        return true;
      }
  return QDialog::eventFilter(watched, event);
}

int frmBlockBuffsFinder::show(bool retrieve, QWidget *parent) {
  frmBlockBuffsFinder window(retrieve, parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.chosen;
}

}  // namespace vh

#include "moc_block_buffers_finder.cpp"
