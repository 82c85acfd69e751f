#include "common/database_windows/record_dialogs.h"

#include <limits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/database_windows/export_dialogs.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

RecordHandOver &recordHandOver() {
  static RecordHandOver values;
  return values;
}

frmRowBuffer::frmRowBuffer(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRowBuffer"));
  setWindowTitle(QStringLiteral("Contents of row buffer"));
  RecordHandOver &h = recordHandOver();
  txtRowBuffer = objectNamed(new QPlainTextEdit(this), "txtRowBuffer");
  txtRowBuffer->setLineWrapMode(QPlainTextEdit::NoWrap);
  QString text;
  for (const QString &v : h.RowBuffer)
    if (!v.isEmpty()) text += v + QStringLiteral("\r\n");
  txtRowBuffer->setPlainText(text);
  cmdNew = objectNamed(new QPushButton(QStringLiteral("&Retrieve to new record"), this), "cmdNew");
  cmdCurrent = objectNamed(new QPushButton(QStringLiteral("Retrie&ve to current record"), this), "cmdCurrent");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  if (h.DialogResult == -99) {
    cmdNew->setEnabled(false);
    cmdCurrent->setEnabled(false);
    cmdCancel->setText(QStringLiteral("E&xit"));
  }
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtRowBuffer, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdNew);
  buttons->addWidget(cmdCurrent);
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  resize(twipsToPixels(7200), twipsToPixels(4800));
  connect(cmdNew, &QPushButton::clicked, this, [this] {
    recordHandOver().DialogResult = 2;
    accept();
  });
  connect(cmdCurrent, &QPushButton::clicked, this, [this] {
    recordHandOver().DialogResult = 1;
    accept();
  });
  // The caller's value stays: -99 for a showing, 0 for a retrieval.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  PlaceDatabaseDialog(this, parent);
}

void frmRowBuffer::showModal(QWidget *parent) {
  frmRowBuffer dialog(parent);
  runModal(dialog);
}

frmCardEdit::frmCardEdit(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCardEdit"));
  setWindowTitle(QStringLiteral("Editing current record as index card ..."));
  RecordHandOver &h = recordHandOver();
  auto *rows = new QGridLayout;
  rows->setVerticalSpacing(1);
  // VH_Tabulist's card is the smaller one, labels and boxes in one face.
  const bool tabulist = exportChoices().program == DatabaseProgram::Tabulist;
  QFont labels(QStringLiteral("Courier New"));
  labels.setPointSizeF(tabulist ? 8.25 : 9);
  QFont boxes(tabulist ? QStringLiteral("Courier New") : QStringLiteral("Cambria"));
  boxes.setPointSizeF(tabulist ? 7.5 : 10.5);
  for (int i = 0; i < kCardRows; ++i) {
    auto *label = new QLabel(i < h.CardFieldCount ? h.CardFieldNames.value(i) : QString(), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setFont(labels);
    auto *box = new QLineEdit(i < h.CardFieldCount ? h.CardFieldValues.value(i) : QString(), this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setFont(boxes);
    // A memo holds more than a line box takes by default; what is typed or
    // pasted is never cut to that (a field too short refuses it, and says
    // so, as the card is written).
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setFrame(false);
    box->setStyleSheet(QStringLiteral("background: #fffff0"));
    box->setEnabled(i < h.CardFieldCount);
    box->installEventFilter(this);
    rows->addWidget(label, i, 0);
    rows->addWidget(box, i, 1);
    Label1.push_back(label);
    Text1.push_back(box);
  }
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdAccept->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdAccept);
  layout->addLayout(buttons);
  // A fixed dialog border: no minimise or maximise box, no resizing.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                 ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
  setFixedSize(twipsToPixels(8400), sizeHint().height());
  connect(cmdAccept, &QPushButton::clicked, this, &frmCardEdit::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    recordHandOver().DialogResult = 0;
    reject();
  });
  // Enter in any box accepts the card.
  for (QLineEdit *box : Text1) connect(box, &QLineEdit::returnPressed, this, &frmCardEdit::Accept);
  PlaceDatabaseDialog(this, parent);
}

void frmCardEdit::showModal(QWidget *parent) {
  frmCardEdit dialog(parent);
  runModal(dialog);
}

void frmCardEdit::Accept() {
  RecordHandOver &h = recordHandOver();
  h.CardFieldValues.clear();
  for (int i = 0; i < h.CardFieldCount && i < kCardRows; ++i) h.CardFieldValues.push_back(Text1[i]->text());
  h.DialogResult = 1;
  accept();
}

bool frmCardEdit::eventFilter(QObject *watched, QEvent *event) {
  // VH_Tabulist's card leaves these keys to the box, as a text box takes them.
  if (event->type() == QEvent::KeyPress && exportChoices().program != DatabaseProgram::Tabulist) {
    const int i = int(Text1.indexOf(static_cast<QLineEdit *>(watched)));
    const int n = std::min(recordHandOver().CardFieldCount, kCardRows);
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (i >= 0 && n > 0 && k.shift == 0) {
      int to = -1;
      if (k.key == vk::Down && i < n - 1) to = i + 1;
      else if (k.key == vk::Up && i > 0) to = i - 1;
      else if (k.key == vk::Home) to = 0;
      else if (k.key == vk::End) to = n - 1;
      if (to >= 0) {
        Text1[to]->setFocus();
        return true;
      }
      if (k.key == vk::Down || k.key == vk::Up) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
