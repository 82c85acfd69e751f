#include "corpus/frame/string_find_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_string_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
constexpr int kStringFindTop = 337, kStringFindLeft = 338;
const QLatin1String kFindCrLf("\r\n");
}  // namespace

QStringList findHistoryItems(const QString &history) {
  QStringList items = history.split(QLatin1Char('\r'));
  items.removeLast();  // what follows the last CR (empty when it ends the text)
  return items;
}

QString findHistoryText(const QStringList &items) {
  QString out;
  for (const QString &item : items) out += item + QLatin1Char('\r');
  return out;
}

StringFindMemory &stringFindMemory() {
  static StringFindMemory memory;
  return memory;
}

frmQuickStringFind::frmQuickStringFind(TextControl &target, FindTargetKind kind, CorpusSettings &settings,
                                       QWidget *parent)
    : QDialog(parent), target_(target), kind_(kind), settings_(settings) {
  setObjectName(QStringLiteral("frmQuickStringFind"));
  setWindowTitle(QStringLiteral("Find string"));
  cboFindString = new QComboBox(this);
  cboFindString->setObjectName(QStringLiteral("cboFindString"));
  cboFindString->setEditable(true);
  cboFindString->setInsertPolicy(QComboBox::NoInsert);
  cboFindString->setMinimumContentsLength(28);
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdFind->setObjectName(QStringLiteral("cmdFind"));
  cmdTop = new QPushButton(QStringLiteral("&Top"), this);
  cmdTop->setObjectName(QStringLiteral("cmdTop"));
  optDown = new QRadioButton(QStringLiteral("&Down"), this);
  optDown->setObjectName(QStringLiteral("optDown"));
  optUp = new QRadioButton(QStringLiteral("&Up"), this);
  optUp->setObjectName(QStringLiteral("optUp"));
  chkCase = new QCheckBox(QStringLiteral("&Case sensitive search"), this);
  chkCase->setObjectName(QStringLiteral("chkCase"));
  auto *layout = new QGridLayout(this);
  layout->addWidget(cboFindString, 0, 0, 1, 3);
  layout->addWidget(cmdFind, 0, 3);
  layout->addWidget(optDown, 1, 0);
  layout->addWidget(optUp, 1, 1);
  layout->addWidget(chkCase, 1, 2);
  layout->addWidget(cmdTop, 1, 3);
  connect(cmdFind, &QPushButton::clicked, this, [this] { find(); });
  connect(cmdTop, &QPushButton::clicked, this, &frmQuickStringFind::top);
  for (QAbstractButton *b : {static_cast<QAbstractButton *>(optDown), static_cast<QAbstractButton *>(optUp),
                             static_cast<QAbstractButton *>(chkCase)})
    connect(b, &QAbstractButton::clicked, cboFindString, [this] { cboFindString->setFocus(); });
  cboFindString->installEventFilter(this);
  if (cboFindString->lineEdit()) cboFindString->lineEdit()->installEventFilter(this);
  // This window has no internal editor key.
  SharedWindowKeys::install(this, false);
  // The focus stays here from one find to the next, yet each find must be
  // seen in the text it was made in.
  selectionWasShown_ = target_.selectionShownWhileInactive();
  target_.setSelectionShownWhileInactive(true);

  StringFindMemory &memory = stringFindMemory();
  cboFindString->addItems(findHistoryItems(memory.FindHistory));
  if (const QString selected = target_.selText(); !selected.isEmpty()) memory.lastString = selected;
  cboFindString->setEditText(memory.lastString);
  if (cboFindString->lineEdit()) cboFindString->lineEdit()->selectAll();
  (memory.up ? optUp : optDown)->setChecked(true);
  chkCase->setChecked(memory.caseSensitive);

  adjustSize();
  TwipsRect place = placementOf(this);
  const int top = int(settings_.number(kStringFindTop)), left = int(settings_.number(kStringFindLeft));
  if (top != 0 || left != 0) {
    place.top = top;
    place.left = left;
    restoreWindowPlacement(this, place, parent);
  } else if (parent) {
    CentreFormOnMain(this, 0);
  }
}

frmQuickStringFind::~frmQuickStringFind() { target_.setSelectionShownWhileInactive(selectionWasShown_); }

bool frmQuickStringFind::find() {
  const QString what = cboFindString->currentText();
  bool known = false;
  for (int i = 0; i < cboFindString->count() && !known; ++i) known = cboFindString->itemText(i) == what;
  if (!known) cboFindString->addItem(what);
  StringFindMemory &memory = stringFindMemory();
  memory.up = optUp->isChecked();
  memory.caseSensitive = chkCase->isChecked();
  const int at = findFromSelection(target_.text(), what, target_.selStart(), target_.selLength(), memory.up,
                                   !memory.caseSensitive);
  if (at >= 0) {
    if (kind_ != FindTargetKind::QuickSearch) {
      QApplication::processEvents();
      if (target_.editor()) target_.editor()->setFocus();
    }
    target_.setSelStart(at);
    target_.setSelLength(int(what.size()));
    return true;
  }
  const int answer = msgBox(QStringLiteral("No (further) find for:") + kFindCrLf + kFindCrLf + QLatin1Char('"') +
                                what + QLatin1Char('"') + kFindCrLf + kFindCrLf +
                                QStringLiteral("Start search from beginning of text ?"),
                            mb::YesNo + mb::Question, QString(), this);
  if (answer == mb::Yes)
    target_.setSelStart(0);
  else
    close();
  return false;
}

void frmQuickStringFind::top() {
  target_.setSelStart(0);
  cboFindString->setFocus();
}

bool frmQuickStringFind::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress &&
      (watched == cboFindString || watched == cboFindString->lineEdit())) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      find();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmQuickStringFind::done(int result) {
  const TwipsRect place = placementOf(this);
  settings_.set(kStringFindTop, place.top);
  settings_.set(kStringFindLeft, place.left);
  StringFindMemory &memory = stringFindMemory();
  memory.lastString = cboFindString->currentText();
  QStringList items;
  for (int i = 0; i < cboFindString->count(); ++i) items << cboFindString->itemText(i);
  memory.FindHistory = findHistoryText(items);
  QDialog::done(result);
}

void frmQuickStringFind::showFor(TextControl &target, FindTargetKind kind, CorpusSettings &settings,
                                 QWidget *parent) {
  frmQuickStringFind window(target, kind, settings, parent);
  runModal(window);
}

}  // namespace vh::corpus
