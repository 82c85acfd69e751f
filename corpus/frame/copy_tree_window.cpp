#include "corpus/frame/copy_tree_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/platform/system/units.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/node_tree.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
constexpr int kMargin = 120;  // twips
}  // namespace

frmCopyTree::frmCopyTree(const QString &treeText, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCopyTree"));
  setWindowTitle(QStringLiteral("Tree structure of corpus"));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  QString shown = treeText;
  Text1->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  cmdCopy = new QPushButton(QStringLiteral("Copy to Windows clip&board"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  connect(cmdCopy, &QPushButton::clicked, this, &frmCopyTree::CopyToClipboard);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  SharedWindowKeys::install(this);
  resize(twipsToPixels(7200), twipsToPixels(6000));
}

void frmCopyTree::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  const int m = twipsToPixels(kMargin);
  Text1->setGeometry(m, m, width() - twipsToPixels(240), height() - twipsToPixels(740));
  const int top = Text1->geometry().bottom() + m;
  const int w = cmdCopy->sizeHint().width();
  cmdCopy->setGeometry(m, top, w, cmdCopy->sizeHint().height());
  cmdExit->setGeometry(m + w + m, top, cmdExit->sizeHint().width(), cmdExit->sizeHint().height());
}

void frmCopyTree::CopyToClipboard() {
  Text1->selectAll();
  // Other programs expect the lines of a Windows text: CR LF after each.
  QString text = Text1->toPlainText();
  QGuiApplication::clipboard()->setText(text.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
  tellHowToPasteStoredText();
  accept();
}

void frmCopyTree::run() {
  runModal(*this);
}

bool showCopyTree(const NodeTable &table, int fileDisplayMode, int activePane, QWidget *owner) {
  if (fileDisplayMode != 0 || activePane == 2) return false;
  frmCopyTree window(treeAsText(table), owner);
  window.run();
  return true;
}

}  // namespace vh::corpus

#include "moc_copy_tree_window.cpp"
