#include "common/text_windows/cumulative_clipboard_window.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

QByteArray addToDividedClipboard(const QByteArray &rtf, const QByteArray &deposit, bool divider) {
  TextControl box;
  if (!rtf.isEmpty()) box.setRtfSelText(rtf);
  box.setSelStart(0);
  box.setSelText(QStringLiteral("\r\n"));
  box.setRtfSelText(deposit);
  box.setSelLength(0);
  if (divider) box.setSelText(QStringLiteral("\r\n") + QStringLiteral("+-").repeated(36) + QStringLiteral("+\r\n"));
  box.selectAll();
  return box.rtfSelText();
}

frmClipTmpDivider::frmClipTmpDivider(DividedClipboard &clip, Insert insert, QWidget *parent)
    : QDialog(parent), clip_(clip), insert_(std::move(insert)) {
  setObjectName(QStringLiteral("frmClipTmp"));
  setWindowTitle(QStringLiteral("Contents of cumulative clipboard"));
  setSizeGripEnabled(true);
  rtfClipboard = new TextControl(this);
  rtfClipboard->setObjectName(QStringLiteral("rtfClipboard"));
  const auto make = [this](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdInsertSelection = make("cmdInsertSelection", QStringLiteral("Insert &selection into text"));
  cmdInsertSelection->setDefault(true);
  cmdInsert = make("cmdInsert", QStringLiteral("Insert &entire contents into text"));
  cmdEmtpy = make("cmdEmtpy", QStringLiteral("E&mpty"));
  cmdDivider = make("cmdDivider", QStringLiteral("&Use divider"));
  cmdCancel = make("cmdCancel", QStringLiteral("&Cancel"));
  connect(cmdInsertSelection, &QPushButton::clicked, this, [this] { InsertContents(false); });
  connect(cmdInsert, &QPushButton::clicked, this, [this] { InsertContents(true); });
  connect(cmdEmtpy, &QPushButton::clicked, this, [this] { Empty(); });
  connect(cmdDivider, &QPushButton::clicked, this, [this] { AskDivider(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyUserFontToControls(this, 0);
  resize(twipsToPixels(9600), twipsToPixels(6400));
  if (const QScreen *s = QApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    resize(std::min(width(), area.width()), std::min(height(), area.height()));
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  if (!clip_.rtf.isEmpty()) rtfClipboard->setRtfSelText(clip_.rtf);
  rtfClipboard->setSelStart(0);
  layoutControls();
}

void frmClipTmpDivider::showModal(DividedClipboard &clip, Insert insert, QWidget *parent) {
  frmClipTmpDivider window(clip, std::move(insert), parent);
  runModal(window);
}

void frmClipTmpDivider::InsertContents(bool entire) {
  QApplication::beep();
  if (msgBox(QStringLiteral("Insert ") + (entire ? QStringLiteral("entire") : QStringLiteral("selected")) +
                 QStringLiteral(" contents into current text ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  QByteArray rtf;
  if (entire) {
    const int caret = rtfClipboard->selStart(), length = rtfClipboard->selLength();
    rtfClipboard->selectAll();
    rtf = rtfClipboard->rtfSelText();
    rtfClipboard->setSelStart(caret);
    rtfClipboard->setSelLength(length);
  } else if (rtfClipboard->selLength() > 0) {
    rtf = rtfClipboard->rtfSelText();
  }
  if (!rtf.isEmpty() && insert_) insert_(rtf);
  accept();
}

void frmClipTmpDivider::Empty() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear entire text ?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  rtfClipboard->setText(QString());
  clip_.rtf.clear();
}

void frmClipTmpDivider::AskDivider() {
  const int answer = msgBox(QStringLiteral("Use divider between clipboard entries?\r\n\r\nCurrent setting: ") +
                                (clip_.divider == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) +
                                QStringLiteral("\r\n\r\n"),
                            mb::YesNo | mb::Question, QString(), this);
  clip_.divider = answer == mb::Yes ? 1 : 0;
}

void frmClipTmpDivider::done(int result) {
  // Edits made in the box are kept, whatever way the window closes.
  if (rtfClipboard->textLength() == 0) {
    clip_.rtf.clear();
  } else {
    const int caret = rtfClipboard->selStart();
    rtfClipboard->selectAll();
    clip_.rtf = rtfClipboard->rtfSelText();
    rtfClipboard->setSelStart(caret);
  }
  QDialog::done(result);
}

void frmClipTmpDivider::layoutControls() {
  const int gap = twipsToPixels(120);
  const int buttonHeight = cmdInsert->sizeHint().height();
  const int top = height() - buttonHeight - gap;
  rtfClipboard->setGeometry(gap, gap, std::max(40, width() - 2 * gap), std::max(40, top - 2 * gap));
  int left = gap;
  for (QPushButton *b : {cmdInsertSelection, cmdInsert, cmdEmtpy, cmdDivider, cmdCancel}) {
    const int w = b->sizeHint().width();
    b->setGeometry(left, top, w, buttonHeight);
    left += w + gap / 2;
  }
  setMinimumSize(left + gap, 4 * buttonHeight + 2 * gap);
}

void frmClipTmpDivider::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

}  // namespace vh
