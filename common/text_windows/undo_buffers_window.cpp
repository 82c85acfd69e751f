#include "common/text_windows/undo_buffers_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_commands.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/block_buffers_window.h"

namespace vh {

frmUndoBuffs::frmUndoBuffs(BlockBufferState &buffers, TwipsRect *place, QWidget *parent, UndoBuffersForm form)
    : QDialog(parent),
      buffers_(buffers),
      place_(place),
      main_(parent ? parent : Host::current().mainWindow()),
      form_(form) {
  setObjectName(QStringLiteral("frmUndoBuffs"));
  setWindowTitle(QStringLiteral("Undo buffers, click on text box to retrieve"));
  setSizeGripEnabled(true);
  auto *bar = objectNamed(new QMenuBar(this), "OfficeMenu1");
  bar_ = bar;
  QList<QAction *> commands;
  addNamedCommand(this, bar, nullptr, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { reject(); }, commands);
  for (int i = 0; i < 4; ++i)
    addNamedCommand(this, bar, nullptr, qPrintable(QStringLiteral("mnuBlock%1").arg(i + 1)),
                    QStringLiteral("Block &%1").arg(i + 1), QString(), [this, i] { Choose(i + 1); }, commands);
  addNamedCommand(this, bar, nullptr, "mnuClear", QStringLiteral("&Clear"), QString(), [this] { mnuClear_Click(); },
                  commands);
  if (form_.wordProcessor)
    addNamedCommand(this, bar, nullptr, "mnuCentre", QStringLiteral("Centre scree&n"), QString(),
                    [this] { CentreFormOnMain(this, 1); }, commands);
  ApplyMenuFont(bar);
  const bool darkSelection = Host::current().keptValue(QStringLiteral("DarkSelectionHighlight"), 0).toInt() == 1;
  for (int i = 0; i < 4; ++i) {
    lblTextBox[size_t(i)] = new QLabel(QString::number(i + 1), this);
    lblTextBox[size_t(i)]->setObjectName(QStringLiteral("lblTextBox%1").arg(i + 1));
    lblTextBox[size_t(i)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TextControl *box = new TextControl(this);
    box->setObjectName(QStringLiteral("cmdTextBox%1").arg(i + 1));
    box->setDarkSelection(darkSelection);
    const QByteArray &rtf = buffers_.text[size_t(i)];
    if (!rtf.isEmpty()) box->setRtfSelText(rtf);
    box->setSelStart(0);
    box->setDataChanged(false);
    box->editor()->installEventFilter(this);
    box->editor()->viewport()->installEventFilter(this);
    cmdTextBox[size_t(i)] = box;
  }
  setMinimumSize(twipsToPixels(3000), twipsToPixels(3000));
  // The kept place when it lies on the screen, at least 6000 by 5900.
  TwipsRect at{360, 360, 6000, 5900};
  if (place_) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? pixelsToTwips(screen->size().width()) : 0;
    const int screenHeight = screen ? pixelsToTwips(screen->size().height()) : 0;
    if (place_->top < screenHeight - 240) at.top = place_->top;
    if (place_->left < screenWidth - 240) at.left = place_->left;
    if (place_->width > 6000) at.width = place_->width;
    if (place_->height > 5900) at.height = place_->height;
  }
  applyPlacement(this, at);
  // Never so narrow that the menu is cut off.
  if (width() < bar->sizeHint().width()) resize(bar->sizeHint().width(), height());
  if (main_) FitFormIntoWorkArea(main_, this);
  layoutBoxes();
  ApplyUserFontToControls(this, 0);
  if (form_.wordProcessor) ApplyWindowStyle(this);
  else SetWindowsColours(this);
}

int frmUndoBuffs::choose(BlockBufferState &buffers, TwipsRect *place, QWidget *parent, UndoBuffersForm form) {
  frmUndoBuffs w(buffers, place, parent, form);
  runModal(w);
  return w.chosen;
}

int frmUndoBuffs::chooseAtBuffersPlace(BlockBufferState &buffers, QWidget *parent, UndoBuffersForm form) {
  TwipsRect place = keptBlockBuffersPlace();
  const int chosen = choose(buffers, &place, parent, form);
  keepBlockBuffersPlace(place);
  return chosen;
}

void frmUndoBuffs::Choose(int block) {
  if (block < 1 || block > 4) return;
  chosen = block;
  accept();
}

void frmUndoBuffs::mnuClear_Click() {
  if (msgBox(QStringLiteral("Empty text boxes?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  for (int i = 0; i < 4; ++i) {
    cmdTextBox[size_t(i)]->setText(QString());
    buffers_.text[size_t(i)].clear();
  }
  buffers_.next = 0;
}

void frmUndoBuffs::layoutBoxes() {
  if (isMinimized()) return;
  const int top = bar_ ? bar_->sizeHint().height() : 0;
  if (bar_) bar_->setGeometry(0, 0, width(), top);
  const int innerHeight = height() - top;
  const int boxHeight = std::max(20, int(std::lround((innerHeight - twipsToPixels(320)) / 4.0)));
  const int gap = twipsToPixels(60);
  const int labelWidth = twipsToPixels(300);
  const int boxWidth = std::max(40, width() - twipsToPixels(380));
  for (int i = 0; i < 4; ++i) {
    const int y = top + gap + i * (boxHeight + gap);
    cmdTextBox[size_t(i)]->setGeometry(labelWidth, y, boxWidth, boxHeight);
    lblTextBox[size_t(i)]->setGeometry(0, y, labelWidth, boxHeight);
  }
}

void frmUndoBuffs::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutBoxes();
}

bool frmUndoBuffs::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      reject();
      return true;
    }
    if (DockFormByKey(main_, this, key->key(), key->modifiers())) return true;
    if (!form_.wordProcessor && key->key() == Qt::Key_F2 && (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
                                        (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 0);
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < 4; ++i)
      if (watched == cmdTextBox[size_t(i)]->editor()->viewport()) {
        Choose(i + 1);
        return true;
      }
  return QDialog::eventFilter(watched, event);
}

void frmUndoBuffs::done(int r) {
  if (place_) *place_ = placementOf(this);
  QDialog::done(r);
}

}  // namespace vh
