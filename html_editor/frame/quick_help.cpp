#include "html_editor/frame/quick_help.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"

namespace vh::pagewright {

QuickHelpTopics parseQuickHelp(const QByteArray &bytes) {
  QuickHelpTopics topics;
  if (bytes.contains('\0')) {
    topics.refusal = QStringLiteral("This file holds NUL bytes: it is not a list of lines.");
    return topics;
  }
  QList<QByteArray> lines = bytes.split('\n');
  // A last line end leaves no line after it.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith(';')) continue;
    const QString text = decodeFileLine(line);
    if (line.startsWith('#')) {
      topics.titles << text.mid(1);
      topics.texts << QString();
    } else if (!topics.texts.isEmpty()) {
      topics.texts.last() += text + QStringLiteral("\r\n");
    }
  }
  return topics;
}

frmContextHelp::frmContextHelp(const QString &title, const QString &text, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmContextHelp"));
  setWindowTitle(title.isEmpty() ? QStringLiteral("Brief context-sensitive help") : title);
  txtConHelp = objectNamed(new QPlainTextEdit(this), "txtConHelp");
  txtConHelp->setReadOnly(true);
  txtConHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont courier(QStringLiteral("Courier New"), 9);
  courier.setStyleHint(QFont::TypeWriter);
  txtConHelp->setFont(courier);
  txtConHelp->setPlainText(text);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtConHelp, 1);
  auto *row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdOk);
  layout->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyUserFontToControls(this, 0);
  // The user's control font leaves the help text in its fixed pitch.
  txtConHelp->setFont(courier);
  resize(560, 380);
  if (const QScreen *s = screen()) {
    const QRect area = s->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  cmdOk->setFocus();
}

void frmContextHelp::showModal(const QString &title, const QString &text, QWidget *parent) {
  frmContextHelp window(title, text, parent);
  runModal(window);
}

}  // namespace vh::pagewright
