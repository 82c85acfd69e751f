#include "common/core/quick_undelete.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "common/core/control_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

QuickUndeleteStore &quickUndeleteStore() {
  static QuickUndeleteStore store;
  return store;
}

void captureSingleDeletion(QuickUndeleteStore &store, const QString &text, int caret, bool backspace) {
  if (backspace && caret > 0 && caret <= text.size()) store.backspaceRun.prepend(text.at(caret - 1));
  if (!backspace && caret >= 0 && caret < text.size()) store.text.append(text.at(caret));
  store.runOpen = true;
}

void CloseUndeleteEntry(QuickUndeleteStore &store) {
  if (!store.runOpen) return;
  store.text += store.backspaceRun + QStringLiteral("\r\n");
  store.backspaceRun.clear();
  store.runOpen = false;
}

QString undeleteInsertion(const QString &selected) {
  return selected.endsWith(QStringLiteral("\r\n")) ? selected.chopped(2) : selected;
}

frmQuickUndelete::frmQuickUndelete(std::function<void()> undoBuffers, QWidget *parent, bool editorForm)
    : QDialog(parent), undoBuffers_(std::move(undoBuffers)), editorForm_(editorForm) {
  setObjectName(QStringLiteral("frmQuickUndelete"));
  setWindowTitle(QStringLiteral("F12 = Insert selected text"));
  auto *grid = new QGridLayout(this);
  RichTextBox1 = new TextControl(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  grid->addWidget(RichTextBox1, 0, 0, 1, 5);
  auto button = [&](const char *name, const QString &caption, int column, std::function<void()> run) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    grid->addWidget(b, 1, column);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  cmdInsert = button("cmdInsert", QStringLiteral("&Insert"), 0, [this] { cmdInsert_Click(); });
  cmdUndoBuffers = button("cmdUndoBuffers", QStringLiteral("&Undo buffers"), 1, [this] { cmdUndoBuffers_Click(); });
  cmdClear = button("cmdClear", QStringLiteral("&Clear"), 2, [this] { cmdClear_Click(); });
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"), 3, [this] { cmdHelp_Click(); });
  cmdExit = button("cmdExit", QStringLiteral("E&xit"), 4, [this] { close(); });
  if (editorForm_) {
    cmdInsert->setText(QStringLiteral("&Insert selection"));
    cmdClear->setText(QStringLiteral("&Clear text"));
    cmdHelp->hide();
  }
  RichTextBox1->editor()->installEventFilter(this);
  ApplyWindowStyle(this);

  // Beside the main window's right edge, below its top; never smaller
  // than the box and its buttons need.
  setMinimumSize(twipsToPixels(2660), twipsToPixels(3000));
  resize(std::max(minimumSizeHint().width(), 420), 360);
  if (QWidget *main = parent ? parent->window() : nullptr) {
    const QRect m = main->frameGeometry();
    move(m.right() - width() - twipsToPixels(280), m.top() + twipsToPixels(320));
  }
  FitFormIntoWorkArea(parent, this);

  // The run that is open now belongs to what the window shows.
  CloseUndeleteEntry();
  RichTextBox1->setText(quickUndeleteStore().text);
}

void frmQuickUndelete::showModal(std::function<void()> undoBuffers, QWidget *parent, bool editorForm) {
  frmQuickUndelete w(std::move(undoBuffers), parent, editorForm);
  runModal(w);
}

void frmQuickUndelete::cmdInsert_Click() {
  const QString selected = RichTextBox1->selText();
  if (selected.isEmpty()) {
    if (!editorForm_) msgBox(QStringLiteral("No text selected for insertion."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (const std::optional<TextReceiver> document = textReceiver(0); document && document->text) {
    document->text->setSelLength(0);
    insertIntoReceiver(0, QByteArray(), undeleteInsertion(selected));
  }
  close();
}

void frmQuickUndelete::cmdUndoBuffers_Click() {
  if (!undoBuffers_) {
    ShowOptionNotAvailable();
    return;
  }
  undoBuffers_();
  close();
}

void frmQuickUndelete::cmdClear_Click() {
  if (msgBox(QStringLiteral("Empty text box?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  RichTextBox1->setText(QString());
  quickUndeleteStore().text.clear();
}

void frmQuickUndelete::cmdHelp_Click() {
  msgBox(joinLines({QStringLiteral("Quick Undelete captures single deletions made with the Delete and BackSpace keys."),
                    QString(), QStringLiteral("Use the Undo Buffers for longer stretches of deleted text.")}),
         mb::OkOnly | mb::Information);
}

bool frmQuickUndelete::eventFilter(QObject *watched, QEvent *event) {
  if (watched == RichTextBox1->editor() && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F12 && key->modifiers() == Qt::NoModifier) {
      cmdInsert_Click();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    // Beside the main window, as the undo buffers go.
    if (!editorForm_ && DockFormByKey(parentWidget() ? parentWidget()->window() : nullptr, this, key->key(),
                                      key->modifiers()))
      return true;
    if (!editorForm_ && key->key() == Qt::Key_F2 &&
        (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
            (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
