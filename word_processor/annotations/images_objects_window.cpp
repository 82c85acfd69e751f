#include "word_processor/annotations/images_objects_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
constexpr int kImagesTop = 1108, kImagesLeft = 1109;
}  // namespace

int &frmImagesObjects::ImageInsertKind() {
  static int kind = -1;
  return kind;
}

frmImagesObjects::frmImagesObjects(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmImagesObjects"));
  setWindowTitle(QStringLiteral("Images and objects"));
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *listBox = new QVBoxLayout(Frame1);
  lstObjects = objectNamed(new QListWidget(Frame1), "lstObjects");
  lstObjects->setSelectionMode(QAbstractItemView::MultiSelection);
  lstObjects->setFont(QFont(QStringLiteral("Courier New"), 10));
  lstObjects->setMinimumSize(260, 180);
  listBox->addWidget(lstObjects);

  auto *search = objectNamed(new QGroupBox(QStringLiteral(" [ Search parameters ] "), this), "fraSearch");
  auto *searchBox = new QVBoxLayout(search);
  chkImages = objectNamed(new QCheckBox(QStringLiteral("Search for images"), search), "chkImages");
  chkObjects = objectNamed(new QCheckBox(QStringLiteral("Search for images + objects"), search), "chkObjects");
  chkTextFrames = objectNamed(new QCheckBox(QStringLiteral("Search for text frames"), search), "chkTextFrames");
  chkSignatures = objectNamed(new QCheckBox(QStringLiteral("Search for signature fields"), search), "chkSignatures");
  for (QCheckBox *c : {chkImages, chkObjects, chkTextFrames, chkSignatures}) searchBox->addWidget(c);

  auto *top = new QHBoxLayout;
  top->addWidget(Frame1, 1);
  top->addWidget(search);
  layout->addLayout(top, 1);

  // The commands: menu entry, key, button with its tooltip and key label.
  struct Command {
    const char *menu, *caption, *key, *button, *tip;
    QPushButton **slot;
    std::function<void()> run;
  };
  const QList<Command> commands = {
      {"mnuList", "&List images", "F5", "cmdList", "List images in text", &cmdList, [this] { ListObjects(); }},
      {"mnuGoto", "&Goto image", "F12", "cmdGoto", "Goto selected image", &cmdGoto, [this] { cmdGoto_Click(); }},
      {"mnuSelectAll", "&Select all", "Ctrl+A", "cmdSelectAll", "Select all images", &cmdSelectAll,
       [this] { cmdSelectAll_Click(); }},
      {"mnuDeselectAll", "&Deselect all", "Ctrl+D", "cmdDeselectAll", "Deselect all images", &cmdDeselectAll,
       [this] { cmdDeselectAll_Click(); }},
      {"mnuDelete", "Delete from te&xt", "Del", "cmdDelete", "Delete selected images in list from text", &cmdDelete,
       [this] { cmdDelete_Click(); }},
      {"mnuImageAtCaret", "Image at caret position", "F8", "cmdImageAtCaret", "Insert image at caret position",
       &cmdImageAtCaret, [this] { chooseInsert(1); }},
      {"mnuImageFixed", "Image as fixed object", "Ctrl+F8", "cmdImageFixed", "Insert image as fixed object",
       &cmdImageFixed, [this] { chooseInsert(0); }},
      {"mnuObjectAtCaret", "Object at caret position", "F9", "cmdObjectAtCaret", "Insert object at caret position",
       &cmdObjectAtCaret, [this] { chooseInsert(3); }},
      {"mnuObjectFixed", "Object as fixed object", "Ctrl+F9", "cmdObjectFixed", "Insert object as fixed object",
       &cmdObjectFixed, [this] { chooseInsert(2); }},
      {"mnuSignature", "&Signature field", "F6", "cmdSignature", "Signature field", &cmdSignature,
       [this] { cmdSignature_Click(); }},
      {"mnuHelp", "&Help", "", nullptr, nullptr, nullptr,
       [] {
         HelpTopic() = QStringLiteral("4.10");
         ShowHelp(1);
       }},
      {"mnuClose", "&Close", "", "cmdExit", "Close window", &cmdExit, [this] { cmdExit_Click(); }},
  };
  QMenu *menu = menuBar->addMenu(QStringLiteral("&Commands"));
  menu->setObjectName(QStringLiteral("mnuCommands"));
  auto *buttons = new QGridLayout;
  int row = 0;
  for (const Command &c : commands) {
    QAction *a = menu->addAction(QLatin1String(c.caption));
    a->setObjectName(QLatin1String(c.menu));
    if (*c.key) a->setShortcut(QKeySequence(QLatin1String(c.key)));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, c.run);
    if (!c.button) continue;
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(c.caption).remove(QLatin1Char('&')), this), c.button);
    b->setToolTip(QLatin1String(c.tip));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, c.run);
    *c.slot = b;
    buttons->addWidget(b, row / 2, (row % 2) * 2);
    if (*c.key) buttons->addWidget(new QLabel(QLatin1String(c.key), this), row / 2, (row % 2) * 2 + 1);
    ++row;
  }
  layout->addLayout(buttons);
  lstObjects->installEventFilter(this);

  // Opening: the place kept, only pictures searched for, the list made.
  move(twipsToPixels(int(G().settings.number(kImagesTop) > 0 ? G().settings.number(kImagesLeft) : 1200)),
       twipsToPixels(int(G().settings.number(kImagesTop) > 0 ? G().settings.number(kImagesTop) : 1200)));
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  SetDialogStatus(0);
  chkImages->setChecked(true);
  ApplyWindowStyle(this);
  ListObjects();
}

