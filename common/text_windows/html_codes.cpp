#include "common/text_windows/html_codes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {
struct TagPair {
  const char *name, *tag;
};
constexpr TagPair kPairs[kHtmlTagPairs] = {
    {"Italics", "I"},     {"Bold", "B"},          {"Underline", "U"},     {"Strikethru", "S"},
    {"Superscript", "SUP"}, {"Subscript", "SUB"}, {"Heading 1", "H1"},    {"Heading 2", "H2"},
    {"Heading 3", "H3"},  {"Heading 4", "H4"},
};
}  // namespace

std::pair<QString, QString> htmlTagPair(int index) {
  if (index < 0 || index >= kHtmlTagPairs) return {};
  const QString tag = QLatin1String(kPairs[index].tag);
  return {QLatin1Char('<') + tag + QLatin1Char('>'), QStringLiteral("</") + tag + QLatin1Char('>')};
}

frmHTMLCodes::frmHTMLCodes(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHTMLCodes"));
  setWindowTitle(QStringLiteral("HTML codes"));
  lstClient = new QListWidget(this);
  lstClient->setObjectName(QStringLiteral("lstClient"));
  for (const TagPair &p : kPairs) lstClient->addItem(QLatin1String(p.name));
  lstClient->setCurrentRow(0);
  cmdInsert = new QPushButton(QStringLiteral("&Insert"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdInsert);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstClient, 1);
  layout->addLayout(buttons);
  resize(std::max(sizeHint().width(), 260), std::max(sizeHint().height(), 300));
  connect(cmdInsert, &QPushButton::clicked, this, &frmHTMLCodes::Choose);
  connect(cmdCancel, &QPushButton::clicked, this, &frmHTMLCodes::Cancel);
  connect(lstClient, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
  lstClient->installEventFilter(this);
  lstClient->setFocus();
}

void frmHTMLCodes::showModal(QWidget *parent) {
  frmHTMLCodes w(parent);
  runModal(w);
}

void frmHTMLCodes::Choose() {
  Host::current().DialogResult = 1;
  keepIndex();
  close();
}

void frmHTMLCodes::Cancel() {
  Host::current().DialogResult = 0;
  keepIndex();
  close();
}

void frmHTMLCodes::keepIndex() { Host::current().setValue(QStringLiteral("HtmlCodeIndex"), lstClient->currentRow()); }

void frmHTMLCodes::done(int result) {
  keepIndex();
  QDialog::done(result);
}

bool frmHTMLCodes::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstClient && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Choose();
      return true;
    }
    if (key == Qt::Key_Escape) {
      Cancel();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool WrapInHtmlCode(TextControl &text, QWidget *parent) {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("HtmlCodeIndex"), -1);
  frmHTMLCodes::showModal(parent);
  const auto [open, close] = htmlTagPair(host.value(QStringLiteral("HtmlCodeIndex"), -1).toInt());
  const int start = text.selStart(), length = text.selLength();
  const bool wrap = host.DialogResult == 1 && length > 0 && !open.isEmpty();
  if (wrap) {
    text.setSelStart(start + length);
    text.setSelLength(0);
    text.setSelText(close);
    text.setSelStart(start);
    text.setSelLength(0);
    text.setSelText(open);
  }
  text.setFocus();
  return wrap;
}

}  // namespace vh
