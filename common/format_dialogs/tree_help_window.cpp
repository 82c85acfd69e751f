#include "common/format_dialogs/tree_help_window.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

QList<HelpTopic> helpTopics(const QString &plainText) {
  QList<HelpTopic> out;
  qsizetype start = 0;
  while (start <= plainText.size()) {
    qsizetype end = plainText.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = plainText.size();
    const QString line = plainText.mid(start, end - start).trimmed();
    if (line.startsWith(QChar(0x00A7))) out << HelpTopic{line.mid(1).trimmed(), int(start)};
    start = end + 1;
  }
  return out;
}

frmTreeHelp::frmTreeHelp(const QString &helpFile, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTreeHelp"));
  setWindowTitle(QStringLiteral("Help text   ") + helpFile);
  auto *split = new QSplitter(this);
  tvTopics = objectNamed(new QTreeWidget(split), "tvTopics");
  tvTopics->setHeaderHidden(true);
  rtfHelp = objectNamed(new QTextEdit(split), "rtfHelp");
  rtfHelp->setReadOnly(true);
  split->setStretchFactor(1, 3);
  txtFind = objectNamed(new QLineEdit(this), "txtFind");
  txtFind->setPlaceholderText(QStringLiteral("Find"));
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  cmdExit->setAutoDefault(false);
  auto *bar = new QHBoxLayout;
  bar->addWidget(txtFind, 1);
  bar->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(split, 1);

  QFile f(helpFile);
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = f.readAll();
    if (rtf::looksLikeRtf(bytes))
      rtf::read(bytes, rtfHelp->document());
    else
      rtfHelp->setPlainText(fromAnsi(bytes));
  }
  topics = helpTopics(rtfHelp->document()->toPlainText());
  for (const HelpTopic &t : topics) new QTreeWidgetItem(tvTopics, QStringList{t.title});
  connect(tvTopics, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem *item) { ShowTopic(tvTopics->indexOfTopLevelItem(item)); });
  connect(txtFind, &QLineEdit::returnPressed, this, [this] {
    if (!topics.isEmpty()) FindNext();
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  resize(820, 560);
  CentreFormOnScreen(this, parent);
}

void frmTreeHelp::showModal(const QString &helpFile, QWidget *parent) {
  frmTreeHelp w(helpFile, parent);
  runModal(w);
}

void frmTreeHelp::ShowTopic(int index) {
  if (index < 0 || index >= topics.size()) return;
  QTextCursor c(rtfHelp->document());
  c.setPosition(topics[index].position);
  rtfHelp->setTextCursor(c);
  rtfHelp->ensureCursorVisible();
}

void frmTreeHelp::FindNext() {
  const QString what = txtFind->text();
  if (what.isEmpty() || !rtfHelp->find(what)) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for :  \"") + what + QLatin1Char('"'), mb::OkOnly | mb::Information,
           QString(), this);
  }
}

}  // namespace vh