void frmImagesObjects::showModal(TextControl *target, QWidget *parent) {
  frmImagesObjects w(target, parent);
  runModal(w);
}

int frmImagesObjects::ImageSearchFlags() const {
  return (chkImages->isChecked() ? 4 : 0) + (chkObjects->isChecked() ? 91 : 0) +
         (chkTextFrames->isChecked() ? 32 : 0) + (chkSignatures->isChecked() ? 1024 : 0);
}

void frmImagesObjects::ListObjects() {
  if (!target_) return;
  WaitPointer wait;
  const int caret = target_->selStart();
  lstObjects->clear();
  const int flags = ImageSearchFlags();
  for (int b = 0, c = target_->objectNext(0, flags); c; b = c, c = target_->objectNext(b, flags)) {
    target_->setObjectCurrent(c);
    const QString name = QStringLiteral("Image %1").arg(c);
    lstObjects->addItem(name);
    target_->setObjectNameOf(c, name);
  }
  if (lstObjects->count()) lstObjects->setCurrentRow(0);
  Frame1->setTitle(QStringLiteral(" [ No. of images/objects in text:  %1  ] ").arg(lstObjects->count()));
  target_->setSelStart(caret);
}

void frmImagesObjects::cmdGoto_Click() {
  // Only the place is shown: the object stays where it is.
  if (!target_ || !lstObjects->currentItem()) return;
  const int number = target_->objectByName(lstObjects->currentItem()->text());
  if (number) target_->objectGoto(number);
}

void frmImagesObjects::cmdSelectAll_Click() { lstObjects->selectAll(); }
void frmImagesObjects::cmdDeselectAll_Click() { lstObjects->clearSelection(); }

void frmImagesObjects::cmdDelete_Click() {
  if (!target_) return;
  const int caret = target_->selStart();
  const QList<QListWidgetItem *> chosen = lstObjects->selectedItems();
  const int answer =
      msgBox(QStringLiteral("Delete %1 images/objects from current text?\r\n\r\nTip: To restore items, close window "
                            "and use Ctrl-Z in text.")
                 .arg(chosen.size()),
             mb::YesNo + mb::Question);
  if (answer == mb::Yes) {
    QList<int> numbers;
    for (QListWidgetItem *item : chosen) numbers.append(item->text().mid(6).toInt());
    lstObjects->clearSelection();
    if (target_->objectsDelete(numbers) > 0) target_->setDataChanged(true);
    ListObjects();
  }
  target_->setFocus();
  target_->setSelStart(std::min(caret, target_->textLength()));
}

void frmImagesObjects::chooseInsert(int kind) {
  ImageInsertKind() = kind;
  SetDialogStatus(1);
  accept();
}

void frmImagesObjects::cmdSignature_Click() {
  msgBox(QStringLiteral("When the window closes, drag the mouse while holding the left button down to enter a "
                        "signature field.\r\n\r\nClick right mouse button to edit field."),
         mb::Information);
  SetDialogStatus(33);
  accept();
}

void frmImagesObjects::cmdExit_Click() {
  SetDialogStatus(0);
  reject();
}

void frmImagesObjects::done(int result) {
  G().settings.set(kImagesTop, pixelsToTwips(y()));
  G().settings.set(kImagesLeft, pixelsToTwips(x()));
  QDialog::done(result);
}

bool frmImagesObjects::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstObjects && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    // Escape closes as "insert" with nothing chosen: the document window
    // then inserts nothing.
    SetDialogStatus(1);
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe

#include "moc_images_objects_window.cpp"
