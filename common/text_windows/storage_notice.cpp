#include "common/text_windows/storage_notice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area_text.h"

namespace vh {

namespace {
QString noticeValue(const char *n) { return QString::fromLatin1(n); }
}  // namespace

frmNotifyTmpClip::frmNotifyTmpClip(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmNotifyTmpClip"));
  setWindowTitle(QStringLiteral("Cumulative clipboard"));
  auto *frame = new QGroupBox(QStringLiteral(" Selected text will be deposited in cumulative clipboard "), this);
  TXTextControl1 = new TextControl(frame);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->editor()->setReadOnly(true);
  chkTmpClipboardTextAtStart =
      new QCheckBox(QStringLiteral("&Place text at beginning of text (otherwise at end)"), frame);
  chkAddToCMarker = new QCheckBox(QStringLiteral("&Add tree marker for each text selection which is stored"), frame);
  chkUseSeparator = new QCheckBox(QStringLiteral("Use &separator between sections of cumulative clipboard"), frame);
  auto *Label2 = new QLabel(QStringLiteral("Label for tree node referring to text selection just stored"), frame);
  Text1 = new QLineEdit(frame);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2 = new QLineEdit(frame);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setReadOnly(true);
  cmdUseThis = new QPushButton(QStringLiteral("&Use above suggestion"), frame);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdOk->setDefault(true);
  auto *inner = new QVBoxLayout(frame);
  inner->addWidget(TXTextControl1, 1);
  for (QWidget *w : {static_cast<QWidget *>(chkTmpClipboardTextAtStart), static_cast<QWidget *>(chkAddToCMarker),
                     static_cast<QWidget *>(chkUseSeparator), static_cast<QWidget *>(Label2),
                     static_cast<QWidget *>(Text1)})
    inner->addWidget(w);
  auto *suggestion = new QHBoxLayout;
  suggestion->addWidget(Text2, 1);
  suggestion->addWidget(cmdUseThis);
  inner->addLayout(suggestion);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  resize(560, 440);

  Host &host = Host::current();
  chkAddToCMarker->setChecked(host.keptValue(noticeValue(clipvalue::AddTreeMarker)).toInt() == 1);
  chkUseSeparator->setChecked(host.keptValue(noticeValue(clipvalue::UseSeparator)).toInt() == 1);
  chkTmpClipboardTextAtStart->setChecked(host.keptValue(noticeValue(clipvalue::TextAtStart)).toInt() == 1);
  // Counted also when the notice is then cancelled.
  const int count = host.value(noticeValue(clipvalue::SectionCount)).toInt() + 1;
  host.setValue(noticeValue(clipvalue::SectionCount), count);
  Text1->setText(host.keptValue(noticeValue(clipvalue::TreeLabel)).toString());
  Text2->setText(QStringLiteral("Text section ") + QString::number(count));
  const QString deposit = host.value(noticeValue(clipvalue::DepositText)).toString();
  // A kind never set counts as rich text, as the storage area stores it:
  // the preview shows what goes in.
  if (host.value(noticeValue(clipvalue::DepositKind), 2).toInt() == 0)
    TXTextControl1->setText(deposit);
  else
    TXTextControl1->setRtfSelText(deposit.toUtf8());
  TXTextControl1->setSelStart(0);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);

  connect(cmdUseThis, &QPushButton::clicked, this, &frmNotifyTmpClip::UseSuggestion);
  connect(cmdOk, &QPushButton::clicked, this, &frmNotifyTmpClip::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &frmNotifyTmpClip::Cancel);
}

void frmNotifyTmpClip::showModal(QWidget *parent, bool extras) {
  frmNotifyTmpClip notice(parent);
  notice.cmdCancel->setVisible(extras);
  notice.TXTextControl1->setVisible(extras);
  if (!extras) notice.resize(notice.width(), notice.minimumSizeHint().height());
  runModal(notice);
}

void frmNotifyTmpClip::UseSuggestion() { Text1->setText(Text2->text()); }

void frmNotifyTmpClip::Accept() {
  Host &host = Host::current();
  host.keepValue(noticeValue(clipvalue::AddTreeMarker), chkAddToCMarker->isChecked() ? 1 : 0);
  host.keepValue(noticeValue(clipvalue::UseSeparator), chkUseSeparator->isChecked() ? 1 : 0);
  host.keepValue(noticeValue(clipvalue::TextAtStart), chkTmpClipboardTextAtStart->isChecked() ? 1 : 0);
  host.keepValue(noticeValue(clipvalue::TreeLabel), Text1->text());
  host.DialogResult = 1;
  accept();
}

void frmNotifyTmpClip::Cancel() {
  Host::current().DialogResult = -1;
  reject();
}

}  // namespace vh
