#include "corpus/frame/text_find_windows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/node_viewer.h"

namespace vh::corpus {

int nthOccurrence(const QString &text, const QString &string, int n) {
  if (string.isEmpty() || n < 1) return -1;
  qsizetype at = -string.size();
  for (int k = 0; k < n; ++k) {
    at = text.indexOf(string, at + string.size(), Qt::CaseSensitive);
    if (at < 0) return -1;
  }
  return int(at);
}

frmShowText::frmShowText(const ShowTextRequest &request, QWidget *parent) : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("frmShowText"));
  setWindowTitle(QStringLiteral("Text"));
  txtText = new TextControl(this);
  cmdOriginalPosition = new QPushButton(QStringLiteral("&Original position"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtText, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdOriginalPosition);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  layout->addLayout(buttons);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdOriginalPosition, &QPushButton::clicked, this, [this] { originalPosition(); });
  if (request_.ShowTextMode == 1) {
    txtText->setText(request_.ShowTextContent);
    cmdOriginalPosition->setEnabled(false);
  } else {
    setWindowTitle(request_.ShowTextFile);
    if (!txtText->load(request_.ShowTextFile, textControlFormatOfFile(request_.ShowTextFile)))
      msgBox(QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + request_.ShowTextFile,
             mb::Exclamation, QString(), this);
    originalPosition();
  }
  resize(720, 520);
}

void frmShowText::showRequest(ShowTextRequest &request, QWidget *parent) {
  frmShowText window(request, parent);
  runModal(window);
  request.ShowTextMode = 0;
}

bool frmShowText::originalPosition() {
  const int at = nthOccurrence(txtText->text(), request_.ShowTextFindString, request_.ShowTextFindNumber);
  if (at < 0) return false;
  txtText->setSelStart(at);
  txtText->setSelLength(int(request_.ShowTextFindString.size()));
  txtText->setFocus();
  return true;
}

frmQuickStringFind::frmQuickStringFind(TextControl *pane, int m, QWidget *parent)
    : QDialog(parent), mode(m), pane_(pane) {
  setObjectName(QStringLiteral("frmQuickStringFind"));
  setWindowTitle(QStringLiteral("Find string"));
  txtFind = new QLineEdit(this);
  chkCase = new QCheckBox(QStringLiteral("&Case sensitive"), this);
  optUp = new QRadioButton(QStringLiteral("&Up"), this);
  optDown = new QRadioButton(QStringLiteral("&Down"), this);
  optDown->setChecked(true);
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdFind->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Find:"), this));
  layout->addWidget(txtFind);
  auto *row = new QHBoxLayout;
  row->addWidget(chkCase);
  row->addWidget(optUp);
  row->addWidget(optDown);
  layout->addLayout(row);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdFind);
  buttons->addWidget(cmdClose);
  layout->addLayout(buttons);
  connect(cmdFind, &QPushButton::clicked, this, [this] { findNext(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmQuickStringFind::find(TextControl *pane, int mode, QWidget *parent) {
  if (!pane) return;
  frmQuickStringFind window(pane, mode, parent);
  runModal(window);
}

bool frmQuickStringFind::findNext() {
  const QString s = txtFind->text();
  if (s.isEmpty() || !pane_) return false;
  const QString text = pane_->text();
  const Qt::CaseSensitivity cs = chkCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  qsizetype at;
  if (optUp->isChecked())
    at = pane_->selStart() > 0 ? text.lastIndexOf(s, pane_->selStart() - 1, cs) : -1;
  else
    at = text.indexOf(s, pane_->selStart() + pane_->selLength(), cs);
  if (at < 0) {
    if (msgBox(QStringLiteral("No (further) find for:\r\n\r\n\"") + s + QStringLiteral("\"\r\n\r\nStart again at the top ?"),
               mb::YesNo + mb::Question, QString(), this) == mb::Yes) {
      pane_->setSelStart(0);
      pane_->setSelLength(0);
    }
    return false;
  }
  pane_->setSelStart(int(at));
  pane_->setSelLength(int(s.size()));
  pane_->setFocus();
  return true;
}

}  // namespace vh::corpus

#include "moc_text_find_windows.cpp"
